// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The narrowest warning boxes leave their title bar room for the caption in
// a bold 11-point title font beside an icon and three buttons, as openbox
// and kwin draw them; Qt's own allowance cuts "Внимание" to "Вн…е" there.

#include "Driver.h"
#include "TestMain.h"
#include "controls/Look.h"
#include "steps/Messages.h"
#include "steps/WarningBox.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

class WarningBoxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void captionReadsWhole_data();
    void captionReadsWhole();
};

void WarningBoxTest::captionReadsWhole_data()
{
    QTest::addColumn<lesson::Message>("message");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Внимание") << lesson::Message::OnceMore << u"Внимание"_s;
    QTest::newRow("Ошибка") << lesson::Message::AiAiAi << u"Ошибка"_s;
}

void WarningBoxTest::captionReadsWhole()
{
    QFETCH(lesson::Message, message);
    QFETCH(QString, caption);
    QWidget parent;
    parent.show();
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(qMax(titleFont.pointSizeF(), 11.0));
    const int needed = QFontMetrics(titleFont).horizontalAdvance(caption) + 3 * 24 + 16 + 2 * 8;

    driver::BoxCatcher boxes;
    int width = 0;
    boxes.setWhileOpen([&width](QMessageBox &box) {
        width = box.frameGeometry().width();
        return driver::BoxCatcher::Dismiss::OkButton;
    });
    lesson::showWarning(&parent, message);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, caption);
    QVERIFY2(width >= needed, qPrintable(u"%1 px wide, %2 needed"_s.arg(width).arg(needed)));
}

DRIVER_TEST_MAIN(WarningBoxTest)
#include "tst_warningbox.moc"
