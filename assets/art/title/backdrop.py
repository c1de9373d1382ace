"""The title screen's backdrop, 768 x 1024 and opaque: a warm sky with rays and bokeh, a gold-rimmed
mandap arch, crimson drapes tied back with gold tassels, marigold swags along the top and strands down
both edges, and a round carpeted stage at the bottom where the couple stands (the groom at the back
at x 140, the bride in front at x 462)."""

import math

import figures_path  # noqa: F401
from fig_paint import svg_doc
import festive as fx
from title_defs import TITLE_DEFS


def rays():
    out = []
    for i in range(18):
        a0 = i * 2 * math.pi / 18
        a1 = a0 + math.pi / 18
        x0, y0 = 384 + 900 * math.cos(a0), 520 + 900 * math.sin(a0)
        x1, y1 = 384 + 900 * math.cos(a1), 520 + 900 * math.sin(a1)
        out.append(f'M 384 520 L {x0:.1f} {y0:.1f} L {x1:.1f} {y1:.1f} Z')
    return f'<path d="{" ".join(out)}" fill="#FFFFFF" opacity="0.13"/>'


ARCH = 'M 96 960 L 96 640 C 96 520 210 436 384 436 C 558 436 672 520 672 640 L 672 960'

BACK = f'''
  <rect width="768" height="1024" fill="url(#sky)"/>
  {rays()}
  <rect width="768" height="1024" fill="url(#centreGlow)"/>
  {fx.bokeh(26, (20, 120, 748, 820), seed=4)}
  <!-- mandap arch behind the couple -->
  <path d="{ARCH} Z" fill="url(#archIn)"/>
  <path d="{ARCH}" fill="none" stroke="url(#gold)" stroke-width="14"/>
  <path d="{ARCH}" fill="none" stroke="#F4C03E" stroke-width="12" stroke-dasharray="0 22" stroke-linecap="round" transform="translate(0 -1)"/>
  <path d="M 114 960 L 114 642 C 114 536 222 456 384 456 C 546 456 654 536 654 642 L 654 960" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.8"/>
  <g opacity="0.55">
    <path d="M 116 640 C 116 540 214 462 330 458 C 262 520 196 600 176 700 C 168 740 150 780 116 800 Z" fill="#FFC2D6"/>
    <path d="M 652 640 C 652 540 554 462 438 458 C 506 520 572 600 592 700 C 600 740 618 780 652 800 Z" fill="#FFC2D6"/>
    <path d="M 140 620 C 170 560 220 510 290 476 M 628 620 C 598 560 548 510 478 476" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.7"/>
  </g>
  <g fill="#E2336F" opacity="0.9"><rect x="80" y="700" width="32" height="260" rx="8"/><rect x="656" y="700" width="32" height="260" rx="8"/></g>
  <g fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.35" stroke-linecap="round"><path d="M 90 712 L 90 948 M 666 712 L 666 948"/></g>
  <g fill="url(#gold)" stroke="#8A5A10" stroke-width="1.5"><rect x="74" y="688" width="44" height="16" rx="5"/><rect x="650" y="688" width="44" height="16" rx="5"/><rect x="74" y="940" width="44" height="16" rx="5"/><rect x="650" y="940" width="44" height="16" rx="5"/></g>
'''

