"""The bride in close-up, one layer a picture: layer = face | whites | irises | lash_line | brows | lips |
lids, bride = 1..3 for the per-bride layers (face, lids). The layers and their canvases are the close-up
model's (figures/fig_closeup.py); this only asks for one."""

import figures_path  # noqa: F401
import fig_closeup as C
import svgkit as kit


def svg(**args):
    w, h = kit.canvas(__file__, args)
    want = C.EYE_CANVAS if args['layer'] == 'lash_line' else C.CANVAS_A
    if (w, h) != want:
        raise ValueError(f'the {args["layer"]} layer is drawn on {want}, not {(w, h)}')
    return C.closeup_layer_svg(args['layer'], int(args.get('bride', 1)))
