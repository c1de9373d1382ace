"""The character screen's backdrop, 768 x 1024 and opaque: a cream palace hall with three scalloped
arches opening on one dusk sky with one moon in the middle window, one arch behind each place of the
carousel (the front bride at x 384, the side brides at x 130 and 640), lanterns between them, a plum
pelmet with marigold swags, a ribbon saying "Choose your Bride" high over the pelmet (game y 878-974,
above the brides' heads), and a polished floor with a round gold-rimmed dais under each place.
The front dais sits under the front bride's feet (game y 112), the side ones under theirs (game y 204)."""

import math
import random

import figures_path  # noqa: F401
from fig_paint import svg_doc
import festive as fx

DEFS = '''
  <linearGradient id="s-wall" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#FFE9DA"/><stop offset="0.6" stop-color="#FFD8C8"/><stop offset="1" stop-color="#F9C3B8"/>
  </linearGradient>
  <linearGradient id="s-sky" x1="0" y1="190" x2="0" y2="800" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#8C6AD0"/><stop offset="0.45" stop-color="#D49AD8"/><stop offset="0.8" stop-color="#FFC2C8"/><stop offset="1" stop-color="#FFE0B8"/>
  </linearGradient>
  <radialGradient id="s-glow" cx="384" cy="560" r="420" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#FFF8EC" stop-opacity="0.9"/><stop offset="1" stop-color="#FFF8EC" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="s-floor" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#F6D2B8"/><stop offset="1" stop-color="#DFA286"/>
  </linearGradient>
  <linearGradient id="s-drape" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#6E1450"/><stop offset="0.35" stop-color="#A8307A"/><stop offset="0.6" stop-color="#86205F"/><stop offset="0.85" stop-color="#B8448A"/><stop offset="1" stop-color="#6E1450"/>
  </linearGradient>
  <linearGradient id="s-pelmet" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#7A1A58"/><stop offset="1" stop-color="#B03A82"/>
  </linearGradient>
  <radialGradient id="s-dais" cx="0.45" cy="0.35" r="0.75">
    <stop offset="0" stop-color="#FF8FB0"/><stop offset="0.6" stop-color="#E23F6E"/><stop offset="1" stop-color="#A3123A"/>
  </radialGradient>
  <linearGradient id="s-daisSide" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#8E0F34"/><stop offset="1" stop-color="#5E0822"/>
  </linearGradient>
  <radialGradient id="s-lamp" cx="0.45" cy="0.4" r="0.7">
    <stop offset="0" stop-color="#FFFBE0"/><stop offset="0.5" stop-color="#FFD866"/><stop offset="1" stop-color="#F08A1C"/>
  </radialGradient>
  <pattern id="s-damask" width="64" height="64" patternUnits="userSpaceOnUse">
    <path d="M 32 10 C 40 20 40 28 32 36 C 24 28 24 20 32 10 Z M 32 36 C 36 44 44 46 50 44 C 44 52 36 52 32 46 C 28 52 20 52 14 44 C 20 46 28 44 32 36 Z" fill="#FFFFFF"/>
    <circle cx="0" cy="0" r="3" fill="#FFFFFF"/><circle cx="64" cy="0" r="3" fill="#FFFFFF"/><circle cx="0" cy="64" r="3" fill="#FFFFFF"/><circle cx="64" cy="64" r="3" fill="#FFFFFF"/>
  </pattern>
  <linearGradient id="ribbon" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#F0457E"/><stop offset="0.55" stop-color="#D41E5E"/><stop offset="1" stop-color="#A80F46"/>
  </linearGradient>
  <linearGradient id="s-tile" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#FFFFFF" stop-opacity="0.35"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/>
  </linearGradient>
'''


def arch(cx, base, w, top):
    """a scalloped (cusped) arch of width w from the floor line base up to top, as a closed path"""
    x0, x1 = cx - w / 2, cx + w / 2
    spring = top + w * 0.42          # where the curve starts off the straight sides
    n = 7
    pts = []
    for i in range(n + 1):
        a = math.pi + math.pi * i / n
        pts.append((cx + (w / 2) * math.cos(a), spring + (spring - top) * math.sin(a)))
    d = f'M {x0:.1f} {base} L {x0:.1f} {spring:.1f}'
    for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
        mx, my = (xa + xb) / 2, (ya + yb) / 2
        # a cusp: each lobe bulges inwards towards the arch's centre
        k = 0.22
        qx, qy = mx + (cx - mx) * k, my + (spring - my) * k
        d += f' Q {qx:.1f} {qy:.1f} {xb:.1f} {yb:.1f}'
    d += f' L {x1:.1f} {base} Z'
    return d


