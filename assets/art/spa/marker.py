"""A fully transparent marker: a probe at a tool's tip or a drop target by an eye. Its canvas is its
tolerance, so its size lives in the picture table alone."""

import svgkit as kit


def svg(**args):
    w, h = kit.canvas(__file__, args)
    return kit.doc(w, h, '', centred=False)
