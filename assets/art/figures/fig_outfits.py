"""The outfits of brides 2 and 3 and the jewellery that sets the three brides apart, in the 768 x 1024
sheet units of the full figure (y down). Bride 1's A-line lehenga is fig_bride's own (the dress-up
dresses over it); these share its landmarks: shoulders at 286-300, the waist at 424-440 (x 346-424),
the hem about 950-990, juttis 980-1002, and they keep within x 198-572 so a bride never reaches into
her neighbour on the character screen.

- 'flare' (bride 2): a full circle lehenga that flares from the waist into radiating kalis, with a broad
  gold border of little flowers over a scalloped hem edged in gold and pearls; a choli with elbow-length
  sleeves that end in a gold-scalloped bell.
- 'jacket' (bride 3): a long jacket (anarkali) that opens in a V below the waist and flares to the knee
  with a gold zari border, over a three-tiered skirt banded in gold; full sleeves to the wrist.
Necklaces: 'haar' (choker and a long haar with a ruby drop, bride 1), 'rani' (a pearl choker and three
long strands of gold and pearl to an emerald pendant, bride 2), 'collar' (a broad gold collar fringed
with ruby drops, bride 3)."""

import math

from fig_paint import P, mirror
import fig_pose as Q


def _pts(path_pts):
    return ' '.join(f'{x:.1f} {y:.1f}' for x, y in path_pts)


# ------------------------------------------------------------------ bride 2: the flared lehenga
FLARE_L = 'M 347 432 C 318 468 272 516 258 566 C 240 628 214 760 206 860 C 202 900 200 930 198 946'
FLARE_R = 'M 572 946 C 570 930 568 900 564 860 C 556 760 530 628 512 566 C 498 516 452 468 423 432'
HEM_X0, HEM_X1, HEM_Y, HEM_SAG, SCALLOPS = 198, 572, 946, 30, 13


def _hem_at(t, lift=0.0):
    """the point at t (0 = her right, 1 = her left) along the flared hem's base line, lift units up"""
    return HEM_X0 + t * (HEM_X1 - HEM_X0), HEM_Y + HEM_SAG * math.sin(math.pi * t) - lift


def _scallop_edge(depth=15):
    """the scalloped hem from her right side to her left, as path commands after an M"""
    d = ''
    for i in range(SCALLOPS):
        (xa, ya), (xb, yb) = _hem_at(i / SCALLOPS), _hem_at((i + 1) / SCALLOPS)
        d += f' Q {(xa + xb) / 2:.1f} {(ya + yb) / 2 + depth * 1.9:.1f} {xb:.1f} {yb:.1f}'
    return d


def _line_at(lift, t0=0.0, t1=1.0, n=24):
    pts = [_hem_at(t0 + (t1 - t0) * i / n, lift) for i in range(n + 1)]
    return 'M ' + ' L '.join(f'{x:.1f} {y:.1f}' for x, y in pts)


FLARE = FLARE_L + _scallop_edge() + ' L 572 946 ' + FLARE_R[FLARE_R.index('C'):] + ' Z'


