#!/usr/bin/env python3
"""make_manual.py - the tool's manual in every form, from manual/engblock.txt.

    parse          the text's directives into a Manual
    help_lines     --help as (line, condition) pairs; help_text for one build
    help_header    help_text.h: the help as C string pieces under #if, as the
                   tool prints it in each build
    readme_part    the README's section on the tool (markdown)
    man_page       engblock.1 (roff, man macros)
    completion     engblock.bash: bash completion of the options and their values
    main           --write: make the files and the README section; --check: fail
                   with a diff when any differs; --print-help COND,...: the help
                   of a build with those conditions (pages, ...)

Directives, one a line ('@comment' lines are skipped):
    @name NAME, @summary TEXT, @tagline TEXT   the program, its one-line summary
                                               (NAME line), the help's first line
    @usage ARGS                                a synopsis line (repeatable)
    @section TITLE                             prose paragraphs, blank-line separated
    @help HEADING                              in a section: its first paragraph
                                               is also in --help under HEADING
    @options TITLE, @group [TITLE]             the options, in groups
    @option SPEC                               an option; its text follows, with
    @verbatim ... @end                         lines kept as they are
    @choices WORD...                           the values the completion offers
    @note                                      a paragraph of the group
    @examples TITLE, @example COMMAND          the examples
    @where COND                                the item just made is only in builds
                                               with COND (!COND: only without); the
                                               README, the manual page and the
                                               completion describe the Linux build
                                               (COND pages true, every other false)
Text may hold `code`: code in the README, bold in the manual page, plain in
--help. Standard library only.
"""

import argparse
import difflib
import os
import re
import sys
import textwrap

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
SOURCE = os.path.join(HERE, "engblock.txt")
HELP_HEADER = os.path.join(HERE, "help_text.h")
MAN_PAGE = os.path.join(HERE, "engblock.1")
COMPLETION = os.path.join(HERE, "engblock.bash")
README = os.path.join(REPO, "README.md")
README_BEGIN = "<!-- From here to the end mark the text is made from manual/engblock.txt (manual/make_manual.py --write). -->"
README_END = "<!-- End of the text made from manual/engblock.txt. -->"
# The build the README, the manual page and the completion describe.
LINUX = {"pages", "read"}
HELP_WIDTH = 80
HELP_COLUMN = 24


class Item:
    def __init__(self, kind, text="", where=None):
        self.kind = kind    # usage, option, note, example
        self.text = text    # the option's spec, the usage's arguments, the example
        self.where = where  # None, "COND" or "!COND"
        self.body = []      # [("text", "...")] or [("verbatim", [lines])]
        self.choices = []


class Section:
    def __init__(self, kind, title):
        self.kind = kind    # prose, options, examples
        self.title = title
        self.paragraphs = []
        self.help = None
        self.groups = []    # [(title, [Item])]
        self.examples = []


class Manual:
    def __init__(self):
        self.name = self.summary = self.tagline = ""
        self.usages = []
        self.sections = []


def fail(message):
    raise SystemExit("make_manual: " + message)


def parse(text):
    m = Manual()
    section = None
    item = None          # the item that @where and text lines go to
    lines = text.split("\n")
    i = 0
    paragraph = []

    def close_paragraph():
        if paragraph and section is not None and section.kind == "prose":
            section.paragraphs.append(" ".join(paragraph))
        elif paragraph and item is not None:
            item.body.append(("text", " ".join(paragraph)))
        paragraph.clear()

    while i < len(lines):
        line = lines[i]
        i += 1
        if line.startswith("@comment"):
            continue
        if not line.startswith("@"):
            if line.strip():
                if section is None and item is None:
                    fail("line %d: text outside any section: %r" % (i, line))
                paragraph.append(line.strip())
            else:
                close_paragraph()
            continue
        close_paragraph()
        word, _, rest = line.partition(" ")
        rest = rest.strip()
        if word == "@name":
            m.name = rest
        elif word == "@summary":
            m.summary = rest
        elif word == "@tagline":
            m.tagline = rest
        elif word == "@usage":
            item = Item("usage", rest)
            m.usages.append(item)
        elif word == "@section":
            section, item = Section("prose", rest), None
            m.sections.append(section)
        elif word == "@help":
            if section is None or section.kind != "prose":
                fail("line %d: @help outside a section" % i)
            section.help = rest
        elif word == "@options":
            section, item = Section("options", rest), None
            m.sections.append(section)
        elif word == "@group":
            if section is None or section.kind != "options":
                fail("line %d: @group outside @options" % i)
            section.groups.append((rest, []))
            item = None
        elif word in ("@option", "@note"):
            if section is None or section.kind != "options" or not section.groups:
                fail("line %d: %s outside a group" % (i, word))
            item = Item(word[1:], rest)
            section.groups[-1][1].append(item)
        elif word == "@verbatim":
            if item is None:
                fail("line %d: @verbatim outside an option" % i)
            block = []
            while i < len(lines) and lines[i] != "@end":
                block.append(lines[i])
                i += 1
            if i == len(lines):
                fail("@verbatim without @end")
            i += 1
            item.body.append(("verbatim", block))
        elif word == "@choices":
            if item is None or item.kind != "option":
                fail("line %d: @choices outside an option" % i)
            item.choices = rest.split()
        elif word == "@examples":
            section, item = Section("examples", rest), None
            m.sections.append(section)
        elif word == "@example":
            if section is None or section.kind != "examples":
                fail("line %d: @example outside @examples" % i)
            item = Item("example", rest)
            section.examples.append(item)
        elif word == "@where":
            if item is None:
                fail("line %d: @where after nothing it could apply to" % i)
            item.where = rest
        else:
            fail("line %d: unknown directive %s" % (i, word))
    close_paragraph()
    if not m.name or not m.usages:
        fail("the text needs @name and @usage")
    return m


