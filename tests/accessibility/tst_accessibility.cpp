// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program for pupils who use a screen reader or only the keyboard: every
// control of every window has a name to read, and lessons, hubs and sorting
// pages can be worked through without a mouse.

#include "Driver.h"
#include "MainMenu.h"
#include "TestMain.h"
#include "WindowSet.h"
#include "access/Accessibility.h"
#include "access/SpokenText.h"
#include "controls/Controls.h"
#include "controls/DragDrop.h"
#include "controls/Look.h"
#include "controls/Picture.h"
#include "controls/Placement.h"
#include "controls/ReadTogether.h"
#include "controls/SkinButton.h"
#include "steps/Hub.h"
#include "window/LessonWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using lesson::CategoryPicture;
using lesson::DragWord;

namespace {

// Picks the widgets from which everyControlHasAName() demands a name. A kind of widget not matched
// here, such as a plain label, is never looked at, so a new kind of control has to be added or its
// missing name goes unnoticed.
bool isInteractive(QWidget *w)
{
    if (w->objectName().startsWith(u"qt_"_s)) // Qt's own parts, such as a menu bar's
        return false;
    // A line edit inside a drop-down is that drop-down's own editor. The drop-down itself is
    // matched below, so counting the editor too would ask for two names for one control.
    if (qobject_cast<QLineEdit *>(w))
        return !qobject_cast<QComboBox *>(w->parentWidget());
    return qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractButton *>(w) ||
            qobject_cast<lesson::Picture *>(w) || qobject_cast<DragWord *>(w) ||
            qobject_cast<lesson::HoverLink *>(w);
}

// Presses Tab until `target` has the focus; false if it never comes.
bool tabTo(QWidget *target, int mostPresses = 40)
{
    // The focus is asked for anew before each press, because the last Tab moved it. Some widget
    // must have the focus on entry, since it receives the key. Tab only goes forward, so a target
    // behind the focus is reached by going round the chain, within `mostPresses`.
    for (int i = 0; i < mostPresses && QApplication::focusWidget() != target; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Asked once more after the loop, as the last press allowed may be the one that reached the
    // target.
    return QApplication::focusWidget() == target;
}

// Sends the key to whatever has the focus, not to a widget the test names, so a test that presses
// also depends on the focus being where a pupil's would be.
void press(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

// Adds right and wrong drops over the pictures given, so a sum of 0 means that none of them
// counted a drop of either kind.
int totalDrops(const QList<CategoryPicture *> &pictures)
{
    int sum = 0;
    for (const CategoryPicture *p : pictures)
        sum += p->rightDrops() + p->wrongDrops();
    return sum;
}

} // namespace

// Qt Test runs init() and cleanup() round each data row, not just round each test function, so
// each row works on a window set of its own. Window, word and picture pointers fetched in a test
// must not be kept beyond it.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { windows = std::make_unique<WindowSet>(); }
    void cleanup()
    {
        // The windows go first, so the check after it sees only a modal box that outlived them;
        // such a box would take the input of the next test.
        windows.reset();
        QVERIFY(!QApplication::activeModalWidget());
    }

    void everyControlHasAName_data();
    void everyControlHasAName();
    void fieldsAreNamedByTheirSentence();
    void namedWhenAScreenReaderStartsListening();
    void readAsOne_data();
    void readAsOne();
    void fieldReadWhole_data();
    void fieldReadWhole();
    void menuButtonOpensItsTopic_data();
    void menuButtonOpensItsTopic();
    void topicOneByKeyboard();
    void hubLinksByKeyboard();
    void sortingByPickAndPlace();
    void aWordPutDownCountsNothing_data();
    void aWordPutDownCountsNothing();
    void clickPickAndClickPlace();
    void aWordLiesWhereItWasPlacedLast();

private:
    // Gives nullptr if the window does not become active in time; callers check this with QVERIFY
    // before they use it.
    lesson::LessonWindow *open(int topic);

    std::unique_ptr<WindowSet> windows;
};

lesson::LessonWindow *AccessibilityTest::open(int topic)
{
    // Goes the pupil's way: starts the set, then clicks the menu button whose object name is made
    // from the topic, "sButton5" for topic 5. The menu has to be there before its button can be
    // looked up.
    windows->start();
    const QString button = u"sButton"_s + QString::number(topic);
    driver::click(windows->mainMenu()->findChild<QWidget *>(button));
    lesson::LessonWindow *window = windows->topicWindow(topic);
    window->activateWindow();
    // Keys go to QApplication::focusWidget(), which is of use only once this window is active. The
    // failure is handed back as nullptr because QVERIFY ends in a bare return, which a function
    // returning a pointer cannot have.
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

void AccessibilityTest::everyControlHasAName_data()
{
    QTest::addColumn<int>("form");
    QTest::newRow("Form1, the main menu") << 1;
    // Starts at 2 because form 1 is the main menu, which has its own row above and is fetched by
    // another call in the test.
    for (int form = 2; form <= 11; ++form)
        QTest::newRow(qPrintable(u"Form"_s + QString::number(form))) << form;
}

void AccessibilityTest::everyControlHasAName()
{
    QFETCH(int, form);
    QWidget *window = form == 1 ? static_cast<QWidget *>(windows->mainMenu()) : windows->form(form);
    // Has to come before the search for children: controls not yet made would not be found, and
    // the test would pass without having looked at them.
    if (auto *lessonWindow = qobject_cast<lesson::LessonWindow *>(window))
        lessonWindow->ensureBuilt();
    // Collected rather than checked one by one, so that a single failure lists the object names of
    // all nameless controls in the form. A name of blanks alone counts as none, hence the
    // trimming.
    QStringList nameless;
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (isInteractive(w) && lesson::access::nameOf(w).trimmed().isEmpty())
            nameless.append(w->objectName());
    }
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u", "_s)));
}

