#pragma once

#include "LessonPanel.h"
#include "Look.h"

#include <QRect>

namespace declension {

// Where every lesson page of the enlarged window lies.
inline constexpr QRect pageGeometry{14, 12, 738, 545};

// A lesson page of the enlarged window whose controls are made the first time
// it is shown, so that the window opens on its hub at once. It is created
// hidden, at its place; what the hub needs of it beforehand (its OK button)
// is made in the subclass's constructor.
class LessonPage : public lesson::LessonPanel
{
    Q_OBJECT

public:
    LessonPage(QWidget *window, const char *name, const QColor &background = lesson::look::infoTip);

    void setVisible(bool visible) override;

protected:
    virtual void build() = 0;
    // Every time the page is shown again after being hidden.
    virtual void opened() {}

private:
    bool m_built = false;
};

} // namespace declension
