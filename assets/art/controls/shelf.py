"""The warm wooden shelf along the bottom of a screen, where the tools stand.

Canvas 768 x 190 anchored at its bottom edge. From the top: a soft shadow
fading in onto the scene, the rounded lip with a white line of light, a seam,
the grained front and a pink inlay line with gold studs.
"""

import palette as pal
import svgkit as kit


def grain_h(fid, seed):
    return (f'<filter id="{fid}" x="0" y="0" width="100%" height="100%">'
            f'<feTurbulence type="fractalNoise" baseFrequency="0.005 0.16" numOctaves="3" seed="{seed}"/>'
            '<feColorMatrix type="matrix" values="0 0 0 0 0.45  0 0 0 0 0.24  0 0 0 0 0.08  0 0 0 0.6 0"/>'
            '<feComposite in2="SourceGraphic" operator="in"/></filter>')


def streaks(fid, seed):
    """a few long darker streaks over the fine grain, so the wood reads as wood"""
    return (f'<filter id="{fid}" x="0" y="0" width="100%" height="100%">'
            f'<feTurbulence type="turbulence" baseFrequency="0.002 0.05" numOctaves="2" seed="{seed}"/>'
            '<feColorMatrix type="matrix" values="0 0 0 0 0.42  0 0 0 0 0.2  0 0 0 0 0.06  0 0 0 1.1 -0.32"/>'
            '<feComposite in2="SourceGraphic" operator="in"/></filter>')


def svg(**args):
    w, h = kit.canvas(__file__, args)
    n = kit.num
    top, lip, r = 12.0, 34.0, 22.0
    seam = top + lip
    outline = (f'M 0 {n(top + r)} C 0 {n(top + r * 0.45)} {n(r * 0.45)} {n(top)} {n(r)} {n(top)} '
               f'L {n(w - r)} {n(top)} C {n(w - r * 0.45)} {n(top)} {w} {n(top + r * 0.45)} {w} {n(top + r)}')
    board = outline + f' L {w} {h} L 0 {h} Z'
    lipd = outline + f' L {w} {n(seam)} L 0 {n(seam)} Z'
    rim = f'M 0 {n(seam)} L ' + outline[2:] + f' L {w} {n(seam)}'
    iy = h - 18.0
    stud_x = [22.0, w / 2, w - 22.0] + [w / 2 + k * w / 4.4 for k in (-1, 1)]
    defs = (kit.gold_defs() +
            kit.linear('f-wood', [(0, '#DDA267'), (0.25, pal.WOOD[0]), (1, pal.WOOD[1])]) +
            kit.linear('f-lip', [(0, pal.WOOD_LIP[0]), (0.7, '#F2C48C'), (1, pal.WOOD_LIP[1])]) +
            kit.linear('f-above', [(0, pal.WOOD_SHADOW, 0), (1, pal.WOOD_SHADOW, 0.38)]) +
            kit.linear('f-under', [(0, pal.WOOD_DEEP, 0.45), (1, pal.WOOD_DEEP, 0)]) +
            kit.linear('f-foot', [(0, pal.WOOD_DEEP, 0), (1, pal.WOOD_DEEP, 0.25)]) +
            kit.linear('f-sheen', [(0, '#FFE2B4', 0), (0.5, '#FFE2B4', 0.22), (1, '#FFE2B4', 0)]) +
            grain_h('x-grain', 7) + streaks('x-streak', 11))
    body = [
        f'<rect x="0" y="0" width="{w}" height="{n(top + r)}" fill="url(#f-above)"/>',
        f'<path d="{board}" fill="url(#f-wood)"/>',
        f'<path d="{board}" fill="#FFFFFF" filter="url(#x-grain)"/>',
        f'<path d="{board}" fill="#FFFFFF" filter="url(#x-streak)"/>',
        f'<rect x="0" y="{n(h - 40)}" width="{w}" height="40" fill="url(#f-foot)"/>',
        # a broad soft band of light across the front, as on polished wood
        f'<rect x="0" y="{n(seam + 14)}" width="{w}" height="44" fill="url(#f-sheen)"/>',
        f'<path d="{lipd}" fill="url(#f-lip)"/>',
        f'<path d="{lipd}" fill="#FFFFFF" filter="url(#x-grain)" opacity="0.45"/>',
        f'<path d="{rim}" fill="none" stroke="{pal.WOOD_SEAM}" stroke-width="2" opacity="0.7"/>',
        f'<path d="M 18 {n(top + 4.5)} L {n(w - 18)} {n(top + 4.5)}" stroke="#FFFFFF" stroke-width="3" '
        'stroke-linecap="round" opacity="0.75"/>',
        f'<rect x="0" y="{n(seam + 1.5)}" width="{w}" height="10" fill="url(#f-under)"/>',
        f'<path d="M 0 {n(seam)} L {w} {n(seam)}" stroke="{pal.WOOD_SEAM}" stroke-width="3"/>',
        f'<path d="M 0 {n(seam + 3)} L {w} {n(seam + 3)}" stroke="#FFE2B4" stroke-width="1" opacity="0.35"/>',
        # the inlay: a pink line in a darker groove, light catching its top
        f'<path d="M 22 {n(iy)} L {n(w - 22)} {n(iy)}" stroke="{pal.WOOD_SEAM}" stroke-width="8" '
        'stroke-linecap="round" opacity="0.55"/>',
        f'<path d="M 22 {n(iy)} L {n(w - 22)} {n(iy)}" stroke="{pal.PINK_INLAY}" stroke-width="5" stroke-linecap="round"/>',
        f'<path d="M 24 {n(iy - 1.2)} L {n(w - 24)} {n(iy - 1.2)}" stroke="#FFD6E4" stroke-width="1.4" '
        'stroke-linecap="round" opacity="0.9"/>',
        kit.studs([(x, iy) for x in stud_x], 5.2),
        ''.join(f'<circle cx="{n(x - 1.6)}" cy="{n(iy - 1.8)}" r="1.4" fill="#FFFFFF" opacity="0.85"/>' for x in stud_x),
    ]
    return kit.doc(w, h, '\n'.join(body), defs, centred=False)
