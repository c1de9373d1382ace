"""The skin of a limb model: one silhouette with a 3 px outline in the skin's own darker shade, a radial
light from the upper left, soft shade shapes clipped to the skin (the right side of every digit, the
gaps between them, the far end of the forearm or shin), creases at the joints, knuckles or ankle bones,
and bare nails. The first bride's skin, from the figures' palette. Ids carry an 's-' prefix."""

import figures_path  # noqa: F401
from fig_looks import SKIN

import palette as pal
import svgkit as kit

import garment
from svgkit import num as n

SK = SKIN[1]
NAIL_BARE = ('#FFE9E4', '#F6C9C0', '#E3A49A', '#C98378')   # light, base, shade, edge


def defs(limb):
    cx, cy = limb.centre
    return (kit.radial('s-skin', [(0, SK['SKL']), (0.5, SK['SKB']), (1, SK['SKS'])],
                       cx - 90, cy - 160, 520, user=True) +
            kit.radial('s-nail', [(0, NAIL_BARE[0]), (0.55, NAIL_BARE[1]), (1, NAIL_BARE[2])], 0.4, 0.3, 0.8) +
            kit.blur('s-soft6', 6) + kit.blur('s-soft10', 10) + kit.blur('s-soft3', 3) +
            limb.clip('s-clip'))


def silhouette(limb, fill='url(#s-skin)'):
    """the outline (every part stroked, then every part filled over the inner strokes) and the fill"""
    paths = limb.skin_paths()
    out = ''.join(f'<path d="{p}" fill="none" stroke="{SK["SKO"]}" stroke-width="6" stroke-linejoin="round"/>'
                  for p in paths)
    return out + ''.join(f'<path d="{p}" fill="{fill}"/>' for p in paths)


def shading(limb):
    """soft shade and light shapes, clipped to the skin"""
    out = []
    for d in limb.digits:
        w = d.width(0.6) / 2
        a, b = d.at(0.05, w * 0.75), d.at(0.92, w * 0.55)
        out.append(f'<path d="M {n(a[0])} {n(a[1])} L {n(b[0])} {n(b[1])}" stroke="{SK["SKS"]}" '
                   f'stroke-width="{n(w * 0.7)}" stroke-linecap="round" opacity="0.55" filter="url(#s-soft6)"/>')
        c, e = d.at(0.1, -w * 0.35), d.at(0.85, -w * 0.3)
        out.append(f'<path d="M {n(c[0])} {n(c[1])} L {n(e[0])} {n(e[1])}" stroke="{SK["SKH"]}" '
                   f'stroke-width="{n(w * 0.45)}" stroke-linecap="round" opacity="0.45" filter="url(#s-soft6)"/>')
    cx, cy = limb.centre
    out.append(f'<ellipse cx="{n(cx - 40)}" cy="{n(cy - 50)}" rx="80" ry="60" fill="{SK["SKH"]}" opacity="0.22" '
               'filter="url(#s-soft10)"/>')
    bx, by, hw, _ = limb.band
    if limb.name == 'hand':
        # the forearm turns away at its far end and its right side
        out.append(f'<rect x="200" y="860" width="400" height="140" fill="{SK["SKS"]}" opacity="0.5" filter="url(#s-soft10)"/>')
        out.append(f'<path d="M 490 640 C 500 760 505 860 510 960" stroke="{SK["SKD"]}" stroke-width="26" fill="none" '
                   'opacity="0.35" filter="url(#s-soft10)"/>')
    else:
        out.append(f'<path d="M 300 200 C 280 300 262 420 268 600" stroke="{SK["SKS"]}" stroke-width="34" fill="none" '
                   'opacity="0.4" filter="url(#s-soft10)"/>')
        out.append(f'<path d="M 466 -10 C 470 100 480 200 494 260 C 520 360 540 460 536 560" stroke="{SK["SKD"]}" '
                   'stroke-width="30" fill="none" opacity="0.32" filter="url(#s-soft10)"/>')
    return f'<g clip-path="url(#s-clip)">{"".join(out)}</g>'


