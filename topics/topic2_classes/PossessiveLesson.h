// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SubLesson.h"

namespace classes {

// The possessive sub-lesson: the definition, then whose tail is it and to
// whom does it belong, for five animals.
class PossessiveLesson : public SubLesson
{
    Q_OBJECT

public:
    explicit PossessiveLesson(QWidget *window);

protected:
    void buildLesson() override;
};

} // namespace classes
