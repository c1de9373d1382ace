"""The mehndi cone: a slim cellophane cone of henna paste, its top folded and tied with a ribbon, held
slanting with its tip pointing down. cone_body(k) draws it round its tip at (0, 0), the body rising up
and to the right; the picture "mehandi_UP.png" puts the tip near the canvas's bottom edge, so a finger on the
picture's centre holds the cone by its body and the tip draws just below it, in sight. Ids carry a 'c-' prefix."""

import svgkit as kit
from svgkit import num as n

DEFS = (kit.linear('c-paste', [(0, '#4A8A3A'), (0.35, '#2E6B2A'), (0.75, '#1E4A1C'), (1, '#123212')], 0, 0, 1, 0) +
        kit.linear('c-wrap', [(0, '#FFFFFF', 0.55), (0.3, '#FFFFFF', 0.1), (0.7, '#FFFFFF', 0.0), (1, '#FFFFFF', 0.3)], 0, 0, 1, 0) +
        kit.linear('c-gold', [(0, '#FFF3B8'), (0.45, '#F4C03E'), (1, '#B87714')]) +
        kit.linear('c-ribbon', [(0, '#FF8FBA'), (0.5, '#E23F7D'), (1, '#A8124E')]) +
        kit.blur('c-soft', 3))


def cone_body(k=1.0, tilt=22):
    """the cone, tip at (0, 0), about 56 wide and 190 long at k = 1, leaning tilt degrees"""
    L, W = 150.0, 27.0
    cone = f'M 0 0 L {n(-W)} {n(-L)} Q 0 {n(-L - 12)} {n(W)} {n(-L)} Z'
    fold = (f'M {n(-W - 2)} {n(-L + 2)} Q 0 {n(-L - 14)} {n(W + 2)} {n(-L + 2)} L {n(W * 0.55)} {n(-L - 30)} '
            f'Q 0 {n(-L - 40)} {n(-W * 0.55)} {n(-L - 30)} Z')
    out = [f'<g transform="rotate({n(tilt)}) scale({n(k)})">',
           f'<path d="{cone}" transform="translate(5 6)" fill="#2A1A10" opacity="0.28" filter="url(#c-soft)"/>',
           f'<path d="{fold}" fill="#E9F4E4" stroke="#6E8E66" stroke-width="1.6" stroke-linejoin="round"/>',
           f'<path d="M {n(-W * 0.3)} {n(-L - 8)} L {n(-W * 0.15)} {n(-L - 30)} M {n(W * 0.25)} {n(-L - 8)} L {n(W * 0.12)} {n(-L - 32)}" '
           'stroke="#B8CCB0" stroke-width="1.4" fill="none"/>',
           f'<path d="{cone}" fill="url(#c-paste)" stroke="#0E2A0E" stroke-width="2" stroke-linejoin="round"/>']
    # a gold band winding round the cone, and two thin ones
    for f, w in ((0.32, 7), (0.55, 3), (0.7, 3)):
        y = -L * f
        x = W * f
        out.append(f'<path d="M {n(-x)} {n(y)} Q 0 {n(y + 7 * f)} {n(x)} {n(y - 10 * f)}" stroke="url(#c-gold)" '
                   f'stroke-width="{w}" fill="none" stroke-linecap="round"/>')
    out.append(f'<path d="{cone}" fill="url(#c-wrap)"/>')
    out.append(f'<path d="M {n(-W * 0.55)} {n(-L * 0.9)} L {n(-4)} {n(-L * 0.12)}" stroke="#FFFFFF" stroke-width="3.4" '
               'stroke-linecap="round" opacity="0.6"/>')
    # the ribbon tying the fold
    out.append(f'<rect x="{n(-W * 0.75)}" y="{n(-L - 22)}" width="{n(W * 1.5)}" height="8" rx="4" fill="url(#c-ribbon)" '
               'stroke="#8E0F40" stroke-width="1.2"/>')
    out.append(f'<path d="M 0 {n(-L - 18)} C -16 {n(-L - 34)} -26 {n(-L - 18)} -12 {n(-L - 12)} Z '
               f'M 0 {n(-L - 18)} C 16 {n(-L - 34)} 26 {n(-L - 18)} 12 {n(-L - 12)} Z" fill="url(#c-ribbon)" '
               'stroke="#8E0F40" stroke-width="1.2"/>')
    # a drop of paste at the tip
    out.append('<path d="M 0 1 C -4 6 -4 10 0 11 C 4 10 4 6 0 1 Z" fill="#4A2A12"/>')
    out.append('</g>')
    return ''.join(out)


def svg(**args):
    w, h = kit.canvas(__file__, args)
    # the tip near the bottom edge; the body leans up and to the right
    body = f'<g transform="translate(-16 {n(h / 2 - 12)})">{cone_body(1.0, 14)}</g>'
    return kit.doc(w, h, body, DEFS)
