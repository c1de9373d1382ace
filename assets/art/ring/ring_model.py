"""The two rings of the ring level, each built from a band, a main stone and a setting, all drawn in
one frame: screen units (768 x 1024, y down), the ring standing upright in the box's cushion.

Ring 'bride' (the RS2_ pictures) is the delicate one: a slim band, round and fancy stones.
Ring 'groom' (the RS1_ pictures) is the bold one: a wide band, square and step-cut stones.

Each part is cut onto its own canvas centred on the point where the game places it, so the parts
line up by construction (see ring_part.py). band(r, v), stone(r, v) and setting(r, v) return
(defs, body); ids carry a 'j-' prefix.
"""

import math

import palette as pal
import svgkit as kit
from svgkit import num as n

AXIS_X = 384.0
RING_CY = 554.0     # the band's centre on the sheet (game y 470)
SLIT_Y = 616.0      # the cushion's slit (game y 408): the band below it sinks into the cushion

RINGS = {
    'bride': {'R': 108.0, 't': 17.0, 'stone_y': RING_CY - 108.0 - 44.0, 'stone_r': 51.0},
    'groom': {'R': 112.0, 't': 30.0, 'stone_y': RING_CY - 112.0 - 41.0, 'stone_r': 48.0},
}

METALS = {
    'gold': ('#FFF6C4', '#F4C03E', '#B87714', '#7A4C08', '#FFE58A'),
    'rose': ('#FFE6D8', '#EFA58C', '#B8634C', '#7A3A2A', '#FFD0BC'),
    'platinum': ('#FFFFFF', '#D6DCE6', '#8C96A8', '#4E5668', '#F4F7FB'),
}


ROSE_EDGE, SILVER_EDGE = '#52200F', '#2E3446'
"""the outlines of the pale metals: darker than their shades, so the band reads on the magenta lining"""


def metal_defs(prefix, metal):
    light, base, shade, edge, sheen = METALS[metal]
    return (kit.linear(f'{prefix}', [(0, light), (0.45, base), (1, shade)], 0, 0, 0.7, 1) +
            kit.linear(f'{prefix}H', [(0, shade), (0.5, sheen), (1, shade)], 0, 0, 1, 0) +
            kit.radial(f'{prefix}Ball', [(0, '#FFFFFF'), (0.35, light), (0.7, base), (1, shade)], 0.35, 0.3, 0.75))


def common_defs():
    return (metal_defs('j-gold', 'gold') + metal_defs('j-rose', 'rose') + metal_defs('j-plat', 'platinum') +
            kit.radial('j-diamond', [(0, '#FFFFFF'), (0.45, '#EEF8FF'), (0.8, '#BFE0F6'), (1, '#8CB8DC')], 0.35, 0.3, 0.8) +
            kit.linear('j-brushed', [(0, '#F6D77A'), (0.5, '#E2B04A'), (1, '#C7901E')], 0, 0, 1, 1) +
            kit.linear('j-slit', [(0, '#3A0A20', 0), (0.7, '#3A0A20', 0.35), (1, '#3A0A20', 0.6)]) +
            kit.blur('j-soft', 1.2) + kit.blur('j-soft3', 3))


def ring(r):
    return RINGS[r]


# ---- bands ---------------------------------------------------------------------------------------

def annulus(cx, cy, ro, ri):
    return (f'M {n(cx - ro)} {n(cy)} A {n(ro)} {n(ro)} 0 1 1 {n(cx + ro)} {n(cy)} A {n(ro)} {n(ro)} 0 1 1 {n(cx - ro)} {n(cy)} Z '
            f'M {n(cx - ri)} {n(cy)} A {n(ri)} {n(ri)} 0 1 0 {n(cx + ri)} {n(cy)} A {n(ri)} {n(ri)} 0 1 0 {n(cx - ri)} {n(cy)} Z')


def circle_d(cx, cy, r):
    return (f'M {n(cx - r)} {n(cy)} A {n(r)} {n(r)} 0 1 1 {n(cx + r)} {n(cy)} '
            f'A {n(r)} {n(r)} 0 1 1 {n(cx - r)} {n(cy)} Z')


def shaded_band(cx, cy, ro, ri, paint, edge, sheen_colour='#FFFFFF'):
    """a polished band: the metal, a shade on its lower right, a sheen on its upper left, and a dark
    edge wide enough to part even a pale metal from the box's magenta satin"""
    mid = (ro + ri) / 2
    w = ro - ri
    return (f'<path d="{annulus(cx, cy, ro, ri)}" fill="none" stroke="{edge}" stroke-width="4"/>'
            f'<path d="{annulus(cx, cy, ro, ri)}" fill="url(#{paint})" fill-rule="evenodd" stroke="{edge}" stroke-width="1.6"/>'
            f'<path d="M {n(cx + mid * math.cos(math.radians(-200)))} {n(cy + mid * math.sin(math.radians(-200)))} '
            f'A {n(mid)} {n(mid)} 0 0 1 {n(cx + mid * math.cos(math.radians(-80)))} {n(cy + mid * math.sin(math.radians(-80)))}" '
            f'fill="none" stroke="{sheen_colour}" stroke-width="{n(w * 0.32)}" stroke-linecap="round" opacity="0.75"/>'
            f'<path d="M {n(cx + mid * math.cos(math.radians(-10)))} {n(cy + mid * math.sin(math.radians(-10)))} '
            f'A {n(mid)} {n(mid)} 0 0 1 {n(cx + mid * math.cos(math.radians(80)))} {n(cy + mid * math.sin(math.radians(80)))}" '
            f'fill="none" stroke="{edge}" stroke-width="{n(w * 0.34)}" stroke-linecap="round" opacity="0.22"/>'
            # the inner edge catches a thin bright line
            f'<path d="M {n(cx - ri * 0.7)} {n(cy - ri * 0.7)} A {n(ri + 1)} {n(ri + 1)} 0 0 1 {n(cx + ri * 0.7)} {n(cy - ri * 0.7)}" '
            f'fill="none" stroke="#FFFFFF" stroke-width="1.2" opacity="0.6"/>')


def milgrain(cx, cy, r, count, colour, size):
    return ''.join(f'<circle cx="{n(cx + r * math.cos(2 * math.pi * i / count))}" cy="{n(cy + r * math.sin(2 * math.pi * i / count))}" '
                   f'r="{n(size)}" fill="{colour}"/>' for i in range(count))


def around_band(cx, cy, rr, count, a0=0.0, a1=360.0):
    """count points (x, y, angle in degrees) spread evenly on a circle of radius rr"""
    out = []
    for i in range(count):
        a = a0 + (a1 - a0) * (i + 0.5) / count
        t = math.radians(a)
        out.append((cx + rr * math.cos(t), cy + rr * math.sin(t), a))
    return out


def slit_shade(cx, cy, R, ri):
    """the band darkens where it sinks into the cushion's slit, as if the satin closed round it"""
    return (f'<clipPath id="j-bandclip"><path d="{annulus(cx, cy, R + 1, ri - 1)}" clip-rule="evenodd"/></clipPath>'
            f'<rect x="{n(cx - R - 2)}" y="{n(SLIT_Y - 30)}" width="{n(2 * R + 4)}" height="34" fill="url(#j-slit)" '
            'clip-path="url(#j-bandclip)"/>')


# The bride's slim bands.

def milgrain_gold(cx, cy, R, ri):
    """polished yellow gold edged on both rims with a row of tiny beads, a fine line down its middle"""
    t = R - ri
    return (shaded_band(cx, cy, R, ri, 'j-gold', '#7A4C08') +
            f'<path d="{circle_d(cx, cy, ri + t / 2)}" fill="none" stroke="#B87714" stroke-width="1.2" opacity="0.8"/>' +
            milgrain(cx, cy, R - 2.2, 130, '#FFF6C4', 1.25) + milgrain(cx, cy, R - 2.2, 130, '#7A4C08', 0.45) +
            milgrain(cx, cy, ri + 2.2, 110, '#FFE58A', 1.2))


