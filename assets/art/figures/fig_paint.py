"""Paint shared by the four people: palette filling, mirroring, gold and stone paint servers, soft-blur
filters and the small ornaments (twinkle, jhumka, jasmine, rose, marigolds) that every figure reuses.
Templates name colours as @KEY@; P() fills them from a person's table."""

import math as _math
import re as _re


def P(s, pal):
    """fill every @KEY@ of the template s from the table pal"""
    for k, v in pal.items():
        s = s.replace('@' + k + '@', str(v))
    return s

def _rose():
    """the rose, origin centre, radius 15: two leaves, an outer ring of five scalloped petals and an
    inner ring of three, each petal a cupped lobe with a darker rim and a lit lip, round a spiral bud"""
    def lobe(a, d, r, notch):
        # a petal centred d from the middle at angle a: a round lobe whose outer edge dips at the
        # middle (the scallop) and whose inner end tucks under the petals above it
        ca, sa = _math.cos(a), _math.sin(a)
        def at(u, v):  # u along the petal's axis, v across it
            return f'{u * ca - v * sa:.2f} {u * sa + v * ca:.2f}'
        o = d + r
        return (f'M {at(d - r * 0.6, -r * 0.8)} C {at(d + r * 0.2, -r * 1.25)} {at(o, -r * 0.95)} {at(o - notch, -r * 0.05)} '
                f'C {at(o, r * 0.95)} {at(d + r * 0.2, r * 1.25)} {at(d - r * 0.6, r * 0.8)} '
                f'C {at(d - r * 0.9, r * 0.3)} {at(d - r * 0.9, -r * 0.3)} {at(d - r * 0.6, -r * 0.8)} Z')

    def lip(a, d, r):
        ca, sa = _math.cos(a), _math.sin(a)
        p = lambda u, v: f'{u * ca - v * sa:.2f} {u * sa + v * ca:.2f}'
        return f'M {p(d + r * 0.55, -r * 0.7)} C {p(d + r * 0.95, -r * 0.3)} {p(d + r * 0.95, r * 0.3)} {p(d + r * 0.55, r * 0.7)}'

    outer = [(_math.radians(-90 + 72 * k + 20), 6.2, 7.8) for k in range(5)]
    inner = [(_math.radians(-90 + 120 * k - 30), 2.6, 5.6) for k in range(3)]
    petals = ''.join(f'<path d="{lobe(a, d, r, 1.4)}" fill="url(#rosePetal)" stroke="#7A0C24" stroke-width="1.3" stroke-linejoin="round"/>'
                     f'<path d="{lip(a, d, r)}" fill="none" stroke="#FF9AB0" stroke-width="1.3" stroke-linecap="round" opacity="0.9"/>'
                     for a, d, r in outer)
    petals += ''.join(f'<path d="{lobe(a, d, r, 1.0)}" fill="url(#rosePetalIn)" stroke="#7A0C24" stroke-width="1.2" stroke-linejoin="round"/>'
                      f'<path d="{lip(a, d, r)}" fill="none" stroke="#FFB3C4" stroke-width="1.1" stroke-linecap="round" opacity="0.9"/>'
                      for a, d, r in inner)
    spiral = []
    for i in range(0, 29):
        t = i / 28
        a = _math.radians(40 + 600 * t)
        rr = 4.4 * (1 - t) + 0.4
        spiral.append(f'{rr * _math.cos(a):.2f} {rr * _math.sin(a) - 0.6:.2f}')
    return f'''
  <radialGradient id="rosePetal" cx="0.5" cy="0.5" r="0.6" fx="0.5" fy="0.35">
    <stop offset="0" stop-color="#F2587A"/>
    <stop offset="0.7" stop-color="#D81F47"/>
    <stop offset="1" stop-color="#A3112F"/>
  </radialGradient>
  <radialGradient id="rosePetalIn" cx="0.5" cy="0.4" r="0.6">
    <stop offset="0" stop-color="#FF7E98"/>
    <stop offset="1" stop-color="#D0203F"/>
  </radialGradient>
  <!-- rose, origin centre, radius 15 -->
  <symbol id="rose" overflow="visible">
    <path d="M 8 9 C 20 9 28 17 27 25 C 17 25 9 19 8 9 Z" fill="#47A85E" stroke="#1E6B33" stroke-width="1.2"/>
    <path d="M -9 8 C -20 12 -24 22 -22 28 C -12 26 -7 18 -9 8 Z" fill="#3E9C55" stroke="#1E6B33" stroke-width="1.2"/>
    <circle r="9" fill="#8E0F2B"/>
    {petals}
    <circle cy="-0.6" r="4.6" fill="#E23A5E" stroke="#7A0C24" stroke-width="1.1"/>
    <path d="M {' L '.join(spiral)}" fill="none" stroke="#7A0C24" stroke-width="1.3" stroke-linecap="round" stroke-linejoin="round"/>
  </symbol>
'''


