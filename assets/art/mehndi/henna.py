"""Henna motifs, drawn in screen units with the stain's colours: fine dark lines, filled shapes and dots,
the way a cone lays the paste. Every function returns SVG; the design layer clips all of it to the skin.

    mandala, flower, leaf, vine, paisley, peacock, lattice_disc, band, cap, cuff, dots_along, chevrons
"""

import math

from svgkit import num as n

INK = '#5E1F08'      # the line of the cone
STAIN = '#8A3212'    # a filled shape
SOFT = '#A5491C'     # a shaded fill, laid lighter
LIGHT = '#C8703A'    # where the stain is thin, inside a big shape

_ids = [0]


def uid(prefix):
    _ids[0] += 1
    return f'{prefix}{_ids[0]}'


def pol(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def line(pts, w=2.6, colour=INK, opacity=1.0):
    d = 'M ' + ' L '.join(f'{n(x)} {n(y)}' for x, y in pts)
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{n(w)}" stroke-linecap="round" stroke-linejoin="round" opacity="{n(opacity)}"/>'


def smooth(pts):
    """a Catmull-Rom curve through the points, as path data"""
    d = f'M {n(pts[0][0])} {n(pts[0][1])} '
    for i in range(len(pts) - 1):
        p0 = pts[i - 1] if i > 0 else pts[i]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[i + 2] if i + 2 < len(pts) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f'C {n(c1[0])} {n(c1[1])} {n(c2[0])} {n(c2[1])} {n(p2[0])} {n(p2[1])} '
    return d


def curve(pts, w=2.6, colour=INK):
    return f'<path d="{smooth(pts)}" fill="none" stroke="{colour}" stroke-width="{n(w)}" stroke-linecap="round"/>'


def dot(x, y, r=2.6, colour=INK):
    return f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="{colour}"/>'


def circle(x, y, r, w=2.4, fill='none'):
    return f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="{fill}" stroke="{INK}" stroke-width="{n(w)}"/>'


def petal(cx, cy, ang, r0, r1, w, fill='none', sw=2.0, vein=True):
    """a teardrop petal pointing outwards along ang, from radius r0 to r1"""
    b = pol(cx, cy, r0, ang)
    t = pol(cx, cy, r1, ang)
    m = pol(cx, cy, r0 + (r1 - r0) * 0.45, ang)
    nx, ny = math.cos(math.radians(ang + 90)), math.sin(math.radians(ang + 90))
    c1 = (m[0] + nx * w, m[1] + ny * w)
    c2 = (m[0] - nx * w, m[1] - ny * w)
    d = f'M {n(b[0])} {n(b[1])} Q {n(c1[0])} {n(c1[1])} {n(t[0])} {n(t[1])} Q {n(c2[0])} {n(c2[1])} {n(b[0])} {n(b[1])} Z'
    out = f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{n(sw)}" stroke-linejoin="round"/>'
    if fill != 'none' and r1 - r0 > 14:
        # a big filled petal stains unevenly: a lighter line runs just inside its edge
        out += petal(cx, cy, ang, r0 + (r1 - r0) * 0.16, r0 + (r1 - r0) * 0.84, w * 0.55, 'none', max(1.0, sw * 0.6),
                     False).replace(INK, LIGHT)
    if vein:
        v = pol(cx, cy, r0 + (r1 - r0) * 0.75, ang)
        out += line([b, v], sw * 0.7)
    return out


def ring_of(cx, cy, r, count, fn, start=0.0):
    return ''.join(fn(*pol(cx, cy, r, start + i * 360 / count), start + i * 360 / count) for i in range(count))


def scallops(cx, cy, r, count, depth, sw=2.0, start=0.0):
    """a ring of outward arcs"""
    d = ''
    for i in range(count):
        a0, a1 = start + i * 360 / count, start + (i + 1) * 360 / count
        p0, p1 = pol(cx, cy, r, a0), pol(cx, cy, r, a1)
        c = pol(cx, cy, r + depth * 2, (a0 + a1) / 2)
        d += f'M {n(p0[0])} {n(p0[1])} Q {n(c[0])} {n(c[1])} {n(p1[0])} {n(p1[1])} '
    return f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{n(sw)}" stroke-linecap="round"/>'


def mandala(cx, cy, r, k=12, style='classic'):
    """a round motif of rings of petals, scallops and dots round a filled centre"""
    out = [circle(cx, cy, r * 0.13, 2, STAIN), circle(cx, cy, r * 0.2, 2.2)]
    out.append(ring_of(cx, cy, r * 0.26, k, lambda x, y, a: dot(x, y, r * 0.022 + 1.2)))
    if style == 'lotus':
        out.append(''.join(petal(cx, cy, i * 360 / k, r * 0.3, r * 0.62, r * 0.13, SOFT, 2.0) for i in range(k)))
        out.append(''.join(petal(cx, cy, (i + 0.5) * 360 / k, r * 0.34, r * 0.8, r * 0.12, 'none', 2.0)
                           for i in range(k)))
        out.append(circle(cx, cy, r * 0.86, 2.2))
    elif style == 'sun':
        for i in range(k * 2):
            a = i * 180 / k
            out.append(line([pol(cx, cy, r * 0.3, a), pol(cx, cy, r * (0.62 if i % 2 else 0.74), a)], 2.2))
        out.append(ring_of(cx, cy, r * 0.8, k * 2, lambda x, y, a: dot(x, y, 2.8)))
    else:
        out.append(''.join(petal(cx, cy, i * 360 / k, r * 0.3, r * 0.56, r * 0.1, 'none', 2.0) for i in range(k)))
        out.append(circle(cx, cy, r * 0.62, 2.4))
        out.append(f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r * 0.68)}" fill="none" stroke="{INK}" stroke-width="3" '
                   f'stroke-dasharray="0 {n(r * 0.085)}" stroke-linecap="round"/>')
    out.append(scallops(cx, cy, r * 0.9, k * 2 if style != 'lotus' else k, r * 0.06, 2.4))
    # the outer crown: pointed petals with a filled heart, a dot beyond each
    out.append(''.join(petal(cx, cy, (i + 0.5) * 360 / k, r * 1.0, r * 1.26, r * 0.1, 'none', 2.2, False) +
                       petal(cx, cy, (i + 0.5) * 360 / k, r * 1.05, r * 1.18, r * 0.045, STAIN, 1.2, False)
                       for i in range(k)))
    out.append(ring_of(cx, cy, r * 1.34, k, lambda x, y, a: dot(x, y, 3.0), 180 / k))
    return ''.join(out)


