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

// The whole text of an answer field: an edit field or a drop-down list's text box.
QString fieldText(const QWidget *field);
void clearField(QWidget *field);
void setFieldText(QWidget *field, const QString &text);
void setReadOnly(QWidget *field, bool readOnly = true);

} // namespace lesson
