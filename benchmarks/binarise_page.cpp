/*
 * binarise_page.cpp - a grey or colour page binarised by a chosen method and
 * written as a PBM, for quality/binarise_table.py's comparison of methods.
 *
 *     binarise_page METHOD IN OUT [IN OUT]...
 *
 * METHOD: midpoint, raised-otsu, flat-otsu or sauvola (pages/binarise.h).
 * Prints one line per page: OUT and the milliseconds binarising took.
 */
#include <chrono>
#include <stdio.h>
#include <string.h>

#include <leptonica/allheaders.h>

#include "pages/binarise.h"
#include "pages/image_file.h"

int main(int argc, char **argv) {
    using engblock::pages::GreyMethod;
    if (argc < 4 || argc % 2 != 0) {
        fprintf(stderr, "usage: binarise_page METHOD IN OUT [IN OUT]...\n");
        return 2;
    }
    engblock::pages::Binarisation how;
    bool known = false;
    for (GreyMethod m : {GreyMethod::Midpoint, GreyMethod::RaisedOtsu, GreyMethod::FlatOtsu, GreyMethod::Sauvola}) {
        if (strcmp(argv[1], engblock::pages::GreyMethodName(m)) == 0) {
            how.method = m;
            known = true;
        }
    }
    if (!known) {
        fprintf(stderr, "binarise_page: unknown method %s\n", argv[1]);
        return 2;
    }
    engblock::pages::QuietLeptonica();
    for (int i = 2; i + 1 < argc; i += 2) {
        engblock::pages::PixPtr pix(pixRead(argv[i]));
        if (!pix) {
            fprintf(stderr, "binarise_page: cannot read %s\n", argv[i]);
            return 1;
        }
        const auto start = std::chrono::steady_clock::now();
        engblock::pages::PixPtr binary = engblock::pages::BinarisePix(pix.get(), how);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!binary || pixWrite(argv[i + 1], binary.get(), IFF_PNM) != 0) {
            fprintf(stderr, "binarise_page: cannot binarise %s\n", argv[i]);
            return 1;
        }
        printf("%s %.1f\n", argv[i + 1], ms);
    }
    return 0;
}
