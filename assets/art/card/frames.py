"""The six borders of the invitation card, drawn over its paper on the one card canvas:
1 an arched card in a gold band with a ruby keystone;
2 a scalloped card in pink eyelet lace with a bow;
3 a rectangle with quarter mandalas in its corners;
4 a rounded card hung with a marigold garland and strands with bells;
5 a temple arch on pillars, cusped inside, with hanging bells;
6 an ornate oval in gold filigree and pearls, with a crest and a bow.

border(f) returns (defs, body) in card units (origin at the card's centre, y down); inside the border
the picture is transparent. Ids carry an 'r-' prefix; the gold comes from svgkit (g-gold, g-goldH,
g-goldBall) and the marigolds from festive.
"""

import math

import figures_path  # noqa: F401
import festive as fx
import palette as pal
import svgkit as kit
from svgkit import num as n

import card_shapes as cs

GE = pal.GOLD_EDGE


def defs():
    return (kit.gold_defs() + fx.FESTIVE_DEFS +
            kit.radial('r-ruby', kit.three(*pal.RUBY[:3], mid=0.5), 0.35, 0.3, 0.8) +
            kit.radial('r-emerald', kit.three(*pal.EMERALD[:3], mid=0.5), 0.35, 0.3, 0.8) +
            kit.radial('r-pearl', kit.three(*pal.PEARL[:3], mid=0.7), 0.35, 0.3, 0.8) +
            kit.linear('r-pink', [(0, '#FFB3CD'), (0.5, '#F06292'), (1, '#C2185B')]) +
            kit.linear('r-maroon', [(0, '#C81A46'), (0.5, '#9E1238'), (1, '#6E0A24')]) +
            kit.linear('r-teal', [(0, '#6FE3D6'), (0.5, '#17A2A0'), (1, '#0B6466')]) +
            kit.blur('r-soft', 1.6) + kit.blur('r-soft3', 3))


def gold_line(d, w, dash=None):
    """a gold stroke on a dark one a little wider: the family's double stroke"""
    return (f'<path d="{d}" fill="none" stroke="{GE}" stroke-width="{n(w + 3)}" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="url(#g-goldH)" stroke-width="{n(w)}" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="#FFF3B8" stroke-width="{n(max(0.8, w * 0.18))}" '
            f'stroke-linejoin="round" opacity="0.8" transform="translate(-0.6 -{n(w * 0.22)})"/>')


def dotted(d, w, gap, colour, edge=None):
    out = ''
    if edge:
        out += (f'<path d="{d}" fill="none" stroke="{edge}" stroke-width="{n(w + 1.4)}" '
                f'stroke-dasharray="0 {n(gap)}" stroke-linecap="round"/>')
    return out + (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{n(w)}" '
                  f'stroke-dasharray="0 {n(gap)}" stroke-linecap="round"/>')


def gem(x, y, r, paint='r-ruby', edge=pal.RUBY[3]):
    return (f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="url(#{paint})" stroke="{edge}" stroke-width="1"/>'
            f'<circle cx="{n(x - r * 0.35)}" cy="{n(y - r * 0.38)}" r="{n(max(0.8, r * 0.28))}" fill="#FFFFFF" opacity="0.9"/>')


def rosette(x, y, r, heart='r-ruby', petals=8):
    """a gold flower of round petals round a stone"""
    out = [f'<g transform="translate({n(x)} {n(y)})">']
    for i in range(petals):
        a = 2 * math.pi * i / petals
        out.append(f'<ellipse cx="{n(r * 0.62 * math.cos(a))}" cy="{n(r * 0.62 * math.sin(a))}" rx="{n(r * 0.42)}" '
                   f'ry="{n(r * 0.3)}" transform="rotate({n(math.degrees(a))} {n(r * 0.62 * math.cos(a))} '
                   f'{n(r * 0.62 * math.sin(a))})" fill="url(#g-goldBall)" stroke="{GE}" stroke-width="0.9"/>')
    edge = pal.EMERALD[3] if heart == 'r-emerald' else pal.RUBY[3]
    out.append(gem(0, 0, r * 0.38, heart, edge) + '</g>')
    return ''.join(out)


