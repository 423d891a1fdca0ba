// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Stems on a sibilant and on г, к, х: four words, table by table and row
// by row.

#include "KindLesson.h"

using namespace Qt::StringLiterals;
using lesson::Message;

namespace declension {

namespace {

// Supplies the words, widget names and expected answers for four declension tables, one each for
// the masculine, neuter, feminine and plural. It is data only: sibilantKind() returns a single
// constant record and makes no widget. Each table gives the noun and adjective, the choice of
// gender or number with its expected answer, the finished nominative row, five rows to be filled
// from genitive to prepositional, and the name of its next button. The record ends with the
// closing line and the name of the OK button.
const QColor brightGreen{0x00, 0xB7, 0x00};

} // namespace

// The record is built on the first call and lives until the program ends, so the returned
// reference stays valid and later calls return the same object. The designated initialisers must
// keep the order in which the members are declared; those left out, such as the band, or plural in
// the first three tables, take their defaults. Field names cannot be derived from the row: the
// neuter questions run down from Edit125 to Edit121 while the forms run up from Edit126 to
// Edit130. The accusative repeats the nominative in every table but the feminine, which has
// "узк-ую" against "узк-ая".
const KindData &sibilantKind()
{
    // clang-format off
    static const KindData sibilant{
        .page = "Panel9",
        .pageWidth = pageGeometry.width(),
        .style = {.adjectiveBackground = brightGreen, .rows = {.answerColour = lesson::look::green}},
        .tables = {{
                {.noun = u"(дом)"_s, .adjective = u" большой "_s,
                 .choice = {.list = "ComboBox9", .startText = u" выбери"_s, .expected = u"мужской"_s,
                           .message = Message::AskTheNoun, .button = "Button89"},
                 .given = {.rowLabel = u"И.п. (дом)"_s, .answer = u"какой          больш-ой"_s},
                 // case, its button, the question field and question, the form field and form
                 .rows = {{
                         {u"Р.п. (дома)"_s, "Button69", "Edit111", u"какого"_s, "Edit112", u"больш-ого"_s},
                         {u"Д.п. (дому)"_s, "Button70", "Edit113", u"какому"_s, "Edit114", u"больш-ому"_s},
                         {u"В.п. (дом)"_s, "Button71", "Edit115", u"какой"_s, "Edit116", u"больш-ой"_s},
                         {u"Т.п. (домом)"_s, "Button72", "Edit117", u"каким"_s, "Edit118", u"больш-им"_s},
                         {u"П.п. (о доме)"_s, "Button73", "Edit119", u"каком"_s, "Edit120", u"больш-ом"_s},
                 }},
                 .next = "Button93"},
                {.noun = u"(правило)"_s, .adjective = u" строгое "_s,
                 .choice = {.list = "ComboBox10", .startText = u" выбери"_s, .expected = u"средний"_s,
                           .message = Message::AskTheNoun, .button = "Button90"},
                 .given = {.rowLabel = u"И.п. (правило)"_s, .answer = u"какое        строг-ое"_s},
                 // case, its button, the question field and question, the form field and form
                 .rows = {{
                         {u"Р.п. (правила)"_s, "Button74", "Edit125", u"какого"_s, "Edit126", u"строг-ого"_s},
                         {u"Д.п. (правилу)"_s, "Button75", "Edit124", u"какому"_s, "Edit127", u"строг-ому"_s},
                         {u"В.п. (правило)"_s, "Button76", "Edit123", u"какое"_s, "Edit128", u"строг-ое"_s},
                         {u"Т.п. (правилом)"_s, "Button77", "Edit122", u"каким"_s, "Edit129", u"строг-им"_s},
                         {u"П.п. (о правиле)"_s, "Button78", "Edit121", u"каком"_s, "Edit130", u"строг-ом"_s},
                 }},
                 .next = "Button94"},
                {.noun = u"(тропа)"_s, .adjective = u" узкая "_s,
                 .choice = {.list = "ComboBox11", .startText = u" выбери"_s, .expected = u"женский"_s,
                           .message = Message::AskTheNoun, .button = "Button91"},
                 .given = {.rowLabel = u"И.п. (тропа)"_s, .answer = u"какая          узк-ая"_s},
                 // case, its button, the question field and question, the form field and form
                 .rows = {{
                         {u"Р.п. (тропы)"_s, "Button79", "Edit140", u"какой"_s, "Edit131", u"узк-ой"_s},
                         {u"Д.п. (тропе)"_s, "Button80", "Edit139", u"какой"_s, "Edit132", u"узк-ой"_s},
                         {u"В.п. (тропу)"_s, "Button81", "Edit138", u"какую"_s, "Edit133", u"узк-ую"_s},
                         {u"Т.п. (тропой)"_s, "Button82", "Edit137", u"какой"_s, "Edit134", u"узк-ой"_s},
                         {u"П.п. (о тропе)"_s, "Button83", "Edit136", u"какой"_s, "Edit135", u"узк-ой"_s},
                 }},
                 .next = "Button95"},
                {.noun = u"(листья)"_s, .adjective = u" сухие "_s,
                 .choice = {.list = "ComboBox12", .startText = u"       выбери"_s, .expected = u"множественное"_s,
                           .message = Message::AskTheNoun, .button = "Button92", .plural = true},
                 .given = {.rowLabel = u"И.п. (листья)"_s, .answer = u"какие        сух-ие"_s},
                 // case, its button, the question field and question, the form field and form
                 .rows = {{
                         {u"Р.п. (листьев)"_s, "Button84", "Edit150", u"каких"_s, "Edit141", u"сух-их"_s},
                         {u"Д.п. (листьям)"_s, "Button85", "Edit149", u"каким"_s, "Edit142", u"сух-им"_s},
                         {u"В.п. (листья)"_s, "Button86", "Edit148", u"какие"_s, "Edit143", u"сух-ие"_s},
                         {u"Т.п. (листьями)"_s, "Button87", "Edit147", u"какими"_s, "Edit144", u"сух-ими"_s},
                         {u"П.п. (о листьях)"_s, "Button88", "Edit146", u"каких"_s, "Edit145", u"сух-их"_s},
                 }},
                 .next = "Button96"},
        }},
        .closingLine = "Label185",
        .closingText = u"С этой разновидностью склонения закончили.  Жми ->"_s,
        .ok = "BitBtn4",
    };
    // clang-format on
    return sibilant;
}

} // namespace declension
