// Panel2, the maroon panel on which the pupil writes the whole definition
// from memory. Its check is the shared definition exercise; giving up goes
// back to the lesson panel, where the completed definition can be reread.

#include "ConceptWindow.h"

#include "Controls.h"
#include "DefinitionCheck.h"
#include "Placement.h"
#include "Reveal.h"

using namespace Qt::StringLiterals;
using namespace lesson;

// Builds the panel's controls hidden or visible as the exercise starts, then wires them. The
// lesson panel must exist before this runs, since giving up is given `m_lessonPanel` by value.
void ConceptWindow::buildDefinitionPanel()
{
    m_definitionPanel = panel(this, "Panel2", look::maroon).at(68, 153).size(601, 323).hidden();
    LessonPanel *page = m_definitionPanel;

    QLabel *prompt = label(page, "Label30",
                           u"Какая часть речи называется прилагательным? Напиши, потом проверим."_s)
                             .at(20, 186)
                             .colour(Qt::white);
    // The field is limited to 75 characters, and the accepted first half takes 65 of them, so a
    // complete answer fits with ten to spare.
    m_memoryFirstHalf = edit(page, "Edit14", 486).at(20, 208).maxLength(75);
    QLineEdit *secondHalf = edit(page, "Edit15", 455).at(20, 236);
    QPushButton *check = button(page, "Button24", u"Проверить"_s).at(20, 274);
    QPushButton *giveUp = button(page, "Button25", u"Сдаюсь!"_s).at(104, 274);

    LessonPanel *praiseFrame =
            panel(page, "Panel3", look::infoTip).at(12, 12).size(424, 163).hidden();
    picture(praiseFrame, "Image2", u"fireworks.jpg"_s).at(13, 11).size(397, 141);
    Picture *teasing =
            picture(page, "Image1", u"teasing_boy.png"_s).at(452, 12).size(137, 141).hidden();
    // The praise starts at nearly the same spot as the check button, (20, 278) against (20, 274),
    // so it stays hidden while the pupil is still answering.
    QLabel *praise = label(page, "Label31", u"Отлично! Прочитай ещё раз. Щёлкни ->"_s)
                             .font(13)
                             .colour(Qt::yellow)
                             .at(20, 278)
                             .hidden();
    OkButton *ok = okButton(page, "BitBtn1").hidden();
    placeAfterText(praise, ok, 12);

    // The exercise receives every control it works on by pointer, so this comes after all of them
    // are made. Both orders of the two questions are accepted in the second half.
    install(DefinitionCheck{
            .first = m_memoryFirstHalf,
            .firstAccepted = u"Прилагательным называется часть речи, которая отвечает на вопросы"_s,
            .second = secondHalf,
            .secondAccepted = {u"чей?, какой? и обозначает признак предмета или принадлежность."_s,
                               u"какой?, чей? и обозначает признак предмета или принадлежность."_s},
            .checkButton = check,
            .giveUpButton = giveUp,
            .prompt = prompt,
            .wrongPicture = teasing,
            .praiseFrame = praiseFrame,
            .praiseLine = praise,
            .okButton = ok,
    });
    // Both halves are passed along with the way back, so the step covers the whole answer and not
    // just one field.
    giveUpToTheory(giveUp, m_definitionPanel, m_lessonPanel, {m_memoryFirstHalf, secondHalf});
    finishTopicWith(ok);
}
