// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QWidget>

#include <concepts>
#include <functional>
#include <initializer_list>
#include <ranges>

// The primitives a step's effects are made of: plain property changes on
// controls that already exist. Steps list them in the order they must run.
namespace lesson {

using Effect = std::function<void()>;

// Any list of controls: a QList, a braced list, or any other range of them.
template <typename Widgets>
concept WidgetList = std::ranges::input_range<const Widgets &> &&
        std::convertible_to<std::ranges::range_value_t<const Widgets &>, QWidget *>;

template <WidgetList Widgets>
void show(const Widgets &widgets)
{
    for (QWidget *w : widgets)
        w->show();
}

template <WidgetList Widgets>
void hide(const Widgets &widgets)
{
    for (QWidget *w : widgets)
        w->hide();
}

inline void show(std::initializer_list<QWidget *> widgets)
{
    show<std::initializer_list<QWidget *>>(widgets);
}

inline void hide(std::initializer_list<QWidget *> widgets)
{
    hide<std::initializer_list<QWidget *>>(widgets);
}

inline void focus(QWidget *widget)
{
    widget->setFocus(Qt::OtherFocusReason);
}

// Hides the controls and, if one of them holds the focus, leaves the window
// with none, where a lesson wants the next field shown without the focus (the
// lines shown are still read out; with assistive technology active the first
// control the step reveals takes it, access::focusLeftNowhere). A plain hide passes it on in
// reading order to a control in view (access::passFocusOn); Qt's own would pass it along the tab
// chain at once, often into a field the lesson has not reached yet.
void hideWithoutPassingFocus(const QList<QWidget *> &widgets);

// The pressed button gives way to the control the pupil goes on with: `next`
// (and what `alsoShown` reveals with it) is shown and takes the focus, and
// only then the pressed button hides, so that the focus does not wander along
// the tab chain.
void handOn(QWidget *pressed, QWidget *next, const QList<QWidget *> &alsoShown = {});

// A page laid over `covered` hides it from the mouse; these hide it from the
// keyboard too: Qt keeps covered controls in the tab chain. Covering takes
// every control of `covered` out of the chain (dropping the focus if it was
// there); uncovering puts each back with its own focus policy.
void cover(QWidget *covered);
void uncover(QWidget *covered);

// The whole text of an answer field: an edit field or a drop-down list's text box.
QString fieldText(const QWidget *field);
void clearField(QWidget *field);
void setFieldText(QWidget *field, const QString &text);

} // namespace lesson
