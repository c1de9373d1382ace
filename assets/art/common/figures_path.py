"""Importing this puts assets/art/figures on sys.path, so any art folder can draw the game's four people
from their one model:

    import figures_path  # noqa: F401
    import people
"""

import os
import sys

_FIGURES = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), 'figures')
if _FIGURES not in sys.path:
    sys.path.append(_FIGURES)