def flare_skirt(pal):
    # kalis: panels radiating from the waist, every other one a shade lighter, seamed with gold
    n = 12
    panels, seams = [], []
    for i in range(n):
        xa, xb = 350 + 70 * i / n, 350 + 70 * (i + 1) / n
        (ha, ya), (hb, yb) = _hem_at(i / n), _hem_at((i + 1) / n)
        if i % 2 == 0:
            panels.append(f'M {xa:.1f} 436 L {xb:.1f} 436 L {hb:.1f} {yb + 30:.1f} L {ha:.1f} {ya + 30:.1f} Z')
        if i:
            seams.append(f'M {xa:.1f} 438 L {ha:.1f} {ya + 4:.1f}')
    flowers = ''
    m = 15
    for i in range(m):
        x, y = _hem_at((i + 0.5) / m, 20)
        flowers += (f'<g transform="translate({x:.1f} {y:.1f})">'
                    + ''.join(f'<circle cx="{4.2 * math.cos(a):.1f}" cy="{4.2 * math.sin(a):.1f}" r="3" fill="@BSB@"/>'
                              for a in [k * 2 * math.pi / 5 - math.pi / 2 for k in range(5)])
                    + '<circle r="2.4" fill="url(#goldBall)"/></g>')
    drops = ''
    for i in range(1, SCALLOPS):
        x, y = _hem_at(i / SCALLOPS)
        drops += (f'<path d="M {x:.1f} {y + 1:.1f} L {x:.1f} {y + 7:.1f}" stroke="#C7861A" stroke-width="1.4"/>'
                  f'<circle cx="{x:.1f}" cy="{y + 10:.1f}" r="3.4" fill="url(#pearl)" stroke="#C9B79A" stroke-width="0.7"/>')
    return P(f'''
  <!-- flared lehenga -->
  <path d="{FLARE}" fill="@BSO@" opacity="0.3" transform="translate(6 10)" filter="url(#soft4)"/>
  <path d="{FLARE}" fill="url(#f-skirt)" stroke="@BSO@" stroke-width="2.6" stroke-linejoin="round"/>
  <clipPath id="f-flareClip"><path d="{FLARE}"/></clipPath>
  <g clip-path="url(#f-flareClip)">
    <path d="{' '.join(panels)}" fill="#FFFFFF" opacity="0.12"/>
    <path d="{FLARE}" fill="url(#f-butisBig)" opacity="0.7"/>
    <path d="{' '.join(seams)}" fill="none" stroke="#F4C03E" stroke-width="1.6" opacity="0.75"/>
    <path d="M 300 560 C 276 660 252 780 236 900" fill="none" stroke="#FFFFFF" stroke-width="16" stroke-linecap="round" opacity="0.12" filter="url(#soft4)"/>
    <path d="M 470 520 C 500 640 530 780 560 960 L 600 960 L 600 520 Z" fill="@BSO@" opacity="0.3" filter="url(#soft8)"/>
    <!-- the broad border over the scallops -->
    <path d="{_line_at(12, n=30)}" fill="none" stroke="#8A5A10" stroke-width="42"/>
    <path d="{_line_at(12, n=30)}" fill="none" stroke="url(#gold)" stroke-width="38"/>
    <path d="{_line_at(33, n=30)}" fill="none" stroke="@BSO@" stroke-width="3" opacity="0.8"/>
    <path d="{_line_at(2, n=30)}" fill="none" stroke="#B8751A" stroke-width="3" stroke-dasharray="0 8" stroke-linecap="round"/>
  </g>
  {flowers}
  <!-- gold-edged scallops and a pearl at each point -->
  <path d="M {HEM_X0} {HEM_Y}{_scallop_edge()}" fill="none" stroke="#8A5A10" stroke-width="7" stroke-linejoin="round"/>
  <path d="M {HEM_X0} {HEM_Y}{_scallop_edge()}" fill="none" stroke="url(#gold)" stroke-width="4.4" stroke-linejoin="round"/>
  {drops}
''', pal)


SLEEVE_BELL_R = ('M 326 292 C 308 294 297 312 292 340 C 288 366 282 400 270 436 '
                 'C 284 448 306 449 322 440 C 321 410 325 378 331 350 C 335 330 337 306 326 292 Z')
SLEEVE_BELL_CUFF = 'M 270 436 C 284 448 306 449 322 440'


def _cuff_scallops(d_pts, r=3.2):
    return ''.join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="0.7"/>'
                   for x, y in d_pts)


