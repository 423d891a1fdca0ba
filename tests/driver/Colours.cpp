// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Colours.h"

#include <QComboBox>
#include <QLineEdit>

namespace driver {

// Reads colours from a widget's palette, not from rendered pixels; the functions differ in the
// palette role and colour group they ask for.
QColor background(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}

QColor fieldBackground(const QWidget *field)
{
    return field->palette().color(QPalette::Base);
}

QColor textColour(const QWidget *control)
{
    const bool isField =
            qobject_cast<const QLineEdit *>(control) || qobject_cast<const QComboBox *>(control);
    // The group is fixed to Active, so the answer stays the same when the window is inactive or
    // the control disabled.
    return control->palette().color(QPalette::Active,
                                    isField ? QPalette::Text : QPalette::WindowText);
}

} // namespace driver
