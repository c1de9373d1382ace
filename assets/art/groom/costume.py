"""The groom's costume: twelve sherwanis, turbans (safas), necklaces and pairs of juttis, each variant a
row of its family's table drawn from parameterised shapes on his figure canvas (sheet units, y down;
see groom_rig). Dress, turban and shoes are recoloured by the hue slider, so their cloth is painted in
saturated colours and their trims in gold, pearl or silver (which stay near their own colours at small
angles); necklaces are never recoloured.

    layer_svg('safa', 3)    # a whole 768 x 1024 picture
    drawing('dress', 5)     # (defs, body) in sheet units, for the thumbnails
"""

import math

import groom_rig as R
import svgkit as kit
from fig_paint import mirror

FAMILIES = ('dress', 'safa', 'shoes', 'necklace')
VARIANTS = 12

# ------------------------------------------------------------------ paints
def _cloth(pid, dark, light, base):
    return kit.linear(pid, [(0, dark), (0.3, light), (0.65, base), (1, dark)], 268, 0, 500, 0, user=True)


TRIM = {'gold': ('url(#gold)', '#8A5A10'), 'pearl': ('#FFF8EC', '#B8A27E'), 'silver': ('#EDEDF4', '#8C8CA0')}


def _pattern(pid, kind, colour, size=26):
    """a small repeating motif over the cloth"""
    s = size
    motif = {
        'buti': f'<path d="M {s/2} {s*0.2} C {s*0.62} {s*0.35} {s*0.62} {s*0.5} {s/2} {s*0.66} C {s*0.38} {s*0.5} {s*0.38} {s*0.35} {s/2} {s*0.2} Z" fill="{colour}"/>'
                f'<circle cx="0" cy="0" r="1.6" fill="{colour}"/><circle cx="{s}" cy="0" r="1.6" fill="{colour}"/>'
                f'<circle cx="0" cy="{s}" r="1.6" fill="{colour}"/><circle cx="{s}" cy="{s}" r="1.6" fill="{colour}"/>',
        'stripes': f'<rect x="{s*0.42}" y="0" width="{s*0.16}" height="{s}" fill="{colour}"/>',
        'dots': f'<circle cx="{s/2}" cy="{s/2}" r="{s*0.12}" fill="{colour}"/><circle cx="0" cy="0" r="{s*0.08}" fill="{colour}"/>'
                f'<circle cx="{s}" cy="0" r="{s*0.08}" fill="{colour}"/><circle cx="0" cy="{s}" r="{s*0.08}" fill="{colour}"/><circle cx="{s}" cy="{s}" r="{s*0.08}" fill="{colour}"/>',
        'paisley': f'<path d="M {s*0.5} {s*0.15} C {s*0.85} {s*0.2} {s*0.85} {s*0.75} {s*0.45} {s*0.8} C {s*0.2} {s*0.8} {s*0.22} {s*0.5} {s*0.45} {s*0.48} '
                   f'C {s*0.62} {s*0.46} {s*0.62} {s*0.3} {s*0.5} {s*0.15} Z" fill="none" stroke="{colour}" stroke-width="1.6"/>'
                   f'<circle cx="{s*0.47}" cy="{s*0.64}" r="{s*0.07}" fill="{colour}"/>',
        'floral': ''.join(f'<ellipse cx="{s/2 + math.cos(a) * s*0.14:.1f}" cy="{s/2 + math.sin(a) * s*0.14:.1f}" rx="{s*0.1:.1f}" ry="{s*0.06:.1f}" '
                          f'transform="rotate({math.degrees(a):.0f} {s/2 + math.cos(a) * s*0.14:.1f} {s/2 + math.sin(a) * s*0.14:.1f})" fill="{colour}"/>'
                          for a in [i * 2 * math.pi / 5 for i in range(5)]) + f'<circle cx="{s/2}" cy="{s/2}" r="{s*0.06}" fill="#FFFFFF" opacity="0.8"/>',
        'chevron': f'<path d="M 0 {s*0.6} L {s/2} {s*0.3} L {s} {s*0.6}" fill="none" stroke="{colour}" stroke-width="{s*0.1}"/>',
        'checks': f'<rect x="0" y="{s*0.45}" width="{s}" height="{s*0.1}" fill="{colour}"/><rect x="{s*0.45}" y="0" width="{s*0.1}" height="{s}" fill="{colour}"/>',
        'zari': f'<rect x="0" y="{s*0.4}" width="{s}" height="{s*0.08}" fill="{colour}"/><circle cx="{s/2}" cy="{s*0.15}" r="{s*0.06}" fill="{colour}"/>',
        'bandhani': ''.join(f'<circle cx="{x * s / 3 + s / 6:.1f}" cy="{y * s / 3 + s / 6 + (x % 2) * s / 6:.1f}" r="{s*0.05:.1f}" fill="{colour}"/>'
                            for x in range(3) for y in range(3)),
        'leheriya': f'<path d="M {-s*0.2} {s*0.3} L {s*0.3} {-s*0.2} M {-s*0.2} {s*0.8} L {s*0.8} {-s*0.2} M {s*0.2} {s*1.2} L {s*1.2} {s*0.2} M {s*0.7} {s*1.2} L {s*1.2} {s*0.7}" '
                    f'stroke="{colour}" stroke-width="{s*0.12}"/>',
        'plain': '',
    }[kind]
    return f'<pattern id="{pid}" width="{s}" height="{s}" patternUnits="userSpaceOnUse">{motif}</pattern>'


