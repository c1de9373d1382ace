"""The card's ornaments: six small icons that sit inside the card above the wording, and six toppers
that stand behind the card and rise over its top edge.

Small icons (drawn round (0, 0), about 150 x 100): 1 two linked rings, 2 two hearts, 3 a diya,
4 a lotus, 5 two lovebirds, 6 a peacock feather.
Toppers (drawn round the topper canvas's centre, game (384, 820)): 1 a cute elephant in a crown,
2 a kalash, 3 a peacock with its tail fanned, 4 a crown, 5 a toran of mango leaves and bells,
6 an arch of flowers. The card's top edge crosses the topper at about y +76 (lower beside an arched
or oval card), and the card hides everything below it, so whatever shows there ends in a natural
edge and only the topper's narrow foot reaches the canvas's lower part.

Ids carry an 'm-' prefix; gold and marigolds come from svgkit and festive.
"""

import math

import figures_path  # noqa: F401
import festive as fx
import palette as pal
import svgkit as kit
from svgkit import num as n

GE = pal.GOLD_EDGE


def defs():
    return (kit.gold_defs() + fx.FESTIVE_DEFS +
            kit.radial('m-ruby', kit.three(*pal.RUBY[:3], mid=0.5), 0.35, 0.3, 0.8) +
            kit.radial('m-emerald', kit.three(*pal.EMERALD[:3], mid=0.5), 0.35, 0.3, 0.8) +
            kit.radial('m-pearl', kit.three(*pal.PEARL[:3], mid=0.7), 0.35, 0.3, 0.8) +
            kit.radial('m-diamond', [(0, '#FFFFFF'), (0.5, '#E6F4FF'), (1, '#9CC6E8')], 0.35, 0.3, 0.8) +
            kit.radial('m-heart', [(0, '#FF9CC2'), (0.55, '#E8367A'), (1, '#A3104C')], 0.35, 0.3, 0.8) +
            kit.radial('m-heart2', [(0, '#FFD0E0'), (0.55, '#FF86B3'), (1, '#D9487F')], 0.35, 0.3, 0.8) +
            kit.radial('m-clay', [(0, '#F2A05E'), (0.55, '#C8602A'), (1, '#8A3A14')], 0.4, 0.25, 0.85) +
            kit.radial('m-flame', [(0, '#FFFDE8'), (0.4, '#FFE066'), (0.8, '#FF9A1F'), (1, '#E2452A')], 0.5, 0.7, 0.7) +
            kit.radial('m-glow', [(0, '#FFF6B0', 0.9), (1, '#FFE27A', 0)], 0.5, 0.5, 0.5) +
            kit.linear('m-lotus', [(0, '#FFE3F0'), (0.5, '#F79AC2'), (1, '#D9487F')]) +
            kit.linear('m-lotusIn', [(0, '#FFF4F9'), (1, '#F7B3D2')]) +
            kit.radial('m-pad', [(0, '#8FD88A'), (0.6, '#3E9C55'), (1, '#1E6B33')], 0.4, 0.3, 0.8) +
            kit.radial('m-parrot', [(0, '#B8F08A'), (0.55, '#4CBF4A'), (1, '#1E7A33')], 0.35, 0.3, 0.8) +
            kit.radial('m-parrot2', [(0, '#FFE08A'), (0.55, '#F5A800'), (1, '#B97800')], 0.35, 0.3, 0.8) +
            kit.radial('m-eyeGreen', [(0, '#C8F08A'), (1, '#2E9C4A')], 0.5, 0.5, 0.5) +
            kit.radial('m-eyeBlue', [(0, '#5BC8F5'), (1, '#1565C0')], 0.45, 0.4, 0.6) +
            kit.radial('m-eyeNavy', [(0, '#3A4FB8'), (1, '#101858')], 0.4, 0.35, 0.6) +
            kit.linear('m-stem', [(0, '#D9C27A'), (1, '#9A7A30')]) +
            kit.linear('m-vane', [(0, '#2E9C55'), (0.45, '#5CC46A'), (0.75, '#2FA88A'), (1, '#17868A')], 0, 0, 1, 0) +
            kit.radial('m-skin', [(0, '#E4E2F6'), (0.55, '#B9B5DE'), (1, '#8C86BE')], 0.4, 0.3, 0.75) +
            kit.radial('m-ear', [(0, '#FFD6E4'), (1, '#F29AB8')], 0.45, 0.4, 0.7) +
            kit.radial('m-peacock', [(0, '#5BD0F5'), (0.55, '#1E88D8'), (1, '#0D3C8C')], 0.35, 0.3, 0.8) +
            kit.linear('m-fan', [(0, '#5CC46A'), (1, '#1E7A45')]) +
            kit.linear('m-wing', [(0, '#E8C07A'), (0.5, '#C08A3E'), (1, '#8A5A20')]) +
            kit.linear('m-velvet', [(0, '#E0264A'), (1, '#8E0F2B')]) +
            kit.linear('m-leaf', [(0, '#7CCB6E'), (1, '#2E8A46')]) +
            kit.radial('m-coconut', [(0, '#C89A6A'), (0.6, '#8E5A30'), (1, '#5E3418')], 0.4, 0.3, 0.8) +
            kit.blur('m-soft', 2) + kit.blur('m-soft6', 6))


def sparkle(x, y, s):
    return kit.twinkle(x, y, s, opacity=0.95)


def shadow(cx, cy, rx, ry, opacity=0.3):
    return (f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" fill="{pal.SHADOW}" '
            f'opacity="{opacity}" filter="url(#m-soft)"/>')


def heart_d(x, y, s):
    return (f'M {n(x)} {n(y + 20 * s)} C {n(x - 26 * s)} {n(y + 4 * s)} {n(x - 26 * s)} {n(y - 18 * s)} '
            f'{n(x - 12 * s)} {n(y - 20 * s)} C {n(x - 5 * s)} {n(y - 21 * s)} {n(x)} {n(y - 15 * s)} {n(x)} '
            f'{n(y - 10 * s)} C {n(x)} {n(y - 15 * s)} {n(x + 5 * s)} {n(y - 21 * s)} {n(x + 12 * s)} {n(y - 20 * s)} '
            f'C {n(x + 26 * s)} {n(y - 18 * s)} {n(x + 26 * s)} {n(y + 4 * s)} {n(x)} {n(y + 20 * s)} Z')


def gem(x, y, r, paint='m-ruby', edge=pal.RUBY[3]):
    return (f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="url(#{paint})" stroke="{edge}" stroke-width="1"/>'
            f'<circle cx="{n(x - r * 0.35)}" cy="{n(y - r * 0.38)}" r="{n(max(0.8, r * 0.28))}" fill="#FFFFFF" opacity="0.9"/>')


def leaf(x, y, length, rot, paint='url(#m-leaf)', edge='#1E6B33'):
    """a pointed leaf from (x, y) along angle rot (degrees, 0 = right)"""
    L, W = length, length * 0.34
    return (f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)})">'
            f'<path d="M 0 0 C {n(L * 0.3)} {n(-W)} {n(L * 0.75)} {n(-W * 0.8)} {n(L)} 0 C {n(L * 0.75)} {n(W * 0.8)} '
            f'{n(L * 0.3)} {n(W)} 0 0 Z" fill="{paint}" stroke="{edge}" stroke-width="1.2"/>'
            f'<path d="M 2 0 L {n(L * 0.85)} 0" stroke="{edge}" stroke-width="0.9" opacity="0.6"/></g>')


