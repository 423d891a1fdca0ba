// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

namespace lesson {

// An answer field: a line edit, with an accessible face of its own
// (access::FieldFace) that a screen reader reads whole.
class Field : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;
};

} // namespace lesson
