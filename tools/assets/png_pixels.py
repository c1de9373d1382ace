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
