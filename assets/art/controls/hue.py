"""The hue slider: a gold-framed rainbow bar and its knob.

The bar is drawn lying down with its minimum (red) at the left; the game stands
it upright. The same picture serves as the track and as the filled part.
"""

import palette as pal
import svgkit as kit


def bar(w, h):
    bw, bh = w - 4.0, h - 8.0
    frame = kit.Shape(bw, bh, 0, -1.5)
    rim = 5.0
    inner = kit.Shape(bw - 2 * rim, bh - 2 * rim, 0, frame.cy)
    gl = kit.Shape(bw - 2 * rim - 14, (bh - 2 * rim) * 0.42, 0, frame.cy - (bh - 2 * rim) * 0.22)
    stops = [(i / (len(pal.RAINBOW) - 1), c) for i, c in enumerate(pal.RAINBOW)]
    defs = (kit.gold_defs() +
            kit.linear('f-rainbow', stops, 0, 0, 1, 0) +
            kit.linear('f-depth', [(0, '#3A0A1E', 0.35), (0.35, '#3A0A1E', 0), (0.8, '#FFFFFF', 0), (1, '#FFFFFF', 0.3)]) +
            kit.gloss_defs() + kit.blur('x-shadow', 1.6))
    body = [
        frame.el(0, f'fill="{pal.SHADOW}" opacity="0.35" filter="url(#x-shadow)"', dy=2.5),
        frame.el(0, f'fill="url(#g-gold)" stroke="{pal.GOLD_EDGE}" stroke-width="1.6"'),
        frame.el(1.4, 'fill="none" stroke="#FFF8D8" stroke-width="1.2" opacity="0.8"'),
        inner.el(-1.0, 'fill="#A86E14"'),
        inner.el(0, 'fill="url(#f-rainbow)"'),
        inner.el(0, 'fill="url(#f-depth)"'),
        gl.el(0, 'fill="url(#g-gloss)"'),
    ]
    return body, defs


def knob(w, h):
    """a big magenta gem in a broad gold ring, like the family's primary buttons: no bullseye,
    so it reads as a thing to grab, not a target"""
    size = min(w, h) - 8.0
    cy, dy, sd, spread = kit.button_fit(w, h, size, size)
    shape = kit.Shape(size, size, 0, cy)
    defs, body = kit.button(shape, None, 'magenta', 'gold', rim_w=size * 0.13,
                            shadow_dy=dy, shadow_blur=sd, shadow_opacity=0.5, shadow_spread=spread)
    return [body], defs


def svg(**args):
    part = args.get('part', 'bar')
    w, h = kit.canvas(__file__, args)
    body, defs = bar(w, h) if part == 'bar' else knob(w, h)
    return kit.doc(w, h, '\n'.join(body), defs)
