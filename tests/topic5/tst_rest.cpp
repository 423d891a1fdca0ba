// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rest page (Form5) driven as a pupil does: opened from the main menu,
// words dragged onto the pictures with real mouse events, buttons clicked,
// every warning box read and dismissed.

#include "RestPupil.h"

#include "MainMenu.h"
#include "TestMain.h"
#include "controls/Look.h"
#include "controls/Picture.h"
#include "controls/SkinButton.h"
#include "window/LessonWindow.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace topic5;

namespace {

// The review colour of each picture's class.
QColor highlightOf(QByteArrayView picture)
{
    // QByteArrayView compares the characters, not the addresses, so a name from any table will do.
    // Any name other than the first two, even a mistyped one, falls through to the last colour.
    if (picture == "Image1")
        return QColor(0xFF, 0xDD, 0xFF);
    if (picture == "Image2")
        return QColor(0xBF, 0xFE, 0xBC);
    return QColor(0xC6, 0xD6, 0xFF);
}

// The picture whose class a class button highlights.
const char *pictureOfButton(QByteArrayView button)
{
    // Falls through in the same way: a name that is neither sButton1 nor sButton2 counts as the
    // button of Image3.
    return button == "sButton1" ? "Image1" : button == "sButton2" ? "Image2" : "Image3";
}

const QString question = u"Замечательно! Хочешь посмотреть прилагательные по разрядам?"_s;
const QString finalLine = u"Ух! И с этим заданием справились! Жми ->"_s;

Drops times(int n, Drop drop)
{
    // Fills the list with n equal drops: times(12, {"Label11", "Image1"}) is the same word put on
    // the same picture twelve times.
    return Drops(n, drop);
}

// Drops followed by "Проверить", and whether that check passes.
struct Round {
    // May be empty, which means that the check is pressed with nothing dropped since the last one.
    Drops drops;
    bool passes;
};
using Rounds = QList<Round>;

} // namespace

// The macro specialises a Qt template of the global namespace, so it has to stand outside the
// anonymous namespace. Rounds needs it to travel through a QTest column and QFETCH.
Q_DECLARE_METATYPE(Drops)
Q_DECLARE_METATYPE(Rounds)

class RestWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each data row as well as each plain test, so no
    // row inherits the counters or the line colour of another.
    void init();
    void cleanup();

    void storyReadsAsOneText();
    void dragFeedback_data();
    void dragFeedback();
    void sorting_data();
    void sorting();
    void review_data();
    void review();
    void keepsItsCountersWhileHidden();
    void wholeLessonMarksTheTopicDone();

private:
    lesson::LessonWindow *form5() const { return m_pupil->form5(); }
    template <typename T = QWidget>
    T *control(const char *name) const
    {
        return m_pupil->control<T>(name);
    }

    // QVERIFY and QCOMPARE inside these helpers return from the helper alone. A caller that must
    // not go on after a failure has to ask QTest::currentTestFailed() itself, as the loops in
    // sorting() and review() do.
    void verifySortingState();
    void verifyOfferState();
    void verifyHighlighted(const char *picture);
    void verifyFinishedState();
    void verifyNothingOverlaps();

    // Set between init() and cleanup() only; form5() and control() dereference it unchecked.
    std::unique_ptr<RestPupil> m_pupil;
};

// The colour the pupil sees behind a word: its top-left pixel, above the letters.
static QColor backgroundOf(QWidget *word)
{
    // Painted afresh and read back from the image, so what counts is the colour that really
    // appears, not what a palette claims.
    return word->grab().toImage().pixelColor(0, 0);
}

void RestWindowTest::init()
{
    m_pupil = std::make_unique<RestPupil>();
}

void RestWindowTest::cleanup()
{
    // Destroys the old pupil before init() builds the next. The assignment in init() alone would
    // construct the new one while the old one was still alive.
    m_pupil.reset();
}

// The page while words are still being sorted: the state at the start and again after a failed
// check, with no word in a class colour.
void RestWindowTest::verifySortingState()
{
    QVERIFY(control("Button1")->isVisible());
    for (const char *hidden :
         {"Label19", "Button2", "Button3", "sButton1", "sButton2", "sButton3", "BitBtn1"})
        QVERIFY2(!control(hidden)->isVisible(), hidden);
    for (QLabel *word : m_pupil->words())
        QCOMPARE(backgroundOf(word), lesson::look::infoTip);
}

