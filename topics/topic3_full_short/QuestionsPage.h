// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steps/Page.h"

namespace fullshort {

// Panel3: the questions the short adjectives answer, the one question named
// for all four, their class picked from a list, their role as the predicate,
// and the fable lines whose predicate is a short adjective. Its last "Да"
// leads on to the page laid over it.
class QuestionsPage : public lesson::Page
{
    Q_OBJECT

public:
    explicit QuestionsPage(QWidget *window);

    QWidget *firstControl() const override { return m_firstField; }

protected:
    void build() override;

private:
    QWidget *m_firstField = nullptr; // where the pupil starts
};

} // namespace fullshort
