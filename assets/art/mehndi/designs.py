"""The ten henna designs of each limb, composed from the motifs of henna.py on the landmarks of the
model (its centre, its wrist or ankle band, its digits' axes), so each design sits on the skin the
body picture shows. design(limb, v) returns the SVG of design v (1..10), unclipped; the layer clips
it to the skin and leaves the nails bare.

  1 royal mandala    2 paisley and vine   3 floral vines     4 jaal net        5 arabic trail
  6 lotus            7 peacock            8 haath-phool      9 full bridal    10 sun and leaves
"""

import math

import henna as h


def _fingers(limb):
    return [d for d in limb.digits if d.name not in ('thumb',)]


def _main(limb):
    """the digit the big motifs climb: the middle finger, or the big toe"""
    return limb.digit('middle' if limb.name == 'hand' else 'big')


def _side(limb):
    return limb.digit('index' if limb.name == 'hand' else 'second')


def _cuff(limb, style='lattice'):
    cx, cy, hw, _ = limb.band
    # the hand's cuff hangs up onto the hand; the foot's hangs down over the instep
    return h.cuff(cx, cy - (14 if limb.name == 'hand' else -20), hw, 30, style, down=limb.name == 'foot')


def _wrist_garland(limb, f):
    """a row of small flowers strung on dots between the motif and the wrist or ankle band"""
    bx, by = _towards_band(limb, f)
    hw = limb.band[2] * 0.75
    out = [h.flower(bx + dx, by, 10, 5, 0, True) for dx in (-hw, 0, hw)]
    out.append(h.dots_along([(bx + dx, by) for dx in (-hw * 0.66, -hw * 0.33, hw * 0.33, hw * 0.66)], 2.8))
    return ''.join(out)


def _towards_band(limb, f):
    """a point a fraction f of the way from the centre to the band"""
    (cx, cy), (bx, by) = limb.centre, limb.band[:2]
    return cx + (bx - cx) * f, cy + (by - cy) * f


def royal_mandala(limb):
    cx, cy = limb.centre
    r = 80 if limb.name == 'hand' else 82
    out = [h.mandala(cx, cy, r, 12, 'classic')]
    out += [h.cap(d) for d in limb.digits]
    out += [h.band(d, 0.42 if limb.name == 'hand' else 0.4, 'dots') for d in _fingers(limb)]
    out.append(_cuff(limb))
    out.append(h.dots_along([_towards_band(limb, f) for f in (0.62, 0.7, 0.78)], 3.2))
    return ''.join(out)


def paisley_vine(limb):
    cx, cy = limb.centre
    if limb.name == 'hand':
        out = [h.paisley(cx - 6, cy + 10, 82, -28), h.paisley(cx + 58, cy + 84, 38, 150)]
        out += [h.flower(x, y, 15, 6, 10, True) for x, y in ((cx - 80, cy - 60), (cx + 60, cy - 40), (cx - 70, cy + 90))]
        out.append(h.dots_along([(cx - 100 + i * 14, cy + 128 - i * 4) for i in range(6)], 3))
        for d in (limb.digit('index'), limb.digit('middle')):
            out.append(h.vine([d.at(t) for t in (0.1, 0.3, 0.5, 0.7, 0.86)], 18))
        out += [h.flower(*limb.digit(n).at(0.08), 14, 5) for n in ('little', 'ring')]
        out += [h.cap(limb.digit(n), 0.8) for n in ('index', 'middle')]
        out.append(h.vine([limb.digit('thumb').at(t) for t in (0.15, 0.4, 0.65, 0.85)], 16))
    else:
        out = [h.paisley(cx + 4, cy - 14, 74, 195), h.paisley(cx - 60, cy + 70, 34, 20)]
        out += [h.flower(x, y, 13, 6, 10, True) for x, y in ((cx - 70, cy - 80), (cx + 70, cy + 40), (cx + 60, cy - 110))]
        out.append(h.vine([limb.digit('big').at(t) for t in (0.05, 0.3, 0.55, 0.78)], 16))
        out += [h.cap(limb.digit(n), 0.72) for n in ('big', 'second')]
        out += [h.flower(*limb.digit(n).at(0.35), 10, 5) for n in ('third', 'fourth', 'little')]
    out.append(_cuff(limb, 'dots'))
    return ''.join(out)


