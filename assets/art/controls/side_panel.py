"""The tall wooden board at the side of the dressing room.

A board with fully round ends: vertical wood grain, a light lip round the
edge, a recessed blush-pink inlay edged in gold with a dotted pink line, gold
studs at both ends. Its gem arrows sit over the round ends, its thumbnails in
the inlay between them.
"""

import palette as pal
import svgkit as kit


def grain_v(fid, seed):
    """vertical grain: fine across, long along; darkens only where the board is. The noise's alpha
    is stretched (times 2.2, less 0.75) so the lines stand apart from the wood between them."""
    return (f'<filter id="{fid}" x="0" y="0" width="100%" height="100%">'
            f'<feTurbulence type="fractalNoise" baseFrequency="0.2 0.012" numOctaves="3" seed="{seed}"/>'
            '<feColorMatrix type="matrix" values="0 0 0 0 0.42  0 0 0 0 0.22  0 0 0 0 0.07  0 0 0 2.2 -0.75"/>'
            '<feComposite in2="SourceGraphic" operator="in"/></filter>')


def streaks_v(fid, seed):
    """a few long darker streaks down the board over the fine grain"""
    return (f'<filter id="{fid}" x="0" y="0" width="100%" height="100%">'
            f'<feTurbulence type="turbulence" baseFrequency="0.09 0.004" numOctaves="2" seed="{seed}"/>'
            '<feColorMatrix type="matrix" values="0 0 0 0 0.4  0 0 0 0 0.19  0 0 0 0 0.06  0 0 0 1.6 -0.3"/>'
            '<feComposite in2="SourceGraphic" operator="in"/></filter>')


def svg(**args):
    w, h = kit.canvas(__file__, args)
    bw, bh = w - 8.0, h - 10.0
    board = kit.Shape(bw, bh, 0, -2.5)
    inset = 11.0
    inlay = kit.Shape(bw - 2 * inset, bh - 2 * inset, 0, board.cy)
    top, bottom = board.cy - bh / 2, board.cy + bh / 2
    defs = (kit.gold_defs() +
            kit.linear('f-wood', [(0, '#C98A50'), (0.32, '#EDBA80'), (0.7, pal.WOOD[0]), (1, pal.WOOD[1])], 0, 0, 1, 0) +
            kit.linear('f-lip', [(0, '#FFF0D4', 0.95), (0.5, pal.WOOD_LIP[1], 0.4), (1, pal.WOOD_SEAM, 0.5)]) +
            kit.linear('f-inlay', [(0, pal.PANEL_INLAY[0]), (0.5, '#FFE6EF'), (1, pal.PANEL_INLAY[1])], 0, 0, 1, 0) +
            grain_v('x-grain', 3) + streaks_v('x-streak', 8) + kit.blur('x-shadow', 2.2) + kit.blur('x-soft', 5) + kit.blur('x-sheen', 1.5) +
            f'<clipPath id="x-inlay">{inlay.el()}</clipPath>')
    body = [
        board.el(0, f'fill="{pal.WOOD_SHADOW}" opacity="0.38" filter="url(#x-shadow)"', dy=4),
        board.el(0, f'fill="url(#f-wood)"'),
        board.el(0, 'fill="#FFFFFF" filter="url(#x-grain)"'),
        board.el(0, 'fill="#FFFFFF" filter="url(#x-streak)"'),
        board.el(0, f'fill="none" stroke="{pal.WOOD_SEAM}" stroke-width="2.5"'),
        board.el(1.9, 'fill="none" stroke="url(#f-lip)" stroke-width="1.6"'),
        # the inlay sits a step below the wood: a dark seam, then gold trim
        inlay.el(-3.2, f'fill="{pal.WOOD_DEEP}" opacity="0.55"'),
        inlay.el(-2.0, 'fill="url(#g-goldH)"'),
        inlay.el(0.3, 'fill="url(#f-inlay)"'),
        (f'<g clip-path="url(#x-inlay)">'
         # shade under the upper lip and down the right side, lit from the upper left
         + inlay.el(-6, f'fill="none" stroke="{pal.WOOD_SEAM}" stroke-width="14" opacity="0.28" filter="url(#x-soft)"', dx=3, dy=4)
         + '</g>'),
        inlay.el(6.5, f'fill="none" stroke="{pal.PINK_INLAY}" stroke-width="2.6" stroke-dasharray="0 8.5" '
                 'stroke-linecap="round"'),
        # a soft white sheen down the left of the inlay
        (f'<path d="M {kit.num(-bw / 2 + inset + 12)} {kit.num(top + 70)} L {kit.num(-bw / 2 + inset + 12)} '
         f'{kit.num(bottom - 70)}" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" opacity="0.55" filter="url(#x-sheen)"/>'),
        kit.studs([(0, top + 5.5), (0, bottom - 5.5)], 3.4, sw=0.9),
    ]
    return kit.doc(w, h, '\n'.join(body), defs)
