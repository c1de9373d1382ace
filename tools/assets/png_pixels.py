"""PNG pixels through libpng (its simplified API, over ctypes), for the few places the asset tools need
them: the visible box and opacity of a built picture, and comparing two screenshots. The pixel work is
libpng's and the bytes operations' (C); Python walks rows, never pixels."""

import ctypes
import ctypes.util

PNG_IMAGE_VERSION = 1
PNG_FORMAT_RGBA = 3  # colour and alpha flags: 8-bit R, G, B, A in that order


class _Image(ctypes.Structure):
    _fields_ = [('opaque', ctypes.c_void_p), ('version', ctypes.c_uint32), ('width', ctypes.c_uint32),
                ('height', ctypes.c_uint32), ('format', ctypes.c_uint32), ('flags', ctypes.c_uint32),
                ('colormap_entries', ctypes.c_uint32), ('warning_or_error', ctypes.c_uint32),
                ('message', ctypes.c_char * 64)]


_lib = None


def _png():
    global _lib
    if _lib is None:
        name = ctypes.util.find_library('png16')
        if not name:
            raise OSError('libpng16 is missing: run tools/setup.sh (Debian package libpng-dev)')
        lib = ctypes.CDLL(name)
        lib.png_image_begin_read_from_memory.argtypes = [ctypes.POINTER(_Image), ctypes.c_void_p, ctypes.c_size_t]
        lib.png_image_finish_read.argtypes = [ctypes.POINTER(_Image), ctypes.c_void_p, ctypes.c_void_p,
                                              ctypes.c_int32, ctypes.c_void_p]
        lib.png_image_free.argtypes = [ctypes.POINTER(_Image)]
        _lib = lib
    return _lib


def rgba(data: bytes):
    """(width, height, RGBA bytes, rows top first) of a PNG held in memory; ValueError if it is not one."""
    lib, image = _png(), _Image()
    image.version = PNG_IMAGE_VERSION
    source = ctypes.create_string_buffer(data, len(data))
    if not lib.png_image_begin_read_from_memory(ctypes.byref(image), source, len(data)):
        raise ValueError('not a readable PNG: ' + image.message.decode(errors='replace'))
    image.format = PNG_FORMAT_RGBA
    out = ctypes.create_string_buffer(image.width * image.height * 4)
    if not lib.png_image_finish_read(ctypes.byref(image), None, out, 0, None):
        message = image.message.decode(errors='replace')
        lib.png_image_free(ctypes.byref(image))
        raise ValueError('the PNG cannot be decoded: ' + message)
    return image.width, image.height, out.raw


def visible_box(width: int, height: int, pixels: bytes):
    """(left, top, right, bottom) of the pixels whose alpha is not 0, right and bottom one past the last;
    (0, 0, 0, 0) when every pixel is clear."""
    alpha = pixels[3::4]
    left, right, top, bottom = width, 0, None, 0
    for y in range(height):
        row = alpha[y * width:(y + 1) * width]
        shown = row.lstrip(b'\0')
        if not shown:
            continue
        top = y if top is None else top
        bottom = y + 1
        left = min(left, width - len(shown))
        right = max(right, len(row.rstrip(b'\0')))
    return (0, 0, 0, 0) if top is None else (left, top, right, bottom)


def all_opaque(pixels: bytes) -> bool:
    alpha = pixels[3::4]
    return alpha.count(255) == len(alpha)


_OPAQUE_ONLY = bytes(1 if i == 255 else 0 for i in range(256))
CELL = 16  # pixels a side of the cells a picture's showing parts and opaque boxes are found in


def _largest_rectangle(free):
    """(area, left, top, right, bottom) in cells of the largest rectangle of true cells of a grid
    (a list of rows), by the running column heights of each row."""
    best = (0, 0, 0, 0, 0)
    heights = [0] * (len(free[0]) if free else 0)
    for j, row in enumerate(free):
        heights = [h + 1 if f else 0 for h, f in zip(heights, row)]
        stack = []  # (first column, height), heights rising
        for i, h in enumerate(heights + [0]):
            start = i
            while stack and stack[-1][1] >= h:
                start, top = stack.pop()
                if top * (i - start) > best[0]:
                    best = (top * (i - start), start, j + 1 - top, i, j + 1)
            stack.append((start, h))
    return best


def opaque_boxes(width: int, height: int, pixels: bytes, most: int = 16, least: int = 32 * 32):
    """Up to `most` rectangles (left, top, right, bottom) of wholly opaque pixels, largest first, each
    after the first of at least `least` pixels: together what a picture surely hides beneath it. Each is the largest
    rectangle of the wholly opaque cells not yet in an earlier one (CELL pixels a side, less in a small
    picture), then grown pixel by pixel on every side, less than a cell, for as long as the grown edge
    is wholly opaque (so boxes may overlap a little)."""
    rows = [pixels[3 + y * width * 4:(y + 1) * width * 4:4].translate(_OPAQUE_ONLY) for y in range(height)]
    cell = CELL if min(width, height) >= 16 * CELL else max(2, min(width, height) // 16)
    cols, bands, whole = width // cell, height // cell, b'\1' * cell
    free = []
    for j in range(bands):
        band = -1
        for y in range(j * cell, (j + 1) * cell):
            band &= int.from_bytes(rows[y], 'big')
        line = band.to_bytes(width, 'big')
        free.append([line[i * cell:(i + 1) * cell] == whole for i in range(cols)])
    opaque_column = lambda x, top, bottom: all(rows[y][x] for y in range(top, bottom))
    boxes = []
    while len(boxes) < most:
        area, i0, j0, i1, j1 = _largest_rectangle(free)
        if area == 0 or (boxes and area * cell * cell < least):
            break
        left, top, right, bottom = i0 * cell, j0 * cell, i1 * cell, j1 * cell
        for _ in range(cell - 1):
            grown = (top - (top > 0 and rows[top - 1].find(b'\0', left, right) < 0),
                     bottom + (bottom < height and rows[bottom].find(b'\0', left, right) < 0))
            grown = (left - (left > 0 and opaque_column(left - 1, *grown)), grown[0],
                     right + (right < width and opaque_column(right, *grown)), grown[1])
            if grown == (left, top, right, bottom):
                break
            left, top, right, bottom = grown
        for j in range(-(-top // cell), bottom // cell):  # the cells wholly inside are taken
            c0, c1 = -(-left // cell), right // cell
            free[j][c0:c1] = [False] * (c1 - c0)
        boxes.append((left, top, right, bottom))
    return sorted(boxes, key=lambda b: (b[2] - b[0]) * (b[3] - b[1]), reverse=True)


_SHOWS = bytes(0 if i == 0 else 1 for i in range(256))


def showing_cells(width: int, height: int, pixels: bytes, cell: int = CELL):
    """Row by row, the cell x cell cells of the picture of which anything could show: a cell counts when
    any pixel in it, or one pixel around it, is not wholly transparent (filtering reads that far). A
    list of rows, each a list of 0 and 1, ceil(width / cell) long."""
    CELL = cell
    cols, rows = -(-width // CELL), -(-height // CELL)
    masks = [int.from_bytes(pixels[3 + y * width * 4:(y + 1) * width * 4:4].translate(_SHOWS), 'big')
             for y in range(height)]
    cells = []
    for j in range(rows):
        band = 0
        for y in range(max(0, j * CELL - 1), min(height, (j + 1) * CELL + 1)):
            band |= masks[y]
        line = band.to_bytes(width, 'big')
        cells.append([int(line[max(0, i * CELL - 1):(i + 1) * CELL + 1].find(b'\1') >= 0) for i in range(cols)])
    return cells
