"""The full-body bride (title, character screen, dress-up and ring exchange) on a 768 x 1024 canvas
centred at game (384, 512): sheet point (x, y) = game (x, 1024 - y). Her head is the close-up head
scaled by 0.38 about the eye midpoint, so the eyes land on game (383, 854) and every face item matches
the close-up one. The body geometry (shoulders, waist, wrists, feet) is shared; each bride's table picks
her own cut (CUT: the A-line lehenga of bride 1, which the dress-up dresses over, a flared lehenga with
a scalloped hem, a long jacket over a tiered skirt), her necklace, the way she holds her hands and wears
her dupatta, and hangs her own hair round it. The cuts of brides 2 and 3 live in fig_outfits.
Landmarks (game): head top 974, forehead jewel (384, 902), bindi (384, 879), nose ring (391, 818),
ears (325, 815) and (442, 815), necklace (384, 730), armlet (471, 636), wrists (348, 506) and (426, 506),
dress centre (384, 400), feet 22-44; every bride stays within x 190-584 (her shadow included).
"""

import re

from fig_paint import GOLD_DEFS, MARIGOLDS, P
import fig_face as F
import fig_outfits as O
import fig_pose as Q
from fig_hair import HEAD_T


def fatten(svg, k=1.6, lo=2.4):
    """thicker outlines for the small head: stroke widths >= lo are multiplied by k, so the silhouette
    lines come out at about 1.8 px after the 0.38 scale"""
    return re.sub(r'stroke-width="([\d.]+)"',
                  lambda m: f'stroke-width="{float(m.group(1)) * k:.2f}"' if float(m.group(1)) >= lo else m.group(0), svg)


def in_head(svg):
    """close-up sheet drawing placed on the full figure's head"""
    return f'<g transform="{HEAD_T}">{fatten(svg)}</g>'


FB_DEFS = '''
  <linearGradient id="f-arm" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="@SKB@"/>
    <stop offset="0.3" stop-color="@SKL@"/>
    <stop offset="0.7" stop-color="@SKB@"/>
    <stop offset="1" stop-color="@SKS@"/>
  </linearGradient>
  <radialGradient id="f-hand" cx="0.35" cy="0.3" r="0.8">
    <stop offset="0" stop-color="@SKL@"/>
    <stop offset="0.6" stop-color="@SKB@"/>
    <stop offset="1" stop-color="@SKS@"/>
  </radialGradient>
  <linearGradient id="f-sleeve" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="@BSD@"/>
    <stop offset="0.35" stop-color="@BSL@"/>
    <stop offset="0.7" stop-color="@BSB@"/>
    <stop offset="1" stop-color="@BSD@"/>
  </linearGradient>
  <linearGradient id="f-neck" x1="0" y1="225" x2="0" y2="300" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="@SKS@"/>
    <stop offset="0.5" stop-color="@SKB@"/>
    <stop offset="1" stop-color="@SKB@"/>
  </linearGradient>
  <radialGradient id="f-chest" cx="372" cy="292" r="70" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="@SKL@"/>
    <stop offset="1" stop-color="@SKB@"/>
  </radialGradient>
  <linearGradient id="f-skirt" x1="190" y1="0" x2="580" y2="0" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="@BSD@"/>
    <stop offset="0.3" stop-color="@BSL@"/>
    <stop offset="0.62" stop-color="@BSB@"/>
    <stop offset="1" stop-color="@BSD@"/>
  </linearGradient>
  <linearGradient id="f-choli" x1="320" y1="0" x2="450" y2="0" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="@BSD@"/>
    <stop offset="0.35" stop-color="@BSL@"/>
    <stop offset="0.7" stop-color="@BSB@"/>
    <stop offset="1" stop-color="@BSD@"/>
  </linearGradient>
  <linearGradient id="f-dupatta" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="@DPL@"/>
    <stop offset="1" stop-color="@DPD@"/>
  </linearGradient>
  <linearGradient id="f-hair" x1="0" y1="200" x2="0" y2="480" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="@HRL@"/>
    <stop offset="1" stop-color="@HRD@"/>
  </linearGradient>
  <pattern id="f-butis" width="22" height="22" patternUnits="userSpaceOnUse">
    <path d="M 5.5 2.5 L 7 5.5 L 5.5 8.5 L 4 5.5 Z" fill="#F7C948"/>
    <circle cx="16.5" cy="16.5" r="1.6" fill="#F7C948"/>
  </pattern>
  <pattern id="f-butisBig" width="34" height="34" patternUnits="userSpaceOnUse">@BUTI@</pattern>
  <clipPath id="f-half0"><rect x="0" y="0" width="383.5" height="1024"/></clipPath>
  <clipPath id="f-half383"><rect x="383.5" y="0" width="384.5" height="1024"/></clipPath>
  <linearGradient id="f-jutti" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#FFE58A"/>
    <stop offset="1" stop-color="#C7861A"/>
  </linearGradient>
'''

