// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

class QLabel;
class QWidget;

// What a sighted pupil reads as one, though it is made of several widgets:
// the words and fields laid into a sentence, the second line of a caption,
// the caption over a column or a table's cells. The builders and the layout
// say it here; a screen reader is given it as one text (lesson/access).
namespace lesson {

// A word, field or control laid into `sentence`, at the character `index`
// of its text (a gap of blanks, a word it covers, or the text's end).
// placeOver says it by itself; a control set beside the sentence's start
// says it here with index 0.
void readInSentence(QLabel *sentence, qsizetype index, QWidget *control);

// `next` continues the line of `previous`: laid into the sentence `previous`
// is laid into, if any, right after it.
void readOnAfter(QWidget *next, const QWidget *previous);

struct LaidIn {
    QWidget *control;
    qsizetype index;
};
// What is laid into `sentence`, in the order of its text.
QList<LaidIn> laidInto(const QLabel *sentence);
// The sentence `control` is laid into, if any.
QLabel *sentenceOf(const QWidget *control);

// `line` continues the caption of `captioned` (a check box, a group): the
// caption reads on into it.
void continueCaption(QWidget *captioned, QLabel *line);
// The lines continuing the caption of `captioned`, top to bottom.
QList<QLabel *> captionLinesOf(const QWidget *captioned);
// Whether `line` continues another widget's caption.
bool continuesCaption(const QLabel *line);

// `beside` stand to the right of the lines of `rows`, each on one of them
// or wrapped over several (examples one under another: "твёрдый ->" with
// "твёрже" on its line): each line of `rows` is read with what stands on
// it, row by row, never column by column.
void readBesideLines(QLabel *rows, const QList<QLabel *> &beside);
// What stands beside the lines of `rows`, as said by readBesideLines.
QList<QLabel *> besideLinesOf(const QLabel *rows);
// Whether `label` stands beside the lines of another label.
bool standsBesideLines(const QLabel *label);

// Each of `members` lies under `caption` (a column's heading), which its
// name carries before its own words.
void captionColumn(const QString &caption, const QList<QWidget *> &members);
QString columnCaptionOf(const QWidget *member);

// A table cell is named by its row's and its column's headings.
void captionCell(QWidget *cell, const QLabel *row, const QLabel *column);

} // namespace lesson