def flower(cx, cy, r, petals=6, rot=0.0, filled=False):
    out = ''.join(petal(cx, cy, rot + i * 360 / petals, r * 0.28, r, r * 0.34, SOFT if filled else 'none', 2.0)
                  for i in range(petals))
    return out + circle(cx, cy, r * 0.26, 1.8, STAIN)


def leaf(x, y, length, ang, width=None, filled=True):
    """a leaf from (x, y) along ang; half of it filled, a midrib and veins"""
    w = width or length * 0.32
    tip = pol(x, y, length, ang)
    m = pol(x, y, length * 0.45, ang)
    nx, ny = math.cos(math.radians(ang + 90)), math.sin(math.radians(ang + 90))
    c1 = (m[0] + nx * w, m[1] + ny * w)
    c2 = (m[0] - nx * w, m[1] - ny * w)
    out = []
    if filled:
        out.append(f'<path d="M {n(x)} {n(y)} Q {n(c1[0])} {n(c1[1])} {n(tip[0])} {n(tip[1])} Z" fill="{SOFT}"/>')
    out.append(f'<path d="M {n(x)} {n(y)} Q {n(c1[0])} {n(c1[1])} {n(tip[0])} {n(tip[1])} '
               f'Q {n(c2[0])} {n(c2[1])} {n(x)} {n(y)} Z" fill="none" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>')
    out.append(line([(x, y), pol(x, y, length * 0.85, ang)], 1.5))
    for f in (0.3, 0.5, 0.7):
        b = pol(x, y, length * f, ang)
        for s in (-1, 1):
            e = pol(b[0], b[1], w * 0.45 * (1.1 - f), ang + s * 50)
            out.append(line([b, e], 1.2))
    return ''.join(out)


