// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steps/Page.h"

// Panel2, the maroon page on which the pupil writes the whole definition from
// memory. Its check is the shared definition exercise; giving up goes back
// to `theory`, the lesson panel, where the completed definition can be reread.
// It tells its window by signal when the pupil is done.
class DefinitionPage : public lesson::Page
{
    Q_OBJECT

public:
    DefinitionPage(QWidget *window, QWidget *theory);

protected:
    void build() override;

private:
    QWidget *m_theory;
};