def holds(where, conditions):
    if where is None:
        return True
    if where.startswith("!"):
        return where[1:] not in conditions
    return where in conditions


def plain(text):
    return text.replace("`", "")


def wrap(text, width, first, rest):
    return textwrap.wrap(plain(text), width=width, initial_indent=first, subsequent_indent=rest,
                         break_long_words=False, break_on_hyphens=False)


# -- --help -------------------------------------------------------------------
def help_lines(m):
    """[(line, where)]: the whole help, each line under the condition of the
    item it belongs to."""
    out = []
    prefix = "usage: %s " % m.name
    for n, u in enumerate(m.usages):
        lead = prefix if n == 0 else " " * (len(prefix) - len(m.name) - 1) + m.name + " "
        for line in wrap(u.text, HELP_WIDTH, lead, " " * len(prefix)):
            out.append((line, u.where))
    out.append((m.tagline, None))
    for s in m.sections:
        if s.kind == "options":
            for title, items in s.groups:
                out.append(("", None))
                if title:
                    out.append((title, None))
                for it in items:
                    if it.kind == "note":
                        for _, para in it.body:
                            for line in wrap(para, HELP_WIDTH - 2, "  ", "  "):
                                out.append((line, it.where))
                        continue
                    pad = " " * HELP_COLUMN
                    head = "  " + it.text
                    first = True
                    for kind, part in it.body:
                        if kind == "verbatim":
                            if first:
                                out.append((head, it.where))
                                first = False
                            for v in part:
                                out.append((pad + v, it.where))
                            continue
                        lead = pad
                        if first and len(head) < HELP_COLUMN - 1:
                            lead = head.ljust(HELP_COLUMN)
                        elif first:
                            out.append((head, it.where))
                        first = False
                        for line in wrap(part, HELP_WIDTH, lead, pad):
                            out.append((line, it.where))
                    if first:
                        out.append((head, it.where))
        elif s.kind == "examples":
            out.append(("", None))
            out.append((s.title.capitalize(), None))
            for e in s.examples:
                out.append(("  " + e.text, e.where))
        elif s.kind == "prose" and s.help and s.paragraphs:
            out.append(("", None))
            out.append((s.help, None))
            for line in wrap(s.paragraphs[0], HELP_WIDTH - 2, "  ", "  "):
                out.append((line, None))
    return out


def help_text(m, conditions):
    return "".join(line + "\n" for line, where in help_lines(m) if holds(where, conditions))


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '\\n"'


def c_condition(where):
    name = "ENGBLOCK_TOOL_" + where.lstrip("!").upper()
    return ("!" if where.startswith("!") else "") + name


