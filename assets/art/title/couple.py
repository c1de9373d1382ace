"""The couple on the title screen: the full-body models, scaled, on canvases anchored at their bottom
centre. The groom's canvas (360 x 800) sits at game (100, -50) and he fills it: drawn x 0.74, 4 right
of the canvas middle, his soles 16 above its bottom (game y -34, below the screen's edge, so he stands
in front of the stage with the More button over his legs), his safa's plume at about game y 680, under
the logo's ribbon (about game y 690), and his left side just inside the screen. The bride's canvas (420 x 720) sits at (430, 0): she is drawn x 0.64, 32
right of the middle, her juttis at game y 36 on the front of the stage, her head below game y 650.
Both eye states are the same drawing but for the eyes, so each blink pair registers."""

import figures_path  # noqa: F401
import people

# person: (canvas width, height, scale, canvas point under the feet)
POSE = {'groom': (360, 800, 0.74, (184, 784)), 'bride': (420, 720, 0.64, (242, 684))}


def svg(who, eyes='open', bride='1'):
    w, h, scale, foot = POSE[who]
    person = 'groom' if who == 'groom' else int(bride)
    return people.placed_svg(person, w, h, scale, foot, eyes)
