"""engblock - the Latin-script stretches of pages set in ideographic glyphs.

    find            one page and its layout: the rectangles found, as Block tuples
    Block           (left, top, right, bottom); right and bottom exclusive
    EngBlockError   a call that failed: .status and the library's message
    DEFAULT         the recognizer beside the engine library (find's default)
    batch           (engblock.batch) page files on a Dask cluster: the tool's
                    --json records

Pages: a PIL image (mode "1": black is ink; grey and colour binarised as the
engblock tool binarises them: background normalisation and Otsu's level, or
grey below `threshold`), a numpy array of height x width (bool or integers,
non-zero is ink), or packed bytes (rows of (width + 7) / 8 bytes, most
significant bit leftmost, 1 is ink) with width and height.

Layouts are the tool's layout files as Python values:
{"blocks": [{"left": L, "right": R, "skip": 0, "lines": [{"top": T, "bottom": B}]}]}
(right exclusive, bottom the line's last row, skip optional).
"""
import collections
import ctypes
import json
import warnings

from . import _native

__all__ = ["find", "Block", "EngBlockError", "DEFAULT"]

Block = collections.namedtuple("Block", "left top right bottom")

DEFAULT = object()


class EngBlockError(Exception):
    """A call the library refused or could not finish; .status is its status."""

    def __init__(self, status, message):
        super().__init__(message)
        self.status = status


def _int32(value, what):
    if isinstance(value, bool) or not isinstance(value, int):
        raise TypeError("%s must be an integer, not %r" % (what, value))
    if not -2 ** 31 <= value < 2 ** 31:
        raise ValueError("%s is out of the 32-bit range: %d" % (what, value))
    return value


class _Layout:
    """The layout's blocks and lines as linked C records, kept alive with it.

    The layout is checked by the tool's own reader (libengblock_pages.so), so
    a layout this module takes is one the tool takes, refused with the tool's
    words: ValueError for a value out of its field's range, TypeError for
    anything else."""

    def __init__(self, layout):
        try:
            text = json.dumps(layout)
        except (TypeError, ValueError) as error:
            raise TypeError('the layout is {"blocks": [...]}: %s' % error) from None
        layout = json.loads(_check_layout(text))
        blocks = layout["blocks"]
        self.blocks = (_native.BlockRecord * max(len(blocks), 1))()
        self.lines = []
        for b, block in enumerate(blocks):
            record = self.blocks[b]
            record.left = block["left"]
            record.right = block["right"]
            record.skip = block.get("skip", 0)
            lines = block["lines"]
            if lines:
                records = (_native.LineRecord * len(lines))()
                for i, line in enumerate(lines):
                    records[i].top = line["top"]
                    records[i].bottom = line["bottom"]
                    if i + 1 < len(lines):
                        records[i].next = ctypes.pointer(records[i + 1])
                record.lines = ctypes.cast(records, ctypes.POINTER(_native.LineRecord))
                self.lines.append(records)
            if b + 1 < len(blocks):
                record.next = ctypes.pointer(self.blocks[b + 1])
        self.first = ctypes.cast(self.blocks, ctypes.POINTER(_native.BlockRecord)) if blocks else None


def _check_layout(text):
    """The layout's JSON as the tool's reader gives it back, or its refusal."""
    library = _native.pages()
    checked = ctypes.c_void_p()
    error = ctypes.c_void_p()
    if library.EngBlockPagesLayout(text.encode(), ctypes.byref(checked), ctypes.byref(error)) != 0:
        reason = _native.take_text(library, error)
        raise (ValueError if "out of range" in reason else TypeError)(reason)
    return _native.take_text(library, checked)


def _threshold(value):
    """None (automatic) or a grey level from 1 to 256, as the tool's --threshold takes it."""
    if value is None:
        return None
    if isinstance(value, bool) or not isinstance(value, int):
        raise TypeError("threshold is a grey level from 1 to 256 (an integer) or None, not %r" % (value,))
    if not 1 <= value <= 256:
        raise ValueError("threshold is a grey level from 1 to 256, not %d" % value)
    return value


def _clear_padding(packed, width, height):
    """Packed rows with the bits past the last column cleared."""
    spare = (8 - width % 8) % 8
    if spare == 0:
        return bytes(packed)
    stride = (width + 7) // 8
    mask = (0xFF << spare) & 0xFF
    rows = bytearray(packed)
    for row in range(height):
        rows[row * stride + stride - 1] &= mask
    return bytes(rows)


