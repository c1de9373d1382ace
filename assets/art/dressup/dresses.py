"""The bride's twelve dresses (and three more that only their thumbnails show), each its own design:
a cut (an A-line, flared or scalloped lehenga, one flared by godets, one with a wide ruffle below the
knee, a grand flared anarkali, a high-waisted kalidar slit over churidar, a three-tier ruffled skirt,
a saree with its pleats and pallu, a sharara's kurta over divided flared legs, a fishtail), a bodice
and sleeves, a way of wearing the dupatta (or an open jacket over the choli), a woven motif and a
border, in its own colours.
A dress is two pictures on the figure canvas (bride_rig): the cloth, which the game recolours with the
hue slider, and a plain overlay of gold trim and motifs that keeps its colours (a hue turn would make
gold green). Both are cut round her arms and hands, which hang in front of the skirt; a
sleeve is the one piece that lies over an arm.

Sheet units of the figure canvas (y down): shoulders at y 286, waist at 432 (x 350 to 420), hem near
y 956 to 990 within x 196 to 574; the arms and hands of the rig are in bride_rig.
"""

import math

import bride_rig as R
import svgkit as kit
from fig_paint import mirror

AXIS2 = 774          # her right and left are mirrored about x = 387
CX = 385.0
WAIST_Y, WAIST_L, WAIST_R = 432.0, 350.0, 420.0

# (dark, light, base, outline) of the cloth; the dupatta's (light, dark, outline)
CLOTH = {
    'ruby': ('#8E0F31', '#F0436A', '#D21E4C', '#6E0A24'),
    'magenta': ('#7E0C4C', '#F45FAA', '#D42A86', '#54062F'),
    'teal': ('#0A5E66', '#2CC0C0', '#139098', '#06424A'),
    'royal': ('#1A2A8E', '#5C7CF6', '#2E48D0', '#101C5E'),
    'emerald': ('#0B5E34', '#3CCB7E', '#17985A', '#074024'),
    'purple': ('#4E1480', '#A65CE6', '#7A2EC0', '#340A58'),
    'orange': ('#B2400A', '#FFA040', '#F26A12', '#7A2A06'),
    'pink': ('#B8246A', '#FF9CC8', '#F25C9A', '#86164A'),
    # a picked dress is always shown turned at least 0.2 rad round the hue circle, which takes a yellow
    # to lime: this gold is mixed 0.2 rad back towards red, so that it is worn gold with warm brown shade
    'saffron': ('#A64D15', '#FFC351', '#FC9124', '#6F300C'),
    'maroon': ('#5A0A1E', '#C0304E', '#8E1630', '#3E0612'),
    'coral': ('#B83A2E', '#FF9E84', '#F2664E', '#862418'),
    'turquoise': ('#0A6E8A', '#4CE0F0', '#16AECC', '#064A5E'),
    'lilac': ('#6A2E9A', '#D6A6F6', '#A46AD8', '#48206A'),
    'green': ('#3E6E0A', '#A6E05A', '#6EAE22', '#2A4A06'),
    'rose': ('#A0204A', '#FFB0C4', '#E8688E', '#701434'),
}
VEIL = {
    'orange': ('#FFB347', '#F2711C', '#C2561A'),
    'gold': ('#FFE58A', '#E8AE18', '#9A6A06'),
    'pink': ('#FFD0E4', '#F58AB9', '#B83A78'),
    'mint': ('#C8F6E0', '#5CCB9A', '#2E8A62'),
    'sky': ('#CDE8FF', '#6AAEF0', '#2E6AB0'),
    'peach': ('#FFD8C4', '#FF9C7A', '#C85A3E'),
    'lilac': ('#EAD6FA', '#B88AE6', '#7A4AAE'),
    'red': ('#FF8A9A', '#E0264A', '#8E0F2B'),
    'cream': ('#FFF6E0', '#F0D8A6', '#B8965A'),
}


class Design:
    def __init__(self, cloth, veil, skirt, bodice, sleeves, dupatta, motif, border):
        self.cloth, self.veil = CLOTH[cloth], VEIL[veil]
        self.skirt, self.bodice, self.sleeves, self.dupatta = skirt, bodice, sleeves, dupatta
        self.motif, self.border = motif, border


# variant n is DESIGNS[n - 1]
DESIGNS = [
    Design('ruby', 'orange', 'aline', 'sweet', 'puff', 'shoulder', 'diamond', 'paisley'),
    Design('magenta', 'pink', 'ruffle', 'round', 'cap', 'drape', 'flower', 'scallop'),
    Design('teal', 'peach', 'tiers', 'vneck', 'flutter', 'sash', 'paisley', 'bands'),
    Design('royal', 'gold', 'saree', 'round', 'cap', 'pallu', 'stars', 'broad'),
    Design('emerald', 'pink', 'aline', 'boat', 'puff', 'none', 'jaal', 'pearls'),
    Design('purple', 'mint', 'godet', 'sweet', 'flutter', 'jacket', 'leaf', 'bands'),
    Design('orange', 'red', 'scallop', 'round', 'cap', 'cape', 'dots', 'bands'),
    Design('pink', 'lilac', 'sharara', 'sweet', 'puff', 'sash', 'flower', 'scallop'),
    Design('saffron', 'red', 'anarkali', 'vneck', 'elbow', 'none', 'paisley', 'broad'),
    Design('maroon', 'gold', 'aline', 'round', 'elbow', 'cape', 'jaal', 'broad'),
    Design('coral', 'cream', 'kalidar', 'boat', 'elbow', 'none', 'stars', 'pearls'),
    Design('lilac', 'pink', 'mermaid', 'vneck', 'puff', 'none', 'diamond', 'pearls'),
    # thumbnails only
    Design('turquoise', 'sky', 'tiers', 'sweet', 'flutter', 'cape', 'dots', 'scallop'),
    Design('green', 'peach', 'anarkali', 'boat', 'cap', 'shoulder', 'leaf', 'paisley'),
    Design('rose', 'cream', 'aline', 'vneck', 'puff', 'sash', 'flower', 'pearls'),
]
DRESSES = 12


# ------------------------------------------------------------------ geometry
def bez(p0, p1, p2, p3, t):
    u = 1 - t
    return tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d for a, b, c, d in zip(p0, p1, p2, p3))


def quad(p0, c, p1, t):
    u = 1 - t
    return tuple(u * u * a + 2 * u * t * b + t * t * d for a, b, d in zip(p0, c, p1))


def f(v):
    return f'{v:.1f}'


