"""Pieces of the festive full-screen scenes behind the invitation card, the post office and the
jeweller's table: walls with a damask, drapes and pelmets, brass lanterns and lamp stands, strings of
fairy lights, paper lanterns, fireworks, bunting, paper fans, banana plants, urlis, rangolis and a
wood grain. Every function returns SVG in screen units (768 x 1024, y down); a picture that uses
them puts DEFS and festive.FESTIVE_DEFS in its defs. Ids carry a 'k-' prefix.
"""

import math
import random

import figures_path  # noqa: F401
import festive as fx
import svgkit as kit
from svgkit import num as n

GE = '#8A5A10'

DEFS = (kit.linear('k-brass', [(0, '#FFF3B8'), (0.45, '#F4C03E'), (1, '#B87714')]) +
        kit.linear('k-brassH', [(0, '#B87714'), (0.45, '#FFE58A'), (1, '#A86E14')], 0, 0, 1, 0) +
        kit.radial('k-lamp', [(0, '#FFFBE0'), (0.5, '#FFD866'), (1, '#F08A1C')], 0.45, 0.4, 0.7) +
        kit.radial('k-glow', [(0, '#FFF3B0', 0.85), (1, '#FFE27A', 0)], 0.5, 0.5, 0.5) +
        kit.radial('k-bulb', [(0, '#FFFFFF'), (0.4, '#FFF3A8'), (1, '#FFB020')], 0.4, 0.35, 0.7) +
        kit.radial('k-flame', [(0, '#FFFDE8'), (0.4, '#FFE066'), (0.8, '#FF9A1F'), (1, '#E2452A')], 0.5, 0.7, 0.7) +
        kit.radial('k-clay', [(0, '#F2A05E'), (0.55, '#C8602A'), (1, '#8A3A14')], 0.4, 0.25, 0.85) +
        kit.linear('k-leaf', [(0, '#8ED47A'), (0.5, '#3E9C55'), (1, '#1E6B33')], 0, 0, 1, 0) +
        kit.radial('k-ruby', [(0, '#FF8FA6'), (0.5, '#E0264A'), (1, '#8E0F2B')], 0.35, 0.3, 0.8) +
        kit.blur('k-soft2', 2) + kit.blur('k-soft4', 4) + kit.blur('k-soft8', 8) + kit.blur('k-soft16', 16) +
        # a fine wood grain, laid over a wood gradient with a blend
        '<filter id="k-grain" x="0" y="0" width="100%" height="100%">'
        '<feTurbulence type="fractalNoise" baseFrequency="0.004 0.09" numOctaves="3" seed="7" result="t"/>'
        '<feColorMatrix in="t" type="matrix" values="0 0 0 0 0.35  0 0 0 0 0.18  0 0 0 0 0.06  0 0 0 1.3 -0.55"/>'
        '</filter>'
        '<filter id="k-grainV" x="0" y="0" width="100%" height="100%">'
        '<feTurbulence type="fractalNoise" baseFrequency="0.09 0.004" numOctaves="3" seed="3" result="t"/>'
        '<feColorMatrix in="t" type="matrix" values="0 0 0 0 0.35  0 0 0 0 0.18  0 0 0 0 0.06  0 0 0 1.3 -0.55"/>'
        '</filter>')


def damask(pid, colour, size=72):
    """a damask pattern in one colour"""
    s = size / 72
    half = ('M 36 8 C 42 16 50 18 54 26 C 58 34 52 42 46 40 C 52 34 48 28 42 30 C 40 36 44 44 50 48 '
            'C 56 52 58 60 50 66 C 46 58 42 56 36 60 Z')
    mirror = 'M 36 8 C 30 16 22 18 18 26 C 14 34 20 42 26 40 C 20 34 24 28 30 30 C 32 36 28 44 22 48 C 16 52 14 60 22 66 C 26 58 30 56 36 60 Z'
    return (f'<pattern id="{pid}" width="{n(size)}" height="{n(size * 1.15)}" patternUnits="userSpaceOnUse">'
            f'<g transform="scale({n(s)} {n(s * 1.15)})" fill="{colour}">'
            f'<path d="{half}"/><path d="{mirror}"/>'
            '<circle cx="36" cy="70" r="2.4"/><circle cx="0" cy="36" r="4"/><circle cx="72" cy="36" r="4"/>'
            '<path d="M 0 26 C 4 32 4 40 0 46 C -4 40 -4 32 0 26 Z M 72 26 C 76 32 76 40 72 46 C 68 40 68 32 72 26 Z"/>'
            '</g></pattern>')


