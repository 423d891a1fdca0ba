// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every picture of the program decodes, at its own size and at twice it,
// JPEG ones through the image plugin, and the program picks the raster that
// matches the screen.

#include "TestMain.h"
#include "controls/Picture.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QImageReader>
#include <QTest>

using namespace Qt::StringLiterals;

// Builds one test row per picture found in the resources, so a new picture is covered without an
// edit here. Each row derives the name of the double-size file and reads both; a separate test
// checks what the program's own loader returns.
class PicturesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyPictureDecodes_data();
    void everyPictureDecodes();
    void theScreenChoosesTheRaster();
};

void PicturesTest::everyPictureDecodes_data()
{
    QTest::addColumn<QString>("name");
    QDirIterator it(u":/pictures"_s);
    QStringList names;
    while (it.hasNext()) {
        const QString file = it.next().section(u'/', -1);
        // Doubled files get no row of their own: each is read with its plain partner.
        if (!file.contains(u"@2x"_s))
            names << file;
    }
    names.sort();
    // Missing resources would otherwise just mean fewer rows; this also ensures a row for each
    // format.
    QVERIFY(names.contains(u"tick.jpg"_s) && names.contains(u"menu_boy.png"_s));
    for (const QString &name : std::as_const(names))
        QTest::newRow(qPrintable(name)) << name;
}

void PicturesTest::everyPictureDecodes()
{
    QFETCH(QString, name);
    QString doubled = name;
    doubled.insert(doubled.lastIndexOf(u'.'), u"@2x"_s);

    QImageReader plain(u":/pictures/"_s + name);
    QImageReader large(u":/pictures/"_s + doubled);
    QCOMPARE(plain.format(), name.endsWith(u".jpg"_s) ? QByteArray("jpeg") : QByteArray("png"));
    const QImage one = plain.read();
    const QImage two = large.read();
    QVERIFY2(!one.isNull(), qPrintable(plain.errorString()));
    QVERIFY2(!two.isNull(), qPrintable(large.errorString()));
    QCOMPARE(two.size(), one.size() * 2);
}

void PicturesTest::theScreenChoosesTheRaster()
{
    const QPixmap tick = lesson::Picture::load(u"tick.jpg"_s);
    // Any ratio above 1, such as 1.25, expects the doubled raster.
    const qreal ratio = qApp->devicePixelRatio() > 1.0 ? 2.0 : 1.0;
    QCOMPARE(tick.devicePixelRatio(), ratio);
    // Same size on either screen: a 68x70 raster at ratio 2 is still 34x35.
    QCOMPARE(tick.deviceIndependentSize().toSize(), QSize(34, 35));
}

DRIVER_TEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