def rose_wave(cx, cy, R, ri):
    """rose gold with a white-gold ribbon waving round its middle, a dot of light in every bay"""
    t, mid = R - ri, (R + ri) / 2
    waves = 22
    pts = []
    for i in range(waves * 16 + 1):
        a = 2 * math.pi * i / (waves * 16)
        rr = mid + t * 0.27 * math.sin(a * waves)
        pts.append(f'{n(cx + rr * math.cos(a))} {n(cy + rr * math.sin(a))}')
    wave = 'M ' + ' L '.join(pts) + ' Z'
    dots = []
    for k in range(waves * 2):
        a = (math.pi / 2 + k * math.pi) / waves          # a crest of the wave, the bay opposite it
        rr = mid - t * 0.3 * (1 if k % 2 == 0 else -1)
        dots.append(f'<circle cx="{n(cx + rr * math.cos(a))}" cy="{n(cy + rr * math.sin(a))}" r="1.5" fill="#FFF0E8"/>')
    dots = ''.join(dots)
    return (shaded_band(cx, cy, R, ri, 'j-rose', ROSE_EDGE, '#FFF0E8') +
            f'<path d="{wave}" fill="none" stroke="#7A3A2A" stroke-width="5"/>'
            f'<path d="{wave}" fill="none" stroke="url(#j-platH)" stroke-width="3.2"/>' + dots)


def platinum_vine(cx, cy, R, ri):
    """platinum engraved with a running vine: a curling stem and pairs of little leaves all round"""
    t, mid = R - ri, (R + ri) / 2
    count = 26
    out = [shaded_band(cx, cy, R, ri, 'j-plat', SILVER_EDGE)]
    leaves = []
    for i, (x, y, a) in enumerate(around_band(cx, cy, mid, count)):
        side = 1 if i % 2 else -1
        lx, ly = cx + (mid + side * t * 0.2) * math.cos(math.radians(a + 3)), cy + (mid + side * t * 0.2) * math.sin(math.radians(a + 3))
        leaves.append(f'<ellipse cx="{n(lx)}" cy="{n(ly)}" rx="{n(t * 0.28)}" ry="{n(t * 0.13)}" '
                      f'transform="rotate({n(a + 90 + side * 35)} {n(lx)} {n(ly)})"/>')
    stem = []
    for i in range(count * 12 + 1):
        aa = 2 * math.pi * i / (count * 12)
        rr = mid + t * 0.12 * math.sin(aa * count / 2)
        stem.append(f'{n(cx + rr * math.cos(aa))} {n(cy + rr * math.sin(aa))}')
    out.append(f'<path d="M {" L ".join(stem)} Z" fill="none" stroke="#5A6478" stroke-width="1.3"/>')
    out.append(f'<g fill="#6E7890" stroke="#FFFFFF" stroke-width="0.6" stroke-opacity="0.7">{"".join(leaves)}</g>')
    return ''.join(out)


# The groom's wide bands.

def brushed_flat(cx, cy, R, ri):
    """a wide flat gold band: a brushed, satin-finished middle between two polished rails"""
    t = R - ri
    a_in, a_out = ri + t * 0.26, R - t * 0.26
    lines = ''.join(f'<path d="M {n(cx + a_in * math.cos(a))} {n(cy + a_in * math.sin(a))} L {n(cx + a_out * math.cos(a))} '
                    f'{n(cy + a_out * math.sin(a))}" stroke="{"#FFF3B8" if i % 2 else "#B87714"}" stroke-width="0.8" opacity="0.55"/>'
                    for i, a in enumerate(i * math.pi / 110 for i in range(220)))
    return (shaded_band(cx, cy, R, ri, 'j-gold', '#7A4C08') +
            f'<path d="{annulus(cx, cy, a_out, a_in)}" fill="url(#j-brushed)" fill-rule="evenodd"/>' + lines +
            ''.join(f'<path d="{circle_d(cx, cy, rr)}" fill="none" stroke="#7A4C08" stroke-width="2"/>'
                    f'<path d="{circle_d(cx, cy, rr + 1.6)}" fill="none" stroke="#FFF6C4" stroke-width="1.2"/>' for rr in (a_in, a_out)))


def rose_braid(cx, cy, R, ri):
    """three strands of rose gold plaited round the band: a herringbone of strands, the outer row
    leaning one way and the inner row the other, each row half a step behind the other"""
    t, mid = R - ri, (R + ri) / 2
    count = 32
    out = [f'<path d="{annulus(cx, cy, R - 1, ri + 1)}" fill="none" stroke="{ROSE_EDGE}" stroke-width="4"/>'
           f'<path d="{annulus(cx, cy, R - 1, ri + 1)}" fill="#6E3426" fill-rule="evenodd"/>']
    for row, (off, lean, shift) in enumerate(((0.25, 42, 0.0), (-0.25, -42, 0.5))):
        for x, y, a in around_band(cx, cy, mid + off * t, count, 360 * shift / count, 360 + 360 * shift / count):
            out.append(f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="{n(t * 0.46)}" ry="{n(t * 0.19)}" fill="url(#j-roseBall)" '
                       f'stroke="#6E3426" stroke-width="1.2" transform="rotate({n(a + 90 + lean)} {n(x)} {n(y)})"/>')
    out.append(f'<path d="{circle_d(cx, cy, R - 1.2)}" fill="none" stroke="{ROSE_EDGE}" stroke-width="2.4"/>'
               f'<path d="{circle_d(cx, cy, ri + 1.2)}" fill="none" stroke="{ROSE_EDGE}" stroke-width="2.4"/>')
    out.append(f'<path d="M {n(cx - mid * 0.94)} {n(cy - mid * 0.34)} A {n(mid)} {n(mid)} 0 0 1 {n(cx - mid * 0.2)} {n(cy - mid * 0.98)}" '
               'fill="none" stroke="#FFFFFF" stroke-width="2.4" opacity="0.45" stroke-linecap="round"/>')
    return ''.join(out)


def channel_platinum(cx, cy, R, ri):
    """platinum with a channel of square-cut diamonds set all the way round between two rails"""
    t, mid = R - ri, (R + ri) / 2
    out = [shaded_band(cx, cy, R, ri, 'j-plat', SILVER_EDGE),
           f'<path d="{annulus(cx, cy, mid + t * 0.3, mid - t * 0.3)}" fill="#4E5668" fill-rule="evenodd"/>']
    count = 34
    s = t * 0.26
    for x, y, a in around_band(cx, cy, mid, count):
        out.append(f'<g transform="rotate({n(a + 90)} {n(x)} {n(y)})">'
                   f'<rect x="{n(x - s)}" y="{n(y - s)}" width="{n(2 * s)}" height="{n(2 * s)}" fill="url(#j-diamond)" stroke="#5E8FB8" stroke-width="0.8"/>'
                   f'<path d="M {n(x - s)} {n(y - s)} L {n(x + s)} {n(y + s)} M {n(x + s)} {n(y - s)} L {n(x - s)} {n(y + s)}" stroke="#9CC6E8" stroke-width="0.6"/>'
                   f'<rect x="{n(x - s * 0.45)}" y="{n(y - s * 0.45)}" width="{n(s * 0.9)}" height="{n(s * 0.9)}" fill="#FFFFFF" opacity="0.6"/></g>')
    return ''.join(out)


def double_band(cx, cy, R, ri):
    """two bands side by side, yellow gold outside and white gold inside, joined by little diamonds"""
    t = R - ri
    split = ri + t * 0.5
    out = [shaded_band(cx, cy, R, split + 2, 'j-gold', '#7A4C08'),
           shaded_band(cx, cy, split - 2, ri, 'j-plat', SILVER_EDGE, '#FFFFFF'),
           f'<path d="{annulus(cx, cy, split + 2, split - 2)}" fill="#3A2A10" fill-rule="evenodd" opacity="0.7"/>']
    for x, y, a in around_band(cx, cy, split, 18):
        out.append(small_diamond(x, y, 3.6))
    return ''.join(out)


def knurled_gold(cx, cy, R, ri):
    """gold engraved with a criss-cross of fine grooves between two polished edges"""
    t = R - ri
    a_in, a_out = ri + t * 0.18, R - t * 0.18
    grooves = []
    count = 64
    for i in range(count):
        a0 = 2 * math.pi * i / count
        for sign in (1, -1):
            a1 = a0 + sign * 2 * math.pi / count * 1.6
            grooves.append(f'M {n(cx + a_in * math.cos(a0))} {n(cy + a_in * math.sin(a0))} '
                           f'L {n(cx + a_out * math.cos(a1))} {n(cy + a_out * math.sin(a1))}')
    return (shaded_band(cx, cy, R, ri, 'j-gold', '#7A4C08') +
            f'<clipPath id="j-knurl"><path d="{annulus(cx, cy, a_out, a_in)}" clip-rule="evenodd"/></clipPath>'
            f'<g clip-path="url(#j-knurl)"><path d="{" ".join(grooves)}" stroke="#8A5A10" stroke-width="1.4" opacity="0.75"/>'
            f'<path d="{" ".join(grooves)}" stroke="#FFF3B8" stroke-width="0.7" opacity="0.6" transform="translate(0.8 -0.8)"/></g>'
            + ''.join(f'<path d="{circle_d(cx, cy, rr)}" fill="none" stroke="#7A4C08" stroke-width="1.8"/>' for rr in (a_in, a_out)))


