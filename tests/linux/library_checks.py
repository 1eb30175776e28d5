#!/usr/bin/env python3
"""library_checks.py - the checks of the Linux libraries and of the installed tree.

    exports       libengblock.so exports exactly its four operations and
                  libengblock_pages.so its four; both carry their SONAME; the
                  engine imports none of the platform names it stands in for
    interpose     a host that defines GlobalAlloc, GlobalLock, GlobalFree and
                  MessageBoxA of its own: the engine never calls them, finds
                  the tool's rectangles, and nothing reaches standard error
    install       cmake --install of the build tree into a folder of its own
    consumer      the C example built against the installed tree, through
                  find_package (--via cmake) or pkg-config (--via pkg-config),
                  loads the installed library through its RPATH (no
                  LD_LIBRARY_PATH, no ldconfig) and finds the tool's rectangles
    installed-tool  the installed tool finds the installed recognizer (same
                  rectangles as the build tree's tool, no warning), and warns
                  when the recognizer is gone
    readme        the README's C and Python examples are the files the tests
                  build and run, word for word
    python-install  pip builds the wheel from the sources without a download
                  (the libraries inside it) and leaves them as they were; a
                  venv of Debian's Python installs it, and there, with
                  nothing set, the README's Python example finds the tool's
                  rectangles and a page run gives the tool's record

The one-block layout the programs take is the first block of page-ko-2 on
which the tool finds rectangles. Exit status: 0 pass, 1 fail.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import time
import zipfile

TIMEOUT = 120

# GetEngBlock is not among them: no Linux host can make its page handle.
ENGINE_EXPORTS = {"ReleaseEngBlock", "EngBlockFind", "EngBlockStatusMessage", "EngBlockEngineOpen",
                  "EngBlockEngineFind", "EngBlockEngineHasRecognizer", "EngBlockEngineClose", "EngBlockVersion"}
PAGES_EXPORTS = {"EngBlockPagesBinarise", "EngBlockPagesCount", "EngBlockPagesRun", "EngBlockPagesList",
                 "EngBlockPagesLayout", "EngBlockPagesFree", "EngBlockPagesFind", "EngBlockPagesPackRows",
                 "EngBlockPagesLayoutRecords", "EngBlockPagesLayoutRecordsFree", "EngBlockPagesPackCovered",
                 "EngBlockPagesLayoutMarshal", "EngBlockPagesListValues"}
PLATFORM_NAMES = {"GlobalAlloc", "GlobalFree", "GlobalLock", "GlobalUnlock", "GlobalSize", "GlobalFlags",
                  "LoadLibraryA", "GetProcAddress", "FreeLibrary", "MessageBoxA", "PlatformModuleDirectory"}


def fail(message):
    print("FAILED: " + message)
    return 1


def run(command, **kwargs):
    kwargs.setdefault("capture_output", True)
    kwargs.setdefault("text", True)
    kwargs.setdefault("timeout", TIMEOUT)
    kwargs.setdefault("stdin", subprocess.DEVNULL)
    return subprocess.run(command, **kwargs)


def dynamic_symbols(library, which):
    """The library's dynamic symbols (nm -D WHICH), without version nodes."""
    return set(symbol_versions(library, which))


def symbol_versions(library, which):
    """{symbol: its version node, or None}; a version node's own entry (an
    absolute symbol of that name) is left out."""
    out = run(["nm", "-D", which, library], check=True).stdout
    versions = {}
    for line in out.splitlines():
        parts = line.split()
        if not parts:
            continue
        name, _, version = parts[-1].partition("@")
        if len(parts) >= 2 and parts[-2] == "A" and not version:
            continue
        versions[name] = version.lstrip("@") or None
    return versions


def soname(library):
    for line in run(["readelf", "-d", library], check=True).stdout.splitlines():
        if "(SONAME)" in line:
            return line.split("[", 1)[1].rstrip("]")
    return None


