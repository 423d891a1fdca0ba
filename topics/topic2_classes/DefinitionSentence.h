// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace classes {

// The qualitative and relative definitions as their lesson pages show them:
// one sentence over three lines, its parts in their own colours, and for the
// relative class a "не" laid into the gap left for it.
struct DefinitionSentenceNames {
    const char *subject; // "Качественными " (red)
    const char *body; // "называются прилагательные, которые отвечают на вопрос ... и"
    const char *question;  // "какой?" (green)
    const char *features;  // "и обозначают признак предмета," (blue)
    const char *condition; // "который может быть в предмете в" (fuchsia)
    const char *degree;    // "сравнительной степени." (fuchsia)
    const char *negation = nullptr; // "не", for the class without a comparative degree
};

struct DefinitionSentence {
    QLabel *subject;
    QLabel *body;
    QLabel *question;
    QLabel *features;
    QLabel *condition;
    QLabel *degree;
    QLabel *negation; // nullptr without
};

// The sentence on `page` under the recap, hidden; `subject` names the class.
DefinitionSentence addDefinitionSentence(QWidget *page, const QString &subject,
                                         const DefinitionSentenceNames &names);

} // namespace classes
