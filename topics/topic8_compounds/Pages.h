// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TypedLines.h"
#include "steps/CheckStep.h"
#include "steps/Page.h"

class QGroupBox;
class QLabel;
class QPushButton;

class QRect;

// The three pages of the compounds window, one over another on the maroon
// backdrop. Each makes its controls and steps when first shown and tells
// its window by signal when the pupil is done with it.
namespace lesson {
class OkButton;
}

namespace compounds {

struct SubordinatePrompt;

// Panel3, the first method (FirstMethodPage.cpp): compounds of coordinate
// word groups, written with a hyphen.
class FirstMethodPage : public lesson::Page
{
    Q_OBJECT

public:
    FirstMethodPage(QWidget *backdrop, const QRect &place);

protected:
    void build() override;

private:
    void buildRule();
    void buildLines();
    TypedLine buildLine(qsizetype i, const QStringList &answers);
    void buildClosing();
    void connectSteps();

    QPushButton *m_ruleRead = nullptr;
    ExamplesQuestion m_examples{};
    QList<TypedLine> m_lines;
    QLabel *m_more = nullptr;
    QPushButton *m_done = nullptr;
};

// Panel2, the second method (SecondMethodPage.cpp): compounds of subordinate
// word groups, written as one word.
class SecondMethodPage : public lesson::Page
{
    Q_OBJECT

public:
    SecondMethodPage(QWidget *backdrop, const QRect &place);

protected:
    void build() override;

private:
    void buildRule();
    void buildPrompts();
    TypedLine buildPrompt(const SubordinatePrompt &data, int top);
    void buildTestOffer();
    void connectSteps();

    QPushButton *m_ruleRead = nullptr;
    ExamplesQuestion m_examples{};
    QList<TypedLine> m_prompts;
    QLabel *m_testOffer = nullptr;
    QPushButton *m_testYes = nullptr;
};

// Panel4, the test of ten drop-down lists judged together (TestPage.cpp).
class TestPage : public lesson::Page
{
    Q_OBJECT

public:
    TestPage(QWidget *backdrop, const QRect &place);

protected:
    void build() override;

private:
    int buildRules();
    QGroupBox *buildWordsBox(int top);
    void buildVerdict(int top);
    void connectSteps();

    QWidget *m_teasing;              // Panel8, shown while a warning is open
    QList<lesson::Answer> m_answers; // the lists in the order they are judged
    QPushButton *m_check = nullptr;
    QLabel *m_verdict = nullptr;
    lesson::OkButton *m_ok = nullptr;
};

} // namespace compounds
