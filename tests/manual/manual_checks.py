#!/usr/bin/env python3
"""manual_checks.py - the tool's manual in its every form.

    made       every file made from manual/engblock.txt is what the text makes
               (help_text.h, engblock.1, engblock.bash, README's section)
    help       a program printing help_text.h's strings (print_help), or the
               tool's --help, prints the help the text makes: the header compiles to its text
    page       a manual page (the source tree's, or the installed one under
               --prefix) renders with `man -l` without a warning, with every
               option of the Linux help in it
    complete   the completion file, sourced in bash, completes option names,
               the values of an option with choices, and file names after an
               option that takes a file

Usage: manual_checks.py made | help PROGRAM [--help] [--conditions A,B] | page [--prefix P] | complete [--prefix P]
"""

import difflib
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(REPO, "manual"))
import make_manual  # noqa: E402


def fail(message):
    print("manual_checks: " + message)
    sys.exit(1)


def where(prefix, installed, source):
    return os.path.join(prefix, installed) if prefix else os.path.join(REPO, "manual", source)


def check_page(prefix):
    page = where(prefix, "share/man/man1/engblock.1", "engblock.1")
    if not os.path.exists(page):
        fail("no manual page at " + page)
    env = dict(os.environ, MANWIDTH="100", MAN_KEEP_FORMATTING="", LC_ALL="C.UTF-8")
    proc = subprocess.run(["man", "--warnings", "-l", page], stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
    text = proc.stdout.decode("utf-8", "replace")
    if proc.returncode != 0 or proc.stderr.strip():
        fail("man -l %s: status %d: %s" % (page, proc.returncode, proc.stderr.decode("utf-8", "replace").strip()))
    with open(make_manual.SOURCE, encoding="utf-8") as f:
        m = make_manual.parse(f.read())
    help_text = make_manual.help_text(m, make_manual.LINUX)
    missing = []
    for section in ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXAMPLES"):
        if "\n" + section + "\n" not in text:
            missing.append("section " + section)
    for word in help_text.split():
        if word.startswith("--") and word.rstrip(",.;)").strip("'") not in text and "=" not in word:
            missing.append(word)
    if missing:
        fail("%s lacks %s" % (page, ", ".join(sorted(set(missing)))))
    print("manual_checks: %s renders (%d lines) with every option" % (page, text.count("\n")))


def complete(script, words):
    """COMPREPLY for the command line `words` (the last is being typed)."""
    line = " ".join("'%s'" % w for w in words)
    program = ('source "$1"; COMP_WORDS=(%s); COMP_CWORD=%d; _engblock; printf "%%s\\n" "${COMPREPLY[@]}"'
               % (line, len(words) - 1))
    proc = subprocess.run(["bash", "-c", program, "bash", script], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
)
    if proc.returncode != 0 or proc.stderr.strip():
        fail("bash with %s: %s" % (script, proc.stderr.decode("utf-8", "replace").strip()))
    return [w for w in proc.stdout.decode("utf-8").split("\n") if w]


def check_complete(prefix):
    script = where(prefix, "share/bash-completion/completions/engblock", "engblock.bash")
    if not os.path.exists(script):
        fail("no completion file at " + script)
    with tempfile.TemporaryDirectory() as work:
        for name in ("page.png", "page.layout.json", "other.txt"):
            open(os.path.join(work, name), "w").close()
        os.chdir(work)
        cases = [
            (["engblock", "--layout-f"], ["--layout-finder"]),
            (["engblock", "--layout-finder", "t"], ["textlines"]),
            (["engblock", "--refine-off", "nar"], ["narrow-full", "narrow-gap", "narrow-single", "narrow-words"]),
            (["engblock", "--no-"], ["--no-deskew", "--no-filename", "--no-recognizer", "--no-rotate"]),
            (["engblock", "--re"], ["--read", "--recognizer", "--refine", "--refine-off", "--refine="]),
            (["engblock", "-j", ""], []),
            (["engblock", "page.png", "--layout", "page.l"], ["page.layout.json"]),
            (["engblock", "pa"], ["page.layout.json", "page.png"]),
        ]
        for words, expected in cases:
            got = sorted(complete(script, words))
            if got != sorted(expected):
                fail("completing %r gave %r, not %r" % (" ".join(words), got, sorted(expected)))
    print("manual_checks: %s completes %d cases" % (script, len(cases)))


def check_help(program, arguments=(), conditions=None):
    with open(make_manual.SOURCE, encoding="utf-8") as f:
        expected = make_manual.help_text(make_manual.parse(f.read()),
                                         make_manual.LINUX if conditions is None else conditions)
    got = subprocess.run([program, *arguments], stdout=subprocess.PIPE, check=True).stdout.decode("utf-8")
    if got != expected:
        diff = difflib.unified_diff(expected.splitlines(), got.splitlines(), "the text's help", program, lineterm="")
        fail("%s prints another help than the text makes:\n%s" % (program, "\n".join(list(diff)[:40])))
    print("manual_checks: %s prints the help the text makes (%d lines)" % (program, got.count("\n")))


def main(argv):
    if not argv or argv[0] not in ("made", "help", "page", "complete"):
        fail("usage: manual_checks.py made | help PROGRAM | page [--prefix P] | complete [--prefix P]")
    if argv[0] == "help":
        # help PROGRAM [--help] [--conditions A,B]: the program's output, or
        # with --help the tool's own --help, against the text's for a build
        # with those conditions (default: the Linux build's).
        rest = argv[2:]
        conditions = None
        if "--conditions" in rest:
            at = rest.index("--conditions")
            conditions = set(rest[at + 1].split(","))
            rest = rest[:at] + rest[at + 2:]
        check_help(argv[1], rest, conditions)
        return
    prefix = argv[2] if len(argv) == 3 and argv[1] == "--prefix" else None
    if argv[0] == "made":
        status = make_manual.main(["--check"])
        if status != 0:
            sys.exit(status)
        print("manual_checks: every file made from manual/engblock.txt is up to date")
    elif argv[0] == "page":
        check_page(prefix)
    else:
        check_complete(prefix)


if __name__ == "__main__":
    main(sys.argv[1:])