def check_exports(args):
    errors = []
    for library, expected in ((args.library, ENGINE_EXPORTS), (args.pages, PAGES_EXPORTS)):
        name = os.path.basename(library)
        exported = dynamic_symbols(library, "--defined-only")
        print("%s exports: %s" % (name, ", ".join(sorted(exported))))
        if exported != expected:
            errors.append("%s exports %s; expected exactly %s" % (name, sorted(exported), sorted(expected)))
        expected_soname = name.split(".so")[0] + ".so." + args.soname_version
        print("%s SONAME: %s" % (name, soname(library)))
        if soname(library) != expected_soname:
            errors.append("%s has SONAME %s, not %s" % (name, soname(library), expected_soname))
    # Every export of the engine library in the version node of its release.
    node = "ENGBLOCK_%s" % args.soname_version
    versions = symbol_versions(args.library, "--defined-only")
    print("%s version nodes: %s" % (os.path.basename(args.library), sorted(set(map(str, versions.values())))))
    outside = sorted(name for name, version in versions.items() if version != node)
    if outside:
        errors.append("%s exports %s outside the version node %s" % (os.path.basename(args.library), outside, node))
    imported = dynamic_symbols(args.library, "--undefined-only") & PLATFORM_NAMES
    if imported:
        errors.append("libengblock.so imports %s: a host's function of that name would take its place"
                      % sorted(imported))
    for error in errors:
        print("FAILED: " + error)
    return 1 if errors else 0


def one_block_layout(args):
    """The first block of page-ko-2 the tool finds rectangles in: (page, block, tool's lines)."""
    page = os.path.join(args.examples, "page-ko-2.pbm")
    layout = json.load(open(os.path.join(args.examples, "page-ko-2.layout.json")))
    os.makedirs(args.work, exist_ok=True)
    for block in layout["blocks"]:
        if block.get("skip") or not block["lines"]:
            continue
        path = os.path.join(args.work, "one-block.layout.json")
        with open(path, "w") as out:
            json.dump({"blocks": [block]}, out)
        # The C hosts run the exact mode, the C interface's default.
        tool = run([args.tool, page, "--layout", path, "--exact"])
        if tool.returncode != 0:
            raise RuntimeError("the tool failed on %s: %s" % (path, tool.stderr))
        if tool.stdout.strip():
            return page, block, tool.stdout
    raise RuntimeError("no block of page-ko-2 gives the tool a rectangle")


def block_arguments(page, block):
    args = [page, str(block["left"]), str(block["right"])]
    for line in block["lines"]:
        args += [str(line["top"]), str(line["bottom"])]
    return args


PRELOAD = ""


def host_environment(env=None):
    """env for a program built without the sanitizers that loads the library:
    in a sanitized tree their runtimes come first (--preload)."""
    env = dict(os.environ if env is None else env)
    if PRELOAD:
        env["LD_PRELOAD"] = PRELOAD
        env["ASAN_OPTIONS"] = "detect_leaks=0"
    return env


def compare_run(what, command, expected, env=None, quiet=True):
    result = run(command, env=host_environment(env))
    sys.stdout.write(result.stdout)
    if result.returncode != 0:
        return "%s exited with status %d: %s" % (what, result.returncode, result.stderr.strip())
    if quiet and result.stderr:
        return "%s wrote to standard error: %r" % (what, result.stderr)
    rectangles = [line for line in result.stdout.splitlines() if line and line[0].isdigit()]
    if rectangles != expected.splitlines():
        return "%s found %s; the tool %s" % (what, rectangles, expected.splitlines())
    print("%s: the tool's %d rectangle(s)" % (what, len(rectangles)))
    return None


def check_interpose(args):
    page, block, expected = one_block_layout(args)
    # The list twice: through EngBlockFind, then through an open engine.
    error = compare_run("interpose_host", [args.host, *block_arguments(page, block)], expected + expected)
    return fail(error) if error else 0


def check_install(args):
    shutil.rmtree(args.prefix, ignore_errors=True)
    result = run(["cmake", "--install", args.build, "--prefix", args.prefix])
    print(result.stdout + result.stderr)
    return fail("cmake --install failed") if result.returncode != 0 else 0


def library_folder(prefix):
    for root, _, files in os.walk(prefix):
        if "libengblock.so" in files:
            return root
    raise RuntimeError("no libengblock.so under %s" % prefix)


