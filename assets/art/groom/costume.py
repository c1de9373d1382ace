"""The groom's costume: twelve sherwanis, turbans (safas), necklaces and pairs of juttis, each variant a
row of its family's table drawn from parameterised shapes on his figure canvas (sheet units, y down;
see groom_rig). Dress, turban and shoes are recoloured by the hue slider, so their cloth is painted in
saturated colours and their metal (trims, buttons, brims, gems) and the jacket's kurta in exact greys,
which the recolouring leaves as they are; necklaces are never recoloured.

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
# Metal and stones on the hued families (sherwanis, turbans, juttis) are polished silver, pearl and
# diamond painted in exact greys (R = G = B). The slider turns colours about the grey axis, so an exact
# grey never changes at any angle: the trims read as the same metal over every colour of cloth. They
# read as metal, not grey tape, by their ramp: a dark edge, a bright body, a darker line on the shaded
# side and a white highlight line on the lit side (upper left). Necklaces are never hued and keep
# yellow gold.
EDGE = '#5C5C5C'
METAL_DEFS = (kit.linear('wg', [(0, '#FFFFFF'), (0.45, '#E2E2E2'), (1, '#9A9A9A')])
              + kit.linear('wgH', [(0, '#9A9A9A'), (0.5, '#FFFFFF'), (1, '#9A9A9A')], 0, 0, 1, 0)
              + kit.radial('wgBall', [(0, '#FFFFFF'), (0.45, '#E2E2E2'), (1, '#8C8C8C')], 0.35, 0.3, 0.75)
              + kit.radial('wgPearl', [(0, '#FFFFFF'), (0.6, '#F4F4F4'), (1, '#BDBDBD')], 0.35, 0.3, 0.8)
              + kit.radial('diamond', [(0, '#FFFFFF'), (0.5, '#F1F1F1'), (1, '#A6A6A6')], 0.35, 0.3, 0.8))
METAL = '#D2D2D2'
"""the body of a silver band (about 80 % grey)"""
METAL_SHADE = '#8E8E8E'
ZARI = '#EAEAEA'
"""the pale zari thread of the sherwanis' and turbans' embroidery"""


def _diamond(x, y, r):
    """a white stone in a white-gold setting, with a glint"""
    return (f'<circle cx="{_n(x)}" cy="{_n(y)}" r="{_n(r + 1.6)}" fill="url(#wg)" stroke="{EDGE}" stroke-width="0.8"/>'
            f'<circle cx="{_n(x)}" cy="{_n(y)}" r="{_n(r)}" fill="url(#diamond)" stroke="#939393" stroke-width="0.7"/>'
            f'<path d="M {_n(x - r * 0.6)} {_n(y)} L {_n(x + r * 0.6)} {_n(y)} M {_n(x)} {_n(y - r * 0.6)} L {_n(x)} {_n(y + r * 0.6)}" stroke="#FFFFFF" stroke-width="0.8"/>'
            f'<circle cx="{_n(x - r * 0.35)}" cy="{_n(y - r * 0.35)}" r="{_n(max(0.8, r * 0.28))}" fill="#FFFFFF"/>')


def _cloth(pid, dark, light, base):
    return kit.linear(pid, [(0, dark), (0.3, light), (0.65, base), (1, dark)], 268, 0, 500, 0, user=True)


TRIM = {'gold': ('url(#wg)', EDGE), 'pearl': ('url(#wgPearl)', '#8E8E8E'), 'silver': ('#E6E6E6', '#6E6E6E')}
"""(paint for small metal parts, their edge) of each trim: white gold, pearl, silver, all exact greys"""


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
    ('maroon brocade', ('#5E0A1E', '#B8294A', '#8E1432', '#4A0616'), 'buti', ZARI, 744, 128, 'buttons', 'left', False, 'gold'),
    ('royal blue stripes', ('#0E2A6E', '#3E6AD0', '#1F47A8', '#0A1E52'), 'stripes', '#DDE6FF', 760, 132, 'buttons', None, True, 'silver'),
    ('emerald paisley', ('#07452A', '#2E9A5E', '#157A45', '#053A22'), 'paisley', ZARI, 744, 128, 'angled', 'left', False, 'gold'),
    ('saffron dots, long', ('#A3440A', '#FFA23A', '#E8741A', '#7A3206'), 'dots', '#FFF1C4', 820, 150, 'buttons', 'both', False, 'gold'),
    ('purple jacket', ('#3E0E5E', '#9050C8', '#6A2A9C', '#2E0846'), 'floral', '#F2C6FF', 700, 112, 'jacket', None, False, 'gold'),
    ('teal achkan', ('#0A4A52', '#2EA6A8', '#137A80', '#073A40'), 'floral', '#F4D06E', 800, 140, 'angled', None, True, 'gold'),
    ('rose pink pearls', ('#8E1A52', '#FF7AB4', '#E0408A', '#6E1040'), 'buti', '#FFFFFF', 744, 128, 'buttons', 'left', False, 'pearl'),
    ('mustard zari', ('#8A5A06', '#F2C43A', '#D69A12', '#6A4404'), 'zari', '#8E1432', 760, 132, 'buttons', None, True, 'gold'),
    ('indigo velvet', ('#1A0E4E', '#5A46B8', '#30228A', '#120A3A'), 'stripes', ZARI, 800, 140, 'angled', 'both', False, 'gold'),
    ('coral chevrons', ('#9A2E1E', '#FF8A6E', '#E85A40', '#7A2216'), 'chevron', '#FFF1D8', 744, 128, 'jacket', 'left', False, 'silver'),
    ('turquoise checks achkan', ('#0A5A6E', '#40C4D8', '#1A94AE', '#084656'), 'checks', '#FFFFFF', 730, 118, 'angled', None, False, 'pearl'),
    ('crimson and gold', ('#6E0808', '#E83A2A', '#B81A14', '#520606'), 'paisley', ZARI, 760, 132, 'angled', 'both', True, 'gold'),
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


def _metal(d, width, edge=EDGE):
    """a polished silver band along a path: a dark edge, the bright body, a shaded line below and to
    the right, and a thin white highlight above and to the left"""
    o = max(0.6, width * 0.22)
    return (f'<path d="{d}" fill="none" stroke="{edge}" stroke-width="{_n(width + 3)}" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{METAL}" stroke-width="{_n(width)}" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{METAL_SHADE}" stroke-width="{_n(width * 0.34)}" stroke-linecap="round" transform="translate({_n(o)} {_n(o)})"/>'
            f'<path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="{_n(max(1, width * 0.26))}" stroke-linecap="round" transform="translate({_n(-o)} {_n(-o)})"/>')


def _trim_line(d, trim, width):
    """a trim band in the variant's metal: silver, or silver set with pearls or beads along it"""
    edge = TRIM[trim][1]
    dots = ''
    if trim == 'pearl':
        dots = (f'<path d="{d}" fill="none" stroke="#8E8E8E" stroke-width="{_n(width * 0.78)}" stroke-dasharray="0 {_n(width * 1.1)}" stroke-linecap="round"/>'
                f'<path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="{_n(width * 0.6)}" stroke-dasharray="0 {_n(width * 1.1)}" stroke-linecap="round"/>')
    elif trim == 'silver':
        dots = f'<path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="{_n(width * 0.3)}" stroke-dasharray="0 {_n(width)}" stroke-linecap="round"/>'
    return _metal(d, width, edge) + dots