def help_header(m):
    lines = help_lines(m)
    out = ["/*",
           " * help_text.h - the tool's usage lines and --help, as each build prints them.",
           " *",
           " *     kManualUsage   the synopsis lines (the start of --help, and the",
           " *                    hint after a usage error)",
           " *     kManualHelp    the rest of --help",
           " *",
           " * Made by manual/make_manual.py from manual/engblock.txt: change that text",
           " * and run `python3 manual/make_manual.py --write`; the manual_check test",
           " * fails when this file is not what the text makes. A part that only some",
           " * builds have is under #if ENGBLOCK_TOOL_<NAME>.",
           " */",
           "#ifndef ENGBLOCK_MANUAL_HELP_TEXT_H",
           "#define ENGBLOCK_MANUAL_HELP_TEXT_H",
           ""]
    usage_lines = 0
    for u in m.usages:
        usage_lines += len(wrap(u.text, HELP_WIDTH, "usage: %s " % m.name, " " * (len("usage: ") + len(m.name) + 1)))

    def emit(name, part):
        out.append("static const char %s[] =" % name)
        current = None
        body = []
        for line, where in part:
            if where != current:
                if current is not None:
                    body.append("#endif")
                if where is not None:
                    body.append("#if " + c_condition(where))
                current = where
            body.append("    " + c_string(line))
        if current is not None:
            body.append("#endif")
        # An empty literal ends the concatenation whatever the last #if left.
        body.append('    "";')
        out.extend(body)
        out.append("")

    emit("kManualUsage", lines[:usage_lines])
    emit("kManualHelp", lines[usage_lines:])
    out.append("#endif  // ENGBLOCK_MANUAL_HELP_TEXT_H")
    return "\n".join(out) + "\n"


# -- README -------------------------------------------------------------------
def md_cell(it):
    parts = []
    for kind, part in it.body:
        if kind == "verbatim":
            parts.append("`" + " ".join(v.strip() for v in part) + "`")
        else:
            parts.append(part)
    return " ".join(parts).replace("|", "\\|")


def readme_part(m):
    out = ["### NAME", "", "%s - %s" % (m.name, m.summary), "", "### SYNOPSIS", "", "```"]
    out += ["%s %s" % (m.name, u.text) for u in m.usages if holds(u.where, LINUX)]
    out += ["```", ""]
    for s in m.sections:
        out += ["### " + s.title, ""]
        if s.kind == "prose":
            for p in s.paragraphs:
                out += textwrap.wrap(p, 78, break_long_words=False, break_on_hyphens=False) + [""]
        elif s.kind == "options":
            for title, items in s.groups:
                options = [it for it in items if it.kind == "option" and holds(it.where, LINUX)]
                notes = [it for it in items if it.kind == "note" and holds(it.where, LINUX)]
                if title:
                    out += ["#### " + title, ""]
                if options:
                    out += ["| Option | What it does |", "|---|---|"]
                    out += ["| `%s` | %s |" % (it.text, md_cell(it)) for it in options]
                    out.append("")
                for it in notes:
                    for _, p in it.body:
                        out += textwrap.wrap(p, 78, break_long_words=False, break_on_hyphens=False) + [""]
        elif s.kind == "examples":
            out += ["```sh"] + [e.text for e in s.examples if holds(e.where, LINUX)] + ["```", ""]
    return "\n".join(out)


def with_readme_part(readme, part):
    if readme.count(README_BEGIN) != 1 or readme.count(README_END) != 1:
        fail("README.md needs one begin mark and one end mark of the manual's section")
    head, rest = readme.split(README_BEGIN)
    _, tail = rest.split(README_END)
    return head + README_BEGIN + "\n\n" + part + "\n" + README_END + tail