def flare_choli(pal):
    from fig_bride import CHOLI, NECKLINE
    cuff_pts = [(272 + 10 * i, 438 + 8 * math.sin(math.pi * i / 5)) for i in range(6)]
    out = f'''
  <!-- choli with elbow-length bell sleeves -->
  <path d="{CHOLI}" fill="url(#f-choli)" stroke="@BSO@" stroke-width="2.4" stroke-linejoin="round"/>
  <path d="{CHOLI}" fill="url(#f-butis)" opacity="0.8"/>
  <path d="M 346 378 C 366 386 404 386 424 378" fill="none" stroke="@BSO@" stroke-width="2" opacity="0.35"/>'''
    for d, pts in ((SLEEVE_BELL_R, cuff_pts), (mirror(SLEEVE_BELL_R, Q.AXIS2), [(Q.AXIS2 - x, y) for x, y in cuff_pts])):
        cuff = SLEEVE_BELL_CUFF if d == SLEEVE_BELL_R else mirror(SLEEVE_BELL_CUFF, Q.AXIS2)
        out += f'''
  <path d="{d}" fill="url(#f-choli)" stroke="@BSO@" stroke-width="2.2" stroke-linejoin="round"/>
  <path d="{d}" fill="url(#f-butis)" opacity="0.8"/>
  <path d="{cuff}" fill="none" stroke="#8A5A10" stroke-width="7" stroke-linecap="round"/>
  <path d="{cuff}" fill="none" stroke="url(#gold)" stroke-width="4.5" stroke-linecap="round"/>
  {_cuff_scallops(pts)}'''
    out += f'''
  <path d="M 300 330 C 296 360 292 392 288 420" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.25"/>
  <!-- a neckline of gold set with pearls -->
  <path d="{NECKLINE}" fill="none" stroke="#8A5A10" stroke-width="7" stroke-linecap="round"/>
  <path d="{NECKLINE}" fill="none" stroke="url(#gold)" stroke-width="4.5" stroke-linecap="round"/>
  <path d="M 354 296 C 362 308 372 318 385 320 C 398 318 408 308 416 296" fill="none" stroke="#FFFDF6" stroke-width="3" stroke-dasharray="0 6" stroke-linecap="round"/>'''
    return P(out, pal)


def flare_waistband(pal):
    # a belt of gold links with a jewelled clasp
    links = ''.join(f'<rect x="{x - 4}" y="427" width="8" height="10" rx="2.5" fill="url(#gold)" stroke="#8A5A10" stroke-width="0.9"/>'
                    for x in range(352, 422, 9))
    return P(f'''
  <!-- a belt of gold links -->
  <path d="M 346 426 C 360 430 410 430 424 426 L 424 438 C 410 442 360 442 346 438 Z" fill="@BSO@" opacity="0.6"/>
  {links}
  <path d="M 385 426 C 394 426 398 432 398 436 C 398 442 392 446 385 450 C 378 446 372 442 372 436 C 372 432 376 426 385 426 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.2"/>
  <circle cx="385" cy="437" r="4.2" fill="url(#emerald)" stroke="#0C5A37" stroke-width="0.7"/>
  <g fill="url(#pearl)" stroke="#C9B79A" stroke-width="0.6"><circle cx="385" cy="454" r="2.6"/><circle cx="375" cy="449" r="2"/><circle cx="395" cy="449" r="2"/></g>
''', pal)


# ------------------------------------------------------------------ bride 3: long jacket over tiers
def _tier(top, bottom, half_top, half_bot, sag, waves=9):
    """one tier of the skirt: straight sides and a softly ruffled, sagging lower edge"""
    xl, xr = 385 - half_bot, 385 + half_bot
    d = f'M {385 - half_top} {top} L {xl} {bottom}'
    for i in range(waves):
        t0, t1 = i / waves, (i + 1) / waves
        xa, xb = xl + (xr - xl) * t0, xl + (xr - xl) * t1
        ya, yb = bottom + sag * math.sin(math.pi * t0), bottom + sag * math.sin(math.pi * t1)
        d += f' Q {(xa + xb) / 2:.1f} {(ya + yb) / 2 + 7:.1f} {xb:.1f} {yb:.1f}'
    d += f' L {385 + half_top} {top} Z'
    edge = ' '.join(f'{xl + (xr - xl) * i / 24:.1f},{bottom + sag * math.sin(math.pi * i / 24) - 4:.1f}' for i in range(25))
    return d, edge


