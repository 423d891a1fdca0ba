// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DefinitionPage.h"

#include "Layout.h"
#include "controls/Controls.h"
#include "controls/PraiseFrame.h"
#include "controls/TeasingFrame.h"
#include "steps/DefinitionCheck.h"
#include "steps/Reveal.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace classes {

// Builds a definition page in two stages. The constructor makes just the OK button, sets the
// geometry and registers that button with finishOn; build later adds the fields, buttons and
// pictures and passes them to install, which ties them into one check. The names and texts are
// kept as references and read again in build, so the objects passed in must outlive the page.
DefinitionPage::DefinitionPage(QWidget *window, QWidget *subLesson, const DefinitionNames &names,
                               const DefinitionTexts &texts, bool giveUpClears)
    : Page(window, names.panel, {.background = look::maroon}), m_subLesson(subLesson),
      m_names(names), m_texts(texts), m_giveUpClears(giveUpClears),
      m_ok(okButton(this, names.ok).hidden())
{
    setGeometry(texts.geometry);
    finishOn(m_ok);
}

// Gives nullptr until build has run, because the field is created there.
QWidget *DefinitionPage::firstControl() const
{
    return m_first;
}

void DefinitionPage::build()
{
    const DefinitionNames &n = m_names;
    const DefinitionTexts &t = m_texts;
    // The margin counts on both sides, so a page 500 wide would get fields of 460.
    constexpr int margin = 20;
    const int fieldWidth = t.geometry.width() - 2 * margin;

    // The rows hang from this value: the question at 160, the fields at 188 and 216, the buttons
    // at 250 and the praise line at 284.
    constexpr int firstTop = 188;
    QLabel *question =
            label(this, n.question, t.question).at(margin, firstTop - 28).colour(Qt::white);

    // The praise takes the question's place above the fields.
    QWidget *fireworksFrame = praiseFrame(this, n.fireworksFrame, n.fireworks).at(margin, 12);
    QWidget *teasing = picture(this, n.picture, u"teasing_boy.png"_s)
                               .size(teasingCartoonSize.width(), teasingCartoonSize.height())
                               .at(t.geometry.width() - teasingCartoonSize.width() - 12, 12)
                               .hidden();

    m_first = edit(this, n.first, fieldWidth).at(margin, firstTop);
    // The limit is skipped for 0 because setMaxLength(0) would let nothing be typed.
    if (t.firstMaxLength > 0)
        m_first->setMaxLength(t.firstMaxLength);
    QLineEdit *second = edit(this, n.second, fieldWidth).at(margin, firstTop + 28);
    QPushButton *check = button(this, n.check, u"Проверить"_s).at(margin, firstTop + 62);
    QPushButton *giveUp = button(this, n.giveUp, u"Сдаюсь"_s);
    placeRightOf(giveUp, check, 8);

    QLabel *praiseLine = label(this, n.praiseLine, u"Отлично! Прочитай ещё раз. Щёлкни ->"_s)
                                 .font(13)
                                 .colour(Qt::yellow)
                                 .at(margin, firstTop + 96)
                                 .hidden();
    // The OK button exists since the constructor but gets its place here, as it depends on the
    // praise line.
    placeRightOf(m_ok, praiseLine);

    install({.first = m_first,
             .firstAccepted = t.first,
             .second = second,
             .secondAccepted = {t.second},
             .checkButton = check,
             .giveUpButton = giveUp,
             .prompt = question,
             .wrongPicture = teasing,
             .praiseFrame = fireworksFrame,
             .praiseLine = praiseLine,
             .okButton = m_ok,
             .clearsOnWrong = false,
             .readOnlyWhenRight = true});
    // An empty list leaves what the pupil has typed in the fields.
    giveUpToTheory(giveUp, this, m_subLesson,
                   m_giveUpClears ? QList<QWidget *>{m_first, second} : QList<QWidget *>{});
}

} // namespace classes