class Skirt:
    """a skirt from the waist (or an empire line) to the hem, both sides cubic, the hem a sagging curve"""

    def __init__(self, top_y, top_l, hem_y, hem_l, sag, belly=0.0, edge='curve'):
        self.top_y, self.top_l, self.hem_y, self.hem_l, self.sag, self.belly, self.edge = (
            top_y, top_l, hem_y, hem_l, sag, belly, edge)

    def left(self):
        t, h = (self.top_l, self.top_y), (self.hem_l, self.hem_y)
        L = self.hem_y - self.top_y
        return (t, (t[0] - 8 - self.belly, t[1] + 0.3 * L), (h[0] + 40 - self.belly * 0.4, h[1] - 0.35 * L), h)

    def right(self):
        return tuple((2 * CX - x, y) for x, y in self.left())

    def side(self, frac):
        """(left, right) points of the sides at a fraction of the length"""
        l = bez(*self.left(), frac)
        return l, (2 * CX - l[0], l[1])

    def hem_ctrl(self):
        return (CX, self.hem_y + 2 * self.sag)

    def hem_point(self, t):
        return quad((self.hem_l, self.hem_y), self.hem_ctrl(), (2 * CX - self.hem_l, self.hem_y), t)

    def band(self, frac, lift=0.0):
        """a curve across the skirt at a fraction of its length, sagging like the hem"""
        l, r = self.side(frac)
        sag = self.sag * frac + lift
        return f'M {f(l[0])} {f(l[1])} Q {f(CX)} {f(l[1] + 2 * sag)} {f(r[0])} {f(r[1])}'

    def hem_edge(self):
        """the hem from right to left, as the path's bottom"""
        n = 14
        if self.edge == 'scallop':
            out = []
            for i in range(n, 0, -1):
                a, b = self.hem_point(i / n), self.hem_point((i - 1) / n)
                m = self.hem_point((i - 0.5) / n)
                out.append(f'Q {f(m[0])} {f(m[1] + 20)} {f(b[0])} {f(b[1])}')
            return ' '.join(out)
        if self.edge == 'wave':
            return wavy(Hem((self.hem_l, self.hem_y), (2 * CX - self.hem_l, self.hem_y), self.hem_ctrl()), 11, 16,
                        reverse=True)
        c = self.hem_ctrl()
        return f'Q {f(c[0])} {f(c[1])} {f(self.hem_l)} {f(self.hem_y)}'

    def path(self):
        l, r = self.left(), self.right()
        return (f'M {f(l[0][0])} {f(l[0][1])} C {f(l[1][0])} {f(l[1][1])} {f(l[2][0])} {f(l[2][1])} {f(l[3][0])} {f(l[3][1])} '
                f'L {f(l[3][0])} {f(l[3][1])} '
                # along the hem to the right, then up the right side
                f'Q {f(self.hem_ctrl()[0])} {f(self.hem_ctrl()[1])} {f(r[3][0])} {f(r[3][1])} '
                f'C {f(r[2][0])} {f(r[2][1])} {f(r[1][0])} {f(r[1][1])} {f(r[0][0])} {f(r[0][1])} Z'
                if self.edge == 'curve' else self._scallop_path())

    def _scallop_path(self):
        l, r = self.left(), self.right()
        s = (f'M {f(r[0][0])} {f(r[0][1])} C {f(r[1][0])} {f(r[1][1])} {f(r[2][0])} {f(r[2][1])} {f(r[3][0])} {f(r[3][1])} ')
        s += self.hem_edge()
        s += f' C {f(l[2][0])} {f(l[2][1])} {f(l[1][0])} {f(l[1][1])} {f(l[0][0])} {f(l[0][1])} Z'
        return s

    def pieces(self):
        return [self.path()]

    def hems(self):
        return [Hem((self.hem_l, self.hem_y), (2 * CX - self.hem_l, self.hem_y), self.hem_ctrl())]

    def seams(self):
        """the knee band"""
        return [self.band(0.66)]


class Hem:
    """one hem: a sagging curve from its left end to its right end"""

    def __init__(self, l, r, ctrl):
        self.l, self.r, self.ctrl = l, r, ctrl

    def point(self, t):
        return quad(self.l, self.ctrl, self.r, t)

    def line(self, up=0.0):
        a, b = (self.l[0] + up * 0.25, self.l[1] - up), (self.r[0] - up * 0.25, self.r[1] - up)
        return f'M {f(a[0])} {f(a[1])} Q {f(self.ctrl[0])} {f(self.ctrl[1] - up)} {f(b[0])} {f(b[1])}'

    def width(self):
        return self.r[0] - self.l[0]


def wavy(hem, n, depth, reverse=False):
    """the hem as n soft waves (a ruffle or a flared godet hem), as path commands from one end"""
    ts = [i / n for i in range(n + 1)]
    if reverse:
        ts = ts[::-1]
    out = []
    for a, b in zip(ts, ts[1:]):
        m = hem.point((a + b) / 2)
        e = hem.point(b)
        out.append(f'Q {f(m[0])} {f(m[1] + depth)} {f(e[0])} {f(e[1])}')
    return ' '.join(out)


class Shape:
    """a silhouette that is not one skirt piece: pieces() drawn in order (each its own outline), hems()
    the border follows, seams() worn as gold bands. path() is the union, for the motif and the clip of
    the folds."""
    top_y = WAIST_Y

    def path(self):
        return ' '.join(self.pieces())

    def hems(self):
        return [self.hem]

    def seams(self):
        return []


def mirror_x(pts):
    return [(2 * CX - x, y) for x, y in pts]


def cubic_side(pts):
    """a side as 'C ...' commands through cubic control triples after the first point"""
    return ' '.join(f'C {f(pts[i][0])} {f(pts[i][1])} {f(pts[i + 1][0])} {f(pts[i + 1][1])} {f(pts[i + 2][0])} {f(pts[i + 2][1])}'
                    for i in range(1, len(pts) - 1, 3))


def sym_piece(left, bottom):
    """a piece symmetric about the centre: its left side top to bottom (a cubic chain), a bottom edge
    from the left end to the right end given as path commands, and the mirrored right side back up"""
    right = mirror_x(left)[::-1]
    return (f'M {f(left[0][0])} {f(left[0][1])} {cubic_side(left)} {bottom} '
            f'L {f(right[0][0])} {f(right[0][1])} {cubic_side(right)} Z')


class Mermaid(Shape):
    """a fishtail lehenga: fitted over the hips to the knee, then a wide flounce to the floor"""
    hem_y, sag = 968, 14
    KNEE = 742

    def __init__(self):
        self.hem = Hem((188, self.hem_y), (2 * CX - 188, self.hem_y), (CX, self.hem_y + 2 * self.sag))
        self.left = [(WAIST_L, WAIST_Y), (342, 520), (328, 640), (334, self.KNEE),
                     (338, 800), (236, 880), (188, self.hem_y)]

    def pieces(self):
        return [sym_piece(self.left, wavy(self.hem, 9, 14))]

    def seams(self):
        return [f'M 332 {self.KNEE} Q {CX} {self.KNEE + 18} {2 * CX - 332} {self.KNEE}']


