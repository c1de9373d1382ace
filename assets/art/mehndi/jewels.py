"""What the bride wears on the hand and foot, drawn on the models' landmarks: nail polish on the nail
plates, a ring on the ring finger or a toe ring on the second toe, a stack of bangles on the wrist or
an anklet on the ankle. Each family has ten variants; polishes differ by colour and finish, the rest
by design. Every function returns (defs, body) in screen units; ids carry a 'j-' prefix.

The same pieces are drawn small, standing on their own, for the thumbnails (the *_alone functions).
"""

import math

import palette as pal
import svgkit as kit
from svgkit import num as n

# ---- nail polish: (light, base, shade, edge, finish) --------------------------------------------
POLISH = [
    ('#FF8A9A', '#E0203E', '#9E0E26', '#7A0A1C', 'gloss'),    # 1 classic red
    ('#FFC2D8', '#F5679E', '#C2306A', '#9A1F52', 'gloss'),    # 2 candy pink
    ('#FFC6A8', '#FF7A52', '#D2482A', '#A0341C', 'gloss'),    # 3 coral
    ('#D46A86', '#8E1238', '#560820', '#3E0616', 'gloss'),    # 4 maroon
    ('#F7A3E6', '#D5319F', '#8E1470', '#6A0E54', 'gloss'),    # 5 magenta
    ('#FFF3B8', '#F4C03E', '#B87714', '#8A5A10', 'glitter'),  # 6 gold glitter
    ('#FFE7DA', '#F2BFA8', '#D49680', '#B07864', 'gloss'),    # 7 nude
    ('#D9B8FF', '#9A5CE0', '#5E2CA0', '#46207A', 'shimmer'),  # 8 lilac shimmer
    ('#FFD27A', '#FF9A1F', '#D86A00', '#A04E00', 'gloss'),    # 9 marigold
    ('#FFFFFF', '#FBEFF3', '#E9CDD8', '#C9A2B2', 'french'),   # 10 french tips
]


def polish_defs(v):
    light, base, shade, edge, finish = POLISH[v - 1]
    d = kit.radial('j-pol', [(0, light), (0.5, base), (1, shade)], 0.36, 0.28, 0.85)
    if finish == 'glitter':
        d += ('<pattern id="j-glit" width="7" height="7" patternUnits="userSpaceOnUse">'
              '<circle cx="2" cy="2" r="1.1" fill="#FFFFFF" opacity="0.9"/>'
              '<circle cx="5.5" cy="5" r="0.8" fill="#FFF6C8"/></pattern>')
    if finish == 'shimmer':
        d += kit.linear('j-shim', [(0, '#FFFFFF', 0.0), (0.5, '#FFFFFF', 0.55), (1, '#FFFFFF', 0.0)], 0, 0, 1, 1)
    return d


def polish_nail(path, rx, ry, v):
    """one nail plate painted, drawn upright round (0, 0) with the free edge up"""
    light, base, shade, edge, finish = POLISH[v - 1]
    out = [f'<path d="{path}" fill="url(#j-pol)" stroke="{edge}" stroke-width="1.3"/>']
    if finish == 'glitter':
        out.append(f'<path d="{path}" fill="url(#j-glit)"/>')
    if finish == 'shimmer':
        out.append(f'<path d="{path}" fill="url(#j-shim)"/>')
    if finish == 'french':
        # a nude bed with a white free edge
        out[0] = f'<path d="{path}" fill="#F6CFC6" stroke="#D8A09A" stroke-width="1.2"/>'
        out.append(f'<path d="M {n(-rx)} {n(-ry * 0.35)} Q 0 {n(-ry * 0.05)} {n(rx)} {n(-ry * 0.35)} '
                   f'L {n(rx)} {n(-ry * 0.7)} C {n(rx * 0.6)} {n(-ry * 1.02)} {n(-rx * 0.6)} {n(-ry * 1.02)} {n(-rx)} {n(-ry * 0.7)} Z" '
                   'fill="#FFFFFF" stroke="#E6D2DA" stroke-width="0.8"/>')
    out.append(f'<ellipse cx="{n(-rx * 0.34)}" cy="{n(-ry * 0.12)}" rx="{n(rx * 0.17)}" ry="{n(ry * 0.46)}" '
               'fill="#FFFFFF" opacity="0.75"/>')
    out.append(f'<circle cx="{n(rx * 0.35)}" cy="{n(ry * 0.45)}" r="{n(max(1.0, rx * 0.1))}" fill="#FFFFFF" opacity="0.5"/>')
    return ''.join(out)


def nails(limb, v):
    v = int(v)
    out = []
    for d in limb.digits:
        path, tr = d.nail_path(0.6)
        _, _, rx, ry, _ = d.nail()
        out.append(f'<g transform="{tr}">{polish_nail(path, rx + 0.6, ry + 0.6, v)}</g>')
    return polish_defs(v), ''.join(out)


