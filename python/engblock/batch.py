"""batch.py - page files on a Dask cluster, one task per page.

    batch        the tool's --json record of every page, in input order
    list_pages   the files a folder stands for, as the tool lists them
    run_page     one page in a worker: the tool's own page run (libengblock_pages.so)

Each page runs where Dask puts it, through the same C code as
`engblock FILE --json`, so the records are the tool's, byte for byte once
serialised; a page that fails becomes {"file", "page", "error"} and the
others go on, a page whose task Dask gives up on (its workers killed, out
of memory) too. File names go to the C code as bytes (os.fsencode), so a
name that is not UTF-8 is read like any other. The scheduling is Dask's.
"""
import ctypes
import json
import os

from . import DEFAULT, _native

__all__ = ["batch", "list_pages", "run_page"]

IMAGE_EXTENSIONS = {"png", "tif", "tiff", "jpg", "jpeg", "pbm", "pgm", "ppm", "pnm", "bmp", "gif", "webp", "pdf"}


def list_pages(inputs):
    """Files in the order the tool takes them: a folder stands for its image
    files (by extension, hidden ones left out, not its subfolders), by name."""
    if isinstance(inputs, (str, bytes, os.PathLike)):
        inputs = [inputs]
    files = []
    # As str throughout: bytes that are not UTF-8 ride along as surrogates
    # (os.fsdecode) and go back to bytes at the C call.
    for item in map(os.fsdecode, inputs):
        if not os.path.isdir(item):
            files.append(item)
            continue
        prefix = item if item.endswith("/") else item + "/"
        names = sorted(name for name in os.listdir(item)
                       if not name.startswith(".") and name.rsplit(".", 1)[-1].lower() in IMAGE_EXTENSIONS
                       and "." in name)
        files.extend(prefix + name for name in names if not os.path.isdir(prefix + name))
    return files


def _count(file):
    library = _native.pages()
    count = ctypes.c_int32(0)
    error = ctypes.c_void_p()
    if library.EngBlockPagesCount(os.fsencode(file), ctypes.byref(count), ctypes.byref(error)) != 0:
        return None, _native.take_text(library, error)
    return count.value, None


def run_page(file, page, layout_json, recognizer):
    """One page as the tool runs it: its record (a dict), or {"file", "page", "error"}."""
    library = _native.pages()
    record = ctypes.c_void_p()
    error = ctypes.c_void_p()
    status = library.EngBlockPagesRun(os.fsencode(file), page, None if layout_json is None else layout_json.encode(),
                                      None if recognizer is None else recognizer.encode(), ctypes.byref(record),
                                      ctypes.byref(error))
    if status != 0:
        return {"file": file, "page": page, "error": _native.take_text(library, error)}
    return json.loads(_native.take_text(library, record))


def _layout_text(layout):
    if layout is None:
        return None
    if isinstance(layout, dict):
        return json.dumps(layout)
    with open(layout, encoding="utf-8") as stream:
        return stream.read()


def batch(pages, layouts=None, client=None, recognizer=DEFAULT):
    """The records of every page of pages (files and folders), in order.

    layouts: None, or a mapping from a page file (as given or listed) to its
    layout (a dict, or the path of a layout file); pages without one get the
    tool's automatic layout. client: a distributed.Client, a scheduler's
    address, or None for the client in use. recognizer: DEFAULT (beside
    libengblock_pages.so), None (none) or a library path.
    Notes
      1. The pages of a file are counted here, once, so that every page is
         its own task; a file that cannot be counted is one failed record.
      2. A layout given by path is read here, so the workers need not see
         the layout files, only the pages.
      3. A page too large for the page library's budget is refused before
         it is decoded (an error record, the worker unharmed); a task that
         fails all the same (Dask gives up after its workers die running
         it) is that page's error record, and every other page's record is
         still returned.
    """
    import distributed

    if isinstance(client, str):
        with distributed.Client(client) as own:
            return batch(pages, layouts, own, recognizer)
    if client is None:
        client = distributed.get_client()
    recognizer_arg = None if recognizer is DEFAULT else "" if recognizer is None else os.fspath(recognizer)
    layouts = layouts or {}
    slots = []
    for file in list_pages(pages):
        count, failure = _count(file)
        if count is None:
            slots.append({"file": file, "page": 0, "error": failure})
            continue
        layout = _layout_text(layouts.get(file))
        for page in range(count):
            slots.append((client.submit(run_page, file, page, layout, recognizer_arg, pure=False), file, page))
    distributed.wait([slot[0] for slot in slots if isinstance(slot, tuple)])
    return [_outcome(*slot) if isinstance(slot, tuple) else slot for slot in slots]


def _outcome(future, file, page):
    """A finished page task's record; a task that failed (Dask's KilledWorker
    after its workers died running it, say) as the page's error record."""
    if future.status != "error":
        return future.result()
    error = future.exception()
    return {"file": file, "page": page, "error": "%s: page %d: the task failed: %s: %s"
            % (file, page, type(error).__name__, error)}
