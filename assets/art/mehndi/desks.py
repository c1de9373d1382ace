"""The four desks on each mehndi shelf: round cream tool buttons in a pink rim, each holding what its
panel offers: the henna cone in a brass bowl, polish bottles, a ring in an open box, bangles on a
stand; on the foot's shelf toe rings on a little tray and an anklet on a cushion.

Arguments: what = cone | polish | ring_box | bangle_stand | toe_rings | anklet.
"""

import svgkit as kit
from svgkit import num as n

import cone
import jewels


def bowl():
    """a small brass bowl with marigold petals, round (0, 18)"""
    return ('<ellipse cx="0" cy="36" rx="34" ry="6" fill="#4A0E2C" opacity="0.22"/>'
            '<path d="M -32 14 C -30 34 -16 40 0 40 C 16 40 30 34 32 14 Z" fill="url(#g-gold)" stroke="#8A5A10" stroke-width="1.8"/>'
            '<ellipse cx="0" cy="14" rx="32" ry="8" fill="#B87714" stroke="#8A5A10" stroke-width="1.6"/>'
            '<ellipse cx="0" cy="13" rx="26" ry="5" fill="#7A3A0C"/>'
            '<path d="M -24 22 C -20 30 -10 34 0 34" stroke="#FFF3B8" stroke-width="3" fill="none" stroke-linecap="round" opacity="0.8"/>'
            + ''.join(f'<circle cx="{x}" cy="{y}" r="4" fill="#FF9A1F" stroke="#B94E00" stroke-width="0.8"/>'
                      for x, y in ((-16, 11), (-6, 9), (10, 10), (18, 13))))


def what_cone():
    return cone.DEFS, f'{bowl()}<g transform="translate(-6 22)">{cone.cone_body(0.42, 18)}</g>' \
        f'<g transform="translate(10 24)">{cone.cone_body(0.36, -14)}</g>'


def what_polish():
    out, defs = [], ''
    for v, x, k in ((2, -22, 0.62), (1, 16, 0.72)):
        d, b = jewels.polish_bottle(v)
        # each bottle keeps its own paint servers
        b = b.replace('j-pol', f'j-pol{v}')
        d = d.replace('j-pol', f'j-pol{v}')
        defs += d
        out.append(f'<g transform="translate({x} 4) scale({k})">{b}</g>')
    return defs, ''.join(out)


def what_ring_box():
    d, ring = jewels.ring_alone('hand', 1)
    box = ('<ellipse cx="0" cy="36" rx="40" ry="6" fill="#4A0E2C" opacity="0.22"/>'
           '<path d="M -34 -18 L 34 -18 L 30 -40 C 30 -46 -30 -46 -30 -40 Z" fill="url(#d-velvetLid)" stroke="#6E0A2E" stroke-width="1.8"/>'
           '<rect x="-36" y="-4" width="72" height="38" rx="8" fill="url(#d-velvet)" stroke="#6E0A2E" stroke-width="1.8"/>'
           '<rect x="-30" y="-16" width="60" height="16" rx="6" fill="#F8D0DE" stroke="#C2185B" stroke-width="1.2"/>'
           '<path d="M -36 4 L 36 4" stroke="#F4C03E" stroke-width="2.4"/>')
    defs = d + kit.linear('d-velvet', [(0, '#E23F7D'), (1, '#8E0F40')]) + kit.linear('d-velvetLid', [(0, '#FF86B3'), (1, '#A8124E')])
    return defs, box + f'<g transform="translate(0 -18) scale(0.5)">{ring}</g>'


def what_bangle_stand():
    d, stack = jewels.bangles_alone(1, 0.7)
    stand = ('<ellipse cx="0" cy="40" rx="30" ry="5" fill="#4A0E2C" opacity="0.22"/>'
             '<rect x="-24" y="32" width="48" height="8" rx="4" fill="url(#g-gold)" stroke="#8A5A10" stroke-width="1.4"/>'
             '<rect x="-3" y="-40" width="6" height="74" fill="url(#g-goldH)" stroke="#8A5A10" stroke-width="1.2"/>'
             '<circle cx="0" cy="-42" r="6" fill="url(#g-goldBall)" stroke="#8A5A10" stroke-width="1"/>')
    d2, stack2 = jewels.bangles_alone(2, 0.6)
    return d + d2, stand + f'<g transform="translate(0 -10)">{stack}</g><g transform="translate(0 18)">{stack2}</g>'


def what_toe_rings():
    out, defs = [], ''
    for v, x, y in ((2, -18, -6), (5, 18, 4)):
        d, b = jewels.ring_alone('foot', v)
        defs += d.replace('j-', f'j{v}-')
        out.append(f'<g transform="translate({x} {y}) scale(0.5)">{b.replace("j-", f"j{v}-")}</g>')
    tray = ('<ellipse cx="0" cy="30" rx="42" ry="7" fill="#4A0E2C" opacity="0.22"/>'
            '<ellipse cx="0" cy="22" rx="44" ry="14" fill="url(#g-gold)" stroke="#8A5A10" stroke-width="1.8"/>'
            '<ellipse cx="0" cy="19" rx="36" ry="9" fill="#F8D0DE" stroke="#C7861A" stroke-width="1.4"/>')
    return defs, tray + ''.join(out)


def what_anklet():
    d, chain = jewels.anklet_alone(1)
    cushion = ('<ellipse cx="0" cy="34" rx="44" ry="7" fill="#4A0E2C" opacity="0.22"/>'
               '<path d="M -44 10 C -46 -8 -20 -14 0 -14 C 20 -14 46 -8 44 10 C 46 30 20 34 0 34 C -20 34 -46 30 -44 10 Z" '
               'fill="url(#d-cush)" stroke="#6E0A2E" stroke-width="1.8"/>'
               '<path d="M -30 -4 C -10 -10 10 -10 30 -4" stroke="#FFFFFF" stroke-width="3" fill="none" opacity="0.4" stroke-linecap="round"/>')
    defs = d + kit.radial('d-cush', [(0, '#FF9FC4'), (0.6, '#E23F7D'), (1, '#8E0F40')], 0.4, 0.3, 0.8)
    return defs, cushion + f'<g transform="translate(0 2) scale(0.85)">{chain}</g>'


WHAT = {'cone': what_cone, 'polish': what_polish, 'ring_box': what_ring_box, 'bangle_stand': what_bangle_stand,
        'toe_rings': what_toe_rings, 'anklet': what_anklet}


def svg(**args):
    w, h = kit.canvas(__file__, args)
    size = min(w, h) - 24
    cy, dy, sd, spread = kit.button_fit(w, h, size, size)
    defs, body = kit.button(kit.Shape(size, size, 0, cy), None, 'cream', 'pink', shadow_dy=dy, shadow_blur=sd,
                            shadow_opacity=0.45, shadow_spread=spread)
    odefs, obody = WHAT[args['what']]()
    k = size / 110
    return kit.doc(w, h, body + f'<g transform="translate(0 {n(cy)}) scale({n(k)})">{obody}</g>',
                   defs + kit.gold_defs() + odefs)