TIERS = [(884, 962, 156, 176, 18), (800, 880, 142, 160, 16), (700, 798, 124, 144, 14)]
JACKET_L = ('M 348 424 C 328 500 288 610 250 730 C 244 748 240 760 238 770 '
            'C 274 788 322 796 358 798 L 383 446 C 372 440 358 432 348 424 Z')
JACKET_OPEN_L = 'M 358 798 L 383 446'
JACKET_HEM_L = 'M 238 770 C 274 788 322 796 358 798'


def jacket_skirt(pal):
    out = '''
  <!-- tiered skirt under the jacket -->'''
    for top, bottom, ht, hb, sag in TIERS:
        d, edge = _tier(top, bottom, ht, hb, sag)
        out += f'''
  <path d="{d}" fill="url(#f-skirt)" stroke="@BSO@" stroke-width="2.4" stroke-linejoin="round"/>
  <path d="{d}" fill="#FFFFFF" opacity="0.16"/>
  <path d="{d}" fill="url(#f-butis)" opacity="0.7"/>
  <polyline points="{edge}" fill="none" stroke="#8A5A10" stroke-width="8" stroke-linejoin="round"/>
  <polyline points="{edge}" fill="none" stroke="url(#gold)" stroke-width="5" stroke-linejoin="round"/>
  <polyline points="{edge}" fill="none" stroke="#FFFDF6" stroke-width="2" stroke-dasharray="0 7" stroke-linecap="round" opacity="0.9"/>'''
    jr = mirror(JACKET_L, Q.AXIS2 - 2)   # her left panel, mirrored about x = 386
    motifs = ''
    for i in range(9):
        t = (i + 0.5) / 9
        x = 244 + t * (528 - 244)
        y = 772 + 26 * math.sin(math.pi * t) - 16
        if abs(x - 386) < 26:
            continue
        motifs += (f'<g transform="translate({x:.1f} {y:.1f})"><path d="M 0 -6 C 4 -4 5 1 2 4 C 0 6 -3 5 -4 3 C -4 0 -2 -1 0 -2 C 1 -3 1 -5 0 -6 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="0.7"/>'
                   f'<circle cx="-0.5" cy="1.6" r="1.2" fill="#FFFFFF"/></g>')
    for d, hem, opening in ((JACKET_L, JACKET_HEM_L, JACKET_OPEN_L),
                            (jr, mirror(JACKET_HEM_L, Q.AXIS2 - 2), mirror(JACKET_OPEN_L, Q.AXIS2 - 2))):
        out += f'''
  <path d="{d}" fill="@BSO@" opacity="0.25" transform="translate(4 8)" filter="url(#soft4)"/>
  <path d="{d}" fill="url(#f-skirt)" stroke="@BSO@" stroke-width="2.6" stroke-linejoin="round"/>
  <path d="{d}" fill="url(#f-butisBig)" opacity="0.85"/>
  <path d="{hem}" fill="none" stroke="#8A5A10" stroke-width="16" stroke-linecap="round"/>
  <path d="{hem}" fill="none" stroke="url(#gold)" stroke-width="12" stroke-linecap="round"/>
  <path d="{opening}" fill="none" stroke="#8A5A10" stroke-width="10" stroke-linecap="round"/>
  <path d="{opening}" fill="none" stroke="url(#gold)" stroke-width="7" stroke-linecap="round"/>
  <path d="{opening}" fill="none" stroke="#FFFDF6" stroke-width="2.2" stroke-dasharray="0 8" stroke-linecap="round"/>'''
    out += f'''
  <g fill="none" stroke="@BSO@" stroke-width="2.2" opacity="0.3"><path d="M 352 470 C 330 560 300 660 276 770 M 418 470 C 440 560 470 660 494 770"/></g>
  <path d="M 470 520 C 494 600 516 690 536 772 L 520 790 C 500 700 478 610 452 520 Z" fill="@BSO@" opacity="0.3" filter="url(#soft8)"/>
  <path d="M 310 560 C 296 620 282 690 270 760" fill="none" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round" opacity="0.14" filter="url(#soft4)"/>
  {motifs}'''
    return P(out, pal)


