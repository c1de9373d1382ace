"""The game's four people, for every art folder that draws them: the three brides (1, 2, 3) and the
groom ('groom'). Each comes as a full body (768 x 1024 canvas centred at game (384, 512)) or a close-up
face (768 x 1000 canvas centred at game (384, 500)), with eyes 'open' or 'closed'; the two eye states
differ only inside the eye region, so a blink pair registers pixel for pixel.

    import figures_path          # from another art folder (puts this folder on sys.path)
    import people
    people.full_body_svg(2, eyes='closed')                 # a whole SVG document, 768 x 1024
    people.close_up_svg('groom')                           # a whole SVG document, 768 x 1000
    people.placed_svg(1, 420, 720, scale=0.675, foot=(210, 716))   # the figure scaled onto a canvas
    defs, body = people.full_body(3)                       # pieces, to compose a picture of your own

Pieces are in the 768 x 1024 sheet units of the figure canvas (y down). One picture holds one person:
the paint-server ids of two people collide.
"""

from fig_paint import svg_doc
import fig_looks as L
import fig_bride as B
import fig_groom as G
import fig_closeup as C

WHO = (1, 2, 3, 'groom')
EYES = ('open', 'closed')
FULL_BODY = (768, 1024)     # centred at game (384, 512): sheet (x, y) = game (x, 1024 - y)
CLOSE_UP = (768, 1000)      # centred at game (384, 500): the sheet box (0, 24, 768, 1000)
FEET = {1: (385, 1002), 2: (385, 1002), 3: (385, 1002), 'groom': (384, 974)}
"""sheet point under the middle of the feet of each full figure (where a figure stands)"""
SHADOW = {1: (385, 995, 176, 9), 2: (385, 995, 186, 9), 3: (385, 995, 172, 9), 'groom': (384, 970, 104, 8)}
"""the contact shadow each full figure casts where it stands: centre, half width and half height in
sheet units, tight round the feet and the hem so it stays on the canvas wherever the figure is placed"""


def contact_shadow(who):
    """a soft dark ellipse on the floor under a full figure's feet and hem, drawn first"""
    x, y, rx, ry = SHADOW[_who(who)]
    return (f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#3A0A1E" opacity="0.32" filter="url(#soft4)"/>'
            f'<ellipse cx="{x}" cy="{y - 1}" rx="{rx * 0.6:.0f}" ry="{ry * 0.6:.0f}" fill="#3A0A1E" opacity="0.3" filter="url(#soft2)"/>')


def _who(who):
    if isinstance(who, str) and who.isdigit():
        who = int(who)
    if who not in WHO:
        raise ValueError(f'no person {who!r}: the people are {WHO}')
    return who


def _eyes(eyes):
    if eyes not in EYES:
        raise ValueError(f'eyes must be one of {EYES}, not {eyes!r}')
    return eyes


def full_body(who, eyes='open'):
    """(defs, body) of a full figure in sheet units, standing in its contact shadow"""
    who, eyes = _who(who), _eyes(eyes)
    if who == 'groom':
        return G.defs(), contact_shadow(who) + G.figure(eyes)
    b = L.BRIDES[who]
    return B.defs(b), contact_shadow(who) + B.figure(b, eyes)


def close_up(who, eyes='open'):
    """(defs, body) of a close-up face in sheet units (the canvas is the sheet box 0 24 768 1000)"""
    who, eyes = _who(who), _eyes(eyes)
    return C.close_up(who, eyes)


def full_body_svg(who, eyes='open'):
    d, body = full_body(who, eyes)
    return svg_doc(*FULL_BODY, body, d)


def close_up_svg(who, eyes='open'):
    d, body = close_up(who, eyes)
    return svg_doc(*CLOSE_UP, body, d, viewbox='0 24 768 1000')


def placed(who, scale, at, eyes='open', anchor=None):
    """(defs, body) of a full figure scaled by scale with its feet (or the sheet point anchor) at the
    canvas point at"""
    d, body = full_body(who, eyes)
    ax, ay = anchor or FEET[_who(who)]
    x, y = at
    return d, f'<g transform="translate({x:g} {y:g}) scale({scale:g}) translate({-ax:g} {-ay:g})">{body}</g>'


def placed_svg(who, width, height, scale, foot, eyes='open', under='', over=''):
    """a whole SVG of width x height holding the full figure scaled by scale, feet at the canvas point
    foot; under and over are drawn below and above the figure (a shadow, a glow)"""
    d, body = placed(who, scale, foot, eyes)
    return svg_doc(width, height, under + body + over, d)