def leaf(x, y, s, rot, fill='#3E9C55', edge='#1E6B33'):
    return (f'<path d="M 0 0 C 6 -8 16 -9 22 -6 C 16 0 8 4 0 0 Z" fill="{fill}" stroke="{edge}" stroke-width="1" '
            f'transform="translate({n(x)} {n(y)}) rotate({n(rot)}) scale({n(s)})"/>')


def twinkles(points):
    return ''.join(kit.twinkle(x, y, s, opacity=0.95) for x, y, s in points)


def heart_path(x, y, s):
    return (f'M {n(x)} {n(y + 9 * s)} C {n(x - 12 * s)} {n(y + 1 * s)} {n(x - 11 * s)} {n(y - 9 * s)} {n(x - 5 * s)} '
            f'{n(y - 9 * s)} C {n(x - 2 * s)} {n(y - 9 * s)} {n(x)} {n(y - 6 * s)} {n(x)} {n(y - 4 * s)} '
            f'C {n(x)} {n(y - 6 * s)} {n(x + 2 * s)} {n(y - 9 * s)} {n(x + 5 * s)} {n(y - 9 * s)} '
            f'C {n(x + 11 * s)} {n(y - 9 * s)} {n(x + 12 * s)} {n(y + 1 * s)} {n(x)} {n(y + 9 * s)} Z')


def fleuron(x, y, s, up=False):
    """a gold flourish: two scrolls round a drop"""
    sy = -1 if up else 1
    return (f'<g transform="translate({n(x)} {n(y)}) scale({n(s)} {n(s * sy)})" fill="none" stroke-linecap="round">'
            f'<path d="M 0 -4 C -10 -14 -30 -14 -38 -4 C -44 4 -36 12 -30 6 M 0 -4 C 10 -14 30 -14 38 -4 '
            f'C 44 4 36 12 30 6" stroke="{GE}" stroke-width="5"/>'
            f'<path d="M 0 -4 C -10 -14 -30 -14 -38 -4 C -44 4 -36 12 -30 6 M 0 -4 C 10 -14 30 -14 38 -4 '
            f'C 44 4 36 12 30 6" stroke="url(#g-gold)" stroke-width="3"/>'
            f'<path d="M 0 -12 C 6 -4 6 2 0 8 C -6 2 -6 -4 0 -12 Z" fill="url(#g-gold)" stroke="{GE}" stroke-width="1"/>'
            '</g>')


# ---- 1 arched ---------------------------------------------------------------------------------

def arch():
    o = cs.outline
    b = [gold_line(o(1, 7), 11),
         f'<path d="{o(1, 19)}" fill="none" stroke="#E23F7D" stroke-width="2.6"/>',
         dotted(o(1, 27), 4.2, 13, '#F4C03E', GE)]
    # pink lotus buds at the spring of the arch, a ruby keystone on top
    for s in (-1, 1):
        x = s * (cs.HW - 7)
        b.append(rosette(x, -84, 15))
        b.append(rosette(s * (cs.HW - 22), cs.BOT - 22, 17, 'r-emerald'))
        b.append(f'<g transform="translate({n(s * 150)} {n(cs.BOT - 9)}) scale({s} 1)">'
                 f'{leaf(0, 0, 1.1, 180)}{leaf(-26, 0, 1.0, 170, "#47A85E")}</g>')
    b.append(f'<g transform="translate(0 {n(cs.TOP + 12)})">'
             f'<path d="M 0 -10 C 14 -10 20 4 0 26 C -20 4 -14 -10 0 -10 Z" fill="url(#g-gold)" stroke="{GE}" stroke-width="1.6"/>'
             f'<path d="M 0 -3 C 8 -3 11 5 0 17 C -11 5 -8 -3 0 -3 Z" fill="url(#r-ruby)" stroke="{pal.RUBY[3]}" stroke-width="1"/>'
             '<ellipse cx="-3" cy="3" rx="2.4" ry="3.4" fill="#FFFFFF" opacity="0.85"/></g>')
    b.append(fleuron(0, cs.BOT - 16, 1.3, up=True))
    b.append(gem(0, cs.BOT - 16, 5))
    b.append(twinkles([(-150, -250, 0.9), (196, 180, 0.6)]))
    return '\n'.join(b)


# ---- 2 scalloped lace ---------------------------------------------------------------------------