# ---- small icons -------------------------------------------------------------------------------

def ring(cx, cy, rx, ry, w):
    return (f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" fill="none" stroke="{GE}" stroke-width="{n(w + 3)}"/>'
            f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" fill="none" stroke="url(#g-gold)" stroke-width="{n(w)}"/>'
            f'<path d="M {n(cx - rx * 0.8)} {n(cy - ry * 0.45)} A {n(rx)} {n(ry)} 0 0 1 {n(cx - rx * 0.1)} {n(cy - ry * 0.98)}" '
            f'fill="none" stroke="#FFFFFF" stroke-width="{n(w * 0.3)}" stroke-linecap="round" opacity="0.75"/>')


def icon_rings():
    a = (-22, 14, 38, 32)
    b = (24, 14, 38, 32)
    out = [shadow(2, 52, 64, 6, 0.22), ring(*a, 9), ring(*b, 9)]
    # ring a passes over ring b at its right crossing
    out.append(f'<g><clipPath id="m-cross"><rect x="2" y="-30" width="24" height="34"/></clipPath>'
               f'<g clip-path="url(#m-cross)">{ring(*a, 9)}</g></g>')
    # a diamond on the left ring
    out.append('<g transform="translate(-22 -26)">'
               f'<path d="M -12 -6 L -6 -14 L 6 -14 L 12 -6 L 0 10 Z" fill="url(#m-diamond)" stroke="#5E8FB8" stroke-width="1.3" stroke-linejoin="round"/>'
               '<path d="M -12 -6 L 12 -6 M -6 -14 L -3 -6 L 0 10 M 6 -14 L 3 -6 L 0 10" fill="none" stroke="#7FA9CF" stroke-width="0.9"/>'
               f'<path d="M -8 12 L 8 12 L 5 16 L -5 16 Z" fill="url(#g-gold)" stroke="{GE}" stroke-width="1"/></g>')
    out.append(sparkle(-66, -26, 0.8) + sparkle(64, -22, 0.55))
    return ''.join(out)


def icon_hearts():
    out = [shadow(4, 50, 58, 6, 0.22),
           f'<path d="{heart_d(22, 6, 1.45)}" fill="url(#m-heart2)" stroke="#C2185B" stroke-width="2" transform="rotate(14 22 6)"/>',
           f'<path d="{heart_d(-16, 0, 1.85)}" fill="url(#m-heart)" stroke="#8E0F40" stroke-width="2.2" transform="rotate(-10 -16 0)"/>',
           f'<path d="{heart_d(-16, 0, 1.45)}" fill="none" stroke="#F4C03E" stroke-width="2.2" stroke-dasharray="0 7" '
           'stroke-linecap="round" transform="rotate(-10 -16 0)"/>',
           '<ellipse cx="-32" cy="-20" rx="9" ry="5" fill="#FFFFFF" opacity="0.7" transform="rotate(-35 -32 -20)"/>',
           '<ellipse cx="12" cy="-14" rx="6" ry="3.4" fill="#FFFFFF" opacity="0.6" transform="rotate(-20 12 -14)"/>',
           sparkle(48, -30, 0.8), sparkle(-56, 26, 0.55)]
    for x, y, r in ((56, 20, 3), (-60, -28, 2.4), (62, 38, 2)):
        out.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#F06292"/>')
    return ''.join(out)


def diya(x, y, s):
    return f'''<g transform="translate({n(x)} {n(y)}) scale({n(s)})">
    <ellipse cx="48" cy="-48" rx="34" ry="38" fill="url(#m-glow)"/>
    <path d="M -44 -8 C -36 18 30 20 40 -8 C 46 -10 54 -16 58 -24 C 40 -18 20 -16 0 -16 C -20 -16 -38 -14 -44 -8 Z"
      fill="url(#m-clay)" stroke="#7A3414" stroke-width="1.8" stroke-linejoin="round"/>
    <path d="M -42 -10 C -20 -4 20 -4 42 -10" fill="none" stroke="{GE}" stroke-width="6" stroke-linecap="round"/>
    <path d="M -42 -10 C -20 -4 20 -4 42 -10" fill="none" stroke="url(#g-goldH)" stroke-width="3.6" stroke-linecap="round"/>
    <g fill="#F4C03E" stroke="{GE}" stroke-width="0.6"><circle cx="-22" cy="2" r="2.6"/><circle cx="0" cy="5" r="2.6"/><circle cx="22" cy="2" r="2.6"/></g>
    <g fill="#E23F7D"><circle cx="-11" cy="5" r="1.8"/><circle cx="11" cy="5" r="1.8"/></g>
    <path d="M -32 -4 C -24 6 -10 8 0 8" fill="none" stroke="#FFFFFF" stroke-width="2.4" stroke-linecap="round" opacity="0.35"/>
    <path d="M 44 -22 C 34 -36 36 -54 48 -70 C 60 -54 62 -36 52 -22 C 50 -19 46 -19 44 -22 Z" fill="url(#m-flame)" stroke="#E2452A" stroke-width="1.2"/>
    <path d="M 46 -26 C 43 -34 44 -42 48 -50 C 52 -42 53 -34 50 -26 Z" fill="#FFFDE8"/>
  </g>'''


def icon_diya():
    out = [shadow(-4, 50, 62, 6, 0.25), diya(-16, 40, 1.12)]
    for x, y, sym in ((-72, 36, 'marigold'), (-56, 46, 'marigoldY'), (62, 42, 'marigoldR')):
        out.append(f'<use xlink:href="#{sym}" transform="translate({x} {y}) scale(0.7)"/>')
    out.append(leaf(-64, 42, 22, 200) + leaf(70, 46, 20, -20))
    out.append(sparkle(-40, -20, 0.7) + sparkle(76, -14, 0.55))
    return ''.join(out)


def lotus(x, y, s, paint='url(#m-lotus)', inner='url(#m-lotusIn)', edge='#B8356E'):
    back = [('M 0 10 C -26 8 -48 -2 -58 -18 C -36 -22 -14 -12 0 10 Z'),
            ('M 0 10 C 26 8 48 -2 58 -18 C 36 -22 14 -12 0 10 Z')]
    mid = [('M 0 10 C -22 0 -36 -20 -36 -42 C -16 -34 -4 -16 0 10 Z'),
           ('M 0 10 C 22 0 36 -20 36 -42 C 16 -34 4 -16 0 10 Z')]
    front = 'M 0 12 C -14 -2 -16 -34 0 -56 C 16 -34 14 -2 0 12 Z'
    return (f'<g transform="translate({n(x)} {n(y)}) scale({n(s)})" stroke="{edge}" stroke-width="1.6" stroke-linejoin="round">'
            + ''.join(f'<path d="{d}" fill="{paint}"/>' for d in back)
            + ''.join(f'<path d="{d}" fill="{paint}"/>' for d in mid)
            + f'<path d="{front}" fill="{inner}"/>'
            '<path d="M 0 4 C -6 -12 -6 -30 0 -46" fill="none" stroke="#FFFFFF" stroke-width="2.4" opacity="0.55" stroke-linecap="round"/>'
            '<path d="M -26 -4 C -30 -14 -30 -24 -28 -32 M 26 -4 C 30 -14 30 -24 28 -32" fill="none" stroke="#FFFFFF" '
            'stroke-width="1.8" opacity="0.45" stroke-linecap="round"/>'
            '<g fill="#F4C03E" stroke="none"><circle cx="-6" cy="8" r="2.4"/><circle cx="0" cy="10" r="2.4"/><circle cx="6" cy="8" r="2.4"/></g>'
            '</g>')


def icon_lotus():
    pad = ('M -62 40 C -62 22 -30 16 0 16 C 30 16 62 22 62 40 C 62 54 30 58 0 58 C -30 58 -62 54 -62 40 Z')
    return ('<g transform="translate(0 -6)">' + shadow(0, 54, 64, 6, 0.2) +
            f'<path d="{pad}" fill="url(#m-pad)" stroke="#1E6B33" stroke-width="1.6"/>'
            '<path d="M 0 37 L 46 26" stroke="#1E6B33" stroke-width="1.4" opacity="0.6"/>'
            '<path d="M -40 46 C -20 52 20 52 40 46" fill="none" stroke="#A8E8A0" stroke-width="2" opacity="0.7" stroke-linecap="round"/>'
            + lotus(0, 32, 1.02) +
            '<g fill="#9ACBE8" opacity="0.8"><circle cx="-70" cy="28" r="3"/><circle cx="72" cy="20" r="2.4"/></g>'
            + sparkle(-48, -22, 0.75) + sparkle(52, -30, 0.6) + '</g>')


def parrot(flip, body='url(#m-parrot)', edge='#1E6B33', wing='#2E8A46'):
    """a little parrot facing right, perched at (0, 0) on its feet"""
    k = -1 if flip else 1
    return f'''<g transform="scale({k} 1)">
    <path d="M -14 4 C -30 12 -42 20 -50 30 C -38 28 -28 22 -18 16 Z" fill="{wing}" stroke="{edge}" stroke-width="1.4" stroke-linejoin="round"/>
    <path d="M -18 8 C -28 -10 -20 -34 -2 -40 C 14 -46 26 -36 26 -22 C 26 -10 18 0 6 8 C -2 12 -12 12 -18 8 Z"
      fill="{body}" stroke="{edge}" stroke-width="1.6" stroke-linejoin="round"/>
    <path d="M -16 -6 C -10 -18 4 -20 12 -10 C 6 0 -6 4 -16 -6 Z" fill="{wing}" stroke="{edge}" stroke-width="1.2" opacity="0.9"/>
    <path d="M -12 -10 C -6 -14 0 -14 4 -12" fill="none" stroke="#FFFFFF" stroke-width="1.4" opacity="0.5" stroke-linecap="round"/>
    <path d="M 22 -30 C 32 -30 36 -22 34 -14 C 30 -18 26 -20 20 -20 Z" fill="#E0264A" stroke="#7A0C24" stroke-width="1.2" stroke-linejoin="round"/>
    <circle cx="12" cy="-28" r="4.2" fill="#FFFFFF"/><circle cx="13" cy="-28" r="2.6" fill="#1A0B06"/>
    <circle cx="12" cy="-29.2" r="1" fill="#FFFFFF"/>
    <path d="M -4 -36 C 2 -38 10 -38 16 -34" fill="none" stroke="#E0264A" stroke-width="2" stroke-linecap="round" opacity="0.8"/>
    <circle cx="6" cy="-18" r="4.5" fill="#FF5F8C" opacity="0.45"/>
    <path d="M -4 8 L -6 16 M 4 8 L 4 16" stroke="#C8602A" stroke-width="2.4" stroke-linecap="round"/>
  </g>'''


def icon_lovebirds():
    branch = 'M -72 38 C -30 33 30 33 72 38'
    return (shadow(0, 52, 66, 5, 0.2) +
            f'<path d="{branch}" fill="none" stroke="#7A4A20" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="{branch}" fill="none" stroke="#B07840" stroke-width="2.4" stroke-linecap="round" transform="translate(0 -1)"/>'
            + leaf(-62, 37, 20, 150) + leaf(60, 37, 20, 30) + leaf(-50, 36, 16, 205, 'url(#m-leaf)') +
            leaf(48, 36, 15, -25, 'url(#m-leaf)') +
            '<g transform="translate(-30 22)">' + parrot(False) + '</g>'
            '<g transform="translate(30 22)">' + parrot(True, 'url(#m-parrot2)', '#B97800', '#E28A00') + '</g>'
            f'<path d="{heart_d(0, -31, 0.62)}" fill="url(#m-heart)" stroke="#8E0F40" stroke-width="1.4"/>'
            + sparkle(-26, -42, 0.5) + sparkle(58, -30, 0.6))


def feather_eye(x, y, s, rot=0.0):
    return (f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)}) scale({n(s)})">'
            '<path d="M 0 -30 C 18 -24 22 -2 14 14 C 8 24 -8 24 -14 14 C -22 -2 -18 -24 0 -30 Z" fill="url(#m-eyeGreen)" stroke="#1E6B33" stroke-width="1.2"/>'
            f'<path d="M 0 -20 C 12 -16 14 0 9 10 C 5 16 -5 16 -9 10 C -14 0 -12 -16 0 -20 Z" fill="url(#g-gold)" stroke="{GE}" stroke-width="0.8"/>'
            '<path d="M 0 -15 C 9 -12 10 0 7 7 C 4 12 -4 12 -7 7 C -10 0 -9 -12 0 -15 Z" fill="url(#m-eyeBlue)"/>'
            '<path d="M 0 -8 C 5 -6 6 0 4 4 C 2 7 -2 7 -4 4 C -6 0 -5 -6 0 -8 Z" fill="url(#m-eyeNavy)"/>'
            '<ellipse cx="-2" cy="-5" rx="1.6" ry="2.4" fill="#FFFFFF" opacity="0.8"/></g>')


