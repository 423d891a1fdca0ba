// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LessonPage.h"

namespace lesson {
class OkButton;
}

namespace declension {

// The possessive adjectives: on the first page "лисий" and "мамин" declined
// case by case, each followed by ticking the cases with the short form; on
// the second page, in its maroon frame, the old forms and a set expression
// declined in the old manner, all cases at once.
class PossessiveLesson : public LessonPage
{
    Q_OBJECT

public:
    explicit PossessiveLesson(QWidget *window);

    // The second page's frame, hidden with the first page when the lesson closes.
    QWidget *oldFormsPage() const { return m_oldFormsFrame; }

protected:
    void build() override;

private:
    void buildOldForms();

    lesson::LessonPanel *m_oldFormsFrame;
    lesson::LessonPanel *m_oldForms;
    lesson::OkButton *m_ok;
};

} // namespace declension
