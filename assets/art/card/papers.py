"""The six papers of the invitation card: paisley, damask, polka marigolds, stripes with butis, lotus
and mehndi lace. Each paper is a ground colour and a repeating pattern, paler in the middle where the
wording sits, so every wording colour reads on every paper.

paper(b, box) returns (defs, body) that fill box (x0, y0, x1, y1) with paper b; the caller clips it.
Ids carry a 'p-' prefix.
"""

import math

import svgkit as kit
from svgkit import num as n


def _paisley_motif(x, y, s, rot, fill, edge, dot):
    """one boteh (paisley) with an inner line and a dotted heart"""
    d = ('M 0 14 C -12 14 -16 2 -12 -6 C -8 -14 4 -18 8 -26 C 10 -16 14 -8 12 2 C 10 10 6 14 0 14 Z')
    inner = 'M 0 8 C -6 8 -9 2 -7 -3 C -5 -8 2 -10 5 -15 C 6 -9 8 -4 6 1 C 5 5 3 8 0 8 Z'
    return (f'<g transform="translate({n(x)} {n(y)}) rotate({rot}) scale({n(s)})">'
            f'<path d="{d}" fill="{fill}" stroke="{edge}" stroke-width="1.3"/>'
            f'<path d="{inner}" fill="none" stroke="{edge}" stroke-width="1"/>'
            f'<circle cx="0" cy="2" r="2.4" fill="{dot}"/>'
            f'<g fill="{edge}"><circle cx="-14" cy="12" r="1.1"/><circle cx="-17" cy="4" r="1.1"/>'
            f'<circle cx="-16" cy="-5" r="1.1"/><circle cx="-11" cy="-13" r="1.1"/></g></g>')


def _paisley():
    tile = ('<pattern id="p-pat" width="84" height="84" patternUnits="userSpaceOnUse">' +
            _paisley_motif(22, 30, 1.0, -20, '#F9B88A', '#D9703A', '#E23F7D') +
            _paisley_motif(64, 72, 1.0, 160, '#F7A9B8', '#C94A6E', '#F08A24') +
            _paisley_motif(64, 72 - 84, 1.0, 160, '#F7A9B8', '#C94A6E', '#F08A24') +
            _paisley_motif(64 - 84, 72, 1.0, 160, '#F7A9B8', '#C94A6E', '#F08A24') +
            '<g fill="#E9905C"><circle cx="62" cy="20" r="2"/><circle cx="20" cy="66" r="2"/></g>'
            '</pattern>')
    ground = kit.linear('p-ground', [(0, '#FFF4E6'), (0.6, '#FFE6CF'), (1, '#FBD2B6')])
    return tile + ground, 0.85


def _damask_motif():
    # one mirrored damask medallion, drawn round (0, 0)
    half = ('M 0 -30 C 6 -22 14 -20 18 -12 C 22 -4 16 4 10 2 C 16 -4 12 -10 6 -8 C 4 -2 8 6 14 10 '
            'C 20 14 22 22 14 28 C 10 20 6 18 0 22 Z')
    return (f'<path d="{half}" /><path d="{half}" transform="scale(-1 1)"/>'
            '<circle cx="0" cy="-36" r="3"/><circle cx="0" cy="30" r="2.4"/>'
            '<path d="M 0 -14 C 4 -8 4 -2 0 4 C -4 -2 -4 -8 0 -14 Z" fill-opacity="0.6"/>')


def _damask():
    m = _damask_motif()
    tile = ('<pattern id="p-pat" width="96" height="112" patternUnits="userSpaceOnUse">'
            f'<g fill="#E8B64E" stroke="#B07A1E" stroke-width="0.9">'
            f'<g transform="translate(24 28)">{m}</g><g transform="translate(72 84)">{m}</g>'
            f'<g transform="translate(72 -28)">{m}</g><g transform="translate(-24 84)">{m}</g></g>'
            '<g fill="#B3124A" opacity="0.85"><circle cx="72" cy="28" r="3.2"/><circle cx="24" cy="84" r="3.2"/></g>'
            '</pattern>')
    # a champagne ground with a gold damask, so the paper stands apart from a pink wall behind it
    ground = kit.linear('p-ground', [(0, '#FFFAEE'), (0.6, '#FBEBCB'), (1, '#F2D9A6')])
    return tile + ground, 0.8


