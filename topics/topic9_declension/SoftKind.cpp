// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The soft kind of declension: "синий" with four nouns, table by table and
// row by row. The field names follow no pattern; they are the lesson's own.

#include "KindLesson.h"

using namespace Qt::StringLiterals;
using lesson::Message;

namespace declension {

namespace {

// Used twice below, as the last value of the rule band and as the first of the style, so a change
// recolours both together. The answers don't follow it, since their colour is
// lesson::look::maroon. The unnamed namespace keeps the name local to this source file.
const QColor darkRed{0xAE, 0x00, 0x00};

} // namespace

const KindData &softKind()
{
    // clang-format off
    static const KindData soft{
        .page = "Panel1",
        .pageWidth = widePageWidth,
        .band = RuleBand{.name = "Label148",
                         .text = u"К мягкой разновидности относятся прилагательные с основой "
                                 u"на мягкий согласный\nи окончаниями  -ий, -яя, -ее, -ие."_s,
                         .background = darkRed},
        .style = {.adjectiveBackground = darkRed, .rows = {.answerColour = lesson::look::maroon}},
        .tables = {{
                {.noun = u"(шарф)"_s, .adjective = u" синий "_s,
                 .choice = {.list = "ComboBox1", .startText = u" выбери"_s, .expected = u"мужской"_s,
                           .message = Message::AskTheNoun, .button = "Button2"},
                 .given = {.rowLabel = u"И.п. (шарф)"_s, .answer = u"какой         син-ий"_s},
                 // case, its button, the question field and question, the form field and form
                 .rows = {{
                         {u"Р.п. (шарфа)"_s, "Button3", "Edit2", u"какого"_s, "Edit1", u"син-его"_s},
                         {u"Д.п. (шарфу)"_s, "Button4", "Edit3", u"какому"_s, "Edit4", u"син-ему"_s},
                         {u"В.п. (шарф)"_s, "Button5", "Edit6", u"какой"_s, "Edit5", u"син-ий"_s},
                         {u"Т.п. (шарфом)"_s, "Button6", "Edit7", u"каким"_s, "Edit8", u"син-им"_s},
                         {u"П.п. (о шарфе)"_s, "Button7", "Edit9", u"каком"_s, "Edit10", u"син-ем"_s},
                 }},
                 .next = "Button101"},
                {.noun = u"(море)"_s, .adjective = u" синее "_s,
                 .choice = {.list = "ComboBox2", .startText = u" выбери"_s, .expected = u"средний"_s,
                           .message = Message::AskTheNoun, .button = "Button8"},
                 .given = {.rowLabel = u"И.п. (море)"_s, .answer = u"какое        син-ее"_s},
                 // case, its button, the question field and question, the form field and form
                 .rows = {{
                         {u"Р.п. (моря)"_s, "Button9", "Edit11", u"какого"_s, "Edit12", u"син-его"_s},
                         {u"Д.п. (морю)"_s, "Button10", "Edit14", u"какому"_s, "Edit13", u"син-ему"_s},
                         {u"В.п. (море)"_s, "Button11", "Edit15", u"какое"_s, "Edit16", u"син-ее"_s},
                         {u"Т.п. (морем)"_s, "Button12", "Edit18", u"каким"_s, "Edit17", u"син-им"_s},
                         {u"П.п. (о море)"_s, "Button13", "Edit19", u"каком"_s, "Edit20", u"син-ем"_s},
                 }},
                 .next = "Button102"},
                {.noun = u"(лента)"_s, .adjective = u" синяя "_s,
                 .choice = {.list = "ComboBox3", .startText = u" выбери"_s, .expected = u"женский"_s,
                           .message = Message::AskTheNoun, .button = "Button20"},
                 .given = {.rowLabel = u"И.п. (лента)"_s, .answer = u"какая        син-яя"_s},
                 // case, its button, the question field and question, the form field and form
                 .rows = {{
                         {u"Р.п. (ленты)"_s, "Button14", "Edit21", u"какой"_s, "Edit22", u"син-ей"_s},
                         {u"Д.п. (ленте)"_s, "Button15", "Edit24", u"какой"_s, "Edit23", u"син-ей"_s},
                         {u"В.п. (ленту)"_s, "Button16", "Edit27", u"какую"_s, "Edit28", u"син-юю"_s},
                         {u"Т.п. (лентой)"_s, "Button17", "Edit38", u"какой"_s, "Edit37", u"син-ей"_s},
                         {u"П.п. (о ленте)"_s, "Button18", "Edit39", u"какой"_s, "Edit40", u"син-ей"_s},
                 }},
                 .next = "Button103"},
                // The plural table alone has its own word for a wrong number.
                {.noun = u"(ленты)"_s, .adjective = u" синие "_s,
                 .choice = {.list = "ComboBox4", .startText = u" выбери"_s, .expected = u"множественное"_s,
                           .message = Message::AiAiAi, .button = "Button22", .plural = true},
                 .given = {.rowLabel = u"И.п. (ленты)"_s, .answer = u"какие        син-ие"_s},
                 // case, its button, the question field and question, the form field and form
                 .rows = {{
                         {u"Р.п. (лент)"_s, "Button23", "Edit51", u"каких"_s, "Edit52", u"син-их"_s},
                         {u"Д.п. (лентам)"_s, "Button24", "Edit57", u"каким"_s, "Edit56", u"син-им"_s},
                         {u"В.п. (ленты)"_s, "Button25", "Edit58", u"какие"_s, "Edit55", u"син-ие"_s},
                         {u"Т.п. (лентами)"_s, "Button26", "Edit59", u"какими"_s, "Edit54", u"син-ими"_s},
                         {u"П.п. (о лентах)"_s, "Button27", "Edit60", u"каких"_s, "Edit53", u"син-их"_s},
                 }},
                 .next = "Button104"},
        }},
        .closingLine = "Label110",
        .closingText = u"Относительные прилагательные склоняются так же. Жми ->"_s,
        .ok = "BitBtn1",
    };
    // clang-format on
    return soft;
}

} // namespace declension
