"""engblock.batch on a LocalCluster of two worker processes: the tool's
--json records, in input order, a failing page reported by name."""
import json
import os
import shutil
import struct

import pytest

distributed = pytest.importorskip("distributed")

import engblock.batch
from conftest import example, tool


@pytest.fixture(scope="module")
def client():
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None,
                                  silence_logs=40) as cluster, distributed.Client(cluster) as c:
        yield c


def test_pages_with_and_without_layouts_give_the_tools_records(client, tmp_path):
    folder = tmp_path / "scans"
    folder.mkdir()
    shutil.copy(example("page-ko", ".pbm"), folder / "a.pbm")
    shutil.copy(example("scan-zh", ".png"), folder / "b.png")
    (folder / "c.png").write_bytes(b"not an image")
    (folder / "notes.txt").write_text("not a page")
    given = example("page-zh", ".pbm")
    layout = example("page-zh", ".layout.json")

    records = engblock.batch.batch([str(folder), given], layouts={given: layout}, client=client)

    automatic = [json.loads(line) for line in tool(str(folder / "a.pbm"), str(folder / "b.png"), "--json").splitlines()]
    with_layout = [json.loads(line) for line in tool(given, "--layout", layout, "--json").splitlines()]
    assert [r["file"] for r in records] == [str(folder / n) for n in ("a.pbm", "b.png", "c.png")] + [given]
    assert records[:2] == automatic
    assert records[3] == with_layout[0]
    assert records[2]["file"].endswith("c.png") and "c.png" in records[2]["error"]
    assert records[0]["blocks"] and records[3]["blocks"]

    # A layout as a value gives the same record as the file.
    again = engblock.batch.batch([given], layouts={given: json.load(open(layout))}, client=client.scheduler.address)
    assert again == with_layout


def tiff(width, height, bits, strip_bytes, data=b""):
    """A little-endian one-page TIFF: one uncompressed strip of strip_bytes
    declared, data after the directory."""
    entries = [(256, 4, width), (257, 4, height), (258, 3, bits), (259, 3, 1), (262, 3, 1), (273, 4, 0),
               (277, 3, 1), (278, 4, height), (279, 4, strip_bytes)]
    start = 8 + 2 + 12 * len(entries) + 4
    directory = struct.pack("<H", len(entries))
    for tag, kind, value in entries:
        value = start if tag == 273 else value
        directory += struct.pack("<HHI", tag, kind, 1) + (struct.pack("<HH", value, 0) if kind == 3
                                                           else struct.pack("<I", value))
    return b"II*\0" + struct.pack("<I", 8) + directory + struct.pack("<I", 0) + data


def test_a_bomb_page_on_memory_limited_workers_is_one_error_record(tmp_path):
    """A 138-byte TIFF declaring 46340 x 46340 grey pixels (2 GiB decoded)
    among good pages, on workers limited to 1 GB resident: the bomb is one
    error record, every other page's record comes back."""
    folder = tmp_path / "in"
    folder.mkdir()
    (folder / "bomb.tif").write_bytes(tiff(46340, 46340, 8, 46340 * 46340, bytes(16)))
    for name in ("a", "c", "d"):
        shutil.copy(example("page-ko", ".pbm"), folder / (name + ".pbm"))
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, memory_limit="1GB",
                                  dashboard_address=None, silence_logs=50) as cluster, \
            distributed.Client(cluster) as limited:
        records = engblock.batch.batch([str(folder)], client=limited)
    assert [os.path.basename(r["file"]) for r in records] == ["a.pbm", "bomb.tif", "c.pbm", "d.pbm"]
    assert "error" in records[1] and "MiB" in records[1]["error"], records[1]
    assert all(r.get("blocks") for r in records[:1] + records[2:])


