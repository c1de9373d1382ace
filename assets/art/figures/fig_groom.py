"""The groom: his full body on his own 768 x 1024 canvas centred at game (384, 512), and his close-up.
His head is built from the brides' close-up construction (scale 0.38 on the full figure, eyes at game
y 854) with his own lids, straight thick brows, an open smile, and his hair showing under the safa's
brim and down both temples; the safa's tail hangs behind his left ear.
Landmarks (game): turban (384, 940), dome 1010-886, plume to 1022; necklace (384, 700); sherwani from
the shoulders (748) to the hem (266), centre (384, 512); hands (272, 410) and (496, 410); shoes (384, 60),
soles at 51.
"""

from fig_paint import GOLD_DEFS, MARIGOLDS, P, mirror
import fig_hands as H
import fig_face as F
import fig_bride as FB
from fig_looks import PAL

PALG = PAL['groom']

G_DEFS = '''
  <linearGradient id="g-sher" x1="268" y1="0" x2="500" y2="0" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="@BSD@"/>
    <stop offset="0.3" stop-color="@BSL@"/>
    <stop offset="0.65" stop-color="@BSB@"/>
    <stop offset="1" stop-color="@BSD@"/>
  </linearGradient>
  <linearGradient id="g-sleeve" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="@BSD@"/>
    <stop offset="0.45" stop-color="@BSL@"/>
    <stop offset="1" stop-color="@BSB@"/>
  </linearGradient>
  <linearGradient id="g-pants" x1="330" y1="0" x2="440" y2="0" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#E8D7B8"/>
    <stop offset="0.4" stop-color="#FFFBF0"/>
    <stop offset="1" stop-color="#E2CFAE"/>
  </linearGradient>
  <linearGradient id="g-turban" x1="300" y1="30" x2="470" y2="150" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="@TBL@"/>
    <stop offset="1" stop-color="@TBD@"/>
  </linearGradient>
  <linearGradient id="g-stole" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="@DPL@"/>
    <stop offset="1" stop-color="@DPD@"/>
  </linearGradient>
  <pattern id="g-brocade" width="26" height="26" patternUnits="userSpaceOnUse">
    <path d="M 13 5 C 16 9 16 13 13 17 C 10 13 10 9 13 5 Z" fill="#D9B25C" opacity="0.75"/>
    <circle cx="0" cy="0" r="1.6" fill="#D9B25C"/><circle cx="26" cy="0" r="1.6" fill="#D9B25C"/>
    <circle cx="0" cy="26" r="1.6" fill="#D9B25C"/><circle cx="26" cy="26" r="1.6" fill="#D9B25C"/>
  </pattern>
'''

SHER = ('M 332 282 C 352 276 370 276 384 278 C 398 276 416 276 436 282 C 460 288 472 302 474 322 '
        'C 476 380 472 420 468 462 C 478 560 494 650 512 738 C 440 760 328 760 256 738 '
        'C 274 650 290 560 300 462 C 296 420 292 380 294 322 C 296 302 308 288 332 282 Z')
SLEEVE_R = ('M 302 298 C 284 306 278 330 276 360 C 272 420 266 500 258 588 L 288 594 '
            'C 294 520 302 452 310 392 C 314 360 318 328 314 306 Z')
SLEEVE_L = mirror(SLEEVE_R, 768)
STOLE = ('M 426 284 C 446 286 462 300 466 326 C 470 420 472 560 476 700 C 468 712 452 714 444 706 '
         'C 440 580 436 440 430 340 C 428 314 428 298 426 284 Z')
TURBAN = 'M 298 152 C 278 120 282 70 320 48 C 350 30 420 28 452 46 C 490 68 494 120 470 152 C 440 132 328 132 298 152 Z'
TAIL = ('M 462 136 C 486 148 500 188 502 238 C 504 268 498 290 488 304 C 486 278 482 248 474 220 '
        'C 468 194 460 168 450 148 Z')
TAIL_LIGHT = 'M 464 148 C 480 168 488 208 490 258'

