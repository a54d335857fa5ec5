#include "ui/help/frm_splash.h"

#include <QPushButton>

#include "ui/controls/picture_box.h"
#include "ui/help/click_alternation.h"
#include "ui/layout_builder.h"
#include "ui/program_icon.h"
#include "ui/window_manager_hints.h"
#include "ui/window_placement.h"
#include "ui/window_registry.h"

namespace corvella {

FrmSplash::FrmSplash(WindowRegistry& windows, ConverterState& state, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::CustomizeWindowHint),
      windows_(windows),
      state_(state) {
    BuildWindow(this, SplashWindowLayout(), controls_);
    setWindowIcon(ProgramIcon());
    CentreOnScreen(this);
    // Without a title bar there is nothing to move it by, and it has no taskbar button. Its
    // splash type matters to window managers that take close and minimise from the type alone,
    // such as openbox, which disregards the Motif hints for those two.
    KeepOffTheTaskbar(this);
    OfferNoWindowActions(this);

    controls_.Command2->setFocus();
    controls_.picLogo->setAccessibleDescription(QString::fromLatin1(LogoDescriptions[0]));
    setAccessibleName(QString::fromLatin1(SplashWindowAccessibleName));

    connect(controls_.Command1, &QPushButton::clicked, this, &FrmSplash::convertAFile);
    connect(controls_.Command2, &QPushButton::clicked, this, &FrmSplash::showInstructions);
    connect(controls_.picLogo, &PictureBox::clicked, this, &FrmSplash::swapLogo);
}

void FrmSplash::convertAFile() {
    // This window is deleted only after this handler has returned, so the order is safe.
    windows_.load(WindowId::Main);
    windows_.close(WindowId::Splash);
    windows_.close(WindowId::Instructions);
    windows_.open(WindowId::Main);
}

void FrmSplash::showInstructions() { windows_.open(WindowId::Instructions); }

void FrmSplash::swapLogo() {
    state_.LogoClickCount = NextLogoClickCount(state_.LogoClickCount);
    const bool second = ShowsSecondPicture(state_.LogoClickCount);
    // Picture1 holds the picture of odd counts, Picture2 that of even counts.
    controls_.picLogo->showPicture((second ? controls_.Picture1 : controls_.Picture2)->pixmap());
    controls_.picLogo->setAccessibleDescription(
        QString::fromLatin1(LogoDescriptions[second ? 1 : 0]));
}

}  // namespace corvella