def _tiny_marigold(x, y, r, petal, ring, heart, edge):
    ring1 = ''.join(f'<circle cx="{n(x + r * 0.7 * math.cos(a))}" cy="{n(y + r * 0.7 * math.sin(a))}" '
                    f'r="{n(r * 0.34)}"/>' for a in [i * math.pi / 5 for i in range(10)])
    return (f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="{petal}" stroke="{edge}" stroke-width="0.9"/>'
            f'<g fill="{ring}" stroke="{edge}" stroke-width="0.5">{ring1}</g>'
            f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r * 0.32)}" fill="{heart}"/>'
            f'<ellipse cx="{n(x - r * 0.35)}" cy="{n(y - r * 0.45)}" rx="{n(r * 0.3)}" ry="{n(r * 0.17)}" '
            f'fill="#FFFFFF" opacity="0.5"/>')


def _polka():
    tile = ('<pattern id="p-pat" width="70" height="70" patternUnits="userSpaceOnUse">' +
            _tiny_marigold(17, 17, 10, '#F57C00', '#FFA733', '#FFD27A', '#B94E00') +
            _tiny_marigold(52, 52, 10, '#F5A800', '#FFC928', '#FFF0A0', '#B97800') +
            '<g fill="#F06292"><circle cx="52" cy="17" r="4.2"/><circle cx="17" cy="52" r="4.2"/></g>'
            '<g fill="#3E9C55"><path d="M 24 26 c 6 2 9 6 9 10 c -5 -1 -8 -5 -9 -10 Z"/>'
            '<path d="M 59 61 c 6 2 9 6 9 10 c -5 -1 -8 -5 -9 -10 Z"/></g>'
            '</pattern>')
    ground = kit.linear('p-ground', [(0, '#FFFBE6'), (0.6, '#FFF2C2'), (1, '#FFE39A')])
    return tile + ground, 0.9


def _buti(x, y, s, petal, heart):
    """a small four-petal buti with a bud on top"""
    petals = ''.join(f'<ellipse cx="0" cy="-4.5" rx="2.8" ry="4.5" transform="rotate({a})"/>' for a in range(0, 360, 90))
    return (f'<g transform="translate({n(x)} {n(y)}) scale({n(s)})"><g fill="{petal}">{petals}</g>'
            f'<circle r="2" fill="{heart}"/>'
            '<path d="M 0 -9 C -2 -13 -1 -16 0 -18 C 1 -16 2 -13 0 -9 Z" fill="#3E9C55"/></g>')


def _stripes():
    tile = ('<pattern id="p-pat" width="60" height="60" patternUnits="userSpaceOnUse">'
            '<rect x="0" y="0" width="22" height="60" fill="#9ED9C4" opacity="0.55"/>'
            '<rect x="22" y="0" width="3" height="60" fill="#F4C03E" opacity="0.9"/>'
            '<rect x="-3" y="0" width="3" height="60" fill="#F4C03E" opacity="0.9"/>'
            '<rect x="57" y="0" width="3" height="60" fill="#F4C03E" opacity="0.9"/>'
            '<g stroke="#E23F7D" stroke-width="1.2" stroke-dasharray="0 6" stroke-linecap="round">'
            '<path d="M 11 3 L 11 60"/></g>' +
            _buti(41, 16, 1.0, '#E0264A', '#F4C03E') + _buti(41, 46, 1.0, '#F57C00', '#F4C03E') +
            '</pattern>')
    ground = kit.linear('p-ground', [(0, '#F4FFF9'), (0.6, '#E4F7EE'), (1, '#CBEBDD')])
    return tile + ground, 0.9


def _lotus_motif(fill, edge, heart):
    petals = [('M 0 8 C -6 -2 -6 -12 0 -20 C 6 -12 6 -2 0 8 Z', 0),
              ('M 0 8 C -10 2 -16 -6 -16 -14 C -8 -12 -2 -6 0 8 Z', 0),
              ('M 0 8 C 10 2 16 -6 16 -14 C 8 -12 2 -6 0 8 Z', 0),
              ('M 0 9 C -12 8 -20 4 -24 -2 C -14 -4 -6 0 0 9 Z', 0),
              ('M 0 9 C 12 8 20 4 24 -2 C 14 -4 6 0 0 9 Z', 0)]
    body = ''.join(f'<path d="{d}"/>' for d, _ in petals[3:]) + ''.join(f'<path d="{d}"/>' for d, _ in petals[:3])
    return (f'<g fill="{fill}" stroke="{edge}" stroke-width="1">{body}</g>'
            f'<path d="M -8 11 C -3 8 3 8 8 11" fill="none" stroke="{heart}" stroke-width="1.6" stroke-linecap="round"/>'
            f'<path d="M 0 -14 L 0 0" stroke="{edge}" stroke-width="0.8" opacity="0.6"/>')


