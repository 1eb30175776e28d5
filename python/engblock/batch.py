"""batch.py - page files on a Dask cluster, one task per page.

    batch        the tool's --json record of every page, in input order, or
                 (as_completed=True) as the pages finish; the mode, the
                 recognizer and per-page layouts (JSON or hOCR) as Engine
                 takes them, and a progress display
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
import sys

from . import DEFAULT, _layout_json, _layout_source, _mode, _native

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


def run_page(file, page, layout_json, recognizer, refined=True):
    """One page as the tool runs it: its record (a dict), or {"file", "page", "error"}.

    layout_json: our layout's JSON or an hOCR document's text, or None for
    the automatic layout; recognizer: None (beside the page library), ""
    (none) or a path; refined: the refined mode (the default) or the exact one.
    """
    library = _native.pages()
    record = ctypes.c_void_p()
    error = ctypes.c_void_p()
    status = library.EngBlockPagesFind(os.fsencode(file), page, None, 0, 0,
                                       None if layout_json is None else layout_json.encode(),
                                       None if recognizer is None else os.fsencode(recognizer), 1 if refined else 0,
                                       ctypes.byref(record), ctypes.byref(error))
    if status != 0:
        return {"file": file, "page": page, "error": _native.take_text(library, error)}
    found = json.loads(_native.take_text(library, record))
    # The record's "file" is the name as given: a name that is not UTF-8
    # keeps its bytes (the page library's JSON escapes them as text).
    found["file"] = file
    return found


# glibc's mallopt parameters (malloc.h) and the sizes the worker takes: the
# largest mmap threshold glibc's own adjustment reaches on 64-bit systems, and
# twice that for the trim threshold, as that adjustment sets it.
_M_TRIM_THRESHOLD, _M_MMAP_THRESHOLD = -1, -3
_MMAP_THRESHOLD, _TRIM_THRESHOLD = 32 << 20, 64 << 20
_process_ready = False


def _prepare_process():
    """Once per worker process, before its first page: glibc's thresholds
    for big blocks set as its own adjustment would have set them.

    Notes
      1. Dask's nanny starts every worker with MALLOC_TRIM_THRESHOLD_ set
         (65536 by default), and glibc turns its adjustment of the mmap and
         trim thresholds off once either is set. Every block over 128 KiB
         of a page's run (its images, a few MiB each at 300 dpi) is then
         mapped, faulted in page by page and unmapped again, and the memory
         given back after each page is faulted in again by the next: a page
         took 21 ms in a worker against 13-14 ms in a plain process.
      2. The thresholds are the most glibc's adjustment goes to on 64-bit
         systems (an mmap threshold of 32 MiB, a trim threshold twice the
         mmap one, as the adjustment sets it): a worker keeps up to that
         much free memory for its next page instead of returning it. Only a
         process started with MALLOC_TRIM_THRESHOLD_ is changed, never one
         whose MALLOC_MMAP_THRESHOLD_ was chosen by hand.
    """
    global _process_ready
    if _process_ready:
        return
    _process_ready = True
    if "MALLOC_TRIM_THRESHOLD_" not in os.environ or "MALLOC_MMAP_THRESHOLD_" in os.environ:
        return
    try:
        mallopt = ctypes.CDLL(None).mallopt
    except AttributeError:
        return
    mallopt.restype = ctypes.c_int
    mallopt.argtypes = [ctypes.c_int, ctypes.c_int]
    mallopt(_M_MMAP_THRESHOLD, _MMAP_THRESHOLD)
    mallopt(_M_TRIM_THRESHOLD, _TRIM_THRESHOLD)


def run_page_as_named(name, path, page, layout_json, recognizer, refined=True):
    """run_page on path, its record's "file" set to name.

    Notes
      1. A worker may run in another folder than the caller, or on another
         machine that mounts the pages at the same place: it is sent the
         absolute path, and the record still names the file as the caller
         gave it, as the tool's own record does. A failure's message names
         the absolute path, the one that was opened.
      2. The worker's process is readied for pages first (_prepare_process).
    """
    _prepare_process()
    record = run_page(path, page, layout_json, recognizer, refined)
    record["file"] = name
    return record


def _in_completion_order(records, tasks):
    """(slot, record) for each slot of records as it is ready: the records
    made without a task first, then each page of tasks (its slot's
    (future, file, page)) as it finishes."""
    import distributed

    yield from ((slot, record) for slot, record in enumerate(records) if slot not in tasks)
    slot_of = {task[0].key: slot for slot, task in tasks.items()}
    for future, result in distributed.as_completed([task[0] for task in tasks.values()], with_results=True,
                                                   raise_errors=False):
        slot = slot_of[future.key]
        yield slot, _outcome(future, result, *tasks[slot][1:])


def _completed_on_address(address, pages, options):
    """batch(as_completed=True) on a client of its own to address, open until the last record."""
    import distributed

    with distributed.Client(address) as own:
        yield from batch(pages, client=own, as_completed=True, **options)


def _layout_text(layout):
    """The text a worker is sent for a layout given in any form Engine.find
    takes (an object, a JSON or hOCR file, hOCR text), or None."""
    if layout is None:
        return None
    kind, value = _layout_source(layout)
    if kind == "prepared":
        return value._records.text
    return value if kind == "hocr" else _layout_json(value)


def _templated(template, file, page):
    """The layout file of a page by a name template: {name} is the file's
    name without its extension, {page} the page's index in its file; a
    relative template is taken from the page's own folder."""
    stem = os.path.splitext(os.path.basename(file))[0]
    path = template.replace("{name}", stem).replace("{page}", str(page))
    return path if os.path.isabs(path) else os.path.join(os.path.dirname(os.path.abspath(file)), path)