def polish_bottle(v):
    """a polish bottle with its colour and a brush cap, about 60 x 90 round (0, 0)"""
    light, base, shade, edge, finish = POLISH[v - 1]
    body = ('M -24 -6 C -26 10 -26 30 -20 38 L 20 38 C 26 30 26 10 24 -6 C 22 -14 14 -16 8 -16 '
            'L -8 -16 C -14 -16 -22 -14 -24 -6 Z')
    out = [kit.linear('j-cap', [(0, '#7A5A6A'), (0.5, '#3A2430'), (1, '#1E1218')], 0, 0, 1, 0),
           kit.linear('j-glass', [(0, '#FFFFFF', 0.7), (0.3, '#FFFFFF', 0.1), (1, '#FFFFFF', 0.0)], 0, 0, 1, 0)]
    defs = ''.join(out) + polish_defs(v)
    fill = 'url(#j-pol)' if finish != 'french' else '#FFFFFF'
    b = [f'<ellipse cx="0" cy="42" rx="26" ry="5" fill="{pal.SHADOW}" opacity="0.25"/>',
         f'<path d="{body}" fill="{fill}" stroke="{edge}" stroke-width="2"/>']
    if finish == 'glitter':
        b.append(f'<path d="{body}" fill="url(#j-glit)"/>')
    b += [f'<path d="{body}" fill="url(#j-glass)"/>',
          '<path d="M -16 -2 C -18 10 -18 24 -14 32" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.7" fill="none"/>',
          '<rect x="-9" y="-24" width="18" height="10" rx="2" fill="#E8C7D2" stroke="#9A6A7A" stroke-width="1.4"/>',
          '<path d="M -8 -24 L -6 -52 C -6 -56 6 -56 6 -52 L 8 -24 Z" fill="url(#j-cap)" stroke="#1E1218" stroke-width="1.4"/>',
          '<path d="M -3 -50 L -2 -28" stroke="#FFFFFF" stroke-width="2" opacity="0.45" stroke-linecap="round"/>']
    return defs, ''.join(b)


# ---- rings --------------------------------------------------------------------------------------
# (metal, stone, style): metal gold | rose | silver; stone ruby | emerald | diamond | pearl | sapphire
RINGS_HAND = [
    ('gold', 'ruby', 'solitaire'), ('gold', 'diamond', 'halo'), ('gold', 'emerald', 'flower'),
    ('rose', 'pearl', 'solitaire'), ('gold', 'ruby', 'kundan'), ('silver', 'sapphire', 'halo'),
    ('gold', 'none', 'twist'), ('gold', 'ruby', 'heart'), ('gold', 'emerald', 'cluster'), ('rose', 'diamond', 'double'),
]
RINGS_FOOT = [
    ('silver', 'none', 'coil'), ('silver', 'ruby', 'flower'), ('silver', 'none', 'beads'), ('gold', 'none', 'coil'),
    ('silver', 'emerald', 'solitaire'), ('silver', 'none', 'leaf'), ('silver', 'pearl', 'cluster'),
    ('gold', 'ruby', 'flower'), ('silver', 'sapphire', 'double'), ('silver', 'none', 'twist'),
]
METAL = {'gold': ('#FFF3B8', '#F4C03E', '#B87714', '#7A4C08'),
         'rose': ('#FFE6D8', '#EFA58C', '#B8634C', '#7A3A2A'),
         'silver': ('#FFFFFF', '#DCE2EA', '#8C96A8', '#4E5668')}
STONE = {'ruby': pal.RUBY, 'emerald': pal.EMERALD, 'pearl': pal.PEARL,
         'diamond': ('#FFFFFF', '#E6F4FF', '#9CC4E4', '#6A8EB0'), 'sapphire': ('#A8C8FF', '#2E5FD8', '#142E80', '#0E2060')}


def metal_defs(metal):
    light, base, shade, edge = METAL[metal]
    return (kit.linear('j-m', [(0, light), (0.45, base), (1, shade)]) +
            kit.linear('j-mH', [(0, shade), (0.5, light), (1, shade)], 0, 0, 1, 0) +
            kit.radial('j-mBall', [(0, '#FFFFFF'), (0.35, light), (0.7, base), (1, shade)], 0.35, 0.3, 0.75))


def stone_defs(stone):
    if stone == 'none':
        return ''
    light, base, shade, edge = STONE[stone]
    return kit.radial('j-st', [(0, light), (0.5, base), (1, shade)], 0.35, 0.3, 0.8)


def gem(x, y, r, stone, shape='round'):
    if stone == 'none':
        return ''
    edge = STONE[stone][3]
    if shape == 'heart':
        d = (f'M {n(x)} {n(y + r)} C {n(x - r * 1.6)} {n(y - r * 0.2)} {n(x - r * 0.7)} {n(y - r * 1.3)} {n(x)} {n(y - r * 0.45)} '
             f'C {n(x + r * 0.7)} {n(y - r * 1.3)} {n(x + r * 1.6)} {n(y - r * 0.2)} {n(x)} {n(y + r)} Z')
        s = f'<path d="{d}" fill="url(#j-st)" stroke="{edge}" stroke-width="1.2"/>'
    else:
        s = f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="url(#j-st)" stroke="{edge}" stroke-width="1.2"/>'
    return s + f'<circle cx="{n(x - r * 0.35)}" cy="{n(y - r * 0.35)}" r="{n(r * 0.28)}" fill="#FFFFFF" opacity="0.85"/>'