def _lotus():
    m1 = _lotus_motif('#F7B3D2', '#C95A94', '#F4C03E')
    m2 = _lotus_motif('#D9C2F2', '#8E6BC2', '#F4C03E')
    water = ('<path d="M -10 20 C 0 16 10 24 20 20" fill="none" stroke="#9ACBE8" stroke-width="1.4" '
             'stroke-linecap="round"/>')
    tile = ('<pattern id="p-pat" width="100" height="90" patternUnits="userSpaceOnUse">'
            f'<g transform="translate(25 25)">{m1}{water}</g><g transform="translate(75 70)">{m2}{water}</g>'
            f'<g transform="translate(-25 70)">{m2}</g><g transform="translate(125 70)">{m2}</g>'
            '<g fill="#F4C03E"><circle cx="75" cy="22" r="2.2"/><circle cx="25" cy="66" r="2.2"/></g>'
            '</pattern>')
    ground = kit.linear('p-ground', [(0, '#FBF5FF'), (0.6, '#F1E6FB'), (1, '#E2D0F4')])
    return tile + ground, 0.85


def _mehndi():
    # a fine henna lace: interlocking circles with dotted petals, lines of a mehndi cone's width
    c = '#A8572A'
    petals = ''.join(f'<ellipse cx="30" cy="{30 - 9}" rx="3" ry="7" transform="rotate({a} 30 30)"/>' for a in range(0, 360, 45))
    tile = ('<pattern id="p-pat" width="60" height="60" patternUnits="userSpaceOnUse">'
            f'<g fill="none" stroke="{c}" stroke-width="1.5">'
            '<circle cx="30" cy="30" r="17"/><circle cx="30" cy="30" r="4"/>'
            '<circle cx="0" cy="0" r="13"/><circle cx="60" cy="0" r="13"/><circle cx="0" cy="60" r="13"/><circle cx="60" cy="60" r="13"/>'
            f'<g>{petals}</g></g>'
            f'<g fill="{c}"><circle cx="30" cy="30" r="1.6"/>'
            + ''.join(f'<circle cx="{n(30 + 21 * math.cos(a))}" cy="{n(30 + 21 * math.sin(a))}" r="1"/>'
                      for a in [i * math.pi / 8 for i in range(16)]) +
            '<circle cx="0" cy="30" r="1.6"/><circle cx="60" cy="30" r="1.6"/><circle cx="30" cy="0" r="1.6"/><circle cx="30" cy="60" r="1.6"/>'
            '</g></pattern>')
    ground = kit.linear('p-ground', [(0, '#FFFAF0'), (0.6, '#FBEEDA'), (1, '#F2DCBC')])
    return tile + ground, 0.85


PAPERS = {1: _paisley, 2: _damask, 3: _polka, 4: _stripes, 5: _lotus, 6: _mehndi}


def paper(b, box, calm=(0.0, 20.0, 228.0, 168.0)):
    """paper b over box; calm (cx, cy, rx, ry) is the area faded towards the ground for the wording"""
    defs, opacity = PAPERS[int(b)]()
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    cx, cy, rx, ry = calm
    defs += kit.radial('p-calm', [(0, '#FFFFFF', 0.72), (0.5, '#FFFFFF', 0.58), (0.8, '#FFFFFF', 0.25), (1, '#FFFFFF', 0)],
                       0.5, 0.5, 0.5)
    body = (f'<rect x="{n(x0)}" y="{n(y0)}" width="{n(w)}" height="{n(h)}" fill="url(#p-ground)"/>'
            f'<rect x="{n(x0)}" y="{n(y0)}" width="{n(w)}" height="{n(h)}" fill="url(#p-pat)" opacity="{opacity}"/>'
            f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" fill="url(#p-calm)"/>')
    return defs, body
