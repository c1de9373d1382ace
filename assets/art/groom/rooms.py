"""The four rooms of the groom dress-up, opaque, 768 x 1024 (screen units, y down). The groom stands in
the middle (x 250 to 520, feet near y 975), the tool column and the desk stand at the edges, so every
room keeps its busy parts to the top corners and the sides and a soft glow behind him:
1 the groom's chamber (peacock-blue walls, a tall gold-framed mirror, a carved chest, a peacock rug);
2 the palace courtyard (sandstone arches and jharokha balconies, lotus basins either side of him,
  potted palms);
3 the baraat night (a street of lit houses under a violet sky, fireworks, strings of marigolds,
  lights and bunting, paper star lanterns, diyas and petals on the road);
4 the lakeside palace at sunset (an orange sky, a lake, domed chhatris on both banks, lotus leaves,
  ghat steps under his feet).
svg(n=...)."""

import math
import random

import backdrop_kit as bk
import festive as fx
import svgkit as kit

W, H = 768, 1024


def _peacock_feather(x, y, rot, s=1.0):
    return (f'<g transform="translate({x} {y}) rotate({rot}) scale({s})">'
            '<path d="M 0 0 C -4 -60 -2 -120 0 -170" fill="none" stroke="#C9A24A" stroke-width="2"/>'
            + ''.join(f'<path d="M 0 {-20 - i * 12} C {-14 - i} {-26 - i * 12} {-20 - i} {-34 - i * 12} {-22 - i} {-40 - i * 12} '
                      f'M 0 {-20 - i * 12} C {14 + i} {-26 - i * 12} {20 + i} {-34 - i * 12} {22 + i} {-40 - i * 12}" fill="none" stroke="#2E9A6E" stroke-width="2" opacity="0.8"/>'
                      for i in range(10)) +
            '<ellipse cx="0" cy="-168" rx="22" ry="30" fill="#1E8A6A"/><ellipse cx="0" cy="-164" rx="14" ry="20" fill="#E0B43A"/>'
            '<ellipse cx="0" cy="-160" rx="9" ry="13" fill="#1A4AA8"/><ellipse cx="0" cy="-158" rx="4" ry="6" fill="#0A1A4A"/></g>')


