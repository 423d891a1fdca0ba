// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/ReadTogether.h"

#include <QLabel>
#include <QPointer>
#include <QVariant>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lesson {

namespace {

// Kept on the widgets themselves, which a page makes and deletes together.
constexpr const char *laidIntoProperty = "lesson_laidInto";
constexpr const char *laidAtProperty = "lesson_laidAt";
constexpr const char *laidProperty = "lesson_laid"; // on the sentence
constexpr const char *continuesProperty = "lesson_continuesCaption";
constexpr const char *columnProperty = "lesson_columnCaption";
constexpr const char *besideProperty = "lesson_besideLinesOf";
constexpr const char *besideListProperty = "lesson_beside"; // on the rows

// Guarded: a sentence or caption deleted first leaves none behind.
using Held = QPointer<QObject>;

QWidget *widgetIn(const QWidget *w, const char *property)
{
    return qobject_cast<QWidget *>(w->property(property).value<Held>().data());
}

QVariant held(QObject *o)
{
    return QVariant::fromValue(Held(o));
}

// The widgets beside `w` (its parent's children) that point to it by `property`.
template <typename W>
QList<W *> pointingTo(const QWidget *w, const char *property)
{
    QList<W *> found;
    const QWidget *parent = w->parentWidget();
    if (!parent)
        return found;
    const auto siblings = parent->findChildren<W *>(Qt::FindDirectChildrenOnly);
    for (W *s : siblings) {
        if (widgetIn(s, property) == w)
            found.append(s);
    }
    return found;
}

} // namespace

void readInSentence(QLabel *sentence, qsizetype index, QWidget *control)
{
    control->setProperty(laidIntoProperty, held(sentence));
    control->setProperty(laidAtProperty, qlonglong(index));
    // Kept by the sentence too: a sentence is read at every step while a
    // screen reader listens, and its siblings are many.
    auto laid = sentence->property(laidProperty).value<QList<Held>>();
    if (!laid.contains(control)) {
        laid.append(Held(control));
        sentence->setProperty(laidProperty, QVariant::fromValue(laid));
    }
}

void readOnAfter(QWidget *next, const QWidget *previous)
{
    if (QLabel *sentence = sentenceOf(previous))
        readInSentence(sentence, qsizetype(previous->property(laidAtProperty).toLongLong()), next);
}

QList<LaidIn> laidInto(const QLabel *sentence)
{
    QList<LaidIn> laid;
    const QWidget *parent = sentence->parentWidget();
    if (!parent)
        return laid;
    const auto controls = sentence->property(laidProperty).value<QList<Held>>();
    for (const Held &held : controls) {
        // Gone, moved, or laid into another sentence since: no longer in this one.
        auto *c = qobject_cast<QWidget *>(held.data());
        if (c && c->parentWidget() == parent && widgetIn(c, laidIntoProperty) == sentence)
            laid.append({c, qsizetype(c->property(laidAtProperty).toLongLong())});
    }
    // In the order of the text; at one place, in the order the controls lie
    // among their siblings.
    std::stable_sort(laid.begin(), laid.end(), [parent](const LaidIn &a, const LaidIn &b) {
        if (a.index != b.index)
            return a.index < b.index;
        const QObjectList &siblings = parent->children();
        return siblings.indexOf(a.control) < siblings.indexOf(b.control);
    });
    return laid;
}

QLabel *sentenceOf(const QWidget *control)
{
    return qobject_cast<QLabel *>(widgetIn(control, laidIntoProperty));
}

void continueCaption(QWidget *captioned, QLabel *line)
{
    line->setProperty(continuesProperty, held(captioned));
}

QList<QLabel *> captionLinesOf(const QWidget *captioned)
{
    // A group's lines lie inside it, a check box's beside it.
    QList<QLabel *> lines = pointingTo<QLabel>(captioned, continuesProperty);
    const auto inside = captioned->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (QLabel *l : inside) {
        if (widgetIn(l, continuesProperty) == captioned)
            lines.append(l);
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const QLabel *a, const QLabel *b) { return a->y() < b->y(); });
    return lines;
}

bool continuesCaption(const QLabel *line)
{
    return widgetIn(line, continuesProperty) != nullptr;
}

void readBesideLines(QLabel *rows, const QList<QLabel *> &beside)
{
    // Kept by the rows too, as a sentence keeps what is laid into it: the
    // rows are read at every step while a screen reader listens.
    QList<Held> kept;
    for (QLabel *b : beside) {
        b->setProperty(besideProperty, held(rows));
        kept.append(Held(b));
    }
    rows->setProperty(besideListProperty, QVariant::fromValue(kept));
}

QList<QLabel *> besideLinesOf(const QLabel *rows)
{
    QList<QLabel *> beside;
    const auto kept = rows->property(besideListProperty).value<QList<Held>>();
    for (const Held &h : kept) {
        auto *b = qobject_cast<QLabel *>(h.data());
        if (b && b->parentWidget() == rows->parentWidget() && widgetIn(b, besideProperty) == rows)
            beside.append(b);
    }
    return beside;
}

bool standsBesideLines(const QLabel *label)
{
    return widgetIn(label, besideProperty) != nullptr;
}

void captionColumn(const QString &caption, const QList<QWidget *> &members)
{
    for (QWidget *m : members)
        m->setProperty(columnProperty, caption);
}

QString columnCaptionOf(const QWidget *member)
{
    return member->property(columnProperty).toString();
}

void captionCell(QWidget *cell, const QLabel *row, const QLabel *column)
{
    cell->setAccessibleName(row->text().simplified() + u", "_s + column->text().simplified());
}

} // namespace lesson
