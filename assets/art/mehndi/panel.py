"""The mehndi shelf: the game's warm wooden shelf board, drawn by the shared controls' shelf at this
board's own canvas (768 x 180, the whole width along the bottom)."""

import os
import sys

sys.path.append(os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), 'controls'))
import shelf  # noqa: E402


def svg(**args):
    return shelf.svg(width=args.get('width', '768'), height=args.get('height', '180'))
