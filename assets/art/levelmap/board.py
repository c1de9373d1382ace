"""The carved board behind the level cards, 640 x 780 centred at game (384, 512): a warm wooden frame
with an ogee arch top, gold inlay and studs, a cream-pink lattice panel inside, a gold crest with a
marigold at the peak and marigold swags along the arch. The card (480 x 600) covers the board's middle,
the canvas box (80, 90, 560, 690), so the ornaments live round its edges."""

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

OUTER = ('M 44 770 C 28 770 18 760 18 744 L 18 160 C 18 100 74 70 146 60 C 220 50 270 36 320 8 '
         'C 370 36 420 50 494 60 C 566 70 622 100 622 160 L 622 744 C 622 760 612 770 596 770 Z')
INNER = ('M 66 740 C 58 740 54 736 54 728 L 54 178 C 54 130 100 106 160 98 C 226 88 276 76 320 52 '
         'C 364 76 414 88 480 98 C 540 106 586 130 586 178 L 586 728 C 586 736 582 740 574 740 Z')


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
    pts = [(36, 200 + i * 90) for i in range(7)] + [(604, 200 + i * 90) for i in range(7)]
    return ''.join(
        f'<circle cx="{x}" cy="{y}" r="6" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1"/>' for x, y in pts)


def svg(**args):
    body = f'''
  <path d="{OUTER}" fill="#4A0E2C" opacity="0.35" transform="translate(0 8)" filter="url(#soft8)"/>
  <path d="{OUTER}" fill="url(#b-wood)" stroke="#7A4420" stroke-width="3" stroke-linejoin="round"/>
  <path d="{OUTER}" fill="#FFFFFF" filter="url(#b-grain)" opacity="0.9"/>
  <path d="{OUTER}" fill="none" stroke="#FFE2B4" stroke-width="2" opacity="0.7" transform="translate(320 389) scale(0.985) translate(-320 -389)"/>
  <path d="{INNER}" fill="none" stroke="#8A5A10" stroke-width="12" stroke-linejoin="round"/>
  <path d="{INNER}" fill="url(#b-panel)" stroke="url(#gold)" stroke-width="8" stroke-linejoin="round"/>
  <path d="{INNER}" fill="url(#b-jaali)" opacity="0.8"/>
  <path d="{INNER}" fill="none" stroke="#FFF3B8" stroke-width="1.6" transform="translate(320 400) scale(0.975) translate(-320 -400)" opacity="0.9"/>
  {studs()}
  {fx.strand(36, 214, 700, scale=0.62, step=16, seed=2, with_bell=False)}
  {fx.strand(604, 214, 700, scale=0.62, step=16, seed=0, with_bell=False)}
  {fx.garland((40, 150), (150, 150), (300, 58), scale=0.66, step=15, seed=1)}
  {fx.garland((340, 58), (490, 150), (600, 150), scale=0.66, step=15, seed=3)}
  {crest()}
  <g fill="url(#gold)" stroke="#8A5A10" stroke-width="1.6">
    <path d="M 40 744 C 40 724 60 714 80 720 C 70 730 66 744 70 758 C 58 762 40 758 40 744 Z"/>
    <path d="M 600 744 C 600 724 580 714 560 720 C 570 730 574 744 570 758 C 582 762 600 758 600 744 Z"/>
  </g>
  {fx.sparkle(170, 110, 0.8)}{fx.sparkle(480, 96, 0.6)}'''
    return svg_doc(640, 780, body, fx.FESTIVE_DEFS + DEFS)