void AccessibilityTest::fieldsAreNamedByTheirSentence()
{
    // The window is not opened through the menu here: the names have to be available from nameOf()
    // without the lesson having been worked with.
    lesson::LessonWindow *topic1 = windows->topicWindow(1);
    QCOMPARE(lesson::access::nameOf(topic1->control("Edit1")), u"1. Городок снежный."_s);
    QCOMPARE(lesson::access::nameOf(topic1->control("Image1")),
             u"Мальчик подмигивает и показывает язык"_s);
}

// A screen reader started while a lesson is open hears the fields in view
// named by their words at once, though they do not show again.
void AccessibilityTest::namedWhenAScreenReaderStartsListening()
{
    // With accessibility already active, the field could have got its name when it was shown, and
    // the switch below would prove nothing.
    if (QAccessible::isActive())
        QSKIP("a screen reader listens from the start");
    lesson::LessonWindow *topic1 = open(1);
    QVERIFY(topic1);
    QWidget *field = topic1->control("Edit1");
    QVERIFY(field->isVisible());
    QAccessible::setActive(true);
    // Read straight after the switch, with no event handled in between, so the name must be set as
    // part of setActive() itself.
    const QString name = field->accessibleName();
    // Switched off before the comparison, since a failing QCOMPARE returns at once and would leave
    // accessibility active for the tests that follow.
    QAccessible::setActive(false);
    QCOMPARE(name, u"1. Городок снежный."_s);
}

// The first rows of topic 1 by keyboard alone: type, Tab to the check, Space.
void AccessibilityTest::fieldReadWhole_data()
{
    QTest::addColumn<bool>("dropDown");
    QTest::addColumn<QString>("typed");
    QTest::newRow("field") << false << u"широкий"_s;
    // Two words tell the line from the word at the caret: the line must be all 13 characters, the
    // word only the last 7. With a single word both answers would be the same.
    QTest::newRow("field, two words") << false << u"более широкий"_s;
    // The text typed is not the list's one entry, though it begins with the same four letters, so
    // the comparison of the value also shows that the entry does not take its place.
    QTest::newRow("drop-down") << true << u"оловянный"_s;
}

