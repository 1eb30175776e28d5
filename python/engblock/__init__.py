"""engblock - the Latin-script stretches of pages set in ideographic glyphs.

    Engine          an open engine (the mode and the recognizer, loaded once):
                    .find(image, layout=None) a page at a time; a context manager
    find            the one-call form: an Engine for one page
    Layout          a layout checked and made into records once, for many calls
    Block           (left, top, right, bottom); right and bottom exclusive
    EngBlockError   a call that failed: .status and the library's message
    DEFAULT         the recognizer beside the engine library (the default)
    __version__     the engine library's version (EngBlockVersion)
    batch           (engblock.batch) page files on a Dask cluster: the tool's
                    --json records

Modes: the refined mode is the default (refine=None); exact=True (or
refine=False) gives the exact mode, the results of the C interface's
GetEngBlock, for hosts that need those. exact=True with refine=True, or
exact=False with refine=False, contradict each other and raise ValueError.

Pages: a file path (every image format the tool reads; a file of several
pages gives a list per page), a PIL image of any mode (mode "1": black is
ink; grey and colour binarised as the engblock tool binarises them:
background normalisation and Otsu's level, or grey below `threshold`), a
numpy array of height x width, or packed bytes (rows of (width + 7) / 8
bytes, most significant bit leftmost, 1 is ink) with width and height.
Arrays: bool is an ink mask (True is ink); uint8 and other integer arrays
are grey pages (0 black, 255 white; other integers clipped to 0 .. 255) and
float arrays grey from 0.0 (black) to 1.0 (white), binarised like a PIL "L"
image. An integer array holding only 0 and 1 is refused: write
array.astype(bool) for an ink mask. (Before 0.2 any non-zero integer was
ink.)

Layouts: the tool's layout file as a Python value,
{"blocks": [{"left": L, "right": R, "skip": 0, "lines": [{"top": T, "bottom": B}]}]}
(right exclusive, bottom the line's last row, skip optional; any integers,
numpy's too), a path to such a JSON file or to an hOCR file, or an hOCR
document's text. Without a layout the page is binarised, straightened and
its layout found as the tool does it; the rectangles are in the image's own
coordinates either way.
"""
import array
import collections
import collections.abc
import ctypes
import itertools
import json
import marshal
import math
import operator
import os
import warnings

from . import _native

__all__ = ["Engine", "find", "Layout", "Block", "EngBlockError", "DEFAULT"]

Block = collections.namedtuple("Block", "left top right bottom")

# One 32-bit zero: arrays of values are made as multiples of it.
_ZERO = array.array("i", [0])

DEFAULT = object()


class EngBlockError(Exception):
    """A call the library refused or could not finish; .status is its status."""

    def __init__(self, status, message):
        super().__init__(message)
        self.status = status


def __getattr__(name):
    # The version of the library the module runs with, asked when first read.
    if name == "__version__":
        return _native.engine().EngBlockVersion().decode()
    raise AttributeError("module 'engblock' has no attribute %r" % name)


def _integer(value):
    """value as a Python int when it is an integer of any kind (numpy's too)."""
    if isinstance(value, bool):
        raise TypeError
    return operator.index(value)


def _int32(value, what):
    try:
        value = _integer(value)
    except TypeError:
        raise TypeError("%s must be an integer, not %r" % (what, value)) from None
    if not -2 ** 31 <= value < 2 ** 31:
        raise ValueError("%s is out of the 32-bit range: %d" % (what, value))
    return value