def dots_pattern(pid, colour, size=40, r=3):
    return (f'<pattern id="{pid}" width="{size}" height="{size}" patternUnits="userSpaceOnUse">'
            f'<circle cx="{n(size / 4)}" cy="{n(size / 4)}" r="{n(r)}" fill="{colour}"/>'
            f'<circle cx="{n(size * 3 / 4)}" cy="{n(size * 3 / 4)}" r="{n(r)}" fill="{colour}"/></pattern>')


def drape(side, width, height, paint, fold_colour, tie_y=None):
    """a curtain falling from the top on the left (side = -1) or right (side = 1), gathered at tie_y"""
    w, h = width, height
    ty = tie_y if tie_y else h * 0.48
    d = (f'M 0 0 L {n(w)} 0 C {n(w * 0.9)} {n(ty * 0.4)} {n(w * 0.66)} {n(ty * 0.8)} {n(w * 0.42)} {n(ty)} '
         f'C {n(w * 0.6)} {n(ty + 30)} {n(w * 0.62)} {n(ty + 70)} {n(w * 0.5)} {n(ty + 100)} '
         f'C {n(w * 0.4)} {n(ty + (h - ty) * 0.6)} {n(w * 0.22)} {n(h - 40)} 0 {n(h)} Z')
    folds = (f'M {n(w * 0.24)} 40 C {n(w * 0.3)} {n(ty * 0.5)} {n(w * 0.26)} {n(ty * 0.8)} {n(w * 0.2)} {n(ty)} '
             f'M {n(w * 0.62)} 30 C {n(w * 0.6)} {n(ty * 0.4)} {n(w * 0.5)} {n(ty * 0.75)} {n(w * 0.36)} {n(ty)} '
             f'M {n(w * 0.34)} {n(ty + 60)} C {n(w * 0.3)} {n(ty + 160)} {n(w * 0.2)} {n(h - 100)} {n(w * 0.08)} {n(h - 40)}')
    flip = '' if side < 0 else f' transform="translate(768 0) scale(-1 1)"'
    tie = (f'<path d="M {n(w * 0.02)} {n(ty - 4)} C {n(w * 0.2)} {n(ty + 24)} {n(w * 0.5)} {n(ty + 24)} {n(w * 0.62)} {n(ty + 2)}" '
           f'fill="none" stroke="{GE}" stroke-width="11" stroke-linecap="round"/>'
           f'<path d="M {n(w * 0.02)} {n(ty - 4)} C {n(w * 0.2)} {n(ty + 24)} {n(w * 0.5)} {n(ty + 24)} {n(w * 0.62)} {n(ty + 2)}" '
           f'fill="none" stroke="url(#k-brass)" stroke-width="7" stroke-linecap="round"/>'
           + tassel(w * 0.32, ty + 20))
    return (f'<g{flip}><path d="{d}" fill="{paint}"/>'
            f'<path d="{folds}" fill="none" stroke="{fold_colour}" stroke-width="4" opacity="0.35" stroke-linecap="round"/>'
            f'<path d="{folds}" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.16" stroke-linecap="round" '
            'transform="translate(7 0)"/>' + tie + '</g>')


def tassel(x, y, s=1.0):
    return (f'<g transform="translate({n(x)} {n(y)}) scale({n(s)})">'
            f'<circle r="6.5" fill="url(#goldBall)" stroke="{GE}" stroke-width="1"/>'
            '<g stroke="#F4C03E" stroke-width="2.4" stroke-linecap="round"><path d="M -4 6 L -8 36 M 0 7 L 0 38 M 4 6 L 8 36"/></g>'
            '<g stroke="#C7861A" stroke-width="1.4" stroke-linecap="round"><path d="M -2 8 L -4 36 M 2 8 L 4 36"/></g></g>')


