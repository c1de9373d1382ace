"""The six wordings of the invitation card, each its own layout of Lobster Two and Quicksand lines with
its own ornaments, in six colours (gold, magenta, deep red, teal, royal blue, purple),
chosen far apart in hue and lightness so they tell apart even as small thumbnail blobs.

Every letter and ornament has a white halo and a soft shadow under a gradient fill with a thin darker
edge, so each wording reads on every paper; gold adds a deeper edge so it holds on the yellow paper.
block(t, c) returns (defs, body) round (0, 0) for the 360 x 220 wording canvas; ids carry a 'w-' prefix.
"""

import math

import svgkit as kit
from svgkit import num as n

# light, base, shade, edge
COLOURS = {
    1: ('#FFF6C4', '#F6C443', '#CF8E1C', '#8A5A10'),   # gold
    2: ('#FF8AC8', '#E8309A', '#A8106A', '#7A0A4C'),   # magenta, a bright pink
    3: ('#F2605A', '#C8102E', '#7A0A1C', '#560612'),   # deep red, much darker than the magenta
    4: ('#4FD6CB', '#17A2A0', '#0B6466', '#074746'),   # teal
    5: ('#78A4F8', '#2A66D8', '#163A96', '#0E2466'),   # royal blue
    6: ('#D3A6F5', '#9A3CC8', '#5E1E8A', '#3E1262'),   # purple
}
WORDS = {1: 'Wedding Invitation', 2: 'Save the Date', 3: "You're Invited", 4: 'Together Forever',
         5: 'Join Our Celebration', 6: 'Shubh Vivah'}

LOBSTER = 'font-family="Lobster Two" font-weight="bold" font-style="italic"'
QUICK = 'font-family="Quicksand" font-weight="bold"'


def paints(c):
    light, base, shade, edge = COLOURS[int(c)]
    stops = [(0, light), (0.5, base), (1, shade)] if int(c) != 1 else [(0, light), (0.42, base), (1, shade)]
    return (kit.linear('w-fill', stops) + kit.linear('w-orn', stops) +
            kit.blur('w-shadow', 2.2)), edge


class Ink:
    """draws text and ornaments three times: soft shadow, white halo, coloured fill with its edge"""

    def __init__(self, edge, halo=7.0):
        self.edge, self.halo = edge, halo
        self.shadow, self.white, self.fill = [], [], []

    def text(self, x, y, words, size, font=LOBSTER, spacing=0.0, anchor='middle', extra=''):
        sp = f' letter-spacing="{n(spacing)}"' if spacing else ''
        base = f'x="{n(x)}" y="{n(y)}" font-size="{n(size)}" {font} text-anchor="{anchor}"{sp} {extra}'
        edge_w = max(1.2, size * 0.035)
        self.shadow.append(f'<text {base} fill="{self.edge}" stroke="{self.edge}" stroke-width="{n(self.halo)}" '
                           f'stroke-linejoin="round">{words}</text>')
        self.white.append(f'<text {base} fill="#FFFFFF" stroke="#FFFFFF" stroke-width="{n(self.halo)}" '
                          f'stroke-linejoin="round">{words}</text>')
        self.fill.append(f'<text {base} fill="url(#w-fill)" stroke="{self.edge}" stroke-width="{n(edge_w)}" '
                         f'stroke-linejoin="round" paint-order="stroke">{words}</text>')

    def shape(self, el, fill='url(#w-orn)', edge_w=1.2):
        """el is an element's tag and attributes without its paint, e.g. '<path d="..."'"""
        self.shadow.append(f'{el} fill="{self.edge}" stroke="{self.edge}" stroke-width="{n(self.halo)}" '
                           'stroke-linejoin="round"/>')
        self.white.append(f'{el} fill="#FFFFFF" stroke="#FFFFFF" stroke-width="{n(self.halo)}" stroke-linejoin="round"/>')
        self.fill.append(f'{el} fill="{fill}" stroke="{self.edge}" stroke-width="{n(edge_w)}" stroke-linejoin="round"/>')

    def line(self, d, w):
        """an open stroke, e.g. a swash"""
        for bucket, colour, width in ((self.shadow, self.edge, w + self.halo), (self.white, '#FFFFFF', w + self.halo),
                                      (self.fill, self.edge, w + 1.6)):
            bucket.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{n(width)}" stroke-linecap="round" '
                          'stroke-linejoin="round"/>')
        self.fill.append(f'<path d="{d}" fill="none" stroke="url(#w-orn)" stroke-width="{n(w)}" stroke-linecap="round" '
                         'stroke-linejoin="round"/>')

    def render(self, shine=()):
        glints = ''.join(kit.twinkle(x, y, s, opacity=0.95) for x, y, s in shine)
        return (f'<g filter="url(#w-shadow)" opacity="0.3" transform="translate(1.5 3)">{"".join(self.shadow)}</g>'
                f'<g>{"".join(self.white)}</g><g>{"".join(self.fill)}</g>{glints}')


def heart(x, y, s):
    return (f'<path d="M {n(x)} {n(y + 8 * s)} C {n(x - 11 * s)} {n(y + 1 * s)} {n(x - 10 * s)} {n(y - 8 * s)} '
            f'{n(x - 4.5 * s)} {n(y - 8 * s)} C {n(x - 2 * s)} {n(y - 8 * s)} {n(x)} {n(y - 5.5 * s)} {n(x)} '
            f'{n(y - 3.5 * s)} C {n(x)} {n(y - 5.5 * s)} {n(x + 2 * s)} {n(y - 8 * s)} {n(x + 4.5 * s)} {n(y - 8 * s)} '
            f'C {n(x + 10 * s)} {n(y - 8 * s)} {n(x + 11 * s)} {n(y + 1 * s)} {n(x)} {n(y + 8 * s)} Z"')


