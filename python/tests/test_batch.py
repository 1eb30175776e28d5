"""engblock.batch on a LocalCluster of two worker processes: the tool's
--json records, in input order, a failing page reported by name."""
import json
import shutil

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
