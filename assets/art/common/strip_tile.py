"""The small cards of a thumbnail strip: a round-cornered cream face in a glossy pink rim, with the
variant drawn inside, clipped to the face. Category buttons add a ribbon label along the bottom.

tile(w, h, content, ...) returns (defs, body) for a canvas of w x h whose origin is its centre; the
card sits a little above the centre so its soft shadow stays inside the canvas, which the game
hit-tests as a whole. content is SVG drawn round (0, 0) in the face's units; its own paint servers
go in the content_defs. Ids carry a 't-' prefix.
"""

import palette as pal
import svgkit as kit

n = kit.num


def rrect(x, y, w, h, r, attrs=''):
    return f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" rx="{n(r)}" {attrs}/>'


def tile_box(w, h):
    """the card's outer box (x, y, w, h) on a w x h canvas centred at (0, 0)"""
    cw, ch = w - 8.0, h - 10.0
    return -cw / 2, -h / 2 + 2.0, cw, ch


def face_box(w, h):
    """the cream face's box inside the rim"""
    x, y, cw, ch = tile_box(w, h)
    rim = 5.0
    return x + rim, y + rim, cw - 2 * rim, ch - 2 * rim


LABEL_H, LABEL_FONT = 31.0, 25.0
"""a category's ribbon along the bottom of the face and its word, big enough to read at a glance"""


def tile(w, h, content, content_defs='', label=None):
    """the card with content on its face; label (a short word) runs on a ribbon along the bottom, and
    the content shrinks into the face above it"""
    x, y, cw, ch = tile_box(w, h)
    fx, fy, fw, fh = face_box(w, h)
    r = min(cw, ch) * 0.2
    fr = r - 4
    top, mid, bot, edge, groove = pal.RIMS['pink']
    light, base, shade = pal.FACES['cream'][:3]
    defs = (kit.linear('t-rim', [(0, top), (0.45, mid), (1, bot)]) +
            kit.linear('t-rimhi', [(0, '#FFFFFF', 0.9), (0.4, '#FFFFFF', 0.0), (1, '#FFFFFF', 0.0)]) +
            kit.radial('t-face', [(0, light), (0.6, base), (1, shade)], 0.36, 0.26, 0.9) +
            kit.linear('t-gloss', [(0, '#FFFFFF', 0.85), (1, '#FFFFFF', 0.0)]) +
            kit.blur('t-shadow', 2.4) +
            f'<clipPath id="t-clip">{rrect(fx, fy, fw, fh, fr)}</clipPath>' +
            kit.linear('t-ribbon', [(0, '#FF7FAE'), (0.5, '#E23F7D'), (1, '#A8124E')]) +
            content_defs)
    body = [
        rrect(x + 1, y + 4, cw - 2, ch, r, f'fill="{pal.SHADOW}" opacity="0.35" filter="url(#t-shadow)"'),
        rrect(x, y, cw, ch, r, f'fill="url(#t-rim)" stroke="{edge}" stroke-width="1.4"'),
        rrect(x + 1.6, y + 1.6, cw - 3.2, ch - 3.2, r - 1.4, 'fill="none" stroke="url(#t-rimhi)" stroke-width="1.8"'),
        rrect(fx - 1, fy - 1, fw + 2, fh + 2, fr + 1, f'fill="{groove}"'),
        rrect(fx, fy, fw, fh, fr, 'fill="url(#t-face)"'),
        f'<g clip-path="url(#t-clip)">' + (content if not label else
                                           f'<g transform="translate(0 {n(-LABEL_H / 2 + 1)}) scale(0.84)">{content}</g>'),
    ]
    if label:
        ly = fy + fh - LABEL_H
        body.append(f'<path d="M {n(fx)} {n(ly)} L {n(fx + fw)} {n(ly)} L {n(fx + fw)} {n(fy + fh)} '
                    f'L {n(fx)} {n(fy + fh)} Z" fill="url(#t-ribbon)"/>'
                    f'<path d="M {n(fx)} {n(ly + 0.8)} L {n(fx + fw)} {n(ly + 0.8)}" stroke="#FFFFFF" '
                    'stroke-width="1.2" opacity="0.6"/>'
                    f'<text x="0" y="{n(ly + LABEL_H * 0.5 + LABEL_FONT * 0.34)}" font-family="Quicksand" font-weight="bold" '
                    f'font-size="{n(LABEL_FONT)}" text-anchor="middle" fill="#7A0C3A" opacity="0.5" '
                    f'transform="translate(0 1.5)">{label}</text>'
                    f'<text x="0" y="{n(ly + LABEL_H * 0.5 + LABEL_FONT * 0.34)}" font-family="Quicksand" font-weight="bold" '
                    f'font-size="{n(LABEL_FONT)}" text-anchor="middle" fill="#FFFFFF">{label}</text>')
    # the gloss across the upper left of the face
    body.append(f'<ellipse cx="{n(fx + fw * 0.3)}" cy="{n(fy + fh * 0.1)}" rx="{n(fw * 0.34)}" '
                f'ry="{n(fh * 0.13)}" fill="url(#t-gloss)" opacity="0.75" '
                f'transform="rotate(-6 {n(fx + fw * 0.3)} {n(fy + fh * 0.1)})"/></g>')
    body.append(rrect(fx, fy, fw, fh, fr, f'fill="none" stroke="{edge}" stroke-width="0.8" stroke-opacity="0.35"'))
    return defs, '\n'.join(body)
