// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

namespace lesson {

// The standard OK button: bold "OK" with a green tick. Once visible it is its
// window's default button: Enter presses it unless another push button has
// the focus (the lesson window handles the key).
class OkButton : public QPushButton
{
    Q_OBJECT

public:
    explicit OkButton(QWidget *parent);
};

} // namespace lesson
