// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sorting of topic 4 driven with real drags: the forms of the sentences
// dropped onto the four containers, the check judged by the totals alone,
// the page after a pass, and the whole topic from its first page to the tick
// on the main menu.

#include "BoxExpectation.h"
#include "ComparisonPupil.h"
#include "Driver.h"
#include "RealDrag.h"

#include "MainMenu.h"
#include "PageLayout.h"
#include "TestMain.h"
#include "controls/DragDrop.h"
#include "controls/Look.h"
#include "controls/Picture.h"
#include "controls/SkinButton.h"
#include "window/LessonWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;
using Step = ComparisonPupil::Step;
using Drop = ComparisonPupil::Drop;
using Drops = QList<Drop>;

namespace {

// Drops followed by "Проверить", and whether that check passes.
struct Round {
    // May be empty, which stands for a press of the check button with nothing dropped since the
    // last check.
    Drops drops;
    bool passes;
};
using Rounds = QList<Round>;

// The four drop targets. By the drops counted as right, Image4 takes the simple comparative,
// Image5 the compound superlative, Image6 the simple superlative and Image7 the compound
// comparative.
const char *const pictures[4] = {"Image4", "Image5", "Image6", "Image7"};
// Labels that stay hidden until the check passes.
const char *const results[5] = {"Label80", "Label81", "Label82", "Label83", "Label84"};
// The draggable words. sentencesReadAsText() pairs them with its texts by index, so the order here
// matters.
const char *const words[6] = {"Label70", "Label71", "Label72", "Label73", "Label74", "Label75"};

// The colour the pupil sees behind a word: its top-left pixel, above the letters.
QColor backgroundOf(QWidget *widget)
{
    return widget->grab().toImage().pixelColor(0, 0);
}

} // namespace

// Lets a test row carry its rounds through QVariant, as addColumn and QFETCH need. The macro
// specializes a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Rounds)

class SortingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around every test function and around every data row, so
    // each row of sorting() begins with a new pupil.
    void init();
    void cleanup();

    void sentencesReadAsText();
    void sorting_data();
    void sorting();
    void stateAfterPass();
    void keepsItsCountersWhileHidden();
    void enterPressesOkOnceShown();
    void wholeTopicToTheTick();

private:
    driver::Spot spot(const char *name) const;
    void dropAll(const Drops &drops);
    void check(bool passes);
    void verifySortingState();

    std::unique_ptr<ComparisonPupil> m_pupil;
};

void SortingTest::init()
{
    m_pupil = std::make_unique<ComparisonPupil>();
    // The whole-topic test does this walk in its own body; the others start on the sorting page
    // with nothing dropped. The view makes the comparison go by characters, not by pointers.
    if (QByteArrayView(QTest::currentTestFunction()) != "wholeTopicToTheTick")
        m_pupil->walkTo(Step::Sorted);
}

void SortingTest::cleanup()
{
    // Frees the old pupil before the next init(). Assignment alone would build the new one while
    // the old one still lived.
    m_pupil.reset();
}

// The middle of a control, or for the page itself a free spot between the
// sentences and the buttons.
driver::Spot SortingTest::spot(const char *name) const
{
    QWidget *c = m_pupil->control(name);
    // Panel7 is the page. Its middle could be covered by a child, and a drop there would then land
    // on that child instead of the page.
    if (QByteArrayView(name) != "Panel7")
        return {c};
    const QPoint free(c->width() / 3, c->height() - 80);
    // childAt() gives null only where no visible child lies, so a layout change that covers this
    // point is noticed here, not as a puzzling drop result.
    Q_ASSERT(!c->childAt(free));
    return {c, free};
}

void SortingTest::dropAll(const Drops &drops)
{
    for (const Drop &d : drops) {
        // Only the start of the drag is verified, not that the target accepted it, because some
        // rows drop beside the pictures on purpose. A failure returns from this helper alone, so
        // sorting() asks currentTestFailed() after the call.
        QVERIFY2(driver::dragAlong(m_pupil->control(d.word), {spot(d.picture)}).started, d.word);
    }
}

void SortingTest::check(bool passes)
{
    // The three cartoon frames of other exercises, watched while the box is up; each must be
    // invisible, hence the three false values below.
    QList<QWidget *> teasing;
    for (const char *frame : {"Panel2", "Panel4", "Panel6"})
        teasing.append(m_pupil->control(frame));
    // Has to exist before the click, since the box comes up as a result of it.
    driver::BoxCatcher boxes(teasing);
    m_pupil->click("Button28");
    // A pass is silent: the absence of a box is what tells it from a failure here. What changes on
    // the page is left to the callers.
    if (passes) {
        QCOMPARE(boxes.count(), 0);
        return;
    }
    // The sorting has no teasing cartoon of its own, and borrows none.
    driver::expectWarning(boxes,
                          {.text = u"Были ошибки. Повтори работу!   "_s,
                           .watchedVisible = QList<bool>(3, false)});
}

