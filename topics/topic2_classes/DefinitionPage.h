// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steps/Page.h"

#include <QRect>
#include <QString>

class QLineEdit;

namespace lesson {
class OkButton;
} // namespace lesson

namespace classes {

// The closing step of a sub-lesson: on a maroon page in the enlarged window
// the pupil writes the class's definition in two halves.
struct DefinitionNames {
    const char *panel;
    const char *question;
    const char *first;
    const char *second;
    const char *check;
    const char *giveUp;
    const char *picture; // the teasing cartoon, shown during a warning
    const char *fireworksFrame;
    const char *fireworks;
    const char *praiseLine;
    const char *ok; // back to the hub
};

struct DefinitionTexts {
    QRect geometry;
    QString question;
    QString first;
    QString second;
    int firstMaxLength = 0; // 0: no limit
};

// Made hidden, over the window, with its OK button; the rest the first time
// it is shown. Its "Сдаюсь" goes back to `subLesson`, emptying both fields if
// `giveUpClears`.
class DefinitionPage : public lesson::Page
{
    Q_OBJECT

public:
    DefinitionPage(QWidget *window, QWidget *subLesson, const DefinitionNames &names,
                   const DefinitionTexts &texts, bool giveUpClears);

    QWidget *firstControl() const override;

protected:
    void build() override;

private:
    QWidget *m_subLesson;
    const DefinitionNames &m_names;
    const DefinitionTexts &m_texts;
    bool m_giveUpClears;
    lesson::OkButton *m_ok;
    QLineEdit *m_first = nullptr;
};

} // namespace classes
