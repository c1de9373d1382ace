"""The close-up head shared by the three brides (and, with his own features, the groom), drawn on a
768 x 1024 sheet in SVG units (y down; game y = 1024 - sheet y). Canvas A of the close-up is the sheet
box (0, 24, 768, 1000), centred at game (384, 500); the full figures draw the same head scaled by 0.38.

Every layer is a function of a person's table (colours as @KEY@, plus the face outline as FACE) and
returns one <g>. The geometry every overlay relies on (eye openings, brows' boxes, nose, lips, ears,
neck, hairline) is fixed here; the brides differ only in what their tables give.
Landmarks (sheet): eye centres (293, 412) and (474, 412), openings 106 x 72; brows x 258-332 and 449-521,
y 334-351; hairline 252 at the parting; nose 444-504; lips (383, 574); chin 634; lobes (190, 494), (578, 494).
"""

from fig_paint import P, mirror

# ------------------------------------------------------------------ geometry
# the soft oval of the first bride; a person's table may give another outline as FACE
FACE = ('M 384 128 C 502 128 582 208 582 330 C 582 384 580 428 575 468 C 567 540 528 598 466 622 '
        'C 440 632 410 635 384 635 C 358 635 328 632 302 622 C 240 598 201 540 193 468 '
        'C 188 428 186 384 186 330 C 186 208 266 128 384 128 Z')
NECK = 'M 336 560 L 336 700 C 336 736 432 736 432 700 L 432 560 Z'
CHEST = ('M 336 660 C 334 716 274 740 198 758 C 128 774 78 818 64 900 L 50 1024 L 718 1024 L 704 900 '
         'C 690 818 640 774 570 758 C 494 740 434 716 432 660 Z')
BLOUSE = ('M 198 758 C 226 748 250 752 268 768 C 292 796 334 812 384 812 C 434 812 476 796 500 768 '
          'C 518 752 542 748 570 758 C 640 774 690 818 704 900 L 718 1024 L 50 1024 L 64 900 C 78 818 128 774 198 758 Z')
NECKLINE = 'M 266 766 C 292 798 334 816 384 816 C 434 816 476 798 502 766'
DUPATTA = ('M 500 766 C 560 740 642 752 684 800 C 710 846 726 940 740 1024 L 584 1024 '
           'C 588 960 580 880 552 830 C 536 802 518 784 500 766 Z')
DUPATTA_EDGE = 'M 584 1024 C 588 960 580 880 552 830 C 536 802 518 784 500 766'
EAR_L = 'M 200 400 C 178 382 154 396 156 428 C 158 462 172 494 202 498 Z'
EAR_R = mirror(EAR_L, 768)
EAR_IN_L = 'M 186 416 C 172 420 170 450 184 472'
EAR_IN_R = mirror(EAR_IN_L, 768)

# eye openings (transparent in the base, filled by eye_white)
EYE_L = 'M 240 405 C 247 383 268 369 294 369 C 320 369 338 386 346 413 C 336 431 316 441 295 441 C 270 441 250 428 240 405 Z'
EYE_R = mirror(EYE_L, 767)

# hairline (the base's scalp cap ends 3 units above the front hair's edge)
CAP = ('M 188 426 C 180 360 176 300 194 248 C 224 164 300 116 384 116 C 468 116 544 164 574 248 '
       'C 592 300 588 360 580 426 C 572 426 566 418 564 406 C 561 360 549 318 525 289 '
       'C 490 259 440 249 384 251 C 328 249 278 259 243 289 C 219 318 207 360 204 406 C 202 418 196 426 188 426 Z')
SWEEP_L = ('M 384 254 C 328 252 279 262 245 292 C 221 320 209 358 207 402 C 206 418 200 430 188 438 '
           'C 166 422 154 386 156 340 C 160 224 246 108 384 102 Z')
SWEEP_R = mirror(SWEEP_L, 768)
BACKHAIR = ('M 384 100 C 522 100 610 194 610 330 C 610 420 598 474 604 540 C 610 604 632 644 632 704 '
            'C 632 744 618 774 596 786 L 596 800 L 336 800 L 336 700 '
            'C 290 690 252 650 222 600 C 196 560 166 500 162 440 C 158 400 158 360 158 330 C 158 194 246 100 384 100 Z')
LOCK_R = ('M 590 452 C 606 476 612 520 606 560 C 600 606 620 650 640 690 C 660 730 660 780 646 820 '
          'C 642 800 636 786 626 772 C 606 740 588 700 586 650 C 584 610 594 580 590 540 C 588 510 580 480 570 462 Z')

