"""The red pillar post box, dressed for the wedding with marigolds and a bow.

  part=box    Post_Box: the whole box
  part=front  Post_Box_UP: the same drawing below the slot line only, transparent above it where
              the envelope sinks into the slot; shown once a letter is posted, it also raises a
              little flag at the box's side and sets stars round the name plate

Both share one canvas (320 x 780, anchored at its bottom centre on game (600, 0)), so the box stands
at game x 440..760 from the ground up. Canvas x = game x - 440 and canvas y = 780 - game y: the slot
is centred on game (603, 595), canvas (163, 185), and 150 wide, so the envelope shrunk to 0.3 (about
114 x 76) passes through it; the box's body below it is solid down to the ground.
"""

import math

import figures_path  # noqa: F401
import festive as fx
import palette as pal
import svgkit as kit
from svgkit import num as n

GE = pal.GOLD_EDGE
CX = 163.0          # the box's axis, through the slot's centre
SLOT_Y = 185.0      # the slot's centre line
SLOT_W, SLOT_H = 150.0, 22.0
BODY_W = 232.0
CAP_W = 256.0


def defs():
    return (kit.gold_defs() + fx.FESTIVE_DEFS +
            kit.linear('b-body', [(0, '#8E1A10'), (0.18, '#E8452E'), (0.34, '#FF7A5C'), (0.5, '#E23A22'),
                                  (0.85, '#B22414'), (1, '#7E140A')], 0, 0, 1, 0) +
            kit.linear('b-cap', [(0, '#8E1A10'), (0.22, '#F0553A'), (0.38, '#FF8A6A'), (0.6, '#D9341E'),
                                 (1, '#7E140A')], 0, 0, 1, 0) +
            kit.linear('b-dark', [(0, '#3A0A06'), (0.3, '#5E130C'), (0.6, '#4A0E08'), (1, '#2A0604')], 0, 0, 1, 0) +
            kit.linear('b-slot', [(0, '#1A0402'), (1, '#3A0A06')]) +
            kit.linear('b-plate', [(0, '#FFFBEE'), (1, '#F2DDB0')]) +
            kit.linear('b-flag', [(0, '#FF86B3'), (0.5, '#E23F7D'), (1, '#B3125A')]) +
            kit.radial('b-ruby', kit.three(*pal.RUBY[:3], mid=0.5), 0.35, 0.3, 0.8) +
            kit.blur('b-soft', 3) + kit.blur('b-soft8', 8) +
            f'<clipPath id="b-below"><rect x="0" y="{n(SLOT_Y)}" width="320" height="{n(780 - SLOT_Y)}"/></clipPath>')


def band(y, h, w, paint='url(#g-goldH)'):
    return (f'<rect x="{n(CX - w / 2)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" rx="{n(h / 2)}" fill="{paint}" '
            f'stroke="{GE}" stroke-width="1.6"/>')


