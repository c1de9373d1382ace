"""RS_BG: the jeweller's shop, 768 x 1024 and opaque: a plum wall with a gold damask under a
scalloped pelmet and a chandelier, glass cabinets of jewellery on both sides (a necklace on a bust,
a stack of bangles, jhumkas on a stand), and a teal velvet table with a gold fringe where the ring
box stands (its base on the table at y 774)."""

import math

import figures_path  # noqa: F401
import festive as fx
import svgkit as kit
from svgkit import num as n

import backdrop_kit as bk

GE = '#8A5A10'


def defs():
    return (kit.linear('q-wall', [(0, '#5E1A4A'), (0.55, '#7E2A62'), (1, '#4A0E3A')]) + bk.damask('q-dam', '#F4C03E', 80) +
            kit.radial('q-glow', [(0, '#FFD8EC', 0.55), (1, '#FFD8EC', 0)], 0.5, 0.45, 0.5) +
            kit.linear('q-pelmet', [(0, '#B3123A'), (1, '#E8456E')]) +
            kit.linear('q-table', [(0, '#1FA6A8'), (0.4, '#138C92'), (1, '#0A5E66')]) +
            kit.linear('q-tableFront', [(0, '#0A5E66'), (1, '#063E44')]) +
            kit.linear('q-glass', [(0, '#FFFFFF', 0.35), (0.5, '#E6F8FF', 0.12), (1, '#FFFFFF', 0.28)], 0, 0, 1, 1) +
            kit.linear('q-cabinet', [(0, '#C98A4A'), (0.5, '#8A4A22'), (1, '#5A2A10')], 0, 0, 1, 0) +
            kit.linear('q-velvet', [(0, '#3A0A2A'), (1, '#6E1450')]) +
            kit.linear('q-bust', [(0, '#5A2A6A'), (0.5, '#3A1450'), (1, '#240A30')], 0, 0, 1, 0) +
            kit.radial('q-ruby', [(0, '#FF8FA6'), (0.5, '#E0264A'), (1, '#8E0F2B')], 0.35, 0.3, 0.8) +
            kit.radial('q-emerald', [(0, '#9FF0C6'), (0.5, '#21A369'), (1, '#0C5A37')], 0.35, 0.3, 0.8))