def pelmet(paint, swags=4, depth=40, y0=0, trim=True):
    step = 768 / swags
    d = [f'M 0 0 L 768 0 L 768 {n(y0 + depth * 0.55)}']
    for i in range(swags, 0, -1):
        x1, x0 = step * i, step * (i - 1)
        d.append(f'C {n(x1 - step * 0.2)} {n(y0 + depth * 1.35)} {n(x0 + step * 0.2)} {n(y0 + depth * 1.35)} {n(x0)} {n(y0 + depth * 0.55)}')
    d.append('Z')
    edge = ' '.join(d[1:-1]).replace('L 768', 'M 768', 1)
    out = f'<path d="{" ".join(d)}" fill="{paint}"/>'
    if trim:
        out += f'<path d="{edge}" fill="none" stroke="url(#gold)" stroke-width="6" stroke-linecap="round"/>'
        for i in range(swags):
            out += f'<circle cx="{n(step * i)}" cy="{n(y0 + depth * 0.55)}" r="7" fill="url(#goldBall)" stroke="{GE}" stroke-width="1.2"/>'
    return out


def brass_lantern(x, y0, y1, s=1.0):
    """a brass lantern hanging on a chain from y0, its body at y1"""
    return f'''
  <path d="M {n(x)} {n(y0)} L {n(x)} {n(y1 - 30 * s)}" stroke="{GE}" stroke-width="2.4" stroke-dasharray="4 3"/>
  <g transform="translate({n(x)} {n(y1)}) scale({n(s)})">
    <circle r="58" fill="url(#k-glow)"/>
    <path d="M -14 -30 L 14 -30 L 22 -18 L -22 -18 Z" fill="url(#k-brass)" stroke="{GE}" stroke-width="1.6" stroke-linejoin="round"/>
    <path d="M -22 -18 C -30 0 -26 22 -16 32 L 16 32 C 26 22 30 0 22 -18 Z" fill="url(#k-lamp)" stroke="{GE}" stroke-width="2" stroke-linejoin="round"/>
    <path d="M -8 -18 C -12 0 -12 18 -8 32 M 8 -18 C 12 0 12 18 8 32 M 0 -18 L 0 32" fill="none" stroke="#B87714" stroke-width="1.6" opacity="0.8"/>
    <path d="M -16 32 L 16 32 L 10 42 L -10 42 Z" fill="url(#k-brass)" stroke="{GE}" stroke-width="1.6" stroke-linejoin="round"/>
    <path d="M 0 42 L 0 54" stroke="#C7861A" stroke-width="2"/>
    <circle cy="57" r="4" fill="url(#k-ruby)" stroke="#7A0C24" stroke-width="0.8"/>
    <circle cy="-33" r="4" fill="url(#goldBall)" stroke="{GE}" stroke-width="1"/>
    <ellipse cx="-10" cy="-4" rx="4" ry="10" fill="#FFFFFF" opacity="0.55"/>
  </g>'''


