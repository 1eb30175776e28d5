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

// Holds the tool's help as two constant strings, with no code that runs. The preprocessor settles
// the wording: it drops the pieces whose condition is false, and the compiler then joins the
// adjacent literals that remain into one null-terminated string, so nothing is chosen or assembled
// at run time. Both arrays are static, so a source file that includes this header gets its own
// copies, built from the macro values in force at that point. The macros therefore have to be set
// before the include and agree with the options the program is built with.
static const char kManualUsage[] =
    "usage: engblock [OPTIONS] IMAGE|FOLDER...\n"
    "       engblock PAGE.pbm --layout LAYOUT.json [--trace TRACE.json] [--recognizer\n"
    "                PATH | --no-recognizer] [--exact | --refine[=LIST]]\n"
    "";

// Each #if cuts between whole literals, so every combination of the two macros still leaves one
// valid string. A macro that is not defined counts as 0 here, without an error: with neither
// defined, the inputs start at PAGE.pbm and --read is described as not in this build. The
// conditions on PAGE.pbm and on --read come in opposite pairs, so exactly one wording of each
// survives. Print the text as data, not as a printf format, because the hOCR paragraph contains a
// bare percent sign. It begins directly with a sentence, so a blank line after the synopsis has to
// come from the printing code.
static const char kManualHelp[] =
    "Finds the Latin-script stretches of pages set in square ideographic glyphs.\n"
    "\n"
    "Inputs\n"
#if ENGBLOCK_TOOL_PAGES
    "  IMAGE                 a page image: binary PBM (P4, 1 = ink); PNG, TIFF (every\n"
    "                        page of a multi-page file, CCITT G4 included), JPEG,\n"
    "                        PBM/PGM/PPM, BMP, GIF or WebP. 1-bit pages are taken as\n"
    "                        they are (ink is black); grey and colour pages are\n"
    "                        binarised (background normalisation and Otsu). Every\n"
    "                        page of a PDF in turn: a scan at its own resolution, any\n"
    "                        other page drawn at --dpi. JPEG 2000 and other formats\n"
    "                        are refused, and so is a page over 65535 pixels a side\n"
    "                        or over 512 MiB decoded.\n"
#endif
#if !ENGBLOCK_TOOL_PAGES
    "  PAGE.pbm              a page image: binary PBM (P4, 1 = ink)\n"
#endif
#if ENGBLOCK_TOOL_PAGES
    "  FOLDER                every image file in it (.png .tif .tiff .jpg .jpeg .pbm\n"
    "                        .pgm .ppm .pnm .bmp .gif .webp .pdf), by name; regular\n"
    "                        files only\n"
#endif
    "  -                     one image read from standard input (any format read from\n"
    "                        a file)\n"
    "  @LIST                 the input names listed in the file LIST, one a line\n"
    "  --list LIST           the same; LIST - reads the names from standard input\n"
#if ENGBLOCK_TOOL_PAGES
    "  --pages PAGES         only these pages of each multi-page file (PDF, TIFF),\n"
    "                        counted from 1: 2-5,9, 3- (to the last page); labels\n"
    "                        still count from 0\n"
    "  --dpi N               the resolution a PDF page is drawn at (10-2400; default\n"
    "                        300); a page that is one scan keeps its own\n"
#endif
    "\n"
    "Layout\n"
    "  --layout LAYOUT.json  the page's text blocks and lines:\n"
    "                        {\"blocks\":[{\"left\":L,\"right\":R,\"skip\":0,\n"
    "                                    \"lines\":[{\"top\":T,\"bottom\":B}]}]}\n"
    "                        right is exclusive, bottom is a line's last row, skip is\n"
    "                        optional (non-zero ignores the block). Used for every\n"
    "                        page, as is (the engine clips what reaches outside).\n"
    "                        With {name} or {page} in it, a template naming each\n"
    "                        page's own layout file, as 'layouts/{name}.{page}.json'\n"
    "                        or '{name}.hocr'\n"
#if ENGBLOCK_TOOL_PAGES
    "  --layout PAGE.hocr    an hOCR file (well-formed XML): each ocr_par (else\n"
    "                        ocr_carea) is a block, its ocr_line, ocrx_line,\n"
    "                        ocr_header, ocr_caption and ocr_textfloat elements its\n"
    "                        lines, tightened to their inked rows; page i of a\n"
    "                        multi-page input takes the hOCR's page i. A given layout\n"
    "                        is in the image's coordinates; an hOCR page of another\n"
    "                        size is scaled when both sides scale alike (within 1 %),\n"
    "                        else refused, and one that names another image or page\n"
    "                        (its image, ppageno) is refused\n"
    "  --layout-finder NAME  with no --layout, how lines are found: projection\n"
    "                        (default; columns and lines from the ink profiles) or\n"
    "                        textlines (Leptonica's words in text lines, gathered\n"
    "                        into blocks)\n"
    "  --no-deskew           do not straighten skewed pages (with --layout: take page\n"
    "                        and layout as they are)\n"
    "  --no-rotate           do not check whether a page lies upside down or on its\n"
    "                        side\n"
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
    "                        width, height, angle (three decimals), dpi (PDF pages),\n"
    "                        blocks [{left,top,right,bottom}] (with --read also text\n"
    "                        and conf); a page that failed is {file,page,error}\n"
    "  --hocr                an XHTML hOCR document: an ocr_page per page, each\n"
    "                        rectangle an ocrx_word (lang en) in an ocr_line in an\n"
    "                        ocr_carea\n"
