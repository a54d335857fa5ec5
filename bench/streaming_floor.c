/* corvella_streaming_floor INPUT OUTPUT BYTES: the least a converter can do, as a program.
 * Reads INPUT in 64 KiB blocks, writes BYTES bytes to a new file beside OUTPUT, syncs it,
 * renames it over OUTPUT and syncs the folder. C with the C library alone, so that its start-up
 * is the least a process has too. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { BlockSize = 1 << 16 };

static int Fail(const char* what) {
    fprintf(stderr, "corvella_streaming_floor: %s: %s\n", what, strerror(errno));
    return 1;
}

int main(int argc, char** argv) {
    static char block[BlockSize];
    if (argc != 4) {
        fprintf(stderr, "usage: corvella_streaming_floor INPUT OUTPUT BYTES\n");
        return 2;
    }
    const char* input = argv[1];
    const char* output = argv[2];
    unsigned long long left = strtoull(argv[3], NULL, 10);

    const int in = open(input, O_RDONLY | O_CLOEXEC);
    if (in < 0) return Fail(input);
    ssize_t got;
    while ((got = read(in, block, sizeof block)) > 0) {
    }
    close(in);
    if (got < 0) return Fail(input);
    memset(block, 'x', sizeof block);

    /* The new file goes beside the target, so that the rename stays in one file system. */
    char folder[4096];
    const char* slash = strrchr(output, '/');
    if (slash == NULL) {
        strcpy(folder, ".");
    } else {
        snprintf(folder, sizeof folder, "%.*s", (int)(slash - output), output);
        if (folder[0] == '\0') strcpy(folder, "/");
    }
    char temporary[4200];
    snprintf(temporary, sizeof temporary, "%s/.floor-%ld", folder, (long)getpid());
    const int out = open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out < 0) return Fail(temporary);
    while (left > 0) {
        const size_t size = left < sizeof block ? (size_t)left : sizeof block;
        const ssize_t written = write(out, block, size);
        if (written <= 0) return Fail(temporary);
        left -= (unsigned long long)written;
    }
    if (fsync(out) != 0 || close(out) != 0) return Fail(temporary);
    if (rename(temporary, output) != 0) return Fail(output);
    const int folderFd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        fsync(folderFd);
        close(folderFd);
    }
    return 0;
}