def _buttons(points, trim):
    """bright pearl buttons, each with a dark rim, a soft shade and a white glint"""
    return ''.join(f'<circle cx="{_n(x)}" cy="{_n(y)}" r="5" fill="url(#wgPearl)" stroke="#5C5C5C" stroke-width="1.1"/>'
                   f'<circle cx="{_n(x - 1.5)}" cy="{_n(y - 1.6)}" r="1.5" fill="#FFFFFF"/>'
                   for x, y in points)


STOLES = {1: ('#FFC46A', '#D8741E'), 3: ('#FF8AB4', '#B8245E'), 4: ('#D8307A', '#6E0A36'), 7: ('#FFF6E6', '#DCC8A4'),
          9: ('#FF9AB8', '#C23A6E'), 10: ('#5ACAC4', '#0A6A6A'), 12: ('#FFE07A', '#C88A14'),
          2: ('#FFFFFF', '#C8C8C8'), 6: ('#FFD86A', '#C8861A'), 8: ('#C2244A', '#6E0A20'), 11: ('#1E3E8E', '#0A1E52')}
"""each sherwani's stole or sash, in a colour of its own (light on dark cloth, dark on light) so it
stands out from the coat at every hue"""


def sherwani(n):
    name, (dk, lt, bs, ol), motif, mcol, hy, hw, front, stole, sash, trim = SHERWANIS[n - 1]
    sl, sd = STOLES.get(n, (lt, dk))
    defs = (_cloth('s-cloth', dk, lt, bs) + kit.linear('s-sleeve', [(0, dk), (0.45, lt), (1, bs)], 0, 0, 1, 0) +
            _pattern('s-motif', motif, mcol) + kit.linear('s-stole', [(0, sl), (0.5, sd), (1, sl)], 0, 0, 1, 0) +
            kit.linear('s-kurta', [(0, '#E2E2E2'), (0.4, '#FFFFFF'), (1, '#D8D8D8')], 300, 0, 470, 0, user=True))
    outline = sher_path(hy, hw)
    out = f'<path d="{outline}" fill="#3A2010" opacity="0.22" transform="translate(6 10)" filter="url(#soft4)"/>'
    if front == 'jacket':
        # a long cream kurta shows below and inside the open jacket
        kurta = sher_path(hy + 60, hw - 8)
        out += f'<path d="{kurta}" fill="url(#s-kurta)" stroke="#A3A3A3" stroke-width="2.2" stroke-linejoin="round"/>'
        out += f'<path d="{_hem_line(hy + 60, hw - 8, 6)}" fill="none" stroke="#C4C4C4" stroke-width="4"/>'
    out += (f'<path d="{outline}" fill="url(#s-cloth)" stroke="{ol}" stroke-width="2.6" stroke-linejoin="round"/>'
            f'<path d="{outline}" fill="url(#s-motif)" opacity="0.85"/>'
            # the shade down his left side and the sheen down his right stay inside the coat's outline
            f'<clipPath id="s-clip"><path d="{outline}"/></clipPath><g clip-path="url(#s-clip)">'
            f'<path d="M 466 340 C 470 420 {_n(384 + hw * 0.8)} {_n(hy - 160)} {_n(384 + hw - 6)} {hy - 4} L {_n(384 + hw - 34)} {hy + 6} '
            f'C {_n(384 + hw * 0.55)} {_n(hy - 140)} 452 460 446 340 Z" fill="{ol}" opacity="0.25" filter="url(#soft4)"/>'
            f'<path d="M 310 360 C 306 460 {_n(384 - hw * 0.62)} {_n(hy - 150)} {_n(384 - hw + 44)} {hy - 40}" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" opacity="0.22" filter="url(#soft2)"/></g>')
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
        sleeves = f'<path d="{R.G.SLEEVE_R}" fill="url(#s-kurta)" stroke="#A3A3A3" stroke-width="2.2" stroke-linejoin="round"/>' \
                  f'<path d="{R.G.SLEEVE_L}" fill="url(#s-kurta)" stroke="#A3A3A3" stroke-width="2.2" stroke-linejoin="round"/>'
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
        # a long stole round the neck, its two ends falling down the front: each end folds once along
        # its length (a lit crease and a shaded underside) and finishes in a trimmed, tasselled edge
        fold = 'M 346 296 C 330 320 322 360 320 400 C 318 480 314 560 310 640'
        under = 'M 334 300 C 322 330 318 380 316 420 C 314 500 312 570 318 644'
        tassels = ''.join(f'<path d="M {298 + i * 5} {639 + i} L {297 + i * 5} {654 + i}"/>' for i in range(6))
        flip = ' transform="translate(768 0) scale(-1 1)"'
        for m in (False, True):
            f = (lambda s: mirror(s, 768)) if m else (lambda s: s)
            out += (f'<path d="{f(d)}" fill="url(#s-stole)" stroke="{ol}" stroke-width="2.2" stroke-linejoin="round"/>'
                    f'<path d="{f(under)}" fill="none" stroke="#000000" stroke-width="6" opacity="0.16" stroke-linecap="round" filter="url(#soft2)"/>'
                    f'<path d="{f(fold)}" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.4" stroke-linecap="round"/>'
                    f'<path d="{f("M 304 600 L 324 604 M 303 616 L 323 620")}" stroke="{TRIM[trim][1]}" stroke-width="1.6" opacity="0.7"/>'
                    f'<g stroke="{TRIM[trim][1]}" stroke-width="2" stroke-linecap="round"{flip if m else ""}>{tassels}</g>')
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
    # a Rajasthani pagri: the wraps sweep up to a point that leans out over his left brow
    'pointed': 'M 298 152 C 282 124 284 90 306 68 C 330 48 372 46 408 44 C 436 42 458 40 478 34 C 488 32 492 38 488 48 C 482 66 484 80 478 98 '
               'C 486 118 484 138 470 152 C 440 132 328 132 298 152 Z',
    # a small rounded Mysore peta: low, neat, flat-topped, narrower than the others
    'small': 'M 306 152 C 294 132 294 104 310 88 C 334 68 432 66 458 86 C 476 102 476 132 462 152 C 434 136 334 136 306 152 Z',
    # a tight round wrap close over the crown
    'tight': 'M 302 152 C 288 124 294 84 324 62 C 350 46 418 46 444 62 C 474 84 480 124 466 152 C 438 134 330 134 302 152 Z',
}
# name, dome, cloth (dark, light, outline), motif and its colour, brooch stone ('diamond', 'pearl',
# 'cluster', or None for no brooch), plume, a pearl string across the dome, the tail (None, 'long',
# 'short', 'pleated' a broad trailing tail fanning out in pleats to a fringe), a fan of pleats rising
# at his left, and the design's own ornament (None; 'sarpech' a jewelled spray with looped pearl
# strings; 'sehra' strands of jasmine and pearls hanging from the brim by his cheeks; 'crest' the
# peta's curled flap and broad zari band; 'chevron' the folds of a tight wrap crossing in nested
# chevrons at the front; 'turra' crossed front folds under a tall tuft of pearl strings)
SAFAS = [
    ('saffron classic', 'round', ('#C0460A', '#FFA53A', '#7A2E06'), 'plain', None, 'diamond', True, False, 'long', False, None),
    ('red bandhani', 'round', ('#8E0A14', '#E8303A', '#5E0608'), 'bandhani', '#FFFFFF', 'pearl', False, True, 'long', False, None),
    ('pink leheriya', 'tall', ('#A3185A', '#FF6EAE', '#6E0E3C'), 'leheriya', ZARI, 'cluster', True, False, None, False, None),
    ('royal blue peta', 'wide', ('#0E2E7A', '#4A7AE0', '#081E52'), 'zari', ZARI, 'cluster', True, True, None, False, None),
    ('green with fan', 'round', ('#0A5A30', '#3EBA6E', '#063E20'), 'dots', '#FFF1A8', 'cluster', False, False, 'short', True, None),
    ('yellow pagri', 'pointed', ('#B88A06', '#FFE04A', '#7A5A04'), 'plain', None, 'diamond', False, False, None, False, 'sarpech'),
    ('purple round wrap', 'tight', ('#4A1270', '#A45AE0', '#300A4E'), 'plain', None, None, False, False, None, False, 'chevron'),
    ('saffron leheriya safa', 'wide', ('#C86A06', '#FFBE46', '#7A3A04'), 'leheriya', '#D0182A', None, False, False, 'pleated', False, None),
    ('magenta sehra', 'peaked', ('#8E0A5E', '#F03AA6', '#5E063E'), 'bandhani', ZARI, 'pearl', False, False, None, False, 'sehra'),
    ('teal peta', 'small', ('#0A5A5E', '#3EC0C4', '#063E42'), 'plain', None, 'diamond', False, False, None, False, 'crest'),
    ('gold zari', 'tall', ('#9A6A0A', '#F6CC5A', '#6A4606'), 'zari', '#8E1432', 'diamond', True, False, 'long', True, None),
    ('crimson turra', 'wide', ('#7A0A20', '#D82A4A', '#520614'), 'stripes', ZARI, 'cluster', False, False, None, False, 'turra'),
]