def jacket_sleeves(pal, pose):
    """full sleeves to the wrist: the arms in the jacket's cloth, with a gold cuff"""
    out = Q.arms(pal, pose, fill='url(#f-sleeve)', stroke='@BSO@')
    r, l = Q.arm_paths(pose)
    out += P(f'<path d="{r}" fill="url(#f-butis)" opacity="0.7"/><path d="{l}" fill="url(#f-butis)" opacity="0.7"/>', pal)
    cuff = 'M 335 516 L 347 501'
    for c in (cuff, mirror(cuff, Q.AXIS2)):
        out += (f'<path d="{c}" stroke="#8A5A10" stroke-width="13" stroke-linecap="round"/>'
                f'<path d="{c}" stroke="url(#gold)" stroke-width="10" stroke-linecap="round"/>')
    return out


def jacket_choli(pal):
    from fig_bride import CHOLI, NECKLINE
    caps = ('M 326 292 C 312 294 303 306 300 322 C 310 328 324 330 334 324 C 334 310 332 300 326 292 Z')
    buttons = ''.join(f'<circle cx="385" cy="{y}" r="2.6" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="0.7"/>' for y in (336, 356, 376, 396))
    return P(f'''
  <!-- the jacket's bodice, with round sleeve heads and a row of gold buttons -->
  <path d="{CHOLI}" fill="url(#f-choli)" stroke="@BSO@" stroke-width="2.4" stroke-linejoin="round"/>
  <path d="{CHOLI}" fill="url(#f-butis)" opacity="0.8"/>
  <path d="{caps}" fill="url(#f-choli)" stroke="@BSO@" stroke-width="2.2" stroke-linejoin="round"/>
  <path d="{mirror(caps, Q.AXIS2)}" fill="url(#f-choli)" stroke="@BSO@" stroke-width="2.2" stroke-linejoin="round"/>
  <path d="M 300 322 C 310 328 324 330 334 324 M 474 322 C 464 328 450 330 440 324" fill="none" stroke="url(#gold)" stroke-width="3.4" stroke-linecap="round"/>
  <path d="M 385 320 L 385 424" stroke="#8A5A10" stroke-width="5"/>
  <path d="M 385 320 L 385 424" stroke="url(#goldH)" stroke-width="3"/>
  {buttons}
  <path d="{NECKLINE}" fill="none" stroke="#8A5A10" stroke-width="8" stroke-linecap="round"/>
  <path d="{NECKLINE}" fill="none" stroke="url(#gold)" stroke-width="5.5" stroke-linecap="round"/>
  <path d="{NECKLINE}" fill="none" stroke="#FFFDF6" stroke-width="2" stroke-dasharray="0 6" stroke-linecap="round"/>
''', pal)


def jacket_waistband(pal):
    # a high waist seam under the bust, in gold with mirror dots
    return P('''
  <path d="M 344 410 C 360 416 410 416 426 410" fill="none" stroke="#8A5A10" stroke-width="9" stroke-linecap="round"/>
  <path d="M 344 410 C 360 416 410 416 426 410" fill="none" stroke="url(#gold)" stroke-width="6.5" stroke-linecap="round"/>
  <path d="M 346 410 C 360 416 410 416 424 410" fill="none" stroke="#FFFFFF" stroke-width="2.2" stroke-dasharray="0 8" stroke-linecap="round"/>
''', pal)


CUTS = {
    'flare': {'skirt': flare_skirt, 'choli': flare_choli, 'waistband': flare_waistband},
    'jacket': {'skirt': jacket_skirt, 'choli': jacket_choli, 'waistband': jacket_waistband},
}


def piece(name, pal, cut):
    """the piece name of a cut, or None where the cut wears the shared one"""
    if name == 'arms' and cut == 'jacket':
        return jacket_sleeves(pal, pal.get('POSE', 'posy'))
    make = CUTS.get(cut, {}).get(name)
    return make(pal) if make else None


