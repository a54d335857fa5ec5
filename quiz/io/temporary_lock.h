#pragma once

#include <string>

namespace corvella {

// A named temporary file is locked (flock) by the run that writes it for as long as it has a
// name, and the clean-up of leftover files removes only files whose lock it can take. The lock
// goes with the open file, so it ends when the writer closes the file or dies, however it dies;
// a process id in the name cannot tell that much, as a run in another PID namespace (a
// container sharing the folder) may bear the id of a process that is gone here.

// What locking a new temporary file came to.
enum class TemporaryLock {
    Held,        // the file is locked and its name still stands for it
    NameLost,    // a clean-up took the file before it was locked; make another one
    Unsupported  // the file system has no locks: no clean-up can take them either
};

// Locks the new file `fd`, made as `name` in the folder `folderFd`. A clean-up in another run may
// have found it unlocked between its creation and this call.
TemporaryLock LockTemporaryFile(int fd, int folderFd, const std::string& name);

// Locks an unnamed file (O_TMPFILE) before it gets a name, so that it is never named unlocked.
// Nothing else can have opened it; on a file system without locks it stays unlocked, and no
// clean-up can take a lock there either.
void LockUnnamedFile(int fd);

// Removes the file `name` from the folder `folderFd` when its lock can be taken: no run writes
// it. A file that is locked, cannot be opened or locked, or is not a regular file stays.
void RemoveFileIfUnlocked(int folderFd, const char* name);

}  // namespace corvella
