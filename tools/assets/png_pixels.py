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


def opaque_box(width: int, height: int, pixels: bytes, columns: int = 5, starts: int = 8):
    """(left, top, right, bottom) of a large rectangle of wholly opaque pixels, (0, 0, 0, 0) if there is
    none: what a picture surely hides beneath it. Not always the largest: for a few columns, the rows'
    opaque runs through that column are grown up and down from a few rows (the widest among them) for
    as long as the area grows."""
    rows = [pixels[3 + y * width * 4:(y + 1) * width * 4:4].translate(_OPAQUE_ONLY) for y in range(height)]
    best, best_area = (0, 0, 0, 0), 0
    for k in range(columns):
        x = (2 * k + 1) * width // (2 * columns)
        runs = []
        for row in rows:
            if row[x] != 1:
                runs.append((0, 0))
                continue
            right = row.find(b'\0', x)
            runs.append((row.rfind(b'\0', 0, x) + 1, width if right < 0 else right))
        widest = max(range(height), key=lambda y: runs[y][1] - runs[y][0])
        for start in {widest, *((2 * i + 1) * height // (2 * starts) for i in range(starts))}:
            left, right = runs[start]
            if right <= left:
                continue
            top, bottom = start, start + 1
            while True:
                grown = []
                for y in (top - 1, bottom):
                    if 0 <= y < height:
                        l, r = max(left, runs[y][0]), min(right, runs[y][1])
                        grown.append(((r - l) * (bottom - top + 1), y, l, r))
                if not grown:
                    break
                area, y, l, r = max(grown)
                if r <= l or area < (right - left) * (bottom - top):
                    break
                left, right = l, r
                top, bottom = (y, bottom) if y < top else (top, y + 1)
            if (right - left) * (bottom - top) > best_area:
                best, best_area = (left, top, right, bottom), (right - left) * (bottom - top)
    return best


CELL = 16  # pixels a side of the cells a picture's showing parts are made of
_SHOWS = bytes(0 if i == 0 else 1 for i in range(256))


def showing_cells(width: int, height: int, pixels: bytes):
    """Row by row, the CELL x CELL cells of the picture of which anything could show: a cell counts when
    any pixel in it, or one pixel around it, is not wholly transparent (filtering reads that far). A
    list of rows, each a list of 0 and 1, ceil(width / CELL) long."""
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
