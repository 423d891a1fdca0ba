// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The click-through list of reveal buttons, on a fixture page of three
// "Дальше" buttons, a field and a closing line.

#include "Driver.h"
#include "Hand.h"
#include "TestMain.h"
#include "controls/Controls.h"
#include "steps/RevealChain.h"
#include "window/LessonWindow.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace {

// Installs revealChain on a small page and checks what a click shows, hides, runs and focuses. The
// fixture starts with just the first button showing, so anything else that becomes visible was
// revealed by the chain. Qt Test calls init() and cleanup() around each test function and each
// data row, so a chain is installed on a fresh window and no clicks carry over. The effects are
// lambdas that write to locals of the test, which is why the clicking has to be finished before
// the test function returns.
class Fixture : public LessonWindow
{
public:
    Fixture() : LessonWindow("Fixture", u"Проба"_s, look::window)
    {
        QWidget *page = panel(this, "Panel1", look::infoTip).at(10, 10).size(400, 200);
        buttons = {button(page, "Button1", u"Дальше"_s).at(10, 10),
                   button(page, "Button2", u"Дальше"_s).at(10, 40).hidden(),
                   button(page, "Button3", u"Дальше"_s).at(10, 70).hidden()};
        field = edit(page, "Edit1", 120).at(100, 10).hidden();
        end = label(page, "Label1", u"Понятно?"_s).at(10, 100).hidden();
        resize(500, 300);
    }

    QList<QPushButton *> buttons;
    QLineEdit *field;
    QLabel *end;
};

} // namespace

class RevealChainTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        window = std::make_unique<Fixture>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    void clickThrough_data();
    void clickThrough();
    void effectsComeBeforeTheButtonHides();
    void keysWalkOnThroughTheList();

private:
    std::unique_ptr<Fixture> window;
};

// A row gives the state after that many clicks: two clicks leave the button at index 2 showing and
// both effects logged, while the third hides the last button, shows the closing line and adds
// nothing to the log.
void RevealChainTest::clickThrough_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("shownButton"); // -1: none
    QTest::addColumn<bool>("endShown");
    QTest::addColumn<QStringList>("ran");
    QTest::newRow("none yet") << 0 << 0 << false << QStringList{};
    QTest::newRow("first") << 1 << 1 << false << QStringList{u"first"_s};
    QTest::newRow("second") << 2 << 2 << false << QStringList{u"first"_s, u"second"_s};
    QTest::newRow("last, without effects")
            << 3 << -1 << true << QStringList{u"first"_s, u"second"_s};
}

void RevealChainTest::clickThrough()
{
    QFETCH(int, clicks);
    QFETCH(int, shownButton);
    QFETCH(bool, endShown);
    QFETCH(QStringList, ran);
    const QList<QPushButton *> &b = window->buttons;
    QStringList log;
    // The third entry has no effect, so the last row also proves that an entry may leave it out
    // and still move the chain on to the closing line.
    revealChain({{b[0], [&] { log << u"first"_s; }}, {b[1], [&] { log << u"second"_s; }}, {b[2]}},
                {window->end});

    for (int i = 0; i < clicks; ++i)
        driver::click(b[i]);
    // With shownButton at -1 no index matches, so the same loop then demands that all three
    // buttons are hidden.
    for (int i = 0; i < int(b.size()); ++i)
        QCOMPARE(b[i]->isVisible(), i == shownButton);
    QCOMPARE(window->end->isVisible(), endShown);
    QCOMPARE(log, ran);
}

void RevealChainTest::effectsComeBeforeTheButtonHides()
{
    const QList<QPushButton *> &b = window->buttons;
    bool shownDuringEffects = false;
    // The effect records the button's visibility while it runs, then moves the focus to a field it
    // has just shown. Were the button hidden first, the flag would stay false; were the focus
    // handed on afterwards regardless, the field would lose it.
    revealChain({{b[0],
                  [&] {
                      shownDuringEffects = b[0]->isVisible();
                      window->field->show();
                      focus(window->field);
                  }}},
                {b[1]});

    driver::click(b[0]);
    QVERIFY(shownDuringEffects);
    QCOMPARE(window->focusWidget(), window->field);
    QVERIFY(b[1]->isVisible());
}

// A pressed button hides with the focus when nothing else on the page can
// take it: the next button of the list takes it, so that a key walks on
// instead of pressing the hidden one again.
void RevealChainTest::keysWalkOnThroughTheList()
{
    const QList<QPushButton *> &b = window->buttons;
    QStringList log;
    revealChain({{b[0], [&] { log << u"first"_s; }}, {b[1], [&] { log << u"second"_s; }}, {b[2]}},
                {window->end});
    QVERIFY(driver::showActive(window.get()));

    // The click runs the first effect and hides b[0]; Space then has to reach b[1]. Had the focus
    // been lost or left on b[0], "second" would be missing from the log.
    driver::click(b[0]);
    driver::hand::key(window.get(), Qt::Key_Space);

    QCOMPARE(log, (QStringList{u"first"_s, u"second"_s}));
    QVERIFY(b[2]->isVisible());
    QCOMPARE(window->focusWidget(), b[2]);
}

DRIVER_TEST_MAIN(RevealChainTest)
#include "tst_revealchain.moc"