def ring_top(metal, stone, style, k=1.0):
    """the ring's face, seen from above, round (0, 0); k scales it (toe rings are smaller)"""
    edge = METAL[metal][3]
    out = []
    if style in ('solitaire', 'halo'):
        if style == 'halo':
            for i in range(10):
                a = math.radians(i * 36)
                out.append(f'<circle cx="{n(math.cos(a) * 12 * k)}" cy="{n(math.sin(a) * 12 * k)}" r="{n(3 * k)}" '
                           'fill="#FFFFFF" stroke="#9CB4CC" stroke-width="0.8"/>')
        out.append(f'<circle cx="0" cy="0" r="{n(10 * k)}" fill="url(#j-mBall)" stroke="{edge}" stroke-width="1.2"/>')
        for i in range(4):
            a = math.radians(45 + i * 90)
            out.append(f'<circle cx="{n(math.cos(a) * 8.5 * k)}" cy="{n(math.sin(a) * 8.5 * k)}" r="{n(2 * k)}" fill="url(#j-mBall)"/>')
        out.append(gem(0, 0, 7.5 * k, stone))
    elif style == 'flower':
        for i in range(6):
            a = math.radians(i * 60)
            out.append(f'<circle cx="{n(math.cos(a) * 8 * k)}" cy="{n(math.sin(a) * 8 * k)}" r="{n(5.5 * k)}" '
                       f'fill="url(#j-mBall)" stroke="{edge}" stroke-width="1"/>')
        out.append(gem(0, 0, 5.5 * k, stone if stone != 'none' else 'ruby'))
    elif style == 'kundan':
        out.append(f'<rect x="{n(-13 * k)}" y="{n(-10 * k)}" width="{n(26 * k)}" height="{n(20 * k)}" rx="{n(6 * k)}" '
                   f'fill="url(#j-m)" stroke="{edge}" stroke-width="1.2"/>')
        out.append(gem(0, 0, 6 * k, stone))
        for x in (-9, 9):
            out.append(gem(x * k, 0, 3 * k, 'emerald'))
        out += [f'<circle cx="{n(x * k)}" cy="{n(12.5 * k)}" r="{n(2.2 * k)}" fill="#FBF3E4" stroke="#C9B79A" stroke-width="0.6"/>'
                for x in (-8, 0, 8)]
    elif style == 'heart':
        out.append(f'<circle cx="0" cy="0" r="{n(11 * k)}" fill="url(#j-mBall)" stroke="{edge}" stroke-width="1.2"/>')
        out.append(gem(0, 0, 7.5 * k, stone, 'heart'))
    elif style == 'cluster':
        for x, y, r in ((-7, -4, 5), (7, -4, 5), (0, 6, 5.5), (0, -9, 3.5)):
            out.append(gem(x * k, y * k, r * k, stone if stone != 'none' else 'pearl'))
    elif style == 'double':
        for y in (-5, 5):
            out.append(f'<rect x="{n(-16 * k)}" y="{n((y - 3) * k)}" width="{n(32 * k)}" height="{n(6 * k)}" rx="{n(3 * k)}" '
                       f'fill="url(#j-mH)" stroke="{edge}" stroke-width="1"/>')
        for x in (-9, -3, 3, 9):
            out.append(gem(x * k, 0, 2.6 * k, stone if stone != 'none' else 'diamond'))
    elif style == 'twist':
        for i in range(5):
            x = (-12 + i * 6) * k
            out.append(f'<ellipse cx="{n(x)}" cy="0" rx="{n(4 * k)}" ry="{n(8 * k)}" transform="rotate(30 {n(x)} 0)" '
                       f'fill="url(#j-mH)" stroke="{edge}" stroke-width="1"/>')
    elif style == 'coil':
        for y in (-6, 0, 6):
            out.append(f'<path d="M {n(-17 * k)} {n(y * k)} Q 0 {n((y + 3) * k)} {n(17 * k)} {n(y * k)}" fill="none" '
                       f'stroke="{edge}" stroke-width="{n(5.5 * k)}" stroke-linecap="round"/>'
                       f'<path d="M {n(-17 * k)} {n(y * k)} Q 0 {n((y + 3) * k)} {n(17 * k)} {n(y * k)}" fill="none" '
                       f'stroke="url(#j-mH)" stroke-width="{n(3.8 * k)}" stroke-linecap="round"/>')
    elif style == 'beads':
        for x in (-13, -6.5, 0, 6.5, 13):
            out.append(f'<circle cx="{n(x * k)}" cy="0" r="{n(3.6 * k)}" fill="url(#j-mBall)" stroke="{edge}" stroke-width="0.8"/>')
    elif style == 'leaf':
        for s in (-1, 1):
            out.append(f'<path d="M 0 0 Q {n(s * 8 * k)} {n(-10 * k)} {n(s * 18 * k)} {n(-2 * k)} Q {n(s * 8 * k)} {n(4 * k)} 0 0 Z" '
                       f'fill="url(#j-m)" stroke="{edge}" stroke-width="1"/>')
        out.append(f'<circle cx="0" cy="0" r="{n(3.5 * k)}" fill="url(#j-mBall)" stroke="{edge}" stroke-width="0.8"/>')
    return ''.join(out)


def band_path(w, h, sag):
    """a band across a digit round (0, 0): both edges bowed by sag towards +y (the way it wraps round
    the near side), the ends narrowed where the band turns out of sight behind the digit"""
    t, b = -h / 2, h / 2
    return (f'M {n(-w)} {n(t + h * 0.12)} Q 0 {n(t + 2 * sag)} {n(w)} {n(t + h * 0.12)} '
            f'Q {n(w + h * 0.18)} 0 {n(w)} {n(b - h * 0.12)} '
            f'Q 0 {n(b + 2 * sag)} {n(-w)} {n(b - h * 0.12)} Q {n(-w - h * 0.18)} 0 {n(-w)} {n(t + h * 0.12)} Z')


def band_defs(metal):
    light, base, shade, edge = METAL[metal]
    # across the band: bright where it faces the player, dark where it turns away round the digit
    return kit.linear('j-wrap', [(0, edge, 0.75), (0.2, shade, 0.25), (0.42, light, 0.0), (0.6, light, 0.0),
                                 (0.82, shade, 0.3), (1, edge, 0.8)], 0, 0, 1, 0)