_ROSE = _rose()


GOLD_DEFS = '''
  <linearGradient id="gold" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#FFF3B8"/>
    <stop offset="0.45" stop-color="#F4C03E"/>
    <stop offset="1" stop-color="#C7861A"/>
  </linearGradient>
  <linearGradient id="goldH" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#C7861A"/>
    <stop offset="0.5" stop-color="#FFE58A"/>
    <stop offset="1" stop-color="#C7861A"/>
  </linearGradient>
  <radialGradient id="goldBall" cx="0.35" cy="0.3" r="0.75">
    <stop offset="0" stop-color="#FFFCE6"/>
    <stop offset="0.45" stop-color="#F6C746"/>
    <stop offset="1" stop-color="#B87714"/>
  </radialGradient>
  <radialGradient id="ruby" cx="0.35" cy="0.3" r="0.8">
    <stop offset="0" stop-color="#FF8FA6"/>
    <stop offset="0.5" stop-color="#E0264A"/>
    <stop offset="1" stop-color="#8E0F2B"/>
  </radialGradient>
  <radialGradient id="emerald" cx="0.35" cy="0.3" r="0.8">
    <stop offset="0" stop-color="#9FF0C6"/>
    <stop offset="0.5" stop-color="#21A369"/>
    <stop offset="1" stop-color="#0C5A37"/>
  </radialGradient>
  <radialGradient id="pearl" cx="0.35" cy="0.3" r="0.8">
    <stop offset="0" stop-color="#FFFFFF"/>
    <stop offset="0.7" stop-color="#FBF3E4"/>
    <stop offset="1" stop-color="#DCCDB4"/>
  </radialGradient>
  <filter id="soft1" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="1.2"/></filter>
  <filter id="soft2" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="2"/></filter>
  <filter id="soft4" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="4"/></filter>
  <filter id="soft8" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="8"/></filter>
  <filter id="soft14" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="14"/></filter>
  <!-- 4-point twinkle, origin centre, size 1 = 10 px -->
  <symbol id="twinkle" overflow="visible">
    <path d="M 0 -10 C 1.2 -2.5 2.5 -1.2 10 0 C 2.5 1.2 1.2 2.5 0 10 C -1.2 2.5 -2.5 1.2 -10 0 C -2.5 -1.2 -1.2 -2.5 0 -10 Z" fill="#FFFFFF"/>
  </symbol>
  <!-- jhumka earring, origin = ear lobe -->
  <symbol id="jhumka" overflow="visible">
    <g stroke="#8A5A10" stroke-width="1.3">
      <circle cx="0" cy="-6" r="4" fill="url(#goldBall)"/>
      <circle cx="6" cy="0" r="4" fill="url(#goldBall)"/>
      <circle cx="-6" cy="0" r="4" fill="url(#goldBall)"/>
      <circle cx="0" cy="6" r="4" fill="url(#goldBall)"/>
      <circle cx="0" cy="0" r="4.6" fill="url(#ruby)"/>
      <circle cx="0" cy="14.5" r="3.4" fill="url(#goldBall)"/>
      <path d="M -21 46 C -21 28 -11 19 0 19 C 11 19 21 28 21 46 Z" fill="url(#gold)"/>
      <path d="M -17 33 C -8 29 8 29 17 33" fill="none" stroke="#B9791A" stroke-width="1.4"/>
      <ellipse cx="0" cy="46" rx="23" ry="5" fill="url(#goldH)"/>
    </g>
    <g fill="url(#ruby)">
      <circle cx="-12" cy="39.5" r="2.5"/><circle cx="-4.2" cy="38.5" r="2.5"/><circle cx="4.2" cy="38.5" r="2.5"/><circle cx="12" cy="39.5" r="2.5"/>
    </g>
    <g fill="url(#pearl)" stroke="#C9B79A" stroke-width="0.7">
      <circle cx="-20" cy="53" r="3.3"/><circle cx="-13.3" cy="55" r="3.3"/><circle cx="-6.6" cy="56" r="3.3"/><circle cx="0" cy="56.4" r="3.3"/><circle cx="6.6" cy="56" r="3.3"/><circle cx="13.3" cy="55" r="3.3"/><circle cx="20" cy="53" r="3.3"/>
    </g>
    <path d="M 0 58 C 5.5 64 6.5 70 0 75 C -6.5 70 -5.5 64 0 58 Z" fill="url(#ruby)" stroke="#7A0C24" stroke-width="1"/>
    <path d="M -9 41 C -14 34 -13 27 -8 23" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.7"/>
    <use xlink:href="#twinkle" transform="translate(10 27) scale(0.55)"/>
  </symbol>
  <!-- jasmine flower -->
  <symbol id="jasmine" overflow="visible">
    <g fill="#FFFFFF" stroke="#D6CDBA" stroke-width="0.9">
      <ellipse cx="0" cy="-4.6" rx="3" ry="4.8"/>
      <ellipse cx="4.4" cy="-1.4" rx="3" ry="4.8" transform="rotate(72 4.4 -1.4)"/>
      <ellipse cx="2.7" cy="3.7" rx="3" ry="4.8" transform="rotate(144 2.7 3.7)"/>
      <ellipse cx="-2.7" cy="3.7" rx="3" ry="4.8" transform="rotate(216 -2.7 3.7)"/>
      <ellipse cx="-4.4" cy="-1.4" rx="3" ry="4.8" transform="rotate(288 -4.4 -1.4)"/>
    </g>
    <circle r="1.8" fill="#F6D66B"/>
  </symbol>
''' + _ROSE + '''
'''


