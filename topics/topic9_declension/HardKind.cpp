// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hard kind of declension, stems on a hard consonant and on Ц: four
// words, table by table and row by row.

#include "KindLesson.h"

using namespace Qt::StringLiterals;
using lesson::Message;

namespace declension {

namespace {

// Supplies the wording, widget names and expected answers of one sub-lesson as a single constant
// KindData, with no behaviour of its own. DeclensionWindow hands the result of hardKind() to a
// KindLesson, whose build() makes the band, the opening question, the closing line and OK from it
// and passes each of the four table entries to a DeclensionTable. The tables are opened in the
// order they stand here, each by the "next" button of the one before. In each table the nominative
// is the given row, so the five rows after it hold the remaining cases.
const QColor brightGreen{0x00, 0xB7, 0x00};

} // namespace

// The data is a function-local static, built on the first call and kept until the program ends,
// because KindLesson stores only a reference to it. Entries are matched to members by position
// within a row: "Edit71" expects "какого" and "Edit72" expects "нов-ого". The field numbers follow
// no steady order (the next row has 76 and 77, the one after it 75 and 78), so copy them rather
// than count on. The accusative repeats the nominative for стол, небо and рамы, while шуба has its
// own "куц-ую". Stems on Ц take "-ей" here, not "-ой". Only the last table sets plural, as its
// choice is a number.
const KindData &hardKind()
{
    // clang-format off
    static const KindData hard{
        .page = "Panel8",
        .pageWidth = widePageWidth,
        .band = RuleBand{.name = "Label78",
                         .text = u"К твёрдой разновидности относятся прилагательные с основой "
                                 u"на твёрдый согласный\nи на  Ц."_s,
                         .background = lesson::look::green},
        .question = "Label114",
        .questionText = u"К примерам обратимся?"_s,
        .questionYes = "Button44",
        .style = {.adjectiveBackground = brightGreen, .rows = {.answerColour = lesson::look::green}},
        .tables = {{
                {.noun = u"(стол)"_s, .adjective = u" новый "_s,
                 .choice = {.list = "ComboBox5", .startText = u" выбери"_s, .expected = u"мужской"_s,
                           .message = Message::AskTheNoun, .button = "Button45"},
                 .given = {.rowLabel = u"И.п. (стол)"_s, .answer = u"какой          нов-ый"_s},
                 // case, its button, the question field and question, the form field and form
                 .rows = {{
                         {u"Р.п. (стола)"_s, "Button46", "Edit71", u"какого"_s, "Edit72", u"нов-ого"_s},
                         {u"Д.п. (столу)"_s, "Button47", "Edit76", u"какому"_s, "Edit77", u"нов-ому"_s},
                         {u"В.п. (стол)"_s, "Button48", "Edit75", u"какой"_s, "Edit78", u"нов-ый"_s},
                         {u"Т.п. (столом)"_s, "Button49", "Edit74", u"каким"_s, "Edit79", u"нов-ым"_s},
                         {u"П.п. (о столе)"_s, "Button50", "Edit73", u"каком"_s, "Edit80", u"нов-ом"_s},
                 }},
                 .next = "Button97"},
                {.noun = u"(шуба)"_s, .adjective = u" куцая "_s,
                 .choice = {.list = "ComboBox6", .startText = u" выбери"_s, .expected = u"женский"_s,
                           .message = Message::AskTheNoun, .button = "Button51"},
                 .given = {.rowLabel = u"И.п. (шуба)"_s, .answer = u"какая         куц-ая"_s},
                 // case, its button, the question field and question, the form field and form
                 .rows = {{
                         {u"Р.п. (шубы)"_s, "Button52", "Edit85", u"какой"_s, "Edit86", u"куц-ей"_s},
                         {u"Д.п. (шубе)"_s, "Button53", "Edit84", u"какой"_s, "Edit87", u"куц-ей"_s},
                         {u"В.п. (шубу)"_s, "Button54", "Edit83", u"какую"_s, "Edit88", u"куц-ую"_s},
                         {u"Т.п. (шубой)"_s, "Button55", "Edit82", u"какой"_s, "Edit89", u"куц-ей"_s},
                         {u"П.п. (о шубе)"_s, "Button56", "Edit81", u"какой"_s, "Edit90", u"куц-ей"_s},
                 }},
                 .next = "Button98"},
                {.noun = u"(небо)"_s, .adjective = u" голубое "_s,
                 .choice = {.list = "ComboBox7", .startText = u" выбери"_s, .expected = u"средний"_s,
                           .message = Message::AskTheNoun, .button = "Button57"},
                 .given = {.rowLabel = u"И.п. (небо)"_s, .answer = u"какое         голуб-ое"_s},
                 // case, its button, the question field and question, the form field and form
                 .rows = {{
                         {u"Р.п. (неба)"_s, "Button58", "Edit95", u"какого"_s, "Edit96", u"голуб-ого"_s},
                         {u"Д.п. (небу)"_s, "Button59", "Edit94", u"какому"_s, "Edit97", u"голуб-ому"_s},
                         {u"В.п. (небо)"_s, "Button60", "Edit93", u"какое"_s, "Edit98", u"голуб-ое"_s},
                         {u"Т.п. (небом)"_s, "Button61", "Edit92", u"каким"_s, "Edit99", u"голуб-ым"_s},
                         {u"П.п. (о небе)"_s, "Button62", "Edit91", u"каком"_s, "Edit100", u"голуб-ом"_s},
                 }},
                 .next = "Button99"},
                {.noun = u"(рамы)"_s, .adjective = u" оконные "_s,
                 .choice = {.list = "ComboBox8", .startText = u"       выбери"_s, .expected = u"множественное"_s,
                           .message = Message::AskTheNoun, .button = "Button63", .plural = true},
                 .given = {.rowLabel = u"И.п. (рамы)"_s, .answer = u"какие        оконн-ые"_s},
                 // case, its button, the question field and question, the form field and form
                 .rows = {{
                         {u"Р.п. (рам)"_s, "Button64", "Edit101", u"каких"_s, "Edit110", u"оконн-ых"_s},
                         {u"Д.п. (рамам)"_s, "Button65", "Edit102", u"каким"_s, "Edit109", u"оконн-ым"_s},
                         {u"В.п. (рамы)"_s, "Button66", "Edit103", u"какие"_s, "Edit108", u"оконн-ые"_s},
                         {u"Т.п. (рамами)"_s, "Button67", "Edit104", u"какими"_s, "Edit107", u"оконн-ыми"_s},
                         {u"П.п. (о рамах)"_s, "Button68", "Edit105", u"каких"_s, "Edit106", u"оконн-ых"_s},
                 }},
                 .next = "Button100"},
        }},
        .closingLine = "Label147",
        .closingText = u"С твёрдой разновидностью склонения закончили.  Жми ->"_s,
        .ok = "BitBtn3",
    };
    // clang-format on
    return hard;
}

} // namespace declension