# ------------------------------------------------------------------ necklaces
def necklace(kind):
    if kind == 'rani':
        strands = ''
        for dy, bead in ((0, 2.6), (22, 2.8), (44, 3.0)):
            d = f'M 364 290 C 356 {320 + dy} 366 {344 + dy} 385 {350 + dy} C 404 {344 + dy} 414 {320 + dy} 406 290'
            strands += (f'<path d="{d}" fill="none" stroke="#8A5A10" stroke-width="{2 * bead + 1.6:.1f}" stroke-dasharray="0 {2 * bead + 2.4:.1f}" stroke-linecap="round"/>'
                        f'<path d="{d}" fill="none" stroke="{"url(#goldBall)" if dy != 22 else "#FFFDF6"}" stroke-width="{2 * bead:.1f}" stroke-dasharray="0 {2 * bead + 2.4:.1f}" stroke-linecap="round"/>')
        return f'''
  <!-- rani haar: a pearl choker and three long strands to an emerald pendant -->
  <path d="M 367 280 C 372 294 398 294 403 280" fill="none" stroke="#C9B79A" stroke-width="7" stroke-dasharray="0 6.4" stroke-linecap="round"/>
  <path d="M 367 280 C 372 294 398 294 403 280" fill="none" stroke="#FFFDF6" stroke-width="5.6" stroke-dasharray="0 6.4" stroke-linecap="round"/>
  {strands}
  <path d="M 385 386 C 395 386 401 394 401 402 C 401 412 393 418 385 424 C 377 418 369 412 369 402 C 369 394 375 386 385 386 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.3"/>
  <path d="M 385 391 C 391 391 395 396 395 402 C 395 408 390 412 385 415 C 380 412 375 408 375 402 C 375 396 379 391 385 391 Z" fill="url(#emerald)" stroke="#0C5A37" stroke-width="0.8"/>
  <circle cx="382" cy="398" r="1.6" fill="#FFFFFF" opacity="0.85"/>
  <circle cx="385" cy="428" r="2.8" fill="url(#pearl)" stroke="#C9B79A" stroke-width="0.6"/>
  <use xlink:href="#twinkle" transform="translate(396 388) scale(0.55)"/>'''
    if kind == 'collar':
        collar = 'M 364 282 C 366 304 374 316 385 318 C 396 316 404 304 406 282 C 398 290 392 292 385 292 C 378 292 372 290 364 282 Z'
        drops = ''.join(
            f'<path d="M {x:.1f} {y:.1f} C {x + 3:.1f} {y + 3:.1f} {x + 3:.1f} {y + 7:.1f} {x:.1f} {y + 9:.1f} C {x - 3:.1f} {y + 7:.1f} {x - 3:.1f} {y + 3:.1f} {x:.1f} {y:.1f} Z" fill="url(#ruby)" stroke="#7A0C24" stroke-width="0.6"/>'
            for x, y in ((366.5, 290), (370, 300), (375.5, 309), (394.5, 309), (400, 300), (403.5, 290)))
        return f'''
  <!-- a broad gold collar fringed with ruby drops -->
  {drops}
  <path d="{collar}" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.4" stroke-linejoin="round"/>
  <path d="M 368 286 C 372 300 378 308 385 310 C 392 308 398 300 402 286" fill="none" stroke="#B8751A" stroke-width="1.6" stroke-dasharray="0 4.4" stroke-linecap="round"/>
  <path d="M 385 308 C 393 308 396 314 396 320 C 396 326 391 330 385 333 C 379 330 374 326 374 320 C 374 314 377 308 385 308 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.2"/>
  <circle cx="385" cy="320" r="5.2" fill="url(#emerald)" stroke="#0C5A37" stroke-width="0.7"/>
  <circle cx="383" cy="318" r="1.4" fill="#FFFFFF" opacity="0.9"/>
  <path d="M 370 288 C 374 296 378 300 382 302" fill="none" stroke="#FFFFFF" stroke-width="1.4" stroke-linecap="round" opacity="0.7"/>
  <use xlink:href="#twinkle" transform="translate(396 310) scale(0.5)"/>'''
    # 'haar': a choker and a long haar with a ruby drop
    choker = 'M 368 282 C 374 296 396 296 402 282'
    haar = 'M 366 286 C 352 302 360 322 385 326 C 410 322 418 302 404 286'
    return f'''
  <!-- necklace -->
  <path d="{haar}" fill="none" stroke="#8A5A10" stroke-width="5" stroke-linecap="round"/>
  <path d="{haar}" fill="none" stroke="url(#gold)" stroke-width="3.2" stroke-linecap="round"/>
  {''.join(f'<circle cx="{x}" cy="{y}" r="3" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="0.8"/>' for x, y in [(358, 300), (366, 316), (404, 316), (412, 300)])}
  <path d="{choker}" fill="none" stroke="#8A5A10" stroke-width="8.5" stroke-linecap="round"/>
  <path d="{choker}" fill="none" stroke="url(#gold)" stroke-width="6" stroke-linecap="round"/>
  <circle cx="385" cy="293" r="3" fill="url(#emerald)" stroke="#0C5A37" stroke-width="0.7"/>
  <path d="M 385 318 C 393 318 397 324 397 330 C 397 337 391 341 385 344 C 379 341 373 337 373 330 C 373 324 377 318 385 318 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.3"/>
  <path d="M 385 323 C 390 323 392 327 392 331 C 392 335 388 338 385 339 C 382 338 378 335 378 331 C 378 327 380 323 385 323 Z" fill="url(#ruby)" stroke="#7A0C24" stroke-width="0.8"/>
  <circle cx="382.5" cy="328" r="1.4" fill="#FFFFFF" opacity="0.85"/>
  <use xlink:href="#twinkle" transform="translate(394 320) scale(0.55)"/>'''


