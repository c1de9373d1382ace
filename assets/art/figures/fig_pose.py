"""How the full-body brides hold their arms and hands, in the 768 x 1024 sheet units of the figure
canvas (y down). The shoulders, the elbows and the armlet's place (471, 388) are the same in every pose, and
the wrists lie under the bangles in every pose; what differs is what the hands do and hold:

- 'posy': the hands meet in front at (387, 532) round a little marigold posy (bride 1; the dress-up's
  rig: wrists with bangles at (346, 514) and (428, 514));
- 'diya': the forearms come forward and the hands cup a little gold oil lamp at the waist (bride 2);
- 'garland': the forearms come forward as for the posy, but the fists hold a jasmine-and-rose varmala
  whose loop hangs to the knee (bride 3).

An arm is one closed outline from the shoulder round the elbow to the wrist: a round shoulder, a slim
upper arm, an elbow that turns out, a forearm that narrows to the wrist. Her left arm is the mirror of
her right about x = 387.
"""

from fig_paint import P, mirror
import fig_hands as H

AXIS2 = 774   # mirror(d, AXIS2) swaps her right and left side about x = 387

ARM_FRONT_R = ('M 306 295 C 295 322 288 356 284 392 C 281 414 278 432 279 447 '
               'C 282 469 297 490 317 506 C 326 513 333 518 340 522 '
               'L 352 506 C 345 501 338 495 331 488 C 319 476 310 463 306 452 '
               'C 305 436 309 414 314 393 C 320 368 329 342 340 313 Z')
ARMS = {'posy': ARM_FRONT_R, 'garland': ARM_FRONT_R, 'diya': ARM_FRONT_R}
ELBOW = {p: 'M 282 440 C 286 449 293 455 301 457' for p in ('posy', 'garland', 'diya')}
# the light down the front of the upper arm and the shade along the inside of the forearm
LIGHT = {p: 'M 298 330 C 293 360 290 392 288 420' for p in ('posy', 'garland', 'diya')}
SHADE = {p: 'M 330 322 C 322 356 314 392 310 428 C 312 458 326 480 346 500' for p in ('posy', 'garland', 'diya')}
# (x, y, angle) of each wrist's stack of bangles, her right wrist first; angle turns the stack across
# the forearm
WRISTS = {p: [(342, 512, 52), (432, 512, -52)] for p in ('posy', 'garland', 'diya')}


def arm_paths(pose):
    """(right, left) outlines of the arms in a pose"""
    r = ARMS[pose]
    return r, mirror(r, AXIS2)


def arms(pal, pose, fill='url(#f-arm)', stroke='@SKO@'):
    """both arms in skin (or in the cloth fill of a full sleeve), with the elbow crease, a light down the
    upper arm and a soft shade inside the forearm"""
    r, l = arm_paths(pose)
    e, li, sh = ELBOW[pose], LIGHT[pose], SHADE[pose]
    return P(f'''
  <path d="{r}" fill="{fill}" stroke="{stroke}" stroke-width="2.4" stroke-linejoin="round"/>
  <path d="{l}" fill="{fill}" stroke="{stroke}" stroke-width="2.4" stroke-linejoin="round"/>
  <g fill="none" stroke-linecap="round">
    <path d="{e}" stroke="@SKC@" stroke-width="1.8" opacity="0.6"/><path d="{mirror(e, AXIS2)}" stroke="@SKC@" stroke-width="1.8" opacity="0.6"/>
    <path d="{li}" stroke="@SKH@" stroke-width="3.5" opacity="0.45"/><path d="{mirror(li, AXIS2)}" stroke="@SKH@" stroke-width="3.5" opacity="0.3"/>
    <path d="{sh}" stroke="@SKS@" stroke-width="4" opacity="0.35"/><path d="{mirror(sh, AXIS2)}" stroke="@SKS@" stroke-width="4" opacity="0.35"/>
  </g>''', pal)


# ------------------------------------------------------------------ hands
# Each front pose puts her wrists under the bangles and turns both hands in towards the middle; her
# left hand is her right one mirrored about x = 387. (hand, wrist point of her right hand, turn)
POSY_HAND = (H.Hand(21, curl=0.35, spread=0.08, thumb=(0.55, -0.25), thumb_len=0.8), (347, 517), -50)
"""the hands meet under the posy, fingers gently curled and meeting at the tips, thumbs over the stems"""
DIYA_HAND = (H.Hand(21, curl=0.75, spread=0.06, reach=0.9, thumb=(0.35, 0.1), thumb_len=0.75), (347, 516), -56)
"""the hands cup a little lamp from below, fingers curling up round its bowl"""
FIST_HAND = (H.Hand(21, palm=0.95, reach=0.48, curl=0.2, spread=0.02, thumb=(-1.75, 0.3), thumb_at=0.72,
                    thumb_len=0.9), (346, 516), -30)
"""loose fists round the garland's ends, thumbs across the fingers"""
HANDS = {'posy': POSY_HAND, 'diya': DIYA_HAND, 'garland': FIST_HAND}


def _pair(pose, part, pal):
    hand, (x, y), turn = HANDS[pose]
    return (hand.svg((AXIS2 - x, y), -turn, -1, pal, part=part) + hand.svg((x, y), turn, 1, pal, part=part))


