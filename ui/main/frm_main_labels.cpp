#include "app/answer_labels.h"
#include "ui/main/frm_main.h"

namespace corvella {

void FrmMain::answerLabelClicked(int index) { ApplyAnswerLabelOption(state_, index); }

}  // namespace corvella