# ------------------------------------------------------------------ sherwanis
# name, cloth (dark, light, base, outline), motif and its colour, hem y and half width at the hem,
# the front ('buttons', 'angled' achkan closure, 'jacket' sleeveless over the kurta), the stole
# (None, 'left' over his left shoulder, 'both' round his neck), a sash at the waist, trim
SHERWANIS = [
    ('maroon brocade', ('#5E0A1E', '#B8294A', '#8E1432', '#4A0616'), 'buti', '#F4C03E', 744, 128, 'buttons', 'left', False, 'gold'),
    ('royal blue stripes', ('#0E2A6E', '#3E6AD0', '#1F47A8', '#0A1E52'), 'stripes', '#DDE6FF', 760, 132, 'buttons', None, True, 'silver'),
    ('emerald paisley', ('#07452A', '#2E9A5E', '#157A45', '#053A22'), 'paisley', '#F4D06E', 744, 128, 'angled', 'left', False, 'gold'),
    ('saffron dots, long', ('#A3440A', '#FFA23A', '#E8741A', '#7A3206'), 'dots', '#FFF1C4', 820, 150, 'buttons', 'both', False, 'gold'),
    ('purple jacket', ('#3E0E5E', '#9050C8', '#6A2A9C', '#2E0846'), 'floral', '#F2C6FF', 700, 112, 'jacket', None, False, 'gold'),
    ('teal achkan', ('#0A4A52', '#2EA6A8', '#137A80', '#073A40'), 'floral', '#F4D06E', 800, 140, 'angled', None, True, 'gold'),
    ('rose pink pearls', ('#8E1A52', '#FF7AB4', '#E0408A', '#6E1040'), 'buti', '#FFFFFF', 744, 128, 'buttons', 'left', False, 'pearl'),
    ('mustard zari', ('#8A5A06', '#F2C43A', '#D69A12', '#6A4404'), 'zari', '#8E1432', 760, 132, 'buttons', None, True, 'gold'),
    ('indigo velvet', ('#1A0E4E', '#5A46B8', '#30228A', '#120A3A'), 'stripes', '#F4C03E', 800, 140, 'angled', 'both', False, 'gold'),
    ('coral chevrons', ('#9A2E1E', '#FF8A6E', '#E85A40', '#7A2216'), 'chevron', '#FFF1D8', 744, 128, 'jacket', 'left', False, 'silver'),
    ('turquoise checks, long', ('#0A5A6E', '#40C4D8', '#1A94AE', '#084656'), 'checks', '#FFFFFF', 820, 150, 'buttons', None, True, 'pearl'),
    ('crimson and gold', ('#6E0808', '#E83A2A', '#B81A14', '#520606'), 'paisley', '#F4C03E', 760, 132, 'angled', 'both', True, 'gold'),
]


def _n(v):
    return kit.num(round(v, 1))


def sher_path(hy, hw):
    """the sherwani's outline: the model's shoulders and chest, flaring from the waist (sheet y 462) to a
    hem at hy, hw either side of the centre line"""
    t = hy - 462
    c1x, c1y = 468 + (hw - 84) * 0.23, 462 + t * 0.35
    c2x, c2y = 468 + (hw - 84) * 0.62, 462 + t * 0.7
    return ('M 332 282 C 352 276 370 276 384 278 C 398 276 416 276 436 282 C 460 288 472 302 474 322 '
            'C 476 380 472 420 468 462 '
            f'C {_n(c1x)} {_n(c1y)} {_n(c2x)} {_n(c2y)} {_n(384 + hw)} {hy} '
            f'C {_n(384 + hw * 0.44)} {hy + 22} {_n(384 - hw * 0.44)} {hy + 22} {_n(384 - hw)} {hy} '
            f'C {_n(768 - c2x)} {_n(c2y)} {_n(768 - c1x)} {_n(c1y)} 300 462 '
            'C 296 420 292 380 294 322 C 296 302 308 288 332 282 Z')


def _hem_line(hy, hw, lift=8):
    return f'M {_n(384 - hw + 2)} {hy - lift} C {_n(384 - hw * 0.44)} {hy + 22 - lift} {_n(384 + hw * 0.44)} {hy + 22 - lift} {_n(384 + hw - 2)} {hy - lift}'


def _trim_line(d, trim, width):
    paint, edge = TRIM[trim]
    dots = f'<path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="{width * 0.3:.1f}" stroke-dasharray="0 {width:.0f}" stroke-linecap="round" opacity="0.8"/>' if trim != 'gold' else ''
    return (f'<path d="{d}" fill="none" stroke="{edge}" stroke-width="{width + 3}" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{paint}" stroke-width="{width}" stroke-linecap="round"/>' + dots)


def _buttons(points, trim):
    paint, edge = TRIM[trim]
    return ''.join(f'<circle cx="{_n(x)}" cy="{_n(y)}" r="4.4" fill="{paint if trim != "gold" else "url(#goldBall)"}" stroke="{edge}" stroke-width="1"/>'
                   for x, y in points)


