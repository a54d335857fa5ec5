#include <QApplication>
#include <csignal>
#include <memory>

#include "app/startup.h"
#include "quiz/model/quiz_document.h"
#include "ui/fonts.h"
#include "ui/help/sample_quiz_report.h"
#include "ui/program_icon.h"
#include "ui/window_registry.h"

int main(int argc, char* argv[]) {
#ifdef SIGXFSZ
    // Past a file-size limit a write then fails and is reported, instead of ending the program
    // with a half-written temporary file left beside the page.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication application(argc, argv);
    // The registry ends the program when its last window has closed; Qt's own count would
    // leave out the windows that have no taskbar button.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(corvella::ProgramIcon());
    corvella::RegisterFontSubstitutes();

    corvella::ConverterState state;
    const auto document = std::make_unique<corvella::QuizDocument>();
    const corvella::SampleQuizOutcome sampleQuiz = corvella::StartUp(state);

    corvella::WindowRegistry windows(state, *document);
    QObject::connect(&windows, &corvella::WindowRegistry::lastWindowClosed, &application,
                     &QApplication::quit);
    corvella::ShowWelcome(windows, sampleQuiz);
    return application.exec();
}