def check_consumer(args):
    page, block, expected = one_block_layout(args)
    libdir = library_folder(args.prefix)
    if not os.path.isfile(os.path.join(libdir, "libkaviro.so")):
        return fail("the recognizer is not installed beside the engine in %s" % libdir)
    work = os.path.join(args.work, args.via)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    env = dict(os.environ)
    if args.via == "cmake":
        steps = [["cmake", "-S", args.consumer, "-B", work, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                  "-DCMAKE_PREFIX_PATH=" + args.prefix, "-DFIND_BLOCKS_SOURCE=" + args.source],
                 ["cmake", "--build", work]]
    else:
        env["PKG_CONFIG_PATH"] = os.path.join(libdir, "pkgconfig")
        flags = run(["pkg-config", "--cflags", "--libs", "engblock"], env=env)
        if flags.returncode != 0:
            return fail("pkg-config knows no engblock: %s" % flags.stderr)
        print("pkg-config --cflags --libs engblock: " + flags.stdout.strip())
        steps = [["cc", "-std=c11", "-Wall", "-Wextra", "-Werror", args.source, "-o",
                  os.path.join(work, "find_blocks"), *flags.stdout.split()]]
    for step in steps:
        result = run(step, env=env)
        if result.returncode != 0:
            print(result.stdout + result.stderr)
            return fail("%s failed" % " ".join(step))
    program = os.path.join(work, "find_blocks")
    # As after an install into /usr/local without ldconfig: the program finds
    # the library through its RPATH alone, the installed copy and no other.
    env.pop("LD_LIBRARY_PATH", None)
    found = resolved_library(program, "libengblock.so.", env)
    print("find_blocks (%s) loads %s" % (args.via, found))
    if found is None or not os.path.realpath(found).startswith(os.path.realpath(libdir) + os.sep):
        return fail("find_blocks (%s) resolves libengblock to %s, not the installed one in %s"
                    % (args.via, found, libdir))
    error = compare_run("find_blocks (%s)" % args.via, [program, *block_arguments(page, block)], expected, env=env)
    return fail(error) if error else 0


def resolved_library(program, name, env):
    """The file the loader gives program for the library whose name starts with name (ldd), or None."""
    for line in run(["ldd", program], env=env, check=True).stdout.splitlines():
        parts = line.split()
        if parts and parts[0].startswith(name) and len(parts) >= 3 and parts[1] == "=>":
            return None if parts[2] == "not" else parts[2]
    return None


def check_installed_tool(args):
    page = os.path.join(args.examples, "page-zh.pbm")
    layout = os.path.join(args.examples, "page-zh.layout.json")
    expected = run([args.tool, page, "--layout", layout]).stdout
    installed = os.path.join(args.prefix, "bin", "engblock")
    error = compare_run("installed engblock", [installed, page, "--layout", layout], expected)
    if error:
        return fail(error)
    # A copy of the installed tree without the recognizer: the tool says so.
    bare = os.path.join(args.work, "without-recognizer")
    shutil.rmtree(bare, ignore_errors=True)
    shutil.copytree(args.prefix, bare, symlinks=True)
    os.remove(os.path.join(library_folder(bare), "libkaviro.so"))
    result = run([os.path.join(bare, "bin", "engblock"), page, "--layout", layout])
    print(result.stderr, end="")
    if result.returncode != 0 or "no recognizer library found" not in result.stderr:
        return fail("without a recognizer the installed tool gave status %d and %r"
                    % (result.returncode, result.stderr))
    return 0


def source_status(source):
    """git status of the sources, ignored files included; None outside a git checkout."""
    result = run(["git", "-C", source, "status", "--porcelain", "--ignored"])
    return result.stdout if result.returncode == 0 else None


def wheel_libraries(wheel):
    with zipfile.ZipFile(wheel) as archive:
        return {name.split("/", 1)[1] for name in archive.namelist()
                if name.startswith("engblock/") and ".so" in name}