def samai(x, y, s=1.0):
    """a tall brass oil-lamp stand standing on (x, y), three flames on its dish"""
    flames = ''.join(f'<g transform="translate({dx} -250)"><circle cy="-10" r="16" fill="url(#k-glow)"/>'
                     '<path d="M 0 0 C -6 -6 -5 -14 0 -22 C 5 -14 6 -6 0 0 Z" fill="url(#k-flame)" stroke="#E2452A" stroke-width="0.8"/></g>'
                     for dx in (-26, 0, 26))
    return f'''<g transform="translate({n(x)} {n(y)}) scale({n(s)})">
    <ellipse cx="0" cy="0" rx="54" ry="9" fill="#4A0E2C" opacity="0.3" filter="url(#k-soft4)"/>
    <path d="M -46 0 C -46 -14 -20 -22 -8 -24 L 8 -24 C 20 -22 46 -14 46 0 Z" fill="url(#k-brass)" stroke="{GE}" stroke-width="1.8"/>
    <rect x="-6" y="-236" width="12" height="214" fill="url(#k-brassH)" stroke="{GE}" stroke-width="1.4"/>
    <g fill="url(#k-brassH)" stroke="{GE}" stroke-width="1.4">
      <ellipse cx="0" cy="-70" rx="16" ry="7"/><ellipse cx="0" cy="-140" rx="13" ry="6"/><ellipse cx="0" cy="-196" rx="11" ry="5"/></g>
    <path d="M -44 -246 C -40 -230 40 -230 44 -246 C 30 -240 -30 -240 -44 -246 Z" fill="url(#k-brass)" stroke="{GE}" stroke-width="1.6"/>
    <path d="M 0 -246 L 0 -300" stroke="url(#k-brassH)" stroke-width="6"/>
    <path d="M -12 -306 C -12 -330 12 -330 12 -306 Z" fill="url(#k-brass)" stroke="{GE}" stroke-width="1.4"/>
    <path d="M 0 -330 C -4 -336 -2 -344 0 -348 C 2 -344 4 -336 0 -330 Z" fill="url(#k-brass)" stroke="{GE}" stroke-width="1"/>
    {flames}
    <path d="M -2 -230 L -2 -30" stroke="#FFFFFF" stroke-width="2" opacity="0.45"/>
  </g>'''


def fairy_lights(p0, c, p1, count, seed=0, colours=('#FFF3A8', '#FFD0E0', '#FFE08A')):
    """a string of glowing bulbs swagging from p0 to p1"""
    out = [f'<path d="M {n(p0[0])} {n(p0[1])} Q {n(c[0])} {n(c[1])} {n(p1[0])} {n(p1[1])}" fill="none" '
           'stroke="#5A3A2A" stroke-width="1.6" opacity="0.8"/>']
    rnd = random.Random(seed)
    for i in range(1, count):
        t = i / count
        x = (1 - t) ** 2 * p0[0] + 2 * t * (1 - t) * c[0] + t * t * p1[0]
        y = (1 - t) ** 2 * p0[1] + 2 * t * (1 - t) * c[1] + t * t * p1[1]
        col = rnd.choice(colours)
        out.append(f'<circle cx="{n(x)}" cy="{n(y + 6)}" r="12" fill="{col}" opacity="0.35" filter="url(#k-soft4)"/>'
                   f'<rect x="{n(x - 2.5)}" y="{n(y)}" width="5" height="4" fill="#6A5A4A"/>'
                   f'<ellipse cx="{n(x)}" cy="{n(y + 8)}" rx="4" ry="5.4" fill="url(#k-bulb)"/>')
    return ''.join(out)


def star_lantern(x, y0, y1, s, body, edge, seed=0):
    """a paper star lantern (kandil) hanging from y0, with tails of paper strips"""
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 40 if i % 2 == 0 else 19
        pts.append(f'{n(r * math.cos(a))} {n(r * math.sin(a))}')
    tails = ''.join(f'<path d="M {dx} 26 C {dx + 4} 50 {dx - 4} 70 {dx + 2} 90" fill="none" stroke="{edge}" stroke-width="3" '
                    'stroke-linecap="round" opacity="0.9"/>' for dx in (-10, 0, 10))
    return (f'<path d="M {n(x)} {n(y0)} L {n(x)} {n(y1 - 40 * s)}" stroke="#4A3A5A" stroke-width="1.6"/>'
            f'<g transform="translate({n(x)} {n(y1)}) scale({n(s)})">'
            f'<circle r="60" fill="url(#k-glow)"/>{tails}'
            f'<path d="M {" L ".join(pts)} Z" fill="{body}" stroke="{edge}" stroke-width="2.4" stroke-linejoin="round"/>'
            f'<path d="M {" L ".join(pts)} Z" fill="#FFF3A8" opacity="0.35" transform="scale(0.55)"/>'
            '<circle r="7" fill="#FFF8D0" opacity="0.9"/></g>')


