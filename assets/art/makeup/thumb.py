"""A makeup thumbnail: variant n of a family drawn from the same model as its face layer, framed on a
round card (a gold rim round a blush-white face), the item shown on the part of the face it dresses
(one eye, one brow, one cheek, the neck...) so the child sees at once what it will change.
Arguments: family (makeup_model.FAMILIES, eyes families without close_eyelash), n (past the family's
count, a blank card: the game loads those thumbnails but never pages to them).
The canvas stays inside the SideDesk's 180 pitch, so neighbouring thumbnails never overlap."""

import figures_path  # noqa: F401
import fig_face as F
from fig_looks import SKIN
import svgkit as kit

import makeup_model as M

SK = SKIN[1]


EARRING_PAIR = (M.LOBE[0] - 76, M.LOBE[1] - 16, 152, 152)
"""the sheet region an earring card shows: the pair about the lobe, the longest drop included"""


def tile_defs():
    return (kit.radial('t-face', [(0, '#FFFFFF'), (0.6, '#FFF1F5'), (1, '#F8CFDE')], 0.4, 0.3, 0.8) +
            kit.linear('t-rim', [(0, '#FFF3B8'), (0.45, '#F4C03E'), (1, '#C7861A')]) +
            kit.radial('t-skin', [(0, SK['SKL']), (0.6, SK['SKB']), (1, SK['SKS'])], 0.4, 0.35, 0.8) +
            kit.blur('t-shadow', 3) +
            '<clipPath id="t-inner"><circle r="47"/></clipPath>')


def eye_context(with_iris=True):
    """a bare eye on skin: the opening, a plain iris and the upper lid edge (the left eye)"""
    iris = ('<g clip-path="url(#m-eyeL)"><circle cx="293" cy="412" r="35" fill="#7E4524"/>'
            '<circle cx="293" cy="413" r="14" fill="#1A0B06"/><ellipse cx="280" cy="398" rx="10" ry="11" fill="#FFFFFF"/></g>'
            if with_iris else '')
    return (f'<path d="{F.EYE_L}" fill="#FFFFFF" stroke="#E6D6E0" stroke-width="1.2"/>{iris}')


def lash_line():
    return f'<path d="{M.path_of(M.LIDS_UP)}" fill="none" stroke="#1A0B06" stroke-width="4" stroke-linecap="round"/>'


def skin_disc():
    return '<circle r="47" fill="url(#t-skin)"/>'


CARD_AS_WORN_LONG = {('hair', 3)}


def content(family, n):
    """(defs, backdrop in tile units, sheet body under and over the item, the region shown)"""
    if n > M.COUNT[family]:  # loaded with its family but never paged to: a blank card
        return '', '', '', M.REGION[family]
    # the waves hang behind her shoulders, which the card leaves out: it shows them as the full figure
    # wears them, in long locks down past the card's edge, or they would read as a bob
    defs, body = M.item(family, n, full=(family, n) in CARD_AS_WORN_LONG)
    under, over, back = '', '', ''
    if family in ('eyes', 'eye_shadow', 'eyelash'):
        back = skin_disc()
        if family == 'eyes':
            under = eye_context(with_iris=False)
            over = lash_line()
        elif family == 'eye_shadow':
            over = eye_context() + lash_line()
        else:
            under = eye_context()
    elif family in ('eyebrow', 'blush', 'bindi', 'nathdi', 'tikka'):
        back = skin_disc()
        if family == 'nathdi':
            under = ('<path d="M 370 496 C 376 503 392 504 398 497" fill="none" stroke="#AE6B45" stroke-width="3" stroke-linecap="round"/>'
                     '<path d="M 396 486 C 403 488 406 494 402 499" fill="none" stroke="#C98460" stroke-width="2.4" stroke-linecap="round"/>')
    elif family == 'lips':
        back = skin_disc()
        under = (f'<g transform="translate(383 571) scale(1.22 1.06) translate(-383 -578)"><path d="{F.MOUTH}" fill="#8A2A3A"/>'
                 f'<path d="{F.TEETH}" fill="#FFFFFF"/></g>')
    elif family == 'necklace':
        under = (f'<path d="{F.CHEST}" fill="url(#t-skinS)"/><path d="{F.NECK}" fill="url(#t-skinS)"/>')
        defs += kit.linear('t-skinS', [(0, SK['SKL']), (1, SK['SKB'])])
    elif family == 'hair':
        under = (f'<path d="{F.FACE}" fill="url(#t-skinS)" stroke="{SK["SKO"]}" stroke-width="4"/>'
                 '<g fill="#2A130A"><ellipse cx="293" cy="412" rx="20" ry="24"/><ellipse cx="474" cy="412" rx="20" ry="24"/></g>'
                 '<path d="M 354 572 C 370 590 398 590 414 572" fill="none" stroke="#C2555C" stroke-width="8" stroke-linecap="round"/>')
        defs += kit.linear('t-skinS', [(0, SK['SKL']), (1, SK['SKB'])])
        if (family, n) in CARD_AS_WORN_LONG:  # the long locks fall from behind the ears
            under = ''.join(f'<path d="{e}" fill="url(#t-skinS)" stroke="{SK["SKO"]}" stroke-width="4"/>'
                            for e in (F.EAR_L, F.EAR_R)) + under
    if family == 'erring':  # a pair, hung a little apart and turned to each other, reads as earrings at any size
        body = ''.join(f'<g transform="translate({M.LOBE[0] + dx} {M.LOBE[1]}) rotate({a}) translate({-M.LOBE[0]} {-M.LOBE[1]})">{body}</g>'
                       for dx, a in ((-27, 7), (27, -7)))
        return defs, back, body, EARRING_PAIR
    if family in ('blush', 'eye_shadow'):
        body += body.replace(f'id="{family}_{n}"', '', 1)  # a soft wash reads too faint at this size: twice
    return defs, back, under + body + over, M.region(family, n)


def svg(**args):
    w, h = kit.canvas(__file__, args)
    family, n = args['family'], int(args['n'])
    idefs, back, body, (x, y, rw, rh) = content(family, n)
    k = 84.0 / max(rw, rh)
    shown = (f'<g clip-path="url(#t-inner)">{back}'
             f'<g transform="scale({k:.4f}) translate({-(x + rw / 2):.1f} {-(y + rh / 2):.1f})">{body}</g></g>')
    return kit.doc(w, h, card(w, h, shown), tile_defs() + idefs)


def card(w, h, shown):
    """the round card on a w x h canvas centred at (0, 0), with shown (tile units, inside r 47) on its
    face; its paint servers are tile_defs()"""
    r = min(w, h) / 2 - 6
    return (f'<circle cy="4" r="{r}" fill="#6B1E3A" opacity="0.3" filter="url(#t-shadow)"/>'
            f'<circle r="{r}" fill="url(#t-rim)" stroke="#8A5A10" stroke-width="1.5"/>'
            f'<circle r="{r - 6}" fill="url(#t-face)"/>' + shown +
            f'<circle r="47" fill="none" stroke="#E9A7C0" stroke-width="1.5"/>'
            f'<ellipse cx="-20" cy="-38" rx="13" ry="4.5" transform="rotate(-28 -20 -38)" fill="#FFFFFF" opacity="0.45"/>')
