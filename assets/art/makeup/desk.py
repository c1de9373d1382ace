"""The makeup shelf's tool desks: one tool a category on a round button (a gold rim round a blush-white
face), drawn round (0, 0) with the tool about 80 units tall. Argument: tool = comb | lens | palette |
mascara | pencil | blush | lipstick | earrings | bust | bindi | ringbox | tikka.
The canvas keeps neighbouring desks and the shelf arrows apart (one touch, one desk). Optional
disc = dx,dy moves the button off the canvas centre (pixels, y down), for a desk whose place in the
level is fixed but whose button should line up with the others on its page."""

import figures_path  # noqa: F401
from fig_paint import GOLD_DEFS
import svgkit as kit


def comb():
    teeth = ''.join(f'<rect x="{-30 + i * 6}" y="-2" width="3.4" height="24" rx="1.6"/>' for i in range(11))
    return ('<g transform="rotate(-20)">'
            '<path d="M -36 -4 C -36 -22 36 -22 36 -4 Z" fill="#E84393" stroke="#8E1E5A" stroke-width="2"/>'
            f'<g fill="#E84393" stroke="#8E1E5A" stroke-width="1">{teeth}</g>'
            '<path d="M -28 -12 C -14 -18 14 -18 28 -12" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.6"/>'
            '<circle cx="0" cy="-12" r="4" fill="url(#goldBall)" stroke="#8A5A10"/></g>')


def lens():
    return ('<g transform="translate(-10 0)"><ellipse cx="0" cy="4" rx="26" ry="22" fill="#DDF3FF" stroke="#2E7BE8" stroke-width="3"/>'
            '<circle cx="0" cy="4" r="14" fill="#2E7BE8"/><circle cx="0" cy="4" r="6" fill="#0B2A5A"/><circle cx="-5" cy="-2" r="4" fill="#FFFFFF"/></g>'
            '<g transform="translate(20 -14)"><rect x="-12" y="-10" width="24" height="30" rx="6" fill="#8E44D8" stroke="#4E1E7E" stroke-width="2"/>'
            '<rect x="-8" y="-20" width="16" height="12" rx="3" fill="url(#goldH)" stroke="#8A5A10" stroke-width="1.5"/>'
            '<rect x="-7" y="-6" width="4" height="20" rx="2" fill="#FFFFFF" opacity="0.5"/></g>')


def palette():
    pans = [(-20, -10, '#E84393'), (0, -14, '#7B2FF7'), (20, -10, '#00A7A0'), (-20, 10, '#F5A300'), (0, 12, '#1E6FE0'), (20, 10, '#2DB34A')]
    return ('<rect x="-38" y="-28" width="76" height="56" rx="12" fill="#2A1A2E" stroke="#8A5A10" stroke-width="3"/>'
            '<rect x="-34" y="-24" width="68" height="48" rx="9" fill="#3E2A44"/>'
            + ''.join(f'<ellipse cx="{x}" cy="{y}" rx="8.5" ry="7.5" fill="{c}" stroke="#FFFFFF" stroke-width="1.2"/>' for x, y, c in pans)
            + '<path d="M -30 -20 L 30 -20" stroke="#FFFFFF" stroke-width="2" opacity="0.35" stroke-linecap="round"/>')


def mascara():
    bristles = ''.join(f'<path d="M {x} -6 L {x} 6" />' for x in range(-30, -10, 3))
    return ('<g transform="rotate(-35)">'
            '<rect x="-6" y="-6" width="46" height="12" rx="6" fill="#E84393" stroke="#8E1E5A" stroke-width="2"/>'
            '<rect x="-10" y="-7" width="8" height="14" rx="2" fill="url(#goldH)" stroke="#8A5A10" stroke-width="1.2"/>'
            '<rect x="-34" y="-1.5" width="26" height="3" fill="#5A4A50"/>'
            f'<g stroke="#1A0B06" stroke-width="2.2" stroke-linecap="round">{bristles}</g>'
            '<path d="M 2 -3 L 34 -3" stroke="#FFFFFF" stroke-width="2" opacity="0.5" stroke-linecap="round"/></g>')


def pencil():
    return ('<g transform="rotate(-38)">'
            '<rect x="-26" y="-6" width="52" height="12" fill="#8B4513" stroke="#4A2008" stroke-width="1.6"/>'
            '<path d="M 26 -6 L 40 0 L 26 6 Z" fill="#F2D2A8" stroke="#4A2008" stroke-width="1.4"/>'
            '<path d="M 35 -2 L 40 0 L 35 2 Z" fill="#2A170F"/>'
            '<rect x="-34" y="-6" width="9" height="12" fill="url(#goldH)" stroke="#8A5A10" stroke-width="1.2"/>'
            '<path d="M -24 -2.5 L 24 -2.5" stroke="#FFFFFF" stroke-width="2" opacity="0.4"/></g>'
            '<path d="M -30 26 C -16 16 0 14 14 18" fill="none" stroke="#4A2A1A" stroke-width="6" stroke-linecap="round"/>')


