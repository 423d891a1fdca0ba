#pragma once

#include "SubLessonFrame.h"

#include <QObject>

namespace classes {

// The possessive sub-lesson: the definition, then whose tail is it and to
// whom does it belong, for five animals.
class PossessiveLesson : public QObject
{
    Q_OBJECT

public:
    explicit PossessiveLesson(lesson::LessonWindow *window);

    const SubLessonFrame &frame() const { return m_frame; }

private:
    SubLessonFrame m_frame;
};

} // namespace classes
