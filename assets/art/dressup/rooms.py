"""The five rooms of the dress-up, opaque, 768 x 1024 (screen units, y down). The bride stands in the
middle (x 190 to 580, feet near y 1000), the tool column and the desk stand at the edges, so every room
keeps its busy parts to the top corners and the sides and a soft glow behind her:
1 the dressing room (lilac walls, an arched window, drapes, a round rug);
2 the palace hall (rose marble, gold pillars, a chandelier);
3 the garden pavilion (mint sky, a jasmine arch, banana plants, a lawn with a path);
4 the mandap (marigold garlands, a red and gold canopy, lamps and a rangoli);
5 the night terrace (a starry sky, paper lanterns, fireworks, fairy lights).
svg(n=...)."""

import math
import random

import backdrop_kit as bk
import festive as fx
import svgkit as kit
from svgkit import num as f

W, H = 768, 1024


def dressing_room():
    defs = (kit.linear('r-wall', [(0, '#F3E2FA'), (1, '#E6C8EE')]) + bk.damask('r-damask', '#FFFFFF') +
            kit.linear('r-sky', [(0, '#FFD2E2'), (0.55, '#FFE8D8'), (1, '#FFF4E4')]) +
            kit.radial('r-glow', [(0, '#FFF9F2', 1), (0.55, '#FFF4F0', 0.6), (1, '#FFF4F0', 0)], 0.5, 0.46, 0.5) +
            kit.linear('r-floor', [(0, '#E9C39A'), (1, '#C9956A')]) +
            kit.radial('r-rug', [(0, '#F0557E'), (1, '#A8143E')], 0.5, 0.5, 0.5) +
            kit.linear('r-drape', [(0, '#8E2E8A'), (0.35, '#C45CB8'), (0.6, '#9E3A9A'), (0.85, '#D27AC8'), (1, '#8E2E8A')], 0, 0, 1, 0))
    arch = 'M 150 880 L 150 330 C 150 190 256 100 384 100 C 512 100 618 190 618 330 L 618 880 Z'
    body = f'''
  <rect width="{W}" height="{H}" fill="url(#r-wall)"/>
  <rect width="{W}" height="{H}" fill="url(#r-damask)" opacity="0.35"/>
  <path d="{arch}" fill="#7A2E6E" opacity="0.2" transform="translate(0 8)" filter="url(#soft4)"/>
  <path d="{arch}" fill="url(#r-sky)" stroke="url(#gold)" stroke-width="16"/>
  <path d="M 168 880 L 168 334 C 168 204 266 118 384 118 C 502 118 600 204 600 334 L 600 880" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.85"/>
  <g opacity="0.6" fill="none" stroke="#FFFFFF" stroke-width="6"><path d="M 384 118 L 384 880"/><path d="M 168 420 L 600 420"/></g>
  <g fill="#FFFFFF" opacity="0.28"><path d="M 190 600 L 330 160 L 360 150 L 222 600 Z"/><path d="M 240 600 L 376 146 L 390 144 L 254 600 Z"/></g>
  <rect width="{W}" height="{H}" fill="url(#r-glow)"/>
  {bk.room_floor(860, '#9A6A3E', ('#FFE2B4', 0.7), (300, 52, '#5A1020', 0.3, 262), '10 8')}
  {bk.room_frame((140, 860), '#5E1A5C', 470, '#B04AA6', 210, 130)}
  {fx.sparkles(8, 9, (150, 120, 620, 700))}'''
    return defs, body


