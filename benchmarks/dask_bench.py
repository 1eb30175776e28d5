#!/usr/bin/python3
"""dask_bench.py - engblock.batch on a local Dask cluster against the tool's
-j on the same pages (outside CI; it takes about a minute).

    usage: ENGBLOCK_LIBRARY=BUILD/bin/libengblock.so PYTHONPATH=python \\
           /usr/bin/python3 benchmarks/dask_bench.py BUILD/bin/engblock BUILD/pages [PAGES]

PAGES (default 100) A4 pages at 300 dpi, the six of make_pages.py in turn
(symbolic links in a temporary folder), each with the tool's automatic
layout (binarised, straightened, found) in the default mode:
    tool -j 2, tool -j 4     `engblock FOLDER --json -j N`, wall time
    dask 2 x 1, dask 2 x 2   engblock.batch(FOLDER) on a LocalCluster of two
                             worker processes of 1 and 2 threads, the
                             scheduler's queuing off (worker-saturation inf:
                             pages of milliseconds); the cluster is started
                             and warmed up (two pages) before the clock starts
and pages per second of each, with the ratios the targets name. The
records of every run are checked to be the tool's.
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


def main():
    tool, pages = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 100
    cpu = open("/proc/cpuinfo").read().split("model name")[1].split("\n")[0].strip(" :\t")
    print("nproc %d; %s; %d pages" % (os.cpu_count(), cpu, count))
    with tempfile.TemporaryDirectory(prefix="engblock-dask-") as folder:
        for i in range(count):
            name = A4[i % len(A4)]
            os.symlink(os.path.join(os.path.abspath(pages), name + ".pbm"), os.path.join(folder, "%03d-%s.pbm" % (i, name)))
        rate = {}
        expected = None
        for jobs in (2, 4):
            start = time.perf_counter()
            out = subprocess.run([tool, folder, "--json", "-j", str(jobs)], capture_output=True, text=True, check=True)
            seconds = time.perf_counter() - start
            rate["tool -j %d" % jobs] = count / seconds
            expected = [json.loads(line) for line in out.stdout.splitlines()]
            print("tool -j %d: %.2f s, %.1f pages/s" % (jobs, seconds, count / seconds))
        # Pages take milliseconds: the scheduler sends every task at once
        # instead of queuing them until a thread is free (a round trip per page).
        dask.config.set({"distributed.scheduler.worker-saturation": float("inf")})
        for threads in (1, 2):
            with distributed.LocalCluster(n_workers=2, threads_per_worker=threads, processes=True,
                                          dashboard_address=":0", silence_logs=40) as cluster, \
                    distributed.Client(cluster) as client:
                first = sorted(os.listdir(folder))[:2]
                engblock.batch.batch([os.path.join(folder, f) for f in first], client=client)
                start = time.perf_counter()
                records = engblock.batch.batch([folder], client=client)
                seconds = time.perf_counter() - start
            assert [dict(r, file=os.path.basename(r["file"])) for r in records] == \
                [dict(r, file=os.path.basename(r["file"])) for r in expected], "the batch's records differ from the tool's"
            rate["dask 2 x %d" % threads] = count / seconds
            print("dask 2 workers x %d threads: %.2f s, %.1f pages/s" % (threads, seconds, count / seconds))
        print("dask 2 x 1 / tool -j 2: %.2f" % (rate["dask 2 x 1"] / rate["tool -j 2"]))
        print("dask 2 x 2 / tool -j 4: %.2f (target at least 0.8)" % (rate["dask 2 x 2"] / rate["tool -j 4"]))


if __name__ == "__main__":
    main()