class Tiers(Shape):
    """a three-tier ruffled skirt: each tier gathered under the one above and wider, its hem a ruffle"""
    hem_y, sag = 970, 12
    TIERS = ((WAIST_Y, 35, 612, 104), (596, 74, 790, 156), (774, 122, 970, 196))

    def tier(self, i):
        y0, h0, y1, h1 = self.TIERS[i]
        hem = Hem((CX - h1, y1), (CX + h1, y1), (CX, y1 + 24))
        left = [(CX - h0, y0), (CX - h0 - 8, y0 + 40), (CX - h1 + 16, y1 - 50), (CX - h1, y1)]
        return hem, sym_piece(left, wavy(hem, 7 + 3 * i, 16))

    def pieces(self):
        return [self.tier(i)[1] for i in (2, 1, 0)]

    def hems(self):
        return [self.tier(2)[0]]

    def seams(self):
        return [self.tier(i)[0].line(14) for i in (0, 1)]


class Sharara(Shape):
    """a short flared kurta over sharara trousers: two wide legs flaring from the knee, divided in front"""
    hem_y, sag = 972, 8
    KURTA = 706

    def __init__(self):
        self.kurta_hem = Hem((282, self.KURTA), (2 * CX - 282, self.KURTA), (CX, self.KURTA + 30))
        self.legs = (Hem((196, self.hem_y), (376, self.hem_y + 4), (286, self.hem_y + 22)),
                     Hem((394, self.hem_y + 4), (574, self.hem_y), (484, self.hem_y + 22)))

    def pieces(self):
        l = self.legs[0]
        left_leg = (f'M 330 690 L {CX + 2} 690 C {CX + 2} 780 {CX} 840 {f(l.r[0])} {f(l.r[1])} '
                    f'{wavy(Hem(l.l, l.r, l.ctrl), 6, 10, reverse=True)} '
                    f'C 226 900 310 800 330 690 Z')
        right_leg = mirror(left_leg, AXIS2)
        kurta = sym_piece([(WAIST_L, WAIST_Y), (342, 520), (300, 640), self.kurta_hem.l],
                          wavy(self.kurta_hem, 8, 10))
        return [left_leg, right_leg, kurta]

    def notch(self):
        """the shadow between the two legs, below where they part"""
        return f'M {CX} 800 C {CX - 4} 880 378 930 376 {self.hem_y + 4} L 394 {self.hem_y + 4} C 392 930 {CX + 4} 880 {CX} 800 Z'

    def hems(self):
        return [self.kurta_hem, *self.legs]


class Saree(Shape):
    """a saree: a straight wrapped skirt with a fan of pleats tucked in at the front"""
    hem_y, sag = 970, 8

    def __init__(self):
        self.hem = Hem((256, self.hem_y), (2 * CX - 256, self.hem_y), (CX, self.hem_y + 16))
        self.left = [(WAIST_L - 4, WAIST_Y), (336, 560), (300, 800), (256, self.hem_y)]

    def pieces(self):
        return [sym_piece(self.left, f'Q {CX} {self.hem_y + 16} {f(2 * CX - 256)} {self.hem_y}')]

    def pleats(self):
        """the pleats' fan from the tuck at the waist to the hem: (outline, [fold lines], [pleats in shadow])"""
        top_l, top_r, bot_l, bot_r = 360, 408, 306, 462
        outline = (f'M {top_l} 440 L {top_r} 440 C 410 620 430 820 {bot_r} {self.hem_y + 8} '
                   f'Q {CX + 2} {self.hem_y + 16} {bot_l} {self.hem_y + 8} C 328 820 352 620 {top_l} 440 Z')
        def fold(t, back=False):
            x0, x1 = top_l + (top_r - top_l) * t, bot_l + (bot_r - bot_l) * t
            a, b = f'{f(x0 + (x1 - x0) * 0.2)} 640', f'{f(x0 + (x1 - x0) * 0.6)} 820'
            if back:
                return f'L {f(x1)} {self.hem_y + 14} C {b} {a} {f(x0)} 440'
            return f'M {f(x0)} 440 C {a} {b} {f(x1)} {self.hem_y + 14}'
        folds = [fold(i / 8) for i in range(1, 8)]
        # every other pleat lies in shadow
        shadowed = [fold(i / 8) + ' ' + fold((i + 1) / 8, back=True) + ' Z' for i in range(1, 8, 2)]
        return outline, folds, shadowed


class Godet(Skirt):
    """a lehenga flared wide by godets: long triangles of cloth let in from the knee, the hem falling in
    deep flutes between them"""
    N = 9

    def __init__(self):
        super().__init__(WAIST_Y, WAIST_L, 950, 160, 16, belly=12, edge='wave')
        self.depth = 30

    def hem_edge(self):
        return wavy(Hem((self.hem_l, self.hem_y), (2 * CX - self.hem_l, self.hem_y), self.hem_ctrl()), self.N,
                    self.depth, reverse=True)

    def godets(self):
        """each godet: a triangle from its point at the knee to the hem between two flutes"""
        hem = self.hems()[0]
        out = []
        for i in range(1, self.N):
            x, y = hem.point(i / self.N)
            top = (CX + (x - CX) * 0.55, 660 + abs(x - CX) * 0.1)
            w = hem.width() / self.N * 0.42
            out.append(f'M {f(top[0])} {f(top[1])} L {f(x + w)} {f(y + 6)} Q {f(x)} {f(y + self.depth * 0.9)} {f(x - w)} {f(y + 6)} Z')
        return out

    def seams(self):
        return []


class Ruffled(Skirt):
    """a flared lehenga with a wide gathered ruffle sewn round it below the knee"""
    TOP, BOTTOM = 0.5, 0.7

    def __init__(self):
        super().__init__(WAIST_Y, WAIST_L, 952, 190, 20, belly=14)

    def _curve(self, frac):
        l, r = self.side(frac)
        return Hem(l, r, (CX, l[1] + 2 * self.sag * frac))

    def ruffle(self):
        """the band's outline: its seam across the top, its ruffled edge along the bottom"""
        top, bot = self._curve(self.TOP), self._curve(self.BOTTOM)
        return (f'M {f(top.l[0])} {f(top.l[1])} Q {f(top.ctrl[0])} {f(top.ctrl[1])} {f(top.r[0])} {f(top.r[1])} '
                f'L {f(bot.r[0])} {f(bot.r[1])} {wavy(bot, 13, 14, reverse=True)} Z')

    def gathers(self):
        """short folds down from the seam, where the ruffle is gathered"""
        top, bot = self._curve(self.TOP), self._curve(self.BOTTOM)
        out = []
        for i in range(1, 26):
            a, b = top.point(i / 26), bot.point(i / 26)
            out.append(f'M {f(a[0])} {f(a[1] + 4)} L {f(a[0] + (b[0] - a[0]) * 0.8)} {f(a[1] + (b[1] - a[1]) * 0.8)}')
        return ' '.join(out)

    def seams(self):
        return [self._curve(self.TOP).line(0)]