def wire_turns(w, h, sag, metal, turns):
    """a coil of round wire, each turn a slanted arc over the front of the digit; the wire passes
    behind the digit between one turn and the next, where a dark end shows it going round"""
    light, base, shade, edge = METAL[metal]
    pitch = h / turns
    out = []
    for i in range(turns):
        y0 = -h / 2 + pitch * (i + 0.25)
        y1 = y0 + pitch * 0.5
        arc = f'M {n(-w)} {n(y0)} Q 0 {n((y0 + y1) / 2 + 2 * sag)} {n(w)} {n(y1)}'
        out.append(f'<path d="{arc}" fill="none" stroke="{edge}" stroke-width="{n(pitch * 0.95)}" stroke-linecap="round"/>'
                   f'<path d="{arc}" fill="none" stroke="url(#j-mH)" stroke-width="{n(pitch * 0.62)}" stroke-linecap="round"/>'
                   f'<path d="M {n(-w * 0.55)} {n(y0 + sag * 0.9 - pitch * 0.12)} Q {n(-w * 0.2)} {n(y0 + sag * 1.6 - pitch * 0.12)} '
                   f'{n(w * 0.1)} {n(y0 + sag * 1.7 + pitch * 0.1)}" fill="none" stroke="#FFFFFF" '
                   f'stroke-width="{n(max(1.0, pitch * 0.2))}" stroke-linecap="round" opacity="0.85"/>')
    # the two wire ends, tucked round the sides
    for x, y in ((-w, -h / 2 + pitch * 0.25), (w, h / 2 - pitch * 0.25)):
        out.append(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(pitch * 0.42)}" fill="url(#j-mBall)" stroke="{edge}" stroke-width="0.8"/>')
    return ''.join(out)


def ring_on(limb, v):
    v = int(v)
    metal, stone, style = (RINGS_HAND if limb.name == 'hand' else RINGS_FOOT)[v - 1]
    d = limb.digit(limb.ring_digit)
    x, y = d.at(limb.ring_t)
    # +y is down the screen on the finger and on the toe: a band bows that way round the near side
    rot = d.angle
    # the band's ends stay just inside the digit's outline
    w = d.width(limb.ring_t) / 2 - 1.0
    light, base, shade, edge = METAL[metal]
    # big enough to read at a glance on the finger, and on the toe
    k = 1.35 if limb.name == 'hand' else 1.0
    band_h = 9 * k + 3
    sag = w * 0.2
    band = band_path(w, band_h, sag)
    out = [f'<path d="{band}" transform="translate(0 {n(band_h * 0.35)})" fill="#5A2A10" opacity="0.2"/>']
    if limb.name == 'foot' and style in ('coil', 'twist', 'double'):
        # toe rings of wire: a coil, a twisted rope, or two thin bands set with small stones
        if style == 'coil':
            out.append(wire_turns(w, band_h + 8, sag, metal, 4))
        elif style == 'twist':
            out.append(f'<path d="{band}" fill="url(#j-m)" stroke="{edge}" stroke-width="1.1"/>')
            for i in range(9):
                f = (i + 0.5) / 9
                px = -w + 2 * w * f
                py = 2 * sag * 2 * f * (1 - f)
                out.append(f'<path d="M {n(px - 3)} {n(py - band_h / 2 + 1.5)} L {n(px + 3)} {n(py + band_h / 2 - 1.5)}" '
                           f'stroke="{edge}" stroke-width="1.1" opacity="0.7"/>'
                           f'<path d="M {n(px - 1.6)} {n(py - band_h / 2 + 2.5)} L {n(px + 1.2)} {n(py + 0.5)}" '
                           'stroke="#FFFFFF" stroke-width="1.2" stroke-linecap="round" opacity="0.8"/>')
            out.append(f'<path d="{band}" fill="url(#j-wrap)"/>')
        else:
            for dy in (-band_h * 0.42, band_h * 0.42):
                thin = band_path(w, band_h * 0.5, sag)
                out.append(f'<g transform="translate(0 {n(dy)})"><path d="{thin}" fill="url(#j-m)" stroke="{edge}" stroke-width="1"/>'
                           f'<path d="{thin}" fill="url(#j-wrap)"/></g>')
            for i in range(4):
                f = 0.2 + 0.2 * i
                out.append(gem(-w + 2 * w * f, 2 * sag * 2 * f * (1 - f), 2.8, stone))
        return metal_defs(metal) + stone_defs(stone) + band_defs(metal), (
            f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)}) translate(0 {n(-sag)})">{"".join(out)}</g>')
    # the far rim, seen inside the band above its near edge
    out.append(f'<path d="M {n(-w + 1)} {n(-band_h / 2 + 1)} Q 0 {n(-band_h / 2 + 2 * sag - 4)} {n(w - 1)} {n(-band_h / 2 + 1)}" '
               f'fill="none" stroke="{edge}" stroke-width="2.2" opacity="0.75"/>')
    out.append(f'<path d="{band}" fill="url(#j-m)" stroke="{edge}" stroke-width="1.2"/>')
    out.append(f'<path d="{band}" fill="url(#j-wrap)"/>')
    out.append(f'<path d="M {n(-w * 0.6)} {n(-band_h * 0.22 + sag * 0.9)} Q {n(-w * 0.15)} {n(-band_h * 0.22 + sag * 1.9)} '
               f'{n(w * 0.35)} {n(-band_h * 0.22 + sag * 1.6)}" fill="none" stroke="#FFFFFF" stroke-width="1.6" '
               'stroke-linecap="round" opacity="0.85"/>')
    if style == 'beads':
        # a row of silver balls strung round the band's middle
        for i in range(7):
            f = (i + 0.5) / 7
            px, py = -w + 2 * w * f, 2 * sag * 2 * f * (1 - f)
            out.append(f'<circle cx="{n(px)}" cy="{n(py)}" r="{n(band_h * 0.36)}" fill="url(#j-mBall)" '
                       f'stroke="{edge}" stroke-width="0.8"/>')
    else:
        out.append(f'<g transform="translate(0 {n(sag * 1.6)})">{ring_top(metal, stone, style, k)}</g>')
    return metal_defs(metal) + stone_defs(stone) + band_defs(metal), (
        f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)}) translate(0 {n(-sag)})">{"".join(out)}</g>')