// The page as it is before a pass. It must hold both on arrival and after each failed check, so a
// failure may leave no result, OK button or new word colour behind.
void SortingTest::verifySortingState()
{
    QVERIFY(m_pupil->control("Button28")->isVisible());
    for (const char *hidden : {"BitBtn1", "Label85"})
        QVERIFY2(!m_pupil->control(hidden)->isVisible(), hidden);
    for (const char *r : results)
        QVERIFY2(!m_pupil->control(r)->isVisible(), r);
    for (const char *w : words)
        QCOMPARE(backgroundOf(m_pupil->control(w)), lesson::look::infoTip);
}

void SortingTest::sentencesReadAsText()
{
    // In the order of the words array. Spaces count, as in the trailing one of the fourth text,
    // because the comparison is exact.
    const QStringList texts{u"наиболее молоденький"_s, u"очень богатый"_s,   u"богаче"_s,
                            u"самой прекрасной "_s,    u"более красивого"_s, u"великолепнейший"_s};
    QWidget *page = m_pupil->control("Panel7");
    for (int i = 0; i < 6; ++i) {
        auto *word = m_pupil->control<QLabel>(words[i]);
        QCOMPARE(word->text(), texts[i]);
        QVERIFY(word->isVisible());
        QVERIFY2(word->toolTip().isEmpty(), words[i]); // the codes stay unseen
        // Hiding the word changes not a pixel: it shows its sentence's own letters.
        const QImage withWord = page->grab(word->geometry()).toImage();
        // The same rectangle of the page is grabbed with and without the word. geometry() is in
        // the parent's coordinates, so this relies on the word being a direct child of Panel7.
        word->hide();
        const QImage sentenceAlone = page->grab(word->geometry()).toImage();
        word->show();
        QVERIFY2(withWord == sentenceAlone, words[i]);
    }
    const QStringList captions{u"      Простая сравнительная"_s, u"     Сложная сравнительная"_s,
                               u"     Простая превосходная"_s, u"    Сложная превосходная"_s};
    const char *const captionLabels[4] = {"Label76", "Label77", "Label78", "Label79"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(m_pupil->control<QLabel>(captionLabels[i])->text(), captions[i]);
    QVERIFY(m_pupil->control<QLabel>("Label64")->text().endsWith(u"растащи их по формам."_s));
    verifySortingState();
}

// Every row must end with a passing round, because sorting() finishes by expecting the check
// button gone and OK shown. A failing round before it also proves that the page can be recovered.
void SortingTest::sorting_data()
{
    QTest::addColumn<Rounds>("rounds");

    // Five drops, one for each word except Label71, which belongs to none of the four forms.
    const Drops right = ComparisonPupil::rightDrops;
    QTest::newRow("each coded word once on its picture") << Rounds{{right, true}};
    // No wrong drops is not enough: with zero right ones the check fails too.
    QTest::newRow("a check before any drop") << Rounds{{{}, false}, {right, true}};
    // Label71 is wrong on whichever picture it lands, so five right drops and one wrong one fail
    // in all four rows.
    for (const char *picture : pictures) {
        QTest::newRow(qPrintable(u"очень богатый on "_s + QLatin1StringView(picture)))
                << Rounds{{right + Drops{{"Label71", picture}}, false}, {right, true}};
    }
    // Six right and none wrong still fails: the total must be exactly five. The next round passes
    // only if the failed check cleared the six.
    QTest::newRow("six right drops, then the five again")
            << Rounds{{right + Drops{{"Label72", "Image4"}}, false}, {right, true}};
    // The totals at the three checks are 6, 1 and 5, so both too many and too few fail.
    QTest::newRow("six right drops, then only one")
            << Rounds{{right + Drops{{"Label72", "Image4"}}, false},
                      {{{"Label72", "Image4"}}, false},
                      {right, true}};
    // Label73 is never dropped, yet Label70 counts twice: 2 + 1 + 1 + 1 makes five right and none
    // wrong, which passes.
    QTest::newRow("one word twice and another never") << Rounds{{{{"Label70", "Image5"},
                                                                  {"Label70", "Image5"},
                                                                  {"Label72", "Image4"},
                                                                  {"Label74", "Image7"},
                                                                  {"Label75", "Image6"}},
                                                                 true}};
    // Five right drops on a single picture pass as well, so the check does not look at how they
    // are spread.
    QTest::newRow("one word five times") << Rounds{{Drops(5, {"Label75", "Image6"}), true}};
    // Five drops in all, as in a pass, but Label72 on Image6 is wrong, which leaves four right and
    // one wrong.
    QTest::newRow("a comparative taken for a superlative") << Rounds{{{{"Label70", "Image5"},
                                                                       {"Label72", "Image6"},
                                                                       {"Label73", "Image5"},
                                                                       {"Label74", "Image7"},
                                                                       {"Label75", "Image6"}},
                                                                      false},
                                                                     {right, true}};
    // Nine drags, of which only the last five count. The first four end on the page, a sentence, a
    // caption and another word.
    QTest::newRow("drops beside the pictures are not counted")
            << Rounds{{Drops{{"Label72", "Panel7"},
                             {"Label74", "Label65"},
                             {"Label75", "Label76"},
                             {"Label70", "Label73"}} +
                               right,
                       true}};
    // Neither drop is counted, so this check sees the same zero totals as one before any drop.
    QTest::newRow("only drops beside the pictures") << Rounds{
            {Drops{{"Label72", "Panel7"}, {"Label71", "Button28"}}, false}, {right, true}};
}

void SortingTest::sorting()
{
    QFETCH(Rounds, rounds);

    for (const Round &round : std::as_const(rounds)) {
        dropAll(round.drops);
        // A failed QVERIFY in a helper returns only from that helper; without this the loop would
        // go on with a drop missing.
        if (QTest::currentTestFailed())
            return;
        check(round.passes);
        if (QTest::currentTestFailed())
            return;
        if (!round.passes) {
            // Nothing on the page tells of the failure but the box, and the
            // counting starts again from nothing.
            verifySortingState();
            for (const char *p : pictures) {
                auto *picture = m_pupil->control<lesson::CategoryPicture>(p);
                QCOMPARE(picture->rightDrops(), 0);
                QCOMPARE(picture->wrongDrops(), 0);
            }
        }
    }
    QVERIFY(!m_pupil->control("Button28")->isVisible());
    QVERIFY(m_pupil->control("BitBtn1")->isVisible());
}

void SortingTest::stateAfterPass()
{
    dropAll(ComparisonPupil::rightDrops);
    check(true);

    const QList<std::pair<const char *, QString>> shown = {
            {"Label80", u"  богаче  "_s},
            {"Label81", u"  наиболее молоденький  "_s},
            {"Label82", u"  великолепнейший  "_s},
            {"Label83", u"  более красивого  "_s},
            {"Label84", u"  самой прекрасной   "_s},
    };
    const QColor lilac(0xFF, 0xDD, 0xFF), paleBlue(0xD6, 0xE6, 0xFE), paleGreen(0xC5, 0xFE, 0xBA);
    // Matched to the list above by index. Label81 and Label84 share a colour because both belong
    // to Image5.
    const QList<QColor> resultColours{lilac, lesson::look::window, paleGreen, paleBlue,
                                      lesson::look::window};
    for (qsizetype i = 0; i < shown.size(); ++i) {
        auto *result = m_pupil->control<QLabel>(shown[i].first);
        QVERIFY2(result->isVisible(), shown[i].first);
        QCOMPARE(result->text(), shown[i].second);
        QCOMPARE(backgroundOf(result), resultColours[i]);
    }
    // Each result lies on the picture of its form; the basket holds two, one under the other.
    const auto on = [this](const char *result, const char *picture) {
        // Both rectangles are in parent coordinates, so the test holds only while result and
        // picture have the same parent.
        return m_pupil->control(picture)->geometry().contains(
                m_pupil->control(result)->geometry().center());
    };
    QVERIFY(on("Label80", "Image4"));
    QVERIFY(on("Label83", "Image7"));
    QVERIFY(on("Label82", "Image6"));
    QVERIFY(on("Label81", "Image5"));
    QVERIFY(on("Label84", "Image5"));
    QVERIFY(m_pupil->control("Label84")->y() > m_pupil->control("Label81")->y());
    // The pairs name controls that lie one on the other: words on their sentences, results on
    // their pictures. Label66 comes twice because it carries both Label71 and Label72.
    const QStringList faults = layoutFaults(m_pupil->control("Panel7"),
                                            {{u"Label70"_s, u"Label65"_s},
                                             {u"Label71"_s, u"Label66"_s},
                                             {u"Label72"_s, u"Label66"_s},
                                             {u"Label73"_s, u"Label67"_s},
                                             {u"Label74"_s, u"Label68"_s},
                                             {u"Label75"_s, u"Label69"_s},
                                             {u"Label80"_s, u"Image4"_s},
                                             {u"Label83"_s, u"Image7"_s},
                                             {u"Label82"_s, u"Image6"_s},
                                             {u"Label81"_s, u"Image5"_s},
                                             {u"Label84"_s, u"Image5"_s}});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));

    // The sentences' words take their results' colours, but "очень богатый".
    QCOMPARE(backgroundOf(m_pupil->control("Label70")), lesson::look::window);
    // This word has no form and so no result whose colour it could take; it keeps the colour it
    // had before the pass.
    QCOMPARE(backgroundOf(m_pupil->control("Label71")), lesson::look::infoTip);
    QCOMPARE(backgroundOf(m_pupil->control("Label72")), lilac);
    QCOMPARE(backgroundOf(m_pupil->control("Label73")), lesson::look::window);
    QCOMPARE(backgroundOf(m_pupil->control("Label74")), paleBlue);
    QCOMPARE(backgroundOf(m_pupil->control("Label75")), paleGreen);

    auto *line = m_pupil->control<QLabel>("Label85");
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), u"Нет слов! Одни чувства! Жми -> "_s);
    QCOMPARE(line->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QVERIFY(!m_pupil->control("Button28")->isVisible());
    auto *ok = m_pupil->control<QAbstractButton>("BitBtn1");
    QVERIFY(ok->isVisible());
    QCOMPARE(ok->text(), u"OK"_s);
    // The text ends in an arrow, so it must stand wholly to the left of the OK button it points
    // at.
    QVERIFY(line->geometry().right() < ok->x());

    // The counters keep what they counted.
    for (const auto &[p, count] :
         {std::pair{"Image4", 1}, {"Image5", 2}, {"Image6", 1}, {"Image7", 1}}) {
        auto *picture = m_pupil->control<lesson::CategoryPicture>(p);
        // Unlike a failed check, a pass does not clear the counters: 1 + 2 + 1 + 1 are the five
        // right drops.
        QCOMPARE(picture->rightDrops(), count);
        QCOMPARE(picture->wrongDrops(), 0);
    }
}

