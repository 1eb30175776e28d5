/*
 * build_index.cpp - writes kaviro/data/prototype_index.cpp: the prototypes'
 * summaries of the committed template tables, as constant data.
 *
 *     build_index OUTPUT.cpp
 *
 * generate.sh runs it after build_model; the test kaviro_index_current runs it
 * and compares what it writes with the committed file.
 */
#include <stdio.h>

#include <vector>

#include "prototype_index.h"

namespace {

bool WriteTable(FILE *out, const char *name, bool aligned, const std::vector<uint8_t> &bytes) {
    fprintf(out, "\n%sextern const uint8_t %s[] = {", aligned ? "alignas(16) " : "", name);
    for (size_t i = 0; i < bytes.size(); ++i) fprintf(out, "%s%u,", i % 24 == 0 ? "\n    " : "", bytes[i]);
    return fprintf(out, "\n};\n") > 0;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: build_index OUTPUT.cpp\n");
        return 2;
    }
    const kaviro::PrototypeIndexBytes index = kaviro::BuildPrototypeIndex();
    FILE *out = fopen(argv[1], "w");
    if (out == nullptr) {
        perror(argv[1]);
        return 1;
    }
    fprintf(out,
            "/*\n"
            " * prototype_index.cpp - the prototypes' summaries in the layout the search\n"
            " * reads (prototype_index.h), made from model.cpp. Written by\n"
            " * kaviro/generator/build_index (run kaviro/generator/generate.sh); do not edit.\n"
            " */\n"
            "#include \"prototype_index.h\"\n\n"
            "namespace kaviro {\n\n"
            "extern const int32_t kIndexGroupCount = %d;\n",
            index.groups);
    bool ok = WriteTable(out, "kIndexCoarse", true, index.coarse) && WriteTable(out, "kIndexFine", true, index.fine) &&
              WriteTable(out, "kIndexClassOf", false, index.classOf) && WriteTable(out, "kIndexReal", false, index.real);
    ok = fprintf(out, "\n}  // namespace kaviro\n") > 0 && ok;
    if (fclose(out) != 0 || !ok) {
        fprintf(stderr, "build_index: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