class Kalidar(Shape):
    """a high-waisted kalidar: many-panelled from the empire line to the ankle, parted in front from
    the knee in a long slit that shows the churidar under it, ruched at the ankles"""
    top_y = 380
    hem_y, sag = 956, 10
    SLIT = 610

    def __init__(self):
        self.halves = (Hem((224, self.hem_y), (CX - 40, self.hem_y + 6), (300, self.hem_y + 18)),
                       Hem((CX + 40, self.hem_y + 6), (2 * CX - 224, self.hem_y), (2 * CX - 300, self.hem_y + 18)))

    def churidar(self):
        return ('M 338 600 C 336 680 336 720 338 760 C 340 860 346 940 350 984 L 420 984 C 424 940 430 860 432 760 '
                'C 434 720 434 680 432 600 Z')

    def ruching(self):
        """the churidar's gathers, in rings up each leg from the ankle"""
        return ' '.join(f'M 348 {y} Q 366 {y + 6} {CX} {y} M {CX} {y} Q 404 {y + 6} 422 {y}' for y in range(986, 860, -13))

    def slit(self):
        """where the churidar shows: the slit's V and the strip under the hem"""
        h = self.halves[0]
        return (f'M {CX} {self.SLIT} C {CX - 4} 700 {CX - 22} 860 {f(h.r[0])} {f(h.r[1] + 2)} L {f(2 * CX - h.r[0])} {f(h.r[1] + 2)} '
                f'C {CX + 22} 860 {CX + 4} 700 {CX} {self.SLIT} Z M 330 962 L 440 962 L 440 992 L 330 992 Z')

    def half(self):
        """her right half: down her side to the hem, along it to the slit, up the slit to where it parts"""
        h = self.halves[0]
        return (f'M 338 {self.top_y} C 326 500 272 760 {f(h.l[0])} {f(h.l[1])} Q {f(h.ctrl[0])} {f(h.ctrl[1])} {f(h.r[0])} {f(h.r[1])} '
                f'C {CX - 22} 860 {CX - 4} 700 {CX} {self.SLIT} L {CX} {self.top_y} Z')

    def pieces(self):
        return [self.churidar(), self.half(), mirror(self.half(), AXIS2)]

    def path(self):
        return ' '.join(self.pieces()[1:])

    def hems(self):
        return list(self.halves)

    def slit_edges(self):
        h = self.halves[0]
        e = f'M {f(h.r[0])} {f(h.r[1])} C {CX - 22} 860 {CX - 4} 700 {CX} {self.SLIT}'
        return [e, mirror(e, AXIS2)]


# the silhouettes that are classes of their own
CUTS = {'godet': Godet, 'ruffle': Ruffled, 'kalidar': Kalidar, 'tiers': Tiers, 'mermaid': Mermaid,
        'sharara': Sharara, 'saree': Saree}


def skirt_of(d):
    if d.skirt == 'flare':
        return Skirt(WAIST_Y, WAIST_L, 952, 190, 20, belly=14)
    if d.skirt == 'anarkali':
        return Skirt(372, 338, 966, 146, 14, belly=34, edge='wave')
    if d.skirt == 'scallop':
        return Skirt(WAIST_Y, WAIST_L, 944, 202, 18, belly=6, edge='scallop')
    if d.skirt in CUTS:
        return CUTS[d.skirt]()
    return Skirt(WAIST_Y, WAIST_L, 956, 204, 20)


EMPIRE = ('anarkali', 'kalidar')
"""the cuts sewn to the bodice under the bust"""

NECKS = {
    'sweet': 'M 352 287 C 360 301 372 315 385 317 C 398 315 410 301 418 287',
    'round': 'M 352 288 C 358 300 370 306 385 306 C 400 306 412 300 418 288',
    'vneck': 'M 352 287 C 362 300 376 316 385 330 C 394 316 408 300 418 287',
    'boat': 'M 340 292 C 356 298 370 300 385 300 C 400 300 414 298 430 292',
}


def bodice_path(d):
    """from the left shoulder down her side, across the waist (or the empire line), up the right side,
    then back along the neckline"""
    neck = NECKS[d.bodice]
    bottom = 380 if d.skirt in EMPIRE else 428
    return (f'M 352 286 C 340 288 330 292 324 300 C 322 318 330 336 334 350 C 338 372 342 {bottom - 16} 344 {bottom} '
            f'L 426 {bottom} C 428 {bottom - 16} 432 372 436 350 C 440 336 448 318 446 300 C 440 292 430 288 418 286 '
            f'L {" ".join(neck.split()[-2:])} {reverse_c(neck)} Z')


def reverse_c(d):
    """the neckline's cubic segments run backwards (right to left)"""
    tok = d.replace('M', '').replace('C', '').split()
    pts = [(tok[i], tok[i + 1]) for i in range(0, len(tok), 2)]
    pts = pts[::-1]
    out = []
    for i in range(1, len(pts), 3):
        a, b, c = pts[i], pts[i + 1], pts[i + 2]
        out.append(f'C {a[0]} {a[1]} {b[0]} {b[1]} {c[0]} {c[1]}')
    return ' '.join(out)


# sleeves, her right arm (the left is the mirror). Each head rounds out of the bodice's shoulder and
# lies a little outside the arm's top and outer edge, so no skin shows past it; the hem is one smooth
# curve that its gold cuff follows.
HEAD = 'M 344 289 C 324 283 304 286 297 298'
SLEEVE = {
    'cap': HEAD + ' C 295 306 294 314 293 322 C 306 331 326 331 339 322 C 341 310 345 298 344 289 Z',
    'puff': HEAD + ' C 293 310 289 326 288 342 C 302 353 324 353 339 344 C 341 326 345 302 344 289 Z',
    'flutter': HEAD + ' C 291 312 285 332 281 350 C 298 362 322 362 339 350 C 341 330 345 302 344 289 Z',
    # down the arm to just above the elbow, its inner edge along the arm's inner edge
    'elbow': HEAD + (' C 290 322 284 356 281 392 C 279 412 277 426 277 436 C 288 444 300 444 309 436 '
                     'C 308 424 310 410 315 393 C 321 368 330 342 341 313 C 344 304 345 296 344 289 Z'),
}
HEM = {
    'cap': 'M 293 322 C 306 331 326 331 339 322',
    'puff': 'M 288 342 C 302 353 324 353 339 344',
    'flutter': 'M 281 350 C 298 362 322 362 339 350',
    'elbow': 'M 277 436 C 288 444 300 444 309 436',
}


def sleeve_paths(d):
    s = SLEEVE[d.sleeves]
    return s, mirror(s, AXIS2)


def sleeve_hem(d):
    """the sleeve's lower edge (for its gold cuff), her right arm"""
    return HEM[d.sleeves]


