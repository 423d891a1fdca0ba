#include "CompoundsWindow.h"

#include "CheckStep.h"
#include "Controls.h"
#include "Examples.h"
#include "PageLayout.h"
#include "Reveal.h"
#include "RevealChain.h"

using namespace Qt::StringLiterals;
using namespace lesson;
using namespace compounds;

CompoundsWindow::CompoundsWindow()
    : LessonWindow("Form10", u"Словообразование прилагательных с помощью сложения основ"_s,
                   look::window)
{
    setOuterSize({736, 578});
    recentre();
}

void CompoundsWindow::buildForm()
{
    m_backdrop = panel(this, "Panel1", look::maroon, Bevel::Lowered, Bevel::None)
                         .at(12, 12)
                         .size(697, 513);
    label(m_backdrop, "Label1",
          u"Прилагательные можно образовать путём сложения основ,\n"
          u"из словосочетания получается сложное слово."_s)
            .font(13)
            .colour(Qt::white)
            .at(margin, 8);

    // The three pages lie one over another; each later one covers the one before.
    const QRect pages{10, 48, 677, 455};
    buildFirstMethod(pages);
    buildSecondMethod(pages);
    buildTest(pages);

    connectFirstMethod();
    connectSecondMethod();
    connectTest();
}

// Two questions to the examples, then lines б) to з) typed one by one.
void CompoundsWindow::connectFirstMethod()
{
    const TypedLine &given = m_coordinateLines.first();
    const TypedLine &first = m_coordinateLines.at(1);
    revealChain({{m_button9, [this] { m_label6->show(); }},
                 {m_button1,
                  [this, given] {
                      m_label6->setText(toTheExamples.toString());
                      showLine(given);
                  }},
                 {m_button10,
                  [first] {
                      showLine(first);
                      focus(first.field);
                  }}},
                {});
    connectTypedLines(m_coordinateLines.mid(1), {m_label35, m_button11});
    reveal(m_button11, [this] {
        m_secondMethod->show();
        cover(m_firstMethod);
    });
}

// The same on the second page; its first typed prompt waits for a click
// into its field.
void CompoundsWindow::connectSecondMethod()
{
    const TypedLine &given = m_subordinatePrompts.first();
    revealChain({{m_button12, [this] { m_label32->show(); }},
                 {m_button13,
                  [this, given] {
                      m_label32->setText(toTheExamples.toString());
                      showLine(given);
                  }}},
                {m_button21});
    reveal(m_button21, [this, first = m_subordinatePrompts.at(1)] {
        hideWithoutPassingFocus({m_button21});
        showLine(first);
    });
    connectTypedLines(m_subordinatePrompts.mid(1), {m_label37, m_button20});
    reveal(m_button20, [this] {
        m_test->show();
        cover(m_secondMethod);
    });
}

// The ten lists judged in order; the first one that is wrong ends the check.
void CompoundsWindow::connectTest()
{
    check(m_button22, m_testAnswers,
          {.message = Message::SomethingWrong,
           .reaction = Reaction::PictureBox,
           .picture = m_teasing},
          [this] {
              // The OK button is there to take the focus from the check as it hides.
              lesson::show({m_label48, m_bitBtn1});
              m_button22->hide();
          });
    finishTopicWith(m_bitBtn1);
}
