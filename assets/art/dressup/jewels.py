"""The bride's bangles (15 stacks) and armlets (12), the dress-up's own jewellery. Sheet units of the
figure canvas (bride_rig): each wrist carries a stack across the forearm at the rig's wrists, the
armlet sits on her left upper arm at (471, 388), below any sleeve but the elbow-length ones.

The bangles are recoloured by the hue slider, so each stack is drawn in saturated glass and lac
colours with white glints; gold parts are few and thin. The armlets keep their colours: gold, stones
and pearls.
"""

import fig_pose as Q

WRISTS = Q.WRISTS['posy']          # (x, y, angle) of each wrist's stack, her right first

# a stack: (width, colour, kind) across the forearm from the elbow side; kinds: 'glass' plain,
# 'dots' white dots, 'stripe' a twisted stripe, 'stones' little stones, 'kada' a wide carved band
G = {'red': '#E0264A', 'pink': '#F25C9A', 'green': '#21A369', 'blue': '#2E6AE6', 'purple': '#8A3AD0',
     'orange': '#F27A12', 'yellow': '#F4C21E', 'teal': '#139098', 'maroon': '#8E1630', 'white': '#F6F2EE',
     'gold': 'url(#gold)'}
BANGLES = [
    [(4.4, 'gold', 'glass'), (4.4, 'red', 'glass'), (4.4, 'gold', 'glass'), (4.4, 'red', 'glass'), (4.4, 'gold', 'glass')],
    [(3.2, 'pink', 'glass')] * 3 + [(7, 'pink', 'kada')] + [(3.2, 'pink', 'glass')] * 3,
    [(5, 'green', 'dots'), (3, 'gold', 'glass'), (5, 'green', 'dots'), (3, 'gold', 'glass'), (5, 'green', 'dots')],
    [(9, 'blue', 'kada'), (3, 'white', 'glass'), (9, 'blue', 'kada')],
    [(3, 'red', 'glass')] * 4 + [(3, 'gold', 'glass')] + [(3, 'red', 'glass')] * 4,
    [(6, 'purple', 'stones'), (6, 'purple', 'stones'), (6, 'purple', 'stones')],
    [(4.4, 'orange', 'stripe'), (4.4, 'yellow', 'stripe'), (4.4, 'orange', 'stripe'), (4.4, 'yellow', 'stripe')],
    [(12, 'maroon', 'kada')],
    [(3.4, 'teal', 'glass'), (5, 'teal', 'stones'), (3.4, 'teal', 'glass'), (5, 'teal', 'stones'), (3.4, 'teal', 'glass')],
    [(2.6, c, 'glass') for c in ('red', 'orange', 'yellow', 'green', 'blue', 'purple', 'pink')],
    [(6, 'white', 'dots'), (6, 'red', 'glass'), (6, 'white', 'dots')],
    [(4, 'pink', 'stripe'), (8, 'gold', 'kada'), (4, 'pink', 'stripe')],
    [(5.5, 'green', 'glass'), (5.5, 'red', 'glass'), (5.5, 'green', 'glass'), (5.5, 'red', 'glass')],
    [(3, 'blue', 'dots')] * 5,
    [(10, 'red', 'stones'), (4, 'gold', 'glass'), (10, 'red', 'stones')],
]