def ring_alone(limb_name, v):
    """the ring standing on its band, seen a little from above, about 90 across round (0, 0)"""
    metal, stone, style = (RINGS_HAND if limb_name == 'hand' else RINGS_FOOT)[int(v) - 1]
    edge = METAL[metal][3]
    if limb_name == 'foot' and style == 'coil':
        # three turns of wire, the far half of each seen through the opening
        out = [f'<ellipse cx="0" cy="30" rx="32" ry="6" fill="{pal.SHADOW}" opacity="0.22"/>']
        for front in (False, True):
            for i in range(3):
                y = 12 - i * 10
                arc = Half(0, y, 30, 16, front).path()
                fade = '1' if front else '0.6'
                out.append(f'<path d="{arc}" fill="none" stroke="{edge}" stroke-width="7.5" stroke-linecap="round" opacity="{fade}"/>'
                           f'<path d="{arc}" fill="none" stroke="url(#j-mH)" stroke-width="5" stroke-linecap="round" opacity="{fade}"/>')
                if front:
                    out.append(f'<path d="M -18 {n(y + 11)} Q -6 {n(y + 16)} 8 {n(y + 15)}" fill="none" stroke="#FFFFFF" '
                               'stroke-width="1.6" stroke-linecap="round" opacity="0.85"/>')
        return metal_defs(metal), ''.join(out)
    body = (f'<ellipse cx="0" cy="30" rx="30" ry="6" fill="{pal.SHADOW}" opacity="0.22"/>'
            f'<ellipse cx="0" cy="10" rx="28" ry="20" fill="none" stroke="{edge}" stroke-width="9"/>'
            f'<ellipse cx="0" cy="10" rx="28" ry="20" fill="none" stroke="url(#j-mH)" stroke-width="6.5"/>'
            '<path d="M -20 -1 Q 0 -9 20 -1" fill="none" stroke="#FFFFFF" stroke-width="1.6" opacity="0.6"/>'
            f'<g transform="translate(0 -12) scale(1.35)">{ring_top(metal, stone, style)}</g>')
    return metal_defs(metal) + stone_defs(stone), body


# ---- bangles and anklets -----------------------------------------------------------------------
# a bangle stack is a list of bangles from the hand down the forearm: (kind, colour)
_G = 'gold'
BANGLE_STACKS = [
    [('filigree', None), ('glass', 'red'), ('glass', 'red'), ('filigree', None), ('glass', 'red'), ('glass', 'red'),
     ('filigree', None)],
    [(_G, None), ('twisted', 'green'), ('twisted', 'green'), ('kada', None), ('twisted', 'green'), ('twisted', 'green'),
     (_G, None)],
    [('pearl', None), ('glass', 'pink'), ('glass', 'pink'), ('glass', 'pink'), ('glass', 'pink'), ('pearl', None)],
    [('kundan', 'ruby'), ('glass', 'maroon'), ('glass', 'maroon'), ('kundan', 'ruby')],
    [('meena', 'blue'), ('glass', 'blue'), ('meena', 'blue'), ('glass', 'blue'), ('meena', 'blue')],
    [('glass', 'red'), ('glass', 'orange'), ('glass', 'yellow'), ('glass', 'green'), ('glass', 'blue'), ('latkan', None)],
    [('chuda', 'red'), ('chuda', 'white'), ('chuda', 'red'), ('chuda', 'white'), ('chuda', 'red'), ('chuda', 'white')],
    [('kada', None), ('glass', 'purple'), ('pearl', None), ('glass', 'purple'), ('kada', None)],
    [('thin', None), ('wide', 'magenta'), ('thin', None), ('wide', 'magenta'), ('thin', None), ('wide', 'magenta'),
     ('thin', None)],
    [('kundan', 'emerald'), (_G, None), (_G, None), (_G, None), ('kundan', 'emerald')],
]
# how wide each kind of bangle is, across the arm
THICK = {'gold': 9, 'glass': 8, 'kada': 16, 'pearl': 10, 'kundan': 20, 'chuda': 11, 'filigree': 15, 'twisted': 10,
         'meena': 14, 'latkan': 9, 'thin': 5, 'wide': 16}
GLASS = {'red': ('#FF8A8A', '#E0202E', '#8E0A18'), 'green': ('#9BF0A8', '#1FA34A', '#0A5A22'),
         'pink': ('#FFC6DE', '#FF6FA8', '#C22A6A'), 'maroon': ('#D46A7E', '#8E1230', '#50081A'),
         'blue': ('#A8D4FF', '#2A7FE0', '#10408A'), 'orange': ('#FFD0A0', '#FF8A1F', '#B85000'),
         'yellow': ('#FFF6A8', '#FFD21F', '#B89000'), 'purple': ('#D9B8FF', '#8A4AD8', '#4A1E8A'),
         'magenta': ('#FFA8E0', '#E0309E', '#8A0E5E'), 'white': ('#FFFFFF', '#FBF3EC', '#D8C8BC')}
# the enamel of a meenakari bangle, flower by flower
ENAMEL = ('#E0202E', '#FFFFFF', '#1FA34A', '#FFFFFF')


class Bow:
    """a bangle's near edge across an arm at y: a curve bowed down by sag, where it wraps the arm"""

    def __init__(self, cx, y, hw, sag):
        self.cx, self.y, self.hw, self.sag = cx, y, hw, sag

    def path(self, dy=0.0):
        return (f'M {n(self.cx - self.hw)} {n(self.y + dy)} Q {n(self.cx)} {n(self.y + dy + 2 * self.sag)} '
                f'{n(self.cx + self.hw)} {n(self.y + dy)}')

    def at(self, f, dy=0.0):
        return self.cx - self.hw + 2 * self.hw * f, self.y + dy + 2 * self.sag * 2 * f * (1 - f)


