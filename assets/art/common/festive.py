"""Festive ornaments shared by the screens: marigold garlands hung along a curve, hanging marigold
strands with a bell, scattered petals and soft bokeh. They use the paint servers and the marigold
symbols of the figures' paint (gold, goldBall, marigold, marigoldY, marigoldR), so a picture that uses
them puts FESTIVE_DEFS in its defs."""

import math
import random

import figures_path  # noqa: F401
from fig_paint import GOLD_DEFS, MARIGOLDS

FESTIVE_DEFS = GOLD_DEFS + MARIGOLDS


def along_quad(p0, c, p1, step):
    """points roughly step apart along the quadratic curve p0 -> p1 pulled by c"""
    pts, n, acc, prev = [p0], 400, 0.0, p0
    for i in range(1, n + 1):
        t = i / n
        x = (1 - t) ** 2 * p0[0] + 2 * t * (1 - t) * c[0] + t * t * p1[0]
        y = (1 - t) ** 2 * p0[1] + 2 * t * (1 - t) * c[1] + t * t * p1[1]
        acc += math.hypot(x - prev[0], y - prev[1])
        prev = (x, y)
        if acc >= step:
            pts.append((x, y))
            acc = 0.0
    return pts


def garland(p0, c, p1, scale=0.9, step=21, seed=0):
    """a swag of marigolds (orange, yellow, a red one now and then) with a leaf every sixth flower"""
    pts = along_quad(p0, c, p1, step)
    out = [f'<path d="M {p0[0]} {p0[1]} Q {c[0]} {c[1]} {p1[0]} {p1[1]}" fill="none" stroke="#6B4A12" stroke-width="2"/>']
    for i, (x, y) in enumerate(pts):
        k = (i + seed) % 6
        if k == 2:
            out.append(f'<path d="M {x:.1f} {y:.1f} c 6 -10 16 -12 22 -8 c -4 8 -14 12 -22 8 Z" fill="#3E9C55" '
                       f'stroke="#1E6B33" stroke-width="1" transform="rotate({(i * 37) % 360} {x:.1f} {y:.1f})"/>')
        sym = 'marigoldY' if k in (1, 4) else ('marigoldR' if k == 3 else 'marigold')
        out.append(f'<use xlink:href="#{sym}" transform="translate({x:.1f} {y:.1f}) scale({scale})"/>')
    return ''.join(out)


def bell(x, y, s=1.0):
    """a small gold bell hanging from (x, y)"""
    return (f'<g transform="translate({x} {y}) scale({s})">'
            '<path d="M -9 26 C -9 12 -5 8 0 8 C 5 8 9 12 9 26 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.4"/>'
            '<path d="M -5 22 C -5 15 -3 12 0 11" fill="none" stroke="#FFFFFF" stroke-width="1.6" stroke-linecap="round" opacity="0.6"/>'
            '<circle cx="0" cy="28" r="3" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1"/></g>')


def strand(x, y0, y1, scale=0.8, step=20, seed=0, with_bell=True):
    """a hanging string of marigolds from y0 to y1, ending in a bell"""
    out = [f'<path d="M {x} {y0} L {x} {y1}" stroke="#6B4A12" stroke-width="2"/>']
    y, i = y0, 0
    while y <= y1:
        k = (i + seed) % 4
        sym = 'marigoldY' if k == 1 else ('marigoldR' if k == 3 else 'marigold')
        out.append(f'<use xlink:href="#{sym}" transform="translate({x} {y:.1f}) scale({scale})"/>')
        y += step
        i += 1
    if with_bell:
        out.append(bell(x, y1 + 6))
    return ''.join(out)


def petals(n, box, seed, colours=('#FF8A1F', '#FFC928', '#F0552E', '#FF6FA0'), size=1.0):
    """n loose petals scattered over box (x0, y0, x1, y1)"""
    rnd = random.Random(seed)
    out = []
    for _ in range(n):
        x, y = rnd.uniform(box[0], box[2]), rnd.uniform(box[1], box[3])
        a = rnd.uniform(0, 180)
        out.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{7 * size:.1f}" ry="{4 * size:.1f}" fill="{rnd.choice(colours)}" '
                   f'transform="rotate({a:.0f} {x:.0f} {y:.0f})" opacity="0.9"/>')
    return ''.join(out)


def bokeh(n, box, seed, colours=('#FFFFFF', '#FFF1A8', '#FFD0E0'), r=(5, 16), blur='soft2'):
    """soft round lights scattered over box, blurred by the filter blur"""
    rnd = random.Random(seed)
    out = []
    for _ in range(n):
        x, y = rnd.uniform(box[0], box[2]), rnd.uniform(box[1], box[3])
        out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{rnd.uniform(*r):.0f}" fill="{rnd.choice(colours)}" '
                   f'opacity="{rnd.uniform(0.25, 0.6):.2f}"/>')
    return f'<g filter="url(#{blur})">' + ''.join(out) + '</g>'


def sparkle(x, y, s=1.0, opacity=1.0):
    """the four-point twinkle of the figures' paint"""
    return f'<use xlink:href="#twinkle" transform="translate({x} {y}) scale({s})" opacity="{opacity}"/>'


def sparkles(seed, count, box, scale=(0.4, 0.9), opacity=0.8):
    """COUNT twinkles scattered over BOX = (x0, y0, x1, y1), each of a size drawn from SCALE; the same
    SEED gives the same scatter"""
    rnd = random.Random(seed)
    x0, y0, x1, y1 = box
    return ''.join(f'<use xlink:href="#twinkle" transform="translate({rnd.uniform(x0, x1):.0f} {rnd.uniform(y0, y1):.0f}) '
                   f'scale({rnd.uniform(*scale):.2f})" opacity="{opacity}"/>' for _ in range(count))


def diya(x, y, s=1.0):
    """a little clay oil lamp with a flame at its spout and the glow round the flame, standing on (x, y)"""
    return f'''<g transform="translate({x} {y}) scale({s})">
    <circle cx="28" cy="-34" r="26" fill="#FFE27A" opacity="0.45" filter="url(#soft8)"/>
    <ellipse cx="0" cy="0" rx="24" ry="5" fill="#4A0E2C" opacity="0.3" filter="url(#soft2)"/>
    <path d="M -24 -14 C -18 2 18 2 24 -14 C 30 -16 34 -20 36 -24 C 24 -20 12 -18 0 -18 C -12 -18 -22 -18 -24 -14 Z" fill="#C8602A" stroke="#7A3414" stroke-width="1.4" stroke-linejoin="round"/>
    <path d="M -24 -14 C -12 -10 12 -10 24 -14" fill="none" stroke="#F4C03E" stroke-width="2.4" stroke-linecap="round"/>
    <g fill="#F4C03E"><circle cx="-12" cy="-6" r="1.6"/><circle cx="0" cy="-4.5" r="1.6"/><circle cx="12" cy="-6" r="1.6"/></g>
    <path d="M -18 -12 C -14 -6 -6 -4 0 -4" fill="none" stroke="#FFFFFF" stroke-width="1.6" stroke-linecap="round" opacity="0.35"/>
    <path d="M 26 -20 C 20 -28 22 -38 30 -48 C 36 -38 38 -28 32 -20 C 30 -18 28 -18 26 -20 Z" fill="#FFB020" stroke="#E2452A" stroke-width="1"/>
    <path d="M 28 -22 C 26 -28 27 -33 30 -38 C 33 -32 33 -27 31 -22 Z" fill="#FFF6C8"/>
  </g>'''
