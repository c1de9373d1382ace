"""RSx_Use: one part of a ring cut from the ring's one frame onto a canvas centred on the game point
where that part is placed, so the band, the stone and the setting line up in the box by construction.

Arguments: ring = bride | groom, part = band | stone | setting, v = 1..6, at = the placement point in
game units (x,y; origin lower left). The canvas size comes from the picture table.
"""

import svgkit as kit
from svgkit import num as n

import ring_model as rm

SCREEN_H = 1024


def cut(w, h, at, defs, body):
    """the screen-unit drawing body seen through a w x h window centred on game point at"""
    gx, gy = (float(v) for v in at.split(','))
    x0, y0 = gx - w / 2, SCREEN_H - gy - h / 2
    return kit.doc(w, h, f'<g transform="translate({n(-x0)} {n(-y0)})">{body}</g>', defs, centred=False)


def svg(**args):
    w, h = kit.canvas(__file__, args)
    make = {'band': rm.band, 'stone': rm.stone, 'setting': rm.setting}[args['part']]
    defs, body = make(args['ring'], args['v'])
    return cut(w, h, args['at'], defs, body)