def icon_feather():
    """a full peacock feather lying from the lower left to the upper right: a curved quill, a vane of
    fine green and gold barbs that widens towards the eye, and loose strands round its tip"""
    L = 150.0

    xe, R = L - 30, 33.0     # the eye's centre on the quill and the vane's round end about it

    def width(x):
        # the vane's half width along the quill: narrow at the start, swelling to a round end round the eye
        if x >= xe:
            return math.sqrt(max(0.0, R * R - (x - xe) ** 2))
        t = (x - 18) / (xe - 18)
        return 4 + (R - 4) * (3 * t * t - 2 * t * t * t) ** 0.8

    pts = []
    for i in range(61):
        x = 18 + (xe + R - 18) * i / 60
        pts.append((x, width(x)))
    outline = ('M ' + ' L '.join(f'{n(x)} {n(-w)}' for x, w in pts) + ' L ' +
               ' L '.join(f'{n(x)} {n(w)}' for x, w in reversed(pts)) + ' Z')
    barbs, fringe, lights = [], [], []
    x = 20.0
    while x < xe + R - 2:
        w = width(x)
        for sgn in (-1, 1):
            barbs.append(f'M {n(min(x, xe))} 0 Q {n(x + w * 0.2)} {n(sgn * w * 0.6)} {n(x + w * 0.7)} {n(sgn * w)}')
            # the barbs' loose ends reach a little past the vane, so its edge reads soft and feathery
            fringe.append(f'M {n(x + w * 0.55)} {n(sgn * w * 0.92)} L {n(x + w * 0.85)} {n(sgn * (w + 4))}')
        x += 3.6
    x = 26.0
    while x < xe - 6:
        w = width(x)
        for sgn in (-1, 1):
            lights.append(f'M {n(x + 2)} {n(sgn * 2)} Q {n(x + w * 0.25)} {n(sgn * w * 0.5)} {n(x + w * 0.6)} {n(sgn * w * 0.86)}')
        x += 8.0
    # loose strands flaring round the tip of the feather
    strands = []
    for k in range(-4, 5):
        a = math.radians(k * 17)
        x0, y0 = xe + 14 * math.cos(a), 22 * math.sin(a)
        x1, y1 = xe + 36 * math.cos(a * 1.1), 42 * math.sin(a * 1.1)
        strands.append(f'M {n(x0)} {n(y0)} Q {n((x0 + x1) / 2 + 6)} {n((y0 + y1) / 2)} {n(x1)} {n(y1)}')
    feather = f'''
    <path d="{" ".join(strands)}" fill="none" stroke="#2E9C55" stroke-width="2" stroke-linecap="round" opacity="0.85"/>
    <path d="{" ".join(fringe)}" fill="none" stroke="#3FB06A" stroke-width="1.6" stroke-linecap="round"/>
    <path d="{outline}" fill="url(#m-vane)" stroke="#1E7A45" stroke-width="1.2" stroke-linejoin="round" stroke-opacity="0.6"/>
    <path d="{" ".join(barbs)}" fill="none" stroke="#1E7A45" stroke-width="1.2" stroke-linecap="round" opacity="0.5"/>
    <path d="{" ".join(lights)}" fill="none" stroke="#D8F59A" stroke-width="1.6" stroke-linecap="round" opacity="0.8"/>
    <circle cx="{n(xe)}" cy="0" r="{n(R * 0.82)}" fill="#C7861A" opacity="0.35"/>
    <path d="M -8 6 C 40 4 90 2 {n(xe - 22)} 0" fill="none" stroke="#7A5A20" stroke-width="5" stroke-linecap="round"/>
    <path d="M -8 6 C 40 4 90 2 {n(xe - 22)} 0" fill="none" stroke="url(#m-stem)" stroke-width="3.2" stroke-linecap="round"/>
    <path d="M 4 4.4 C 40 3 80 1.6 {n(xe - 30)} -0.6" fill="none" stroke="#FFF6C8" stroke-width="1.1" stroke-linecap="round" opacity="0.8"/>
    {feather_eye(xe + 4, 0, 1.2, -90)}'''
    return (shadow(0, 62, 74, 6, 0.2) +
            f'<g transform="translate(-78 46) rotate(-21)">{feather}</g>' +
            sparkle(-56, -30, 0.8) + sparkle(80, 34, 0.6))


