// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hard kind of declension, stems on a hard consonant and on Ц: four
// words, table by table and row by row.

#include "KindLesson.h"

using namespace Qt::StringLiterals;
using lesson::Message;

namespace declension {

namespace {

const QColor brightGreen{0x00, 0xB7, 0x00};

} // namespace

const KindData &hardKind()
{
    // clang-format off
    static const KindData hard{
        .page = "Panel8",
        .pageWidth = widePageWidth,
        .band = RuleBand{"Label78",
                         u"К твёрдой разновидности относятся прилагательные с основой на твёрдый "
                         u"согласный\nи на  Ц."_s,
                         lesson::look::green},
        .question = "Label114",
        .questionText = u"К примерам обратимся?"_s,
        .questionYes = "Button44",
        .style = {brightGreen, {.answerColour = lesson::look::green}},
        .tables = {{
                {u"(стол)"_s, u" новый "_s, false, "ComboBox5", u" выбери"_s, u"мужской"_s,
                 Message::AskTheNoun, "Button45", {u"И.п. (стол)"_s, u"какой          нов-ый"_s},
                 {{{u"Р.п. (стола)"_s, "Button46", "Edit71", u"какого"_s, "Edit72", u"нов-ого"_s},
                   {u"Д.п. (столу)"_s, "Button47", "Edit76", u"какому"_s, "Edit77", u"нов-ому"_s},
                   {u"В.п. (стол)"_s, "Button48", "Edit75", u"какой"_s, "Edit78", u"нов-ый"_s},
                   {u"Т.п. (столом)"_s, "Button49", "Edit74", u"каким"_s, "Edit79", u"нов-ым"_s},
                   {u"П.п. (о столе)"_s, "Button50", "Edit73", u"каком"_s, "Edit80", u"нов-ом"_s}}},
                 "Button97"},
                {u"(шуба)"_s, u" куцая "_s, false, "ComboBox6", u" выбери"_s, u"женский"_s,
                 Message::AskTheNoun, "Button51", {u"И.п. (шуба)"_s, u"какая         куц-ая"_s},
                 {{{u"Р.п. (шубы)"_s, "Button52", "Edit85", u"какой"_s, "Edit86", u"куц-ей"_s},
                   {u"Д.п. (шубе)"_s, "Button53", "Edit84", u"какой"_s, "Edit87", u"куц-ей"_s},
                   {u"В.п. (шубу)"_s, "Button54", "Edit83", u"какую"_s, "Edit88", u"куц-ую"_s},
                   {u"Т.п. (шубой)"_s, "Button55", "Edit82", u"какой"_s, "Edit89", u"куц-ей"_s},
                   {u"П.п. (о шубе)"_s, "Button56", "Edit81", u"какой"_s, "Edit90", u"куц-ей"_s}}},
                 "Button98"},
                {u"(небо)"_s, u" голубое "_s, false, "ComboBox7", u" выбери"_s, u"средний"_s,
                 Message::AskTheNoun, "Button57", {u"И.п. (небо)"_s, u"какое         голуб-ое"_s},
                 {{{u"Р.п. (неба)"_s, "Button58", "Edit95", u"какого"_s, "Edit96", u"голуб-ого"_s},
                   {u"Д.п. (небу)"_s, "Button59", "Edit94", u"какому"_s, "Edit97", u"голуб-ому"_s},
                   {u"В.п. (небо)"_s, "Button60", "Edit93", u"какое"_s, "Edit98", u"голуб-ое"_s},
                   {u"Т.п. (небом)"_s, "Button61", "Edit92", u"каким"_s, "Edit99", u"голуб-ым"_s},
                   {u"П.п. (о небе)"_s, "Button62", "Edit91", u"каком"_s, "Edit100", u"голуб-ом"_s}}},
                 "Button99"},
                {u"(рамы)"_s, u" оконные "_s, true, "ComboBox8", u"       выбери"_s,
                 u"множественное"_s, Message::AskTheNoun, "Button63",
                 {u"И.п. (рамы)"_s, u"какие        оконн-ые"_s},
                 {{{u"Р.п. (рам)"_s, "Button64", "Edit101", u"каких"_s, "Edit110", u"оконн-ых"_s},
                   {u"Д.п. (рамам)"_s, "Button65", "Edit102", u"каким"_s, "Edit109", u"оконн-ым"_s},
                   {u"В.п. (рамы)"_s, "Button66", "Edit103", u"какие"_s, "Edit108", u"оконн-ые"_s},
                   {u"Т.п. (рамами)"_s, "Button67", "Edit104", u"какими"_s, "Edit107", u"оконн-ыми"_s},
                   {u"П.п. (о рамах)"_s, "Button68", "Edit105", u"каких"_s, "Edit106", u"оконн-ых"_s}}},
                 "Button100"},
        }},
        .closingLine = "Label147",
        .closingText = u"С твёрдой разновидностью склонения закончили.  Жми ->"_s,
        .ok = "BitBtn3",
    };
    // clang-format on
    return hard;
}

} // namespace declension