# his face in close-up units: the brides' open smile drawn a little narrower, with natural lips (no
# gloss), straight thick brows, and hair under the brim (a band across the forehead and a lock down
# each temple to the sideburn)
MOUTH_T = 'translate(383 571) scale(1.22 1.06) translate(-383 -578)'
"""the brides' mouth placement in the shared head"""
MOUTH_G = 'translate(383 572) scale(1.04 0.96) translate(-383 -578)'
"""his: the same smile, narrower and a touch shallower"""
BROW_G = ('M 258 350 C 270 338 298 332 334 336 C 339 339 339 350 334 353 C 304 349 280 352 264 360 '
          'C 257 361 254 355 258 350 Z')
HAIR_BAND = ('M 196 336 C 246 300 318 288 384 288 C 450 288 522 300 572 336 L 574 356 '
             'C 524 322 452 308 384 308 C 316 308 244 322 194 356 Z')
TEMPLE_L = ('M 188 316 C 204 306 232 300 258 302 C 244 314 234 330 228 350 C 222 370 220 392 222 414 '
            'C 218 426 214 436 210 444 C 200 430 194 404 192 376 C 190 354 188 334 188 316 Z')


def mouth(pal):
    """his open smile's lips: a shade darker than his skin, matt"""
    return F.lips(pal, natural=True, gloss=False).replace(MOUTH_T, MOUTH_G)


def head_pieces(pal, eyes='open', big_eyes=False):
    """(hair behind the head, face and features) in close-up sheet units; big_eyes draws the eyes as
    the full figures do (fig_bride.EYE_SCALE times the close-up's, each about its centre)"""
    _, head_part = F._split_base(pal)
    head_part = head_part.replace(MOUTH_T, MOUTH_G)
    # a plain upper-lid line and a soft lower lid instead of the bride's lashes
    lid = 'M 240 407 C 248 385 270 371 294 371 C 320 371 338 388 347 414'
    lashes = P(f'''<g id="lashes" fill="none" stroke="@LSH@" stroke-linecap="round">
      <path d="{lid}" stroke-width="7"/><path d="{mirror(lid, 767)}" stroke-width="7"/>
      <path d="{F.LOWER_L}" stroke-width="2.2" opacity="0.6"/><path d="{mirror(F.LOWER_L, 767)}" stroke-width="2.2" opacity="0.6"/>
    </g>''', pal)
    brows = P(f'''<g id="brows" fill="url(#c-brow)">
      <path d="{BROW_G}"/><path d="{mirror(BROW_G, 780)}" fill="url(#c-browR)"/>
    </g>''', pal)
    back = P('<path d="M 190 330 C 190 200 270 120 384 120 C 498 120 578 200 578 330 C 578 400 570 440 560 470 L 208 470 C 198 440 190 400 190 330 Z" fill="url(#c-hairBack)"/>', pal)
    if eyes == 'open':
        eye = F.eye_white(pal) + F.irises(pal) + lashes
    else:
        eye = F.closed_lids(pal, lashes=False)
    if big_eyes:
        eye = FB.big_eyes(eye)
    # a faint warm flush on the cheeks rather than the brides' blush
    cheeks = P('<g fill="@BLU@" opacity="0.2" filter="url(#soft8)"><ellipse cx="286" cy="518" rx="44" ry="26"/><ellipse cx="480" cy="518" rx="44" ry="26"/></g>', pal)
    inner = head_part + eye + cheeks + brows + mouth(pal)
    # his hair under the brim: a band across the top of the forehead and a lock down each temple
    inner += P(f'''<g fill="url(#c-hair)" stroke="@HRO@" stroke-width="2.4" stroke-linejoin="round">
      <path d="{HAIR_BAND}"/><path d="{TEMPLE_L}"/><path d="{mirror(TEMPLE_L, 768)}"/>
    </g>
    <g fill="none" stroke="@HRS@" stroke-width="2.4" stroke-linecap="round" opacity="0.6">
      <path d="M 214 322 C 208 350 206 380 210 412 M 554 322 C 560 350 562 380 558 412 M 300 300 C 340 294 380 293 420 295"/>
    </g>''', pal)
    return back, inner


