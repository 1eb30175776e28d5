"""_native.py - the C libraries under the module, through ctypes.

    engine()        libengblock.so: the open engine, EngBlockFind, EngBlockStatusMessage,
                    ReleaseEngBlock, EngBlockVersion
    pages()         libengblock_pages.so (binarising, packing, layouts into records,
                    page runs as the tool runs them)
    BlockRecord, LineRecord, EngBlock, EngBlockPage, EngBlockOptions   the C records
    LIBRARY_VARIABLE   the environment variable that names the engine library

Where a library is looked for, first found wins:
    1. ENGBLOCK_LIBRARY: the engine library's file; the page library is
       taken from the same folder. A file that does not load is an error,
       never a reason to look elsewhere.
    2. the module's own folder (a copy shipped inside the package);
    3. the system's library path (dlopen's search: LD_LIBRARY_PATH, the
       ld.so cache, /usr/local/lib after a CMake install to /usr/local).
"""
import ctypes
import os
import threading

LIBRARY_VARIABLE = "ENGBLOCK_LIBRARY"
ENGINE_FILE = "libengblock.so"
PAGES_FILE = "libengblock_pages.so"


class LineRecord(ctypes.Structure):
    pass


LineRecord._fields_ = [("reserved0", ctypes.c_int32), ("top", ctypes.c_int32), ("reserved1", ctypes.c_int32),
                       ("bottom", ctypes.c_int32), ("next", ctypes.POINTER(LineRecord))]


class BlockRecord(ctypes.Structure):
    pass


BlockRecord._fields_ = [("reserved0", ctypes.c_uint16), ("skip", ctypes.c_uint16), ("left", ctypes.c_int32),
                        ("reserved1", ctypes.c_int32), ("right", ctypes.c_int32), ("reserved2", ctypes.c_int32),
                        ("lines", ctypes.POINTER(LineRecord)), ("next", ctypes.POINTER(BlockRecord))]


class EngBlock(ctypes.Structure):
    pass


EngBlock._fields_ = [("left", ctypes.c_int32), ("top", ctypes.c_int32), ("right", ctypes.c_int32),
                     ("bottom", ctypes.c_int32), ("next", ctypes.POINTER(EngBlock))]


class EngBlockPage(ctypes.Structure):
    _fields_ = [("bits", ctypes.c_void_p), ("byteLength", ctypes.c_size_t), ("width", ctypes.c_int32),
                ("height", ctypes.c_int32), ("stride", ctypes.c_size_t)]


class EngBlockOptions(ctypes.Structure):
    _fields_ = [("size", ctypes.c_uint32), ("recognizer", ctypes.c_int32), ("recognizerPath", ctypes.c_char_p),
                ("mode", ctypes.c_int32)]


# engblock_native.h
FOUND, NO_LATIN_TEXT = 0, 1
RECOGNIZER_NOT_LOADED = 7
RECOGNIZER_DEFAULT, RECOGNIZER_PATH, RECOGNIZER_NONE = 0, 1, 2
MODE_EXACT, MODE_REFINED = 0, 1
# The longest side of a page the engine takes (kMaxPageSide).
MAX_PAGE_SIDE = 65535

_lock = threading.Lock()
_loaded = {}


def _load(file_name):
    override = os.environ.get(LIBRARY_VARIABLE)
    if override:
        path = override if file_name == ENGINE_FILE else os.path.join(os.path.dirname(override), file_name)
        return ctypes.CDLL(path)
    beside = os.path.join(os.path.dirname(os.path.abspath(__file__)), file_name)
    if os.path.exists(beside):
        return ctypes.CDLL(beside)
    try:
        return ctypes.CDLL(file_name)
    except OSError as error:
        raise OSError("%s not found beside the module nor on the library path; set %s to the engine library's "
                      "file (%s)" % (file_name, LIBRARY_VARIABLE, error)) from None


def engine():
    library = _loaded.get("engine")  # loaded once: read without the lock after that
    if library is not None:
        return library
    with _lock:
        if "engine" not in _loaded:
            library = _load(ENGINE_FILE)
            library.EngBlockFind.restype = ctypes.c_int32
            library.EngBlockFind.argtypes = [ctypes.POINTER(EngBlockPage), ctypes.POINTER(BlockRecord),
                                             ctypes.POINTER(EngBlockOptions), ctypes.POINTER(ctypes.POINTER(EngBlock)),
                                             ctypes.POINTER(ctypes.c_int32)]
            library.EngBlockStatusMessage.restype = ctypes.c_char_p
            library.EngBlockStatusMessage.argtypes = [ctypes.c_int32]
            library.ReleaseEngBlock.restype = ctypes.c_void_p
            library.ReleaseEngBlock.argtypes = [ctypes.POINTER(EngBlock)]
            library.EngBlockEngineOpen.restype = ctypes.c_int32
            library.EngBlockEngineOpen.argtypes = [ctypes.POINTER(EngBlockOptions), ctypes.POINTER(ctypes.c_void_p)]
            library.EngBlockEngineFind.restype = ctypes.c_int32
            # The blocks as an address: a layout's records are made by the page
            # library (EngBlockPagesLayoutRecords) and held by their address.
            library.EngBlockEngineFind.argtypes = [ctypes.c_void_p, ctypes.POINTER(EngBlockPage),
                                                   ctypes.c_void_p, ctypes.POINTER(ctypes.POINTER(EngBlock))]
            library.EngBlockEngineHasRecognizer.restype = ctypes.c_int32
            library.EngBlockEngineHasRecognizer.argtypes = [ctypes.c_void_p]
            library.EngBlockEngineClose.restype = None
            library.EngBlockEngineClose.argtypes = [ctypes.c_void_p]
            library.EngBlockVersion.restype = ctypes.c_char_p
            library.EngBlockVersion.argtypes = []
            _loaded["engine"] = library
        return _loaded["engine"]


