#!/usr/bin/env python3
"""compare_tools.py - two builds of the engblock tool on the same inputs.

    main          every run of both tools, side by side, and the summary
    pairs_of      every PAGE.pbm + LAYOUT.json pair that a compare.py run
                  agreed on (read from its log)
    make_images   image inputs with no layout, made from the example pages:
                  PNG, grey JPEG, CCITT G4 TIFF, a multi-page TIFF and a
                  turned grey page that the tool straightens
    plan_runs     the command lines: both modes (exact and --refine), each
                  recognizer choice, every output
    new_argv      the same run for the new tool: --exact where the old
                  tool's default (the exact mode) is meant
    run           one tool in a fresh folder: exit status, standard output,
                  standard error and every file it wrote

Used to show that a change leaves the tool alone: exit status, standard
output, standard error (with the run's folder named alike) and the bytes of
every written file (--trace, --print-layout, --overlay) must be the same for
every run. Each PBM pair runs three times per mode and recognizer: plain
lines with --trace, --print-layout and --overlay, then --json, then --hocr.
Each image runs the same way with its layout found, plus the tool's other
page options on a few of them (--layout-finder textlines, --no-deskew,
--threshold, --show-cells, an hOCR layout), a whole folder as one batch, and
inputs the tool refuses, and --help and --version. A page the newer tool refuses as larger than 65535
pixels is counted apart (an older engine gave wrapped positions for it).

Usage: compare_tools.py --old TOOL --new TOOL --log COMPARE.log --work DIR
           --examples DIR [--recognizer LIBRARY] [--images DIR] [-j N]
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

OUTPUTS = ('trace.json', 'layout.json', 'overlay.png')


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


def make_images(examples, folder):
    """The image inputs, written once into folder; returns (single pages,
    the multi-page file)."""
    from PIL import Image

    os.makedirs(folder, exist_ok=True)
    pages = sorted(name[:-4] for name in os.listdir(examples) if name.endswith('.pbm'))
    made = []
    for name in pages:
        page = Image.open(os.path.join(examples, name + '.pbm')).convert('1')
        grey = page.convert('L')
        for suffix, image, options in (('.png', page, {}),
                                       ('.grey.jpg', grey, {'quality': 92}),
                                       ('.g4.tif', page, {'compression': 'group4'})):
            path = os.path.join(folder, name + suffix)
            if not os.path.exists(path):
                image.save(path, **options)
            made.append(path)
    # A grey page turned by two degrees: the tool straightens it, and maps
    # every output back to the page as read. The two-column Chinese page has
    # the most rectangles to map.
    source = 'page-zh-2col' if 'page-zh-2col' in pages else pages[0]
    turned = os.path.join(folder, source + '.turned.png')
    if not os.path.exists(turned):
        grey = Image.open(os.path.join(examples, source + '.pbm')).convert('L')
        grey.rotate(2.0, resample=Image.BILINEAR, expand=True, fillcolor=255).save(turned)
    made.append(turned)
    multi = os.path.join(folder, 'pages.multi.tif')
    if not os.path.exists(multi):
        frames = [Image.open(os.path.join(examples, name + '.pbm')).convert('1') for name in pages[:3]]
        frames[0].save(multi, compression='group4', save_all=True, append_images=frames[1:])
    made.append(multi)
    return made, multi


def plan_runs(pairs, images, multi, images_folder, choices):
    """Each run: (inputs and options, whether it writes the three files, a
    template name for a batch)."""
    runs = []
    formats = [[], ['--json'], ['--hocr']]
    for mode in ([], ['--refine']):
        for extra in choices:
            for page, layout in pairs:
                for i, form in enumerate(formats):
                    runs.append(([page, '--layout', layout] + form + mode + extra, i == 0, False))
            for image in images:
                for i, form in enumerate(formats):
                    runs.append(([image] + form + mode + extra, i == 0, False))
    # The tool's further page options, on a few images.
    first = [image for image in images if image.endswith('.png')][0]
    turned = [image for image in images if image.endswith('.turned.png')][0]
    grey = [image for image in images if image.endswith('.grey.jpg')][0]
    for options in (['--layout-finder', 'textlines'], ['--no-deskew'], ['--threshold', '128'],
                    ['--show-cells'], ['--refine=letter-gap,marks'], ['--refine-off', 'verify']):
        for image in (first, turned, grey):
            runs.append(([image, '--json'] + options, True, False))
    # A batch: the folder (the multi-page file among its images), names from
    # templates.
    for form in ([], ['--json'], ['--hocr']):
        runs.append(([images_folder, '-j', '3'] + form, True, True))
    # The help and the version; refusals: a missing file, a layout that is
    # not one, a bad option value.
    runs.append((['--help'], False, False))
    runs.append((['--version'], False, False))
    runs.append(([os.path.join(images_folder, 'missing.png')], False, False))
    runs.append(([first, '--layout', first], False, False))
    runs.append(([first, '--layout-finder', 'nowhere'], False, False))
    runs.append(([pairs[0][0] if pairs else first, '--refine=nothing'], False, False))
    return runs


def new_argv(argv):
    """The new tool's command line for a run of the old one: the old tool's
    default is the exact mode, the new tool's is the refined mode, so a run
    that names no mode gets --exact (but --help and --version, which take no
    mode)."""
    if any(a == '--refine' or a.startswith('--refine=') or a.startswith('--refine-off') for a in argv):
        return argv
    if argv and argv[0] in ('--help', '--version'):
        return argv
    return argv + ['--exact']


def run(tool, argv, files, template, folder, layout_from=None):
    """The tool in folder (made afresh): status, stdout, stderr with the
    folder's name replaced, and {file name: bytes} of every file written."""
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    command = [tool] + argv
    if files:
        for option, name in zip(('--trace', '--print-layout', '--overlay'), OUTPUTS):
            target = os.path.join(folder, ('{name}.{page}.' + name) if template else name)
            command += [option, target]
    done = subprocess.run(command, capture_output=True, timeout=300)
    written = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), 'rb') as stream:
            written[name] = stream.read()
    return done.returncode, done.stdout, done.stderr.replace(folder.encode(), b'OUT'), written


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--old', required=True)
    parser.add_argument('--new', required=True)
    parser.add_argument('--log', required=True, help='the output of a compare.py run')
    parser.add_argument('--work', required=True, help='the --work folder of that run')
    parser.add_argument('--examples', required=True)
    parser.add_argument('--recognizer', help='a further recognizer library for both tools')
    parser.add_argument('--images', help='folder for the image inputs (default: a temporary one)')
    parser.add_argument('-j', '--jobs', type=int, default=4, help='runs at once')
    args = parser.parse_args(argv)
    choices = [['--no-recognizer'], []]
    if args.recognizer:
        choices.append(['--recognizer', args.recognizer])
    pairs = pairs_of(args.log, args.work, args.examples)
    scratch = tempfile.mkdtemp()
    images_folder = args.images or os.path.join(scratch, 'images')
    images, multi = make_images(args.examples, images_folder)
    runs = plan_runs(pairs, images, multi, images_folder, choices)
    # An hOCR layout: the new tool's own hOCR of the first image, read back.
    hocr = os.path.join(scratch, 'layout.hocr')
    with open(hocr, 'wb') as stream:
        stream.write(subprocess.run([args.new, images[0], '--hocr', '--no-recognizer', '--exact'],
                                    capture_output=True).stdout)
    runs.append(([images[0], '--layout', hocr, '--json'], True, False))

    def compare(index):
        argv, files, template = runs[index]
        old = run(args.old, argv, files, template, os.path.join(scratch, 'old%d' % index))
        new = run(args.new, new_argv(argv), files, template, os.path.join(scratch, 'new%d' % index))
        shutil.rmtree(os.path.join(scratch, 'old%d' % index), ignore_errors=True)
        shutil.rmtree(os.path.join(scratch, 'new%d' % index), ignore_errors=True)
        if new[0] != 0 and b'65535' in new[2] and old[0] == 0:
            return 'refused', argv
        return ('same' if old == new else 'differ'), argv

    counts = {'same': 0, 'differ': 0, 'refused': 0}
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for verdict, argv in pool.map(compare, range(len(runs))):
            counts[verdict] += 1
            if verdict == 'differ':
                print('%s %s' % (verdict.upper(), ' '.join(argv)))
    written = sum(3 for _, files, _ in runs if files)
    shutil.rmtree(scratch, ignore_errors=True)
    print('%d runs identical (exit status, standard output, standard error, every written file), %d differ, '
          '%d refused as larger than 65535 pixels; %d PBM pairs and %d images, both modes, %d recognizer '
          'choices, %d runs writing --trace, --print-layout and --overlay' % (
              counts['same'], counts['differ'], counts['refused'], len(pairs), len(images), len(choices), written // 3))
    return 1 if counts['differ'] else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