def _gem_defs():
    return kit.radial('s-sapphire', [(0, '#D8E4FF'), (0.4, '#3A62D8'), (1, '#0A1E6A')], 0.35, 0.3, 0.8)


def _pearls(d, r=2.8):
    """a string of pearls along a path"""
    return (f'<path d="{d}" fill="none" stroke="#A3A3A3" stroke-width="{2 * r + 1.2}" stroke-dasharray="0 {2 * r + 1.2}" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#FCFCFC" stroke-width="{2 * r}" stroke-dasharray="0 {2 * r + 1.2}" stroke-linecap="round"/>')


def _brooch(stone, x=404, y=108):
    if stone == 'pearl':
        return (f'<circle cx="{x}" cy="{y}" r="12" fill="url(#wg)" stroke="{EDGE}" stroke-width="1.6"/>'
                f'<circle cx="{x}" cy="{y}" r="7.4" fill="url(#wgPearl)" stroke="#A3A3A3" stroke-width="0.8"/>'
                f'<circle cx="{x - 2.5}" cy="{y - 2.5}" r="2" fill="#FFFFFF"/>')
    s = _diamond(x, y, 7)
    if stone == 'cluster':
        s = ''.join(f'<circle cx="{_n(x + 12.5 * math.cos(a))}" cy="{_n(y + 12.5 * math.sin(a))}" r="2.6" fill="url(#wgPearl)" stroke="#A3A3A3" stroke-width="0.6"/>'
                    for a in [i * math.pi / 4 for i in range(8)]) + s
    return s


