#include "ui/main/page_language_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "quiz/formats/page_words.h"

namespace corvella {

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const QString Title = QStringLiteral("Language of the accessible page");

}  // namespace

PageLanguageMenu::PageLanguageMenu(QMenu* menu) : QObject(menu) {
    menu->addSeparator();
    submenu_ = menu->addMenu(Title);
    submenu_->setObjectName(QStringLiteral("PageLanguageMenu"));
    submenu_->setAccessibleName(Title);
    languages_ = new QActionGroup(submenu_);
    languages_->setExclusive(true);
    for (const BuiltInLanguage& language : BuiltInLanguages()) {
        QAction* action = submenu_->addAction(FromView(language.name));
        action->setCheckable(true);
        action->setData(FromView(language.tag));
        languages_->addAction(action);
        // English, the first, until another is chosen.
        if (languages_->checkedAction() == nullptr) action->setChecked(true);
    }
    connect(languages_, &QActionGroup::triggered, this, &PageLanguageMenu::showChoice);
    showChoice();
}

std::string PageLanguageMenu::language() const {
    return languages_->checkedAction()->data().toString().toStdString();
}

// The entry names the language chosen, so that it is read and seen without opening it.
void PageLanguageMenu::showChoice() {
    submenu_->menuAction()->setText(Title + QStringLiteral(": ") +
                                    languages_->checkedAction()->text());
}

}  // namespace corvella
