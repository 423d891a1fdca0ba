// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/LessonWindow.h"

// Form6: the topic window of the degrees of comparison. Four pages, each laid
// over the one before and built when first reached: the simple comparative,
// the compound comparative, the superlative (inside the compound page) and
// the sorting of the forms. A covered page stays shown but leaves the
// keyboard's tab chain.
class ComparisonWindow : public lesson::LessonWindow
{
    Q_OBJECT

public:
    ComparisonWindow();

protected:
    void buildForm() override;
};
