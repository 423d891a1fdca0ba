#include "Engine.h"

#include "access/Accessibility.h"
#include "controls/Look.h"

namespace lesson {

void setUp(QApplication &app)
{
    look::applyTo(app);
    access::install(app);
}

} // namespace lesson
