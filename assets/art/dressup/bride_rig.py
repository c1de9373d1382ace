"""The full-body bride of the dress-up cut into the layers the game stacks on her, all drawn from the
figures' one model (assets/art/figures) on its canvas: 768 x 1024, centred at game (384, 512), so a
sheet point (x, y) is game (x, 1024 - y). Her head is the close-up head scaled by 0.38 (fig_bride's
HEAD_T), which is why every face item lands where its close-up twin does.

Two canvases:
- F, the whole figure (body, eye whites, brows, closed lids, lips, blush, every garment and jewel);
- E, the eye region: EYE_BOX of the figure canvas (E_W x E_H, centred on game (383, 854)), for the
  eye shadow, irises, liner and the open and closed lashes. It is a crop of the same sheet, so the
  layers of both canvases register by construction.

All three brides stand in one rig in the dress-up, the 'posy' pose (hands together in front, wrists
at sheet (342, 512) and (432, 512)), because the dresses and bangles are shared; they differ in skin,
face outline below the ears and the closed lids' skin.

The body holds no dress: the dresses are laid over it, cut round her arms and hands (NOT_ARMS) so the
arms that hang in front of the skirt stay in front, while a dress's sleeves may cross them
(sleeves are painted back in by the dress itself, see dresses.py).
"""

import figures_path  # noqa: F401
import svgkit as kit

import fig_bride as B
import fig_face as F
import fig_looks as L
import fig_pose as Q
from fig_hair import HEAD_T
from fig_paint import P, mirror

W, H = 768, 1024
POSE = 'posy'
E_W, E_H = 200, 100
EYE_CENTRE = (383, 170)                     # sheet; game (383, 854)
EYE_BOX = (EYE_CENTRE[0] - E_W // 2, EYE_CENTRE[1] - E_H // 2, E_W, E_H)

ARM_R, ARM_L = Q.arm_paths(POSE)
POSY = 'M 351 520 C 351 496 423 496 423 520 C 423 548 351 548 351 520 Z'
"""the posy the hands hold"""

# the torso under the dress: shoulders to hips, and the legs' outline down to the ankles
TORSO = ('M 352 288 C 342 290 334 294 328 302 C 327 318 334 336 337 350 C 341 372 344 412 346 430 '
         'C 340 520 336 640 338 760 C 340 860 346 940 352 980 L 418 980 C 424 940 430 860 432 760 '
         'C 434 640 430 520 424 430 C 426 412 429 372 433 350 C 436 336 443 318 442 302 C 436 294 428 290 418 288 Z')
"""her torso and legs, inside the narrowest bodice and skirt, so no dress leaves a gap beside it"""


def bride(who):
    return L.BRIDES[int(who)]


def pal(who):
    return dict(bride(who).pal, POSE=POSE, CUT='aline')


def defs(who):
    """every paint server a layer of bride who may use, plus the rig's own masks"""
    b = bride(who)
    # the mask paints her arms and hands black through a filter, so it follows their real outlines
    own = f'''
  <filter id="d-black" x="0" y="0" width="{W}" height="{H}" filterUnits="userSpaceOnUse">
    <feColorMatrix type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 1 0"/>
  </filter>
  <mask id="d-notArms" maskUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}">
    <rect width="{W}" height="{H}" fill="#FFFFFF"/>
    <g filter="url(#d-black)"><path d="{ARM_R}"/><path d="{ARM_L}"/><path d="{POSY}"/>{B.hands(pal(who))}</g>
    <g fill="#FFFFFF">@SLEEVES@</g>
  </mask>
  <clipPath id="d-arms"><path d="{ARM_R}"/><path d="{ARM_L}"/></clipPath>'''
    return B.defs(b) + own


def head(svg):
    """a drawing in close-up sheet units placed on the figure's head"""
    return B.in_head(svg)


EYE_SCALE = 1.0
"""the dress-up's eyes are the close-up's at the head's own scale, so every makeup number looks here as
it did in the makeup level"""


def eyes(svg):
    """an eye-region drawing (close-up units) at the figure's eye scale, placed on her head"""
    return head(B.big_eyes(svg, EYE_SCALE))


def doc(body, defs_, sleeves=''):
    return kit.doc(W, H, body, defs_.replace('@SLEEVES@', sleeves), centred=False)


def eye_doc(body, defs_):
    x, y, w, h = EYE_BOX
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{w}" height="{h}" viewBox="{x} {y} {w} {h}">\n<defs>{defs_.replace("@SLEEVES@", "")}</defs>\n'
            f'{body}\n</svg>\n')