def sherwani(n):
    name, (dk, lt, bs, ol), motif, mcol, hy, hw, front, stole, sash, trim = SHERWANIS[n - 1]
    defs = (_cloth('s-cloth', dk, lt, bs) + kit.linear('s-sleeve', [(0, dk), (0.45, lt), (1, bs)], 0, 0, 1, 0) +
            _pattern('s-motif', motif, mcol) + kit.linear('s-stole', [(0, lt), (1, dk)]) +
            kit.linear('s-kurta', [(0, '#E8DCC4'), (0.4, '#FFFBF0'), (1, '#E2D4B8')], 300, 0, 470, 0, user=True))
    outline = sher_path(hy, hw)
    out = f'<path d="{outline}" fill="#3A2010" opacity="0.22" transform="translate(6 10)" filter="url(#soft4)"/>'
    if front == 'jacket':
        # a long cream kurta shows below and inside the open jacket
        kurta = sher_path(hy + 60, hw - 8)
        out += f'<path d="{kurta}" fill="url(#s-kurta)" stroke="#B8A27E" stroke-width="2.2" stroke-linejoin="round"/>'
        out += f'<path d="{_hem_line(hy + 60, hw - 8, 6)}" fill="none" stroke="#D9C49C" stroke-width="4"/>'
    out += (f'<path d="{outline}" fill="url(#s-cloth)" stroke="{ol}" stroke-width="2.6" stroke-linejoin="round"/>'
            f'<path d="{outline}" fill="url(#s-motif)" opacity="0.85"/>'
            f'<path d="M 466 340 C 470 420 {_n(384 + hw * 0.8)} {_n(hy - 160)} {_n(384 + hw - 6)} {hy - 4} L {_n(384 + hw - 34)} {hy + 6} '
            f'C {_n(384 + hw * 0.55)} {_n(hy - 140)} 452 460 446 340 Z" fill="{ol}" opacity="0.25" filter="url(#soft4)"/>'
            f'<path d="M 300 360 C 296 460 {_n(384 - hw * 0.75)} {_n(hy - 150)} {_n(384 - hw + 24)} {hy - 40}" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" opacity="0.28" filter="url(#soft2)"/>')
    if front == 'jacket':
        # the jacket stands open in a narrow V from the chest down, showing the kurta
        v = f'M 384 330 L {_n(384 + 22)} {hy + 12} L {_n(384 - 22)} {hy + 12} Z'
        out += f'<path d="{v}" fill="url(#s-kurta)" stroke="{ol}" stroke-width="2"/>'
        out += _trim_line(f'M 384 330 L 406 {hy + 8}', trim, 6) + _trim_line(f'M 384 330 L 362 {hy + 8}', trim, 6)
        out += _buttons([(384, 300 + i * 8) for i in range(0)], trim)
    elif front == 'angled':
        d = 'M 366 290 C 400 330 430 380 446 462'
        out += _trim_line(d, trim, 7)
        out += _buttons([(372 + i * 15, 300 + i * 32) for i in range(5)], trim)
        out += _trim_line(f'M 446 462 C 450 560 {_n(384 + hw * 0.5)} {_n(hy - 60)} {_n(384 + hw * 0.55)} {hy + 8}', trim, 5)
    else:
        out += _trim_line(f'M 384 286 L 384 {hy + 12}', trim, 7)
        out += _buttons([(384, y) for y in range(320, hy - 20, 40)], trim)
    out += _trim_line(_hem_line(hy, hw), trim, 11)
    if sash:
        out += (f'<path d="M 300 452 C 340 464 428 464 468 452 L 470 480 C 428 492 340 492 298 480 Z" fill="url(#s-stole)" stroke="{ol}" stroke-width="2"/>'
                + _trim_line('M 302 456 C 340 468 428 468 466 456', trim, 3) + _trim_line('M 300 477 C 340 489 428 489 468 477', trim, 3)
                + f'<path d="M 420 480 C 424 520 420 560 414 590 L 432 592 C 440 560 444 520 440 480 Z" fill="url(#s-stole)" stroke="{ol}" stroke-width="2"/>'
                + f'<g stroke="{TRIM[trim][1]}" stroke-width="2" stroke-linecap="round"><path d="M 416 592 L 415 604 M 422 593 L 422 605 M 428 593 L 429 605"/></g>')
    if front != 'jacket':
        sleeves = f'<path d="{R.G.SLEEVE_R}" fill="url(#s-sleeve)" stroke="{ol}" stroke-width="2.4" stroke-linejoin="round"/>' \
                  f'<path d="{R.G.SLEEVE_L}" fill="url(#s-sleeve)" stroke="{ol}" stroke-width="2.4" stroke-linejoin="round"/>' \
                  f'<path d="{R.G.SLEEVE_R}" fill="url(#s-motif)" opacity="0.6"/><path d="{R.G.SLEEVE_L}" fill="url(#s-motif)" opacity="0.6"/>'
    else:
        # the kurta's own sleeves (cream), the jacket's armholes trimmed
        sleeves = f'<path d="{R.G.SLEEVE_R}" fill="url(#s-kurta)" stroke="#B8A27E" stroke-width="2.2" stroke-linejoin="round"/>' \
                  f'<path d="{R.G.SLEEVE_L}" fill="url(#s-kurta)" stroke="#B8A27E" stroke-width="2.2" stroke-linejoin="round"/>'
    out += sleeves
    out += _trim_line('M 258 580 L 290 585', trim, 8) + _trim_line('M 510 580 L 478 585', trim, 8)
    if front == 'jacket':
        out += _trim_line('M 312 300 C 318 330 318 360 304 384', trim, 5) + _trim_line('M 456 300 C 450 330 450 360 464 384', trim, 5)
    if stole == 'left':
        d = R.G.STOLE
        out += (f'<path d="{d}" fill="url(#s-stole)" stroke="{ol}" stroke-width="2.2" stroke-linejoin="round" opacity="0.95"/>'
                + _trim_line('M 444 706 C 440 580 436 440 430 340', trim, 4) + _trim_line('M 466 326 C 470 420 472 560 476 700', trim, 3.5)
                + f'<g stroke="{TRIM[trim][1]}" stroke-width="2" stroke-linecap="round"><path d="M 448 710 L 447 724 M 454 712 L 454 727 M 460 712 L 461 727 M 466 711 L 468 725 M 472 706 L 475 720"/></g>')
    elif stole == 'both':
        d = ('M 330 284 C 312 300 304 330 302 380 C 300 470 298 560 296 640 L 322 646 C 326 560 330 470 336 390 '
             'C 340 340 350 306 368 290 Z')
        for path in (d, mirror(d, 768)):
            out += f'<path d="{path}" fill="url(#s-stole)" stroke="{ol}" stroke-width="2.2" stroke-linejoin="round"/>'
        out += _trim_line('M 298 636 L 322 642', trim, 5) + _trim_line('M 470 636 L 446 642', trim, 5)
    collar = ('M 360 268 C 370 276 398 276 408 268 L 410 290 C 398 296 370 296 358 290 Z')
    out += (f'<path d="{collar}" fill="url(#s-cloth)" stroke="{ol}" stroke-width="2"/>'
            + _trim_line('M 360 289 C 370 295 398 295 408 289', trim, 4) + _trim_line('M 361 270 C 370 277 398 277 407 270', trim, 2.5))
    return defs, out