DRAPES = '''
  <path d="M 0 0 L 120 0 C 110 170 84 360 56 520 C 74 548 76 590 60 626 C 40 760 22 880 0 930 Z" fill="url(#drape)"/>
  <path d="M 768 0 L 648 0 C 658 170 684 360 712 520 C 694 548 692 590 708 626 C 728 760 746 880 768 930 Z" fill="url(#drape)"/>
  <path d="M 30 40 C 40 200 36 380 26 520 M 84 40 C 80 200 70 360 54 500 M 738 40 C 728 200 732 380 742 520 M 684 40 C 688 200 698 360 714 500" fill="none" stroke="#8E0C3C" stroke-width="3" opacity="0.35" stroke-linecap="round"/>
  <path d="M 50 60 C 60 200 58 360 44 500 M 718 60 C 708 200 710 360 724 500" fill="none" stroke="#FF8FB4" stroke-width="5" opacity="0.3" stroke-linecap="round"/>
  <g>
    <path d="M 34 506 C 50 530 74 532 90 512" fill="none" stroke="#8A5A10" stroke-width="11" stroke-linecap="round"/>
    <path d="M 34 506 C 50 530 74 532 90 512" fill="none" stroke="url(#gold)" stroke-width="7" stroke-linecap="round"/>
    <path d="M 734 506 C 718 530 694 532 678 512" fill="none" stroke="#8A5A10" stroke-width="11" stroke-linecap="round"/>
    <path d="M 734 506 C 718 530 694 532 678 512" fill="none" stroke="url(#gold)" stroke-width="7" stroke-linecap="round"/>
    <path d="M 62 528 L 62 546 M 706 528 L 706 546" stroke="#C7861A" stroke-width="3"/>
    <circle cx="62" cy="548" r="6.5" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1"/>
    <circle cx="706" cy="548" r="6.5" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1"/>
    <g stroke="#F4C03E" stroke-width="2.4" stroke-linecap="round">
      <path d="M 58 554 L 54 586 M 62 555 L 62 588 M 66 554 L 70 586"/><path d="M 702 554 L 698 586 M 706 555 L 706 588 M 710 554 L 714 586"/>
    </g>
    <g stroke="#C7861A" stroke-width="1.4" stroke-linecap="round">
      <path d="M 60 556 L 58 586 M 64 556 L 66 586"/><path d="M 704 556 L 702 586 M 708 556 L 710 586"/>
    </g>
  </g>
  <path d="M 0 0 L 768 0 L 768 54 C 704 96 640 96 576 60 C 512 100 448 100 384 62 C 320 100 256 100 192 60 C 128 96 64 96 0 54 Z" fill="url(#drapeTop)"/>
  <path d="M 0 54 C 64 96 128 96 192 60 C 256 100 320 100 384 62 C 448 100 512 100 576 60 C 640 96 704 96 768 54" fill="none" stroke="url(#gold)" stroke-width="6" stroke-linecap="round"/>
'''

STAGE = '''
  <path d="M 8 936 A 376 76 0 0 0 760 936 L 760 1024 L 8 1024 Z" fill="url(#stageFront)"/>
  <path d="M 8 966 C 200 1040 568 1040 760 966" fill="none" stroke="url(#gold)" stroke-width="6"/>
  <path d="M 8 982 C 200 1056 568 1056 760 982" fill="none" stroke="#F4C03E" stroke-width="6" stroke-dasharray="0 16" stroke-linecap="round"/>
  <ellipse cx="384" cy="936" rx="376" ry="76" fill="url(#carpet)" stroke="url(#gold)" stroke-width="7"/>
  <ellipse cx="384" cy="936" rx="340" ry="62" fill="none" stroke="#F4C03E" stroke-width="2.5" stroke-dasharray="10 8" opacity="0.8"/>
  <g opacity="0.95">
    <ellipse cx="120" cy="978" rx="7" ry="4" fill="#FFC928" transform="rotate(30 120 978)"/>
    <ellipse cx="300" cy="990" rx="7" ry="4" fill="#FF8A1F" transform="rotate(-20 300 990)"/>
    <ellipse cx="560" cy="986" rx="7" ry="4" fill="#FFC928" transform="rotate(60 560 986)"/>
    <ellipse cx="650" cy="976" rx="7" ry="4" fill="#FF8A1F" transform="rotate(10 650 976)"/>
    <ellipse cx="250" cy="950" rx="7" ry="4" fill="#FF6FA0" transform="rotate(80 250 950)"/>
  </g>
  <!-- the couple's contact shadows: the bride's hem round (462, 988), the groom's shoes at (140, 912) -->
  <g fill="#4A0E2C" filter="url(#soft8)">
    <ellipse cx="464" cy="988" rx="140" ry="15" opacity="0.35"/><ellipse cx="142" cy="912" rx="70" ry="9" opacity="0.35"/>
  </g>
'''


def garlands():
    g = [fx.garland((-10, 20), (96, 170), (192, 28), seed=0),
         fx.garland((192, 28), (288, 176), (384, 30), seed=2),
         fx.garland((384, 30), (480, 176), (576, 28), seed=4),
         fx.garland((576, 28), (672, 170), (778, 20), seed=1)]
    for x, y0, y1, sd in [(96, 96, 150, 0), (672, 96, 150, 2)]:
        g.append(fx.strand(x, y0, y1, scale=0.75, step=18, seed=sd, with_bell=False))
    g.append(fx.strand(14, 60, 600, scale=0.85, step=21, seed=1))
    g.append(fx.strand(754, 60, 600, scale=0.85, step=21, seed=3))
    return ''.join(g)


def svg(**args):
    lamps = fx.diya(606, 946, 0.9) + fx.diya(690, 968, 1.0)
    body = (BACK + fx.petals(22, (30, 130, 740, 860), seed=11) + DRAPES + STAGE + lamps + garlands())
    return svg_doc(768, 1024, body, fx.FESTIVE_DEFS + TITLE_DEFS)
