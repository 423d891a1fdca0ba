// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RestPupil.h"

#include "BoxExpectation.h"
#include "MainMenu.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace topic5 {

// Seven words belong to Image1, three to Image2 and two to Image3. The order here is also the
// order of the drops and of words().
const QList<Adjective> adjectives = {
        {"Label4", u"змеином"_s, "Image3"},   {"Label5", u"Зелёные"_s, "Image1"},
        {"Label6", u"банановые"_s, "Image2"}, {"Label7", u"парагвайские"_s, "Image2"},
        {"Label8", u"Толстые"_s, "Image1"},   {"Label9", u"великолепную"_s, "Image1"},
        {"Label10", u"рыбью"_s, "Image3"},    {"Label11", u"Громкоголосые"_s, "Image1"},
        {"Label12", u"задних"_s, "Image2"},   {"Label13", u"крошечных"_s, "Image1"},
        {"Label14", u"малейшем"_s, "Image1"}, {"Label15", u"красив"_s, "Image1"},
};

Drops eachOnItsPicture()
{
    Drops drops;
    for (const Adjective &a : adjectives)
        drops.append(Drop{a.label, a.picture});
    return drops;
}

RestPupil::RestPupil() : TopicPupil(5)
{
    // The menu must be on the screen before it is clicked. On failure the constructor returns here
    // and the topic stays unopened.
    QVERIFY(QTest::qWaitForWindowExposed(windows().mainMenu()));
    openFromMenu();
}

QList<QLabel *> RestPupil::words() const
{
    // Index i here is index i in adjectives, so callers can walk both lists together.
    QList<QLabel *> result;
    for (const Adjective &a : adjectives)
        result.append(control<QLabel>(a.label));
    return result;
}

// For the page itself: its top right corner, right of the heading.
driver::Spot RestPupil::spot(const char *name) const
{
    QWidget *c = control(name);
    if (c != control("Panel21"))
        return {c};
    const QPoint corner(c->width() - 24, 16);
    // Guards against a layout change: with a child at this point the drop would no longer reach
    // the bare page.
    Q_ASSERT(!c->childAt(corner));
    return {c, corner};
}

void RestPupil::drop(const Drop &d)
{
    // Tells only that a drag began; whether the target took the word is left to the later check.
    QVERIFY2(driver::dragAlong(control(d.word), {spot(d.onto)}).started, d.word);
}

void RestPupil::dropAll(const Drops &drops)
{
    for (const Drop &d : drops) {
        drop(d);
        // A failure inside drop() returns from drop() alone, so the loop has to stop itself.
        if (QTest::currentTestFailed())
            return;
    }
}

void RestPupil::check(bool passes)
{
    driver::BoxCatcher boxes;
    click("Button1");
    if (passes) {
        QCOMPARE(boxes.count(), 0);
        return;
    }
    driver::expectWarning(boxes, {u"Были ошибки. Повтори работу!   "_s});
}

void RestPupil::take(Step step)
{
    switch (step) {
    case Sorting:
        dropAll(eachOnItsPicture());
        // After a failed drag the check would only add a second, misleading failure.
        if (!QTest::currentTestFailed())
            check(true);
        break;
    case Review:
        click("Button2");
        break;
    case ClassByClass:
        for (const char *name : {"sButton1", "sButton2", "sButton3"})
            click(name);
        break;
    case Colours:
        click("Button3");
        break;
    case Finish:
        click("BitBtn1");
        break;
    // Nothing to do: it marks the end, so that walkTo(Done) takes every step up to and including
    // Finish.
    case Done:
        break;
    }
}

} // namespace topic5
