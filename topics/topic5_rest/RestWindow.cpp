// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RestWindow.h"

#include "Story.h"
#include "WordClasses.h"
#include "controls/Controls.h"
#include "steps/DragSorting.h"
#include "steps/Effects.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace lesson;
using namespace rest;

namespace {

// Used both as the label's text and for measuring: the buttons are placed from its width, so a
// reworded question moves them along.
const QString question = u"Замечательно! Хочешь посмотреть прилагательные по разрядам?"_s;
const QString finalLine = u"Ух! И с этим заданием справились! Жми ->"_s;

constexpr int margin = 16;
constexpr int storyWidth = 839; // the page less its margins, in the window's design width
constexpr int lineSize = 13;    // the message line's font
constexpr int lineLeft = 72;
constexpr int finalLineLeft = 259; // ends just left of the OK button
constexpr int buttonGap = 10;

constexpr int pageTop = 36; // under the heading
constexpr QSize cartoon{470, 361};
constexpr int frameWidth = 8;

// The picture column beside the cartoon, one slot per class.
constexpr QRect firstPicture{611, pageTop, 142, 104};
// From the top of one picture to the top of the next: 36, 161, 286. The picture takes 104 of the
// 125 pixels, which leaves 21 for the name under it.
constexpr int pictureSlot = 125;

// The width of the text in the lesson font. It matches what a label draws only if the label is
// given the same pixel size.
int textWidth(int pixelSize, const QString &text)
{
    return QFontMetrics(look::lessonFont(pixelSize)).horizontalAdvance(text);
}

} // namespace

RestWindow::RestWindow() : LessonWindow("Form5", u"Отдохни и проверь знания"_s, look::window)
{
    setOuterSize({879, 621});
    recentre();
}

// The order matters: the story starts under the frame, the button row under the story, and
// buildSteps needs both the pictures and the buttons to exist.
void RestWindow::buildForm()
{
    LessonPanel *page = panel(this, "Panel21", look::infoTip);
    auto *fill = new QVBoxLayout(this);
    fill->setContentsMargins({});
    fill->addWidget(page);

    label(page, "Label20", u"Растащи прилагательные по разрядам."_s)
            .font(16)
            .colour(look::maroon)
            .at(margin, 10);
    // The frame adds 8 pixels on every side: 486 by 377 for a cartoon of 470 by 361. From top 36
    // its last row is 412, so the story starts at 424.
    LessonPanel *frame =
            panel(page, "Panel22", look::teal, Bevel::Raised, Bevel::Lowered, 2)
                    .at(margin, pageTop)
                    .size(cartoon.width() + 2 * frameWidth, cartoon.height() + 2 * frameWidth);
    picture(frame, "Image23", u"ball.jpg"_s)
            .at(frameWidth, frameWidth)
            .size(cartoon.width(), cartoon.height());

    buildPictures(page);
    const Story story = layStory(page, margin, frame->geometry().bottom() + 12, storyWidth);
    m_words = story.words;
    buildButtons(page, story.bottom + 14);
    buildSteps();
}

void RestWindow::buildPictures(QWidget *page)
{
    for (const WordClass &c : wordClasses) {
        // The number of pictures made so far picks the slot, so it is read before the append: 0
        // for the first, 125 pixels lower for the second. The function is meant to run once.
        const QRect place = firstPicture.translated(0, pictureSlot * int(m_pictures.size()));
        m_pictures.append(categoryPicture(page, c.picture, c.resource.toString(), c.code.toString())
                                  .at(place.left(), place.top())
                                  .size(place.width(), place.height()));
        QLabel *name = label(page, c.nameLabel, c.name.toString()).font(lineSize).colour(c.colour);
        name->move(place.center().x() - name->width() / 2, place.bottom() + 2);
        name->setBuddy(m_pictures.last()); // the picture's class, for a screen reader
    }
}

