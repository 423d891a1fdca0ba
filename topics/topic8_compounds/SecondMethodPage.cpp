// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel2, the second method: compounds of subordinate word groups, written as
// one word. It covers the first method when reached. Its examples are prompts
// ending in an arrow, each followed by a field in one column; the first
// compound is given in a label that looks like a filled field.

#include "Pages.h"

#include "Examples.h"
#include "PageLayout.h"
#include "TypedLines.h"
#include "controls/Controls.h"
#include "controls/Placement.h"
#include "steps/Reveal.h"
#include "steps/RevealChain.h"

using namespace Qt::StringLiterals;
using namespace lesson;
using namespace compounds;

namespace compounds {

// A prompt of the second method: a thing described in a phrase, and the
// compound that names it, given for the first prompt, typed for the others.
struct SubordinatePrompt {
    const char *label;
    QStringView text;
    QStringView compound;
    const char *field;  // the given compound's label where there is no field
    const char *button; // nullptr where the compound is given
};

} // namespace compounds

namespace {

constexpr SubordinatePrompt subordinatePrompts[] = {
        {"Label3", u"Человек, который любит трудиться ->", u"трудолюбивый", "Label2", nullptr},
        {"Label5", u"Переезд через железную дорогу ->", u"железнодорожный", "Edit1", "Button14"},
        {"Label4", u"Учитель с громким голосом ->", u"громкоголосый", "Edit2", "Button15"},
        {"Label7", u"Ученик, стремящийся к цели ->", u"целеустремлённый", "Edit3", "Button16"},
        {"Label33", u"Девушка с синими глазами ->", u"синеглазая", "Edit11", "Button17"},
        {"Label34", u"Очки, защищающие от солнца ->", u"солнцезащитные", "Edit12", "Button18"},
        {"Label36", u"Вакцина против гриппа ->", u"противогриппозная", "Edit13", "Button19"},
};

constexpr int firstPromptTop = 136;

} // namespace

namespace compounds {

SecondMethodPage::SecondMethodPage(QWidget *backdrop, const QRect &place)
    : Page(backdrop, "Panel2", {.background = lightGrey})
{
    setGeometry(place);
}

void SecondMethodPage::build()
{
    buildRule();
    m_examples = addExamplesQuestion(this, "Label32", "Button13", "Button21", 106);
    buildPrompts();
    buildTestOffer();
    connectSteps();
}

void SecondMethodPage::buildRule()
{
    QLabel *heading = label(this, "Label23", u"2-ой способ."_s).colour(Qt::red).at(margin, 12);
    QLabel *kind =
            label(this, "Label26", u"Словосочетания подчинительные. "_s).colour(look::fuchsia);
    continueLine(kind, heading);
    label(this, "Label31",
          u"В этом случае слова словосочетания неравноправны (одно зависит от другого), и писать "
          u"их надо слитно."_s)
            .at(margin, 34)
            .wrap(ruleWidth);
    QLabel *joining = label(this, "Label8", u"Соединяются основы при помощи гласных О или Е."_s)
                              .at(margin, 74);
    m_ruleRead = button(this, "Button12", u"Дальше"_s);
    placeAfterText(joining, m_ruleRead, buttonGap);
}

// The prompts in a column, their fields in the next, every field and the
// given compound as wide as the longest answer.
void SecondMethodPage::buildPrompts()
{
    int fieldColumn = 0;
    QStringList answers;
    const QFontMetrics metrics(look::lessonFont());
    for (const SubordinatePrompt &data : subordinatePrompts) {
        fieldColumn = qMax(fieldColumn, margin + metrics.horizontalAdvance(data.text.toString()));
        answers.append(u' ' + data.compound.toString() + u' ');
    }
    fieldColumn += buttonGap;

    for (qsizetype i = 0; i < qsizetype(std::size(subordinatePrompts)); ++i)
        m_prompts.append(buildPrompt(subordinatePrompts[i], firstPromptTop + lineStep * int(i)));

    const int fieldWidth = fieldWidthFor(m_prompts.at(1).field, answers);
    for (const TypedLine &line : std::as_const(m_prompts)) {
        QWidget *field = line.field ? static_cast<QWidget *>(line.field) : line.text.last();
        field->resize(fieldWidth, 21);
        field->move(fieldColumn,
                    line.text.first()->y() + (line.text.first()->height() - field->height()) / 2);
        if (line.check)
            placeRightOf(line.check, field, buttonGap);
    }
}

// A prompt and its field, or for the first the given compound, fuchsia on
// white in a field's frame.
TypedLine SecondMethodPage::buildPrompt(const SubordinatePrompt &data, int top)
{
    TypedLine line;
    line.text = {label(this, data.label, data.text.toString()).at(margin, top).hidden()};
    if (!data.button) {
        QLabel *given = label(this, data.field, u' ' + data.compound.toString() + u' ')
                                .colour(look::fuchsia)
                                .background(Qt::white)
                                .hidden();
        given->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        given->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        line.text.append(given);
        return line;
    }
    line.field = edit(this, data.field, 0).colour(look::fuchsia).hidden();
    line.check = button(this, data.button, u"Проверить"_s).hidden();
    line.answer = data.compound.toString();
    return line;
}

void SecondMethodPage::buildTestOffer()
{
    m_testOffer =
            label(this, "Label37", u"Проверять знания будешь?"_s)
                    .colour(Qt::red)
                    .at(margin, firstPromptTop + lineStep * int(std::size(subordinatePrompts)) + 4)
                    .hidden();
    m_testYes = button(this, "Button20", u"Да"_s).hidden();
    placeAfterText(m_testOffer, m_testYes, buttonGap);
}

// The same steps as on the first page; the first typed prompt waits for a
// click into its field.
void SecondMethodPage::connectSteps()
{
    revealChain(openExamples(m_ruleRead, m_examples, m_prompts.first()), {m_examples.givenRead});
    reveal(m_examples.givenRead, [givenRead = m_examples.givenRead, first = m_prompts.at(1)] {
        hideWithoutPassingFocus({givenRead});
        showLine(first);
    });
    connectTypedLines(m_prompts.mid(1), {m_testOffer, m_testYes});
    reveal(m_testYes, [this] { Q_EMIT finished(); });
}

} // namespace compounds
