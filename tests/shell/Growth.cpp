// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Growth.h"

#include "Driver.h"
#include "TestStep.h"
#include "window/LessonWindow.h"

#include <QTest>

#include <utility>

using namespace Qt::StringLiterals;

namespace growth {

namespace {

using Answer = std::pair<const char *, QString>;

// A failed QVERIFY2 returns from this helper alone, so each call to it is wrapped in STEP. The
// null test comes first because the name may match no control.
void click(lesson::LessonWindow *window, const QByteArray &name)
{
    QWidget *control = driver::findControl(window, name);
    QVERIFY2(control && control->isVisible(), name.constData());
    driver::click(control);
}

// Each answer typed and checked with the numbered button from `firstCheck` on.
void answer(lesson::LessonWindow *window, std::initializer_list<Answer> answers, int firstCheck)
{
    // Buttons are numbered in step with the answers: with firstCheck 2, Edit1 is checked by
    // Button2 and Edit4 by Button5.
    int check = firstCheck;
    for (const auto &[field, word] : answers) {
        QWidget *control = driver::findControl(window, field);
        QVERIFY2(control && control->isVisible(), field);
        driver::type(control, word);
        STEP(click(window, "Button" + QByteArray::number(check++)));
    }
}

} // namespace

void walkTopic6(lesson::LessonWindow *window)
{
    STEP(click(window, "Button1"));
    STEP(answer(window,
                {{"Edit1", u"узкий"_s},
                 {"Edit2", u"молодой"_s},
                 {"Edit3", u"глупый"_s},
                 {"Edit4", u"маленький"_s}},
                2));
    // The four answers used up Button2 to Button5, so the walk goes on from Button6.
    for (const char *next : {"Button6", "Button7", "Button8"})
        STEP(click(window, next));
}

void walkTopic7(lesson::LessonWindow *window)
{
    STEP(click(window, "Button20"));
    // Here the checks begin at Button1, so Edit3 is checked by Button3 and Button4 is left for
    // moving on.
    STEP(answer(window,
                {{"Edit1", u"гусиный"_s}, {"Edit2", u"кожаный"_s}, {"Edit3", u"костяной"_s}}, 1));
    // This comes before the fourth answer, which needs Edit4 visible and is checked by Button5.
    STEP(click(window, "Button4"));
    STEP(answer(window, {{"Edit4", u"окно"_s}}, 5)); // praised in a box
    for (const char *next : {"Button6", "Button7"})
        STEP(click(window, next));
}

} // namespace growth
