#include "quiz/formats/quiz_text_writer.h"

#include "quiz/formats/text_escaping.h"
#include "quiz/model/quiz_view.h"

namespace corvella {

void WriteQuizText(OutputWriter& out, const QuizDocument& doc) {
    for (const QuestionView question : QuizView(doc)) {
        out << question.text() << LineEnd << question.answers().size() << ' '
            << question.correctIndex() + 1 << LineEnd;
        for (const std::string& answer : question.answers()) out << answer << LineEnd;
    }
}

}  // namespace corvella
