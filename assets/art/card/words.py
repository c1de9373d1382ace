"""C_txt_tc: wording t in colour c, centred on the card's wording box (game (384, 430))."""

import svgkit as kit

import wording


def svg(**args):
    w, h = kit.canvas(__file__, args)
    defs, body = wording.block(args['text'], args['colour'])
    return kit.doc(w, h, body, defs)
