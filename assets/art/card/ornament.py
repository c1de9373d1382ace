"""C_icon_i (the small icon inside the card, above the wording, at game (384, 640)) and C_M_icon_m
(the topper behind the card, rising over its top edge, at game (384, 820))."""

import svgkit as kit

import motifs


def svg(**args):
    w, h = kit.canvas(__file__, args)
    if 'icon' in args:
        body = motifs.SMALL[int(args['icon'])]()
    else:
        body = motifs.TOPPERS[int(args['topper'])]()
    return kit.doc(w, h, body, motifs.defs())