void RestWindow::buildButtons(QWidget *page, int row)
{
    // The line and the buttons after it share one row; the buttons stand just
    // after the end of the line's text, whatever font it is drawn in.
    const int textTop = row + (25 - QFontMetrics(look::lessonFont(lineSize)).height()) / 2;
    m_messageLine = label(page, "Label19", question)
                            .font(lineSize)
                            .colour(look::maroon)
                            .at(lineLeft, textTop)
                            .hidden();

    // Everything in the row is counted from here. If the question measures 400, this is 72 + 400 +
    // 16 = 488. "Проверить" and "Да" share the spot, so sortedRight hides the one as it shows the
    // other.
    const int offerLeft = lineLeft + textWidth(lineSize, question) + margin;
    m_sortCheck = button(page, "Button1", u"Проверить"_s).at(offerLeft, row);
    m_reviewOffer =
            button(page, "Button2", u"Да"_s).at(offerLeft, row).hidden().replyTo(m_messageLine);
    m_declineOrNext = button(page, "Button3", u"Нет"_s)
                              .at(offerLeft + 75 + buttonGap, row)
                              .hidden()
                              .replyTo(m_messageLine);

    // The class buttons stand in a row of equal buttons that ends where "Да"
    // did, just left of "Дальше".
    QList<SkinButton *> classButtons;
    // The widest name sets the width of all: hints of 60, 70 and 90 give 90 + 32 = 122.
    int classWidth = 0;
    for (const WordClass &c : wordClasses) {
        classButtons.append(skinButton(page, c.button, c.name.toString(), c.highlight)
                                    .colour(c.colour)
                                    .hidden());
        // The code is copied into the handler, as the loop variable is gone by the time of a
        // click.
        connect(classButtons.last(), &QAbstractButton::clicked, this,
                [this, code = c.code] { highlightClass(code); });
        classWidth = qMax(classWidth, classButtons.last()->sizeHint().width() + 2 * margin);
    }
    // Counted back from the right edge of "Да": with 488 and 122 the buttons start at 177, 309 and
    // 441, and the last ends at 563. The 3 and the 2 gaps assume three classes.
    int left = offerLeft + 75 - 3 * classWidth - 2 * buttonGap;
    for (SkinButton *b : std::as_const(classButtons)) {
        b->setGeometry(left, row, classWidth, 25);
        m_classButtons.append(b);
        left += classWidth + buttonGap;
    }

    m_okButton = okButton(page, "BitBtn1")
                         .at(finalLineLeft + textWidth(lineSize, finalLine) + buttonGap, row)
                         .hidden();
}

// The 12 is the number of adjectives laid by layStory; a word added to or taken from the story
// changes it too.
void RestWindow::buildSteps()
{
    new DragSorting(
            m_sortCheck, m_pictures, 12, [this] { sortedRight(); }, [this] { sortedWrong(); });
    connect(m_reviewOffer, &QAbstractButton::clicked, this, &RestWindow::reviewByClass);
    connect(m_declineOrNext, &QAbstractButton::clicked, this, &RestWindow::colourEveryWord);
    finishTopicWith(m_okButton);
}

void RestWindow::sortedRight()
{
    showLine(question);
    lesson::hide({m_sortCheck});
    lesson::show({m_reviewOffer, m_declineOrNext});
}

void RestWindow::sortedWrong()
{
    // Hidden for now: the line's later texts show in red.
    look::setTextColour(m_messageLine, Qt::red);
}

void RestWindow::reviewByClass()
{
    // The class buttons end where "Да" stood and reach left over the message line, so both have to
    // go first.
    lesson::hide({m_messageLine, m_reviewOffer});
    // Only the caption changes: the button still leads to colourEveryWord.
    m_declineOrNext->setText(u"Дальше"_s);
    lesson::show(m_classButtons);
}

// Repaints every word, the others back to the page's yellow, so no earlier choice has to be
// remembered.
void RestWindow::highlightClass(QStringView code)
{
    const QColor highlight = wordClass(code).highlight;
    for (DragWord *word : std::as_const(m_words))
        look::setBackground(word, word->categoryCode() == code ? highlight : look::infoTip);
}

// Reached straight from "Нет" or after the review, so it clears away the buttons of both paths.
void RestWindow::colourEveryWord()
{
    for (DragWord *word : std::as_const(m_words))
        look::setBackground(word, wordClass(word->categoryCode()).highlight);

    // "Да" goes too: on the finished page it would only reopen the review.
    lesson::hide({m_declineOrNext, m_reviewOffer});
    m_okButton->show();
    lesson::hide(m_classButtons);

    // The OK button was placed for a line starting here, 10 pixels after its measured end, so the
    // line moves before it is shown again.
    m_messageLine->move(finalLineLeft, m_messageLine->y());
    showLine(finalLine);
}

// The line is in no layout and does not grow with its text: it is resized after setText, or a
// longer text would be cut off. The colour is left as it was.
void RestWindow::showLine(const QString &text)
{
    m_messageLine->setText(text);
    m_messageLine->resize(m_messageLine->sizeHint());
    m_messageLine->show();
}
