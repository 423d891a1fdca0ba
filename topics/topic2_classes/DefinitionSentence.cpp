// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DefinitionSentence.h"

#include "controls/Controls.h"
#include "controls/Placement.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace classes {

// Composes the definition from separate labels, each placed by the one before it, so the calls
// must keep their order. Only the subject has fixed coordinates, and moving it carries the rest
// along.
DefinitionSentence addDefinitionSentence(QWidget *page, const QString &subject,
                                         const DefinitionSentenceNames &n)
{
    // The empty braces set the pointers to null, so negation stays null when no name is given for
    // it.
    DefinitionSentence s{};
    s.subject = label(page, n.subject, subject).at(16, 90).colour(Qt::red).hidden();
    s.body = label(page, n.body,
                   u"называются  прилагательные,  которые отвечают на вопрос               и"_s)
                     .hidden();
    continueLine(s.body, s.subject);
    // The second line begins on the "и" that the first line wraps onto it.
    wrapLastWord(s.body);
    // The body also has double blanks between words, so the widest gap is the one meant for this
    // word.
    s.question = label(page, n.question, u"какой?"_s).colour(look::green).hidden();
    placeInWidestGap(s.body, s.question);
    s.features = label(page, n.features, u"и обозначают признак предмета,"_s)
                         .colour(Qt::blue)
                         .background(look::infoTip)
                         .hidden();
    // The last character of the body is the "и" already wrapped onto the second line. The features
    // text starts with the same letter and covers it.
    placeOver(s.body, s.body->text().size() - 1, s.features);
    s.condition = label(page, n.condition,
                        n.negation ? u"который      может быть в предмете в"_s
                                   : u"который может быть в предмете в"_s)
                          .colour(look::fuchsia)
                          .hidden();
    continueLine(s.condition, s.features);
    if (n.negation) {
        s.negation = label(page, n.negation, u"не"_s).hidden();
        placeInWidestGap(s.condition, s.negation);
    }
    // Repeats the distance between the first two lines: with the body at 90 and the features at
    // 106, this line stands at 122.
    s.degree = label(page, n.degree, u"сравнительной степени."_s)
                       .at(s.body->x(), 2 * s.features->y() - s.body->y())
                       .colour(look::fuchsia)
                       .hidden();
    return s;
}

} // namespace classes
