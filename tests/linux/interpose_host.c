/*
 * interpose_host.c - a host of libengblock.so that defines platform names of
 * its own, as a Linux program may.
 *
 *     main                  the page through EngBlockFind and through an
 *                           open engine, a bad argument; then the host's
 *                           own functions must never have been called
 *     GlobalAlloc, GlobalLock, GlobalFree, MessageBoxA   the host's own,
 *                           counting their calls and failing every one
 *
 * usage: interpose_host PAGE.pbm LEFT RIGHT TOP BOTTOM [TOP BOTTOM]...
 * Prints the rectangles found, then "bad argument: MESSAGE"; exit 0 when
 * the engine never reached the host's functions. The caller checks that
 * standard error stays empty.
 */
#include <stdio.h>
#include <stdlib.h>

#include "engblock_native.h"

static int hostCalls = 0;

void *GlobalAlloc(unsigned flags, size_t bytes) {
    (void)flags;
    (void)bytes;
    ++hostCalls;
    return NULL;
}
void *GlobalLock(void *handle) {
    (void)handle;
    ++hostCalls;
    return NULL;
}
void *GlobalFree(void *handle) {
    ++hostCalls;
    return handle;
}
int MessageBoxA(void *owner, const char *text, const char *caption, unsigned type) {
    (void)owner;
    (void)text;
    (void)caption;
    (void)type;
    ++hostCalls;
    return 0;
}

int main(int argc, char **argv) {
    FILE *file = argc >= 6 && argc % 2 == 0 ? fopen(argv[1], "rb") : NULL;
    int width = 0, height = 0;
    if (file == NULL || fscanf(file, "P4 %d %d", &width, &height) != 2 || fgetc(file) == EOF) {
        printf("usage: interpose_host PAGE.pbm LEFT RIGHT TOP BOTTOM [TOP BOTTOM]...\n");
        return 2;
    }
    const size_t stride = ((size_t)width + 7) / 8, bytes = stride * (size_t)height;
    uint8_t *bits = malloc(bytes);
    if (bits == NULL || fread(bits, 1, bytes, file) != bytes) return 2;
    fclose(file);
    const int lineCount = (argc - 4) / 2;
    LineRecord *lines = calloc((size_t)lineCount, sizeof *lines);
    if (lines == NULL) return 2;
    for (int i = 0; i < lineCount; ++i) {
        lines[i].top = atoi(argv[4 + 2 * i]);
        lines[i].bottom = atoi(argv[5 + 2 * i]);
        lines[i].next = i + 1 < lineCount ? &lines[i + 1] : NULL;
    }
    BlockRecord block = {0};
    block.left = atoi(argv[2]);
    block.right = atoi(argv[3]);
    block.lines = lines;

    EngBlockPage page = {bits, bytes, width, height, stride};
    EngBlock *list = NULL;
    EngBlockStatus status = EngBlockFind(&page, &block, NULL, &list, NULL);
    if (status != ENGBLOCK_FOUND) {
        printf("EngBlockFind: %s\n", EngBlockStatusMessage(status));
        return 1;
    }
    for (const EngBlock *b = list; b != NULL; b = b->next)
        printf("%d %d %d %d\n", (int)b->left, (int)b->top, (int)b->right, (int)b->bottom);
    ReleaseEngBlock(list);

    /* The same page through an open engine: the same list, printed again. */
    EngBlockEngine *engine = NULL;
    status = EngBlockEngineOpen(NULL, &engine);
    if (status == ENGBLOCK_FOUND) status = EngBlockEngineFind(engine, &page, &block, &list);
    EngBlockEngineClose(engine);
    if (status != ENGBLOCK_FOUND) {
        printf("EngBlockEngineFind: %s\n", EngBlockStatusMessage(status));
        return 1;
    }
    for (const EngBlock *b = list; b != NULL; b = b->next)
        printf("%d %d %d %d\n", (int)b->left, (int)b->top, (int)b->right, (int)b->bottom);
    ReleaseEngBlock(list);

    EngBlockPage empty = {bits, bytes, 0, height, stride};
    status = EngBlockFind(&empty, &block, NULL, &list, NULL);
    printf("bad argument: %s\n", EngBlockStatusMessage(status));
    if (status != ENGBLOCK_BAD_ARGUMENT || list != NULL) return 1;

    free(lines);
    free(bits);
    if (hostCalls != 0) {
        printf("the engine called the host's own platform functions %d time(s)\n", hostCalls);
        return 1;
    }
    return 0;
}
