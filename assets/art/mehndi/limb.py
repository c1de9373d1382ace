"""The bride's hand and foot as models: a base shape (the back of the hand with the forearm, or the top
of the foot with the shin) and five digits, each a tapered capsule along an axis. Every picture of the
mehndi levels (the body, the henna designs, the polish, the rings, bangles and anklets) is drawn from
one of these models in screen units (768 x 1024, y down, origin top left), then cut onto the layer
canvas, so every layer lies on the skin by construction.

A digit's axis runs from its base (inside the base shape) to its tip; t in [0, 1] is the fraction of
its length, and across(t) gives the two edge points there. Nails sit on the tip end of the axis.
"""

import math
from dataclasses import dataclass, field

from svgkit import num as n


@dataclass
class Digit:
    name: str
    base: tuple          # (x, y) screen units
    angle: float         # degrees from straight up (negative: leaning left)
    length: float
    w_base: float
    w_tip: float
    nail_len: float      # along the axis, ending nail_gap short of the tip
    nail_w: float
    nail_gap: float = 5.0
    joints: tuple = (0.42, 0.7)   # creases, as fractions of the length
    down: bool = False   # True: the digit points down the screen (toes)

    @property
    def dir(self):
        a = math.radians(self.angle)
        s = 1.0 if not self.down else -1.0
        return (math.sin(a) * s, -math.cos(a) * s)

    @property
    def normal(self):
        dx, dy = self.dir
        return (-dy, dx)

    def at(self, t, off=0.0):
        """the point at fraction t along the axis, off units to the side (positive: along normal)"""
        dx, dy = self.dir
        nx, ny = self.normal
        return (self.base[0] + dx * self.length * t + nx * off, self.base[1] + dy * self.length * t + ny * off)

    def width(self, t):
        return self.w_base + (self.w_tip - self.w_base) * t

    @property
    def tip(self):
        return self.at(1.0)

    def path(self, grow=0.0):
        """the digit's outline: straight-ish sides with a slight knuckle swell and a round tip"""
        r = self.width(1.0) / 2 + grow
        body_end = 1.0 - r / self.length
        pts_l, pts_r = [], []
        for t in (0.0, 0.25, 0.5, 0.75, body_end):
            w = self.width(t) / 2 + grow + (1.2 if 0.3 < t < 0.8 else 0)
            pts_l.append(self.at(t, -w))
            pts_r.append(self.at(t, w))
        tip = self.at(1.0 + grow / self.length)
        dx, dy = self.dir
        k = 0.56 * r
        a, b = pts_r[-1], pts_l[-1]
        d = f'M {n(pts_l[0][0])} {n(pts_l[0][1])} '
        for p in pts_l[1:]:
            d += f'L {n(p[0])} {n(p[1])} '
        # round the tip with two quarter curves
        d += (f'C {n(b[0] + dx * k * 1.4)} {n(b[1] + dy * k * 1.4)} {n(tip[0] - self.normal[0] * k)} {n(tip[1] - self.normal[1] * k)} '
              f'{n(tip[0])} {n(tip[1])} '
              f'C {n(tip[0] + self.normal[0] * k)} {n(tip[1] + self.normal[1] * k)} {n(a[0] + dx * k * 1.4)} {n(a[1] + dy * k * 1.4)} '
              f'{n(a[0])} {n(a[1])} ')
        for p in reversed(pts_r[:-1]):
            d += f'L {n(p[0])} {n(p[1])} '
        return d + 'Z'

    def nail(self):
        """(cx, cy, rx, ry, rotation) of the nail plate"""
        t = 1.0 - (self.nail_gap + self.nail_len / 2) / self.length
        cx, cy = self.at(t)
        rot = self.angle if not self.down else self.angle + 180
        return cx, cy, self.nail_w / 2, self.nail_len / 2, rot

    def nail_path(self, grow=0.0):
        """a nail plate: squarish at the cuticle end, rounded at the free edge"""
        cx, cy, rx, ry, rot = self.nail()
        rx += grow
        ry += grow
        # drawn upright round (0, 0), free edge up (towards the tip), then turned onto the axis
        d = (f'M {n(-rx)} {n(ry * 0.15)} C {n(-rx)} {n(-ry * 0.75)} {n(-rx * 0.6)} {n(-ry)} 0 {n(-ry)} '
             f'C {n(rx * 0.6)} {n(-ry)} {n(rx)} {n(-ry * 0.75)} {n(rx)} {n(ry * 0.15)} '
             f'C {n(rx)} {n(ry * 0.8)} {n(rx * 0.55)} {n(ry)} 0 {n(ry)} '
             f'C {n(-rx * 0.55)} {n(ry)} {n(-rx)} {n(ry * 0.8)} {n(-rx)} {n(ry * 0.15)} Z')
        return d, f'translate({n(cx)} {n(cy)}) rotate({n(rot)})'


@dataclass
class Limb:
    name: str
    base_path: str                  # the back of the hand and forearm, or the foot's top and shin
    digits: list
    centre: tuple                   # the middle of the base shape (mandalas sit here)
    band: tuple                     # wrist or ankle: (cx, cy, half-width, tilt degrees)
    ring_digit: str                 # the digit that wears the ring
    ring_t: float                   # where on it, as a fraction of its length
    canvas_at: tuple                # the layer canvas's centre in game units (x, y up)
    canvas: tuple                   # its size
    extra: dict = field(default_factory=dict)

    def digit(self, name):
        return next(d for d in self.digits if d.name == name)

    def skin_paths(self, grow=0.0):
        return [self.base_path] + [d.path(grow) for d in self.digits]

    def clip(self, cid):
        return f'<clipPath id="{cid}">' + ''.join(f'<path d="{p}"/>' for p in self.skin_paths()) + '</clipPath>'

    def box(self):
        """the canvas box on the screen: (x0, y0, w, h), y down"""
        w, h = self.canvas
        gx, gy = self.canvas_at
        return gx - w / 2, (1024 - gy) - h / 2, w, h

    def cut(self, defs, body, doc):
        """the picture on the layer canvas: screen drawing shifted so the canvas box is the view"""
        x0, y0, w, h = self.box()
        return doc(int(w), int(h), f'<g transform="translate({n(-x0)} {n(-y0)})">{body}</g>', defs, centred=False)
