// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The look every window shares: push buttons keep the system's plain font
// wherever the lesson lays them, also inside a group box or panel whose
// controls take the bold lesson font. Labels end at the size of their text
// in the font they end with; panels draw the classic shaded bevels.

#include "TestMain.h"
#include "controls/Controls.h"
#include "controls/Look.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QTest>

#include <qdrawutil.h>

using namespace Qt::StringLiterals;
using namespace lesson;

class LookTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pushButtonsKeepTheSystemFont_data();
    void pushButtonsKeepTheSystemFont();
    void labelsFitTheirText_data();
    void labelsFitTheirText();
    void panelsDrawShadedBevels_data();
    void panelsDrawShadedBevels();
};

void LookTest::pushButtonsKeepTheSystemFont_data()
{
    QTest::addColumn<bool>("inGroupBox");
    QTest::addColumn<bool>("parentHasLessonFont");

    QTest::newRow("on a panel") << false << false;
    QTest::newRow("on a panel in the lesson font") << false << true;
    QTest::newRow("in a group box in the lesson font") << true << true;
}

void LookTest::pushButtonsKeepTheSystemFont()
{
    QFETCH(bool, inGroupBox);
    QFETCH(bool, parentHasLessonFont);

    QWidget window;
    QWidget *parent = inGroupBox ? new QGroupBox(u" Выбери "_s, &window) : new QWidget(&window);
    if (parentHasLessonFont)
        parent->setFont(look::lessonFont());
    QPushButton *check = button(parent, "Button84", u"Проверить"_s);

    const QFont expected = QApplication::font("QPushButton");
    QCOMPARE(check->font().family(), expected.family());
    QCOMPARE(check->font().pointSizeF(), expected.pointSizeF());
    QCOMPARE(check->font().bold(), false);

    // A caption made bold stays bold in the same family and size.
    setBoldCaption(check);
    QVERIFY(check->font().bold());
    QCOMPARE(check->font().pointSizeF(), expected.pointSizeF());
}

void LookTest::labelsFitTheirText_data()
{
    QTest::addColumn<int>("pixelSize"); // 0: the builder's own font
    QTest::addColumn<QSize>("givenSize");

    QTest::newRow("plain") << 0 << QSize();
    QTest::newRow("a font of its own") << 20 << QSize();
    QTest::newRow("a size of its own") << 0 << QSize(300, 40);
    QTest::newRow("a size, then a font") << 9 << QSize(300, 40);
}

void LookTest::labelsFitTheirText()
{
    QFETCH(int, pixelSize);
    QFETCH(QSize, givenSize);

    QWidget window;
    const QString text = u"Однажды в змеином царстве был бал."_s;
    QLabel *plain = label(&window, "Label1", text);
    QLabel *made = [&]() -> QLabel * {
        auto l = label(&window, "Label2", text);
        if (givenSize.isValid())
            l.size(givenSize.width(), givenSize.height());
        if (pixelSize)
            l.font(pixelSize);
        return l;
    }();

    // A font set last sizes the label anew; a size set last stays.
    const bool fitted = !givenSize.isValid() || pixelSize;
    QCOMPARE(made->size(), fitted ? made->sizeHint() : givenSize);
    QCOMPARE(plain->size(), plain->sizeHint());
    if (pixelSize)
        QVERIFY(made->size() != plain->size());
    // Asked for mid-chain, the widget is already sized to its text.
    auto chain = label(&window, "Label3", text).font(18);
    QCOMPARE(chain->size(), chain->sizeHint());
}

void LookTest::panelsDrawShadedBevels_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("outer"); // Bevel
    QTest::addColumn<int>("inner");
    QTest::addColumn<int>("bevelWidth");

    const int none = int(Bevel::None), raised = int(Bevel::Raised), lowered = int(Bevel::Lowered);
    QTest::newRow("a lesson page") << QSize(320, 200) << raised << lowered << 3;
    QTest::newRow("a picture frame") << QSize(60, 40) << lowered << raised << 2;
    QTest::newRow("inner bevel only") << QSize(50, 30) << none << raised << 4;
    QTest::newRow("outer bevel only") << QSize(50, 30) << lowered << none << 3;
    QTest::newRow("bevels meeting") << QSize(9, 7) << raised << lowered << 3;
    QTest::newRow("thinner than its bevels") << QSize(40, 3) << raised << raised << 2;
}

void LookTest::panelsDrawShadedBevels()
{
    QFETCH(QSize, size);
    QFETCH(int, outer);
    QFETCH(int, inner);
    QFETCH(int, bevelWidth);

    LessonPanel panel(nullptr, look::teal, Bevel(outer), Bevel(inner), bevelWidth);
    panel.resize(size);
    const QImage drawn = panel.grab().toImage();

    QImage expected(drawn.size(), drawn.format());
    expected.setDevicePixelRatio(drawn.devicePixelRatio());
    expected.fill(look::teal);
    {
        QPainter painter(&expected);
        QRect r(QPoint(), size);
        if (Bevel(outer) != Bevel::None) {
            qDrawShadePanel(&painter, r, panel.palette(), Bevel(outer) == Bevel::Lowered, 1);
            r.adjust(1, 1, -1, -1);
        }
        if (Bevel(inner) != Bevel::None)
            qDrawShadePanel(&painter, r, panel.palette(), Bevel(inner) == Bevel::Lowered,
                            bevelWidth);
    }
    QCOMPARE(drawn, expected);
}

DRIVER_TEST_MAIN(LookTest)
#include "tst_look.moc"