def hills():
    """the far hills seen through the windows: one line across the whole wall, so the three windows
    look out on one landscape"""
    pts = [(x, 640 - 18 * math.sin(x / 90.0) - 10 * math.sin(x / 37.0 + 1.3)) for x in range(0, 769, 16)]
    return 'M 0 800 L ' + ' L '.join(f'{x} {y:.1f}' for x, y in pts) + ' L 768 800 Z'


MOON = (490, 292)
"""the one moon, in the middle window to the right of the front bride's head"""


def arch_window(cx, base, w, top, seed, moon=False):
    """a window onto the dusk sky; the sky, its stars and the hills are one across all the windows
    (their paint is in wall units), and only the middle window holds the moon"""
    a = arch(cx, base, w, top)
    rnd = random.Random(seed)
    st = ''.join(f'<circle cx="{rnd.uniform(cx - w / 2 + 10, cx + w / 2 - 10):.0f}" cy="{rnd.uniform(top + 20, top + (base - top) * 0.45):.0f}" '
                 f'r="{rnd.uniform(1.2, 2.6):.1f}" fill="#FFFFFF" opacity="{rnd.uniform(0.5, 0.95):.2f}"/>' for _ in range(int(w / 14)))
    mx, my = MOON
    glow = (f'''
    <circle cx="{mx}" cy="{my}" r="46" fill="#FFF6D8" opacity="0.28" filter="url(#soft8)"/>
    <circle cx="{mx}" cy="{my}" r="22" fill="#FFF6D8" opacity="0.95"/>
    <circle cx="{mx + 9}" cy="{my - 6}" r="19" fill="#E9B8E0" opacity="0.55"/>''' if moon else '')
    return f'''
  <path d="{a}" fill="#7A3A2A" opacity="0.25" transform="translate(0 8)" filter="url(#soft4)"/>
  <path d="{a}" fill="url(#s-sky)"/>
  <clipPath id="s-win{seed}"><path d="{a}"/></clipPath>
  <g clip-path="url(#s-win{seed})">
    {st}{glow}
    <path d="{hills()}" fill="#C77AB8" opacity="0.55"/>
  </g>
  <path d="{a}" fill="none" stroke="#8A5A10" stroke-width="15" stroke-linejoin="round"/>
  <path d="{a}" fill="none" stroke="url(#gold)" stroke-width="11" stroke-linejoin="round"/>
  <path d="{a}" fill="none" stroke="#FFF3B8" stroke-width="2" stroke-linejoin="round" opacity="0.8" transform="translate(-1.5 -1.5)"/>'''


def lantern(x, y0, y1, s=1.0):
    """a brass lantern hanging on a chain from y0, its body at y1"""
    return f'''
  <path d="M {x} {y0} L {x} {y1 - 30 * s}" stroke="#8A5A10" stroke-width="2.4" stroke-dasharray="4 3"/>
  <g transform="translate({x} {y1}) scale({s})">
    <circle r="46" fill="#FFD866" opacity="0.35" filter="url(#soft14)"/>
    <path d="M -14 -30 L 14 -30 L 22 -18 L -22 -18 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.6" stroke-linejoin="round"/>
    <path d="M -22 -18 C -30 0 -26 22 -16 32 L 16 32 C 26 22 30 0 22 -18 Z" fill="url(#s-lamp)" stroke="#8A5A10" stroke-width="2" stroke-linejoin="round"/>
    <path d="M -8 -18 C -12 0 -12 18 -8 32 M 8 -18 C 12 0 12 18 8 32 M 0 -18 L 0 32" fill="none" stroke="#B87714" stroke-width="1.6" opacity="0.8"/>
    <path d="M -16 32 L 16 32 L 10 42 L -10 42 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.6" stroke-linejoin="round"/>
    <path d="M 0 42 L 0 54" stroke="#C7861A" stroke-width="2"/>
    <circle cy="57" r="4" fill="url(#ruby)" stroke="#7A0C24" stroke-width="0.8"/>
    <circle cy="-33" r="4" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1"/>
    <ellipse cx="-10" cy="-4" rx="4" ry="10" fill="#FFFFFF" opacity="0.55"/>
  </g>'''


