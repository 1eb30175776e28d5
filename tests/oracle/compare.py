#!/usr/bin/python3
"""compare.py - run the engblock tool and the reference model on the same
inputs and report where their traces part.

    compare_traces   first difference per section of two traces
    run_tool         the tool on one page and layout, with the hash recognizer
                     or with none
    main             pages given on the command line, the example folder,
                     and the built-in adversarial cases (cases.py)

Sections: the top-level keys, the page fields (width, height, storeUsed), the
cells field by field (first differing cell of every field), the nine
statistics compared bit for bit as single-precision values, the initial and
the regrouped group tables, the acceptance and the output rectangles (the
trace's and the rectangles the tool printed).

usage: compare.py --tool PATH [--runner wine] [--examples DIR] [--cases [--quick]]
                  [--case-examples DIR] [--work DIR] [--coverage] [--recognizer LIB]
                  [PAGE.pbm LAYOUT.json ...]
Exit status 0 when every input agrees, 1 on any difference, 2 on bad usage.
"""
import argparse
import json
import math
import os
import struct
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import model  # noqa: E402

CELL_FIELDS = ('left', 'top', 'width', 'height', 'lineIndex', 'lineTop', 'lineHeight', 'lineCount',
               'lineRunCount', 'runOrdinal', 'pieceCount', 'bitmapOffset', 'firstKind', 'labelKind',
               'recognizerKind', 'kind')
GROUP_FIELDS = ('first', 'count', 'left', 'top', 'right', 'bottom')
BLOCK_FIELDS = ('left', 'top', 'right', 'bottom')


def f32_bits(v):
    if v is None:
        return 'NaN'
    return struct.unpack('<I', struct.pack('<f', v))[0]


def describe(v):
    if isinstance(v, float):
        return '%.9g' % v
    return repr(v)


def compare_tables(name, engine, ref, fields, out):
    if len(engine) != len(ref):
        out.append('%s: engine has %d records, model %d' % (name, len(engine), len(ref)))
    for f in fields:
        for i, (a, b) in enumerate(zip(engine, ref)):
            if a.get(f) != b.get(f):
                out.append('%s[%d].%s: engine %s, model %s' % (name, i, f, describe(a.get(f)), describe(b.get(f))))
                break
    if len(engine) != len(ref):
        for i, (a, b) in enumerate(zip(engine, ref)):
            if a != b:
                out.append('%s: first differing record %d: engine %s, model %s' % (name, i, a, b))
                break


def compare_traces(engine, ref):
    """Differences between two traces, one line each; empty when they agree."""
    out = []
    if list(engine.keys()) != list(ref.keys()):
        out.append('keys: engine %s, model %s' % (list(engine.keys()), list(ref.keys())))
    for key in ('width', 'height', 'storeUsed'):
        if key in engine and key in ref and engine[key] != ref[key]:
            out.append('%s: engine %s, model %s' % (key, engine[key], ref[key]))
    if 'cells' in engine and 'cells' in ref:
        compare_tables('cells', engine['cells'], ref['cells'], CELL_FIELDS, out)
    if 'stats' in engine and 'stats' in ref:
        for key in model.STAT_KEYS:
            a, b = engine['stats'].get(key), ref['stats'].get(key)
            b32 = None if (b is None or b != b) else model.f32(b)
            if f32_bits(a) != f32_bits(b32):
                out.append('stats.%s: engine %s, model %s' % (key, describe(a), describe(b32)))
    for key in ('initialGroups', 'groups'):
        if key in engine and key in ref:
            compare_tables(key, engine[key], ref[key], GROUP_FIELDS, out)
    if 'accepted' in engine and 'accepted' in ref and engine['accepted'] != ref['accepted']:
        out.append('accepted: engine %s, model %s' % (engine['accepted'], ref['accepted']))
    if 'blocks' in engine and 'blocks' in ref:
        compare_tables('blocks', engine['blocks'], ref['blocks'], BLOCK_FIELDS, out)
    return out


def run_tool(tool, page, layout, work, recognizer=None):
    """The tool's trace and printed rectangles for one input. tool is the
    program and any words before it (a runner such as wine); recognizer is the
    hash recognizer library to load, or None for none."""
    fd, trace_path = tempfile.mkstemp(suffix='.json', dir=work)
    os.close(fd)
    choice = ['--recognizer', os.path.abspath(recognizer)] if recognizer else ['--no-recognizer']
    try:
        proc = subprocess.run(tool + [page, '--layout', layout, '--trace', trace_path, '--exact'] + choice,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=600)
        if proc.returncode != 0:
            raise RuntimeError('%s failed (%d): %s' % (tool, proc.returncode, proc.stderr.decode().strip()))
        with open(trace_path) as f:
            trace = json.load(f)
    finally:
        os.unlink(trace_path)
    printed = [tuple(int(v) for v in line.split()) for line in proc.stdout.decode().splitlines() if line.strip()]
    return trace, printed


