"""The three brides' hairstyles on the close-up sheet, and the pieces the full figures reuse: a braid over
her right shoulder (bride 1), a bun high behind her left ear wound with a gajra of jasmine, under a
sheer veil (bride 2), open waves over both shoulders (bride 3). The hair behind the head is masked by
the face, neck and clothes, so it may lie over every other layer and still read as behind."""

from fig_paint import P
from fig_face import BACKHAIR, SWEEP_L, SWEEP_R, LOCK_R

def _braid(pts, w0, w1, h, fill, stroke, sheen):
    n = len(pts)
    lobes, shines = [], []
    for i, (x, y) in enumerate(pts):
        w = w0 + (w1 - w0) * i / (n - 1)
        s = 1 if i % 2 == 0 else -1
        tx, ty = x - s * w * 0.42, y - h * 0.55
        bx, by = x + s * w * 0.30, y + h * 0.55
        d = (f'M {tx:.1f} {ty:.1f} C {x + s*w*0.55:.1f} {y - h*0.6:.1f} {x + s*w*0.72:.1f} {y + h*0.15:.1f} {bx:.1f} {by:.1f} '
             f'C {x - s*w*0.45:.1f} {y + h*0.45:.1f} {x - s*w*0.70:.1f} {y - h*0.10:.1f} {tx:.1f} {ty:.1f} Z')
        lobes.append(f'<path d="{d}"/>')
        shines.append(f'<path d="M {x - s*w*0.18:.1f} {y - h*0.30:.1f} C {x + s*w*0.22:.1f} {y - h*0.28:.1f} {x + s*w*0.32:.1f} {y - h*0.02:.1f} {x + s*w*0.22:.1f} {y + h*0.16:.1f}"/>')
    return (f'<g fill="{fill}" stroke="{stroke}" stroke-width="2.6" stroke-linejoin="round">' + ''.join(lobes) + '</g>'
            f'<g fill="none" stroke="{sheen}" stroke-width="3.6" stroke-linecap="round" opacity="0.75">' + ''.join(shines) + '</g>')


HEAD_T = 'translate(383 170) scale(0.38) translate(-383.5 -412)'
"""the full figures' head transform: the close-up head scaled by 0.38 about the eye midpoint, so the
eyes land on game (383, 854)"""


def _fill(s, pal):
    return P(P(s, dict(BACKHAIR=BACKHAIR, SWEEP_L=SWEEP_L, SWEEP_R=SWEEP_R, LOCK_R=LOCK_R)), pal)


