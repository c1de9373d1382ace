"""The "Marigold Wedding" logo, 600 x 260: "Marigold" in bouncing Lobster Two letters, gold over a white
stroke over a deep wine stroke with a blurred shadow, above a crimson ribbon that carries "Wedding";
marigold rosettes and twinkles at the ends."""

import figures_path  # noqa: F401
from fig_paint import svg_doc
import festive as fx
from title_defs import TITLE_DEFS

# the letters of "Marigold" and how far each sits above or below the one before it
BOUNCE = [('M', 0), ('a', -10), ('r', -4), ('i', -2), ('g', 0), ('o', 2), ('l', 4), ('d', 6)]


def word():
    first, rest = BOUNCE[0][0], BOUNCE[1:]
    return first + ''.join(f'<tspan dy="{dy}">{ch}</tspan>' for ch, dy in rest)


def logo():
    w = word()
    return f'''
  <!-- ribbon banner -->
  <g>
    <path d="M 118 282 L 34 296 L 62 330 L 34 364 L 118 354 Z" fill="url(#ribbonTail)" stroke="#6E0A2E" stroke-width="3" stroke-linejoin="round"/>
    <path d="M 650 282 L 734 296 L 706 330 L 734 364 L 650 354 Z" fill="url(#ribbonTail)" stroke="#6E0A2E" stroke-width="3" stroke-linejoin="round"/>
    <path d="M 104 344 L 118 354 L 118 338 Z M 664 344 L 650 354 L 650 338 Z" fill="#5E0822"/>
    <path d="M 104 266 Q 384 228 664 266 L 664 344 Q 384 306 104 344 Z" fill="url(#ribbon)" stroke="#6E0A2E" stroke-width="3" stroke-linejoin="round"/>
    <path d="M 110 274 Q 384 237 658 274" fill="none" stroke="url(#gold)" stroke-width="5"/>
    <path d="M 110 336 Q 384 298 658 336" fill="none" stroke="url(#gold)" stroke-width="5"/>
    <path d="M 116 282 Q 384 246 652 282" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.35"/>
    <path d="M 116 322 Q 384 286 652 322" fill="none" stroke="#F4C03E" stroke-width="2.4" stroke-dasharray="0 10" stroke-linecap="round" opacity="0.8"/>
  </g>
  <g font-family="Lobster Two" font-weight="bold" font-style="italic" text-anchor="middle">
    <text x="384" y="318" font-size="62" fill="#7A0C30" opacity="0.5" transform="translate(0 4)">Wedding</text>
    <text x="384" y="318" font-size="62" fill="#FFFFFF" stroke="#8E0F3E" stroke-width="3" paint-order="stroke">Wedding</text>
    <!-- Marigold: bouncy baseline, three stacked strokes -->
    <text x="384" y="228" font-size="124" fill="#5E0822" opacity="0.45" transform="translate(0 8)" filter="url(#soft2)">{w}</text>
    <text x="384" y="228" font-size="124" fill="#6B0A22" stroke="#6B0A22" stroke-width="24" stroke-linejoin="round">{w}</text>
    <text x="384" y="228" font-size="124" fill="url(#titleFill)" stroke="#FFFFFF" stroke-width="11" stroke-linejoin="round" paint-order="stroke">{w}</text>
  </g>
  <use xlink:href="#marigold" transform="translate(96 178) scale(1.5)"/>
  <use xlink:href="#marigoldY" transform="translate(96 210) scale(0.7)"/>
  <use xlink:href="#marigold" transform="translate(672 178) scale(1.5)"/>
  <use xlink:href="#marigoldY" transform="translate(672 210) scale(0.7)"/>
  <path d="M 78 196 C 70 206 72 216 80 222 M 690 196 C 698 206 696 216 688 222" fill="none" stroke="#3E9C55" stroke-width="3" stroke-linecap="round"/>
  {fx.sparkle(148, 120, 1.4)}
  {fx.sparkle(628, 112, 1.1)}
  {fx.sparkle(560, 240, 0.8)}
  {fx.sparkle(212, 246, 0.7, 0.9)}'''


def svg(**args):
    body = f'<g transform="translate(300 130) scale(0.852) translate(-384 -233.5)">{logo()}</g>'
    return svg_doc(600, 260, body, fx.FESTIVE_DEFS + TITLE_DEFS)