def check_python_install(args):
    """pip builds the wheel from the sources (CMake inside it), a fresh venv
    installs it, and the README's example and a page run as the tool runs it
    give the tool's results with nothing set: no ENGBLOCK_LIBRARY, no
    LD_LIBRARY_PATH, no installed tree.
    Notes
      1. The wheel is built straight from the source tree, as a user would
         (pip builds in the folder it is given): the sources' git status,
         ignored files included, must be the same afterwards.
      2. The build's jobs are bounded (CMAKE_BUILD_PARALLEL_LEVEL) so that
         the test shares the machine with the others; the build takes
         seconds, only the three libraries are built.
    """
    work = os.path.abspath(args.work)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    env = {key: value for key, value in os.environ.items()
           if key not in ("ENGBLOCK_LIBRARY", "PYTHONPATH", "LD_LIBRARY_PATH", "LD_PRELOAD")}
    env.update(PIP_NO_INDEX="1", PIP_DISABLE_PIP_VERSION_CHECK="1", PYTHONDONTWRITEBYTECODE="1",
               CMAKE_BUILD_PARALLEL_LEVEL="4")
    before = source_status(args.source)
    wheels = os.path.join(work, "wheels")
    started = time.monotonic()
    result = run(["/usr/bin/python3", "-m", "pip", "wheel", "-q", "--no-build-isolation", "--no-deps",
                  "-w", wheels, os.path.join(args.source, "python")], env=env, cwd=work)
    if result.returncode != 0:
        print(result.stdout + result.stderr)
        return fail("pip wheel failed")
    print("pip wheel (CMake inside): %.1f s" % (time.monotonic() - started))
    after = source_status(args.source)
    if before != after:
        return fail("building the wheel changed the sources' git status:\n--- before\n%s--- after\n%s"
                    % (before, after))
    print("the sources' git status is as before" if before is not None else "(sources not in git: not compared)")
    built = os.listdir(wheels)
    if len(built) != 1 or built[0].endswith("-any.whl"):
        return fail("expected one platform wheel, found %s" % built)
    wheel = os.path.join(wheels, built[0])
    inside = wheel_libraries(wheel)
    expected = {"libengblock.so", "libengblock_pages.so", "libkaviro.so"}
    print("%s holds %s" % (built[0], ", ".join(sorted(inside))))
    if inside != expected:
        return fail("the wheel holds the libraries %s, not %s" % (sorted(inside), sorted(expected)))

    venv = os.path.join(work, "venv")
    python = os.path.join(venv, "bin", "python")
    for step in (["/usr/bin/python3", "-m", "venv", "--system-site-packages", venv],
                 [python, "-m", "pip", "install", "-q", wheel]):
        result = run(step, env=env, cwd=work)
        if result.returncode != 0:
            print(result.stdout + result.stderr)
            return fail("%s failed" % " ".join(step))
    page = os.path.join(args.examples, "page-zh.pbm")
    layout = os.path.join(args.examples, "page-zh.layout.json")
    # The Python module's default mode, the tool's too: the refined one.
    expected = run([args.tool, page, "--layout", layout]).stdout
    example = os.path.join(args.source, "examples", "python", "find_blocks.py")
    error = compare_run("find_blocks.py in the venv", [python, example, page, layout], expected, env=env)
    if error:
        return fail(error)
    # The page library too, and both loaded from the installed package.
    probe = ("import json, sys, engblock.batch as b, engblock._native as n\n"
             "print(json.dumps([n.engine()._name, n.pages()._name, b.run_page(sys.argv[1], 0, None, None)]))")
    result = run([python, "-c", probe, page], env=env, cwd=work)
    if result.returncode != 0:
        return fail("the page run in the venv failed: %s" % result.stderr)
    engine_file, pages_file, record = json.loads(result.stdout)
    package = os.path.join(venv, "lib")
    for loaded in (engine_file, pages_file):
        if not os.path.realpath(loaded).startswith(os.path.realpath(package) + os.sep):
            return fail("the module loaded %s, not the copy in the venv" % loaded)
    tool_record = json.loads(run([args.tool, page, "--json"]).stdout)
    if record != tool_record:
        return fail("the page run in the venv gave %s; the tool %s" % (record, tool_record))
    print("the page library in the venv: the tool's --json record (%d rectangles)" % len(record["blocks"]))
    return check_pip_install_one_line(args, env, work)


