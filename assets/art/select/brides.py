"""The three brides of the character screen, all on one 420 x 760 canvas (the game hit-tests the front
bride's whole canvas, and swaps the closed-eye picture onto the same sprite): the full-body model x 0.72
with the feet 12 above the canvas bottom, centred, so each blink pair registers pixel for pixel. At
that size the front bride (canvas centred at game (384, 480)) stands on her dais at game y 112 with her
head at about game y 805, so even the overshoot of her slide-in barely reaches the banner."""

import figures_path  # noqa: F401
import people

W, H, SCALE, FOOT = 420, 760, 0.72, (210, 748)


def svg(bride, eyes='open'):
    return people.placed_svg(int(bride), W, H, SCALE, FOOT, eyes)
