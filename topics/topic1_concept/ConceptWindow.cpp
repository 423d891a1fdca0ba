#include "ConceptWindow.h"

#include "AutoAdvance.h"
#include "CheckStep.h"
#include "Controls.h"
#include "Pause.h"
#include "QuestionRows.h"
#include "Reveal.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace {

const QString namedQuestions = u"какой?, чей?"_s;
const QString namedQuestionsSwapped = u"чей?, какой?"_s;

} // namespace

ConceptWindow::ConceptWindow() : LessonWindow("Form2", u"Понятие о прилагательном"_s, look::window)
{
    setOuterSize({745, 662});
    recentre();
}

void ConceptWindow::buildForm()
{
    buildQuestionsPanel();
    buildDefinitionPanel();

    connectQuestionSteps();
    connectListSteps();
    connectRuleSteps();
    connectDefinitionSteps();

    // The pupil starts in the first answer field.
    m_rows.front().field->setFocus(Qt::OtherFocusReason);
}

// Q1 to Q8: the question of each sentence's adjective, one row after another.
void ConceptWindow::connectQuestionSteps()
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const QuestionRow &row = m_rows[i];
        const topic1::QuestionRowData &data = topic1::questionRows[i];
        const bool last = i + 1 == m_rows.size();

        const Effect nextRow = [this, i] {
            const QuestionRow &next = m_rows[i + 1];
            lesson::show({next.sentence, next.field});
            focus(next.field);
            lesson::show({next.check});
            lesson::hide({m_rows[i].check});
        };
        const Effect theList = [this] {
            lesson::show({m_label11, m_label13, m_label27});
            lesson::hide({m_label2, m_label12});
            lesson::show({m_edit9});
            focus(m_edit9);
            lesson::show({m_button9});
            lesson::hide({m_rows.back().check});
        };
        check(row.check, {{row.field, {data.question.toString()}}},
              {.message = data.wrong, .reaction = Reaction::BoxClearRefocus},
              last ? theList : nextRow);
    }
}

// L1, the list in lesson order; M, recited with eyes closed; L2, written
// backwards with the answers blacked out.
void ConceptWindow::connectListSteps()
{
    check(m_button9, {{m_edit9, {u"какой?, какая?, какое?, какие?, чей?, чья?, чьё?, чьи?"_s}}},
          {.message = Message::QuestionMarkForgotten}, [this] {
              lesson::show({m_label14, m_button10});
              lesson::hide({m_button9});
          });

    connect(m_button10, &QPushButton::clicked, this, &ConceptWindow::button10Click);

    check(m_button11, {{m_edit9, {u"чьи?, чьё?, чья?, чей?, какие?, какое?, какая?, какой?"_s}}},
          {.message = Message::SomethingWrong}, [this] {
              lesson::show({m_label15, m_label16, m_label17, m_label18, m_button12});
              lesson::hide({m_button11});
              for (const QuestionRow &row : m_rows)
                  look::setBackground(row.field, row.fieldColour);
              for (const QuestionRow &row : m_rows)
                  row.answer->show();
          });
}

void ConceptWindow::button10Click()
{
    lesson::hide({m_label14, m_button10});
    lesson::show({m_button11});
    // Black on black: the answers cannot be copied while the list is written backwards.
    for (const QuestionRow &row : m_rows)
        look::setBackground(row.field, Qt::black);
    clearField(m_edit9);
    focus(m_edit9);
    look::setTextColour(m_label11, Qt::blue);
    m_label11->setText(u"Выпиши вопросы в обратном порядке."_s);
    m_label11->adjustSize();

    // The new instruction blinks twice and stays. What the pupil types or
    // clicks meanwhile is handled at the next point, in order.
    for (const bool visible : {false, true, false, true}) {
        pauseThenHandleEvents(500);
        m_label11->setVisible(visible);
    }
    pauseThenHandleEvents(500);
}

// N, the rule read; C, how many questions; T, the two that are named.
void ConceptWindow::connectRuleSteps()
{
    reveal(m_button12, [this] {
        lesson::show({m_label20, m_edit10});
        focus(m_edit10);
        lesson::show({m_button20});
        lesson::hide({m_button12});
    });

    check(m_button20, {{m_edit10, {u"8"_s}}},
          {.message = Message::OnceMore, .reaction = Reaction::BoxClearRefocus}, [this] {
              lesson::show({m_label21, m_label22, m_edit11});
              focus(m_edit11);
              lesson::hide({m_button20});
              lesson::show({m_button21});
          });

    check(m_button21,
          {{m_edit11,
            {namedQuestions, namedQuestionsSwapped, u"Какой?, чей?"_s, u"Чей?, какой?"_s}}},
          {.message = Message::SomethingWrong}, [this] {
              lesson::show(
                      {m_label19, m_label23, m_label24, m_label25, m_label28, m_label29, m_edit12});
              focus(m_edit12);
              lesson::show({m_edit13});
              lesson::hide({m_button21});
              lesson::show({m_button22});
          });
}

// D, the definition completed; Y, off to write it from memory.
void ConceptWindow::connectDefinitionSteps()
{
    autoAdvance(m_edit12, int(namedQuestions.size()), m_edit13);

    check(m_button22,
          {{m_edit12, {namedQuestions, namedQuestionsSwapped}},
           {m_edit13, {u"признак предмета или принадлежность."_s}}},
          {.message = Message::FullStopForgotten}, [this] {
              lesson::show({m_label26});
              lesson::hide({m_button22});
              lesson::show({m_button23});
              // The focus follows to "Да", rather than to the first field.
              focus(m_button23);
          });

    reveal(m_button23, [this] {
        lesson::hide({m_panel1});
        lesson::show({m_panel2});
        focus(m_edit14);
    });
}