SMALL = {1: icon_rings, 2: icon_hearts, 3: icon_diya, 4: icon_lotus, 5: icon_lovebirds, 6: icon_feather}


# ---- toppers -----------------------------------------------------------------------------------

def crown_shape(w, h, points=5):
    """a crown's outline: a band at the bottom, points rising to a taller middle, pearls on the tips"""
    hw = w / 2
    tips = []
    for i in range(points):
        t = i / (points - 1)
        x = -hw + w * t
        rise = h * (0.55 + 0.45 * math.cos((t - 0.5) * math.pi) ** 2)
        tips.append((x * 0.92, -rise))
    d = [f'M {n(-hw)} 0 L {n(tips[0][0])} {n(tips[0][1])}']
    for (x0, y0), (x1, y1) in zip(tips, tips[1:]):
        mx = (x0 + x1) / 2
        d.append(f'Q {n(mx)} {n(-h * 0.32)} {n(x1)} {n(y1)}')
    d.append(f'L {n(hw)} 0 Z')
    return ' '.join(d), tips


def topper_elephant():
    ear = 'M -34 -46 C -92 -84 -150 -40 -136 12 C -128 44 -92 60 -54 40 C -44 20 -38 -10 -34 -46 Z'
    ear_in = 'M -40 -36 C -84 -64 -126 -30 -118 6 C -112 30 -86 42 -58 30 C -50 12 -44 -12 -40 -36 Z'
    head = ('M 0 -84 C 44 -84 64 -52 62 -14 C 60 18 44 40 24 50 L -24 50 C -44 40 -60 18 -62 -14 '
            'C -64 -52 -44 -84 0 -84 Z')
    # the trunk hangs from between the eyes and curls up to the right at its tip
    trunk = ('M -15 -4 C -16 20 -16 44 -8 60 C 0 74 22 76 36 66 C 48 58 52 44 46 34 C 42 28 34 28 32 34 '
             'C 30 40 36 44 34 50 C 30 58 16 58 10 50 C 4 40 8 18 12 -4 Z')
    crown, tips = crown_shape(80, 34)
    tip_pearls = ''.join(gem(x, y - 4, 4.6, 'm-pearl', pal.PEARL[3]) for x, y in tips)
    skin = 'url(#m-skin)'
    edge = '#5E5894'
    # the body rises from behind the card and ends in a round belly well inside the canvas; the front
    # feet stand on the card's top edge (y 76 at the centre, a few units lower beside an arched or oval
    # card, so the feet stay near the middle), the back legs behind the belly at the sides
    torso = 'M -80 62 C -80 16 -46 -4 0 -4 C 46 -4 80 16 80 62 C 80 82 62 94 0 94 C -62 94 -80 82 -80 62 Z'
    back_legs = ''.join(f'<path d="M {s * 52} 60 L {s * 52} 92 C {s * 52} 104 {s * 80} 104 {s * 80} 92 L {s * 80} 56 Z" '
                        f'fill="#9D97CF" stroke="{edge}" stroke-width="2.2" stroke-linejoin="round"/>' for s in (-1, 1))
    legs = []
    for s in (-1, 1):
        x0, x1 = s * 18, s * 50
        lo, hi = min(x0, x1), max(x0, x1)
        legs.append(f'<path d="M {lo - 1} 20 C {lo - 3} 40 {lo} 56 {lo + 1} 66 C {lo + 1} 80 {hi - 1} 80 {hi - 1} 66 C {hi} 56 {hi + 3} 40 {hi + 1} 20 Z" '
                    f'fill="{skin}" stroke="{edge}" stroke-width="2.6" stroke-linejoin="round"/>'
                    # the leg's shaded side, so it reads as a round pillar in front of the belly
                    f'<path d="M {hi - 5 if s > 0 else lo + 5} 28 C {hi - 4 if s > 0 else lo + 4} 44 {hi - 4 if s > 0 else lo + 4} 58 {hi - 5 if s > 0 else lo + 5} 70" '
                    f'fill="none" stroke="#7C76B0" stroke-width="5" stroke-linecap="round" opacity="0.45"/>'
                    # toenails along the sole
                    + ''.join(f'<path d="M {lo + 5 + 8 * k} 78 C {lo + 5 + 8 * k} 71 {lo + 12 + 8 * k} 71 {lo + 12 + 8 * k} 78 Z" '
                              'fill="#FFF6EE" stroke="#C9B79A" stroke-width="1"/>' for k in range(3)) +
                    # a gold anklet with bells
                    f'<path d="M {lo} 56 C {lo + 10} 61 {hi - 10} 61 {hi} 56" fill="none" stroke="{GE}" stroke-width="5.4" stroke-linecap="round"/>'
                    f'<path d="M {lo} 56 C {lo + 10} 61 {hi - 10} 61 {hi} 56" fill="none" stroke="url(#g-goldH)" stroke-width="3.4" stroke-linecap="round"/>'
                    + ''.join(f'<circle cx="{lo + 7 + 9 * k}" cy="{62.5 if k == 1 else 61.5}" r="2.6" fill="url(#g-goldBall)" stroke="{GE}" stroke-width="0.7"/>' for k in range(3)) +
                    f'<path d="M {lo + 6} 32 C {lo + 5} 44 {lo + 5} 54 {lo + 6} 62" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.3" stroke-linecap="round"/>')
    return f'''
  {back_legs}
  <path d="{torso}" fill="{skin}" stroke="{edge}" stroke-width="2.4"/>
  <clipPath id="m-torso"><path d="{torso}"/></clipPath>
  <g clip-path="url(#m-torso)">
    <ellipse cx="76" cy="70" rx="26" ry="70" fill="#7C76B0" opacity="0.4" filter="url(#m-soft6)"/>
    <ellipse cx="-80" cy="70" rx="14" ry="70" fill="#7C76B0" opacity="0.25" filter="url(#m-soft6)"/>
    <ellipse cx="-46" cy="26" rx="16" ry="26" fill="#FFFFFF" opacity="0.25" filter="url(#m-soft)"/>
    <ellipse cx="0" cy="92" rx="70" ry="22" fill="#5E5894" opacity="0.35" filter="url(#m-soft6)"/></g>
  <!-- a red chest cloth with a gold border and a bell, hanging between the front legs -->
  <path d="M -24 22 L 24 22 L 16 56 L 0 68 L -16 56 Z" fill="url(#m-velvet)" stroke="#6E0A24" stroke-width="1.6" stroke-linejoin="round"/>
  <path d="M -19 27 L 19 27 L 12.5 53 L 0 62 L -12.5 53 Z" fill="none" stroke="#F4C03E" stroke-width="2.4" stroke-dasharray="0 6" stroke-linecap="round"/>
  {fx.bell(0, 62, 0.7)}
  {''.join(legs)}
  <g transform="translate(0 -16) scale(0.82)">
  <!-- a festive collar of bells round the neck -->
  <path d="M -46 56 C -20 66 20 66 46 56 L 46 72 C 20 82 -20 82 -46 72 Z" fill="url(#m-velvet)" stroke="#6E0A24" stroke-width="1.6"/>
  <path d="M -46 58 C -20 68 20 68 46 58" fill="none" stroke="#F4C03E" stroke-width="2.4"/>
  <g fill="#FFFFFF"><circle cx="-34" cy="68" r="1.8"/><circle cx="-12" cy="72" r="1.8"/><circle cx="12" cy="72" r="1.8"/><circle cx="34" cy="68" r="1.8"/></g>
  <g stroke="{edge}" stroke-width="2.4" stroke-linejoin="round">
    <path d="{ear}" fill="{skin}"/><path d="{ear}" fill="{skin}" transform="scale(-1 1)"/>
  </g>
  <path d="{ear_in}" fill="url(#m-ear)"/><path d="{ear_in}" fill="url(#m-ear)" transform="scale(-1 1)"/>
  <g fill="none" stroke="#F4C03E" stroke-width="3" stroke-dasharray="0 9" stroke-linecap="round">
    <path d="{ear_in}"/><path d="{ear_in}" transform="scale(-1 1)"/></g>
  <path d="{head}" fill="{skin}" stroke="{edge}" stroke-width="2.6" stroke-linejoin="round"/>
  <ellipse cx="-18" cy="-56" rx="22" ry="12" fill="#FFFFFF" opacity="0.35" filter="url(#m-soft)"/>
  <!-- the gold forehead ornament with a ruby drop -->
  <path d="M -30 -70 C -20 -44 20 -44 30 -70" fill="none" stroke="{GE}" stroke-width="5" stroke-linecap="round"/>
  <path d="M -30 -70 C -20 -44 20 -44 30 -70" fill="none" stroke="url(#g-goldH)" stroke-width="3" stroke-linecap="round"/>
  <path d="M 0 -52 L 0 -40" stroke="{GE}" stroke-width="1.6"/>
  <path d="M 0 -42 C 7 -34 7 -28 0 -22 C -7 -28 -7 -34 0 -42 Z" fill="url(#m-ruby)" stroke="{pal.RUBY[3]}" stroke-width="1"/>
  <g fill="#FFFFFF"><circle cx="-16" cy="-58" r="2.2"/><circle cx="16" cy="-58" r="2.2"/><circle cx="0" cy="-50" r="2.4"/></g>
  <!-- eyes, brows and cheeks -->
  <g><ellipse cx="-26" cy="-14" rx="9" ry="11" fill="#2A1A3A"/><ellipse cx="26" cy="-14" rx="9" ry="11" fill="#2A1A3A"/>
    <circle cx="-29" cy="-18" r="3.6" fill="#FFFFFF"/><circle cx="23" cy="-18" r="3.6" fill="#FFFFFF"/>
    <circle cx="-23" cy="-9" r="1.6" fill="#FFFFFF"/><circle cx="29" cy="-9" r="1.6" fill="#FFFFFF"/></g>
  <path d="M -38 -30 C -32 -34 -24 -34 -18 -31 M 38 -30 C 32 -34 24 -34 18 -31" fill="none" stroke="{edge}" stroke-width="2.2" stroke-linecap="round"/>
  <ellipse cx="-42" cy="6" rx="11" ry="7" fill="#FF6F9A" opacity="0.45"/><ellipse cx="42" cy="6" rx="11" ry="7" fill="#FF6F9A" opacity="0.45"/>
  <!-- tusks and the trunk curling up to the right -->
  <path d="M -22 34 C -32 44 -30 56 -20 60 C -22 52 -20 44 -15 38 Z" fill="#FFFBF0" stroke="#C9B79A" stroke-width="1.4"/>
  <path d="M 22 34 C 32 44 30 56 20 60 C 22 52 20 44 15 38 Z" fill="#FFFBF0" stroke="#C9B79A" stroke-width="1.4"/>
  <path d="{trunk}" fill="{skin}" stroke="{edge}" stroke-width="2.4" stroke-linejoin="round"/>
  <path d="M -14 20 L -3 20 M -14 34 L -3 35 M -11 48 L 0 50 M -2 60 L 6 64" stroke="{edge}" stroke-width="1.6" stroke-linecap="round" opacity="0.45"/>
  <path d="M -6 -2 C -7 14 -7 30 -4 44" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.35"/>
  <path d="M -30 26 C -26 32 -20 32 -17 28 M 30 26 C 26 32 20 32 17 28" fill="none" stroke="{edge}" stroke-width="1.8" stroke-linecap="round" opacity="0.7"/>
  <!-- the crown -->
  <g transform="translate(0 -74)">
    <path d="{crown}" fill="url(#g-gold)" stroke="{GE}" stroke-width="1.8" stroke-linejoin="round"/>
    <rect x="-42" y="-8" width="84" height="13" rx="4" fill="url(#g-goldH)" stroke="{GE}" stroke-width="1.6"/>
    {gem(0, -1, 5)}{gem(-26, -1, 3.6, 'm-emerald', pal.EMERALD[3])}{gem(26, -1, 3.6, 'm-emerald', pal.EMERALD[3])}
    {gem(0, -20, 5.5)}
    {tip_pearls}
  </g>
  </g>
  {sparkle(-82, -84, 0.9)}{sparkle(96, -62, 0.7)}'''