# ------------------------------------------------------------------ turbans
DOMES = {
    'round': R.G.TURBAN,
    'tall': 'M 300 152 C 280 114 288 60 324 40 C 356 24 420 26 450 44 C 486 66 492 114 468 152 C 440 132 328 132 300 152 Z',
    'wide': 'M 280 152 C 262 128 266 90 300 72 C 344 52 424 52 468 72 C 504 90 506 128 488 152 C 446 132 322 132 280 152 Z',
    'peaked': 'M 298 152 C 280 124 282 86 306 64 C 330 42 366 36 396 28 C 412 40 446 46 466 62 C 492 88 492 124 470 152 C 440 132 328 132 298 152 Z',
}
# name, dome, cloth (dark, light, outline), motif and its colour, gem, plume, a pearl string across
# the dome, the tail (None, 'long', 'short'), a fan of pleats rising at his left
SAFAS = [
    ('saffron classic', 'round', ('#C0460A', '#FFA53A', '#7A2E06'), 'plain', None, 'emerald', True, False, 'long', False),
    ('red bandhani', 'round', ('#8E0A14', '#E8303A', '#5E0608'), 'bandhani', '#FFFFFF', 'pearl', False, True, 'long', False),
    ('pink leheriya', 'tall', ('#A3185A', '#FF6EAE', '#6E0E3C'), 'leheriya', '#FFE36E', 'ruby', True, False, None, False),
    ('royal blue peta', 'wide', ('#0E2E7A', '#4A7AE0', '#081E52'), 'zari', '#F4D06E', 'ruby', True, True, None, False),
    ('green with fan', 'round', ('#0A5A30', '#3EBA6E', '#063E20'), 'dots', '#FFF1A8', 'ruby', False, False, 'short', True),
    ('yellow peaked', 'peaked', ('#B88A06', '#FFE04A', '#7A5A04'), 'stripes', '#E8303A', 'emerald', True, False, 'long', False),
    ('purple pearls', 'tall', ('#4A1270', '#A45AE0', '#300A4E'), 'plain', None, 'sapphire', False, True, 'short', False),
    ('orange checks', 'wide', ('#B83A0A', '#FF8A3A', '#7A2606'), 'checks', '#FFF4D0', 'emerald', False, False, 'long', True),
    ('magenta bandhani', 'peaked', ('#8E0A5E', '#F03AA6', '#5E063E'), 'bandhani', '#FFE36E', 'pearl', True, False, None, False),
    ('teal leheriya', 'round', ('#0A5A5E', '#3EC0C4', '#063E42'), 'leheriya', '#FFFFFF', 'ruby', True, True, None, False),
    ('gold zari', 'tall', ('#9A6A0A', '#F6CC5A', '#6A4606'), 'zari', '#8E1432', 'emerald', True, False, 'long', True),
    ('crimson pleats', 'wide', ('#7A0A20', '#D82A4A', '#520614'), 'stripes', '#F4C03E', 'sapphire', False, False, 'short', False),
]
GEMS = {'emerald': ('url(#emerald)', '#0C5A37'), 'ruby': ('url(#ruby)', '#6A0A14'),
        'sapphire': ('url(#s-sapphire)', '#0A1E6A'), 'pearl': ('url(#pearl)', '#B8A27E')}