def chamber():
    defs = (kit.linear('r-wall', [(0, '#1E5A7A'), (1, '#0E3A56')]) + bk.damask('r-damask', '#7FD0E0') +
            kit.linear('r-mirror', [(0, '#E6F4FA'), (0.5, '#BFE0EE'), (1, '#9CC8DC')], 0, 0, 1, 1) +
            kit.radial('r-glow', [(0, '#FFF6E4', 0.95), (0.6, '#FFF0D8', 0.5), (1, '#FFF0D8', 0)], 0.5, 0.5, 0.5) +
            kit.linear('r-floor', [(0, '#8A5A3A'), (1, '#5E3A22')]) +
            kit.radial('r-rug', [(0, '#2EA6A0'), (0.6, '#1A6E8A'), (1, '#0E3A56')], 0.5, 0.5, 0.5) +
            kit.linear('r-drape', [(0, '#6A0E2E'), (0.35, '#B8294A'), (0.6, '#8E1432'), (0.85, '#D24A6A'), (1, '#6A0E2E')], 0, 0, 1, 0))
    mirror = 'M 200 880 L 200 300 C 200 180 280 110 384 110 C 488 110 568 180 568 300 L 568 880 Z'
    body = f'''
  <rect width="{W}" height="{H}" fill="url(#r-wall)"/>
  <rect width="{W}" height="{H}" fill="url(#r-damask)" opacity="0.22"/>
  <path d="{mirror}" fill="#041E2E" opacity="0.35" transform="translate(0 10)" filter="url(#soft4)"/>
  <path d="{mirror}" fill="url(#r-mirror)" stroke="url(#gold)" stroke-width="22"/>
  <path d="{mirror}" fill="none" stroke="#8A5A10" stroke-width="3" transform="translate(0 0)"/>
  <g fill="#FFFFFF" opacity="0.4"><path d="M 230 700 L 380 150 L 420 140 L 262 700 Z"/><path d="M 290 700 L 440 150 L 456 148 L 304 700 Z"/></g>
  <g fill="url(#gold)" stroke="#8A5A10" stroke-width="1.5">{''.join(f'<circle cx="{384 + 184 * math.cos(a):.0f}" cy="{300 - 184 * math.sin(a) * 1.02:.0f}" r="7"/>' for a in [i * math.pi / 10 for i in range(11)])}</g>
  <ellipse cx="384" cy="560" rx="320" ry="440" fill="url(#r-glow)"/>
  {_peacock_feather(90, 760, -14, 1.5)}{_peacock_feather(130, 770, 6, 1.3)}
  {_peacock_feather(678, 760, 14, 1.5)}{_peacock_feather(638, 770, -6, 1.3)}
  <path d="M 0 880 L 768 880 L 768 1024 L 0 1024 Z" fill="url(#r-floor)"/>
  <path d="M 0 880 L 768 880" stroke="#3A2010" stroke-width="4"/>
  <path d="M 0 888 L 768 888" stroke="#E0B48A" stroke-width="3" opacity="0.6"/>
  <ellipse cx="384" cy="988" rx="320" ry="54" fill="#000000" opacity="0.25" filter="url(#soft4)"/>
  <ellipse cx="384" cy="982" rx="320" ry="50" fill="url(#r-rug)" stroke="url(#gold)" stroke-width="7"/>
  <ellipse cx="384" cy="982" rx="280" ry="38" fill="none" stroke="#F4C03E" stroke-width="3" stroke-dasharray="14 8" opacity="0.85"/>
  {bk.drape(-1, 130, 880, 'url(#r-drape)', '#4A0616', 460)}
  {bk.drape(1, 130, 880, 'url(#r-drape)', '#4A0616', 460)}
  {bk.pelmet('#8E1432', swags=6, depth=44)}
  {bk.brass_lantern(200, 40, 120, 0.8)}
  {bk.brass_lantern(568, 40, 120, 0.8)}
  {fx.sparkles(4, 10, (200, 140, 560, 700))}'''
    return defs, body


def _arch(x, y, w, h, fill, rim):
    d = (f'M {x} {y + h} L {x} {y + w * 0.5} C {x} {y + w * 0.2} {x + w * 0.25} {y} {x + w / 2} {y - w * 0.12} '
         f'C {x + w * 0.75} {y} {x + w} {y + w * 0.2} {x + w} {y + w * 0.5} L {x + w} {y + h} Z')
    return f'<path d="{d}" fill="{fill}" stroke="{rim}" stroke-width="6"/>'


def _jharokha(x, y, s=1.0):
    """a carved balcony with a little dome, on the wall at (x, y)"""
    return (f'<g transform="translate({x} {y}) scale({s})">'
            '<path d="M -70 0 C -70 -60 -40 -96 0 -110 C 40 -96 70 -60 70 0 Z" fill="#E8A85A" stroke="#9A5A22" stroke-width="3"/>'
            '<circle cx="0" cy="-116" r="8" fill="url(#gold)"/>'
            '<rect x="-66" y="0" width="132" height="96" fill="#F4C78A" stroke="#9A5A22" stroke-width="3"/>'
            '<path d="M -50 90 L -50 30 C -50 10 -30 0 0 -4 C 30 0 50 10 50 30 L 50 90 Z" fill="#5A2A3A"/>'
            '<g stroke="#9A5A22" stroke-width="2" opacity="0.8" fill="none"><path d="M -50 40 L 50 40 M -50 60 L 50 60 M -16 -4 L -16 90 M 16 -4 L 16 90"/></g>'
            '<path d="M -80 96 L 80 96 L 66 130 L -66 130 Z" fill="#E8A85A" stroke="#9A5A22" stroke-width="3"/>'
            + ''.join(f'<circle cx="{-56 + i * 16}" cy="140" r="5" fill="#C97A3A"/>' for i in range(8)) + '</g>')