// The page right after a passed check, with the offer to look at the words class by class. The
// line's colour is left to the callers, because it depends on earlier failures.
void RestWindowTest::verifyOfferState()
{
    auto *line = control<QLabel>("Label19");
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), question);
    // The same label serves the offer and the closing line, and its place changes with the text:
    // 72 here, 259 in verifyFinishedState().
    QCOMPARE(line->x(), 72);
    QVERIFY(!control("Button1")->isVisible());
    QVERIFY(control("Button2")->isVisible());
    QCOMPARE(control<QAbstractButton>("Button2")->text(), u"Да"_s);
    QVERIFY(control("Button3")->isVisible());
    QCOMPARE(control<QAbstractButton>("Button3")->text(), u"Нет"_s);
    for (const char *hidden : {"sButton1", "sButton2", "sButton3", "BitBtn1"})
        QVERIFY2(!control(hidden)->isVisible(), hidden);
    verifyNothingOverlaps();
}

void RestWindowTest::verifyHighlighted(const char *picture)
{
    // With a null `picture` the view on the left is compared with an empty one, which matches no
    // named picture, so every word is expected in the plain colour. review() uses this for the
    // moment before any class button is clicked.
    for (const Adjective &a : adjectives) {
        const QColor expected =
                QByteArrayView(a.picture) == picture ? highlightOf(picture) : lesson::look::infoTip;
        QCOMPARE(backgroundOf(control(a.label)), expected);
    }
}

// The end of the lesson page: all words show their class colours at once, and the closing line and
// OK have replaced the other buttons.
void RestWindowTest::verifyFinishedState()
{
    for (const Adjective &a : adjectives)
        QCOMPARE(backgroundOf(control(a.label)), highlightOf(a.picture));
    for (const char *hidden : {"Button1", "Button2", "Button3", "sButton1", "sButton2", "sButton3"})
        QVERIFY2(!control(hidden)->isVisible(), hidden);
    auto *line = control<QLabel>("Label19");
    auto *ok = control<QAbstractButton>("BitBtn1");
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), finalLine);
    QCOMPARE(line->x(), 259);
    QVERIFY(ok->isVisible());
    QCOMPARE(ok->text(), u"OK"_s);
    // The arrow of the line points at the OK button, just after its end.
    QVERIFY(line->geometry().right() < ok->x());
    // QRect::right() is the last pixel inside, left + width - 1. A line at 259 that is 300 wide
    // ends at 558, so OK may start anywhere from 559 to 597.
    QVERIFY(ok->x() - line->geometry().right() < 40);
    verifyNothingOverlaps();
}

void RestWindowTest::verifyNothingOverlaps()
{
    // Every visible control lies inside the page, and none covers another,
    // except the words that lie over their story.
    QWidget *page = control("Panel21");
    // Leaves a border of four pixels on each side: in a page 600 wide, a control may reach from
    // pixel 4 to pixel 595.
    const QRect inside = page->rect().marginsRemoved({4, 4, 4, 4});
    QList<QWidget *> shown;
    // Direct children only, because their geometries all use the page's coordinates and can be
    // compared with one another.
    for (QWidget *w : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible())
            continue;
        QVERIFY2(inside.contains(w->geometry()), qPrintable(w->objectName()));
        shown.append(w);
    }
    const QList<QLabel *> overlays = m_pupil->words();
    const QStringList story{u"Label1"_s, u"Label2"_s, u"Label3"_s};
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // Starting at i + 1 visits each pair once and never compares a control with itself.
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            QWidget *a = shown[i];
            QWidget *b = shown[j];
            // Either of the two may be the word, since the order of the children decides which
            // comes first. Two words over each other, or a word over a button, still fail.
            const bool wordOverStory = (overlays.contains(a) && story.contains(b->objectName())) ||
                    (overlays.contains(b) && story.contains(a->objectName()));
            // Controls that merely touch are allowed: rectangles covering pixels 0 to 9 and 10 to
            // 19 do not intersect.
            if (!wordOverStory)
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + u" covers "_s + b->objectName()));
        }
    }
}

