"""C_frame_f: border f of the invitation card, transparent inside; it lies over the paper on the same
canvas, so the two register by construction (both draw the outline from card_shapes)."""

import svgkit as kit

import frames


def svg(**args):
    w, h = kit.canvas(__file__, args)
    defs, body = frames.border(args['frame'])
    return kit.doc(w, h, body, defs)
