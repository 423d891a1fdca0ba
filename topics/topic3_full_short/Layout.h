// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/Controls.h"
#include "steps/CheckStep.h"
#include "steps/CheckedRows.h"
#include "steps/Effects.h"
#include "steps/Step.h"

#include <QRect>

class QAbstractButton;

// What the three lesson pages of the full and short adjectives window share:
// their place, the teasing boy of each page, the example sentences and the
// check buttons.
namespace fullshort {

inline constexpr int margin = 16; // the pages' left margin
inline constexpr int lineGap = 8; // between a prompt and its field or button

// The page's teasing boy: a small frame at its top right that is shown only
// while a warning is open.
QWidget *teasingFrame(QWidget *page, const char *frameName, const char *imageName, QPoint at);

// A page being built: its panel and its teasing boy.
struct PageParts {
    QWidget *panel;
    QWidget *teasing;
};

// The warning of a step on `page`, with the page's teasing boy.
lesson::WrongAnswer warning(const PageParts &page, lesson::Message message,
                            lesson::Reaction reaction);

// What a section of a page shows, and which of its controls takes the
// focus, when the pupil reaches it: from a button, or after the last row of
// a chain. A page's sections are all laid out, in reading order, which is
// the keyboard's order too, before their steps are connected, so a section
// knows the opening of the one that follows it.
using Opening = lesson::AfterRows;

// Opens `next` from `pressed`, the button whose right answer leads there.
void openFrom(QWidget *pressed, const Opening &next);
// `next`, with `first` done before it opens.
Opening afterDoing(lesson::Effect first, const Opening &next);

// How wide `text` is drawn in the lesson font, or in `font`.
int textWidth(const QString &text, const QFont &font = lesson::look::lessonFont());
// A drop-down list wide enough for its longest item.
int listWidthFor(const QStringList &items);

// Lays `field` into the run of blanks after `before` in a sentence whose text
// is fixed, narrowing the field where the font's blanks leave less room than
// its width, so that it never covers a letter of the sentence.
void fitInGap(QLabel *sentence, const QString &before, QWidget *field);

// A typed answer of this window: a right one locks the field (read-only)
// before the step's effects run.
void lockedCheck(QAbstractButton *button, QLineEdit *field, const QStringList &accepted,
                 const lesson::WrongAnswer &wrong, lesson::Effect effects);

// A row of a chain of this window: `shown` when it is reached, its field
// taking the focus; a right answer locks the field (read-only) and gives it
// the `done` colour, if one is given.
lesson::CheckedRow lockedRow(QList<QWidget *> shown, QPushButton *check, QLineEdit *field,
                             const QString &accepted, const QColor &done = {});

// A sentence given as an example: red, bold italic, 13 pixels.
lesson::Made<QLabel> exampleSentence(QWidget *page, const char *name, const QString &text);

// "Проверить" and "Надо проверить", the two check captions of the window.
lesson::Made<QPushButton> checkButton(QWidget *page, const char *name);
lesson::Made<QPushButton> mustCheckButton(QWidget *page, const char *name);

} // namespace fullshort
