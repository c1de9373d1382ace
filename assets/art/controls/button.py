"""The family's round and pill buttons: one glossy shell, a face, a rim and an icon.

Arguments (all strings, from the picture table):
  icon   a name in icons.ICONS, or empty for a plain button
  face   a face in palette.FACES (magenta primary, teal secondary, cream tool)
  rim    a rim in palette.RIMS (gold, pink, white)
  size   the button's diameter; a pill gives bw and bh instead
  icon_scale  the icon's size against a 70 px face (default: in step with the button)
The button sits a little above the canvas centre so its soft shadow stays
inside the canvas, which the game hit-tests as a whole.
"""

import svgkit as kit
from icons import ICONS


def svg(**args):
    w, h = kit.canvas(__file__, args)
    if 'bw' in args:
        bw, bh = float(args['bw']), float(args['bh'])
    else:
        bw = bh = float(args.get('size', 84))
    small = min(bw, bh)
    dy = small * 0.065
    shape = kit.Shape(bw, bh, 0, -dy * 0.45)
    icon = ICONS[args['icon']] if args.get('icon') else None
    scale = float(args.get('icon_scale', small / 84.0))
    defs, body = kit.button(shape, icon, args.get('face', 'magenta'), args.get('rim', 'gold'),
                            icon_scale=scale, shadow_dy=dy, shadow_blur=small * 0.03)
    return kit.doc(w, h, body, defs)