# mouth (base) and lips (layer)
MOUTH = 'M 354 569 C 369 576 397 576 412 569 C 406 587 395 595 383 595 C 371 595 360 587 354 569 Z'
TEETH = ('M 357.5 570.8 C 370 577 396 577 408.5 570.8 C 407.5 574 406 576.6 404 579 '
         'C 390 582.5 376 582.5 362 579 C 360 576.6 358.5 574 357.5 570.8 Z')
TONGUE = 'M 368 589.5 C 375 583.5 391 583.5 398 589.5 C 393 594 373 594 368 589.5 Z'
LIP_UP = ('M 346 569 C 358 565 370 561 377 561 C 380 561 381.8 562.6 383 564.2 C 384.2 562.6 386 561 389 561 '
          'C 396 561 408 565 420 569 C 405 575 395 576 383 576 C 371 576 361 575 346 569 Z')
LIP_LO = 'M 352.5 571 C 360 589 371 597 383 597 C 395 597 406 589 413.5 571 C 410 594 398 605 383 605 C 368 605 356 594 352.5 571 Z'

BROW_L = ('M 333 346 C 326 337 306 332 286 333.5 C 273 334.5 263 340 258 347 C 258 350 261 351.5 264 350 '
          'C 273 345 287 343 301 344 C 313 345 321 348 327 351.5 C 331 352.5 334 349.5 333 346 Z')
BROW_R = mirror(BROW_L, 780)


