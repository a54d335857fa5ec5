// corvella_replace_baseline INPUT OUTPUT BYTES: the yardstick of a whole conversion run as a
// program. Reads INPUT, writes BYTES bytes to a new file, syncs it and renames it to OUTPUT, as
// corvella-convert does with a quiz and its page; time both the same way and compare.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/replace_baseline.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: corvella_replace_baseline INPUT OUTPUT BYTES\n");
        return 2;
    }
    std::string reason;
    if (!corvella::ReplaceBaseline(argv[1], argv[2], std::strtoull(argv[3], nullptr, 10), reason)) {
        std::fprintf(stderr, "corvella_replace_baseline: %s\n", reason.c_str());
        return 1;
    }
    return 0;
}
