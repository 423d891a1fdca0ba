// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SubLesson.h"

#include "Layout.h"
#include "controls/Controls.h"
#include "controls/TeasingFrame.h"
#include "steps/Effects.h"
#include "steps/Reveal.h"
#include "steps/RevealChain.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace classes {

// The definition page is created together with the sub-lesson, and its finished signal is passed
// on as this page's own. The base class is initialised before m_row, so it takes the name from the
// parameter.
SubLesson::SubLesson(QWidget *window, const FrameRow &row)
    : Page(window, row.page), m_row(row),
      m_definition(new DefinitionPage(window, this, row.definitionNames, row.definition,
                                      row.definitionGiveUpClears))
{
    setGeometry(pageGeometry);
    // The sub-lesson is done when its definition is.
    connect(m_definition, &Page::finished, this, &Page::finished);
}

// The order matters: the recap needs the wrong-answer picture, and buildLesson() may use both, as
// openAfterRecap() does with the recap's next button.
void SubLesson::build()
{
    constexpr QSize frame{174, 169};
    m_wrongPicture = teasingFrame(this, m_row.wrongPicture, m_row.wrongPictureImage, frame,
                                  {.background = look::window})
                             .at(pageGeometry.width() - frame.width() - 8, 8);
    m_recap = addRecapStep(this, m_row.recap, m_wrongPicture, m_row.recapClearsOnWrong);
    for (QAbstractButton *review : {m_recap.no, m_recap.giveUp})
        connect(review, &QAbstractButton::clicked, this, &SubLesson::reviewRequested);
    buildLesson();
}

void SubLesson::openAfterRecap(const QList<QWidget *> &opening, QAbstractButton *yes) const
{
    // The list is captured by value because the click comes long after the caller's temporary list
    // has gone.
    revealChain({{m_recap.next, [opening] { lesson::show(opening); }}}, {yes});
}

void SubLesson::offerDefinition(QAbstractButton *yes)
{
    reveal(yes, [this] { lesson::open(m_definition, Opening::Replacing, this); });
}

} // namespace classes
