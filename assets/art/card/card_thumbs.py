"""The invitation card's strip: six category buttons (frame, paper, icon, topper, wording, colour) and
a thumbnail of every variant, each a cream tile in a pink rim with the variant drawn from the same
drawing the card uses, so a thumbnail always looks like what it puts on the card.

Arguments: kind = category | frame | paper | icon | topper | text | colour, and v = 1..6.
"""

import math

import svgkit as kit
import strip_tile
from svgkit import num as n

import card_shapes as cs
import frames
import motifs
import papers
import wording

LABELS = {1: 'Frame', 2: 'Paper', 3: 'Icon', 4: 'Topper', 5: 'Text', 6: 'Colour'}


def mini_card(f, k, paper_fill='#FFF6EE', paper_b=None):
    """frame f on a plain (or patterned) paper at scale k, round (0, 0)"""
    outline = cs.outline(f)
    fdefs, fbody = frames.border(f)
    if paper_b:
        pdefs, pbody = papers.paper(paper_b, (-230, -300, 230, 300))
        paper = f'<clipPath id="c-clip"><path d="{outline}"/></clipPath><g clip-path="url(#c-clip)">{pbody}</g>'
    else:
        pdefs = kit.linear('c-paper', [(0, '#FFF3E2'), (1, '#FFD6E2')])
        paper = f'<path d="{outline}" fill="url(#c-paper)"/>'
    body = (f'<g transform="scale({n(k)})">'
            f'<path d="{outline}" fill="#4A0E2C" opacity="0.25" transform="translate(6 12)"/>'
            f'{paper}{fbody}</g>')
    return fdefs + pdefs, body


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
        d, body = mini_card(1, 0.105, paper_b=2)
        body = f'<g transform="translate(0 -8)">{body}</g>'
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
        body = f'<g transform="translate(0 -8) scale(0.48)">{motifs.icon_hearts()}</g>'
    elif v == 4:
        d = motifs.defs()
        body = f'<g transform="translate(0 -6)">{topper_on_card(4, 0.3)}</g>'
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
        d, body = mini_card(v, 0.152)
    elif kind == 'paper':
        d, body = swatch(v, 112, 76)
    elif kind == 'icon':
        d, body = motifs.defs(), f'<g transform="scale(0.66)">{motifs.SMALL[v]()}</g>'
    elif kind == 'topper':
        d, body = motifs.defs(), f'<g transform="translate(0 8)">{topper_on_card(v, 0.4)}</g>'
    elif kind == 'text':
        d, body = wording.block(v, 2, halo=6)
        body = f'<g transform="translate(0 -6) scale(0.38)">{body}</g>'
    else:
        d, body = colour_blob(v, 30)
    return strip_tile.tile(w, h, body, d)


def svg(**args):
    w, h = kit.canvas(__file__, args)
    if args['kind'] == 'category':
        defs, body = category(args['v'], w, h)
    else:
        defs, body = variant(args['kind'], args['v'], w, h)
    return kit.doc(w, h, body, defs)