class _Layout:
    """The layout's blocks and lines as the engine's linked records, made
    and held by the page library, freed with it.

    A layout this module takes is one the tool takes, refused with the
    tool's words: ValueError for a value out of its field's range, TypeError
    for anything else. .first is the first block record's address (None for
    no blocks); .plain is true for a layout read from its marshal data;
    with text=True, .json is the layout as JSON and .text as the tool reads
    it.

    Notes
      1. A plain layout (dicts of our keys alone, lists or tuples, ints of
         32 bits) is read from what marshal.dumps writes of it
         (EngBlockPagesLayoutMarshal): 4 microseconds to write for 45 lines,
         against 38 for JSON and 40 more for the tool's reader. Any other
         (numpy's integers, other keys, bad values: marshal refuses some,
         the page library the rest) is read as JSON by the tool's reader
         (EngBlockPagesLayoutRecords), which gives the refusals.
    """

    _owner = None

    def __init__(self, layout, text=False):
        self._library = _native.pages()
        owner = ctypes.c_void_p()
        first = ctypes.c_void_p()
        error = ctypes.c_void_p()
        try:
            data = marshal.dumps(layout, 4)
        except (ValueError, RecursionError):
            data = None
        if data is not None and self._library.EngBlockPagesLayoutMarshal(
                data, len(data), ctypes.byref(owner), ctypes.byref(first), ctypes.byref(error)) != 0:
            raise EngBlockError(None, "layout: " + _native.take_text(self._library, error))
        self.plain = bool(owner.value)
        if text or not self.plain:
            self.json = _layout_json(layout)
        if not self.plain and self._library.EngBlockPagesLayoutRecords(self.json.encode(), ctypes.byref(owner),
                                                                       ctypes.byref(first), ctypes.byref(error)) != 0:
            raise _refusal(_native.take_text(self._library, error), layout)
        self._owner = owner.value
        self.first = first.value

    @property
    def text(self):
        return _check_layout(self.json)

    def __del__(self):
        owner, self._owner = self._owner, None
        if owner:
            self._library.EngBlockPagesLayoutRecordsFree(owner)


def _json_integer(value):
    try:
        return _integer(value)
    except TypeError:
        raise TypeError("layout: %r is not a JSON value" % (value,)) from None


def _layout_json(layout):
    """The layout object as JSON text; integers of any kind (numpy's) become
    JSON numbers. A value JSON cannot hold is refused naming its key."""
    try:
        return json.dumps(layout, default=_json_integer, allow_nan=False)
    except (TypeError, ValueError, RecursionError) as error:
        fault = _value_fault(layout)
        if fault is not None:
            raise fault from None
        if isinstance(error, RecursionError):
            raise ValueError("layout: nested too deeply to be a layout") from None
        if str(error).startswith("layout: "):
            raise
        raise TypeError('layout: the layout is {"blocks": [...]}: %s' % error) from None


# The keys of a layout whose values are integers, and the range the tool's reader takes for each.
_INT32_RANGE = "(-2147483648 to 2147483647)"
_FIELD_RANGES = {"left": (-2 ** 31, 2 ** 31 - 1, _INT32_RANGE), "right": (-2 ** 31, 2 ** 31 - 1, _INT32_RANGE),
                 "top": (-2 ** 31, 2 ** 31 - 1, _INT32_RANGE), "bottom": (-2 ** 31, 2 ** 31 - 1, _INT32_RANGE),
                 "skip": (0, 0xFFFF, "(0 to 65535)")}


def _value_fault(layout):
    """The refusal of the first integer field of the layout (in its order)
    whose value JSON or the tool's reader cannot take as that field: a
    Python int out of the field's range (ValueError) or a float that is not
    finite (TypeError), named by its path as the reader names it; None when
    there is none.

    Notes
      1. Only a refusal asks: the reader reads a Python int past 64 bits
         as a float ("must be an integer") or as no number at all, and
         JSON has no NaN or infinity; the value itself says what is wrong.
      2. Only the layout's own shape is walked (blocks, their lines), so
         its depth is fixed whatever the object holds.
    """
    def field(mapping, path):
        for key in ("left", "right", "skip", "top", "bottom"):
            if key not in mapping:
                continue
            value, (low, high, words) = mapping[key], _FIELD_RANGES[key]
            if isinstance(value, int) and not isinstance(value, bool) and not low <= value <= high:
                return ValueError("layout: %s%s is out of range %s" % (path, key, words))
            if isinstance(value, float) and not math.isfinite(value):
                return TypeError("layout: %s%s must be an integer, not %r" % (path, key, value))
        return None

    blocks = layout.get("blocks") if isinstance(layout, collections.abc.Mapping) else None
    if not isinstance(blocks, (list, tuple)):
        return None
    for b, block in enumerate(blocks):
        if not isinstance(block, collections.abc.Mapping):
            return None
        fault = field(block, "blocks[%d]." % b)
        if fault is not None:
            return fault
        lines = block.get("lines")
        for n, line in enumerate(lines if isinstance(lines, (list, tuple)) else ()):
            fault = field(line, "blocks[%d].lines[%d]." % (b, n)) if isinstance(line, collections.abc.Mapping) else None
            if fault is not None:
                return fault
    return None


