// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Action.h"

#include <QApplication>
#include <QKeySequence>

using namespace Qt::StringLiterals;

namespace pupil {

namespace {

// Puts an action into words, so that a run can be read as a list of steps. Action::name() turns
// the widget pointers into names through ControlRef::of(), and Action::toString() then uses just
// those names. So name() has to run while the widgets still exist; after that the text can be made
// even if the action destroyed them. A widget without an object name goes by its class in angle
// brackets.
QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty()
            ? u"<"_s + QString::fromLatin1(widget->metaObject()->className()) + u'>'
            : widget->objectName();
}

QList<QWidget *> sameNamed(const QWidget *window, const QString &name)
{
    QList<QWidget *> result;
    const auto all = window->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (nameOf(w) == name)
            result.append(w);
    }
    return result;
}

QString shown(QString text)
{
    const qsizetype length = text.size();
    if (length > 40)
        text = text.left(40) + u"…"_s;
    QString escaped;
    for (const QChar c : std::as_const(text)) {
        if (c.unicode() < 0x20 || c.category() == QChar::Other_Format ||
            c.category() == QChar::Mark_NonSpacing || c.unicode() == 0x7F)
            escaped += u"\\u%1"_s.arg(uint(c.unicode()), 4, 16, QChar(u'0'));
        else
            escaped += c;
    }
    return u"\""_s + escaped + u"\""_s + (length > 40 ? u" (%1 characters)"_s.arg(length) : u""_s);
}

QString dismissalName(driver::BoxCatcher::Dismiss d)
{
    switch (d) {
    case driver::BoxCatcher::Dismiss::OkButton:
        return u"OK"_s;
    case driver::BoxCatcher::Dismiss::Enter:
        return u"Enter"_s;
    case driver::BoxCatcher::Dismiss::Escape:
        return u"Escape"_s;
    case driver::BoxCatcher::Dismiss::CloseBox:
        return u"its close box"_s;
    }
    return {};
}

} // namespace

ControlRef ControlRef::of(const QWidget *widget)
{
    const QWidget *window = widget->window();
    ControlRef ref{nameOf(window), nameOf(widget), 0};
    // The position among the same-named widgets tells them apart. A window is not among its own
    // children, so it keeps 0.
    if (window != widget)
        ref.ordinal = int(sameNamed(window, ref.name).indexOf(const_cast<QWidget *>(widget)));
    return ref;
}

QString ControlRef::toString() const
{
    if (name == window)
        return window;
    // The first of its name gets no number, so the third "CheckBox" of "Fixture" reads
    // "Fixture/CheckBox#2".
    return window + u'/' + name + (ordinal > 0 ? u"#%1"_s.arg(ordinal) : u""_s);
}

void Action::name()
{
    if (control)
        controlRef = ControlRef::of(control);
    if (target)
        targetRef = ControlRef::of(target);
}

QString Action::toString() const
{
    const QString where = controlRef.toString();
    const QString point = u" at (%1, %2)"_s.arg(at.x()).arg(at.y());
    QString s;
    switch (kind) {
    case Kind::Click:
        s = u"click "_s + where + point;
        break;
    case Kind::Hover:
        s = u"hover over "_s + where + point;
        break;
    case Kind::Type:
        s = u"type "_s + shown(text) + u" into "_s + where;
        break;
    case Kind::Paste:
        s = u"paste "_s + shown(text) + u" into "_s + where;
        break;
    case Kind::Key:
        s = u"press "_s + QKeySequence(int(modifiers) | key).toString() + u" in "_s + where;
        break;
    case Kind::Pick:
        s = u"pick item %1 of "_s.arg(item) + where;
        break;
    case Kind::Drag:
        s = u"drag "_s + where + u" onto "_s + targetRef.toString() +
                u" at (%1, %2)"_s.arg(targetAt.x()).arg(targetAt.y());
        break;
    case Kind::Close:
        s = u"close "_s + where + u" by its title bar"_s;
        break;
    }
    if (replacing)
        s += u", replacing its text"_s;
    if (!purpose.isEmpty())
        s += u" ("_s + purpose + u')';
    // The way of closing boxes is part of each line, whether or not a box came up, as in: type
    // "да" into Fixture/Edit1, replacing its text; boxes closed by OK.
    return s + u"; boxes closed by "_s + dismissalName(dismissal);
}

} // namespace pupil
