#pragma once

#include <QWidget>

namespace lesson {

enum class Bevel { None, Raised, Lowered };

// A coloured panel with an outer and an inner bevel, like the lesson pages
// (raised outside, lowered inside) and the coloured frames around pictures.
class LessonPanel : public QWidget
{
    Q_OBJECT

public:
    LessonPanel(QWidget *parent, const QColor &background, Bevel outer = Bevel::Raised,
                Bevel inner = Bevel::Lowered, int bevelWidth = 3);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Bevel m_outer;
    Bevel m_inner;
    int m_width;
};

} // namespace lesson