def defs(pal):
    s = '''
  <radialGradient id="c-skinFace" cx="338" cy="350" r="320" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="@SKL@"/>
    <stop offset="0.55" stop-color="@SKB@"/>
    <stop offset="1" stop-color="@SKS@"/>
  </radialGradient>
  <linearGradient id="c-skinNeck" x1="0" y1="560" x2="0" y2="760" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="@SKS@"/>
    <stop offset="0.5" stop-color="@SKB@"/>
    <stop offset="1" stop-color="@SKB@"/>
  </linearGradient>
  <radialGradient id="c-skinChest" cx="350" cy="760" r="330" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="@SKL@"/>
    <stop offset="0.6" stop-color="@SKB@"/>
    <stop offset="1" stop-color="@SKS@"/>
  </radialGradient>
  <linearGradient id="c-ear" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="@SKS@"/>
    <stop offset="1" stop-color="@SKE@"/>
  </linearGradient>
  <linearGradient id="c-hair" x1="0" y1="100" x2="0" y2="840" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="@HRL@"/>
    <stop offset="1" stop-color="@HRD@"/>
  </linearGradient>
  <radialGradient id="v-bun" cx="0.36" cy="0.3" r="0.8">
    <stop offset="0" stop-color="@HRS@"/>
    <stop offset="0.35" stop-color="@HRL@"/>
    <stop offset="1" stop-color="@HRD@"/>
  </radialGradient>
  <linearGradient id="c-hairBack" x1="0" y1="100" x2="0" y2="780" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="@HRD@"/>
    <stop offset="1" stop-color="@HRX@"/>
  </linearGradient>
  <linearGradient id="c-sheenL" x1="372" y1="112" x2="210" y2="330" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="@HRS@" stop-opacity="0"/>
    <stop offset="0.3" stop-color="@HRS@" stop-opacity="0.95"/>
    <stop offset="0.65" stop-color="@HRS@" stop-opacity="0.7"/>
    <stop offset="1" stop-color="@HRS@" stop-opacity="0"/>
  </linearGradient>
  <linearGradient id="c-sheenR" x1="396" y1="112" x2="558" y2="330" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="@HRS@" stop-opacity="0"/>
    <stop offset="0.3" stop-color="@HRS@" stop-opacity="0.95"/>
    <stop offset="0.65" stop-color="@HRS@" stop-opacity="0.7"/>
    <stop offset="1" stop-color="@HRS@" stop-opacity="0"/>
  </linearGradient>
  <linearGradient id="c-eyeWhite" x1="0" y1="369" x2="0" y2="441" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#CFCFE6"/>
    <stop offset="0.42" stop-color="#FFFFFF"/>
    <stop offset="1" stop-color="#FFFFFF"/>
  </linearGradient>
  <radialGradient id="c-iris" cx="0.5" cy="0.72" r="0.62">
    <stop offset="0" stop-color="@IRL@"/>
    <stop offset="0.55" stop-color="@IRM@"/>
    <stop offset="1" stop-color="@IRD@"/>
  </radialGradient>
  <radialGradient id="c-shadowL" cx="294" cy="384" r="74" gradientUnits="userSpaceOnUse">
    <stop offset="0.28" stop-color="@ESD@" stop-opacity="0.9"/>
    <stop offset="0.62" stop-color="@ESL@" stop-opacity="0.55"/>
    <stop offset="0.85" stop-color="@ESL@" stop-opacity="0.2"/>
    <stop offset="1" stop-color="@ESL@" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="c-shadowR" cx="473" cy="384" r="74" gradientUnits="userSpaceOnUse">
    <stop offset="0.28" stop-color="@ESD@" stop-opacity="0.9"/>
    <stop offset="0.62" stop-color="@ESL@" stop-opacity="0.55"/>
    <stop offset="0.85" stop-color="@ESL@" stop-opacity="0.2"/>
    <stop offset="1" stop-color="@ESL@" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="c-blush" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="@BLU@" stop-opacity="@BLO@"/>
    <stop offset="0.6" stop-color="@BLU@" stop-opacity="0.25"/>
    <stop offset="1" stop-color="@BLU@" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="c-lip" x1="0" y1="560" x2="0" y2="606" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="@LPL@"/>
    <stop offset="1" stop-color="@LPD@"/>
  </linearGradient>
  <linearGradient id="c-lipN" x1="0" y1="560" x2="0" y2="606" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="@LNL@"/>
    <stop offset="1" stop-color="@LND@"/>
  </linearGradient>
  <linearGradient id="c-blouse" x1="50" y1="0" x2="718" y2="0" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="@BSD@"/>
    <stop offset="0.32" stop-color="@BSL@"/>
    <stop offset="0.68" stop-color="@BSB@"/>
    <stop offset="1" stop-color="@BSD@"/>
  </linearGradient>
  <linearGradient id="c-dupatta" x1="500" y1="760" x2="740" y2="1024" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="@DPL@"/>
    <stop offset="1" stop-color="@DPD@"/>
  </linearGradient>
  <linearGradient id="c-brow" x1="258" y1="0" x2="334" y2="0" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="@BRL@"/>
    <stop offset="0.6" stop-color="@BRW@"/>
    <stop offset="1" stop-color="@BRW@"/>
  </linearGradient>
  <linearGradient id="c-browR" x1="522" y1="0" x2="446" y2="0" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="@BRL@"/>
    <stop offset="0.6" stop-color="@BRW@"/>
    <stop offset="1" stop-color="@BRW@"/>
  </linearGradient>
  <pattern id="c-butis" width="40" height="40" patternUnits="userSpaceOnUse">
    <path d="M 10 5 L 12.5 10 L 10 15 L 7.5 10 Z" fill="#F7C948"/>
    <circle cx="30" cy="30" r="2.5" fill="#F7C948"/>
  </pattern>
  <clipPath id="c-faceClip"><path d="@FACE@"/></clipPath>
  <clipPath id="c-neckClip"><path d="@NECK@"/></clipPath>
  <clipPath id="c-eyeClipL"><path d="@EYE_L@"/></clipPath>
  <clipPath id="c-eyeClipR"><path d="@EYE_R@"/></clipPath>
  <clipPath id="c-capClip"><path d="@CAP@"/></clipPath>
  <clipPath id="c-sweepClip"><path d="@SWEEP_L@"/><path d="@SWEEP_R@"/></clipPath>
  <clipPath id="c-blouseClip"><path d="@BLOUSE@"/></clipPath>
  <mask id="c-eyeHoles" maskUnits="userSpaceOnUse" x="0" y="0" width="768" height="1024">
    <rect width="768" height="1024" fill="#FFFFFF"/>
    <path d="@EYE_L@" fill="#000000"/><path d="@EYE_R@" fill="#000000"/>
  </mask>
  <!-- the back hair shows only where no skin or cloth is (it can never cover the face, neck, ears or body) -->
  <mask id="c-behind" maskUnits="userSpaceOnUse" x="0" y="0" width="768" height="1024">
    <rect width="768" height="1024" fill="#FFFFFF"/>
    <g fill="#000000"><path d="@FACE@"/><path d="@NECK@"/><path d="@CHEST@"/><path d="@BLOUSE@"/><path d="@DUPATTA@"/><path d="@EAR_L@"/><path d="@EAR_R@"/></g>
  </mask>
  <mask id="c-earFront" maskUnits="userSpaceOnUse" x="0" y="0" width="768" height="1024">
    <rect width="768" height="1024" fill="#FFFFFF"/>
    <path d="@EAR_R@" fill="#000000"/>
  </mask>
'''
    geo = dict(FACE=pal.get('FACE', FACE), NECK=NECK, CHEST=CHEST, BLOUSE=BLOUSE, EYE_L=EYE_L, EYE_R=EYE_R, CAP=CAP,
               SWEEP_L=SWEEP_L, SWEEP_R=SWEEP_R, EAR_L=EAR_L, EAR_R=EAR_R, DUPATTA=DUPATTA)
    return P(P(s, geo), pal)


