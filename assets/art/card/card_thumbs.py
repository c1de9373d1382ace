"""The invitation card's strip: six category buttons (frame, paper, icon, topper, wording, colour) and
a thumbnail of every variant, each a cream tile in a pink rim with the variant drawn from the same
drawing the card uses, so a thumbnail always looks like what it puts on the card.

Arguments: kind = category | frame | paper | icon | topper | text | colour, and v = 1..6.
"""

import math

import svgkit as kit
import strip_tile
from svgkit import num as n

import figures_path  # noqa: F401
import festive as fx

import card_shapes as cs
import frames
import motifs
import papers
import wording

LABELS = {1: 'Frame', 2: 'Paper', 3: 'Icon', 4: 'Topper', 5: 'Text', 6: 'Colour'}


def mini_card(f, k, paper_fill='#FFF6EE', paper_b=None, bold=False):
    """frame f on a plain (or patterned) paper at scale k, round (0, 0); bold draws the frame as its
    signature bands and ornaments only, in strokes thick enough to read at a thumbnail's size"""
    outline = cs.outline(f)
    fdefs, fbody = frames.border(f)
    if bold:
        fbody = bold_border(int(f))
    if paper_b:
        pdefs, pbody = papers.paper(paper_b, (-230, -300, 230, 300))
        paper = f'<clipPath id="c-clip"><path d="{outline}"/></clipPath><g clip-path="url(#c-clip)">{pbody}</g>'
    else:
        pdefs = kit.linear('c-paper', [(0, '#FFF8EA'), (1, '#FBDDB8')])
        paper = f'<path d="{outline}" fill="url(#c-paper)"/>'
    body = (f'<g transform="scale({n(k)})">'
            f'<path d="{outline}" fill="#4A0E2C" opacity="0.25" transform="translate(6 12)"/>'
            f'{paper}{fbody}</g>')
    return fdefs + pdefs, body


def bold_border(f):
    """frame f drawn for its thumbnail (card units): the frame's own shape, colours and crowning
    ornament, with bands four to six thumbnail pixels wide"""
    o = cs.outline
    top, GE = cs.TOP, frames.GE
    if f == 1:      # a round gold arch lined in pink and pearls, a big ruby keystone
        return (frames.gold_line(o(1, 16), 28) + f'<path d="{o(1, 36)}" fill="none" stroke="#E23F7D" stroke-width="9"/>'
                + frames.dotted(o(1, 50), 13, 28, 'url(#r-pearl)', '#C9B79A')
                + ''.join(frames.rosette(s * (cs.HW - 16), -84, 34) for s in (-1, 1)) +
                f'<g transform="translate(0 {n(top + 22)}) scale(2.4)">'
                f'<path d="M 0 -10 C 14 -10 20 4 0 26 C -20 4 -14 -10 0 -10 Z" fill="url(#g-gold)" stroke="{GE}" stroke-width="1.6"/>'
                f'<path d="M 0 -3 C 8 -3 11 5 0 17 C -11 5 -8 -3 0 -3 Z" fill="url(#r-ruby)" stroke="#7A0C24" stroke-width="1"/></g>')
    if f == 2:      # a deep pink scalloped lace with big eyelets and a bow
        x0, y0, x1, y1 = cs.SC_BOX
        holes = []
        for count, (ax, ay, bx, by) in ((7, (x0, y0, x1, y0)), (7, (x0, y1, x1, y1)),
                                        (9, (x0, y0, x0, y1)), (9, (x1, y0, x1, y1))):
            for i in range(count):
                t = (i + 0.5) / count
                holes.append(f'<circle cx="{n(ax + (bx - ax) * t)}" cy="{n(ay + (by - ay) * t)}" r="8"/>')
        return (f'<path d="{o(2, 0)} {o(2, 40)}" fill="url(#r-pink)" fill-rule="evenodd" stroke="#A8124E" stroke-width="4"/>'
                f'<g fill="#FFFFFF">{"".join(holes)}</g>' + frames.gold_line(o(2, 44), 12) +
                frames.bow(0, top + 30, 2.4))
    if f == 3:      # gold and teal bands round quarter mandalas in the corners
        corners = [(-cs.HW, top), (cs.HW, top), (-cs.HW, cs.BOT), (cs.HW, cs.BOT)]
        return (frames.gold_line(o(3, 10), 16) + f'<path d="{o(3, 30)}" fill="none" stroke="#17A2A0" stroke-width="12"/>'
                f'<clipPath id="c-paperclip"><path d="{o(3, 0)}"/></clipPath><g clip-path="url(#c-paperclip)">'
                + ''.join(f'<g transform="translate({n(x)} {n(y)})">{frames.mandala(118)}</g>' for x, y in corners)
                + f'<g transform="translate(0 {n(top)})">{frames.mandala(50)}</g></g>')
    if f == 4:      # big marigolds along the top, down the sides and along the bottom
        t = top + 22
        return (frames.gold_line(o(4, 9), 14) +
                ''.join(fx.strand(s * 188, t + 34, 150, scale=1.5, step=34, seed=1 if s < 0 else 3, with_bell=False)
                        for s in (-1, 1)) +
                fx.garland((-194, t), (0, t + 30), (194, t), scale=1.7, step=34, seed=2) +
                fx.garland((-150, cs.BOT - 26), (0, cs.BOT - 38), (150, cs.BOT - 26), scale=1.4, step=34, seed=5))
    if f == 5:      # a pointed maroon temple arch on pillars: more maroon than gold, unlike the arch
        inner = (f'M {n(-cs.HW + 44)} {n(cs.BOT - 40)} L {n(cs.HW - 44)} {n(cs.BOT - 40)} L {n(cs.HW - 44)} {n(cs.T_SPRING)} '
                 f'C {n(cs.HW - 44)} -190 120 -230 0 -250 C -120 -230 {n(-cs.HW + 44)} -190 {n(-cs.HW + 44)} {n(cs.T_SPRING)} Z')
        return (f'<path d="{o(5, 0)} {inner}" fill="url(#r-maroon)" fill-rule="evenodd" stroke="{GE}" stroke-width="4"/>'
                f'<path d="{inner}" fill="none" stroke="{GE}" stroke-width="12" stroke-linejoin="round"/>'
                f'<path d="{inner}" fill="none" stroke="url(#g-gold)" stroke-width="7" stroke-linejoin="round"/>'
                f'<path d="{o(5, 22)}" fill="none" stroke="#F4C03E" stroke-width="9" stroke-dasharray="0 26" stroke-linecap="round"/>'
                + frames.gold_line(o(5, 3), 6) + frames.rosette(0, top + 30, 34) +
                ''.join(f'<rect x="{n(s * (cs.HW - 22) - 28)}" y="{n(y)}" width="56" height="34" rx="6" '
                        f'fill="url(#g-gold)" stroke="{GE}" stroke-width="3"/>'
                        for s in (-1, 1) for y in (cs.T_SPRING - 6, cs.BOT - 74)))
    # 6: a gold oval with a rope of pearls, a crest on top and a bow below
    return (frames.gold_line(o(6, 14), 26) +
            frames.dotted(o(6, 38), 14, 28, 'url(#r-pearl)', '#C9B79A') +
            f'<g transform="translate(0 -266) scale(2.0) translate(0 270)">{frames.crest()}</g>' +
            frames.bow(0, cs.BOT - 16, 1.8))


