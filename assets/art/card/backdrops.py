"""The opaque 768 x 1024 scenes of the invitation level, each its own place:

  Card_BG_1  a pink damask wall with marigold swags, brass lanterns and lamp stands
  Card_BG_2  a red silk brocade cloth seen from above, zari borders, jasmine and rose petals
  Card_BG_3  a mandap: crimson drapes tied with gold, marigold strands, flower urns
  Card_BG_4  a night celebration: strings of fairy lights, star lanterns, fireworks, palace domes
  Card_BG_5  a palace wall of sandstone with two jharokha windows onto a teal sky
  Card_BG_6  a mehndi party: lime and yellow, paper fans, bunting and bolster cushions
  Card_BG_7  a terracotta floor from above with rangolis and diyas
  Card_BG_8  a wall of flowers: roses, marigolds and jasmine
  Card_BG_9  a sunset garden doorway with a toran, banana plants and an urli
  Card_Main_BG  the wooden table where the card is folded and put in its envelope
  Post_BG    the post office courtyard with arches

The card covers the middle (x 154..614, y 274..874) and the strip the bottom 150, so each scene
puts its ornament along the top and down both sides.
"""

import math
import random

import figures_path  # noqa: F401
import festive as fx
import svgkit as kit
from svgkit import num as n

import backdrop_kit as bk

W, H = 768, 1024
GE = '#8A5A10'


def rect(paint, x=0, y=0, w=W, h=H, extra=''):
    return f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" fill="{paint}" {extra}/>'


# ---- 1 pink damask wall ---------------------------------------------------------------------------