def cabinet(x, y, w, h, contents):
    """a wooden cabinet with a glass front, lit from inside"""
    return (f'<rect x="{n(x - 8)}" y="{n(y - 8)}" width="{n(w + 16)}" height="{n(h + 16)}" rx="10" fill="url(#q-cabinet)" stroke="#3A1A08" stroke-width="2.4"/>'
            f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" rx="4" fill="url(#q-velvet)"/>'
            f'<ellipse cx="{n(x + w / 2)}" cy="{n(y + 20)}" rx="{n(w * 0.5)}" ry="40" fill="#FFF3C0" opacity="0.35" filter="url(#k-soft8)"/>'
            + contents +
            f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" rx="4" fill="url(#q-glass)"/>'
            f'<path d="M {n(x + 14)} {n(y + h - 20)} L {n(x + w * 0.6)} {n(y + 16)}" stroke="#FFFFFF" stroke-width="6" opacity="0.25" stroke-linecap="round"/>'
            f'<path d="M {n(x + 34)} {n(y + h - 10)} L {n(x + w * 0.75)} {n(y + 40)}" stroke="#FFFFFF" stroke-width="2.4" opacity="0.3" stroke-linecap="round"/>')


def necklace_bust(x, y, s=1.0):
    """a velvet display bust (a neck on broad shoulders) wearing a gold necklace with a ruby"""
    k = s
    form = (f'M {n(x - 44 * k)} {n(y + 86 * k)} C {n(x - 48 * k)} {n(y + 60 * k)} {n(x - 60 * k)} {n(y + 34 * k)} {n(x - 56 * k)} {n(y + 20 * k)} '
            f'C {n(x - 52 * k)} {n(y + 8 * k)} {n(x - 34 * k)} {n(y + 2 * k)} {n(x - 15 * k)} {n(y - 4 * k)} '
            f'C {n(x - 13 * k)} {n(y - 16 * k)} {n(x - 13 * k)} {n(y - 26 * k)} {n(x - 14 * k)} {n(y - 34 * k)} '
            f'C {n(x - 6 * k)} {n(y - 40 * k)} {n(x + 6 * k)} {n(y - 40 * k)} {n(x + 14 * k)} {n(y - 34 * k)} '
            f'C {n(x + 13 * k)} {n(y - 26 * k)} {n(x + 13 * k)} {n(y - 16 * k)} {n(x + 15 * k)} {n(y - 4 * k)} '
            f'C {n(x + 34 * k)} {n(y + 2 * k)} {n(x + 52 * k)} {n(y + 8 * k)} {n(x + 56 * k)} {n(y + 20 * k)} '
            f'C {n(x + 60 * k)} {n(y + 34 * k)} {n(x + 48 * k)} {n(y + 60 * k)} {n(x + 44 * k)} {n(y + 86 * k)} Z')
    beads = ''.join(f'<circle cx="{n(x + 30 * k * math.sin(a))}" cy="{n(y + 2 * k + 32 * k * math.cos(a))}" r="{n(3.4 * k)}" '
                    f'fill="url(#goldBall)" stroke="{GE}" stroke-width="0.6"/>' for a in [-1.4 + 2.8 * i / 10 for i in range(11)])
    return (f'<path d="{form}" fill="url(#q-bust)" stroke="#F4C03E" stroke-width="1.6" stroke-opacity="0.6"/>'
            f'<ellipse cx="{n(x)}" cy="{n(y - 35 * k)}" rx="{n(14 * k)}" ry="{n(4 * k)}" fill="#6E3A7A"/>'
            f'<path d="M {n(x - 30 * k)} {n(y + 20 * k)} C {n(x - 36 * k)} {n(y + 40 * k)} {n(x - 38 * k)} {n(y + 60 * k)} {n(x - 36 * k)} {n(y + 80 * k)}" '
            'fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.18" stroke-linecap="round"/>'
            + beads +
            f'<path d="M {n(x)} {n(y + 36 * k)} C {n(x + 9 * k)} {n(y + 46 * k)} {n(x + 9 * k)} {n(y + 54 * k)} {n(x)} {n(y + 62 * k)} '
            f'C {n(x - 9 * k)} {n(y + 54 * k)} {n(x - 9 * k)} {n(y + 46 * k)} {n(x)} {n(y + 36 * k)} Z" fill="url(#q-ruby)" stroke="#7A0C24" stroke-width="1"/>'
            + kit.twinkle(x + 16 * k, y + 24 * k, 0.6 * k, opacity=0.9))


def bangles(x, y, s=1.0):
    out = []
    for i, col in enumerate(('url(#gold)', '#E0264A', 'url(#gold)', '#21A369', 'url(#gold)', '#E0264A', 'url(#gold)')):
        yy = y - i * 7 * s
        out.append(f'<ellipse cx="{n(x)}" cy="{n(yy)}" rx="{n(30 * s)}" ry="{n(9 * s)}" fill="none" stroke="#5A3A10" stroke-width="{n(6 * s)}"/>'
                   f'<ellipse cx="{n(x)}" cy="{n(yy)}" rx="{n(30 * s)}" ry="{n(9 * s)}" fill="none" stroke="{col}" stroke-width="{n(4.4 * s)}"/>')
    out.append(f'<rect x="{n(x - 5 * s)}" y="{n(y - 70 * s)}" width="{n(10 * s)}" height="{n(74 * s)}" fill="url(#goldH)"/>')
    return ''.join(out[::-1])


def jhumka_stand(x, y, s=1.0):
    return (f'<path d="M {n(x - 40 * s)} {n(y)} L {n(x + 40 * s)} {n(y)} M {n(x)} {n(y)} L {n(x)} {n(y - 90 * s)} '
            f'M {n(x - 36 * s)} {n(y - 90 * s)} L {n(x + 36 * s)} {n(y - 90 * s)}" stroke="url(#goldH)" stroke-width="{n(5 * s)}" stroke-linecap="round"/>'
            f'<use xlink:href="#jhumka" transform="translate({n(x - 28 * s)} {n(y - 86 * s)}) scale({n(0.8 * s)})"/>'
            f'<use xlink:href="#jhumka" transform="translate({n(x + 28 * s)} {n(y - 86 * s)}) scale({n(0.8 * s)})"/>')


def chandelier(x, y):
    arms = ''.join(f'<path d="M {x} {y + 30} Q {x + dx * 0.6} {y + 64} {x + dx} {y + 40}" fill="none" stroke="url(#goldH)" stroke-width="5"/>'
                   f'<path d="M {x + dx - 8} {y + 40} L {x + dx + 8} {y + 40} L {x + dx + 5} {y + 30} L {x + dx - 5} {y + 30} Z" fill="url(#gold)" stroke="{GE}" stroke-width="1"/>'
                   f'<circle cx="{x + dx}" cy="{y + 14}" r="18" fill="url(#k-glow)"/>'
                   f'<path d="M {x + dx} {y + 30} C {x + dx - 5} {y + 24} {x + dx - 4} {y + 16} {x + dx} {y + 10} C {x + dx + 4} {y + 16} {x + dx + 5} {y + 24} {x + dx} {y + 30} Z" fill="url(#k-flame)"/>'
                   for dx in (-90, -45, 45, 90))
    drops = ''.join(f'<path d="M {x + dx} {y + 60} L {x + dx} {y + 84}" stroke="#F4C03E" stroke-width="1.4"/>'
                    f'<path d="M {x + dx} {y + 84} C {x + dx + 5} {y + 90} {x + dx + 5} {y + 96} {x + dx} {y + 102} C {x + dx - 5} {y + 96} {x + dx - 5} {y + 90} {x + dx} {y + 84} Z" '
                    'fill="#E6F4FF" stroke="#8CB8DC" stroke-width="1"/>' for dx in (-60, -30, 0, 30, 60))
    return (f'<path d="M {x} 0 L {x} {y}" stroke="{GE}" stroke-width="3"/>'
            f'<circle cx="{x}" cy="{y + 40}" r="120" fill="url(#k-glow)"/>'
            f'<ellipse cx="{x}" cy="{y + 36}" rx="26" ry="18" fill="url(#gold)" stroke="{GE}" stroke-width="1.6"/>'
            + arms +
            f'<path d="M {x - 70} {y + 58} Q {x} {y + 78} {x + 70} {y + 58}" fill="none" stroke="#F4C03E" stroke-width="2" stroke-dasharray="0 6" stroke-linecap="round"/>'
            + drops)


def svg(**args):
    w, h = kit.canvas(__file__, args)
    left = necklace_bust(78, 420, 1.0) + bangles(78, 610, 1.0)
    right = jhumka_stand(690, 470, 1.0) + necklace_bust(690, 560, 0.8)
    body = [
        '<rect width="768" height="1024" fill="url(#q-wall)"/>',
        '<rect width="768" height="760" fill="url(#q-dam)" opacity="0.22"/>',
        '<ellipse cx="384" cy="420" rx="330" ry="360" fill="url(#q-glow)"/>',
        # an arched alcove behind the box, lit warm
        '<path d="M 150 760 L 150 330 C 150 180 618 180 618 330 L 618 760 Z" fill="#8E2A6E" opacity="0.6"/>',
        '<path d="M 150 760 L 150 330 C 150 180 618 180 618 330 L 618 760" fill="none" stroke="#8A5A10" stroke-width="12"/>',
        '<path d="M 150 760 L 150 330 C 150 180 618 180 618 330 L 618 760" fill="none" stroke="url(#gold)" stroke-width="8"/>',
        '<path d="M 150 760 L 150 330 C 150 180 618 180 618 330 L 618 760" fill="none" stroke="#FFF3B8" stroke-width="3" '
        'stroke-dasharray="0 16" stroke-linecap="round" transform="translate(0 0)"/>',
        cabinet(14, 300, 128, 380, left), cabinet(626, 300, 128, 380, right),
        bk.pelmet('url(#q-pelmet)', swags=4, depth=56),
        fx.garland((-10, 40), (96, 130), (192, 44), scale=0.75, step=16, seed=1),
        fx.garland((576, 44), (672, 130), (778, 40), scale=0.75, step=16, seed=3),
        chandelier(384, 70),
        # the teal velvet table and its gold fringe
        '<path d="M 0 700 L 768 700 L 768 900 L 0 900 Z" fill="url(#q-table)"/>',
        '<path d="M 0 700 L 768 700" stroke="#6FE3D6" stroke-width="3" opacity="0.6"/>',
        '<ellipse cx="384" cy="760" rx="300" ry="50" fill="#6FE3D6" opacity="0.18" filter="url(#k-soft16)"/>',
        '<rect x="0" y="880" width="768" height="144" fill="url(#q-tableFront)"/>',
        '<path d="M 0 882 L 768 882" stroke="url(#goldH)" stroke-width="10"/>',
        ''.join(f'<path d="M {x} 886 L {x} 920" stroke="#F4C03E" stroke-width="3" stroke-linecap="round"/>' for x in range(6, 768, 9)),
        ''.join(f'<circle cx="{x}" cy="922" r="3.4" fill="url(#goldBall)"/>' for x in range(6, 768, 18)),
        fx.petals(14, (30, 720, 738, 870), seed=6, colours=('#FF6FA0', '#FFC928', '#F0552E', '#FFFFFF')),
        fx.sparkle(230, 260, 0.8) + fx.sparkle(560, 300, 0.7) + fx.sparkle(120, 200, 0.6) + fx.sparkle(660, 220, 0.6),
    ]
    return kit.doc(w, h, '\n'.join(body), fx.FESTIVE_DEFS + bk.DEFS + defs(), centred=False)