void RestWindowTest::storyReadsAsOneText()
{
    for (const Adjective &a : adjectives) {
        auto *word = control<QLabel>(a.label);
        QCOMPARE(word->text(), a.word);
        QVERIFY(word->isVisible());
        QVERIFY2(word->toolTip().isEmpty(), a.label); // the class codes stay unseen

        // Hiding the word must not change a single pixel of the page: it
        // shows exactly the story's own letters, at their own place.
        QWidget *page = control("Panel21");
        const QRect place = word->geometry();
        // Grabbing the page rather than the word paints the story underneath as well, so both
        // images cover the same rectangle with the same neighbours.
        const QImage withWord = page->grab(place).toImage();
        word->hide();
        const QImage storyAlone = page->grab(place).toImage();
        // Shown again before the comparison, so the words that follow and verifySortingState()
        // meet the complete page.
        word->show();
        QVERIFY2(withWord == storyAlone, a.label);
    }
    verifySortingState();
    verifyNothingOverlaps();
}

void RestWindowTest::dragFeedback_data()
{
    // `path` lists the places the pointer visits in one drag, and `accepted` holds one answer for
    // each of them at the same index.
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QList<bool>>("accepted");

    // The same word is taken by all three pictures, so the pointer never hints at which one is
    // right.
    QTest::newRow("basket") << QStringList{u"Image1"_s} << QList<bool>{true};
    QTest::newRow("dark pot") << QStringList{u"Image2"_s} << QList<bool>{true};
    QTest::newRow("clay pot") << QStringList{u"Image3"_s} << QList<bool>{true};
    QTest::newRow("free panel") << QStringList{u"Panel21"_s} << QList<bool>{false};
    QTest::newRow("another word") << QStringList{u"Label8"_s} << QList<bool>{false};
    QTest::newRow("story") << QStringList{u"Label1"_s} << QList<bool>{false};
    QTest::newRow("cartoon") << QStringList{u"Image23"_s} << QList<bool>{false};
    QTest::newRow("class name") << QStringList{u"Label16"_s} << QList<bool>{false};
    QTest::newRow("check button") << QStringList{u"Button1"_s} << QList<bool>{false};
    // One drag with four stops: taken by Image2, refused over the panel and the cartoon, then
    // taken by Image3. An earlier answer must not stick when the pointer moves on.
    QTest::newRow("in and out and in")
            << QStringList{u"Image2"_s, u"Panel21"_s, u"Image23"_s, u"Image3"_s}
            << QList<bool>{true, false, false, true};
}

