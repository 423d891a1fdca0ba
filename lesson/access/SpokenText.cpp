// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "access/SpokenText.h"

#include "controls/ReadTogether.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lesson::access {

namespace {

// Stands for the control being named while its sentence is put together.
constexpr QChar here = u'\x01';

// A line read out says what is in view, the pupil's answers too; a name
// leaves the answers out and counts the words still hidden, so that it stays
// as the field shows.
enum class Purpose { Reading, Naming };

// What `w` shows in its sentence: a word, or a field's text (a pupil's
// answer only when read out; a text the lesson fixed always).
QString wordsOf(const QWidget *w, Purpose purpose)
{
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (const auto *e = qobject_cast<const QLineEdit *>(w))
        return purpose == Purpose::Reading || e->isReadOnly() ? e->text() : QString();
    if (const auto *c = qobject_cast<const QComboBox *>(w))
        return purpose == Purpose::Reading ? c->currentText() : QString();
    return {};
}

bool isField(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w);
}

// Blanks collapsed, and none left between a word and the mark that closes
// it (a word laid into a gap before a full stop); "?!!" standing alone stays.
QString tidy(const QString &text)
{
    static const QRegularExpression blankBeforeMark(u"(?<=\\w)\\s+(?=[.,:;!?](\\s|$))"_s,
                                                    QRegularExpression::UseUnicodePropertiesOption);
    return text.simplified().remove(blankBeforeMark);
}

// The text of `line` with what is laid into it in place; `named`, if given,
// stands as `here`.
QString composed(const QLabel *line, const QWidget *named, Purpose purpose)
{
    const QList<LaidIn> laid = laidInto(line);
    QString text = line->text();
    if (laid.isEmpty())
        return text.simplified();
    // From the end, so that each index still points into the original text.
    for (auto it = laid.crbegin(); it != laid.crend(); ++it) {
        const qsizetype at = std::min(it->index, text.size());
        if (it->control == named) {
            text.insert(at, QString(u' ') + here + u' ');
            continue;
        }
        if (it->control->isHidden() && purpose == Purpose::Reading)
            continue;
        const QString words = wordsOf(it->control, purpose).simplified();
        if (words.isEmpty())
            continue;
        const bool overText = at < text.size() && !text.at(at).isSpace() &&
                qobject_cast<const QLabel *>(it->control);
        if (!overText) {
            text.insert(at, u' ' + words + u' ');
        } else if (text.mid(at, words.size()) != words) {
            // A word laid over another is read in its place.
            qsizetype end = at;
            while (end < text.size() && text.at(end).isLetterOrNumber())
                ++end;
            text.replace(at, end - at, words);
        }
    }
    return tidy(text);
}

} // namespace

QString spokenLine(const QLabel *line)
{
    return composed(line, nullptr, Purpose::Reading);
}

bool readWithAnother(const QLabel *label)
{
    return sentenceOf(label) || continuesCaption(label);
}

QString partNaming(const QWidget *control)
{
    const QLabel *line = sentenceOf(control);
    if (!line)
        return {};
    const QString text = composed(line, control, Purpose::Naming);
    // The one field of its line is named by all of it ("б) Культуры плодовые
    // и ягодные. Культуры ..."); of two, each by its own sentence.
    const QList<LaidIn> laid = laidInto(line);
    if (std::count_if(laid.cbegin(), laid.cend(),
                      [](const LaidIn &l) { return isField(l.control); }) < 2)
        return tidy(QString(text).remove(here));
    // Its sentences, each ending after its closing mark (a number's point,
    // as in "1. Городок", ends none).
    static const QRegularExpression sentenceEnd(u"(?<=[^\\d\\s][.!?])\\s+"_s);
    const QStringList sentences = text.split(sentenceEnd, Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < sentences.size(); ++i) {
        const QString s = sentences.at(i).trimmed();
        if (!s.contains(here))
            continue;
        // Right after a finished sentence, that sentence is its prompt.
        const QString part = s.startsWith(here) && i > 0 ? sentences.at(i - 1) : s;
        return tidy(QString(part).remove(here));
    }
    return {};
}

QString wholeCaption(const QWidget *captioned)
{
    QString caption;
    if (const auto *group = qobject_cast<const QGroupBox *>(captioned))
        caption = group->title();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(captioned))
        caption = button->text();
    const auto lines = captionLinesOf(captioned);
    for (const QLabel *l : lines)
        caption += u' ' + spokenLine(l);
    return tidy(caption);
}

} // namespace lesson::access