def scallop():
    o = cs.outline
    band = f'{o(2, 0)} {o(2, 27)}'
    x0, y0, x1, y1 = cs.SC_BOX
    eyelets = []
    for count, (ax, ay, bx, by) in ((16, (x0, y0, x1, y0)), (16, (x0, y1, x1, y1)),
                                    (22, (x0, y0, x0, y1)), (22, (x1, y0, x1, y1))):
        for i in range(count):
            t = (i + 0.5) / count
            eyelets.append(f'<circle cx="{n(ax + (bx - ax) * t)}" cy="{n(ay + (by - ay) * t)}" r="3.2"/>')
    b = [f'<path d="{band}" fill="url(#r-pink)" fill-rule="evenodd" stroke="#B8356E" stroke-width="1.6"/>',
         f'<g fill="#FFFFFF" opacity="0.92">{"".join(eyelets)}</g>',
         f'<path d="{o(2, 4)}" fill="none" stroke="#FFFFFF" stroke-width="1.4" stroke-dasharray="3 4" opacity="0.7"/>',
         gold_line(o(2, 28), 4.5),
         dotted(o(2, 38), 3.4, 11, '#F06292')]
    for sx in (-1, 1):
        for sy in (-1, 1):
            x, y = sx * (cs.HW - 48), (cs.TOP + 48) if sy < 0 else (cs.BOT - 48)
            b.append(f'<path d="{heart_path(x, y, 1.15)}" fill="url(#g-gold)" stroke="{GE}" stroke-width="1.3"/>')
            b.append(f'<circle cx="{n(x - 4)}" cy="{n(y - 4)}" r="1.8" fill="#FFFFFF" opacity="0.85"/>')
    # a satin bow at the top centre and a small one at the bottom
    b.append(bow(0, cs.TOP + 16, 1.0))
    b.append(bow(0, cs.BOT - 14, 0.7))
    b.append(twinkles([(150, -262, 0.8), (-190, 120, 0.6)]))
    return '\n'.join(b)


def bow(x, y, s):
    loop = 'M 0 0 C -10 -16 -34 -20 -36 -6 C -38 8 -14 10 0 0 Z'
    tail = 'M -2 2 C -8 12 -14 20 -20 26 L -12 28 L -10 34 C -4 24 0 14 2 4 Z'
    return (f'<g transform="translate({n(x)} {n(y)}) scale({n(s)})" stroke="#A8124E" stroke-width="1.4" stroke-linejoin="round">'
            f'<path d="{tail}" fill="#D81B60"/><path d="{tail}" fill="#D81B60" transform="scale(-1 1)"/>'
            f'<path d="{loop}" fill="url(#r-pink)"/><path d="{loop}" fill="url(#r-pink)" transform="scale(-1 1)"/>'
            '<path d="M -28 -6 C -24 -12 -16 -12 -10 -6" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.6"/>'
            '<rect x="-7" y="-7" width="14" height="14" rx="5" fill="#E23F7D"/>'
            '<circle cx="0" cy="0" r="3.6" fill="url(#g-goldBall)" stroke="#8A5A10" stroke-width="0.8"/></g>')


# ---- 3 mandala corners --------------------------------------------------------------------------

def petal_ring(r, count, length, width, fill, edge, rot0=0.0):
    out = []
    for i in range(count):
        a = 360.0 * i / count + rot0
        out.append(f'<path d="M 0 {n(-r)} C {n(width)} {n(-r - length * 0.45)} {n(width * 0.6)} {n(-r - length * 0.85)} '
                   f'0 {n(-r - length)} C {n(-width * 0.6)} {n(-r - length * 0.85)} {n(-width)} {n(-r - length * 0.45)} '
                   f'0 {n(-r)} Z" transform="rotate({n(a)})"/>')
    return f'<g fill="{fill}" stroke="{edge}" stroke-width="1">{"".join(out)}</g>'