def box():
    x0, x1 = CX - BODY_W / 2, CX + BODY_W / 2
    top, foot = 150.0, 700.0
    cap = (f'M {n(CX - CAP_W / 2)} 150 C {n(CX - CAP_W / 2)} 84 {n(CX - 70)} 44 {n(CX)} 44 '
           f'C {n(CX + 70)} 44 {n(CX + CAP_W / 2)} 84 {n(CX + CAP_W / 2)} 150 Z')
    out = [
        # the shadow on the ground and the plinth
        f'<ellipse cx="{n(CX + 6)}" cy="772" rx="150" ry="12" fill="{pal.SHADOW}" opacity="0.4" filter="url(#b-soft8)"/>',
        f'<path d="M {n(CX - 138)} 770 L {n(CX - 128)} 712 L {n(CX + 128)} 712 L {n(CX + 138)} 770 Z" fill="url(#b-dark)" '
        'stroke="#1A0402" stroke-width="2"/>',
        f'<path d="M {n(CX - 124)} 716 L {n(CX + 124)} 716" stroke="#8A3A2A" stroke-width="2" opacity="0.7"/>',
        # the body, a cylinder
        f'<rect x="{n(x0)}" y="{n(top)}" width="{n(BODY_W)}" height="{n(foot - top + 14)}" fill="url(#b-body)" stroke="#5E0E06" stroke-width="2.4"/>',
        f'<path d="M {n(x0 + 44)} 240 L {n(x0 + 44)} 690" stroke="#FFFFFF" stroke-width="7" opacity="0.18" stroke-linecap="round"/>',
        band(690, 22, BODY_W + 14),
        band(624, 10, BODY_W + 2, '#5E130C'),
        # the collection door with its keyhole and times plate
        f'<rect x="{n(CX - 62)}" y="372" width="124" height="220" rx="12" fill="none" stroke="#7E140A" stroke-width="4"/>',
        f'<rect x="{n(CX - 62)}" y="372" width="124" height="220" rx="12" fill="none" stroke="#FF8A6A" stroke-width="1.6" '
        'opacity="0.6" transform="translate(1.5 1.5)"/>',
        f'<rect x="{n(CX - 40)}" y="392" width="80" height="50" rx="6" fill="url(#b-plate)" stroke="{GE}" stroke-width="2"/>',
        f'<g stroke="#C9A27A" stroke-width="2" stroke-linecap="round"><path d="M {n(CX - 28)} 406 L {n(CX + 28)} 406 '
        f'M {n(CX - 28)} 417 L {n(CX + 18)} 417 M {n(CX - 28)} 428 L {n(CX + 24)} 428"/></g>',
        f'<circle cx="{n(CX)}" cy="520" r="11" fill="url(#g-goldBall)" stroke="{GE}" stroke-width="1.6"/>',
        f'<path d="M {n(CX)} 515 L {n(CX)} 527" stroke="#4A2A08" stroke-width="3.4" stroke-linecap="round"/>',
        # the name plate
        f'<rect x="{n(CX - 74)}" y="262" width="148" height="48" rx="10" fill="{GE}"/>',
        f'<rect x="{n(CX - 71)}" y="265" width="142" height="42" rx="8" fill="url(#g-gold)"/>',
        f'<rect x="{n(CX - 64)}" y="271" width="128" height="30" rx="5" fill="#8E1A10"/>',
        f'<text x="{n(CX)}" y="295" font-family="Quicksand" font-weight="bold" font-size="24" letter-spacing="6" '
        f'text-anchor="middle" fill="#FFF3B8">POST</text>',
        # a pink lotus painted above the door
        lotus_badge(CX, 344),
        # the cap: a dome on a rim, a knob on top
        f'<path d="{cap}" fill="url(#b-cap)" stroke="#5E0E06" stroke-width="2.4"/>',
        f'<path d="M {n(CX - 86)} 118 C {n(CX - 78)} 84 {n(CX - 50)} 64 {n(CX - 16)} 58" fill="none" stroke="#FFFFFF" '
        'stroke-width="7" opacity="0.35" stroke-linecap="round"/>',
        band(142, 20, CAP_W + 10),
        f'<ellipse cx="{n(CX)}" cy="40" rx="20" ry="9" fill="url(#g-goldH)" stroke="{GE}" stroke-width="1.6"/>',
        f'<circle cx="{n(CX)}" cy="26" r="14" fill="url(#g-goldBall)" stroke="{GE}" stroke-width="1.6"/>',
        # the slot under its hood
        f'<rect x="{n(CX - SLOT_W / 2 - 12)}" y="{n(SLOT_Y - SLOT_H / 2 - 16)}" width="{n(SLOT_W + 24)}" height="18" rx="6" '
        'fill="url(#b-cap)" stroke="#5E0E06" stroke-width="2"/>',
        f'<rect x="{n(CX - SLOT_W / 2)}" y="{n(SLOT_Y - SLOT_H / 2)}" width="{n(SLOT_W)}" height="{n(SLOT_H)}" rx="{n(SLOT_H / 2)}" '
        'fill="url(#b-slot)" stroke="#F4C03E" stroke-width="3"/>',
        f'<path d="M {n(CX - SLOT_W / 2 + 10)} {n(SLOT_Y + SLOT_H / 2 + 3)} L {n(CX + SLOT_W / 2 - 10)} {n(SLOT_Y + SLOT_H / 2 + 3)}" '
        'stroke="#FF9A7A" stroke-width="2" opacity="0.6" stroke-linecap="round"/>',
    ]
    # marigold swags hung from the cap rim at both sides, clear of the slot, and a bow on each
    out.append(fx.garland((CX - 132, 152), (CX - 112, 236), (CX - 82, 168), scale=0.72, step=14, seed=1))
    out.append(fx.garland((CX + 82, 168), (CX + 112, 236), (CX + 132, 152), scale=0.72, step=14, seed=4))
    out.append(fx.strand(CX - 132, 160, 250, scale=0.62, step=15, seed=2))
    out.append(fx.strand(CX + 132, 160, 250, scale=0.62, step=15, seed=0))
    out.append(fx.garland((x0 + 4, 640), (CX, 676), (x1 - 4, 640), scale=0.7, step=15, seed=3))
    out.append(kit.twinkle(CX - 60, 90, 1.0, opacity=0.9))
    return '\n'.join(out)


