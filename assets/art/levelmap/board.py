"""The carved board behind the level cards, 640 x 780 centred at game (384, 512): a warm wooden frame
with an ogee arch top, gold studs, a gold crest with a marigold at the peak and a marigold garland that
runs along the arch and down both sides. The card (480 x 600, its gold rim the canvas box 92-548 x
100-676) sits in a window cut to fit it with a narrow margin (WINDOW), so it reads as set in the frame;
every ornament stays outside the card's rim, with room for the card's swing, so none is cut by it."""

import figures_path  # noqa: F401
from fig_paint import svg_doc
import festive as fx

DEFS = '''
  <linearGradient id="b-wood" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#F0BE84"/><stop offset="0.5" stop-color="#D2925A"/><stop offset="1" stop-color="#A8683A"/>
  </linearGradient>
  <linearGradient id="b-panel" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#FFF6F9"/><stop offset="1" stop-color="#F8CFDE"/>
  </linearGradient>
  <filter id="b-grain" x="0" y="0" width="100%" height="100%">
    <feTurbulence type="fractalNoise" baseFrequency="0.16 0.008" numOctaves="3" seed="5"/>
    <feColorMatrix type="matrix" values="0 0 0 0 0.45  0 0 0 0 0.24  0 0 0 0 0.08  0 0 0 0.4 0"/>
    <feComposite in2="SourceGraphic" operator="in"/>
  </filter>
  <pattern id="b-jaali" width="40" height="40" patternUnits="userSpaceOnUse">
    <path d="M 20 2 C 26 12 28 14 38 20 C 28 26 26 28 20 38 C 14 28 12 26 2 20 C 12 14 14 12 20 2 Z" fill="none" stroke="#E59AB8" stroke-width="1.6"/>
    <circle cx="20" cy="20" r="2.4" fill="#F2B8CC"/><circle cx="0" cy="0" r="2" fill="#F2B8CC"/><circle cx="40" cy="0" r="2" fill="#F2B8CC"/><circle cx="0" cy="40" r="2" fill="#F2B8CC"/><circle cx="40" cy="40" r="2" fill="#F2B8CC"/>
  </pattern>
'''

OUTER = ('M 44 770 C 28 770 18 760 18 744 L 18 150 C 18 92 64 56 140 44 C 214 32 268 24 320 2 '
         'C 372 24 426 32 500 44 C 576 56 622 92 622 150 L 622 744 C 622 760 612 770 596 770 Z')
WINDOW = (78, 86, 562, 690, 46)
"""the window round the card: x0, y0, x1, y1, corner radius (14 clear of the card's rim all round)"""


def rounded(x0, y0, x1, y1, r):
    return (f'M {x0 + r} {y0} L {x1 - r} {y0} A {r} {r} 0 0 1 {x1} {y0 + r} L {x1} {y1 - r} '
            f'A {r} {r} 0 0 1 {x1 - r} {y1} L {x0 + r} {y1} A {r} {r} 0 0 1 {x0} {y1 - r} '
            f'L {x0} {y0 + r} A {r} {r} 0 0 1 {x0 + r} {y0} Z')


INNER = rounded(*WINDOW)
CARD_RIM = (92, 100, 548, 676, 36)
"""the card's gold rim on this canvas (x0, y0, x1, y1, corner radius); the card swings 1 degree either
way about the board's centre, so its corners move by up to about 7"""
GARLANDS = [((284, 56), (60, 44), (42, 190)), ((356, 56), (580, 44), (598, 190))]
"""the garland along the arch, each half a curve from the crest to a side (start, pull, end)"""
GARLAND_SCALE, GARLAND_STEP = 0.66, 15
STRANDS_X, STRANDS_Y = (38, 602), (204, 700)
"""the strings of marigolds hanging down the sides from the garland's ends"""


