#include "Colours.h"

#include <QWidget>

namespace driver {

QColor background(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}

QColor fieldBackground(const QWidget *field)
{
    return field->palette().color(QPalette::Base);
}

} // namespace driver
