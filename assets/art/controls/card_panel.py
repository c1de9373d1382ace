"""The board behind the thumbnail strips of the card and ring levels, along the bottom edge.

A rose-pink board with round upper corners running off the bottom of the
screen: a narrow beaded band along its top edge, a cream inlay framed in gold
where the thumbnails stand (game y 44-142 for the strips centred at y 90), and
a pink ledge with a gold lip under them, running off the bottom, so the strip
sits inside the board from rail to ledge. Opaque wherever it shows.
"""

import palette as pal
import svgkit as kit

n = kit.num


def top_rounded(x0, y0, x1, y1, r):
    """a rectangle with round upper corners whose bottom runs to y1"""
    return (f'M {n(x0)} {n(y1)} L {n(x0)} {n(y0 + r)} A {n(r)} {n(r)} 0 0 1 {n(x0 + r)} {n(y0)} '
            f'L {n(x1 - r)} {n(y0)} A {n(r)} {n(r)} 0 0 1 {n(x1)} {n(y0 + r)} L {n(x1)} {n(y1)} Z')


# a faint pink buti pattern on the cream, staggered rows of four-petal flowers
BUTI = ('<pattern id="p-buti" x="0" y="0" width="48" height="40" patternUnits="userSpaceOnUse">'
        '<g fill="#F6A5C0" opacity="0.3">'
        '<path d="M 12 6 C 14 10 14 10 12 14 C 10 10 10 10 12 6 Z M 8 10 C 12 8 12 8 16 10 C 12 12 12 12 8 10 Z"/>'
        '<path d="M 36 26 C 38 30 38 30 36 34 C 34 30 34 30 36 26 Z M 32 30 C 36 28 36 28 40 30 C 36 32 36 32 32 30 Z"/>'
        '</g></pattern>')


def corner(x, y, side):
    """a small gold flower with a ruby heart in an upper corner of the inlay"""
    petals = ''.join(f'<ellipse cx="0" cy="-5.2" rx="3" ry="4.6" transform="rotate({a})"/>' for a in range(0, 360, 60))
    return (f'<g transform="translate({n(x)} {n(y)}) scale({side} 1)">'
            f'<g fill="url(#g-goldBall)" stroke="{pal.GOLD_EDGE}" stroke-width="0.9">{petals}</g>'
            f'<circle r="3" fill="url(#f-ruby)" stroke="{pal.RUBY[3]}" stroke-width="0.7"/>'
            f'<circle cx="-1" cy="-1.1" r="0.9" fill="#FFFFFF" opacity="0.9"/></g>')


LEDGE = 112.0
"""canvas y of the ledge's gold lip: just under the thumbnails' feet (game y 38)"""