def creases(limb):
    out = []
    for d in limb.digits:
        for j in d.joints:
            w = d.width(j) / 2 * 0.62
            a, b, c = d.at(j, -w), d.at(j - 0.02, 0), d.at(j, w)
            out.append(f'<path d="M {n(a[0])} {n(a[1])} Q {n(b[0])} {n(b[1])} {n(c[0])} {n(c[1])}" fill="none" '
                       f'stroke="{SK["SKC"]}" stroke-width="2.2" stroke-linecap="round" opacity="0.6"/>')
            a2, c2 = d.at(j + 0.035, -w * 0.6), d.at(j + 0.035, w * 0.6)
            out.append(f'<path d="M {n(a2[0])} {n(a2[1])} L {n(c2[0])} {n(c2[1])}" stroke="{SK["SKC"]}" '
                       'stroke-width="1.6" stroke-linecap="round" opacity="0.4"/>')
    for x, y in limb.extra.get('knuckles', []):
        out.append(f'<ellipse cx="{n(x)}" cy="{n(y + 8)}" rx="13" ry="7" fill="{SK["SKH"]}" opacity="0.55" filter="url(#s-soft3)"/>'
                   f'<path d="M {n(x - 9)} {n(y + 14)} Q {n(x)} {n(y + 19)} {n(x + 9)} {n(y + 14)}" fill="none" '
                   f'stroke="{SK["SKC"]}" stroke-width="1.8" stroke-linecap="round" opacity="0.45"/>')
    for x, y in limb.extra.get('ankle_bones', []):
        # a rounded bone under the skin: lit on top, a soft shade below it and a fine rim
        out.append(f'<ellipse cx="{n(x)}" cy="{n(y + 14)}" rx="20" ry="14" fill="{SK["SKS"]}" opacity="0.55" filter="url(#s-soft6)"/>'
                   f'<ellipse cx="{n(x)}" cy="{n(y - 2)}" rx="17" ry="22" fill="{SK["SKH"]}" opacity="0.7" filter="url(#s-soft6)"/>'
                   f'<path d="M {n(x - 15)} {n(y + 12)} Q {n(x)} {n(y + 26)} {n(x + 15)} {n(y + 12)}" fill="none" '
                   f'stroke="{SK["SKC"]}" stroke-width="2" stroke-linecap="round" opacity="0.55"/>')
    if limb.name == 'foot':
        # the tendon of the big toe and a soft arch line
        out.append(f'<path d="M 470 300 C 476 390 482 470 486 560" fill="none" stroke="{SK["SKC"]}" '
                   'stroke-width="2" stroke-linecap="round" opacity="0.25"/>')
    return ''.join(out)


def bare_nails(limb):
    out = []
    for d in limb.digits:
        p, tr = d.nail_path()
        cx, cy, rx, ry, _ = d.nail()
        out.append(f'<g transform="{tr}">'
                   f'<path d="{p}" fill="url(#s-nail)" stroke="{NAIL_BARE[3]}" stroke-width="1.4"/>'
                   f'<path d="M {n(-rx * 0.78)} {n(-ry * 0.62)} Q 0 {n(-ry * 1.02)} {n(rx * 0.78)} {n(-ry * 0.62)}" '
                   f'fill="none" stroke="#FFFFFF" stroke-width="{n(max(1.6, ry * 0.18))}" stroke-linecap="round" opacity="0.7"/>'
                   f'<ellipse cx="{n(-rx * 0.32)}" cy="{n(-ry * 0.05)}" rx="{n(rx * 0.16)}" ry="{n(ry * 0.4)}" '
                   'fill="#FFFFFF" opacity="0.55"/></g>')
    return ''.join(out)


def cast_shadow(limb):
    """the limb's soft shadow on the cushion or the rug, thrown down and to the right"""
    return (f'<g transform="translate(9 11)" filter="url(#s-soft10)" opacity="0.3">'
            + ''.join(f'<path d="{p}" fill="{pal.SHADOW}"/>' for p in limb.skin_paths()) + '</g>')


def body(limb):
    return cast_shadow(limb) + silhouette(limb) + shading(limb) + creases(limb) + bare_nails(limb) + garment.hem(limb)
