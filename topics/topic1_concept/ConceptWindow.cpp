// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConceptWindow.h"

#include "DefinitionPage.h"
#include "controls/Controls.h"
#include "steps/Effects.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace {

// The instruction to write the list backwards: hidden, shown, hidden, shown.
constexpr int blinkChanges = 4;
constexpr std::chrono::milliseconds blinkInterval{500};

} // namespace

ConceptWindow::ConceptWindow() : LessonWindow("Form2", u"Понятие о прилагательном"_s, look::window)
{
    setOuterSize({745, 662});
    recentre();
    m_blink.setInterval(blinkInterval);
    connect(&m_blink, &QTimer::timeout, this, &ConceptWindow::blinkListInstruction);
}

void ConceptWindow::buildForm()
{
    buildQuestionsPanel();
    // The page is small: made with the form, so that every control of the
    // window exists from its first showing.
    m_definitionPage = new DefinitionPage(this, m_lessonPanel);
    m_definitionPage->ensureBuilt();
    connect(m_definitionPage, &DefinitionPage::finished, this, &LessonWindow::topicFinished);

    // The pupil starts in the first answer field.
    m_rows.front().field->setFocus(Qt::OtherFocusReason);
}

void ConceptWindow::writeListBackwards()
{
    // Black on black: the answers cannot be copied while the list is written backwards.
    for (const QuestionRow &row : m_rows)
        look::setBackground(row.field, Qt::black);
    clearField(m_listField);
    handOn(m_recited, m_listField, {m_backwardCheck});
    lesson::hide({m_recitePrompt});
    look::setTextColour(m_listInstruction, Qt::blue);
    m_listInstruction->setText(u"Выпиши вопросы в обратном порядке."_s);
    m_listInstruction->adjustSize();

    // The new instruction blinks twice and stays. The blink runs on the
    // window's timer: the pupil may type and check meanwhile, and the steps
    // act as they would after it, since none of them touches the instruction.
    m_blinksLeft = blinkChanges;
    m_blink.start();
}

void ConceptWindow::blinkListInstruction()
{
    m_listInstruction->setVisible(m_listInstruction->isHidden());
    if (--m_blinksLeft == 0)
        m_blink.stop();
}