def _binarise(pixels, width, height, channels, threshold):
    library = _native.pages()
    packed = ctypes.create_string_buffer((width + 7) // 8 * height)
    error = ctypes.c_void_p()
    if library.EngBlockPagesBinarise(pixels, width, height, channels, width * channels,
                                     -1 if threshold is None else threshold, packed, len(packed),
                                     ctypes.byref(error)) != 0:
        raise EngBlockError(None, _native.take_text(library, error))
    return packed.raw


def _from_pil(image, threshold):
    width, height = image.size
    if image.mode == "1":
        # PIL's 1-bit rows are packed as ours are, with 1 for white.
        return _clear_padding(bytes(b ^ 0xFF for b in image.tobytes()), width, height), width, height
    if image.mode in ("L", "RGB", "RGBA"):
        converted = image
    elif image.mode in ("LA", "PA") or (image.mode == "P" and "transparency" in image.info):
        converted = image.convert("RGBA")
    else:
        converted = image.convert("RGB")
    channels = {"L": 1, "RGB": 3, "RGBA": 4}[converted.mode]
    return _binarise(converted.tobytes(), width, height, channels, threshold), width, height


def _from_array(array):
    import numpy

    if array.ndim != 2:
        raise ValueError("a page array is height x width, not of shape %s" % (array.shape,))
    if array.dtype != numpy.bool_ and not numpy.issubdtype(array.dtype, numpy.integer):
        raise TypeError("a page array holds bools or integers (non-zero is ink), not %s" % array.dtype)
    height, width = array.shape
    return numpy.packbits(array != 0, axis=1).tobytes(), width, height


def _page_bytes(image, width, height, threshold):
    if isinstance(image, (bytes, bytearray, memoryview)):
        if width is None or height is None:
            raise TypeError("packed page bytes need width and height")
        return bytes(image), width, height
    if hasattr(image, "mode") and hasattr(image, "tobytes") and hasattr(image, "size"):
        return _from_pil(image, threshold)
    if hasattr(image, "ndim") and hasattr(image, "dtype"):
        return _from_array(image)
    raise TypeError("a page is a PIL image, a numpy array or packed bytes, not %s" % type(image).__name__)


def find(image, layout, recognizer=DEFAULT, refine=False, width=None, height=None, threshold=None):
    """The Latin-text rectangles of one page, in the layout's order.

    recognizer: DEFAULT (the library beside the engine library; a warning
    when there is none, results are then poorer), None (no recognizer) or
    the path of a recognizer library (an error when it does not serve).
    refine: the engine's refined mode instead of its exact one.
    width, height: only with packed bytes. threshold: only for grey and
    colour PIL images (grey below it is ink), instead of Otsu's level: a
    level from 1 to 256 as the tool's --threshold (TypeError for anything
    but an integer, ValueError outside that range). Transparent pixels
    (modes LA, PA, RGBA, P with transparency) are laid over white paper.
    Raises EngBlockError with the library's message when the call fails.
    """
    packed, width, height = _page_bytes(image, width, height, _threshold(threshold))
    _int32(width, "width")
    _int32(height, "height")
    library = _native.engine()
    records = _Layout(layout)
    options = _native.EngBlockOptions()
    options.size = ctypes.sizeof(_native.EngBlockOptions)
    options.mode = _native.MODE_REFINED if refine else _native.MODE_EXACT
    if recognizer is DEFAULT:
        options.recognizer = _native.RECOGNIZER_DEFAULT
    elif recognizer is None:
        options.recognizer = _native.RECOGNIZER_NONE
    else:
        options.recognizer = _native.RECOGNIZER_PATH
        options.recognizerPath = str(recognizer).encode()
    page = _native.EngBlockPage()
    buffer = ctypes.create_string_buffer(packed, len(packed))
    page.bits = ctypes.cast(buffer, ctypes.c_void_p)
    page.byteLength = len(packed)
    page.width = width
    page.height = height
    page.stride = (width + 7) // 8 if width > 0 else 0

    found = ctypes.POINTER(_native.EngBlock)()
    recognizer_found = ctypes.c_int32(0)
    status = library.EngBlockFind(ctypes.byref(page), records.first, ctypes.byref(options), ctypes.byref(found),
                                  ctypes.byref(recognizer_found))
    if status not in (_native.FOUND, _native.NO_LATIN_TEXT):
        raise EngBlockError(status, library.EngBlockStatusMessage(status).decode())
    blocks = []
    node = found
    while node:
        blocks.append(Block(node.contents.left, node.contents.top, node.contents.right, node.contents.bottom))
        node = node.contents.next
    library.ReleaseEngBlock(found)
    if not recognizer_found.value:
        if recognizer is DEFAULT:
            warnings.warn("no recognizer library beside the engine library; results are poorer without one",
                          RuntimeWarning, stacklevel=2)
        elif recognizer is not None:
            raise OSError("%s: cannot load the recognizer library, or it has no CharDistance" % recognizer)
    return blocks
