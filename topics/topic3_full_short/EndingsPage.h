// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steps/Page.h"

namespace fullshort {

// Panel1: the adjectives of four sentences written out in the full form and
// without their endings, then the endings counted on examples: two or three
// letters in the full form, none or one in the short form. Its last "Да"
// hides it and leads on.
class EndingsPage : public lesson::Page
{
    Q_OBJECT

public:
    explicit EndingsPage(QWidget *window);

protected:
    void build() override;
};

} // namespace fullshort