#if ENGBLOCK_TOOL_PAGES
    "  --tsv                 tab-separated rows with a header: level page_num\n"
    "                        block_num par_num line_num word_num left top width\n"
    "                        height conf text; level 1 the page, 2 a layout block, 4\n"
    "                        a layout line, 5 a rectangle as a word of its line; conf\n"
    "                        and text are -1 and empty unless --read\n"
#endif
    "  -H, --with-filename   start each plain line with FILE[:PAGE] and a tab even\n"
    "                        for one page\n"
    "  --no-filename         never start plain lines with the file's name\n"
    "  --trace TRACE.json    write what each stage of the engine found (cells, page\n"
    "                        statistics, groups, acceptance, rectangles), as JSON;\n"
    "                        keys of stages not reached are left out, and a page on\n"
    "                        which no cell is extracted gives {}; - writes it to\n"
    "                        standard output after the page's own output\n"
#if ENGBLOCK_TOOL_PAGES
    "  --overlay OUT.png     draw the page with every rectangle outlined in red and\n"
    "                        the layout's lines shaded, as PNG, JPEG (.jpg, .jpeg) or\n"
    "                        TIFF (.tif, .tiff) by the name's extension\n"
    "  --crops TEMPLATE      write each rectangle, cut from the page as read, as a\n"
    "                        PNG file named by the template, {n} the rectangle's\n"
    "                        number from 1: 'crops/{name}.{page}.{n}.png'\n"
#endif
#if ENGBLOCK_TOOL_READ
    "  --read                read each rectangle as one line of Latin text\n"
    "                        (Tesseract, its eng model): the text and its confidence\n"
    "                        go into --json, --hocr (ocrx_word text, x_wconf) and\n"
    "                        --tsv\n"
#endif
#if !ENGBLOCK_TOOL_READ
    "  --read                not in this build: it was made without Tesseract\n"
#endif
#if ENGBLOCK_TOOL_PAGES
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
    "                        between-letters, tall-letters, pitch-letters,\n"
    "                        join-pieces, narrow-gap, mono-pitch, marks, particles,\n"
    "                        kana-pieces, wide-cells, verify, attach-marks,\n"
    "                        narrow-words, narrow-single, accept-one\n"
    "  --refine-off LIST     the refined mode without the refinements of LIST\n"
    "\n"
    "Batches\n"
    "  -j N, --jobs N        pages worked on at once (default: the number of cores)\n"
    "  In a batch of more than one page, --trace, --print-layout, --overlay and\n"
    "  --crops take a name template: {name} is the file's name without its\n"
    "  extension, {ext} its extension (without the dot), {page} the page's index in\n"
    "  its file (from 0), as in --overlay 'out/{name}.{page}.png'. Before any page\n"
    "  is read, every output name is checked: two pages or two options writing one\n"
    "  file (a device such as /dev/null excepted), an output in a folder that does\n"
    "  not exist, and an output that is one of the inputs are usage errors.\n"
    "\n"
    "  --help                this text\n"
    "  -v, --version         the program's version\n"
    "\n"
    "Examples\n"
    "  engblock page.pbm --layout page.layout.json\n"
#if ENGBLOCK_TOOL_PAGES
    "  engblock scan.png --json --overlay scan.overlay.png --show-cells\n"
    "  engblock scans/ book.tif -j 4 --print-layout 'out/{name}.{page}.layout.json' > blocks.txt\n"
    "  engblock page.png --layout page.hocr --hocr > latin.hocr\n"
    "  engblock archive.pdf --pages 2-5,9 --dpi 200 --json\n"
    "  engblock scans/ --layout 'tess/{name}.hocr' --tsv --read > words.tsv\n"
#endif
    "  cat scan.png | engblock - --json\n"
    "\n"
    "Exit status\n"
    "  0 when every page succeeded, 1 when some page of a batch failed, 2 on a\n"
    "  usage error or when the only page failed.\n"
    "";

#endif  // ENGBLOCK_MANUAL_HELP_TEXT_H