def floral_vines(limb):
    out = []
    for d in _fingers(limb):
        out.append(h.vine([d.at(t) for t in (0.12, 0.32, 0.52, 0.72, 0.9)], 15 if limb.name == 'hand' else 11))
        out.append(h.flower(*d.at(0.0), 15 if limb.name == 'hand' else 12, 6, filled=True))
    cx, cy = limb.centre
    cy += 10
    out.append(h.flower(cx, cy, 54, 8, 0, True))
    out.append(h.flower(cx, cy, 26, 8, 22.5, False))
    out.append(h.ring_of(cx, cy, 64, 16, lambda x, y, a: h.dot(x, y, 2.8)))
    for i in range(6):
        a = i * 60 + 30
        out.append(h.leaf(*h.pol(cx, cy, 70, a), 36, a))
        out.append(h.flower(*h.pol(cx, cy, 104, a - 30), 11, 5, 0, True))
    bx, by = _towards_band(limb, 0.7)
    out.append(h.vine([(bx - 60, by + 6), (bx - 20, by - 6), (bx + 20, by + 6), (bx + 60, by - 6)], 16, 1))
    if limb.name == 'hand':
        out.append(h.chevrons(limb.digit('thumb'), 0.3, 0.8, 3))
    return ''.join(out)


def jaal(limb):
    cx, cy = limb.centre
    r = 82 if limb.name == 'hand' else 74
    # the net round a bare ring holding a small flower, and a crown of petals round the net
    out = [h.lattice_disc(cx, cy, r, 15, hole=r * 0.36)]
    out.append(h.circle(cx, cy, r * 0.36, 2.4) + h.flower(cx, cy, r * 0.3, 8, 0, True))
    out.append(h.scallops(cx, cy, r * 0.36 + 5, 12, 3, 1.8))
    out += [h.petal(cx, cy, (i + 0.5) * 360 / 16, r + 10, r + 30, 8, h.SOFT if i % 2 else 'none', 1.8)
            for i in range(16)]
    out.append(h.ring_of(cx, cy, r + 36, 16, lambda x, y, a: h.dot(x, y, 2.8)))
    for d in _fingers(limb):
        out.append(h.band(d, 0.36, 'zigzag'))
        out.append(h.band(d, 0.6, 'dots'))
        out.append(h.cap(d, 0.8, 'line'))
    if limb.name == 'hand':
        out.append(h.band(limb.digit('thumb'), 0.45, 'zigzag'))
    out.append(_cuff(limb, 'lattice'))
    return ''.join(out)


def arabic_trail(limb):
    """big flowers and leaves along one diagonal, the Arabic way: bold and airy"""
    s = _side(limb)
    if limb.name == 'hand':
        # the first flower stays below the nail
        path = [s.at(0.68), s.at(0.36), s.at(0.0), (limb.centre[0] - 10, limb.centre[1] + 20),
                (limb.band[0] - 60, limb.band[1] - 40)]
    else:
        path = [(limb.band[0] + 50, limb.band[1] + 30), (limb.centre[0] + 30, limb.centre[1] - 40),
                (limb.centre[0] - 30, limb.centre[1] + 60), limb.digit('fourth').at(0.15), limb.digit('fourth').at(0.58)]
    out = [h.curve(path, 3.0)]
    sizes = (24, 38, 50, 38, 26)
    for (x, y), r in zip(path, sizes):
        out.append(h.flower(x, y, r * (0.8 if limb.name == 'foot' else 1), 7 if r > 25 else 5, 15, r > 25))
    for i in range(len(path) - 1):
        (x0, y0), (x1, y1) = path[i], path[i + 1]
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
        out.append(h.leaf(mx, my, 46, ang + 60) + h.leaf(mx, my, 40, ang - 60))
    out.append(h.cap(limb.digit('thumb' if limb.name == 'hand' else 'big'), 0.74))
    out.append(h.dots_along([(x + 24, y + 18) for x, y in path[1:-1]], 3.4))
    return ''.join(out)


def lotus(limb):
    cx, cy = limb.centre
    out = [h.mandala(cx, cy, 100 if limb.name == 'hand' else 88, 8, 'lotus')]
    for d in _fingers(limb):
        x, y = d.at(0.45)
        base = math.degrees(math.atan2(*d.dir[::-1]))
        out += [h.petal(x, y, base + a, 2, 18 if limb.name == 'hand' else 12, 6, h.SOFT, 1.6) for a in (-40, 0, 40)]
        out.append(h.cap(d, 0.8))
    out.append(_cuff(limb, 'band'))
    return ''.join(out)