# dupattas: the part behind (her left arm, or both) and the part in front
DUP_BACK = R.B.DUP_BACK
DUP_FRONT = R.B.DUP_FRONT
CAPE_BACK = ('M 330 292 C 300 296 284 320 272 360 C 252 430 236 560 226 700 C 220 780 216 840 214 880 '
             'C 260 900 510 900 556 880 C 554 840 550 780 544 700 C 534 560 518 430 498 360 C 486 320 470 296 440 292 Z')
CAPE_FRONT_R = ('M 298 440 C 292 500 278 600 264 700 C 256 760 248 820 242 872 C 254 882 268 884 282 878 '
                'C 286 820 292 760 300 700 C 308 620 314 540 318 456 Z')
CAPE_FRONT_END = 'M 242 872 C 254 882 268 884 282 878'
SASH = ('M 430 288 C 446 290 452 300 450 312 C 420 360 380 410 336 456 C 322 472 316 496 312 530 '
        'C 306 600 300 700 294 800 C 290 816 280 830 273 842 C 266 830 256 816 252 800 C 262 700 276 600 290 520 C 296 480 306 452 320 430 '
        'C 356 386 396 336 430 288 Z')
SASH_EDGE = 'M 252 800 C 256 816 266 830 273 842 C 280 830 290 816 294 800'
SASH_TIP = (273, 842)
"""the sash's end folds to a point, a tassel hanging from it"""
# a saree's pallu: from the tuck at her right hip across the bodice and over her left shoulder, where it
# falls down her back (the back part is the shoulder dupatta's)
PALLU = ('M 338 446 C 366 396 398 336 428 288 C 440 285 452 292 456 306 C 432 372 398 440 362 500 '
         'C 350 488 342 470 338 446 Z')
PALLU_EDGES = ('M 338 446 C 366 396 398 336 428 288', 'M 456 306 C 432 372 398 440 362 500')


# an open jacket (a cape choli) worn over the lehenga: each front panel from the shoulder along the
# bodice's side, flaring over the hip to a curved hem at mid-thigh, open down the middle
JACKET_R = ('M 344 289 C 334 291 327 295 324 300 C 328 336 338 380 344 430 C 334 520 300 620 262 704 '
            'C 282 720 318 722 344 710 C 352 630 362 540 366 446 C 366 400 362 340 356 294 C 352 290 348 289 344 289 Z')
JACKET_EDGES = ('M 262 704 C 282 720 318 722 344 710', 'M 344 710 C 352 630 362 540 366 446 C 366 400 362 340 356 294')


# a dupatta draped from her left shoulder down her side, its front swung in a swag across the skirt
# from hip to hip, behind her hands
SWAG = ('M 426 444 C 434 560 414 628 385 630 C 356 628 336 560 344 444 L 330 452 C 316 600 344 716 385 720 '
        'C 426 716 454 600 440 452 Z')
SWAG_EDGES = ('M 330 452 C 316 600 344 716 385 720 C 426 716 454 600 440 452',
              'M 426 444 C 434 560 414 628 385 630 C 356 628 336 560 344 444')
SWAG_FOLDS = ('M 338 470 C 332 590 356 672 385 676 C 414 672 438 590 432 470',
              'M 334 500 C 332 610 358 694 385 698 C 412 694 438 610 436 500')

OPAQUE = ('pallu', 'jacket')
"""the pieces of cloth over the dress that are not sheer: a saree's pallu, a jacket"""


def dupatta_parts(d):
    """(behind, in front) outlines"""
    if d.dupatta == 'shoulder':
        return [DUP_BACK], [DUP_FRONT]
    if d.dupatta == 'cape':
        return [CAPE_BACK], [CAPE_FRONT_R, mirror(CAPE_FRONT_R, AXIS2)]
    if d.dupatta == 'sash':
        return [], [SASH]
    if d.dupatta == 'pallu':
        return [DUP_BACK], [PALLU]
    if d.dupatta == 'jacket':
        return [], [JACKET_R, mirror(JACKET_R, AXIS2)]
    if d.dupatta == 'drape':
        return [DUP_BACK], [SWAG]
    return [], []


# ------------------------------------------------------------------ paint
def cloth_defs(d, k):
    dk, li, ba, _ = d.cloth
    vl, vd, _ = d.veil
    return (kit.linear(f'd{k}-skirt', [(0, dk), (0.3, li), (0.62, ba), (1, dk)], 190, 0, 580, 0, user=True) +
            kit.linear(f'd{k}-bodice', [(0, dk), (0.35, li), (0.7, ba), (1, dk)], 320, 0, 450, 0, user=True) +
            kit.linear(f'd{k}-sleeve', [(0, dk), (0.4, li), (1, ba)], 0, 0, 1, 0) +
            kit.linear(f'd{k}-veil', [(0, vl), (1, vd)], 0, 0, 1, 1) +
            kit.linear(f'd{k}-pallu', [(0, ba), (0.45, li), (1, dk)], 0, 0, 1, 1))


MOTIFS = {
    'diamond': '<path d="M 9 3 L 12 9 L 9 15 L 6 9 Z"/><circle cx="26" cy="26" r="2.4"/><circle cx="26" cy="9" r="1.3"/>',
    'flower': (''.join(f'<circle cx="{10 + 3.6 * c:.1f}" cy="{10 + 3.6 * s:.1f}" r="2.3"/>'
                       for c, s in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81), (-0.95, -0.31)))
               + '<circle cx="27" cy="27" r="1.8"/>'),
    'paisley': ('<path d="M 10 3 C 16 5 17 13 12 17 C 9 19 5 18 5 14 C 5 11 8 10 10 11 C 11 9 11 6 10 3 Z"/>'
                '<circle cx="26" cy="26" r="2"/><circle cx="26" cy="9" r="1.2"/>'),
    'stars': ('<path d="M 10 2 L 12 8 L 18 10 L 12 12 L 10 18 L 8 12 L 2 10 L 8 8 Z"/>'
              '<path d="M 27 21 L 28 25 L 32 26 L 28 27 L 27 31 L 26 27 L 22 26 L 26 25 Z"/>'),
    'jaal': ('<path d="M 17 0 L 34 17 L 17 34 L 0 17 Z" fill="none" stroke="#F7C948" stroke-width="1.3"/>'
             '<circle cx="17" cy="17" r="2.6"/><circle cx="0" cy="0" r="1.6"/><circle cx="34" cy="34" r="1.6"/>'),
    'leaf': ('<path d="M 8 18 C 6 10 10 4 16 2 C 18 8 16 15 8 18 Z"/><path d="M 26 32 C 24 26 27 21 32 20 C 33 25 31 30 26 32 Z"/>'),
    'dots': '<circle cx="8" cy="8" r="2.6"/><circle cx="25" cy="25" r="2.6"/><circle cx="25" cy="8" r="1.2"/><circle cx="8" cy="25" r="1.2"/>',
}