// A filled field tabbed into, as a screen reader reads it: its whole text,
// selected, one run of attributes from the first letter to the last, the
// line at the caret (at the end) whole, and a word asked for there found.
void AccessibilityTest::fieldReadWhole()
{
    QFETCH(bool, dropDown);
    QFETCH(QString, typed);
    QWidget window;
    // There only to give Tab a place to come from. It is made before the answer field, and Qt's
    // tab order follows the order of making unless told otherwise.
    QWidget *before = lesson::edit(&window, "Edit1", 150).at(10, 10);
    QWidget *answer = dropDown
            ? static_cast<QWidget *>(
                      lesson::choice(&window, "ComboBox1", {u"олово"_s}, {}, 150).at(10, 40))
            : lesson::edit(&window, "Edit2", 150).at(10, 40);
    QVERIFY(driver::showActive(&window));
    driver::type(answer, typed);
    // The focus leaves the answer and comes back by Tab because a line edit selects its whole text
    // when it is entered that way; the selection checked below depends on it.
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), answer);
    // For a drop-down the focus is reported on the QComboBox, but the text, caret and selection
    // belong to the line edit inside it, so that is the one examined.
    auto *field = dropDown ? static_cast<QComboBox *>(answer)->lineEdit() : answer;

    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(field);
    QCOMPARE(face->role(), QAccessible::EditableText);
    QCOMPARE(face->text(QAccessible::Value), typed);
    QAccessibleTextInterface *text = face->textInterface();
    QVERIFY(text);
    const int length = int(typed.size());
    QCOMPARE(text->characterCount(), length);
    QCOMPARE(text->cursorPosition(), length);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    // The end is one past the last character: the row of two words gives 0 and 13.
    QCOMPARE(std::pair(start, end), std::pair(0, length));
    QCOMPARE(text->text(start, end), typed);
    // Asked from each letter in turn, because a break in the run would show only from some of
    // them: in a text of 13 characters, offset 12 must still answer 0 to 13.
    for (int offset = 0; offset < length; ++offset) {
        text->attributes(offset, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, length));
    }
    // The offset is the length itself, one past the last letter, where the caret stands after the
    // field is tabbed into. It is the position most easily answered with an empty text.
    QCOMPARE(text->textAtOffset(length, QAccessible::LineBoundary, &start, &end), typed);
    // The part after the last blank, or the whole text if it has no blank.
    const QString lastWord = typed.section(u' ', -1);
    QCOMPARE(text->textAtOffset(length, QAccessible::WordBoundary, &start, &end), lastWord);
}

void AccessibilityTest::menuButtonOpensItsTopic_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
    QTest::newRow("Space") << Qt::Key_Space;
}

// Every key that presses a push button presses a menu button too.
void AccessibilityTest::menuButtonOpensItsTopic()
{
    QFETCH(Qt::Key, key);
    windows->start();
    windows->mainMenu()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(windows->mainMenu()));
    QWidget *button = windows->mainMenu()->topicButton(3);
    // Only the walk by Tab gives the button its focus, so the row fails if the button cannot be
    // reached within 12 presses, before the key is tried at all.
    QVERIFY(tabTo(button, 12));
    press(key);
    // Waits for the window, as it need not be visible by the time the key press returns.
    QTRY_VERIFY(windows->topicWindow(3)->isVisible());
}

void AccessibilityTest::topicOneByKeyboard()
{
    lesson::LessonWindow *topic1 = open(1);
    QVERIFY(topic1);
    const QStringList answers = {u"какой?"_s, u"какая?"_s, u"какое?"_s};
    // The focus is never set by the test. Row 0 needs the lesson to open with Edit1 focused, and
    // each later row needs the Space pressed on the check before it to have moved the focus on to
    // the next field.
    for (int row = 0; row < answers.size(); ++row) {
        QWidget *field = topic1->control(qPrintable(u"Edit"_s + QString::number(row + 1)));
        QWidget *check = topic1->control(qPrintable(u"Button"_s + QString::number(row + 1)));
        QCOMPARE(QApplication::focusWidget(), field);
        driver::type(field, answers[row]); // into the focused field, as the keyboard types
        // Three presses at most: the check must lie close behind its field, not merely somewhere
        // in the chain.
        QVERIFY2(tabTo(check, 3), qPrintable(check->objectName()));
        press(Qt::Key_Space);
        QVERIFY(!check->isVisible());
    }
}

