"""The mehndi ceremony behind the hand and the foot, 768 x 1024 and opaque: a marigold-yellow wall with
a gold damask under a green pelmet, drapes in leaf green and turmeric yellow tied back, garlands and
hanging strands of marigolds, a soft light behind the picture, and the silk cushion the limb rests on (a round one under
the hand, a square gaddi under the foot, both centred under the model), strewn with petals.

Arguments: limb = hand | foot.
"""

import figures_path  # noqa: F401
import festive as fx
import svgkit as kit
from svgkit import num as n

import backdrop_kit as bk
from models import LIMBS


def defs():
    return (fx.FESTIVE_DEFS + bk.DEFS +
            kit.linear('b-wall', [(0, '#FFF2B8'), (0.5, '#FFE08A'), (1, '#FFC94E')]) + bk.damask('b-dam', '#F4B42E', 84) +
            kit.linear('b-drapeG', [(0, '#1E6B33'), (0.5, '#3E9C55'), (1, '#2A7F42')], 0, 0, 1, 0) +
            kit.linear('b-drapeY', [(0, '#F5A800'), (0.5, '#FFC928'), (1, '#E09200')], 0, 0, 1, 0) +
            kit.linear('b-pelmet', [(0, '#2A7F42'), (1, '#1E6B33')]) +
            kit.linear('b-floor', [(0, '#E9B276'), (1, '#B7743E')]) +
            kit.radial('b-silk', [(0, '#FF9FC4'), (0.55, '#E23F7D'), (1, '#9A1049')], 0.4, 0.3, 0.75) +
            kit.radial('b-silkO', [(0, '#FFD27A'), (0.55, '#FF9A1F'), (1, '#D86A00')], 0.4, 0.3, 0.75) +
            kit.radial('b-light', [(0, '#FFFBE8', 0.9), (1, '#FFF3C0', 0)], 0.5, 0.5, 0.5))


def wall():
    return ('<rect x="0" y="0" width="768" height="1024" fill="url(#b-wall)"/>'
            '<rect x="0" y="0" width="768" height="1024" fill="url(#b-dam)" opacity="0.2"/>'
            '<ellipse cx="384" cy="480" rx="360" ry="420" fill="url(#b-light)"/>'
            '<rect x="0" y="880" width="768" height="144" fill="url(#b-floor)"/>'
            '<rect x="0" y="880" width="768" height="6" fill="#9A5E2E" opacity="0.6"/>'
            + bk.planks_perspective(886, 1024))


def top():
    out = [bk.drape(-1, 150, 900, 'url(#b-drapeG)', '#0E4A20', 520), bk.drape(1, 150, 900, 'url(#b-drapeG)', '#0E4A20', 520),
           bk.drape(-1, 96, 860, 'url(#b-drapeY)', '#B97800', 470), bk.drape(1, 96, 860, 'url(#b-drapeY)', '#B97800', 470),
           bk.pelmet('url(#b-pelmet)', 5, 46)]
    out.append(fx.garland((0, 70), (384, 200), (768, 70), 0.95, 22, 1))
    out.append(fx.garland((60, 40), (384, 130), (708, 40), 0.8, 20, 3))
    for x, y1, s in ((120, 300, 0), (648, 300, 2), (200, 200, 1), (568, 200, 3)):
        out.append(fx.strand(x, 60, y1, 0.75, 20, s))
    return ''.join(out)


def round_cushion(cx, cy, rx, ry):
    return (f'<ellipse cx="{n(cx + 8)}" cy="{n(cy + 16)}" rx="{n(rx)}" ry="{n(ry)}" fill="#5A2A10" opacity="0.28" filter="url(#k-soft16)"/>'
            # the cushion's deep side shows below its top, so it stands as a plump bolster
            f'<ellipse cx="{n(cx)}" cy="{n(cy + 20)}" rx="{n(rx)}" ry="{n(ry)}" fill="#8E0E42" stroke="#5A0830" stroke-width="3"/>'
            f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" fill="url(#b-silk)" stroke="#7E0C3A" stroke-width="3"/>'
            f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx - 22)}" ry="{n(ry - 22)}" fill="none" stroke="url(#gold)" stroke-width="8"/>'
            f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx - 22)}" ry="{n(ry - 22)}" fill="none" stroke="#FFF3B8" stroke-width="2" '
            'stroke-dasharray="0 12" stroke-linecap="round"/>'
            f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx - 60)}" ry="{n(ry - 60)}" fill="none" stroke="#F4C03E" stroke-width="2" opacity="0.6"/>'
            # the silk puffs up: a soft sheen on its upper left and a shade round its lower rim
            f'<ellipse cx="{n(cx - rx * 0.3)}" cy="{n(cy - ry * 0.4)}" rx="{n(rx * 0.42)}" ry="{n(ry * 0.26)}" fill="#FFFFFF" '
            'opacity="0.34" filter="url(#k-soft16)"/>'
            f'<path d="M {n(cx - rx * 0.85)} {n(cy + ry * 0.45)} Q {n(cx)} {n(cy + ry * 1.05)} {n(cx + rx * 0.85)} {n(cy + ry * 0.45)}" '
            'fill="none" stroke="#5A0830" stroke-width="26" opacity="0.25" filter="url(#k-soft8)"/>'
            + ''.join(bk.tassel(*p, 1.2) for p in ((cx - rx + 10, cy), (cx + rx - 10, cy))))


def square_cushion(cx, cy, w, h):
    x, y = cx - w / 2, cy - h / 2
    return (f'<rect x="{n(x + 10)}" y="{n(y + 18)}" width="{n(w)}" height="{n(h)}" rx="46" fill="#5A2A10" opacity="0.28" filter="url(#k-soft16)"/>'
            f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" rx="46" fill="url(#b-silkO)" stroke="#A04E00" stroke-width="3"/>'
            f'<rect x="{n(x + 22)}" y="{n(y + 22)}" width="{n(w - 44)}" height="{n(h - 44)}" rx="30" fill="url(#b-silk)" opacity="0.92"/>'
            f'<rect x="{n(x + 22)}" y="{n(y + 22)}" width="{n(w - 44)}" height="{n(h - 44)}" rx="30" fill="none" stroke="url(#gold)" stroke-width="7"/>'
            f'<rect x="{n(x + 36)}" y="{n(y + 36)}" width="{n(w - 72)}" height="{n(h - 72)}" rx="22" fill="none" stroke="#FFF3B8" '
            'stroke-width="2" stroke-dasharray="0 12" stroke-linecap="round"/>'
            + ''.join(bk.tassel(px, py, 1.2) for px, py in ((x + 8, y + 8), (x + w - 8, y + 8), (x + 8, y + h - 8), (x + w - 8, y + h - 8))))


def svg(**args):
    w, h = kit.canvas(__file__, args)
    limb = LIMBS[args['limb']]
    if limb.name == 'hand':
        seat = round_cushion(392, 560, 250, 230)
    else:
        seat = square_cushion(392, 500, 420, 560)
    body = (wall() + top() + seat +
            fx.petals(26, (60, 820, 708, 1000), 4) + fx.bokeh(14, (40, 260, 728, 820), 7))
    return kit.doc(w, h, body, defs(), centred=False)
