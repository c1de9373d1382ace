"""The family's round and pill buttons: one glossy shell, a face, a rim and an icon.

Arguments (all strings, from the picture table):
  icon   a name in icons.ICONS, or empty for a plain button
  face   a face in palette.FACES (magenta primary, teal secondary, cream tool)
  rim    a rim in palette.RIMS (gold, pink, white)
  size   the button's diameter; a pill gives bw and bh instead
  icon_scale  the icon's size against a 70 px face (default: in step with the button)
The button sits a little above the canvas centre so its soft shadow, a clear
blur under it, stays inside the canvas, which the game hit-tests as a whole.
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
    cy, dy, sd, spread = kit.button_fit(w, h, bw, bh)
    shape = kit.Shape(bw, bh, 0, cy)
    icon = ICONS[args['icon']] if args.get('icon') else None
    scale = float(args.get('icon_scale', small / 84.0))
    defs, body = kit.button(shape, icon, args.get('face', 'magenta'), args.get('rim', 'gold'),
                            icon_scale=scale, shadow_dy=dy, shadow_blur=sd, shadow_opacity=0.5,
                            shadow_spread=spread)
    return kit.doc(w, h, body, defs)
