/*
 * help_text.h - the tool's usage lines and --help, as each build prints them.
 *
 *     kManualUsage   the synopsis lines (the start of --help, and the
 *                    hint after a usage error)
 *     kManualHelp    the rest of --help
 *
 * Made by manual/make_manual.py from manual/engblock.txt: change that text
 * and run `python3 manual/make_manual.py --write`; the manual_check test
 * fails when this file is not what the text makes. A part that only some
 * builds have is under #if ENGBLOCK_TOOL_<NAME>.
 */
#ifndef ENGBLOCK_MANUAL_HELP_TEXT_H
#define ENGBLOCK_MANUAL_HELP_TEXT_H

static const char kManualUsage[] =
    "usage: engblock [OPTIONS] IMAGE|FOLDER...\n"
    "       engblock PAGE.pbm --layout LAYOUT.json [--trace TRACE.json] [--recognizer\n"
    "                PATH | --no-recognizer] [--exact | --refine[=LIST]]\n"
    "";

static const char kManualHelp[] =
    "Finds the Latin-script stretches of pages set in square ideographic glyphs.\n"
    "\n"
    "Inputs\n"
#if ENGBLOCK_TOOL_PAGES
    "  IMAGE                 a page image: binary PBM (P4, 1 = ink); PNG, TIFF (every\n"
    "                        page of a multi-page file, CCITT G4 included), JPEG,\n"
    "                        PBM/PGM/PPM, BMP, GIF or WebP. 1-bit pages are taken as\n"
    "                        they are (ink is black); grey and colour pages are\n"
    "                        binarised (background normalisation and Otsu). A PDF\n"
    "                        must be rasterised first; JPEG 2000 and other formats\n"
    "                        are refused, and so is a page over 65535 pixels a side\n"
    "                        or over 512 MiB decoded.\n"
#endif
#if !ENGBLOCK_TOOL_PAGES
    "  PAGE.pbm              a page image: binary PBM (P4, 1 = ink)\n"
#endif
#if ENGBLOCK_TOOL_PAGES
    "  FOLDER                every image file in it (.png .tif .tiff .jpg .jpeg .pbm\n"
    "                        .pgm .ppm .pnm .bmp .gif .webp), by name; regular files\n"
    "                        only\n"
#endif
    "\n"
    "Layout\n"
    "  --layout LAYOUT.json  the page's text blocks and lines:\n"
    "                        {\"blocks\":[{\"left\":L,\"right\":R,\"skip\":0,\n"
    "                                    \"lines\":[{\"top\":T,\"bottom\":B}]}]}\n"
    "                        right is exclusive, bottom is a line's last row, skip is\n"
    "                        optional (non-zero ignores the block). Used for every\n"
    "                        page, as is (the engine clips what reaches outside)\n"
#if ENGBLOCK_TOOL_PAGES
    "  --layout PAGE.hocr    an hOCR file (well-formed XML): each ocr_par (else\n"
    "                        ocr_carea) is a block, its ocr_line, ocrx_line,\n"
    "                        ocr_header, ocr_caption and ocr_textfloat elements its\n"
    "                        lines, tightened to their inked rows; page i of a\n"
    "                        multi-page input takes the hOCR's page i. A given layout\n"
    "                        is in the image's coordinates\n"
    "  --layout-finder NAME  with no --layout, how lines are found: projection\n"
    "                        (default; columns and lines from the ink profiles) or\n"
    "                        textlines (Leptonica's words in text lines, gathered\n"
    "                        into blocks)\n"
    "  --no-deskew           do not straighten skewed pages (with --layout: take page\n"
    "                        and layout as they are)\n"
    "  --no-rotate           do not check whether a page lies upside down\n"
    "  --threshold N         binarise grey and colour pages at a fixed level: a grey\n"
    "                        value below N (1-256) is ink\n"
