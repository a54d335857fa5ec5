#include "quiz/formats/quiz_text_writer.h"

#include "quiz/formats/text_escaping.h"

namespace corvella {

void WriteQuizText(OutputWriter& out, const QuizDocument& doc) {
    for (int q = 1; q <= doc.QuestionCount; ++q) {
        out << doc.QuestionText[q] << LineEnd << doc.AnswerCount[q] << ' '
            << doc.CorrectIndex[q] + 1 << LineEnd;
        for (int a = 1; a <= doc.AnswerCount[q]; ++a) out << doc.AnswerText[q][a] << LineEnd;
    }
}

}  // namespace corvella
