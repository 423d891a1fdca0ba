/*
 * Settles the windowing platform before QApplication reads it, applies the look and accessibility
 * support, then shows the menu and runs the event loop.
 */
#include "Accessibility.h"
#include "Look.h"
#include "Picture.h"
#include "PlatformChoice.h"
#include "WindowSet.h"

#include <QApplication>
#include <QIcon>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    platform::preferX11UnderWayland();
    QApplication app(argc, argv);
    lesson::look::applyTo(app);
    lesson::access::install(app);
    QApplication::setWindowIcon(QIcon(lesson::Picture::load(u"app_icon.png"_s)));

    // Declared after app, so the windows are destroyed before it.
    WindowSet windows;
    windows.start();
    return app.exec();
}