def fluted_gold(cx, cy, R, ri):
    """gold cut all round with deep flutes, like the milled edge of a coin"""
    t = R - ri
    out = [shaded_band(cx, cy, R, ri, 'j-gold', '#7A4C08')]
    count = 56
    for x, y, a in around_band(cx, cy, (R + ri) / 2, count):
        out.append(f'<rect x="{n(x - 1.8)}" y="{n(y - t * 0.36)}" width="3.6" height="{n(t * 0.72)}" rx="1.8" fill="#9A6410" '
                   f'transform="rotate({n(a + 90)} {n(x)} {n(y)})" opacity="0.8"/>'
                   f'<rect x="{n(x + 1.6)}" y="{n(y - t * 0.32)}" width="1.4" height="{n(t * 0.64)}" rx="0.7" fill="#FFF6C4" '
                   f'transform="rotate({n(a + 90)} {n(x)} {n(y)})" opacity="0.8"/>')
    return ''.join(out)


BANDS = {
    'bride': {1: milgrain_gold, 2: rose_wave, 3: platinum_vine,
              4: lambda cx, cy, R, ri: twisted(cx, cy, R, ri, 30),
              5: lambda cx, cy, R, ri: filigree(cx, cy, R, ri, False),
              6: lambda cx, cy, R, ri: beaded(cx, cy, R, ri, False)},
    'groom': {1: brushed_flat, 2: rose_braid, 3: channel_platinum, 4: double_band, 5: knurled_gold, 6: fluted_gold},
}


def band(r, v, in_box=True):
    """band v of ring r: every band its own design, none shared between the two rings; in_box shades
    it where it sinks into the cushion (a thumbnail shows the band on its own)"""
    g = ring(r)
    cx, cy, R, t = AXIS_X, RING_CY, g['R'], g['t']
    body = BANDS[r][int(v)](cx, cy, R, R - t)
    return common_defs(), body + (slit_shade(cx, cy, R, R - t) if in_box else '')


def twisted(cx, cy, R, ri, turns):
    """two strands, gold and white gold, crossing over each other in turn"""
    mid, amp = (R + ri) / 2, (R - ri) / 2
    out = [f'<path d="{annulus(cx, cy, R - 1, ri + 1)}" fill="#7A4C08" fill-rule="evenodd" opacity="0.85"/>']
    steps = turns * 2
    strands = (('j-goldBall', '#7A4C08'), ('j-platBall', '#4E5668'))
    for i in range(steps):
        # on each step one strand runs outside-in over the other, which runs inside-out beneath it
        order = (i % 2, 1 - i % 2)
        for layer, strand in enumerate(order):
            paint, edge = strands[strand]
            a0 = 2 * math.pi * (i - 0.08) / steps
            a1 = 2 * math.pi * (i + 1.08) / steps
            sign = 1 if (strand + i) % 2 == 0 else -1
            pts = []
            for k in range(9):
                a = a0 + (a1 - a0) * k / 8
                rr = mid + amp * 0.62 * math.cos(math.pi * k / 8) * sign
                pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
            d = 'M ' + ' L '.join(f'{n(x)} {n(y)}' for x, y in pts)
            width = amp * 1.0
            out.append(f'<path d="{d}" fill="none" stroke="{edge}" stroke-width="{n(width + 2.2)}" stroke-linecap="round" stroke-linejoin="round"/>'
                       f'<path d="{d}" fill="none" stroke="url(#{paint})" stroke-width="{n(width)}" stroke-linecap="round" stroke-linejoin="round"/>')
    out.append(f'<path d="M {n(cx - mid * 0.94)} {n(cy - mid * 0.34)} A {n(mid)} {n(mid)} 0 0 1 {n(cx - mid * 0.2)} {n(cy - mid * 0.98)}" '
               'fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.55" stroke-linecap="round"/>')
    return ''.join(out)


def filigree(cx, cy, R, ri, bold):
    mid = (R + ri) / 2
    t = R - ri
    count = 22 if bold else 28
    holes = []
    for i in range(count):
        a = 2 * math.pi * (i + 0.5) / count
        x, y = cx + mid * math.cos(a), cy + mid * math.sin(a)
        rot = math.degrees(a) + 90
        hw, hh = t * 0.22, t * 0.3
        # a teardrop and a round hole between scrolls
        holes.append(f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)})">'
                     f'<path d="M {n(-hw * 1.6)} 0 C {n(-hw * 1.6)} {n(-hh)} {n(-hw * 0.2)} {n(-hh)} 0 0 C {n(-hw * 0.2)} {n(hh)} '
                     f'{n(-hw * 1.6)} {n(hh)} {n(-hw * 1.6)} 0 Z"/>'
                     f'<path d="M {n(hw * 1.6)} 0 C {n(hw * 1.6)} {n(-hh)} {n(hw * 0.2)} {n(-hh)} 0 0 C {n(hw * 0.2)} {n(hh)} '
                     f'{n(hw * 1.6)} {n(hh)} {n(hw * 1.6)} 0 Z"/></g>')
    mask = (f'<mask id="j-fmask" maskUnits="userSpaceOnUse" x="0" y="0" width="768" height="1024">'
            f'<rect width="768" height="1024" fill="#FFFFFF"/><g fill="#000000">{"".join(holes)}</g></mask>')
    dots = ''.join(f'<circle cx="{n(cx + mid * math.cos(2 * math.pi * i / count))}" cy="{n(cy + mid * math.sin(2 * math.pi * i / count))}" '
                   f'r="{n(t * 0.12)}" fill="url(#j-goldBall)" stroke="#7A4C08" stroke-width="0.6"/>' for i in range(count))
    return (mask + f'<g mask="url(#j-fmask)">{shaded_band(cx, cy, R, ri, "j-gold", "#7A4C08")}</g>'
            f'<path d="{circle_d(cx, cy, R - 1.6)}" fill="none" stroke="#FFF3B8" stroke-width="1.4" opacity="0.8"/>'
            f'<path d="{circle_d(cx, cy, ri + 1.6)}" fill="none" stroke="#B87714" stroke-width="1.4"/>' + dots)


def beaded(cx, cy, R, ri, bold):
    mid, t = (R + ri) / 2, R - ri
    out = []
    if bold:
        out.append(shaded_band(cx, cy, R - t * 0.22, ri + t * 0.22, 'j-gold', '#7A4C08'))
        for rr in (R - t * 0.12, ri + t * 0.12):
            count = int(2 * math.pi * rr / (t * 0.26))
            out.append(''.join(f'<circle cx="{n(cx + rr * math.cos(2 * math.pi * i / count))}" cy="{n(cy + rr * math.sin(2 * math.pi * i / count))}" '
                               f'r="{n(t * 0.13)}" fill="url(#j-goldBall)" stroke="#7A4C08" stroke-width="0.7"/>' for i in range(count)))
    else:
        out.append(f'<path d="{annulus(cx, cy, R - 3, ri + 3)}" fill="#8A5A10" fill-rule="evenodd"/>')
        count = int(2 * math.pi * mid / (t * 0.92))
        out.append(''.join(f'<circle cx="{n(cx + mid * math.cos(2 * math.pi * i / count))}" cy="{n(cy + mid * math.sin(2 * math.pi * i / count))}" '
                           f'r="{n(t * 0.52)}" fill="url(#j-goldBall)" stroke="#7A4C08" stroke-width="0.9"/>' for i in range(count)))
    return ''.join(out)


# ---- stones --------------------------------------------------------------------------------------

