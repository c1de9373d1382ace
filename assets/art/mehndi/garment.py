"""The hem of the bride's red lehenga, over the top of the foot's picture: the first bride's outfit
colours, a broad gold border with paisley butis along a scalloped edge, fabric folds and a fringe of
gold drops. hem(limb) draws it where the model's 'hem' path lies (the foot only)."""

import math

import figures_path  # noqa: F401
from fig_looks import PAL

import svgkit as kit
from svgkit import num as n

B = PAL[1]


def defs():
    return (kit.linear('w-cloth', [(0, '#6E0A24'), (0.18, '#D9224E'), (0.45, '#C81A46'), (0.8, '#A8123A'), (1, '#6E0A24')], 0, 0, 1, 0) +
            kit.linear('w-border', [(0, '#FFF3B8'), (0.4, '#F4C03E'), (1, '#B87714')]) +
            kit.gold_defs() + kit.blur("w-soft", 6) +
            '<clipPath id="w-clip"><path d="{}"/></clipPath>')


def hem(limb):
    d = limb.extra.get('hem')
    if not d:
        return ''
    out = [defs().replace('{}', d),
           f'<path d="{d}" transform="translate(0 8)" fill="#4A0E2C" opacity="0.3" filter="url(#w-soft)"/>',
           f'<path d="{d}" fill="url(#w-cloth)" stroke="#6E0A24" stroke-width="3" stroke-linejoin="round"/>',
           '<g clip-path="url(#w-clip)">']
    # folds falling to the hem, fanning out as the skirt flares: a deep shade beside a lit ridge
    for x in (200, 268, 330, 410, 470, 540, 600):
        top = 384 + (x - 384) * 0.72
        out.append(f'<path d="M {n(top)} -10 C {n(top + 6)} 40 {n(x - 8)} 90 {x + 4} 150" stroke="#5A0820" stroke-width="12" '
                   'fill="none" opacity="0.36" filter="url(#w-soft)"/>')
        out.append(f'<path d="M {n(top + 14)} -10 C {n(top + 20)} 40 {n(x + 8)} 90 {x + 20} 140" stroke="#FF8FA6" stroke-width="6" '
                   'fill="none" opacity="0.24" filter="url(#w-soft)"/>')
    # gold butis over the cloth
    for i, (x, y) in enumerate([(170, 20), (250, 50), (330, 16), (410, 48), (490, 18), (570, 46), (210, 80), (450, 84)]):
        out.append(f'<path d="M {x} {y - 7} C {x + 6} {y - 7} {x + 6} {y + 2} {x} {y + 7} C {x - 6} {y + 2} {x - 6} {y - 7} {x} {y - 7} Z" '
                   'fill="#F4C03E" opacity="0.85"/>')
    out.append('</g>')
    # the broad gold border along the scalloped edge, inside the cloth, and a piping up the sides
    e = limb.extra['hem_edge']
    out.append(f'<path d="{d}" fill="none" stroke="#F4C03E" stroke-width="3"/>'
               f'<g clip-path="url(#w-clip)"><path d="{e}" fill="none" stroke="#8A5A10" stroke-width="52"/>'
               f'<path d="{e}" fill="none" stroke="url(#w-border)" stroke-width="46"/>'
               f'<path d="{e}" transform="translate(0 -6)" fill="none" stroke="#B3124A" stroke-width="12"/>'
               f'<path d="{e}" transform="translate(0 -6)" fill="none" stroke="#FFF3B8" stroke-width="3" stroke-dasharray="0 11" '
               'stroke-linecap="round"/></g>')
    # a fringe of gold drops under the edge
    for x in range(140, 636, 22):
        y = edge_y(x)
        out.append(f'<path d="M {x} {n(y - 2)} L {x} {n(y + 9)}" stroke="#8A5A10" stroke-width="1.4"/>'
                   f'<circle cx="{x}" cy="{n(y + 12)}" r="4" fill="url(#g-goldBall)" stroke="#8A5A10" stroke-width="0.8"/>')
    return ''.join(out)


def edge_y(x):
    """the hem's lower edge at x, near enough for the fringe: a wave through the scallops' points"""
    pts = [(122, 104), (186, 136), (272, 150), (372, 154), (470, 148), (568, 136), (646, 104)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x0 <= x <= x1:
            f = (x - x0) / (x1 - x0)
            return y0 + (y1 - y0) * f + 8 * math.sin(math.pi * f)
    return pts[-1][1]
