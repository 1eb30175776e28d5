"""sources.py - human-written documents for the real-text pages.

    DOCUMENT_ROOTS      where each language's documents are, and which package holds them
    list_documents      the document files of one language, in a fixed order
    read_document       one file as a list of items (headings, paragraphs, options, tables, code)
    HelpParser          a help page (HTML) to items: its display area, hidden parts left out
    read_manual         a manual page (roff) to items
    part_of             the part (tuning or held-out) a document belongs to

An item is a tuple (kind, payload):
    ("h", [segments])            a heading
    ("p", [segments])            a paragraph
    ("li", [segments])           a list entry
    ("opt", [tag segments], [segments])   an option or term and its text
    ("table", [[segments], ...] rows)     rows of cells
    ("pre", text)                a block of code
A segment is (text, mono): mono marks code, commands, names set in a
monospaced face.

Only the help pages (libreoffice-help-ja, -ko, -zh-cn) and the programming
manual pages (manpages-ja-dev: sections 2 and 3) are read. The user manual
pages, the installed message catalogues and the distribution's reference
and handbook are kept out: they are kept for measuring.
"""

import glob
import gzip
import hashlib
import html.parser
import os
import re
import subprocess

HELP = "/usr/share/libreoffice/help"
HELP_LANG = {"ja": "ja", "ko": "ko", "zh": "zh-CN"}