def turban_tail(pal):
    """the safa's tail, hanging behind his left ear (drawn behind the head)"""
    return P(f'''
  <path d="{TAIL}" fill="url(#g-turban)" stroke="@TBO@" stroke-width="2.2" stroke-linejoin="round"/>
  <path d="{TAIL_LIGHT}" fill="none" stroke="#FFE7A8" stroke-width="2.4" opacity="0.5" stroke-linecap="round"/>
''', pal)


def turban(pal, tail=True):
    """the safa: its tail (unless tail is False, for a figure that draws the tail behind the head), the
    pleated dome, the gold brim, the brooch and the plume"""
    pleats = ''.join(f'<path d="M {286 + i * 4} {146 - i * 26} C {330 + i * 6} {126 - i * 26} {420 + i * 4} {118 - i * 24} {484 - i * 6} {140 - i * 22}" '
                     f'fill="none" stroke="@TBO@" stroke-width="2.2" opacity="0.45"/>' for i in range(5))
    lights = ''.join(f'<path d="M {296 + i * 4} {136 - i * 26} C {330 + i * 6} {116 - i * 26} {400 + i * 4} {108 - i * 24} {446 - i * 6} {120 - i * 22}" '
                     f'fill="none" stroke="#FFE7A8" stroke-width="3.4" stroke-linecap="round" opacity="0.55"/>' for i in range(4))
    return (turban_tail(pal) if tail else '') + P(f'''
  <path d="{TURBAN}" fill="url(#g-turban)" stroke="@TBO@" stroke-width="2.6" stroke-linejoin="round"/>
  <clipPath id="g-turbanClip"><path d="{TURBAN}"/></clipPath>
  <g clip-path="url(#g-turbanClip)">{pleats}{lights}
    <path d="M 290 150 C 330 128 438 128 478 150 L 478 170 L 290 170 Z" fill="@TBO@" opacity="0.25" filter="url(#soft2)"/>
  </g>
  <path d="M 298 148 C 330 128 438 128 470 148" fill="none" stroke="#8A5A10" stroke-width="9" stroke-linecap="round"/>
  <path d="M 298 148 C 330 128 438 128 470 148" fill="none" stroke="url(#gold)" stroke-width="6" stroke-linecap="round"/>
  <path d="M 300 142 C 330 122 438 122 468 142" fill="none" stroke="#FFFDF4" stroke-width="2.6" stroke-dasharray="0 6" stroke-linecap="round"/>
  <!-- brooch and plume -->
  <path d="M 404 96 C 400 64 410 36 432 18 C 428 36 428 56 432 84 Z" fill="#FFFBF0" stroke="#C9B79A" stroke-width="1.6"/>
  <path d="M 410 90 C 410 66 418 44 430 28" fill="none" stroke="#E0C79A" stroke-width="1.4"/>
  <g fill="none" stroke="#E0C79A" stroke-width="1" opacity="0.8"><path d="M 414 70 L 424 62 M 413 80 L 425 72 M 416 58 L 426 50"/></g>
  <circle cx="404" cy="104" r="11" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.6"/>
  <circle cx="404" cy="104" r="6" fill="url(#emerald)" stroke="#0C5A37" stroke-width="0.8"/>
  <circle cx="401.5" cy="101.5" r="1.8" fill="#FFFFFF" opacity="0.85"/>
  <g fill="url(#pearl)" stroke="#C9B79A" stroke-width="0.6">
    <circle cx="392" cy="116" r="2.6"/><circle cx="380" cy="121" r="2.6"/><circle cx="368" cy="124" r="2.6"/><circle cx="356" cy="127" r="2.6"/>
    <circle cx="404" cy="118" r="2.8"/><circle cx="404" cy="124.5" r="2.4"/>
  </g>
  <use xlink:href="#twinkle" transform="translate(416 94) scale(0.6)"/>
''', pal)


