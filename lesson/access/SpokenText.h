// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLabel;
class QWidget;

// The words a screen reader is given for what a sighted pupil reads as one
// (see controls/ReadTogether.h): a sentence with its words in place, a
// field named by its own part of its sentence, a caption with its lines.
namespace lesson::access {

// `line` as a pupil reads it: the words and field texts laid into it in
// their places, a word laid over another in the other's place.
QString spokenLine(const QLabel *line);

// Whether `label` is read as part of another line or caption, never alone.
bool readWithAnother(const QLabel *label);

// The part of its sentence that names `control` laid into it, with the
// other words and the fixed texts in place: the whole line when it is the
// line's one field; otherwise the sentence it stands in, or the one just
// before it when it follows a finished one. Empty if it lies in none.
QString partNaming(const QWidget *control);

// The caption of a check box or a group box, read on into its lines.
QString wholeCaption(const QWidget *captioned);

} // namespace lesson::access