def pages():
    library = _loaded.get("pages")
    if library is not None:
        return library
    with _lock:
        if "pages" not in _loaded:
            library = _load(PAGES_FILE)
            library.EngBlockPagesBinarise.restype = ctypes.c_int
            library.EngBlockPagesBinarise.argtypes = [ctypes.c_char_p, ctypes.c_int32, ctypes.c_int32, ctypes.c_int32,
                                                      ctypes.c_size_t, ctypes.c_int32, ctypes.c_void_p,
                                                      ctypes.c_size_t, ctypes.POINTER(ctypes.c_void_p)]
            library.EngBlockPagesPackRows.restype = ctypes.c_int
            library.EngBlockPagesPackRows.argtypes = [ctypes.c_void_p, ctypes.c_int32, ctypes.c_int32, ctypes.c_int32,
                                                      ctypes.c_void_p, ctypes.c_size_t, ctypes.POINTER(ctypes.c_void_p)]
            library.EngBlockPagesPackCovered.restype = ctypes.c_int
            library.EngBlockPagesPackCovered.argtypes = [ctypes.c_void_p, ctypes.c_int32, ctypes.c_int32,
                                                         ctypes.c_int32, ctypes.c_void_p,
                                                         ctypes.POINTER(ctypes.c_void_p),
                                                         ctypes.POINTER(ctypes.c_size_t),
                                                         ctypes.POINTER(ctypes.c_void_p)]
            library.EngBlockPagesCount.restype = ctypes.c_int
            library.EngBlockPagesCount.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_int32),
                                                   ctypes.POINTER(ctypes.c_void_p)]
            library.EngBlockPagesRun.restype = ctypes.c_int
            library.EngBlockPagesRun.argtypes = [ctypes.c_char_p, ctypes.c_int32, ctypes.c_char_p, ctypes.c_char_p,
                                                 ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(ctypes.c_void_p)]
            library.EngBlockPagesFind.restype = ctypes.c_int
            library.EngBlockPagesFind.argtypes = [ctypes.c_char_p, ctypes.c_int32, ctypes.c_void_p, ctypes.c_int32,
                                                  ctypes.c_int32, ctypes.c_char_p, ctypes.c_char_p, ctypes.c_int32,
                                                  ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(ctypes.c_void_p)]
            library.EngBlockPagesList.restype = ctypes.c_int
            library.EngBlockPagesList.argtypes = [ctypes.POINTER(ctypes.c_char_p), ctypes.c_int32,
                                                  ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(ctypes.c_size_t),
                                                  ctypes.POINTER(ctypes.c_void_p)]
            library.EngBlockPagesLayout.restype = ctypes.c_int
            library.EngBlockPagesLayout.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_void_p),
                                                    ctypes.POINTER(ctypes.c_void_p)]
            library.EngBlockPagesLayoutRecords.restype = ctypes.c_int
            library.EngBlockPagesLayoutRecords.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_void_p),
                                                           ctypes.POINTER(ctypes.c_void_p),
                                                           ctypes.POINTER(ctypes.c_void_p)]
            library.EngBlockPagesLayoutMarshal.restype = ctypes.c_int
            library.EngBlockPagesLayoutMarshal.argtypes = [ctypes.c_char_p, ctypes.c_size_t,
                                                           ctypes.POINTER(ctypes.c_void_p),
                                                           ctypes.POINTER(ctypes.c_void_p),
                                                           ctypes.POINTER(ctypes.c_void_p)]
            library.EngBlockPagesLayoutRecordsFree.restype = None
            library.EngBlockPagesLayoutRecordsFree.argtypes = [ctypes.c_void_p]
            library.EngBlockPagesListValues.restype = ctypes.c_size_t
            library.EngBlockPagesListValues.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t]
            library.EngBlockPagesFree.restype = None
            library.EngBlockPagesFree.argtypes = [ctypes.c_void_p]
            _loaded["pages"] = library
        return _loaded["pages"]


def take_text(library, pointer):
    """The C text at pointer (a c_void_p) as str, freed; None for null."""
    if not pointer.value:
        return None
    try:
        return ctypes.string_at(pointer.value).decode("utf-8", "replace")
    finally:
        library.EngBlockPagesFree(pointer.value)
