#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <vector>

#include "quiz/model/grading_check.h"

class QWidget;

namespace corvella {

// The window's message boxes. Each one has an object name, so tests can find it and press its
// buttons. All wait for the user's answer. A word of the text too wide for a line of the box (a
// long path) shows its start and its end, with its middle left out; the box's details then hold
// the whole text.

// A warning with one OK button; object name `name`.
void ShowFailure(QWidget* parent, const QString& name, const QString& text);

// The same with the first of `lines` below the text (the lines of a quiz at fault), and how
// many more there are, counting `linesLeftOut` that were never listed.
void ShowFailure(QWidget* parent, const QString& name, const QString& text,
                 const QStringList& lines, std::size_t linesLeftOut);

// The question asked before the page of the quiz at `quizPath` is written whose "Grade my Quiz!"
// button will not work. Lists the first problems; true when the user chose "Write the page".
// Object name "UngradablePage".
bool AskToWriteUngradablePage(QWidget* parent, const QString& quizPath,
                              const std::vector<Finding>& problems);

// A message with one OK button that tells what was done; object name `name`.
void ShowDone(QWidget* parent, const QString& name, const QString& text);

// The same with the first of `lines` below the text (the warnings of what was written), and how
// many more there are; `text` alone when there are none.
void ShowDone(QWidget* parent, const QString& name, const QString& text, const QStringList& lines);

// The question asked before an output of the window's menu is written whose questions will not
// all be graded as written: `warnings` says, question by question, what becomes of each.
// `fileKind` names the output ("accessible page", "GIFT file"). True when the user chose
// "Write it anyway", the default. Object name "GradingWarnings".
bool AskToWriteDespiteGradingWarnings(QWidget* parent, const QString& quizPath,
                                      const QString& fileKind, const QStringList& warnings);

// The question asked before an output is written whose colours are hard to read: `warning`
// names both colours and their contrast. True when the user chose "Write it anyway"; "Cancel"
// is the default, so that the colours can be changed first. Object name "LowContrast".
bool AskToWriteDespiteLowContrast(QWidget* parent, const QString& warning);

// The question asked before an output takes the place of the very quiz file it is made from,
// whose text would then be gone; `outputKind` names the output. True when the user chose
// "Replace the quiz"; "Cancel" is the default. Object name "ReplaceQuizFile".
bool AskToReplaceQuizFile(QWidget* parent, const QString& quizPath,
                          const QString& outputKind = QStringLiteral("page"));

// The failure of a quiz whose lines seem to end with LF alone, with the way out: true when the
// user chose "Read lines at LF", the default, to read it again with a lone LF ending a line;
// false for "Cancel". Object name "ReadLinesAtLf".
bool AskToReadLinesAtLf(QWidget* parent, const QString& reason);

// The question asked before an output is written from a quiz whose read left out what a quiz
// cannot hold (a question of another type, a picture): `lines` names each, "NAME:LINE: warning:
// ...". `fileKind` names the output. True when the user chose "Write it without them", the
// default. Object name "LeftOutOfQuiz".
bool AskToWriteWithoutLeftOut(QWidget* parent, const QString& quizPath, const QString& fileKind,
                              const QStringList& lines);

}  // namespace corvella