# ------------------------------------------------------------------ bride 1: centre parting and a braid
B1_BACK = '''    <path d="@BACKHAIR@" fill="url(#c-hairBack)" stroke="@HRO@" stroke-width="3" stroke-linejoin="round"/>
    <g fill="none" stroke="@HRS@" stroke-width="3.5" stroke-linecap="round" opacity="0.4">
      <path d="M 596 380 C 602 470 594 560 608 660"/><path d="M 580 520 C 584 600 586 660 598 740"/>
      <path d="M 172 380 C 166 470 174 560 162 660"/>
    </g>
'''
B1_TASSEL = '''  <g stroke-linecap="round">
    <path d="M 207 852 L 207 866" stroke="#C7861A" stroke-width="5"/>
    <g stroke="#C8163E" stroke-width="3.4"><path d="M 207 884 L 193 922"/><path d="M 207 884 L 200 926"/><path d="M 207 884 L 207 928"/><path d="M 207 884 L 214 926"/><path d="M 207 884 L 221 922"/></g>
  </g>
  <path d="M 193 886 C 193 872 200 864 207 864 C 214 864 221 872 221 886 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.6"/>
  <circle cx="207" cy="862" r="5.4" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1"/>
'''
B1_TOP = '''  <!-- the two sweeps of a centre parting; her left one is tucked behind the ear -->
  <path d="@SWEEP_L@" fill="url(#c-hair)" stroke="@HRO@" stroke-width="3" stroke-linejoin="round"/>
  <g mask="url(#c-earFront)">
    <path d="@SWEEP_R@" fill="url(#c-hair)" stroke="@HRO@" stroke-width="3" stroke-linejoin="round"/>
  </g>
  <g clip-path="url(#c-sweepClip)">
    <g mask="url(#c-earFront)">
    <g fill="@HRO@" opacity="0.4" filter="url(#soft2)">
      <path d="M 362 170 C 312 184 276 222 260 282 C 254 300 252 318 252 332 C 266 272 300 218 366 190 Z"/>
      <path d="M 296 140 C 236 178 204 244 192 336 C 208 258 240 196 304 154 Z"/>
      <path d="M 406 170 C 456 184 492 222 508 282 C 514 300 516 318 516 332 C 502 272 468 218 402 190 Z"/>
      <path d="M 472 140 C 532 178 564 244 576 336 C 560 258 528 196 464 154 Z"/>
    </g>
    <path d="M 372 114 C 306 122 244 170 222 250 C 216 270 218 290 222 300 C 236 246 278 192 346 164 C 362 156 372 138 372 114 Z" fill="url(#c-sheenL)"/>
    <path d="M 396 114 C 462 122 524 170 546 250 C 552 270 550 290 546 300 C 532 246 490 192 422 164 C 406 156 396 138 396 114 Z" fill="url(#c-sheenR)"/>
    <g fill="none" stroke="#FFFFFF" stroke-width="2.4" stroke-linecap="round" opacity="0.4">
      <path d="M 346 132 C 304 146 270 178 252 222"/><path d="M 422 132 C 464 146 498 178 516 222"/>
    </g>
    <g fill="none" stroke="@HRO@" stroke-width="2" stroke-linecap="round" opacity="0.32"><path d="M 378 150 C 320 158 264 200 240 270"/><path d="M 390 150 C 448 158 504 200 528 270"/><path d="M 376 196 C 320 204 270 240 248 300"/><path d="M 392 196 C 448 204 498 240 520 300"/><path d="M 372 232 C 316 238 262 272 232 334"/><path d="M 396 232 C 452 238 506 272 536 334"/><path d="M 370 118 C 300 126 230 180 204 280"/><path d="M 398 118 C 468 126 538 180 564 280"/><path d="M 352 120 C 280 140 214 210 194 330"/><path d="M 416 120 C 488 140 554 210 574 330"/></g>
    <g fill="none" stroke="@HRS@" stroke-width="1.6" stroke-linecap="round" opacity="0.35" transform="translate(6 4)"><path d="M 378 150 C 320 158 264 200 240 270"/><path d="M 390 150 C 448 158 504 200 528 270"/><path d="M 376 196 C 320 204 270 240 248 300"/><path d="M 392 196 C 448 204 498 240 520 300"/><path d="M 372 232 C 316 238 262 272 232 334"/><path d="M 396 232 C 452 238 506 272 536 334"/><path d="M 370 118 C 300 126 230 180 204 280"/><path d="M 398 118 C 468 126 538 180 564 280"/><path d="M 352 120 C 280 140 214 210 194 330"/><path d="M 416 120 C 488 140 554 210 574 330"/></g>
    </g>
  </g>
  <!-- parting -->
  <path d="M 384 110 L 384 250" stroke="@SKC@" stroke-width="3" stroke-linecap="round"/>
  <!-- baby hairs keep the hairline soft -->
  <g fill="none" stroke="@HRD@" stroke-width="1.7" stroke-linecap="round" opacity="0.85">
    <path d="M 222 330 C 217 344 215 358 216 370"/><path d="M 229 316 C 223 328 220 340 220 350"/>
    <path d="M 546 330 C 551 344 553 358 552 370"/><path d="M 539 316 C 545 328 548 340 548 350"/>
  </g>
'''
B1_LOCK = '''  <!-- a long lock over her left shoulder, from behind the ear -->
  <path d="@LOCK_R@" fill="url(#c-hair)" stroke="@HRO@" stroke-width="2.6" stroke-linejoin="round"/>
  <path d="M 590 480 C 600 520 596 560 596 600 C 598 650 622 690 638 730" fill="none" stroke="@HRS@" stroke-width="3.4" stroke-linecap="round" opacity="0.7"/>
  <path d="M 604 590 C 610 630 628 664 644 700" fill="none" stroke="@HRO@" stroke-width="1.8" stroke-linecap="round" opacity="0.45"/>
'''
B1_ROSE = '''  <!-- a rose tucked into the hair above her right ear -->
  <use xlink:href="#rose" transform="translate(196 318) rotate(-20) scale(1.5)"/>
  <g fill="url(#pearl)" stroke="#C9B79A" stroke-width="0.7"><circle cx="222" cy="300" r="5"/><circle cx="178" cy="344" r="5"/></g>
'''