def topper_kalash():
    pot = ('M -64 14 C -70 -22 -44 -42 -26 -46 L 26 -46 C 44 -42 70 -22 64 14 C 58 46 32 64 0 64 '
           'C -32 64 -58 46 -64 14 Z')
    leaves = ''.join(leaf(s * 16, -58, 70, a if s > 0 else 180 - a) for s in (-1, 1) for a in (-8, -34, -62))
    # the pot stands on a flared foot on the card's top edge (y 76 at the centre, 79 at the foot's
    # corners beside an oval card), its rim of mango leaves and the coconut clear of the canvas's top
    foot = 'M -22 58 L 22 58 L 33 72 C 34 79 -34 79 -33 72 Z'
    return f'''
  <g transform="translate(0 6) scale(0.94)">
  {shadow(0, 77, 40, 3, 0.3)}
  <path d="{foot}" fill="url(#g-gold)" stroke="{GE}" stroke-width="2.2" stroke-linejoin="round"/>
  <path d="M -28 70 C -10 74 10 74 28 70" fill="none" stroke="#FFF3B8" stroke-width="2" opacity="0.8" stroke-linecap="round"/>
  <g fill="#D81B60" stroke="#8E0F40" stroke-width="0.8"><circle cx="-16" cy="66" r="2.6"/><circle cx="0" cy="67" r="2.6"/><circle cx="16" cy="66" r="2.6"/></g>
  {leaves}
  <ellipse cx="0" cy="-88" rx="27" ry="28" fill="url(#m-coconut)" stroke="#4A2810" stroke-width="2"/>
  <path d="M -8 -112 C -4 -120 4 -120 8 -112" fill="none" stroke="#6E4022" stroke-width="3" stroke-linecap="round"/>
  <path d="M -16 -98 C -10 -106 -4 -108 2 -108" fill="none" stroke="#E0B890" stroke-width="2.6" opacity="0.6" stroke-linecap="round"/>
  <path d="M -34 -66 C -30 -84 30 -84 34 -66 L 30 -56 L -30 -56 Z" fill="url(#m-velvet)" stroke="#6E0A24" stroke-width="1.6"/>
  <path d="M -34 -66 C -20 -60 20 -60 34 -66" fill="none" stroke="#F4C03E" stroke-width="3"/>
  <path d="{pot}" fill="url(#g-gold)" stroke="{GE}" stroke-width="2.4"/>
  <rect x="-30" y="-60" width="60" height="16" rx="5" fill="url(#g-goldH)" stroke="{GE}" stroke-width="1.8"/>
  <path d="M -62 4 C -30 18 30 18 62 4 L 60 18 C 30 32 -30 32 -60 18 Z" fill="#D81B60" stroke="#8E0F40" stroke-width="1.4"/>
  <g fill="#FFFFFF"><circle cx="-40" cy="18" r="2.4"/><circle cx="-20" cy="22" r="2.4"/><circle cx="0" cy="23" r="2.4"/><circle cx="20" cy="22" r="2.4"/><circle cx="40" cy="18" r="2.4"/></g>
  <path d="M -36 -30 C -26 -20 -14 -24 -8 -34 M 36 -30 C 26 -20 14 -24 8 -34" fill="none" stroke="#B87714" stroke-width="2.2" stroke-linecap="round"/>
  <g transform="translate(0 -22)">{gem(0, 0, 8)}</g>
  <path d="M -48 -18 C -44 -32 -32 -40 -20 -40" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.55"/>
  {fx.garland((-58, -4), (0, 50), (58, -4), scale=0.55, step=13, seed=1)}
  </g>
  {sparkle(-50, -92, 0.9)}{sparkle(80, -20, 0.7)}'''