// The hub starts at its first link; Enter opens it, and back at the hub a
// finished link is passed over.
void AccessibilityTest::hubLinksByKeyboard()
{
    lesson::LessonWindow *topic2 = open(2);
    QVERIFY(topic2);
    QWidget *first = topic2->control("Label2");
    QCOMPARE(QApplication::focusWidget(), first);
    press(Qt::Key_Return);
    // Asked of the same window object, since the sub-lesson opens inside the hub's window and
    // changes its title rather than opening another.
    QCOMPARE(topic2->windowTitle(), u"Притяжательные прилагательные"_s);
    QVERIFY(topic2->control("Panel2")->isVisible());

    press(Qt::Key_Tab); // the keyboard moves inside the sub-lesson now
    // The focus must have left the link, which is hidden by now, and still be within this window;
    // otherwise a pupil's next key would go nowhere.
    QVERIFY(topic2->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(!first->isVisible());
}

void AccessibilityTest::sortingByPickAndPlace()
{
    lesson::LessonWindow *rest = open(5);
    QVERIFY(rest);
    const QList<DragWord *> words = rest->findChildren<DragWord *>();
    const QList<CategoryPicture *> pictures = rest->findChildren<CategoryPicture *>();
    QCOMPARE(words.size(), 12);

    // Words in reading order first, then the pictures.
    words.first()->setFocus(Qt::TabFocusReason);
    // Records the widgets in the order Tab visits them. The first entry is the word just focused,
    // so the loop starts at 1 and presses Tab once less than there are words and pictures.
    QList<QWidget *> path{QApplication::focusWidget()};
    for (int i = 1; i < words.size() + pictures.size(); ++i) {
        press(Qt::Key_Tab);
        path.append(QApplication::focusWidget());
    }
    for (int i = 0; i + 1 < words.size(); ++i) {
        // Measured in the window's coordinates, so that words with different parents can be
        // compared. Reading order is top to bottom, then left to right among equal heights: (200,
        // 40) comes before (10, 60), and that before (90, 60).
        const QPoint a = path[i]->mapTo(rest, QPoint()), b = path[i + 1]->mapTo(rest, QPoint());
        // The first entry needs no such check, as it was focused as a word. With 12 words this
        // covers entries 1 to 11, and the loop after it takes the pictures from entry 12 on.
        QVERIFY2(qobject_cast<DragWord *>(path[i + 1]), qPrintable(path[i + 1]->objectName()));
        QVERIFY(a.y() < b.y() || (a.y() == b.y() && a.x() < b.x()));
    }
    for (int i = 0; i < pictures.size(); ++i)
        QVERIFY(qobject_cast<CategoryPicture *>(path[words.size() + i]));

    // Each word picked up with Space and placed with Enter on its picture.
    for (QWidget *w : path.first(words.size())) {
        // The cast is unchecked because the loop above has shown that these entries are words.
        auto *word = static_cast<DragWord *>(w);
        QVERIFY(tabTo(word));
        press(Qt::Key_Space);
        QVERIFY(word->isPicked());
        CategoryPicture *home = nullptr;
        for (CategoryPicture *p : pictures)
            if (p->categoryCode() == word->categoryCode())
                home = p;
        QVERIFY(home);
        // From the word, Tab leads on to the pictures; the next word is then reached by going
        // round the end of the chain, which is why tabTo() is left its larger default number of
        // presses.
        QVERIFY(tabTo(home));
        press(Qt::Key_Return);
        QVERIFY(!word->isPicked());
    }
    // Twelve words placed once each must give 12 right drops over all pictures and no wrong one,
    // so neither a lost nor a doubled drop can pass.
    int right = 0;
    for (const CategoryPicture *p : pictures) {
        right += p->rightDrops();
        QCOMPARE(p->wrongDrops(), 0);
    }
    QCOMPARE(right, 12);

    // The same result as a mouse walk: the check passes to the review.
    driver::BoxCatcher boxes;
    QVERIFY(tabTo(rest->control("Button1")));
    press(Qt::Key_Space);
    QCOMPARE(boxes.count(), 0);
    // Button1 giving way to Button2 is the sign that the sorting was accepted; the absence of a
    // message box alone would also fit a press that did nothing.
    QVERIFY(!rest->control("Button1")->isVisible());
    QVERIFY(rest->control("Button2")->isVisible());
}

void AccessibilityTest::aWordPutDownCountsNothing_data()
{
    QTest::addColumn<Qt::Key>("putDown");
    // The keys that pick a word up also put it down, so Space and Enter appear here beside Escape.
    QTest::newRow("Escape") << Qt::Key_Escape;
    QTest::newRow("Space again") << Qt::Key_Space;
    QTest::newRow("Enter again") << Qt::Key_Return;
}

void AccessibilityTest::aWordPutDownCountsNothing()
{
    QFETCH(Qt::Key, putDown);
    lesson::LessonWindow *rest = open(5);
    QVERIFY(rest);
    const QList<DragWord *> words = rest->findChildren<DragWord *>();
    const QList<CategoryPicture *> pictures = rest->findChildren<CategoryPicture *>();
    words.first()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    // Without this, the check after the put-down key would also pass if the word had never been
    // picked up.
    QVERIFY(words.first()->isPicked());
    press(putDown);
    QVERIFY(!words.first()->isPicked());
    // Every picture is tried, because a word still held would be counted only on the picture that
    // took it.
    for (CategoryPicture *p : pictures) {
        p->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
    }
    QCOMPARE(totalDrops(pictures), 0);

    // Picking another word puts the first one down: one picked word at a time.
    words[0]->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    words[1]->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    // Nothing was pressed to put the first word down: picking the second has to do that by itself.
    QVERIFY(!words[0]->isPicked());
    QVERIFY(words[1]->isPicked());
}

void AccessibilityTest::clickPickAndClickPlace()
{
    lesson::LessonWindow *rest = open(5);
    QVERIFY(rest);
    DragWord *word = rest->findChildren<DragWord *>().constFirst();
    const QList<CategoryPicture *> pictures = rest->findChildren<CategoryPicture *>();
    // The pictures' codes differ, so one of the first two is not the word's.
    CategoryPicture *other =
            pictures[0]->categoryCode() != word->categoryCode() ? pictures[0] : pictures[1];
    driver::click(word);
    QVERIFY(word->isPicked());
    // The click must also bring the focus, so that a pupil can go on from the picked word with the
    // keyboard.
    QCOMPARE(QApplication::focusWidget(), word);
    driver::click(other);
    // A wrong picture counts the drop and still uses up the pick, so the word has to be picked
    // again before another try. The total shows that no other picture counted it too.
    QCOMPARE(other->wrongDrops(), 1);
    QCOMPARE(totalDrops(pictures), 1);
    QVERIFY(!word->isPicked());
    // Nothing picked: a click on a picture counts nothing.
    driver::click(other);
    QCOMPARE(totalDrops(pictures), 1);
}

// A word placed on one picture and then on another is heard on the second
// only, and once however often it is placed there; every drop still counts.
void AccessibilityTest::aWordLiesWhereItWasPlacedLast()
{
    lesson::LessonWindow *rest = open(5);
    QVERIFY(rest);
    DragWord *word = rest->findChildren<DragWord *>().constFirst();
    const QList<CategoryPicture *> pictures = rest->findChildren<CategoryPicture *>();
    // The result is used without a check for the end, which relies on the word having a picture of
    // its code; sortingByPickAndPlace() checks that for the words of this topic.
    CategoryPicture *home =
            *std::find_if(pictures.cbegin(), pictures.cend(), [word](const CategoryPicture *p) {
                return p->categoryCode() == word->categoryCode();
            });
    CategoryPicture *other = pictures[0] != home ? pictures[0] : pictures[1];
    // A picture tells what lies on it through its accessible description, so this compares what a
    // screen reader would say rather than the drop counts.
    const auto holds = [](CategoryPicture *p) {
        return QAccessible::queryAccessibleInterface(p)->text(QAccessible::Description);
    };
    // Picked up with Space, placed with Enter.
    const auto place = [word](CategoryPicture *on) {
        // Failure is returned instead of checked here, since a QVERIFY in the lambda would leave
        // only the lambda and let the test run on.
        if (!tabTo(word))
            return false;
        press(Qt::Key_Space);
        if (!tabTo(on))
            return false;
        press(Qt::Key_Return);
        return true;
    };

    QVERIFY(place(other));
    QCOMPARE(holds(other), u"лежат: "_s + word->text());
    QVERIFY(place(home));
    // Placing the word on its home has to change the first picture's description as well, back to
    // the text for an empty one.
    QCOMPARE(holds(other), u"пусто"_s);
    QCOMPARE(holds(home), u"лежат: "_s + word->text());
    QVERIFY(place(home));
    QCOMPARE(holds(home), u"лежат: "_s + word->text());
    // Three drops in all: one on the wrong picture, two on the right one. The counts keep the
    // repeated drop although the description names the word once.
    QCOMPARE(other->wrongDrops(), 1);
    QCOMPARE(home->rightDrops(), 2);
}

namespace {

// The fixtures of readAsOne: what a lesson lays into or beside its lines.
enum class Laid {
    WordInGap,
    WordOverAnother,
    WordOverItsLetters,
    WordsOverTheirUnbrokenWords,
    AnswerInGap,
    OneFieldAfterTwoSentences,
    TwoFields,
    CaptionOnTwoLines,
    FieldsInColumn,
    FieldBesideItsRowInColumn,
    WordsInGapBeforeStop,
    MarkInGapBeforeStop,
    FormsBesideWrappedLines,
    FormsBesideEachLine,
};

// What make() hands to readAsOne(): the label whose spoken line is compared, and the control whose
// name is. Both belong to the panel they were made on and go with it.
struct Made {
    QLabel *line;
    // Null where only the line is of interest; the test then ends before it looks at a name.
    QWidget *named;
};

Made make(Laid laid, QWidget *on)
{
    using namespace lesson;
    // The blanks that leave room for what is laid in. They must not be heard: the line of the
    // first fixture is expected as "Петя ленив.", one blank before the word and none before the
    // stop.
    const QString gap(12, u' ');
    switch (laid) {
    case Laid::WordInGap: {
        QLabel *line = label(on, "Line", u"Петя"_s + gap + u'.');
        placeInGap(line, u"Петя"_s, label(on, "Word", u"ленив"_s));
        return {line, nullptr};
    }
    case Laid::WordOverAnother: {
        QLabel *line = label(on, "Line", u"проявляется в меньшей степени:"_s);
        // The laid word hides the one under it, so "большей" is to be read in place of "меньшей",
        // not beside it.
        placeOver(line, u"меньшей"_s, label(on, "Word", u"большей"_s));
        return {line, nullptr};
    }
    case Laid::WordOverItsLetters: {
        QLabel *line = label(on, "Line", u"твердейший"_s);
        // The suffix repeats letters already in the word, so the line must still read
        // "твердейший", with "ейш" heard once.
        wordOver(line, "Suffix", u"ейш"_s);
        return {line, nullptr};
    }
    case Laid::WordsOverTheirUnbrokenWords: { // kept on one line by a no-break blank
        QLabel *line = label(on, "Line", u"прыгнул наиболее\u00a0молоденький кролик."_s);
        // Only the first covered word is named, yet the label covers both. The line must not
        // repeat "молоденький", and the no-break blank must not hide that the words are the same.
        placeOver(line, u"наиболее"_s, label(on, "Words", u"наиболее молоденький"_s));
        return {line, nullptr};
    }
    case Laid::AnswerInGap: {
        QLabel *line = label(on, "Line", u"Петя"_s + gap + u"ленив."_s);
        QLineEdit *field = edit(on, "Field", 70);
        placeInGap(line, u"Петя"_s, field);
        // The answer belongs to the line but not to the field's own name: "Петя каков? ленив."
        // against "Петя ленив.".
        field->setText(u"каков?"_s);
        return {line, field};
    }
    case Laid::OneFieldAfterTwoSentences: {
        // With one field in the line, both sentences name it, not just the nearer one. The blank
        // at the end is expected to be dropped.
        QLabel *line = label(on, "Line", u"б) Культуры плодовые и ягодные. Культуры "_s);
        QLineEdit *field = edit(on, "Field", 120);
        placeAfterText(line, field, 6);
        return {line, field};
    }
    case Laid::TwoFields: {
        QLabel *line =
                label(on, "Line", u"Выпиши прилагательное."_s + gap + gap + u"Определи разряд."_s);
        placeInGap(line, u"прилагательное."_s, edit(on, "Field", 80));
        QComboBox *list = choice(on, "List", {u"относительное"_s}, {}, 120);
        placeAfterText(line, list, 6);
        // The second control is the one returned, so the name expected is the second sentence
        // alone; the first belongs to the field in the gap.
        return {line, list};
    }
    case Laid::CaptionOnTwoLines: {
        QCheckBox *box = checkBox(on, "Box", u"НЕ пишется раздельно, если есть "_s);
        QLabel *second = label(on, "Line", u"противопоставление с союзом А."_s).at(20, 20);
        continueCaption(box, second);
        // The caption is split between the box and the label. The box's name must join the two
        // halves, while the label's own line stays its half.
        return {second, box};
    }
    case Laid::FieldsInColumn: {
        QLabel *row = label(on, "Line", u"важный ->"_s);
        QLineEdit *field = edit(on, "Field", 120);
        placeAfterText(row, field, 6);
        // The heading goes into the field's name, before the row and a colon, as in "в большей
        // степени: важный ->", but not into the line read for the row.
        captionColumn(u"в большей степени"_s, {field});
        return {row, field};
    }
    case Laid::FieldBesideItsRowInColumn: { // set beside its row, not laid into it
        QLabel *row = label(on, "Line", u"важный ->"_s).at(0, 0);
        QLineEdit *field = edit(on, "Field", 120);
        // Only its position ties the field to the row here, with the same 6 pixels that the
        // fixture before it passes to placeAfterText().
        field->move(row->width() + 6, 0);
        captionColumn(u"в меньшей степени"_s, {field});
        return {row, field};
    }
    case Laid::WordsInGapBeforeStop: {
        QLabel *line = label(on, "Line", u"с помощью слов"_s + gap + gap + u'.');
        QLabel *more = label(on, "More", u"более,  "_s);
        placeInGap(line, u"слов"_s, more);
        // The third label follows the second, not the line itself, so the reading has to go
        // through a chain: "более," and its two blanks, then "менее", then the line's own full
        // stop.
        continueLine(label(on, "Less", u"менее"_s), more);
        return {line, nullptr};
    }
    case Laid::MarkInGapBeforeStop: {
        QLabel *line = label(on, "Line", u"с помощью суффиксов"_s + gap + gap + u'.');
        placeInGap(line, u"суффиксов"_s, label(on, "Suffixes", u"-ейш-/-айш-"_s));
        return {line, nullptr};
    }
    case Laid::FormsBesideWrappedLines: { // two columns, each wrapped into two lines
        // The widths come from the lesson font, so the lines break between the same words whatever
        // its size; the 2 pixels added keep the measured text from being broken itself.
        const QFontMetrics metrics(look::lessonFont());
        QLabel *adjectives = label(on, "Line", u"твёрдый -> нежный  -> "_s)
                                     .at(0, 0)
                                     .wrap(metrics.horizontalAdvance(u"твёрдый -> "_s) + 2);
        QLabel *forms = label(on, "Forms", u"твёрже нежнее"_s)
                                .at(adjectives->width() + 4, 0)
                                .wrap(metrics.horizontalAdvance(u"нежнее"_s) + 2);
        readBesideLines(adjectives, {forms});
        return {adjectives, nullptr};
    }
    case Laid::FormsBesideEachLine: { // one form a line, its suffix laid over it
        const QFontMetrics metrics(look::lessonFont());
        QLabel *adjectives = label(on, "Line", u"твёрдый ->   мелкий -> "_s)
                                     .at(0, 0)
                                     .wrap(std::max(metrics.horizontalAdvance(u"твёрдый ->"_s),
                                                    metrics.horizontalAdvance(u"мелкий -> "_s)) +
                                           2);
        const int left = adjectives->width() + 4;
        // Half the height of the two-line label is the top of its second line, which puts this
        // form beside "мелкий".
        QLabel *second = label(on, "Second", u"мельчайший"_s).at(left, adjectives->height() / 2);
        wordOver(second, "SecondSuffix", u"айш"_s);
        QLabel *first = label(on, "First", u"твердейший"_s).at(left, 0);
        // Handed over in reverse, second before first, while the expected text has "твердейший"
        // first: the order must come from where the forms lie, not from the list.
        readBesideLines(adjectives, {second, first});
        return {adjectives, nullptr};
    }
    }
    return {};
}

} // namespace

void AccessibilityTest::readAsOne_data()
{
    // A row with an empty name belongs to a fixture that returns no named control, so that column
    // is not compared for it.
    QTest::addColumn<Laid>("laid");
    QTest::addColumn<QString>("line"); // the line as read out
    QTest::addColumn<QString>("name"); // what the laid control is called
    QTest::newRow("a word in a gap") << Laid::WordInGap << u"Петя ленив."_s << QString();
    QTest::newRow("a word over another")
            << Laid::WordOverAnother << u"проявляется в большей степени:"_s << QString();
    QTest::newRow("a word over its own letters")
            << Laid::WordOverItsLetters << u"твердейший"_s << QString();
    QTest::newRow("words over their own, unbroken")
            << Laid::WordsOverTheirUnbrokenWords << u"прыгнул наиболее молоденький кролик."_s
            << QString();
    QTest::newRow("an answer in its gap")
            << Laid::AnswerInGap << u"Петя каков? ленив."_s << u"Петя ленив."_s;
    QTest::newRow("the one field of a line")
            << Laid::OneFieldAfterTwoSentences << u"б) Культуры плодовые и ягодные. Культуры"_s
            << u"б) Культуры плодовые и ягодные. Культуры"_s;
    QTest::newRow("two fields, a sentence each")
            << Laid::TwoFields << u"Выпиши прилагательное. Определи разряд."_s
            << u"Определи разряд."_s;
    QTest::newRow("a caption on two lines")
            << Laid::CaptionOnTwoLines << u"противопоставление с союзом А."_s
            << u"НЕ пишется раздельно, если есть противопоставление с союзом А."_s;
    QTest::newRow("a field in a column")
            << Laid::FieldsInColumn << u"важный ->"_s << u"в большей степени: важный ->"_s;
    QTest::newRow("a field beside its row in a column")
            << Laid::FieldBesideItsRowInColumn << u"важный ->"_s
            << u"в меньшей степени: важный ->"_s;
    QTest::newRow("words in a gap before the full stop")
            << Laid::WordsInGapBeforeStop << u"с помощью слов более, менее."_s << QString();
    QTest::newRow("a word of marks in a gap before the full stop")
            << Laid::MarkInGapBeforeStop << u"с помощью суффиксов -ейш-/-айш-."_s << QString();
    QTest::newRow("forms beside wrapped lines, row by row")
            << Laid::FormsBesideWrappedLines << u"твёрдый -> твёрже, нежный -> нежнее"_s
            << QString();
    QTest::newRow("a form beside each line, row by row")
            << Laid::FormsBesideEachLine << u"твёрдый -> твердейший, мелкий -> мельчайший"_s
            << QString();
}

// A sentence with what is laid into it is read as one text, and what is laid
// into it is named by its own part of it.
void AccessibilityTest::readAsOne()
{
    QFETCH(Laid, laid);
    QFETCH(QString, line);
    QFETCH(QString, name);
    QWidget panel;
    const Made made = make(laid, &panel);
    panel.show();
    // Named as a screen reader that starts listening finds them.
    QAccessible::setActive(true);
    // Switched off before anything is compared, so that a failure below cannot leave it on; the
    // names given while it was on have to stay.
    QAccessible::setActive(false);
    QCOMPARE(lesson::access::spokenLine(made.line), line);
    if (!made.named)
        return;
    QCOMPARE(lesson::access::nameOf(made.named), name);
    // A screen reader takes a field's name from the label whose buddy it is.
    for (QLabel *l : panel.findChildren<QLabel *>()) {
        // Labels that are not the control's buddy are passed over, so a control without such a
        // label is checked by nameOf() alone.
        if (l->buddy() == made.named)
            QCOMPARE(QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name), name);
    }
}

DRIVER_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
