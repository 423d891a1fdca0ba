// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The typed-answer step and the small patterns built on it, each on a tiny
// fixture window driven as a pupil would drive it.

#include "BoxExpectation.h"
#include "Driver.h"
#include "Hand.h"
#include "TestMain.h"
#include "controls/Controls.h"
#include "steps/AutoAdvance.h"
#include "steps/CheckBoxSet.h"
#include "steps/CheckStep.h"
#include "steps/DefinitionCheck.h"
#include "steps/Reveal.h"
#include "window/LessonWindow.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lesson;
using driver::BoxCatcher;

// Puts the typed-answer, check box, drop-down, auto-advance and give-up steps through real clicks
// and keystrokes, and checks callbacks, warnings, texts and focus. A test installs one step on a
// fresh fixture window, sets up a BoxCatcher if a warning may appear, then drives the controls and
// compares. The catcher must exist before the click that opens a box, because it is what closes
// the box and records it. Callbacks write to locals of the test, so they are of use just while
// that test runs. The two enums are declared as metatypes here so that they can be columns of test
// data.
Q_DECLARE_METATYPE(lesson::Reaction)
Q_DECLARE_METATYPE(lesson::Message)

namespace {

// A lesson window with one page: two fields, a check button, a give-up
// button, a wrong-answer picture and a "next" label revealed on success.
class Fixture : public LessonWindow
{
public:
    // The picture, the "next" label and the OK button start hidden, so seeing one later proves
    // that a step revealed it. A hidden OK button also matters for the Enter test, which needs a
    // phase without one.
    Fixture() : LessonWindow("Fixture", u"Проба"_s, look::window)
    {
        page = panel(this, "Panel1", look::infoTip).at(10, 10).size(500, 300);
        first = edit(page, "Edit1", 200).at(10, 10);
        second = edit(page, "Edit2", 200).at(10, 40);
        checkButton = button(page, "Button1", u"Проверить"_s).at(250, 10);
        giveUp = button(page, "Button2", u"Сдаюсь"_s).at(250, 40);
        teaser = picture(page, "Image1", u"teasing_boy.png"_s).at(350, 100).size(137, 141).hidden();
        next = label(page, "Label1", u"Дальше"_s).at(10, 80).hidden();
        ok = okButton(page, "BitBtn1").at(10, 250).hidden();
        resize(600, 400);
    }

    LessonPanel *page;
    QLineEdit *first;
    QLineEdit *second;
    QPushButton *checkButton;
    QPushButton *giveUp;
    Picture *teaser;
    QLabel *next;
    OkButton *ok;
};

} // namespace

class StepsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        window = std::make_unique<Fixture>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // The window goes first, then the check makes sure no modal box outlived it: one left open
    // would block the input of the next test and make that one fail instead.
    void cleanup()
    {
        window.reset();
        QVERIFY(!QApplication::activeModalWidget());
    }

    void comparisonIsExact_data();
    void comparisonIsExact();
    void secondFieldIsJudgedToo();
    void reactionShapes_data();
    void reactionShapes();
    void everyWayOfDismissingTheBoxGoesOn_data();
    void everyWayOfDismissingTheBoxGoesOn();
    void messagesKeepTheirBlanksAndCaptions_data();
    void messagesKeepTheirBlanksAndCaptions();
    void autoAdvanceAtExactlyN();
    void autoAdvanceShowsItsTarget();
    void emptyAnswerStep();
    void definitionCheck_data();
    void definitionCheck();
    void giveUpBackToTheory();
    void keysAfterGivingUpPressNoHiddenButton();
    void checkBoxSet();
    void dropDownChoice_data();
    void dropDownChoice();
    void enterPressesTheVisibleOkButton();

private:
    std::unique_ptr<Fixture> window;
};