def firework(x, y, r, colour, seed=0):
    rnd = random.Random(seed)
    rays = []
    for i in range(18):
        a = 2 * math.pi * i / 18 + rnd.uniform(-0.05, 0.05)
        r0, r1 = r * 0.25, r * rnd.uniform(0.8, 1.0)
        rays.append(f'M {n(x + r0 * math.cos(a))} {n(y + r0 * math.sin(a))} L {n(x + r1 * math.cos(a))} {n(y + r1 * math.sin(a))}')
    tips = ''.join(f'<circle cx="{n(x + r * 1.05 * math.cos(2 * math.pi * i / 18))}" cy="{n(y + r * 1.05 * math.sin(2 * math.pi * i / 18))}" '
                   f'r="2.6" fill="#FFFFFF"/>' for i in range(18))
    return (f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r * 0.9)}" fill="{colour}" opacity="0.16" filter="url(#k-soft16)"/>'
            f'<path d="{" ".join(rays)}" stroke="{colour}" stroke-width="3" stroke-linecap="round" opacity="0.9"/>'
            f'<g opacity="0.9">{tips}</g>')


def bunting(p0, c, p1, count, colours, seed=0):
    out = [f'<path d="M {n(p0[0])} {n(p0[1])} Q {n(c[0])} {n(c[1])} {n(p1[0])} {n(p1[1])}" fill="none" stroke="#8A5A10" stroke-width="2"/>']
    for i in range(count):
        t0, t1 = (i + 0.1) / count, (i + 0.9) / count
        q = lambda t: ((1 - t) ** 2 * p0[0] + 2 * t * (1 - t) * c[0] + t * t * p1[0],
                       (1 - t) ** 2 * p0[1] + 2 * t * (1 - t) * c[1] + t * t * p1[1])
        a, b = q(t0), q(t1)
        m = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 34)
        col = colours[(i + seed) % len(colours)]
        out.append(f'<path d="M {n(a[0])} {n(a[1])} L {n(b[0])} {n(b[1])} L {n(m[0])} {n(m[1])} Z" fill="{col}" '
                   'stroke="#FFFFFF" stroke-width="1.4" stroke-linejoin="round"/>'
                   f'<circle cx="{n(m[0])}" cy="{n(m[1] - 16)}" r="3" fill="#FFFFFF" opacity="0.8"/>')
    return ''.join(out)


def paper_fan(x, y, r, colours, rot=0):
    """a pleated paper rosette"""
    pleats = 24
    out = [f'<g transform="translate({n(x)} {n(y)}) rotate({rot})">'
           f'<circle r="{n(r + 4)}" fill="#4A0E2C" opacity="0.2" filter="url(#k-soft4)" transform="translate(3 5)"/>']
    for i in range(pleats):
        a0 = 2 * math.pi * i / pleats
        a1 = 2 * math.pi * (i + 1) / pleats
        col = colours[i % len(colours)]
        out.append(f'<path d="M 0 0 L {n(r * math.cos(a0))} {n(r * math.sin(a0))} '
                   f'Q {n(r * 1.06 * math.cos((a0 + a1) / 2))} {n(r * 1.06 * math.sin((a0 + a1) / 2))} '
                   f'{n(r * math.cos(a1))} {n(r * math.sin(a1))} Z" fill="{col}"/>')
        out.append(f'<path d="M 0 0 L {n(r * math.cos(a0))} {n(r * math.sin(a0))}" stroke="#FFFFFF" stroke-width="1" opacity="0.5"/>')
    out.append(f'<circle r="{n(r * 0.22)}" fill="url(#goldBall)" stroke="{GE}" stroke-width="1.2"/>'
               f'<circle r="{n(r * 0.42)}" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-dasharray="0 6" '
               'stroke-linecap="round" opacity="0.8"/></g>')
    return ''.join(out)


