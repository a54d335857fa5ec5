#pragma once

#include <array>

#include "ui/layout_table.h"

namespace corvella {

// Every control of the instructions window, named as designed.
struct InstructionsWindowControls {
    QLabel* Label1 = nullptr;
    LineWidget* Line1 = nullptr;
    QLabel* Label2 = nullptr;  // the explanation
    QLabel* Label13 = nullptr;
    QGroupBox* Frame1 = nullptr;
    // The ten lines of the sample quiz file, top to bottom.
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    // The line buttons "Line 1" to "Line 10".
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command11 = nullptr;  // opens the example
    PictureBox* Picture1 = nullptr;    // the face
    PictureBox* Picture3 = nullptr;    // hidden, holds the disguised face
    PictureBox* Picture2 = nullptr;    // hidden, holds the plain face
    QPushButton* Command12 = nullptr;  // "Finished"
};

// The number of sample lines, each with its button "Command1" to "Command10".
inline constexpr int InstructionsLineCount = 10;

// The line buttons in the order of the lines they explain.
inline std::array<QPushButton*, InstructionsLineCount> LineButtons(
    const InstructionsWindowControls& controls) {
    return {controls.Command1, controls.Command2, controls.Command3, controls.Command4,
            controls.Command5, controls.Command6, controls.Command7, controls.Command8,
            controls.Command9, controls.Command10};
}

// What a screen reader says the face shows, its first picture and its second.
inline constexpr const char* FaceDescriptions[2] = {"The plain face", "The face in disguise"};

// The instructions window and every one of its controls.
const WindowLayout<InstructionsWindowControls>& InstructionsWindowLayout();

}  // namespace corvella
