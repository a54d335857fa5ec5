#pragma once

#include "ui/layout_table.h"

namespace corvella {

// Every control of the welcome window, named as designed.
struct SplashWindowControls {
    QGroupBox* fraMainFrame = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblCompanyProduct = nullptr;
    QLabel* lblProductName = nullptr;
    QLabel* lblPlatform = nullptr;
    QLabel* lblVersion = nullptr;
    PictureBox* picLogo = nullptr;
    PictureBox* Picture2 = nullptr;  // hidden, holds the plain logo
    PictureBox* Picture1 = nullptr;  // hidden, holds the tongue logo
    QPushButton* Command1 = nullptr;  // "Convert a file"
    QPushButton* Command2 = nullptr;  // "Instructions"
    QLabel* Label1 = nullptr;
};

// What a screen reader calls the window, which has no caption.
inline constexpr const char* SplashWindowAccessibleName = "Welcome to Corvella";

// What a screen reader says the logo shows, its first picture and its second.
inline constexpr const char* LogoDescriptions[2] = {"The plain logo",
                                                    "The logo with its tongue out"};

// The welcome window and every one of its controls.
const WindowLayout<SplashWindowControls>& SplashWindowLayout();

}  // namespace corvella