def banana_plant(x, y, s=1.0, flip=False):
    """a banana plant standing on (x, y), leaves leaning over"""
    k = -1 if flip else 1
    leaves = []
    for a, L, w in ((-70, 300, 60), (-40, 280, 56), (-110, 260, 52), (-15, 240, 50), (-140, 230, 48)):
        leaves.append(f'<g transform="translate(0 -200) rotate({a})">'
                      f'<path d="M 0 0 C {n(L * 0.3)} {n(-w)} {n(L * 0.8)} {n(-w * 0.8)} {n(L)} {n(-w * 0.1)} '
                      f'C {n(L * 0.7)} {n(w * 0.5)} {n(L * 0.3)} {n(w * 0.6)} 0 0 Z" fill="url(#k-leaf)" stroke="#1E6B33" stroke-width="2"/>'
                      f'<path d="M 0 0 C {n(L * 0.4)} {n(-w * 0.2)} {n(L * 0.7)} {n(-w * 0.2)} {n(L)} {n(-w * 0.1)}" fill="none" '
                      'stroke="#C8F0A0" stroke-width="3" opacity="0.7"/>'
                      + ''.join(f'<path d="M {n(L * t)} {n(-w * 0.18)} L {n(L * t + 24)} {n(-w * 0.7)}" stroke="#1E6B33" '
                                'stroke-width="1.4" opacity="0.4"/>' for t in (0.2, 0.35, 0.5, 0.65, 0.8)) +
                      '</g>')
    return (f'<g transform="translate({n(x)} {n(y)}) scale({n(k * s)} {n(s)})">'
            '<path d="M -18 0 C -16 -80 -14 -150 -8 -210 L 10 -210 C 14 -150 16 -80 20 0 Z" fill="#7FB35A" stroke="#3E6B2A" stroke-width="2"/>'
            '<path d="M -6 -10 C -6 -80 -4 -150 0 -200" fill="none" stroke="#C8E89A" stroke-width="3" opacity="0.6"/>'
            + ''.join(leaves) + '</g>')


def urli(x, y, s=1.0):
    """a wide brass bowl of water with floating flowers and a diya"""
    flowers = ''.join(f'<use xlink:href="#{sym}" transform="translate({dx} {dy}) scale(0.8 0.5)"/>'
                      for sym, dx, dy in (('marigold', -50, -12), ('marigoldY', -20, -6), ('marigoldR', 18, -10), ('marigold', 50, -4)))
    return (f'<g transform="translate({n(x)} {n(y)}) scale({n(s)})">'
            '<ellipse cx="0" cy="20" rx="100" ry="14" fill="#4A0E2C" opacity="0.3" filter="url(#k-soft4)"/>'
            f'<path d="M -96 -10 C -90 26 90 26 96 -10 Z" fill="url(#k-brass)" stroke="{GE}" stroke-width="2"/>'
            '<ellipse cx="0" cy="-10" rx="96" ry="16" fill="#7FC8E0" stroke="#B87714" stroke-width="3"/>'
            '<ellipse cx="-20" cy="-14" rx="50" ry="5" fill="#FFFFFF" opacity="0.4"/>'
            + flowers + '</g>')


def rangoli(x, y, r, colours, seed=0):
    """a round rangoli of coloured powder rings, petals and dots"""
    out = [f'<g transform="translate({n(x)} {n(y)})">']
    rings = len(colours)
    for i, col in enumerate(colours):
        rr = r * (1 - i / rings)
        count = 8 + 4 * (rings - i)
        petals = ''.join(f'<path d="M 0 {n(-rr)} C {n(rr * 0.18)} {n(-rr * 0.82)} {n(rr * 0.16)} {n(-rr * 0.66)} 0 {n(-rr * 0.6)} '
                         f'C {n(-rr * 0.16)} {n(-rr * 0.66)} {n(-rr * 0.18)} {n(-rr * 0.82)} 0 {n(-rr)} Z" '
                         f'transform="rotate({n(360 * k / count + i * 7)})"/>' for k in range(count))
        out.append(f'<circle r="{n(rr * 0.8)}" fill="{col}" opacity="0.9"/>'
                   f'<g fill="{col}" stroke="#FFFFFF" stroke-width="1.4" stroke-opacity="0.7">{petals}</g>')
    for k in range(24):
        a = 2 * math.pi * k / 24
        out.append(f'<circle cx="{n(r * 1.08 * math.cos(a))}" cy="{n(r * 1.08 * math.sin(a))}" r="{n(r * 0.03)}" fill="#FFFFFF"/>')
    out.append(f'<circle r="{n(r * 0.12)}" fill="#FFFFFF"/><circle r="{n(r * 0.06)}" fill="#E0264A"/></g>')
    return ''.join(out)


