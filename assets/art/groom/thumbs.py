"""The groom dress-up's thumbnails, on the makeup level's round cards (120 x 120: three stand on the
desk 180 apart), so his desk looks like the bride's: variant n of each family drawn from the same
costume table as the layer it puts on him, cut to the part it dresses (his turban, the whole sherwani,
the pair of juttis, the necklace with a glimpse of his collar). svg(family, n)."""

import os
import sys

_MAKEUP = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), 'makeup')
if _MAKEUP not in sys.path:
    sys.path.append(_MAKEUP)

import svgkit as kit  # noqa: E402
import thumb as T  # noqa: E402

import costume as C  # noqa: E402
import groom_rig as R  # noqa: E402

SIZE = 120
# the sheet region each family's card shows: its centre and the scale that fits it in the card's face
FRAME = {'safa': ((386, 84), 0.42), 'dress': ((384, 530), 0.172), 'shoes': ((384, 950), 0.56), 'necklace': ((384, 372), 0.4)}
NECKLACE_LOW = (394, 506, 424, 474, 362, 566, 546, 446, 384, 452, 408, 374)
"""sheet y of each necklace's lowest point; the card shows it on a plain maroon sherwani front"""
GARLANDS = (6,)
COLLAR = ('<path d="M 364 200 L 364 286 L 404 286 L 404 200 Z" fill="#DFA57F"/>'
          '<path d="M 360 268 C 370 276 398 276 408 268 L 410 290 C 398 296 370 296 358 290 Z" fill="#FBF3E2" stroke="#C9B38A" stroke-width="2"/>'
          '<path d="M 290 292 C 330 280 438 280 478 292 L 500 600 L 268 600 Z" fill="#9E2442" stroke="#6E0A24" stroke-width="2"/>')


def svg(family, n):
    n = int(n)
    defs, body = C.drawing(family, n)
    if family == 'shoes':
        # the pair one behind the other, toes to the left, larger than they stand on his feet
        defs, one = C.jutti(n)
        defs = C.METAL_DEFS + defs
        # centred on the shoe itself: a khussa's long toe and pompom reach further out than a jutti's
        cx, k = (336, 0.76) if C.JUTTIS[n - 1][2] in ('khussa', 'pointed') else (341, 0.86)
        shown = ''.join(f'<g transform="translate({dx} {dy}) scale({k}) translate(-{cx} -952)">{one}</g>' for dx, dy in ((6, -13), (-4, 15)))
        shown = f'<g clip-path="url(#t-inner)"><ellipse cx="0" cy="34" rx="40" ry="6" fill="#A8124E" opacity="0.15"/>{shown}</g>'
        return kit.doc(SIZE, SIZE, T.card(SIZE, SIZE, shown), T.tile_defs() + R.defs() + defs)
    (cx, cy), k = FRAME[family]
    if family == 'necklace':
        # framed to its own length: from the collar down to its lowest bead, as large as the card allows
        low = NECKLACE_LOW[n - 1]
        cx, cy, k = 384, (272 + low) / 2, min(0.78, 86 / (low - 272))
        if n in GARLANDS:
            # a garland is long and narrow: its card shows its top, as broad across his chest as he wears it
            cx, cy, k = 384, 372, 0.42
        body = COLLAR + body
    shown = f'<g clip-path="url(#t-inner)"><g transform="scale({k}) translate({-cx} {-cy})">{body}</g></g>'
    return kit.doc(SIZE, SIZE, T.card(SIZE, SIZE, shown), T.tile_defs() + R.defs() + defs)