def gold_defs(d, k):
    return (f'<pattern id="d{k}-motif" width="34" height="34" patternUnits="userSpaceOnUse">'
            f'<g fill="#F7C948">{MOTIFS[d.motif]}</g></pattern>'
            f'<pattern id="d{k}-small" width="20" height="20" patternUnits="userSpaceOnUse">'
            f'<g fill="#F7C948" transform="scale(0.58)">{MOTIFS[d.motif]}</g></pattern>'
            f'<pattern id="d{k}-buti" width="26" height="30" patternUnits="userSpaceOnUse">'
            '<g fill="#FFE58A" stroke="#B8751A" stroke-width="0.5"><circle cx="6" cy="7" r="2.2"/>'
            '<circle cx="19" cy="22" r="2.2"/></g></pattern>')


def cloth_piece(path, paint, edge, extra=''):
    return (f'<path d="{path}" fill="{paint}" stroke="{edge}" stroke-width="2.4" stroke-linejoin="round"/>' + extra)


def sleeve_cloth(d, k, edge):
    paths = sleeve_paths(d)
    s = ''.join(f'<path d="{p}" fill="url(#d{k}-sleeve)" stroke="{edge}" stroke-width="2.2" stroke-linejoin="round"/>'
                for p in paths)
    return s, ''.join(f'<path d="{p}"/>' for p in paths)


def dress_layer(n, part):
    """(defs, body, sleeves-for-the-mask) of dress n: part 'cloth' or 'gold'"""
    d = DESIGNS[n - 1]
    k = n
    sk = skirt_of(d)
    dk, li, ba, edge = d.cloth
    vl, vd, vo = d.veil
    behind, front = dupatta_parts(d)
    bodice = bodice_path(d)
    sleeves, sleeve_mask = sleeve_cloth(d, k, edge)
    if part == 'cloth':
        folds = ''.join(
            f'<path d="M {f(CX + dx * 0.25)} {f(sk.top_y + 8)} C {f(CX + dx * 0.5)} 600 {f(CX + dx * 0.8)} 800 {f(CX + dx)} {f(sk.hem_y + sk.sag * 1.4)}" '
            f'fill="none" stroke="{edge}" stroke-width="2.2" opacity="0.28"/>'
            for dx in (-150, -90, -30, 30, 90, 150))
        shade = (f'<path d="M 478 560 C 500 680 524 800 548 930 L 575 950 C 560 860 530 720 500 600 Z" fill="{edge}" '
                 f'opacity="0.3" filter="url(#soft8)"/>'
                 f'<path d="M 300 620 C 290 700 272 800 256 920" fill="none" stroke="#FFFFFF" stroke-width="14" '
                 f'stroke-linecap="round" opacity="0.14" filter="url(#soft4)"/>')
        tiers = ''
        for seam in ([] if isinstance(sk, Skirt) else sk.seams()):
            tiers += f'<path d="{seam}" fill="none" stroke="{edge}" stroke-width="10" opacity="0.22" filter="url(#soft4)"/>'
        body = ''
        # a saree's pallu is the saree's own cloth, opaque; a dupatta is a sheer veil of its own colour
        if d.dupatta == 'pallu':
            veil, veil_edge, back_op, front_op = f'url(#d{k}-pallu)', edge, 1, 1
        elif d.dupatta in OPAQUE:
            veil, veil_edge, back_op, front_op = f'url(#d{k}-veil)', vo, 1, 1
        else:
            veil, veil_edge, back_op, front_op = f'url(#d{k}-veil)', vo, 0.92, 0.85
        body += ''.join(f'<path d="{p}" fill="{veil}" opacity="{back_op}" stroke="{veil_edge}" stroke-width="2.2" '
                        'stroke-linejoin="round"/>' for p in behind)
        body += (f'<path d="{sk.path()}" fill="{edge}" opacity="0.3" transform="translate(6 10)" filter="url(#soft4)"/>'
                 + ''.join(cloth_piece(p, f'url(#d{k}-skirt)', edge) for p in sk.pieces())
                 + f'<g clip-path="url(#d{k}-skirtClip)">{folds}{shade}{tiers}</g>'
                 + skirt_extras(sk, k, d.cloth))
        body += cloth_piece(bodice, f'url(#d{k}-bodice)', edge,
                            f'<path d="M 346 378 C 366 386 404 386 424 378" fill="none" stroke="{edge}" stroke-width="2" opacity="0.35"/>')
        body += sleeves
        for p in front:
            body += (f'<path d="{p}" fill="{veil}" opacity="{front_op}" stroke="{veil_edge}" stroke-width="2.2" stroke-linejoin="round"/>'
                     f'<path d="{p}" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.25" transform="translate(6 0)"/>')
        if d.dupatta == 'drape':  # the swag hangs in soft folds
            body += ''.join(f'<path d="{fold}" fill="none" stroke="{vo}" stroke-width="2" opacity="0.45" stroke-linecap="round"/>'
                            for fold in SWAG_FOLDS)
        defs = cloth_defs(d, k) + f'<clipPath id="d{k}-skirtClip"><path d="{sk.path()}"/></clipPath>'
        if isinstance(sk, Saree):
            defs += f'<clipPath id="d{k}-pleatClip"><path d="{sk.pleats()[0]}"/></clipPath>'
        return defs, f'<g mask="url(#d-notArms)">{body}</g>', sleeve_mask
    # the gold: motifs over every piece, borders, waistband, neckline and cuffs
    g = ''
    veil_gold = f'url(#d{k}-small)' if d.dupatta in OPAQUE else f'url(#d{k}-buti)'
    g += ''.join(f'<path d="{p}" fill="{veil_gold}" opacity="0.9"/>' for p in behind)
    g += f'<path d="{sk.path()}" fill="url(#d{k}-motif)" opacity="0.85"/>'
    g += f'<path d="{bodice}" fill="url(#d{k}-small)" opacity="0.85"/>'
    g += border(d, sk)
    for seam in ([] if isinstance(sk, Skirt) else sk.seams()):
        g += (f'<path d="{seam}" fill="none" stroke="#8A5A10" stroke-width="8" stroke-linecap="round"/>'
              f'<path d="{seam}" fill="none" stroke="url(#gold)" stroke-width="5" stroke-linecap="round"/>')
    if isinstance(sk, Ruffled):
        for e in sk.seams():
            g += (f'<path d="{e}" fill="none" stroke="#8A5A10" stroke-width="8" stroke-linecap="round"/>'
                  f'<path d="{e}" fill="none" stroke="url(#gold)" stroke-width="5" stroke-linecap="round"/>')
    if isinstance(sk, Kalidar):
        for e in sk.slit_edges():
            g += (f'<path d="{e}" fill="none" stroke="#8A5A10" stroke-width="7" stroke-linecap="round"/>'
                  f'<path d="{e}" fill="none" stroke="url(#gold)" stroke-width="4.5" stroke-linecap="round"/>')
    if d.skirt == 'anarkali':
        for dx in (-120, -60, 0, 60, 120):
            g += (f'<path d="M {f(CX + dx * 0.2)} 384 C {f(CX + dx * 0.45)} 600 {f(CX + dx * 0.8)} 800 {f(CX + dx * 1.05)} {f(sk.hem_y + 8)}" '
                  f'fill="none" stroke="url(#gold)" stroke-width="2.4" opacity="0.8" stroke-dasharray="1 7" stroke-linecap="round"/>')
    neck = NECKS[d.bodice]
    g += (f'<path d="{neck}" fill="none" stroke="#8A5A10" stroke-width="7" stroke-linecap="round"/>'
          f'<path d="{neck}" fill="none" stroke="url(#gold)" stroke-width="4.5" stroke-linecap="round"/>')
    wb = 380 if d.skirt in EMPIRE else 428
    g += (f'<path d="M 344 {wb - 4} C 360 {wb} 410 {wb} 426 {wb - 4} L 426 {wb + 10} C 410 {wb + 14} 360 {wb + 14} 344 {wb + 10} Z" '
          f'fill="url(#gold)" stroke="#8A5A10" stroke-width="1.8"/>'
          f'<g fill="url(#ruby)" stroke="#7A0C24" stroke-width="0.8"><circle cx="360" cy="{wb + 5}" r="2.6"/>'
          f'<circle cx="385" cy="{wb + 6.5}" r="3"/><circle cx="410" cy="{wb + 5}" r="2.6"/></g>')
    cuff = sleeve_hem(d)
    for c in (cuff, mirror(cuff, AXIS2)):
        g += f'<path d="{c}" fill="none" stroke="#8A5A10" stroke-width="6" stroke-linecap="round"/>'
        g += f'<path d="{c}" fill="none" stroke="url(#gold)" stroke-width="4" stroke-linecap="round"/>'
    g += ''.join(f'<path d="{p}" fill="url(#d{k}-small)" opacity="0.85"/>' for p in sleeve_paths(d))
    # the dress's own gold shows only faintly through the sheer dupatta, which has its own sparse buti
    veil_cut = ''
    if front:
        veil_cut = (f'<mask id="d{k}-veilCut" maskUnits="userSpaceOnUse" x="0" y="0" width="{R.W}" height="{R.H}">'
                    f'<rect width="{R.W}" height="{R.H}" fill="#FFFFFF"/>'
                    + ''.join(f'<path d="{p}" fill="{"#000000" if d.dupatta in OPAQUE else "#3A3A3A"}"/>' for p in front)
                    + '</mask>')
        g = f'<g mask="url(#d{k}-veilCut)">{g}</g>'
    for p in front:
        g += f'<path d="{p}" fill="{veil_gold}" opacity="0.9"/>'
    g += dupatta_trim(d)
    defs = gold_defs(d, k) + veil_cut
    return defs, f'<g mask="url(#d-notArms)">{g}</g>', sleeve_mask