void SortingTest::keepsItsCountersWhileHidden()
{
    const Drops right = ComparisonPupil::rightDrops;
    // Three drops before the window closes and two after it make the five. Had closing cleared the
    // counters, the check would see two and fail.
    dropAll(right.first(3));
    m_pupil->form6()->close(); // the title bar's close box
    QVERIFY(!m_pupil->form6()->isVisible());
    MainMenu *menu = m_pupil->windows().mainMenu();
    QVERIFY(!menu->topicTick(4)->isVisible());

    driver::click(menu->topicButton(4));
    // The drags that follow need the window on the screen again.
    QVERIFY(QTest::qWaitForWindowExposed(m_pupil->form6()));
    // The topic reopens on the sorting page, where it was left.
    QVERIFY(m_pupil->control("Panel7")->isVisible());
    dropAll(right.last(2));
    check(true);
}

void SortingTest::enterPressesOkOnceShown()
{
    MainMenu *menu = m_pupil->windows().mainMenu();
    lesson::LessonWindow *form6 = m_pupil->form6();
    // Before the pass Enter checks nothing: no box comes up.
    {
        // The block ends this catcher's life before check() sets up its own.
        driver::BoxCatcher boxes;
        QTest::keyClick(form6, Qt::Key_Return);
        QCOMPARE(boxes.count(), 0);
        QVERIFY(m_pupil->control("Button28")->isVisible());
    }
    dropAll(ComparisonPupil::rightDrops);
    check(true);
    // Now that OK is shown, Enter does what a click on it would: the window closes and the menu
    // marks the topic as done.
    QTest::keyClick(form6, Qt::Key_Return);
    QVERIFY(!form6->isVisible());
    QVERIFY(menu->topicTick(4)->isVisible());
    QVERIFY(!menu->topicButton(4)->isEnabled());
}

