// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Every text a warning box can show. The trailing blanks are part of the texts.
namespace lesson {

// Laid out as a table, one row a line.

// clang-format off
enum class Message {
    SomethingWrong,        // "Что-то не так!   "
    RememberTheRule,       // "Вспомни правило!   "
    AskTheNoun,            // "Задай вопрос к существительному!   " (caption "Ошибка")
    NobodySaysSo,          // "Так не говорят!   "
    QuestionMarkForgotten, // "Что-то не так! Вопросительный знак ставишь?  "
    SomethingWrongShort,   // "Что-то не так!  " (two blanks)
    WhichQuestion,         // "На какой вопрос отвечает?   "
    SomethingSomewhere,    // "Что-то, где-то не так!   "
    ThinkAgain,            // "А если подумать?!   "
    MistakesRepeat,        // "Были ошибки. Повтори работу!   "
    DontHurry,             // "Не спеши!!   "
    OnceMore,              // "Ещё разок!   "
    FullStopForgotten,     // "Не торопись! Точку в конце предложения ставишь?  "
    CountOnFingers,        // "Что-то не так! А ну-ка, на пальцах!  "
    IsThatAnAdjective,     // "Это прилагательное?!   "
    CatThere,              // "Там кошка!   "
    BetterChoiceExists,    // "Есть вариант получше!   "
    WhatAHorror,           // "Это что за ужас?!   "
    NotAlike,              // "Нет. Не похоже.   "
    WhereAreYouLooking,    // "Куда смотришь?   "
    YouCalled,             // "Вызывали?       " (seven blanks)
    RememberTheRuleTypo,   // "Вспомние правило!   " (written so in the lesson)
    AiAiAi,                // "Ай-ай-ай!   " (caption "Ошибка")
    WowRight,              // "Ух, ты!  Верно!   " (praise)
};
// clang-format on

QString messageText(Message message);
QString messageCaption(Message message);

} // namespace lesson