def mandala(r):
    """a round mandala of radius r, drawn at (0, 0)"""
    k = r / 92.0
    return (f'<g transform="scale({n(k)})">'
            + petal_ring(70, 24, 22, 7, 'url(#r-teal)', '#08504F') +
            f'<circle r="70" fill="#FFF6E0" stroke="{GE}" stroke-width="1.5"/>'
            + petal_ring(50, 16, 20, 7.5, '#E0264A', '#7A0C24', 11.25) +
            f'<circle r="50" fill="url(#g-gold)" stroke="{GE}" stroke-width="1.4"/>'
            f'<circle r="44" fill="none" stroke="#FFF3B8" stroke-width="1.6" stroke-dasharray="0 7" stroke-linecap="round"/>'
            + petal_ring(18, 10, 20, 6, '#F06292', '#A8124E') +
            f'<circle r="18" fill="url(#g-goldBall)" stroke="{GE}" stroke-width="1.2"/>'
            '<circle r="8" fill="url(#r-emerald)" stroke="#0A4A2D" stroke-width="1"/>'
            '<circle cx="-2.5" cy="-2.5" r="2" fill="#FFFFFF" opacity="0.8"/></g>')


def mandala_frame():
    o = cs.outline
    corners = [(-cs.HW, cs.TOP), (cs.HW, cs.TOP), (-cs.HW, cs.BOT), (cs.HW, cs.BOT)]
    b = [f'<clipPath id="r-paper"><path d="{o(3, 0)}"/></clipPath>',
         gold_line(o(3, 6), 8),
         f'<path d="{o(3, 16)}" fill="none" stroke="#17A2A0" stroke-width="3"/>',
         dotted(o(3, 23), 3.2, 10, '#F4C03E', GE),
         '<g clip-path="url(#r-paper)">']
    for x, y in corners:
        b.append(f'<g transform="translate({n(x)} {n(y)})">{mandala(96)}</g>')
    # half mandalas in the middle of each side and at the top and bottom centres
    for x, y, r in ((-cs.HW, 20, 34), (cs.HW, 20, 34), (0, cs.TOP, 30), (0, cs.BOT, 34)):
        b.append(f'<g transform="translate({n(x)} {n(y)})">{mandala(r)}</g>')
    b.append('</g>')
    # the corner ring that closes each quarter mandala
    for x, y in corners:
        sx, sy = (1 if x < 0 else -1), (1 if y < 0 else -1)
        b.append(f'<path d="M {n(x + sx * 99)} {n(y)} A 99 99 0 0 {1 if sx * sy > 0 else 0} {n(x)} {n(y + sy * 99)}" '
                 f'fill="none" stroke="{GE}" stroke-width="5"/>'
                 f'<path d="M {n(x + sx * 99)} {n(y)} A 99 99 0 0 {1 if sx * sy > 0 else 0} {n(x)} {n(y + sy * 99)}" '
                 f'fill="none" stroke="url(#g-gold)" stroke-width="3"/>')
    b.append(twinkles([(-128, -218, 0.8), (140, 226, 0.7)]))
    return '\n'.join(b)


# ---- 4 marigold garland -------------------------------------------------------------------------

def garland_frame():
    o = cs.outline
    top = cs.TOP + 17
    b = [gold_line(o(4, 7), 7),
         dotted(o(4, 17), 3.4, 10, '#E23F7D'),
         f'<path d="{o(4, 24)}" fill="none" stroke="#F4C03E" stroke-width="1.6" opacity="0.9"/>']
    # strands down both sides first, the garland across the top over their tops
    for s in (-1, 1):
        b.append(fx.strand(s * 198, top + 24, -40, scale=0.72, step=19, seed=1 if s < 0 else 3))
    b.append(fx.garland((-204, top), (0, top + 14), (204, top), scale=0.82, step=19, seed=2))
    for s in (-1, 1):
        x = s * 196
        b.append(leaf(x, top + 4, 1.2, -130 if s < 0 else -50))
        b.append(leaf(x, top + 4, 1.1, 140 if s < 0 else 40, '#47A85E'))
        b.append(f'<use xlink:href="#marigoldR" transform="translate({n(x)} {n(top)}) scale(1.15)"/>')
    # a cluster of marigolds and leaves along the bottom
    bot = cs.BOT - 20
    b.append(fx.garland((-120, bot), (0, bot - 8), (120, bot), scale=0.7, step=17, seed=5))
    for s in (-1, 1):
        b.append(leaf(s * 130, bot, 1.1, 180 if s < 0 else 0))
        b.append(f'<use xlink:href="#marigoldY" transform="translate({n(s * 196)} {n(bot)}) scale(0.9)"/>')
        b.append(leaf(s * 180, bot + 2, 0.9, 200 if s < 0 else -20, '#47A85E'))
    b.append(f'<use xlink:href="#marigoldR" transform="translate(0 {n(bot - 8)}) scale(1.05)"/>')
    b.append(twinkles([(-156, -228, 0.7), (160, 230, 0.7)]))
    return '\n'.join(b)


