// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel7, the sorting over every other page: the comparative and superlative
// forms of five sentences from «Кот в сапогах» dragged onto the four
// containers of the forms, judged by the totals alone.

#include "Pages.h"

#include "controls/DragDrop.h"
#include "steps/DragSorting.h"
#include "steps/Reveal.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace comparison {

namespace {

// The forms, top to bottom in the picture column, with the result labels
// that name their words after a pass.
struct Form {
    const char *picture;
    QStringView resource;
    QStringView code;
    const char *captionLabel;
    QStringView caption;
    QColor captionColour;
    QColor resultBackground;
    QList<std::pair<const char *, QStringView>> results;
};

// clang-format off
const Form forms[4] = {
    {"Image4", u"clay_pot.png", u"ps", "Label76", u"      Простая сравнительная", look::fuchsia,
     QColor(0xFF, 0xDD, 0xFF), {{"Label80", u"  богаче  "}}},
    {"Image7", u"cooking_pot.png", u"ss", "Label77", u"     Сложная сравнительная", Qt::blue,
     QColor(0xD6, 0xE6, 0xFE), {{"Label83", u"  более красивого  "}}},
    {"Image6", u"letterbox.png", u"pp", "Label78", u"     Простая превосходная", look::green,
     QColor(0xC5, 0xFE, 0xBA), {{"Label82", u"  великолепнейший  "}}},
    {"Image5", u"basket.png", u"sp", "Label79", u"    Сложная превосходная", look::maroon,
     look::window, {{"Label81", u"  наиболее молоденький  "}, {"Label84", u"  самой прекрасной   "}}},
};
// clang-format on

// The sentences, and in each the words to drag with their form's code ("" for
// "очень богатый", which has no form of comparison and never matches).
struct Word {
    const char *name;
    QStringView text;
    QStringView code;
};
struct Sentence {
    const char *name;
    QStringView text;
    QList<Word> words;
};

const Sentence sentences[5] = {
        {"Label65",
         u"Тут же в мешок прыгнул наиболее молоденький и наивный кролик.",
         {{"Label70", u"наиболее молоденький", u"sp"}}},
        {"Label66",
         u"Там жил очень богатый людоед, и никто никогда не видел людоеда богаче его.",
         {{"Label71", u"очень богатый", u""}, {"Label72", u"богаче", u"ps"}}},
        {"Label67",
         u"Король поехал кататься вдоль реки со своей дочерью, самой прекрасной принцессой на "
         u"свете.",
         {{"Label73", u"самой прекрасной ", u"sp"}}},
        {"Label68",
         u"Король восхищался замком: «Нельзя и представить себе более красивого замка!»",
         {{"Label74", u"более красивого", u"ss"}}},
        {"Label69",
         u"Все трое вошли в большой зал, где был приготовлен великолепнейший ужин.",
         {{"Label75", u"великолепнейший", u"pp"}}},
};

constexpr int textWidth = 470;
constexpr int sentenceGap = 30;
constexpr int pictureColumn = 500;
constexpr QSize pictureSize{150, 100};
constexpr int formStep = 126;
constexpr int bottomRow = 496;

// A dragged word never breaks over two lines: the blanks inside it do not
// break in its sentence.
QString unbroken(QStringView words)
{
    QString text = words.trimmed().toString();
    text.replace(u' ', QChar::Nbsp);
    return text;
}

QString unbroken(const Sentence &s)
{
    QString text = s.text.toString();
    for (const Word &w : s.words) {
        Q_ASSERT_X(text.contains(w.text.trimmed()), "unbroken", "every word is in its sentence");
        text.replace(w.text.trimmed().toString(), unbroken(w.text));
    }
    return text;
}

struct Built {
    QList<CategoryPicture *> pictures;
    QList<QLabel *> results;
};

Built buildForms(QWidget *page)
{
    Built built;
    for (int i = 0; i < 4; ++i) {
        const Form &f = forms[i];
        const int top = 10 + i * formStep;
        CategoryPicture *picture =
                categoryPicture(page, f.picture, f.resource.toString(), f.code.toString())
                        .at(pictureColumn + 10, top)
                        .size(pictureSize.width(), pictureSize.height());
        built.pictures.append(picture);
        label(page, f.captionLabel, f.caption.toString())
                .colour(f.captionColour)
                .at(pictureColumn, top + pictureSize.height() + 2)
                ->setBuddy(picture); // the picture's class, for a screen reader

        // The results lie on the picture, one under another, centred.
        QList<QLabel *> results;
        for (const auto &[name, text] : f.results)
            results.append(
                    label(page, name, text.toString()).background(f.resultBackground).hidden());
        const int height = results.first()->height();
        int y = picture->geometry().center().y() - int(results.size()) * height / 2;
        for (QLabel *r : std::as_const(results)) {
            r->move(picture->geometry().center().x() - r->width() / 2, y);
            r->raise();
            y += height;
        }
        built.results += results;
    }
    return built;
}

QColor resultBackgroundOf(QStringView code)
{
    for (const Form &f : forms) {
        if (f.code == code)
            return f.resultBackground;
    }
    return look::infoTip;
}

} // namespace

void buildSorting(Page *page)
{
    QLabel *heading = label(page, "Label64",
                            u"Найди в предложениях из сказки «Кот в сапогах» прилагательные, у "
                            u"которых есть степени сравнения, и растащи их по формам."_s)
                              .font(13)
                              .colour(Qt::red)
                              .at(margin, 10)
                              .wrap(textWidth);

    QList<DragWord *> coded;
    int y = heading->geometry().bottom() + 24;
    for (const Sentence &s : sentences) {
        QLabel *text = label(page, s.name, unbroken(s)).at(margin, y).wrap(textWidth);
        for (const Word &w : s.words) {
            DragWord *word = dragWordOver(text, text->text().indexOf(unbroken(w.text)),
                                          w.text.size(), w.name, w.code.toString());
            word->setText(w.text.toString()); // plain blanks, as the pupil reads it
            if (!w.code.isEmpty())
                coded.append(word);
        }
        y = text->geometry().bottom() + sentenceGap;
    }

    const Built built = buildForms(page);

    QAbstractButton *checkSorting = button(page, "Button28", u"Проверить"_s).at(400, bottomRow);
    QAbstractButton *finalOk = okButton(page, "BitBtn1").at(404, bottomRow).hidden();
    QLabel *praise = label(page, "Label85", u"Нет слов! Одни чувства! Жми -> "_s)
                             .font(13)
                             .colour(Qt::blue)
                             .hidden();
    praise->move(finalOk->x() - 6 - praise->width(),
                 bottomRow + (finalOk->height() - praise->height()) / 2);

    // Five coded words, each once on its own picture, and nothing else.
    new DragSorting(checkSorting, built.pictures, 5,
                    [=] {
                        lesson::show(built.results);
                        for (DragWord *word : coded)
                            look::setBackground(word, resultBackgroundOf(word->categoryCode()));
                        praise->show();
                        hideWithoutPassingFocus({checkSorting});
                        finalOk->show();
                    },
                    {});
    page->finishOn(finalOk);
}

} // namespace comparison
