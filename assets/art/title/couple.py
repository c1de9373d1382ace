"""The couple on the title screen: the full-body models, scaled, on canvases anchored at their bottom
centre. The groom (360 x 800, x 0.74) stands with his feet 5 units above the canvas bottom; the bride
(420 x 720, x 0.675) with hers 4 above it, which keeps her head below game y 650. Both eye states are
the same drawing but for the eyes, so each blink pair registers."""

import figures_path  # noqa: F401
import people

# person: (canvas width, height, scale, canvas point under the feet)
POSE = {'groom': (360, 800, 0.74, (180, 795)), 'bride': (420, 720, 0.675, (210, 716))}


def svg(who, eyes='open', bride='1'):
    w, h, scale, foot = POSE[who]
    person = 'groom' if who == 'groom' else int(bride)
    return people.placed_svg(person, w, h, scale, foot, eyes)
