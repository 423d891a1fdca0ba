// The look every window shares: push buttons keep the system's plain font
// wherever the lesson lays them, also inside a group box or panel whose
// controls take the bold lesson font.

#include "Controls.h"
#include "Look.h"

#include <QApplication>
#include <QGroupBox>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lesson;

class LookTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { look::applyTo(*qApp); }

    void pushButtonsKeepTheSystemFont_data();
    void pushButtonsKeepTheSystemFont();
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

QTEST_MAIN(LookTest)
#include "tst_look.moc"
