// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steps/Page.h"

class QPushButton;

namespace classes {

// The closing exercise: seven adjectives about a teddy bear sorted into the
// three classes, each class typed as a list and then justified by ticks.
// Made hidden with its "Ok", which leads back to the hub; the rest the first
// time it is shown.
class ExercisePage : public lesson::Page
{
    Q_OBJECT

public:
    explicit ExercisePage(QWidget *window);

    QWidget *firstControl() const override { return m_firstField; }

protected:
    void build() override;

private:
    QPushButton *m_end;
    QWidget *m_firstField = nullptr;
};

} // namespace classes
