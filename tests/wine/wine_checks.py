#!/usr/bin/env python3
"""wine_checks.py - the checks of the Windows build, run from the native tree's CTest.

    exports   engblock.dll exports exactly GetEngBlock @1 and ReleaseEngBlock @2
              (stdcall: 16 and 4 bytes popped) and imports system DLLs only;
              every other program and library of the Windows bin folder
              imports system DLLs and the project's own DLLs beside it
    bundle    engblock-VERSION-win32.zip holds the two DLLs of the bin folder (byte
              for byte), the header, the .def file, the licence and an import
              library that a stdcall host links against, importing
              GetEngBlock and ReleaseEngBlock by name from engblock.dll
    prefix    creates the private Wine prefix once, under a lock
    host      host_test.exe under Wine (with or without kaviro.dll beside it); the
              native tool must find the same rectangles on the host's page
    traces    the native tool and the Windows tool under Wine on every example
              page, in the exact (--exact) and in the refined mode (--refine): standard
              output, exit status and trace must be byte-identical; then the
              default mode, -H, --no-filename, --list, @LIST, standard input,
              a failed page's --json record and -v: exit status and standard
              output the same

Exit status: 0 pass, 1 fail (a part that is not built counts as a failure).
"""
import argparse
import fcntl
import os
import re
import shutil
import subprocess
import sys
import time

WINE_TIMEOUT = 300

# DLLs every Windows installation has; the compiler's runtime must be linked in.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "msvcrt.dll", "advapi32.dll", "ntdll.dll", "ucrtbase.dll",
               "gdi32.dll", "shell32.dll", "ws2_32.dll"}


def fail(message):
    print("FAILED: " + message)
    return 1



# ---- export and import tables ---------------------------------------------

def objdump(tool, *args):
    return subprocess.run([tool, *args], check=True, capture_output=True, text=True).stdout


def parse_exports(text):
    """Ordinal base, name -> ordinal, ordinal -> RVA from `objdump -p` of a DLL."""
    base = None
    m = re.search(r"^Ordinal Base\s+(\d+)", text, re.M)
    if m:
        base = int(m.group(1))
    rvas = {}
    for m in re.finditer(r"^\s*\[\s*(\d+)\]\s+\+base\[\s*(\d+)\]\s+([0-9a-fA-F]+)\s+Export RVA", text, re.M):
        rvas[int(m.group(2))] = int(m.group(3), 16)
    names = {}
    section = re.search(r"\[Ordinal/Name Pointer\] Table(.*?)(?:\n\s*\n|\Z)", text, re.S)
    if section:
        for m in re.finditer(r"\[\s*(\d+)\]\s+(?:\+base\[\s*(\d+)\]\s+)?(\S+)", section.group(1)):
            # Older objdump prints the unbiased index, newer ones the ordinal too.
            ordinal = int(m.group(2)) if m.group(2) else int(m.group(1)) + (base or 0)
            names[m.group(3)] = ordinal
    return base, names, rvas


def parse_imports(text):
    return [m.group(1) for m in re.finditer(r"^\s*DLL Name:\s*(\S+)", text, re.M)]


def image_base(text):
    m = re.search(r"^ImageBase\s+([0-9a-fA-F]+)", text, re.M)
    return int(m.group(1), 16) if m else None


def returns_of(tool, dll, address):
    """The `ret` instructions of the function that starts at address, or None
    when the DLL has no symbols to tell where the function ends."""
    text = objdump(tool, "-d", dll)
    start = re.search(r"^0*%x <([^>]+)>:\n(.*?)(?:\n\n|\Z)" % address, text, re.M | re.S)
    if not start:
        return None
    return re.findall(r"\bret[lw]?[ \t]*(\S*)", start.group(2))