def beads(points, r, fill, stroke='#8A5A10', sw=1.0):
    return ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>' for x, y in points)


def mirror(d, axis2):
    """mirror an absolute path (M L C Q S T Z only) about x = axis2 / 2: x' = axis2 - x"""
    out, cmd, idx = [], None, 0
    for tok in _re.findall(r'[A-Za-z]|-?\d*\.?\d+(?:e-?\d+)?', d):
        if tok.isalpha():
            cmd, idx = tok, 0
            out.append(tok)
            continue
        v = float(tok)
        if cmd in 'MLCQST' and idx % 2 == 0:
            v = axis2 - v
        elif cmd == 'H':
            v = axis2 - v
        idx += 1
        out.append(f'{v:g}')
    return ' '.join(out)


def marigold_symbol(idn, outer, ring, inner, centre, edge):
    ring1 = ''.join(f'<circle cx="{10.5*_math.cos(a):.2f}" cy="{10.5*_math.sin(a):.2f}" r="4.8"/>'
                    for a in [i * 2 * _math.pi / 12 for i in range(12)])
    ring2 = ''.join(f'<circle cx="{5.6*_math.cos(a):.2f}" cy="{5.6*_math.sin(a):.2f}" r="4.1"/>'
                    for a in [i * 2 * _math.pi / 7 + 0.3 for i in range(7)])
    return f'''
  <symbol id="{idn}" overflow="visible">
    <circle r="15" fill="{outer}" stroke="{edge}" stroke-width="1.2"/>
    <g fill="{ring}" stroke="{edge}" stroke-width="0.8">{ring1}</g>
    <g fill="{inner}" stroke="{edge}" stroke-width="0.6" opacity="0.95">{ring2}</g>
    <circle r="3.6" fill="{centre}"/>
    <ellipse cx="-5" cy="-7" rx="4" ry="2.4" fill="#FFFFFF" opacity="0.45" transform="rotate(-30 -5 -7)"/>
  </symbol>'''


MARIGOLDS = (marigold_symbol('marigold', '#F57C00', '#FF9A1F', '#FFB547', '#FFD27A', '#B94E00')
             + marigold_symbol('marigoldY', '#F5A800', '#FFC928', '#FFDC5C', '#FFF0A0', '#B97800')
             + marigold_symbol('marigoldR', '#D9381E', '#F0552E', '#FF7A45', '#FFC27A', '#8E2010'))


def svg_doc(w, h, body, defs='', viewbox=None, comment=''):
    vb = viewbox or f'0 0 {w} {h}'
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{w}" height="{h}" viewBox="{vb}">\n'
            + (f'<!-- {comment} -->\n' if comment else '')
            + '<defs>' + defs + '</defs>\n' + body + '</svg>\n')
