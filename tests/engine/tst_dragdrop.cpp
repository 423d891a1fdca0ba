// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Dragging words onto category pictures with the real mouse, under a real
// (virtual) X display: counting, judging by totals only, and the reset.

#include "Driver.h"
#include "TestMain.h"
#include "controls/Controls.h"
#include "controls/DragDrop.h"
#include "steps/DragSorting.h"
#include "window/LessonWindow.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace {

// Drags words laid over a sentence onto two pictures and checks what is counted and how the button
// judges it. A word and a picture each carry a code: equal codes make a right drop, different ones
// a wrong drop. The pictures keep their own counts, and DragSorting adds them up when asked and
// judges the sums at the click. A drop may be counted only after the drag has returned, so the
// tests wait for the counts before they go on to judge.
class SortingFixture : public LessonWindow
{
public:
    SortingFixture() : LessonWindow("SortingFixture", u"Сортировка"_s, look::window)
    {
        page = panel(this, "Panel21", look::infoTip).at(0, 0).size(600, 400);
        story = label(page, "Label1", u"Толстые жабы в рыбьей чешуе."_s).at(20, 300);
        thick = word("Label8", u"Толстые"_s, u"k"_s, 0);
        // The word's offset in the sentence, here 15, the length of "Толстые жабы в ". The
        // sentence must therefore exist before the words are made.
        fishy = word("Label10", u"рыбьей"_s, u"p"_s, story->text().indexOf(u"рыбьей"_s));
        basket = new CategoryPicture(page, u"basket.png"_s, u"k"_s);
        basket->setGeometry(400, 20, 150, 110);
        pot = new CategoryPicture(page, u"clay_pot.png"_s, u"p"_s);
        pot->setGeometry(400, 150, 150, 110);
        checkButton = button(page, "Button1", u"Проверить"_s).at(20, 350);
        message = label(page, "Label19", u"Молодец!"_s).at(120, 355).hidden();
        // Two right drops and no wrong one are needed to pass. The first function runs on success,
        // the second on failure.
        sorting = new DragSorting(
                checkButton, {basket, pot}, 2, [this] { message->show(); },
                [this] { look::setTextColour(message, Qt::red); });
        resize(600, 400);
    }

    // Makes the word a child of the page, like the sentence, so that the positions of both are in
    // the same coordinates and can be compared directly.
    DragWord *word(const char *name, const QString &text, const QString &code, qsizetype at)
    {
        auto *w = new DragWord(text, code, page);
        w->setObjectName(QString::fromLatin1(name));
        // The sentence's font is set before the size is adjusted, or the word would be sized for
        // another font and not fit over its place in the sentence.
        w->setFont(story->font());
        w->adjustSize();
        look::setBackground(w, look::infoTip);
        placeOver(story, at, w);
        return w;
    }

    LessonPanel *page;
    QLabel *story;
    DragWord *thick;
    DragWord *fishy;
    CategoryPicture *basket;
    CategoryPicture *pot;
    QPushButton *checkButton;
    QLabel *message;
    DragSorting *sorting;
};

// QVERIFY leaves only this helper: a failed drag marks the test as failed, but the lines after the
// call still run.
void drag(QWidget *word, QWidget *target, QPoint at = {-1, -1})
{
    QVERIFY(driver::dragWithMouse(word, target, at));
}

} // namespace

class DragDropTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        window = std::make_unique<SortingFixture>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    void overlayReadsAsTheSentence();
    void dropsAreCountedPerPicture();
    void dropsElsewhereChangeNothing();
    void judgedByTotalsAndResetOnFailure();
    void wordsOfAnotherWindowDoNotCount();

private:
    std::unique_ptr<SortingFixture> window;
};

void DragDropTest::overlayReadsAsTheSentence()
{
    SortingFixture &w = *window;
    const QFontMetrics metrics(w.story->font());
    // The sentence's left edge plus the width of the text before the word; one pixel of difference
    // is allowed for rounding.
    const int expectedX = w.story->x() + metrics.horizontalAdvance(u"Толстые жабы в "_s);
    QVERIFY(qAbs(w.fishy->x() - expectedX) <= 1);
    QCOMPARE(w.fishy->y(), w.story->y());
    QCOMPARE(w.thick->x(), w.story->x());
}

void DragDropTest::dropsAreCountedPerPicture()
{
    SortingFixture &w = *window;
    drag(w.thick, w.basket);
    QTRY_COMPARE(w.basket->rightDrops(), 1);
    drag(w.fishy, w.basket);
    // Code "p" on the picture with code "k" is a wrong drop. It stays counted when the same word
    // is then dropped rightly, hence the totals of 2 right and 1 wrong below.
    QTRY_COMPARE(w.basket->wrongDrops(), 1);
    drag(w.fishy, w.pot);
    QTRY_COMPARE(w.pot->rightDrops(), 1);
    QCOMPARE(w.sorting->rightTotal(), 2);
    QCOMPARE(w.sorting->wrongTotal(), 1);
    QCOMPARE(w.thick->pos(), w.story->pos()); // the word itself never moves
}

void DragDropTest::dropsElsewhereChangeNothing()
{
    SortingFixture &w = *window;
    // This point lies to the left of both pictures, which begin at x = 400.
    drag(w.thick, w.page, {300, 100});
    drag(w.thick, w.fishy);
    // No change is expected, so there is no condition to wait for; the pause gives a late drop
    // time to show up in the counts.
    QTest::qWait(200);
    QCOMPARE(w.sorting->rightTotal() + w.sorting->wrongTotal(), 0);
}

void DragDropTest::judgedByTotalsAndResetOnFailure()
{
    SortingFixture &w = *window;
    driver::BoxCatcher boxes;

    // One right word twice reaches the expected total with one wrong drop: fails.
    drag(w.thick, w.basket);
    drag(w.thick, w.basket);
    drag(w.thick, w.pot);
    // Two right drops and one wrong make 3. All must have arrived before the click, or the button
    // would judge an incomplete sum.
    QTRY_COMPARE(w.sorting->rightTotal() + w.sorting->wrongTotal(), 3);
    driver::click(w.checkButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, u"Были ошибки. Повтори работу!   "_s);
    // The red colour proves that the failure function ran, though the label itself stays hidden.
    QCOMPARE(w.message->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(w.sorting->rightTotal() + w.sorting->wrongTotal(), 0);
    QVERIFY(!w.message->isVisible());

    // After the reset, the same word twice and nothing wrong passes.
    drag(w.thick, w.basket);
    drag(w.thick, w.basket);
    QTRY_COMPARE(w.sorting->rightTotal(), 2);
    driver::click(w.checkButton);
    // Still the one box from the failed attempt: passing brings up none.
    QCOMPARE(boxes.count(), 1);
    QVERIFY(w.message->isVisible());
}

// Both windows use the same codes, so by its code alone the foreign word would be a right drop on
// this basket.
void DragDropTest::wordsOfAnotherWindowDoNotCount()
{
    SortingFixture other;
    // Placed beside the first window, so that neither covers the other's words or pictures from
    // the mouse.
    other.move(window->frameGeometry().right() + 20, 0);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    drag(other.thick, window->basket);
    QCOMPARE(window->sorting->rightTotal() + window->sorting->wrongTotal(), 0);
    // The same word counts at home, so the zero above does not come from a word that cannot be
    // dragged.
    drag(other.thick, other.basket);
    QTRY_COMPARE(other.sorting->rightTotal(), 1);
}

DRIVER_TEST_MAIN(DragDropTest)
#include "tst_dragdrop.moc"