def peacock(limb):
    cx, cy = limb.centre
    out = [h.peacock(cx + 4, cy + 30, 76 if limb.name == 'hand' else 70)]
    for d in _fingers(limb):
        out.append(h.chevrons(d, 0.35, 0.7, 3 if limb.name == 'hand' else 2))
        out.append(h.cap(d, 0.84, 'line'))
    out.append(_wrist_garland(limb, 0.6))
    out.append(_cuff(limb, 'lattice'))
    return ''.join(out)


def _chain(a, b, step):
    """a fine chain of henna dots on a line from a to b, as a haath-phool's links"""
    (x0, y0), (x1, y1) = a, b
    count = max(2, int(math.hypot(x1 - x0, y1 - y0) / step))
    pts = [(x0 + (x1 - x0) * i / count, y0 + (y1 - y0) * i / count) for i in range(count + 1)]
    return h.line([a, b], 1.4) + h.dots_along(pts[1:-1], 2.8)


def haath_phool(limb):
    """the jewel of that name drawn in henna: a medallion on the back of the hand or the instep, a chain
    to a small flower on every finger or toe, and a chain down to a bracelet at the wrist or ankle"""
    hand = limb.name == 'hand'
    cx, cy = limb.centre
    m = 56 if hand else 48
    out = [h.mandala(cx, cy, m, 10, 'classic')]
    for d in limb.digits:
        t = 0.45 if d.name == 'thumb' else (0.3 if hand else 0.36)
        x, y = d.at(t)
        r = 14 if hand else 11
        ang = math.atan2(y - cy, x - cx)
        start = (cx + math.cos(ang) * m * 1.42, cy + math.sin(ang) * m * 1.42)
        end = (x - math.cos(ang) * r, y - math.sin(ang) * r)
        out.append(_chain(start, end, 12 if hand else 10))
        # a small flower links the chain halfway
        out.append(h.flower((start[0] + end[0]) / 2, (start[1] + end[1]) / 2, 6 if hand else 5, 5, 0, True))
        out.append(h.flower(x, y, r, 6, 0, True))
        out.append(h.band(d, t + 0.1, 'dots'))
        out.append(h.cap(d, 0.72))
    bx, by, hw, _ = limb.band
    # the bracelet, and the two chains that hang it from the medallion
    wy = by + (-30 if hand else 34)
    for s in (-1, 1):
        a = (cx + s * m * 0.9, cy + (m * 1.1 if hand else -m * 1.1))
        out.append(_chain(a, (bx + s * hw * 0.45, wy), 12))
    out.append(h.flower(bx, wy, 16 if hand else 13, 8, 0, True))
    out.append(_cuff(limb, 'dots'))
    return ''.join(out)


def full_bridal(limb):
    cx, cy = limb.centre
    r = 118 if limb.name == 'hand' else 100
    out = [h.lattice_disc(cx, cy, r, 14, 45, True)]
    out.append(h.mandala(cx, cy, r * 0.62, 10, 'sun'))
    for d in limb.digits:
        out.append(h.band(d, 0.3, 'scallop'))
        out.append(h.band(d, 0.56, 'dots'))
        out.append(h.cap(d, 0.78))
    out.append(_cuff(limb, 'lattice'))
    bx, by, hw, _ = limb.band
    y = by + (-52 if limb.name == 'hand' else 56)
    out += [h.flower(bx + dx, y, 11, 5) for dx in (-hw * 0.7, 0, hw * 0.7)]
    return ''.join(out)


def sun_leaves(limb):
    cx, cy = limb.centre
    r = 62 if limb.name == 'hand' else 56
    out = [h.mandala(cx, cy, r, 10, 'sun')]
    for i in range(8):
        a = i * 45 + 22.5
        x, y = h.pol(cx, cy, r * 1.0, a)
        out.append(h.leaf(x, y, 52 if limb.name == 'hand' else 44, a, filled=True))
        out.append(h.dot(*h.pol(cx, cy, r * 1.0 + (60 if limb.name == 'hand' else 52), a), 3.4))
    for d in _fingers(limb):
        out.append(h.chevrons(d, 0.25, 0.65, 3 if limb.name == 'hand' else 2))
        out.append(h.dots_along([d.at(0.82)], 4))
    out.append(_wrist_garland(limb, 0.7))
    out.append(_cuff(limb, 'band'))
    return ''.join(out)


DESIGNS = [royal_mandala, paisley_vine, floral_vines, jaal, arabic_trail, lotus, peacock, haath_phool, full_bridal,
           sun_leaves]


def design(limb, v):
    return DESIGNS[int(v) - 1](limb)