def palace_hall():
    defs = (kit.linear('r-wall', [(0, '#FCE4E4'), (1, '#F2C2C8')]) + bk.damask('r-damask', '#FFFFFF') +
            kit.linear('r-marble', [(0, '#FFF6F2'), (1, '#E8C8C0')]) +
            kit.linear('r-pillar', [(0, '#C7861A'), (0.3, '#FFF3B8'), (0.55, '#F4C03E'), (1, '#A86E14')], 0, 0, 1, 0) +
            kit.linear('r-niche', [(0, '#FFD6E4'), (0.6, '#FFF0E8'), (1, '#FFF8F0')]) +
            kit.linear('r-sky', [(0, '#9FD8F6'), (1, '#FFE6F0')]) +
            kit.radial('r-glow', [(0, '#FFFDF4', 1), (0.6, '#FFF4F0', 0.5), (1, '#FFF4F0', 0)], 0.5, 0.45, 0.5) +
            kit.linear('r-carpet', [(0, '#E63A5E'), (1, '#A3123A')]) +
            kit.linear('r-swag', [(0, '#E2336F'), (1, '#A3123A')]))
    pillars = ''
    for x in (40, 180, 588, 728):
        pillars += (f'<rect x="{x - 26}" y="130" width="52" height="740" fill="url(#r-pillar)" stroke="#8A5A10" stroke-width="2"/>'
                    f'<rect x="{x - 36}" y="112" width="72" height="24" rx="6" fill="url(#gold)" stroke="#8A5A10" stroke-width="2"/>'
                    f'<rect x="{x - 36}" y="858" width="72" height="26" rx="6" fill="url(#gold)" stroke="#8A5A10" stroke-width="2"/>'
                    f'<path d="M {x - 12} 150 L {x - 12} 850 M {x + 10} 150 L {x + 10} 850" stroke="#FFF3B8" stroke-width="3" opacity="0.6"/>'
                    + ''.join(f'<circle cx="{x}" cy="{y}" r="5" fill="url(#ruby)" stroke="#7A0C24" stroke-width="1"/>'
                              for y in (300, 500, 700)))
    # a tall niche behind her, and an arched window in each side bay, with a lattice and a sky
    niche = ('<path d="M 206 870 L 206 400 C 206 250 562 250 562 400 L 562 870 Z" fill="url(#r-niche)" '
             'stroke="url(#gold)" stroke-width="12"/>'
             '<path d="M 226 870 L 226 404 C 226 276 542 276 542 404 L 542 870" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.8"/>')
    windows = ''
    for cx in (110, 658):
        arch = f'M {cx - 42} 620 L {cx - 42} 330 C {cx - 42} 260 {cx + 42} 260 {cx + 42} 330 L {cx + 42} 620 Z'
        lattice = ''.join(f'<path d="M {cx - 42} {y} L {cx + 42} {y}"/>' for y in range(340, 620, 28))
        lattice += ''.join(f'<path d="M {x} 290 L {x} 620"/>' for x in range(cx - 28, cx + 42, 28))
        windows += (f'<path d="{arch}" fill="url(#r-sky)" stroke="url(#gold)" stroke-width="8"/>'
                    f'<g clip-path="url(#r-win{cx})" stroke="#F4C03E" stroke-width="2.4" opacity="0.8">{lattice}</g>')
        defs += f'<clipPath id="r-win{cx}"><path d="{arch}"/></clipPath>'
    swags = ''.join(f'<path d="M {x0} 150 C {x0 + 30} 200 {x1 - 30} 200 {x1} 150 L {x1} 136 C {x1 - 30} 176 {x0 + 30} 176 {x0} 136 Z" '
                    f'fill="url(#r-swag)"/><path d="M {x0} 150 C {x0 + 30} 200 {x1 - 30} 200 {x1} 150" fill="none" '
                    f'stroke="url(#gold)" stroke-width="4"/>' + bk.tassel((x0 + x1) / 2, 186, 0.8)
                    for x0, x1 in ((40, 180), (588, 728)))
    # two small chandeliers hang from the pelmet either side of her head, between the inner pillars
    lamp = ('<path d="M 0 -70 L 0 20" stroke="#8A5A10" stroke-width="3"/>'
                  '<path d="M -90 40 C -60 80 60 80 90 40" fill="none" stroke="url(#gold)" stroke-width="7"/>'
                  '<path d="M -60 20 C -40 50 40 50 60 20" fill="none" stroke="url(#gold)" stroke-width="6"/>'
                  + ''.join(f'<path d="M {x} {y + 6} L {x} {y + 40}" stroke="#E8F6FF" stroke-width="1.6" stroke-dasharray="3 3"/>'
                            f'<circle cx="{x}" cy="{y + 44}" r="3.2" fill="#FFFFFF" stroke="#9ABCD8" stroke-width="0.8"/>'
                            for x, y in ((-70, 56), (-22, 70), (22, 70), (70, 56)))
                  + ''.join(f'<g transform="translate({x} {y})"><path d="M 0 0 L 0 18" stroke="#C7861A" stroke-width="2"/>'
                            f'<path d="M -5 18 C -5 30 5 30 5 18 Z" fill="#E8F6FF" stroke="#9ABCD8" stroke-width="1"/>'
                            f'<circle cx="0" cy="-8" r="10" fill="#FFF3B0" opacity="0.6" filter="url(#soft4)"/>'
                            f'<path d="M 0 -14 C 4 -8 4 -4 0 -2 C -4 -4 -4 -8 0 -14 Z" fill="#FFC94A"/></g>'
                            for x, y in ((-90, 40), (-45, 62), (0, 68), (45, 62), (90, 40), (-30, 30), (30, 30)))
                  )
    chandelier = ''.join(f'<g transform="translate({x} 72) scale(0.42)">{lamp}</g>' for x in (255, 513))
    tiles = ''.join(f'<path d="M {x} 870 L {384 + (x - 384) * 1.8:.0f} 1024" stroke="#D8B0A8" stroke-width="2" opacity="0.6"/>'
                    for x in range(-200, 1000, 64))
    tiles += ''.join(f'<path d="M 0 {y} L 768 {y}" stroke="#D8B0A8" stroke-width="2" opacity="0.5"/>' for y in (900, 940, 990))
    body = f'''
  <rect width="{W}" height="{H}" fill="url(#r-wall)"/>
  <rect width="{W}" height="{H}" fill="url(#r-damask)" opacity="0.4"/>
  {niche}
  {windows}
  <rect width="{W}" height="{H}" fill="url(#r-glow)"/>
  <path d="M 0 870 L 768 870 L 768 1024 L 0 1024 Z" fill="url(#r-marble)"/>
  {tiles}
  <path d="M 230 1024 L 330 870 L 438 870 L 538 1024 Z" fill="url(#r-carpet)"/>
  <path d="M 238 1024 L 334 876 M 530 1024 L 434 876" stroke="url(#gold)" stroke-width="5"/>
  {pillars}
  {swags}
  {bk.pelmet('#C2185B', swags=5, depth=36)}
  {chandelier}
  {fx.sparkles(3, 10, (120, 160, 650, 760))}'''
    return defs, body