def courtyard():
    defs = (kit.linear('r-sky', [(0, '#8ED0F4'), (1, '#E8F6FF')]) +
            kit.linear('r-stone', [(0, '#F6D6A4'), (1, '#E4B478')]) +
            kit.linear('r-floor', [(0, '#F0D2A8'), (1, '#C99A6A')]) +
            kit.radial('r-glow', [(0, '#FFFBEE', 0.9), (1, '#FFFBEE', 0)], 0.5, 0.5, 0.5) +
            kit.linear('r-water', [(0, '#9EE4F4'), (1, '#3EA6D0')]))
    arches = ''.join(_arch(x, 500, 150, 380, '#FBE6C4', '#C98A4A') for x in (-40, 618))
    tiles = ''.join(f'<path d="M {384 + (i - 8) * 20} 880 L {384 + (i - 8) * 110} 1024" stroke="#B8875A" stroke-width="2" opacity="0.5"/>' for i in range(17))
    rows = ''.join(f'<path d="M 0 {y} L 768 {y}" stroke="#B8875A" stroke-width="2" opacity="0.45"/>' for y in (905, 940, 985))
    # two lotus basins either side of him: he stands on the tiles between them (sheet x 300-470)
    fountain = ''.join(f'<ellipse cx="{x}" cy="994" rx="108" ry="22" fill="url(#r-water)" stroke="#C98A4A" stroke-width="8"/>'
                       f'<ellipse cx="{x}" cy="990" rx="92" ry="13" fill="#FFFFFF" opacity="0.25"/>' for x in (150, 618))
    lotus = lambda x, y, s: (f'<g transform="translate({x} {y}) scale({s})">' + ''.join(
        f'<path d="M 0 0 C -12 -20 -10 -44 0 -56 C 10 -44 12 -20 0 0 Z" fill="#FF8FB4" stroke="#C24A7A" stroke-width="1.5" transform="rotate({a})"/>'
        for a in (-60, -30, 30, 60, 0)) + '</g>')
    palm = lambda x, flip: (f'<g transform="translate({x} 880) scale({-1 if flip else 1} 1)">'
                            '<path d="M -40 0 L 40 0 L 30 60 L -30 60 Z" fill="#C8602A" stroke="#8A3A14" stroke-width="3"/>'
                            '<path d="M -44 0 L 44 0" stroke="url(#gold)" stroke-width="8"/>'
                            + ''.join(f'<path d="M 0 0 C {dx * 0.4} -120 {dx} -200 {dx * 1.4} -230" fill="none" stroke="#2E8A45" stroke-width="14" stroke-linecap="round"/>'
                                      for dx in (-90, -50, -10, 30, 70)) + '</g>')
    body = f'''
  <rect width="{W}" height="{H}" fill="url(#r-sky)"/>
  <rect x="0" y="150" width="{W}" height="740" fill="url(#r-stone)"/>
  <path d="M 0 150 L 768 150" stroke="#C98A4A" stroke-width="10"/>
  <g fill="#F6D6A4" stroke="#C98A4A" stroke-width="3">{''.join(f'<path d="M {x} 150 L {x} 120 C {x} 110 {x + 30} 110 {x + 30} 120 L {x + 30} 150 Z"/>' for x in range(0, 768, 48))}</g>
  {arches}
  {_jharokha(100, 300, 0.8)}{_jharokha(668, 300, 0.8)}
  <ellipse cx="384" cy="560" rx="300" ry="440" fill="url(#r-glow)"/>
  <path d="M 0 880 L 768 880 L 768 1024 L 0 1024 Z" fill="url(#r-floor)"/>
  {tiles}{rows}
  {fountain}
  {lotus(150, 1000, 0.6)}{lotus(618, 1000, 0.6)}
  {palm(80, False)}{palm(688, True)}
  {fx.garland((0, 170), (384, 270), (768, 170), 0.8, seed=3)}
  {fx.sparkles(7, 6, (200, 400, 560, 800), opacity=0.6)}'''
    return defs, body


