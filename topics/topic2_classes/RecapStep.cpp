// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecapStep.h"

#include "Layout.h"
#include "controls/Controls.h"
#include "steps/AutoAdvance.h"
#include "steps/CheckStep.h"
#include "steps/Reveal.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace classes {

namespace {

// The exact text the first field must hold. Its length also goes to autoAdvance(), so rewording it
// moves that limit too.
const QString firstHalf = u"Прилагательным называется часть речи, которая отвечает на вопросы"_s;
// The two question words may come in either order, so "чей?, какой?" is as right as "какой?,
// чей?"; the rest must match.
const QStringList secondHalves = {
        u"какой?, чей? и обозначает признак предмета или принадлежность."_s,
        u"чей?, какой? и обозначает признак предмета или принадлежность."_s,
};

// Where the two fields stand once the definition is right: in the question's place.
constexpr int firstTopWhenRight = 24;
constexpr int secondTopWhenRight = 56;

} // namespace

RecapStep addRecapStep(QWidget *page, const RecapNames &n, QWidget *wrongPicture,
                       bool clearsOnWrong)
{
    RecapStep r{};
    r.question = label(page, n.question, u"Помнишь, что называется прилагательным?"_s).at(16, 28);
    r.yes = button(page, n.yes, u"Да"_s).replyTo(r.question);
    placeRightOf(r.yes, r.question, 16);
    r.no = button(page, n.no, u"Нет"_s).replyTo(r.question);
    placeRightOf(r.no, r.yes, 8);

    r.prompt = label(page, n.prompt, u"Пиши..."_s).at(16, 52).colour(Qt::red).hidden();
    r.first = edit(page, n.first, 0).at(16, 70).hidden();
    r.second = edit(page, n.second, 0).at(16, 98).hidden();
    // Measured over all three accepted strings, so both fields get one width, whichever wording
    // the pupil picks.
    const int width = fieldWidthFor(r.first, QStringList{firstHalf} + secondHalves);
    r.first->resize(width, r.first->height());
    r.second->resize(width, r.second->height());
    r.check = button(page, n.check, u"Проверить"_s).hidden();
    placeRightOf(r.check, r.second);
    r.giveUp = button(page, n.giveUp, u"Сдаюсь"_s).hidden();
    placeRightOf(r.giveUp, r.check, 8);
    r.next = button(page, n.next, u"Дальше"_s).hidden();
    // Lines up with the second field's final row, not its present one: 56 - 2 = 54, while the
    // field still stands at 98.
    r.next->move(r.check->x(), secondTopWhenRight - 2);

    // The struct holds only pointers and is captured by value, because the click comes after this
    // function's local `r` is gone.
    reveal(r.yes, [r] {
        handOn(r.yes, r.first, {r.prompt, r.second, r.check, r.giveUp});
        hide({r.no});
    });
    autoAdvance(r.first, int(firstHalf.size()), r.second);
    check(r.check, {{r.first, {firstHalf}}, {r.second, secondHalves}},
          {.message = Message::SomethingWrong,
           .reaction =
                   clearsOnWrong ? Reaction::PictureBoxClearRefocus : Reaction::PictureBoxRefocus,
           .picture = wrongPicture},
          [r] {
              for (QLineEdit *field : {r.first, r.second}) {
                  look::setBackground(field, look::window);
                  field->setReadOnly(true);
              }
              // The question at 28 and the prompt at 52 must go before the fields move up to 24
              // and 56, where they would cover each other.
              hide({r.question, r.prompt, r.check, r.giveUp});
              r.first->move(r.first->x(), firstTopWhenRight);
              r.second->move(r.second->x(), secondTopWhenRight);
              show({r.next});
          });
    return r;
}

} // namespace classes