def check_pip_install_one_line(args, env, work):
    """As the README says it: a fresh venv, `pip install ./python` from the
    sources, then the one line below from the source folder with nothing
    else set; the version and the tool's rectangles of a scan without a
    layout, and the sources' git status as before."""
    before = source_status(args.source)
    venv = os.path.join(work, "venv-direct")
    python = os.path.join(venv, "bin", "python")
    for step in (["/usr/bin/python3", "-m", "venv", "--system-site-packages", venv],
                 [python, "-m", "pip", "install", "-q", "--no-build-isolation", "./python"]):
        result = run(step, env=env, cwd=args.source)
        if result.returncode != 0:
            print(result.stdout + result.stderr)
            return fail("%s failed" % " ".join(step))
    line = "import engblock; print(engblock.__version__, engblock.find('examples/scan-zh.png'))"
    result = run([python, "-c", line], env=env, cwd=args.source)
    print("python -c %r:\n%s" % (line, result.stdout + result.stderr))
    if result.returncode != 0 or result.stderr:
        return fail("the one line failed or wrote to standard error")
    version, _, found = result.stdout.strip().partition(" ")
    wanted = run([args.tool, os.path.join(args.source, "examples", "scan-zh.png")]).stdout.split()
    shown = [int(n) for n in re.findall(r"=(-?\d+)", found)]
    if version != args.version or shown != [int(n) for n in wanted] or not shown:
        return fail("the one line printed version %s and %s; expected %s and the tool's %s"
                    % (version, shown, args.version, wanted))
    after = source_status(args.source)
    if before != after:
        return fail("pip install ./python changed the sources' git status:\n--- before\n%s--- after\n%s"
                    % (before, after))
    print("pip install ./python: version %s, the tool's %d rectangles, git status as before"
          % (version, len(shown) // 4))
    return 0


def check_readme(args):
    text = open(os.path.join(args.source, "README.md"), encoding="utf-8").read()
    errors = []
    for language, path in (("c", "examples/c/find_blocks.c"), ("python", "examples/python/find_blocks.py")):
        example = open(os.path.join(args.source, path), encoding="utf-8").read()
        if "```%s\n%s```\n" % (language, example) not in text:
            errors.append("README.md does not show %s as it is" % path)
        else:
            print("README.md shows %s as it is" % path)
    for error in errors:
        print("FAILED: " + error)
    return 1 if errors else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("exports")
    p.add_argument("--library", required=True)
    p.add_argument("--pages", required=True)
    p.add_argument("--soname-version", required=True)
    p = sub.add_parser("interpose")
    p.add_argument("--host", required=True)
    p = sub.add_parser("install")
    p.add_argument("--build", required=True)
    p.add_argument("--prefix", required=True)
    p = sub.add_parser("consumer")
    p.add_argument("--via", choices=("cmake", "pkg-config"), required=True)
    p.add_argument("--prefix", required=True)
    p.add_argument("--consumer", required=True)
    p.add_argument("--source", required=True)
    p = sub.add_parser("installed-tool")
    p.add_argument("--prefix", required=True)
    p = sub.add_parser("readme")
    p.add_argument("--source", required=True)
    p = sub.add_parser("python-install")
    p.add_argument("--source", required=True)
    p.add_argument("--version", required=True)
    for name in ("interpose", "consumer", "installed-tool", "python-install"):
        p = sub.choices[name]
        p.add_argument("--preload", default="")
        p.add_argument("--tool", required=True)
        p.add_argument("--examples", required=True)
        p.add_argument("--work", required=True)
    args = parser.parse_args()
    global PRELOAD
    PRELOAD = getattr(args, "preload", "")
    handlers = {"exports": check_exports, "interpose": check_interpose, "install": check_install,
                "consumer": check_consumer, "installed-tool": check_installed_tool,
                "python-install": check_python_install, "readme": check_readme}
    try:
        return handlers[args.command](args)
    except subprocess.TimeoutExpired as error:
        return fail("%s did not finish within %d s" % (" ".join(error.cmd), error.timeout))
    except (RuntimeError, OSError, subprocess.CalledProcessError) as error:
        return fail(str(error))


if __name__ == "__main__":
    sys.exit(main())
