// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/LessonWindow.h"

namespace ne {
class RulesPage;
class PracticePage;
class TestPage;
} // namespace ne

// Form9: the topic window of НЕ with adjectives. Three pages follow each
// other: the rules, written together and apart, revealed step by step with a
// synonym exercise (Panel1); the practice with twelve drop-down choices and a
// set of sentences to tick (Panel7); the test of four check-box sets ending in
// the OK button (Panel8). Each page is laid over the one before, and each
// later page makes its controls when the pupil reaches it.
class NeWindow : public lesson::LessonWindow
{
    Q_OBJECT

public:
    NeWindow();

    void pageNeedsSize(QSize outerSize) override;

protected:
    void buildForm() override;

private:
    ne::RulesPage *m_rulesPage = nullptr;
    ne::PracticePage *m_practicePage = nullptr;
    ne::TestPage *m_testPage = nullptr;
};