def swatch(b, w, h, k=0.62):
    """a sheet of paper b, w x h, its pattern at scale k, with a turned-up corner"""
    pdefs, pbody = papers.paper(b, (-w / k, -h / k, w / k, h / k), calm=(0, 0, 1, 1))
    x0, y0 = -w / 2, -h / 2
    sheet = f'M {n(x0)} {n(y0)} L {n(-x0)} {n(y0)} L {n(-x0)} {n(-y0 - 16)} L {n(-x0 - 16)} {n(-y0)} L {n(x0)} {n(-y0)} Z'
    curl = f'M {n(-x0)} {n(-y0 - 16)} L {n(-x0 - 16)} {n(-y0)} C {n(-x0 - 12)} {n(-y0 - 8)} {n(-x0 - 10)} {n(-y0 - 12)} {n(-x0)} {n(-y0 - 16)} Z'
    return pdefs, (f'<path d="{sheet}" fill="#4A0E2C" opacity="0.22" transform="translate(2 4)"/>'
                   f'<clipPath id="c-sheet"><path d="{sheet}"/></clipPath>'
                   f'<g clip-path="url(#c-sheet)"><g transform="scale({n(k)})">{pbody}</g></g>'
                   f'<path d="{sheet}" fill="none" stroke="#C98A6A" stroke-width="1.2" opacity="0.7"/>'
                   f'<path d="{curl}" fill="#FFFFFF" stroke="#C98A6A" stroke-width="1"/>')


def colour_blob(c, r):
    light, base, shade, edge = wording.COLOURS[int(c)]
    d = kit.radial('c-blob', [(0, light), (0.55, base), (1, shade)], 0.38, 0.3, 0.8)
    body = (f'<circle cx="1" cy="4" r="{n(r)}" fill="#4A0E2C" opacity="0.22"/>'
            f'<circle r="{n(r)}" fill="url(#c-blob)" stroke="{edge}" stroke-width="1.6"/>'
            f'<circle r="{n(r + 3.5)}" fill="none" stroke="#FFFFFF" stroke-width="3"/>'
            f'<ellipse cx="{n(-r * 0.32)}" cy="{n(-r * 0.42)}" rx="{n(r * 0.4)}" ry="{n(r * 0.22)}" fill="#FFFFFF" '
            f'opacity="0.6" transform="rotate(-30 {n(-r * 0.32)} {n(-r * 0.42)})"/>')
    return d, body


