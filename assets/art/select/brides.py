"""The three brides of the character screen, all on one 420 x 760 canvas (the game hit-tests the front
bride's whole canvas, and swaps the closed-eye picture onto the same sprite): the full-body model x 0.76
with the feet 12 above the canvas bottom, centred, so each blink pair registers pixel for pixel."""

import figures_path  # noqa: F401
import people

W, H, SCALE, FOOT = 420, 760, 0.76, (210, 748)


def svg(bride, eyes='open'):
    return people.placed_svg(int(bride), W, H, SCALE, FOOT, eyes)