# ------------------------------------------------------------------ layers
def base_parts_raw(pal):
    """shoulders, neck and head of the base picture (no eye-hole mask); split at the ears"""
    s = '''
  <!-- shoulders, chest and blouse -->
  <path d="@CHEST@" fill="url(#c-skinChest)" stroke="@SKO@" stroke-width="3"/>
  <ellipse cx="392" cy="724" rx="86" ry="20" fill="@SKD@" opacity="0.4" filter="url(#soft8)"/>
  <path d="M 296 770 C 316 778 336 778 352 770 M 416 770 C 432 778 452 778 472 770" fill="none" stroke="@SKC@" stroke-width="2.5" stroke-linecap="round" opacity="0.5"/>
  <path d="@BLOUSE@" fill="url(#c-blouse)" stroke="@BSO@" stroke-width="3" stroke-linejoin="round"/>
  <path d="@BLOUSE@" fill="url(#c-butis)" opacity="0.8"/>
  <g clip-path="url(#c-blouseClip)">
    <path d="M 140 800 C 168 860 176 940 172 1030 M 628 800 C 600 860 592 940 596 1030" fill="none" stroke="@BSO@" stroke-width="3" opacity="0.35"/>
    <path d="M 300 830 C 330 850 360 856 384 856 C 408 856 438 850 468 830 L 480 1030 L 288 1030 Z" fill="@BSO@" opacity="0.28" filter="url(#soft8)"/>
    <path d="M 84 850 C 110 806 150 784 200 776" fill="none" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round" opacity="0.18" filter="url(#soft4)"/>
  </g>
  <path d="@NECKLINE@" fill="none" stroke="#8A5A10" stroke-width="17" stroke-linecap="round"/>
  <path d="@NECKLINE@" fill="none" stroke="url(#gold)" stroke-width="13" stroke-linecap="round"/>
  <path d="@NECKLINE@" fill="none" stroke="#B8751A" stroke-width="3.6" stroke-dasharray="0 10" stroke-linecap="round"/>
  <!-- dupatta over her left shoulder -->
  <path d="@DUPATTA@" fill="url(#c-dupatta)" opacity="0.9" stroke="@DPO@" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="@DUPATTA@" fill="url(#c-butis)" opacity="0.85"/>
  <path d="M 606 806 C 630 860 646 940 654 1024 M 640 804 C 664 866 678 944 690 1024" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.22"/>
  <path d="M 580 810 C 600 860 610 940 612 1024 M 668 830 C 684 890 696 960 704 1024" fill="none" stroke="@DPO@" stroke-width="4" stroke-linecap="round" opacity="0.4"/>
  <path d="@DUPATTA_EDGE@" fill="none" stroke="#8A5A10" stroke-width="15"/>
  <path d="@DUPATTA_EDGE@" fill="none" stroke="url(#gold)" stroke-width="11"/>
  <path d="@DUPATTA_EDGE@" fill="none" stroke="#B8751A" stroke-width="3" stroke-dasharray="0 9" stroke-linecap="round"/>
  <path d="M 500 766 C 560 740 642 752 684 800" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.6"/>

  <!-- neck -->
  <path d="@NECK@" fill="url(#c-skinNeck)"/>
  <g clip-path="url(#c-neckClip)">
    <ellipse cx="394" cy="616" rx="74" ry="30" fill="@SKD@" opacity="0.6" filter="url(#soft8)"/>
  </g>
  <path d="M 336 576 L 336 690 M 432 576 L 432 690" fill="none" stroke="@SKO@" stroke-width="3" stroke-linecap="round"/>

  <!-- ears -->
  <path d="@EAR_L@" fill="url(#c-ear)" stroke="@SKO@" stroke-width="3" stroke-linejoin="round"/>
  <path d="@EAR_IN_L@" fill="none" stroke="@SKC@" stroke-width="2.5" stroke-linecap="round"/>
  <path d="@EAR_R@" fill="@SKE@" stroke="@SKO@" stroke-width="3" stroke-linejoin="round"/>
  <path d="@EAR_IN_R@" fill="none" stroke="@SKC@" stroke-width="2.5" stroke-linecap="round"/>

  <!-- head -->
  <path d="@FACE@" fill="url(#c-skinFace)"/>
  <g clip-path="url(#c-faceClip)">
    <path d="M 524 290 C 566 380 556 500 484 604 L 610 640 L 610 290 Z" fill="@SKS@" opacity="0.5" filter="url(#soft14)"/>
    <path d="M 226 560 C 300 650 468 650 542 560 L 542 680 L 226 680 Z" fill="@SKS@" opacity="0.35" filter="url(#soft8)"/>
    <ellipse cx="384" cy="262" rx="200" ry="26" fill="@SKD@" opacity="0.45" filter="url(#soft8)"/>
    <ellipse cx="338" cy="304" rx="42" ry="24" fill="@SKH@" opacity="0.42" filter="url(#soft8)"/>
    <g fill="#F29C86" opacity="0.16" filter="url(#soft14)"><ellipse cx="282" cy="520" rx="56" ry="40"/><ellipse cx="486" cy="520" rx="56" ry="40"/></g>
    <ellipse cx="270" cy="486" rx="30" ry="16" fill="@SKH@" opacity="0.55" filter="url(#soft8)"/>
    <ellipse cx="384" cy="404" rx="40" ry="28" fill="@SKS@" opacity="0.18" filter="url(#soft8)"/>
  </g>
  <path d="@FACE@" fill="none" stroke="@SKO@" stroke-width="3"/>

  <!-- scalp: hair pulled back, always covered by the head towel or a hairstyle -->
  <path d="@CAP@" fill="url(#c-hair)" stroke="@HRO@" stroke-width="2.5" stroke-linejoin="round"/>
  <g clip-path="url(#c-capClip)">
    <path d="M 372 128 C 300 134 236 184 214 262 C 226 214 290 156 372 150 Z M 396 128 C 468 134 532 184 554 262 C 542 214 478 156 396 150 Z" fill="@HRS@" opacity="0.55"/>
  </g>
  <path d="M 384 122 L 384 248" stroke="@SKC@" stroke-width="3" stroke-linecap="round" opacity="0.9"/>

  <!-- nose: a soft bridge light, a shade on the far side and a small button tip -->
  <ellipse cx="380" cy="436" rx="6" ry="24" fill="@SKH@" opacity="0.3" filter="url(#soft2)"/>
  <path d="M 397 446 C 400 460 402 474 401 484" fill="none" stroke="@SKC@" stroke-width="2.5" stroke-linecap="round" opacity="0.45"/>
  <path d="M 370 496 C 376 503 392 504 398 497" fill="none" stroke="@SKO@" stroke-width="3" stroke-linecap="round"/>
  <path d="M 396 486 C 403 488 406 494 402 499" fill="none" stroke="@SKC@" stroke-width="2.4" stroke-linecap="round" opacity="0.8"/>
  <path d="M 372 486 C 365 488 362 494 366 499" fill="none" stroke="@SKC@" stroke-width="2.2" stroke-linecap="round" opacity="0.45"/>
  <ellipse cx="382" cy="484" rx="6" ry="5" fill="@SKH@" opacity="0.7" filter="url(#soft1)"/>

  <!-- mouth opening: crescent smile, corners turned up -->
  <g transform="translate(383 571) scale(1.22 1.06) translate(-383 -578)">
  <path d="@MOUTH@" fill="#8A2A3A"/>
  <path d="@TEETH@" fill="#FFFFFF"/>
  <path d="@TONGUE@" fill="#E46A7E"/>
  <path d="M 345 560 C 341 565 342 572 347 576 M 423 560 C 427 565 426 572 421 576" fill="none" stroke="@SKC@" stroke-width="2.5" stroke-linecap="round"/>
  </g>
  <path d="M 372 613 C 378 616 390 616 396 613" fill="none" stroke="@SKC@" stroke-width="2" stroke-linecap="round" opacity="0.45"/>

  <!-- upper-lid creases -->
  <path d="M 252 372 C 266 354 304 348 336 360" fill="none" stroke="@SKC@" stroke-width="2" stroke-linecap="round" opacity="0.45"/>
  <path d="M 515 372 C 501 354 463 348 431 360" fill="none" stroke="@SKC@" stroke-width="2" stroke-linecap="round" opacity="0.45"/>
'''
    return P(P(s, dict(CHEST=CHEST, BLOUSE=BLOUSE, NECKLINE=NECKLINE, DUPATTA=DUPATTA, DUPATTA_EDGE=DUPATTA_EDGE,
                       NECK=NECK, EAR_L=EAR_L, EAR_R=EAR_R, EAR_IN_L=EAR_IN_L, EAR_IN_R=EAR_IN_R, FACE=pal.get('FACE', FACE),
                       CAP=CAP, MOUTH=MOUTH, TEETH=TEETH, TONGUE=TONGUE)), pal)