def border(d, sk):
    out = ''
    for hem in sk.hems():
        out += hem_border(d, hem)
    if d.border in ('paisley', 'broad') and isinstance(sk, Skirt):
        for knee in sk.seams():
            out += (f'<path d="{knee}" fill="none" stroke="#8A5A10" stroke-width="8"/>'
                    f'<path d="{knee}" fill="none" stroke="url(#gold)" stroke-width="5"/>')
    return out


def hem_border(d, hem):
    """the border along one hem; rows of little pieces keep their spacing on a narrower hem"""
    share = hem.width() / 380
    line = hem.line
    out = ''
    if d.border in ('paisley', 'broad'):
        w = 26 if d.border == 'broad' else 22
        w = w * min(1.0, 0.5 + share)
        out += (f'<path d="{line(8)}" fill="none" stroke="#8A5A10" stroke-width="{w + 4:.1f}" stroke-linecap="round"/>'
                f'<path d="{line(8)}" fill="none" stroke="url(#gold)" stroke-width="{w:.1f}" stroke-linecap="round"/>'
                f'<path d="{line(8)}" fill="none" stroke="#B8751A" stroke-width="4" stroke-dasharray="0 12" stroke-linecap="round"/>')
        if d.border == 'paisley':
            out += paisley_row(hem, max(4, round(11 * share)))
        else:
            out += (f'<path d="{line(34)}" fill="none" stroke="#8A5A10" stroke-width="7"/>'
                    f'<path d="{line(34)}" fill="none" stroke="url(#gold)" stroke-width="4.5"/>')
    elif d.border == 'scallop':
        n = max(6, round(16 * share))
        s = ''
        for i in range(n):
            a, b = hem.point(i / n), hem.point((i + 1) / n)
            m = hem.point((i + 0.5) / n)
            s += (f'<path d="M {f(a[0])} {f(a[1] - 16)} Q {f(m[0])} {f(m[1] + 6)} {f(b[0])} {f(b[1] - 16)}" fill="none" '
                  f'stroke="url(#gold)" stroke-width="4"/><circle cx="{f(m[0])}" cy="{f(m[1] - 8)}" r="3" fill="url(#pearl)" '
                  f'stroke="#C9B79A" stroke-width="0.6"/>')
        out += (f'<path d="{line(18)}" fill="none" stroke="#8A5A10" stroke-width="9"/>'
                f'<path d="{line(18)}" fill="none" stroke="url(#gold)" stroke-width="6"/>' + s)
    elif d.border == 'bands':
        for up, w in ((6, 12), (26, 5), (40, 5)):
            out += (f'<path d="{line(up)}" fill="none" stroke="#8A5A10" stroke-width="{w + 3}" stroke-linecap="round"/>'
                    f'<path d="{line(up)}" fill="none" stroke="url(#gold)" stroke-width="{w}" stroke-linecap="round"/>')
    elif d.border == 'pearls':
        out += (f'<path d="{line(10)}" fill="none" stroke="#8A5A10" stroke-width="14" stroke-linecap="round"/>'
                f'<path d="{line(10)}" fill="none" stroke="url(#gold)" stroke-width="10" stroke-linecap="round"/>')
        n = max(8, round(24 * share))
        for i in range(1, n):
            p = hem.point(i / n)
            out += f'<circle cx="{f(p[0])}" cy="{f(p[1] - 26)}" r="3.6" fill="url(#pearl)" stroke="#C9B79A" stroke-width="0.7"/>'
    return out


def paisley_row(hem, n):
    out = []
    for i in range(n):
        t = (i + 0.5) / n
        x, y = hem.point(t)
        a = -10 + 20 * t
        out.append(f'<g transform="translate({f(x)} {f(y - 30)}) rotate({a:.1f})">'
                   '<path d="M 0 -13 C 9 -10 11 2 4 9 C 0 13 -7 12 -8 6 C -9 0 -3 -2 0 -6 C 2 -9 2 -11 0 -13 Z" '
                   'fill="url(#gold)" stroke="#8A5A10" stroke-width="1.1"/><circle cx="-1" cy="4" r="2.4" fill="url(#ruby)"/></g>')
    return ''.join(out)