def dais(cx, cy, rx, ry, depth):
    """a round dais with a gold rim standing on the floor, top centred at (cx, cy)"""
    return f'''
  <ellipse cx="{cx}" cy="{cy + depth + 6}" rx="{rx + 12}" ry="{ry + 6}" fill="#5A1A2A" opacity="0.3" filter="url(#soft8)"/>
  <path d="M {cx - rx} {cy} L {cx - rx} {cy + depth} A {rx} {ry} 0 0 0 {cx + rx} {cy + depth} L {cx + rx} {cy} Z" fill="url(#s-daisSide)"/>
  <path d="M {cx - rx} {cy + depth * 0.55} A {rx} {ry} 0 0 0 {cx + rx} {cy + depth * 0.55}" fill="none" stroke="#F4C03E" stroke-width="{max(2.0, depth * 0.22):.1f}" stroke-dasharray="0 {depth * 0.55:.1f}" stroke-linecap="round"/>
  <path d="M {cx - rx} {cy + depth} A {rx} {ry} 0 0 0 {cx + rx} {cy + depth}" fill="none" stroke="url(#gold)" stroke-width="{max(3.0, depth * 0.2):.1f}"/>
  <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#s-dais)" stroke="url(#gold)" stroke-width="{max(4.0, depth * 0.3):.1f}"/>
  <ellipse cx="{cx}" cy="{cy}" rx="{rx * 0.86:.1f}" ry="{ry * 0.8:.1f}" fill="none" stroke="#FFD866" stroke-width="2" stroke-dasharray="9 7" opacity="0.8"/>
  <ellipse cx="{cx - rx * 0.3:.1f}" cy="{cy - ry * 0.35:.1f}" rx="{rx * 0.35:.1f}" ry="{ry * 0.25:.1f}" fill="#FFFFFF" opacity="0.22"/>'''


def banner():
    return '''
  <g>
    <path d="M 196 88 L 136 98 L 156 122 L 136 146 L 196 140 Z" fill="#8A0C3C" stroke="#5E0822" stroke-width="2.5" stroke-linejoin="round"/>
    <path d="M 572 88 L 632 98 L 612 122 L 632 146 L 572 140 Z" fill="#8A0C3C" stroke="#5E0822" stroke-width="2.5" stroke-linejoin="round"/>
    <path d="M 186 76 Q 384 50 582 76 L 582 136 Q 384 110 186 136 Z" fill="url(#ribbon)" stroke="#6E0A2E" stroke-width="3" stroke-linejoin="round"/>
    <path d="M 192 83 Q 384 58 576 83" fill="none" stroke="url(#gold)" stroke-width="4"/>
    <path d="M 192 129 Q 384 103 576 129" fill="none" stroke="url(#gold)" stroke-width="4"/>
    <g font-family="Lobster Two" font-weight="bold" font-style="italic" font-size="40" text-anchor="middle">
      <text x="384" y="118" fill="#5E0822" opacity="0.5" transform="translate(0 3)">Choose your Bride</text>
      <text x="384" y="118" fill="#FFFFFF" stroke="#8E0F3E" stroke-width="2.5" paint-order="stroke">Choose your Bride</text>
    </g>
  </g>'''