def _split_base(pal):
    full = base_parts_raw(pal)
    k = full.index('  <!-- ears -->')
    return full[:k], full[k:]


def base(pal):
    body, head = _split_base(pal)
    return '<g id="face_base" mask="url(#c-eyeHoles)">' + body + head + '</g>'


def eye_white(pal):
    return P('''
<g id="eye_white">
  <path d="@EYE_L@" fill="url(#c-eyeWhite)" stroke="url(#c-eyeWhite)" stroke-width="1.6"/>
  <path d="@EYE_R@" fill="url(#c-eyeWhite)" stroke="url(#c-eyeWhite)" stroke-width="1.6"/>
</g>''', dict(EYE_L=EYE_L, EYE_R=EYE_R))


def eyeshadow(pal):
    L = ('M 214 416 C 206 352 250 326 294 326 C 340 326 378 352 374 420 C 362 424 352 421 346 415 '
         'C 334 429 316 437 295 437 C 274 437 254 428 240 408 C 232 412 222 416 214 416 Z')
    R = mirror(L, 767)
    return P('''
<g id="eyeshadow">
  <path d="@L@" fill="url(#c-shadowL)"/>
  <path d="@R@" fill="url(#c-shadowR)"/>
  <g fill="#FFF2B8"><circle cx="282" cy="362" r="1.9"/><circle cx="300" cy="358" r="1.5"/><circle cx="268" cy="370" r="1.5"/><circle cx="318" cy="364" r="1.3"/>
  <circle cx="485" cy="362" r="1.9"/><circle cx="467" cy="358" r="1.5"/><circle cx="499" cy="370" r="1.5"/><circle cx="449" cy="364" r="1.3"/></g>
</g>''', dict(pal, L=L, R=R))


