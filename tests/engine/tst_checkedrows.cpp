// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chain of checked rows, on a fixture page of three rows (a sentence, a
// field and its "Проверить") and a closing question with its "Да".

#include "BoxExpectation.h"
#include "Driver.h"
#include "TestMain.h"
#include "controls/Controls.h"
#include "steps/CheckedRows.h"
#include "window/LessonWindow.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lesson;
using driver::BoxCatcher;

namespace {

struct FixtureRow {
    QLabel *sentence;
    QLineEdit *field;
    QPushButton *check;
};

class Fixture : public LessonWindow
{
public:
    Fixture() : LessonWindow("Fixture", u"Проба"_s, look::window)
    {
        QWidget *page = panel(this, "Panel1", look::infoTip).at(10, 10).size(460, 220);
        for (int i = 0; i < 3; ++i) {
            const int top = 10 + 30 * i;
            const QByteArray n = QByteArray::number(i + 1);
            const QByteArray sentence = "Label" + n, field = "Edit" + n, check = "Button" + n;
            rows.append({label(page, sentence.constData(), u"Городок"_s).at(10, top),
                         edit(page, field.constData(), 80).at(100, top),
                         button(page, check.constData(), u"Проверить"_s).at(200, top)});
            if (i > 0)
                lesson::hide({rows.last().sentence, rows.last().field, rows.last().check});
        }
        question = label(page, "Label9", u"Понятно?"_s).at(10, 120).hidden();
        yes = button(page, "Button9", u"Да"_s).at(100, 120).hidden();
        resize(500, 260);
    }

    // The chain as a lesson writes it: each row's field takes the focus (or
    // none is named), the second row has a message of its own, and a right
    // row's field is left read-only.
    void chain(bool focusNamed)
    {
        QList<CheckedRow> checked;
        for (const FixtureRow &row : std::as_const(rows)) {
            checked.append({.shown = {row.sentence, row.field, row.check},
                            .check = row.check,
                            .answers = {{row.field, {u"какой?"_s}}},
                            .focused = focusNamed ? row.field : nullptr,
                            .right = [field = row.field] { field->setReadOnly(true); }});
        }
        checked[1].message = Message::DontHurry;
        checkRows(checked,
                  {.message = Message::SomethingWrong, .reaction = Reaction::BoxClearRefocus},
                  {.effects = [this] { endShownBeforeEffects = question->isVisible(); },
                   .shown = {question, yes},
                   .focused = focusNamed ? static_cast<QWidget *>(yes) : nullptr});
    }

    QList<FixtureRow> rows;
    QLabel *question;
    QPushButton *yes;
    std::optional<bool> endShownBeforeEffects;
};

} // namespace

class CheckedRowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        window = std::make_unique<Fixture>();
        QVERIFY(driver::showActive(window.get()));
    }
    void cleanup()
    {
        window.reset();
        QVERIFY(!QApplication::activeModalWidget());
    }

    void rightAnswersHandOn_data();
    void rightAnswersHandOn();
    void wrongAnswerKeepsTheRow_data();
    void wrongAnswerKeepsTheRow();

private:
    std::unique_ptr<Fixture> window;
};

void CheckedRowsTest::rightAnswersHandOn_data()
{
    QTest::addColumn<bool>("focusNamed");
    QTest::addColumn<int>("answered");
    for (const bool named : {true, false}) {
        const char *how = named ? "focus named" : "focus moving on";
        for (int answered = 1; answered <= 3; ++answered)
            QTest::addRow("%s, %d answered", how, answered) << named << answered;
    }
}

// Each right row hides its button and shows the next row with the focus in
// its field; after the last, the closing question with the focus on "Да".
// The next is shown before the button hides, so the focus moves once.
// Where the lesson names no control, the focus moves on to the same ones in
// reading order.
void CheckedRowsTest::rightAnswersHandOn()
{
    QFETCH(bool, focusNamed);
    QFETCH(int, answered);
    Fixture &w = *window;
    w.chain(focusNamed);

    BoxCatcher boxes;
    for (int i = 0; i < answered; ++i) {
        QTRY_COMPARE(w.focusWidget(), w.rows[i].field);
        driver::type(w.rows[i].field, u"какой?"_s);
        // The focus goes from the pressed button straight on, through no
        // other control and never lost on the way.
        w.rows[i].check->setFocus(Qt::TabFocusReason);
        QSignalSpy focusChanges(qApp, &QApplication::focusChanged);
        driver::click(w.rows[i].check);
        QCOMPARE(focusChanges.count(), 1);
    }
    QCOMPARE(boxes.count(), 0);

    for (int i = 0; i < 3; ++i) {
        const FixtureRow &row = w.rows[i];
        QCOMPARE(row.sentence->isVisible(), i <= answered);
        QCOMPARE(row.field->isVisible(), i <= answered);
        QCOMPARE(row.check->isVisible(), i == answered);
        QCOMPARE(row.field->isReadOnly(), i < answered);
    }
    const bool done = answered == 3;
    QCOMPARE(w.question->isVisible(), done);
    QCOMPARE(w.yes->isVisible(), done);
    QCOMPARE(w.endShownBeforeEffects, done ? std::optional(false) : std::nullopt);
    QWidget *expectedFocus = done ? static_cast<QWidget *>(w.yes) : w.rows[answered].field;
    QTRY_COMPARE(w.focusWidget(), expectedFocus);
}

void CheckedRowsTest::wrongAnswerKeepsTheRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("message");
    QTest::newRow("the chain's message") << 0 << u"Что-то не так!   "_s;
    QTest::newRow("the row's own") << 1 << u"Не спеши!!   "_s;
    QTest::newRow("the last row") << 2 << u"Что-то не так!   "_s;
}

// A wrong answer gets the chain's reaction with the row's message: the field
// emptied and focused, the row pending, nothing after it shown.
void CheckedRowsTest::wrongAnswerKeepsTheRow()
{
    QFETCH(int, row);
    QFETCH(QString, message);
    Fixture &w = *window;
    w.chain(true);
    for (int i = 0; i < row; ++i) {
        driver::type(w.rows[i].field, u"какой?"_s);
        driver::click(w.rows[i].check);
    }

    BoxCatcher boxes;
    driver::type(w.rows[row].field, u"какой"_s);
    driver::click(w.rows[row].check);

    driver::expectWarning(boxes, {.text = message});
    QCOMPARE(w.rows[row].field->text(), QString());
    QCOMPARE(w.focusWidget(), w.rows[row].field);
    QVERIFY(w.rows[row].check->isVisible());
    QVERIFY(!w.rows[row].field->isReadOnly());
    QWidget *next = row < 2 ? static_cast<QWidget *>(w.rows[row + 1].field) : w.yes;
    QVERIFY(!next->isVisible());

    // Tried again, it passes.
    driver::type(w.rows[row].field, u"какой?"_s);
    driver::click(w.rows[row].check);
    QCOMPARE(boxes.count(), 1);
    QTRY_COMPARE(w.focusWidget(), next);
}

DRIVER_TEST_MAIN(CheckedRowsTest)
#include "tst_checkedrows.moc"