SKIRT = ('M 350 432 C 330 520 296 640 258 760 C 236 830 216 900 202 956 '
         'C 260 998 510 998 568 956 C 554 900 534 830 512 760 C 474 640 440 520 420 432 Z')
HEM = 'M 206 948 C 262 988 508 988 564 948'
CHOLI = ('M 352 286 C 340 288 330 292 324 300 C 322 318 330 336 334 350 C 338 380 344 404 348 424 '
         'L 422 424 C 426 404 432 380 436 350 C 440 336 448 318 446 300 C 440 292 430 288 418 286 '
         'C 410 300 398 314 385 316 C 372 314 360 300 352 286 Z')
NECKLINE = 'M 352 287 C 360 301 372 315 385 317 C 398 315 410 301 418 287'
# her arms in the posy pose (fig_pose holds the poses): the hands meet in front at (387, 532)
ARM_R, ARM_L = Q.arm_paths('posy')
ELBOW_R = Q.ELBOW['posy']

# the dupatta over her left shoulder falls behind her left arm and ends inside the hem's width; the
# front end hangs from her right forearm straight down over the skirt (both stay within x 218-560)
DUP_BACK = ('M 444 296 C 476 300 494 330 498 380 C 505 470 524 640 552 858 C 542 870 528 872 518 866 '
            'C 498 700 482 540 468 420 C 462 370 458 330 444 296 Z')
DUP_FRONT = ('M 292 456 C 300 474 314 488 332 497 C 320 566 300 650 284 740 C 276 786 270 828 266 862 '
             'C 252 870 234 870 220 862 C 226 800 236 720 248 640 C 258 572 272 506 292 456 Z')
DUP_FRONT_END = 'M 220 862 C 234 870 252 870 266 862'


def paisleys():
    """a row of gold paisleys riding just above the hem"""
    out = []
    n = 11
    for i in range(n):
        t = i / (n - 1)
        x = 226 + t * (544 - 226)
        y = 918 + 26 * (1 - (2 * t - 1) ** 2)
        a = -8 + 16 * t
        out.append(f'<g transform="translate({x:.1f} {y:.1f}) rotate({a:.1f})">'
                   '<path d="M 0 -13 C 9 -10 11 2 4 9 C 0 13 -7 12 -8 6 C -9 0 -3 -2 0 -6 C 2 -9 2 -11 0 -13 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.1"/>'
                   '<circle cx="-1" cy="4" r="2.4" fill="url(#ruby)"/></g>')
    return ''.join(out)


# The body in pieces, back to front, so the dress-up can lay a dress over the same body and a card can
# show the dress alone: skirt and choli and waistband are the dress; feet, arms, neck and chest are her.
DRESS = ('skirt', 'choli', 'waistband')
BODY_ORDER = ('skirt', 'feet', 'arms', 'neck', 'chest', 'choli', 'waistband')