def _braid_closeup():
    pts = [(178, 520), (181, 564), (186, 608), (192, 652), (198, 696), (203, 740), (206, 784), (207, 828)]
    braid = _braid(pts, 54, 40, 50, 'url(#c-hair)', '@HRO@', '@HRS@')
    jas = ''.join(f'<use xlink:href="#jasmine" transform="translate({x - 30} {y + 6}) scale(1.25)"/>' for x, y in pts[:-1])
    return '  <!-- braid over her right shoulder -->\n' + braid + jas + B1_TASSEL


def _braid_body():
    """the same braid drawn at body scale (sheet units of the 768 x 1024 figure canvas)"""
    pts = [(318, 222), (320, 246), (324, 270), (328, 294), (331, 318), (334, 342), (336, 366), (337, 390), (338, 414)]
    b = (_braid(pts, 26, 18, 25, 'url(#f-hair)', '@HRO@', '@HRS@')
         .replace('stroke-width="2.6"', 'stroke-width="1.8"').replace('stroke-width="3.6"', 'stroke-width="2.2"'))
    jas = ''.join(f'<use xlink:href="#jasmine" transform="translate({x - 15} {y + 3}) scale(0.62)"/>' for x, y in pts[1:-1:2])
    tassel = '''
  <path d="M 338 428 L 338 436" stroke="#C7861A" stroke-width="3"/>
  <g stroke="#C8163E" stroke-width="2.2" stroke-linecap="round"><path d="M 338 446 L 330 468"/><path d="M 338 446 L 335 470"/><path d="M 338 446 L 341 470"/><path d="M 338 446 L 346 468"/></g>
  <path d="M 330 447 C 330 439 334 435 338 435 C 342 435 346 439 346 447 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.2"/>'''
    return b + jas + tassel


# ------------------------------------------------------------------ brides 2 and 3: a smooth top over the scalp
TOP = ('M 188 438 C 166 422 154 386 156 340 C 160 224 246 108 384 102 C 522 108 608 224 612 340 '
       'C 614 386 602 422 580 438 C 568 430 562 418 561 402 C 559 358 547 320 523 292 '
       'C 489 262 440 252 384 254 C 328 252 279 262 245 292 C 221 320 209 358 207 402 C 206 418 200 430 188 438 Z')


def top_hair(part_x, slant=12):
    """the smooth top over the scalp, parted at part_x, the parting leaning slant to her left by the
    hairline; clumps, sheen and strands follow the parting"""
    sl = ['M {p} 150 C 330 158 264 200 240 270', 'M {p} 196 C 326 204 270 240 248 300', 'M {p} 120 C 300 126 230 180 204 280']
    sr = ['M {p} 150 C 440 158 504 200 528 270', 'M {p} 196 C 442 204 498 240 520 300', 'M {p} 120 C 468 126 538 180 564 280']
    strands = ''.join(f'<path d="{d.format(p=part_x)}"/>' for d in sl + sr)
    return f'''
  <path d="{TOP}" fill="url(#c-hair)" stroke="@HRO@" stroke-width="3" stroke-linejoin="round"/>
  <clipPath id="v-topClip"><path d="{TOP}"/></clipPath>
  <g clip-path="url(#v-topClip)">
    <g fill="@HRO@" opacity="0.35" filter="url(#soft2)">
      <path d="M {part_x - 20} 170 C 312 184 276 222 260 282 C 254 300 252 318 252 332 C 266 272 300 218 {part_x - 16} 190 Z"/>
      <path d="M {part_x + 24} 170 C 456 184 492 222 508 282 C 514 300 516 318 516 332 C 502 272 468 218 {part_x + 20} 190 Z"/>
    </g>
    <path d="M {part_x - 10} 112 C {part_x - 80} 122 244 170 222 250 C 216 270 218 290 222 300 C 236 246 278 192 {part_x - 38} 164 C {part_x - 22} 156 {part_x - 10} 138 {part_x - 10} 112 Z" fill="url(#c-sheenL)"/>
    <path d="M {part_x + 10} 112 C {part_x + 90} 122 524 170 546 250 C 552 270 550 290 546 300 C 532 246 490 192 {part_x + 40} 164 C {part_x + 24} 156 {part_x + 10} 138 {part_x + 10} 112 Z" fill="url(#c-sheenR)"/>
    <g fill="none" stroke="@HRO@" stroke-width="2" stroke-linecap="round" opacity="0.32">{strands}</g>
    <g fill="none" stroke="#FFFFFF" stroke-width="2.4" stroke-linecap="round" opacity="0.35">
      <path d="M {part_x - 36} 132 C 304 146 270 178 252 222"/><path d="M {part_x + 40} 132 C 464 146 498 178 516 222"/>
    </g>
  </g>
  <path d="M {part_x} 108 C {part_x - slant / 6:g} 160 {part_x + slant / 3:g} 210 {part_x + slant} 252" fill="none" stroke="@SKC@" stroke-width="3" stroke-linecap="round"/>
  <g fill="none" stroke="@HRD@" stroke-width="1.7" stroke-linecap="round" opacity="0.85">
    <path d="M 222 330 C 217 344 215 358 216 370"/><path d="M 546 330 C 551 344 553 358 552 370"/>
  </g>'''


