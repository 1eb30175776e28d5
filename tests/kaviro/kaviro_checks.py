#!/usr/bin/python3
"""kaviro_checks.py - checks of the recognizer's library files.

    exports   the library (libkaviro.so or kaviro.dll) exports CharDistance
              and CharDistanceKeepsNoState and nothing else; a DLL imports system DLLs only, and its
              CharDistance leaves the arguments to the caller (plain ret)
    same      kaviro_digest of the Windows build under Wine prints exactly
              what the native one prints (the same scores, bit for bit)

Exit status 0 when the check passes, 1 when it fails or cannot run
(a file not built yet).
"""

import argparse
import os
import re
import subprocess
import sys

SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "msvcrt.dll", "advapi32.dll", "ntdll.dll", "ucrtbase.dll"}


def run(command, **kwargs):
    return subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, text=True, **kwargs)


def dll_exports(text):
    """Names of the export name table of `objdump -p`."""
    names, inside = [], False
    for line in text.splitlines():
        if line.startswith("[Ordinal/Name Pointer] Table"):
            inside = True
            continue
        if inside:
            m = re.match(r"\s*\[\s*\d+\]\s+(\S+)\s*$", line)
            if not m:
                break
            names.append(m.group(1))
    return names


def dll_imports(text):
    return re.findall(r"^\s*DLL Name:\s*(\S+)", text, re.MULTILINE)


def dll_returns(objdump, dll, text):
    """The ret instructions of the function at the first export's address."""
    base = re.search(r"^ImageBase\s+([0-9a-fA-F]+)", text, re.MULTILINE)
    rva = re.search(r"^\s*\[\s*0\]\s+\+base\[\s*\d+\]\s+([0-9a-fA-F]+)\s+Export RVA", text, re.MULTILINE)
    if not base or not rva:
        return None
    start = int(base.group(1), 16) + int(rva.group(1), 16)
    listing = run([objdump, "-d", "--start-address=0x%x" % start, "--stop-address=0x%x" % (start + 0x4000), dll]).stdout
    rets, inside = [], False
    for line in listing.splitlines():
        if re.match(r"^[0-9a-f]+ <.*>:$", line):
            if inside:
                break  # the next function
            inside = True
            continue
        m = re.search(r"\sret[lw]?\b\s*(\S*)", line)
        if inside and m:
            rets.append(m.group(1))
    return rets


def elf_exports(text):
    """Defined global and weak symbols of `objdump -T` (the name is the last field)."""
    names = []
    for line in text.splitlines():
        fields = line.split()
        if len(fields) >= 6 and fields[1] in ("g", "w") and "*UND*" not in fields:
            names.append(fields[-1])
    return names


def check_exports(args):
    if not os.path.isfile(args.library):
        print("FAILED: %s is not built" % args.library)
        return 1
    errors = []
    if args.library.lower().endswith(".dll"):
        text = run([args.objdump, "-p", args.library]).stdout
        names = dll_exports(text)
        imports = dll_imports(text)
        print("exports: %s" % ", ".join(names))
        print("imports: %s" % ", ".join(imports))
        foreign = [name for name in imports
                   if name.lower() not in SYSTEM_DLLS and not name.lower().startswith("api-ms-win-")]
        if foreign:
            errors.append("imports %s, which a bare Windows does not have" % ", ".join(foreign))
        rets = dll_returns(args.objdump, args.library, text)
        if not rets:
            errors.append("no return found in the exported function")
        elif any(rets):
            errors.append("CharDistance returns with %s; the caller removes the arguments (plain ret)" % rets)
        else:
            print("CharDistance leaves its arguments to the caller (%d plain ret)" % len(rets))
    else:
        result = run([args.objdump, "-T", args.library])
        names = sorted(set(elf_exports(result.stdout)))
        print("exports: %s" % ", ".join(names))
    if names != ["CharDistance", "CharDistanceKeepsNoState"]:
        errors.append("exports %s; expected CharDistance and CharDistanceKeepsNoState alone" % names)
    for error in errors:
        print("FAILED: " + error)
    return 1 if errors else 0


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def check_same(args):
    for path in (args.windows, args.native, args.glyphs):
        if not os.path.isfile(path):
            print("FAILED: %s is not built" % path)
            return 1
    native = run([args.native, args.library, args.glyphs], timeout=600)
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    env.update({"WINEPREFIX": args.prefix, "WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d"})
    windows = run([args.wine, args.windows, "kaviro.dll", windows_path(args.glyphs)], env=env,
                  cwd=os.path.dirname(args.windows), timeout=600)
    if native.returncode != 0 or windows.returncode != 0:
        print("native: exit %d %s\nwindows: exit %d %s" % (native.returncode, native.stderr, windows.returncode,
                                                          windows.stderr))
        return 1
    ours = native.stdout.splitlines()
    theirs = windows.stdout.replace("\r\n", "\n").splitlines()
    print("native:  %s (%d calls)" % (ours[-1] if ours else "nothing", len(ours) - 1))
    print("windows: %s (%d calls)" % (theirs[-1] if theirs else "nothing", len(theirs) - 1))
    if ours != theirs:
        for i, (a, b) in enumerate(zip(ours, theirs)):
            if a != b:
                print("first difference at line %d:\n  native:  %s\n  windows: %s" % (i + 1, a, b))
                break
        print("FAILED: the two builds give different results")
        return 1
    return 0


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="check", required=True)
    p = sub.add_parser("exports")
    p.add_argument("--objdump", required=True)
    p.add_argument("--library", required=True)
    p = sub.add_parser("same")
    p.add_argument("--native", required=True)
    p.add_argument("--library", required=True)
    p.add_argument("--windows", required=True)
    p.add_argument("--wine", required=True)
    p.add_argument("--prefix", required=True)
    p.add_argument("--glyphs", required=True)
    args = parser.parse_args()
    return {"exports": check_exports, "same": check_same}[args.check](args)


if __name__ == "__main__":
    sys.exit(main())
