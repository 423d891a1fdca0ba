// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steps/Page.h"

#include <QRect>

namespace lesson {

// A page whose controls and steps one function makes, the first time it is
// shown: a page that needs nothing of its own beyond that function is made
// as a BuiltPage rather than as a class of its own. The function says when
// the pupil is done with the page (finishOn, or finished() from a step).
class BuiltPage : public Page
{
    Q_OBJECT

public:
    using Builder = void (*)(Page *page);

    BuiltPage(QWidget *parent, const char *name, Builder builder, QRect geometry,
              const PanelLook &look = {});

protected:
    void build() override;

private:
    Builder m_builder;
};

} // namespace lesson
