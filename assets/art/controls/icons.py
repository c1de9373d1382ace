"""Button icons, each drawn round (0, 0) for a 70 px button face.

An icon is f(c, cut): c paints the icon, cut paints the bits of face that show
through it (a lens ring, the gap round a slash). Holes are even-odd cut-outs, so
the face itself shows through them. The icon's shadow is the same drawing with
c == cut (one flat colour), and accents such as a gold sun then take that colour too.
"""

import math

from svgkit import num


def _stroke(d, c, w, fill='none'):
    return (f'<path d="{d}" fill="{fill}" stroke="{c}" stroke-width="{w}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def gear(c, cut):
    # the stroke rounds every corner and adds 2.5 all round
    teeth, ro, ri = 8, 19.5, 13.5
    pts = []
    for i in range(teeth):
        a = 2 * math.pi * i / teeth - math.pi / 2
        for da, r in ((-0.27, ri), (-0.15, ro), (0.15, ro), (0.27, ri)):
            pts.append((r * math.cos(a + da), r * math.sin(a + da)))
    d = 'M ' + ' L '.join(f'{num(x)} {num(y)}' for x, y in pts) + ' Z'
    hole = 'M 10 0 A 10 10 0 1 0 -10 0 A 10 10 0 1 0 10 0 Z'
    return (f'<path d="{d} {hole}" fill="{c}" fill-rule="evenodd" stroke="{c}" stroke-width="5" '
            'stroke-linejoin="round"/>')


def home(c, cut):
    house = ('M 0 -21 L 23 -1 L 15 -1 L 15 19 L 5 19 L 5 7 L -5 7 L -5 19 L -15 19 L -15 -1 L -23 -1 Z')
    chimney = 'M 9 -17 L 15 -17 L 15 -9 L 9 -13 Z'
    return _stroke(house, c, 4, c) + _stroke(chimney, c, 3, c)


def _note(c):
    return (_stroke('M -7 13 L -7 -13 L 16 -19 L 16 8', c, 5) +
            _stroke('M -7 -11 L 16 -17', c, 7) +
            f'<ellipse cx="-13" cy="13.5" rx="8.6" ry="6.6" fill="{c}" transform="rotate(-20 -13 13.5)"/>'
            f'<ellipse cx="10" cy="8.5" rx="8.6" ry="6.6" fill="{c}" transform="rotate(-20 10 8.5)"/>')


def music_on(c, cut):
    return _note(c)


def music_off(c, cut):
    slash = 'M -21 -19 L 21 21'
    return _note(c) + _stroke(slash, cut, 12) + _stroke(slash, c, 6)


def refresh(c, cut):
    """one round arrow going clockwise, open at the upper right: 'again'"""
    r, cy = 16.5, 1.5
    a0, a1 = math.radians(-8), math.radians(262)
    p0 = (r * math.cos(a0), cy + r * math.sin(a0))
    p1 = (r * math.cos(a1), cy + r * math.sin(a1))
    arc = _stroke(f'M {num(p0[0])} {num(p0[1])} A {r} {r} 0 1 1 {num(p1[0])} {num(p1[1])}', c, 7)
    # the head points along the clockwise tangent at the arc's end, into the gap
    tx, ty = -math.sin(a1), math.cos(a1)
    nx, ny = math.cos(a1), math.sin(a1)
    tip = (p1[0] + tx * 11, p1[1] + ty * 11)
    b1 = (p1[0] + nx * 9.5 - tx * 2, p1[1] + ny * 9.5 - ty * 2)
    b2 = (p1[0] - nx * 9.5 - tx * 2, p1[1] - ny * 9.5 - ty * 2)
    head = _stroke(f'M {num(tip[0])} {num(tip[1])} L {num(b1[0])} {num(b1[1])} '
                   f'L {num(b2[0])} {num(b2[1])} Z', c, 3.5, c)
    return arc + head


def tick(c, cut):
    return _stroke('M -18 1 L -6 13 L 19 -13', c, 10)


def camera(c, cut):
    return (_stroke('M -22 -10 L 22 -10 L 22 17 L -22 17 Z', c, 5, c) +
            _stroke('M -9 -12 L -6 -17 L 6 -17 L 9 -12 Z', c, 4, c) +
            f'<circle cx="0" cy="3.5" r="11.5" fill="{cut}"/>'
            f'<circle cx="0" cy="3.5" r="8" fill="{c}"/>'
            f'<circle cx="0" cy="3.5" r="4.2" fill="{cut}"/>'
            f'<circle cx="-1.6" cy="2" r="1.5" fill="{c}"/>'
            f'<rect x="12.5" y="-8" width="6" height="4" rx="2" fill="{cut}"/>')


def picture(c, cut):
    """a framed landscape, hills under a sun: 'change the background'"""
    frame = ('M -24 -18 L 24 -18 L 24 18 L -24 18 Z '
             'M -19 -13 L -19 13 L 19 13 L 19 -13 Z')
    # the landscape keeps a thin gap of face inside the frame, so the two never merge
    far = 'M -16 10.5 L -16 3 C -11 -4 -5 -4 1 3 L 7 10.5 Z'
    near = 'M -6 10.5 C -1 3 6 0 11 0 C 13 0 15 1 16 2 L 16 10.5 Z'
    return (f'<path d="{far}" fill="{_accent(c, cut, HILL)}"/>' +
            f'<path d="{near}" fill="{c}"/>' +
            f'<circle cx="8" cy="-4.5" r="4.2" fill="{_accent(c, cut, SUN)}"/>' +
            f'<path d="{frame}" fill="{c}" fill-rule="evenodd" stroke="{c}" stroke-width="3" '
            'stroke-linejoin="round"/>')


HILL = '#B6F2EA'
SUN = '#FFD54A'


def _accent(c, cut, colour):
    return c if c == cut else colour


def chevron(direction):
    d = {'right': 'M -7 -15 L 9 0 L -7 15', 'left': 'M 7 -15 L -9 0 L 7 15',
         'up': 'M -15 7 L 0 -9 L 15 7', 'down': 'M -15 -7 L 0 9 L 15 -7'}[direction]
    return lambda c, cut: _stroke(d, c, 9)


def big_arrow(direction):
    d = 'M -19 -7 L 1 -7 L 1 -17 L 21 0 L 1 17 L 1 7 L -19 7 Z'
    flip = '' if direction == 'right' else ' transform="scale(-1 1)"'
    return lambda c, cut: f'<g{flip}>{_stroke(d, c, 5, c)}</g>'


def pager(direction):
    """a plump triangle: 'turn the page'"""
    d = 'M -8 -15 L 15 0 L -8 15 Z'
    flip = '' if direction == 'right' else ' transform="scale(-1 1)"'
    return lambda c, cut: f'<g transform="translate({2 if direction == "right" else -2} 0)"><g{flip}>{_stroke(d, c, 8, c)}</g></g>'


def close(c, cut):
    return _stroke('M -12 -12 L 12 12 M 12 -12 L -12 12', c, 9.5)


ICONS = {
    'gear': gear, 'home': home, 'music_on': music_on, 'music_off': music_off,
    'refresh': refresh, 'tick': tick, 'camera': camera, 'picture': picture,
    'close': close,
    'chevron_left': chevron('left'), 'chevron_right': chevron('right'),
    'chevron_up': chevron('up'), 'chevron_down': chevron('down'),
    'arrow_left': big_arrow('left'), 'arrow_right': big_arrow('right'),
    'pager_left': pager('left'), 'pager_right': pager('right'),
}