class Half:
    """one half of a bangle standing flat, seen from above: the near half (front) or the far half"""

    def __init__(self, cx, cy, rx, ry, front):
        self.cx, self.cy, self.rx, self.ry, self.front = cx, cy, rx, ry, front

    def path(self, dy=0.0):
        return (f'M {n(self.cx - self.rx)} {n(self.cy + dy)} A {n(self.rx)} {n(self.ry)} 0 0 {0 if self.front else 1} '
                f'{n(self.cx + self.rx)} {n(self.cy + dy)}')

    def at(self, f, dy=0.0):
        a = math.pi * (1 - f)
        return self.cx + self.rx * math.cos(a), self.cy + dy + (1 if self.front else -1) * self.ry * math.sin(a)


def bangle_defs():
    d = metal_defs('gold') + kit.radial('j-pearl', [(0, pal.PEARL[0]), (0.6, pal.PEARL[1]), (1, pal.PEARL[2])], 0.35, 0.3, 0.8)
    for c, (l, b, s) in GLASS.items():
        d += kit.linear(f'j-g-{c}', [(0, l), (0.4, b), (1, s)])
    d += kit.radial('j-st', [(0, pal.RUBY[0]), (0.5, pal.RUBY[1]), (1, pal.RUBY[2])], 0.35, 0.3, 0.8)
    d += kit.radial('j-em', [(0, pal.EMERALD[0]), (0.5, pal.EMERALD[1]), (1, pal.EMERALD[2])], 0.35, 0.3, 0.8)
    return d


def along(curve, count, dy=0.0):
    """count points spread along a curve, clear of its two ends"""
    return [curve.at((i + 0.5) / count, dy) for i in range(count)]


def one_bangle(curve, kind, colour, k=1.0, far=False):
    """one bangle drawn along a curve (its near edge on the arm, or one half standing); k scales its
    thickness, far darkens it as the half seen through the opening"""
    t = THICK[kind] * k
    out = []
    if not far:
        out.append(f'<path d="{curve.path(3 * k)}" fill="none" stroke="#5A2A10" stroke-width="{n(t)}" '
                   'stroke-linecap="round" opacity="0.18"/>')
    if kind == 'pearl':
        for x, y in along(curve, 15):
            out.append(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(5.2 * k)}" fill="url(#j-pearl)" stroke="#C9B79A" stroke-width="0.8"/>')
    elif kind in ('gold', 'kada', 'kundan', 'filigree', 'meena', 'latkan', 'thin'):
        out.append(f'<path d="{curve.path()}" fill="none" stroke="#7A4C08" stroke-width="{n(t + 2.4)}" stroke-linecap="round"/>')
        out.append(f'<path d="{curve.path()}" fill="none" stroke="url(#j-m)" stroke-width="{n(t)}" stroke-linecap="round"/>')
        if kind == 'kada':
            out.append(f'<path d="{curve.path()}" fill="none" stroke="#B87714" stroke-width="{n(3 * k)}" stroke-dasharray="2 5"/>')
        if kind == 'filigree':
            # a beaded edge on both rims and a running scroll of wire between them
            for dy in (-t / 2, t / 2):
                out.append(f'<path d="{curve.path(dy)}" fill="none" stroke="#FFF3B8" stroke-width="{n(2.6 * k)}" '
                           f'stroke-dasharray="0 {n(4.2 * k)}" stroke-linecap="round"/>')
            for x, y in along(curve, 12):
                out.append(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(3.2 * k)}" fill="none" stroke="#7A4C08" stroke-width="{n(1.1 * k)}"/>'
                           f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(1.1 * k)}" fill="#FFF3B8"/>')
        if kind == 'meena':
            # enamel flowers set in the gold, red and green between white
            for i, (x, y) in enumerate(along(curve, 9)):
                c = ENAMEL[i % len(ENAMEL)]
                for a in range(5):
                    ang = math.radians(a * 72 - 90)
                    out.append(f'<circle cx="{n(x + math.cos(ang) * 3 * k)}" cy="{n(y + math.sin(ang) * 3 * k)}" '
                               f'r="{n(2.1 * k)}" fill="{c}" stroke="#7A4C08" stroke-width="0.5"/>')
                out.append(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(1.6 * k)}" fill="#2A7FE0"/>')
        if kind == 'kundan':
            paint = 'url(#j-st)' if colour == 'ruby' else 'url(#j-em)'
            for x, y in along(curve, 8):
                out.append(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(5 * k)}" fill="{paint}" stroke="#7A0C24" stroke-width="0.8"/>'
                           f'<circle cx="{n(x - 1.6 * k)}" cy="{n(y - 1.6 * k)}" r="{n(1.4 * k)}" fill="#FFFFFF" opacity="0.8"/>')
        if kind == 'latkan' and not far:
            # tassels hang from the near side: a short chain, a bead, a fan of red silk
            for x, y in along(curve, 3):
                y += t / 2
                out.append(f'<path d="M {n(x)} {n(y)} L {n(x)} {n(y + 6 * k)}" stroke="#7A4C08" stroke-width="{n(1.3 * k)}"/>'
                           f'<circle cx="{n(x)}" cy="{n(y + 7 * k)}" r="{n(2.6 * k)}" fill="url(#j-mBall)" stroke="#7A4C08" stroke-width="0.6"/>'
                           f'<path d="M {n(x - 1.5 * k)} {n(y + 9 * k)} L {n(x - 4.5 * k)} {n(y + 20 * k)} '
                           f'L {n(x + 4.5 * k)} {n(y + 20 * k)} L {n(x + 1.5 * k)} {n(y + 9 * k)} Z" fill="#E0202E" stroke="#8E0A18" stroke-width="0.8"/>'
                           f'<path d="M {n(x)} {n(y + 10 * k)} L {n(x)} {n(y + 19 * k)} M {n(x - 2 * k)} {n(y + 11 * k)} '
                           f'L {n(x - 3 * k)} {n(y + 19 * k)}" stroke="#FF8A8A" stroke-width="0.8"/>'
                           f'<circle cx="{n(x)}" cy="{n(y + 21 * k)}" r="{n(1.6 * k)}" fill="#F4C03E"/>')
    else:
        paint = {'glass': colour, 'chuda': colour, 'twisted': colour, 'wide': colour}[kind]
        out.append(f'<path d="{curve.path()}" fill="none" stroke="{GLASS[paint][2]}" stroke-width="{n(t + 2)}" stroke-linecap="round"/>')
        out.append(f'<path d="{curve.path()}" fill="none" stroke="url(#j-g-{paint})" stroke-width="{n(t)}" stroke-linecap="round"/>')
        if kind == 'chuda':
            out.append(f'<path d="{curve.path()}" fill="none" stroke="#F4C03E" stroke-width="2" stroke-dasharray="1 7" stroke-linecap="round"/>')
        if kind == 'twisted':
            # a gold thread wound round the glass, slanting across the band
            for x, y in along(curve, 16):
                out.append(f'<path d="M {n(x - 2.5 * k)} {n(y - t / 2 + 1)} L {n(x + 2.5 * k)} {n(y + t / 2 - 1)}" '
                           f'stroke="#F4C03E" stroke-width="{n(2 * k)}" stroke-linecap="round"/>')
        if kind == 'wide':
            out.append(f'<path d="{curve.path()}" fill="none" stroke="#FFFFFF" stroke-width="{n(1.2 * k)}" opacity="0.5"/>')
    if far:
        out.append(f'<path d="{curve.path()}" fill="none" stroke="#3A1A08" stroke-width="{n(t + 2)}" '
                   'stroke-linecap="round" opacity="0.35"/>')
    else:
        # the far rim, seen inside the bangle above its near edge, and a glint along the top
        out.append(f'<path d="{curve.path(-t / 2)}" fill="none" stroke="#3A1A08" stroke-width="{n(1.4 * k)}" opacity="0.35"/>')
        out.append(f'<path d="{curve.path(-t * 0.22)}" fill="none" stroke="#FFFFFF" stroke-width="{n(1.6 * k)}" opacity="0.6" '
                   'stroke-dasharray="60 200" stroke-dashoffset="-40"/>')
    return ''.join(out)


