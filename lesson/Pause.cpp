/*
 * Sleeps, then handles pending events; their handlers run before this call returns.
 */
#include "Pause.h"

#include <QCoreApplication>
#include <QThread>

namespace lesson {

void pauseThenHandleEvents(int milliseconds)
{
    QThread::msleep(milliseconds);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace lesson
