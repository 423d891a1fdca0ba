// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PupilTexts.h"

using namespace Qt::StringLiterals;

namespace pupil {

namespace {

// Supplies the texts a simulated pupil enters, drawn from two fixed lists or made from a lesson's
// answer by one small slip. The caller passes in its generator, so the choices follow from that
// generator's state. pasted() falls back on typed() for its ordinary cases and on book() for the
// longest one, and oneOf() needs a list with at least one entry.
template <typename T>
const T &oneOf(const QList<T> &list, QRandomGenerator &random)
{
    return list.at(random.bounded(int(list.size())));
}

const QStringList words = {
        u"какой?"_s,
        u"чей?"_s,
        u"кот"_s,
        u"Красная шапочка"_s,
        u"лисий"_s,
        u"деревянный"_s,
        u"весёлый"_s,
        u"веселый"_s,
        u"чьё?"_s,
        u"чье?"_s,
        u"не знаю"_s,
        u"8"_s,
        u"восемь"_s,
        u"прилагательное"_s,
        u"?!!"_s,
        u"OK"_s,
        u"qwerty"_s,
        u"Ok"_s,
        u"н"_s,
        u"нн"_s,
        u"ь"_s,
        u"выбери"_s,
        u" выбери"_s,
        u"ПРИЗНАК ПРЕДМЕТА"_s,
        u"признак предмета."_s,
};

const QStringList awkward = {
        u"   "_s, // blanks only
        u" "_s,
        u"\u00A0"_s,                   // a no-break space
        u"😀🐈‍⬛"_s,           // emoji, one joined by a zero-width joiner
        u"е\u0308ж"_s,                 // е with a combining diaeresis: looks like ё
        u"и\u0306"_s,                  // и with a combining breve: looks like й
        u"\u200Fкакой?\u200E"_s,       // right-to-left and left-to-right marks
        u"\u202Eйокак"_s,              // a right-to-left override
        u"\u200B\u200C\u200D\uFEFF"_s, // zero-width characters
        u"чей\u200B?"_s,
        u"\u0001\u0007\u001B\u007F"_s, // control characters
        u"\t\r\n"_s,
        u"какой?\nчей?"_s,         // two lines for a one-line field
        u"\U0001D400\U0001F600"_s, // characters beyond the basic plane
        u"<b>жирный</b> &amp;"_s,  // markup that must stay plain text
        u"%1 %s %n"_s,             // format placeholders
};

// One pass with an else-if chain, so a letter just changed is not changed back: весёлый becomes
// вёселый. A text without ё or е comes back equal, which nearMiss() takes as the sign that there
// was nothing to swap.
QString swapYo(QString text)
{
    for (QChar &c : text) {
        if (c == u'ё')
            c = u'е';
        else if (c == u'е')
            c = u'ё';
        else if (c == u'Ё')
            c = u'Е';
        else if (c == u'Е')
            c = u'Ё';
    }
    return text;
}

} // namespace

QString nearMiss(const QString &answer, QRandomGenerator &random)
{
    if (answer.isEmpty())
        return u" "_s;
    const int at = random.bounded(int(answer.size()));
    switch (random.bounded(7)) {
    case 0:
        return answer + u' ';
    case 1:
        return u' ' + answer;
    case 2:
        // кот has no letter to swap and gets a full stop instead, so the result still differs from
        // the answer.
        return swapYo(answer) == answer ? answer + u'.' : swapYo(answer);
    case 3: {
        QString capital = answer;
        capital[0] = capital[0].isUpper() ? capital[0].toLower() : capital[0].toUpper();
        return capital == answer ? answer + u'!' : capital;
    }
    case 4:
        return QString(answer).remove(at, 1);
    case 5:
        return QString(answer).insert(at, answer.at(at));
    default:
        // Closes up the blank after each comma, "а, б" to "а,б"; an answer without that pair gets
        // a question mark instead.
        return QString(answer).replace(u", "_s, u","_s) +
                (answer.contains(u", "_s) ? u""_s : u"?"_s);
    }
}

QString typed(QRandomGenerator &random)
{
    switch (random.bounded(4)) {
    case 0:
        return oneOf(awkward, random);
    case 1:
        return swapYo(oneOf(words, random));
    default:
        return oneOf(words, random);
    }
}

QString pasted(QRandomGenerator &random)
{
    // One paste in eight is the book; of the rest a third are a word between two awkward texts,
    // which leaves 7 in 12 for typed().
    if (random.bounded(8) == 0)
        return book();
    if (random.bounded(3) == 0)
        return oneOf(awkward, random) + oneOf(words, random) + oneOf(awkward, random);
    return typed(random);
}

QString book()
{
    static const QString text = [] {
        const QString line =
                u"Жили-были старик со старухой у самого синего моря; 😀 ё\u0301 \u200B"_s;
        QString all;
        // Whole lines are added until the limit is reached or passed, then truncate() cuts the
        // overshoot to exactly 100000 QChars.
        while (all.size() < 100000)
            all += line;
        all.truncate(100000);
        return all;
    }();
    return text;
}

} // namespace pupil