AXIS2 = 768
FIST = H.Hand(34, palm=0.85, reach=0.52, curl=0.25, spread=0.02, thumb=(-1.65, 0.35), thumb_at=0.7, thumb_len=0.85)
"""his hands hang from the cuffs as loose fists, the thumbs across the fingers"""


def _leg_edge(top, knee, ankle, bottom, y0=732, y1=950, gather=870, n=44):
    """x along one edge of a churidar leg from the hem (y0) to the ankle (y1): a gentle taper through
    the knee, then the gathers that ruck the cloth above the ankle as small bulges"""
    import math
    pts = []
    for i in range(n + 1):
        y = y0 + (y1 - y0) * i / n
        t = (y - y0) / (y1 - y0)
        x = top + (knee - top) * min(1, t / 0.45) if t < 0.45 else knee + (ankle - knee) * (t - 0.45) / 0.55
        if y > gather:
            x += bottom * abs(math.sin((y - gather) / 11 * math.pi))
        pts.append((x, y))
    return pts


def _legs():
    """churidar legs: each tapers from the thigh to the ankle, a light down its front and a shade on
    its inner side, knee creases, and rucked gathers above the ankle that bulge the outline"""
    out = ''
    for outer, inner, side in (((326, 344, 346), (382, 370, 369), -1), ((442, 426, 424), (386, 398, 399), 1)):
        o = _leg_edge(*outer, 2.6 * side)
        i = _leg_edge(*inner, -2.2 * side)
        d = 'M ' + ' L '.join(f'{x:.1f} {y:.1f}' for x, y in o) + ' L ' + ' L '.join(f'{x:.1f} {y:.1f}' for x, y in reversed(i)) + ' Z'
        mid = lambda y: (next(x for x, yy in o if yy >= y) + next(x for x, yy in i if yy >= y)) / 2
        gathers = ''.join(f'<path d="M {o[k][0]:.1f} {o[k][1]:.1f} Q {mid(o[k][1]):.1f} {o[k][1] + 6:.1f} {i[k][0]:.1f} {i[k][1]:.1f}"/>'
                          for k in range(len(o)) if o[k][1] > 872 and (k % 2 == 0))
        lx = mid(760) - 6 * side
        out += f'''
  <path d="{d}" fill="url(#g-pants)" stroke="#B89A6A" stroke-width="2.2" stroke-linejoin="round"/>
  <path d="M {lx:.1f} 752 C {lx + 2 * side:.1f} 800 {lx + 4 * side:.1f} 850 {mid(880) - 4 * side:.1f} 880" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.55"/>
  <path d="M {i[2][0] - 6 * side:.1f} 746 C {i[10][0] - 6 * side:.1f} 800 {i[20][0] - 5 * side:.1f} 860 {i[30][0] - 4 * side:.1f} 890" fill="none" stroke="#C9B38A" stroke-width="6" stroke-linecap="round" opacity="0.45" filter="url(#soft2)"/>
  <path d="M {mid(826) - 10:.1f} 826 C {mid(826) - 4:.1f} 831 {mid(826) + 4:.1f} 831 {mid(826) + 10:.1f} 826" fill="none" stroke="#C9B38A" stroke-width="1.8" stroke-linecap="round" opacity="0.8"/>
  <g fill="none" stroke="#BFA77C" stroke-width="1.7" stroke-linecap="round" opacity="0.85">{gathers}</g>'''
    return out


# The body in pieces, back to front: sherwani, stole, sleeves and collar are his outfit (the dress-up
# lays another over the same body; a card shows it on a hanger); legs, neck and hands are him.
OUTFIT = ('sherwani', 'stole', 'sleeves', 'collar')
BODY_ORDER = ('legs', 'neck', 'sherwani', 'stole', 'sleeves', 'hands', 'collar')


