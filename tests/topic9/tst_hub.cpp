// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The declension window as a whole: its hub with the two counters, the walk
// through the four kinds and the exercise to the completion mark, the kinds
// closed in any order, the heading's second link into the soft kind, the
// hover colours, Enter and the OK buttons, and closing the window midway.

#include "Pupil.h"

#include "Colours.h"
#include "MainMenu.h"
#include "ScreenGeometry.h"
#include "TestMain.h"
#include "WindowSet.h"
#include "access/Accessibility.h"
#include "controls/Look.h"
#include "controls/Picture.h"
#include "controls/SkinButton.h"
#include "steps/Hub.h"
#include "window/LessonWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace topic9;
using driver::background;
using driver::centredPosition;

// Drives the declension window through a simulated pupil and reads the result back from the
// controls, which are found by object name. Each test gets its own Pupil, opens the topic from the
// menu, and reaches its starting point through the Pupil's helpers. expectHub is the common
// checkpoint after a kind is closed: from the two expected counters it derives which pictures and
// lines the hub must show. Tests that run over several kinds or orders take them from data tables,
// and the metatype declaration here lets a Kind travel in a QTest column.
Q_DECLARE_METATYPE(topic9::Kind)

namespace {

// Both sizes are compared with frameGeometry(), so they include the title bar and borders, not
// just the client area.
constexpr QSize hubSize{586, 350};
constexpr QSize lessonSize{783, 600};

// The pages as the enlarged window shows them, one row a page.
constexpr std::pair<const char *, QSize> pageSizes[] = {
        {"Panel1", {738, 545}},  // the soft kind
        {"Panel8", {738, 545}},  // the hard kind
        {"Panel9", {737, 545}},  // stems on a sibilant and on г, к, х
        {"Panel5", {738, 545}},  // the possessive adjectives, first page
        {"Panel2", {738, 545}},  // their second page, the maroon frame
        {"Panel10", {737, 545}}, // the exercise
};

} // namespace

// One Pupil serves one test run. The slots run in the order they are declared, but none relies on
// what an earlier one did.
class HubTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this before every test function and again before every data row, so the counters
    // start at zero in each row too.
    void init() { pupil = std::make_unique<Pupil>(); }
    // Destroys the old pupil before init() builds the next. The assignment in init() alone would
    // construct the new one first, and two would exist for a moment.
    void cleanup() { pupil.reset(); }

    void hubAtFirstOpening();
    void wholeTopic();
    // QTest pairs a slot ending in _data with the slot of the same name without the ending: it
    // fills the table and does not run as a test itself.
    void countersInAnyOrder_data();
    void countersInAnyOrder();
    void kindsOpenLargeAndCloseToTheHub_data();
    void kindsOpenLargeAndCloseToTheHub();
    void softHeadingLinkIsGreyedWithTheSoftKind();
    void hoverColoursUntilBarePanelIsCrossed();
    void enterPressesOnlyTheOkOnScreen();
    void hubByKeyboard();
    void closingTheWindowKeepsTheLesson();

private:
    // The hub after closes that brought the counters to `kinds` and `possessive`.
    void expectHub(int kinds, int possessive);
    // Looked up afresh on each call. findChild() gives null when the window holds no hub, and
    // callers dereference the result unchecked, so use it only where the hub must exist.
    lesson::Hub *hub() const { return pupil->form7()->findChild<lesson::Hub *>(); }

    std::unique_ptr<Pupil> pupil;
};

// Derives the whole look of the hub from the two counters. With (3, 0) Image1 shows, Image2 does
// not, and Label100 still invites a choice; with (3, 1) both pictures show and Label118 replaces
// Label100. A failed QCOMPARE returns from this function only, not from the test that called it,
// and the tests call it inside STEP.
void HubTest::expectHub(int kinds, int possessive)
{
    lesson::LessonWindow *w = pupil->form7();
    // Size and place are retried because the window system may apply a resize or move later. Once
    // they have settled, the remaining checks can be made at once.
    QTRY_COMPARE(w->frameGeometry().size(), hubSize);
    QTRY_COMPARE(w->frameGeometry().topLeft(), centredPosition(w));
    QCOMPARE(w->windowTitle(), hubCaption);
    QVERIFY(pupil->visible("Panel3"));
    QCOMPARE(hub()->counter(0), kinds);
    QCOMPARE(hub()->counter(1), possessive);
    QCOMPARE(pupil->visible("Image1"), kinds == 3);
    QCOMPARE(pupil->visible("Image2"), possessive == 1);
    const bool allDone = kinds == 3 && possessive == 1;
    QCOMPARE(pupil->visible("Label100"), !allDone);
    QCOMPARE(pupil->visible("Label118"), allDone);
    // These two appear only after the exercise, so expectHub fits the hub before that point and
    // not after it.
    QVERIFY(!pupil->visible("Label120"));
    QVERIFY(!pupil->visible("Button21"));
}