def blush_compact():
    return ('<circle cx="8" cy="8" r="28" fill="#F3D7E2" stroke="#C2185B" stroke-width="2.4"/>'
            '<circle cx="8" cy="8" r="20" fill="#FF6F9E"/><ellipse cx="2" cy="1" rx="8" ry="4.5" fill="#FFFFFF" opacity="0.5"/>'
            '<g transform="translate(-14 -10) rotate(-35)">'
            '<rect x="-5" y="-2" width="10" height="38" rx="4.5" fill="#B5651D" stroke="#6B3A10" stroke-width="1.6"/>'
            '<rect x="-6.5" y="-11" width="13" height="11" rx="2" fill="url(#goldH)" stroke="#8A5A10" stroke-width="1.5"/>'
            '<path d="M -6.5 -11 C -13 -24 -9 -40 0 -42 C 9 -40 13 -24 6.5 -11 Z" fill="#F48FB1" stroke="#C2185B" stroke-width="1.6"/></g>')


def lipstick():
    return ('<g transform="rotate(18) translate(0 6)">'
            '<rect x="-13" y="-4" width="26" height="34" rx="3.5" fill="url(#goldH)" stroke="#8A5A10" stroke-width="1.8"/>'
            '<rect x="-10.5" y="-18" width="21" height="16" rx="2.5" fill="#F2D57A" stroke="#8A5A10" stroke-width="1.6"/>'
            '<path d="M -8.5 -18 L -8.5 -34 C -8.5 -39 -2 -44 8.5 -41 L 8.5 -18 Z" fill="url(#ruby)" stroke="#7A0C24" stroke-width="1.6"/>'
            '<rect x="-7" y="0" width="4.5" height="26" rx="2" fill="#FFFFFF" opacity="0.5"/></g>')


def earring_card():
    """a pair of jhumkas pinned through a little pink jewellery card"""
    def jhumka(x):
        pearls = ''.join(f'<circle cx="{x - 12 + i * 4}" cy="13" r="2.3" fill="#FFFFFF" stroke="#C9B79A" stroke-width="0.6"/>' for i in range(7))
        return (f'<circle cx="{x}" cy="-26" r="6" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1.2"/>'
                f'<circle cx="{x}" cy="-26" r="3" fill="url(#ruby)"/>'
                f'<path d="M {x} -20 L {x} -12" stroke="#8A5A10" stroke-width="2.4"/>'
                f'<path d="M {x - 13} 11 C {x - 13} -4 {x - 7} -13 {x} -13 C {x + 7} -13 {x + 13} -4 {x + 13} 11 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.6"/>'
                f'<path d="M {x - 10} 3 C {x - 4} 0 {x + 4} 0 {x + 10} 3" fill="none" stroke="#E0264A" stroke-width="2.6" stroke-linecap="round"/>'
                f'<path d="M {x - 5} -8 C {x - 3} -10 {x + 1} -10 {x + 3} -9" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" opacity="0.6"/>'
                + pearls + f'<path d="M {x} 16 C {x + 4} 21 {x + 4} 26 {x} 28 C {x - 4} 26 {x - 4} 21 {x} 16 Z" fill="url(#ruby)" stroke="#7A0C24" stroke-width="1"/>')
    return ('<rect x="-38" y="-38" width="76" height="74" rx="10" fill="#F48FB1" stroke="#C2185B" stroke-width="2.4"/>'
            '<rect x="-32" y="-32" width="64" height="62" rx="7" fill="none" stroke="#FFFFFF" stroke-width="1.4" stroke-dasharray="3 3" opacity="0.8"/>'
            + jhumka(-17) + jhumka(17))


def bust():
    return ('<path d="M -30 36 C -30 12 -18 4 -10 0 L -10 -18 C -10 -30 10 -30 10 -18 L 10 0 C 18 4 30 12 30 36 Z" fill="#F3D7E2" stroke="#C2185B" stroke-width="2"/>'
            '<path d="M -14 2 C -12 24 12 24 14 2" fill="none" stroke="#8A5A10" stroke-width="7" stroke-linecap="round"/>'
            '<path d="M -14 2 C -12 24 12 24 14 2" fill="none" stroke="url(#gold)" stroke-width="4.5" stroke-linecap="round"/>'
            '<circle cx="0" cy="22" r="6" fill="url(#ruby)" stroke="#7A0C24" stroke-width="1.2"/>'
            '<g fill="url(#goldBall)" stroke="#8A5A10" stroke-width="0.8"><circle cx="-10" cy="14" r="2.6"/><circle cx="10" cy="14" r="2.6"/></g>'
            '<path d="M -30 36 L 30 36" stroke="#8A5A10" stroke-width="3"/>')