def piece(name, pal):
    """one piece of the body, filled with a person's colours"""
    if name == 'legs':
        return P(_legs() + '''
  <path d="M 340 946 C 330 950 312 952 300 946 C 296 956 306 970 322 972 L 378 972 C 382 964 382 954 378 946 Z" fill="url(#f-jutti)" stroke="#8A5A10" stroke-width="2" stroke-linejoin="round"/>
  <path d="M 428 946 C 438 950 456 952 468 946 C 472 956 462 970 446 972 L 390 972 C 386 964 386 954 390 946 Z" fill="url(#f-jutti)" stroke="#8A5A10" stroke-width="2" stroke-linejoin="round"/>
  <path d="M 300 946 C 296 940 298 934 304 934 M 468 946 C 472 940 470 934 464 934" fill="none" stroke="#8A5A10" stroke-width="2" stroke-linecap="round"/>
  <g fill="url(#ruby)"><circle cx="350" cy="958" r="3"/><circle cx="418" cy="958" r="3"/></g>
''', pal)
    if name == 'neck':
        return P('''
  <!-- neck -->
  <path d="M 364 226 L 364 286 L 404 286 L 404 226 Z" fill="url(#f-neck)"/>
  <path d="M 364 236 L 364 276 M 404 236 L 404 276" stroke="@SKO@" stroke-width="2.2" stroke-linecap="round"/>
  <ellipse cx="388" cy="246" rx="28" ry="9" fill="@SKD@" opacity="0.45" filter="url(#soft4)"/>
''', pal)
    if name == 'sherwani':
        return P(f'''
  <!-- sherwani -->
  <path d="{SHER}" fill="#5A3A10" opacity="0.22" transform="translate(6 10)" filter="url(#soft4)"/>
  <path d="{SHER}" fill="url(#g-sher)" stroke="@BSO@" stroke-width="2.6" stroke-linejoin="round"/>
  <path d="{SHER}" fill="url(#g-brocade)" opacity="0.8"/>
  <path d="M 466 340 C 470 420 484 580 506 734 L 474 744 C 462 600 452 460 446 340 Z" fill="@BSO@" opacity="0.25" filter="url(#soft4)"/>
  <path d="M 300 360 C 296 460 290 580 282 700" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" opacity="0.3" filter="url(#soft2)"/>
  <!-- hem and front borders -->
  <path d="M 260 730 C 326 750 442 750 508 730" fill="none" stroke="#8A5A10" stroke-width="15" stroke-linecap="round"/>
  <path d="M 260 730 C 326 750 442 750 508 730" fill="none" stroke="url(#gold)" stroke-width="11" stroke-linecap="round"/>
  <path d="M 262 728 C 326 747 442 747 506 728" fill="none" stroke="@BSO@" stroke-width="3" stroke-dasharray="0 9" stroke-linecap="round"/>
  <path d="M 300 462 C 330 470 438 470 468 462" fill="none" stroke="@BSO@" stroke-width="2" opacity="0.4"/>
  <path d="M 384 286 L 384 744" stroke="#8A5A10" stroke-width="10"/>
  <path d="M 384 286 L 384 744" stroke="url(#goldH)" stroke-width="7"/>
  {''.join(f'<circle cx="384" cy="{y}" r="4.2" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1"/>' for y in range(400, 720, 40))}
''', pal)
    if name == 'stole':
        return P(f'''
  <!-- stole over his left shoulder -->
  <path d="{STOLE}" fill="url(#g-stole)" stroke="@DPO@" stroke-width="2.2" stroke-linejoin="round"/>
  <path d="M 444 706 C 440 580 436 440 430 340 C 428 314 428 298 426 284" fill="none" stroke="url(#gold)" stroke-width="4"/>
  <path d="M 452 330 C 456 440 458 560 462 690" fill="none" stroke="#FF7A9C" stroke-width="3" stroke-linecap="round" opacity="0.5"/>
  <path d="M 466 326 C 470 420 472 560 476 700" fill="none" stroke="url(#gold)" stroke-width="3.5"/>
  <path d="M 444 690 C 454 696 466 696 476 690 L 476 700 C 466 712 452 714 444 706 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1"/>
  <g stroke="#F4C03E" stroke-width="2" stroke-linecap="round"><path d="M 448 710 L 447 724 M 454 712 L 454 727 M 460 712 L 461 727 M 466 711 L 468 725 M 472 706 L 475 720"/></g>
''', pal)
    if name == 'sleeves':
        return P(f'''
  <!-- sleeves, cuffs and hands -->
  <path d="{SLEEVE_R}" fill="url(#g-sleeve)" stroke="@BSO@" stroke-width="2.4" stroke-linejoin="round"/>
  <path d="{SLEEVE_L}" fill="url(#g-sleeve)" stroke="@BSO@" stroke-width="2.4" stroke-linejoin="round"/>
  <path d="M 258 580 L 290 585 M 510 580 L 478 585" stroke="#8A5A10" stroke-width="11" stroke-linecap="round"/>
  <path d="M 258 580 L 290 585 M 510 580 L 478 585" stroke="url(#gold)" stroke-width="8" stroke-linecap="round"/>
''', pal)
    if name == 'hands':
        return '  <!-- hands -->' + FIST.svg((AXIS2 - 274, 588), 4, -1, pal) + FIST.svg((274, 588), -4, 1, pal)
    if name == 'collar':
        return P('''
  <!-- collar -->
  <path d="M 362 270 C 370 276 398 276 406 270 L 408 288 C 398 294 370 294 360 288 Z" fill="url(#g-sher)" stroke="@BSO@" stroke-width="2"/>
  <path d="M 361 287 C 370 293 398 293 407 287" fill="none" stroke="url(#gold)" stroke-width="4" stroke-linecap="round"/>
''', pal)
    raise ValueError(f'no body piece {name!r}')