def planks_perspective(y_top, y_bot, vanish_x=384, vanish_y=-900, count=11, colour='#7A4420'):
    """the seams of a plank table receding to a vanishing point above the screen"""
    lines = []
    for i in range(count + 1):
        xb = -200 + (1168 * i / count)
        t = (y_top - vanish_y) / (y_bot - vanish_y)
        xt = vanish_x + (xb - vanish_x) * t
        lines.append(f'M {n(xt)} {n(y_top)} L {n(xb)} {n(y_bot)}')
    return f'<path d="{" ".join(lines)}" stroke="{colour}" stroke-width="2.4" opacity="0.5"/>'


def jasmine_string(p0, c, p1, step=9, seed=0):
    pts = fx.along_quad(p0, c, p1, step)
    out = [f'<path d="M {n(p0[0])} {n(p0[1])} Q {n(c[0])} {n(c[1])} {n(p1[0])} {n(p1[1])}" fill="none" stroke="#6E8A4A" stroke-width="1.4"/>']
    for i, (x, y) in enumerate(pts):
        out.append(f'<use xlink:href="#jasmine" transform="translate({n(x)} {n(y)}) scale(1.1) rotate({(i * 47) % 360})"/>')
    return ''.join(out)


def rose_petals(n_, box, seed):
    return fx.petals(n_, box, seed, colours=('#E0264A', '#F0557E', '#C2185B', '#FF7AA0'), size=1.4)


def glow(x, y, r, colour='#FFF6DA', opacity=0.9):
    return (f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="{colour}" opacity="{opacity}" filter="url(#k-soft16)"/>')



def room_floor(y, edge, shine, rug, dash):
    """a dressing room's floor from y down, its edge line (colour) and shine line ((colour, opacity)),
    and the round rug the figure stands on: rug = (rx, shadow ry, shadow colour, shadow opacity,
    inner ring rx), centred at (384, 982); the inner ring dashed as dash"""
    rx, shadow_ry, shadow, shadow_opacity, inner_rx = rug
    return f'''
  <path d="M 0 {y} L 768 {y} L 768 1024 L 0 1024 Z" fill="url(#r-floor)"/>
  <path d="M 0 {y} L 768 {y}" stroke="{edge}" stroke-width="4"/>
  <path d="M 0 {y + 8} L 768 {y + 8}" stroke="{shine[0]}" stroke-width="3" opacity="{shine[1]}"/>
  <ellipse cx="384" cy="988" rx="{rx}" ry="{shadow_ry}" fill="{shadow}" opacity="{shadow_opacity}" filter="url(#soft4)"/>
  <ellipse cx="384" cy="982" rx="{rx}" ry="50" fill="url(#r-rug)" stroke="url(#gold)" stroke-width="7"/>
  <ellipse cx="384" cy="982" rx="{inner_rx}" ry="38" fill="none" stroke="#F4C03E" stroke-width="3" stroke-dasharray="{dash}" opacity="0.85"/>'''


def room_frame(curtains, drape_fold, tie_y, pelmet_paint, lantern_x, lantern_y):
    """the two drapes in url(#r-drape), curtains = (their width, the floor's y), the swagged pelmet and
    two brass lanterns at lantern_x and 768 - lantern_x, bodies at lantern_y, that frame a dressing room"""
    return f'''
  {drape(-1, *curtains, 'url(#r-drape)', drape_fold, tie_y)}
  {drape(1, *curtains, 'url(#r-drape)', drape_fold, tie_y)}
  {pelmet(pelmet_paint, swags=6, depth=44)}
  {brass_lantern(lantern_x, 40, lantern_y, 0.8)}
  {brass_lantern(768 - lantern_x, 40, lantern_y, 0.8)}'''