def vine(pts, leaf_len=22, every=1, curls=True):
    """a wavy stem through the points with leaves on alternate sides and a curl at its end"""
    wavy = [pts[0]]
    for i in range(1, len(pts)):
        (x0, y0), (x1, y1) = pts[i - 1], pts[i]
        ang = math.atan2(y1 - y0, x1 - x0) + math.pi / 2
        s = 5 if i % 2 else -5
        wavy.append(((x0 + x1) / 2 + math.cos(ang) * s, (y0 + y1) / 2 + math.sin(ang) * s))
        wavy.append((x1, y1))
    out = [curve(wavy, 2.6)]
    leaf_len *= 1.35
    for i in range(1, len(pts) - 1):
        if i % every:
            continue
        (x0, y0), (x1, y1) = pts[i - 1], pts[i + 1]
        ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
        side = 1 if (i // every) % 2 else -1
        out.append(leaf(pts[i][0], pts[i][1], leaf_len, ang + side * 55))
        out.append(dot(*pol(pts[i][0], pts[i][1], leaf_len * 0.7, ang - side * 60), 2.6))
    if curls:
        (x0, y0), (x1, y1) = pts[-2], pts[-1]
        ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
        ox, oy = pol(x1, y1, 8, ang + 90)
        out.append(curve([(x1, y1)] + [pol(ox, oy, 8 * (1 - i / 9), ang - 90 + i * 50) for i in range(1, 8)], 2.0))
    return ''.join(out)


def _bez(p0, p1, p2, p3, t):
    u = 1 - t
    return (u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
            u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1])


# a paisley in unit coordinates: the head at the top, the tail curling down to the left
_PAISLEY = [((0, -1), (0.62, -1), (0.66, -0.15), (0.28, 0.38)),
            ((0.28, 0.38), (-0.02, 0.78), (-0.55, 0.98), (-0.98, 1.3)),
            ((-0.98, 1.3), (-0.82, 0.86), (-0.62, 0.58), (-0.58, 0.05)),
            ((-0.58, 0.05), (-0.54, -0.56), (-0.32, -1), (0, -1))]


def _paisley_d(tr):
    d = ''
    for i, seg in enumerate(_PAISLEY):
        p = [tr(*q) for q in seg]
        if i == 0:
            d += f'M {n(p[0][0])} {n(p[0][1])} '
        d += f'C {n(p[1][0])} {n(p[1][1])} {n(p[2][0])} {n(p[2][1])} {n(p[3][0])} {n(p[3][1])} '
    return d + 'Z'


def paisley(x, y, s, ang=0.0, flip=False, fill_inner=True):
    """a paisley of size s (head radius about s/2) at (x, y), turned by ang degrees"""
    a = math.radians(ang)
    fx = -1 if flip else 1

    def tr(u, v, k=1.0, oy=0.0):
        u, v = u * k * fx, (v - oy) * k + oy
        return x + s * (u * math.cos(a) - v * math.sin(a)), y + s * (u * math.sin(a) + v * math.cos(a))

    out = [f'<path d="{_paisley_d(tr)}" fill="none" stroke="{INK}" stroke-width="2.6" stroke-linejoin="round"/>']
    inner = _paisley_d(lambda u, v: tr(u, v, 0.66, -0.3))
    out.append(f'<path d="{inner}" fill="{SOFT if fill_inner else "none"}" fill-opacity="0.55" stroke="{INK}" stroke-width="2"/>')
    core = _paisley_d(lambda u, v: tr(u, v, 0.34, -0.4))
    out.append(f'<path d="{core}" fill="{STAIN}" stroke="{INK}" stroke-width="1.6"/>')
    # small scallops and dots round the outside
    for seg in _PAISLEY:
        for t in (0.2, 0.5, 0.8):
            px, py = _bez(*seg, t)
            cx, cy = tr(px * 1.16 + 0.04, py * 1.12 + 0.04)
            out.append(dot(cx, cy, 2.4))
    # lines across the band between the outline and the inner paisley
    for seg in _PAISLEY[:2]:
        for t in (0.15, 0.35, 0.55, 0.75, 0.95):
            px, py = _bez(*seg, t)
            out.append(line([tr(px * 0.92, py * 0.92 - 0.02), tr(px * 0.76, py * 0.78 - 0.07)], 1.6))
    return ''.join(out)


