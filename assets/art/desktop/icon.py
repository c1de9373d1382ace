"""The window's icon, 256 x 256, centred at (0, 0): the title's Play-button language (gold beads, a
gold rim, a glossy magenta face) around one big marigold with two leaves, so it reads as the game at
the 32 px a task bar shows."""

import math

import figures_path  # noqa: F401
import palette as pal
import svgkit as kit
from festive import FESTIVE_DEFS

FACE = pal.FACES['play']


def beads(r, n, rr):
    return kit.studs([(r * math.cos(i * 2 * math.pi / n), r * math.sin(i * 2 * math.pi / n)) for i in range(n)],
                     rr, sw=1.4)


def leaf(angle):
    return (f'<path d="M 0 0 C 14 -10 34 -10 46 0 C 34 10 14 10 0 0 Z" fill="#3E9C55" stroke="#1E6B33" '
            f'stroke-width="2" transform="rotate({angle}) translate(44 0) scale(1.15)"/>'
            f'<path d="M 2 0 L 40 0" stroke="#1E6B33" stroke-width="1.5" opacity="0.6" '
            f'transform="rotate({angle}) translate(44 0) scale(1.15)"/>')


def svg(**args):
    w, h = kit.canvas(__file__, args)
    defs = (FESTIVE_DEFS + kit.gold_defs() + kit.radial('x-face', kit.three(FACE[0], FACE[1], FACE[2]))
            + kit.blur('f-soft', 3))
    body = f'''
  <circle r="116" cy="5" fill="{pal.SHADOW}" opacity="0.35" filter="url(#f-soft)"/>
  {beads(104, 22, 14)}
  <circle r="104" fill="url(#g-gold)" stroke="{pal.GOLD_EDGE}" stroke-width="2.5"/>
  <circle r="97" fill="none" stroke="#FFFFFF" stroke-width="2.5" opacity="0.45"/>
  <circle r="90" fill="url(#x-face)" stroke="{FACE[3]}" stroke-width="2.5"/>
  {leaf(40)}{leaf(140)}
  <use xlink:href="#marigold" transform="scale(4.1)"/>
  <ellipse cx="-30" cy="-60" rx="40" ry="15" fill="#FFFFFF" opacity="0.28" transform="rotate(-22 -30 -60)"/>
  {kit.twinkle(58, -58, 1.3)}'''
    return kit.doc(w, h, body, defs)
