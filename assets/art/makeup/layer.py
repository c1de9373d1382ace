"""One makeup layer: variant n of a family cut out of the close-up sheet on the canvas its game layer
shares with the face (canvas A, or the eye canvas for the eye families), so every variant lies in
register with the bride's face. Arguments: family (makeup_model.FAMILIES), n."""

import figures_path  # noqa: F401
import fig_closeup as C
from fig_paint import svg_doc
import svgkit as kit

import makeup_model as M


def svg(**args):
    w, h = kit.canvas(__file__, args)
    family, n = args['family'], int(args['n'])
    box = C.EYE_CANVAS_BOX if family in M.EYE_FAMILIES else C.CANVAS_A_BOX
    if (w, h) != tuple(box[2:]):
        raise ValueError(f'{family} is drawn on a {box[2]} x {box[3]} canvas, not {w} x {h}')
    defs, body = M.item(family, n)
    return svg_doc(w, h, body, defs, viewbox=' '.join(str(v) for v in box))
