"""The ring level's strip: three category buttons (band, stone, setting) and a thumbnail of every
variant, cream tiles in a pink rim with the part drawn from the ring's own drawing.

Arguments: ring = bride | groom; kind = category | band | stone | setting; v = 1..6 (category: 1..3).
A setting is shown on the top of a plain band holding a diamond, so it reads on its own.
"""

import svgkit as kit
import strip_tile
from svgkit import num as n

import ring_model as rm

LABELS = {1: 'Band', 2: 'Stone', 3: 'Setting'}


def around(x, y, k, body):
    """body (in ring units) scaled by k with the ring point (x, y) on the tile's centre"""
    return f'<g transform="scale({n(k)}) translate({n(-x)} {n(-y)})">{body}</g>'


def shown_stone(r):
    """the stone a setting's thumbnail holds, so the setting reads round a real stone: the bride's
    round diamond, the groom's princess-cut one"""
    return rm.stone(r, 3)


def plain_top(r):
    """the upper arc of a plain gold band, for a setting to sit on; its two legs fade out above the
    band's widest point, so the tile shows a ring going on rather than a band cut off"""
    g = rm.ring(r)
    y0, y1 = rm.RING_CY - g['R'] * 0.55, rm.RING_CY - 4
    return (f'<linearGradient id="t-legFade" gradientUnits="userSpaceOnUse" x1="0" y1="{n(y0)}" x2="0" y2="{n(y1)}">'
            '<stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient>'
            f'<mask id="t-legs" maskUnits="userSpaceOnUse" x="0" y="0" width="768" height="1024">'
            f'<rect x="0" y="0" width="768" height="{n(y0)}" fill="#FFFFFF"/>'
            f'<rect x="0" y="{n(y0)}" width="768" height="{n(y1 - y0)}" fill="url(#t-legFade)"/></mask>'
            f'<path d="{rm.arc_band(rm.AXIS_X, rm.RING_CY, g["R"], g["R"] - g["t"], -180, 0)}" fill="url(#j-gold)" '
            'stroke="#7A4C08" stroke-width="1.6" mask="url(#t-legs)"/>')


def content(r, kind, v):
    g = rm.ring(r)
    if kind == 'band':
        d, body = rm.band(r, v, in_box=False)
        return d, around(rm.AXIS_X, rm.RING_CY, 0.4, body)
    if kind == 'stone':
        d, body = rm.stone(r, v)
        return d, around(rm.AXIS_X, g['stone_y'] + 8, 0.64, body)
    d, body = rm.setting(r, v)
    sd, sb = shown_stone(r)
    return d + sd, around(rm.AXIS_X, g['stone_y'] + 62, 0.35, plain_top(r) + body + sb)


def category(r, v):
    v = int(v)
    if v == 1:
        d, body = rm.band(r, 1, in_box=False)
        c = around(rm.AXIS_X, rm.RING_CY, 0.3, body)
    elif v == 2:
        d, body = rm.stone(r, 1 if r == 'bride' else 3)
        c = around(rm.AXIS_X, rm.ring(r)['stone_y'], 0.64, body)
    else:
        d, body = rm.setting(r, 5 if r == 'bride' else 4)
        sd, sb = shown_stone(r)
        d += sd
        c = around(rm.AXIS_X, rm.ring(r)['stone_y'] + 40, 0.38, plain_top(r) + body + sb)
    return d, f'<g transform="translate(0 -9)">{c}</g>'


def svg(**args):
    w, h = kit.canvas(__file__, args)
    r, kind, v = args['ring'], args['kind'], args['v']
    if kind == 'category':
        d, body = category(r, v)
        tdefs, tbody = strip_tile.tile(w, h, body, d, label=LABELS[int(v)])
    else:
        d, body = content(r, kind, v)
        tdefs, tbody = strip_tile.tile(w, h, body, d)
    return kit.doc(w, h, tbody, tdefs)