# ------------------------------------------------------------------ bride 3's dupatta: round her back
CAPE = ('M 330 298 C 298 302 272 330 262 382 C 252 436 246 520 244 600 C 242 660 246 708 256 744 '
        'L 514 744 C 524 708 528 660 526 600 C 524 520 518 436 508 382 C 498 330 472 302 440 298 Z')
CAPE_EDGE_R = 'M 330 298 C 298 302 272 330 262 382 C 252 436 246 520 244 600 C 242 660 246 708 256 744'


def cape_back(pal):
    """the dupatta round her back: a sheer coral drape seen behind both arms, gold-edged, falling behind
    the jacket to the knee"""
    streaks = 'M 270 400 C 262 470 256 560 254 680 M 282 380 C 276 460 272 560 272 700'
    return P(f'''
  <!-- dupatta round her back, seen behind her arms -->
  <path d="{CAPE}" fill="url(#f-dupatta)" opacity="0.9" stroke="@DPO@" stroke-width="2.2" stroke-linejoin="round"/>
  <path d="{CAPE}" fill="url(#f-butis)" opacity="0.7"/>
  <path d="{streaks}" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.35"/>
  <path d="{mirror(streaks, Q.AXIS2)}" fill="none" stroke="@DPO@" stroke-width="4" stroke-linecap="round" opacity="0.3"/>
  <g fill="none" stroke-linecap="round">
    <path d="{CAPE_EDGE_R}" stroke="#8A5A10" stroke-width="8"/><path d="{mirror(CAPE_EDGE_R, Q.AXIS2)}" stroke="#8A5A10" stroke-width="8"/>
    <path d="{CAPE_EDGE_R}" stroke="url(#gold)" stroke-width="5"/><path d="{mirror(CAPE_EDGE_R, Q.AXIS2)}" stroke="url(#gold)" stroke-width="5"/>
  </g>
''', pal)


def cape_front(pal):
    """nothing of the drape comes in front of her: the garland and the jacket's opening stay clear"""
    return ''
