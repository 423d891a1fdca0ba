// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/Look.h"

#include <QWidget>

namespace lesson {

enum class Bevel { None, Raised, Lowered };

// How a panel looks: a lesson page's by default. An invalid background leaves
// the parent's showing through, for a panel that only groups controls.
struct PanelLook {
    QColor background = look::infoTip;
    Bevel outer = Bevel::Raised;
    Bevel inner = Bevel::Lowered;
    int bevelWidth = 3;
};

// A coloured panel with an outer and an inner bevel, like the lesson pages
// (raised outside, lowered inside) and the coloured frames around pictures.
class LessonPanel : public QWidget
{
    Q_OBJECT

public:
    LessonPanel(QWidget *parent, const QColor &background, Bevel outer = Bevel::Raised,
                Bevel inner = Bevel::Lowered, int bevelWidth = 3);
    LessonPanel(QWidget *parent, const PanelLook &look)
        : LessonPanel(parent, look.background, look.outer, look.inner, look.bevelWidth)
    {}

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Bevel m_outer;
    Bevel m_inner;
    int m_width;
};

} // namespace lesson