def bindi_card():
    dots = [(-16, -14, '#E0264A', 7), (4, -18, '#8E3FD0', 5), (20, -8, '#21A369', 6), (-14, 10, '#F0509A', 5), (6, 8, '#E0264A', 8), (22, 18, '#2F5BD9', 4)]
    return ('<rect x="-30" y="-32" width="60" height="64" rx="8" fill="#FFF6D8" stroke="#C7861A" stroke-width="2.4"/>'
            + ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" stroke="#8A5A10" stroke-width="0.8"/><circle cx="{x - r * 0.35:.1f}" cy="{y - r * 0.35:.1f}" r="{r * 0.3:.1f}" fill="#FFFFFF" opacity="0.8"/>'
                      for x, y, c, r in dots))


def ringbox():
    return ('<path d="M -30 -4 L 30 -4 L 30 28 C 30 32 28 34 24 34 L -24 34 C -28 34 -30 32 -30 28 Z" fill="#C2185B" stroke="#6E0A34" stroke-width="2"/>'
            '<path d="M -30 -4 L -24 -32 L 24 -32 L 30 -4 Z" fill="#E84393" stroke="#6E0A34" stroke-width="2"/>'
            '<rect x="-24" y="0" width="48" height="22" rx="6" fill="#FFE0EC"/>'
            '<ellipse cx="0" cy="6" rx="12" ry="13" fill="none" stroke="#8A5A10" stroke-width="5.5"/>'
            '<ellipse cx="0" cy="6" rx="12" ry="13" fill="none" stroke="url(#gold)" stroke-width="3.2"/>'
            '<circle cx="9" cy="15" r="4" fill="url(#ruby)" stroke="#7A0C24"/>')


def tikka_icon():
    return ('<path d="M 0 -40 L 0 0" stroke="#C7861A" stroke-width="3.5" stroke-dasharray="0 6" stroke-linecap="round"/>'
            '<path d="M 0 -2 C 18 -2 24 14 22 26 C 20 38 8 44 0 46 C -8 44 -20 38 -22 26 C -24 14 -18 -2 0 -2 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="2"/>'
            '<circle cx="0" cy="22" r="11" fill="url(#ruby)" stroke="#7A0C24" stroke-width="1.4"/>'
            '<circle cx="-4" cy="18" r="3.2" fill="#FFFFFF" opacity="0.85"/>')


TOOLS = {'comb': comb, 'lens': lens, 'palette': palette, 'mascara': mascara, 'pencil': pencil, 'blush': blush_compact,
         'lipstick': lipstick, 'earrings': earring_card, 'bust': bust, 'bindi': bindi_card, 'ringbox': ringbox,
         'tikka': tikka_icon}


def svg(**args):
    w, h = kit.canvas(__file__, args)
    tool = TOOLS[args['tool']]()
    defs = (GOLD_DEFS + kit.radial('d-face', [(0, '#FFFFFF'), (0.6, '#FFF1F5'), (1, '#F6CFDD')], 0.4, 0.3, 0.8) +
            kit.linear('d-rim', [(0, '#FFF3B8'), (0.45, '#F4C03E'), (1, '#C7861A')]) + kit.blur('d-shadow', 3.5) +
            kit.gloss_defs())
    dx, dy = (float(v) for v in args.get('disc', '0,0').split(','))
    r = min(w - 2 * abs(dx), h - 2 * abs(dy)) / 2 - 8
    body = (f'<g transform="translate({dx:g} {dy:g})">'
            f'<ellipse cy="6" rx="{r}" ry="{r - 2}" fill="#5A2A10" opacity="0.4" filter="url(#d-shadow)"/>'
            f'<circle r="{r}" fill="url(#d-rim)" stroke="#8A5A10" stroke-width="2"/>'
            f'<circle r="{r - 8}" fill="url(#d-face)" stroke="#D98AA8" stroke-width="1.2"/>'
            f'<g transform="scale({(r - 12) / 46:.3f})">{tool}</g>'
            f'<ellipse cx="{-r * 0.28:.1f}" cy="{-r * 0.52:.1f}" rx="{r * 0.42:.1f}" ry="{r * 0.16:.1f}" fill="url(#g-gloss)" opacity="0.9"/></g>')
    return kit.doc(w, h, body, defs)
