"""One picture of the groom dress-up, by kind (see pictures.tsv): his body (eyes open or closed),
variant n of a costume family on his canvas, its thumbnail, or a room. svg(kind=..., n=..., eyes=...)."""

import groom_rig as R


def svg(kind, n='1', eyes='open'):
    n = int(n)
    if kind == 'body':
        return R.doc(R.body(eyes))
    import costume as C
    if kind in C.FAMILIES:
        return C.layer_svg(kind, n)
    if kind.endswith('_thumb'):
        import thumbs as T
        return T.svg(kind[:-len('_thumb')], n)
    if kind == 'room':
        import rooms
        return rooms.svg(n)
    raise ValueError(f'no groom picture kind {kind!r}')