void SortingTest::wholeTopicToTheTick()
{
    m_pupil->walkTo(Step::Sorted);
    // The pointer of the X server itself, moved by xdotool, does every drag.
    for (const Drop &d : ComparisonPupil::rightDrops) {
        QVERIFY2(driver::dragWithMouse(m_pupil->control(d.word), m_pupil->control(d.picture)),
                 d.word);
    }
    check(true);

    MainMenu *menu = m_pupil->windows().mainMenu();
    // Passing the sorting does not yet finish the topic; the tick waits for the final OK.
    QVERIFY(!menu->topicTick(4)->isVisible());
    QVERIFY(menu->topicButton(4)->isEnabled());
    m_pupil->pass(Step::Finish);
    QVERIFY(!m_pupil->form6()->isVisible());
    // The menu's Image4 is another control than the sorting page's picture of the same name.
    QCOMPARE(menu->topicTick(4)->objectName(), u"Image4"_s);
    QVERIFY(menu->topicTick(4)->isVisible());
    QCOMPARE(menu->topicButton(4)->objectName(), u"sButton4"_s);
    QVERIFY(!menu->topicButton(4)->isEnabled());

    // The button is disabled by now, so a click must not bring the finished topic back.
    driver::click(menu->topicButton(4));
    QVERIFY(!m_pupil->form6()->isVisible());
}

DRIVER_TEST_MAIN(SortingTest)
#include "tst_sorting.moc"
