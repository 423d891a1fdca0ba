// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;

namespace classes {

// The opening step of every sub-lesson: "do you remember what an adjective
// is?" The pupil writes topic 1's definition in two halves, or asks to look
// at topic 1 again ("Нет", "Сдаюсь"), which the sub-lesson passes on.
struct RecapNames {
    const char *question;
    const char *prompt;
    const char *yes;
    const char *no;
    const char *first;
    const char *second;
    const char *check;
    const char *giveUp;
    const char *next;
};

struct RecapStep {
    QLabel *question;
    QLabel *prompt;
    QAbstractButton *yes;
    QAbstractButton *no;
    QLineEdit *first;
    QLineEdit *second;
    QAbstractButton *check;
    QAbstractButton *giveUp;
    QAbstractButton *next; // "Дальше": the sub-lesson's own content starts here
};

// Builds the step at the top of `page` and wires it. A wrong definition shows
// `wrongPicture` during the warning and, if `clearsOnWrong`, empties both fields.
RecapStep addRecapStep(QWidget *page, const RecapNames &names, QWidget *wrongPicture,
                       bool clearsOnWrong);

} // namespace classes
