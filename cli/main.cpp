#include <iostream>
#include <string>
#include <vector>

#include "cli/check_files.h"
#include "cli/command_line.h"
#include "cli/convert_files.h"

int main(int argc, char** argv) {
    using corvella::CommandLine;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const corvella::CommandLineParse parse = corvella::ParseCommandLine(arguments);
    if (!parse.usageError.empty()) {
        std::cerr << "corvella-convert: " << parse.usageError << '\n'
                  << corvella::ShortUsageText()
                  << "Run \"corvella-convert --help\" for the options.\n";
        return 2;
    }

    const CommandLine& line = parse.commandLine;
    switch (line.mode) {
        case CommandLine::Mode::Help:
            std::cout << corvella::UsageText();
            return 0;
        case CommandLine::Mode::Version:
            std::cout << "corvella-convert " CORVELLA_VERSION "\n";
            return 0;
        case CommandLine::Mode::Check:
            return corvella::CheckFiles(line.files, std::cout);
        case CommandLine::Mode::Convert:
            break;
    }
    return corvella::ConvertFiles(line, std::cout, std::cerr);
}