# bride 2: side parting, a bun high behind her left ear wound with jasmine, a sheer veil behind the head
VEIL = ('M 384 60 C 546 60 642 172 646 322 C 650 470 664 620 704 790 L 64 790 '
        'C 104 620 118 470 122 322 C 126 172 222 60 384 60 Z')
VEIL_EDGE = ('M 106 700 C 118 600 122 470 126 322 C 130 176 226 66 384 66 C 542 66 638 176 642 322 '
             'C 646 470 650 600 662 700')
VEIL_CROWN = 'M 196 210 C 240 120 312 84 384 82 C 456 84 528 120 572 210'
B2_BACKHAIR = ('M 384 100 C 522 100 610 194 610 330 C 610 420 604 470 592 520 C 584 556 566 584 540 598 '
               'C 480 614 290 614 228 598 C 202 584 184 556 176 520 C 164 470 158 420 158 330 C 158 194 246 100 384 100 Z')


def _b2_veil_closeup():
    return f'''
    <path d="{VEIL}" fill="url(#c-dupatta)" opacity="0.8" stroke="@DPO@" stroke-width="2.5"/>
    <path d="{VEIL}" fill="url(#c-butis)" opacity="0.6"/>
    <path d="M 150 420 C 140 540 130 640 110 760 M 618 420 C 628 540 640 640 660 760" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.35"/>
    <path d="{VEIL_EDGE}" fill="none" stroke="#8A5A10" stroke-width="13" stroke-linecap="round"/>
    <path d="{VEIL_EDGE}" fill="none" stroke="url(#gold)" stroke-width="9" stroke-linecap="round"/>
    <path d="{VEIL_EDGE}" fill="none" stroke="#B8751A" stroke-width="3" stroke-dasharray="0 9" stroke-linecap="round"/>'''


def _b2_backhair():
    return f'<path d="{B2_BACKHAIR}" fill="url(#c-hairBack)" stroke="@HRO@" stroke-width="3"/>'


BUN = (626, 548, 46)
"""bride 2's bun: centre and radius, low at the nape behind her left earring, its inner side tucked
under the back hair and behind the jaw and neck"""