def svg(**args):
    wall = f'''
  <rect width="768" height="1024" fill="url(#s-wall)"/>
  <rect width="768" height="800" fill="url(#s-damask)" opacity="0.35"/>
  <rect width="768" height="1024" fill="url(#s-glow)"/>
  {arch_window(130, 800, 210, 300, 1)}
  {arch_window(638, 800, 210, 300, 2)}
  {arch_window(384, 800, 300, 190, 3, moon=True)}
  <!-- pillars between the arches -->
  <g>
    <rect x="243" y="330" width="26" height="470" fill="#FFF2E4" stroke="#D9A27A" stroke-width="2"/>
    <rect x="499" y="330" width="26" height="470" fill="#FFF2E4" stroke="#D9A27A" stroke-width="2"/>
    <g fill="url(#gold)" stroke="#8A5A10" stroke-width="1.4"><rect x="237" y="318" width="38" height="16" rx="4"/><rect x="493" y="318" width="38" height="16" rx="4"/><rect x="237" y="784" width="38" height="16" rx="4"/><rect x="493" y="784" width="38" height="16" rx="4"/></g>
    <path d="M 256 346 L 256 780 M 512 346 L 512 780" stroke="#F6C746" stroke-width="3" stroke-dasharray="0 14" stroke-linecap="round"/>
  </g>
  {lantern(180, 60, 214, 0.85)}
  {lantern(588, 60, 214, 0.85)}
'''
    floor = '''
  <rect y="796" width="768" height="228" fill="url(#s-floor)"/>
  <path d="M 0 796 L 768 796" stroke="#C9805E" stroke-width="4"/>
  <path d="M 0 800 L 768 800" stroke="#FFFFFF" stroke-width="2" opacity="0.5"/>
  <g stroke="#C98A6E" stroke-width="1.6" opacity="0.45" fill="none">
    <path d="M 384 800 L 384 1024 M 300 800 L 240 1024 M 468 800 L 528 1024 M 216 800 L 96 1024 M 552 800 L 672 1024 M 132 800 L -48 1024 M 636 800 L 816 1024"/>
    <path d="M 0 846 L 768 846 M 0 908 L 768 908 M 0 984 L 768 984"/>
  </g>
  <rect y="800" width="768" height="90" fill="url(#s-tile)"/>
'''
    drapes = '''
  <path d="M 0 0 L 92 0 C 84 150 64 300 40 420 C 56 444 60 476 50 506 C 36 680 18 820 0 860 Z" fill="url(#s-drape)"/>
  <path d="M 768 0 L 676 0 C 684 150 704 300 728 420 C 712 444 708 476 718 506 C 732 680 750 820 768 860 Z" fill="url(#s-drape)"/>
  <path d="M 22 60 C 30 200 28 330 20 440 M 62 40 C 62 160 54 280 40 400 M 746 60 C 738 200 740 330 748 440 M 706 40 C 706 160 714 280 728 400" fill="none" stroke="#4A0A36" stroke-width="3" opacity="0.35" stroke-linecap="round"/>
  <g>
    <path d="M 18 414 C 32 438 54 440 68 420" fill="none" stroke="#8A5A10" stroke-width="10" stroke-linecap="round"/>
    <path d="M 18 414 C 32 438 54 440 68 420" fill="none" stroke="url(#gold)" stroke-width="6" stroke-linecap="round"/>
    <path d="M 750 414 C 736 438 714 440 700 420" fill="none" stroke="#8A5A10" stroke-width="10" stroke-linecap="round"/>
    <path d="M 750 414 C 736 438 714 440 700 420" fill="none" stroke="url(#gold)" stroke-width="6" stroke-linecap="round"/>
    <circle cx="43" cy="440" r="6" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1"/><circle cx="725" cy="440" r="6" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1"/>
    <g stroke="#F4C03E" stroke-width="2.4" stroke-linecap="round"><path d="M 39 446 L 35 476 M 43 447 L 43 478 M 47 446 L 51 476"/><path d="M 721 446 L 717 476 M 725 447 L 725 478 M 729 446 L 733 476"/></g>
  </g>
  <path d="M 0 0 L 768 0 L 768 44 C 700 78 640 78 576 52 C 512 82 448 82 384 54 C 320 82 256 82 192 52 C 128 78 68 78 0 44 Z" fill="url(#s-pelmet)"/>
  <path d="M 0 44 C 68 78 128 78 192 52 C 256 82 320 82 384 54 C 448 82 512 82 576 52 C 640 78 700 78 768 44" fill="none" stroke="url(#gold)" stroke-width="6" stroke-linecap="round"/>
'''
    garl = (fx.garland((-10, 12), (96, 120), (192, 20), scale=0.75, step=17, seed=1)
            + fx.garland((576, 20), (672, 120), (778, 12), scale=0.75, step=17, seed=4))
    # daises under the three places: front bride's feet at game y 112 (sheet 912), side brides' at 204 (sheet 820)
    daises = dais(130, 826, 108, 22, 14) + dais(638, 826, 108, 22, 14) + dais(384, 916, 168, 32, 22)
    sparkles = fx.sparkle(300, 240, 0.9) + fx.sparkle(470, 300, 0.7) + fx.sparkle(120, 360, 0.6) + fx.sparkle(650, 380, 0.8)
    body = (wall + floor + fx.petals(18, (20, 830, 748, 1010), seed=7) + daises + drapes + garl + banner()
            + sparkles)
    return svg_doc(768, 1024, body, fx.FESTIVE_DEFS + DEFS)
