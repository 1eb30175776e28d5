// Prints the usage lines and the help of manual/help_text.h as a build with
// the page library and the text reader has them, for manual_checks.py to compare with what
// manual/make_manual.py makes from the text.
#include <stdio.h>

#define ENGBLOCK_TOOL_PAGES 1
#define ENGBLOCK_TOOL_READ 1
#include "manual/help_text.h"

int main() {
    fputs(kManualUsage, stdout);
    fputs(kManualHelp, stdout);
    return 0;
}