def garden():
    defs = (kit.linear('r-sky', [(0, '#BFEFE6'), (0.6, '#E6FAF2'), (1, '#FFF8EE')]) +
            kit.linear('r-lawn', [(0, '#9ED98A'), (1, '#4E9C48')]) +
            kit.linear('r-path', [(0, '#F6E2C4'), (1, '#E2BE92')]) +
            kit.linear('r-arch', [(0, '#FFFFFF'), (1, '#F3E4D2')], 0, 0, 1, 0) +
            kit.radial('r-glow', [(0, '#FFFFFF', 0.9), (1, '#FFFFFF', 0)], 0.5, 0.45, 0.5))
    rnd = random.Random(5)
    flowers = ''.join(f'<circle cx="{rnd.uniform(0, 768):.0f}" cy="{rnd.uniform(880, 1020):.0f}" r="{rnd.uniform(3, 6):.1f}" '
                      f'fill="{rnd.choice(["#FF7AA0", "#FFFFFF", "#FFD27A", "#F0552E"])}"/>' for _ in range(60))
    arch = 'M 150 880 L 150 360 C 150 190 250 110 384 110 C 518 110 618 190 618 360 L 618 880'
    vines = fx.garland((150, 360), (384, 10), (618, 360), 0.7, seed=2) if hasattr(fx, 'garland') else ''
    capitals = ''.join(f'<rect x="{x - 22}" y="{y}" width="44" height="14" rx="4" fill="url(#r-arch)" stroke="#C8B090" stroke-width="1.5"/>'
                       for x in (150, 618) for y in (356, 866))
    kalash = ('<g transform="translate(384 96)"><path d="M -14 0 C -14 -14 14 -14 14 0 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.4"/>'
              '<path d="M 0 -12 L 0 -30" stroke="#C7861A" stroke-width="2.4"/><circle cy="-32" r="5" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1"/>'
              '<path d="M -12 -10 C -22 -22 -10 -30 -2 -18 Z M 12 -10 C 22 -22 10 -30 2 -18 Z" fill="#3E9C55" stroke="#1E6B33" stroke-width="1"/></g>')
    bushes = ''
    for cx in (150, 618):
        bushes += ''.join(f'<circle cx="{cx + dx}" cy="{868 + dy}" r="{r}" fill="{c}"/>'
                          for dx, dy, r, c in ((-40, 0, 34, '#2E7A3E'), (40, 0, 34, '#2E7A3E'), (0, -14, 38, '#3E9C55'),
                                               (-24, -6, 26, '#4EAE5E'), (26, -8, 24, '#4EAE5E')))
        bushes += ''.join(f'<use xlink:href="#rose" transform="translate({cx + dx} {868 + dy}) scale(0.55)"/>'
                          for dx, dy in ((-44, -10), (-14, -36), (18, -20), (46, -4), (-20, 6), (8, 10)))
    hedge = ''.join(f'<circle cx="{x}" cy="{860 + (x % 3) * 6}" r="{48 + (x % 5) * 4}" fill="#3E9C55"/>' for x in range(-20, 800, 56))
    body = f'''
  <rect width="{W}" height="{H}" fill="url(#r-sky)"/>
  <g fill="#FFFFFF" opacity="0.8"><ellipse cx="130" cy="160" rx="70" ry="24"/><ellipse cx="170" cy="146" rx="44" ry="24"/>
  <ellipse cx="640" cy="230" rx="80" ry="26"/><ellipse cx="600" cy="214" rx="46" ry="24"/></g>
  {hedge}
  <g fill="#2E7A3E" opacity="0.5">{hedge}</g>
  {bk.banana_plant(30, 890, 0.7)}
  {bk.banana_plant(738, 890, 0.7, flip=True)}
  <path d="{arch}" fill="none" stroke="#B8A088" stroke-width="34" opacity="0.35" transform="translate(4 6)" filter="url(#soft4)"/>
  <path d="{arch}" fill="none" stroke="url(#r-arch)" stroke-width="30"/>
  <path d="{arch}" fill="none" stroke="#D8C2A8" stroke-width="2" transform="translate(-15 0)"/>
  <path d="{arch}" fill="none" stroke="#D8C2A8" stroke-width="2" transform="translate(15 0)"/>
  <path d="{arch}" fill="none" stroke="url(#gold)" stroke-width="3" stroke-dasharray="2 12" stroke-linecap="round"/>
  {capitals}
  {kalash}
  {bk.jasmine_string((150, 420), (384, 30), (618, 420), step=11, seed=4)}
  {vines}
  <rect width="{W}" height="{H}" fill="url(#r-glow)"/>
  <path d="M 0 880 L 768 880 L 768 1024 L 0 1024 Z" fill="url(#r-lawn)"/>
  <path d="M 290 1024 C 330 960 350 910 360 880 L 408 880 C 418 910 438 960 478 1024 Z" fill="url(#r-path)"/>
  {bushes}
  {flowers}
  {fx.petals(14, (120, 120, 650, 800), 9)}'''
    return defs, body