def manual_files():
    """The manual pages of manpages-ja-dev (dpkg's own list of the package)."""
    try:
        out = subprocess.run(["dpkg", "-L", "manpages-ja-dev"], capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return []
    return sorted(p for p in out.split("\n") if re.search(r"/man/ja/man[23]/[^/]+\.gz$", p) and os.path.isfile(p))


def list_documents(lang):
    """[(document id, path)] of one language, sorted by id."""
    docs = []
    root = os.path.join(HELP, HELP_LANG[lang], "text")
    for path in sorted(glob.glob(os.path.join(root, "**", "*.html"), recursive=True)):
        docs.append(("help-%s/%s" % (lang, os.path.relpath(path, root)), path))
    if lang == "ja":
        for path in manual_files():
            docs.append(("man-ja/%s" % os.path.basename(path)[:-3], path))
    return docs


def part_of(doc_id):
    """'held-out' for one document in three (by a hash of its id), else 'tuning'."""
    h = int(hashlib.sha1(doc_id.encode("utf-8")).hexdigest()[:8], 16)
    return "held-out" if h % 3 == 0 else "tuning"


def read_document(path):
    if path.endswith(".gz"):
        return read_manual(path)
    with open(path, encoding="utf-8", errors="replace") as f:
        parser = HelpParser()
        parser.feed(f.read())
        parser.close()
    return parser.items


# -- help pages ----------------------------------------------------------------
VOID = {"br", "img", "input", "meta", "link", "hr", "wbr", "col", "source", "embed", "area", "base", "param"}
MONO_CLASSES = {"input", "literal", "code", "codeinput", "keycode", "bascode", "pycode"}


class HelpParser(html.parser.HTMLParser):
    """The display area of a help page as items.

    Notes
      1. Only what is inside the element with id DisplayArea counts; anything
         marked hidden (the other systems' key names) and scripts are left
         out with everything inside them.
      2. Headings, paragraphs and list entries are items of their own; table
         cells gather into rows, rows into one table item.
      3. Spans of the classes the help marks input or literal text with are
         monospaced segments.
    """

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.items = []
        self.stack = []      # (tag, hidden, mono, display)
        self.segs = None     # the segments of the open text element
        self.kind = None
        self.row = None
        self.table = None

    def state(self):
        return self.stack[-1] if self.stack else ("", False, False, False)

    def handle_starttag(self, tag, attrs):
        if tag in VOID:
            if tag == "br" and self.segs is not None:
                self.segs.append((" ", False))
            return
        attrs = dict(attrs)
        _, hidden, mono, display = self.state()
        hidden = hidden or "hidden" in attrs or tag in ("script", "style", "noscript", "header", "aside")
        classes = set((attrs.get("class") or "").split())
        mono = mono or bool(classes & MONO_CLASSES) or tag in ("code", "kbd", "tt")
        display = display or attrs.get("id") == "DisplayArea"
        self.stack.append((tag, hidden, mono, display))
        if not display or hidden:
            return
        if tag == "table":
            self.table = []
        elif tag == "tr" and self.table is not None:
            self.row = []
        elif tag in ("h1", "h2", "h3", "h4", "h5", "h6", "p", "li", "td", "th", "pre") and self.segs is None:
            self.segs = []
            self.kind = tag

    def handle_endtag(self, tag):
        if tag in VOID:
            return
        # Close up to the matching tag (help pages are well formed, mostly).
        while self.stack:
            top = self.stack.pop()
            self.finish(top[0])
            if top[0] == tag:
                break

    def finish(self, tag):
        if self.segs is not None and tag == self.kind:
            segs = normalise(self.segs)
            self.segs = None
            if tag in ("td", "th"):
                if self.row is not None:
                    self.row.append(segs)
            elif segs:
                if tag == "pre":
                    self.items.append(("pre", "".join(t for t, _ in segs)))
                else:
                    self.items.append(("h" if tag[0] == "h" else tag, segs))
        elif tag == "tr" and self.row is not None:
            if any(self.row) and self.table is not None:
                self.table.append(self.row)
            self.row = None
        elif tag == "table" and self.table is not None:
            if self.table:
                self.items.append(("table", self.table))
            self.table = None

    def handle_data(self, data):
        _, hidden, mono, display = self.state()
        if self.segs is None or hidden or not display:
            return
        self.segs.append((data, mono))


def normalise(segs):
    """Whitespace runs become one blank, neighbours of one kind join, the
    ends are trimmed."""
    out = []
    for text, mono in segs:
        text = re.sub(r"\s+", " ", text)
        if not text:
            continue
        if out and out[-1][1] == mono:
            out[-1] = (out[-1][0] + text, mono)
        else:
            out.append((text, mono))
    if out:
        out[0] = (out[0][0].lstrip(), out[0][1])
        out[-1] = (out[-1][0].rstrip(), out[-1][1])
    return [s for s in out if s[0]]


# -- manual pages --------------------------------------------------------------
ESCAPES = [(r"\-", "-"), (r"\e", "\\"), (r"\(aq", "'"), (r"\(dq", '"'), (r"\(em", "\u2014"), (r"\(en", "\u2013"),
           (r"\(bu", "\u2022"), (r"\(lq", "\u201c"), (r"\(rq", "\u201d"), (r"\(co", "\u00a9"), (r"\&", ""),
           (r"\ ", " "), (r"\~", " "), (r"\|", ""), (r"\^", ""), (r"\c", ""), (r"\:", ""), (r"\(mu", "\u00d7"),
           (r"\(ga", "`"), (r"\(ha", "^"), (r"\(ti", "~"), (r"\(rs", "\\"), (r"\(at", "@"), (r"\(sh", "#")]


def roff_segments(text, font="R"):
    """A roff text line as segments: bold (B) runs are monospaced names, the
    rest is body text. Returns (segments, the font at the end)."""
    text = re.sub(r"\\s[-+]?\d", "", text)
    text = re.sub(r"\\\*(\(..|\[[^\]]*\]|.)", "", text)
    text = re.sub(r"\\\(..", lambda m: dict(ESCAPES).get(m.group(0), ""), text)
    segs = []
    pos = 0
    for m in re.finditer(r"\\f(\(..|\[[^\]]*\]|.)", text):
        segs.append((text[pos:m.start()], font == "B"))
        code = m.group(1).strip("([]")
        font = "R" if code in ("P", "R", "") else ("B" if code in ("B", "CB", "CR", "C") else "I")
        pos = m.end()
    segs.append((text[pos:], font == "B"))
    out = []
    for t, mono in segs:
        for a, b in ESCAPES:
            t = t.replace(a, b)
        t = t.replace("\\", "")
        if t:
            out.append((t, mono and bool(re.search(r"[A-Za-z0-9]", t)) and not re.search(r"[^\x00-\x7f]", t)))
    return out, font


def alternate(args, fonts):
    """.BR, .IR, .BI ...: the words alternate between two fonts, no blank."""
    segs = []
    for k, word in enumerate(args):
        s, _ = roff_segments(word)
        mono = fonts[k % 2] == "B"
        segs.extend((t, mono and m is not None) for t, m in s)
    return segs


def split_args(rest):
    return [a.strip('"') for a in re.findall(r'"[^"]*"|\S+', rest)]


def read_manual(path):
    """A manual page as items: .SH/.SS headings, .TP/.IP options and terms,
    paragraphs, .nf/.EX code."""
    with gzip.open(path, "rt", encoding="utf-8", errors="replace") as f:
        lines = f.read().split("\n")
    items = []
    segs = []
    kind = "p"
    tag = None
    pre = None
    want_tag = False
    font = "R"

    def flush():
        nonlocal segs, tag, kind
        s = normalise(segs)
        if tag is not None:
            items.append(("opt", normalise(tag), s))
        elif s:
            items.append((kind, s))
        segs, tag, kind = [], None, "p"

    for line in lines:
        if line.startswith(".\\\"") or line.startswith("'\\\"") or line.startswith('.\\"'):
            continue
        if pre is not None:
            if re.match(r"^\.(fi|EE)\b", line):
                items.append(("pre", "\n".join(pre)))
                pre = None
            elif not line.startswith("."):
                pre.append("".join(t for t, _ in roff_segments(line)[0]))
            continue
        m = re.match(r"^[.'](\S+)\s*(.*)$", line)
        if m:
            macro, rest = m.group(1), m.group(2)
            if macro in ("SH", "SS"):
                flush()
                items.append(("h", normalise(roff_segments(" ".join(split_args(rest)))[0])))
            elif macro in ("PP", "LP", "P", "sp", "RS", "RE", "in", "ad", "na", "ne", "br", "HP"):
                if macro != "br":
                    flush()
                else:
                    segs.append((" ", False))
            elif macro == "TP":
                flush()
                want_tag = True
            elif macro == "IP":
                flush()
                args = split_args(rest)
                if args and args[0] not in ("\\(bu", "*", "-"):
                    tag = roff_segments(args[0])[0]
                else:
                    kind = "li"
            elif macro in ("nf", "EX"):
                flush()
                pre = []
            elif macro in ("B", "I", "SM", "SB"):
                bold = macro in ("B", "SB")
                piece = [(t, bold and bool(re.search(r"[A-Za-z0-9]", t)) and not re.search(r"[^\x00-\x7f]", t))
                         for t, _ in roff_segments(" ".join(split_args(rest)))[0]]
                if want_tag:
                    tag, want_tag = piece, False
                else:
                    segs.extend(piece + [(" ", False)])
            elif len(macro) == 2 and set(macro) <= set("BIR"):
                piece = alternate(split_args(rest), macro)
                if want_tag:
                    tag, want_tag = piece, False
                else:
                    segs.extend(piece + [(" ", False)])
            continue
        if not line.strip():
            flush()
            continue
        piece, font = roff_segments(line, font)
        if want_tag:
            tag, want_tag = piece, False
        else:
            segs.extend(piece + [(" ", False)])
    flush()
    return [it for it in items if it[0] != "h" or it[1]]