def irises(pal):
    def one(cx, clip):
        return f'''
  <g clip-path="url(#{clip})">
    <circle cx="{cx}" cy="412" r="35" fill="url(#c-iris)"/>
    <circle cx="{cx}" cy="412" r="34" fill="none" stroke="@IRD@" stroke-width="2" opacity="0.6"/>
    <circle cx="{cx}" cy="413" r="15" fill="#1A0B06"/>
    <ellipse cx="{cx}" cy="378" rx="46" ry="12" fill="@IRD@" opacity="0.35" filter="url(#soft2)"/>
    <ellipse cx="{cx - 13}" cy="398" rx="10.5" ry="12" fill="#FFFFFF"/>
    <circle cx="{cx + 14}" cy="425" r="4.6" fill="#FFFFFF"/>
    <path d="M {cx - 21} 428 C {cx - 11} 439 {cx + 11} 439 {cx + 21} 430" fill="none" stroke="#FFFFFF" stroke-width="2.6" stroke-linecap="round" opacity="0.35"/>
  </g>'''
    return P('<g id="irises">' + one(293, 'c-eyeClipL') + one(474, 'c-eyeClipR') + '</g>', pal)


LASH_BAND_L = ('M 346 413 C 337 390 319 375 294 375 C 270 375 250 387 241 406 C 235 402 230 396 226 388 '
               'C 231 390 235 390 238 388 C 249 369 268 359 294 359 C 324 359 344 378 350 409 Z')
LASH_1_L = 'M 256 377 C 249 373 244 368 242 361 C 241 358 244 357 246 359 C 250 364 256 367 264 370 Z'
LASH_2_L = 'M 272 368 C 269 363 268 359 269 355 C 269 352 272 352 273 354 C 275 358 278 361 283 364 Z'
LOWER_L = 'M 245 419 C 258 434 276 442 296 442 C 315 442 331 434 341 422'
LOWER_EDGE_L = 'M 346 413 C 336 431 316 441 295 441 C 270 441 250 428 240 405'


def lashes(pal):
    parts = []
    for d in (LASH_BAND_L, LASH_1_L, LASH_2_L):
        parts.append(f'<path d="{d}"/><path d="{mirror(d, 767)}"/>')
    low = LOWER_L
    return P(f'''
<g id="lashes">
  <g fill="@LSH@">{''.join(parts)}</g>
  <g fill="none" stroke="#8A5040" stroke-width="2.6" stroke-linecap="round" opacity="0.9">
    <path d="{LOWER_EDGE_L}"/><path d="{mirror(LOWER_EDGE_L, 767)}"/>
  </g>
  <g fill="none" stroke="@LSH@" stroke-linecap="round">
    <path d="{low}" stroke-width="2.2" opacity="0.75"/><path d="{mirror(low, 767)}" stroke-width="2.2" opacity="0.75"/>
    <path d="M 252 429 L 248 433.5 M 259 434.5 L 256 439" stroke-width="1.5" opacity="0.5"/>
    <path d="{mirror('M 252 429 L 248 433.5 M 259 434.5 L 256 439', 767)}" stroke-width="1.5" opacity="0.5"/>
  </g>
</g>''', pal)


