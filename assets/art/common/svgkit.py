"""Small SVG building blocks shared by the art folders.

Everything here emits plain SVG that librsvg draws faithfully: gradients,
feGaussianBlur/feOffset/feMerge filters, clip paths. Shadows are blurred shapes,
never feDropShadow (librsvg drops such an element without a word).

Paint servers carry a prefix ('g-', 'f-', 'r-', 'x-') so they never share an id
with a group.
"""

import os

import palette as pal


def num(v):
    """a compact number for path data"""
    return f'{v:.2f}'.rstrip('0').rstrip('.') if isinstance(v, float) else str(v)


def _table_args(text):
    out = {}
    for part in text.split(';'):
        if part.strip():
            key, value = part.split('=', 1)
            out[key.strip()] = value
    return out


def canvas(module_file, args):
    """the canvas size of the picture being drawn, as its row of pictures.tsv gives it.

    The canvas is a game rule (the game hit-tests it), so it lives in the table
    alone: this finds the row next to module_file whose source is that module and
    whose args are these args. width= and height= in args take precedence."""
    if 'width' in args and 'height' in args:
        return int(args['width']), int(args['height'])
    folder, source = os.path.split(os.path.abspath(module_file))
    sizes = set()
    with open(os.path.join(folder, 'pictures.tsv'), encoding='utf-8') as table:
        for line in table:
            fields = line.rstrip('\n').split('\t')
            if line.lstrip().startswith('#') or len(fields) < 4 or fields[1] != source:
                continue
            if _table_args(fields[4] if len(fields) > 4 else '') == args:
                sizes.add((int(fields[2]), int(fields[3])))
    if len(sizes) != 1:
        raise ValueError(f'{source} with args {args}: {len(sizes)} canvas sizes in pictures.tsv, '
                         'expected exactly one')
    return sizes.pop()


def doc(w, h, body, defs='', centred=True):
    """a whole SVG document of w x h pixels; centred puts (0, 0) in the middle"""
    vb = f'{num(-w / 2)} {num(-h / 2)} {w} {h}' if centred else f'0 0 {w} {h}'
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{w}" height="{h}" viewBox="{vb}">\n'
            f'<defs>{defs}</defs>\n{body}\n</svg>\n')


def _stops(stops):
    out = []
    for s in stops:
        off, col = s[0], s[1]
        op = f' stop-opacity="{s[2]}"' if len(s) > 2 else ''
        out.append(f'<stop offset="{off}" stop-color="{col}"{op}/>')
    return ''.join(out)


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1, user=False):
    """a linear gradient; stops are (offset, colour[, opacity]); user= absolute coordinates"""
    units = ' gradientUnits="userSpaceOnUse"' if user else ''
    return (f'<linearGradient id="{gid}" x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}"{units}>'
            f'{_stops(stops)}</linearGradient>')


def radial(gid, stops, cx=0.38, cy=0.32, r=0.78, user=False):
    """a radial gradient lit from the upper left by default"""
    units = ' gradientUnits="userSpaceOnUse"' if user else ''
    return (f'<radialGradient id="{gid}" cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" '
            f'fx="{num(cx)}" fy="{num(cy)}"{units}>{_stops(stops)}</radialGradient>')


def three(light, base, shade, mid=0.55):
    return [(0, light), (mid, base), (1, shade)]