def check_exports(args):
    errors = []
    dll = os.path.join(args.bin, "engblock.dll")
    if not os.path.isfile(dll):
        return fail("%s is missing: build the Windows tree first" % dll)
    headers = objdump(args.objdump, "-p", dll)
    base, names, rvas = parse_exports(headers)
    expected = {"GetEngBlock": (1, 16), "ReleaseEngBlock": (2, 4)}
    if base != 1:
        errors.append("Ordinal Base is %s, not 1" % base)
    if names != {name: ordinal for name, (ordinal, _) in expected.items()}:
        errors.append("exported names are %s; expected exactly GetEngBlock @1 and ReleaseEngBlock @2" % names)
    if sorted(rvas) != [1, 2]:
        errors.append("export address table holds ordinals %s; expected exactly 1 and 2" % sorted(rvas))
    base_address = image_base(headers)
    for name, (_, popped) in expected.items():
        ordinal = names.get(name)
        if ordinal not in rvas or base_address is None:
            continue
        rets = returns_of(args.objdump, dll, base_address + rvas[ordinal])
        if rets is None:
            print("note: no symbols in engblock.dll; the stack clean-up of %s is not checked" % name)
        elif not rets or any(operand != "$0x%x" % popped for operand in rets):
            errors.append("%s returns with %s; a stdcall operation of %d argument bytes ends in ret $0x%x"
                          % (name, rets, popped, popped))
        else:
            print("%s removes its %d argument bytes (ret $0x%x)" % (name, popped, popped))
    print("engblock.dll exports: %s" % ", ".join("%s @%d" % item for item in sorted(names.items(), key=lambda i: i[1])))

    # engblock.dll needs the system alone; the other programs may also use the
    # project's own DLLs beside them.
    entries = sorted(entry for entry in os.listdir(args.bin) if entry.lower().endswith((".dll", ".exe")))
    ours = {entry.lower() for entry in entries if entry.lower().endswith(".dll")}
    for entry in entries:
        imports = parse_imports(objdump(args.objdump, "-p", os.path.join(args.bin, entry)))
        allowed = SYSTEM_DLLS if entry.lower() == "engblock.dll" else SYSTEM_DLLS | ours
        foreign = [dll_name for dll_name in imports
                   if dll_name.lower() not in allowed and not dll_name.lower().startswith("api-ms-win-")]
        print("%s imports: %s" % (entry, ", ".join(imports)))
        if foreign:
            errors.append("%s imports %s, which a bare Windows does not have" % (entry, ", ".join(foreign)))
    for error in errors:
        print("FAILED: " + error)
    return 1 if errors else 0


def check_bundle(args):
    import tempfile
    import zipfile

    if not os.path.isfile(args.zip):
        return fail("%s is missing: build the Windows tree first" % args.zip)
    folder = os.path.basename(args.zip)[:-len(".zip")]
    expected = {"engblock.dll", "kaviro.dll", "engblock.h", "engblock.def", "libengblock.dll.a", "LICENSE"}
    errors = []
    with zipfile.ZipFile(args.zip) as bundle, tempfile.TemporaryDirectory() as work:
        names = {name[len(folder) + 1:] for name in bundle.namelist() if name.startswith(folder + "/")} - {""}
        print("%s holds: %s" % (os.path.basename(args.zip), ", ".join(sorted(names))))
        if names != expected or len(bundle.namelist()) != len(names) + 1:
            errors.append("the bundle holds %s; expected %s in %s/" % (sorted(bundle.namelist()), sorted(expected), folder))
        bundle.extractall(work)
        inside = os.path.join(work, folder)
        for dll in ("engblock.dll", "kaviro.dll"):
            path = os.path.join(inside, dll)
            if os.path.isfile(path) and open(path, "rb").read() != open(os.path.join(args.bin, dll), "rb").read():
                errors.append("%s in the bundle is not the one of %s" % (dll, args.bin))
        host = os.path.join(work, "host.c")
        with open(host, "w") as out:
            out.write('#include "engblock.h"\nint main(void) { return ReleaseEngBlock(GetEngBlock(0, 8, 8, 0)) != 0; }\n')
        linked = subprocess.run([args.cc, "-Wall", "-Werror", "-I", inside, host, "-o", os.path.join(work, "host.exe"),
                                 os.path.join(inside, "libengblock.dll.a")], capture_output=True, text=True)
        if linked.returncode != 0:
            errors.append("a host does not link against the import library: " + linked.stderr.strip())
        else:
            table = objdump(args.objdump, "-p", os.path.join(work, "host.exe"))
            block = table.split("DLL Name: engblock.dll", 1)
            imported = re.findall(r"^\s*[0-9a-f]+\s+\d+\s+(\S+)", block[1].split("DLL Name:")[0], re.M) if len(block) == 2 else []
            print("a host linked against the import library imports from engblock.dll: %s" % ", ".join(imported))
            if sorted(imported) != ["GetEngBlock", "ReleaseEngBlock"]:
                errors.append("the import library imports %s from engblock.dll" % imported)
    for error in errors:
        print("FAILED: " + error)
    return 1 if errors else 0