# ------------------------------------------------------------------ her own layers
def body(who):
    """skin from head to feet in the rig's pose (a dress always covers her torso), the face
    without eyes, brows or lips (an open smile is in it: the lips layer outlines it), the hands with
    their posy"""
    p = pal(who)
    head_part = F._split_base(p)[1]
    torso = P(f'<path d="{TORSO}" fill="url(#f-chest)" stroke="@SKO@" stroke-width="2" stroke-linejoin="round"/>', p)
    # the arms' light and shade stay inside them (the gap between arm and waist shows the dress); the
    # clip halves their outline, so it is drawn again whole
    outline = P(f'<g fill="none" stroke="@SKO@" stroke-width="2.4" stroke-linejoin="round">'
                f'<path d="{ARM_R}"/><path d="{ARM_L}"/></g>', p)
    arms = f'<g clip-path="url(#d-arms)">{B.piece("arms", p)}</g>' + outline
    return (torso + B.piece('feet', p) + arms + head(JAW_SHADE) + B.piece('neck', p) + B.piece('chest', p)
            + head(head_part) + B.hands(p))


# The hair picture is shared by the three brides, so the hair behind her head is cut away round all
# three faces at once; below the ears, what of that cut lies outside her own face is the hair behind
# her jaw in the jaw's shadow. It is painted here, under her neck and face (which cover the rest of it), and
# every full-body style has hair behind the nape to meet it (close-up sheet units).
JAW_SHADE = (f'<clipPath id="d-belowEars"><path d="M 100 486 L 668 486 L 668 720 L 100 720 Z"/></clipPath>'
             f'<g clip-path="url(#d-belowEars)" fill="#1C0C06" stroke="#1C0C06" stroke-width="6" opacity="0.9">'
             + ''.join(f'<path d="{d}"/>' for d in (L.FACE_OVAL, L.FACE_HEART, L.FACE_ROUND)) + '</g>')


def closed_lids(who):
    """the lids shut over both openings and the liner above them, in her skin, with the lash line along
    their edge; the lash flicks are the closed-lash layer's, below the lids"""
    p = pal(who)
    band = F.LASH_BAND_L
    lid_tops = P(f'<g fill="url(#c-skinFace)" stroke="url(#c-skinFace)" stroke-width="4" stroke-linejoin="round">'
                 f'<path d="{band}"/><path d="{mirror(band, 767)}"/></g>', p)
    return eyes(lid_tops + F.closed_lids(p, lashes=False))


def eye_whites():
    return eyes(F.eye_white(pal(1)))


# the liner: the lash band's lower edge along the lid, its upper edge brought down by about two thirds,
# so that over the lash picture's own lid line it weighs what the close-up's lid line does
LINER_L = ('M 346 413 C 337 390 319 375 294 375 C 270 375 250 387 241 406 C 236 402 231 396 227 389 '
           'C 231 391 235 395 240 399 C 249.7 380 269.4 369.2 294 369.2 C 320.8 369.2 339.6 385.7 347.4 411.8 Z')


def liner():
    """the fine dark line along both upper lids (drawn over the irises, under the lashes)"""
    return eyes(f'<g fill="#2A130A" opacity="0.85"><path d="{LINER_L}"/><path d="{mirror(LINER_L, 767)}"/></g>')
