#pragma once

#include <QWidget>

#include <functional>
#include <initializer_list>

// The primitives a step's effects are made of: plain property changes on
// controls that already exist. Steps list them in the order they must run.
namespace lesson {

using Effect = std::function<void()>;

inline void show(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *w : widgets)
        w->show();
}

inline void hide(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *w : widgets)
        w->hide();
}

inline void focus(QWidget *widget)
{
    widget->setFocus(Qt::OtherFocusReason);
}

// Hides the controls and, if one of them holds the focus, takes it out of the
// window until the change is over; then it goes on in reading order to a
// control in view (access::passFocusOn). A plain hide in Qt would pass it
// along the tab chain at once, often into a field the lesson has not reached
// yet, with its text selected.
void hideWithoutPassingFocus(std::initializer_list<QWidget *> widgets);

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
void setReadOnly(QWidget *field, bool readOnly = true);

} // namespace lesson