def peacock(x, y, s):
    """a peacock: a fan of eyed plumes rising behind a filled body, a curved neck, a crested head"""
    out = []
    for i in range(9):
        a = -166 + i * 19
        out.append(petal(x, y, a, s * 0.3, s * 1.6, s * 0.17, 'none', 2.2, True))
        ex, ey = pol(x, y, s * 1.3, a)
        out.append(circle(ex, ey, s * 0.12, 2.0) + dot(ex, ey, s * 0.065, STAIN))
        out.append(dot(*pol(x, y, s * 1.72, a), 2.8))
    out.append(f'<path d="M {n(x - s * 1.25)} {n(y + s * 0.05)} Q {n(x)} {n(y + s * 0.5)} {n(x + s * 1.25)} {n(y + s * 0.05)}" '
               f'fill="none" stroke="{INK}" stroke-width="2.2"/>')
    # the body, head to the upper right
    body = (f'M {n(x - s * 0.05)} {n(y - s * 0.42)} C {n(x + s * 0.38)} {n(y - s * 0.3)} {n(x + s * 0.42)} {n(y + s * 0.2)} '
            f'{n(x)} {n(y + s * 0.42)} C {n(x - s * 0.42)} {n(y + s * 0.2)} {n(x - s * 0.4)} {n(y - s * 0.3)} '
            f'{n(x - s * 0.05)} {n(y - s * 0.42)} Z')
    out.append(f'<path d="{body}" fill="#F3C9A3" stroke="{INK}" stroke-width="2.6"/>')
    out.append(f'<path d="{body}" transform="translate({n(x)} {n(y)}) scale(0.62) translate({n(-x)} {n(-y)})" '
               f'fill="{SOFT}" fill-opacity="0.7" stroke="{INK}" stroke-width="1.8"/>')
    for k in range(3):
        out.append(dot(x - s * 0.1 + k * s * 0.1, y + s * 0.05 + (k % 2) * s * 0.08, 2.6))
    neck = [(x + s * 0.02, y - s * 0.36), (x + s * 0.22, y - s * 0.62), (x + s * 0.16, y - s * 0.9)]
    out.append(curve(neck, 4.4))
    hx, hy = neck[-1]
    out.append(circle(hx, hy - s * 0.06, s * 0.09, 2, STAIN))
    out.append(line([(hx + s * 0.08, hy - s * 0.07), (hx + s * 0.2, hy - s * 0.02)], 2.4))
    out.append(dot(hx + s * 0.02, hy - s * 0.08, 1.6, '#F3C9A3'))
    for k in range(3):
        cx, cy = hx - s * 0.08 + k * s * 0.08, hy - s * 0.3
        out.append(line([(hx, hy - s * 0.14), (cx, cy)], 1.4) + dot(cx, cy, 2.6))
    return ''.join(out)


def lattice_disc(cx, cy, r, step=16, ang=45, border=True, hole=0.0):
    """a diamond net clipped to a disc (or to a ring round a bare middle of radius hole), a double ring round it"""
    cid = uid('h-lat')
    shape = (f'M {n(cx - r)} {n(cy)} A {n(r)} {n(r)} 0 1 0 {n(cx + r)} {n(cy)} A {n(r)} {n(r)} 0 1 0 {n(cx - r)} {n(cy)} Z')
    if hole:
        shape += (f' M {n(cx - hole)} {n(cy)} A {n(hole)} {n(hole)} 0 1 0 {n(cx + hole)} {n(cy)} '
                  f'A {n(hole)} {n(hole)} 0 1 0 {n(cx - hole)} {n(cy)} Z')
    out = [f'<clipPath id="{cid}"><path d="{shape}" clip-rule="evenodd"/></clipPath><g clip-path="url(#{cid})">']
    k = int(r * 2 / step) + 2
    for sgn in (1, -1):
        for i in range(-k, k + 1):
            a = math.radians(ang * sgn)
            ox, oy = cx + i * step * math.cos(a + math.pi / 2), cy + i * step * math.sin(a + math.pi / 2)
            out.append(line([(ox - math.cos(a) * r * 2, oy - math.sin(a) * r * 2),
                             (ox + math.cos(a) * r * 2, oy + math.sin(a) * r * 2)], 1.5))
    out.append('</g>')
    if border:
        out.append(circle(cx, cy, r, 2.6) + circle(cx, cy, r + 7, 1.6))
        out.append(scallops(cx, cy, r + 7, int(r / 7), 4, 1.8))
    return ''.join(out)