def piece(name, pal):
    """one piece of the body, filled with a person's colours, in the cut her table names (CUT; the
    A-line lehenga by default)"""
    cut = pal.get('CUT', 'aline')
    if cut != 'aline':
        own = O.piece(name, pal, cut)
        if own is not None:
            return own
    if name == 'skirt':
        return P(f'''
  <!-- lehenga -->
  <path d="{SKIRT}" fill="@BSO@" opacity="0.3" transform="translate(6 10)" filter="url(#soft4)"/>
  <path d="{SKIRT}" fill="url(#f-skirt)" stroke="@BSO@" stroke-width="2.6" stroke-linejoin="round"/>
  <path d="{SKIRT}" fill="url(#f-butisBig)" opacity="0.85"/>
  <g fill="none" stroke="@BSO@" stroke-width="2.2" opacity="0.3">
    <path d="M 372 440 C 362 600 340 800 318 984 M 398 440 C 408 600 430 800 452 984"/>
    <path d="M 362 440 C 330 600 280 800 250 972 M 408 440 C 440 600 490 800 520 972"/>
  </g>
  <path d="M 300 620 C 290 700 272 800 256 920" fill="none" stroke="#FFFFFF" stroke-width="14" stroke-linecap="round" opacity="0.12" filter="url(#soft4)"/>
  <path d="M 478 560 C 500 680 524 800 548 930 L 575 950 C 560 860 530 720 500 600 Z" fill="@BSO@" opacity="0.28" filter="url(#soft8)"/>
  <!-- border bands: a thin one at the knee, a broad one at the hem -->
  <path d="M 246 800 C 300 824 470 824 524 800" fill="none" stroke="#8A5A10" stroke-width="9"/>
  <path d="M 246 800 C 300 824 470 824 524 800" fill="none" stroke="url(#gold)" stroke-width="6"/>
  {paisleys()}
  <path d="{HEM}" fill="none" stroke="#8A5A10" stroke-width="30" stroke-linecap="round"/>
  <path d="{HEM}" fill="none" stroke="url(#gold)" stroke-width="26" stroke-linecap="round"/>
  <path d="{HEM}" fill="none" stroke="@BSO@" stroke-width="6" stroke-dasharray="0 14" stroke-linecap="round" opacity="0.9"/>
  <path d="M 212 939 C 268 977 502 977 558 939" fill="none" stroke="#FFF3B8" stroke-width="2.5" opacity="0.8"/>
  <path d="M 208 960 C 264 1000 506 1000 562 960" fill="none" stroke="#B8751A" stroke-width="3" stroke-dasharray="0 8" stroke-linecap="round"/>
''', pal)
    if name == 'feet':
        return P('''
  <!-- feet in gold juttis -->
  <path d="M 348 994 C 348 984 356 980 366 980 C 378 980 384 986 384 994 C 378 1000 356 1002 348 994 Z" fill="url(#f-jutti)" stroke="#8A5A10" stroke-width="1.8"/>
  <path d="M 386 994 C 386 986 392 980 404 980 C 414 980 422 984 422 994 C 414 1002 392 1000 386 994 Z" fill="url(#f-jutti)" stroke="#8A5A10" stroke-width="1.8"/>
''', pal)
    if name == 'arms':
        return '  <!-- arms -->' + Q.arms(pal, pal.get('POSE', 'posy'))
    if name == 'neck':
        return P('''
  <!-- neck -->
  <path d="M 366 226 L 366 282 C 366 296 402 296 402 282 L 402 226 Z" fill="url(#f-neck)"/>
  <path d="M 366 236 L 366 278 M 402 236 L 402 278" stroke="@SKO@" stroke-width="2.2" stroke-linecap="round"/>
  <ellipse cx="388" cy="246" rx="26" ry="9" fill="@SKD@" opacity="0.45" filter="url(#soft4)"/>
''', pal)
    if name == 'chest':
        return P('''
  <!-- chest skin under the neckline -->
  <path d="M 340 290 C 356 282 370 280 385 280 C 400 280 414 282 430 290 L 418 292 C 410 304 398 316 385 318 C 372 316 360 304 352 292 Z" fill="url(#f-chest)"/>
''', pal)
    if name == 'choli':
        return P(f'''
  <!-- choli with short puffed sleeves -->
  <path d="{CHOLI}" fill="url(#f-choli)" stroke="@BSO@" stroke-width="2.4" stroke-linejoin="round"/>
  <path d="{CHOLI}" fill="url(#f-butis)" opacity="0.8"/>
  <path d="M 326 292 C 310 294 300 312 297 338 C 308 346 326 348 338 340 C 338 320 334 302 326 292 Z" fill="url(#f-choli)" stroke="@BSO@" stroke-width="2.2" stroke-linejoin="round"/>
  <path d="M 448 292 C 464 294 474 312 477 338 C 466 346 448 348 436 340 C 436 320 440 302 448 292 Z" fill="url(#f-choli)" stroke="@BSO@" stroke-width="2.2" stroke-linejoin="round"/>
  <path d="M 297 336 C 308 345 326 346 338 338 M 477 336 C 466 345 448 346 436 338" fill="none" stroke="url(#gold)" stroke-width="4" stroke-linecap="round"/>
  <path d="{NECKLINE}" fill="none" stroke="#8A5A10" stroke-width="7" stroke-linecap="round"/>
  <path d="{NECKLINE}" fill="none" stroke="url(#gold)" stroke-width="4.5" stroke-linecap="round"/>
  <path d="M 346 378 C 366 386 404 386 424 378" fill="none" stroke="@BSO@" stroke-width="2" opacity="0.35"/>
''', pal)
    if name == 'waistband':
        return P('''
  <!-- waistband -->
  <path d="M 346 424 C 360 428 410 428 424 424 L 424 440 C 410 444 360 444 346 440 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.8"/>
  <g fill="url(#ruby)" stroke="#7A0C24" stroke-width="0.8"><circle cx="360" cy="433" r="2.6"/><circle cx="385" cy="434.5" r="3"/><circle cx="410" cy="433" r="2.6"/></g>
''', pal)
    raise ValueError(f'no body piece {name!r}')


