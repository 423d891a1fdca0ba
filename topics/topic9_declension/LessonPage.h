// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steps/Page.h"

#include <QRect>

namespace declension {

// Where every lesson page of the enlarged window lies.
// Where a page lies in the window. The pages of the three kinds and of the
// possessive adjectives are a pixel wider, their controls laid out as on the
// others: from the left edge, and from the right at this width.
inline constexpr QRect pageGeometry{14, 12, 737, 545};
inline constexpr int widePageWidth = 738;
// The frames of the teasing boy on the pages.
inline constexpr QSize teasingFrameSize{169, 167};

// A lesson page of the enlarged window, at its place; the window opens on its
// hub at once and each page makes its controls when first shown.
class LessonPage : public lesson::Page
{
    Q_OBJECT

public:
    LessonPage(QWidget *window, const char *name, int width,
               const QColor &background = lesson::look::infoTip);
};

} // namespace declension