def baraat():
    defs = (kit.linear('r-sky', [(0, '#2A0E5E'), (0.6, '#7A2A8E'), (1, '#D85A8A')]) +
            kit.linear('r-street', [(0, '#6A3A5A'), (1, '#3A1A30')]) +
            kit.radial('r-glow', [(0, '#FFE8C4', 0.85), (1, '#FFE8C4', 0)], 0.5, 0.5, 0.5) +
            kit.linear('r-house', [(0, '#F4A45A'), (1, '#C8602A')]))
    rnd = random.Random(5)
    stars = ''.join(f'<circle cx="{rnd.uniform(0, 768):.0f}" cy="{rnd.uniform(0, 500):.0f}" r="{rnd.uniform(0.8, 2.2):.1f}" '
                    f'fill="#FFFFFF" opacity="{rnd.uniform(0.5, 1):.2f}"/>' for _ in range(70))
    houses = ''.join(f'<path d="M {x} 880 L {x} {y} L {x + w / 2} {y - 40} L {x + w} {y} L {x + w} 880 Z" fill="url(#r-house)" stroke="#7A3214" stroke-width="3"/>'
                     f'<rect x="{x + w * 0.3}" y="{y + 40}" width="{w * 0.4}" height="60" rx="20" fill="#FFE27A" opacity="0.85"/>'
                     for x, y, w in ((-20, 520, 150), (100, 600, 110), (560, 600, 110), (650, 520, 150)))
    body = f'''
  <rect width="{W}" height="{H}" fill="url(#r-sky)"/>
  {stars}
  {bk.firework(150, 180, 90, '#FFD27A', seed=4)}{bk.firework(610, 140, 100, '#7AE0FF', seed=5)}{bk.firework(520, 330, 56, '#FF7AA0', seed=6)}
  {houses}
  <ellipse cx="384" cy="600" rx="320" ry="420" fill="url(#r-glow)"/>
  {bk.fairy_lights((0, 80), (384, 230), (768, 80), 18, seed=2)}
  {fx.garland((0, 20), (384, 130), (768, 20), 0.8, seed=9)}
  {bk.bunting((0, 300), (384, 380), (768, 300), 14, ('#FF7A45', '#FFC928', '#E8303A', '#3EBA6E', '#FF6EAE'), seed=1)}
  <path d="M 0 880 L 768 880 L 768 1024 L 0 1024 Z" fill="url(#r-street)"/>
  <path d="M 0 880 L 768 880" stroke="#2A0E20" stroke-width="4"/>
  {fx.petals(40, (0, 890, 768, 1020), 3)}
  {bk.star_lantern(60, 380, 520, 0.9, '#FF7A45', '#B94E00', seed=3)}{bk.star_lantern(708, 380, 560, 0.9, '#FFC928', '#B97800', seed=4)}
  {''.join(fx.diya(x, 960, 1.2) for x in (70, 160))}'''
    return defs, body


def _chhatri(x, y, s, flip=False):
    """a domed pavilion on four slim pillars standing on a plinth"""
    return (f'<g transform="translate({x} {y}) scale({-s if flip else s} {s})">'
            '<path d="M -90 0 L 90 0 L 80 30 L -80 30 Z" fill="#F4D6B0" stroke="#B8875A" stroke-width="3"/>'
            + ''.join(f'<rect x="{px - 6}" y="-150" width="12" height="150" fill="#FBE6C8" stroke="#B8875A" stroke-width="2"/>' for px in (-70, -24, 24, 70)) +
            '<path d="M -96 -150 L 96 -150 L 84 -170 L -84 -170 Z" fill="#F4D6B0" stroke="#B8875A" stroke-width="3"/>'
            '<path d="M -76 -170 C -76 -240 -30 -272 0 -280 C 30 -272 76 -240 76 -170 Z" fill="#FBE6C8" stroke="#B8875A" stroke-width="3"/>'
            '<path d="M 0 -280 L 0 -304" stroke="url(#gold)" stroke-width="6"/><circle cx="0" cy="-308" r="7" fill="url(#gold)"/>'
            '</g>')


