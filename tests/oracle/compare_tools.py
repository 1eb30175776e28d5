#!/usr/bin/env python3
"""compare_tools.py - two builds of the engblock tool on the same inputs.

    main    every PAGE.pbm + LAYOUT.json pair that a compare.py run agreed on
            (read from its log), run through both tools with --trace, without
            a recognizer, with the default one and with an extra one

Used to show that a change leaves the exact mode alone: standard output, exit
status and trace bytes must be the same for every input. A page the newer
tool refuses as larger than 65535 pixels is counted apart (the older engine
gave wrapped positions for it).

Usage: compare_tools.py --old TOOL --new TOOL --log COMPARE.log --work DIR
           --examples DIR [--recognizer LIBRARY]
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile


def pairs_of(log, work, examples):
    pairs = []
    for line in open(log):
        match = re.match(r'ok\s+(\S+) \+ (\S+)', line)
        if not match:
            continue
        # Generated inputs are in the work folder, the example pages and
        # their layouts in the examples folder.
        pairs.append(tuple(os.path.join(work, name) if os.path.exists(os.path.join(work, name))
                           else os.path.join(examples, name) for name in (match.group(1), match.group(2))))
    return pairs


def run(tool, page, layout, extra, trace):
    if os.path.exists(trace):
        os.remove(trace)
    done = subprocess.run([tool, page, '--layout', layout, '--trace', trace] + extra, capture_output=True)
    text = open(trace, 'rb').read() if os.path.exists(trace) else None
    return done.returncode, done.stdout, text, done.stderr


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--old', required=True)
    parser.add_argument('--new', required=True)
    parser.add_argument('--log', required=True, help='the output of a compare.py run')
    parser.add_argument('--work', required=True, help='the --work folder of that run')
    parser.add_argument('--examples', required=True)
    parser.add_argument('--recognizer', help='a further recognizer library for both tools')
    args = parser.parse_args(argv)
    choices = [['--no-recognizer'], []]
    if args.recognizer:
        choices.append(['--recognizer', args.recognizer])
    pairs = pairs_of(args.log, args.work, args.examples)
    folder = tempfile.mkdtemp()
    same = differ = refused = 0
    for page, layout in pairs:
        for extra in choices:
            old = run(args.old, page, layout, extra, os.path.join(folder, 'old.json'))
            new = run(args.new, page, layout, extra, os.path.join(folder, 'new.json'))
            if new[0] != 0 and b'cannot open' in new[3]:
                print('MISSING %s %s' % (page, layout))
                differ += 1
            elif new[0] != 0 and b'65535' in new[3]:
                refused += 1
            elif old[:3] == new[:3]:
                same += 1
            else:
                differ += 1
                print('DIFFER %s %s %s' % (page, layout, ' '.join(extra)))
    print('%d runs identical (exit status, standard output, trace bytes), %d differ, %d refused as larger '
          'than 65535 pixels; %d inputs' % (same, differ, refused, len(pairs)))
    return 1 if differ else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
