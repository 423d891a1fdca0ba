// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoxExpectation.h"

#include <QMetaEnum>
#include <QStringList>
#include <QTest>

namespace driver {

namespace {

// Compares the boxes a BoxCatcher recorded with the one warning a test expects and turns a
// mismatch into a readable failure. The expected Warning is first made into a Box, so wanted and
// caught boxes are compared field by field and printed by the same code. The overload here renders
// the visibility list: {true, false} becomes "[shown, hidden]".
QString described(const QList<bool> &visible)
{
    QStringList states;
    for (bool shown : visible)
        states.append(shown ? QStringLiteral("shown") : QStringLiteral("hidden"));
    return u'[' + states.join(QStringLiteral(", ")) + u']';
}

// One line per box, with the text in guillemets so that its blanks show.
QString described(const Box &box)
{
    // The icon is printed by its enumerator name, so a warning with one button ends in "Warning, 1
    // button(s)".
    QString line =
            QStringLiteral("«%1» «%2» %3, %4 button(s)")
                    .arg(box.caption, box.text,
                         QLatin1StringView(
                                 QMetaEnum::fromType<QMessageBox::Icon>().valueToKey(box.icon)))
                    .arg(box.buttons);
    if (!box.watchedVisible.isEmpty())
        line += QStringLiteral(", watched ") + described(box.watchedVisible);
    return line;
}

} // namespace

void expectWarning(const BoxCatcher &boxes, const Warning &expected, CallSite where)
{
    const Box wanted{expected.caption, expected.text, QMessageBox::Warning, 1,
                     expected.watchedVisible};
    const auto matches = [&](const Box &seen) {
        return seen.caption == wanted.caption && seen.text == wanted.text &&
                seen.icon == wanted.icon && seen.buttons == wanted.buttons &&
                seen.watchedVisible == wanted.watchedVisible;
    };
    // The count is tested first because last() needs a non-empty list. With no box caught, or with
    // two, the right one among them does not help: the check goes on to the failure.
    if (boxes.count() == 1 && matches(boxes.last()))
        return;

    QStringList seen;
    // Each entry brings its own line break, so with nothing caught the list is empty and the
    // message ends in "Caught 0:".
    for (const Box &box : boxes.boxes())
        seen.append(QStringLiteral("\n   ") + described(box));
    const QString message = QStringLiteral("Expected one box:\n   %1\nCaught %2:%3")
                                    .arg(described(wanted))
                                    .arg(boxes.count())
                                    .arg(seen.join(QString()));
    where.fail(message.toUtf8());
}

} // namespace driver
