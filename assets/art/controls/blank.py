"""A fully transparent picture: an invisible probe whose box is a drop tolerance.

Its size comes from the picture table alone.
"""

import svgkit as kit


def svg(**args):
    w, h = kit.canvas(__file__, args)
    return kit.doc(w, h, '', centred=False)