def crest():
    rays = ''.join(f'<path d="M 0 -44 L 5 -30 L -5 -30 Z" transform="rotate({i * 30})" fill="url(#gold)" stroke="#8A5A10" stroke-width="1"/>'
                   for i in range(12))
    return f'''
  <g transform="translate(320 44)">
    <circle r="40" fill="#FFE27A" opacity="0.5" filter="url(#soft8)"/>
    {rays}
    <circle r="30" fill="url(#gold)" stroke="#8A5A10" stroke-width="2"/>
    <circle r="24" fill="none" stroke="#B87714" stroke-width="1.6" stroke-dasharray="0 5" stroke-linecap="round"/>
    <use xlink:href="#marigold" transform="scale(1.2)"/>
    <circle cx="-10" cy="-14" r="5" fill="#FFFFFF" opacity="0.5"/>
  </g>'''


def studs():
    pts = [(58, 730), (582, 730), (200, 730), (440, 730)]
    return ''.join(
        f'<circle cx="{x}" cy="{y}" r="6" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1"/>' for x, y in pts)


def svg(**args):
    x0, y0, x1, y1, r = WINDOW
    body = f'''
  <path d="{OUTER}" fill="#4A0E2C" opacity="0.35" transform="translate(0 8)" filter="url(#soft8)"/>
  <path d="{OUTER}" fill="url(#b-wood)" stroke="#7A4420" stroke-width="3" stroke-linejoin="round"/>
  <path d="{OUTER}" fill="#FFFFFF" filter="url(#b-grain)" opacity="0.9"/>
  <path d="{OUTER}" fill="none" stroke="#FFE2B4" stroke-width="2" opacity="0.7" transform="translate(320 389) scale(0.985) translate(-320 -389)"/>
  <!-- the window: a gold moulding round a recess whose upper-left edge is in shade -->
  <path d="{INNER}" fill="none" stroke="#8A5A10" stroke-width="14" stroke-linejoin="round"/>
  <path d="{INNER}" fill="url(#b-panel)" stroke="url(#gold)" stroke-width="9" stroke-linejoin="round"/>
  <path d="{INNER}" fill="url(#b-jaali)" opacity="0.8"/>
  <clipPath id="b-window"><path d="{INNER}"/></clipPath>
  <g clip-path="url(#b-window)">
    <path d="{rounded(x0 - 6, y0 - 6, x1 + 2, y1 + 2, r + 4)}" fill="none" stroke="#7A1E44" stroke-width="16" opacity="0.35" filter="url(#soft4)"/>
  </g>
  <path d="{rounded(x0 - 7.5, y0 - 7.5, x1 + 7.5, y1 + 7.5, r + 7.5)}" fill="none" stroke="#FFF3B8" stroke-width="1.6" opacity="0.9"/>
  <path d="M 150 722 C 220 738 420 738 490 722" fill="none" stroke="#8A5A10" stroke-width="6" stroke-linecap="round"/>
  <path d="M 150 722 C 220 738 420 738 490 722" fill="none" stroke="url(#gold)" stroke-width="3.5" stroke-linecap="round"/>
  {studs()}
  <g transform="translate(320 734)">
    <ellipse rx="24" ry="14" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.6"/>
    <circle r="7.5" fill="url(#ruby)" stroke="#7A0C24" stroke-width="1"/>
    <circle cx="-2.4" cy="-2.6" r="2" fill="#FFFFFF" opacity="0.8"/>
  </g>
  {''.join(fx.strand(x, *STRANDS_Y, scale=0.62, step=16, seed=seed, with_bell=False) for x, seed in zip(STRANDS_X, (2, 0)))}
  {''.join(fx.garland(*g, scale=GARLAND_SCALE, step=GARLAND_STEP, seed=seed) for g, seed in zip(GARLANDS, (1, 3)))}
  {crest()}
  <g fill="url(#gold)" stroke="#8A5A10" stroke-width="1.6">
    <path d="M 40 744 C 40 724 60 714 80 720 C 70 730 66 744 70 758 C 58 762 40 758 40 744 Z"/>
    <path d="M 600 744 C 600 724 580 714 560 720 C 570 730 574 744 570 758 C 582 762 600 758 600 744 Z"/>
  </g>
  {fx.sparkle(170, 60, 0.8)}{fx.sparkle(480, 56, 0.6)}'''
    return svg_doc(640, 780, body, fx.FESTIVE_DEFS + DEFS)
