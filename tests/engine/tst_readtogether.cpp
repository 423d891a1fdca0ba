// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a sentence holds as laid into it: its controls in the order of its
// text, whatever the order they were laid in, and none that has gone, moved
// to another parent or been laid into another sentence since.

#include "TestMain.h"
#include "controls/ReadTogether.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A page with one sentence and three fields beside it, made as "a", "b", "c".
struct Page {
    Page()
    {
        sentence = new QLabel(u"Городок снежный, а речка ледяная."_s, &widget);
        for (const QString &name : {u"a"_s, u"b"_s, u"c"_s}) {
            auto *field = new QLineEdit(&widget);
            field->setObjectName(name);
            fields.append(field);
        }
    }

    QStringList laid() const
    {
        QStringList names;
        const auto controls = lesson::laidInto(sentence);
        for (const lesson::LaidIn &in : controls)
            names.append(in.control->objectName());
        return names;
    }

    QWidget widget;
    QLabel *sentence;
    QList<QWidget *> fields;
};

} // namespace

class ReadTogetherTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void inTheOrderOfTheText_data();
    void inTheOrderOfTheText();
    void leftOutOnceNoLongerInIt_data();
    void leftOutOnceNoLongerInIt();
};

void ReadTogetherTest::inTheOrderOfTheText_data()
{
    QTest::addColumn<QList<int>>("places");      // in the text, of a, b and c
    QTest::addColumn<QList<int>>("layingOrder"); // of a, b and c
    QTest::addColumn<QStringList>("read");
    QTest::newRow("laid as they stand")
            << QList{2, 8, 15} << QList{0, 1, 2} << QStringList{u"a"_s, u"b"_s, u"c"_s};
    QTest::newRow("laid last to first")
            << QList{2, 8, 15} << QList{2, 1, 0} << QStringList{u"a"_s, u"b"_s, u"c"_s};
    QTest::newRow("made out of the text's order")
            << QList{15, 2, 8} << QList{0, 1, 2} << QStringList{u"b"_s, u"c"_s, u"a"_s};
    QTest::newRow("two at one place, the later laid first")
            << QList{4, 4, 9} << QList{1, 0, 2} << QStringList{u"a"_s, u"b"_s, u"c"_s};
}

void ReadTogetherTest::inTheOrderOfTheText()
{
    QFETCH(QList<int>, places);
    QFETCH(QList<int>, layingOrder);
    QFETCH(QStringList, read);
    Page page;
    for (int field : std::as_const(layingOrder))
        lesson::readInSentence(page.sentence, places.at(field), page.fields.at(field));
    QCOMPARE(page.laid(), read);
    QCOMPARE(lesson::sentenceOf(page.fields.at(1)), page.sentence);
}

void ReadTogetherTest::leftOutOnceNoLongerInIt_data()
{
    QTest::addColumn<QString>("change"); // to b
    QTest::addColumn<QStringList>("read");
    QTest::newRow("laid into another sentence")
            << u"another sentence"_s << QStringList{u"a"_s, u"c"_s};
    QTest::newRow("deleted") << u"deleted"_s << QStringList{u"a"_s, u"c"_s};
    QTest::newRow("moved to another parent") << u"moved"_s << QStringList{u"a"_s, u"c"_s};
    QTest::newRow("laid again, after c") << u"again"_s << QStringList{u"a"_s, u"c"_s, u"b"_s};
}

void ReadTogetherTest::leftOutOnceNoLongerInIt()
{
    QFETCH(QString, change);
    QFETCH(QStringList, read);
    Page page;
    for (qsizetype i = 0; i < page.fields.size(); ++i)
        lesson::readInSentence(page.sentence, 3 + 5 * i, page.fields.at(i));
    QWidget *b = page.fields.at(1);
    auto *other = new QLabel(u"Речка ледяная."_s, &page.widget);
    QWidget elsewhere;
    if (change == u"another sentence"_s)
        lesson::readInSentence(other, 0, b);
    else if (change == u"deleted"_s)
        delete b;
    else if (change == u"moved"_s)
        b->setParent(&elsewhere);
    else
        lesson::readInSentence(page.sentence, 30, b);
    QCOMPARE(page.laid(), read);
    QCOMPARE(lesson::laidInto(other).size(), change == u"another sentence"_s ? 1 : 0);
}

DRIVER_TEST_MAIN(ReadTogetherTest)
#include "tst_readtogether.moc"