# ---- 5 temple arch ------------------------------------------------------------------------------

PILLAR = 30.0
PLINTH = 30.0


def cusped_opening():
    """the opening inside the temple arch: jambs, then four lobes a side up to the apex;
    returns the path and the cusp points of the right half, from the spring line to the apex"""
    (p0, c1, c2, p1), = cs.temple_curve(PILLAR)
    pts = [cs.bezier(p0, c1, c2, p1, t / 120) for t in range(121)]
    lengths = [0.0]
    for a, c in zip(pts, pts[1:]):
        lengths.append(lengths[-1] + math.hypot(c[0] - a[0], c[1] - a[1]))
    lobes = 4
    marks = []
    for i in range(lobes + 1):
        goal = lengths[-1] * i / lobes
        j = min(range(len(lengths)), key=lambda k: abs(lengths[k] - goal))
        marks.append(pts[j])
    bot = cs.BOT - PLINTH
    hw = cs.HW - PILLAR
    # clockwise: up the left jamb, over the lobes (each bulging outwards), down the right jamb
    # each lobe a shallow arc, so a band of the arch shows above it
    r = 0.75 * math.hypot(marks[1][0] - marks[0][0], marks[1][1] - marks[0][1])
    d = [f'M {n(-hw)} {n(bot)} L {n(-hw)} {n(cs.T_SPRING)}']
    for x, y in marks[1:]:
        d.append(f'A {n(r)} {n(r)} 0 0 1 {n(-x)} {n(y)}')
    for x, y in reversed(marks[:-1]):
        d.append(f'A {n(r)} {n(r)} 0 0 1 {n(x)} {n(y)}')
    d.append(f'L {n(hw)} {n(bot)} Z')
    return ' '.join(d), marks


def temple_frame():
    o = cs.outline
    opening, marks = cusped_opening()
    hw = cs.HW - PILLAR
    bot = cs.BOT - PLINTH
    b = [f'<path d="{o(5, 0)} {opening}" fill="url(#r-maroon)" fill-rule="evenodd" stroke="{GE}" stroke-width="2"/>',
         f'<path d="{opening}" fill="none" stroke="{GE}" stroke-width="6" stroke-linejoin="round"/>',
         f'<path d="{opening}" fill="none" stroke="url(#g-gold)" stroke-width="3.6" stroke-linejoin="round"/>',
         gold_line(o(5, 4), 5),
         dotted(o(5, 16), 3.4, 11, '#F4C03E')]
    # pillar fluting, capitals and bases
    for s in (-1, 1):
        xc = s * (cs.HW - PILLAR / 2)
        b.append(f'<path d="M {n(xc - 5)} {n(cs.T_SPRING + 26)} L {n(xc - 5)} {n(bot - 22)} '
                 f'M {n(xc + 5)} {n(cs.T_SPRING + 26)} L {n(xc + 5)} {n(bot - 22)}" stroke="#5E0822" '
                 'stroke-width="2.4" opacity="0.7"/>')
        b.append(f'<path d="M {n(xc)} {n(cs.T_SPRING + 30)} L {n(xc)} {n(bot - 26)}" stroke="#F4C03E" '
                 'stroke-width="2.6" stroke-dasharray="0 12" stroke-linecap="round"/>')
        for y, h in ((cs.T_SPRING - 2, 22), (bot - 22, 20)):
            b.append(f'<rect x="{n(xc - PILLAR / 2 - 4)}" y="{n(y)}" width="{n(PILLAR + 8)}" height="{n(h)}" rx="4" '
                     f'fill="url(#g-gold)" stroke="{GE}" stroke-width="1.4"/>'
                     f'<path d="M {n(xc - PILLAR / 2)} {n(y + h / 2)} L {n(xc + PILLAR / 2)} {n(y + h / 2)}" '
                     f'stroke="{GE}" stroke-width="1" opacity="0.6"/>')
        b.append(gem(xc, cs.T_SPRING + 9, 4.5, 'r-emerald', pal.EMERALD[3]))
        # a bell hanging inside the arch from the first cusp
        cx, cy = s * marks[1][0], marks[1][1]
        b.append(f'<path d="M {n(cx)} {n(cy)} L {n(cx)} {n(cy + 26)}" stroke="{GE}" stroke-width="1.4"/>'
                 f'{fx.bell(cx, cy + 22, 0.9)}')
    # gold flowers on the middle of the arch band, above every cusp
    (p0, c1, c2, p1), = cs.temple_curve(PILLAR / 2)
    mids = [cs.bezier(p0, c1, c2, p1, t / 4) for t in (1, 2, 3)]
    for x, y in mids:
        for s in (-1, 1):
            b.append(rosette(s * x, y, 8))
    # the apex medallion
    b.append(rosette(0, cs.TOP + 22, 14))
    # the plinth: two steps with a running border
    b.append(f'<rect x="{n(-cs.HW + 2)}" y="{n(bot)}" width="{n(2 * cs.HW - 4)}" height="{n(PLINTH - 2)}" rx="3" '
             'fill="url(#r-maroon)"/>')
    b.append(gold_line(f'M {n(-hw)} {n(bot + 1)} L {n(hw)} {n(bot + 1)}', 4))
    b.append(dotted(f'M {n(-cs.HW + 16)} {n(bot + 16)} L {n(cs.HW - 16)} {n(bot + 16)}', 3.4, 12, '#F4C03E'))
    b.append(twinkles([(150, -244, 0.8), (-170, 200, 0.6)]))
    return '\n'.join(b)