def svg(**args):
    w, h = kit.canvas(__file__, args)
    top, band = 1.0, 12.0
    outer = top_rounded(0, top, w, h, 22)
    inner_top = top + band
    inner = top_rounded(band, inner_top, w - band, LEDGE + 4, 14)
    dots = top_rounded(band + 7, inner_top + 7, w - band - 7, LEDGE - 5, 10)
    # lace: small scallops hanging from the trim along the straight part of the top
    sx0, sx1, sr = band + 24, w - band - 24, 5.0
    count = int((sx1 - sx0) // (2 * sr))
    step = (sx1 - sx0) / count
    lace = ''.join(f'<path d="M {n(sx0 + i * step)} {n(inner_top)} A {n(step / 2)} {n(sr)} 0 0 0 '
                   f'{n(sx0 + (i + 1) * step)} {n(inner_top)} Z"/>' for i in range(count))
    bead_x = [40 + i * (w - 80) / 24 for i in range(25)]
    gold_x, ruby_x = bead_x[::2], bead_x[1::2]
    ledge = f'M 0 {n(LEDGE)} L {n(w)} {n(LEDGE)} L {n(w)} {n(h)} L 0 {n(h)} Z'
    stud_x = [48 + i * (w - 96) / 12 for i in range(13)]
    defs = (kit.gold_defs() +
            kit.linear('f-pink', [(0, '#FF9CC0'), (0.35, '#F0649A'), (1, '#C93A78')]) +
            kit.linear('f-ledge', [(0, '#F27BA8'), (0.3, '#E04F8C'), (1, '#A8124E')]) +
            kit.linear('f-cream', [(0, '#FFF8EC'), (0.5, '#FFEFF1'), (1, '#FBDCE6')]) +
            kit.radial('f-ruby', kit.three(*pal.RUBY[:3], mid=0.5), 0.35, 0.3, 0.8) +
            BUTI +
            kit.linear('f-inshade', [(0, '#C2185B', 0.22), (1, '#C2185B', 0)]) +
            kit.linear('f-ledgeshade', [(0, '#4A0E2C', 0.35), (1, '#4A0E2C', 0)]) +
            f'<clipPath id="x-inner"><path d="{inner}"/></clipPath>')
    body = [
        f'<path d="{outer}" fill="url(#f-pink)" stroke="#B8356E" stroke-width="2"/>',
        f'<path d="M 22 {n(top + 2.5)} L {n(w - 22)} {n(top + 2.5)}" stroke="#FFFFFF" stroke-width="2" '
        'stroke-linecap="round" opacity="0.6"/>',
        kit.studs([(x, top + band / 2 + 0.5) for x in gold_x], 3.0, sw=0.8),
        kit.studs([(x, top + band / 2 + 0.5) for x in ruby_x], 2.1, 'url(#f-ruby)', pal.RUBY[3], 0.6),
        # the gold trim round the inlay: a dark stroke under a gold one
        f'<path d="{inner}" fill="{pal.GOLD_EDGE}" stroke="{pal.GOLD_EDGE}" stroke-width="6"/>',
        f'<path d="{inner}" fill="url(#f-cream)" stroke="url(#g-goldH)" stroke-width="3.5"/>',
        f'<g clip-path="url(#x-inner)">'
        f'<rect x="0" y="{n(inner_top)}" width="{w}" height="{n(LEDGE - inner_top)}" fill="url(#p-buti)"/>'
        f'<rect x="0" y="{n(inner_top)}" width="{w}" height="14" fill="url(#f-inshade)"/>'
        f'<g fill="#F27BA8" opacity="0.85">{lace}</g></g>',
        f'<path d="{dots}" fill="none" stroke="{pal.PINK_INLAY}" stroke-width="2.4" stroke-dasharray="0 9" '
        'stroke-linecap="round"/>',
        corner(band + 14, inner_top + 14, 1), corner(w - band - 14, inner_top + 14, -1),
        # the ledge the thumbnails stand on: a pink shelf with a gold lip, studs and a shade under the lip
        f'<path d="{ledge}" fill="url(#f-ledge)"/>',
        f'<rect x="0" y="{n(LEDGE + 4)}" width="{w}" height="12" fill="url(#f-ledgeshade)"/>',
        f'<path d="M 0 {n(LEDGE)} L {n(w)} {n(LEDGE)}" stroke="{pal.GOLD_EDGE}" stroke-width="8"/>',
        f'<path d="M 0 {n(LEDGE)} L {n(w)} {n(LEDGE)}" stroke="url(#g-goldH)" stroke-width="5"/>',
        f'<path d="M 0 {n(LEDGE - 1.5)} L {n(w)} {n(LEDGE - 1.5)}" stroke="#FFF3B8" stroke-width="1.2" opacity="0.9"/>',
        kit.studs([(x, LEDGE + 20) for x in stud_x], 3.4, sw=0.8),
        f'<path d="M 0 {n(LEDGE + 32)} L {n(w)} {n(LEDGE + 32)}" stroke="#FFFFFF" stroke-width="1.5" opacity="0.25"/>',
    ]
    return kit.doc(w, h, '\n'.join(body), defs, centred=False)