def body(pal, pieces=BODY_ORDER):
    return ''.join(piece(n, pal) for n in pieces)


def necklace(pal):
    s = ''
    for i, (dy, r) in enumerate([(0, 3.0), (18, 3.2), (36, 3.4)]):
        d = f'M 352 290 C 350 {318 + dy} 366 {330 + dy} 384 {334 + dy} C 402 {330 + dy} 418 {318 + dy} 416 290'
        s += f'<path d="{d}" fill="none" stroke="#C9B79A" stroke-width="{2 * r + 1.2}" stroke-dasharray="0 {2 * r + 1}" stroke-linecap="round"/>'
        s += f'<path d="{d}" fill="none" stroke="#FFFDF6" stroke-width="{2 * r}" stroke-dasharray="0 {2 * r + 1}" stroke-linecap="round"/>'
    s += '''
  <path d="M 384 358 C 394 358 400 366 400 374 C 400 384 392 390 384 394 C 376 390 368 384 368 374 C 368 366 374 358 384 358 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.4"/>
  <path d="M 384 364 C 390 364 394 369 394 374 C 394 380 389 384 384 386 C 379 384 374 380 374 374 C 374 369 378 364 384 364 Z" fill="url(#emerald)" stroke="#0C5A37" stroke-width="0.8"/>
  <circle cx="381" cy="370" r="1.8" fill="#FFFFFF" opacity="0.85"/>
  <use xlink:href="#twinkle" transform="translate(396 362) scale(0.6)"/>'''
    return s


def figure(eyes='open', pal=PALG):
    """the whole full-body groom, back to front, in the figure canvas's sheet units"""
    back, inner = head_pieces(pal, eyes, big_eyes=True)
    return ('<g id="groom_fullbody">' + '<g transform="translate(0 -14)">' + turban_tail(pal) + '</g>'
            + FB.in_head(back) + body(pal) + necklace(pal) + FB.in_head(inner)
            + '<g transform="translate(0 -14)">' + turban(pal, tail=False) + '</g></g>')


def defs(pal=PALG):
    return GOLD_DEFS + MARIGOLDS + F.defs(pal) + F.extra_defs() + FB.fb_defs(pal) + P(G_DEFS, pal)