def _ornament(kind, d, ol):
    """a turban design's own ornament, over its dome (sheet units, before the safa's lift)"""
    if kind == 'sarpech':
        # the pagri's wraps sweep from the brim up into its point, each band lit along its top with a
        # thin red stripe down its middle, under the jewelled spray
        sweep = ''
        for i in range(7):
            y0, y1 = 150 - i * 17, 118 - i * 15
            sweep += (f'<path d="M 280 {y0} C 340 {y0 - 20} 420 {y1 + 6} 500 {y1 - 30}" fill="none" stroke="{ol}" stroke-width="2" opacity="0.5"/>'
                      f'<path d="M 280 {y0 - 5} C 340 {y0 - 25} 420 {y1 + 1} 500 {y1 - 35}" fill="none" stroke="#FFFFFF" stroke-width="2.6" opacity="0.4"/>'
                      f'<path d="M 280 {y0 - 9} C 340 {y0 - 29} 420 {y1 - 3} 500 {y1 - 39}" fill="none" stroke="#E8303A" stroke-width="1.6" opacity="0.75"/>')
        sweep = f'<g clip-path="url(#t-clip)">{sweep}</g>'
        # a jewelled spray on the front: a tear-drop of white gold set with stones, three loops of
        # pearls swinging from it across the brim, and a slim plume leaning with the point
        loops = ''.join(_pearls(f'M 404 {112 + i * 2} C {380 - i * 6} {134 + i * 7} {336 - i * 4} {136 + i * 6} {306 - i * 2} {124 + i * 4}', 2.4)
                        for i in range(3))
        return (sweep + loops + _pearls('M 404 112 C 424 134 452 134 466 122', 2.4)
                + '<path d="M 404 100 C 392 76 394 50 414 30 C 414 52 418 74 412 100 Z" fill="#F9F9F9" stroke="#B6B6B6" stroke-width="1.4"/>'
                + '<path d="M 406 96 C 404 74 406 54 412 38" fill="none" stroke="#D1D1D1" stroke-width="1.2"/>'
                + f'<path d="M 404 82 C 414 90 418 104 414 116 C 410 124 398 124 394 116 C 390 104 394 90 404 82 Z" fill="url(#wg)" stroke="{EDGE}" stroke-width="1.4"/>'
                + _diamond(404, 106, 5) + _diamond(404, 92, 3) + '<circle cx="404" cy="126" r="3.4" fill="url(#wgPearl)" stroke="#A3A3A3" stroke-width="0.6"/>')
    if kind == 'sehra':
        # strands of jasmine buds and pearls hang from the brim's ends beside his cheeks, with a short
        # fringe of pearl drops along the front that stops above his brows
        strands = ''
        for x0, side in ((300, -1), (468, 1)):
            for k in range(4):
                x = x0 + side * (k * 7 - 4)
                y1 = 236 + 22 * (k % 2) - 8 * k
                strands += f'<path d="M {x} 146 L {x + side * 3} {y1}" stroke="#C9C9C9" stroke-width="1.2"/>'
                strands += ''.join(f'<use xlink:href="#jasmine" transform="translate({_n(x + side * 3 * (yy - 146) / (y1 - 146))} {yy}) scale(0.42)"/>'
                                   for yy in range(156, y1, 16))
                strands += f'<circle cx="{x + side * 3}" cy="{y1 + 3}" r="3.4" fill="url(#wgPearl)" stroke="#A3A3A3" stroke-width="0.6"/>'
        fringe = ''.join(f'<path d="M {x} 142 L {x} 147" stroke="#C9C9C9" stroke-width="1"/><circle cx="{x}" cy="{149 + (x % 2)}" r="2.4" fill="url(#wgPearl)" stroke="#A3A3A3" stroke-width="0.5"/>'
                         for x in range(314, 456, 9))
        crown = ''.join(f'<use xlink:href="#jasmine" transform="translate({_n(x)} {_n(y)}) scale(0.5)"/>' for x, y in
                        [(396, 40), (380, 50), (412, 50), (366, 62), (426, 62)])
        return (strands + fringe + crown
                + _pearls('M 304 136 C 340 116 428 116 464 136', 2.2))
    if kind == 'crest':
        # the peta's broad zari band and the flap that curls up and over at his right temple
        band = 'M 306 152 C 334 136 434 136 462 152 L 464 132 C 436 116 332 116 304 132 Z'
        flap = 'M 318 110 C 300 86 304 54 330 40 C 352 30 374 40 376 58 C 364 50 346 52 340 64 C 334 78 340 96 350 104 Z'
        return (f'<path d="{band}" fill="url(#wg)" stroke="{EDGE}" stroke-width="1.6"/>'
                + ''.join(f'<path d="M {x} 126 l 6 8 l -6 8 l -6 -8 Z" fill="#FFFFFF" stroke="{EDGE}" stroke-width="0.8"/>' for x in range(320, 452, 16))
                + f'<path d="{flap}" fill="url(#t-cloth)" stroke="{ol}" stroke-width="2.2" stroke-linejoin="round"/>'
                + f'<path d="M 330 48 C 318 62 320 84 336 100" fill="none" stroke="#FFFFFF" stroke-width="2.4" opacity="0.45" stroke-linecap="round"/>'
                + _pearls('M 340 64 C 346 52 362 48 376 58', 2))
    if kind == 'chevron':
        # the wrap's folds cross at the front in nested chevrons rising to a point over his brow, each
        # fold lit along its upper edge, with a fine edge of a contrasting under-turban at the brim
        out = ''
        for i in range(6):
            y = 150 - i * 17
            out += (f'<path d="M 280 {y + 8} L 384 {y - 34} L 488 {y + 8}" fill="none" stroke="{ol}" stroke-width="3.2" opacity="0.75" stroke-linejoin="round"/>'
                    f'<path d="M 280 {y + 3} L 384 {y - 39} L 488 {y + 3}" fill="none" stroke="#FFFFFF" stroke-width="2.6" opacity="0.45" stroke-linejoin="round"/>')
        return (f'<g clip-path="url(#t-clip)">{out}</g>'
                + '<path d="M 304 144 C 332 128 436 128 464 144" fill="none" stroke="#E8303A" stroke-width="3" stroke-linecap="round"/>')
    if kind == 'turra':
        # the front folds crossing in a V, a white-gold band, and a tall tuft of pearl strings at his left
        v = ''.join(f'<path d="M {300 + i * 14} {146 - i * 6} C {340 + i * 8} {110 - i * 10} {370 + i * 4} {80 - i * 8} {392 + i * 2} {66 - i * 4}" fill="none" stroke="{ol}" stroke-width="2" opacity="0.5"/>'
                    f'<path d="M {468 - i * 14} {146 - i * 6} C {428 - i * 8} {110 - i * 10} {398 - i * 4} {80 - i * 8} {376 - i * 2} {66 - i * 4}" fill="none" stroke="{ol}" stroke-width="2" opacity="0.5"/>'
                    for i in range(4))
        tuft = ''.join(_pearls(f'M 430 96 C {424 + i * 6} {70 - i * 2} {428 + i * 10} {48 - i * 4} {434 + i * 14} {40 - i * 2}', 2.2) for i in range(4))
        return (f'<g clip-path="url(#t-clip)">{v}</g>' + tuft
                + ''.join(f'<circle cx="{434 + i * 14}" cy="{38 - i * 2}" r="3.6" fill="url(#diamond)" stroke="#939393" stroke-width="0.6"/>' for i in range(4))
                + f'<path d="M 424 100 C 430 92 440 92 444 100 L 436 110 Z" fill="url(#wg)" stroke="{EDGE}" stroke-width="1.2"/>')
    return ''