def _b2_bun():
    """a knot of coiled hair in her own navy: three locks wound round each other, each a crescent with
    a dark groove and a shine along its back, and a gajra of white buds ringing it"""
    import math
    cx, cy, r = BUN

    def arc(rr, a0, a1, dx=0.0, dy=0.0, n=18):
        pts = [(cx + dx + rr * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
                cy + dy + rr * 0.86 * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]
        return 'M ' + ' L '.join(f'{x:.1f} {y:.1f}' for x, y in pts)

    # the locks: each winds most of the way round, starting further round and further in than the last
    locks = [(r * 0.98, 150, 400, 0, 0), (r * 0.68, 250, 520, 3, -2), (r * 0.38, 10, 300, 4, -3)]
    grooves = ''.join(f'<path d="{arc(rr, a0, a1, dx, dy)}"/>' for rr, a0, a1, dx, dy in locks[1:])
    grooves += f'<path d="{arc(r * 0.84, 200, 330, 1, 1)}"/>'
    shines = ''.join(f'<path d="{arc(rr - 6, a0 + 40, a0 + 170, dx, dy)}"/>' for rr, a0, a1, dx, dy in locks)
    ring = [(cx + (r + 3) * math.cos(math.radians(a)), cy + (r + 3) * 0.86 * math.sin(math.radians(a))) for a in range(0, 360, 24)]
    gajra = ''.join(f'<use xlink:href="#jasmine" transform="translate({x:.1f} {y:.1f}) rotate({i * 41 % 360}) scale(1.2)"/>'
                    for i, (x, y) in enumerate(ring))
    buds = ''.join(f'<ellipse cx="{cx + (r + 3) * math.cos(math.radians(a)):.1f}" cy="{cy + (r + 3) * 0.86 * math.sin(math.radians(a)):.1f}" rx="3.4" ry="4.6" '
                   f'transform="rotate({a + 90} {cx + (r + 3) * math.cos(math.radians(a)):.1f} {cy + (r + 3) * 0.86 * math.sin(math.radians(a)):.1f})"/>'
                   for a in range(12, 360, 24))
    return f'''
    <ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{r * 0.86:.1f}" fill="url(#c-hair)" stroke="@HRO@" stroke-width="3"/>
    <clipPath id="v-bunClip"><ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{r * 0.86:.1f}"/></clipPath>
    <g clip-path="url(#v-bunClip)">
      <ellipse cx="{cx - 8}" cy="{cy - 10}" rx="{r * 0.8:.1f}" ry="{r * 0.6:.1f}" fill="url(#c-sheenL)" opacity="0.5"/>
      <g fill="none" stroke="@HRO@" stroke-width="3.2" stroke-linecap="round" stroke-linejoin="round">{grooves}</g>
      <g fill="none" stroke="@HRS@" stroke-width="5" stroke-linecap="round" stroke-linejoin="round" opacity="0.9">{shines}</g>
      <g fill="none" stroke="#FFFFFF" stroke-width="1.8" stroke-linecap="round" opacity="0.45" transform="translate(-1 -1.5)">{shines}</g>
    </g>
    <path d="{arc(r + 3, 0, 360, n=40)} Z" fill="none" stroke="#3E9C55" stroke-width="2.6"/>
    {gajra}
    <g fill="#FFFBEF" stroke="#D6CDBA" stroke-width="0.8">{buds}</g>'''


def _b2_crown():
    """the veil's front edge resting on the crown"""
    c = VEIL_CROWN
    return f'''
  <path d="{c}" fill="none" stroke="@DPO@" stroke-width="16" stroke-linecap="round" opacity="0.35"/>
  <path d="{c}" fill="none" stroke="#8A5A10" stroke-width="12" stroke-linecap="round"/>
  <path d="{c}" fill="none" stroke="url(#gold)" stroke-width="8" stroke-linecap="round"/>
  <path d="{c}" fill="none" stroke="#B8751A" stroke-width="3" stroke-dasharray="0 9" stroke-linecap="round"/>'''


# the long veil of the full figure, in body units: from the crown behind both shoulders, outside the
# arms, to a scalloped hem at mid-skirt
VEIL_BODY = ('M 383 40 C 446 40 484 82 486 138 C 488 196 492 246 504 300 C 524 380 546 470 552 560 '
             'C 554 600 548 640 538 668 C 504 684 470 690 440 684 L 330 684 C 300 690 266 684 232 668 '
             'C 222 640 216 600 218 560 C 224 470 246 380 266 300 C 278 246 282 196 284 138 C 286 82 320 40 383 40 Z')
VEIL_BODY_HEM = ('M 232 668 C 266 684 300 690 330 684 L 440 684 C 470 690 504 684 538 668')


VEIL_BODY_SIDE = 'M 486 138 C 488 196 492 246 504 300 C 524 380 546 470 552 560 C 554 600 548 640 538 668'


def _b2_veil_body():
    """the long sheer veil: soft folds falling from the crown, gold borders down both edges and along
    the hem, and gold beads at the hem"""
    from fig_paint import mirror
    scallops = ''.join(f'<circle cx="{x}" cy="{686 + 3 * ((i % 2) - 0.5):.1f}" r="3.2" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="0.7"/>'
                       for i, x in enumerate(range(244, 530, 18)))
    light = 'M 300 250 C 284 360 264 480 252 640 M 470 250 C 486 360 506 480 518 640 M 322 240 C 312 360 300 500 292 660'
    dark = 'M 290 300 C 276 400 258 520 246 650 M 480 300 C 494 400 512 520 524 650 M 458 250 C 464 380 472 520 476 670'
    return f'''
  <path d="{VEIL_BODY}" fill="url(#f-dupatta)" opacity="0.85" stroke="@DPO@" stroke-width="2" stroke-linejoin="round"/>
  <clipPath id="v-veilClip"><path d="{VEIL_BODY}"/></clipPath>
  <g clip-path="url(#v-veilClip)">
    <path d="{VEIL_BODY}" fill="url(#f-butis)" opacity="0.6"/>
    <path d="{dark}" fill="none" stroke="@DPO@" stroke-width="7" stroke-linecap="round" opacity="0.3" filter="url(#soft2)"/>
    <path d="{light}" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.4" filter="url(#soft2)"/>
    <path d="{light}" fill="none" stroke="#FFFFFF" stroke-width="1.8" stroke-linecap="round" opacity="0.55" transform="translate(3 0)"/>
  </g>
  <g fill="none" stroke-linecap="round">
    <path d="{VEIL_BODY_SIDE}" stroke="#8A5A10" stroke-width="8"/><path d="{mirror(VEIL_BODY_SIDE, 766)}" stroke="#8A5A10" stroke-width="8"/>
    <path d="{VEIL_BODY_SIDE}" stroke="url(#gold)" stroke-width="5.5"/><path d="{mirror(VEIL_BODY_SIDE, 766)}" stroke="url(#gold)" stroke-width="5.5"/>
    <path d="{VEIL_BODY_SIDE}" stroke="#B8751A" stroke-width="2.2" stroke-dasharray="0 7"/><path d="{mirror(VEIL_BODY_SIDE, 766)}" stroke="#B8751A" stroke-width="2.2" stroke-dasharray="0 7"/>
  </g>
  <path d="{VEIL_BODY_HEM}" fill="none" stroke="#8A5A10" stroke-width="8" stroke-linecap="round"/>
  <path d="{VEIL_BODY_HEM}" fill="none" stroke="url(#gold)" stroke-width="5.5" stroke-linecap="round"/>
  {scallops}'''


# bride 3: open auburn waves over both shoulders, a rose pin at her left temple. The waves are one sine
# along each edge and lock: WAVE is its (amplitude, period) in close-up units.
WAVE = (16, 150)


def _wave_x(y, y0, amp=WAVE[0], period=WAVE[1]):
    import math
    return amp * math.sin((y - y0) / period * 2 * math.pi)


def _b3_backhair():
    """the hair behind her head: the crown's round top, then both sides falling in waves to the chest"""
    left = [(158 - 22 * (y - 330) / 470 + _wave_x(y, 400) * min(1, (y - 330) / 120), y) for y in range(330, 801, 10)]
    right = [(768 - x, y) for x, y in left]
    d = ('M 384 100 C 522 100 612 194 612 330 L ' + ' L '.join(f'{x:.1f} {y}' for x, y in right)
         + ' C 560 812 208 812 148 800 L ' + ' L '.join(f'{x:.1f} {y}' for x, y in reversed(left))
         + ' C 156 194 246 100 384 100 Z')
    return d


B3_BACKHAIR = _b3_backhair()


def _wave_lock_shape(x0, flip=False, top=440):
    """(outline, centres, half widths, ys) of a long lock falling in open S-waves from sheet y top to
    the chest: it swells and narrows with each wave and the end turns up in a curl. A lock that starts
    above the ear (top < 440) begins as a narrow rounded tip and keeps straight until the jaw, so it
    can lie inside the top hair and grow out of it."""
    import math
    s = -1 if flip else 1
    y0, y1 = 440, 830
    ys = list(range(top, y1 + 1, 8))
    ramp = lambda y: min(1, max(0, (y - 400) / 80)) if top < y0 else 1
    cxs = [x0 + s * (_wave_x(y, y0 + 26, 20) * ramp(y) + 8 * max(0, (y0 - y) / (y0 - top + 1e-9)) * (top < y0)) for y in ys]
    ws = [(30 + 12 * math.sin(min(1, max(0, y - y0) / 60) * math.pi / 2) - 14 * max(0, (y - 740) / 90)
           - (8 * (y0 - y) / (y0 - top) if y < y0 else 0)) for y in ys]
    left = [(cx - w, y) for cx, w, y in zip(cxs, ws, ys)]
    right = [(cx + w, y) for cx, w, y in zip(cxs, ws, ys)]
    ex, ey = cxs[-1], ys[-1]
    cap = ''
    if top < y0:  # a rounded tip, hidden inside the top hair
        cap = f' C {right[0][0]:.1f} {top - 24} {left[0][0]:.1f} {top - 24} {left[0][0]:.1f} {top} Z'
    if not flip:
        d = ('M ' + ' L '.join(f'{x:.1f} {y}' for x, y in left)
             + f' C {ex - 10:.1f} {ey + 22} {ex + 22:.1f} {ey + 22} {ex + 20:.1f} {ey + 4} '
             + ' L '.join(f'{x:.1f} {y}' for x, y in reversed(right)))
    else:
        d = ('M ' + ' L '.join(f'{x:.1f} {y}' for x, y in right)
             + f' C {ex + 10:.1f} {ey + 22} {ex - 22:.1f} {ey + 22} {ex - 20:.1f} {ey + 4} '
             + ' L '.join(f'{x:.1f} {y}' for x, y in reversed(left)))
        if cap:
            cap = f' C {left[0][0]:.1f} {top - 24} {right[0][0]:.1f} {top - 24} {right[0][0]:.1f} {top} Z'
    return d + (cap or ' Z'), cxs, ws, ys


def _wave_lock_details(x0, flip=False, top=440, clear_below=0):
    """the strands along a lock and a shine on each crest (where it turns towards the light); crests
    above clear_below are left bare so nothing of the lock shows round the earring hung over it"""
    s = -1 if flip else 1
    y0, y1 = 440, 830
    _, cxs, ws, ys = _wave_lock_shape(x0, flip, top)
    shines, strands = '', ''
    for k in range(4):
        yc = y0 + 26 + WAVE[1] * k + (0 if s > 0 else WAVE[1] // 2) - 8
        if yc + 40 > y1:
            break
        if yc - 40 < clear_below:
            continue
        pts = [(x0 + s * _wave_x(y, y0 + 26, 20) - 4, y) for y in range(yc - 40, yc + 44, 8)]
        shines += '<path d="M ' + ' L '.join(f'{x:.1f} {y}' for x, y in pts) + '"/>'
    for off in (-11, 9):
        pts = [(cx + off * w / 30, y) for cx, w, y in zip(cxs, ws, ys) if max(y0, clear_below) <= y < y1 - 20]
        strands += '<path d="M ' + ' L '.join(f'{x:.1f} {y}' for x, y in pts) + '"/>'
    return (f'<g fill="none" stroke="@HRO@" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" opacity="0.4">{strands}</g>'
            f'<g fill="none" stroke="@HRS@" stroke-width="6" stroke-linecap="round" stroke-linejoin="round" opacity="0.8">{shines}</g>'
            f'<g fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" opacity="0.35" transform="translate(-2 -3)">{shines}</g>')


def wave_lock(x0, flip=False):
    """a long lock falling from the ear over the shoulder in open S-waves, outlined on its own"""
    d = _wave_lock_shape(x0, flip)[0]
    return (f'<path d="{d}" fill="url(#c-hair)" stroke="@HRO@" stroke-width="2.6" stroke-linejoin="round"/>'
            + _wave_lock_details(x0, flip))


LOCKS_3 = ((178, False), (590, True))
"""bride 3's two front locks: the lock's middle at the ear and whether it is the mirrored one"""


def _b3_front():
    """her top hair and both locks as one mass of hair: every piece is outlined first and filled over
    after, so only the outline of the whole shows and the waves grow out of the crown at the temples;
    the strands and shines keep below the earrings"""
    locks = [_wave_lock_shape(x, f, top=330)[0] for x, f in LOCKS_3]
    outline = ''.join(f'<path d="{d}"/>' for d in [TOP] + locks)
    fills = ''.join(f'<path d="{d}"/>' for d in locks)
    top = top_hair(366).replace('stroke="@HRO@" stroke-width="3" stroke-linejoin="round"/>\n  <clipPath id="v-topClip">',
                                'stroke="none"/>\n  <clipPath id="v-topClip">', 1)
    assert 'stroke="none"' in top
    details = ''.join(_wave_lock_details(x, f, top=330, clear_below=580) for x, f in LOCKS_3)
    return (f'<g fill="@HRO@" stroke="@HRO@" stroke-width="5.5" stroke-linejoin="round">{outline}</g>'
            f'<g fill="url(#c-hair)">{fills}</g>' + top + details)


def _b3_back():
    """the back hair and its waves: a darker groove and a sheen along each side's wave"""
    import math
    grooves = ''
    for x, sgn in ((176, 1), (592, -1)):
        pts = [(x + sgn * (-22 * (y - 330) / 470) + sgn * _wave_x(y, 400), y) for y in range(420, 781, 10)]
        line = 'M ' + ' L '.join(f'{px:.1f} {y}' for px, y in pts)
        grooves += (f'<path d="{line}" fill="none" stroke="@HRO@" stroke-width="4" stroke-linecap="round" opacity="0.35"/>'
                    f'<path d="{line}" fill="none" stroke="@HRS@" stroke-width="4" stroke-linecap="round" opacity="0.5" transform="translate({12 * sgn} 0)"/>')
    return f'''
    <path d="{B3_BACKHAIR}" fill="url(#c-hairBack)" stroke="@HRO@" stroke-width="3" stroke-linejoin="round"/>
    {grooves}'''


def _b3_pin():
    return '''
  <use xlink:href="#rose" transform="translate(566 300) scale(1.45)"/>
  <g fill="url(#pearl)" stroke="#C9B79A" stroke-width="0.7"><circle cx="538" cy="284" r="5"/><circle cx="556" cy="336" r="5"/><circle cx="596" cy="322" r="5"/></g>'''


# ------------------------------------------------------------------ the styles
class Hairstyle:
    """One bride's hair, as the close-up layer and as the pieces the full figure stacks:
    body_behind (body units, under everything), head_back (head units, under the body),
    body_front (body units, over the face) and head_front (head units, over the face)."""

    def __init__(self, closeup, head_back, head_front, body_behind='', body_front=''):
        self._closeup, self._head_back, self._head_front = closeup, head_back, head_front
        self._body_behind, self._body_front = body_behind, body_front

    def closeup(self, pal):
        return _fill('<g id="hair">' + self._closeup + '</g>', pal)

    def head_back(self, pal):
        return _fill(self._head_back, pal)

    def head_front(self, pal):
        return _fill(self._head_front, pal)

    def body_behind(self, pal):
        return _fill(self._body_behind, pal)

    def body_front(self, pal):
        return _fill(self._body_front, pal)


BRAID = Hairstyle(
    closeup=('  <g mask="url(#c-behind)">' + B1_BACK + '  </g>\n' + _braid_closeup() + B1_TOP + B1_LOCK + B1_ROSE),
    head_back='<path d="@BACKHAIR@" fill="url(#c-hairBack)" stroke="@HRO@" stroke-width="3" stroke-linejoin="round"/>',
    head_front=B1_TOP + B1_ROSE + B1_LOCK,
    body_front=_braid_body())

BUN_AND_VEIL = Hairstyle(
    closeup=('  <g mask="url(#c-behind)">' + _b2_veil_closeup() + _b2_bun() + _b2_backhair() + '  </g>\n'
             + top_hair(384, slant=0) + _b2_crown()),
    head_back=_b2_bun() + _b2_backhair(),
    head_front=top_hair(384, slant=0) + _b2_crown(),
    body_behind=_b2_veil_body())

WAVES = Hairstyle(
    closeup=('  <g mask="url(#c-behind)">' + _b3_back() + '  </g>\n' + _b3_front() + _b3_pin()),
    head_back=_b3_back(),
    head_front=_b3_front() + _b3_pin())
