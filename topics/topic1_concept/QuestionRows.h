// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steps/Messages.h"

#include <QStringView>

// The eight sentences of the question steps, in lesson order: rows 1 to 4 on
// the left ask about a feature of the object, rows 5 to 8 on the right about
// whom it belongs to.
namespace notion {

struct QuestionRowData {
    const char *sentenceName;
    const char *fieldName;
    const char *buttonName;
    const char *answerName; // the adjective highlighted at the end
    QStringView noun;
    QStringView adjective;
    QStringView question; // the accepted answer
    lesson::Message wrong;
};

inline constexpr QuestionRowData questionRows[8] = {
        {"Label3", "Edit1", "Button1", "Label32", u"1. Городок", u"снежный", u"какой?",
         lesson::Message::DontHurry},
        {"Label4", "Edit2", "Button2", "Label33", u"2. Собака", u"кусачая", u"какая?",
         lesson::Message::SomethingWrong},
        {"Label5", "Edit3", "Button3", "Label34", u"3. Солнышко", u"ясное", u"какое?",
         lesson::Message::SomethingWrong},
        {"Label6", "Edit4", "Button4", "Label35", u"4. Деревья", u"высокие", u"какие?",
         lesson::Message::SomethingWrong},
        {"Label7", "Edit5", "Button5", "Label36", u"5. Хвост", u"лисий", u"чей?",
         lesson::Message::SomethingWrong},
        {"Label8", "Edit6", "Button6", "Label37", u"6. Шляпа", u"мамина", u"чья?",
         lesson::Message::SomethingWrong},
        {"Label9", "Edit7", "Button7", "Label38", u"7. Пальто", u"папино", u"чьё?",
         lesson::Message::SomethingWrong},
        {"Label10", "Edit8", "Button8", "Label39", u"8. Сети", u"рыбачьи", u"чьи?",
         lesson::Message::SomethingWrong},
};

inline constexpr int rowsPerColumn = 4;

} // namespace notion
