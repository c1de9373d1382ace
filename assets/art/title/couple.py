"""The couple on the title screen: the full-body models, scaled, on canvases anchored at their bottom
centre. The groom's canvas (360 x 800) sits at game (100, -50): he is drawn x 0.6, 40 right of the
canvas middle, his soles at game y 112, so he stands on the back of the stage at x 140, clear of the
screen edge, his shoes above the More button (game x 10-120, y 5-115) and his safa under the logo's
ribbon (about game y 690). The bride's canvas (420 x 720) sits at (430, 0): she is drawn x 0.64, 32
right of the middle, her juttis at game y 36 on the front of the stage, her head below game y 650.
Both eye states are the same drawing but for the eyes, so each blink pair registers."""

import figures_path  # noqa: F401
import people

# person: (canvas width, height, scale, canvas point under the feet)
POSE = {'groom': (360, 800, 0.6, (220, 638)), 'bride': (420, 720, 0.64, (242, 684))}


def svg(who, eyes='open', bride='1'):
    w, h, scale, foot = POSE[who]
    person = 'groom' if who == 'groom' else int(bride)
    return people.placed_svg(person, w, h, scale, foot, eyes)