def safa(n):
    name, dome, (dk, lt, ol), motif, mcol, gem, plume, pearls, tail, fan, orn = SAFAS[n - 1]
    d = DOMES[dome]
    defs = (kit.linear('t-cloth', [(0, lt), (1, dk)], 300, 30, 470, 150, user=True) + _gem_defs()
            + _pattern('t-motif', motif, mcol or '#FFFFFF', 18))
    top = {'round': 40, 'tall': 34, 'wide': 62, 'peaked': 30, 'pointed': 36, 'small': 74, 'tight': 52}[dome]
    body = ''
    if tail == 'pleated':
        # a long trailing tail falling behind his left shoulder, gathered at the top and fanning out in
        # pleats to a fringed end
        t = 'M 454 140 C 480 146 500 180 510 230 C 518 270 524 306 526 334 L 480 340 C 482 300 478 250 468 210 C 462 182 452 162 440 150 Z'
        body += (f'<path d="{t}" fill="url(#t-cloth)" stroke="{ol}" stroke-width="2.2" stroke-linejoin="round"/>'
                 f'<path d="{t}" fill="url(#t-motif)" opacity="0.8"/>')
        for k in range(1, 4):
            body += (f'<path d="M {452 + k * 3} 148 C {470 + k * 6} 190 {482 + k * 8} 260 {480 + k * 11.5:.0f} {339 - k * 1.5:.0f}" fill="none" stroke="{ol}" stroke-width="1.8" opacity="0.55"/>'
                     f'<path d="M {454 + k * 3} 150 C {472 + k * 6} 192 {484 + k * 8} 262 {483 + k * 11.5:.0f} {338 - k * 1.5:.0f}" fill="none" stroke="#FFFFFF" stroke-width="1.6" opacity="0.35"/>')
        body += ''.join(f'<path d="M {481 + k * 4.5:.1f} {340 - k * 0.6:.1f} L {481 + k * 4.5:.1f} {350 - k * 0.6:.1f}" stroke="{ol}" stroke-width="1.8" stroke-linecap="round"/>' for k in range(11))
    elif tail:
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
    if orn in ('turra', 'sarpech', 'chevron'):
        pleats = lights = ''
    body += (f'<path d="{d}" fill="url(#t-cloth)" stroke="{ol}" stroke-width="2.6" stroke-linejoin="round"/>'
             f'<clipPath id="t-clip"><path d="{d}"/></clipPath>'
             f'<g clip-path="url(#t-clip)"><rect x="250" y="0" width="270" height="170" fill="url(#t-motif)" opacity="0.85"/>{pleats}{lights}'
             f'<path d="M 270 150 C 330 128 438 128 498 150 L 498 170 L 270 170 Z" fill="{ol}" opacity="0.25" filter="url(#soft2)"/></g>')
    if fan:
        f_ = 'M 432 96 C 440 70 456 44 482 30 C 488 50 490 76 482 100 C 470 116 446 118 432 96 Z'
        ribs = ''.join(f'<path d="M 440 104 L {456 + i * 7} {40 + i * 10}" stroke="{ol}" stroke-width="1.6" opacity="0.6"/>' for i in range(5))
        body += (f'<path d="{f_}" fill="url(#t-cloth)" stroke="{ol}" stroke-width="2.2" stroke-linejoin="round"/>{ribs}'
                 + _metal('M 482 30 C 488 50 490 76 482 100', 3))
    brim = {'wide': 'M 282 148 C 326 126 442 126 486 148', 'small': 'M 306 150 C 334 134 434 134 462 150'}.get(dome, 'M 298 148 C 330 128 438 128 470 148')
    body += (_metal(brim, 7)
             + f'<path d="{brim}" fill="none" stroke="#FFFFFF" stroke-width="2.6" stroke-dasharray="0 6" stroke-linecap="round" transform="translate(0 -6)"/>')
    if pearls:
        body += _pearls('M 304 140 C 340 90 420 84 462 126', 2.8)
    if plume:
        # the feather's tip stays a few rows inside the canvas, so it never meets the screen's top edge
        body += ('<g transform="translate(0 10)"><path d="M 404 96 C 400 64 410 36 432 18 C 428 36 428 56 432 84 Z" fill="#F9F9F9" stroke="#B6B6B6" stroke-width="1.6"/>'
                 '<path d="M 410 90 C 410 66 418 44 430 28" fill="none" stroke="#D1D1D1" stroke-width="1.4"/>'
                 '<g fill="none" stroke="#D1D1D1" stroke-width="1" opacity="0.8"><path d="M 414 70 L 424 62 M 413 80 L 425 72 M 416 58 L 426 50"/></g></g>')
    body += _ornament(orn, d, ol)
    if gem and orn not in ('sarpech', 'crest', 'sehra'):
        body += (_brooch(gem) + '<g fill="url(#wgPearl)" stroke="#B6B6B6" stroke-width="0.6"><circle cx="404" cy="123" r="2.8"/><circle cx="404" cy="130" r="2.4"/></g>'
                 '<use xlink:href="#twinkle" transform="translate(416 96) scale(0.6)"/>')
    elif orn == 'crest':
        body += _brooch(gem, 384, 140)
    return defs, f'<g transform="translate(0 -14)">{body}</g>'