STONES = {
    'bride': {1: ('ruby', ('#FFB0C0', '#E0264A', '#8E0F2B', '#6A0A20')),
              2: ('emerald', ('#B8F5D6', '#21A369', '#0C5A37', '#083D26')),
              3: ('diamond', ('#FFFFFF', '#E6F4FF', '#9CC6E8', '#5E8FB8')),
              4: ('sapphire', ('#9FC0FF', '#2F5BD6', '#142C80', '#0E1E5A')),
              5: ('pink heart', ('#FFD0E4', '#FF6FA8', '#C2185B', '#8E0F40')),
              6: ('pearl', pal.PEARL)},
    'groom': {1: ('cushion ruby', ('#FF9CB0', '#D81E44', '#7E0A24', '#5E0618')),
              2: ('step-cut emerald', ('#B8F5D6', '#21A369', '#0C5A37', '#083D26')),
              3: ('princess diamond', ('#FFFFFF', '#E6F4FF', '#9CC6E8', '#5E8FB8')),
              4: ('trillion citrine', ('#FFF1A8', '#F5B316', '#B86E08', '#7A4A06')),
              5: ('lapis signet', ('#8FB4FF', '#2F5BD6', '#142C80', '#0B1850')),
              6: ('hexagon amethyst', ('#E6C4FF', '#9A48D8', '#5A1E8E', '#3E1262'))},
}


def stone_paint(r, v):
    light, base, shade, edge = STONES[r][int(v)][1]
    return (kit.radial('j-stone', [(0, light), (0.5, base), (1, shade)], 0.35, 0.3, 0.85) +
            kit.linear('j-facetL', [(0, '#FFFFFF', 0.75), (1, light, 0.2)]) +
            kit.linear('j-facetD', [(0, shade, 0.2), (1, shade, 0.85)])), edge