// Both orders are right because both are listed as whole strings, not because the step sorts or
// splits the answer. The wrong rows differ from a listed answer by a single slip, such as one
// capital or one blank, so any trimming or case folding in the comparison would turn one of them
// right.
void StepsTest::comparisonIsExact_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("the answer") << u"какой?, чей?"_s << true;
    QTest::newRow("the other order") << u"чей?, какой?"_s << true;
    QTest::newRow("capital letter") << u"Какой?, чей?"_s << false;
    QTest::newRow("trailing blank") << u"какой?, чей? "_s << false;
    QTest::newRow("leading blank") << u" какой?, чей?"_s << false;
    QTest::newRow("no blank after comma") << u"какой?,чей?"_s << false;
    QTest::newRow("doubled blank") << u"какой?,  чей?"_s << false;
    QTest::newRow("no question mark") << u"какой, чей?"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void StepsTest::comparisonIsExact()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);
    bool passed = false;
    check(window->checkButton, {{window->first, {u"какой?, чей?"_s, u"чей?, какой?"_s}}},
          {.message = Message::SomethingWrong}, [&] { passed = true; });

    BoxCatcher boxes;
    driver::type(window->first, typed);
    driver::click(window->checkButton);
    QCOMPARE(passed, right);
    // A right answer must pass without a box and a wrong one must open exactly one, so the count
    // also catches a step that warns and passes at once.
    QCOMPARE(boxes.count(), right ? 0 : 1);
}

// Each of the two failing tries has one right and one wrong field: first "чье?" beside "признак.",
// then "чьё?" beside "признак". A step that looked at one field alone would let one of them
// through.
void StepsTest::secondFieldIsJudgedToo()
{
    int passes = 0;
    check(window->checkButton, {{window->first, {u"чьё?"_s}}, {window->second, {u"признак."_s}}},
          {.message = Message::FullStopForgotten}, [&] { ++passes; });

    BoxCatcher boxes;
    driver::type(window->first, u"чье?"_s); // е for ё
    driver::type(window->second, u"признак."_s);
    driver::click(window->checkButton);
    // The fields are emptied before retyping because this reaction keeps the wrong text and
    // driver::type adds to what is there.
    driver::erase(window->first);
    driver::type(window->first, u"чьё?"_s);
    driver::erase(window->second);
    driver::type(window->second, u"признак"_s);
    driver::click(window->checkButton);
    QCOMPARE(passes, 0);
    QCOMPARE(boxes.count(), 2);

    // The missing full stop is typed onto the kept "признак", which makes "признак." and the first
    // pass. This works just because the default reaction did not clear the field.
    driver::type(window->second, u"."_s);
    driver::click(window->checkButton);
    QCOMPARE(passes, 1);
}

// The columns follow from the shape: a picture is up while the box is open, clearing empties both
// fields, and refocusing puts the cursor into the first one. No row clears without refocusing.
void StepsTest::reactionShapes_data()
{
    QTest::addColumn<Reaction>("shape");
    QTest::addColumn<bool>("pictureWhileOpen");
    QTest::addColumn<bool>("textKept");
    QTest::addColumn<bool>("fieldFocused");
    QTest::newRow("box only") << Reaction::BoxOnly << false << true << false;
    QTest::newRow("box, refocus") << Reaction::BoxRefocus << false << true << true;
    QTest::newRow("box, clear, refocus") << Reaction::BoxClearRefocus << false << false << true;
    QTest::newRow("picture, box") << Reaction::PictureBox << true << true << false;
    QTest::newRow("picture, box, refocus") << Reaction::PictureBoxRefocus << true << true << true;
    QTest::newRow("picture, box, clear, refocus")
            << Reaction::PictureBoxClearRefocus << true << false << true;
}