# ------------------------------------------------------------------ juttis
# name, cloth (dark, light, outline), toe ('curl', 'flat', 'big'; 'mojari' closed and round, 'khussa'
# pointed with a pompom, 'pointed' a closed khussa whose toe runs straight out to a point, 'slipper' a
# low rounded velvet slipper, or a 'sandal' of straps), decoration, trim
JUTTIS = [
    ('gold curl', ('#B07A10', '#FFD86A', '#7A5206'), 'curl', 'dots', 'gold'),
    ('red velvet mojari', ('#7A0A14', '#E0303A', '#520608'), 'mojari', 'zari', 'gold'),
    ('royal blue', ('#0E2A6E', '#4A7AE0', '#081E52'), 'flat', 'flower', 'silver'),
    ('tan sandal', ('#6A3A14', '#C4844A', '#4A2608'), 'sandal', 'dots', 'gold'),
    ('green mirrors', ('#0A5A30', '#3EBA6E', '#063E20'), 'curl', 'mirrors', 'silver'),
    ('pink pompoms', ('#A3185A', '#FF6EAE', '#6E0E3C'), 'flat', 'pompom', 'gold'),
    ('saffron', ('#B83A0A', '#FFA23A', '#7A2606'), 'big', 'zari', 'gold'),
    ('purple pearls', ('#4A1270', '#A45AE0', '#300A4E'), 'curl', 'pearls', 'pearl'),
    ('teal mirror-work khussa', ('#0A5A5E', '#3EC0C4', '#063E42'), 'pointed', 'mirrorband', 'gold'),
    ('crimson khussa', ('#6E0808', '#E83A2A', '#520606'), 'khussa', 'pompom', 'gold'),
    ('yellow pompoms', ('#B88A06', '#FFE04A', '#7A5A04'), 'big', 'pompom', 'silver'),
    ('navy velvet slipper', ('#0A1638', '#3A5AA8', '#050C24'), 'slipper', 'vines', 'gold'),
]


