"""The two models of the mehndi levels, in screen units (768 x 1024, y down).

HAND: the back of the bride's left hand, fingers up and spread, thumb to the right, the forearm running
down behind the shelf. Layer canvas 620 x 860 centred at game (384, 500): screen x 74..694, y 94..954.
The wrist (bangles) is at screen y 650..760, clear of the panel buttons; the ring is on the ring finger.

FOOT: the top of her right foot, toes towards the player (down the screen), big toe to the right, the
shin running up off the top of the screen. Layer canvas 600 x 836 centred at game (384, 605): screen
x 84..684, y 1..837. The ankle (anklet) is at screen y 270..340; the toe ring is on the second toe.
"""

from limb import Digit, Limb

HAND_BASE = ('M 276 960 C 282 850 292 740 296 660 C 292 620 268 580 262 520 '
             'C 258 480 260 452 272 432 C 290 408 324 392 358 388 C 392 384 430 388 462 398 '
             'C 484 406 494 426 494 448 C 496 480 496 520 502 548 C 512 580 524 615 512 645 '
             'C 500 672 488 684 484 700 C 488 790 494 870 498 960 Z')

HAND = Limb(
    name='hand',
    base_path=HAND_BASE,
    digits=[
        Digit('little', (294, 444), -15, 150, 50, 39, 24, 24),
        Digit('ring', (345, 414), -5, 196, 56, 45, 29, 29),
        Digit('middle', (399, 406), 1, 212, 58, 47, 31, 31),
        Digit('index', (452, 420), 9, 190, 56, 45, 29, 29),
        Digit('thumb', (472, 612), 50, 178, 82, 55, 35, 36, joints=(0.55,)),
    ],
    centre=(390, 530),
    band=(390, 712, 96, 0),
    ring_digit='ring',
    ring_t=0.3,
    canvas_at=(384, 500),
    canvas=(620, 860),
    extra=dict(knuckles=[(302, 430), (345, 402), (399, 394), (452, 406)]),
)

FOOT_BASE = ('M 300 -10 C 304 90 300 160 296 210 C 290 250 270 282 264 320 '
             'C 256 380 252 440 258 500 C 262 540 276 565 292 578 '
             'C 350 594 430 594 492 574 C 516 566 534 550 538 524 '
             'C 544 470 536 410 518 350 C 504 300 488 276 476 240 '
             'C 464 190 460 120 458 -10 Z')

# the hem of her lehenga, over the shin at the top of the screen: the foot comes out from under it
HEM = ('M 176 -12 L 592 -12 C 604 30 626 70 646 104 C 630 128 600 140 568 136 C 540 158 500 160 470 148 '
       'C 440 166 400 168 372 154 C 342 168 300 166 272 150 C 240 160 204 156 186 136 '
       'C 154 140 130 128 122 104 C 142 70 164 30 176 -12 Z')
HEM_EDGE = ('M 122 104 C 130 128 154 140 186 136 C 204 156 240 160 272 150 C 300 166 342 168 372 154 '
            'C 400 168 440 166 470 148 C 500 160 540 158 568 136 C 600 140 630 128 646 104')

FOOT = Limb(
    name='foot',
    base_path=FOOT_BASE,
    digits=[
        Digit('little', (288, 552), 18, 112, 45, 39, 21, 22, nail_gap=4, joints=(0.6,), down=True),
        Digit('fourth', (326, 564), 10, 134, 52, 45, 24, 25, nail_gap=4, joints=(0.6,), down=True),
        Digit('third', (370, 570), 4, 144, 55, 48, 26, 27, nail_gap=4, joints=(0.58,), down=True),
        Digit('second', (418, 570), -1, 156, 58, 51, 28, 29, nail_gap=4, joints=(0.56,), down=True),
        Digit('big', (486, 546), -5, 168, 86, 76, 46, 51, nail_gap=5, joints=(0.55,), down=True),
    ],
    centre=(400, 410),
    band=(380, 236, 86, 0),
    ring_digit='second',
    ring_t=0.5,
    canvas_at=(384, 605),
    canvas=(600, 836),
    extra=dict(ankle_bones=[(282, 300), (484, 284)], hem=HEM, hem_edge=HEM_EDGE),
)

LIMBS = {'hand': HAND, 'foot': FOOT}