def _gem_defs():
    return kit.radial('s-sapphire', [(0, '#D8E4FF'), (0.4, '#3A62D8'), (1, '#0A1E6A')], 0.35, 0.3, 0.8)


def safa(n):
    name, dome, (dk, lt, ol), motif, mcol, gem, plume, pearls, tail, fan = SAFAS[n - 1]
    d = DOMES[dome]
    defs = (kit.linear('t-cloth', [(0, lt), (1, dk)], 300, 30, 470, 150, user=True) + _gem_defs()
            + _pattern('t-motif', motif, mcol or '#FFFFFF', 18))
    top = {'round': 40, 'tall': 34, 'wide': 62, 'peaked': 30}[dome]
    body = ''
    if tail:
        end = 304 if tail == 'long' else 232
        t = (f'M 462 136 C 486 148 502 {end - 120} 504 {end - 66} C 506 {end - 36} 500 {end - 14} 490 {end} '
             f'C 488 {end - 26} 484 {end - 56} 476 {end - 84} C 470 {end - 110} 460 156 450 148 Z')
        body += (f'<path d="{t}" fill="url(#t-cloth)" stroke="{ol}" stroke-width="2.2" stroke-linejoin="round"/>'
                 f'<path d="{t}" fill="url(#t-motif)" opacity="0.8"/>'
                 f'<path d="M 466 150 C 482 172 490 {end - 90} 492 {end - 40}" fill="none" stroke="#FFFFFF" stroke-width="2.4" opacity="0.4" stroke-linecap="round"/>')
    pleats = ''.join(f'<path d="M {280 + i * 4} {150 - i * (150 - top) / 5.5:.0f} C {330 + i * 6} {128 - i * (150 - top) / 5.5:.0f} '
                     f'{420 + i * 4} {120 - i * (150 - top) / 5.8:.0f} {490 - i * 6} {142 - i * (150 - top) / 6:.0f}" '
                     f'fill="none" stroke="{ol}" stroke-width="2.2" opacity="0.45"/>' for i in range(6))
    lights = ''.join(f'<path d="M {296 + i * 4} {138 - i * (150 - top) / 5.5:.0f} C {330 + i * 6} {118 - i * (150 - top) / 5.5:.0f} '
                     f'{400 + i * 4} {110 - i * (150 - top) / 5.8:.0f} {446 - i * 6} {122 - i * (150 - top) / 6:.0f}" '
                     f'fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.35"/>' for i in range(5))
    body += (f'<path d="{d}" fill="url(#t-cloth)" stroke="{ol}" stroke-width="2.6" stroke-linejoin="round"/>'
             f'<clipPath id="t-clip"><path d="{d}"/></clipPath>'
             f'<g clip-path="url(#t-clip)"><rect x="250" y="0" width="270" height="170" fill="url(#t-motif)" opacity="0.85"/>{pleats}{lights}'
             f'<path d="M 270 150 C 330 128 438 128 498 150 L 498 170 L 270 170 Z" fill="{ol}" opacity="0.25" filter="url(#soft2)"/></g>')
    if fan:
        f_ = 'M 432 96 C 440 70 456 44 482 30 C 488 50 490 76 482 100 C 470 116 446 118 432 96 Z'
        ribs = ''.join(f'<path d="M 440 104 L {456 + i * 7} {40 + i * 10}" stroke="{ol}" stroke-width="1.6" opacity="0.6"/>' for i in range(5))
        body += (f'<path d="{f_}" fill="url(#t-cloth)" stroke="{ol}" stroke-width="2.2" stroke-linejoin="round"/>{ribs}'
                 f'<path d="M 482 30 C 488 50 490 76 482 100" fill="none" stroke="url(#gold)" stroke-width="4"/>')
    brim = 'M 298 148 C 330 128 438 128 470 148' if dome != 'wide' else 'M 282 148 C 326 126 442 126 486 148'
    body += (f'<path d="{brim}" fill="none" stroke="#8A5A10" stroke-width="9" stroke-linecap="round"/>'
             f'<path d="{brim}" fill="none" stroke="url(#gold)" stroke-width="6" stroke-linecap="round"/>'
             f'<path d="{brim}" fill="none" stroke="#FFFDF4" stroke-width="2.6" stroke-dasharray="0 6" stroke-linecap="round" transform="translate(0 -6)"/>')
    if pearls:
        body += ('<path d="M 304 140 C 340 90 420 84 462 126" fill="none" stroke="#B8A27E" stroke-width="7" stroke-dasharray="0 7" stroke-linecap="round"/>'
                 '<path d="M 304 140 C 340 90 420 84 462 126" fill="none" stroke="#FFFDF6" stroke-width="5.6" stroke-dasharray="0 7" stroke-linecap="round"/>')
    if plume:
        # the feather's tip stays a few rows inside the canvas, so it never meets the screen's top edge
        body += ('<g transform="translate(0 10)"><path d="M 404 96 C 400 64 410 36 432 18 C 428 36 428 56 432 84 Z" fill="#FFFBF0" stroke="#C9B79A" stroke-width="1.6"/>'
                 '<path d="M 410 90 C 410 66 418 44 430 28" fill="none" stroke="#E0C79A" stroke-width="1.4"/>'
                 '<g fill="none" stroke="#E0C79A" stroke-width="1" opacity="0.8"><path d="M 414 70 L 424 62 M 413 80 L 425 72 M 416 58 L 426 50"/></g></g>')
    paint, edge = GEMS[gem]
    body += (f'<circle cx="404" cy="108" r="12" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.6"/>'
             f'<circle cx="404" cy="108" r="6.6" fill="{paint}" stroke="{edge}" stroke-width="0.8"/>'
             '<circle cx="401.5" cy="105.5" r="1.8" fill="#FFFFFF" opacity="0.85"/>'
             '<g fill="url(#pearl)" stroke="#C9B79A" stroke-width="0.6"><circle cx="404" cy="123" r="2.8"/><circle cx="404" cy="130" r="2.4"/></g>'
             '<use xlink:href="#twinkle" transform="translate(416 96) scale(0.6)"/>')
    return defs, f'<g transform="translate(0 -14)">{body}</g>'