void StepsTest::reactionShapes()
{
    QFETCH(Reaction, shape);
    QFETCH(bool, pictureWhileOpen);
    QFETCH(bool, textKept);
    QFETCH(bool, fieldFocused);
    Fixture &w = *window;
    // Both fields will be wrong, so a clearing shape has to empty the two of them, and a
    // refocusing one has to choose the first.
    check(w.checkButton, {{w.first, {u"какой?"_s}}, {w.second, {u"чей?"_s}}},
          {.message = Message::DontHurry, .reaction = shape, .picture = w.teaser},
          [&] { w.next->show(); });

    // The catcher notes whether the teaser is visible at the moment the box is open; after the
    // click it is too late, as the picture has to be gone again by then.
    BoxCatcher boxes({w.teaser});
    driver::type(w.first, u"какой"_s);
    driver::type(w.second, u"чей"_s);
    driver::click(w.checkButton);

    driver::expectWarning(boxes,
                          {.text = u"Не спеши!!   "_s, .watchedVisible = {pictureWhileOpen}});
    QVERIFY(!w.teaser->isVisible());
    QCOMPARE(w.first->text(), textKept ? u"какой"_s : QString());
    QCOMPARE(w.second->text(), textKept ? u"чей"_s : QString());
    // Without a refocus the focus stays where the click put it, on the check button. The cast
    // gives both branches of the conditional a common pointer type.
    QWidget *expectedFocus = fieldFocused ? static_cast<QWidget *>(w.first) : w.checkButton;
    QCOMPARE(w.focusWidget(), expectedFocus);

    // The step stays pending and can be tried again.
    QVERIFY(w.checkButton->isVisible());
    QVERIFY(!w.next->isVisible());
    // Three of the shapes keep the old text, so erasing first lets the same lines serve all six;
    // otherwise "какой" would become "какойкакой?". The box count staying at 1 shows that the
    // second try raised no warning.
    driver::erase(w.first);
    driver::type(w.first, u"какой?"_s);
    driver::erase(w.second);
    driver::type(w.second, u"чей?"_s);
    driver::click(w.checkButton);
    QCOMPARE(boxes.count(), 1);
    QVERIFY(w.next->isVisible());
}

void StepsTest::everyWayOfDismissingTheBoxGoesOn_data()
{
    QTest::addColumn<BoxCatcher::Dismiss>("how");
    QTest::newRow("OK") << BoxCatcher::Dismiss::OkButton;
    QTest::newRow("Enter") << BoxCatcher::Dismiss::Enter;
    QTest::newRow("Escape") << BoxCatcher::Dismiss::Escape;
    QTest::newRow("close box") << BoxCatcher::Dismiss::CloseBox;
}

// The reaction with the most to do after the box is used here: the picture must be hidden and "7"
// cleared whichever way the box was closed. A step that acted on the OK button alone would fail
// the Escape and close box rows.
void StepsTest::everyWayOfDismissingTheBoxGoesOn()
{
    QFETCH(BoxCatcher::Dismiss, how);
    Fixture &w = *window;
    check(w.checkButton, {{w.first, {u"8"_s}}},
          {.message = Message::OnceMore,
           .reaction = Reaction::PictureBoxClearRefocus,
           .picture = w.teaser},
          {});
    BoxCatcher boxes({}, how);
    driver::type(w.first, u"7"_s);
    driver::click(w.checkButton);
    QCOMPARE(boxes.count(), 1);
    QVERIFY(w.first->text().isEmpty());
    QVERIFY(!w.teaser->isVisible());
}

// The trailing blanks and the misspelling belong to the texts as shown to the pupil, so the rows
// compare them character by character; tidying a string in the message table breaks a row. The
// captions vary with the message, not with the reaction.
void StepsTest::messagesKeepTheirBlanksAndCaptions_data()
{
    QTest::addColumn<Message>("message");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::newRow("three blanks") << Message::SomethingWrong << u"Что-то не так!   "_s
                                  << u"Внимание"_s;
    QTest::newRow("two blanks") << Message::SomethingWrongShort << u"Что-то не так!  "_s
                                << u"Внимание"_s;
    QTest::newRow("seven blanks") << Message::YouCalled << u"Вызывали?       "_s << u"Внимание"_s;
    QTest::newRow("as written") << Message::RememberTheRuleTypo << u"Вспомние правило!   "_s
                                << u"Внимание"_s;
    QTest::newRow("error caption")
            << Message::AskTheNoun << u"Задай вопрос к существительному!   "_s << u"Ошибка"_s;
    QTest::newRow("error caption 2") << Message::AiAiAi << u"Ай-ай-ай!   "_s << u"Ошибка"_s;
    QTest::newRow("praise") << Message::WowRight << u"Ух, ты!  Верно!   "_s << u"Внимание"_s;
}

void StepsTest::messagesKeepTheirBlanksAndCaptions()
{
    QFETCH(Message, message);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    // The field is left empty, which is not "x", so one click is enough to bring up the message.
    check(window->checkButton, {{window->first, {u"x"_s}}}, {.message = message}, {});
    BoxCatcher boxes;
    driver::click(window->checkButton);
    driver::expectWarning(boxes, {text, caption});
}