// With nothing closed yet, all five links must be visible, enabled and in their resting colour.
// The loop names the link in its failure messages, since the line number alone would not tell
// which one failed.
void HubTest::hubAtFirstOpening()
{
    STEP(pupil->openFromMenu());
    STEP(expectHub(0, 0));
    for (const char *link : {"Label75", "Label97", "Label98", "Label99", "Label77"}) {
        QVERIFY2(pupil->visible(link), link);
        QVERIFY2(pupil->control(link)->isEnabled(), link);
        QCOMPARE(background(pupil->control(link)), lesson::look::infoTip);
    }
    // Compared character for character: the leading, trailing and doubled spaces are part of the
    // expected text.
    const std::pair<const char *, QString> texts[] = {
            {"Label75", u"качественных и относительных"_s},
            {"Label99", u" твёрдая; "_s},
            {"Label97", u" мягкая; "_s},
            {"Label77", u" прилагательные с основой на шипящую и на  г, к, х. "_s},
            {"Label98", u" притяжательных "_s},
            {"Label100", u" С каким видом хочешь познакомиться, по тому и щёлкни. "_s},
            {"Label118", u" С видами склонения познакомились. Предлагаю упражнение. "_s},
    };
    for (const auto &[name, text] : texts)
        QCOMPARE(pupil->text(name), text);
    // expectHub has just found this label hidden, so its text has to be in place before it is
    // first shown.
    QCOMPARE(pupil->text("Label120"), u" С видами склонения познакомились.  Щёлкни ->"_s);
    // Form11 exists and is never shown.
    QVERIFY(!pupil->windows().form(11)->isVisible());
    QCOMPARE(pupil->windows().form(11)->windowTitle(), exerciseCaption);
}

// The possessive kind has no row here because it runs over two pages; wholeTopic follows it
// instead.
void HubTest::kindsOpenLargeAndCloseToTheHub_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("bandHeight"); // 0: no band
    QTest::addColumn<QString>("closingText");
    QTest::newRow("soft") << Kind::Soft << 29
                          << u"Относительные прилагательные склоняются так же. Жми ->"_s;
    QTest::newRow("hard") << Kind::Hard << 29
                          << u"С твёрдой разновидностью склонения закончили.  Жми ->"_s;
    QTest::newRow("sibilant") << Kind::Sibilant << 0
                              << u"С этой разновидностью склонения закончили.  Жми ->"_s;
}