def topper_peacock():
    # the fanned tail: a green fan with two rings of eyes, the bird in front
    out = ['<g transform="translate(0 48)">']
    fan = []
    for i in range(25):
        a = math.pi + math.pi * i / 24
        r = 130 + (8 if i % 2 else 0)
        fan.append(f'{n(r * math.cos(a))} {n(r * math.sin(a))}')
    out.append(f'<path d="M 0 8 L {" L ".join(fan)} Z" fill="url(#m-fan)" stroke="#155A32" stroke-width="2" stroke-linejoin="round"/>')
    for i in range(24):
        a = math.pi + math.pi * (i + 0.5) / 24
        out.append(f'<path d="M 0 0 L {n(126 * math.cos(a))} {n(126 * math.sin(a))}" stroke="#A8E07A" stroke-width="1.2" opacity="0.55"/>')
    for ring_r, count, s in ((108, 11, 0.95), (70, 7, 0.8)):
        for i in range(count):
            a = math.pi + math.pi * (i + 0.5) / count
            out.append(feather_eye(ring_r * math.cos(a), ring_r * math.sin(a), s, math.degrees(a) + 90))
    out.append('</g>')
    # a plump breast on a slender neck, folded bronze wings at its sides, and two feet gripping the
    # card's top edge (y 76 at the centre)
    body = ('M 0 -62 C 12 -62 16 -50 12 -38 C 10 -28 12 -18 20 -6 C 36 10 40 40 28 58 C 20 68 -20 68 -28 58 '
            'C -40 40 -36 10 -20 -6 C -12 -18 -10 -28 -12 -38 C -16 -50 -12 -62 0 -62 Z')
    wing = 'M 14 0 C 40 4 52 30 44 58 C 38 66 26 68 18 62 C 30 44 30 20 14 0 Z'
    bars = 'M 26 14 C 34 16 40 22 43 28 M 28 26 C 36 28 42 34 45 40 M 28 38 C 36 40 41 46 44 52 M 26 50 C 32 52 36 56 38 60'
    coverts = 'M 14 0 C 28 0 40 8 44 20 C 36 18 26 20 20 24 C 20 14 18 6 14 0 Z'
    feet = ''.join(f'<path d="M {s * 11} 60 L {s * 11} 74 M {s * 11} 74 L {s * 4} 80 M {s * 11} 74 L {s * 11} 81 '
                   f'M {s * 11} 74 L {s * 18} 80" fill="none" stroke="#7A5A30" stroke-width="4.6" stroke-linecap="round"/>'
                   f'<path d="M {s * 11} 60 L {s * 11} 74 M {s * 11} 74 L {s * 4} 80 M {s * 11} 74 L {s * 11} 81 '
                   f'M {s * 11} 74 L {s * 18} 80" fill="none" stroke="#C9A070" stroke-width="2.4" stroke-linecap="round"/>'
                   for s in (-1, 1))
    wings = ''.join(f'<g transform="scale({s} 1)"><path d="{wing}" fill="url(#m-wing)" stroke="#6E4A1A" stroke-width="1.6" stroke-linejoin="round"/>'
                    f'<path d="{bars}" fill="none" stroke="#6E4A1A" stroke-width="1.6" stroke-linecap="round" opacity="0.7"/>'
                    f'<path d="{coverts}" fill="url(#m-fan)" stroke="#155A32" stroke-width="1.2" stroke-linejoin="round"/></g>'
                    for s in (-1, 1))
    out.append(f'''
  {feet}
  <path d="{body}" fill="url(#m-peacock)" stroke="#0D3C8C" stroke-width="2.2" stroke-linejoin="round"/>
  {wings}
  <path d="M -10 10 C -16 22 -16 40 -10 52" fill="none" stroke="#A8E8FF" stroke-width="3" opacity="0.45" stroke-linecap="round"/>

  <path d="M -6 -48 C -2 -40 -2 -30 -6 -20" fill="none" stroke="#A8E8FF" stroke-width="3" opacity="0.6" stroke-linecap="round"/>
  <g stroke="#0D3C8C" stroke-width="1.8"><path d="M -6 -64 L -12 -82 M 0 -66 L 0 -86 M 6 -64 L 12 -82"/></g>
  <g fill="url(#m-peacock)" stroke="#0D3C8C" stroke-width="1"><circle cx="-12" cy="-84" r="4.4"/><circle cx="0" cy="-88" r="4.4"/><circle cx="12" cy="-84" r="4.4"/></g>
  <circle cx="0" cy="-52" r="14" fill="url(#m-peacock)" stroke="#0D3C8C" stroke-width="2"/>
  <path d="M -8 -60 C -4 -63 4 -63 8 -60" fill="none" stroke="#A8E8FF" stroke-width="2.4" opacity="0.7" stroke-linecap="round"/>
  <g fill="#FFFFFF"><ellipse cx="-5.6" cy="-52" rx="4.2" ry="4.8"/><ellipse cx="5.6" cy="-52" rx="4.2" ry="4.8"/></g>
  <circle cx="-5" cy="-51.4" r="2.9" fill="#1A0B06"/><circle cx="5" cy="-51.4" r="2.9" fill="#1A0B06"/>
  <circle cx="-6" cy="-52.8" r="1.1" fill="#FFFFFF"/><circle cx="4" cy="-52.8" r="1.1" fill="#FFFFFF"/>
  <ellipse cx="-9" cy="-45" rx="3" ry="2" fill="#FF5F8C" opacity="0.5"/><ellipse cx="9" cy="-45" rx="3" ry="2" fill="#FF5F8C" opacity="0.5"/>
  <path d="M -3.4 -45 L 0 -38.5 L 3.4 -45 Z" fill="#F5A800" stroke="#B97800" stroke-width="0.9" stroke-linejoin="round"/>
  <path d="M -14 20 C -6 28 6 28 14 20" fill="none" stroke="#F4C03E" stroke-width="3" stroke-dasharray="0 7" stroke-linecap="round"/>
  {sparkle(-96, -60, 0.9)}{sparkle(100, -30, 0.7)}''')
    return ''.join(out)


