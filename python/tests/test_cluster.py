"""engblock.batch on a cluster started as a user starts one: `dask scheduler`
and two `dask worker` processes on 127.0.0.1, in folders of their own. One
worker is killed while it holds tasks; every page still comes back once,
with the records of a one-process run of the tool.

Every process is started here and ended here, at the latest by a watchdog
after WATCHDOG seconds (before CTest's timeout), so that none outlives a
hung test; should the test itself be killed, the scheduler ends once idle
and the workers once it is gone.
"""
import collections
import contextlib
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import threading

import pytest

distributed = pytest.importorskip("distributed")

import engblock.batch
from conftest import PAGES, example, tool

START_TIMEOUT = 60
WATCHDOG = 110


def free_port():
    with contextlib.closing(socket.socket()) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def dask_command(*args):
    """`dask ARGS...` run by this Python, which imports the module."""
    return [sys.executable, "-m", "dask", *args]


@contextlib.contextmanager
def started(command, cwd, env):
    """A process of command in cwd (its messages in cwd/log), ended on leaving."""
    with open(os.path.join(cwd, "log"), "w") as log:
        process = subprocess.Popen(command, cwd=cwd, env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        try:
            yield process
        finally:
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


@pytest.fixture
def cluster(tmp_path):
    """(scheduler address, {name: worker process}) of a scheduler and two
    one-thread workers that take tasks eagerly: every task is placed on a
    worker as soon as it is submitted, so a killed worker holds many."""
    module_folder = os.path.dirname(os.path.dirname(os.path.abspath(engblock.__file__)))
    env = dict(os.environ, DASK_DISTRIBUTED__SCHEDULER__WORKER_SATURATION="inf", PYTHONDONTWRITEBYTECODE="1",
               PYTHONPATH=module_folder)
    address = "tcp://127.0.0.1:%d" % free_port()
    folders = {name: tmp_path / name for name in ("scheduler", "worker-1", "worker-2")}
    for folder in folders.values():
        folder.mkdir()
    with contextlib.ExitStack() as stack:
        scheduler = stack.enter_context(started(dask_command(
            "scheduler", "--host", "127.0.0.1", "--port", address.rsplit(":", 1)[1], "--no-dashboard",
            "--idle-timeout", str(WATCHDOG)), folders["scheduler"], env))
        workers = {}
        for name in ("worker-1", "worker-2"):
            process = stack.enter_context(started(dask_command(
                "worker", address, "--name", name, "--nthreads", "1", "--no-nanny", "--host", "127.0.0.1",
                "--worker-port", str(free_port()), "--no-dashboard", "--death-timeout", "60"), folders[name], env))
            workers[name] = process
        processes = [scheduler, *workers.values()]
        watchdog = threading.Timer(WATCHDOG, lambda: [process.kill() for process in processes])
        watchdog.daemon = True
        watchdog.start()
        stack.callback(watchdog.cancel)
        yield address, workers


def test_a_killed_worker_loses_no_page(cluster, tmp_path, monkeypatch):
    address, workers = cluster
    # Relative names, from a folder neither worker runs in.
    monkeypatch.chdir(tmp_path)
    os.mkdir("pages")
    for copy in range(4):
        for name in PAGES:
            shutil.copy(example(name, ".pbm"), "pages/%s.%d.pbm" % (name, copy))
        shutil.copy(example("scan-zh", ".png"), "pages/scan-zh.%d.png" % copy)
    one_process = [json.loads(line) for line in tool("pages", "-j", "1", "--json").splitlines()]
    expected = {(record["file"], record["page"]): record for record in one_process}
    assert len(expected) == len(one_process) == 32 and not any("error" in record for record in one_process)

    with distributed.Client(address, timeout=START_TIMEOUT) as observer:
        observer.wait_for_workers(2, timeout=START_TIMEOUT)
        names = {worker: info["name"] for worker, info in observer.scheduler_info()["workers"].items()}
        assert sorted(names.values()) == sorted(workers)

        received = []
        held = []
        for record in engblock.batch.batch("pages", client=address, as_completed=True):
            received.append(record)
            if len(received) == 3:
                # The scheduler's view: the worker with the most tasks placed on it goes.
                victim, keys = max(observer.processing().items(), key=lambda item: len(item[1]))
                held = list(keys)
                workers[names[victim]].kill()
                workers[names[victim]].wait()
        assert len(held) >= 2, "the killed worker held %d tasks" % len(held)
        assert list(observer.scheduler_info()["workers"]) == [worker for worker in names if worker != victim]

    counts = collections.Counter((record["file"], record["page"]) for record in received)
    assert counts == collections.Counter(list(expected)), "pages missing or repeated"
    assert {(record["file"], record["page"]): record for record in received} == expected