# -- manual page --------------------------------------------------------------
def roff(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    text = re.sub(r"`([^`]*)`", r"\\fB\1\\fR", text)
    return text


def roff_line(text):
    line = roff(text)
    return "\\&" + line if line.startswith((".", "'")) else line


def roff_spec(spec):
    """An option's spec: the option names bold, their values italic."""
    parts = []
    for form in spec.split(", "):
        words = form.split(" ")
        name, _, value = words[0].partition("=")
        text = "\\fB" + roff(name) + "\\fR"
        if value:
            text += "\\fB=\\fR\\fI" + roff(value) + "\\fR"
        if len(words) > 1:
            text += " \\fI" + roff(" ".join(words[1:])) + "\\fR"
        parts.append(text)
    return ", ".join(parts)


def man_page(m):
    out = ['.\\" Made by manual/make_manual.py from manual/engblock.txt; do not edit.',
           '.TH %s 1 "" "%s" "User Commands"' % (m.name.upper(), m.name),
           ".nh", ".SH NAME", "%s \\- %s" % (m.name, roff(m.summary)), ".SH SYNOPSIS"]
    for u in m.usages:
        if holds(u.where, LINUX):
            out += [".B %s" % m.name, roff_line(u.text), ".br"]
    for s in m.sections:
        out.append(".SH " + s.title)
        if s.kind == "prose":
            for p in s.paragraphs:
                out += [".PP", roff_line(p)]
        elif s.kind == "options":
            for title, items in s.groups:
                if title:
                    out.append(".SS " + roff(title))
                for it in items:
                    if not holds(it.where, LINUX):
                        continue
                    if it.kind == "note":
                        for _, p in it.body:
                            out += [".PP", roff_line(p)]
                        continue
                    out += [".TP", roff_spec(it.text) if it.text.startswith("-") else "\\fI" + roff(it.text) + "\\fR"]
                    first = True
                    for kind, part in it.body:
                        if kind == "verbatim":
                            out += [".RS", ".nf"] + [roff_line(v) for v in part] + [".fi", ".RE"]
                        else:
                            out += ([] if first else [".IP"]) + [roff_line(part)]
                        first = False
        elif s.kind == "examples":
            out += [".nf"] + [roff_line(e.text) for e in s.examples if holds(e.where, LINUX)] + [".fi"]
    return "\n".join(out) + "\n"


# -- bash completion ----------------------------------------------------------
def completion(m):
    words, files, numbers, choices = [], [], [], {}
    for s in m.sections:
        if s.kind != "options":
            continue
        for _, items in s.groups:
            for it in items:
                if it.kind != "option" or not holds(it.where, LINUX) or not it.text.startswith("-"):
                    continue
                for form in it.text.split(", "):
                    parts = form.split(" ")
                    name, eq, _ = parts[0].partition("=")
                    word = name + ("=" if eq else "")
                    if word not in words:
                        words.append(word)
                    if len(parts) < 2:
                        continue
                    value = parts[1]
                    if it.choices:
                        choices[name] = " ".join(it.choices)
                    elif value in ("N", "PAGES"):
                        numbers.append(name)
                    elif name not in files:
                        files.append(name)
    out = ["# bash completion for %s: its options, and the values they take." % m.name,
           "# Made by manual/make_manual.py from manual/engblock.txt; do not edit.",
           "_%s() {" % m.name,
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=",
           "    [ \"$COMP_CWORD\" -gt 0 ] && prev=${COMP_WORDS[COMP_CWORD-1]}",
           "    case $prev in"]
    for name, values in choices.items():
        out.append("        %s) COMPREPLY=($(compgen -W '%s' -- \"$cur\")); return ;;" % (name, values))
    if numbers:
        out.append("        %s) COMPREPLY=(); return ;;" % "|".join(numbers))
    if files:
        out.append("        %s) COMPREPLY=($(compgen -f -- \"$cur\")); return ;;" % "|".join(files))
    out += ["    esac",
            "    if [[ $cur == -* ]]; then",
            "        COMPREPLY=($(compgen -W '%s' -- \"$cur\"))" % " ".join(words),
            "        return",
            "    fi",
            "    COMPREPLY=($(compgen -f -- \"$cur\"))",
            "}",
            "complete -o filenames -F _%s %s" % (m.name, m.name)]
    return "\n".join(out) + "\n"


# -- command line -------------------------------------------------------------
def outputs(m):
    with open(README, encoding="utf-8") as f:
        readme = f.read()
    return {HELP_HEADER: help_header(m), MAN_PAGE: man_page(m), COMPLETION: completion(m),
            README: with_readme_part(readme, readme_part(m))}


def main(argv=None):
    ap = argparse.ArgumentParser(description="Make the tool's help, manual page, completion and README section.")
    group = ap.add_mutually_exclusive_group(required=True)
    group.add_argument("--write", action="store_true", help="write every file made from the text")
    group.add_argument("--check", action="store_true", help="fail with a diff when a file is not what the text makes")
    group.add_argument("--print-help", metavar="CONDS", help="print the help of a build with these conditions "
                       "(comma-separated, e.g. pages; 'none' for none)")
    args = ap.parse_args(argv)
    with open(SOURCE, encoding="utf-8") as f:
        m = parse(f.read())
    if args.print_help is not None:
        conditions = set() if args.print_help == "none" else set(args.print_help.split(","))
        sys.stdout.write(help_text(m, conditions))
        return 0
    stale = 0
    for path, text in outputs(m).items():
        current = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                current = f.read()
        if current == text:
            continue
        rel = os.path.relpath(path, REPO)
        if args.write:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            print("make_manual: wrote " + rel)
        else:
            stale += 1
            sys.stdout.writelines(difflib.unified_diff((current or "").splitlines(True), text.splitlines(True),
                                                       rel + " (as it is)", rel + " (as the text makes it)"))
    if stale:
        print("make_manual: %d file(s) differ from manual/engblock.txt; run python3 manual/make_manual.py --write"
              % stale)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
