// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the keyboard focus goes when the lesson hides a focused button or
// lays a page over another: a fixture window with a lower page and an upper
// page that can cover it, walked with Tab as a pupil would.

#include "Driver.h"
#include "TestMain.h"
#include "controls/Controls.h"
#include "steps/Effects.h"
#include "window/LessonWindow.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace {

class Fixture : public LessonWindow
{
public:
    Fixture() : LessonWindow("Fixture", u"Проба"_s, look::window)
    {
        lower = panel(this, "Panel1", look::infoTip).at(0, 0).size(400, 200);
        lowerField = edit(lower, "Edit1", 150).at(10, 10);
        lowerChoice = choice(lower, "ComboBox1", {u"да"_s, u"нет"_s}, u" выбери"_s, 100).at(10, 40);
        checkButton = button(lower, "Button1", u"Проверить"_s).at(200, 10);
        nextField = edit(lower, "Edit2", 150).at(10, 80);
        upper = panel(this, "Panel2", look::infoTip).at(0, 0).size(400, 200).hidden();
        upperField = edit(upper, "Edit3", 150).at(10, 10);
        upperButton = button(upper, "Button2", u"Проверить"_s).at(200, 10);
        resize(400, 200);
    }

    LessonPanel *lower;
    QLineEdit *lowerField;
    QComboBox *lowerChoice;
    QPushButton *checkButton;
    QLineEdit *nextField;
    LessonPanel *upper;
    QLineEdit *upperField;
    QPushButton *upperButton;
};

// The controls the focus visits, from `start`, over one round of Tab presses.
QList<QWidget *> tabRound(QWidget *start, int presses)
{
    QList<QWidget *> visited;
    start->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < presses; ++i) {
        driver::pressKey(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget());
    }
    return visited;
}

} // namespace

class FocusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        window = std::make_unique<Fixture>();
        QVERIFY(driver::showActive(window.get()));
    }
    void cleanup() { window.reset(); }

    void plainHidePassesTheFocusOn();
    void hidingWithoutPassingLeavesNoFocus();
    void coveredControlsLeaveTheTabChain();
    void uncoveringRestoresEachPolicy();

private:
    std::unique_ptr<Fixture> window;
};

// The trap itself: what Qt does when a focused button is hidden.
void FocusTest::plainHidePassesTheFocusOn()
{
    window->checkButton->setFocus();
    hide({window->checkButton});
    QCOMPARE(QApplication::focusWidget(), window->nextField);
}

void FocusTest::hidingWithoutPassingLeavesNoFocus()
{
    driver::type(window->nextField, u"текст"_s);
    window->checkButton->setFocus();
    hideWithoutPassingFocus({window->checkButton});
    QVERIFY(!window->checkButton->isVisible());
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QVERIFY(!window->nextField->hasSelectedText());
    // Nor once the change is over: the lesson shows the next field unfocused.
    QTest::qWait(20);
    QCOMPARE(QApplication::focusWidget(), nullptr);

    // Hiding a control that has no focus leaves the focus where it is.
    window->lowerField->setFocus();
    hideWithoutPassingFocus({window->nextField});
    QCOMPARE(QApplication::focusWidget(), window->lowerField);
}

void FocusTest::coveredControlsLeaveTheTabChain()
{
    window->lowerChoice->setFocus();
    window->upper->show();
    cover(window->lower);
    QCOMPARE(QApplication::focusWidget(), nullptr);

    const QList<QWidget *> visited = tabRound(window->upperField, 6);
    for (QWidget *w : visited)
        QVERIFY2(w == window->upperField || w == window->upperButton,
                 qPrintable(w ? w->objectName() : u"nothing"_s));

    // Covering again (a page inside a covered page) changes nothing.
    cover(window->lower);
    QCOMPARE(window->lowerField->focusPolicy(), Qt::NoFocus);
}

void FocusTest::uncoveringRestoresEachPolicy()
{
    const Qt::FocusPolicy fieldPolicy = window->lowerField->focusPolicy();
    const Qt::FocusPolicy choicePolicy = window->lowerChoice->focusPolicy();
    const Qt::FocusPolicy buttonPolicy = window->checkButton->focusPolicy();
    cover(window->lower);
    cover(window->lower);
    uncover(window->lower);
    QCOMPARE(window->lowerField->focusPolicy(), fieldPolicy);
    QCOMPARE(window->lowerChoice->focusPolicy(), choicePolicy);
    QCOMPARE(window->checkButton->focusPolicy(), buttonPolicy);
    QCOMPARE(window->lower->focusPolicy(), Qt::NoFocus);

    const QList<QWidget *> visited = tabRound(window->lowerField, 4);
    QVERIFY(visited.contains(window->lowerChoice));
    QVERIFY(visited.contains(window->checkButton));
}

DRIVER_TEST_MAIN(FocusTest)
#include "tst_focus.moc"