def _jutti(toe, deco, ol, trim):
    """his right jutti (the picture's left), sheet units; the left one is its mirror"""
    paint, edge = TRIM[trim]
    if toe == 'sandal':
        return _sandal(ol, paint, edge)
    tip = {'curl': 'M 300 946 C 294 938 298 930 306 932', 'flat': 'M 300 950 C 296 946 298 942 304 942',
           'big': 'M 300 946 C 286 934 292 916 308 922', 'mojari': '', 'khussa': 'M 288 946 C 284 942 284 936 288 932',
           'pointed': '', 'slipper': ''}[toe]
    shoe = {'mojari': 'M 348 938 C 332 938 310 942 300 954 C 294 964 304 974 322 974 L 380 974 C 386 966 386 950 380 936 Z',
            'khussa': 'M 342 944 C 326 948 306 950 288 946 C 292 958 304 972 322 974 L 380 974 C 386 966 386 952 380 942 Z',
            'pointed': 'M 344 941 C 326 941 300 950 280 959 C 294 967 306 973 324 974 L 380 974 C 386 966 386 952 380 941 Z',
            'slipper': 'M 346 943 C 330 943 308 949 299 958 C 293 966 302 974 322 974 L 380 974 C 386 966 386 954 381 945 Z'}.get(
        toe, 'M 342 944 C 330 948 312 950 298 946 C 292 958 304 972 322 974 L 380 974 C 386 966 386 952 380 942 Z')
    if toe == 'mojari':
        # a closed, rounded toe under a high vamp: the toe cap is its own stitched panel
        s = (f'<path d="{shoe}" fill="url(#j-cloth)" stroke="{ol}" stroke-width="2" stroke-linejoin="round"/>'
             + _metal('M 348 938 C 356 946 370 946 380 936', 2.6, edge) +
             f'<path d="M 326 942 C 318 952 318 964 324 973" fill="none" stroke="{ol}" stroke-width="2"/>'
             f'<path d="M 323 943 C 315 953 315 964 321 973" fill="none" stroke="{paint}" stroke-width="1.6" stroke-dasharray="3 2"/>'
             f'<path d="M 306 950 C 312 946 318 944 322 944" fill="none" stroke="#FFFFFF" stroke-width="2.4" opacity="0.5" stroke-linecap="round"/>'
             f'<path d="M 324 968 C 344 972 362 972 382 968" fill="none" stroke="{paint}" stroke-width="2.4" opacity="0.9"/>')
        return s + _diamond(308, 960, 2.6) + ''.join(f'<circle cx="{336 + i * 10}" cy="{956 - (i % 2) * 2}" r="2" fill="{paint}" stroke="{edge}" stroke-width="0.5"/>' for i in range(4))
    s = (f'<path d="{shoe}" fill="url(#j-cloth)" stroke="{ol}" stroke-width="2" stroke-linejoin="round"/>'
         + _metal('M 342 944 C 352 950 370 950 380 942', 2.6, edge) +
         f'<path d="M 300 962 C 320 970 356 972 382 968" fill="none" stroke="{paint}" stroke-width="2.4" opacity="0.9"/>'
         f'<path d="{tip}" fill="none" stroke="{ol}" stroke-width="3" stroke-linecap="round"/>'
         f'<path d="{tip}" fill="none" stroke="{paint}" stroke-width="1.6" stroke-linecap="round"/>')
    if deco == 'dots':
        s += ''.join(f'<circle cx="{318 + i * 9}" cy="{958 - (i % 2) * 3}" r="1.8" fill="{paint}"/>' for i in range(5))
    elif deco == 'zari':
        s += f'<path d="M 308 954 C 326 958 350 958 370 952 M 312 960 C 330 964 352 964 374 958" fill="none" stroke="{paint}" stroke-width="1.8"/>'
    elif deco == 'flower':
        s += ''.join(f'<circle cx="{340 + 5 * math.cos(a):.1f}" cy="{956 + 5 * math.sin(a):.1f}" r="3" fill="{paint}"/>' for a in [i * 1.2566 for i in range(5)])
        s += _diamond(340, 956, 2)
    elif deco == 'gems':
        s += _diamond(330, 956, 3.4) + _diamond(348, 958, 2.4) + _diamond(362, 956, 2.4)
    elif deco == 'mirrors':
        s += ''.join(f'<circle cx="{322 + i * 13}" cy="{957}" r="3.6" fill="#F8F8F8" stroke="{paint}" stroke-width="1.4"/>' for i in range(4))
    elif deco == 'pompom':
        at = {'curl': (306, 930), 'flat': (302, 942), 'big': (308, 920), 'khussa': (288, 928)}[toe]
        s += (f'<circle cx="{at[0]}" cy="{at[1]}" r="7" fill="url(#j-cloth)" stroke="{ol}" stroke-width="1.4"/>'
              f'<circle cx="{at[0] - 2}" cy="{at[1] - 2}" r="2.4" fill="#FFFFFF" opacity="0.6"/>'
              f'<circle cx="340" cy="956" r="3" fill="{paint}"/>')
    elif deco == 'mirrorband':
        # a band of dark cloth across the vamp set with round mirrors, thread stars between them
        band = 'M 292 960 C 318 957 350 955 380 953'
        s += (f'<path d="{band}" fill="none" stroke="{ol}" stroke-width="9" stroke-linecap="round"/>'
              + _metal(band.replace('960', '955.6').replace('957', '952.6').replace('955 380 953', '950.6 380 948.6'), 1.2)
              + _metal(band.replace('960', '964.4').replace('957', '961.4').replace('955 380 953', '959.4 380 957.4'), 1.2))
        for k in range(5):
            x = 300 + k * 16
            y = 960 - k * 1.7
            s += (f'<circle cx="{x}" cy="{_n(y)}" r="3.3" fill="#F7F7F7" stroke="#5C5C5C" stroke-width="1"/>'
                  f'<circle cx="{_n(x - 1)}" cy="{_n(y - 1)}" r="1.1" fill="#FFFFFF"/>')
            if k < 4:
                s += f'<path d="M {x + 8} {_n(y - 3.4)} L {x + 8} {_n(y + 2.2)} M {x + 5.2} {_n(y - 0.8)} L {x + 10.8} {_n(y - 0.8)}" stroke="#E6E6E6" stroke-width="1" stroke-linecap="round"/>'
    elif deco == 'vines':
        # the velvet's soft sheen across the toe, and silver zari vines curling along the vamp
        s += ('<path d="M 304 956 C 316 950 332 948 344 948" fill="none" stroke="#FFFFFF" stroke-width="3.4" opacity="0.3" stroke-linecap="round"/>'
              + _metal('M 304 962 C 318 954 330 966 342 958 C 352 952 362 962 374 956', 1.4))
        for x, y, a in ((312, 956, -40), (326, 962, 30), (338, 955, -40), (352, 959, 30), (366, 955, -40)):
            s += (f'<ellipse cx="{x}" cy="{y}" rx="3.6" ry="1.7" transform="rotate({a} {x} {y})" fill="#E2E2E2" stroke="#5C5C5C" stroke-width="0.6"/>')
        s += _diamond(302, 962, 1.8)
    elif deco == 'pearls':
        s += f'<path d="M 308 956 C 326 962 352 962 374 954" fill="none" stroke="#A3A3A3" stroke-width="5" stroke-dasharray="0 6" stroke-linecap="round"/>' \
             f'<path d="M 308 956 C 326 962 352 962 374 954" fill="none" stroke="#FBFBFB" stroke-width="4" stroke-dasharray="0 6" stroke-linecap="round"/>'
    return s