def test_names_that_are_not_utf8_are_read_as_bytes(client, tmp_path):
    folder = os.fsencode(str(tmp_path / "in"))
    os.mkdir(folder)
    shutil.copy(example("page-ko", ".pbm"), os.path.join(folder, b"good.pbm"))
    shutil.copy(example("page-ko", ".pbm"), os.path.join(folder, b"caf\xe9.pbm"))
    (tmp_path / "in" / "bad.png").write_bytes(b"not an image")
    records = engblock.batch.batch([folder], client=client)
    assert engblock.batch.batch([os.fsdecode(folder)], client=client) == records
    assert len(records) == 3
    names = [os.fsencode(r["file"]) if "error" in r else None for r in records]
    assert [bool(r.get("blocks")) for r in records] == [False, True, True], records
    assert names[0].endswith(b"bad.png")
    assert records[1]["page"] == 0 and records[2]["page"] == 0
    odd = os.path.join(folder, b"caf\xe9.pbm")
    assert os.fsencode(engblock.batch.run_page(odd, 0, None, "")["file"]) == odd
    assert os.fsencode(engblock.batch.run_page(os.fsdecode(odd), 0, None, "")["file"]) == odd


def test_modes_templates_of_json_and_hocr_and_progress(client, tmp_path):
    """The mode as Engine takes it; layouts by a name template (a JSON file
    for one page, an hOCR file for the other, a missing one an error
    record); progress called once a page."""
    from test_engine import hocr_of

    folder = tmp_path / "in"
    folder.mkdir()
    for name in ("page-ko", "page-zh"):
        shutil.copy(example(name, ".pbm"), folder / (name + ".pbm"))
    shutil.copy(example("page-ko", ".layout.json"), folder / "page-ko.0.layout")
    layout = json.load(open(example("page-zh", ".layout.json")))
    (folder / "page-zh.0.layout").write_text(hocr_of(layout, 1240, 1754))
    pages = [str(folder / "page-ko.pbm"), str(folder / "page-zh.pbm")]
    expected = [json.loads(tool(page, "--layout", str(folder / (os.path.basename(page)[:-4] + ".0.layout")),
                                "--json", *mode)) for mode in ((), ("--exact",)) for page in pages]
    seen = []
    refined = engblock.batch.batch(pages, layouts="{name}.{page}.layout", client=client,
                                   progress=lambda done, total: seen.append((done, total)))
    exact = engblock.batch.batch(pages, layouts="{name}.{page}.layout", client=client, exact=True)
    assert refined + exact == expected
    assert refined != exact
    assert seen == [(1, 2), (2, 2)]
    missing = engblock.batch.batch(pages, layouts="{name}.{page}.json", client=client, refine=False)
    assert all("no layout file" in r["error"] for r in missing)
    with pytest.raises(ValueError, match="contradict"):
        engblock.batch.batch(pages, client=client, exact=True, refine=True)


def _failing_run_page(file, page, layout_json, recognizer, refined=True):
    if file.endswith("b.pbm"):
        raise RuntimeError("no page for you")
    return _real_run_page(file, page, layout_json, recognizer, refined)


def _fail_page_b(restore=False):
    """In a worker: run_page raises for b.pbm (or is itself again)."""
    global _real_run_page
    if restore:
        engblock.batch.run_page = _real_run_page
    else:
        _real_run_page = engblock.batch.run_page
        engblock.batch.run_page = _failing_run_page


def test_a_task_that_raises_is_its_pages_error_record(client, tmp_path):
    """Every way of taking the records back (one gather, progress,
    as_completed) gives a page whose task raised as its error record, in
    its place, and every other page's record."""
    for name in ("a", "b", "c"):
        shutil.copy(example("page-ko", ".pbm"), tmp_path / (name + ".pbm"))
    good = engblock.batch.batch([str(tmp_path / "a.pbm")], client=client)[0]
    client.run(_fail_page_b)
    try:
        listed = engblock.batch.batch([str(tmp_path)], client=client)
        shown = engblock.batch.batch([str(tmp_path)], client=client, progress=lambda done, total: None)
        completed = sorted(engblock.batch.batch([str(tmp_path)], client=client, as_completed=True),
                           key=lambda record: record["file"])
    finally:
        client.run(_fail_page_b, restore=True)
    for records in (listed, shown, completed):
        assert [os.path.basename(r["file"]) for r in records] == ["a.pbm", "b.pbm", "c.pbm"]
        assert records[0] == good and records[2] == dict(good, file=str(tmp_path / "c.pbm"))
        assert "the task failed: RuntimeError: no page for you" in records[1]["error"], records[1]
