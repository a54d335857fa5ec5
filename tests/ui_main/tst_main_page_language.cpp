// The accessible page's language in the convert button's menu, through real keys: the submenu
// of every built-in language, English until another is chosen, the choice kept while the window
// lives and written into the page, and no other output touched by it.

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

#include "main_window_harness.h"
#include "quiz/formats/page_words.h"
#include "shown_menu.h"
#include "ui/fonts.h"

using corvella::BuiltInLanguages;
using corvella::testing::MainWindowHarness;
using corvella::testing::ShownMenu;

namespace {

const QByteArray Quiz = "2 + 2 = ?\r\n3 2\r\n3\r\n4\r\n5\r\n";

// Runs `use` on the menu `name` once it shows; a menu runs modally from the event that opened it,
// so this is set up before that event.
void WhenShown(const char* name, std::function<void(QMenu&)> use) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, name, use] {
        QMenu* menu = ShownMenu(name);
        if (menu == nullptr) return;
        poll->stop();
        poll->deleteLater();
        use(*menu);
    });
    poll->start();
}

// Presses Down in `menu` until `text` is the active entry; false when it never comes.
bool MoveTo(QMenu& menu, const QString& text) {
    for (int k = 0; k <= menu.actions().size(); ++k) {
        if (menu.activeAction() != nullptr && menu.activeAction()->text().startsWith(text)) {
            return true;
        }
        QTest::keyClick(&menu, Qt::Key_Down);
    }
    return false;
}

QString Name(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

class TestMainPageLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvella::RegisterFontSubstitutes(); }
    void init() {
        harness_ = std::make_unique<MainWindowHarness>();
        harness_->write("sums.txt", Quiz);
        harness_->open();
        harness_->clickFile("sums.txt");
    }
    void cleanup() { harness_.reset(); }

    void offersEveryBuiltInLanguageEnglishFirstAndChosen();
    void chosenLanguageIsKeptAndWrittenIntoThePage_data();
    void chosenLanguageIsKeptAndWrittenIntoThePage();

private:
    // Opens the output menu with Shift+F10 on the convert button and hands it to `use`, which
    // closes it.
    void withMenu(std::function<void(QMenu&)> use) {
        bool used = false;
        WhenShown("OutputMenu", [&used, use](QMenu& menu) {
            used = true;
            use(menu);
        });
        auto* button = harness_->controls().Doit;
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(harness_->window()->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(used);
    }

    // Opens the submenu with the arrows and Right, and picks `name` with the arrows and Enter.
    void chooseLanguage(const QString& name) {
        WhenShown("PageLanguageMenu", [name](QMenu& languages) {
            QVERIFY(MoveTo(languages, name));
            QTest::keyClick(&languages, Qt::Key_Return);
        });
        withMenu([](QMenu& menu) {
            QVERIFY(MoveTo(menu, "Language of the accessible page"));
            QTest::keyClick(&menu, Qt::Key_Right);
        });
    }

    std::unique_ptr<MainWindowHarness> harness_;
};

void TestMainPageLanguage::offersEveryBuiltInLanguageEnglishFirstAndChosen() {
    QStringList shown, checked;
    QString entry;
    WhenShown("PageLanguageMenu", [&](QMenu& languages) {
        for (QAction* action : languages.actions()) {
            shown << action->text();
            if (action->isChecked()) checked << action->text();
        }
        QTest::keyClick(&languages, Qt::Key_Escape);
    });
    withMenu([&](QMenu& menu) {
        QVERIFY(MoveTo(menu, "Language of the accessible page"));
        entry = menu.activeAction()->text();
        QTest::keyClick(&menu, Qt::Key_Right);
        QTRY_VERIFY(ShownMenu("PageLanguageMenu") == nullptr);
        QTest::keyClick(&menu, Qt::Key_Escape);
    });
    QStringList expected;
    for (const auto& language : BuiltInLanguages()) expected << Name(language.name);
    QCOMPARE(shown, expected);
    QCOMPARE(checked, QStringList{"English"});
    QCOMPARE(entry, QStringLiteral("Language of the accessible page: English"));
    QVERIFY(harness_->windowAlive());
    QCOMPARE(QDir(harness_->folder()).entryList(QDir::Files), QStringList{"sums.txt"});
}

void TestMainPageLanguage::chosenLanguageIsKeptAndWrittenIntoThePage_data() {
    QTest::addColumn<QString>("language");  // as the submenu names it
    QTest::addColumn<QByteArray>("root");   // the page's html element
    QTest::addColumn<QByteArray>("button");
    QTest::newRow("French") << "Français" << QByteArray("<html lang=\"fr\">")
                            << QByteArray(">Corriger mon quiz</button>");
    QTest::newRow("Arabic") << "العربية" << QByteArray("<html lang=\"ar\" dir=\"rtl\">")
                            << QByteArray(">صحّح اختباري</button>");
    QTest::newRow("Portuguese of Portugal")
        << "Português de Portugal" << QByteArray("<html lang=\"pt-PT\">")
        << QByteArray(">Corrigir o meu questionário</button>");
}

// Chosen once, the language stays chosen when the menu opens again and goes into the
// accessible page; the classic page is the same bytes whatever it is.
void TestMainPageLanguage::chosenLanguageIsKeptAndWrittenIntoThePage() {
    QFETCH(QString, language);
    QFETCH(QByteArray, root);
    QFETCH(QByteArray, button);
    chooseLanguage(language);
    QVERIFY(harness_->windowAlive());
    QCOMPARE(QDir(harness_->folder()).entryList(QDir::Files), QStringList{"sums.txt"});

    QString entry;
    withMenu([&entry](QMenu& menu) {
        QVERIFY(MoveTo(menu, "Language of the accessible page"));
        entry = menu.activeAction()->text();
        QVERIFY(MoveTo(menu, "Convert to an accessible page"));
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    QVERIFY2(entry.startsWith("Language of the accessible page: " + language), qPrintable(entry));
    QTRY_VERIFY(!harness_->windowAlive());
    const QByteArray page = MainWindowHarness::read(harness_->folder() + "/sums.html");
    QVERIFY2(page.contains(root), page.left(200).constData());
    QVERIFY2(page.contains(button), page.constData());
    QVERIFY(!page.contains("Grade my Quiz!"));
}

QTEST_MAIN(TestMainPageLanguage)
#include "tst_main_page_language.moc"
