// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace lesson {
class Page;
}

// The three lesson pages of the full and short adjectives window, each made
// by its own file and built when the pupil first reaches it. Each says by
// Page::finished when the pupil is done with it; the window opens the next.
namespace fullshort {

// Panel1: the adjectives of four sentences written out in the full form and
// without their endings, then the endings counted on examples: two or three
// letters in the full form, none or one in the short form. Its last "Да"
// finishes it (EndingsPage.cpp).
lesson::Page *makeEndingsPage(QWidget *window);

// Panel3: the questions the short adjectives answer, the one question named
// for all four, their class picked from a list, their role as the predicate,
// and the fable lines whose predicate is a short adjective. Its last "Да"
// finishes it (QuestionsPage.cpp).
lesson::Page *makeQuestionsPage(QWidget *window);

// Panel7, the last page: a relative adjective has no short form (the only
// right answer is to write nothing), possessive ones have it, and short
// adjectives never end in a soft sign after a sibilant; the words without it
// are ticked, the two nouns among them picked out and named. Its final OK
// button finishes it, and the topic (SoftSignPage.cpp).
lesson::Page *makeSoftSignPage(QWidget *window);

} // namespace fullshort
