// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DefinitionPage.h"

#include "controls/Controls.h"
#include "controls/Placement.h"
#include "controls/PraiseFrame.h"
#include "steps/DefinitionCheck.h"
#include "steps/Reveal.h"

using namespace Qt::StringLiterals;
using namespace lesson;

// Lays out the page for writing the definition in two fields and hands its controls to the shared
// check. The constructor only places the page and keeps the theory panel; build() makes the
// controls, then wires giving up back to that panel and the OK to finished().
DefinitionPage::DefinitionPage(QWidget *window, QWidget *theory)
    : Page(window, "Panel2", {.background = look::maroon}), m_theory(theory)
{
    setGeometry(68, 153, 601, 323);
}

void DefinitionPage::build()
{
    QLabel *prompt = label(this, "Label30",
                           u"Какая часть речи называется прилагательным? Напиши, потом проверим."_s)
                             .at(20, 186)
                             .colour(Qt::white);
    // The accepted first half has 65 characters, so the limit of 75 leaves ten to spare.
    QLineEdit *firstHalf = edit(this, "Edit14", 486).at(20, 208).maxLength(75);
    QLineEdit *secondHalf = edit(this, "Edit15", 455).at(20, 236);
    QPushButton *check = button(this, "Button24", u"Проверить"_s).at(20, 274);
    QPushButton *giveUp = button(this, "Button25", u"Сдаюсь!"_s).at(104, 274);

    LessonPanel *praiseFrame = lesson::praiseFrame(this, "Panel3", "Image2").at(12, 12);
    // Ends at 452 + 137 = 589, which leaves 12 pixels to the right edge of the 601-pixel page.
    Picture *teasing =
            picture(this, "Image1", u"teasing_boy.png"_s).at(452, 12).size(137, 141).hidden();
    QLabel *praise = label(this, "Label31", u"Отлично! Прочитай ещё раз. Щёлкни ->"_s)
                             .font(13)
                             .colour(Qt::yellow)
                             .at(20, 278)
                             .hidden();
    OkButton *ok = okButton(this, "BitBtn1").hidden();
    // Comes after the praise line has its font and text, on which its width depends.
    placeAfterText(praise, ok, 12);

    // Only the second half has two accepted forms, as the two questions may come in either order.
    install(DefinitionCheck{
            .first = firstHalf,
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
    giveUpToTheory(giveUp, this, m_theory, {firstHalf, secondHalf});
    connect(ok, &QAbstractButton::clicked, this, &DefinitionPage::finished);
}
