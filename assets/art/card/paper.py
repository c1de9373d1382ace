"""C_bg_fb: the card's paper, pattern b cut to the outline of frame f, with the card's soft shadow
beneath it and a faint shade just inside its edge, so the card lifts off any backdrop."""

import palette as pal
import svgkit as kit

import card_shapes as cs
import papers


def svg(**args):
    w, h = kit.canvas(__file__, args)
    outline = cs.outline(args['frame'])
    pdefs, pbody = papers.paper(args['paper'], (-w / 2, -h / 2, w / 2, h / 2))
    defs = (pdefs + kit.blur('x-cast', 4) + kit.blur('x-edge', 7) +
            f'<clipPath id="x-card"><path d="{outline}"/></clipPath>')
    body = (f'<path d="{outline}" fill="{pal.SHADOW}" opacity="0.34" filter="url(#x-cast)" transform="translate(2 5)"/>'
            f'<g clip-path="url(#x-card)">{pbody}'
            f'<path d="{outline}" fill="none" stroke="#B9826A" stroke-width="18" opacity="0.28" filter="url(#x-edge)"/>'
            '</g>')
    return kit.doc(w, h, body, defs)
