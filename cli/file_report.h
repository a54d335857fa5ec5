#pragma once

#include <cstddef>
#include <string>

namespace corvella {

// What the tool prints about one file, gathered and handed over as one text, so that it goes
// out in one write. At most ProblemsShownPerFile problems (warnings and errors) are printed;
// the one that says why the file failed always is, last, and one line before it says how many
// were left out: "NAME: ... and 1900 more problems". Other lines (--check's notes on every
// line) are all kept.
class FileReport {
public:
    // `name` is the file's name as given; it is printed escaped.
    explicit FileReport(const std::string& name);

    // "NAME:" and, for `line` > 0, "LINE:": the start of every line about the file.
    const std::string& prefix(int line = 0);

    void addLine(const std::string& line);     // a whole line, without its line end
    void addProblem(const std::string& line);  // a warning or error, without its line end
    // Problems known only by their count, after those added line by line.
    void addProblemsLeftOut(std::size_t count);

    // The whole report, for a file that did not fail.
    std::string finish();
    // The whole report, ending with `finalProblem`, the reason the file failed.
    std::string finishWith(const std::string& finalProblem);

private:
    std::string finish(const std::string* finalProblem);

    std::string name_;
    std::string prefix_;
    std::string text_;
    std::string heldBack_;  // the last problem that may be shown, until it is known whether
                            // a final problem takes its place
    std::size_t problems_ = 0;
};

}  // namespace corvella
