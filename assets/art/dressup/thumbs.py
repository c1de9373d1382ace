"""The dress-up's own thumbnails, on the makeup level's round cards (120 x 120: three stand on the desk
180 apart), so the desk looks the same whichever category is open:
dress n as it is worn, bangle stack n as a little pile of rings, armlet n close up. The thumbnails of
hair and the face jewellery are the makeup level's. svg(kind=..., n=...)."""

import bride_rig as R
import dresses as D
import jewels as J
import looks  # noqa: F401 (puts the makeup folder on the import path)
import svgkit as kit
import thumb as T

SIZE = 120


def _dress(n):
    defs, body = D.whole_dress(n)
    return defs, f'<g transform="scale(0.125) translate(-385 -645)">{body}</g>'


def _bangles(n):
    bars = J.BANGLES[n - 1]
    gap = 1.2
    scale = 1.5
    total = sum(w * scale for w, _, _ in bars) + gap * (len(bars) - 1)
    x = -total / 2
    rings = ''
    for w, c, k in bars:
        sw = w * scale
        col = J.G[c]
        cx = x + sw / 2
        rings += (f'<ellipse cx="{cx:.1f}" cy="4" rx="{9 + sw * 0.2:.1f}" ry="28" fill="none" stroke="#3A1A10" '
                  f'stroke-opacity="0.5" stroke-width="{sw + 1.4:.1f}"/>'
                  f'<ellipse cx="{cx:.1f}" cy="4" rx="{9 + sw * 0.2:.1f}" ry="28" fill="none" stroke="{col}" stroke-width="{sw:.1f}"/>'
                  f'<path d="M {cx - 4:.1f} -20 C {cx - 8:.1f} -12 {cx - 8:.1f} 0 {cx - 6:.1f} 8" fill="none" stroke="#FFFFFF" '
                  f'stroke-width="1.6" stroke-linecap="round" opacity="0.7"/>')
        if k == 'dots' or k == 'stones':
            rings += ''.join(f'<circle cx="{cx:.1f}" cy="{y}" r="{min(sw, 6) * 0.3:.1f}" fill="#FFFFFF"/>' for y in (-24, 32))
        x += sw + gap
    shadow = '<ellipse cx="0" cy="36" rx="34" ry="6" fill="#A8124E" opacity="0.18" filter="url(#soft2)"/>'
    return '', shadow + rings


def _armlet(n):
    return '', f'<g transform="translate(0 -4) scale(2.5)">{J.armlet_piece(n)}</g>'


def svg(kind, n):
    n = int(n)
    cdefs, content = {'dress': _dress, 'bangles': _bangles, 'armlet': _armlet}[kind](n)
    shown = f'<g clip-path="url(#t-inner)">{content}</g>'
    return kit.doc(SIZE, SIZE, T.card(SIZE, SIZE, shown), T.tile_defs() + R.defs(1).replace('@SLEEVES@', '') + cdefs)