def closed_lids(pal, lashes=True, wash=''):
    """skin lids over the openings with a closed lash line (and two lash flicks where lashes); wash is
    drawn on the lids, under the lash line"""
    line = 'M 240 408 C 254 428 274 437 295 437 C 316 437 334 429 346 415'
    ext = 'M 251 423 C 245 430 239 434 232 436 M 261 430 C 257 437 252 441 246 444'
    crease = 'M 246 392 C 262 378 320 376 344 398'
    flicks = f'<path d="{ext}" stroke-width="2.8"/><path d="{mirror(ext, 767)}" stroke-width="2.8"/>' if lashes else ''
    lids = ''.join(f'<path d="{e}" fill="url(#c-skinFace)" stroke="url(#c-skinFace)" stroke-width="6" stroke-linejoin="round"/>'
                   for e in (EYE_L, EYE_R))
    return P(f'''
<g id="closed_lids">
  {lids}
  <g clip-path="url(#c-lidClip)">
    <g fill="@SKS@" opacity="0.45" filter="url(#soft4)"><ellipse cx="294" cy="430" rx="48" ry="12"/><ellipse cx="473" cy="430" rx="48" ry="12"/></g>
    <g fill="@SKH@" opacity="0.5" filter="url(#soft4)"><ellipse cx="288" cy="396" rx="28" ry="9"/><ellipse cx="467" cy="396" rx="28" ry="9"/></g>
  </g>
  <g fill="none" stroke="@SKC@" stroke-width="2" stroke-linecap="round" opacity="0.5"><path d="{crease}"/><path d="{mirror(crease, 767)}"/></g>
  {wash}
  <g fill="none" stroke="@LSH@" stroke-linecap="round">
    <path d="{line}" stroke-width="4.6"/><path d="{mirror(line, 767)}" stroke-width="4.6"/>
    {flicks}
  </g>
</g>''', pal)


def closed_eyes(pal, lashes=True):
    """the eye region with the eyes shut: the eye shadow round the eye as when open, the lids over the
    openings, and a lighter wash of the shadow on the lids themselves"""
    shadow = eyeshadow(pal)
    wash = shadow.replace('id="eyeshadow"', 'clip-path="url(#c-lidClip)" opacity="0.4"', 1)
    return shadow + closed_lids(pal, lashes, wash)


def brows(pal):
    hairs = 'M 328 346 C 322 341 316 339 310 338 M 320 347 C 314 343 308 341 302 341'
    return P(f'''
<g id="brows">
  <path d="{BROW_L}" fill="url(#c-brow)"/>
  <path d="{BROW_R}" fill="url(#c-browR)"/>
  <g fill="none" stroke="@BRL@" stroke-width="1.2" stroke-linecap="round" opacity="0.55">
    <path d="{hairs}"/><path d="{mirror(hairs, 780)}"/>
  </g>
</g>''', pal)


def lips(pal, natural=False, gloss=True):
    """the lips over the open smile; gloss adds the white catch-lights of a glossed lip"""
    g = 'url(#c-lipN)' if natural else 'url(#c-lip)'
    o = '@LNO@' if natural else '@LPO@'
    lid = 'lips_natural' if natural else 'lips'
    shine = ('<path d="M 374 601.5 C 379 603 389 603 394 601.5" fill="none" stroke="#FFFFFF" stroke-width="2.2" stroke-linecap="round" opacity="0.7"/>'
             '<ellipse cx="367" cy="566" rx="4.5" ry="1.4" fill="#FFFFFF" opacity="0.55"/>') if gloss else ''
    return P(f'''
<g id="{lid}"><g transform="translate(383 571) scale(1.22 1.06) translate(-383 -578)">
  <path d="{LIP_UP}" fill="{g}" stroke="{o}" stroke-width="1.5" stroke-linejoin="round"/>
  <path d="{LIP_LO}" fill="{g}" stroke="{o}" stroke-width="1.5" stroke-linejoin="round"/>
  {shine}
</g></g>''', pal)


def blush(pal):
    return '''
<g id="blush">
  <ellipse cx="294" cy="516" rx="54" ry="32" fill="url(#c-blush)"/>
  <ellipse cx="472" cy="516" rx="54" ry="32" fill="url(#c-blush)"/>
</g>'''


def earrings(pal):
    return '''
<g id="earrings">
  <use xlink:href="#jhumka" transform="translate(190 494) scale(1.3)"/>
  <use xlink:href="#jhumka" transform="translate(578 494) scale(1.3)"/>
</g>'''


def _beads(points, r, fill, stroke='#8A5A10', sw=1.0):
    return ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>' for x, y in points)


