#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/check_files.h"
#include "cli/check_sources.h"
#include "cli/command_line.h"
#include "cli/convert_files.h"
#include "quiz/io/interrupt_cleanup.h"

namespace {

using corvella::CommandLine;

int Run(const CommandLine& line) {
    switch (line.mode) {
        case CommandLine::Mode::Help:
            std::cout << corvella::UsageText();
            return 0;
        case CommandLine::Mode::Version:
            std::cout << "corvella-convert " CORVELLA_VERSION "\n";
            return 0;
        case CommandLine::Mode::Check: {
            // A format checked line by line gets its report of every line; the others their
            // reader's findings.
            const corvella::FormatRow& source =
                corvella::RowOf(line.sourceFormat.value_or(corvella::DefaultSource().format));
            if (!source.checksEveryLine) {
                return corvella::CheckSourceFiles(line.files, source.format, line.lineEnds,
                                                  std::cout);
            }
            return corvella::CheckFiles(line.files, line.lineEnds, std::cout);
        }
        case CommandLine::Mode::Convert:
            break;
    }
    return corvella::ConvertFiles(line, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
#ifdef SIGXFSZ
    // Past a file-size limit a write then fails and is reported, instead of ending the program
    // with a half-written temporary file left beside the page.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // A reader of the page on standard output that goes away is reported as a failed write.
    std::signal(SIGPIPE, SIG_IGN);
    corvella::RemoveTemporaryFileOnInterrupt();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const corvella::CommandLineParse parse = corvella::ParseCommandLine(arguments);
    if (!parse.usageError.empty()) {
        // One write, as every report of the tool.
        std::cerr << corvella::UsageErrorText(parse.usageError);
        return 2;
    }

    const int status = Run(parse.commandLine);
    // A report or a list of pages that went nowhere, as on a full disk, is no success.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "corvella-convert: standard output could not be written\n";
        return 1;
    }
    return status;
}