def _refusal(reason, layout=None):
    """The exception for the tool's reader's refusal of a layout (naming
    the key): ValueError for a value out of range, else TypeError; the
    layout object, when given, names a value the reader could only call
    no integer (_value_fault)."""
    fault = None if layout is None else _value_fault(layout)
    if fault is not None:
        return fault
    return (ValueError if "out of range" in reason else TypeError)("layout: " + reason)


def _check_layout(text, layout=None):
    """The layout's JSON as the tool's reader gives it back, or its refusal
    (_refusal; layout is the object the text was written from, if any)."""
    library = _native.pages()
    checked = ctypes.c_void_p()
    error = ctypes.c_void_p()
    if library.EngBlockPagesLayout(text.encode(), ctypes.byref(checked), ctypes.byref(error)) != 0:
        raise _refusal(_native.take_text(library, error), layout)
    return _native.take_text(library, checked)


_HOCR_SUFFIXES = (".hocr", ".html", ".htm", ".xhtml", ".xml")


def _looks_like_hocr(text):
    return text.lstrip("\ufeff \t\r\n").startswith("<")


class Layout:
    """A layout checked and made into the engine's records once, for many
    find calls (each call otherwise does both again): Layout(layout) takes
    our layout as find takes it (an object, a JSON file or JSON text); an
    hOCR layout is refused, its lines being taken per page."""

    def __init__(self, layout):
        kind, value = _layout_source(layout)
        if kind == "hocr":
            raise TypeError("layout: an hOCR layout is read for each page; pass it to find as it is")
        self._records = value._records if kind == "prepared" else _Layout(value, text=True)


def _layout_source(layout):
    """("json", layout object) or ("hocr", the document's text) for any layout
    argument: an object, a path to a JSON or hOCR file, or hOCR text.

    Notes
      1. A text that starts with "<" is an hOCR document, one that starts
         with "{" a layout's JSON; any other text, and any os.PathLike, is a
         path. A file is hOCR by its suffix or its first character, as the
         tool tells its --layout files apart.
    """
    if isinstance(layout, Layout):
        return "prepared", layout
    if isinstance(layout, collections.abc.Mapping):
        return "json", layout
    if isinstance(layout, str) and _looks_like_hocr(layout):
        return "hocr", layout
    if isinstance(layout, str) and layout.lstrip().startswith("{"):
        try:
            return "json", json.loads(layout)
        except ValueError as error:
            raise ValueError("layout: the text is not JSON: %s" % error) from None
    if isinstance(layout, (str, os.PathLike)):
        path = os.fspath(layout)
        try:
            with open(path, "rb") as stream:
                text = stream.read().decode("utf-8", "replace")
        except OSError as error:
            raise ValueError("layout: cannot read %s: %s" % (path, error.strerror)) from None
        if path.lower().endswith(_HOCR_SUFFIXES) or _looks_like_hocr(text):
            return "hocr", text
        try:
            return "json", json.loads(text)
        except ValueError as error:
            raise ValueError("layout: %s is not JSON: %s" % (path, error)) from None
    raise TypeError('layout is {"blocks": [...]}, a path to a JSON or hOCR file, hOCR text or None, not %s'
                    % type(layout).__name__)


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