def band(d, t, style='dots', gap=9):
    """a band across a digit at fraction t: two lines with dots, a zigzag or scallops between them"""
    w = d.width(t) / 2 + 6
    dt = gap / d.length
    a0, a1 = d.at(t - dt, -w), d.at(t - dt, w)
    b0, b1 = d.at(t + dt, -w), d.at(t + dt, w)
    out = [line([a0, a1], 2.2), line([b0, b1], 2.2)]
    if style == 'dots':
        for f in (0.2, 0.4, 0.6, 0.8):
            out.append(dot(*d.at(t, -w + 2 * w * f), 2.4))
    elif style == 'zigzag':
        pts = [d.at(t + (dt * 0.8 if i % 2 else -dt * 0.8), -w + 2 * w * i / 8) for i in range(9)]
        out.append(line(pts, 1.6))
    else:
        for i in range(5):
            c = d.at(t + dt, -w + 2 * w * (i + 0.5) / 5)
            out.append(f'<circle cx="{n(c[0])}" cy="{n(c[1])}" r="{n(w / 5.5)}" fill="none" stroke="{INK}" stroke-width="1.5"/>')
    return ''.join(out)


def cap(d, t0=0.76, edge='scallop'):
    """the fingertip or toe tip filled beyond t0, with a decorated edge"""
    w = d.width(t0) + 8
    a, b = d.at(t0), d.at(1.15)
    out = [f'<path d="M {n(a[0])} {n(a[1])} L {n(b[0])} {n(b[1])}" stroke="{STAIN}" stroke-width="{n(w)}" '
           'stroke-linecap="butt"/>']
    hw = d.width(t0) / 2 + 4
    if edge == 'scallop':
        for i in range(4):
            c = d.at(t0, -hw + 2 * hw * (i + 0.5) / 4)
            out.append(f'<circle cx="{n(c[0])}" cy="{n(c[1])}" r="{n(hw / 4)}" fill="{STAIN}"/>')
        dts = (hw / 2 + 6) / d.length
        for i in range(4):
            out.append(dot(*d.at(t0 - dts, -hw + 2 * hw * (i + 0.5) / 4), 2.2))
    else:
        out.append(line([d.at(t0 - 0.04, -hw), d.at(t0 - 0.04, hw)], 2.2))
        out.append(dot(*d.at(t0 - 0.1), 3))
    return ''.join(out)


def cuff(cx, cy, hw, depth=36, style='lattice', down=True):
    """a bracelet band across a wrist or ankle at (cx, cy), hw wide each side, scallops hanging off it"""
    top, bot = cy - depth / 2, cy + depth / 2
    out = [line([(cx - hw - 20, top), (cx + hw + 20, top)], 2.4), line([(cx - hw - 20, bot), (cx + hw + 20, bot)], 2.4)]
    if style == 'lattice':
        step = depth / 2
        x = cx - hw - 20
        while x < cx + hw + 20:
            out.append(line([(x, top), (x + step, bot)], 1.4) + line([(x + step, top), (x, bot)], 1.4))
            x += step
    elif style == 'dots':
        x = cx - hw - 12
        while x < cx + hw + 20:
            out.append(dot(x, cy, 3.2, STAIN))
            x += 16
    else:
        out.append(f'<rect x="{n(cx - hw - 20)}" y="{n(cy - 5)}" width="{n(2 * hw + 40)}" height="10" fill="{STAIN}"/>')
    edge = bot if down else top
    sgn = 1 if down else -1
    count = int((2 * hw + 40) / 22)
    for i in range(count):
        x0 = cx - hw - 20 + i * 22
        out.append(f'<path d="M {n(x0)} {n(edge)} Q {n(x0 + 11)} {n(edge + sgn * 20)} {n(x0 + 22)} {n(edge)}" '
                   f'fill="none" stroke="{INK}" stroke-width="2"/>')
        out.append(dot(x0 + 11, edge + sgn * 17, 2.4))
    return ''.join(out)


def dots_along(pts, r=2.6):
    return ''.join(dot(x, y, r) for x, y in pts)


def chevrons(d, t0, t1, count=3):
    """chevrons pointing to the tip, stacked along a digit"""
    out = []
    for i in range(count):
        t = t0 + (t1 - t0) * i / max(1, count - 1)
        w = d.width(t) / 2 - 2
        out.append(line([d.at(t - 0.05, -w), d.at(t + 0.02, 0), d.at(t - 0.05, w)], 2.2))
    return ''.join(out)
