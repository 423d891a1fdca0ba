// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Words laid over a sentence must read as one text with it, whatever font
// family stands in for Verdana: hiding a word laid exactly over its letters
// changes no pixel. CTest runs this once with the machine's fonts and once
// with Liberation Sans alone (see CMakeLists.txt).

#include "TestMain.h"
#include "controls/Controls.h"
#include "controls/Look.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace {

const QString story = u"Жили-были в змеином царстве толстые жабы, весёлые лягушки и "
                      u"крокодилы в банановых ожерельях. Однажды они устроили бал у пруда, "
                      u"и каждый гость был по-своему красив"_s;

} // namespace

class OverlayTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theFamilyStandingIn();
    void hidingAWordChangesNoPixel_data();
    void hidingAWordChangesNoPixel();
};

void OverlayTest::theFamilyStandingIn()
{
    const QString expected = qEnvironmentVariable("ADJECTIVE_EXPECTED_FAMILY");
    if (expected.isEmpty())
        QSKIP("the machine's own fonts");
    QCOMPARE(look::lessonFamily(), expected);
}

void OverlayTest::hidingAWordChangesNoPixel_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("pixelSize");
    for (int size : {11, 13, 16}) {
        for (const QString &w : {u"Жили-были"_s, u"толстые"_s, u"весёлые"_s, u"банановых"_s,
                                 u"бал"_s, u"по-своему"_s, u"красив"_s}) {
            QTest::addRow("%s, %d px", qPrintable(w), size) << w << size;
        }
    }
}

void OverlayTest::hidingAWordChangesNoPixel()
{
    QFETCH(QString, word);
    QFETCH(int, pixelSize);
    QWidget window;
    LessonPanel *page = panel(&window, "Panel1", look::infoTip).at(0, 0).size(420, 300);
    QLabel *sentence = label(page, "Label1", story).at(12, 10).font(pixelSize).wrap(380);
    QLabel *overlay = wordOver(sentence, "Label2", word).background(look::infoTip);
    window.resize(420, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(sentence->height() > 3 * QFontMetrics(sentence->font()).height(), "several lines");

    const QRect place = overlay->geometry().adjusted(-2, -2, 2, 2);
    const QImage withWord = page->grab(place).toImage();
    overlay->hide();
    const QImage without = page->grab(place).toImage();
    QVERIFY2(withWord == without,
             qPrintable(u"%1 at %2,%3"_s.arg(word).arg(overlay->x()).arg(overlay->y())));
}

DRIVER_TEST_MAIN(OverlayTest)
#include "tst_overlay.moc"