def body(pal, pieces=BODY_ORDER):
    """lehenga, feet, arms, neck and choli"""
    return ''.join(piece(n, pal) for n in pieces)


def hands(pal):
    """the hands of her pose (POSE: 'posy' by default) and what they hold"""
    return Q.hands(pal, pal.get('POSE', 'posy'))


def jewels_fb(pal=None):
    """her necklace (NECKL in her table: 'haar' by default), the armlet on her left upper arm where the
    sleeve leaves it bare, and the bangles at her wrists"""
    pal = pal or {}
    s = O.necklace(pal.get('NECKL', 'haar'))
    if pal.get('CUT', 'aline') == 'aline':
        s += ARMLET
    return s + Q.bangles(pal.get('POSE', 'posy'))


ARMLET = '''
  <!-- armlet on her left upper arm (471, 388) -->
  <g transform="translate(471 388) rotate(-12)">
    <rect x="-15" y="-5" width="30" height="10" rx="4" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.4"/>
    <path d="M -15 -1 L 15 -1" stroke="#FFF3B8" stroke-width="1.2" opacity="0.8"/>
    <path d="M 0 -10 C 7 -10 10 -5 10 0 C 10 5 7 10 0 10 C -7 10 -10 5 -10 0 C -10 -5 -7 -10 0 -10 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.2"/>
    <circle r="5" fill="url(#ruby)" stroke="#7A0C24" stroke-width="0.8"/>
    <path d="M 0 10 L 0 22" stroke="#C7861A" stroke-width="1.6"/>
    <circle cy="24" r="2.6" fill="url(#pearl)" stroke="#C9B79A" stroke-width="0.6"/>
  </g>
'''


def back_dupatta(pal):
    """the dupatta behind her: over her left shoulder and behind that arm, or (DUPATTA 'cape') round her
    back behind both arms"""
    if pal.get('DUPATTA') == 'cape':
        return O.cape_back(pal)
    return P(f'''
  <!-- dupatta falling behind her left arm -->
  <path d="{DUP_BACK}" fill="url(#f-dupatta)" opacity="0.92" stroke="@DPO@" stroke-width="2.2" stroke-linejoin="round"/>
  <path d="{DUP_BACK}" fill="url(#f-butis)" opacity="0.8"/>
  <path d="M 518 866 C 498 700 482 540 468 420" fill="none" stroke="url(#gold)" stroke-width="5"/>
  <path d="M 500 420 C 514 560 530 700 546 846" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.3"/>
  <path d="M 518 866 C 528 872 542 870 552 858" fill="none" stroke="url(#gold)" stroke-width="5" stroke-linecap="round"/>
''', pal)


def front_dupatta(pal):
    """the dupatta's front end: hanging from her right forearm, or (DUPATTA 'cape') from both elbows"""
    if pal.get('DUPATTA') == 'cape':
        return O.cape_front(pal)
    return P(f'''
  <path d="{DUP_FRONT}" fill="url(#f-dupatta)" opacity="0.82" stroke="@DPO@" stroke-width="2.2" stroke-linejoin="round"/>
  <path d="{DUP_FRONT}" fill="url(#f-butis)" opacity="0.8"/>
  <path d="M 220 862 C 226 800 236 720 248 640 C 258 572 272 506 292 456" fill="none" stroke="url(#gold)" stroke-width="5"/>
  <path d="{DUP_FRONT_END}" fill="none" stroke="#8A5A10" stroke-width="9" stroke-linecap="round"/>
  <path d="{DUP_FRONT_END}" fill="none" stroke="url(#gold)" stroke-width="6" stroke-linecap="round"/>
  <path d="M 306 500 C 292 580 276 680 262 800" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.35"/>
  <path d="M 318 506 C 302 590 290 690 278 820 M 286 500 C 270 580 256 680 246 820" fill="none" stroke="@DPO@" stroke-width="2.6" stroke-linecap="round" opacity="0.35"/>
  <g fill="url(#pearl)" stroke="#C9B79A" stroke-width="0.6"><circle cx="224" cy="872" r="2.6"/><circle cx="236" cy="876" r="2.6"/><circle cx="249" cy="876" r="2.6"/><circle cx="261" cy="872" r="2.6"/></g>
''', pal)