# ------------------------------------------------------------------ juttis
# name, cloth (dark, light, outline), toe ('curl', 'flat', 'big'), decoration, trim
JUTTIS = [
    ('gold curl', ('#B07A10', '#FFD86A', '#7A5206'), 'curl', 'dots', 'gold'),
    ('red velvet', ('#7A0A14', '#E0303A', '#520608'), 'curl', 'zari', 'gold'),
    ('royal blue', ('#0E2A6E', '#4A7AE0', '#081E52'), 'flat', 'flower', 'silver'),
    ('maroon big curl', ('#5E0A1E', '#B8294A', '#4A0616'), 'big', 'gems', 'gold'),
    ('green mirrors', ('#0A5A30', '#3EBA6E', '#063E20'), 'curl', 'mirrors', 'silver'),
    ('pink pompoms', ('#A3185A', '#FF6EAE', '#6E0E3C'), 'flat', 'pompom', 'gold'),
    ('saffron', ('#B83A0A', '#FFA23A', '#7A2606'), 'big', 'zari', 'gold'),
    ('purple pearls', ('#4A1270', '#A45AE0', '#300A4E'), 'curl', 'pearls', 'pearl'),
    ('teal flowers', ('#0A5A5E', '#3EC0C4', '#063E42'), 'flat', 'flower', 'gold'),
    ('crimson gems', ('#6E0808', '#E83A2A', '#520606'), 'curl', 'gems', 'gold'),
    ('yellow pompoms', ('#B88A06', '#FFE04A', '#7A5A04'), 'big', 'pompom', 'silver'),
    ('indigo zari', ('#1A0E4E', '#5A46B8', '#120A3A'), 'flat', 'dots', 'gold'),
]


def _jutti(toe, deco, ol, trim):
    """his right jutti (the picture's left), sheet units; the left one is its mirror"""
    tip = {'curl': 'M 300 946 C 294 938 298 930 306 932', 'flat': 'M 300 950 C 296 946 298 942 304 942',
           'big': 'M 300 946 C 286 934 292 916 308 922'}[toe]
    shoe = 'M 342 944 C 330 948 312 950 298 946 C 292 958 304 972 322 974 L 380 974 C 386 966 386 952 380 942 Z'
    paint, edge = TRIM[trim]
    s = (f'<path d="{shoe}" fill="url(#j-cloth)" stroke="{ol}" stroke-width="2" stroke-linejoin="round"/>'
         f'<path d="M 342 944 C 352 950 370 950 380 942" fill="none" stroke="{edge}" stroke-width="4"/>'
         f'<path d="M 342 944 C 352 950 370 950 380 942" fill="none" stroke="{paint}" stroke-width="2.6"/>'
         f'<path d="M 300 962 C 320 970 356 972 382 968" fill="none" stroke="{paint}" stroke-width="2.4" opacity="0.9"/>'
         f'<path d="{tip}" fill="none" stroke="{ol}" stroke-width="3" stroke-linecap="round"/>'
         f'<path d="{tip}" fill="none" stroke="{paint}" stroke-width="1.6" stroke-linecap="round"/>')
    if deco == 'dots':
        s += ''.join(f'<circle cx="{318 + i * 9}" cy="{958 - (i % 2) * 3}" r="1.8" fill="{paint}"/>' for i in range(5))
    elif deco == 'zari':
        s += f'<path d="M 308 954 C 326 958 350 958 370 952 M 312 960 C 330 964 352 964 374 958" fill="none" stroke="{paint}" stroke-width="1.8"/>'
    elif deco == 'flower':
        s += ''.join(f'<circle cx="{340 + 5 * math.cos(a):.1f}" cy="{956 + 5 * math.sin(a):.1f}" r="3" fill="{paint}"/>' for a in [i * 1.2566 for i in range(5)])
        s += '<circle cx="340" cy="956" r="2.4" fill="url(#ruby)"/>'
    elif deco == 'gems':
        s += '<circle cx="330" cy="956" r="4" fill="url(#emerald)" stroke="#0C5A37" stroke-width="0.8"/><circle cx="348" cy="958" r="3.2" fill="url(#ruby)"/><circle cx="362" cy="956" r="3.2" fill="url(#ruby)"/>'
    elif deco == 'mirrors':
        s += ''.join(f'<circle cx="{322 + i * 13}" cy="{957}" r="3.6" fill="#F4F6FF" stroke="{paint}" stroke-width="1.4"/>' for i in range(4))
    elif deco == 'pompom':
        at = {'curl': (306, 930), 'flat': (302, 942), 'big': (308, 920)}[toe]
        s += (f'<circle cx="{at[0]}" cy="{at[1]}" r="7" fill="url(#j-cloth)" stroke="{ol}" stroke-width="1.4"/>'
              f'<circle cx="{at[0] - 2}" cy="{at[1] - 2}" r="2.4" fill="#FFFFFF" opacity="0.6"/>'
              f'<circle cx="340" cy="956" r="3" fill="{paint}"/>')
    elif deco == 'pearls':
        s += f'<path d="M 308 956 C 326 962 352 962 374 954" fill="none" stroke="#B8A27E" stroke-width="5" stroke-dasharray="0 6" stroke-linecap="round"/>' \
             f'<path d="M 308 956 C 326 962 352 962 374 954" fill="none" stroke="#FFFDF6" stroke-width="4" stroke-dasharray="0 6" stroke-linecap="round"/>'
    return s