def blur(fid, sd):
    """a Gaussian blur with a region wide enough that it is never cut square"""
    return (f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{sd}"/></filter>')


def shadow_filter(fid, sd, dx, dy, colour, opacity):
    """a soft shadow under the element itself: blur + offset + flood + merge"""
    return (f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{sd}" result="b"/>'
            f'<feOffset in="b" dx="{dx}" dy="{dy}" result="o"/>'
            f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/>'
            f'<feComposite in2="o" operator="in" result="s"/>'
            f'<feMerge><feMergeNode in="s"/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def gold_defs():
    """g-gold (vertical, flat parts), g-goldH (sheen across rims), g-goldBall (beads)"""
    return (linear('g-gold', [(0, pal.GOLD[0]), (0.45, pal.GOLD[1]), (1, pal.GOLD[2])]) +
            linear('g-goldH', [(0, pal.GOLD[2]), (0.5, pal.GOLD_SHEEN), (1, pal.GOLD[2])], 0, 0, 1, 0) +
            radial('g-goldBall', three(*pal.GOLD_BALL, mid=0.45), 0.35, 0.3, 0.75))


def gloss_defs():
    """g-gloss: white fading downwards, for the highlight on glossy things"""
    return linear('g-gloss', [(0, '#FFFFFF', 0.85), (0.55, '#FFFFFF', 0.4), (1, '#FFFFFF', 0.08)])


def twinkle(x, y, s=1.0, colour='#FFFFFF', opacity=1.0):
    """a 4-point twinkle, 20 px across at s = 1"""
    d = ('M 0 -10 C 1.2 -2.5 2.5 -1.2 10 0 C 2.5 1.2 1.2 2.5 0 10 '
         'C -1.2 2.5 -2.5 1.2 -10 0 C -2.5 -1.2 -1.2 -2.5 0 -10 Z')
    return (f'<path d="{d}" fill="{colour}" opacity="{opacity}" '
            f'transform="translate({num(x)} {num(y)}) scale({num(s)})"/>')


def studs(points, r, fill='url(#g-goldBall)', edge=pal.GOLD_EDGE, sw=1.0):
    """gold studs or beads at the given points"""
    return ''.join(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="{fill}" '
                   f'stroke="{edge}" stroke-width="{sw}"/>' for x, y in points)


class Shape:
    """a circle or a pill (a rectangle with fully round ends) that can be inset"""

    def __init__(self, w, h, cx=0.0, cy=0.0):
        self.w, self.h, self.cx, self.cy = float(w), float(h), float(cx), float(cy)

    @property
    def round(self):
        return self.w == self.h

    def el(self, inset=0.0, attrs='', dx=0.0, dy=0.0):
        w, h = self.w - 2 * inset, self.h - 2 * inset
        cx, cy = self.cx + dx, self.cy + dy
        if self.round:
            return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(w / 2)}" {attrs}/>'
        rx = min(w, h) / 2
        return (f'<rect x="{num(cx - w / 2)}" y="{num(cy - h / 2)}" width="{num(w)}" height="{num(h)}" '
                f'rx="{num(rx)}" {attrs}/>')


def button(shape, icon=None, face='magenta', rim='gold', rim_w=None, icon_scale=1.0,
           shadow_dy=5.0, shadow_blur=2.6, shadow_opacity=0.4, shadow_spread=(1.0, 1.0)):
    """the family's glossy button, back to front: soft shadow, rim, groove, face,
    bounce light, icon shadow, icon, gloss.

    The shadow is the button's shape scaled by shadow_spread (x, y) about its
    centre, moved shadow_dy down and blurred by shadow_blur.

    icon(colour, cut) draws the icon round (0, 0) for a 70 px face; colour is
    its main paint (the face's icon colour, white on coloured faces) and cut
    the paint of the face showing through it.
    Returns (defs, body)."""
    light, base, shade, edge, ish, ink = pal.FACES[face]
    top, mid, bot, redge, groove = pal.RIMS[rim]
    s = shape
    small = min(s.w, s.h)
    rw = rim_w if rim_w is not None else small * 0.08
    fw, fh = s.w - 2 * rw, s.h - 2 * rw
    # The face gradient is in absolute units so cut-outs painted with it match the face.
    fr = max(fw, fh) * 0.62
    fx, fy = s.cx - fw * 0.14, s.cy - fh * 0.2
    k = icon_scale
    defs = (radial('f-face', [(0, light), (0.55, base), (1, shade)], fx, fy, fr, user=True) +
            radial('f-cut', [(0, light), (0.55, base), (1, shade)],
                   (fx - s.cx) / k, (fy - s.cy) / k, fr / k, user=True) +
            linear('r-rim', [(0, top), (0.45, mid), (1, bot)]) +
            linear('r-hi', [(0, '#FFFFFF', 0.9), (0.45, '#FFFFFF', 0.0), (1, '#FFFFFF', 0.0)]) +
            linear('r-lo', [(0, bot, 0.0), (0.6, bot, 0.0), (1, '#FFFFFF', 0.35)]) +
            gloss_defs() +
            blur('x-shadow', shadow_blur) + blur('x-soft', small * 0.05) +
            f'<clipPath id="x-face">{s.el(rw)}</clipPath>')
    sx, sy = shadow_spread
    paint = f'fill="{pal.SHADOW}" opacity="{shadow_opacity}" filter="url(#x-shadow)"'
    if s.round:
        drop = (f'<ellipse cx="{num(s.cx)}" cy="{num(s.cy + shadow_dy)}" rx="{num(s.w * sx / 2)}" '
                f'ry="{num(s.h * sy / 2)}" {paint}/>')
    else:
        drop = Shape(s.w * sx, s.h * sy, s.cx, s.cy).el(0, paint, dy=shadow_dy)
    body = [
        drop,
        s.el(0, f'fill="url(#r-rim)" stroke="{redge}" stroke-width="{num(max(1.5, small * 0.022))}"'),
        s.el(small * 0.018, f'fill="none" stroke="url(#r-hi)" stroke-width="{num(small * 0.022)}"'),
        s.el(small * 0.018, f'fill="none" stroke="url(#r-lo)" stroke-width="{num(small * 0.022)}"'),
        s.el(rw - small * 0.014, f'fill="{groove}"'),
        s.el(rw, f'fill="url(#f-face)" stroke="{edge}" stroke-width="{num(small * 0.012)}" stroke-opacity="0.5"'),
        # light bounced back into the lower face makes it read as a glossy dome
        (f'<g clip-path="url(#x-face)"><ellipse cx="{num(s.cx + fw * 0.06)}" cy="{num(s.cy + fh * 0.5)}" '
         f'rx="{num(fw * 0.36)}" ry="{num(fh * 0.2)}" fill="{light}" opacity="0.45" filter="url(#x-soft)"/>'
         f'<ellipse cx="{num(s.cx)}" cy="{num(s.cy - fh * 0.02)}" rx="{num(fw * 0.55)}" ry="{num(fh * 0.55)}" '
         f'fill="none" stroke="{shade}" stroke-width="{num(small * 0.05)}" opacity="0.25" '
         f'filter="url(#x-soft)"/></g>'),
    ]
    if icon:
        t = f'translate({num(s.cx)} {num(s.cy)}) scale({num(k)})'
        body.append(f'<g transform="translate(0 {num(small * 0.028)})" opacity="0.6">'
                    f'<g transform="{t}">{icon(ish, ish)}</g></g>')
        body.append(f'<g transform="{t}">{icon(ink, "url(#f-cut)")}</g>')
    if s.round:
        gx, gy, grx, gry, rot = s.cx - fw * 0.2, s.cy - fh * 0.29, fw * 0.3, fh * 0.15, -22
    else:
        gx, gy, grx, gry, rot = s.cx - fw * 0.12, s.cy - fh * 0.26, fw * 0.32, fh * 0.17, -4
    body.append(f'<g clip-path="url(#x-face)"><ellipse cx="{num(gx)}" cy="{num(gy)}" rx="{num(grx)}" '
                f'ry="{num(gry)}" fill="url(#g-gloss)" transform="rotate({rot} {num(gx)} {num(gy)})"/></g>')
    return defs, '\n'.join(body)


def button_fit(w, h, bw, bh, spread=1.04):
    """where a bw x bh button sits on a w x h canvas and how its shadow falls, so that the shadow
    shows clearly below the button and still ends inside the canvas (which the game hit-tests).

    Returns (cy, shadow_dy, shadow_blur, shadow_spread): the button's centre is cy from the canvas
    centre (a thin margin, room for the rim's outline, stays over its top), the room left below it
    holds the shadow's offset plus two blur radii, and the shadow is a little wider than the button
    where the canvas has room for its blur, a little narrower where it has not."""
    space = h - bh
    top = max(2.5, space * 0.12)
    cy = -(space / 2 - top)
    room = space - top
    dy, sd = room * 0.55, room * 0.2
    sx = min(spread, (w - 4 * sd - 2) / bw)
    return cy, dy, sd, (sx, 1.0)