def stack_height(stack, k=1.0):
    return sum((THICK[kind] + 2) * k for kind, _ in stack)


def bangles(limb, v):
    stack = BANGLE_STACKS[int(v) - 1]
    cx, cy, hw, _ = limb.band
    # from the wrist down the forearm, ending clear of the panel's close button below
    y = cy - 42
    out = []
    for kind, colour in stack:
        t = THICK[kind]
        y += t / 2 + 1
        # the forearm widens a little below the wrist; each bangle bows round it
        w = hw + 12 + (y - cy) * 0.06
        out.append(one_bangle(Bow(cx, y, w, w * 0.14), kind, colour))
        y += t / 2 + 1
    return bangle_defs(), ''.join(out)


def bangles_alone(v, scale=1.0):
    """the stack standing, each bangle a ring seen a little from above with its opening showing, round (0, 0)"""
    stack = BANGLE_STACKS[int(v) - 1]
    k = 0.62
    h = stack_height(stack, k)
    rx, ry = 40, 13
    # the lowest bangle first; each one above sits on the one below
    ys = []
    y = h / 2
    for kind, _ in stack:
        t = (THICK[kind] + 2) * k
        y -= t / 2
        ys.append(y)
        y -= t / 2
    out = [f'<ellipse cx="0" cy="{n(h / 2 + ry + 4)}" rx="46" ry="8" fill="{pal.SHADOW}" opacity="0.22"/>']
    # the far halves first, darker, seen through the opening; then the near halves over them
    order = list(zip(reversed(stack), ys))
    for (kind, colour), y in order:
        out.append(one_bangle(Half(0, y, rx, ry, False), kind, colour, k, far=True))
    out.append(f'<ellipse cx="0" cy="{n(ys[-1])}" rx="{n(rx - 4)}" ry="{n(ry - 3)}" fill="#3A1A08" opacity="0.08"/>')
    for (kind, colour), y in order:
        out.append(one_bangle(Half(0, y, rx, ry, True), kind, colour, k))
    return bangle_defs(), f'<g transform="scale({n(scale)})">{"".join(out)}</g>'


# anklets: (metal, chain, bells, bead)
ANKLETS = [
    ('silver', 'links', 9, None), ('silver', 'beads', 7, 'ruby'), ('gold', 'links', 7, None),
    ('silver', 'ghungroo', 5, None), ('silver', 'flowers', 5, 'emerald'), ('silver', 'beads', 0, 'pearl'),
    ('gold', 'flowers', 7, 'ruby'), ('silver', 'links', 13, 'sapphire'), ('silver', 'paisley', 0, 'ruby'),
    ('gold', 'beads', 9, 'emerald'),
]


def anklet_defs(v):
    metal, chain, bells, bead = ANKLETS[int(v) - 1]
    return metal_defs(metal) + stone_defs(bead or 'none')


def _links(curve, edge, k, dy=0.0):
    return (f'<path d="{curve.path(dy)}" fill="none" stroke="{edge}" stroke-width="{n(5.6 * k)}" '
            f'stroke-dasharray="0 {n(5.2 * k)}" stroke-linecap="round"/>'
            f'<path d="{curve.path(dy)}" fill="none" stroke="url(#j-mH)" stroke-width="{n(4 * k)}" '
            f'stroke-dasharray="0 {n(5.2 * k)}" stroke-linecap="round"/>')


