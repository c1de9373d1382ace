"""The level map's backdrop, 768 x 1024 and opaque: a festive evening sky with rays and bokeh, strings
of pennants and fairy lights across the top, marigold strands down both sides and a rangoli-bordered
floor along the bottom, where the home, back and next buttons sit (game y 70). The board hides the
middle (the canvas box 64-704 x 122-902)."""

import math

import figures_path  # noqa: F401
from fig_paint import svg_doc
import festive as fx

DEFS = '''
  <linearGradient id="h-sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#C2187A"/><stop offset="0.35" stop-color="#F0588E"/><stop offset="0.7" stop-color="#FF9A8A"/><stop offset="1" stop-color="#FFC98A"/>
  </linearGradient>
  <radialGradient id="h-glow" cx="384" cy="470" r="520" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#FFF4D8" stop-opacity="0.85"/><stop offset="0.6" stop-color="#FFE4C8" stop-opacity="0.3"/><stop offset="1" stop-color="#FFE4C8" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="h-floor" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#B8245E"/><stop offset="1" stop-color="#7A0C3C"/>
  </linearGradient>
  <radialGradient id="h-bulb" cx="0.4" cy="0.35" r="0.7">
    <stop offset="0" stop-color="#FFFFFF"/><stop offset="0.6" stop-color="#FFF3C4"/><stop offset="1" stop-color="#F7CF6A"/>
  </radialGradient>
'''

PENNANTS = ['#FFC928', '#F0457E', '#1FA6A0', '#FF8A1F', '#9B5BD6', '#E0264A']


def bunting(x0, x1, y, sag, n, seed):
    """a string of triangular pennants sagging by sag between (x0, y) and (x1, y)"""
    out = [f'<path d="M {x0} {y} Q {(x0 + x1) / 2} {y + 2 * sag} {x1} {y}" fill="none" stroke="#7A3A1A" stroke-width="2"/>']
    for i in range(n):
        t0, t1 = (i + 0.1) / n, (i + 0.9) / n
        pts = []
        for t in (t0, t1):
            x = x0 + (x1 - x0) * t
            yy = y + 2 * sag * 2 * t * (1 - t)
            pts.append((x, yy))
        (ax, ay), (bx, by) = pts
        tip = ((ax + bx) / 2, (ay + by) / 2 + 40)
        col = PENNANTS[(i + seed) % len(PENNANTS)]
        out.append(f'<path d="M {ax:.1f} {ay:.1f} L {bx:.1f} {by:.1f} L {tip[0]:.1f} {tip[1]:.1f} Z" fill="{col}" stroke="#4A0E2C" stroke-width="1.2" stroke-linejoin="round"/>'
                   f'<path d="M {ax + 4:.1f} {ay + 3:.1f} L {(ax + bx) / 2:.1f} {(ay + by) / 2 + 3:.1f} L {tip[0] - 3:.1f} {tip[1] - 12:.1f} Z" fill="#FFFFFF" opacity="0.25"/>'
                   f'<circle cx="{tip[0]:.1f}" cy="{tip[1] - 18:.1f}" r="3" fill="#FFFFFF" opacity="0.7"/>')
    return ''.join(out)


def fairy_lights(x0, x1, y, sag, n):
    out = [f'<path d="M {x0} {y} Q {(x0 + x1) / 2} {y + 2 * sag} {x1} {y}" fill="none" stroke="#5A2A10" stroke-width="1.4" opacity="0.8"/>']
    for i in range(n + 1):
        t = i / n
        x = x0 + (x1 - x0) * t
        yy = y + 2 * sag * 2 * t * (1 - t)
        out.append(f'<circle cx="{x:.1f}" cy="{yy + 5:.1f}" r="11" fill="#FFE9A0" opacity="0.55" filter="url(#soft4)"/>'
                   f'<circle cx="{x:.1f}" cy="{yy + 5:.1f}" r="5" fill="url(#h-bulb)" stroke="#E2A93E" stroke-width="1"/>')
    return ''.join(out)


BUTTONS_X = (100, 384, 668)
"""the back, home and next buttons' centres on the floor (game y 70), each about 96 across"""
RANGOLI_X = (22, 190, 242, 294, 474, 526, 578, 746)
"""the flowers along the floor's edge, each about 26 across"""


def rangoli_band():
    """a border of little rangoli flowers along the floor's top edge, in groups between the buttons:
    the floor stays plain behind each button, so the dimmed back button shows no flower through it"""
    out = []
    for i, x in enumerate(RANGOLI_X):
        petals = ''.join(f'<ellipse cx="0" cy="-9" rx="4" ry="8" transform="rotate({k * 45})" fill="{PENNANTS[(i + k) % 6]}"/>' for k in range(8))
        out.append(f'<g transform="translate({x} 934)">{petals}<circle r="4" fill="#FFFFFF"/></g>')
    return ''.join(out)


def rays():
    out = []
    for i in range(20):
        a0 = i * 2 * math.pi / 20
        a1 = a0 + math.pi / 20
        out.append(f'M 384 470 L {384 + 900 * math.cos(a0):.1f} {470 + 900 * math.sin(a0):.1f} '
                   f'L {384 + 900 * math.cos(a1):.1f} {470 + 900 * math.sin(a1):.1f} Z')
    return f'<path d="{" ".join(out)}" fill="#FFFFFF" opacity="0.1"/>'


def svg(**args):
    body = f'''
  <rect width="768" height="1024" fill="url(#h-sky)"/>
  {rays()}
  <rect width="768" height="1024" fill="url(#h-glow)"/>
  {fx.bokeh(34, (0, 0, 768, 900), seed=9)}
  {fx.petals(26, (0, 120, 768, 900), seed=5)}
  <!-- the floor along the bottom -->
  <path d="M 0 900 C 200 884 568 884 768 900 L 768 1024 L 0 1024 Z" fill="url(#h-floor)"/>
  <path d="M 0 900 C 200 884 568 884 768 900" fill="none" stroke="url(#gold)" stroke-width="7"/>
  <path d="M 0 912 C 200 896 568 896 768 912" fill="none" stroke="#F4C03E" stroke-width="3" stroke-dasharray="0 12" stroke-linecap="round"/>
  {rangoli_band()}
  <g fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.14">
    <path d="M 0 970 C 200 958 568 958 768 970 M 0 1004 C 200 994 568 994 768 1004"/>
  </g>
  {fx.strand(22, 60, 820, scale=0.8, step=20, seed=1)}
  {fx.strand(746, 60, 820, scale=0.8, step=20, seed=3)}
  {fairy_lights(-20, 788, 6, 40, 22)}
  {bunting(-20, 788, 26, 34, 14, 0)}
  {fx.sparkle(40, 120, 1.0)}{fx.sparkle(728, 160, 0.8)}{fx.sparkle(700, 860, 0.7)}{fx.sparkle(60, 870, 0.9)}'''
    return svg_doc(768, 1024, body, fx.FESTIVE_DEFS + DEFS)