EYE_SCALE = 1.15
"""the full figure's eyes are drawn this much bigger than the close-up's, each about its own centre, so
they still read as big eyes at the figure's size"""


def big_eyes(svg, k=EYE_SCALE):
    """an eye-region drawing (close-up sheet units) with each eye enlarged k times about its centre; the
    two halves are cut at the middle of the face so each eye scales on its own"""
    out = ''
    for cx, (x0, x1) in ((293, (0, 383.5)), (474, (383.5, 768))):
        out += (f'<g clip-path="url(#f-half{int(x0)})"><g transform="translate({cx} 412) scale({k}) translate({-cx} -412)">'
                f'{svg}</g></g>')
    return out


def face(bride, eyes='open'):
    """the close-up face and features without hair or ear jewellery (close-up sheet units); closed eyes
    swap the whites, irises and lashes for the lids, under the eye shadow. The eyes are EYE_SCALE times
    the close-up's and the brows sit a little higher to leave them room."""
    pal = bride.pal
    _, head_part = F._split_base(pal)
    if eyes == 'open':
        eye = F.eyeshadow(pal) + F.eye_white(pal) + F.irises(pal) + bride.lashes(pal)
    else:
        eye = F.closed_eyes(pal)
    brows = f'<g transform="translate(0 -6)">{bride.brows(pal)}</g>'
    return head_part + big_eyes(eye) + F.blush(pal) + brows + F.lips(pal) + F.bindi(pal) + F.nose_ring(pal)


def figure(bride, eyes='open'):
    """the whole full-body bride, back to front, in the figure canvas's sheet units"""
    pal, hair = bride.pal, bride.hair
    veiled = bool(hair.body_behind(pal))
    parts = [hair.body_behind(pal),
             '' if veiled else back_dupatta(pal),
             in_head(hair.head_back(pal)),
             body(pal),
             in_head(face(bride, eyes)),
             hair.body_front(pal),
             in_head(hair.head_front(pal)),
             in_head(F.earrings(pal) + F.tikka(pal)),
             jewels_fb(pal),
             '' if veiled else front_dupatta(pal),
             hands(pal)]
    return f'<g id="bride{bride.number}_fullbody">' + ''.join(parts) + '</g>'


# the gold motif woven over each bride's lehenga, one 34 x 34 tile: diamonds and dots (bride 1),
# little five-petal flowers (bride 2), paisley drops (bride 3)
BUTIS = {
    'diamond': ('<path d="M 9 3 L 12 9 L 9 15 L 6 9 Z" fill="#F7C948"/><circle cx="26" cy="26" r="2.4" fill="#F7C948"/>'
                '<circle cx="26" cy="9" r="1.3" fill="#FFE9A0"/>'),
    'flower': (''.join(f'<circle cx="{10 + 3.6 * c:.1f}" cy="{10 + 3.6 * s:.1f}" r="2.3" fill="#F7C948"/>'
                       for c, s in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81), (-0.95, -0.31)))
               + '<circle cx="10" cy="10" r="1.6" fill="#FFF3B8"/><circle cx="27" cy="27" r="1.8" fill="#F7C948"/>'),
    'paisley': ('<path d="M 10 3 C 16 5 17 13 12 17 C 9 19 5 18 5 14 C 5 11 8 10 10 11 C 11 9 11 6 10 3 Z" fill="#F7C948"/>'
                '<circle cx="9" cy="14" r="1.3" fill="#FFF3B8"/><circle cx="26" cy="26" r="2" fill="#F7C948"/><circle cx="26" cy="9" r="1.2" fill="#FFE9A0"/>'),
}


def fb_defs(pal):
    """the full figure's paint servers in a person's colours (the lehenga motif defaults to diamonds)"""
    return P(FB_DEFS, dict(pal, BUTI=BUTIS[pal.get('BUTI', 'diamond')]))


def defs(bride):
    return GOLD_DEFS + MARIGOLDS + F.defs(bride.pal) + F.extra_defs() + fb_defs(bride.pal)
