// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeclensionTable.h"

#include "controls/Controls.h"
#include "controls/Placement.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace declension {

namespace {

// Builds one declension exercise: a prompt with the adjective set into its text, a list for gender
// or number, and a CaseTable below. The constructor lays these out from top to bottom, each placed
// from the one above, then hides what is visible and connects the checks. reveal() brings back the
// prompt and the choice; a right choice opens the table, and its last right row shows the next
// button.
const QStringList genders{u"женский"_s, u"средний"_s, u"мужской"_s};
const QStringList numbers{u"единственное"_s, u"множественное"_s};

} // namespace

DeclensionTable::DeclensionTable(QWidget *page, const DeclensionTableData &d,
                                 const TableStyle &style, QPoint at)
{
    // Made before the prompt, because its width decides how wide a gap the prompt's text leaves
    // for it.
    m_adjective =
            label(page, "", d.adjective).colour(Qt::white).background(style.adjectiveBackground);
    const QString start = u"Просклоняй  прилагательное"_s;
    m_prompt = label(page, "",
                     start + gapFor(m_adjective->font(), m_adjective->width()) + d.noun +
                             u", напиши падежный вопрос, выдели окончание."_s)
                       .at(at.x(), at.y())
                       .wrap(size.width());
    placeInGap(m_prompt, start, m_adjective);

    // Read after the wrap, so a prompt that runs to more lines pushes everything below it down.
    const int choiceTop = m_prompt->y() + m_prompt->height() + 6;
    m_choiceLabel = label(
            page, "", d.choice.plural ? u"Число прилагательного "_s : u"Род прилагательного "_s);
    m_list = choice(page, d.choice.list, d.choice.plural ? numbers : genders, d.choice.startText,
                    130)
                     .colour(d.choice.plural ? look::fuchsia : Qt::red);
    m_list->move(at.x() + m_choiceLabel->width(), choiceTop);
    // Its prompt labels it: a name set on an editable list does not reach a screen reader.
    m_choiceLabel->setBuddy(m_list);
    // The label waits for the list's height to be centred on it: 17 pixels beside 25 puts it 4
    // lower.
    m_choiceLabel->move(at.x(), choiceTop + (m_list->height() - m_choiceLabel->height()) / 2);
    m_choiceButton = button(page, d.choice.button, u"Проверить"_s);
    placeRightOf(m_choiceButton, m_list, 8);

    const int rowsTop = choiceTop + m_choiceButton->height() + 4;
    // This object is local, but the lambda below keeps a copy that points to the same widgets.
    const CaseTable rows(page, d.given, d.rows, style.rows, {at.x(), rowsTop});
    m_next = button(page, d.next, u"Дальше"_s).hidden();
    m_next->move(at.x() + size.width() - m_next->width() - 2, rowsTop + rows.height());

    lesson::hide({m_prompt, m_adjective, m_choiceLabel, m_list, m_choiceButton});

    check(m_choiceButton, {{m_list, {d.choice.expected}}}, {.message = d.choice.message},
          [button = m_choiceButton, rows] {
              // The rows appear before the button hides, so that the focus it gives up can move to
              // a visible field.
              rows.revealStart();
              button->hide();
          });
    rows.checkRowByRow({.message = Message::SomethingWrong}, [next = m_next] { next->show(); });
}

void DeclensionTable::reveal() const
{
    show({m_prompt, m_adjective, m_choiceLabel, m_list, m_choiceButton});
}

} // namespace declension