// Follows one kind from the hub and back. The walk data supplies the control names, so a single
// body serves every row; the differences are the band, the opening question and the wording of the
// lists.
void HubTest::kindsOpenLargeAndCloseToTheHub()
{
    QFETCH(Kind, kind);
    QFETCH(int, bandHeight);
    QFETCH(QString, closingText);
    const KindWalk &walk = topic9::kind(kind);
    lesson::LessonWindow *w = pupil->form7();
    STEP(pupil->openFromMenu());
    STEP(pupil->open(kind));
    QTRY_COMPARE(w->frameGeometry().size(), lessonSize);
    QTRY_COMPARE(w->frameGeometry().topLeft(), centredPosition(w));
    QCOMPARE(w->windowTitle(), walk.caption);
    QVERIFY(!pupil->visible("Panel3"));
    QVERIFY(pupil->visible(walk.page));
    if (bandHeight) {
        // Only the soft and hard kinds reach this line, as the sibilant row has height 0, so a
        // choice between two labels is enough.
        const char *band = kind == Kind::Soft ? "Label148" : "Label78";
        QVERIFY(pupil->visible(band));
        QCOMPARE(pupil->control(band)->height(), bandHeight);
    }
    // The hard kind first asks whether to look at examples; the others show
    // their first table at once.
    QCOMPARE(pupil->visible(walk.tables[0].list), walk.yes == nullptr);
    // A null yes button means that the kind has no opening question.
    if (walk.yes) {
        QVERIFY(pupil->visible("Label114"));
        QCOMPARE(pupil->text("Label114"), u"К примерам обратимся?"_s);
    }
    // For the hard kind this list is still hidden behind the question, yet its text must already
    // be set.
    QCOMPARE(pupil->text(walk.tables[0].list), u" выбери"_s);
    QCOMPARE(pupil->text(walk.tables[3].list),
             kind == Kind::Soft ? u" выбери"_s : u"       выбери"_s);

    // workThrough stops with the closing line and the OK on screen but not pressed. That leaves
    // room to check both before the click that returns to the hub.
    STEP(pupil->workThrough(kind));
    QVERIFY(pupil->visible(walk.closingLine));
    QCOMPARE(pupil->text(walk.closingLine), closingText);
    QVERIFY(pupil->visible(walk.ok));
    QVERIFY(!pupil->visible(walk.tables[3].next));
    STEP(pupil->click(walk.ok));
    STEP(expectHub(1, 0));
    QVERIFY(!pupil->visible(walk.page));
    QVERIFY(!pupil->control(walk.link)->isEnabled());
    QCOMPARE(pupil->boxes().count(), 0);
}

// Closes the kinds one after another, so the hub is expected at (1, 0), (2, 0), (3, 0) and finally
// (3, 1). It then goes through the exercise and checks what the finished topic changes in the main
// menu.
void HubTest::wholeTopic()
{
    STEP(pupil->openFromMenu());
    lesson::LessonWindow *w = pupil->form7();
    int kinds = 0;
    for (Kind k : {Kind::Soft, Kind::Hard, Kind::Sibilant, Kind::Possessive}) {
        STEP(pupil->open(k));
        QTRY_COMPARE(w->frameGeometry().size(), lessonSize);
        QCOMPARE(w->windowTitle(), hubLesson(k).caption);
        QVERIFY(pupil->visible(hubLesson(k).page));
        if (k == Kind::Possessive) {
            // Its second page comes in the same window, size and caption.
            STEP(pupil->walkTo(Place::PossessiveOldForms));
            QVERIFY(!pupil->visible("Panel5"));
            QVERIFY(pupil->visible("Panel2"));
            QVERIFY(pupil->visible("Panel4"));
            QCOMPARE(w->frameGeometry().size(), lessonSize);
            QCOMPARE(w->windowTitle(), possessiveCaption);
            STEP(pupil->click("Button39"));
            for (const Row &row : tableC)
                STEP(pupil->fill(row));
            STEP(pupil->click("Button40"));
            QVERIFY(pupil->visible("Label73"));
            QCOMPARE(pupil->text("Label73"), u" Вот и славно!  Жми -> "_s);
        } else {
            STEP(pupil->workThrough(k));
            ++kinds;
        }
        STEP(pupil->click(hubLesson(k).ok));
        // The second argument is right only because the possessive kind comes last in the loop.
        // Placed earlier, it would raise that counter to 1 while the following rounds still
        // expected 0.
        STEP(expectHub(kinds, k == Kind::Possessive ? 1 : 0));
        QVERIFY(!pupil->visible(hubLesson(k).page));
        // Checked in every round because the possessive kind is closed from this second page, not
        // from the one it opens with.
        QVERIFY(!pupil->visible("Panel2"));
    }

    STEP(pupil->openExercise());
    QTRY_COMPARE(w->frameGeometry().size(), lessonSize);
    QTRY_COMPARE(w->frameGeometry().topLeft(), centredPosition(w));
    QCOMPARE(w->windowTitle(), exerciseCaption);
    QVERIFY(pupil->visible("Panel10"));
    STEP(pupil->walkTo(Place::ExerciseEnd));
    QVERIFY(pupil->visible("Label197"));
    QCOMPARE(pupil->text("Label197"), u"С лебедем и барашками расправились!  Щёлкни ->"_s);
    STEP(pupil->click("BitBtn5"));
    // expectHub cannot be used here, as it requires Label120 and Button21 to be hidden, while now
    // they must be visible.
    QTRY_COMPARE(w->frameGeometry().size(), hubSize);
    QTRY_COMPARE(w->frameGeometry().topLeft(), centredPosition(w));
    QCOMPARE(w->windowTitle(), hubCaption);
    QVERIFY(!pupil->visible("Panel10"));
    QVERIFY(!pupil->visible("Label100"));
    QVERIFY(!pupil->visible("Label118"));
    QVERIFY(!pupil->control("Label118")->isEnabled());
    QVERIFY(pupil->visible("Label120"));
    QVERIFY(pupil->visible("Button21"));

    // Every page built by now: each at its size, and each control has a
    // name for a screen reader.
    for (const auto &[page, size] : pageSizes)
        QCOMPARE(pupil->control(page)->size(), size);
    QStringList nameless;
    // The search covers all descendants, hidden pages included, so it has to come after the walk
    // that built them.
    const auto widgets = w->findChildren<QWidget *>();
    for (QWidget *c : widgets) {
        // The line edit inside a combo box is left out because the combo box itself is tested for
        // a name. A name made only of spaces counts as missing.
        const bool interactive =
                (qobject_cast<QLineEdit *>(c) && !qobject_cast<QComboBox *>(c->parentWidget())) ||
                qobject_cast<QComboBox *>(c) || qobject_cast<QAbstractButton *>(c) ||
                qobject_cast<lesson::Picture *>(c) || qobject_cast<lesson::HoverLink *>(c);
        if (interactive && lesson::access::nameOf(c).trimmed().isEmpty())
            nameless.append(c->objectName());
    }
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u", "_s)));

    MainMenu *menu = pupil->windows().mainMenu();
    // The tick must still be absent here: finishing the exercise is not enough, and only Button21
    // closes the window and marks the topic.
    QVERIFY(!menu->topicTick(9)->isVisible());
    STEP(pupil->click("Button21"));
    QVERIFY(!w->isVisible());
    QVERIFY(menu->topicTick(9)->isVisible());
    QCOMPARE(menu->topicTick(9)->objectName(), u"Image6"_s);
    QVERIFY(!menu->topicButton(9)->isEnabled());
    QCOMPARE(pupil->boxes().count(), 0);
}

