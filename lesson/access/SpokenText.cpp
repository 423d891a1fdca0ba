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
#include <QTextLayout>

#include <algorithm>
#include <cmath>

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
// it (a word laid into a gap before a full stop, "-ейш-/-айш-."); "?!!"
// standing alone after another mark stays.
QString tidy(const QString &text)
{
    static const QRegularExpression blankBeforeMark(u"(?<=[^\\s.,:;!?])\\s+(?=[.,:;!?](\\s|$))"_s,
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
        } else if (text.mid(at, words.size()).replace(QChar::Nbsp, u' ') != words) {
            // A word laid over another is read in its place; over its own
            // words (kept on one line by no-break blanks), once.
            qsizetype end = at;
            while (end < text.size() && text.at(end).isLetterOrNumber())
                ++end;
            text.replace(at, end - at, words);
        }
    }
    return tidy(text);
}

// A line of a label as painted: its words and its middle, from the top of
// the label's parent.
struct PaintedLine {
    QString words;
    qreal middle;
};

QList<PaintedLine> paintedLines(const QLabel *label)
{
    const QString text = label->text();
    QTextLayout layout(text, label->font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    const QRect contents = label->contentsRect();
    QList<PaintedLine> lines;
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(contents.width());
        line.setPosition({0, height});
        lines.append({text.mid(line.textStart(), line.textLength()), height + line.height() / 2});
        height += line.height();
    }
    layout.endLayout();
    // A label centres its text in its height.
    const qreal top = label->y() + contents.top() + (contents.height() - height) / 2;
    for (PaintedLine &l : lines)
        l.middle += top;
    return lines;
}

// The lines of `rows`, each with what stands beside it in view, row by row.
QString readAcross(const QLabel *rows)
{
    const QList<PaintedLine> lines = paintedLines(rows);
    QList<QStringList> read;
    for (const PaintedLine &l : lines)
        read.append({l.words});
    QList<QLabel *> beside = besideLinesOf(rows);
    std::stable_sort(beside.begin(), beside.end(),
                     [](const QLabel *a, const QLabel *b) { return a->x() < b->x(); });
    for (const QLabel *b : std::as_const(beside)) {
        if (b->isHidden())
            continue;
        QList<PaintedLine> own = paintedLines(b);
        if (own.size() == 1) // with what is laid into it
            own.first().words = composed(b, nullptr, Purpose::Reading);
        for (const PaintedLine &o : std::as_const(own)) {
            const auto nearest = std::min_element(
                    lines.cbegin(), lines.cend(), [&](const PaintedLine &x, const PaintedLine &y) {
                        return std::abs(x.middle - o.middle) < std::abs(y.middle - o.middle);
                    });
            read[nearest - lines.cbegin()].append(o.words);
        }
    }
    QStringList said;
    for (const QStringList &row : std::as_const(read))
        said.append(tidy(row.join(u' ')));
    said.removeAll(QString());
    return said.join(u", "_s);
}

} // namespace

QString spokenLine(const QLabel *line)
{
    if (!besideLinesOf(line).isEmpty())
        return readAcross(line);
    return composed(line, nullptr, Purpose::Reading);
}

bool readWithAnother(const QLabel *label)
{
    return sentenceOf(label) || continuesCaption(label) || standsBesideLines(label);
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
