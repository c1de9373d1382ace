"""One layer of the hand or foot, on the model's layer canvas (see models.py): the game stacks them all
at the same point, so they register by construction.

Arguments: limb = hand | foot; part = body | design | nail | ring | bangle (the anklet on the foot);
v = 1..10 (not for body).
"""

import svgkit as kit

import designs
import jewels
import skin
from models import LIMBS


def skin_mask(limb):
    """white on the skin, black on the nails: henna stains the skin and leaves the nails bare"""
    # the lehenga's hem and its fringe lie over the shin
    hem = (f'<path d="{limb.extra["hem"]}" fill="#000000" stroke="#000000" stroke-width="34"/>'
           if 'hem' in limb.extra else '')
    nails = ''.join(f'<path d="{p}" transform="{tr}" fill="#000000"/>' for p, tr in (d.nail_path(1.5) for d in limb.digits))
    return ('<mask id="m-skin" maskUnits="userSpaceOnUse" x="0" y="-20" width="768" height="1064">' +
            ''.join(f'<path d="{p}" fill="#FFFFFF"/>' for p in limb.skin_paths()) + nails + hem + '</mask>')


def design(limb, v):
    return skin_mask(limb), f'<g mask="url(#m-skin)">{designs.design(limb, v)}</g>'


def part(limb, what, v=None):
    if what == 'body':
        return skin.defs(limb), skin.body(limb)
    if what == 'design':
        return design(limb, v)
    if what == 'nail':
        return jewels.nails(limb, v)
    if what == 'ring':
        return jewels.ring_on(limb, v)
    if limb.name == 'hand':
        return jewels.bangles(limb, v)
    return jewels.anklet(limb, v)


def svg(**args):
    limb = LIMBS[args['limb']]
    defs, body = part(limb, args['part'], args.get('v'))
    w, h = kit.canvas(__file__, args)
    assert (w, h) == limb.canvas, f'{args}: the canvas is the model\'s, {limb.canvas}'
    return limb.cut(defs, body, kit.doc)