void RestWindowTest::dragFeedback()
{
    QFETCH(QStringList, path);
    QFETCH(QList<bool>, accepted);

    QList<driver::Spot> spots;
    for (const QString &name : path)
        spots.append(m_pupil->spot(name.toLatin1().constData()));
    QWidget *word = control("Label5");
    const QPoint wordPlace = word->pos();
    const driver::Drag drag = driver::dragAlong(word, spots);

    QVERIFY(drag.started);
    // Checked before the loop, which reads `stops`, `spots` and `accepted` by the index of `path`.
    QCOMPARE(drag.stops.size(), path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        const driver::DragStop &stop = drag.stops.at(i);
        if (accepted.at(i)) {
            // An accepting stop must name the very widget that was aimed at; a refusing one must
            // name no target at all.
            QCOMPARE(stop.target.data(), spots.at(i).widget);
            QCOMPARE(stop.cursor, Qt::DragCopyCursor);
        } else {
            QVERIFY2(!stop.target, qPrintable(path.at(i)));
            QCOMPARE(stop.cursor, Qt::ForbiddenCursor);
        }
    }
    // The word never moves, and after the drop the pointer is plain again.
    QCOMPARE(word->pos(), wordPlace);
    QVERIFY(word->isVisible());
    // An override cursor left over from the drag would stay in force for the whole application.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void RestWindowTest::sorting_data()
{
    QTest::addColumn<Rounds>("rounds");
    // Maroon when the first check passes, red once any check has failed, even if a later one
    // passes.
    QTest::addColumn<QColor>("lineColour");

    const QColor maroon = lesson::look::maroon;
    const QColor red = Qt::red;
    const Drops right = eachOnItsPicture();

    // In the rows below, a check passes with exactly twelve right drops and no wrong one since the
    // last check. Which words they were does not matter.
    QTest::newRow("each word once on its picture") << Rounds{{right, true}} << maroon;
    // Thirteen right drops are too many. The second round passes with `right` alone, which shows
    // that a failed check starts the count again from zero.
    QTest::newRow("one word dropped twice")
            << Rounds{{right + Drops{{"Label12", "Image2"}}, false}, {right, true}} << red;
    // The twelve right drops do not outweigh a single wrong one.
    QTest::newRow("twelve right and one wrong")
            << Rounds{{right + Drops{{"Label4", "Image1"}}, false}, {right, true}} << red;
    // The counterpart of the first row: twelve drops of one word count just as twelve different
    // words do.
    QTest::newRow("one word twelve times")
            << Rounds{{times(12, {"Label11", "Image1"}), true}} << maroon;
    // mid(1) leaves out the first drop, so eleven right ones remain.
    QTest::newRow("one right drop short") << Rounds{{right.mid(1), false}, {right, true}} << red;
    QTest::newRow("every word on the basket")
            << Rounds{{[] {
                           Drops all;
                           for (const Adjective &a : adjectives)
                               all.append(Drop{a.label, "Image1"});
                           return all;
                       }(),
                       false},
                      {right, true}}
            << red;
    QTest::newRow("check before any drop") << Rounds{{{}, false}, {right, true}} << red;
    // An empty check in the middle fails as well, and the wrong drop of the first round is
    // forgotten by the third.
    QTest::newRow("two failures, then a pass")
            << Rounds{{{{"Label5", "Image2"}}, false}, {{}, false}, {right, true}} << red;
    // Drops that land on no picture count neither as right nor as wrong, so the twelve that follow
    // still pass.
    QTest::newRow("drops beside the pictures are ignored") << Rounds{{Drops{{"Label4", "Panel21"},
                                                                            {"Label5", "Label8"},
                                                                            {"Label6", "Image23"},
                                                                            {"Label7", "Label2"},
                                                                            {"Label9", "Label17"}} +
                                                                              right,
                                                                      true}}
                                                           << maroon;
    QTest::newRow("only drops beside the pictures")
            << Rounds{{Drops{{"Label4", "Panel21"}, {"Label5", "Label8"}}, false}, {right, true}}
            << red;
}

void RestWindowTest::sorting()
{
    QFETCH(Rounds, rounds);
    QFETCH(QColor, lineColour);

    for (const Round &round : std::as_const(rounds)) {
        m_pupil->dropAll(round.drops);
        // dropAll() reports its failures from inside, so without this the check would be pressed
        // on an incomplete set of drops.
        if (QTest::currentTestFailed())
            return;
        m_pupil->check(round.passes);
        if (QTest::currentTestFailed())
            return;
        if (!round.passes) {
            // Nothing on the page tells of the failure but the box.
            verifySortingState();
            if (QTest::currentTestFailed())
                return;
        }
    }
    // Relies on the last round of each data row being a passing one.
    verifyOfferState();
    QCOMPARE(control("Label19")->palette().color(QPalette::WindowText), lineColour);
}

void RestWindowTest::review_data()
{
    // Decides just the colour of the closing line; the rest of the page must look the same either
    // way.
    QTest::addColumn<bool>("failsFirst");
    QTest::addColumn<bool>("wantsReview");
    // Clicked in this order, and read only when wantsReview is set. An empty list leaves the
    // review at once.
    QTest::addColumn<QStringList>("classButtons");

    QTest::newRow("Нет at once") << false << false << QStringList{};
    QTest::newRow("Нет after a failed check") << true << false << QStringList{};
    QTest::newRow("Да, then Дальше at once") << false << true << QStringList{};
    QTest::newRow("each class in turn")
            << false << true << QStringList{u"sButton1"_s, u"sButton2"_s, u"sButton3"_s};
    // Repeats sButton2 directly and returns to the others, so a second click must neither switch a
    // highlight off nor add to the previous one.
    QTest::newRow("any order, again and again, after a failed check")
            << true << true << QStringList{u"sButton3"_s, u"sButton1"_s, u"sButton3"_s,
                                           u"sButton2"_s, u"sButton2"_s, u"sButton1"_s};
}

void RestWindowTest::review()
{
    QFETCH(bool, failsFirst);
    QFETCH(bool, wantsReview);
    QFETCH(QStringList, classButtons);

    if (failsFirst) {
        // No word has been dropped yet, so this check is bound to fail.
        m_pupil->check(false);
        if (QTest::currentTestFailed())
            return;
    }
    m_pupil->pass(RestPupil::Sorting);
    if (QTest::currentTestFailed())
        return;

    if (wantsReview) {
        m_pupil->pass(RestPupil::Review);
        QVERIFY(!control("Label19")->isVisible());
        QVERIFY(!control("Button2")->isVisible());
        // Button3 stays in place and changes its text from "Нет" to "Дальше".
        QVERIFY(control("Button3")->isVisible());
        QCOMPARE(control<QAbstractButton>("Button3")->text(), u"Дальше"_s);
        for (const char *name : {"sButton1", "sButton2", "sButton3"}) {
            auto *b = control<lesson::SkinButton>(name);
            QVERIFY2(b->isVisible() && b->isEnabled(), name);
        }
        QCOMPARE(control<QAbstractButton>("sButton1")->text(), u"качественные"_s);
        QCOMPARE(control<QAbstractButton>("sButton2")->text(), u"относительные"_s);
        QCOMPARE(control<QAbstractButton>("sButton3")->text(), u"притяжательные"_s);
        verifyHighlighted(nullptr);
        verifyNothingOverlaps();
        for (const QString &name : std::as_const(classButtons)) {
            const QByteArray button = name.toLatin1();
            driver::click(control(button.constData()));
            // Also checks that the words of the class shown before have gone back to the plain
            // colour.
            verifyHighlighted(pictureOfButton(button));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // One step ends both branches: from the offer when the review was declined, and from the
    // review otherwise.
    m_pupil->pass(RestPupil::Colours);
    verifyFinishedState();
    // The line was hidden during the review, yet must come back in the colour the first check gave
    // it.
    QCOMPARE(control("Label19")->palette().color(QPalette::WindowText),
             failsFirst ? QColor(Qt::red) : lesson::look::maroon);
}

void RestWindowTest::keepsItsCountersWhileHidden()
{
    const Drops right = eachOnItsPicture();
    // Six right drops before closing and six after make the twelve a check asks for. If closing or
    // reopening cleared the counters, the check would see six and fail.
    m_pupil->dropAll(right.first(6));
    form5()->close(); // the title bar's close box
    QVERIFY(!form5()->isVisible());
    // Leaving the page unfinished must not mark the topic as done.
    QVERIFY(!m_pupil->windows().mainMenu()->topicTick(5)->isVisible());

    m_pupil->openFromMenu();
    m_pupil->dropAll(right.last(6));
    m_pupil->check(true);
    verifyOfferState();
}

void RestWindowTest::wholeLessonMarksTheTopicDone()
{
    MainMenu *menu = m_pupil->windows().mainMenu();
    QCOMPARE(control<QLabel>("Label20")->text(), u"Растащи прилагательные по разрядам."_s);
    QCOMPARE(form5()->windowTitle(), u"Отдохни и проверь знания"_s);

    // The pointer of the X server itself, moved by xdotool, does every drag.
    for (const Adjective &a : adjectives)
        QVERIFY2(driver::dragWithMouse(control(a.label), control(a.picture)), a.label);
    m_pupil->check(true);
    verifyOfferState();
    m_pupil->pass(RestPupil::Review);
    m_pupil->pass(RestPupil::ClassByClass);
    m_pupil->pass(RestPupil::Colours);
    verifyFinishedState();

    // A drag after the pass still works, and changes nothing to be seen.
    QVERIFY(driver::dragOnto(control("Label4"), control("Image1")));
    verifyFinishedState();

    // Reaching the final page is not enough; the tick appears with the Finish step.
    QVERIFY(!menu->topicTick(5)->isVisible());
    m_pupil->pass(RestPupil::Finish);
    QVERIFY(!form5()->isVisible());
    QCOMPARE(menu->topicTick(5)->objectName(), u"Image9"_s);
    QVERIFY(menu->topicTick(5)->isVisible());
    QCOMPARE(menu->topicButton(5)->objectName(), u"sButton5"_s);
    QVERIFY(!menu->topicButton(5)->isEnabled());

    // A click on the disabled button must not open the finished topic again.
    driver::click(menu->topicButton(5));
    QVERIFY(!form5()->isVisible());
}

// The test class is declared in this source file, so the moc output has to be included below it.
DRIVER_TEST_MAIN(RestWindowTest)
#include "tst_rest.moc"