def jutti(n):
    """(defs, his right jutti of pair n), sheet units"""
    name, (dk, lt, ol), toe, deco, trim = JUTTIS[n - 1]
    return kit.linear('j-cloth', [(0, lt), (1, dk)], 0, 930, 0, 976, user=True), _jutti(toe, deco, ol, trim)


def shoes(n):
    defs, one = jutti(n)
    # sole and shadow end above sheet row 974 (game y 50): the couple's layer cuts its picture there
    shadow = '<ellipse cx="384" cy="968" rx="94" ry="3" fill="#3A0A1E" opacity="0.25"/>'
    pair = one + f'<g transform="translate(768 0) scale(-1 1)">{one}</g>'
    return defs, shadow + f'<g transform="translate(0 -2)">{pair}</g>'


# ------------------------------------------------------------------ necklaces
def _strand(d, r, fill, edge):
    return (f'<path d="{d}" fill="none" stroke="{edge}" stroke-width="{2 * r + 1.2}" stroke-dasharray="0 {2 * r + 1}" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{fill}" stroke-width="{2 * r}" stroke-dasharray="0 {2 * r + 1}" stroke-linecap="round"/>')


def _u(depth, half=32, top=290):
    """a strand hanging from both sides of the collar, depth below it"""
    return f'M {384 - half} {top} C {384 - half - 4} {top + depth * 0.7:.0f} {384 - half * 0.5:.0f} {top + depth} 384 {top + depth} C {384 + half * 0.5:.0f} {top + depth} {384 + half + 4} {top + depth * 0.7:.0f} {384 + half} {top}'


def _pendant(y, paint, edge, big=1.0):
    k = big
    return (f'<path d="M 384 {y} C {384 + 16 * k} {y} {384 + 22 * k} {y + 12 * k} {384 + 16 * k} {y + 24 * k} C {384 + 10 * k} {y + 32 * k} 384 {y + 38 * k} 384 {y + 38 * k} '
            f'C 384 {y + 38 * k} {384 - 10 * k} {y + 32 * k} {384 - 16 * k} {y + 24 * k} C {384 - 22 * k} {y + 12 * k} {384 - 16 * k} {y} 384 {y} Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.4"/>'
            f'<ellipse cx="384" cy="{y + 17 * k}" rx="{9 * k}" ry="{11 * k}" fill="{paint}" stroke="{edge}" stroke-width="0.8"/>'
            f'<circle cx="{381 - k}" cy="{y + 12 * k}" r="{2 * k}" fill="#FFFFFF" opacity="0.85"/>'
            f'<use xlink:href="#twinkle" transform="translate({396 + 2 * k} {y + 6}) scale(0.6)"/>')


def _flowers(d_points, symbol, r):
    return ''.join(f'<use xlink:href="#{symbol}" transform="translate({x:.1f} {y:.1f}) scale({r})"/>' for x, y in d_points)


def _along(depth, half, top, n):
    """n points along a U strand (for flowers and coins)"""
    pts = []
    for i in range(n):
        t = i / (n - 1)
        a = math.pi * t
        x = 384 - half * math.cos(a) * (1.05 - 0.1 * math.sin(a))
        y = top + depth * math.sin(a) ** 0.8
        pts.append((x, y))
    return pts


