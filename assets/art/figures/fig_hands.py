"""Hands with fingers for the full figures, built from a small model so every person's hands share one
construction. A hand lies in its own frame: the wrist at the origin, the hand pointing along +y, the
knuckles across x, the thumb on the +x side. It is placed by the wrist point, a turn (degrees, SVG
sense: +y turns towards -x) and a side (+1, or -1 to mirror it for the other hand).

A hand is a palm, four fingers (index next to the thumb, little finger outermost) and a thumb. Each
finger is a tapered capsule along a bending centre line: curl is the whole turn of a finger in radians
towards the palm side, so 0 is a straight finger, about 1 a cupped one and 2 or more a fist's finger
folded under. The silhouette is drawn once as a thick underlay in the outline colour and the fills
over it, so only the outer edge reads as a line; the gaps between the fingers are thin crease lines,
and each tip carries a small light nail.
"""

import math

from fig_paint import P

# (length, width) of each finger as a share of the finger length and of the knuckle width: index,
# middle, ring, little
FINGERS = ((0.92, 0.27), (1.0, 0.28), (0.93, 0.26), (0.74, 0.23))


def _capsule(x0, y0, angle, length, w0, w1, curl, n=7):
    """a tapered finger from the base point along a centre line that starts at angle (radians, 0 along
    +y, positive towards +x) and turns by curl over its length; w0 at the base, w1 at the tip"""
    pts = []
    x, y, step = x0, y0, length / n
    for i in range(n + 1):
        a = angle + curl * i / n
        pts.append((x, y, a))
        x, y = x + step * math.sin(a), y + step * math.cos(a)
    left, right = [], []
    for i, (px, py, a) in enumerate(pts):
        w = (w0 + (w1 - w0) * i / n) / 2
        nx, ny = math.cos(a), -math.sin(a)        # the normal, on the +x side of the line
        left.append((px - nx * w, py - ny * w))
        right.append((px + nx * w, py + ny * w))
    tx, ty, ta = pts[-1]
    r = w1 / 2
    d = f'M {left[0][0]:.2f} {left[0][1]:.2f} ' + ' '.join(f'L {x:.2f} {y:.2f}' for x, y in left[1:])
    d += f' A {r:.2f} {r:.2f} 0 0 0 {right[-1][0]:.2f} {right[-1][1]:.2f} '
    d += ' '.join(f'L {x:.2f} {y:.2f}' for x, y in reversed(right[:-1]))
    d += f' A {w0 / 2:.2f} {w0 / 2:.2f} 0 0 0 {left[0][0]:.2f} {left[0][1]:.2f} Z'
    tip = (tx + 0.35 * r * math.sin(ta), ty + 0.35 * r * math.cos(ta), ta)
    return d, tip


def _palm(width, length, wrist):
    """a rounded palm from a wrist of width wrist to knuckles of width width at y = length"""
    a, b = wrist / 2, width / 2
    return (f'M {-a:.2f} -2 C {-a - 2:.2f} {length * 0.4:.2f} {-b - 1:.2f} {length * 0.7:.2f} {-b:.2f} {length:.2f} '
            f'C {-b * 0.5:.2f} {length + 3:.2f} {b * 0.5:.2f} {length + 3:.2f} {b:.2f} {length:.2f} '
            f'C {b + 2:.2f} {length * 0.6:.2f} {a + 2:.2f} {length * 0.3:.2f} {a:.2f} -2 Z')


class Hand:
    """one hand's shape in its own frame: size is the knuckle width in sheet units; palm the palm's
    length as a share of it, reach the middle finger's length as a share of it; curl and spread (the
    fan of the fingers, radians) shape the fingers; thumb is the thumb's (angle, curl), rooted
    thumb_at down the palm's edge and thumb_len of the knuckle width long"""

    def __init__(self, size, palm=1.05, reach=0.95, curl=0.5, spread=0.12, thumb=(0.9, 0.5), lean=0.0, thumb_at=0.22, thumb_len=0.78):
        self.size, self.palm, self.reach, self.curl, self.spread = size, palm, reach, curl, spread
        self.thumb, self.lean, self.thumb_at, self.thumb_len = thumb, lean, thumb_at, thumb_len

    def pieces(self):
        """(palm, fingers, thumb, finger tips, creases) as path data in the hand's frame"""
        s = self.size
        pl, fl = s * self.palm, s * self.reach
        palm = _palm(s, pl, s * 0.78)
        fingers, tips = [], []
        xs = [s * (0.5 - 0.13 - 0.25 * i) for i in range(4)]   # index next to the thumb at +x
        for i, ((lk, wk), x) in enumerate(zip(FINGERS, xs)):
            fan = self.spread * (1.5 - i) + self.lean
            w = s * wk
            d, tip = _capsule(x, pl - w * 0.3, fan, fl * lk, w, w * 0.86, self.curl * (1 + 0.08 * i))
            fingers.append(d)
            tips.append(tip)
        ta, tc = self.thumb
        thumb, _ = _capsule(s * 0.36, pl * self.thumb_at, ta, s * self.thumb_len, s * 0.34, s * 0.27, tc)
        return palm, fingers, thumb, tips

    def svg(self, at, turn=0.0, side=1, pal=None, fill='url(#f-hand)', part='all'):
        """the hand at the sheet point at, its thumb over the fingers; part 'hand' or 'thumb' draws one
        of the two alone, so what the hand holds can lie between them"""
        palm, fingers, thumb, tips = self.pieces()
        x, y = at
        sw = max(1.6, self.size * 0.085)
        under = ''.join(f'<path d="{d}"/>' for d in [palm] + fingers)
        # the fingers from the little one in, each edged with a thin crease line so the gaps read, and
        # the palm over their roots
        fills = (f'<g stroke="@SKC@" stroke-width="{sw * 0.7:.2f}" stroke-linejoin="round">'
                 + ''.join(f'<path d="{d}"/>' for d in fingers[::-1]) + f'</g><path d="{palm}"/>')
        nails = ''.join(f'<circle cx="{tx:.2f}" cy="{ty:.2f}" r="{self.size * 0.07:.2f}"/>' for tx, ty, _ in tips)
        th = (f'<path d="{thumb}" fill="@SKO@" stroke="@SKO@" stroke-width="{2 * sw:.2f}" stroke-linejoin="round"/>'
              f'<path d="{thumb}" fill="{fill}"/>')
        body = (f'<g fill="@SKO@" stroke="@SKO@" stroke-width="{2 * sw:.2f}" stroke-linejoin="round">{under}</g>'
                f'<g fill="{fill}">{fills}</g>'
                f'<g fill="@SKH@" opacity="0.55">{nails}</g>')
        out = {'all': body + th, 'hand': body, 'thumb': th}[part]
        s = f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({side} 1)">{out}</g>'
        return P(s, pal) if pal else s