def colour_swatch(c):
    """colour c as the tile shows it: a glossy drop of the ink beside "Aa" written in it, with the
    card wording's own halo and edge, so the child sees what the colour does to the words"""
    d, blob = colour_blob(c, 17)
    wd, edge = wording.paints(c)
    ink = wording.Ink(edge, 6)
    ink.text(16, 15, 'Aa', 44)
    return d + wd, f'<g transform="translate(-38 -4)">{blob}</g>' + ink.render()


def topper_on_card(t, k):
    """topper t rising over the top of a little card, as it shows on the card"""
    card = ('<rect x="-150" y="76" width="300" height="120" rx="14" fill="#FFF6EE" stroke="#E9B04A" stroke-width="5"/>'
            '<rect x="-136" y="90" width="272" height="100" rx="8" fill="none" stroke="#F06292" stroke-width="3" '
            'stroke-dasharray="0 12" stroke-linecap="round"/>')
    return f'<g transform="scale({n(k)}) translate(0 -20)">{motifs.TOPPERS[int(t)]()}{card}</g>'


def category(v, w, h):
    v = int(v)
    d = ''
    if v == 1:
        d, body = mini_card(1, 0.098, paper_b=2)
        body = f'<g transform="translate(0 -6)">{body}</g>'
    elif v == 2:
        parts = []
        for i, (b, rot, dx) in enumerate(((1, -16, -22), (4, 0, 0), (3, 16, 22))):
            pd, pb = swatch(b, 44, 56, 0.45)
            pd = pd.replace('id="p-', f'id="p{i}-').replace('url(#p-', f'url(#p{i}-')
            pb = pb.replace('url(#p-', f'url(#p{i}-').replace('c-sheet', f'c-sheet{i}')
            d += pd
            parts.append(f'<g transform="translate({dx} -6) rotate({rot})">{pb}</g>')
        body = ''.join(parts)
    elif v == 3:
        d = motifs.defs()
        body = f'<g transform="translate(0 -6) scale(0.62)">{motifs.icon_hearts()}</g>'
    elif v == 4:
        d = motifs.defs()
        body = f'<g transform="translate(0 -4)">{topper_on_card(4, 0.34)}</g>'
    elif v == 5:
        d, _ = wording.paints(2)
        ink = wording.Ink(wording.COLOURS[2][3], 6)
        ink.text(0, 4, 'Wedding', 34)
        body = ink.render()
    else:
        spots = []
        for i in range(6):
            a = math.radians(-90 + 60 * i)
            light, base, shade, edge = wording.COLOURS[i + 1]
            spots.append(f'<circle cx="{n(24 * math.cos(a))}" cy="{n(-8 + 17 * math.sin(a))}" r="8.5" fill="{base}" '
                         f'stroke="{edge}" stroke-width="1.2"/>'
                         f'<circle cx="{n(24 * math.cos(a) - 2.5)}" cy="{n(-8 + 17 * math.sin(a) - 3)}" r="2.4" fill="#FFFFFF" opacity="0.7"/>')
        body = ('<path d="M -44 -10 C -44 -34 0 -40 30 -34 C 50 -30 52 -14 40 -8 C 30 -4 34 6 40 10 C 46 16 30 24 6 22 '
                'C -30 20 -44 8 -44 -10 Z" fill="#FFF3DC" stroke="#C98A4A" stroke-width="1.6"/>'
                '<ellipse cx="24" cy="2" rx="6" ry="5" fill="#FFFFFF" stroke="#C98A4A" stroke-width="1.2"/>'
                + ''.join(spots))
    return strip_tile.tile(w, h, body, d, label=LABELS[v])


def variant(kind, v, w, h):
    v = int(v)
    if kind == 'frame':
        # the card peeks up from the tile's lower edge, large enough that its top reads at a glance
        d, body = mini_card(v, 0.2, bold=True)
        body = f'<g transform="translate(0 {n(-h / 2 + 10 - cs.TOP * 0.2)})">{body}</g>'
    elif kind == 'paper':
        d, body = swatch(v, 112, 76)
    elif kind == 'icon':
        d, body = motifs.defs(), f'<g transform="scale(0.66)">{motifs.SMALL[v]()}</g>'
    elif kind == 'topper':
        d, body = motifs.defs(), f'<g transform="translate(0 8)">{topper_on_card(v, 0.4)}</g>'
    elif kind == 'text':
        # in the colour the wording first has on the card (colour 1), so the thumbnail shows what a tap puts there
        d, body = wording.block(v, 1, halo=6)
        body = f'<g transform="translate(0 -6) scale(0.38)">{body}</g>'
    else:
        d, body = colour_swatch(v)
    return strip_tile.tile(w, h, body, d)


def svg(**args):
    w, h = kit.canvas(__file__, args)
    if args['kind'] == 'category':
        defs, body = category(args['v'], w, h)
    else:
        defs, body = variant(args['kind'], args['v'], w, h)
    return kit.doc(w, h, body, defs)
