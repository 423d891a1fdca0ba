#include "ShownControls.h"

#include "Driver.h"

#include <QByteArrayList>
#include <QTest>
#include <QWidget>

namespace driver {

void expectShown(const QWidget *window, const QList<const char *> &shown,
                 const QList<const char *> &hidden, const QByteArray &where,
                 std::source_location caller)
{
    QByteArrayList wrong;
    const auto look = [&](const char *name, bool expected) {
        const QWidget *control = findControl(window, name);
        if (!control)
            wrong.append(QByteArray(name) + " is missing");
        else if (control->isVisible() != expected)
            wrong.append(QByteArray(name) + (expected ? " is not shown" : " is shown"));
    };
    for (const char *name : shown)
        look(name, true);
    for (const char *name : hidden)
        look(name, false);
    if (!wrong.isEmpty())
        QTest::qFail(where + ": " + wrong.join(", "), caller.file_name(), int(caller.line()));
}

} // namespace driver
