"""The spa room and the towel on the bride's head. part = room | head_towel.

The room (768 x 1024) is a mint-tiled wall with an arched niche framing the close-up face, bamboo and
candles at the sides, soap bubbles drifting outside the niche. The head towel is drawn in the close-up's
sheet units and cut to its canvas, centred at game (381, 767); its lower edge stays above the forehead's
top (game y 745) in the middle and comes down at the temples."""

import random

import figures_path  # noqa: F401
import fig_closeup as C
import svgkit as kit
from svgkit import num as n

import spa_defs

SCREEN_H = 1024


def bubbles(seed, count, keep_out):
    rnd = random.Random(seed)
    out = []
    for _ in range(count):
        x, y, r = rnd.uniform(30, 738), rnd.uniform(90, 800), rnd.uniform(6, 20)
        if keep_out[0] < x < keep_out[2] and keep_out[1] < y < keep_out[3]:
            continue
        out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="url(#x-bubble)" stroke="#FFFFFF" stroke-width="1.5" opacity="0.9"/>'
                   f'<path d="M {x - r * 0.5:.1f} {y - r * 0.2:.1f} A {r * 0.55:.1f} {r * 0.55:.1f} 0 0 1 {x - r * 0.1:.1f} {y - r * 0.6:.1f}" '
                   'fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round"/>')
    return ''.join(out)


def bamboo(x0, flip=False):
    out = []
    for i, (x, w, top) in enumerate([(x0, 22, -20), (x0 + (-34 if flip else 34), 16, 60)]):
        out.append(f'<rect x="{x - w / 2}" y="{top}" width="{w}" height="{900 - top}" rx="{w / 2}" fill="url(#x-bamboo)" stroke="#3E7A3C" stroke-width="1.5"/>')
        y = top + 70 + i * 30
        while y < 880:
            out.append(f'<path d="M {x - w / 2 - 1} {y} L {x + w / 2 + 1} {y}" stroke="#3E7A3C" stroke-width="3" stroke-linecap="round"/>'
                       f'<path d="M {x - w / 2 + 3} {y + 4} L {x + w / 2 - 3} {y + 4}" stroke="#D8F2C4" stroke-width="1.6" opacity="0.7"/>')
            y += 118
    s = -1 if flip else 1
    for (x, y, a) in [(x0, 150, -30), (x0, 300, 20), (x0 + s * 34, 470, -20), (x0, 620, 30)]:
        out.append(f'<g transform="rotate({a * s} {x} {y})">'
                   f'<path d="M {x} {y} C {x + s * 30} {y - 18} {x + s * 64} {y - 10} {x + s * 86} {y + 8} C {x + s * 58} {y + 14} {x + s * 28} {y + 12} {x} {y} Z" fill="#6DBB5E" stroke="#3E7A3C" stroke-width="1.5"/>'
                   f'<path d="M {x + s * 6} {y + 1} C {x + s * 30} {y - 6} {x + s * 56} {y - 2} {x + s * 80} {y + 7}" fill="none" stroke="#C9EDB0" stroke-width="1.6"/></g>')
    return ''.join(out)


def lotus(cx, cy, sc):
    petals = ''.join(f'<path d="M 0 0 C -9 -14 -7 -32 0 -40 C 7 -32 9 -14 0 0 Z" fill="#FFB8D0" stroke="#D0608C" stroke-width="1.4" transform="rotate({a})"/>'
                     for a in (-60, -30, 0, 30, 60))
    return (f'<g transform="translate({cx} {cy}) scale({sc})">'
            '<ellipse cx="0" cy="4" rx="40" ry="9" fill="#5FA95A" stroke="#3E7A3C" stroke-width="1.4"/>'
            f'{petals}<circle cy="-6" r="5" fill="#FFD75A"/></g>')


def candle(cx, cy):
    return (f'<g transform="translate({cx} {cy})">'
            '<ellipse cx="0" cy="-46" rx="16" ry="26" fill="#FFE9A0" opacity="0.7" filter="url(#x-soft4)"/>'
            '<rect x="-12" y="-26" width="24" height="34" rx="4" fill="#FFF6EA" stroke="#E2B8A0" stroke-width="1.5"/>'
            '<ellipse cx="0" cy="-26" rx="12" ry="3.5" fill="#FFFFFF" stroke="#E2B8A0" stroke-width="1.2"/>'
            '<path d="M 0 -28 L 0 -33" stroke="#5A3A20" stroke-width="1.6"/>'
            '<path d="M 0 -48 C 6 -40 6 -34 0 -32 C -6 -34 -6 -40 0 -48 Z" fill="#FFB22E" stroke="#F07A1A" stroke-width="1"/>'
            '<path d="M 0 -42 C 2 -38 2 -35 0 -34 C -2 -35 -2 -38 0 -42 Z" fill="#FFF6C0"/></g>')


def room(w, h):
    arch = 'M 118 900 L 118 330 C 118 184 238 86 384 86 C 530 86 650 184 650 330 L 650 900'
    body = f'''
  <rect width="{w}" height="{h}" fill="url(#x-wall)"/>
  <rect width="{w}" height="{h}" fill="url(#x-tiles)"/>
  <rect width="{w}" height="{h}" fill="url(#x-glow)"/>
  <path d="{arch} Z" fill="#2E8A7A" opacity="0.18" transform="translate(0 8)" filter="url(#x-soft4)"/>
  <path d="{arch} Z" fill="url(#x-niche)" stroke="#FFFFFF" stroke-width="14"/>
  <path d="{arch}" fill="none" stroke="url(#g-gold)" stroke-width="4"/>
  <path d="M 136 900 L 136 334 C 136 198 248 104 384 104 C 520 104 632 198 632 334 L 632 900" fill="none" stroke="#9ED9CC" stroke-width="3" stroke-dasharray="2 10" stroke-linecap="round"/>
  <path d="M 160 470 L 290 160 L 322 152 L 192 470 Z M 204 470 L 338 146 L 352 144 L 218 470 Z" fill="#FFFFFF" opacity="0.35"/>
  {lotus(384, 78, 1.0)}
  {bamboo(26)}{bamboo(742, flip=True)}
  <path d="M 6 640 L 112 640 L 104 654 L 14 654 Z M 656 640 L 762 640 L 754 654 L 664 654 Z" fill="url(#x-woodLip)" stroke="#9A5E2E" stroke-width="2" stroke-linejoin="round"/>
  {candle(44, 640)}{candle(84, 640)}{candle(684, 640)}{candle(724, 640)}
  {bubbles(5, 26, (150, 90, 620, 760))}
  {kit.twinkle(170, 300, 0.9)}{kit.twinkle(604, 262, 1.1)}{kit.twinkle(618, 560, 0.7)}{kit.twinkle(150, 590, 0.6)}'''
    return kit.doc(w, h, body, spa_defs.DEFS, centred=False)


# the head towel, in the close-up's sheet units (y down; game y = 1024 - sheet y)
def head_towel():
    return C.head_towel('x-towelDome', 'x-terry', 'x-towelRoll', 'x-soft2', 'x-soft4')


def cut(w, h, at, body):
    """a drawing in the close-up's sheet units seen through a w x h window centred on game point at"""
    gx, gy = at
    x0, y0 = gx - w / 2, SCREEN_H - gy - h / 2
    return kit.doc(w, h, f'<g transform="translate({n(-x0)} {n(-y0)})">{body}</g>', spa_defs.DEFS, centred=False)


def svg(**args):
    w, h = kit.canvas(__file__, args)
    if args['part'] == 'room':
        return room(w, h)
    return cut(w, h, (381, 767), head_towel())
