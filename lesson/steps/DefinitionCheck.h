// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace lesson {

// The closing exercise of a definition on its maroon panel: the definition in
// two halves, the first advancing the focus to the second once complete.
struct DefinitionCheck {
    QLineEdit *first;
    QString firstAccepted;
    QLineEdit *second;
    QStringList secondAccepted;
    bool secondShownOnAdvance = false;

    QAbstractButton *checkButton;
    QAbstractButton *giveUpButton; // its give-up effects are the window's own
    QWidget *prompt;
    QWidget *wrongPicture;
    QWidget *praiseFrame; // the fireworks
    QWidget *praiseLine;  // "Отлично! Прочитай ещё раз. Щёлкни ->"
    QWidget *okButton;

    bool clearsOnWrong = true; // otherwise the texts stay for correcting
    bool readOnlyWhenRight = false;
};

void install(const DefinitionCheck &definition);

} // namespace lesson
