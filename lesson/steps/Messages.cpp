// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps/Messages.h"

using namespace Qt::StringLiterals;

namespace lesson {

namespace {

// Holds the fixed wording of the warning boxes and answers two questions about a Message: its text
// and its caption. Both public functions go through entry(), which scans one constant table, so
// text and caption come from the same row.
struct Entry {
    Message message;
    // Views a string literal, which lives as long as the program, so the table owns and copies no
    // text.
    QStringView text;
    bool error; // caption "Ошибка" instead of "Внимание"
};

// Lookup goes by the message field, so rows may stand in any order, but each enumerator needs one;
// of two rows for the same message, only the first would be found.
constexpr Entry entries[] = {
        {Message::SomethingWrong, u"Что-то не так!   ", false},
        {Message::RememberTheRule, u"Вспомни правило!   ", false},
        {Message::AskTheNoun, u"Задай вопрос к существительному!   ", true},
        {Message::NobodySaysSo, u"Так не говорят!   ", false},
        {Message::QuestionMarkForgotten, u"Что-то не так! Вопросительный знак ставишь?  ", false},
        {Message::SomethingWrongShort, u"Что-то не так!  ", false},
        {Message::WhichQuestion, u"На какой вопрос отвечает?   ", false},
        {Message::SomethingSomewhere, u"Что-то, где-то не так!   ", false},
        {Message::ThinkAgain, u"А если подумать?!   ", false},
        {Message::MistakesRepeat, u"Были ошибки. Повтори работу!   ", false},
        {Message::DontHurry, u"Не спеши!!   ", false},
        {Message::OnceMore, u"Ещё разок!   ", false},
        {Message::FullStopForgotten, u"Не торопись! Точку в конце предложения ставишь?  ", false},
        {Message::CountOnFingers, u"Что-то не так! А ну-ка, на пальцах!  ", false},
        {Message::IsThatAnAdjective, u"Это прилагательное?!   ", false},
        {Message::CatThere, u"Там кошка!   ", false},
        {Message::BetterChoiceExists, u"Есть вариант получше!   ", false},
        {Message::WhatAHorror, u"Это что за ужас?!   ", false},
        {Message::NotAlike, u"Нет. Не похоже.   ", false},
        {Message::WhereAreYouLooking, u"Куда смотришь?   ", false},
        {Message::YouCalled, u"Вызывали?       ", false},
        {Message::RememberTheRuleTypo, u"Вспомние правило!   ", false},
        {Message::AiAiAi, u"Ай-ай-ай!   ", true},
        {Message::WowRight, u"Ух, ты!  Верно!   ", false},
};

const Entry &entry(Message message)
{
    for (const Entry &e : entries) {
        if (e.message == message)
            return e;
    }
    // Reached only if a Message has no row. Q_UNREACHABLE() is a promise to the compiler, not an
    // error path: a new enumerator without a row means undefined behaviour in a release build.
    Q_UNREACHABLE();
}

} // namespace

QString messageText(Message message)
{
    // toString() makes a QString with its own copy of the characters.
    return entry(message).text.toString();
}

QString messageCaption(Message message)
{
    return entry(message).error ? u"Ошибка"_s : u"Внимание"_s;
}

} // namespace lesson