// The move happens when the length becomes exactly 5, not when it is at least 5: four letters
// stay, the fifth moves on, a sixth stays, and deleting the sixth moves on again. Pasting counts
// like typing, but a paste of six characters goes from 0 to 6 without ever being 5, so the focus
// remains.
void StepsTest::autoAdvanceAtExactlyN()
{
    Fixture &w = *window;
    autoAdvance(w.first, 5, w.second);

    driver::type(w.first, u"абвг"_s);
    QCOMPARE(w.focusWidget(), w.first);
    driver::type(w.first, u"д"_s);
    QCOMPARE(w.focusWidget(), w.second);

    driver::type(w.first, u"е"_s); // N + 1: nothing
    QCOMPARE(w.focusWidget(), w.first);
    QTest::keyClick(w.first, Qt::Key_Backspace); // back to exactly N
    QCOMPARE(w.focusWidget(), w.second);

    driver::erase(w.first);
    driver::paste(w.first, u"12345"_s);
    QCOMPARE(w.focusWidget(), w.second);
    driver::erase(w.first);
    driver::paste(w.first, u"123456"_s);
    QCOMPARE(w.focusWidget(), w.first);
}

void StepsTest::autoAdvanceShowsItsTarget()
{
    Fixture &w = *window;
    w.second->hide();
    // The last argument asks for the target to be shown as well. A hidden widget cannot take the
    // focus, so the step has to show the field before it moves there.
    autoAdvance(w.first, 2, w.second, true);
    driver::type(w.first, u"аб"_s);
    QVERIFY(w.second->isVisible());
    QCOMPARE(w.focusWidget(), w.second);
}

// Here the right answer is no answer. Any text brings the warning and is cleared; an empty field
// passes silently and hides the check button, but the callback waits for the give-up button, which
// writes "?!!" into the field and then reveals what follows.
void StepsTest::emptyAnswerStep()
{
    Fixture &w = *window;
    new EmptyAnswerStep(w.checkButton, w.first,
                        {.message = Message::WhatAHorror, .reaction = Reaction::BoxClearRefocus},
                        w.giveUp, [&] { w.next->show(); });
    BoxCatcher boxes;
    driver::type(w.first, u"мамин"_s);
    driver::click(w.checkButton);
    driver::expectWarning(boxes, {u"Это что за ужас?!   "_s});
    QVERIFY(w.first->text().isEmpty());
    QVERIFY(w.checkButton->isVisible());

    driver::click(w.checkButton); // empty: silently passes
    QCOMPARE(boxes.count(), 1);
    QVERIFY(!w.checkButton->isVisible());
    QVERIFY(!w.next->isVisible());

    driver::click(w.giveUp);
    QCOMPARE(w.first->text(), u"?!!"_s);
    QVERIFY(w.next->isVisible());
}

// The two rows set the flags opposite to each other, so a step that mixed up the two, or ignored
// one, fails in both.
void StepsTest::definitionCheck_data()
{
    QTest::addColumn<bool>("clearsOnWrong");
    QTest::addColumn<bool>("readOnlyWhenRight");
    QTest::newRow("clears, stays editable") << true << false;
    QTest::newRow("keeps texts, read-only") << false << true;
}