def topper_crown():
    """a jewelled crown seated on the card's top edge; its band curves down at the ends like the top of
    the oval card (y 76 in the middle, about 106 at x 100), so it meets every frame's edge: a straight
    top hides its lower ends, an arch or the oval shows them resting on the curve"""
    hw = 100.0

    def bottom(x):
        return 79 + 28 * (x / hw) ** 2

    def top(x):
        return 44 + 14 * (x / hw) ** 2

    def along(f, x0, x1, steps=16):
        return ' '.join(f'L {n(x0 + (x1 - x0) * i / steps)} {n(f(x0 + (x1 - x0) * i / steps))}' for i in range(steps + 1))

    # the crown's points rise from the band's top edge, the middle one highest
    xs = [-92, -46, 0, 46, 92]
    tips = [(x, top(x) - 118 * (0.5 + 0.5 * math.cos(x / hw * math.pi / 2) ** 2)) for x in xs]
    d = [f'M {n(-hw)} {n(top(-hw))} L {n(tips[0][0])} {n(tips[0][1])}']
    for (x0, y0), (x1, y1) in zip(tips, tips[1:]):
        mx = (x0 + x1) / 2
        d.append(f'Q {n(mx)} {n(top(mx) - 42)} {n(x1)} {n(y1)}')
    d.append(f'L {n(hw)} {n(top(hw))} ' + along(top, hw, -hw) + ' Z')
    crown = ' '.join(d)
    arches = []
    for (x0, y0), (x1, y1) in zip(tips, tips[1:]):
        mx = (x0 + x1) / 2
        arches.append(f'<path d="M {n(x0 + 7)} {n(y0 + 30)} Q {n(mx)} {n(top(mx) - 30)} {n(x1 - 7)} {n(y1 + 30)} '
                      f'L {n(x1 - 7)} {n(top(x1 - 7) - 2)} L {n(x0 + 7)} {n(top(x0 + 7) - 2)} Z" fill="url(#m-velvet)" opacity="0.95"/>')
    band = f'M {n(-hw)} {n(top(-hw))} ' + along(top, -hw, hw)[1:] + ' ' + along(bottom, hw, -hw) + ' Z'
    mid = lambda x: (top(x) + bottom(x)) / 2
    band_gems = ''.join(gem(x, mid(x), 6.5 if i % 2 == 0 else 5, 'm-ruby' if i % 2 == 0 else 'm-emerald',
                            pal.RUBY[3] if i % 2 == 0 else pal.EMERALD[3]) for i, x in enumerate(range(-80, 81, 32)))
    pearls = ''.join(gem(x, y - 7, 8, 'm-pearl', pal.PEARL[3]) for x, y in tips)
    return f'''
    <path d="{crown}" fill="url(#g-gold)" stroke="{GE}" stroke-width="2.4" stroke-linejoin="round"/>
    {''.join(arches)}
    <path d="{crown}" fill="none" stroke="#FFF3B8" stroke-width="1.4" stroke-linejoin="round" opacity="0.7" transform="translate(0 4) scale(0.95)"/>
    <path d="{band}" fill="url(#g-gold)" stroke="{GE}" stroke-width="2.2" stroke-linejoin="round"/>
    <path d="M {n(-hw + 4)} {n(top(-hw) + 6)} {along(lambda x: top(x) + 6, -hw + 4, hw - 4)[1:]}" fill="none" stroke="#FFF3B8" stroke-width="2" opacity="0.8"/>
    <path d="M {n(-hw + 3)} {n(bottom(-hw) - 5)} {along(lambda x: bottom(x) - 5, -hw + 3, hw - 3)[1:]}" fill="none" stroke="{GE}" stroke-width="1.6" opacity="0.5"/>
    {band_gems}
    <path d="M 0 {n(tips[2][1] + 8)} C 14 {n(tips[2][1] + 22)} 14 {n(tips[2][1] + 38)} 0 {n(tips[2][1] + 50)} C -14 {n(tips[2][1] + 38)} -14 {n(tips[2][1] + 22)} 0 {n(tips[2][1] + 8)} Z" fill="url(#m-ruby)" stroke="{pal.RUBY[3]}" stroke-width="1.6"/>
    <ellipse cx="-4" cy="{n(tips[2][1] + 24)}" rx="3" ry="6" fill="#FFFFFF" opacity="0.8"/>
    {pearls}
    <path d="M -70 {n(top(-70) - 2)} C -74 {n(top(-70) - 24)} -66 {n(top(-70) - 44)} -58 {n(top(-70) - 54)}" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.5" stroke-linecap="round"/>
  {sparkle(-100, -46, 0.9)}{sparkle(116, 22, 0.7)}{sparkle(36, -90, 0.6)}'''


def mango_leaf(x, y, s, rot=0):
    return (f'<g transform="translate({n(x)} {n(y)}) rotate({n(rot)}) scale({n(s)})">'
            '<path d="M 0 0 C 12 10 12 34 0 52 C -12 34 -12 10 0 0 Z" fill="url(#m-leaf)" stroke="#1E6B33" stroke-width="1.4"/>'
            '<path d="M 0 4 L 0 46" stroke="#1E6B33" stroke-width="1" opacity="0.6"/>'
            '<path d="M -4 10 C -6 18 -6 26 -4 32" fill="none" stroke="#C8F0B0" stroke-width="1.6" opacity="0.6" stroke-linecap="round"/></g>')


