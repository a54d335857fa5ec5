#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "quiz/finding/finding.h"
#include "quiz/io/output_writer.h"

namespace corvella {

class SweptFolders;

// Writes the whole content of a file into the writer it is given. It may throw std::bad_alloc,
// which is reported as a failure like any other.
using WriteContents = std::function<void(OutputWriter&)>;

// How the new file is made before it gets the target's name.
enum class TemporaryFile {
    // Unnamed (O_TMPFILE) where the file system allows it, named only for the two calls that
    // give it a name and rename it over the target; otherwise a short hidden name beside the
    // target for the whole write.
    UnnamedWhereSupported,
    // Always the short hidden name, as on file systems without unnamed files.
    Named,
};

// Replaces the file at `targetPath` by what `write` writes, only once all of it is on disk:
// - the new file is written in the target's folder through one checked OutputWriter, flushed to
//   disk (fsync), renamed over the target, and the folder is synced after;
// - any failure (no memory, no space, an I/O error, a file-size limit) leaves the old file
//   byte for byte as it was, and no new file anywhere;
// - an existing file keeps its permission bits, and its owner and group where the user may set
//   them; a new file gets 0666 less the umask;
// - a file whose permission bits allow no writing (such as 0444) is not replaced;
// - a symbolic link at `targetPath` is followed: the file it points to is replaced in its own
//   folder and the link stays; a link to nothing is reported, not replaced;
// - a folder, device, FIFO or socket at the path is not replaced.
// Returns nothing once the file is in place; otherwise why not, as an error of the file at
// `targetPath` whose reason is one sentence that names the file and the reason, such as
// `The page "/home/ann/quiz.html" could not be written: No space left on device.` Nothing was
// changed on disk then; callers add "Nothing was changed." to their message.
// `fileKind` names the file in the reason ("page" gives `The page "PATH" ...`).
// A named temporary file is remembered for RemoveTemporaryFileOnInterrupt while it exists, and
// locked (flock) for as long as it has a name. Its name says which host and process made it
// (quiz/io/temporary_names.h), and a replace removes from the target's folder such files of its
// own host whose lock it can take, as a run that was killed (SIGKILL, a power cut) leaves them;
// another live run's file, in whatever PID namespace, and any other name stay. A run that keeps
// `swept` removes them on its first replace in each folder only; without it, every replace does.
std::optional<Finding> ReplaceFile(const std::string& targetPath, std::string_view fileKind,
                                   const WriteContents& write,
                                   TemporaryFile temporary = TemporaryFile::UnnamedWhereSupported,
                                   SweptFolders* swept = nullptr);

// Writes what `write` writes to the open descriptor `fd` (such as standard output), checked to
// the end: a broken pipe or a full disk is a failure. `fileKind` names the output in the
// reason, as `The page could not be written to standard output: Broken pipe.`; nothing when
// all of it was written.
std::optional<Finding> WriteToDescriptor(int fd, std::string_view fileKind, std::string_view fdName,
                                         const WriteContents& write);

}  // namespace corvella
