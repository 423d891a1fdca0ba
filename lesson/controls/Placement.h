// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class QFont;
class QLabel;
class QWidget;

// Laying controls into and beside sentences: a sentence is one label, and a
// field, a button or a highlighted word is laid into a gap of blanks left in
// its text, after its last character or beside it, all from the font's
// metrics, so that the arrangement holds with any font.
namespace lesson {

// Enough blanks for a control `width` pixels wide in `font`, with one blank to
// spare on each side.
QString gapFor(const QFont &font, int width);

// Lays `overlay` into the gap of blanks that follows the first occurrence of
// `before` in the sentence, one blank in unless that would cover the text
// after the gap, and centred on that line of text.
void placeInGap(QLabel *sentence, const QString &before, QWidget *overlay);

// Lays `overlay` `spacing` pixels after the sentence's last character, centred
// on its last line of text.
void placeAfterText(QLabel *sentence, QWidget *overlay, int spacing);

// Lays `word` over the widest run of blanks in `sentence`, centred in it.
void placeInWidestGap(QLabel *sentence, QWidget *word);

// Continues a sentence on the line of `previous`: `next` starts where the
// text of `previous` ends, after one blank unless that text ends in one. If
// `previous` is laid into a sentence, `next` is read there after it.
void continueLine(QLabel *next, const QLabel *previous);

// Narrows a one-line label just enough that its last word wraps alone onto a
// second line, where the sentence's next part can be laid over it.
void wrapLastWord(QLabel *sentence);

// The top at which `widget` stands centred on the line of `anchor`.
int centredOn(const QWidget *anchor, const QWidget *widget);

// Moves `widget` to the right of `anchor`, `gap` pixels away, its vertical
// centre on the anchor's.
void placeRightOf(QWidget *widget, const QWidget *anchor, int gap = 12);

// Moves `widget` to the right of where `text` would end if it stood in
// `label` (for buttons that must clear a label's longest text).
void placeRightOfText(QWidget *widget, const QLabel *label, const QString &text, int gap = 12);

// The width a field needs to show the longest of `texts` whole.
int fieldWidthFor(const QWidget *field, const QStringList &texts);

} // namespace lesson
