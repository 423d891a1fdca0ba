// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The soft kind of declension: "синий" with four nouns, table by table and
// row by row. The field names follow no pattern; they are the lesson's own.

#include "KindLesson.h"

using namespace Qt::StringLiterals;
using lesson::Message;

namespace declension {

namespace {

const QColor darkRed{0xAE, 0x00, 0x00};

} // namespace

const KindData &softKind()
{
    // clang-format off
    static const KindData soft{
        .page = "Panel1",
        .pageWidth = widePageWidth,
        .band = RuleBand{"Label148",
                         u"К мягкой разновидности относятся прилагательные с основой на мягкий "
                         u"согласный\nи окончаниями  -ий, -яя, -ее, -ие."_s,
                         darkRed},
        .style = {darkRed, {.answerColour = lesson::look::maroon}},
        .tables = {{
                {u"(шарф)"_s, u" синий "_s, false, "ComboBox1", u" выбери"_s, u"мужской"_s,
                 Message::AskTheNoun, "Button2", {u"И.п. (шарф)"_s, u"какой         син-ий"_s},
                 {{{u"Р.п. (шарфа)"_s, "Button3", "Edit2", u"какого"_s, "Edit1", u"син-его"_s},
                   {u"Д.п. (шарфу)"_s, "Button4", "Edit3", u"какому"_s, "Edit4", u"син-ему"_s},
                   {u"В.п. (шарф)"_s, "Button5", "Edit6", u"какой"_s, "Edit5", u"син-ий"_s},
                   {u"Т.п. (шарфом)"_s, "Button6", "Edit7", u"каким"_s, "Edit8", u"син-им"_s},
                   {u"П.п. (о шарфе)"_s, "Button7", "Edit9", u"каком"_s, "Edit10", u"син-ем"_s}}},
                 "Button101"},
                {u"(море)"_s, u" синее "_s, false, "ComboBox2", u" выбери"_s, u"средний"_s,
                 Message::AskTheNoun, "Button8", {u"И.п. (море)"_s, u"какое        син-ее"_s},
                 {{{u"Р.п. (моря)"_s, "Button9", "Edit11", u"какого"_s, "Edit12", u"син-его"_s},
                   {u"Д.п. (морю)"_s, "Button10", "Edit14", u"какому"_s, "Edit13", u"син-ему"_s},
                   {u"В.п. (море)"_s, "Button11", "Edit15", u"какое"_s, "Edit16", u"син-ее"_s},
                   {u"Т.п. (морем)"_s, "Button12", "Edit18", u"каким"_s, "Edit17", u"син-им"_s},
                   {u"П.п. (о море)"_s, "Button13", "Edit19", u"каком"_s, "Edit20", u"син-ем"_s}}},
                 "Button102"},
                {u"(лента)"_s, u" синяя "_s, false, "ComboBox3", u" выбери"_s, u"женский"_s,
                 Message::AskTheNoun, "Button20", {u"И.п. (лента)"_s, u"какая        син-яя"_s},
                 {{{u"Р.п. (ленты)"_s, "Button14", "Edit21", u"какой"_s, "Edit22", u"син-ей"_s},
                   {u"Д.п. (ленте)"_s, "Button15", "Edit24", u"какой"_s, "Edit23", u"син-ей"_s},
                   {u"В.п. (ленту)"_s, "Button16", "Edit27", u"какую"_s, "Edit28", u"син-юю"_s},
                   {u"Т.п. (лентой)"_s, "Button17", "Edit38", u"какой"_s, "Edit37", u"син-ей"_s},
                   {u"П.п. (о ленте)"_s, "Button18", "Edit39", u"какой"_s, "Edit40", u"син-ей"_s}}},
                 "Button103"},
                // The plural table alone has its own word for a wrong number.
                {u"(ленты)"_s, u" синие "_s, true, "ComboBox4", u" выбери"_s, u"множественное"_s,
                 Message::AiAiAi, "Button22", {u"И.п. (ленты)"_s, u"какие        син-ие"_s},
                 {{{u"Р.п. (лент)"_s, "Button23", "Edit51", u"каких"_s, "Edit52", u"син-их"_s},
                   {u"Д.п. (лентам)"_s, "Button24", "Edit57", u"каким"_s, "Edit56", u"син-им"_s},
                   {u"В.п. (ленты)"_s, "Button25", "Edit58", u"какие"_s, "Edit55", u"син-ие"_s},
                   {u"Т.п. (лентами)"_s, "Button26", "Edit59", u"какими"_s, "Edit54", u"син-ими"_s},
                   {u"П.п. (о лентах)"_s, "Button27", "Edit60", u"каких"_s, "Edit53", u"син-их"_s}}},
                 "Button104"},
        }},
        .closingLine = "Label110",
        .closingText = u"Относительные прилагательные склоняются так же. Жми ->"_s,
        .ok = "BitBtn1",
    };
    // clang-format on
    return soft;
}

} // namespace declension
