// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How much text the answer fields take: a pasted book is cut to the builders'
// cap, a window's own limit stays, and an answer of ordinary length is kept whole.

#include "Driver.h"
#include "TestMain.h"
#include "controls/Controls.h"
#include "steps/Effects.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace {

// Pastes a run of one letter into a freshly built field and checks how much of it stays. Kind
// selects the builder, edit field or drop-down, and each data row gives the field's own limit, the
// pasted length and the length expected to remain. Both kinds go through the same steps, since the
// driver and fieldText() take a plain widget.
enum class Kind { Edit, Choice };

} // namespace

// Lets QTest carry Kind in a data column. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Kind)

class FieldLengthTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pastedTextIsCut_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("ownLimit"); // 0: none
        QTest::addColumn<int>("pasted");
        QTest::addColumn<int>("kept");

        QTest::newRow("edit field, a book") << Kind::Edit << 0 << 100000 << fieldLengthCap;
        // Kept whole, so the builders' cap cannot be below 250.
        QTest::newRow("edit field, a long answer") << Kind::Edit << 0 << 250 << 250;
        QTest::newRow("edit field, its own limit") << Kind::Edit << 75 << 100000 << 75;
        QTest::newRow("drop-down, a book") << Kind::Choice << 0 << 100000 << fieldLengthCap;
        QTest::newRow("drop-down, a long answer") << Kind::Choice << 0 << 250 << 250;
        QTest::newRow("drop-down, its own limit") << Kind::Choice << 12 << 100000 << 12;
    }

    void pastedTextIsCut()
    {
        QFETCH(Kind, kind);
        QFETCH(int, ownLimit);
        QFETCH(int, pasted);
        QFETCH(int, kept);

        QWidget window;
        window.resize(400, 100);
        const QStringList items{u"старый"_s, u"новый"_s};
        QWidget *field = nullptr;
        if (kind == Kind::Edit) {
            auto made = edit(&window, "Edit1", 300).at(10, 10);
            // Zero is not passed on, as a maximum length of 0 would let nothing in; the builders'
            // cap stays in force instead.
            if (ownLimit)
                made.maxLength(ownLimit);
            field = made;
        } else {
            auto made = choice(&window, "ComboBox1", items, u" выбери"_s, 300).at(10, 10);
            if (ownLimit)
                made.maxLength(ownLimit);
            field = made;
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QString book = u"ё"_s.repeated(pasted);
        // Text already in the field would count against the limit and leave less room for the
        // paste.
        driver::erase(field);
        driver::paste(field, book);

        // With a limit of 12, for example, 100000 pasted letters must leave exactly the first 12.
        QCOMPARE(fieldText(field), book.left(kept));
        if (auto *list = qobject_cast<QComboBox *>(field))
            QCOMPARE(list->count(), items.size()); // nothing typed becomes an item
    }
};

DRIVER_TEST_MAIN(FieldLengthTest)
#include "tst_fieldlength.moc"
