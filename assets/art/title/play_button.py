"""The big round Play button, 300 x 300 (the game hit-tests the whole canvas and pulses it): a soft
yellow glow, a ring of 24 gold beads, a gold rim, a glossy magenta face with a white play triangle and
the word "Play"."""

import math

import figures_path  # noqa: F401
from fig_paint import svg_doc
import festive as fx
from title_defs import TITLE_DEFS


def bead_ring(r, n, rr):
    return ''.join(f'<circle cx="{r * math.cos(i * 2 * math.pi / n):.1f}" cy="{r * math.sin(i * 2 * math.pi / n):.1f}" '
                   f'r="{rr}" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1.2"/>' for i in range(n))


def button():
    return f'''
  <circle r="118" fill="#FFF4B8" opacity="0.75" filter="url(#soft8)"/>
  <ellipse cx="0" cy="12" rx="98" ry="96" fill="#7A1038" opacity="0.35" filter="url(#soft4)"/>
  {bead_ring(92, 24, 13)}
  <circle r="92" fill="url(#gold)" stroke="#8A5A10" stroke-width="2"/>
  <circle r="86" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.45"/>
  <circle r="80" fill="url(#playFace)" stroke="#8E0F3E" stroke-width="2"/>
  <circle r="70" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.35"/>
  <path d="M -18 -44 L 30 -16 L -18 12 Z" fill="#8E0F3E" opacity="0.45" transform="translate(3 5)" stroke="#8E0F3E" stroke-width="12" stroke-linejoin="round"/>
  <path d="M -18 -44 L 30 -16 L -18 12 Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="12" stroke-linejoin="round"/>
  <text x="0" y="50" font-family="Quicksand" font-weight="bold" font-size="34" text-anchor="middle" fill="#8E0F3E" opacity="0.5" transform="translate(0 3)">Play</text>
  <text x="0" y="50" font-family="Quicksand" font-weight="bold" font-size="34" text-anchor="middle" fill="#FFFFFF">Play</text>
  <ellipse cx="-26" cy="-50" rx="38" ry="16" fill="#FFFFFF" opacity="0.3" transform="rotate(-20 -26 -50)"/>
  {fx.sparkle(62, -70, 0.9)}'''


def svg(**args):
    return svg_doc(300, 300, f'<g transform="translate(150 150) scale(1.08)">{button()}</g>', fx.FESTIVE_DEFS + TITLE_DEFS)