// The orders put the possessive kind first, in the middle and last, so its counter is raised
// before, between and after the others.
void HubTest::countersInAnyOrder_data()
{
    QTest::addColumn<QList<Kind>>("order");
    QTest::newRow("soft last") << QList<Kind>{Kind::Hard, Kind::Possessive, Kind::Sibilant,
                                              Kind::Soft};
    QTest::newRow("possessive first")
            << QList<Kind>{Kind::Possessive, Kind::Sibilant, Kind::Soft, Kind::Hard};
    QTest::newRow("possessive last")
            << QList<Kind>{Kind::Sibilant, Kind::Hard, Kind::Soft, Kind::Possessive};
}

void HubTest::countersInAnyOrder()
{
    QFETCH(QList<Kind>, order);
    STEP(pupil->openFromMenu());
    int kinds = 0;
    int possessive = 0;
    // The conditional picks the variable itself, so the increment lands on the matching counter.
    // The row "soft last" gives (1, 0), (1, 1), (2, 1) and (3, 1).
    for (Kind k : order) {
        STEP(pupil->finish(k));
        (k == Kind::Possessive ? possessive : kinds) += 1;
        STEP(expectHub(kinds, possessive));
        QVERIFY(!pupil->control(hubLesson(k).link)->isEnabled());
    }
    QCOMPARE(pupil->boxes().count(), 0);
}

