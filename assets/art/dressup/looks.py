"""The makeup level's items on the full-body bride: variant n of each family is the makeup model's own
drawing of variant n (assets/art/makeup/makeup_model.py, close-up sheet units) placed on the figure's
head the way the figure places its own face (bride_rig), so it looks the same on the close-up, in its
thumbnail and here. The eye families go on the eye canvas at the head's own scale, the brows where the
close-up has them."""

import os
import sys

_MAKEUP = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), 'makeup')
if _MAKEUP not in sys.path:
    sys.path.append(_MAKEUP)

import makeup_model as M  # noqa: E402

import bride_rig as R  # noqa: E402
from fig_face import EYE_L, EYE_R  # noqa: E402

# the dress-up's picture family -> the makeup model's family
FAMILY = {'lips': 'lips', 'eye': 'eyes', 'eye_shadow': 'eye_shadow', 'eyelash': 'eyelash',
          'close_eyelash': 'close_eyelash', 'eyebrow': 'eyebrow', 'blush': 'blush', 'hair': 'hair',
          'erring': 'erring', 'necklace': 'necklace', 'bindi': 'bindi', 'nathdi': 'nathdi', 'tikka': 'tikka'}
ON_EYE_CANVAS = ('eye', 'eye_shadow', 'eyelash', 'close_eyelash')

# During a blink the eye shadow is drawn over the closed lids; inside the eye openings it is thinned,
# so the lids and their lash line show through it. Open, the whites cover that part anyway.
LID_WASH = ('<mask id="d-lidWash" maskUnits="userSpaceOnUse" x="0" y="0" width="768" height="1024">'
            '<rect width="768" height="1024" fill="#FFFFFF"/>'
            f'<g fill="#5A5A5A" stroke="#5A5A5A" stroke-width="6" stroke-linejoin="round"><path d="{EYE_L}"/><path d="{EYE_R}"/></g>'
            '</mask>')


def placed(kind, n):
    """(defs, body) of the dress-up layer kind, variant n, on the figure's sheet"""
    defs, body = M.item(FAMILY[kind], n, full=True)
    if kind == 'eye_shadow':
        defs, body = defs + LID_WASH, f'<g mask="url(#d-lidWash)">{body}</g>'
    if kind in ON_EYE_CANVAS:
        return defs, R.eyes(body)
    return defs, R.head(body)


def svg(kind, n):
    defs, body = placed(kind, int(n))
    if kind in ON_EYE_CANVAS:
        return R.eye_doc(body, R.defs(1) + defs)
    return R.doc(body, R.defs(1) + defs)
