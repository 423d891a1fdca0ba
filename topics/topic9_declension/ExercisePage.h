// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LessonPage.h"

namespace lesson {
class OkButton;
}

namespace declension {

// The closing exercise: the adjectives of a passage about a swan put into
// their forms, then, once that is right, the endings of a verse about two
// rams on a bridge.
class ExercisePage : public LessonPage
{
    Q_OBJECT

public:
    explicit ExercisePage(QWidget *window);

protected:
    void build() override;

private:
    lesson::OkButton *m_ok;
};

} // namespace declension