def diamond(x, y, rx, ry):
    return f'<path d="M {n(x)} {n(y - ry)} L {n(x + rx)} {n(y)} L {n(x)} {n(y + ry)} L {n(x - rx)} {n(y)} Z"'


def dot(x, y, r):
    return f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}"'


def taper(x0, x1, y, w):
    """a lens-shaped rule from x0 to x1, thickest in its middle"""
    m = (x0 + x1) / 2
    return f'<path d="M {n(x0)} {n(y)} Q {n(m)} {n(y - w)} {n(x1)} {n(y)} Q {n(m)} {n(y + w)} {n(x0)} {n(y)} Z"'


# ---- the six layouts ----------------------------------------------------------------------------

def wedding_invitation(ink):
    ink.text(0, 8, 'Wedding', 74)
    ink.text(0, 48, 'INVITATION', 22, QUICK, spacing=6)
    ink.shape(taper(-150, -14, 72, 3.2))
    ink.shape(taper(14, 150, 72, 3.2))
    ink.shape(heart(0, 72, 1.0))
    for s in (-1, 1):
        ink.shape(dot(s * 158, 72, 3.2))
        ink.shape(diamond(s * 128, 42, 5, 7))
    return [(120, -40, 0.8), (-132, 20, 0.55)]


def save_the_date(ink):
    ink.text(-10, -24, 'Save <tspan font-size="40">the</tspan>', 62)
    ink.text(8, 60, 'Date', 92)
    ink.line('M -120 80 C -60 96 40 62 130 74', 3.2)
    ink.shape(heart(-118, 32, 1.3))
    ink.shape(heart(132, -4, 0.95))
    for i, x in enumerate((104, 118, 132)):
        ink.shape(dot(x, 38 + i * 6, 2.4))
    return [(-140, -50, 0.75), (150, 40, 0.6)]


def youre_invited(ink):
    ink.text(0, -38, 'YOU’RE', 28, QUICK, spacing=9)
    ink.text(0, 40, 'Invited', 84)
    for s in (-1, 1):
        ink.shape(f'<path d="{star_d(s * 88, -47, 9)}"')
        ink.shape(taper(s * 104, s * 150, -47, 2.4))
    ink.line('M -96 68 C -50 80 50 80 96 68', 3)
    ink.shape(dot(0, 80, 3.4))
    return [(146, 4, 0.8), (-150, 40, 0.55)]


def star_d(x, y, r):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f'{n(x + rr * math.cos(a))} {n(y + rr * math.sin(a))}')
    return 'M ' + ' L '.join(pts) + ' Z'


def together_forever(ink):
    ink.text(0, -30, 'Together', 62)
    # a rule with two linked hearts between the lines
    ink.shape(taper(-150, -30, 2, 2.8))
    ink.shape(taper(30, 150, 2, 2.8))
    ink.shape(heart(-9, 1, 1.15))
    ink.shape(heart(10, 3, 1.0))
    for s in (-1, 1):
        ink.shape(dot(s * 158, 2, 3))
    ink.text(0, 76, 'Forever', 62)
    return [(136, -62, 0.75), (-140, 44, 0.55)]


def join_our_celebration(ink):
    ink.text(0, -32, 'JOIN OUR', 26, QUICK, spacing=7)
    for s in (-1, 1):
        ink.shape(taper(s * 78, s * 150, -41, 2.6))
        ink.shape(dot(s * 160, -41, 3))
    ink.text(0, 34, 'Celebration', 62)
    for i in range(7):
        x = -60 + i * 20
        if i == 3:
            ink.shape(diamond(x, 66, 6.5, 8))
        else:
            ink.shape(dot(x, 66, 3.4 if i % 2 else 2.4))
    return [(140, 0, 0.8), (-150, 54, 0.55)]


def shubh_vivah(ink):
    ink.text(0, 6, 'Shubh Vivah', 56)
    # an arc of beads above and below, a trio of dots at each end
    for i in range(11):
        t = (i - 5) / 5
        ink.shape(dot(t * 110, -50 + 12 * t * t, 3.2 if i % 2 == 0 else 2.2))
        ink.shape(dot(t * 110, 40 - 12 * t * t, 3.2 if i % 2 == 0 else 2.2))
    ink.shape(diamond(0, -54, 7, 9))
    ink.shape(diamond(0, 44, 7, 9))
    for s in (-1, 1):
        ink.shape(dot(s * 158, -14, 3.2))
        ink.shape(dot(s * 166, -6, 2.2))
        ink.shape(dot(s * 158, 2, 3.2))
    ink.text(0, 76, 'THE WEDDING', 15, QUICK, spacing=5)
    return [(130, -48, 0.75), (-130, 36, 0.55)]


LAYOUTS = {1: wedding_invitation, 2: save_the_date, 3: youre_invited, 4: together_forever,
           5: join_our_celebration, 6: shubh_vivah}


def block(t, c, halo=7.0):
    defs, edge = paints(c)
    ink = Ink(edge, halo)
    shine = LAYOUTS[int(t)](ink)
    return defs, ink.render(shine)