#endif
    "  --print-layout FILE   write the layout used, as JSON, in the image's\n"
    "                        coordinates; - writes it to standard output after the\n"
    "                        page's own output\n"
    "\n"
    "Output (standard output; rectangles in the image's coordinates)\n"
    "  (default)             one rectangle a line: left top right bottom (right and\n"
    "                        bottom exclusive); with more than one page each line\n"
    "                        starts with FILE[:PAGE] and a tab\n"
    "  --json                one JSON object per page (JSON Lines): file, page,\n"
    "                        width, height, angle, blocks [{left,top,right,bottom}]\n"
    "  --hocr                an XHTML hOCR document: an ocr_page per page, each\n"
    "                        rectangle an ocrx_word (lang en) in an ocr_line in an\n"
    "                        ocr_carea\n"
    "  --trace TRACE.json    write what each stage of the engine found (cells, page\n"
    "                        statistics, groups, acceptance, rectangles), as JSON;\n"
    "                        keys of stages not reached are left out, and a page on\n"
    "                        which no cell is extracted gives {}; - writes it to\n"
    "                        standard output after the page's own output\n"
#if ENGBLOCK_TOOL_PAGES
    "  --overlay OUT.png     draw the page with every rectangle outlined in red and\n"
    "                        the layout's lines shaded\n"
    "  --show-cells          on the overlay, tint every cell by its final kind, with\n"
    "                        a legend\n"
#endif
    "\n"
    "Engine\n"
    "  --recognizer PATH     load the character recognizer from PATH\n"
    "  --no-recognizer       load no recognizer (the default is the one beside this\n"
    "                        program, or installed in the library folder; a warning\n"
    "                        when there is none)\n"
    "  --exact               the exact mode: the engine's specified rules, whose\n"
    "                        results are those of the Windows DLL's exported\n"
    "                        operations, for hosts that need exactly those results\n"
    "                        (the default is the refined mode, every refinement on)\n"
    "  --refine              the refined mode with every refinement on (the default)\n"
    "  --refine=LIST         the refined mode with the refinements of LIST\n"
    "                        (comma-separated names; -NAME switches one off, and a\n"
    "                        list of only -NAMEs starts from all of them):\n"
    "                        height-tolerance, narrow-full, letter-gap, latin-lines,\n"
    "                        between-letters, tall-letters, join-pieces, narrow-gap,\n"
    "                        mono-pitch, marks, particles, wide-cells, verify,\n"
    "                        attach-marks, narrow-words, narrow-single, accept-one\n"
    "  --refine-off LIST     the refined mode without the refinements of LIST\n"
    "\n"
    "Batches\n"
    "  -j N, --jobs N        pages worked on at once (default: the number of cores)\n"
    "  In a batch of more than one page, --trace, --print-layout and --overlay take\n"
    "  a name template: {name} is the file's name without its extension, {ext} its\n"
    "  extension (without the dot), {page} the page's index in its file (from 0),\n"
    "  as in --overlay 'out/{name}.{page}.png'. Before any page is read, every\n"
    "  output name is checked: two pages or two options writing one file (a device\n"
    "  such as /dev/null excepted), an output in a folder that does not exist, and\n"
    "  an output that is one of the inputs are usage errors.\n"
    "\n"
    "  --help                this text\n"
    "  --version             the program's version\n"
    "\n"
    "Examples\n"
    "  engblock page.pbm --layout page.layout.json\n"
#if ENGBLOCK_TOOL_PAGES
    "  engblock scan.png --json --overlay scan.overlay.png --show-cells\n"
    "  engblock scans/ book.tif -j 4 --print-layout 'out/{name}.{page}.layout.json' > blocks.txt\n"
    "  engblock page.png --layout page.hocr --hocr > latin.hocr\n"
#endif
    "\n"
    "Exit status\n"
    "  0 when every page succeeded, 1 when some page of a batch failed, 2 on a\n"
    "  usage error or when the only page failed.\n"
    "";

#endif  // ENGBLOCK_MANUAL_HELP_TEXT_H