def _sandal(ol, paint, edge):
    """a Peshawari sandal: a thick sole, two broad crossed straps over the instep and a toe loop, with
    his bare foot showing between them"""
    sole = 'M 296 966 C 296 960 304 958 314 960 L 382 962 C 388 964 388 972 382 974 L 312 974 C 300 974 296 972 296 966 Z'
    straps = ('M 318 946 C 330 942 346 946 356 962 L 342 964 C 336 954 328 952 316 956 Z',
              'M 348 942 C 360 938 374 940 382 946 L 384 962 C 376 954 364 952 352 958 Z')
    s = (f'<path d="{sole}" fill="url(#j-cloth)" stroke="{ol}" stroke-width="2" stroke-linejoin="round"/>'
         f'<path d="M 300 970 L 384 970" stroke="{ol}" stroke-width="1.6" opacity="0.6"/>'
         f'<path d="M 302 964 L 384 966" stroke="{paint}" stroke-width="1.4" stroke-dasharray="2 2"/>')
    for d in straps:
        s += (f'<path d="{d}" fill="url(#j-cloth)" stroke="{ol}" stroke-width="1.8" stroke-linejoin="round"/>'
              f'<path d="{d}" fill="none" stroke="{paint}" stroke-width="1" stroke-dasharray="2 2" opacity="0.9" transform="translate(0.5 0.5)"/>')
    s += (f'<path d="M 306 952 C 302 956 302 962 308 962" fill="none" stroke="{ol}" stroke-width="3.4" stroke-linecap="round"/>'
          f'<path d="M 306 952 C 302 956 302 962 308 962" fill="none" stroke="{paint}" stroke-width="1.6" stroke-linecap="round"/>')
    return s + _diamond(350, 952, 2.4)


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
        s = ''.join(_strand(_u(44 + 18 * i, 32), 3 + 0.2 * i, '#FBFBFB', pearl_edge) for i in range(3)) + _pendant(352, 'url(#emerald)', '#0C5A37')
    elif n == 2:  # one long pearl mala with a ruby drop
        s = _strand(_u(180, 36), 3.4, '#FBFBFB', pearl_edge) + _pendant(464, 'url(#ruby)', '#6A0A14')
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
        s = ''.join(_strand(_u(30 + 12 * i, 31 + i), 2.8, '#FBFBFB' if i % 2 == 0 else '#F4C03E', pearl_edge if i % 2 == 0 else '#8A5A10') for i in range(5)) + _pendant(340, 'url(#ruby)', '#6A0A14', 0.8)
    elif n == 10:  # a diamond haar: white stones set in gold, a big drop
        s = (f'<path d="{_u(120, 34)}" fill="none" stroke="url(#goldH)" stroke-width="9"/>'
             + ''.join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3.6" fill="#FAFAFA" stroke="#9AA8C0" stroke-width="0.8"/>' for x, y in _along(120, 34, 290, 15))
             + _pendant(406, '#FAFAFA', '#9AA8C0', 1.1))
    elif n == 11:  # a necklace of gold coins
        s = (f'<path d="{_u(90, 34)}" fill="none" stroke="#8A5A10" stroke-width="3"/>'
             + ''.join(f'<circle cx="{x:.1f}" cy="{y + 8:.1f}" r="7" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.2"/><circle cx="{x:.1f}" cy="{y + 8:.1f}" r="3.6" fill="none" stroke="#8A5A10" stroke-width="0.8"/>'
                       for x, y in _along(90, 34, 290, 11)))
    elif n == 12:  # a kundan choker: a broad gold collar set with rows of white and ruby stones, pearl drops
        band = 'M 342 284 C 346 318 364 340 384 344 C 404 340 422 318 426 284 L 414 282 C 410 306 398 322 384 324 C 370 322 358 306 354 282 Z'
        s = (f'<path d="{band}" fill="#8A5A10" transform="translate(0 2)" opacity="0.5" filter="url(#soft2)"/>'
             f'<path d="{band}" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.6"/>')
        for i, (x, y) in enumerate(_along(38, 36, 288, 9)):
            w = 5.4
            s += (f'<rect x="{x - w:.1f}" y="{y - w:.1f}" width="{2 * w:.1f}" height="{2 * w:.1f}" rx="1.4" fill="{"url(#ruby)" if i % 2 else "#FFFFFF"}" '
                  f'stroke="#8A5A10" stroke-width="1" transform="rotate(45 {x:.1f} {y:.1f})"/>'
                  f'<circle cx="{x - 1.5:.1f}" cy="{y - 1.5:.1f}" r="1.2" fill="#FFFFFF" opacity="0.9"/>'
                  f'<path d="M {x:.1f} {y + 8:.1f} L {x:.1f} {y + 16:.1f}" stroke="#B8A27E" stroke-width="4" stroke-dasharray="0 5" stroke-linecap="round"/>'
                  f'<circle cx="{x:.1f}" cy="{y + 20:.1f}" r="3" fill="url(#emerald)" stroke="#0C5A37" stroke-width="0.6"/>')
        s += (f'<ellipse cx="384" cy="346" rx="12" ry="14" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.4"/>'
              f'<ellipse cx="384" cy="346" rx="7.5" ry="9" fill="url(#ruby)" stroke="#6A0A14" stroke-width="0.8"/>'
              f'<circle cx="381.5" cy="342" r="1.8" fill="#FFFFFF" opacity="0.9"/>'
              f'<circle cx="384" cy="366" r="4" fill="url(#pearl)" stroke="#C9B79A" stroke-width="0.6"/>'
              '<use xlink:href="#twinkle" transform="translate(398 338) scale(0.6)"/>')
    else:
        raise ValueError(f'no necklace {n}')
    return defs, s


MAKE = {'dress': sherwani, 'safa': safa, 'shoes': shoes, 'necklace': necklace}


def drawing(family, n):
    if family not in MAKE or not 1 <= n <= VARIANTS:
        raise ValueError(f'no {family} {n}')
    defs, body = MAKE[family](n)
    return METAL_DEFS + defs, body


def layer_svg(family, n):
    d, body = drawing(family, n)
    return kit.doc(R.W, R.H, body, R.defs() + d, centred=False)