def lakeside():
    defs = (kit.linear('r-sky', [(0, '#FF7A45'), (0.45, '#FFB45A'), (1, '#FFE6B0')]) +
            kit.linear('r-lake', [(0, '#F0A86A'), (0.3, '#7AA8C8'), (1, '#3A6A98')]) +
            kit.radial('r-sun', [(0, '#FFFBE0'), (0.5, '#FFE27A'), (1, '#FFB45A', 0)], 0.5, 0.5, 0.5) +
            kit.radial('r-glow', [(0, '#FFF4DC', 0.8), (1, '#FFF4DC', 0)], 0.5, 0.5, 0.5) +
            kit.linear('r-bank', [(0, '#8A6A3A'), (1, '#5E4422')]) +
            kit.linear('r-step', [(0, '#F4D09A'), (1, '#C99A62')]))
    ripples = ''.join(f'<path d="M {x} {y} L {x + w} {y}" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.35"/>'
                      for x, y, w in ((140, 700, 90), (500, 730, 120), (260, 790, 140), (80, 850, 100), (560, 880, 120)))
    pads = ''.join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.35:.0f}" fill="#3E9C55" stroke="#1E6B33" stroke-width="2"/>'
                   for x, y, r in ((90, 930, 40), (150, 980, 30), (640, 940, 44), (700, 990, 30)))
    # ghat steps of sandstone down into the lake, under his feet (sheet x 180-590, y 904-1024)
    steps = ((904, 940, 204, 564), (940, 980, 192, 576), (980, 1024, 180, 590))
    ghat = ('<path d="M 172 1024 L 196 900 L 572 900 L 598 1024 Z" fill="#3A2A12" opacity="0.3" transform="translate(0 -4)"/>'
            + ''.join(f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="url(#r-step)" stroke="#8A5A2A" stroke-width="2.5"/>'
                      f'<rect x="{x0 + 2}" y="{y0 + 1.5}" width="{x1 - x0 - 4}" height="9" fill="#FFE8C0" opacity="0.6"/>'
                      + ''.join(f'<path d="M {x} {y0 + 12} L {x} {y1 - 2}" stroke="#A8743E" stroke-width="1.6" opacity="0.5"/>'
                                for x in range(x0 + 46 + (y0 % 3) * 12, x1 - 20, 74))
                      for y0, y1, x0, x1 in steps)
            + '<path d="M 180 1010 C 140 1014 120 1020 110 1024 M 590 1010 C 630 1014 650 1020 660 1024" fill="none" stroke="#FFFFFF" stroke-width="2.5" opacity="0.4"/>')
    birds = ''.join(f'<path d="M {x} {y} q 8 -8 16 0 q 8 -8 16 0" fill="none" stroke="#7A3A2A" stroke-width="2.5"/>' for x, y in ((200, 180), (240, 160), (540, 210)))
    body = f'''
  <rect width="{W}" height="{H}" fill="url(#r-sky)"/>
  <circle cx="384" cy="520" r="180" fill="url(#r-sun)"/>
  {birds}
  <path d="M 0 600 C 200 580 560 580 768 600 L 768 1024 L 0 1024 Z" fill="url(#r-lake)"/>
  {ripples}
  <path d="M 0 640 C 80 630 160 640 200 668 C 180 690 100 700 0 700 Z" fill="url(#r-bank)"/>
  <path d="M 768 640 C 688 630 608 640 568 668 C 588 690 668 700 768 700 Z" fill="url(#r-bank)"/>
  <path d="M 0 700 C 100 700 180 690 200 668 L 200 676 C 180 700 100 712 0 712 Z" fill="#3A2A12" opacity="0.4"/>
  {_chhatri(90, 660, 0.9)}{_chhatri(678, 660, 0.9, True)}
  <ellipse cx="384" cy="640" rx="280" ry="400" fill="url(#r-glow)"/>
  {pads}
  {ghat}
  {''.join(fx.diya(x, y, 1.0) for x, y in ((120, 916), (650, 926)))}
  {fx.garland((0, 30), (384, 120), (768, 30), 0.8, seed=5)}
  {fx.sparkles(9, 8, (0, 620, 768, 1000), opacity=0.7)}'''
    return defs, body


ROOMS = [chamber, courtyard, baraat, lakeside]


def svg(n):
    defs, body = ROOMS[int(n) - 1]()
    import figures_path  # noqa: F401
    from fig_paint import GOLD_DEFS, MARIGOLDS
    return kit.doc(W, H, body, GOLD_DEFS + MARIGOLDS + bk.DEFS + fx.FESTIVE_DEFS.replace(GOLD_DEFS + MARIGOLDS, '') + defs,
                   centred=False)
