"""The margin tile, 240 x 240, origin at the upper left: a quiet brocade of the title's drapes, to
frame the view without pulling the eye from it. A deep rose ground with, on a half-drop lattice at
(60, 60) and (180, 180), a flat eight-petal marigold rosette in a lighter rose with a gold heart;
small gold paisleys between them at (180, 60) and (60, 180), turned opposite ways; a faint dotted
trellis joining each rosette to its four neighbours. The game lays the tile from the view's edge
outwards, so the tile's own edges stay quiet (no motif meets the view half-hidden); the trellis
dots that cross an edge are drawn again one tile over, so the tile repeats seamlessly."""

import math

import palette as pal
import svgkit as kit

T = 240
# The magenta button face's outline and shade, and the gold's deep end: the drapes' colours, dimmed.
GROUND = pal.FACES['magenta'][3]
ROSE = pal.FACES['magenta'][2]
ROSE_EDGE = '#6E0B32'
GOLD = pal.GOLD[1]
GOLD_SOFT = pal.GOLD[2]


def wrapped(draw, x, y, reach):
    """draw(x, y) at (x, y) and at every copy one tile over that still reaches into the tile"""
    out = []
    for dx in (-T, 0, T):
        for dy in (-T, 0, T):
            px, py = x + dx, y + dy
            if -reach < px < T + reach and -reach < py < T + reach:
                out.append(draw(px, py))
    return ''.join(out)


def rosette(x, y):
    petals = ''.join(f'<ellipse cx="0" cy="-19" rx="8.5" ry="15" transform="rotate({a * 45 + 22.5})"/>'
                     for a in range(8))
    inner = ''.join(f'<ellipse cx="0" cy="-11" rx="5" ry="8" transform="rotate({a * 45})"/>' for a in range(8))
    dots = ''.join(f'<circle cx="{kit.num(27 * math.cos(a * math.pi / 4))}" cy="{kit.num(27 * math.sin(a * math.pi / 4))}" r="1.8"/>'
                   for a in range(8))
    return (f'<g transform="translate({x} {y})">'
            f'<g fill="{ROSE}" stroke="{ROSE_EDGE}" stroke-width="1.2">{petals}</g>'
            f'<g fill="{GROUND}" opacity="0.55">{inner}</g>'
            f'<circle r="6.5" fill="{GOLD_SOFT}" stroke="{ROSE_EDGE}" stroke-width="1"/>'
            f'<circle r="2.4" fill="{GOLD}"/>'
            f'<g fill="{GOLD_SOFT}" opacity="0.8">{dots}</g></g>')


def paisley(angle):
    def draw(x, y):
        return (f'<g transform="translate({x} {y}) rotate({angle}) scale(1.25)" opacity="0.7">'
                '<path d="M 0 12 C -11 12 -13 -2 -6 -8 C 0 -13 8 -14 11 -20 C 13 -10 11 2 5 8 C 3 10 2 12 0 12 Z" '
                f'fill="{ROSE}" stroke="{GOLD_SOFT}" stroke-width="1.4"/>'
                '<path d="M -1 7 C -6 7 -7 0 -3 -3 C 0 -5 4 -6 6 -10" '
                f'fill="none" stroke="{GOLD_SOFT}" stroke-width="1" opacity="0.8"/>'
                f'<circle cx="-1" cy="2" r="2.6" fill="{GOLD_SOFT}"/></g>')
    return draw


def trellis():
    """dotted diagonals from the rosette at (180, 180) to its four neighbours, short of the petals"""
    def dot(x, y):
        return f'<circle cx="{kit.num(x)}" cy="{kit.num(y)}" r="1.5"/>'
    out = []
    for (x1, y1) in ((60, 60), (300, 60), (60, 300), (300, 300)):
        for i in range(3, 10):
            t = i / 12
            out.append(wrapped(dot, 180 + (x1 - 180) * t, 180 + (y1 - 180) * t, 2))
    return f'<g fill="{GOLD_SOFT}" opacity="0.45">{"".join(out)}</g>'


def svg(**args):
    w, h = kit.canvas(__file__, args)
    assert (w, h) == (T, T), 'the motifs are laid out on a 240 tile'
    body = (f'<rect width="{T}" height="{T}" fill="{GROUND}"/>' + trellis()
            + rosette(60, 60) + rosette(180, 180) + paisley(-30)(180, 60) + paisley(150)(60, 180))
    return kit.doc(w, h, body, centred=False)