void StepsTest::definitionCheck()
{
    QFETCH(bool, clearsOnWrong);
    QFETCH(bool, readOnlyWhenRight);
    Fixture &w = *window;
    QLabel *prompt = label(w.page, "Label2", u"Напиши"_s).at(10, 120);
    Picture *fireworks =
            picture(w.page, "Image2", u"fireworks.jpg"_s).at(10, 140).size(100, 40).hidden();
    install(DefinitionCheck{.first = w.first,
                            .firstAccepted = u"Начало"_s,
                            .second = w.second,
                            .secondAccepted = {u"конец."_s, u"хвост."_s},
                            .checkButton = w.checkButton,
                            .giveUpButton = w.giveUp,
                            .prompt = prompt,
                            .wrongPicture = w.teaser,
                            .praiseFrame = fireworks,
                            .praiseLine = w.next,
                            .okButton = w.ok,
                            .clearsOnWrong = clearsOnWrong,
                            .readOnlyWhenRight = readOnlyWhenRight});

    BoxCatcher boxes({w.teaser});
    // Completing the first half moves the focus on by itself, without a click into the second
    // field.
    driver::type(w.first, u"Начало"_s); // advances to the second half
    QCOMPARE(w.focusWidget(), w.second);
    // The full stop is missing, so the second half matches neither accepted ending and the warning
    // comes up with its picture.
    driver::type(w.second, u"конец"_s);
    driver::click(w.checkButton);
    driver::expectWarning(boxes, {.text = u"Что-то не так!   "_s, .watchedVisible = {true}});
    QCOMPARE(w.first->text().isEmpty(), clearsOnWrong);
    QCOMPARE(w.second->text().isEmpty(), clearsOnWrong);
    QCOMPARE(w.focusWidget(), w.first);

    // The first half is retyped just when it was cleared; in the other row it is still there, and
    // typing again would give "НачалоНачало". The second is erased in both rows, which does no
    // harm when it is already empty.
    if (clearsOnWrong)
        driver::type(w.first, u"Начало"_s);
    driver::erase(w.second);
    // The second try uses the other accepted ending, so both the list and the recovery after a
    // mistake are covered.
    driver::type(w.second, u"хвост."_s);
    driver::click(w.checkButton);
    QCOMPARE(boxes.count(), 1);
    QVERIFY(fireworks->isVisible() && w.next->isVisible() && w.ok->isVisible());
    QVERIFY(!prompt->isVisible() && !w.checkButton->isVisible() && !w.giveUp->isVisible());
    QCOMPARE(w.first->palette().color(QPalette::Base), look::infoTip);
    QCOMPARE(w.second->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(w.first->isReadOnly(), readOnlyWhenRight);
    // The check button had the focus and is now hidden. Qt then hands the focus to another widget
    // that can take it, which could be one of the answer fields, so the step has to place it on
    // the OK button itself.
    QCOMPARE(w.focusWidget(), w.ok); // not back into the definition
}

void StepsTest::giveUpBackToTheory()
{
    Fixture &w = *window;
    QWidget *theory = panel(&w, "Panel9", look::infoTip).at(0, 0).size(100, 100).hidden();
    giveUpToTheory(w.giveUp, w.page, theory, {w.first, w.second});
    driver::type(w.first, u"полу"_s);
    driver::click(w.giveUp);
    QVERIFY(!w.page->isVisible());
    QVERIFY(theory->isVisible());
    QVERIFY(w.first->text().isEmpty());
}

// The give-up button went with its exercise page: a key pressed on the rule
// afterwards must not press it again out of sight.
void StepsTest::keysAfterGivingUpPressNoHiddenButton()
{
    Fixture &w = *window;
    QWidget *theory = panel(&w, "Panel9", look::infoTip).at(0, 0).size(100, 100).hidden();
    giveUpToTheory(w.giveUp, w.page, theory, {w.first, w.second});
    QVERIFY(driver::showActive(&w));
    // The spy counts from before the click, so the total of 1 is the pupil's own press; a Space
    // that still reached the hidden button would make it 2.
    QSignalSpy pressed(w.giveUp, &QAbstractButton::clicked);

    driver::click(w.giveUp);
    driver::hand::key(&w, Qt::Key_Space);

    QCOMPARE(pressed.count(), 1);
    // No focus at all is acceptable as well as focus on something visible; what must not happen is
    // a hidden widget receiving the keys.
    QVERIFY(!w.focusWidget() || w.focusWidget()->isVisible());
}

void StepsTest::checkBoxSet()
{
    Fixture &w = *window;
    QList<QCheckBox *> boxes;
    for (int i = 0; i < 4; ++i)
        boxes << checkBox(w.page, "CheckBox", u"слово"_s).at(10, 120 + 20 * i).get();
    bool passed = false;
    // The ticks must match in both directions. Boxes 0 and 2 are ticked rightly, but the extra
    // tick on box 3 makes the whole answer wrong, so a step that looked just for the missing ticks
    // would fail here.
    checkBoxes(w.checkButton,
               {{boxes[0], true}, {boxes[1], false}, {boxes[2], true}, {boxes[3], false}},
               {.message = Message::SomethingWrong,
                .reaction = Reaction::PictureBox,
                .picture = w.teaser},
               [&] { passed = true; });

    BoxCatcher caught({w.teaser});
    driver::click(boxes[0]);
    driver::click(boxes[2]);
    driver::click(boxes[3]); // one tick too many
    driver::click(w.checkButton);
    driver::expectWarning(caught, {.text = u"Что-то не так!   "_s, .watchedVisible = {true}});
    QVERIFY(!passed);
    // This reaction does not clear, so the ticks stay as the pupil left them, and a single click
    // on box 3 is enough to put the answer right.
    QVERIFY(boxes[0]->isChecked() && boxes[2]->isChecked() && boxes[3]->isChecked());

    driver::click(boxes[3]);
    driver::click(w.checkButton);
    QVERIFY(passed);
}

// For picked, 0 and up is an item index, -1 leaves the list alone and -2 empties it for typing.
// The capital letter rows matter because Qt's matching of typed text in an editable combo box
// ignores case by default: the list must not turn "Относительное" into its own item and so make a
// wrong answer right.
void StepsTest::dropDownChoice_data()
{
    QTest::addColumn<int>("picked");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("prompt left") << -1 << QString() << false;
    QTest::newRow("right item picked") << 1 << QString() << true;
    QTest::newRow("wrong item picked") << 0 << QString() << false;
    QTest::newRow("item typed by hand") << -2 << u"относительное"_s << true;
    QTest::newRow("item typed with a capital") << -2 << u"Относительное"_s << false;
    QTest::newRow("item typed in capitals") << -2 << u"ОТНОСИТЕЛЬНОЕ"_s << false;
    QTest::newRow("picked, then edited") << 1 << u"е"_s << false;
}

void StepsTest::dropDownChoice()
{
    QFETCH(int, picked);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    Fixture &w = *window;
    // Active, as the pupil's window is: leaving the list then ends its editing.
    QVERIFY(driver::showActive(&w));
    QComboBox *list =
            choice(w.page, "ComboBox1",
                   {u"качественное"_s, u"относительное"_s, u"притяжательное"_s}, u" выбери"_s, 150)
                    .at(10, 120);
    list->show(); // made after the window was shown
    // Before a choice the list shows its prompt, leading blank included. The prompt is judged like
    // any other text, so checking straight away is a wrong answer.
    QCOMPARE(list->currentText(), u" выбери"_s);
    bool passed = false;
    check(w.checkButton, {{list, {u"относительное"_s}}}, {.message = Message::SomethingWrongShort},
          [&] { passed = true; });

    if (picked >= 0) {
        list->setFocus();
        list->setCurrentIndex(picked); // as the list's own popup does
    } else if (picked == -2) {
        driver::erase(list);
    }
    if (!typed.isEmpty()) {
        list->lineEdit()->setFocus();
        // End puts the cursor behind the text, so that the last row gives "относительное" plus "е"
        // and is wrong although the right item had been picked.
        QTest::keyClick(list->lineEdit(), Qt::Key_End);
        driver::type(list, typed);
    }
    BoxCatcher boxes;
    driver::click(w.checkButton);
    QCOMPARE(passed, right);
    QCOMPARE(boxes.count(), right ? 0 : 1);
}

void StepsTest::enterPressesTheVisibleOkButton()
{
    Fixture &w = *window;
    int presses = 0;
    // The OK button and the check button have separate counters, so the test can tell which of
    // them an Enter pressed.
    connect(w.ok, &QPushButton::clicked, [&] { ++presses; });
    int checks = 0;
    check(w.checkButton, {{w.first, {u"x"_s}}}, {.message = Message::SomethingWrong},
          [&] { ++checks; });

    driver::type(w.first, u"x"_s);
    QTest::keyClick(w.first, Qt::Key_Return); // no check on Enter, OK hidden
    QCOMPARE(checks, 0);
    QCOMPARE(presses, 0);

    // The same key in the same field now presses OK, as it has become visible. The check count
    // stays at 0 although "x" is the right answer: Enter never stands in for the check button
    // here.
    w.ok->show();
    QTest::keyClick(w.first, Qt::Key_Return);
    QCOMPARE(presses, 1);
    QCOMPARE(checks, 0);

    w.giveUp->setFocus(); // another push button keeps its own Enter
    QTest::keyClick(w.giveUp, Qt::Key_Return);
    QCOMPARE(presses, 1);
}

DRIVER_TEST_MAIN(StepsTest)
#include "tst_steps.moc"