def _bangle(x0, w, colour, kind):
    """one bangle across the forearm: a rounded bar, x from x0, 24 long (the stack's own units)"""
    c = G[colour]
    h = 24 + (4 if kind == 'kada' else 0)
    out = (f'<rect x="{x0:.1f}" y="{-h / 2:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{min(w, 6) / 2:.1f}" fill="{c}" '
           f'stroke="#3A1A10" stroke-width="0.7" stroke-opacity="0.6"/>'
           f'<rect x="{x0 + w * 0.2:.1f}" y="{-h / 2 + 2:.1f}" width="{max(w * 0.25, 0.8):.1f}" height="{h - 4:.1f}" '
           f'rx="0.6" fill="#FFFFFF" opacity="0.55"/>')
    cx = x0 + w / 2
    if kind == 'dots':
        out += ''.join(f'<circle cx="{cx:.1f}" cy="{y}" r="{min(w, 5) * 0.22:.1f}" fill="#FFFFFF"/>' for y in (-8, -3, 2, 7))
    elif kind == 'stripe':
        out += ''.join(f'<path d="M {x0:.1f} {y} L {x0 + w:.1f} {y - 3}" stroke="#FFFFFF" stroke-width="1.2" opacity="0.85"/>'
                       for y in (-8, -3, 2, 7))
    elif kind == 'stones':
        out += ''.join(f'<circle cx="{cx:.1f}" cy="{y}" r="{w * 0.28:.1f}" fill="#FFFFFF" opacity="0.9"/>'
                       f'<circle cx="{cx - w * 0.08:.1f}" cy="{y - w * 0.08:.1f}" r="{w * 0.1:.1f}" fill="{c}"/>' for y in (-7, 0, 7))
    elif kind == 'kada':
        out += (f'<path d="M {x0 + 1:.1f} {-h / 2 + 4:.1f} L {x0 + w - 1:.1f} {-h / 2 + 4:.1f} M {x0 + 1:.1f} {h / 2 - 4:.1f} '
                f'L {x0 + w - 1:.1f} {h / 2 - 4:.1f}" stroke="#FFFFFF" stroke-width="1" opacity="0.7"/>'
                + ''.join(f'<path d="M {cx:.1f} {y - 2.6} L {cx + w * 0.28:.1f} {y} L {cx:.1f} {y + 2.6} L {cx - w * 0.28:.1f} {y} Z" '
                          f'fill="#FFFFFF" opacity="0.8"/>' for y in (-6, 0, 6)))
    return out


def stack(n):
    """the n-th stack, centred on (0, 0), along x"""
    bars = BANGLES[n - 1]
    gap = 0.6
    total = sum(w for w, _, _ in bars) + gap * (len(bars) - 1)
    x = -total / 2
    out = ''
    for w, c, k in bars:
        out += _bangle(x, w, c, k)
        x += w + gap
    return out


def bangles(n):
    return ''.join(f'<g transform="translate({x} {y}) rotate({a})">{stack(n)}</g>' for x, y, a in WRISTS)


# ------------------------------------------------------------------ armlets
def _band(w=32, h=9):
    return (f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="{h / 2 - 0.5}" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.3"/>'
            f'<path d="M {-w / 2 + 2} -1 L {w / 2 - 2} -1" stroke="#FFF3B8" stroke-width="1.1" opacity="0.85"/>')


def _stone(r, kind='ruby', x=0, y=0):
    edge = {'ruby': '#7A0C24', 'emerald': '#0C5A37', 'pearl': '#C9B79A'}[kind]
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#{kind})" stroke="{edge}" stroke-width="0.8"/>'
            f'<circle cx="{x - r * 0.35:.1f}" cy="{y - r * 0.35:.1f}" r="{r * 0.3:.1f}" fill="#FFFFFF" opacity="0.8"/>')


def _drops(xs, y=9, kind='pearl'):
    return ''.join(f'<path d="M {x} 4 L {x} {y}" stroke="#C7861A" stroke-width="1.2"/>' + _stone(2.4, kind, x, y + 2) for x in xs)


def _leaf(a):
    return (f'<g transform="rotate({a})"><path d="M 0 0 C 4 -4 10 -4 14 0 C 10 4 4 4 0 0 Z" fill="url(#gold)" '
            f'stroke="#8A5A10" stroke-width="0.9"/></g>')