void HubTest::softHeadingLinkIsGreyedWithTheSoftKind()
{
    STEP(pupil->openFromMenu());
    pupil->moveMenuAside();
    lesson::LessonWindow *w = pupil->form7();
    QWidget *heading = pupil->control("Label75");
    QWidget *soft = pupil->control("Label97");

    // The heading's link is a way into the soft kind: it colours "мягкая", not itself.
    QTest::mouseMove(heading);
    QCOMPARE(background(soft), lesson::look::window);
    QCOMPARE(background(heading), lesson::look::infoTip);
    STEP(pupil->click("Label75"));
    QCOMPARE(w->windowTitle(), kind(Kind::Soft).caption);
    STEP(pupil->workThrough(Kind::Soft));
    STEP(pupil->click("BitBtn1"));
    STEP(expectHub(1, 0));

    // Greyed with "мягкая": deaf to clicks and to the mouse, bare surface.
    QVERIFY(!heading->isEnabled());
    QVERIFY(!soft->isEnabled());
    // Another link is lit first so that there is a colour to lose; otherwise moving onto the
    // greyed heading would prove nothing.
    QWidget *hard = pupil->control("Label99");
    QTest::mouseMove(hard);
    QCOMPARE(background(hard), lesson::look::window);
    QTest::mouseMove(heading);
    QCOMPARE(background(hard), lesson::look::infoTip);
    QCOMPARE(background(soft), lesson::look::infoTip);
    driver::click(heading);
    QCOMPARE(w->windowTitle(), hubCaption);
    QVERIFY(!pupil->visible("Panel1"));
    // Repeated after the click to show that the greyed link did not add to the counter.
    STEP(expectHub(1, 0));

    // So the soft kind counts once: the tick waits for the third kind.
    STEP(pupil->finish(Kind::Hard));
    STEP(expectHub(2, 0));
    STEP(pupil->finish(Kind::Sibilant));
    STEP(expectHub(3, 0));
    STEP(pupil->finish(Kind::Possessive));
    STEP(expectHub(3, 1)); // and the offer comes at the fourth close
}

// A link stays lit when the mouse goes straight to another one. After three moves three links are
// lit, and only "мягкая", never crossed, keeps its resting colour.
void HubTest::hoverColoursUntilBarePanelIsCrossed()
{
    STEP(pupil->openFromMenu());
    pupil->moveMenuAside();
    QWidget *hard = pupil->control("Label99");
    QWidget *soft = pupil->control("Label97");
    QWidget *sibilant = pupil->control("Label77");
    QWidget *panel = pupil->control("Panel3");
    QWidget *possessive = pupil->control("Label98");
    const QList<QWidget *> links{hard, soft, sibilant, possessive};

    QTest::mouseMove(hard);
    QTest::mouseMove(sibilant); // straight onto the next link
    QTest::mouseMove(possessive);
    for (QWidget *link : links)
        QVERIFY2(background(link) == (link == soft ? lesson::look::infoTip : lesson::look::window),
                 qPrintable(link->objectName()));

    // Headings, the theory box and the bottom line are no bare surface.
    const auto labels = panel->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    const auto heading2 = std::find_if(labels.cbegin(), labels.cend(), [](const QLabel *l) {
        return l->text().startsWith(u"2. Склонение"_s);
    });
    // Must come before the iterator is dereferenced in the next move.
    QVERIFY(heading2 != labels.cend());
    QTest::mouseMove(*heading2, {4, (*heading2)->height() / 2}); // beside "притяжательных"
    QTest::mouseMove(pupil->control("Panel13"));
    QTest::mouseMove(pupil->control("Label100"));
    QCOMPARE(background(possessive), lesson::look::window);

    // The point lies 12 pixels from the right edge at half height. It has to stay clear of child
    // controls, or the move would not reach the bare panel.
    QTest::mouseMove(panel, QPoint(panel->width() - 12, panel->height() / 2));
    for (QWidget *link : links)
        QCOMPARE(background(link), lesson::look::infoTip);
}