def facets_round(cx, cy, r, edge, count=8):
    """a brilliant seen from above: a table, star facets, and the girdle"""
    tr = r * (0.52 if count == 8 else 0.6)
    step = 2 * math.pi / count
    table = [(cx + tr * math.cos(step / 2 + i * step), cy + tr * math.sin(step / 2 + i * step)) for i in range(count)]
    girdle = [(cx + r * math.cos(i * step), cy + r * math.sin(i * step)) for i in range(count)]
    out = [f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" fill="url(#j-stone)" stroke="{edge}" stroke-width="1.6"/>']
    for i in range(count):
        a, b = table[i], table[(i + 1) % count]
        g = girdle[(i + 1) % count]
        ang = math.degrees(step * (i + 1)) % 360
        paint = 'j-facetL' if 170 < ang < 280 else ('j-facetD' if ang < 100 else None)
        fill = f'url(#{paint})' if paint else 'none'
        out.append(f'<path d="M {n(a[0])} {n(a[1])} L {n(g[0])} {n(g[1])} L {n(b[0])} {n(b[1])} Z" fill="{fill}" '
                   f'stroke="{edge}" stroke-width="0.8" stroke-opacity="0.55"/>')
    out.append(f'<path d="M {" L ".join(f"{n(x)} {n(y)}" for x, y in table)} Z" fill="#FFFFFF" fill-opacity="0.18" '
               f'stroke="{edge}" stroke-width="0.9" stroke-opacity="0.6"/>')
    return ''.join(out)


def facets_poly(pts, centre, edge, inset=0.55):
    """a step- or cushion-cut stone: outline pts, a table inset towards centre, facets between"""
    cx, cy = centre
    table = [(cx + (x - cx) * inset, cy + (y - cy) * inset) for x, y in pts]
    out = [f'<path d="M {" L ".join(f"{n(x)} {n(y)}" for x, y in pts)} Z" fill="url(#j-stone)" stroke="{edge}" stroke-width="1.6" stroke-linejoin="round"/>']
    k = len(pts)
    for i in range(k):
        a, b = pts[i], pts[(i + 1) % k]
        c, d = table[(i + 1) % k], table[i]
        side = (a[0] + b[0]) / 2 - cx, (a[1] + b[1]) / 2 - cy
        paint = 'j-facetL' if side[0] < -1 or side[1] < -1 else 'j-facetD'
        out.append(f'<path d="M {n(a[0])} {n(a[1])} L {n(b[0])} {n(b[1])} L {n(c[0])} {n(c[1])} L {n(d[0])} {n(d[1])} Z" '
                   f'fill="url(#{paint})" stroke="{edge}" stroke-width="0.8" stroke-opacity="0.55" stroke-linejoin="round"/>')
    out.append(f'<path d="M {" L ".join(f"{n(x)} {n(y)}" for x, y in table)} Z" fill="#FFFFFF" fill-opacity="0.2" '
               f'stroke="{edge}" stroke-width="0.9" stroke-opacity="0.6"/>')
    return ''.join(out)


def glint(x, y, s):
    return kit.twinkle(x, y, s, opacity=1.0) + f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(2.2 * s)}" fill="#FFFFFF"/>'


def collet(cx, cy, w, h, metal='j-gold', edge='#7A4C08'):
    """the small cup the stone sits in, resting on the band"""
    return (f'<path d="M {n(cx - w / 2)} {n(cy)} L {n(cx + w / 2)} {n(cy)} L {n(cx + w * 0.28)} {n(cy + h)} '
            f'L {n(cx - w * 0.28)} {n(cy + h)} Z" fill="url(#{metal}H)" stroke="{edge}" stroke-width="1.4" stroke-linejoin="round"/>'
            f'<path d="M {n(cx - w * 0.4)} {n(cy + 3)} L {n(cx + w * 0.4)} {n(cy + 3)}" stroke="#FFFFFF" stroke-width="1.2" opacity="0.6"/>')


def heart_d(cx, cy, r):
    s = r / 20
    return (f'M {n(cx)} {n(cy + 20 * s)} C {n(cx - 28 * s)} {n(cy + 2 * s)} {n(cx - 26 * s)} {n(cy - 22 * s)} {n(cx - 11 * s)} {n(cy - 20 * s)} '
            f'C {n(cx - 4 * s)} {n(cy - 19 * s)} {n(cx)} {n(cy - 13 * s)} {n(cx)} {n(cy - 9 * s)} '
            f'C {n(cx)} {n(cy - 13 * s)} {n(cx + 4 * s)} {n(cy - 19 * s)} {n(cx + 11 * s)} {n(cy - 20 * s)} '
            f'C {n(cx + 26 * s)} {n(cy - 22 * s)} {n(cx + 28 * s)} {n(cy + 2 * s)} {n(cx)} {n(cy + 20 * s)} Z')


def stone(r, v):
    """stone v of ring r on its own, with no cup of its own: it sits on the band's top, and the chosen
    setting draws what holds it (the bride's round stones bring the claw tips over their rims, which
    no setting under them could draw). The bride's stones are round and fancy, the groom's square-cut, bold
    and angular; no shape is shared between the two rings."""
    g = ring(r)
    cx, cy, sr = AXIS_X, g['stone_y'], g['stone_r']
    v = int(v)
    defs, edge = stone_paint(r, v)
    out = [f'<ellipse cx="{n(cx + 2)}" cy="{n(cy + sr * 0.96)}" rx="{n(sr * 0.62)}" ry="{n(sr * 0.14)}" fill="#2A0A14" '
           'opacity="0.3" filter="url(#j-soft3)"/>']
    shine = True
    if r == 'bride':
        if v == 6:      # a pearl, its own soft lustre instead of facets
            rr = sr * 0.92
            out.append(f'<circle cx="{n(cx)}" cy="{n(cy + sr - rr)}" r="{n(rr)}" fill="url(#j-stone)" stroke="{edge}" stroke-width="1.6"/>'
                       f'<ellipse cx="{n(cx + rr * 0.2)}" cy="{n(cy + sr - rr + rr * 0.45)}" rx="{n(rr * 0.6)}" ry="{n(rr * 0.3)}" fill="#F6D8C8" opacity="0.45"/>'
                       f'<ellipse cx="{n(cx - rr * 0.35)}" cy="{n(cy + sr - rr - rr * 0.4)}" rx="{n(rr * 0.28)}" ry="{n(rr * 0.18)}" fill="#FFFFFF" '
                       f'transform="rotate(-30 {n(cx - rr * 0.35)} {n(cy + sr - rr - rr * 0.4)})"/>'
                       f'<circle cx="{n(cx + rr * 0.4)}" cy="{n(cy + sr - rr - rr * 0.1)}" r="{n(rr * 0.55)}" fill="#FFE0F0" opacity="0.18"/>')
            return defs + common_defs(), ''.join(out)
        if v == 5:      # a heart
            d = heart_d(cx, cy + 2, sr * 1.05)
            out.append(f'<path d="{d}" fill="url(#j-stone)" stroke="{edge}" stroke-width="1.6" stroke-linejoin="round"/>'
                       f'<path d="{heart_d(cx, cy + 2, sr * 0.6)}" fill="#FFFFFF" fill-opacity="0.18" stroke="{edge}" stroke-width="0.9" stroke-opacity="0.6"/>'
                       f'<path d="M {n(cx)} {n(cy - 7)} L {n(cx)} {n(cy + 22)} M {n(cx - 22)} {n(cy - 6)} L {n(cx - 11)} {n(cy + 2)} '
                       f'M {n(cx + 22)} {n(cy - 6)} L {n(cx + 11)} {n(cy + 2)}" stroke="{edge}" stroke-width="0.9" opacity="0.5"/>'
                       f'<path d="M {n(cx - 20)} {n(cy - 8)} C {n(cx - 18)} {n(cy - 18)} {n(cx - 10)} {n(cy - 20)} {n(cx - 5)} {n(cy - 16)}" '
                       'fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.8"/>')
            out.append(glint(cx + sr * 0.4, cy - sr * 0.5, 0.8))
            return defs + common_defs(), ''.join(out)
        if v == 2:      # an oval emerald, upright
            pts = [(cx + sr * 0.8 * math.cos(a), cy + sr * 1.08 * math.sin(a)) for a in [i * math.pi / 6 for i in range(12)]]
            out.append(facets_poly(pts, (cx, cy), edge, 0.5))
        elif v == 4:    # a pear-shaped sapphire, its point up
            pts = []
            for i in range(14):
                t = 2 * math.pi * i / 14
                pts.append((cx + sr * 0.86 * math.sin(t) * (1 - 0.55 * max(0.0, math.cos(t)) ** 1.5),
                            cy - sr * 1.05 * math.cos(t) * (1.0 if math.cos(t) > 0 else 0.8) + sr * 0.12))
            out.append(facets_poly(pts, (cx, cy + sr * 0.15), edge, 0.5))
        elif v == 3:    # a twelve-facet brilliant diamond
            out.append(facets_round(cx, cy, sr, edge, 12))
            out.append(claw_tips(cx, cy, sr))
        else:           # a round ruby
            out.append(facets_round(cx, cy, sr, edge))
            out.append(claw_tips(cx, cy, sr))
    else:
        if v == 1:      # a cushion-cut ruby: a square with soft, rounded sides
            out.append(facets_poly(cushion_pts(cx, cy, sr * 1.02, 0.35), (cx, cy), edge, 0.55))
        elif v == 2:    # a step-cut emerald: an octagon with cut corners, in steps
            w, h, c = sr * 1.1, sr * 0.9, sr * 0.3
            pts = [(cx - w + c, cy - h), (cx + w - c, cy - h), (cx + w, cy - h + c), (cx + w, cy + h - c),
                   (cx + w - c, cy + h), (cx - w + c, cy + h), (cx - w, cy + h - c), (cx - w, cy - h + c)]
            out.append(facets_poly(pts, (cx, cy), edge, 0.62))
            out.append(facets_poly([(cx + (x - cx) * 0.62, cy + (y - cy) * 0.62) for x, y in pts], (cx, cy), edge, 0.7))
        elif v == 3:    # a princess-cut diamond: a square, its facets crossing from corner to corner
            s = sr * 0.97
            pts = [(cx - s, cy - s), (cx + s, cy - s), (cx + s, cy + s), (cx - s, cy + s)]
            out.append(facets_poly(pts, (cx, cy), edge, 0.5))
            out.append(f'<path d="M {n(cx - s)} {n(cy - s)} L {n(cx + s)} {n(cy + s)} M {n(cx + s)} {n(cy - s)} L {n(cx - s)} {n(cy + s)}" '
                       f'stroke="{edge}" stroke-width="0.8" opacity="0.35"/>')
        elif v == 4:    # a trillion citrine: a triangle with gently curved sides, its point down on the band
            k = sr * 1.22
            corners = [(cx - k, cy - k * 0.62), (cx + k, cy - k * 0.62), (cx, cy + sr)]
            pts = []
            for i in range(3):
                (x0, y0), (x1, y1) = corners[i], corners[(i + 1) % 3]
                mx, my = (x0 + x1) / 2, (y0 + y1) / 2
                ox, oy = mx - cx, my - (cy - sr * 0.1)
                for j in range(4):
                    t = j / 4
                    bulge = 0.16 * math.sin(math.pi * t)
                    pts.append((x0 + (x1 - x0) * t + ox * bulge, y0 + (y1 - y0) * t + oy * bulge))
            out.append(facets_poly(pts, (cx, cy - sr * 0.12), edge, 0.5))
        elif v == 5:    # a lapis signet: a broad royal-blue tablet inlaid with a gold star
            w, h = sr * 1.12, sr * 0.98
            out.append(f'<rect x="{n(cx - w)}" y="{n(cy - h + sr - h)}" width="{n(2 * w)}" height="{n(2 * h)}" rx="{n(sr * 0.28)}" '
                       f'fill="url(#j-stone)" stroke="{edge}" stroke-width="1.8"/>'
                       f'<rect x="{n(cx - w + 5)}" y="{n(cy - h + sr - h + 5)}" width="{n(2 * w - 10)}" height="{n(2 * h - 10)}" rx="{n(sr * 0.2)}" '
                       'fill="none" stroke="#F4C03E" stroke-width="2.2"/>'
                       f'<path d="{star_d(cx, cy + sr - h, sr * 0.55)}" fill="url(#j-gold)" stroke="#7A4C08" stroke-width="1.4" stroke-linejoin="round"/>'
                       f'<path d="M {n(cx - w + 8)} {n(cy + sr - 2 * h + 10)} L {n(cx - w * 0.2)} {n(cy + sr - 2 * h + 10)}" '
                       'stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.45"/>')
            out.append(glint(cx + w * 0.55, cy + sr - 2 * h + 9, 0.75))
            shine = False
        else:           # a hexagon amethyst, flat side down
            pts = [(cx + sr * 1.08 * math.cos(math.radians(a)), cy + sr * 1.0 * math.sin(math.radians(a)))
                   for a in (0, 60, 120, 180, 240, 300)]
            pts = [(x, y + sr * 0.02) for x, y in pts]
            out.append(facets_poly(pts, (cx, cy), edge, 0.55))
    if shine:
        # one white glint and the light catching the upper left facets
        out.append(f'<path d="M {n(cx - sr * 0.62)} {n(cy - sr * 0.1)} C {n(cx - sr * 0.6)} {n(cy - sr * 0.5)} {n(cx - sr * 0.3)} {n(cy - sr * 0.68)} '
                   f'{n(cx)} {n(cy - sr * 0.68)}" fill="none" stroke="#FFFFFF" stroke-width="2.6" stroke-linecap="round" opacity="0.7"/>')
        out.append(glint(cx + sr * 0.42, cy - sr * 0.48, 0.85))
    return defs + common_defs(), ''.join(out)


def claw_tips(cx, cy, sr, count=6):
    """the gold tips of the claws that grip a round stone, bent over its rim: drawn with the stone,
    since every setting lies under it, so whichever setting holds it the stone looks held"""
    out = []
    for i in range(count):
        a = math.radians(-90 + 360.0 * (i + 0.5) / count)
        ca, sa = math.cos(a), math.sin(a)
        x, y = cx + sr * ca, cy + sr * sa
        rot = math.degrees(a) - 90    # the tip points in, over the stone
        out.append(f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)})">'
                   '<path d="M -5 4 C -5.5 -3 -3.5 -9 0 -9.5 C 3.5 -9 5.5 -3 5 4 C 2 5.5 -2 5.5 -5 4 Z" '
                   'fill="url(#j-goldBall)" stroke="#7A4C08" stroke-width="1.2" stroke-linejoin="round"/>'
                   '<path d="M -1.8 -6 C -1 -7.6 1 -7.6 1.8 -6" fill="none" stroke="#FFFFFF" stroke-width="1.2" '
                   'stroke-linecap="round" opacity="0.8"/></g>')
    return ''.join(out)


def star_d(x, y, r, points=5):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f'{n(x + rr * math.cos(a))} {n(y + rr * math.sin(a))}')
    return 'M ' + ' L '.join(pts) + ' Z'


def cushion_pts(cx, cy, s, round_k):
    pts = []
    for i in range(12):
        a = 2 * math.pi * (i + 0.5) / 12
        c, si = math.cos(a), math.sin(a)
        # a superellipse between a square and a circle
        p = 2 + 4 * (1 - round_k)
        rx = s / (abs(c) ** p + abs(si) ** p) ** (1 / p)
        pts.append((cx + rx * c, cy + rx * si))
    return pts


# ---- settings -------------------------------------------------------------------------------------

