"""batch.py - page files on a Dask cluster, one task per page.

    batch        the tool's --json record of every page, in input order, or
                 (as_completed=True) as the pages finish
    list_pages   the files a folder stands for, as the tool lists them
    run_page     one page in a worker: the tool's own page run (libengblock_pages.so)
    run_page_as_named   run_page on a file by its absolute path, the record
                 naming it as given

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

__all__ = ["batch", "list_pages", "run_page", "run_page_as_named"]

def list_pages(inputs):
    """Files in the order the tool takes them, listed by the tool's own code
    (libengblock_pages.so): a folder stands for its image files (by
    extension, hidden ones left out, not its subfolders), by name."""
    if isinstance(inputs, (str, bytes, os.PathLike)):
        inputs = [inputs]
    given = [os.fsencode(item) for item in inputs]
    library = _native.pages()
    names = (ctypes.c_char_p * max(len(given), 1))(*given)
    files = ctypes.c_void_p()
    length = ctypes.c_size_t(0)
    error = ctypes.c_void_p()
    if library.EngBlockPagesList(names, len(given), ctypes.byref(files), ctypes.byref(length),
                                 ctypes.byref(error)) != 0:
        raise OSError(_native.take_text(library, error))
    try:
        listed = ctypes.string_at(files.value, length.value) if length.value else b""
    finally:
        library.EngBlockPagesFree(files.value)
    return [os.fsdecode(name) for name in listed.split(b"\0")[:-1]]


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


def run_page_as_named(name, path, page, layout_json, recognizer):
    """run_page on path, its record's "file" set to name.

    Notes
      1. A worker may run in another folder than the caller, or on another
         machine that mounts the pages at the same place: it is sent the
         absolute path, and the record still names the file as the caller
         gave it, as the tool's own record does. A failure's message names
         the absolute path, the one that was opened.
    """
    record = run_page(path, page, layout_json, recognizer)
    record["file"] = name
    return record


def _in_completion_order(slots):
    """The records of slots ((future, file, page), and records made without a task) as
    they are ready: those without a task first, then each page as it finishes."""
    import distributed

    tasks = {slot[0]: slot for slot in slots if isinstance(slot, tuple)}
    yield from (slot for slot in slots if not isinstance(slot, tuple))
    for future in distributed.as_completed(list(tasks)):
        yield _outcome(*tasks[future])


def _completed_on_address(address, pages, layouts, recognizer):
    """batch(as_completed=True) on a client of its own to address, open until the last record."""
    import distributed

    with distributed.Client(address) as own:
        yield from batch(pages, layouts, own, recognizer, as_completed=True)


def _layout_text(layout):
    if layout is None:
        return None
    if isinstance(layout, dict):
        return json.dumps(layout)
    with open(layout, encoding="utf-8") as stream:
        return stream.read()


def batch(pages, layouts=None, client=None, recognizer=DEFAULT, as_completed=False):
    """The records of every page of pages (files and folders), in order.

    layouts: None, or a mapping from a page file (as given or listed) to its
    layout (a dict, or the path of a layout file); pages without one get the
    tool's automatic layout. client: a distributed.Client, a scheduler's
    address, or None for the client in use. recognizer: DEFAULT (beside
    libengblock_pages.so), None (none) or a library path. as_completed:
    a generator of the records as the pages finish (each names its file and
    page) instead of the list in input order.
    Notes
      1. The pages of a file are counted here, once, so that every page is
         its own task; a file that cannot be counted is one failed record.
      2. A layout given by path is read here, so the workers need not see
         the layout files, only the pages.
      3. The pages are sent by absolute path (run_page_as_named): a worker
         started in another folder opens the same files.
      4. A page too large for the page library's budget is refused before
         it is decoded (an error record, the worker unharmed); a task that
         fails all the same (Dask gives up after its workers die running
         it) is that page's error record, and every other page's record is
         still returned.
    """
    import distributed

    if isinstance(client, str):
        if as_completed:
            return _completed_on_address(client, pages, layouts, recognizer)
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
            slots.append((client.submit(run_page_as_named, file, os.path.abspath(file), page, layout,
                                        recognizer_arg, pure=False), file, page))
    if as_completed:
        return _in_completion_order(slots)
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