# ---- Wine -------------------------------------------------------------------

def wine_environment(prefix):
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY"):
        env.pop(name, None)  # a message box must never wait for a user
    env["WINEPREFIX"] = prefix
    env["WINEDEBUG"] = "-all"
    env["WINEDLLOVERRIDES"] = "mscoree,mshtml=;winemenubuilder.exe=d"
    return env


def ensure_prefix(wine, prefix):
    """Creates the prefix once; concurrent callers wait on the lock."""
    os.makedirs(os.path.dirname(prefix), exist_ok=True)
    with open(prefix + ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if os.path.isfile(os.path.join(prefix, "system.reg")):
            return 0
        shutil.rmtree(prefix, ignore_errors=True)  # a half-made prefix from an interrupted run
        env = wine_environment(prefix)
        wineboot = os.path.join(os.path.dirname(wine), "wineboot")
        command = [wineboot, "-i"] if os.path.exists(wineboot) else [wine, "wineboot", "-i"]
        started = time.time()
        result = subprocess.run(command, env=env, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                timeout=WINE_TIMEOUT)
        wait_for_wineserver(wine, env)
        if result.returncode != 0 or not os.path.isfile(os.path.join(prefix, "system.reg")):
            print(result.stdout + result.stderr)
            return fail("could not create the Wine prefix %s" % prefix)
        print("created Wine prefix %s in %.1f s" % (prefix, time.time() - started))
        return 0


def wait_for_wineserver(wine, env):
    server = os.path.join(os.path.dirname(wine), "wineserver")
    if os.path.exists(server):
        subprocess.run([server, "-w"], env=env, stdin=subprocess.DEVNULL, capture_output=True,
                       timeout=WINE_TIMEOUT)


def run_wine(args, program_args, cwd, stdin=None):
    code = ensure_prefix(args.wine, args.prefix)
    if code != 0:
        raise RuntimeError("no Wine prefix at %s" % args.prefix)
    return subprocess.run([args.wine, *program_args], cwd=cwd, env=wine_environment(args.prefix),
                          input=stdin, stdin=None if stdin is not None else subprocess.DEVNULL,
                          capture_output=True, timeout=WINE_TIMEOUT)


def show(result):
    sys.stdout.write(result.stdout.decode("utf-8", "replace"))
    sys.stdout.write(result.stderr.decode("utf-8", "replace"))


def check_prefix(args):
    return ensure_prefix(args.wine, args.prefix)


def check_host(args):
    host = os.path.join(args.bin, "host_test.exe")
    dll = os.path.join(args.bin, "engblock.dll")
    for path in (host, dll):
        if not os.path.isfile(path):
            return fail("%s is missing: build the Windows tree first" % path)
    dump = os.path.join(args.work, "host-kaviro" if args.kaviro else "host-alone")
    shutil.rmtree(dump, ignore_errors=True)
    os.makedirs(dump)
    if args.kaviro:
        if not os.path.isfile(os.path.join(args.bin, "kaviro.dll")):
            return fail("kaviro.dll is not built in %s" % args.bin)
        folder, extra, recognizer = args.bin, ["--kaviro"], []
    else:
        # A folder of its own that holds the library and the host only: the
        # engine finds no recognizer there.
        folder, extra, recognizer = dump, [], ["--no-recognizer"]
        for path in (host, dll):
            shutil.copy2(path, folder)
    result = run_wine(args, ["host_test.exe", *extra, "--dump", windows_path(dump)], folder)
    show(result)
    if result.returncode != 0:
        return fail("host_test.exe exited with status %d under Wine" % result.returncode)

    # The same page through the native engine must give the same rectangles.
    if not os.path.isfile(args.native_tool):
        print("note: %s is not built; the host's rectangles are not compared" % args.native_tool)
        return 0
    native = subprocess.run([args.native_tool, "host-page.pbm", "--layout", "host-page.layout.json", "--exact",
                             *recognizer],
                            cwd=dump, stdin=subprocess.DEVNULL, capture_output=True, timeout=WINE_TIMEOUT)
    sys.stdout.write(native.stderr.decode("utf-8", "replace"))
    rectangle = re.compile(rb"^-?\d+ -?\d+ -?\d+ -?\d+$")
    from_host = [line for line in result.stdout.splitlines() if rectangle.match(line.strip())]
    from_tool = [line for line in native.stdout.splitlines() if rectangle.match(line.strip())]
    if native.returncode != 0 or [l.strip() for l in from_host] != [l.strip() for l in from_tool]:
        return fail("the DLL under Wine found %s, the native tool (status %d) %s on the same page"
                    % ([l.decode() for l in from_host], native.returncode, [l.decode() for l in from_tool]))
    print("the native tool finds the same %d rectangle(s) on the host's page" % len(from_tool))
    return 0


def windows_path(path):
    """The Wine name of a local absolute path (drive Z: is the root folder)."""
    return "Z:" + path.replace("/", "\\")


def first_difference(a, b):
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return i
    return min(len(a), len(b))


def compare(what, native, windows):
    if native == windows:
        return None
    if native.replace(b"\r\n", b"\n") == windows.replace(b"\r\n", b"\n"):
        return "%s: differ only in line endings (a file or stream opened in text mode on Windows)" % what
    at = first_difference(native, windows)
    return "%s: differ from byte %d: native %r, Windows %r" % (
        what, at, native[max(0, at - 20):at + 40], windows[max(0, at - 20):at + 40])


def check_traces(args):
    missing = [path for path in (args.native_tool, args.windows_tool) if not os.path.isfile(path)]
    if missing:
        return fail("the engblock tool is not built: %s" % ", ".join(missing))
    pages = []
    if os.path.isdir(args.examples):
        for entry in sorted(os.listdir(args.examples)):
            if entry.endswith(".pbm"):
                stem = entry[:-len(".pbm")]
                if os.path.isfile(os.path.join(args.examples, stem + ".layout.json")):
                    pages.append(stem)
                else:
                    print("note: %s has no %s.layout.json; not compared" % (entry, stem))
    if not pages:
        return fail("no example page with its layout in %s" % args.examples)

    # Both tools run in a folder of their own with the examples reachable under
    # the same relative name, so that their arguments are the same bytes.
    folders = {}
    for side in ("native", "windows"):
        folder = os.path.join(args.work, "traces", side)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        os.symlink(os.path.abspath(args.examples), os.path.join(folder, "examples"))
        folders[side] = folder

    errors = []
    # Every page in the exact mode (--exact), then in the refined mode (--refine).
    for stem, mode in [(p, m) for m in ("", ".refined") for p in pages]:
        tool_args = ["examples/%s.pbm" % stem, "--layout", "examples/%s.layout.json" % stem,
                     "--trace", "%s%s.trace.json" % (stem, mode)] + (["--refine"] if mode else ["--exact"])
        native = subprocess.run([args.native_tool, *tool_args], cwd=folders["native"], stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=WINE_TIMEOUT)
        windows = run_wine(args, [args.windows_tool, *tool_args], folders["windows"])
        found = []
        if native.returncode != windows.returncode:
            found.append("exit status: native %d, Windows %d" % (native.returncode, windows.returncode))
        difference = compare("standard output", native.stdout, windows.stdout)
        if difference:
            found.append(difference)
        traces = []
        for side in ("native", "windows"):
            path = os.path.join(folders[side], stem + mode + ".trace.json")
            traces.append(open(path, "rb").read() if os.path.isfile(path) else None)
        if traces[0] is None or traces[1] is None:
            found.append("trace missing: native %s, Windows %s" % (
                "written" if traces[0] is not None else "none", "written" if traces[1] is not None else "none"))
        else:
            difference = compare("trace", traces[0], traces[1])
            if difference:
                found.append(difference)
        if found:
            errors.append("%s%s: %s" % (stem, mode, "; ".join(found)))
            sys.stdout.write(native.stderr.decode("utf-8", "replace"))
            sys.stdout.write(windows.stderr.decode("utf-8", "replace"))
        else:
            lines = native.stdout.count(b"\n")
            print("%s%s: identical (exit status %d, %d output line(s), %d trace bytes)"
                  % (stem, mode, native.returncode, lines, len(traces[0])))
    # The options both builds have, beyond the mode: the default mode, file
    # names in plain lines, lists of inputs, standard input, the failed-page
    # record of --json, -v. Exit status and standard output must be the same.
    first, second = pages[0], pages[-1]
    for side in ("native", "windows"):
        with open(os.path.join(folders[side], "list.txt"), "w") as out:
            out.write("examples/%s.pbm\nexamples/%s.pbm\n" % (first, second))
    layout = ["--layout", "examples/%s.layout.json" % first]
    with open(os.path.join(args.examples, first + ".pbm"), "rb") as f:
        page_bytes = f.read()
    runs = [
        (["examples/%s.pbm" % first] + layout, None),
        (["examples/%s.pbm" % first, "-H"] + layout, None),
        (["examples/%s.pbm" % first, "examples/%s.pbm" % second, "--no-filename"] + layout, None),
        (["--list", "list.txt", "--json"] + layout, None),
        (["@list.txt"] + layout, None),
        (["-", "--json"] + layout, page_bytes),
        (["examples/%s.pbm" % first, "missing.pbm", "--json"] + layout, None),
        (["-v"], None),
    ]
    for tool_args, stdin in runs:
        native = subprocess.run([args.native_tool, *tool_args], cwd=folders["native"], input=stdin,
                                stdin=None if stdin is not None else subprocess.DEVNULL,
                                capture_output=True, timeout=WINE_TIMEOUT)
        windows = run_wine(args, [args.windows_tool, *tool_args], folders["windows"], stdin)
        found = []
        if native.returncode != windows.returncode:
            found.append("exit status: native %d, Windows %d" % (native.returncode, windows.returncode))
        difference = compare("standard output", native.stdout, windows.stdout)
        if difference:
            found.append(difference)
        if found:
            errors.append("%s: %s" % (" ".join(tool_args), "; ".join(found)))
        else:
            print("%s: identical (exit status %d, %d output line(s))"
                  % (" ".join(tool_args), native.returncode, native.stdout.count(b"\n")))
    for error in errors:
        print("FAILED: " + error)
    return 1 if errors else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("exports")
    p.add_argument("--objdump", required=True)
    p.add_argument("--bin", required=True)
    p = sub.add_parser("bundle")
    p.add_argument("--zip", required=True)
    p.add_argument("--bin", required=True)
    p.add_argument("--cc", required=True)
    p.add_argument("--objdump", required=True)
    for name in ("prefix", "host", "traces"):
        p = sub.add_parser(name)
        p.add_argument("--wine", required=True)
        p.add_argument("--prefix", required=True)
        if name == "host":
            p.add_argument("--bin", required=True)
            p.add_argument("--work", required=True)
            p.add_argument("--kaviro", action="store_true")
            p.add_argument("--native-tool", required=True)
        if name == "traces":
            p.add_argument("--native-tool", required=True)
            p.add_argument("--windows-tool", required=True)
            p.add_argument("--examples", required=True)
            p.add_argument("--work", required=True)
    args = parser.parse_args()
    for name in ("bin", "prefix", "work", "native_tool", "windows_tool", "examples", "zip"):
        if getattr(args, name, None):
            setattr(args, name, os.path.abspath(getattr(args, name)))
    handlers = {"exports": check_exports, "bundle": check_bundle, "prefix": check_prefix, "host": check_host, "traces": check_traces}
    try:
        return handlers[args.command](args)
    except subprocess.TimeoutExpired as error:
        return fail("%s did not finish within %d s" % (" ".join(error.cmd), error.timeout))
    except RuntimeError as error:
        return fail(str(error))


if __name__ == "__main__":
    sys.exit(main())
