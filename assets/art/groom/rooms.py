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
  {bk.room_floor(880, '#3A2010', ('#E0B48A', 0.6), (320, 54, '#000000', 0.25, 280), '14 8')}
  {bk.room_frame((130, 880), '#4A0616', 460, '#8E1432', 200, 120)}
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


def _haveli(x, y, w, flip):
    """a painted town house at night, its wall from y to the street (880): a crenellated parapet with a
    small domed kiosk, a shaded cornice (chhajja) under it, a carved jharokha balcony with a dome, rows
    of arched windows lit from inside, and a lit doorway"""
    x1 = x + w
    merlons = ''.join(f'<rect x="{mx:.0f}" y="{y - 18}" width="12" height="18" rx="3" fill="url(#r-house)" stroke="#7A3214" stroke-width="2"/>'
                      for mx in [x + 6 + i * 20 for i in range(int((w - 12) / 20) + 1)])
    kx = x + w * (0.72 if not flip else 0.28)
    kiosk = (f'<rect x="{kx - 16:.0f}" y="{y - 58}" width="32" height="40" fill="#E8874A" stroke="#7A3214" stroke-width="2"/>'
             f'<path d="M {kx - 10:.0f} {y - 18} L {kx - 10:.0f} {y - 44} C {kx - 10:.0f} {y - 52} {kx + 10:.0f} {y - 52} {kx + 10:.0f} {y - 44} L {kx + 10:.0f} {y - 18} Z" fill="#FFD27A"/>'
             f'<path d="M {kx - 22:.0f} {y - 58} L {kx + 22:.0f} {y - 58} L {kx + 16:.0f} {y - 64} L {kx - 16:.0f} {y - 64} Z" fill="#C8602A" stroke="#7A3214" stroke-width="2"/>'
             f'<path d="M {kx - 15:.0f} {y - 64} C {kx - 15:.0f} {y - 84} {kx:.0f} {y - 90} {kx:.0f} {y - 92} C {kx:.0f} {y - 90} {kx + 15:.0f} {y - 84} {kx + 15:.0f} {y - 64} Z" fill="#F4A45A" stroke="#7A3214" stroke-width="2"/>'
             f'<circle cx="{kx:.0f}" cy="{y - 95}" r="3.5" fill="url(#gold)"/>')
    wall = (f'<rect x="{x}" y="{y}" width="{w}" height="{880 - y}" fill="url(#r-house)" stroke="#7A3214" stroke-width="3"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{880 - y}" fill="url(#r-houseShade)"/>')
    cornice = (f'<path d="M {x - 8} {y + 4} L {x1 + 8} {y + 4} L {x1 + 2} {y + 16} L {x - 2} {y + 16} Z" fill="#C8602A" stroke="#7A3214" stroke-width="2"/>'
               f'<rect x="{x}" y="{y + 16}" width="{w}" height="8" fill="#3A1420" opacity="0.35"/>'
               + ''.join(f'<path d="M {bx:.0f} {y + 16} l 4 7 l 4 -7" fill="none" stroke="#7A3214" stroke-width="1.4"/>' for bx in range(x + 4, x1 - 6, 12)))
    wins = ''
    rows = [y + 60 + 110 * i for i in range(int((880 - y - 150) / 110) + 1)]
    cols = [x + w * f for f in ((0.22, 0.5, 0.78) if w > 140 else (0.3, 0.7))]
    jx = cols[len(cols) // 2] if len(cols) == 3 else cols[0 if flip else 1]
    for ry in rows:
        for cx in cols:
            if cx == jx and ry == rows[0]:
                continue
            wins += (f'<path d="M {cx - 12:.0f} {ry + 40} L {cx - 12:.0f} {ry + 10} C {cx - 12:.0f} {ry - 2} {cx + 12:.0f} {ry - 2} {cx + 12:.0f} {ry + 10} L {cx + 12:.0f} {ry + 40} Z" '
                     f'fill="url(#r-lit)" stroke="#7A3214" stroke-width="2.4"/>'
                     f'<path d="M {cx:.0f} {ry + 3} L {cx:.0f} {ry + 40} M {cx - 12:.0f} {ry + 20} L {cx + 12:.0f} {ry + 20}" stroke="#B8602A" stroke-width="1.6"/>'
                     f'<path d="M {cx - 16:.0f} {ry + 42} L {cx + 16:.0f} {ry + 42}" stroke="#7A3214" stroke-width="4" stroke-linecap="round"/>')
    jy = rows[0] + 30
    jharokha = (f'<ellipse cx="{jx:.0f}" cy="{jy + 20}" rx="36" ry="30" fill="#FFE27A" opacity="0.35" filter="url(#soft8)"/>'
                f'<path d="M {jx - 26:.0f} {jy - 20} C {jx - 26:.0f} {jy - 44} {jx:.0f} {jy - 56} {jx:.0f} {jy - 58} C {jx:.0f} {jy - 56} {jx + 26:.0f} {jy - 44} {jx + 26:.0f} {jy - 20} Z" fill="#F4A45A" stroke="#7A3214" stroke-width="2"/>'
                f'<circle cx="{jx:.0f}" cy="{jy - 61}" r="3.5" fill="url(#gold)"/>'
                f'<path d="M {jx - 32:.0f} {jy - 20} L {jx + 32:.0f} {jy - 20} L {jx + 26:.0f} {jy - 12} L {jx - 26:.0f} {jy - 12} Z" fill="#C8602A" stroke="#7A3214" stroke-width="2"/>'
                f'<rect x="{jx - 24:.0f}" y="{jy - 12}" width="48" height="36" fill="url(#r-lit)" stroke="#7A3214" stroke-width="2"/>'
                f'<path d="M {jx - 8:.0f} {jy - 12} L {jx - 8:.0f} {jy + 24} M {jx + 8:.0f} {jy - 12} L {jx + 8:.0f} {jy + 24}" stroke="#7A3214" stroke-width="3"/>'
                f'<path d="M {jx - 30:.0f} {jy + 24} L {jx + 30:.0f} {jy + 24} L {jx + 20:.0f} {jy + 42} L {jx - 20:.0f} {jy + 42} Z" fill="#E8874A" stroke="#7A3214" stroke-width="2"/>'
                + ''.join(f'<circle cx="{jx - 15 + i * 10:.0f}" cy="{jy + 46}" r="3" fill="#C8602A"/>' for i in range(4)))
    dx = x + w * (0.5 if w <= 140 else (0.78 if not flip else 0.22))
    door = (f'<path d="M {dx - 18:.0f} 880 L {dx - 18:.0f} 836 C {dx - 18:.0f} 816 {dx + 18:.0f} 816 {dx + 18:.0f} 836 L {dx + 18:.0f} 880 Z" fill="url(#r-lit)" stroke="#7A3214" stroke-width="3"/>'
            f'<path d="M {dx:.0f} 826 L {dx:.0f} 880" stroke="#B8602A" stroke-width="2"/>')
    return kiosk + merlons + wall + cornice + wins + jharokha + door


def baraat():
    defs = (kit.linear('r-sky', [(0, '#2A0E5E'), (0.6, '#7A2A8E'), (1, '#D85A8A')]) +
            kit.linear('r-street', [(0, '#6A3A5A'), (1, '#3A1A30')]) +
            kit.radial('r-glow', [(0, '#FFE8C4', 0.85), (1, '#FFE8C4', 0)], 0.5, 0.5, 0.5) +
            kit.linear('r-house', [(0, '#F4A45A'), (1, '#C8602A')]) +
            kit.linear('r-houseShade', [(0, '#2A0E3E', 0), (1, '#2A0E3E', 0.45)]) +
            kit.radial('r-lit', [(0, '#FFF6C8'), (0.6, '#FFD25A'), (1, '#F0962A')], 0.5, 0.6, 0.7))
    rnd = random.Random(5)
    stars = ''.join(f'<circle cx="{rnd.uniform(0, 768):.0f}" cy="{rnd.uniform(0, 500):.0f}" r="{rnd.uniform(0.8, 2.2):.1f}" '
                    f'fill="#FFFFFF" opacity="{rnd.uniform(0.5, 1):.2f}"/>' for _ in range(70))
    houses = ''.join(_haveli(x, y, w, flip) for x, y, w, flip in ((-30, 500, 170, False), (104, 600, 112, False),
                                                                    (552, 600, 112, True), (628, 500, 170, True)))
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
    """a domed pavilion of sandstone: a stepped plinth, four pillars with capitals, a deep sloping eave
    (chhajja) that throws a shadow on the pillars, a drum, a shaded dome with a lotus crown and a gold
    finial; lit from the left like the rest of the scene"""
    pillars = ''.join(f'<rect x="{px - 6}" y="-146" width="12" height="140" fill="url(#r-pillar)" stroke="#9A6A3A" stroke-width="2"/>'
                      f'<rect x="{px - 10}" y="-150" width="20" height="8" rx="2" fill="#F4D6B0" stroke="#9A6A3A" stroke-width="1.6"/>'
                      f'<rect x="{px - 9}" y="-10" width="18" height="8" rx="2" fill="#F4D6B0" stroke="#9A6A3A" stroke-width="1.6"/>'
                      for px in (-70, -24, 24, 70))
    arches = ''.join(f'<path d="M {a} -6 L {a} -110 C {a} -134 {b} -134 {b} -110 L {b} -6 Z" fill="#6A3A2A" opacity="0.35"/>'
                     for a, b in ((-64, -30), (-18, 18), (30, 64)))
    return (f'<g transform="translate({x} {y}) scale({-s if flip else s} {s})">'
            '<path d="M -104 44 L 104 44 L 98 30 L -98 30 Z" fill="#D8AE7A" stroke="#9A6A3A" stroke-width="2.5"/>'
            '<path d="M -92 30 L 92 30 L 86 14 L -86 14 Z" fill="#EAC898" stroke="#9A6A3A" stroke-width="2.5"/>'
            '<path d="M -84 14 L 84 14 L 80 0 L -80 0 Z" fill="#F4D6B0" stroke="#9A6A3A" stroke-width="2.5"/>'
            '<path d="M -100 44 L 104 44 L 104 52 L -100 52 Z" fill="#3A2A12" opacity="0.25"/>'
            + arches + pillars +
            '<path d="M -80 -150 L 80 -150 L 80 -136 L -80 -136 Z" fill="#3A2A12" opacity="0.3"/>'
            '<path d="M -112 -150 L 112 -150 L 86 -176 L -86 -176 Z" fill="url(#r-eave)" stroke="#9A6A3A" stroke-width="2.5"/>'
            + ''.join(f'<path d="M {bx} -150 L {bx} -144" stroke="#9A6A3A" stroke-width="2"/>' for bx in range(-104, 110, 16)) +
            '<rect x="-70" y="-192" width="140" height="16" fill="#F4D6B0" stroke="#9A6A3A" stroke-width="2.5"/>'
            + ''.join(f'<rect x="{bx}" y="-188" width="8" height="8" rx="2" fill="#D8AE7A"/>' for bx in range(-62, 64, 16)) +
            '<path d="M -66 -192 C -66 -250 -28 -280 0 -288 C 28 -280 66 -250 66 -192 Z" fill="url(#r-dome)" stroke="#9A6A3A" stroke-width="3"/>'
            '<path d="M -40 -210 C -40 -246 -20 -266 -6 -274" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.45"/>'
            + ''.join(f'<path d="M {lx} -192 C {lx * 0.8:.0f} -236 {lx * 0.4:.0f} -270 0 -288" fill="none" stroke="#B8875A" stroke-width="1.6" opacity="0.6"/>' for lx in (-44, -18, 18, 44)) +
            '<path d="M -18 -284 C -12 -298 12 -298 18 -284 Z" fill="#F4D6B0" stroke="#9A6A3A" stroke-width="2"/>'
            '<path d="M 0 -294 L 0 -316" stroke="url(#gold)" stroke-width="5"/><circle cx="0" cy="-306" r="5" fill="url(#gold)"/><circle cx="0" cy="-320" r="4" fill="url(#gold)"/>'
            '</g>')


def lakeside():
    defs = (kit.linear('r-sky', [(0, '#FF7A45'), (0.45, '#FFB45A'), (1, '#FFE6B0')]) +
            kit.linear('r-lake', [(0, '#F0A86A'), (0.3, '#7AA8C8'), (1, '#3A6A98')]) +
            kit.radial('r-sun', [(0, '#FFFBE0'), (0.5, '#FFE27A'), (1, '#FFB45A', 0)], 0.5, 0.5, 0.5) +
            kit.radial('r-glow', [(0, '#FFF4DC', 0.8), (1, '#FFF4DC', 0)], 0.5, 0.5, 0.5) +
            kit.linear('r-bank', [(0, '#8A6A3A'), (1, '#5E4422')]) +
            kit.linear('r-step', [(0, '#F4D09A'), (1, '#C99A62')]) +
            kit.linear('r-pillar', [(0, '#FFF2DC'), (0.5, '#F4D6B0'), (1, '#C99A62')], 0, 0, 1, 0) +
            kit.linear('r-eave', [(0, '#F8E0BC'), (1, '#C99A62')]) +
            kit.radial('r-dome', [(0, '#FFF6E4'), (0.55, '#F4D6B0'), (1, '#C08A52')], 0.3, 0.3, 0.85))
    ripples = ''.join(f'<path d="M {x} {y} L {x + w} {y}" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.35"/>'
                      for x, y, w in ((140, 700, 90), (500, 730, 120), (260, 790, 140), (80, 850, 100), (560, 880, 120)))
    pads = ''.join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.35:.0f}" fill="#3E9C55" stroke="#1E6B33" stroke-width="2"/>'
                   for x, y, r in ((90, 930, 40), (150, 980, 30), (640, 940, 44), (700, 990, 30)))
    # ghat steps of sandstone down into the lake, under his feet (sheet x 180-590, y 904-1024)
    # the top step is deep enough that both his shoes (sheet 940-974) stand on its one tread
    steps = ((904, 978, 204, 564), (978, 1004, 192, 576), (1004, 1024, 180, 590))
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