// Return is sent to fields in three situations: with the OK showing, with a used OK on a hidden
// page, and with an OK not yet shown. Only the first may close a kind, which the counters reveal.
void HubTest::enterPressesOnlyTheOkOnScreen()
{
    STEP(pupil->openFromMenu());
    // Enter in a field of the soft kind's last table presses its OK.
    STEP(pupil->open(Kind::Soft));
    STEP(pupil->workThrough(Kind::Soft));
    driver::pressKey(pupil->control("Edit53"), Qt::Key_Return);
    STEP(expectHub(1, 0));

    // In a later kind, the used OK inside its hidden page never answers Enter.
    STEP(pupil->open(Kind::Hard));
    STEP(pupil->click("Button44"));
    STEP(pupil->type("ComboBox5", u"мужской"_s));
    driver::pressKey(pupil->control<QComboBox>("ComboBox5")->lineEdit(), Qt::Key_Return);
    STEP(pupil->click("Button45"));
    STEP(pupil->type("Edit71", u"какого"_s));
    driver::pressKey(pupil->control("Edit71"), Qt::Key_Return);
    QCOMPARE(pupil->form7()->windowTitle(), kind(Kind::Hard).caption);
    QVERIFY(pupil->visible("Panel8"));
    QCOMPARE(hub()->counter(0), 1);
    QCOMPARE(pupil->control<QComboBox>("ComboBox5")->count(), 3); // Enter added no item

    // Nor on the possessive kind's second page before its own OK shows.
    STEP(pupil->erase("Edit71"));
    for (const Row &row : kind(Kind::Hard).tables[0].rows) {
        STEP(pupil->fill(row));
        STEP(pupil->click(row.button));
    }
    STEP(pupil->click("Button97"));
    for (int t = 1; t < 4; ++t)
        STEP(pupil->passTable(Kind::Hard, t));
    STEP(pupil->click("BitBtn3"));
    STEP(pupil->open(Kind::Possessive));
    STEP(pupil->walkTo(Place::PossessiveTableC));
    STEP(pupil->type("Edit41", u"чьего"_s));
    driver::pressKey(pupil->control("Edit41"), Qt::Key_Return);
    QVERIFY(pupil->visible("Panel2"));
    // The soft and hard kinds make 2, and the possessive counter at 0 shows that Enter did not
    // close the page.
    QCOMPARE(hub()->counter(0), 2);
    QCOMPARE(hub()->counter(1), 0);
    QCOMPARE(pupil->boxes().count(), 0);
}

// The keyboard starts at the first kind the hub lists, and back at the hub
// at the first one still open.
void HubTest::hubByKeyboard()
{
    STEP(pupil->openFromMenu());
    lesson::LessonWindow *w = pupil->form7();
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // focus checks need the activation to have arrived.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(QApplication::focusWidget(), pupil->control("Label99"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(w->windowTitle(), kind(Kind::Hard).caption);
    STEP(pupil->workThrough(Kind::Hard));
    STEP(pupil->click("BitBtn3"));
    // The hard kind's link is disabled by now, so the focus moves on to the next open one. Return
    // opened the first kind and Space opens this one, which covers both keys.
    QCOMPARE(QApplication::focusWidget(), pupil->control("Label97"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(w->windowTitle(), kind(Kind::Soft).caption);
}

// Leaves the hard kind with one table passed and an unchecked entry in the next list. Reopening
// must bring back that page, its answers and the window's place, not the hub.
void HubTest::closingTheWindowKeepsTheLesson()
{
    STEP(pupil->openFromMenu());
    STEP(pupil->open(Kind::Hard));
    STEP(pupil->click("Button44"));
    STEP(pupil->passTable(Kind::Hard, 0));
    STEP(pupil->type("ComboBox6", u"не знаю"_s));
    lesson::LessonWindow *w = pupil->form7();
    // Taken before closing, since the reopened window must return to this very spot.
    const QPoint place = w->frameGeometry().topLeft();

    w->close(); // the title bar's close box
    QVERIFY(!w->isVisible());
    STEP(pupil->openFromMenu());
    QCOMPARE(w->windowTitle(), kind(Kind::Hard).caption);
    QCOMPARE(w->frameGeometry().size(), lessonSize);
    QCOMPARE(w->frameGeometry().topLeft(), place);
    QVERIFY(pupil->visible("Panel8"));
    QVERIFY(!pupil->visible("Label114"));
    QVERIFY(pupil->visible("Edit80"));
    QCOMPARE(pupil->text("Edit80"), u"нов-ом"_s);
    QCOMPARE(pupil->text("ComboBox6"), u"не знаю"_s);
    QVERIFY(pupil->visible("Button51"));
    QCOMPARE(pupil->control("Label78")->height(), 29);
    QVERIFY(!pupil->windows().mainMenu()->topicTick(9)->isVisible());
}

// The moc output is included below because a Q_OBJECT class defined in a .cpp file needs it
// compiled after the definition.
DRIVER_TEST_MAIN(HubTest)
#include "tst_hub.moc"
