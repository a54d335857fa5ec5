#pragma once

#include <QObject>
#include <QString>
#include <string>

class QActionGroup;
class QMenu;

namespace corvella {

// The accessible page's language as the window chooses it: a submenu of every language the
// program carries the page's words of, English until another is chosen, kept as long as the
// menu lives.
class PageLanguageMenu : public QObject {
    Q_OBJECT
public:
    // Adds the submenu at the end of `menu`, which owns it.
    explicit PageLanguageMenu(QMenu* menu);

    // The chosen language's tag: "en", "fr", "pt-PT", ...
    std::string language() const;

private:
    void showChoice();

    QMenu* submenu_;
    QActionGroup* languages_;
};

}  // namespace corvella
