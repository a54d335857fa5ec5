#pragma once

#include "ui/layout_table.h"

namespace corvella {

inline constexpr const char* MainWindowCaption = "Corvella III";

// Every control of the conversion window, named as designed.
struct MainWindowControls {
    // Header band.
    QLabel* Label1 = nullptr;
    QLabel* Label6 = nullptr;
    LineWidget* Line7 = nullptr;
    LineWidget* Line6 = nullptr;
    // File chooser.
    DriveList* Drive1 = nullptr;
    DirList* Dir1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    FileList* File1 = nullptr;
    QButtonGroup* Option2 = nullptr;  // "*.txt", "*.*"
    LineWidget* Line8 = nullptr;
    // Title.
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* Text1 = nullptr;
    LineWidget* Line9 = nullptr;
    // Colour chooser: the preview, the box of channels and its lines.
    QLabel* Label4 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    LineWidget* Line1 = nullptr;
    LineWidget* Line2 = nullptr;
    LineWidget* Line3 = nullptr;
    LineWidget* Line4 = nullptr;
    LineWidget* Line5 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* BGRed = nullptr;
    QLineEdit* BGGreen = nullptr;
    QLineEdit* BGBlue = nullptr;
    QPushButton* BGRedUp = nullptr;
    QPushButton* BGRedDown = nullptr;
    QPushButton* BGGreenUp = nullptr;
    QPushButton* BGGreenDown = nullptr;
    QPushButton* BGBlueUp = nullptr;
    QPushButton* BGBlueDown = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* TxtRed = nullptr;
    QLineEdit* TxtGreen = nullptr;
    QLineEdit* TxtBlue = nullptr;
    QPushButton* TxtRedUp = nullptr;
    QPushButton* TxtRedDown = nullptr;
    QPushButton* TxtGreenUp = nullptr;
    QPushButton* TxtGreenDown = nullptr;
    QPushButton* TxtBlueUp = nullptr;
    QPushButton* TxtBlueDown = nullptr;
    // Answer label options.
    QGroupBox* Frame2 = nullptr;
    QButtonGroup* Option1 = nullptr;  // letters, numbers, none
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    // Command buttons.
    QPushButton* Doit = nullptr;
    QPushButton* Exit = nullptr;
};

// The conversion window and every one of its controls.
const WindowLayout<MainWindowControls>& MainWindowLayout();

}  // namespace corvella