def _page_layout(layouts, file, page):
    """The layout text of one page, or (None, reason) when it cannot be read."""
    if layouts is None:
        return None, None
    if isinstance(layouts, str):
        path = _templated(layouts, file, page)
        if not os.path.exists(path):
            return None, "%s: page %d: no layout file %s" % (file, page, path)
        layout = path
    else:
        layout = layouts.get(file)
    try:
        return _layout_text(layout), None
    except (TypeError, ValueError) as error:
        return None, "%s: page %d: %s" % (file, page, error)


class _Progress:
    """A line on standard error counting the pages done, or the caller's
    callable(done, total)."""

    def __init__(self, shown, total):
        self.shown = shown
        self.total = total
        self.done = 0

    def step(self):
        self.done += 1
        if callable(self.shown):
            self.shown(self.done, self.total)
        elif self.shown:
            sys.stderr.write("\rengblock.batch: %d of %d pages" % (self.done, self.total))
            if self.done == self.total:
                sys.stderr.write("\n")
            sys.stderr.flush()


def _counted(records, progress):
    for record in records:
        progress.step()
        yield record


def batch(pages, layouts=None, client=None, recognizer=DEFAULT, as_completed=False, exact=None, refine=None,
          progress=False):
    """The records of every page of pages (files and folders), in order.

    layouts: None (the tool's automatic layout for every page); a mapping
    from a page file (as given or listed) to its layout, in any form
    Engine.find takes (a dict, a JSON or hOCR file, hOCR text), pages
    without one getting the automatic layout; or a name template such as
    '{name}.{page}.json' or 'layouts/{name}.hocr' ({name}: the file's name
    without its extension, {page}: the page's index in its file; relative
    to the page's folder), a page whose file is missing giving an error
    record. client: a distributed.Client, a scheduler's address, or None
    for the client in use. recognizer: DEFAULT (beside
    libengblock_pages.so), None (none) or a library path. exact, refine: the
    mode, as Engine takes them (the refined mode by default). as_completed:
    a generator of the records as the pages finish (each names its file and
    page) instead of the list in input order. progress: True shows the
    pages done on standard error; a callable is called with (done, total)
    after each page.
    Notes
      1. The pages of a file are counted here, once, so that every page is
         its own task; a file that cannot be counted is one failed record.
      2. A layout given by path or template is read here, so the workers
         need not see the layout files, only the pages.
      3. The pages are sent by absolute path (run_page_as_named): a worker
         started in another folder opens the same files.
      4. A page too large for the page library's budget is refused before
         it is decoded (an error record, the worker unharmed); a task that
         fails all the same (Dask gives up after its workers die running
         it) is that page's error record, and every other page's record is
         still returned.
      5. Every page goes to the scheduler in one client.map and, without
         as_completed or progress, the records come back in one gather: a
         submit and a result() per page cost the client over 1 ms each, a
         page, while a page's run in a worker takes 13 ms (A4, 300 dpi).
    """
    import distributed

    refined = _mode(exact, refine) == _native.MODE_REFINED
    if isinstance(client, str):
        options = {"layouts": layouts, "recognizer": recognizer, "exact": exact, "refine": refine,
                   "progress": progress}
        if as_completed:
            return _completed_on_address(client, pages, options)
        with distributed.Client(client) as own:
            return batch(pages, client=own, **options)
    if client is None:
        client = distributed.get_client()
    if recognizer is DEFAULT:
        recognizer_arg = None
    elif recognizer is None:
        recognizer_arg = ""
    elif isinstance(recognizer, (str, bytes, os.PathLike)):
        recognizer_arg = os.fsdecode(recognizer)
    else:
        raise TypeError("recognizer is engblock.DEFAULT, None or a path, not %s" % type(recognizer).__name__)
    if layouts is not None and not isinstance(layouts, (str, dict)) and not hasattr(layouts, "get"):
        raise TypeError("layouts is a mapping from page files to layouts or a name template, not %s"
                        % type(layouts).__name__)
    records = []
    sent = []
    for file in list_pages(pages):
        count, failure = _count(file)
        if count is None:
            records.append({"file": file, "page": 0, "error": failure})
            continue
        for page in range(count):
            layout, failure = _page_layout(layouts, file, page)
            if failure is not None:
                records.append({"file": file, "page": page, "error": failure})
                continue
            sent.append((len(records), file, page, layout))
            records.append(None)
    futures = client.map(run_page_as_named, [s[1] for s in sent], [os.path.abspath(s[1]) for s in sent],
                         [s[2] for s in sent], [s[3] for s in sent], [recognizer_arg] * len(sent),
                         [refined] * len(sent), pure=False) if sent else []
    tasks = {slot: (future, file, page) for future, (slot, file, page, _) in zip(futures, sent)}
    shown = _Progress(progress, len(records))
    if as_completed:
        return _counted((record for _, record in _in_completion_order(records, tasks)), shown)
    if progress:
        for slot, record in _in_completion_order(records, tasks):
            records[slot] = record
            shown.step()
        return records
    distributed.wait(futures)
    finished = [slot for slot, task in tasks.items() if task[0].status == "finished"]
    for slot, record in zip(finished, client.gather([tasks[slot][0] for slot in finished]) if finished else []):
        records[slot] = record
    for slot, task in tasks.items():
        if records[slot] is None:
            records[slot] = _outcome(task[0], None, task[1], task[2])
    return records


def _outcome(future, result, file, page):
    """A finished page task's record (result, when it was fetched); a task
    that failed (Dask's KilledWorker after its workers died running it, say)
    as the page's error record."""
    if future.status != "error":
        return result if result is not None else future.result()
    error = future.exception()
    return {"file": file, "page": page, "error": "%s: page %d: the task failed: %s: %s"
            % (file, page, type(error).__name__, error)}