DIYAS = ((160, 912), (604, 905))
"""where the floor's two diyas stand (sheet): clear of her hem, of the settings button on the left and of
the camera, room and next buttons on the right"""


def mandap():
    defs = (kit.linear('r-wall', [(0, '#FFE3B8'), (1, '#FFC98A')]) +
            kit.radial('r-glow', [(0, '#FFFBEA', 1), (0.6, '#FFF1D0', 0.5), (1, '#FFF1D0', 0)], 0.5, 0.45, 0.5) +
            kit.linear('r-canopy', [(0, '#E2336F'), (1, '#A3123A')]) +
            kit.linear('r-floor', [(0, '#F2D2A2'), (1, '#D8A878')]) +
            kit.linear('r-pole', [(0, '#A86E14'), (0.4, '#FFE58A'), (1, '#A86E14')], 0, 0, 1, 0))
    strands = ''.join(fx.strand(x, 60, 760 - abs(x - 384) // 4, 0.8, seed=x) for x in (24, 84, 684, 744)) if hasattr(fx, 'strand') else ''
    poles = ''.join(f'<rect x="{x - 10}" y="160" width="20" height="720" fill="url(#r-pole)" stroke="#8A5A10" stroke-width="1.6"/>'
                    for x in (150, 618))
    canopy = ('<path d="M 90 170 C 200 250 568 250 678 170 L 678 120 L 90 120 Z" fill="url(#r-canopy)"/>'
              '<path d="M 90 170 C 200 250 568 250 678 170" fill="none" stroke="url(#gold)" stroke-width="9"/>'
              + fx.garland((90, 176), (384, 300), (678, 176), 0.85, seed=1))
    diyas = ''.join(fx.diya(x, y, 1.1) for x, y in DIYAS) if hasattr(fx, 'diya') else ''
    body = f'''
  <rect width="{W}" height="{H}" fill="url(#r-wall)"/>
  <g opacity="0.25">{bk.rangoli(384, 520, 300, ['#FFFFFF', '#FFD27A', '#FFFFFF'], seed=3)}</g>
  <rect width="{W}" height="{H}" fill="url(#r-glow)"/>
  {poles}
  <path d="M 0 0 L 768 0 L 768 130 L 0 130 Z" fill="#A3123A"/>
  {canopy}
  {strands}
  <path d="M 0 880 L 768 880 L 768 1024 L 0 1024 Z" fill="url(#r-floor)"/>
  <path d="M 0 880 L 768 880" stroke="#A86E14" stroke-width="4"/>
  {bk.rangoli(384, 985, 120, ['#E0264A', '#FFB020', '#21A369', '#FFFFFF'], seed=2).replace('<g transform="translate(384 985)">', '<g transform="translate(384 985) scale(1 0.3)">')}
  {diyas}
  {fx.petals(16, (120, 200, 650, 820), 4)}'''
    return defs, body


def night_terrace():
    defs = (kit.linear('r-sky', [(0, '#1E1450'), (0.6, '#4A2A7A'), (1, '#8E4A8E')]) +
            kit.linear('r-rail', [(0, '#F6E2C4'), (1, '#D8B890')]) +
            kit.linear('r-floor', [(0, '#C890A8'), (1, '#8E5A7A')]) +
            kit.radial('r-glow', [(0, '#FFE8F4', 0.75), (1, '#FFE8F4', 0)], 0.5, 0.5, 0.5) +
            kit.radial('r-moon', [(0, '#FFFFF4'), (1, '#FFE9A8')], 0.4, 0.4, 0.8))
    rnd = random.Random(11)
    stars = ''.join(f'<circle cx="{rnd.uniform(0, 768):.0f}" cy="{rnd.uniform(0, 620):.0f}" r="{rnd.uniform(0.8, 2.2):.1f}" '
                    f'fill="#FFFFFF" opacity="{rnd.uniform(0.5, 1):.2f}"/>' for _ in range(90))
    works = (bk.firework(150, 200, 80, '#FFD27A', seed=1) + bk.firework(620, 150, 90, '#FF7AA0', seed=2)
             + bk.firework(560, 380, 50, '#7AE0FF', seed=3))
    lanterns = (bk.star_lantern(90, 0, 260, 0.9, '#FF7A45', '#B94E00', seed=1)
                + bk.star_lantern(678, 0, 300, 0.9, '#FFC928', '#B97800', seed=2))
    # a palace far off below the sky: domes and minarets in one dusky silhouette
    skyline = ('<path d="M 0 780 L 0 700 L 40 700 L 40 660 C 40 640 70 640 70 660 L 70 700 L 120 700 L 120 640 '
               'C 120 590 200 590 200 640 L 200 700 L 250 700 L 250 600 L 258 580 L 266 600 L 266 700 L 300 700 '
               'L 300 620 C 300 540 468 540 468 620 L 468 700 L 502 700 L 502 600 L 510 580 L 518 600 L 518 700 '
               'L 568 700 L 568 640 C 568 590 648 590 648 640 L 648 700 L 698 700 L 698 660 C 698 640 728 640 728 660 '
               'L 728 700 L 768 700 L 768 780 Z" fill="#3A2060" opacity="0.55"/>'
               )
    rail = ''.join(f'<rect x="{x}" y="800" width="16" height="80" rx="6" fill="url(#r-rail)" stroke="#B8906A" stroke-width="1.2"/>'
                   for x in range(8, 768, 40))
    body = f'''
  <rect width="{W}" height="{H}" fill="url(#r-sky)"/>
  {stars}
  {works}
  <circle cx="640" cy="520" r="70" fill="#FFF6D8" opacity="0.25" filter="url(#soft8)"/>
  <path d="M 660 482 C 620 470 586 500 586 540 C 586 580 622 606 660 596 C 630 588 612 566 612 540 C 612 512 632 490 660 482 Z"
        fill="url(#r-moon)" stroke="#F0D89A" stroke-width="1.5"/>
  <circle cx="606" cy="528" r="4" fill="#F0D89A" opacity="0.7"/><circle cx="602" cy="556" r="2.6" fill="#F0D89A" opacity="0.7"/>
  {skyline}
  <ellipse cx="384" cy="560" rx="330" ry="420" fill="url(#r-glow)"/>
  {bk.fairy_lights((0, 60), (384, 200), (768, 60), 16, seed=3)}
  {bk.fairy_lights((0, 140), (384, 300), (768, 140), 14, seed=5)}
  {lanterns}
  <rect x="0" y="780" width="768" height="24" fill="url(#r-rail)" stroke="#B8906A" stroke-width="1.6"/>
  {rail}
  <rect x="0" y="872" width="768" height="16" fill="url(#r-rail)"/>
  <path d="M 0 888 L 768 888 L 768 1024 L 0 1024 Z" fill="url(#r-floor)"/>
  {''.join(fx.diya(x, y, 1.1) for x, y in DIYAS) if hasattr(fx, 'diya') else ''}'''
    return defs, body


ROOMS = [dressing_room, palace_hall, garden, mandap, night_terrace]


def svg(n):
    defs, body = ROOMS[int(n) - 1]()
    import figures_path  # noqa: F401
    from fig_paint import GOLD_DEFS, MARIGOLDS
    return kit.doc(W, H, body, GOLD_DEFS + MARIGOLDS + bk.DEFS + fx.FESTIVE_DEFS.replace(GOLD_DEFS + MARIGOLDS, '') + defs,
                   centred=False)
