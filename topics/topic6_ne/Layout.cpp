// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Layout.h"

#include "controls/ReadTogether.h"

#include "steps/Effects.h"

#include <QStyleOptionButton>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace ne {

namespace {

// Builds the captioned boxes, check boxes, buttons and coloured words that the window's pages
// share. Positions taken from another widget are computed once, at the call, so a box needs its
// final size before anything is placed against it.
constexpr int groupMargin = 10;

} // namespace

Made<QGroupBox> groupBox(QWidget *parent, const char *name, const QString &caption,
                         const QColor &background)
{
    auto *group = new QGroupBox(caption, parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setFont(look::lessonFont());
    look::setBackground(group, background);
    look::setTextColour(group, Qt::red);
    return Made<QGroupBox>(group);
}

Made<QCheckBox> sentenceBox(QGroupBox *group, const char *name, const QString &caption, int x,
                            int y)
{
    return checkBox(group, name, caption).at(x, y).colour(Qt::black);
}

QPushButton *checkButtonIn(QGroupBox *group, const char *name)
{
    // In a group of 679 by 156 the button lands at (594, 126); resizing the group afterwards does
    // not move it.
    return button(group, name, u"Проверить"_s)
            .at(group->width() - 75 - groupMargin, group->height() - 25 - groupMargin / 2);
}

Made<QLabel> continuationOf(QCheckBox *box, const char *name, const QString &text)
{
    QStyleOptionButton option;
    // initFrom copies the widget's general state but not its caption, so the text is set by hand
    // before the style is asked where the caption starts.
    option.initFrom(box);
    option.text = box->text();
    const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    Made<QLabel> line = label(box->parentWidget(), name, text)
                                .at(box->x() + contents.x(), box->y() + box->height())
                                .colour(Qt::black);
    continueCaption(box, line);
    return line;
}

QList<QWidget *> colourWords(QLabel *sentence, const QList<std::pair<const char *, QString>> &words,
                             const QColor &colour, const QColor &background)
{
    QList<QWidget *> all{sentence};
    for (const auto &[name, word] : words) {
        QLabel *overlay = wordOver(sentence, name, word).colour(colour).background(background);
        // Asks whether the sentence itself is hidden, not whether it is on screen, so words made
        // before the page is shown still come out right.
        overlay->setVisible(sentence->isVisibleTo(sentence->parentWidget()));
        all.append(overlay);
    }
    return all;
}

} // namespace ne