def skirt_extras(sk, k, cloth):
    """what a silhouette adds over its cloth: the shadow between sharara legs, a saree's pleat fan"""
    dk, li, ba, edge = cloth
    if isinstance(sk, Sharara):
        return f'<path d="{sk.notch()}" fill="{dk}" stroke="{edge}" stroke-width="2" opacity="0.95"/>'
    if isinstance(sk, Ruffled):
        return (f'<path d="{sk.ruffle()}" fill="{li}" fill-opacity="0.35" stroke="{edge}" stroke-width="2.2" stroke-linejoin="round"/>'
                f'<path d="{sk.gathers()}" fill="none" stroke="{edge}" stroke-width="2" opacity="0.45" stroke-linecap="round"/>'
                f'<path d="{sk.gathers()}" fill="none" stroke="{li}" stroke-width="1.6" opacity="0.55" transform="translate(4 0)" stroke-linecap="round"/>')
    if isinstance(sk, Godet):
        # each godet is let in in the lighter shade, its seams in the cloth's own dark
        return (f'<g clip-path="url(#d{k}-skirtClip)" fill="{li}" fill-opacity="0.55" stroke="{edge}" stroke-width="2" '
                f'stroke-opacity="0.7" stroke-linejoin="round">' + ''.join(f'<path d="{g}"/>' for g in sk.godets()) + '</g>')
    if isinstance(sk, Kalidar):
        return (panels(k, dk, sk.top_y, 338, 224, sk.hem_y)
                + f'<clipPath id="d{k}-slit"><path d="{sk.slit()}"/></clipPath>'
                f'<g clip-path="url(#d{k}-slit)"><path d="{sk.churidar()}" fill="{dk}" opacity="0.4"/>'
                f'<path d="{sk.ruching()}" fill="none" stroke="{edge}" stroke-width="2.2" opacity="0.7"/>'
                f'<path d="{sk.ruching()}" fill="none" stroke="{li}" stroke-width="1.6" opacity="0.6" transform="translate(0 -4)"/>'
                f'<path d="M {CX} 620 L {CX} 992" stroke="{edge}" stroke-width="2" opacity="0.6"/></g>')
    if isinstance(sk, Skirt) and sk.edge == 'wave':
        return panels(k, dk, sk.top_y, sk.top_l, sk.hem_l, sk.hem_y)
    if isinstance(sk, Saree):
        outline, folds, shadowed = sk.pleats()
        return (f'<path d="{outline}" fill="url(#d{k}-skirt)" stroke="{edge}" stroke-width="2.2" stroke-linejoin="round"/>'
                + f'<g clip-path="url(#d{k}-pleatClip)">'
                + ''.join(f'<path d="{strip}" fill="{dk}" opacity="0.32"/>' for strip in shadowed)
                + ''.join(f'<path d="{fold}" fill="none" stroke="{edge}" stroke-width="7" opacity="0.3" filter="url(#soft4)"/>'
                          f'<path d="{fold}" fill="none" stroke="{edge}" stroke-width="2" opacity="0.6"/>'
                          f'<path d="{fold}" fill="none" stroke="{li}" stroke-width="2.4" opacity="0.7" transform="translate(3 0)"/>'
                          for fold in folds) + '</g>')
    return ''


def panels(k, dk, top_y, top_l, hem_l, hem_y):
    """a flare sewn of many panels fanning out from the empire line, every other one turned from the light"""
    n = 14
    xs = [(CX + (i / n - 0.5) * 2 * (CX - top_l), CX + (i / n - 0.5) * 2 * (CX - hem_l + 30)) for i in range(n + 1)]
    strips = ''.join(f'<path d="M {f(a0)} {top_y} L {f(b0)} {top_y} L {f(b1)} {hem_y + 40} L {f(a1)} {hem_y + 40} Z"/>'
                     for (a0, a1), (b0, b1) in list(zip(xs, xs[1:]))[::2])
    return f'<g clip-path="url(#d{k}-skirtClip)" fill="{dk}" opacity="0.3">{strips}</g>'


def dupatta_trim(d):
    if d.dupatta == 'shoulder':
        edges = ['M 518 866 C 498 700 482 540 468 420', 'M 518 866 C 528 872 542 870 552 858',
                 'M 220 862 C 226 800 236 720 248 640 C 258 572 272 506 292 456', R.B.DUP_FRONT_END]
    elif d.dupatta == 'cape':
        edges = ['M 214 880 C 260 900 510 900 556 880', CAPE_FRONT_END, mirror(CAPE_FRONT_END, AXIS2),
                 'M 242 872 C 248 820 256 760 264 700 C 278 600 292 500 298 440',
                 mirror('M 242 872 C 248 820 256 760 264 700 C 278 600 292 500 298 440', AXIS2)]
    elif d.dupatta == 'sash':
        edges = [SASH_EDGE, 'M 312 530 C 306 600 300 700 294 800']
        x, y = SASH_TIP
        tassel = (''.join(f'<path d="M {x} {y + 6} C {x + dx * 0.6} {y + 16} {x + dx} {y + 24} {x + dx * 1.1} {y + 32}"/>'
                          for dx in (-6, -3, 0, 3, 6)))
        trim = ''.join(f'<path d="{e}" fill="none" stroke="#8A5A10" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>'
                       f'<path d="{e}" fill="none" stroke="url(#gold)" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
                       for e in edges)
        return (trim + f'<g fill="none" stroke="#C8203E" stroke-width="2.4" stroke-linecap="round">{tassel}</g>'
                f'<circle cx="{x}" cy="{y + 3}" r="5" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.4"/>')
    elif d.dupatta == 'drape':
        edges = ['M 518 866 C 498 700 482 540 468 420', 'M 518 866 C 528 872 542 870 552 858', *SWAG_EDGES]
    elif d.dupatta == 'jacket':
        edges = [*JACKET_EDGES, *(mirror(e, AXIS2) for e in JACKET_EDGES)]
    elif d.dupatta == 'pallu':
        edges = ['M 518 866 C 498 700 482 540 468 420', 'M 518 866 C 528 872 542 870 552 858', *PALLU_EDGES]
    else:
        return ''
    return ''.join(f'<path d="{e}" fill="none" stroke="#8A5A10" stroke-width="8" stroke-linecap="round"/>'
                   f'<path d="{e}" fill="none" stroke="url(#gold)" stroke-width="5" stroke-linecap="round"/>' for e in edges)


def dress_svg(n, part, who=1):
    defs, body, sleeves = dress_layer(n, part)
    return R.doc(body, R.defs(who) + defs, sleeves)


def whole_dress(n, k_prefix=None):
    """(defs, body) of dress n with its gold, unmasked (thumbnails)"""
    d1, b1, _ = dress_layer(n, 'cloth')
    d2, b2, _ = dress_layer(n, 'gold')
    strip = lambda b: b.replace('<g mask="url(#d-notArms)">', '<g>')
    return d1 + d2, strip(b1) + strip(b2)
