// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CompoundsPupil.h"

#include "Driver.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

// Acts out topic 8 for the tests by turning one lesson step at a time into the clicks, typing and
// list choices that pass it. The step walker calls take, which clicks a button for the plain
// steps, looks the typed steps up in one table and fills the drop-down page from the other through
// pick. The steps build on one another, so they have to be taken in the order of the Step enum.
const QList<CompoundsPupil::Typed> CompoundsPupil::typed = {
        {LineB, "Edit4", "Button2", u"плодово-ягодные"_s},
        {LineV, "Edit5", "Button3", u"северо-западный"_s},
        {LineG, "Edit6", "Button4", u"жёлто-зелёный"_s},
        {LineD, "Edit7", "Button5", u"серо-буро-малиновый"_s},
        {LineYe, "Edit8", "Button6", u"русско-немецкий"_s},
        {LineZh, "Edit9", "Button7", u"немецко-русский"_s},
        {LineZ, "Edit10", "Button8", u"общественно-политический"_s},
        {Prompt1, "Edit1", "Button14", u"железнодорожный"_s},
        {Prompt2, "Edit2", "Button15", u"громкоголосый"_s},
        {Prompt3, "Edit3", "Button16", u"целеустремлённый"_s},
        {Prompt4, "Edit11", "Button17", u"синеглазая"_s},
        {Prompt5, "Edit12", "Button18", u"солнцезащитные"_s},
        {Prompt6, "Edit13", "Button19", u"противогриппозная"_s},
};

// Both the Check step and dropDownTest read these pairs. The texts must equal the lists' own items
// letter for letter, because pick looks them up with an exact match.
const QList<std::pair<const char *, QString>> CompoundsPupil::testAnswers = {
        {"ComboBox1", u"слитно"_s},      {"ComboBox2", u"через дефис"_s},
        {"ComboBox3", u"слитно"_s},      {"ComboBox4", u"через дефис"_s},
        {"ComboBox5", u"через дефис"_s}, {"ComboBox6", u"слитно"_s},
        {"ComboBox7", u"через дефис"_s}, {"ComboBox8", u"слитно"_s},
        {"ComboBox9", u"слитно"_s},      {"ComboBox10", u"через дефис"_s},
};

CompoundsPupil::CompoundsPupil() : TopicPupil(8)
{
    openFromMenu();
}

void CompoundsPupil::pick(const QByteArray &listName, const QString &item)
{
    auto *list = qobject_cast<QComboBox *>(control(listName));
    QVERIFY2(list && list->isVisible(), listName.constData());
    // findText gives -1 for a text that is not an item; the check below stops pick before such a
    // row is used to place the click.
    const int row = list->findText(item, Qt::MatchExactly);
    QVERIFY2(row >= 0, qPrintable(item));
    // Opened from the keyboard (a click on the drop button would make the
    // list ignore a click that follows within the double-click time), then
    // the item clicked with the mouse, which points at it first.
    driver::pressKey(list->lineEdit(), Qt::Key_F4);
    QAbstractItemView *view = list->view();
    QTRY_VERIFY2(view->isVisible(), listName.constData());
    // visualRect answers in viewport coordinates, which is why the mouse events go to the viewport
    // and not to the view.
    const QPoint at = view->visualRect(list->model()->index(row, 0)).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_VERIFY2(!view->isVisible(), listName.constData());
    QCOMPARE(list->currentText(), item);
}

void CompoundsPupil::take(Step step)
{
    switch (step) {
    case Rule1Read:
        click("Button9");
        break;
    case Examples1:
        click("Button1");
        break;
    case FirstLine:
        click("Button10");
        break;
    case SecondMethod:
        click("Button11");
        break;
    case Rule2Read:
        click("Button12");
        break;
    case Examples2:
        click("Button13");
        break;
    case FirstPrompt:
        click("Button21");
        break;
    case Test:
        click("Button20");
        break;
    case Check:
        // The lists are filled before the button is clicked because the page is judged as a whole:
        // a single empty list brings the warning.
        for (const auto &[list, item] : testAnswers)
            pick(list, item);
        click("Button22");
        break;
    case Finish:
        click("BitBtn1");
        break;
    case Done:
        break;
    default:
        // The typed steps have no case of their own. LineB, for example, finds the row with Edit4
        // and Button2 and gives its answer there.
        for (const Typed &t : typed) {
            if (t.step == step) {
                answer(t.field, t.answer, t.button);
            }
        }
        break;
    }
}
