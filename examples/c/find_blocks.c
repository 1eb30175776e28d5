/* find_blocks.c - the Latin blocks of a binary PBM page, through libengblock.
 * usage: find_blocks PAGE.pbm LEFT RIGHT TOP BOTTOM [TOP BOTTOM]...
 * One block from column LEFT to RIGHT (exclusive) with its lines (BOTTOM is
 * the line's last row); prints "left top right bottom" for each block found.
 * A host with many pages opens the engine once and finds page after page. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <engblock_native.h>

/* The library's MAJOR.MINOR must be the one this program was built against. */
static int SameRelease(const char *running) {
    const char *built = ENGBLOCK_VERSION_STRING;
    const char *dot = strchr(built, '.');
    size_t length = (size_t)(strchr(dot + 1, '.') - built) + 1;
    return strncmp(running, built, length) == 0;
}

int main(int argc, char **argv) {
    if (!SameRelease(EngBlockVersion())) {
        fprintf(stderr, "find_blocks: built for engblock %s, running with %s\n", ENGBLOCK_VERSION_STRING,
                EngBlockVersion());
        return 2;
    }
    FILE *file = argc >= 6 && argc % 2 == 0 ? fopen(argv[1], "rb") : NULL;
    int width = 0, height = 0;
    if (file == NULL || fscanf(file, "P4 %d %d", &width, &height) != 2 || fgetc(file) == EOF) {
        fprintf(stderr, "usage: find_blocks PAGE.pbm LEFT RIGHT TOP BOTTOM [TOP BOTTOM]...\n");
        return 2;
    }
    size_t stride = ((size_t)width + 7) / 8, bytes = stride * (size_t)height;
    uint8_t *bits = malloc(bytes);
    size_t got = bits != NULL ? fread(bits, 1, bytes, file) : 0;
    fclose(file);

    int lineCount = (argc - 4) / 2;
    LineRecord *lines = calloc((size_t)lineCount, sizeof *lines);
    for (int i = 0; lines != NULL && i < lineCount; ++i) {
        lines[i].top = atoi(argv[4 + 2 * i]);
        lines[i].bottom = atoi(argv[5 + 2 * i]);
        lines[i].next = i + 1 < lineCount ? &lines[i + 1] : NULL;
    }
    BlockRecord block = {0};
    block.left = atoi(argv[2]);
    block.right = atoi(argv[3]);
    block.lines = lines;

    /* A short read gives ENGBLOCK_PAGE_TRUNCATED: the engine checks the length. */
    EngBlockPage page = {bits, got, width, height, stride};
    /* The recognizer beside the library, the exact mode (the results the
     * tool gives with --exact); new hosts would set ENGBLOCK_MODE_REFINED. */
    EngBlockOptions options = ENGBLOCK_OPTIONS_INIT;
    EngBlockEngine *engine = NULL;
    EngBlockStatus status = EngBlockEngineOpen(&options, &engine);
    if (status != ENGBLOCK_FOUND) {
        fprintf(stderr, "find_blocks: %s\n", EngBlockStatusMessage(status));
        return 1;
    }
    if (!EngBlockEngineHasRecognizer(engine))
        fprintf(stderr, "find_blocks: no recognizer beside the library; results are poorer\n");
    EngBlock *list = NULL;
    status = EngBlockEngineFind(engine, &page, &block, &list);
    EngBlockEngineClose(engine);
    if (status != ENGBLOCK_FOUND && status != ENGBLOCK_NO_LATIN_TEXT) {
        fprintf(stderr, "find_blocks: %s: %s\n", argv[1], EngBlockStatusMessage(status));
        return 1;
    }
    for (const EngBlock *b = list; b != NULL; b = b->next)
        printf("%d %d %d %d\n", (int)b->left, (int)b->top, (int)b->right, (int)b->bottom);
    ReleaseEngBlock(list);
    free(lines);
    free(bits);
    return 0;
}