def _bell(x, y, edge, k):
    """a payal bell hanging from the chain at (x, y)"""
    return (f'<path d="M {n(x)} {n(y)} L {n(x)} {n(y + 9 * k)}" stroke="{edge}" stroke-width="1.4"/>'
            f'<path d="M {n(x - 5 * k)} {n(y + 16 * k)} C {n(x - 5 * k)} {n(y + 8 * k)} {n(x + 5 * k)} {n(y + 8 * k)} '
            f'{n(x + 5 * k)} {n(y + 16 * k)} L {n(x + 6 * k)} {n(y + 18 * k)} L {n(x - 6 * k)} {n(y + 18 * k)} Z" '
            f'fill="url(#j-m)" stroke="{edge}" stroke-width="1"/>'
            f'<circle cx="{n(x)}" cy="{n(y + 19.5 * k)}" r="{n(2 * k)}" fill="url(#j-mBall)" stroke="{edge}" stroke-width="0.6"/>'
            f'<circle cx="{n(x - 1.8 * k)}" cy="{n(y + 12.5 * k)}" r="{n(1.2 * k)}" fill="#FFFFFF" opacity="0.8"/>')


def anklet_chain(curve, v, k=1.0, far=False):
    """one anklet along a curve: its near side with every charm, or (far) the plain chain of its back"""
    metal, chain, bells, bead = ANKLETS[int(v) - 1]
    edge = METAL[metal][3]
    if far:
        return f'<g opacity="0.55">{_links(curve, edge, k * 0.85)}</g>'
    out = [f'<path d="{curve.path(3)}" fill="none" stroke="#5A2A10" stroke-width="7" opacity="0.18"/>']
    for dy in ((0.0, 9.0 * k) if chain in ('double', 'ghungroo') else (0.0,)):
        out.append(_links(curve, edge, k, dy))
    count = 12
    for i in range(1, count):
        x, yy = curve.at(i / count)
        if chain == 'beads' and bead:
            out.append(gem(x, yy, 3.6 * k, bead))
        elif chain == 'flowers' and i % 2 == 0:
            for j in range(5):
                ang = math.radians(j * 72)
                out.append(f'<circle cx="{n(x + math.cos(ang) * 4 * k)}" cy="{n(yy + math.sin(ang) * 4 * k)}" r="{n(3 * k)}" '
                           f'fill="url(#j-mBall)" stroke="{edge}" stroke-width="0.6"/>')
            if bead:
                out.append(gem(x, yy, 2.6 * k, bead))
        elif chain == 'paisley' and i % 2 == 1:
            # silver paisley links, each with a stone in its round head
            out.append(f'<path d="M {n(x - 7 * k)} {n(yy)} C {n(x - 7 * k)} {n(yy + 9 * k)} {n(x + 5 * k)} {n(yy + 10 * k)} '
                       f'{n(x + 7 * k)} {n(yy + 16 * k)} C {n(x + 9 * k)} {n(yy + 6 * k)} {n(x + 6 * k)} {n(yy - 5 * k)} '
                       f'{n(x)} {n(yy - 5 * k)} C {n(x - 4 * k)} {n(yy - 5 * k)} {n(x - 7 * k)} {n(yy - 3 * k)} {n(x - 7 * k)} {n(yy)} Z" '
                       f'fill="url(#j-m)" stroke="{edge}" stroke-width="1"/>')
            out.append(gem(x, yy + 1 * k, 3.4 * k, bead))
    if chain == 'ghungroo':
        # clusters of little round bells hung under the double chain
        for i in range(bells):
            x, yy = curve.at((i + 0.5) / bells, 9 * k)
            for dx, dyy in ((-5, 6), (5, 6), (0, 11)):
                bx, by = x + dx * k, yy + dyy * k
                out.append(f'<circle cx="{n(bx)}" cy="{n(by)}" r="{n(4 * k)}" fill="url(#j-mBall)" stroke="{edge}" stroke-width="0.8"/>'
                           f'<path d="M {n(bx - 2.4 * k)} {n(by + 1.2 * k)} L {n(bx + 2.4 * k)} {n(by + 1.2 * k)}" '
                           f'stroke="{edge}" stroke-width="1.1" stroke-linecap="round"/>')
    else:
        for i in range(bells):
            out.append(_bell(*curve.at((i + 0.5) / bells), edge, k))
    if bead and chain == 'links':
        x, yy = curve.at(0.5, 4)
        out.append(gem(x, yy + 20 * k, 6 * k, bead))
    return ''.join(out)


def anklet(limb, v):
    cx, cy, hw, _ = limb.band
    hw += 10
    metal = ANKLETS[int(v) - 1][0]
    edge = METAL[metal][3]
    # where the chain turns round behind the ankle, a little of its back shows at each side
    back = ''.join(f'<path d="M {n(cx + s * hw)} {n(cy - 8)} Q {n(cx + s * (hw + 2))} {n(cy - 18)} {n(cx + s * (hw - 22))} '
                   f'{n(cy - 21)}" fill="none" stroke="{edge}" stroke-width="4.2" stroke-dasharray="0 4.6" '
                   'stroke-linecap="round" opacity="0.6"/>' for s in (-1, 1))
    return anklet_defs(v), back + anklet_chain(Bow(cx, cy - 8, hw, 18), v)


def anklet_alone(v):
    """the anklet lying in a loop, seen a little from above: its back faint, its front with the charms"""
    return anklet_defs(v), (anklet_chain(Half(0, -14, 48, 20, False), v, far=True) +
                            anklet_chain(Half(0, -14, 48, 20, True), v, 1.0))