def _posy():
    """a posy of two marigolds and a rose in leaves, held at (387, 516)"""
    return '''
  <g transform="translate(387 524)">
    <path d="M -8 10 L -12 34 M 0 12 L 0 36 M 8 10 L 12 34" stroke="#3E9C55" stroke-width="3" stroke-linecap="round"/>
    <path d="M -24 4 C -36 -2 -38 -14 -30 -20 C -22 -12 -14 -6 -8 -2 Z" fill="#47A85E" stroke="#1E6B33" stroke-width="1.3"/>
    <path d="M 24 4 C 36 -2 38 -14 30 -20 C 22 -12 14 -6 8 -2 Z" fill="#3E9C55" stroke="#1E6B33" stroke-width="1.3"/>
    <use xlink:href="#marigold" transform="translate(-14 -10) scale(0.95)"/>
    <use xlink:href="#marigoldY" transform="translate(14 -10) scale(0.95)"/>
    <use xlink:href="#rose" transform="translate(0 -22) scale(0.75)"/>
  </g>'''


def _garland():
    """a varmala of jasmine and roses whose loop hangs from her fists (352, 530) and (422, 530) to the
    knee, in front of the skirt"""
    import math
    pts = []
    n = 26
    for i in range(n + 1):
        t = i / n
        a = math.pi * t
        # a hanging loop: out a little from the fists, then down to (387, 700)
        x = 387 - (35 + 22 * math.sin(a) ** 0.8) * math.cos(a)
        y = 530 + 170 * math.sin(a) ** 1.25
        pts.append((x, y))
    d = 'M ' + ' L '.join(f'{x:.1f} {y:.1f}' for x, y in pts)
    flowers = []
    for i, (x, y) in enumerate(pts[1:-1], 1):
        k = i % 3
        if k == 0:
            flowers.append(f'<use xlink:href="#rose" transform="translate({x:.1f} {y:.1f}) scale(0.42)"/>')
        elif k == 1:
            flowers.append(f'<use xlink:href="#marigold" transform="translate({x:.1f} {y:.1f}) scale(0.5)"/>')
        else:
            flowers.append(f'<use xlink:href="#jasmine" transform="translate({x:.1f} {y:.1f}) rotate({i * 47 % 360}) scale(1.2)"/>')
    bottom = pts[n // 2]
    tassel = (f'<g transform="translate({bottom[0]:.1f} {bottom[1]:.1f})">'
              '<path d="M 0 6 L 0 16" stroke="#C7861A" stroke-width="2"/>'
              '<path d="M -5 28 C -5 20 -3 16 0 16 C 3 16 5 20 5 28 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1"/>'
              '<g stroke="#C8163E" stroke-width="1.8" stroke-linecap="round"><path d="M -3 28 L -5 40 M 0 28 L 0 42 M 3 28 L 5 40"/></g></g>')
    return (f'<path d="{d}" fill="none" stroke="#1E6B33" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="#3E9C55" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>'
            + tassel + ''.join(flowers))


def _diya():
    """a little gold oil lamp with a flame, cupped at (387, 512)"""
    return '''
  <g transform="translate(387 514) scale(0.9)">
    <ellipse cx="0" cy="-22" rx="9" ry="14" fill="#FFD27A" opacity="0.45" filter="url(#soft4)"/>
    <path d="M -20 -4 C -18 8 -8 14 0 14 C 8 14 18 8 20 -4 C 10 -1 -10 -1 -20 -4 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.4" stroke-linejoin="round"/>
    <path d="M -20 -4 C -10 -8 10 -8 20 -4 C 24 -6 27 -9 28 -12 C 22 -6 14 -1 0 -1 C -12 -1 -20 -4 -20 -4 Z" fill="url(#goldH)" stroke="#8A5A10" stroke-width="1.2" stroke-linejoin="round"/>
    <path d="M -14 4 C -6 8 6 8 14 4" fill="none" stroke="#8A5A10" stroke-width="1.2" opacity="0.6"/>
    <g fill="url(#ruby)" stroke="#7A0C24" stroke-width="0.6"><circle cx="-8" cy="6" r="1.9"/><circle cx="0" cy="8" r="2.1"/><circle cx="8" cy="6" r="1.9"/></g>
    <path d="M -12 -5 C -6 -7 -2 -7 2 -7" fill="none" stroke="#FFFFFF" stroke-width="1.4" stroke-linecap="round" opacity="0.7"/>
    <path d="M 0 -6 C -7 -12 -6 -22 0 -32 C 6 -22 7 -12 0 -6 Z" fill="#FF9A1F" stroke="#D9381E" stroke-width="1"/>
    <path d="M 0 -8 C -3 -12 -3 -18 0 -23 C 3 -18 3 -12 0 -8 Z" fill="#FFF3A8"/>
  </g>'''


def hands(pal, pose):
    """the hands of a pose and what they hold, drawn over the dress: the fingers, then what they hold,
    then the thumbs over it"""
    held = {'posy': _posy, 'diya': _diya, 'garland': _garland}[pose]()
    return _pair(pose, 'hand', pal) + held + _pair(pose, 'thumb', pal)


def bangles(pose, colours=('url(#gold)', 'url(#ruby)', 'url(#gold)', 'url(#ruby)', 'url(#gold)')):
    """a stack of five bangles across each wrist of a pose"""
    s = ''
    for (x, y, a) in WRISTS[pose]:
        s += f'<g transform="translate({x} {y}) rotate({a})">'
        for dx, col in zip((-9, -4.5, 0, 4.5, 9), colours):
            s += f'<rect x="{dx - 2.2}" y="-12" width="4.4" height="24" rx="2.2" fill="{col}" stroke="#8A5A10" stroke-width="0.8"/>'
        s += '<path d="M -9 -9 L 9 -9" stroke="#FFFFFF" stroke-width="1.2" opacity="0.6"/></g>'
    return s
