"""One layer of the dress-up bride, by kind (see pictures.tsv): her body, eye whites, closed lids and
liner, and the dresses. svg(kind=..., n=..., who=...)."""

import bride_rig as R
import dresses as D
import jewels as J


def svg(kind, n='1', who='1'):
    n, who = int(n), int(who)
    if kind == 'body':
        return R.doc(R.body(who), R.defs(who))
    if kind == 'closed':
        return R.doc(R.closed_lids(who), R.defs(who))
    if kind == 'whites':
        return R.doc(R.eye_whites(), R.defs(1))
    if kind == 'liner':
        return R.eye_doc(R.liner(), R.defs(1))
    if kind == 'dress':
        return D.dress_svg(n, 'cloth')
    if kind == 'dress_gold':
        return D.dress_svg(n, 'gold')
    if kind == 'bangles':
        return R.doc(J.bangles(n), R.defs(1))
    if kind == 'armlet':
        return R.doc(J.armlet(n), R.defs(1))
    raise ValueError(f'no layer kind {kind!r}')
