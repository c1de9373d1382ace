"""How the full-body brides hold their arms and hands, in the 768 x 1024 sheet units of the figure
canvas (y down). The shoulders, the elbows and the armlet's place (471, 388) are the same in every pose;
what differs is where the forearms go and what the hands hold:

- 'posy': the hands meet in front at (387, 532) round a little marigold posy (bride 1; the dress-up's
  rig: wrists with bangles at (346, 514) and (428, 514));
- 'skirt': the arms hang down and a little out, and each hand holds out a side of the skirt at
  (266, 556) and (508, 556) (bride 2);
- 'garland': the forearms come forward as for the posy, but the fists hold a jasmine-and-rose varmala
  whose loop hangs to the knee (bride 3).

An arm is one closed outline from the shoulder round the elbow to the wrist: a round shoulder, a slim
upper arm, an elbow that turns out, a forearm that narrows to the wrist. Her left arm is the mirror of
her right about x = 387.
"""

from fig_paint import P, mirror

AXIS2 = 774   # mirror(d, AXIS2) swaps her right and left side about x = 387

ARM_FRONT_R = ('M 306 295 C 295 322 288 356 284 392 C 281 414 278 432 279 447 '
               'C 282 469 297 490 317 506 C 326 513 333 518 340 522 '
               'L 352 506 C 345 501 338 495 331 488 C 319 476 310 463 306 452 '
               'C 305 436 309 414 314 393 C 320 368 329 342 340 313 Z')
ARM_DOWN_R = ('M 306 295 C 295 322 289 356 285 392 C 282 414 278 432 276 448 '
              'C 271 474 265 504 261 536 L 279 539 C 282 512 290 480 300 457 '
              'C 305 436 309 414 314 393 C 320 368 329 342 340 313 Z')

ARMS = {'posy': ARM_FRONT_R, 'garland': ARM_FRONT_R, 'skirt': ARM_DOWN_R}
ELBOW = {'posy': 'M 282 440 C 286 449 293 455 301 457', 'garland': 'M 282 440 C 286 449 293 455 301 457',
         'skirt': 'M 279 442 C 283 450 290 455 299 457'}
# the light down the front of the upper arm and the shade along the inside of the forearm
LIGHT = {'posy': 'M 298 330 C 293 360 290 392 288 420', 'garland': 'M 298 330 C 293 360 290 392 288 420',
         'skirt': 'M 298 330 C 293 360 290 392 288 420 C 284 450 278 490 272 520'}
SHADE = {'posy': 'M 330 322 C 322 356 314 392 310 428 C 312 458 326 480 346 500',
         'garland': 'M 330 322 C 322 356 314 392 310 428 C 312 458 326 480 346 500',
         'skirt': 'M 330 322 C 322 356 314 392 310 428 C 300 460 290 500 284 530'}
# (x, y, angle) of each wrist's stack of bangles, her right wrist first; angle turns the stack across
# the forearm
WRISTS = {'posy': [(342, 512, 52), (432, 512, -52)], 'garland': [(342, 512, 52), (432, 512, -52)],
          'skirt': [(270, 527, 102), (504, 527, -102)]}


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
# her right hand in front (fingertips meeting the other hand's under the posy) and its thumb on top
HAND_FRONT_R = ('M 337 519 C 343 531 353 542 365 549 C 373 554 382 557 388 553 C 392 548 389 540 382 534 '
                'C 373 527 363 518 354 506 Z')
THUMB_FRONT_R = ('M 352 510 C 360 507 369 510 375 517 C 379 522 377 527 372 526 C 367 523 362 520 355 520 Z')
KNUCKLES_FRONT_R = 'M 366 540 C 370 544 375 546 380 546 M 358 533 C 362 538 366 540 371 541'
# her right hand holding a fold of the skirt: the fingers in front of the cloth, the thumb behind it
HAND_DOWN_R = ('M 259 532 C 251 544 250 560 255 571 C 260 582 273 585 280 577 C 285 570 284 556 280 538 Z')
THUMB_DOWN_R = 'M 279 546 C 286 549 289 556 286 563 C 284 566 280 566 279 562 Z'
KNUCKLES_DOWN_R = ('M 256 562 C 261 566 268 567 275 564 M 255 552 C 260 556 268 557 276 554 '
                   'M 258 572 C 263 575 269 575 274 573')
# her right fist round the garland's end
FIST_R = ('M 337 519 C 340 530 347 540 357 545 C 366 549 375 547 378 540 C 381 532 376 524 368 519 '
          'C 362 514 358 510 354 506 Z')
KNUCKLES_FIST_R = 'M 360 532 C 365 537 371 539 376 537 M 352 526 C 356 532 361 535 366 536'


def _skin(d, extra=''):
    return f'<path d="{d}" fill="url(#f-hand)" stroke="@SKO@" stroke-width="2" stroke-linejoin="round"{extra}/>'


def _lines(d, op=0.7):
    return f'<path d="{d}" fill="none" stroke="@SKC@" stroke-width="1.4" stroke-linecap="round" opacity="{op}"/>'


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


def hands(pal, pose):
    """the hands of a pose and what they hold, drawn over the dress"""
    if pose == 'skirt':
        # each hand pinches a fold of the skirt and holds it out a little
        folds = ('M 262 580 C 254 610 244 646 232 690 M 268 582 C 266 616 262 656 256 706 '
                 'M 274 580 C 282 606 290 634 296 664')
        out = (f'<path d="{folds}" fill="none" stroke="@BSO@" stroke-width="2.2" stroke-linecap="round" opacity="0.45"/>'
               f'<path d="{mirror(folds, AXIS2)}" fill="none" stroke="@BSO@" stroke-width="2.2" stroke-linecap="round" opacity="0.45"/>'
               + _skin(THUMB_DOWN_R) + _skin(mirror(THUMB_DOWN_R, AXIS2))
               + _skin(HAND_DOWN_R) + _skin(mirror(HAND_DOWN_R, AXIS2))
               + _lines(KNUCKLES_DOWN_R) + _lines(mirror(KNUCKLES_DOWN_R, AXIS2)))
        return P(out, pal)
    if pose == 'garland':
        out = (_garland() + _skin(FIST_R) + _skin(mirror(FIST_R, AXIS2))
               + _lines(KNUCKLES_FIST_R) + _lines(mirror(KNUCKLES_FIST_R, AXIS2))
               + _skin(THUMB_FRONT_R) + _skin(mirror(THUMB_FRONT_R, AXIS2)))
        return P(out, pal)
    out = (_skin(HAND_FRONT_R) + _skin(mirror(HAND_FRONT_R, AXIS2))
           + _lines(KNUCKLES_FRONT_R) + _lines(mirror(KNUCKLES_FRONT_R, AXIS2)) + _posy()
           + _skin(THUMB_FRONT_R) + _skin(mirror(THUMB_FRONT_R, AXIS2)))
    return P(out, pal)


def bangles(pose, colours=('url(#gold)', 'url(#ruby)', 'url(#gold)', 'url(#ruby)', 'url(#gold)')):
    """a stack of five bangles across each wrist of a pose"""
    s = ''
    for (x, y, a) in WRISTS[pose]:
        s += f'<g transform="translate({x} {y}) rotate({a})">'
        for dx, col in zip((-9, -4.5, 0, 4.5, 9), colours):
            s += f'<rect x="{dx - 2.2}" y="-12" width="4.4" height="24" rx="2.2" fill="{col}" stroke="#8A5A10" stroke-width="0.8"/>'
        s += '<path d="M -9 -9 L 9 -9" stroke="#FFFFFF" stroke-width="1.2" opacity="0.6"/></g>'
    return s
