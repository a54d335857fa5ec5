// How long the main window's file list File1 takes to list a folder of 100,000 files, and to
// switch its pattern on it; and how long the folder list Dir1 takes to open that folder. The list
// is filled on the user-interface thread, so the time of one call is also how long the window
// cannot answer the user.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "ui/controls/dir_list.h"
#include "ui/controls/file_list.h"

namespace corvella {
namespace {

constexpr int FileCount = 100'000;
constexpr int TextFileCount = FileCount / 2 + FileCount / 4;  // .txt and .TXT

// A folder of FileCount empty files: half quiz-N.txt, a quarter page-N.html, a quarter
// Notes-N.TXT. Made once, on first use, and removed when the program ends.
const QString& LargeFolder() {
    static const auto folder = [] {
        auto dir = std::make_unique<QTemporaryDir>();
        for (int i = 0; i < FileCount; ++i) {
            const char* pattern = i % 2 == 0   ? "quiz-%06d.txt"
                                  : i % 4 == 1 ? "page-%06d.html"
                                               : "Notes-%06d.TXT";
            char name[32];
            std::snprintf(name, sizeof name, pattern, i);
            QFile file(dir->filePath(name));
            if (!file.open(QIODevice::WriteOnly)) std::abort();
        }
        return dir;
    }();
    static const QString path = folder->path();
    return path;
}

void CheckCount(benchmark::State& state, const FileList& list, int expected) {
    if (list.fileNames().size() != expected) {
        state.SkipWithError("File1 does not list the folder's matching files");
    }
}

void BM_File1ListsFolderOf100000Files(benchmark::State& state) {
    const QString& folder = LargeFolder();
    FileList list;
    for (auto _ : state) list.setFolder(folder);
    CheckCount(state, list, TextFileCount);
    state.counters["files"] = FileCount;
}
BENCHMARK(BM_File1ListsFolderOf100000Files)->Unit(benchmark::kMillisecond);

// The same, with the list on screen at its size in the window and painted after each listing.
void BM_File1ListsAndPaintsFolderOf100000Files(benchmark::State& state) {
    const QString& folder = LargeFolder();
    FileList list;
    list.resize(193, 165);
    list.show();
    for (auto _ : state) {
        list.setFolder(folder);
        list.repaint();
    }
    CheckCount(state, list, TextFileCount);
}
BENCHMARK(BM_File1ListsAndPaintsFolderOf100000Files)->Unit(benchmark::kMillisecond);

// One iteration is two switches: to "*.*" and back to "*.txt".
void BM_File1SwitchesPatternOn100000Files(benchmark::State& state) {
    FileList list;
    list.setFolder(LargeFolder());
    for (auto _ : state) {
        list.setPattern("*.*");
        list.setPattern("*.txt");
    }
    CheckCount(state, list, TextFileCount);
    list.setPattern("*.*");
    CheckCount(state, list, FileCount);
}
BENCHMARK(BM_File1SwitchesPatternOn100000Files)->Unit(benchmark::kMillisecond);

// Opening the large folder in the folder list Dir1, which lists its subfolders (none here) and
// so has to pass over all its files; the window runs this before File1 lists the same folder.
void BM_Dir1OpensFolderOf100000Files(benchmark::State& state) {
    const QString& folder = LargeFolder();
    DirList dirs;
    const QString parent = QDir(folder).absoluteFilePath("..");
    for (auto _ : state) {
        state.PauseTiming();
        dirs.setPath(parent);
        state.ResumeTiming();
        if (!dirs.setPath(folder)) state.SkipWithError("Dir1 could not open the folder");
    }
}
BENCHMARK(BM_Dir1OpensFolderOf100000Files)->Unit(benchmark::kMillisecond);

// A file saved into the folder while it is listed: the time until File1 shows it. The list
// waits for a burst of changes to settle and re-reads the folder on the user-interface thread.
void BM_File1ShowsNewFileIn100000Files(benchmark::State& state) {
    const QString& folder = LargeFolder();
    FileList list;
    list.setFolder(folder);
    int added = 0;
    for (auto _ : state) {
        const QString name = QString("new-%1.txt").arg(added++);
        QEventLoop loop;
        const auto shown = QObject::connect(&list, &FileList::listingChanged, &loop, [&] {
            if (list.fileNames().contains(name)) loop.quit();
        });
        QTimer::singleShot(10'000, &loop, [&] {
            state.SkipWithError("File1 did not show the new file within 10 s");
            loop.quit();
        });
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly)) std::abort();
        file.close();
        loop.exec();
        QObject::disconnect(shown);
    }
    for (int i = 0; i < added; ++i)
        QFile::remove(QDir(folder).filePath(QString("new-%1.txt").arg(i)));
}
BENCHMARK(BM_File1ShowsNewFileIn100000Files)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace corvella

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