# ---- 6 ornate oval ------------------------------------------------------------------------------

def scroll(s):
    """a gold C-scroll with leaves on the oval's side, on the right when s = 1"""
    d = 'M 0 -40 C 18 -34 22 -14 10 -6 C 2 0 4 8 10 10 C 22 14 20 36 0 42'
    return (f'<g transform="translate({n(s * (cs.HW - 14))} {n(cs.OV_CY)}) scale({s} 1)" fill="none" stroke-linecap="round">'
            f'<path d="{d}" stroke="{GE}" stroke-width="7"/><path d="{d}" stroke="url(#g-gold)" stroke-width="4.5"/>'
            f'<circle cx="10" cy="2" r="6" fill="url(#r-ruby)" stroke="{pal.RUBY[3]}" stroke-width="1"/>'
            '<circle cx="8" cy="0" r="1.8" fill="#FFFFFF" opacity="0.9"/></g>')


def crest():
    """a gold fan of petals with a ruby on the top of the oval"""
    out = ['<g transform="translate(0 -270)">']
    for a in (-60, -30, 0, 30, 60):
        out.append(f'<path d="M 0 6 C -7 -6 -6 -18 0 -26 C 6 -18 7 -6 0 6 Z" transform="rotate({a})" '
                   f'fill="url(#g-gold)" stroke="{GE}" stroke-width="1.3"/>')
    out.append(f'<path d="M -34 12 C -20 2 20 2 34 12 C 20 16 -20 16 -34 12 Z" fill="url(#g-goldH)" stroke="{GE}" stroke-width="1.3"/>')
    out.append(gem(0, 4, 7.5))
    out.append('</g>')
    return ''.join(out)


def oval_frame():
    o = cs.outline
    b = [dotted(o(6, 1.5), 4, 9, '#F4C03E', GE),
         gold_line(o(6, 9), 10),
         dotted(o(6, 21), 5.2, 11, 'url(#r-pearl)', pal.PEARL[3]),
         f'<path d="{o(6, 29)}" fill="none" stroke="#E23F7D" stroke-width="2.2"/>']
    for s in (-1, 1):
        b.append(scroll(s))
        # rosettes on the band at the four diagonals
        for sy in (-1, 1):
            a = math.radians(48)
            x = s * (cs.HW - 9) * math.cos(a)
            y = cs.OV_CY + sy * (cs.OV_RY - 9) * math.sin(a)
            b.append(rosette(x, y, 11, 'r-emerald' if sy > 0 else 'r-ruby'))
    b.append(crest())
    b.append(bow(0, cs.BOT - 12, 0.95))
    b.append(twinkles([(-120, -236, 0.8), (150, 226, 0.7)]))
    return '\n'.join(b)


BORDERS = {1: arch, 2: scallop, 3: mandala_frame, 4: garland_frame, 5: temple_frame, 6: oval_frame}


def border(f):
    return defs(), BORDERS[int(f)]()