def topper_toran():
    top = -56
    # two gold posts down behind the card carry the toran, like a doorway
    out = [f'<rect x="{s * 112 - 7}" y="{top}" width="14" height="{120 - top}" rx="5" fill="url(#g-goldH)" '
           f'stroke="{GE}" stroke-width="1.6"/>' for s in (-1, 1)]
    # a red cloth band along the top with a gold border, leaves and bells hanging from it
    for i in range(9):
        x = -112 + 28 * i
        droop = 6 * math.cos((x / 112) * math.pi / 2)
        if i % 2 == 0:
            out.append(mango_leaf(x, top + 12 + droop, 0.95))
        else:
            out.append(fx.strand(x, top + 20 + droop, top + 56 + droop, scale=0.6, step=15, seed=i))
    band = f'M -130 {top - 12} C -60 {top - 2} 60 {top - 2} 130 {top - 12} L 130 {top + 12} C 60 {top + 22} -60 {top + 22} -130 {top + 12} Z'
    out.append(f'<path d="{band}" fill="url(#m-velvet)" stroke="#6E0A24" stroke-width="1.8"/>')
    out.append(f'<path d="M -128 {top - 8} C -60 {top + 2} 60 {top + 2} 128 {top - 8}" fill="none" stroke="{GE}" stroke-width="5"/>')
    out.append(f'<path d="M -128 {top - 8} C -60 {top + 2} 60 {top + 2} 128 {top - 8}" fill="none" stroke="url(#g-goldH)" stroke-width="3"/>')
    out.append(f'<path d="M -128 {top + 9} C -60 {top + 19} 60 {top + 19} 128 {top + 9}" fill="none" stroke="#F4C03E" stroke-width="3" stroke-dasharray="0 8" stroke-linecap="round"/>')
    for x in range(-100, 101, 50):
        out.append(f'<use xlink:href="#marigoldY" transform="translate({x} {top + 3 + 5 * math.cos(x / 130 * 1.5):.1f}) scale(0.5)"/>')
    # the centre crest: a marigold sun with leaves, and the end knobs
    out.append(f'<g transform="translate(0 {top - 26})">' + leaf(0, 6, 34, -150) + leaf(0, 6, 34, -30) +
               leaf(0, 2, 30, -95) + '<use xlink:href="#marigold" transform="scale(1.4)"/>'
               '<use xlink:href="#marigoldR" transform="translate(-26 10) scale(0.9)"/>'
               '<use xlink:href="#marigoldR" transform="translate(26 10) scale(0.9)"/></g>')
    for s in (-1, 1):
        out.append(f'<circle cx="{s * 132}" cy="{top - 2}" r="11" fill="url(#g-goldBall)" stroke="{GE}" stroke-width="1.6"/>')
        out.append(fx.strand(s * 132, top + 10, top + 76, scale=0.7, step=17, seed=2))
    out.append(sparkle(-60, top - 40, 0.9) + sparkle(80, top - 30, 0.7))
    # drawn a little narrower than its frame so the end knobs keep clear of the canvas's sides
    return '<g transform="translate(0 6) scale(0.9)">' + ''.join(out) + '</g>'


def topper_floral_arch():
    cx, cy, r, ry = 0, 56, 92, 148
    # the hoop's legs run down behind the card, wound with flowers, so beside an arched or oval card,
    # whose shoulders drop lower, the legs still go down into it in flowers
    foot = 100    # the legs end in a marigold well inside the canvas's bottom edge (120)
    out = [f'<rect x="{s * r - 5}" y="{cy}" width="10" height="{foot - cy}" rx="4" fill="url(#g-goldH)" '
           f'stroke="{GE}" stroke-width="1.6"/>' for s in (-1, 1)]
    for s in (-1, 1):
        out.append(f'<path d="M {s * r} {cy + 8} L {s * r} {foot}" stroke="#1E6B33" stroke-width="33"/>'
                   f'<path d="M {s * r} {cy + 8} L {s * r} {foot}" stroke="url(#m-leaf)" stroke-width="30"/>')
        out.append(leaf(s * r, foot, 18, 118) + leaf(s * r, foot, 18, 62))
        out.append(f'<use xlink:href="#marigold" transform="translate({s * r} {foot}) scale(0.78)"/>')
        for j, y in enumerate(range(cy + 16, foot - 10, 13)):
            x = s * r
            sym = ('marigoldY', 'marigold', 'marigoldR')[j % 3]
            out.append(f'<use xlink:href="#{sym}" transform="translate({n(x)} {n(y)}) scale(0.72)"/>')
    # the gold hoop, then flowers along it: roses, jasmine and marigolds, leaves between
    arc = f'M {cx - r} {cy} A {r} {ry} 0 0 1 {cx + r} {cy}'
    out.append(f'<path d="{arc}" fill="none" stroke="{GE}" stroke-width="9"/>')
    out.append(f'<path d="{arc}" fill="none" stroke="url(#g-goldH)" stroke-width="6"/>')
    steps = 15
    pts = [(cx + r * math.cos(math.pi + math.pi * i / (steps - 1)), cy + ry * math.sin(math.pi + math.pi * i / (steps - 1)))
           for i in range(steps)]
    for i, (x, y) in enumerate(pts):
        a = math.degrees(math.atan2((y - cy) / ry, (x - cx) / r))
        if 0 < i < steps - 1:   # the hoop's feet carry no leaves sticking out sideways
            out.append(leaf(x, y, 26, a - 60) + leaf(x, y, 24, a + 60, 'url(#m-leaf)'))
    for i, (x, y) in enumerate(pts):
        # mirrored about the top, a marigold at each foot (a rose's leaves would stick out sideways)
        k = (min(i, steps - 1 - i) + 2) % 3
        if k == 0:
            out.append(f'<use xlink:href="#rose" transform="translate({n(x)} {n(y)}) scale(0.95)"/>')
        elif k == 1:
            out.append(f'<use xlink:href="#marigold" transform="translate({n(x)} {n(y)}) scale(0.8)"/>')
        else:
            for dx, dy in ((-6, -4), (6, -2), (0, 6)):
                out.append(f'<use xlink:href="#jasmine" transform="translate({n(x + dx)} {n(y + dy)}) scale(1.2)"/>')
    # a gold heart hanging in the arch with a bell under it
    out.append(f'<path d="M 0 {cy - ry + 8} L 0 -30" stroke="{GE}" stroke-width="1.6"/>')
    out.append(f'<path d="{heart_d(0, -10, 1.25)}" fill="url(#m-heart)" stroke="#8E0F40" stroke-width="2"/>')
    out.append(f'<path d="{heart_d(0, -10, 0.9)}" fill="none" stroke="#F4C03E" stroke-width="2" stroke-dasharray="0 6" stroke-linecap="round"/>')
    out.append('<ellipse cx="-10" cy="-24" rx="6" ry="3.4" fill="#FFFFFF" opacity="0.7" transform="rotate(-30 -10 -24)"/>')
    out.append(fx.bell(0, 16, 1.0))
    out.append(sparkle(-90, -60, 0.9) + sparkle(94, -40, 0.7) + sparkle(40, -100, 0.6))
    return ''.join(out)


TOPPERS = {1: topper_elephant, 2: topper_kalash, 3: topper_peacock, 4: topper_crown, 5: topper_toran,
           6: topper_floral_arch}