def damask_wall():
    d = (kit.linear('s-wall', [(0, '#FFE6EE'), (0.6, '#FBCFDD'), (1, '#F2B0C6')]) + bk.damask('s-dam', '#FFFFFF', 110) +
         kit.radial('s-centre', [(0, '#FFF8F0', 0.9), (1, '#FFF8F0', 0)], 0.5, 0.45, 0.5) +
         kit.linear('s-floor', [(0, '#E9B276'), (1, '#B7743E')]) +
         kit.linear('s-cornice', [(0, '#FFFFFF'), (1, '#F8D6E2')]))
    body = [rect('url(#s-wall)'), rect('url(#s-dam)', extra='opacity="0.35"'),
            rect('url(#s-centre)', 40, 100, 688, 820),
            # a dado rail and wainscot low on the wall
            rect('#F6A5C0', 0, 760, W, 264, 'opacity="0.55"'),
            rect('url(#s-cornice)', 0, 750, W, 16),
            '<path d="M 0 766 L 768 766" stroke="#D98AA8" stroke-width="2"/>',
            ''.join(f'<rect x="{24 + i * 150}" y="790" width="120" height="200" rx="10" fill="none" stroke="#FFFFFF" '
                    'stroke-width="3" opacity="0.6"/>' for i in range(5)),
            rect('url(#s-floor)', 0, 960, W, 64),
            # cornice along the top with marigold swags hanging from it
            rect('url(#s-cornice)', 0, 0, W, 34), '<path d="M 0 34 L 768 34" stroke="#D98AA8" stroke-width="3"/>',
            ''.join(f'<circle cx="{x}" cy="26" r="5" fill="url(#goldBall)" stroke="{GE}" stroke-width="1"/>' for x in range(24, 768, 48))]
    for x0 in range(0, 768, 192):
        body.append(fx.garland((x0 - 4, 34), (x0 + 96, 150), (x0 + 196, 34), scale=0.8, step=17, seed=x0 // 192))
        body.append(fx.strand(x0, 34, 100, scale=0.7, step=17, seed=x0 // 192 + 1))
    body.append(fx.strand(768, 34, 100, scale=0.7, step=17, seed=3))
    body += [bk.brass_lantern(78, 34, 330, 1.0), bk.brass_lantern(690, 34, 330, 1.0),
             bk.samai(78, 930, 1.0), bk.samai(690, 930, 1.0),
             fx.bokeh(20, (20, 60, 748, 740), seed=3, blur='soft2'),
             fx.sparkle(140, 200, 0.8) + fx.sparkle(640, 520, 0.7) + fx.sparkle(110, 640, 0.6)]
    return d, body


# ---- 2 red silk brocade -------------------------------------------------------------------------

def brocade():
    buti = ('<pattern id="s-buti" width="56" height="56" patternUnits="userSpaceOnUse">'
            '<g fill="#F4C03E" opacity="0.8">'
            '<path d="M 14 20 C 8 20 6 14 8 10 C 10 6 16 4 18 0 C 19 6 21 10 20 14 C 19 18 17 20 14 20 Z"/>'
            '<path d="M 42 48 C 36 48 34 42 36 38 C 38 34 44 32 46 28 C 47 34 49 38 48 42 C 47 46 45 48 42 48 Z"/></g>'
            '<g fill="#FFE08A"><circle cx="42" cy="14" r="2"/><circle cx="14" cy="42" r="2"/></g></pattern>')
    zari = ('<pattern id="s-zari" width="60" height="60" patternUnits="userSpaceOnUse">'
            '<path d="M 30 6 C 42 18 42 42 30 54 C 18 42 18 18 30 6 Z" fill="none" stroke="#FFF3B8" stroke-width="2.4"/>'
            '<circle cx="30" cy="30" r="6" fill="#E0264A" stroke="#FFF3B8" stroke-width="1.6"/>'
            '<circle cx="0" cy="30" r="3" fill="#FFF3B8"/><circle cx="60" cy="30" r="3" fill="#FFF3B8"/></pattern>')
    d = (kit.radial('s-silk', [(0, '#E8364E'), (0.6, '#B3123A'), (1, '#6E0A24')], 0.5, 0.45, 0.75) + buti + zari +
         kit.linear('s-sheen', [(0, '#FFFFFF', 0), (0.5, '#FFFFFF', 0.18), (1, '#FFFFFF', 0)], 0, 0, 1, 1) +
         kit.linear('s-border', [(0, '#C7861A'), (0.5, '#FFE58A'), (1, '#C7861A')], 0, 0, 1, 0))
    body = [rect('url(#s-silk)'), rect('url(#s-buti)'),
            '<path d="M -100 200 C 200 100 400 500 900 300 L 900 420 C 400 640 200 220 -100 340 Z" fill="url(#s-sheen)"/>',
            '<path d="M -100 700 C 200 560 500 900 900 760 L 900 850 C 500 1000 200 660 -100 800 Z" fill="url(#s-sheen)"/>']
    for x in (0, 696):
        body.append(rect('url(#s-border)', x, 0, 72, H))
        body.append(rect('url(#s-zari)', x + 6, 0, 60, H, 'opacity="0.95"'))
        body.append(f'<path d="M {x + 2} 0 L {x + 2} 1024 M {x + 70} 0 L {x + 70} 1024" stroke="#8A5A10" stroke-width="3"/>')
        body.append(f'<path d="M {x + (78 if x == 0 else -6)} 0 L {x + (78 if x == 0 else -6)} 1024" stroke="#F4C03E" '
                    'stroke-width="3" stroke-dasharray="0 10" stroke-linecap="round"/>')
    body += [bk.jasmine_string((80, -10), (210, 120), (330, -10), seed=1),
             bk.jasmine_string((440, -10), (560, 140), (690, -10), seed=2),
             bk.jasmine_string((80, 420), (140, 600), (100, 860), seed=3),
             bk.jasmine_string((690, 380), (620, 560), (680, 860), seed=4),
             bk.rose_petals(30, (80, 20, 688, 300), seed=5), bk.rose_petals(26, (80, 300, 150, 900), seed=6),
             bk.rose_petals(26, (620, 300, 690, 900), seed=7)]
    for x, y, sym, s in ((120, 70, 'marigold', 1.4), (150, 110, 'marigoldY', 1.1), (640, 90, 'marigoldR', 1.3),
                         (610, 60, 'marigold', 1.0), (120, 760, 'marigoldY', 1.2), (650, 700, 'marigold', 1.3)):
        body.append(f'<use xlink:href="#{sym}" transform="translate({x} {y}) scale({s})"/>')
    for x, y in ((110, 240), (660, 250), (120, 520), (650, 600)):
        body.append(f'<use xlink:href="#rose" transform="translate({x} {y}) scale(1.3)"/>')
    body.append(fx.sparkle(560, 220, 0.9) + fx.sparkle(200, 160, 0.7) + fx.sparkle(660, 420, 0.6))
    return d, body


# ---- 3 mandap -----------------------------------------------------------------------------------

def mandap():
    d = (kit.radial('s-back', [(0, '#FFF6E4'), (0.6, '#FFE2C4'), (1, '#F6B8A0')], 0.5, 0.45, 0.7) +
         kit.linear('s-drape', [(0, '#8E0F34'), (0.35, '#D9224E'), (0.6, '#B3123A'), (0.85, '#E8456E'), (1, '#8E0F34')], 0, 0, 1, 0) +
         kit.linear('s-pelmet', [(0, '#B3123A'), (1, '#E8456E')]) +
         kit.linear('s-pillar', [(0, '#B87714'), (0.4, '#FFE58A'), (1, '#A86E14')], 0, 0, 1, 0) +
         kit.linear('s-stage', [(0, '#C2185B'), (1, '#7E0C3A')]) +
         kit.radial('s-rays', [(0, '#FFFFFF', 0.5), (1, '#FFFFFF', 0)], 0.5, 0.5, 0.5))
    rays = []
    for i in range(16):
        a0, a1 = i * 2 * math.pi / 16, i * 2 * math.pi / 16 + math.pi / 16
        rays.append(f'M 384 520 L {n(384 + 900 * math.cos(a0))} {n(520 + 900 * math.sin(a0))} '
                    f'L {n(384 + 900 * math.cos(a1))} {n(520 + 900 * math.sin(a1))} Z')
    body = [rect('url(#s-back)'), f'<path d="{" ".join(rays)}" fill="#FFFFFF" opacity="0.12"/>',
            rect('url(#s-stage)', 0, 930, W, 94), '<path d="M 0 930 L 768 930" stroke="url(#gold)" stroke-width="6"/>']
    for x in (150, 618):
        body.append(rect('url(#s-pillar)', x - 14, 120, 28, 810, f'stroke="{GE}" stroke-width="2"'))
        body.append(f'<path d="M {x} 140 L {x} 920" stroke="#FFF3B8" stroke-width="3" stroke-dasharray="0 14" stroke-linecap="round"/>')
        body.append(fx.strand(x - 20, 120, 900, scale=0.75, step=19, seed=x))
        body.append(fx.strand(x + 20, 120, 900, scale=0.75, step=19, seed=x + 1))
    body += [bk.drape(-1, 170, 1024, 'url(#s-drape)', '#5E0822', 470), bk.drape(1, 170, 1024, 'url(#s-drape)', '#5E0822', 470)]
    # a canopy with a scalloped, gold-trimmed valance across the top
    body.append(bk.pelmet('url(#s-pelmet)', swags=5, depth=64))
    for i in range(5):
        x = 768 / 5 * (i + 0.5)
        body.append(fx.strand(x, 90, 240, scale=0.7, step=17, seed=i))
    for x in (40, 728):
        body.append(bk.urli(x, 960, 0.7))
    body.append(fx.petals(16, (160, 120, 608, 300), seed=4))
    body.append(fx.sparkle(250, 200, 0.8) + fx.sparkle(520, 160, 0.7))
    return d, body


# ---- 4 night celebration ------------------------------------------------------------------------

def night():
    d = (kit.linear('s-sky', [(0, '#1E1450'), (0.5, '#3E2A8A'), (0.85, '#7A3E9E'), (1, '#C0609E')]) +
         kit.linear('s-dome', [(0, '#5A3A9A'), (1, '#2A1A5A')]))
    rnd = random.Random(9)
    stars = ''.join(f'<circle cx="{rnd.uniform(0, 768):.0f}" cy="{rnd.uniform(0, 800):.0f}" r="{rnd.uniform(0.8, 2.2):.1f}" '
                    f'fill="#FFFFFF" opacity="{rnd.uniform(0.4, 0.95):.2f}"/>' for _ in range(120))
    body = [rect('url(#s-sky)'), stars,
            '<circle cx="640" cy="120" r="80" fill="#FFF6D8" opacity="0.18" filter="url(#k-soft16)"/>',
            # a crescent moon: the outer arc of one circle and the inner arc of a smaller one beside it
            '<path d="M 636 78 A 44 44 0 1 0 682 136 A 36 36 0 1 1 636 78 Z" fill="#FFF6D8"/>',
            bk.firework(110, 120, 70, '#FF86B3', 1), bk.firework(560, 230, 50, '#FFD866', 2),
            bk.firework(220, 260, 40, '#6FE3D6', 3)]
    # palace domes low on the horizon, lit windows
    skyline = ('M 0 1024 L 0 820 L 60 820 C 60 760 130 740 130 700 C 130 740 200 760 200 820 L 250 820 L 250 760 '
               'L 300 760 C 300 720 340 700 340 670 C 340 700 380 720 380 760 L 430 760 L 430 800 L 520 800 '
               'C 520 740 590 720 590 680 C 590 720 660 740 660 800 L 720 800 L 720 780 L 768 780 L 768 1024 Z')
    body.append(f'<path d="{skyline}" fill="url(#s-dome)"/>')
    for x, y in ((90, 850), (120, 850), (160, 850), (320, 790), (350, 790), (550, 830), (590, 830), (630, 830), (740, 810)):
        body.append(f'<path d="M {x} {y + 24} L {x} {y + 8} C {x} {y} {x + 12} {y} {x + 12} {y + 8} L {x + 12} {y + 24} Z" fill="#FFD866" opacity="0.85"/>')
    for i, (p0, c, p1) in enumerate((((-10, 60), (200, 180), (400, 40)), ((380, 40), (580, 190), (780, 70)),
                                     ((-10, 380), (80, 460), (170, 330)), ((600, 330), (690, 470), (780, 380)))):
        body.append(bk.fairy_lights(p0, c, p1, 14, seed=i))
    body += [bk.star_lantern(70, 0, 560, 0.9, '#E23F7D', '#8E0F40'), bk.star_lantern(700, 0, 600, 0.9, '#F5A800', '#B97800'),
             bk.star_lantern(40, 0, 250, 0.7, '#17A2A0', '#0B6466'), bk.star_lantern(730, 0, 260, 0.7, '#E0264A', '#7A0C24'),
             fx.sparkle(300, 120, 0.9) + fx.sparkle(470, 70, 0.7) + fx.sparkle(700, 440, 0.6)]
    return d, body


# ---- 5 palace jharokha -------------------------------------------------------------------------

def jharokha(cx, top, w, h, seed):
    """an arched balcony window with a lattice, on a carved bracket"""
    x0, x1 = cx - w / 2, cx + w / 2
    spring = top + w * 0.5
    arch = f'M {n(x0)} {n(top + h)} L {n(x0)} {n(spring)} Q {n(x0)} {n(top)} {n(cx)} {n(top - 10)} Q {n(x1)} {n(top)} {n(x1)} {n(spring)} L {n(x1)} {n(top + h)} Z'
    lattice = ''.join(f'<path d="M {n(x0 + i * 16)} {n(top)} L {n(x0 + i * 16 + 120)} {n(top + h + 40)} '
                      f'M {n(x1 - i * 16)} {n(top)} L {n(x1 - i * 16 - 120)} {n(top + h + 40)}"/>' for i in range(-8, 12))
    return f'''
  <path d="{arch}" fill="#4A0E2C" opacity="0.25" filter="url(#k-soft8)" transform="translate(0 10)"/>
  <path d="{arch}" fill="url(#s-view)"/>
  <clipPath id="s-win{seed}"><path d="{arch}"/></clipPath>
  <g clip-path="url(#s-win{seed})">
    <circle cx="{n(cx + w * 0.2)}" cy="{n(top + h * 0.3)}" r="{n(w * 0.14)}" fill="#FFF6D8" opacity="0.85"/>
    <path d="M {n(x0)} {n(top + h * 0.78)} C {n(cx - 20)} {n(top + h * 0.66)} {n(cx + 20)} {n(top + h * 0.74)} {n(x1)} {n(top + h * 0.7)} L {n(x1)} {n(top + h)} L {n(x0)} {n(top + h)} Z" fill="#2E8A7A" opacity="0.7"/>
    <g stroke="#C98A4A" stroke-width="3" opacity="0.55" fill="none">{lattice}</g>
  </g>
  <path d="{arch}" fill="none" stroke="{GE}" stroke-width="14" stroke-linejoin="round"/>
  <path d="{arch}" fill="none" stroke="url(#s-stone)" stroke-width="10" stroke-linejoin="round"/>
  <path d="M {n(x0 - 24)} {n(top + h)} L {n(x1 + 24)} {n(top + h)} L {n(x1 + 10)} {n(top + h + 30)} L {n(x0 - 10)} {n(top + h + 30)} Z" fill="url(#s-stone)" stroke="#B07840" stroke-width="2"/>
  <path d="M {n(x0 - 10)} {n(top + h + 30)} C {n(x0)} {n(top + h + 70)} {n(cx - 20)} {n(top + h + 80)} {n(cx)} {n(top + h + 90)} C {n(cx + 20)} {n(top + h + 80)} {n(x1)} {n(top + h + 70)} {n(x1 + 10)} {n(top + h + 30)} Z" fill="url(#s-stone)" stroke="#B07840" stroke-width="2"/>
  <g fill="#F4C03E" stroke="{GE}" stroke-width="1">{''.join(f'<circle cx="{n(x0 - 10 + i * (w + 20) / 6)}" cy="{n(top + h + 15)}" r="4"/>' for i in range(7))}</g>
  <path d="M {n(x0 - 26)} {n(top - 30)} C {n(x0 - 10)} {n(top - 60)} {n(x1 + 10)} {n(top - 60)} {n(x1 + 26)} {n(top - 30)}" fill="none" stroke="#C98A4A" stroke-width="6" stroke-linecap="round"/>'''


def palace():
    d = (kit.linear('s-sand', [(0, '#FFEFD8'), (0.6, '#F8D9B2'), (1, '#EDBE8E')]) +
         kit.linear('s-stone', [(0, '#FFF3DC'), (1, '#E4B27A')]) +
         kit.linear('s-view', [(0, '#4FC8C0'), (0.6, '#8FE0D0'), (1, '#FFE2B8')]) +
         kit.linear('s-tile', [(0, '#17A2A0'), (1, '#0B6466')]) +
         bk.damask('s-carve', '#D9A26A', 56))
    body = [rect('url(#s-sand)'), rect('url(#s-carve)', extra='opacity="0.35"'),
            # a frieze of teal tiles and lotuses across the top
            rect('url(#s-tile)', 0, 0, W, 70), '<path d="M 0 70 L 768 70" stroke="url(#gold)" stroke-width="6"/>']
    for i in range(13):
        x = i * 64
        body.append(f'<g transform="translate({x} 38)"><path d="M 0 14 C -10 4 -10 -10 0 -20 C 10 -10 10 4 0 14 Z" fill="#FFB3CD" stroke="#FFFFFF" stroke-width="1.4"/>'
                    '<path d="M 0 14 C -16 12 -24 2 -26 -6 C -12 -6 -4 2 0 14 Z M 0 14 C 16 12 24 2 26 -6 C 12 -6 4 2 0 14 Z" fill="#FF86B3" stroke="#FFFFFF" stroke-width="1.4"/></g>')
        body.append(f'<circle cx="{x + 32}" cy="38" r="5" fill="url(#goldBall)" stroke="{GE}" stroke-width="1"/>')
    body.append(''.join(f'<path d="M {x} 70 C {x + 8} 96 {x + 24} 96 {x + 32} 70 Z" fill="#0B6466"/>' for x in range(0, 768, 32)))
    body += [jharokha(84, 260, 120, 300, 1), jharokha(684, 260, 120, 300, 2),
             rect('#E4B27A', 0, 880, W, 144), '<path d="M 0 880 L 768 880" stroke="#B07840" stroke-width="4"/>',
             ''.join(f'<path d="M {x} 880 L {x - 30} 1024" stroke="#C98A4A" stroke-width="2" opacity="0.6"/>' for x in range(0, 900, 96)),
             fx.garland((10, 150), (384, 250), (758, 150), scale=0.8, step=18, seed=2)]
    for x in (84, 684):
        body.append(fx.strand(x, 130, 200, scale=0.7, step=17, seed=x))
        body.append(bk.brass_lantern(x, 652, 730, 0.8))
    body.append(fx.sparkle(150, 220, 0.8) + fx.sparkle(620, 190, 0.7))
    return d, body


# ---- 6 mehndi party -------------------------------------------------------------------------------

def mehndi_party():
    d = (kit.linear('s-lime', [(0, '#F4FBD0'), (0.5, '#DCF29A'), (1, '#B7E06A')]) +
         bk.dots_pattern('s-dots', '#FFFFFF', 46, 4) +
         kit.linear('s-bolster', [(0, '#FF86B3'), (0.5, '#E23F7D'), (1, '#A8124E')]) +
         kit.linear('s-bolster2', [(0, '#FFD27A'), (0.5, '#FF9A1F'), (1, '#D95F00')]) +
         kit.linear('s-rug', [(0, '#FFE08A'), (1, '#F5A800')]))
    body = [rect('url(#s-lime)'), rect('url(#s-dots)', extra='opacity="0.5"')]
    colours = ('#E23F7D', '#FF9A1F', '#17A2A0', '#F5C800', '#8E44AD')
    body += [bk.bunting((-10, 20), (192, 120), (394, 20), 8, colours, 0),
             bk.bunting((374, 20), (576, 120), (778, 20), 8, colours, 2),
             bk.bunting((-10, 160), (80, 220), (160, 150), 3, colours, 1),
             bk.bunting((608, 150), (690, 220), (778, 160), 3, colours, 3)]
    # paper fans hung on two cords from the bunting, close enough to the card that a narrow screen
    # still shows them whole beside it, and marigold strands along the very edges of a wide one
    fans = ((128, 300, 32, ('#E23F7D', '#FF86B3'), 0), (128, 450, 28, ('#FF9A1F', '#FFD27A'), 4),
            (128, 600, 32, ('#F5C800', '#FFF08A'), 2), (640, 300, 32, ('#17A2A0', '#6FE3D6'), 8),
            (640, 450, 28, ('#8E44AD', '#C39BD3'), 12), (640, 600, 32, ('#E0264A', '#FF8FA6'), 6))
    for x in (128, 640):
        body.append(f'<path d="M {x} 150 L {x} 640" stroke="#8A5A10" stroke-width="2"/>')
    for x, y, r, cols, rot in fans:
        body.append(bk.paper_fan(x, y, r, cols, rot))
    for x in (46, 722):
        body.append(fx.strand(x, 0, 820, scale=0.8, step=20, seed=x))
    # a rug and bolsters at the bottom
    body += [rect('url(#s-rug)', 0, 840, W, 184), '<path d="M 0 846 L 768 846" stroke="#E23F7D" stroke-width="6" stroke-dasharray="0 14" stroke-linecap="round"/>',
             '<rect x="-20" y="800" width="200" height="80" rx="40" fill="url(#s-bolster)" stroke="#8E0F40" stroke-width="2"/>',
             '<rect x="588" y="800" width="200" height="80" rx="40" fill="url(#s-bolster2)" stroke="#9A3F00" stroke-width="2"/>',
             '<path d="M 20 812 L 20 868 M 60 806 L 60 874 M 140 806 L 140 874 M 628 806 L 628 874 M 708 806 L 708 874 M 748 812 L 748 868" '
             'stroke="#F4C03E" stroke-width="5"/>',
             fx.sparkle(250, 180, 0.8) + fx.sparkle(520, 200, 0.7) + fx.sparkle(690, 420, 0.6)]
    return d, body


# ---- 7 rangoli floor ------------------------------------------------------------------------------

def rangoli_floor():
    d = (kit.radial('s-terra', [(0, '#E8754E'), (0.6, '#C9502E'), (1, '#8E2E18')], 0.5, 0.5, 0.75) +
         '<pattern id="s-tiles" width="96" height="96" patternUnits="userSpaceOnUse">'
         '<rect width="96" height="96" fill="none" stroke="#7A2410" stroke-width="3" opacity="0.35"/>'
         '<path d="M 48 28 L 68 48 L 48 68 L 28 48 Z" fill="none" stroke="#FFD0B0" stroke-width="1.6" opacity="0.35"/></pattern>')
    body = [rect('url(#s-terra)'), rect('url(#s-tiles)')]
    body += [bk.rangoli(40, 40, 190, ('#E23F7D', '#FFC928', '#17A2A0', '#FFFFFF', '#FF9A1F')),
             bk.rangoli(728, 40, 190, ('#8E44AD', '#FF9A1F', '#FFC928', '#FFFFFF', '#E0264A')),
             bk.rangoli(30, 1000, 200, ('#17A2A0', '#FFC928', '#E23F7D', '#FFFFFF', '#3E9C55')),
             bk.rangoli(738, 1000, 200, ('#FF9A1F', '#E23F7D', '#FFC928', '#FFFFFF', '#17A2A0')),
             bk.rangoli(384, -20, 110, ('#FFC928', '#E23F7D', '#FFFFFF'))]
    # a ring of diyas round the card, marigolds between them
    for x, y in ((66, 340), (66, 520), (66, 700), (702, 340), (702, 520), (702, 700), (190, 250), (578, 250)):
        body.append(fx.diya(x, y, 1.5))
    for x, y, sym in ((70, 420, 'marigold'), (70, 590, 'marigoldY'), (698, 420, 'marigoldR'), (698, 590, 'marigold'),
                      (120, 800, 'marigoldY'), (648, 800, 'marigold')):
        body.append(f'<use xlink:href="#{sym}" transform="translate({x} {y}) scale(1.2)"/>')
    body.append(fx.petals(40, (10, 200, 758, 900), seed=8))
    return d, body


# ---- 8 flower wall --------------------------------------------------------------------------------

def flower_wall():
    """big roses, marigolds and jasmine, softened by a light cream veil, with a soft shade where the
    card stands (game (384, 450)), so the card's edge and the round buttons keep standing out"""
    d = kit.linear('s-green', [(0, '#3E8A4E'), (1, '#2A6A38')])
    body = [rect('url(#s-green)')]
    rnd = random.Random(5)
    items = []
    y = -14
    row = 0
    while y < 1050:
        x = -14 + (row % 2) * 31
        while x < 800:
            items.append((x + rnd.uniform(-7, 7), y + rnd.uniform(-7, 7), rnd.random(), rnd.uniform(0, 360)))
            x += 62
        y += 54
        row += 1
    leaves = ''.join(f'<path d="M {n(x)} {n(y)} c 14 -20 36 -22 48 -14 c -8 17 -31 25 -48 14 Z" fill="#4FA860" '
                     f'stroke="#2A7A3C" stroke-width="1.2" transform="rotate({n(a)} {n(x)} {n(y)})"/>' for x, y, k, a in items[::2])
    body.append(leaves)
    for x, y, k, a in items:
        if k < 0.34:
            body.append(f'<use xlink:href="#rose" transform="translate({n(x)} {n(y)}) scale(1.8) rotate({n(a)})"/>')
        elif k < 0.6:
            body.append(f'<use xlink:href="#marigold" transform="translate({n(x)} {n(y)}) scale(1.95)"/>')
        elif k < 0.78:
            body.append(f'<use xlink:href="#marigoldY" transform="translate({n(x)} {n(y)}) scale(1.9)"/>')
        else:
            for dx, dy in ((-10, -7), (10, -4), (0, 10)):
                body.append(f'<use xlink:href="#jasmine" transform="translate({n(x + dx)} {n(y + dy)}) scale(2.1) rotate({n(a)})"/>')
    # a cream veil over the whole wall quietens it; a soft shade behind the card lifts it off the flowers
    body.append('<rect width="768" height="1024" fill="#FFF3E8" opacity="0.26"/>'
                '<rect x="150" y="284" width="470" height="606" rx="60" fill="#3A0A1E" opacity="0.3" filter="url(#k-soft16)"/>')
    # strings of jasmine hanging at the sides
    for x in (34, 734):
        body.append(bk.jasmine_string((x, -10), (x + 6, 400), (x, 860), seed=x))
    body.append(fx.sparkle(220, 120, 0.9) + fx.sparkle(560, 110, 0.8) + fx.sparkle(120, 960, 0.7))
    return d, body


# ---- 9 sunset doorway -----------------------------------------------------------------------------

def sunset_doorway():
    d = (kit.linear('s-sunset', [(0, '#FF7A8A'), (0.4, '#FFA86A'), (0.75, '#FFD27A'), (1, '#FFE8B0')]) +
         kit.linear('s-wood', [(0, '#8A4A22'), (0.5, '#B7743E'), (1, '#7A3E18')], 0, 0, 1, 0) +
         kit.linear('s-ground', [(0, '#E9B276'), (1, '#B7743E')]))
    body = [rect('url(#s-sunset)'),
            '<circle cx="384" cy="560" r="150" fill="#FFF3C0" opacity="0.8" filter="url(#k-soft16)"/>',
            '<path d="M 0 700 C 160 660 300 690 420 670 C 560 650 660 680 768 660 L 768 1024 L 0 1024 Z" fill="#D9885A" opacity="0.6"/>',
            rect('url(#s-ground)', 0, 860, W, 164)]
    # the carved wooden doorway: posts on both sides and a lintel
    for x in (120, 648):
        body.append(rect('url(#s-wood)', x - 24, 150, 48, 740, 'stroke="#5A2A10" stroke-width="3"'))
        body.append(f'<path d="M {x} 170 L {x} 870" stroke="#F4C03E" stroke-width="4" stroke-dasharray="0 18" stroke-linecap="round"/>')
        body.append(f'<rect x="{x - 34}" y="860" width="68" height="30" rx="5" fill="url(#s-wood)" stroke="#5A2A10" stroke-width="3"/>')
    body.append(rect('url(#s-wood)', 60, 110, 648, 60, 'stroke="#5A2A10" stroke-width="3"'))
    body.append(''.join(f'<circle cx="{x}" cy="140" r="8" fill="url(#goldBall)" stroke="{GE}" stroke-width="1.2"/>' for x in range(90, 700, 40)))
    body.append('<path d="M 40 110 L 728 110 L 700 70 L 68 70 Z" fill="url(#s-wood)" stroke="#5A2A10" stroke-width="3"/>')
    # the toran: mango leaves and marigolds across the lintel
    for i in range(22):
        x = 78 + i * 29
        body.append(f'<g transform="translate({x} 170)"><path d="M 0 0 C 12 10 12 36 0 56 C -12 36 -12 10 0 0 Z" fill="url(#k-leaf)" stroke="#1E6B33" stroke-width="1.4"/>'
                    '<path d="M 0 4 L 0 50" stroke="#1E6B33" stroke-width="1" opacity="0.6"/></g>')
    body.append(fx.garland((60, 172), (384, 190), (708, 172), scale=0.85, step=19, seed=3))
    for x in (96, 672):
        body.append(fx.strand(x, 180, 560, scale=0.75, step=19, seed=x))
    body += [bk.banana_plant(30, 900, 1.2), bk.banana_plant(738, 900, 1.2, flip=True),
             bk.urli(80, 930, 0.8), bk.urli(688, 930, 0.8),
             fx.diya(170, 905, 1.0), fx.diya(598, 905, 1.0),
             fx.sparkle(250, 300, 0.8) + fx.sparkle(560, 260, 0.7)]
    return d, body


# ---- the folding table ----------------------------------------------------------------------------

def folding_table():
    d = (kit.linear('s-wall', [(0, '#FFE9DA'), (1, '#F9C9B8')]) + bk.damask('s-dam', '#FFFFFF', 64) +
         kit.linear('s-table', [(0, '#D9965A'), (0.5, '#B7743E'), (1, '#8A4A22')]) +
         kit.linear('s-edge', [(0, '#FFE2B4'), (1, '#C98A50')]) +
         kit.radial('s-pool', [(0, '#FFF6DA', 0.55), (1, '#FFF6DA', 0)], 0.5, 0.5, 0.5) +
         kit.linear('s-bowl', [(0, '#FFFFFF'), (1, '#9EDDD2')]) +
         kit.linear('s-ribbon', [(0, '#FF86B3'), (1, '#C2185B')]))
    body = [rect('url(#s-wall)', 0, 0, W, 200), rect('url(#s-dam)', 0, 0, W, 200, 'opacity="0.4"'),
            fx.garland((-10, 10), (192, 110), (394, 10), scale=0.8, step=17, seed=1),
            fx.garland((374, 10), (576, 110), (778, 10), scale=0.8, step=17, seed=3),
            rect('url(#s-table)', 0, 190, W, 834), f'<rect x="0" y="190" width="768" height="834" fill="#FFFFFF" filter="url(#k-grain)"/>',
            bk.planks_perspective(200, 1024, vanish_y=-2600), rect('url(#s-edge)', 0, 184, W, 16),
            '<path d="M 0 200 L 768 200" stroke="#7A4420" stroke-width="3"/>',
            '<ellipse cx="384" cy="560" rx="360" ry="340" fill="url(#s-pool)"/>']
    # a runner of teal silk down the middle, under the card, so the cream card and the rose envelope
    # both stand out on it
    body.append('<path d="M 250 200 L 518 200 L 560 1024 L 208 1024 Z" fill="#138C92" opacity="0.92"/>'
                '<path d="M 262 200 L 506 200 L 546 1024 L 222 1024 Z" fill="none" stroke="#F4C03E" stroke-width="4" stroke-dasharray="0 12" stroke-linecap="round"/>'
                '<path d="M 250 200 L 208 1024 M 518 200 L 560 1024" stroke="#08504F" stroke-width="3"/>')
    # a bowl of marigolds, diyas, a spool of ribbon and scattered petals at the edges
    body.append('<ellipse cx="90" cy="300" rx="80" ry="26" fill="#4A0E2C" opacity="0.3" filter="url(#k-soft4)"/>'
                '<path d="M 14 270 C 20 320 160 320 166 270 Z" fill="url(#s-bowl)" stroke="#5AA89A" stroke-width="2"/>')
    for dx, dy, sym in ((-50, -4, 'marigold'), (-22, -12, 'marigoldY'), (6, -8, 'marigold'), (34, -12, 'marigoldR'), (58, -4, 'marigoldY'),
                        (-36, -24, 'marigoldR'), (-6, -28, 'marigold'), (24, -26, 'marigoldY')):
        body.append(f'<use xlink:href="#{sym}" transform="translate({90 + dx} {270 + dy}) scale(1.05)"/>')
    body.append('<g transform="translate(680 300)">'
                '<ellipse cx="0" cy="24" rx="56" ry="14" fill="#4A0E2C" opacity="0.3" filter="url(#k-soft4)"/>'
                '<rect x="-44" y="-30" width="88" height="50" rx="10" fill="url(#s-ribbon)" stroke="#8E0F40" stroke-width="2"/>'
                '<ellipse cx="-44" cy="-5" rx="10" ry="25" fill="#F4C03E" stroke="#8A5A10" stroke-width="2"/>'
                '<ellipse cx="44" cy="-5" rx="10" ry="25" fill="#F4C03E" stroke="#8A5A10" stroke-width="2"/>'
                '<path d="M -30 -24 L 30 -24" stroke="#FFFFFF" stroke-width="4" opacity="0.5" stroke-linecap="round"/>'
                '<path d="M 20 18 C 10 60 -60 50 -90 90" fill="none" stroke="#E23F7D" stroke-width="9" stroke-linecap="round"/></g>')
    for x, y in ((70, 700), (700, 720), (80, 520), (690, 520)):
        body.append(fx.diya(x, y, 1.15))
    body.append(fx.petals(30, (10, 360, 200, 900), seed=2) + fx.petals(30, (570, 360, 758, 900), seed=3))
    body.append(fx.sparkle(150, 420, 0.8) + fx.sparkle(640, 610, 0.7))
    return d, body


# ---- the post office courtyard --------------------------------------------------------------------

def door(cx, bottom=700, half=58, spring=430, seed=0):
    """a carved double door in an arch: panelled leaves, brass knobs and a glass fanlight"""
    x0, x1 = cx - half, cx + half
    arch = f'M {x0} {bottom} L {x0} {spring} C {x0} {spring - 70} {x1} {spring - 70} {x1} {spring} L {x1} {bottom} Z'
    rays = ''.join(f'<path d="M {cx} {spring} L {n(cx + 60 * math.cos(math.radians(a)))} {n(spring - 60 * math.sin(math.radians(a)))}" '
                   'stroke="#FFFFFF" stroke-width="3" opacity="0.7"/>' for a in (30, 60, 90, 120, 150))
    panels = ''.join(f'<rect x="{n(x)}" y="{n(y)}" width="38" height="{h}" rx="5" fill="url(#s-panel)" stroke="#5E2A10" stroke-width="2"/>'
                     for x in (x0 + 10, cx + 10) for y, h in ((spring + 22, 100), (spring + 140, 110)))
    return (f'<path d="{arch}" fill="url(#s-door)" stroke="#5E2A10" stroke-width="3"/>'
            f'<clipPath id="s-fan{seed}"><path d="{arch}"/></clipPath>'
            f'<g clip-path="url(#s-fan{seed})"><path d="M {x0} {spring} C {x0} {spring - 70} {x1} {spring - 70} {x1} {spring} Z" fill="url(#s-glass)"/>{rays}</g>'
            f'<path d="M {x0} {spring} L {x1} {spring}" stroke="#5E2A10" stroke-width="4"/>'
            f'<path d="M {cx} {spring} L {cx} {bottom}" stroke="#5E2A10" stroke-width="3"/>' + panels +
            f'<circle cx="{cx - 8}" cy="{spring + 150}" r="5" fill="url(#goldBall)" stroke="{GE}" stroke-width="1"/>'
            f'<circle cx="{cx + 8}" cy="{spring + 150}" r="5" fill="url(#goldBall)" stroke="{GE}" stroke-width="1"/>'
            f'<path d="{arch}" fill="none" stroke="#FFFFFF" stroke-width="8"/>'
            f'<path d="{arch}" fill="none" stroke="#C98A5A" stroke-width="2" transform="translate(0 3)"/>')


def letter_badge(x, y):
    """a painted letter with a heart seal, the post office's sign on its counter front"""
    return (f'<g transform="translate({x} {y})">'
            '<rect x="-34" y="-23" width="68" height="46" rx="5" fill="#FFF6E6" stroke="#8A4A22" stroke-width="2.4"/>'
            '<path d="M -32 -20 L 0 4 L 32 -20" fill="none" stroke="#C98A5A" stroke-width="2.4" stroke-linejoin="round"/>'
            '<path d="M 0 12 C -10 5 -9 -3 -4 -3 C -2 -3 0 -1 0 1 C 0 -1 2 -3 4 -3 C 9 -3 10 5 0 12 Z" fill="#E0264A" '
            'stroke="#8E0F2B" stroke-width="1.2"/></g>')


def post_office():
    """the courtyard: a counter window on the left whose wooden counter top carries the sealed
    envelope (its shrunk picture stands at (150, 324) on the sheet, its lower edge near y 389),
    carved doors along the arcade, and the sign clear of the post box's cap"""
    d = (kit.linear('s-sky', [(0, '#7FD4F0'), (0.7, '#C6EEF6'), (1, '#FFF0D8')]) +
         kit.linear('s-facade', [(0, '#FFEFD8'), (1, '#F4CFA0')]) +
         kit.linear('s-shade', [(0, '#7A3420'), (1, '#4E1A0E')]) +
         kit.linear('s-door', [(0, '#A8602E'), (0.5, '#C98048'), (1, '#8A4A22')], 0, 0, 1, 0) +
         kit.linear('s-panel', [(0, '#D08A50'), (1, '#A8602E')]) +
         kit.linear('s-glass', [(0, '#BFEFFF'), (1, '#7FC8E8')]) +
         kit.linear('s-counter', [(0, '#FFE2B4'), (0.3, '#E9B276'), (1, '#C98A4E')]) +
         kit.linear('s-apron', [(0, '#C98048'), (1, '#9A5428')]) +
         kit.linear('s-court', [(0, '#F0C89A'), (1, '#C98A5A')]) +
         kit.linear('s-sign', [(0, '#E23F3A'), (1, '#A8121E')]) +
         kit.linear('s-pot', [(0, '#E8864E'), (1, '#A84A22')]))
    body = [rect('url(#s-sky)'),
            '<g fill="#FFFFFF" opacity="0.85"><ellipse cx="120" cy="70" rx="70" ry="22"/><ellipse cx="170" cy="56" rx="46" ry="26"/>'
            '<ellipse cx="600" cy="50" rx="60" ry="18"/><ellipse cx="640" cy="38" rx="40" ry="22"/></g>',
            rect('url(#s-facade)', 0, 150, W, 560), '<path d="M 0 150 L 768 150" stroke="#C98A5A" stroke-width="4"/>',
            rect('#C9502E', 0, 130, W, 24), ''.join(f'<path d="M {x} 130 L {x + 24} 110 L {x + 48} 130 Z" fill="#C9502E"/>' for x in range(0, 768, 48)),
            # marigold swags along the eaves
            ''.join(fx.garland((x, 158), (x + 64, 196), (x + 128, 158), scale=0.7, step=15, seed=x // 128) for x in range(-20, 768, 128))]
    # the arcade: carved doors in arches, the right ones partly behind the post box
    for i, cx in enumerate((390, 543, 696)):
        body.append(door(cx, seed=i))
        body.append(fx.garland((cx - 58, 420), (cx, 470), (cx + 58, 420), scale=0.65, step=14, seed=i))
    # the counter window: a dark opening with a brass grille over a wooden counter
    win = 'M 28 392 L 28 352 C 28 286 292 286 292 352 L 292 392 Z'
    body += [f'<path d="{win}" fill="url(#s-shade)"/>',
             '<ellipse cx="160" cy="340" rx="110" ry="40" fill="#FFD8A8" opacity="0.25" filter="url(#k-soft8)"/>',
             '<g stroke="#C7861A" stroke-width="4" stroke-linecap="round">'
             + ''.join(f'<path d="M {x} 300 L {x} 386"/>' for x in range(52, 280, 24)) + '</g>'
             '<path d="M 30 330 L 290 330" stroke="#C7861A" stroke-width="4"/>',
             f'<path d="{win}" fill="none" stroke="#FFFFFF" stroke-width="9"/>',
             f'<path d="{win}" fill="none" stroke="#C98A5A" stroke-width="2" transform="translate(0 4)"/>',
             # the counter: a wide top whose front edge is the envelope's resting line, and a panelled front
             '<rect x="14" y="396" width="292" height="304" fill="url(#s-apron)" stroke="#5E2A10" stroke-width="3"/>',
             ''.join(f'<rect x="{x}" y="420" width="112" height="250" rx="8" fill="url(#s-panel)" stroke="#5E2A10" stroke-width="3"/>'
                     f'<rect x="{x + 3}" y="423" width="112" height="250" rx="8" fill="none" stroke="#E9B276" stroke-width="1.6" opacity="0.6"/>'
                     f'<rect x="{x + 12}" y="432" width="88" height="226" rx="5" fill="none" stroke="#F4C03E" stroke-width="3" '
                     'stroke-dasharray="0 10" stroke-linecap="round"/>' + letter_badge(x + 56, 545)
                     for x in (36, 172)),
             '<rect x="4" y="378" width="312" height="20" rx="5" fill="url(#s-counter)" stroke="#7A4420" stroke-width="2.4"/>',
             '<path d="M 10 383 L 310 383" stroke="#FFFFFF" stroke-width="2" opacity="0.6"/>',
             '<rect x="4" y="396" width="312" height="10" fill="#4A1E0C" opacity="0.35" filter="url(#k-soft2)"/>',
             '<ellipse cx="152" cy="390" rx="66" ry="6" fill="#4A1E0C" opacity="0.35" filter="url(#k-soft4)"/>',
             # a brass counter bell and a rubber stamp beside where the envelope rests
             '<g transform="translate(268 388)"><ellipse cx="0" cy="0" rx="18" ry="4" fill="#8A5A10"/>'
             '<path d="M -15 -1 C -15 -18 15 -18 15 -1 Z" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1.4"/>'
             '<circle cx="0" cy="-19" r="3.4" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1"/>'
             '<path d="M -8 -8 C -8 -12 -4 -14 0 -14" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.7" stroke-linecap="round"/></g>',
             '<g transform="translate(44 388)"><rect x="-16" y="-6" width="32" height="7" rx="2" fill="#3A6AB8" stroke="#1E3A78" stroke-width="1.2"/>'
             '<rect x="-7" y="-22" width="14" height="16" rx="3" fill="#E23F7D" stroke="#8E0F40" stroke-width="1.2"/>'
             '<circle cx="0" cy="-26" r="6" fill="#E9B276" stroke="#7A4420" stroke-width="1.2"/></g>']
    # the sign board, left of the post box's cap
    body += ['<rect x="136" y="188" width="318" height="96" rx="16" fill="#8A5A10"/>',
             '<rect x="142" y="194" width="306" height="84" rx="12" fill="url(#s-sign)"/>',
             '<rect x="153" y="204" width="284" height="64" rx="8" fill="none" stroke="#FFD27A" stroke-width="3"/>',
             '<text x="295" y="252" font-family="Lobster Two" font-weight="bold" font-style="italic" font-size="46" text-anchor="middle" '
             'fill="#5E0808" opacity="0.5" transform="translate(0 3)">Post Office</text>',
             '<text x="295" y="252" font-family="Lobster Two" font-weight="bold" font-style="italic" font-size="46" text-anchor="middle" '
             'fill="#FFF3C2" stroke="#6E0A10" stroke-width="2" paint-order="stroke">Post Office</text>',
             # the courtyard
             rect('url(#s-court)', 0, 700, W, 324), '<path d="M 0 700 L 768 700" stroke="#A86A3A" stroke-width="4"/>',
             bk.planks_perspective(700, 1024, 384, 200, 12, '#A86A3A'),
             ''.join(f'<path d="M 0 {y} L 768 {y}" stroke="#A86A3A" stroke-width="2" opacity="0.5"/>' for y in (740, 800, 880, 980))]
    # potted plants in front of the counter and by the door
    for x, s in ((52, 0.9), (326, 0.8)):
        body.append(f'<g transform="translate({x} 760) scale({s})">'
                    '<ellipse cx="0" cy="60" rx="50" ry="10" fill="#4A0E2C" opacity="0.3" filter="url(#k-soft4)"/>'
                    '<path d="M -40 0 L 40 0 L 30 60 L -30 60 Z" fill="url(#s-pot)" stroke="#7A3414" stroke-width="2"/>'
                    '<rect x="-44" y="-8" width="88" height="14" rx="4" fill="url(#s-pot)" stroke="#7A3414" stroke-width="2"/>'
                    + ''.join(f'<path d="M 0 -6 C {dx * 0.2 - 14} -50 {dx - 12} -92 {dx * 1.3} -124 C {dx + 16} -86 {dx * 0.3 + 14} -44 0 -6 Z" '
                              'fill="url(#k-leaf)" stroke="#1E6B33" stroke-width="1.4"/>' for dx in (-50, -24, 0, 26, 52)) +
                    '<use xlink:href="#marigold" transform="translate(-20 -70)"/><use xlink:href="#marigoldY" transform="translate(22 -84)"/></g>')
    body.append(fx.petals(14, (20, 720, 440, 1000), seed=4))
    body.append(fx.sparkle(120, 240, 0.8) + fx.sparkle(300, 330, 0.6))
    return d, body


SCENES = {'damask_wall': damask_wall, 'brocade': brocade, 'mandap': mandap, 'night': night, 'palace': palace,
          'mehndi_party': mehndi_party, 'rangoli': rangoli_floor, 'flower_wall': flower_wall,
          'sunset_doorway': sunset_doorway, 'folding_table': folding_table, 'post_office': post_office}


def svg(**args):
    w, h = kit.canvas(__file__, args)
    defs, body = SCENES[args['scene']]()
    return kit.doc(w, h, '\n'.join(body), fx.FESTIVE_DEFS + bk.DEFS + defs, centred=False)
