#pragma once

#include "Effects.h"

class QWidget;

namespace fullshort {

// Panel3: the questions the short adjectives answer, the one question named
// for all four, their class picked from a list, their role as the predicate,
// and the fable lines whose predicate is a short adjective. Built hidden; its
// last "Да" runs `onContinue`, which lays the next page over it.
struct QuestionsPanel {
    QWidget *panel;
    QWidget *firstField; // where the pupil starts
};

QuestionsPanel buildQuestionsPanel(QWidget *window, lesson::Effect onContinue);

} // namespace fullshort
