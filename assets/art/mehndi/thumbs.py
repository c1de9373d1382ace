"""The thumbnails of the mehndi panels: cream cards in a pink rim (strip_tile), each showing its
variant as it is drawn on the hand or foot: the design on a close view of the skin, the polish's
bottle, the ring standing, the bangle stack, the anklet.

Arguments: limb = hand | foot; kind = design | nail | ring | bangle; v = 1..10.
"""

import strip_tile
import svgkit as kit
from svgkit import num as n

import jewels
import layer
import skin
from models import LIMBS

# the part of the limb a design's thumbnail shows: its centre and how much it is scaled
VIEW = {'hand': ((392, 470), 0.3), 'foot': ((398, 430), 0.28)}


def design_view(limb, v):
    (cx, cy), k = VIEW[limb.name]
    mdefs, mbody = layer.design(limb, v)
    body = f'<g transform="scale({n(k)}) translate({n(-cx)} {n(-cy)})">{skin.body(limb)}{mbody}</g>'
    # the face of the card is warm cream; a soft skin-toned wash sits behind the limb
    back = '<rect x="-70" y="-70" width="140" height="140" fill="#FFE8D0"/>'
    return skin.defs(limb) + mdefs, back + body


def content(limb, kind, v):
    if kind == 'design':
        return design_view(limb, v)
    if kind == 'nail':
        d, b = jewels.polish_bottle(v)
        return d, f'<g transform="translate(0 2) scale(0.92)">{b}</g>'
    if kind == 'ring':
        d, b = jewels.ring_alone(limb.name, v)
        return d, f'<g transform="translate(0 4) scale(0.95)">{b}</g>'
    if limb.name == 'hand':
        d, b = jewels.bangles_alone(v, 1.05)
        return d, b
    d, b = jewels.anklet_alone(v)
    return d, f'<g transform="translate(0 -2) scale(1.0)">{b}</g>'


def svg(**args):
    w, h = kit.canvas(__file__, args)
    limb = LIMBS[args['limb']]
    cdefs, cbody = content(limb, args['kind'], int(args['v']))
    defs, body = strip_tile.tile(w, h, cbody, cdefs)
    return kit.doc(w, h, body, defs)