def _pack_rows(rows, width, height, zero_is_ink):
    """Packed rows (a bytearray) of rows (the address of height row
    addresses, each row width bytes, a byte a pixel): ink where a byte is 0
    (zero_is_ink) or where it is not."""
    library = _native.pages()
    packed = bytearray((width + 7) // 8 * height)
    error = ctypes.c_void_p()
    if library.EngBlockPagesPackRows(rows, width, height, 1 if zero_is_ink else 0, _address(packed), len(packed),
                                     ctypes.byref(error)) != 0:
        raise EngBlockError(None, "image: " + _native.take_text(library, error))
    return packed


def _address(packed):
    """The address of a page's bytes (bytes or bytearray), read where they lie."""
    if isinstance(packed, bytearray):
        return ctypes.addressof((ctypes.c_char * len(packed)).from_buffer(packed)) if packed else None
    return ctypes.cast(ctypes.c_char_p(packed), ctypes.c_void_p).value


def _binarise(pixels, width, height, channels, threshold):
    library = _native.pages()
    packed = ctypes.create_string_buffer((width + 7) // 8 * height)
    error = ctypes.c_void_p()
    if library.EngBlockPagesBinarise(pixels, width, height, channels, width * channels,
                                     -1 if threshold is None else threshold, packed, len(packed),
                                     ctypes.byref(error)) != 0:
        raise EngBlockError(None, "image: " + _native.take_text(library, error))
    return packed.raw


# PIL's 1-bit rows are packed as ours are, with 1 for white: every byte inverted.
_INVERT = bytes(255 - b for b in range(256))


def _pil_rows(image):
    """The address of a loaded mode "1" image's row addresses in PIL's own
    storage, or None where this PIL does not give it.

    Notes
      1. PIL keeps a mode "1" image a byte a pixel (0 black, any other byte
         white: what its own packer reads) and packs it only on export:
         tobytes() of an A4 page at 300 dpi takes 12 ms, more than the
         engine's call. The rows are read where they lie instead, through
         the row table PIL's core gives as unsafe_ptrs["image8"] (every row
         a block of width bytes); the image is kept alive by the caller for
         the call.
    """
    core = image.im
    try:
        pointers = dict(core.unsafe_ptrs)
    except (AttributeError, TypeError, ValueError):
        return None
    if core.mode != "1" or tuple(core.size) != tuple(image.size):
        return None
    return pointers.get("image8") or None


def _from_pil(image, threshold):
    width, height = image.size
    if image.mode == "1":
        image.load()
        rows = _pil_rows(image) if width > 0 and height > 0 else None
        if rows is not None:
            return _pack_rows(rows, width, height, True), width, height
        return _clear_padding(image.tobytes().translate(_INVERT), width, height), width, height
    if image.mode in ("L", "RGB", "RGBA"):
        converted = image
    elif image.mode in ("LA", "PA") or (image.mode == "P" and "transparency" in image.info):
        converted = image.convert("RGBA")
    elif image.mode in ("I", "I;16", "I;16B", "I;16L", "F"):
        # Like convert("L") of these modes: values clipped to 0 .. 255.
        import numpy

        return _from_array(numpy.clip(numpy.asarray(image), 0, 255).astype(numpy.uint8), threshold)
    else:
        converted = image.convert("RGB")
    channels = {"L": 1, "RGB": 3, "RGBA": 4}[converted.mode]
    return _binarise(converted.tobytes(), width, height, channels, threshold), width, height


def _bool_rows(array):
    """A 2-D bool array with its rows' bytes side by side, and the table of
    its row addresses (a numpy array: keep both for the call)."""
    import numpy

    if array.strides[1] != 1:
        array = numpy.ascontiguousarray(array)
    rows = numpy.arange(array.shape[0], dtype=numpy.intp) * array.strides[0] + array.ctypes.data
    return array, rows


def _page_rows(image, width, height):
    """(row table address, width, height, zero_is_ink, what to keep alive)
    for a page kept a byte a pixel whose rows can be read where they lie (a
    PIL mode "1" image, a bool array) within the engine's size, or None: any
    other page, and every bad argument, goes the way of _page_bytes."""
    if width is not None or height is not None or isinstance(image, (bytes, bytearray, memoryview)):
        return None
    if hasattr(image, "mode") and hasattr(image, "tobytes") and hasattr(image, "size"):
        if image.mode != "1":
            return None
        columns, rows = image.size
        if not (0 < columns <= _native.MAX_PAGE_SIDE and 0 < rows <= _native.MAX_PAGE_SIDE):
            return None
        image.load()
        table = _pil_rows(image)
        return None if table is None else (table, columns, rows, True, image)
    if hasattr(image, "ndim") and hasattr(image, "dtype"):
        import numpy

        if image.ndim != 2 or image.dtype != numpy.bool_:
            return None
        rows, columns = image.shape
        if not (0 < columns <= _native.MAX_PAGE_SIDE and 0 < rows <= _native.MAX_PAGE_SIDE):
            return None
        kept, table = _bool_rows(image)
        return table.ctypes.data, columns, rows, False, (kept, table)
    return None


def _from_array(array, threshold):
    """Packed rows of a 2-D array (see the module's notes on arrays)."""
    import numpy

    if array.ndim != 2:
        raise ValueError("image: a page array is height x width, not of shape %s" % (array.shape,))
    height, width = array.shape
    if width == 0 or height == 0:
        raise EngBlockError(2, "image: an array of shape %s holds no page" % (array.shape,))
    if array.dtype == numpy.bool_:
        # Rows of a byte each (a bool is one byte, True is 1), packed by the page library.
        array, rows = _bool_rows(array)
        return _pack_rows(rows.ctypes.data, width, height, False), width, height
    if numpy.issubdtype(array.dtype, numpy.integer):
        if array.dtype != numpy.uint8:
            if not ((array == 0) | (array == 1)).all():
                array = numpy.clip(array, 0, 255).astype(numpy.uint8)
        if ((array == 0) | (array == 1)).all():
            raise ValueError("image: an integer array of only 0 and 1 reads as a grey page that is black "
                             "everywhere; pass array.astype(bool) for an ink mask (True is ink)")
    elif numpy.issubdtype(array.dtype, numpy.floating):
        array = numpy.rint(numpy.clip(numpy.nan_to_num(array), 0.0, 1.0) * 255.0).astype(numpy.uint8)
    else:
        raise TypeError("image: a page array holds bools, integers or floats, not %s" % array.dtype)
    grey = numpy.ascontiguousarray(array, dtype=numpy.uint8)
    return _binarise(grey.tobytes(), width, height, 1, threshold), width, height


def _page_bytes(image, width, height, threshold):
    """The page as (packed bytes or bytearray, width, height)."""
    if isinstance(image, (bytes, bytearray, memoryview)):
        if width is None or height is None:
            raise TypeError("image: packed page bytes need width and height")
        return bytes(image), _int32(width, "width"), _int32(height, "height")
    if width is not None or height is not None:
        raise TypeError("width and height are only for packed page bytes")
    if hasattr(image, "mode") and hasattr(image, "tobytes") and hasattr(image, "size"):
        return _from_pil(image, threshold)
    if hasattr(image, "ndim") and hasattr(image, "dtype"):
        return _from_array(image, threshold)
    raise TypeError("image is a file path, a PIL image, a numpy array or packed bytes, not %s"
                    % type(image).__name__)


def _mode(exact, refine):
    """The native mode for exact and refine (see the module's notes on modes)."""
    if exact is not None and not isinstance(exact, bool):
        raise TypeError("exact is True or False, not %r" % (exact,))
    if refine is not None and not isinstance(refine, bool):
        raise TypeError("refine is None (the default: the refined mode), True or False (the exact mode), not %r; "
                        "the module offers every refinement or none" % (refine,))
    if exact is not None and refine is not None and exact == refine:
        raise ValueError("exact=%r and refine=%r contradict each other: pass one of them" % (exact, refine))
    return _native.MODE_EXACT if exact is True or refine is False else _native.MODE_REFINED


def _blocks_of(list_pointer, library):
    """The rectangles of a found list (released here) as Blocks.

    Notes
      1. The page library copies the list's values into an array at once
         (EngBlockPagesListValues), and the Blocks are made from it by
         tuple.__new__ mapped over them: reading each node's fields through
         ctypes cost 0.7 microseconds a rectangle.
    """
    address = ctypes.c_void_p.from_buffer(list_pointer).value
    if not address:
        return []
    pages = _native.pages()
    values = _ZERO * (4 * _LIST_ROOM)
    count = pages.EngBlockPagesListValues(address, values.buffer_info()[0], 4 * _LIST_ROOM)
    if count > _LIST_ROOM:
        values = _ZERO * (4 * count)
        pages.EngBlockPagesListValues(address, values.buffer_info()[0], 4 * count)
    library.ReleaseEngBlock(list_pointer)
    corners = iter(values[:4 * count])
    return list(map(tuple.__new__, itertools.repeat(Block, count), zip(corners, corners, corners, corners)))


# Rectangles a first array of _blocks_of has room for (a page holds a few dozen).
_LIST_ROOM = 256


class Engine:
    """An open engine: the mode and the recognizer, loaded once for many pages.

    recognizer: DEFAULT (the library beside the engine library; a warning
    when there is none, results are then poorer), None (no recognizer) or
    the path of a recognizer library (OSError when it does not serve).
    exact, refine: the mode (see the module's notes; the refined mode by
    default). Use it as a context manager, or call close(); an engine may be
    shared by threads.
    """

    def __init__(self, recognizer=DEFAULT, exact=None, refine=None):
        mode = _mode(exact, refine)
        self._library = _native.engine()
        self._handle = None
        options = _native.EngBlockOptions()
        options.size = ctypes.sizeof(_native.EngBlockOptions)
        options.mode = mode
        if recognizer is DEFAULT:
            options.recognizer = _native.RECOGNIZER_DEFAULT
            self._pages_recognizer = None
        elif recognizer is None:
            options.recognizer = _native.RECOGNIZER_NONE
            self._pages_recognizer = b""
        elif isinstance(recognizer, (str, bytes, os.PathLike)):
            path = os.fsencode(recognizer)
            if not path:
                raise ValueError("recognizer: an empty path; pass None for no recognizer")
            options.recognizer = _native.RECOGNIZER_PATH
            options.recognizerPath = path
            self._pages_recognizer = path
        else:
            raise TypeError("recognizer is engblock.DEFAULT, None or a path, not %s" % type(recognizer).__name__)
        handle = ctypes.c_void_p()
        status = self._library.EngBlockEngineOpen(ctypes.byref(options), ctypes.byref(handle))
        if status == _native.RECOGNIZER_NOT_LOADED:
            raise OSError("%s: cannot load the recognizer library, or it has no CharDistance"
                          % os.fsdecode(recognizer))
        if status != _native.FOUND:
            raise EngBlockError(status, self._library.EngBlockStatusMessage(status).decode())
        self._handle = handle
        self.exact = mode == _native.MODE_EXACT
        self.recognizer = recognizer
        if recognizer is DEFAULT and not self.has_recognizer:
            warnings.warn("no recognizer library beside the engine library; results are poorer without one",
                          RuntimeWarning, stacklevel=2)

    @property
    def has_recognizer(self):
        return bool(self._handle) and self._library.EngBlockEngineHasRecognizer(self._handle) == 1

    def close(self):
        handle, self._handle = self._handle, None
        if handle:
            self._library.EngBlockEngineClose(handle)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def __del__(self):
        if getattr(self, "_handle", None):
            self.close()

    def find(self, image, layout=None, width=None, height=None, threshold=None):
        """The Latin-text rectangles of one page, in the layout's order (see
        the module's notes on pages and layouts); for a file of several pages,
        a list per page.

        width, height: only with packed bytes. threshold: for grey and colour
        pages in memory (grey below it is ink) instead of Otsu's level: a
        level from 1 to 256 as the tool's --threshold. Transparent pixels are
        laid over white paper. Raises EngBlockError with the library's
        message when the call fails, TypeError or ValueError naming the
        argument otherwise.
        """
        if not self._handle:
            raise ValueError("the engine is closed")
        threshold = _threshold(threshold)
        source = None if layout is None else _layout_source(layout)
        if isinstance(image, (str, os.PathLike)):
            if width is not None or height is not None:
                raise TypeError("width and height are only for packed page bytes")
            return self._find_in_file(os.fspath(image), source, threshold)
        if source is not None and source[0] != "hocr":
            rows = _page_rows(image, width, height)
            if rows is None:
                packed, width, height = _page_bytes(image, width, height, threshold)
            records = source[1]._records if source[0] == "prepared" else _Layout(source[1])
            if rows is not None:
                return self._find_covered(rows, records)
            return self._find_with_layout(packed, width, height, records)
        packed, width, height = _page_bytes(image, width, height, threshold)
        if width <= 0 or height <= 0:
            raise EngBlockError(2, self._library.EngBlockStatusMessage(2).decode())
        if len(packed) < (width + 7) // 8 * height:
            raise EngBlockError(4, self._library.EngBlockStatusMessage(4).decode())
        return self._run_page(None, 0, _clear_padding(packed, width, height), width, height,
                              None if source is None else source[1])

    def _engine_find(self, page, records):
        """The open engine's rectangles of an EngBlockPage and its records;
        a status other than found or no Latin text raises."""
        found = ctypes.POINTER(_native.EngBlock)()
        status = self._library.EngBlockEngineFind(self._handle, ctypes.byref(page), records.first,
                                                  ctypes.byref(found))
        if status not in (_native.FOUND, _native.NO_LATIN_TEXT):
            raise EngBlockError(status, self._library.EngBlockStatusMessage(status).decode())
        return _blocks_of(found, self._library)

    def _find_with_layout(self, packed, width, height, records):
        """The page through the open engine, read where it lies (no copy)."""
        page = _native.EngBlockPage()
        page.bits = _address(packed)
        page.byteLength = len(packed)
        page.width = width
        page.height = height
        page.stride = (width + 7) // 8 if width > 0 else 0
        return self._engine_find(page, records)

    def _find_covered(self, rows, records):
        """A page of a byte a pixel through the open engine: only the rows
        the layout's boxes cover packed (EngBlockPagesPackCovered), into the
        thread's page, read by the engine before this thread packs again."""
        table, width, height, zero_is_ink, _kept = rows
        library = _native.pages()
        bits = ctypes.c_void_p()
        size = ctypes.c_size_t()
        error = ctypes.c_void_p()
        if library.EngBlockPagesPackCovered(table, width, height, 1 if zero_is_ink else 0, records.first,
                                            ctypes.byref(bits), ctypes.byref(size), ctypes.byref(error)) != 0:
            raise EngBlockError(None, "image: " + _native.take_text(library, error))
        page = _native.EngBlockPage(bits.value, size.value, width, height, (width + 7) // 8)
        return self._engine_find(page, records)

    def _run_page(self, file, index, packed, width, height, layout_text):
        """One page through the tool's page run (libengblock_pages.so)."""
        library = _native.pages()
        record = ctypes.c_void_p()
        error = ctypes.c_void_p()
        bits = None if packed is None else _address(packed)
        status = library.EngBlockPagesFind(file, index, bits, width, height,
                                           None if layout_text is None else layout_text.encode(),
                                           self._pages_recognizer, 0 if self.exact else 1, ctypes.byref(record),
                                           ctypes.byref(error))
        if status != 0:
            raise EngBlockError(None, _native.take_text(library, error))
        found = json.loads(_native.take_text(library, record))
        return [Block(b["left"], b["top"], b["right"], b["bottom"]) for b in found["blocks"]]

    def _find_in_file(self, path, source, threshold):
        if threshold is not None:
            raise TypeError("threshold is for pages in memory, not for files")
        library = _native.pages()
        name = os.fsencode(path)
        count = ctypes.c_int32(0)
        error = ctypes.c_void_p()
        if library.EngBlockPagesCount(name, ctypes.byref(count), ctypes.byref(error)) != 0:
            raise EngBlockError(None, "image: " + _native.take_text(library, error))
        layout_text = None
        if source is not None:
            if source[0] == "hocr":
                layout_text = source[1]
            elif source[0] == "prepared":
                layout_text = source[1]._records.text
            else:
                layout_text = _check_layout(_layout_json(source[1]), source[1])
        pages = [self._run_page(name, i, None, 0, 0, layout_text) for i in range(count.value)]
        return pages[0] if count.value == 1 else pages


def find(image, layout=None, recognizer=DEFAULT, refine=None, exact=None, width=None, height=None, threshold=None):
    """The one-call form: Engine(recognizer, exact, refine).find(image,
    layout, width, height, threshold) for one page (see Engine and its find)."""
    with Engine(recognizer=recognizer, exact=exact, refine=refine) as engine:
        return engine.find(image, layout, width=width, height=height, threshold=threshold)
