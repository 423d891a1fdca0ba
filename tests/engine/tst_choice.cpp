// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drop-down choice on a fixture page: the list's text is judged exactly
// as the pupil left it, whether picked from the list or typed.

#include "Driver.h"
#include "TestMain.h"
#include "controls/Controls.h"
#include "steps/CheckStep.h"
#include "window/LessonWindow.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace {

// Types texts into a drop-down of three items, presses the button and checks both the verdict and
// the text left in the list. The fixture accepts one answer: it shows the label `next`, while any
// other text brings up a message box, which the test counts. A right answer changes the window for
// good, so init() builds a new one for each data row.
class Fixture : public LessonWindow
{
public:
    Fixture() : LessonWindow("Fixture", u"Проба"_s, look::window)
    {
        QWidget *page = panel(this, "Panel1", look::infoTip).at(10, 10).size(400, 200);
        list = choice(page, "ComboBox1",
                      {u"притяжательные"_s, u"качественные"_s, u"относительные"_s}, {}, 160)
                       .at(10, 10);
        checkButton = button(page, "Button1", u"Проверить"_s).at(200, 8);
        next = label(page, "Label1", u"Верно"_s).at(10, 60).hidden();
        check(checkButton, {{list, {u"качественные"_s}}}, {.message = Message::SomethingWrong},
              [this] { next->show(); });
        resize(500, 300);
    }

    QComboBox *list;
    QPushButton *checkButton;
    QLabel *next;
};

} // namespace

class ChoiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        window = std::make_unique<Fixture>();
        QVERIFY(driver::showActive(window.get()));
    }
    void cleanup() { window.reset(); }

    void typedTextJudgedAsTyped_data();
    void typedTextJudgedAsTyped();

private:
    std::unique_ptr<Fixture> window;
};

void ChoiceTest::typedTextJudgedAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");

    QTest::newRow("the item") << u"качественные"_s << true;
    // Differs from the right item only in its first letter, so a comparison that ignored case
    // would let it pass.
    QTest::newRow("the item with a capital") << u"Качественные"_s << false;
    // An editable QComboBox completes inline by default, which would turn this into "качественные"
    // and make a wrong answer right.
    QTest::newRow("the item's beginning") << u"кач"_s << false;
    // Completion would give "относительные" here. The verdict would be wrong either way, so only
    // the comparison of the text can tell the difference.
    QTest::newRow("another item's beginning") << u"о"_s << false;
}

void ChoiceTest::typedTextJudgedAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);

    // Has to exist before the click, so that the box of a wrong answer is caught and dismissed.
    driver::BoxCatcher boxes;
    driver::type(window->list, typed);
    driver::click(window->checkButton);
    QCOMPARE(window->list->currentText(), typed);
    QCOMPARE(window->next->isVisible(), right);
    QCOMPARE(boxes.count(), right ? 0 : 1);
    // An editable combo box can add typed text to its items; "кач" would then be a fourth one.
    QCOMPARE(window->list->count(), 3);
}

DRIVER_TEST_MAIN(ChoiceTest)
#include "tst_choice.moc"