def _snake():
    """a gold snake wound three times round the arm: the coils cross the front, the head rests on the
    top coil with emerald eyes, the tail tapers off the lowest"""
    coils = [f'M -17 {y - 3} Q 0 {y + 4} 17 {y - 3}' for y in (-9, 0, 9)]
    out = ''.join(f'<path d="{c}" fill="none" stroke="#8A5A10" stroke-width="7.5" stroke-linecap="round"/>'
                  f'<path d="{c}" fill="none" stroke="url(#gold)" stroke-width="5.4" stroke-linecap="round"/>'
                  f'<path d="{c}" fill="none" stroke="#8A5A10" stroke-width="1" stroke-dasharray="1.4 2.6" opacity="0.7"/>'
                  for c in coils)
    head = ('<g transform="translate(17 -12) rotate(-20)"><path d="M -3 -4 C 3 -6 9 -3 9 0 C 9 3 3 6 -3 4 Z" '
            'fill="url(#gold)" stroke="#8A5A10" stroke-width="1"/>'
            '<circle cx="4" cy="-1.6" r="1.2" fill="url(#emerald)"/><circle cx="4" cy="1.6" r="1.2" fill="url(#emerald)"/></g>')
    tail = '<path d="M -17 6 C -21 10 -20 15 -15 17" fill="none" stroke="url(#gold)" stroke-width="2.6" stroke-linecap="round"/>'
    return tail + out + head


ARMLETS = [
    lambda: _band() + '<path d="M 0 -10 C 7 -10 10 -5 10 0 C 10 5 7 10 0 10 C -7 10 -10 5 -10 0 C -10 -5 -7 -10 0 -10 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.2"/>' + _stone(5) + _drops([0], 18),
    lambda: _band(30, 7) + _band(30, 7).replace('y="-3.5"', 'y="5"') + _stone(4, 'emerald', 0, 1),
    lambda: _band(28, 6) + ''.join(_leaf(a) for a in (-150, -30, 30, 150, -90)) + _stone(4.5),
    lambda: _band(34, 8) + ''.join(_stone(3, 'pearl', x, 0) for x in (-12, -6, 0, 6, 12)),
    lambda: _band(30, 8) + '<path d="M -9 -4 C -9 -14 9 -14 9 -4 L 0 8 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.2"/>' + _stone(4, 'ruby', 0, -5) + _drops([-8, 0, 8], 12),
    lambda: _band(32, 6) + ''.join(_stone(2.8, k, x, 0) for x, k in ((-10, 'ruby'), (-3.5, 'emerald'), (3.5, 'ruby'), (10, 'emerald'))),
    lambda: _snake(),
    lambda: _band(26, 7) + ''.join(f'<g transform="rotate({a})"><ellipse cx="0" cy="-9" rx="4" ry="7" fill="url(#gold)" stroke="#8A5A10" stroke-width="0.9"/></g>' for a in (-60, -30, 0, 30, 60)) + _stone(4.6, 'ruby', 0, -2),
    lambda: _band(32, 10) + '<path d="M -16 0 L 16 0" stroke="#8A5A10" stroke-width="0.8" stroke-dasharray="2 2"/>' + _stone(3.6, 'ruby', -8) + _stone(3.6, 'ruby', 8) + _stone(4.4, 'emerald'),
    lambda: _band(30, 6) + _drops([-12, -6, 0, 6, 12], 12, 'ruby'),
    lambda: _band(30, 7) + '<path d="M 0 -12 L 9 0 L 0 12 L -9 0 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.1"/>' + _stone(3.6, 'emerald') + _stone(2.2, 'pearl', 0, -8) + _stone(2.2, 'pearl', 0, 8),
    lambda: _band(34, 5) + _band(34, 5).replace('y="-2.5"', 'y="4"') + ''.join(_stone(2.6, 'pearl', x, 1) for x in (-11, 0, 11)),
    # thumbnails only
    lambda: _band(30, 8) + _stone(5, 'emerald'),
    lambda: _band(30, 8) + _stone(5, 'pearl'),
    lambda: _band(30, 8) + ''.join(_stone(3, 'ruby', x, 0) for x in (-9, 0, 9)),
]
ARMLET_AT = (471, 388, -12)


def armlet_piece(n):
    return ARMLETS[n - 1]()


def armlet(n):
    x, y, a = ARMLET_AT
    return f'<g transform="translate({x} {y}) rotate({a})">{armlet_piece(n)}</g>'