def necklace(n):
    defs = _gem_defs()
    pearl, pearl_edge = 'url(#pearl)', '#C9B79A'
    s = ''
    if n == 1:  # three pearl strands and an emerald drop (the model's own)
        s = ''.join(_strand(_u(44 + 18 * i, 32), 3 + 0.2 * i, '#FFFDF6', pearl_edge) for i in range(3)) + _pendant(352, 'url(#emerald)', '#0C5A37')
    elif n == 2:  # one long pearl mala with a ruby drop
        s = _strand(_u(180, 36), 3.4, '#FFFDF6', pearl_edge) + _pendant(464, 'url(#ruby)', '#6A0A14')
    elif n == 3:  # a double gold chain and a coin
        s = (f'<path d="{_u(70, 32)}" fill="none" stroke="#8A5A10" stroke-width="5"/><path d="{_u(70, 32)}" fill="none" stroke="url(#goldH)" stroke-width="3"/>'
             f'<path d="{_u(100, 34)}" fill="none" stroke="#8A5A10" stroke-width="5"/><path d="{_u(100, 34)}" fill="none" stroke="url(#goldH)" stroke-width="3"/>'
             '<circle cx="384" cy="404" r="17" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.6"/><circle cx="384" cy="404" r="11" fill="none" stroke="#8A5A10" stroke-width="1.2"/>'
             '<path d="M 384 396 L 386 402 L 392 404 L 386 406 L 384 412 L 382 406 L 376 404 L 382 402 Z" fill="#FFF3B8"/>')
    elif n == 4:  # a long mala of ruby beads between gold
        s = _strand(_u(150, 36), 4.2, 'url(#ruby)', '#5A0810') + _strand(_u(150, 36), 1.8, '#F4C03E', '#8A5A10').replace('stroke-dasharray="0 4.6"', 'stroke-dasharray="0 10.4"') + _pendant(438, 'url(#ruby)', '#6A0A14', 0.8)
    elif n == 5:  # a broad kundan choker of emeralds
        band = 'M 350 286 C 356 316 372 328 384 330 C 396 328 412 316 418 286 L 410 284 C 404 306 394 316 384 318 C 374 316 364 306 358 284 Z'
        s = (f'<path d="{band}" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.4"/>'
             + ''.join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="4" fill="url(#emerald)" stroke="#0C5A37" stroke-width="0.8"/>' for x, y in _along(30, 30, 292, 7))
             + ''.join(f'<path d="M {x:.1f} {y + 5:.1f} L {x:.1f} {y + 14:.1f}" stroke="#B8A27E" stroke-width="3.6" stroke-dasharray="0 4.5" stroke-linecap="round"/>' for x, y in _along(30, 30, 292, 7))
             + _pendant(326, 'url(#emerald)', '#0C5A37', 0.9))
    elif n == 6:  # the groom's marigold garland (varmala), to his waist
        s = (_flowers(_along(250, 44, 292, 27), 'marigold', 0.62) + _flowers(_along(238, 40, 300, 14), 'marigoldY', 0.5)
             + _flowers([(384, 552)], 'rose', 0.8))
    elif n == 7:  # a garland of red and pink roses with jasmine
        pts = _along(230, 42, 292, 23)
        s = ''.join(_flowers([p], 'rose' if i % 2 == 0 else 'jasmine', 0.66 if i % 2 == 0 else 0.6) for i, p in enumerate(pts))
    elif n == 8:  # a sapphire on a fine gold chain
        s = (f'<path d="{_u(110, 32)}" fill="none" stroke="#8A5A10" stroke-width="4"/><path d="{_u(110, 32)}" fill="none" stroke="url(#goldH)" stroke-width="2.4"/>'
             + _pendant(398, 'url(#s-sapphire)', '#0A1E6A', 1.1))
    elif n == 9:  # five short strands, pearl and gold by turns
        s = ''.join(_strand(_u(30 + 12 * i, 31 + i), 2.8, '#FFFDF6' if i % 2 == 0 else '#F4C03E', pearl_edge if i % 2 == 0 else '#8A5A10') for i in range(5)) + _pendant(340, 'url(#ruby)', '#6A0A14', 0.8)
    elif n == 10:  # a diamond haar: white stones set in gold, a big drop
        s = (f'<path d="{_u(120, 34)}" fill="none" stroke="url(#goldH)" stroke-width="9"/>'
             + ''.join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3.6" fill="#F4FAFF" stroke="#9AA8C0" stroke-width="0.8"/>' for x, y in _along(120, 34, 290, 15))
             + _pendant(406, '#F4FAFF', '#9AA8C0', 1.1))
    elif n == 11:  # a necklace of gold coins
        s = (f'<path d="{_u(90, 34)}" fill="none" stroke="#8A5A10" stroke-width="3"/>'
             + ''.join(f'<circle cx="{x:.1f}" cy="{y + 8:.1f}" r="7" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.2"/><circle cx="{x:.1f}" cy="{y + 8:.1f}" r="3.6" fill="none" stroke="#8A5A10" stroke-width="0.8"/>'
                       for x, y in _along(90, 34, 290, 11)))
    elif n == 12:  # a long jasmine string with a gold medallion
        leaves = ''.join(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="7" ry="3.4" fill="#3E9C55" stroke="#1E6B33" stroke-width="0.8" '
                         f'transform="rotate({30 if i % 2 else -30} {x:.1f} {y:.1f})"/>' for i, (x, y) in enumerate(_along(200, 46, 292, 13)))
        s = (leaves + _flowers(_along(200, 40, 292, 25), 'jasmine', 0.56)
             + _flowers([p for i, p in enumerate(_along(200, 40, 292, 25)) if i % 6 == 3], 'rose', 0.5)
             + _pendant(484, 'url(#emerald)', '#0C5A37', 1.0))
    else:
        raise ValueError(f'no necklace {n}')
    return defs, s


MAKE = {'dress': sherwani, 'safa': safa, 'shoes': shoes, 'necklace': necklace}


def drawing(family, n):
    if family not in MAKE or not 1 <= n <= VARIANTS:
        raise ValueError(f'no {family} {n}')
    return MAKE[family](n)


def layer_svg(family, n):
    d, body = drawing(family, n)
    return kit.doc(R.W, R.H, body, R.defs() + d, centred=False)