def check_recognizer_mirror(path, count=400):
    """Calls CharDistance of the hash recognizer library at path directly on
    generated glyphs and candidate lists and compares every buffer with the
    model's mirror of it (scores bit for bit). Returns the differences."""
    import ctypes
    import random
    lib = ctypes.CDLL(os.path.abspath(path))
    fn = lib.CharDistance
    fn.restype = ctypes.c_int32
    fn.argtypes = [ctypes.c_int32, ctypes.c_int32, ctypes.c_char_p, ctypes.POINTER(ctypes.c_float),
                   ctypes.POINTER(ctypes.c_int32), ctypes.POINTER(ctypes.c_uint16), ctypes.POINTER(ctypes.c_int16)]
    rng = random.Random('oracle-hash-recognizer')
    lists = [(0, 0), (-1, 81, 0), (-1, 0), (-1, 66, 69, 81, 0), (5, -1, 0)]
    out = []
    for i in range(count):
        width = rng.choice((-3, 0, 1, 7, 8, 9, 15, 16, 17, 33)) if i % 4 == 0 else rng.randint(1, 40)
        height = rng.choice((-1, 0, 1)) if i % 9 == 0 else rng.randint(1, 40)
        size = max(0, height) * max(0, (width + 7) // 8)
        raw = bytes(rng.getrandbits(8) for _ in range(size))
        cand = lists[i % len(lists)]
        scores = (ctypes.c_float * 102)()
        index = (ctypes.c_int32 * 102)()
        codes = (ctypes.c_uint16 * 5)()
        clist = (ctypes.c_int16 * len(cand))(*cand)
        result = fn(width, height, raw, scores, index, codes, clist)
        want = model.hash_char_distance(width, height, raw, cand)
        got = ([f32_bits(v) for v in scores], list(index), list(codes), result)
        ref = ([f32_bits(v) for v in want[0]], want[1], want[2], want[3])
        if got != ref:
            out.append('hash recognizer %dx%d list %s: library %s, model %s' % (
                width, height, cand, (got[1][0], got[2][0], got[3]), (ref[1][0], ref[2][0], ref[3])))
    return out


def compare_one(tool, page, layout, work, verbose, recognizer=None):
    label = '%s + %s' % (os.path.basename(page), os.path.basename(layout))
    t0 = time.time()
    engine, printed = run_tool(tool, page, layout, work, recognizer)
    t1 = time.time()
    ref = model.run_files(page, layout, recognizer is not None)
    t2 = time.time()
    diffs = compare_traces(engine, ref)
    expected = [tuple(b[k] for k in BLOCK_FIELDS) for b in ref.get('blocks', [])]
    if printed != expected:
        diffs.append('printed rectangles: engine %s, model %s' % (printed[:5], expected[:5]))
    status = 'ok' if not diffs else 'DIFFERENT'
    cells = len(ref.get('cells', []))
    print('%-9s %s  (%d cells, %d blocks; tool %.2fs, model %.2fs)' % (
        status, label, cells, len(expected), t1 - t0, t2 - t1))
    for d in diffs[:40 if verbose else 12]:
        print('    ' + d)
    sys.stdout.flush()
    return not diffs


def main(argv):
    ap = argparse.ArgumentParser(description='Compare the engblock tool with the reference model.')
    ap.add_argument('--tool', required=True, help='the engblock program')
    ap.add_argument('--runner', help='a program that runs the tool, such as wine')
    ap.add_argument('--examples', help='folder of PAGE.pbm with PAGE.layout.json')
    ap.add_argument('--cases', action='store_true', help='also run the built-in adversarial cases')
    ap.add_argument('--case-examples', help='example folder whose page-zh the cases give harsh layouts '
                    '(default: the --examples folder)')
    ap.add_argument('--quick', action='store_true', help='only the quick subset of the built-in cases')
    ap.add_argument('--work', help='folder for generated inputs (default: a temporary one)')
    ap.add_argument('--verbose', action='store_true')
    ap.add_argument('--coverage', action='store_true', help='list the model branches the inputs reached')
    ap.add_argument('--recognizer', help='the hash recognizer library (hash_recognizer.c) for the tool to '
                    'load; the model answers with its mirror of it. Without it no recognizer is loaded')
    ap.add_argument('inputs', nargs='*', help='PAGE.pbm LAYOUT.json pairs')
    args = ap.parse_args(argv)
    if len(args.inputs) % 2:
        ap.error('inputs come in PAGE.pbm LAYOUT.json pairs')
    pairs = [(args.inputs[i], args.inputs[i + 1]) for i in range(0, len(args.inputs), 2)]
    if args.examples:
        for name in sorted(os.listdir(args.examples)):
            if name.endswith('.pbm'):
                layout = os.path.join(args.examples, name[:-4] + '.layout.json')
                if os.path.exists(layout):
                    pairs.append((os.path.join(args.examples, name), layout))
    work_dir = args.work
    temp = None
    if work_dir is None:
        temp = tempfile.TemporaryDirectory(prefix='engblock-oracle-')
        work_dir = temp.name
    os.makedirs(work_dir, exist_ok=True)
    if args.cases:
        import cases
        pairs += cases.write_cases(work_dir, args.case_examples or args.examples, quick=args.quick)
    if not pairs:
        ap.error('nothing to compare')
    tool = ([args.runner] if args.runner else []) + [args.tool]
    failed = 0
    if args.recognizer and not args.runner:
        # The mirror first: a model that answers otherwise than the library
        # would make every difference below meaningless.
        mirror = check_recognizer_mirror(args.recognizer)
        print('%-9s hash recognizer against its mirror in the model' % ('ok' if not mirror else 'DIFFERENT'))
        for d in mirror[:12]:
            print('    ' + d)
        failed += bool(mirror)
    for page, layout in pairs:
        try:
            if not compare_one(tool, page, layout, work_dir, args.verbose, args.recognizer):
                failed += 1
        except Exception as e:  # a crash of either side is a difference too
            print('ERROR     %s + %s: %s' % (os.path.basename(page), os.path.basename(layout), e))
            failed += 1
    if args.coverage:
        for name in sorted(model.COVER):
            print('    %-40s %d' % (name, model.COVER[name]))
    print('%d of %d inputs agree' % (len(pairs) - failed, len(pairs)))
    if temp is not None:
        temp.cleanup()
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