def small_diamond(x, y, r, edge='#5E8FB8'):
    return (f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="url(#j-diamond)" stroke="{edge}" stroke-width="0.9"/>'
            f'<path d="M {n(x - r * 0.5)} {n(y)} L {n(x)} {n(y - r * 0.5)} L {n(x + r * 0.5)} {n(y)} L {n(x)} {n(y + r * 0.5)} Z" '
            f'fill="#FFFFFF" fill-opacity="0.55" stroke="{edge}" stroke-width="0.5" stroke-opacity="0.6"/>')


def on_band(r, angle_deg, inset=0.5):
    """the point on the band's centre line at angle (0 = right, -90 = top)"""
    g = ring(r)
    rr = g['R'] - g['t'] * inset
    a = math.radians(angle_deg)
    return AXIS_X + rr * math.cos(a), RING_CY + rr * math.sin(a)


def bride_setting(r, v):
    g = ring(r)
    cx, cy, sr = AXIS_X, g['stone_y'], g['stone_r']
    v = int(v)
    bold = r == 'groom'
    out = []
    gold, edge = 'j-gold', '#7A4C08'
    if v == 1:      # halo: a ring (or a square) of small diamonds round the stone
        if bold:
            s = sr * 1.32
            out.append(f'<rect x="{n(cx - s - 4)}" y="{n(cy - s - 4)}" width="{n(2 * s + 8)}" height="{n(2 * s + 8)}" rx="12" '
                       f'fill="url(#{gold})" stroke="{edge}" stroke-width="1.6"/>')
            per = 6
            for side in range(4):
                for i in range(per):
                    t = (i + 0.5) / per * 2 - 1
                    x, y = [(cx + t * s, cy - s), (cx + s, cy + t * s), (cx - t * s, cy + s), (cx - s, cy - t * s)][side]
                    out.append(small_diamond(x, y, 4.6))
        else:
            hr = sr * 1.3
            out.append(f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(hr + 6)}" fill="url(#{gold})" stroke="{edge}" stroke-width="1.6"/>')
            count = 16
            for i in range(count):
                a = 2 * math.pi * i / count
                out.append(small_diamond(cx + hr * math.cos(a), cy + hr * math.sin(a), 5.2))
        out.append(kit.twinkle(cx - sr * 1.3, cy - sr * 1.1, 0.7, opacity=1.0))
    elif v == 2:    # three stones: side stones on the shoulders
        for s in (-1, 1):
            x, y = on_band(r, -90 + s * 24, 0.5)
            if bold:
                # baguettes, set upright into the band
                w, h = 12, 30
                out.append(f'<g transform="rotate({s * 24} {n(x)} {n(y)})">'
                           f'<rect x="{n(x - w / 2 - 3)}" y="{n(y - h / 2 - 3)}" width="{n(w + 6)}" height="{n(h + 6)}" rx="2" fill="url(#{gold})" stroke="{edge}" stroke-width="1.4"/>'
                           f'<rect x="{n(x - w / 2)}" y="{n(y - h / 2)}" width="{n(w)}" height="{n(h)}" fill="url(#j-diamond)" stroke="#5E8FB8" stroke-width="1"/>'
                           f'<rect x="{n(x - w / 4)}" y="{n(y - h / 2 + 4)}" width="{n(w / 2)}" height="{n(h - 8)}" fill="#FFFFFF" opacity="0.5"/></g>')
            else:
                rr = 13
                px, py = x + s * 4, y - 8
                for a in (-50, 50, 130, 230):
                    ax = px + (rr + 1) * math.cos(math.radians(a))
                    ay = py + (rr + 1) * math.sin(math.radians(a))
                    out.append(f'<circle cx="{n(ax)}" cy="{n(ay)}" r="3" fill="url(#j-goldBall)" stroke="{edge}" stroke-width="0.8"/>')
                out.append(collet(px, py + 6, 22, 10))
                out.append(facets_round_small(px, py, rr))
        out.append(basket(cx, cy, sr))
        out.append(kit.twinkle(cx + sr * 1.9, cy - 4, 0.6, opacity=1.0))
    elif v == 3:    # leaf prongs: gold leaves along the band's shoulders cradling the stone
        k = 1.25 if bold else 1.0
        for s in (-1, 1):
            for ang, L, W in ((-90 + s * 10, 46, 14), (-90 + s * 24, 40, 12), (-90 + s * 37, 32, 10)):
                x, y = on_band(r, ang, 0.5)
                # each leaf points away from the stone, along the band
                rot = ang + (90 if s > 0 else -90)
                out.append(leaf_shape(x, y, L * k, W * k, rot, gold, edge))
            out.append(leaf_shape(cx + s * sr * 0.35, cy + sr * 0.75, sr * 1.05, sr * 0.34, -90 + s * 58, gold, edge))
        out.append(collet(cx, cy + sr * 0.55, sr * 1.1, sr * 0.55))
    elif v == 4:    # flower petals behind the stone
        petals = 8 if bold else 6
        pr = sr * (1.55 if bold else 1.5)
        for i in range(petals):
            a = 360.0 * i / petals + (0 if bold else 30)
            out.append(f'<g transform="rotate({n(a)} {n(cx)} {n(cy)})">'
                       f'<path d="M {n(cx)} {n(cy)} C {n(cx - pr * 0.5)} {n(cy - pr * 0.4)} {n(cx - pr * 0.38)} {n(cy - pr)} {n(cx)} {n(cy - pr * 1.08)} '
                       f'C {n(cx + pr * 0.38)} {n(cy - pr)} {n(cx + pr * 0.5)} {n(cy - pr * 0.4)} {n(cx)} {n(cy)} Z" '
                       f'fill="url(#{"j-rose" if not bold else gold})" stroke="{"#7A3A2A" if not bold else edge}" stroke-width="1.4"/>'
                       f'<path d="M {n(cx)} {n(cy - pr * 0.3)} L {n(cx)} {n(cy - pr * 0.95)}" stroke="#FFFFFF" stroke-width="1.2" opacity="0.6"/>'
                       + small_diamond(cx, cy - pr * 0.86, 3.4) + '</g>')
    elif v == 5:    # crown prongs: a gold basket whose claws rise round the stone
        claws = 6
        base_w = sr * (1.5 if bold else 1.3)
        out.append(f'<path d="M {n(cx - base_w)} {n(cy + sr * 0.3)} C {n(cx - base_w * 0.9)} {n(cy + sr * 1.1)} '
                   f'{n(cx + base_w * 0.9)} {n(cy + sr * 1.1)} {n(cx + base_w)} {n(cy + sr * 0.3)} Z" fill="url(#{gold})" '
                   f'stroke="{edge}" stroke-width="1.6"/>')
        for i in range(claws):
            t = i / (claws - 1) * 2 - 1
            x0 = cx + t * base_w * 0.9
            top = cy - sr * (1.15 - 0.35 * t * t)
            w = 7 if bold else 5
            out.append(f'<path d="M {n(x0 - w)} {n(cy + sr * 0.5)} L {n(x0 + t * 6 - w * 0.5)} {n(top)} L {n(x0 + t * 6 + w * 0.5)} {n(top)} '
                       f'L {n(x0 + w)} {n(cy + sr * 0.5)} Z" fill="url(#{gold}H)" stroke="{edge}" stroke-width="1.2" stroke-linejoin="round"/>'
                       f'<circle cx="{n(x0 + t * 6)}" cy="{n(top)}" r="{n(w * 0.9)}" fill="url(#j-goldBall)" stroke="{edge}" stroke-width="1"/>')
        out.append(f'<path d="M {n(cx - base_w * 0.8)} {n(cy + sr * 0.75)} L {n(cx + base_w * 0.8)} {n(cy + sr * 0.75)}" '
                   'stroke="#FFF3B8" stroke-width="1.6" opacity="0.8"/>')
    else:           # pavé: small stones set along the top of the band
        R, t = g['R'], g['t']
        mid = R - t / 2
        if bold:
            # a channel of square stones between two gold rails
            out.append(f'<path d="{arc_band(AXIS_X, RING_CY, R - 4, R - t + 4, -160, -20)}" fill="#5A6270" stroke="{edge}" stroke-width="1"/>')
            for i in range(17):
                a = math.radians(-160 + 140 * (i + 0.5) / 17)
                x, y = AXIS_X + mid * math.cos(a), RING_CY + mid * math.sin(a)
                s = t * 0.3
                out.append(f'<rect x="{n(x - s)}" y="{n(y - s)}" width="{n(2 * s)}" height="{n(2 * s)}" fill="url(#j-diamond)" '
                           f'stroke="#5E8FB8" stroke-width="0.8" transform="rotate({n(math.degrees(a) + 90)} {n(x)} {n(y)})"/>')
        else:
            for i in range(15):
                a = math.radians(-165 + 150 * (i + 0.5) / 15)
                x, y = AXIS_X + mid * math.cos(a), RING_CY + mid * math.sin(a)
                out.append(small_diamond(x, y, t * 0.34))
            for i in range(16):
                a = math.radians(-165 + 150 * i / 15)
                for rr in (R - 2, R - t + 2):
                    out.append(f'<circle cx="{n(AXIS_X + rr * math.cos(a))}" cy="{n(RING_CY + rr * math.sin(a))}" r="1.4" fill="#FFF3B8"/>')
        out.append(cathedral(r, cx, cy, sr))
        out.append(kit.twinkle(*on_band(r, -140, 0.5), 0.7, opacity=1.0))
    return common_defs(), ''.join(out)


def basket(cx, cy, sr, metal='j-gold', edge='#7A4C08'):
    """a four-prong basket: a cup under the stone and two prongs rising beside it, their round tips
    peeping out at the stone's sides"""
    out = [collet(cx, cy + sr * 0.6, sr * 1.15, sr * 0.5, metal, edge)]
    for s in (-1, 1):
        x0, x1 = cx + s * sr * 0.5, cx + s * sr * 0.98
        out.append(f'<path d="M {n(x0)} {n(cy + sr * 0.95)} Q {n(cx + s * sr * 1.08)} {n(cy + sr * 0.5)} {n(x1)} {n(cy - sr * 0.25)}" '
                   f'fill="none" stroke="{edge}" stroke-width="6.4" stroke-linecap="round"/>'
                   f'<path d="M {n(x0)} {n(cy + sr * 0.95)} Q {n(cx + s * sr * 1.08)} {n(cy + sr * 0.5)} {n(x1)} {n(cy - sr * 0.25)}" '
                   f'fill="none" stroke="url(#{metal}H)" stroke-width="4" stroke-linecap="round"/>'
                   f'<circle cx="{n(x1)}" cy="{n(cy - sr * 0.25)}" r="3.6" fill="url(#{metal}Ball)" stroke="{edge}" stroke-width="0.9"/>')
    return ''.join(out)


def cathedral(r, cx, cy, sr):
    """a tall cup whose two arched shoulders sweep up from the band to hold the stone"""
    g = ring(r)
    out = []
    for s in (-1, 1):
        bx, by = on_band(r, -90 + s * 22, 0.2)
        d = (f'M {n(bx)} {n(by)} C {n(cx + s * sr * 0.9)} {n(by - 4)} {n(cx + s * sr * 0.95)} {n(cy + sr * 0.6)} '
             f'{n(cx + s * sr * 0.7)} {n(cy + sr * 0.1)}')
        out.append(f'<path d="{d}" fill="none" stroke="#7A4C08" stroke-width="7" stroke-linecap="round"/>'
                   f'<path d="{d}" fill="none" stroke="url(#j-goldH)" stroke-width="4.4" stroke-linecap="round"/>')
    out.append(collet(cx, cy + sr * 0.55, sr * 1.2, g['R'] - g['t'] * 0.3 - (RING_CY - cy) + sr * 0.45 + 2))
    return ''.join(out)


def setting(r, v):
    """setting v of ring r, drawn under the stone: it holds whichever stone is chosen"""
    return bride_setting(r, v) if r == 'bride' else groom_setting(v)


def groom_setting(v):
    """the groom's settings, bold and angular, none like the bride's: a square halo, baguettes on
    tapered shoulders, a signet plate, a sunburst, a bypass swirl and a stepped art-deco mount"""
    r = 'groom'
    g = ring(r)
    cx, cy, sr = AXIS_X, g['stone_y'], g['stone_r']
    R, t = g['R'], g['t']
    gold, edge = 'j-gold', '#7A4C08'
    v = int(v)
    out = []
    if v == 1:      # a square halo of small diamonds on a gold plate
        s = sr * 1.34
        out.append(f'<rect x="{n(cx - s - 5)}" y="{n(cy - s - 5)}" width="{n(2 * s + 10)}" height="{n(2 * s + 10)}" rx="12" '
                   f'fill="url(#{gold})" stroke="{edge}" stroke-width="1.8"/>')
        for side in range(4):
            for i in range(6):
                k = (i + 0.5) / 6 * 2 - 1
                x, y = [(cx + k * s, cy - s), (cx + s, cy + k * s), (cx - k * s, cy + s), (cx - s, cy - k * s)][side]
                out.append(small_diamond(x, y, 4.8))
        out.append(kit.twinkle(cx - s - 4, cy - s - 2, 0.7, opacity=1.0))
    elif v == 2:    # baguettes set in tapered shoulders that run from the stone's plate down the band
        for s in (-1, 1):
            a0, a1 = -90 + s * 12, -90 + s * 40
            lo, hi = min(a0, a1), max(a0, a1)
            out.append(f'<path d="{arc_band(AXIS_X, RING_CY, R + 12, R - t + 4, lo, hi)}" fill="url(#{gold})" '
                       f'stroke="{edge}" stroke-width="1.8" stroke-linejoin="round"/>')
            for k in range(3):
                a = a0 + (a1 - a0) * (k + 0.55) / 3.2
                x, y = AXIS_X + (R - t * 0.35 + 6) * math.cos(math.radians(a)), RING_CY + (R - t * 0.35 + 6) * math.sin(math.radians(a))
                out.append(f'<g transform="rotate({n(a + 90)} {n(x)} {n(y)})">'
                           f'<rect x="{n(x - 4.5)}" y="{n(y - 13)}" width="9" height="26" fill="url(#j-diamond)" stroke="#5E8FB8" stroke-width="1"/>'
                           f'<rect x="{n(x - 2)}" y="{n(y - 10)}" width="4" height="20" fill="#FFFFFF" opacity="0.55"/></g>')
        s = sr * 1.2
        out.append(f'<rect x="{n(cx - s)}" y="{n(cy - s)}" width="{n(2 * s)}" height="{n(2 * s + 6)}" rx="8" fill="url(#{gold})" '
                   f'stroke="{edge}" stroke-width="1.8"/>'
                   f'<rect x="{n(cx - s + 4)}" y="{n(cy - s + 4)}" width="{n(2 * s - 8)}" height="{n(2 * s - 2)}" rx="6" fill="none" '
                   'stroke="#FFF3B8" stroke-width="1.4" opacity="0.8"/>')
        out.append(kit.twinkle(cx + s + 26, cy - 6, 0.6, opacity=1.0))
    elif v == 3:    # a signet: a broad flat plate with an engraved border and rivets, on flared shoulders
        w, h = sr * 1.45, sr * 1.3
        # the shank thickens into a solid gold saddle under the plate, so no band shows a gap there
        out.append(f'<path d="{arc_band(AXIS_X, RING_CY, R + 10, R - t - 3, -90 - 38, -90 + 38)}" fill="url(#{gold})" '
                   f'stroke="{edge}" stroke-width="1.8" stroke-linejoin="round"/>'
                   f'<path d="M {n(AXIS_X + (R + 4) * math.cos(math.radians(-124)))} {n(RING_CY + (R + 4) * math.sin(math.radians(-124)))} '
                   f'A {n(R + 4)} {n(R + 4)} 0 0 1 {n(AXIS_X + (R + 4) * math.cos(math.radians(-56)))} {n(RING_CY + (R + 4) * math.sin(math.radians(-56)))}" '
                   'fill="none" stroke="#FFF3B8" stroke-width="1.6" opacity="0.8"/>')
        for s in (-1, 1):
            bx, by = on_band(r, -90 + s * 34, 0.0)
            d = (f'M {n(cx + s * w * 0.7)} {n(cy + h - 4)} C {n(cx + s * w * 1.05)} {n(cy + h + 6)} {n(bx - s * 4)} {n(by - 10)} '
                 f'{n(bx)} {n(by)} L {n(bx - s * 10)} {n(by + t * 0.7)} C {n(cx + s * w * 0.8)} {n(cy + h + 24)} '
                 f'{n(cx + s * 20)} {n(cy + h + 22)} {n(cx)} {n(cy + h + 20)} Z')
            out.append(f'<path d="{d}" fill="url(#{gold})" stroke="{edge}" stroke-width="1.8" stroke-linejoin="round"/>')
        out.append(f'<rect x="{n(cx - w)}" y="{n(cy - h)}" width="{n(2 * w)}" height="{n(2 * h)}" rx="14" fill="url(#{gold})" '
                   f'stroke="{edge}" stroke-width="2.2"/>'
                   f'<rect x="{n(cx - w + 6)}" y="{n(cy - h + 6)}" width="{n(2 * w - 12)}" height="{n(2 * h - 12)}" rx="9" fill="none" '
                   f'stroke="{edge}" stroke-width="1.6" opacity="0.7"/>'
                   f'<rect x="{n(cx - w + 9)}" y="{n(cy - h + 9)}" width="{n(2 * w - 18)}" height="{n(2 * h - 18)}" rx="7" fill="none" '
                   'stroke="#FFF3B8" stroke-width="1.4" opacity="0.8"/>')
        for sx in (-1, 1):
            for sy in (-1, 1):
                out.append(f'<circle cx="{n(cx + sx * (w - 11))}" cy="{n(cy + sy * (h - 11))}" r="3.6" fill="url(#j-goldBall)" '
                           f'stroke="{edge}" stroke-width="0.9"/>')
        out.append(f'<path d="M {n(cx - w + 10)} {n(cy - h + 4)} L {n(cx)} {n(cy - h + 4)}" stroke="#FFFFFF" stroke-width="2.4" '
                   'opacity="0.55" stroke-linecap="round"/>')
    elif v == 4:    # a sunburst: gold rays, long and short, fanning out behind the stone
        rays = []
        for i in range(16):
            a = math.radians(i * 22.5 - 90)
            L = sr * (1.95 if i % 2 == 0 else 1.5)
            w = 0.16 if i % 2 == 0 else 0.2
            rays.append(f'M {n(cx + sr * 0.5 * math.cos(a - w))} {n(cy + sr * 0.5 * math.sin(a - w))} '
                        f'L {n(cx + L * math.cos(a))} {n(cy + L * math.sin(a))} '
                        f'L {n(cx + sr * 0.5 * math.cos(a + w))} {n(cy + sr * 0.5 * math.sin(a + w))} Z')
        out.append(f'<path d="{" ".join(rays)}" fill="url(#{gold})" stroke="{edge}" stroke-width="1.4" stroke-linejoin="round"/>'
                   f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(sr * 1.12)}" fill="url(#{gold}H)" stroke="{edge}" stroke-width="1.8"/>'
                   f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(sr * 1.02)}" fill="none" stroke="#FFF3B8" stroke-width="1.4" opacity="0.8"/>')
        for i in range(0, 16, 2):
            a = math.radians(i * 22.5 - 90)
            out.append(f'<circle cx="{n(cx + sr * 1.95 * math.cos(a))}" cy="{n(cy + sr * 1.95 * math.sin(a))}" r="3.4" '
                       f'fill="url(#j-goldBall)" stroke="{edge}" stroke-width="0.8"/>')
    elif v == 5:    # a bypass: two gold arms sweep up from the band and curl round the stone
        for s in (-1, 1):
            bx, by = on_band(r, -90 + s * 36, 0.5)
            d = (f'M {n(bx)} {n(by)} C {n(cx + s * sr * 1.9)} {n(cy + sr * 0.6)} {n(cx + s * sr * 1.5)} {n(cy - sr * 1.2)} '
                 f'{n(cx - s * sr * 0.2)} {n(cy - sr * 1.25)}')
            out.append(f'<path d="{d}" fill="none" stroke="{edge}" stroke-width="{n(t * 0.55 + 3)}" stroke-linecap="round"/>'
                       f'<path d="{d}" fill="none" stroke="url(#{gold}H)" stroke-width="{n(t * 0.55)}" stroke-linecap="round"/>'
                       f'<path d="{d}" fill="none" stroke="#FFF6C4" stroke-width="2" stroke-linecap="round" opacity="0.6" '
                       f'transform="translate(-1.5 -2)"/>')
            out.append(small_diamond(cx - s * sr * 0.2, cy - sr * 1.25, 5.6))
        out.append(collet(cx, cy + sr * 0.6, sr * 1.2, sr * 0.55))
    else:           # art deco: a stepped gold mount with black enamel lines and diamonds on its steps
        steps = ((sr * 1.8, cy + sr * 0.45, sr * 0.62), (sr * 1.5, cy - sr * 0.12, sr * 0.6), (sr * 1.22, cy - sr * 0.68, sr * 0.58))
        for w, y, h in steps:
            out.append(f'<rect x="{n(cx - w)}" y="{n(y)}" width="{n(2 * w)}" height="{n(h)}" rx="3" fill="url(#{gold})" '
                       f'stroke="{edge}" stroke-width="1.8"/>'
                       f'<path d="M {n(cx - w + 4)} {n(y + h - 5)} L {n(cx + w - 4)} {n(y + h - 5)}" stroke="#1A1A24" stroke-width="2.6"/>'
                       f'<path d="M {n(cx - w + 4)} {n(y + 3)} L {n(cx + w - 4)} {n(y + 3)}" stroke="#FFF3B8" stroke-width="1.4" opacity="0.8"/>')
            for sx in (-1, 1):
                out.append(small_diamond(cx + sx * (w - 8), y + h * 0.45, 4.2))
        foot = f'M {n(cx - sr * 0.9)} {n(cy + sr * 1.1)} L {n(cx + sr * 0.9)} {n(cy + sr * 1.1)} L {n(cx + sr * 0.6)} {n(RING_CY - R + 8)} L {n(cx - sr * 0.6)} {n(RING_CY - R + 8)} Z'
        out.append(f'<path d="{foot}" fill="url(#{gold}H)" stroke="{edge}" stroke-width="1.8" stroke-linejoin="round"/>')
        out.insert(0, out.pop())
        out.append(kit.twinkle(cx + sr * 1.7, cy - sr * 0.9, 0.6, opacity=1.0))
    return common_defs(), ''.join(out)


def facets_round_small(x, y, r):
    return (f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="url(#j-diamond)" stroke="#5E8FB8" stroke-width="1.2"/>'
            f'<path d="M {n(x - r * 0.5)} {n(y - r * 0.2)} L {n(x)} {n(y - r * 0.55)} L {n(x + r * 0.5)} {n(y - r * 0.2)} L {n(x + r * 0.3)} {n(y + r * 0.4)} '
            f'L {n(x - r * 0.3)} {n(y + r * 0.4)} Z" fill="#FFFFFF" fill-opacity="0.45" stroke="#5E8FB8" stroke-width="0.7" stroke-opacity="0.7"/>'
            f'<circle cx="{n(x - r * 0.4)}" cy="{n(y - r * 0.45)}" r="{n(r * 0.16)}" fill="#FFFFFF"/>')


def leaf_shape(x, y, L, W, rot, paint, edge):
    return (f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)})">'
            f'<path d="M 0 0 C {n(L * 0.3)} {n(-W)} {n(L * 0.75)} {n(-W * 0.8)} {n(L)} 0 C {n(L * 0.75)} {n(W * 0.8)} '
            f'{n(L * 0.3)} {n(W)} 0 0 Z" fill="url(#{paint})" stroke="{edge}" stroke-width="1.3"/>'
            f'<path d="M 2 0 L {n(L * 0.86)} 0" stroke="{edge}" stroke-width="1" opacity="0.6"/>'
            f'<path d="M {n(L * 0.2)} {n(-W * 0.3)} C {n(L * 0.4)} {n(-W * 0.6)} {n(L * 0.6)} {n(-W * 0.55)} {n(L * 0.75)} {n(-W * 0.3)}" '
            'fill="none" stroke="#FFFFFF" stroke-width="1.2" opacity="0.6"/></g>')


def arc_band(cx, cy, ro, ri, a0, a1):
    r0, r1 = math.radians(a0), math.radians(a1)
    large = 1 if (a1 - a0) > 180 else 0
    return (f'M {n(cx + ro * math.cos(r0))} {n(cy + ro * math.sin(r0))} A {n(ro)} {n(ro)} 0 {large} 1 '
            f'{n(cx + ro * math.cos(r1))} {n(cy + ro * math.sin(r1))} L {n(cx + ri * math.cos(r1))} {n(cy + ri * math.sin(r1))} '
            f'A {n(ri)} {n(ri)} 0 {large} 0 {n(cx + ri * math.cos(r0))} {n(cy + ri * math.sin(r0))} Z')


