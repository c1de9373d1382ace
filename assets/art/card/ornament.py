"""C_icon_i (the small icon inside the card, above the wording, at game (384, 640)) and C_M_icon_m
(the topper behind the card, rising over its top edge, at game (384, 820))."""

import svgkit as kit

import motifs


def svg(**args):
    w, h = kit.canvas(__file__, args)
    if 'icon' in args:
        # the icons are drawn for a 180 x 120 box and grow with the canvas, a little low in it, since
        # the frames' crowns (a bow, a keystone, a crest) hang down over the top of its box
        k = min(w / 180, h / 120) * 0.96
        body = (f'<g transform="translate(0 {kit.num(h * 0.03)}) scale({kit.num(k)})">'
                f'{motifs.SMALL[int(args["icon"])]()}</g>')
    else:
        body = motifs.TOPPERS[int(args['topper'])]()
    return kit.doc(w, h, body, motifs.defs())
