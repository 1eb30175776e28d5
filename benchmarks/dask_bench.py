#!/usr/bin/python3
"""dask_bench.py - engblock.batch on a local Dask cluster against the tool's
-j on the same pages (outside CI; it takes about a minute).

    usage: ENGBLOCK_LIBRARY=BUILD/bin/libengblock.so PYTHONPATH=python \\
           /usr/bin/python3 benchmarks/dask_bench.py BUILD/bin/engblock BUILD/pages [PAGES [RUNS]]

PAGES (default 100) A4 pages at 300 dpi, the six of make_pages.py in turn
(symbolic links in a temporary folder), each with the tool's automatic
layout (binarised, straightened, found) in the default mode; the best of
RUNS (default 3) of each:
    tool -j 2, tool -j 4   `engblock FOLDER --json -j N`: the process, its
                           start and its end included
    dask 2 x 1, dask 2 x 2 engblock.batch(FOLDER) on a LocalCluster of two
                           worker processes of 1 and 2 threads
    2 x 2, a submit and a result() per page, Dask's malloc settings
                           the same pages as batch sent them before it used
                           client.map and one gather, on workers whose
                           malloc batch has not retuned (see
                           batch._prepare_process)
    2 x 2, client.map and one gather, Dask's malloc settings
                           the same, sent as batch sends them
and pages per second of each, with the ratios the targets name. A Dask run
counts the batch call on a started cluster (its scheduler in this process,
as LocalCluster runs it) whose every worker thread has run a page: listing
and counting the pages, sending them, their runs and the records coming
back; not the cluster's start nor the workers' first imports. The
scheduler's queuing is off (worker-saturation inf: pages of milliseconds).
The records of every run are checked to be the tool's.
"""
import json
import os
import subprocess
import sys
import tempfile
import time

import dask
import distributed

import engblock.batch

A4 = ["a4-zh-1col", "a4-zh-2col", "a4-ja-1col", "a4-ja-2col", "a4-ko-1col", "a4-ko-2col"]


def run_page_named(name, path, page, layout_json, recognizer, refined):
    """A page task that leaves the worker's malloc as Dask set it."""
    record = engblock.batch.run_page(path, page, layout_json, recognizer, refined)
    record["file"] = name
    return record


def per_page(client, files):
    """Pages sent as batch sent them before: a submit and a result() each."""
    futures = [client.submit(run_page_named, f, f, 0, None, None, True, pure=False) for f in files]
    distributed.wait(futures)
    return [future.result() for future in futures]


def mapped(client, files):
    futures = client.map(run_page_named, files, files, [0] * len(files), [None] * len(files), [None] * len(files),
                         [True] * len(files), pure=False)
    return client.gather(futures)


def best(runs, call):
    seconds, result = None, None
    for _ in range(runs):
        start = time.perf_counter()
        result = call()
        elapsed = time.perf_counter() - start
        seconds = elapsed if seconds is None else min(seconds, elapsed)
    return seconds, result


def main():
    tool, pages = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 100
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 3
    cpu = open("/proc/cpuinfo").read().split("model name")[1].split("\n")[0].strip(" :\t")
    print("nproc %d; %s; %d pages, best of %d runs" % (os.cpu_count(), cpu, count, runs))
    with tempfile.TemporaryDirectory(prefix="engblock-dask-") as folder:
        for i in range(count):
            name = A4[i % len(A4)]
            os.symlink(os.path.join(os.path.abspath(pages), name + ".pbm"), os.path.join(folder, "%03d-%s.pbm" % (i, name)))
        files = [os.path.join(folder, f) for f in sorted(os.listdir(folder))]
        rate = {}
        expected = None

        def report(label, seconds, records):
            given = [dict(r, file=os.path.basename(r["file"])) for r in records]
            assert given == [dict(r, file=os.path.basename(r["file"])) for r in expected], \
                "%s: the records differ from the tool's" % label
            rate[label] = count / seconds
            print("%-58s %6.2f s %7.1f pages/s" % (label, seconds, count / seconds))

        for jobs in (2, 4):
            seconds, out = best(runs, lambda: subprocess.run([tool, folder, "--json", "-j", str(jobs)],
                                                             capture_output=True, text=True, check=True))
            expected = [json.loads(line) for line in out.stdout.splitlines()]
            report("tool -j %d" % jobs, seconds, expected)
        dask.config.set({"distributed.scheduler.worker-saturation": float("inf")})

        def cluster(threads):
            return distributed.LocalCluster(n_workers=2, threads_per_worker=threads, processes=True,
                                            dashboard_address=":0", silence_logs=40)

        with cluster(2) as started, distributed.Client(started) as client:
            per_page(client, files[:8])
            report("dask 2 x 2, a submit and a result() per page, Dask's malloc", *best(runs, lambda: per_page(client, files)))
            report("dask 2 x 2, client.map and one gather, Dask's malloc", *best(runs, lambda: mapped(client, files)))
        for threads in (1, 2):
            with cluster(threads) as started, distributed.Client(started) as client:
                engblock.batch.batch(files[:4 * threads], client=client)
                report("dask 2 x %d, engblock.batch" % threads,
                       *best(runs, lambda: engblock.batch.batch([folder], client=client)))
        print("dask 2 x 1 / tool -j 2: %.2f" % (rate["dask 2 x 1, engblock.batch"] / rate["tool -j 2"]))
        print("dask 2 x 2 / tool -j 4: %.2f (target at least 0.8)" % (rate["dask 2 x 2, engblock.batch"] / rate["tool -j 4"]))


if __name__ == "__main__":
    main()