def necklace(pal):
    choker = 'M 338 698 C 354 738 414 738 430 698'
    haar = 'M 340 708 C 304 752 316 798 384 804 C 452 798 464 752 428 708'
    return f'''
<g id="necklace">
  <path d="{choker}" fill="none" stroke="#8A5A10" stroke-width="20" stroke-linecap="round"/>
  <path d="{choker}" fill="none" stroke="url(#gold)" stroke-width="16" stroke-linecap="round"/>
  <path d="M 342 700 C 358 732 410 732 426 700" fill="none" stroke="#FFFFFF" stroke-width="2.6" stroke-linecap="round" opacity="0.6"/>
  {_beads([(350, 715), (366, 724), (402, 724), (418, 715)], 4.6, 'url(#ruby)', '#7A0C24')}
  <circle cx="384" cy="727" r="6.4" fill="url(#emerald)" stroke="#0C5A37" stroke-width="1"/>
  <path d="{haar}" fill="none" stroke="#8A5A10" stroke-width="10" stroke-linecap="round"/>
  <path d="{haar}" fill="none" stroke="url(#gold)" stroke-width="6.5" stroke-linecap="round"/>
  {_beads([(321, 740), (320, 770), (344, 795), (424, 795), (448, 770), (447, 740)], 7, 'url(#goldBall)')}
  {_beads([(318, 755), (330, 785), (362, 802), (406, 802), (438, 785), (450, 755)], 3.8, 'url(#pearl)', '#C9B79A', 0.7)}
  <path d="M 384 792 C 402 792 412 805 412 820 C 412 836 397 846 384 852 C 371 846 356 836 356 820 C 356 805 366 792 384 792 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="2"/>
  <path d="M 384 803 C 395 803 401 811 401 820 C 401 830 393 836 384 840 C 375 836 367 830 367 820 C 367 811 373 803 384 803 Z" fill="url(#ruby)" stroke="#7A0C24" stroke-width="1.3"/>
  <ellipse cx="378" cy="814" rx="3.8" ry="5.4" fill="#FFFFFF" opacity="0.8"/>
  <use xlink:href="#twinkle" transform="translate(399 800) scale(0.95)"/>
</g>'''


def bindi(pal):
    return '''
<g id="bindi">
  <path d="M 387 334 C 393 342 396 347 396 351 C 396 356 392 360 387 360 C 382 360 378 356 378 351 C 378 347 381 342 387 334 Z" fill="url(#ruby)" stroke="#F3B634" stroke-width="2" stroke-linejoin="round"/>
  <circle cx="384" cy="351" r="2.2" fill="#FFFFFF" opacity="0.85"/>
  <circle cx="387" cy="325" r="2.8" fill="url(#goldBall)"/>
</g>'''


def nose_ring(pal):
    chain = 'M 423 500 C 470 498 536 470 566 392'
    return f'''
<g id="nose_ring">
  <path d="{chain}" fill="none" stroke="#C7861A" stroke-width="3.4" stroke-dasharray="0 7" stroke-linecap="round"/>
  {_beads([(452, 496), (490, 484), (522, 462), (548, 430)], 3.4, 'url(#pearl)', '#C9B79A', 0.7)}
  <ellipse cx="410" cy="508" rx="14" ry="16" fill="none" stroke="#8A5A10" stroke-width="6"/>
  <ellipse cx="410" cy="508" rx="14" ry="16" fill="none" stroke="url(#gold)" stroke-width="3.4"/>
  {_beads([(400, 520), (409, 524.5), (418, 522)], 2.7, 'url(#pearl)', '#C9B79A', 0.6)}
  <circle cx="424" cy="513" r="4.4" fill="url(#ruby)" stroke="#7A0C24" stroke-width="1"/>
  <circle cx="397" cy="495" r="3.4" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1"/>
  <use xlink:href="#twinkle" transform="translate(426 494) scale(0.6)"/>
</g>'''


def tikka(pal):
    return f'''
<g id="forehead_jewel">
  <path d="M 384 118 L 384 252" stroke="#C7861A" stroke-width="3.6" stroke-dasharray="0 7" stroke-linecap="round"/>
  <path d="M 384 160 C 342 166 300 186 262 222 M 384 160 C 426 166 468 186 506 222" fill="none" stroke="#C7861A" stroke-width="3.2" stroke-dasharray="0 7" stroke-linecap="round"/>
  {_beads([(384, 184), (384, 216), (326, 176), (442, 176)], 3.4, 'url(#pearl)', '#C9B79A', 0.7)}
  {_beads([(262, 222), (506, 222)], 4.8, 'url(#ruby)', '#7A0C24')}
  <circle cx="384" cy="254" r="5" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1"/>
  <path d="M 384 259 C 399 259 405 272 403 283 C 401 294 392 300 384 302 C 376 300 367 294 365 283 C 363 272 369 259 384 259 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="2"/>
  <circle cx="384" cy="281" r="9" fill="url(#ruby)" stroke="#7A0C24" stroke-width="1.3"/>
  <circle cx="380.5" cy="277.5" r="2.7" fill="#FFFFFF" opacity="0.85"/>
  <circle cx="384" cy="308" r="4.3" fill="url(#pearl)" stroke="#C9B79A" stroke-width="0.7"/>
  <use xlink:href="#twinkle" transform="translate(401 266) scale(0.8)"/>
</g>'''


def extra_defs():
    return (f'<clipPath id="c-lidClip"><path d="{EYE_L}"/><path d="{EYE_R}"/></clipPath>')