def lotus_badge(x, y):
    return (f'<g transform="translate({n(x)} {n(y)})">'
            '<path d="M 0 6 C -10 -2 -10 -16 0 -24 C 10 -16 10 -2 0 6 Z" fill="#FFB3CD" stroke="#FFF3E8" stroke-width="1.4"/>'
            '<path d="M 0 6 C -14 4 -22 -4 -24 -12 C -12 -12 -4 -6 0 6 Z" fill="#FF86B3" stroke="#FFF3E8" stroke-width="1.4"/>'
            '<path d="M 0 6 C 14 4 22 -4 24 -12 C 12 -12 4 -6 0 6 Z" fill="#FF86B3" stroke="#FFF3E8" stroke-width="1.4"/>'
            '<path d="M -22 10 L 22 10" stroke="#FFD27A" stroke-width="2.4" stroke-linecap="round"/></g>')


def star_d(x, y, r):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f'{n(x + rr * math.cos(a))} {n(y + rr * math.sin(a))}')
    return 'M ' + ' L '.join(pts) + ' Z'


def posted():
    """what the front adds when a letter goes in: a pink flag raised on a gold pole at the box's right
    side (clear of the columns the envelope sinks through, canvas x 106..220) and gold stars round
    the name plate"""
    px = CX + BODY_W / 2 + 17
    flag = f'M {n(px - 2)} 80 C {n(px - 26)} 70 {n(px - 48)} 92 {n(px - 70)} 110 C {n(px - 48)} 118 {n(px - 26)} 144 {n(px - 2)} 140 Z'
    out = [f'<rect x="{n(CX + BODY_W / 2 - 4)}" y="318" width="{n(px - CX - BODY_W / 2 + 10)}" height="16" rx="5" '
           f'fill="url(#g-goldH)" stroke="{GE}" stroke-width="1.6"/>',
           f'<path d="M {n(px)} 336 L {n(px)} 76" stroke="{GE}" stroke-width="8" stroke-linecap="round"/>',
           f'<path d="M {n(px)} 336 L {n(px)} 76" stroke="url(#g-goldH)" stroke-width="5" stroke-linecap="round"/>',
           f'<path d="{flag}" fill="#4A0E2C" opacity="0.3" filter="url(#b-soft)" transform="translate(3 5)"/>',
           f'<path d="{flag}" fill="url(#b-flag)" stroke="#8E0F40" stroke-width="2" stroke-linejoin="round"/>',
           f'<path d="M {n(px - 8)} 86 C {n(px - 28)} 80 {n(px - 44)} 94 {n(px - 58)} 106" fill="none" stroke="#FFFFFF" '
           'stroke-width="3" opacity="0.5" stroke-linecap="round"/>',
           f'<path d="{star_d(px - 28, 110, 14)}" fill="url(#g-gold)" stroke="{GE}" stroke-width="1.4" stroke-linejoin="round"/>',
           f'<circle cx="{n(px)}" cy="72" r="9" fill="url(#g-goldBall)" stroke="{GE}" stroke-width="1.4"/>']
    for x, y, r in ((CX - 92, 272, 10), (CX + 92, 300, 10), (CX - 84, 306, 6), (CX + 86, 262, 6)):
        out.append(f'<path d="{star_d(x, y, r)}" fill="url(#g-gold)" stroke="{GE}" stroke-width="1.2" stroke-linejoin="round"/>')
    out.append(kit.twinkle(CX - 100, 236, 0.9, opacity=0.95) + kit.twinkle(CX + 104, 344, 0.8, opacity=0.95) +
               kit.twinkle(px - 10, 160, 0.7, opacity=0.95))
    return ''.join(out)


def svg(**args):
    w, h = kit.canvas(__file__, args)
    body = box()
    if args['part'] == 'front':
        body = f'<g clip-path="url(#b-below)">{body}</g>' + posted()
    return kit.doc(w, h, body, defs(), centred=False)
