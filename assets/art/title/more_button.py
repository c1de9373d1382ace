"""The teal "More" button, 110 x 110: a gold rim, a glossy teal face, four rounded white tiles and the
word "More"."""

import figures_path  # noqa: F401
from fig_paint import svg_doc
import festive as fx
from title_defs import TITLE_DEFS


def button():
    tiles = ''.join(f'<rect x="{x}" y="{y}" width="12" height="12" rx="3.5"/>' for x in (-15, 3) for y in (-25, -9))
    return f'''
  <ellipse cx="0" cy="6" rx="44" ry="42" fill="#3A0A1E" opacity="0.35" filter="url(#soft2)"/>
  <circle r="44" fill="url(#gold)" stroke="#8A5A10" stroke-width="2"/>
  <circle r="40.5" fill="none" stroke="#FFFFFF" stroke-width="1.6" opacity="0.5"/>
  <circle r="37" fill="url(#tealFace)" stroke="#0B5254" stroke-width="1.5"/>
  <g fill="#0A5658" opacity="0.55" transform="translate(0 2)">{tiles}</g>
  <g fill="#FFFFFF">{tiles}</g>
  <text x="0" y="26" font-family="Quicksand" font-weight="bold" font-size="17" text-anchor="middle" fill="#0A5658" opacity="0.5" transform="translate(0 2)">More</text>
  <text x="0" y="26" font-family="Quicksand" font-weight="bold" font-size="17" text-anchor="middle" fill="#FFFFFF">More</text>
  <ellipse cx="-12" cy="-24" rx="18" ry="8" fill="#FFFFFF" opacity="0.3" transform="rotate(-20 -12 -24)"/>'''


def svg(**args):
    return svg_doc(110, 110, f'<g transform="translate(55 53) scale(1.14)">{button()}</g>', fx.FESTIVE_DEFS + TITLE_DEFS)
