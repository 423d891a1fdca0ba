// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel1, the simple comparative: the examples, the adjectives that can form
// it, eight forms typed one after another, their class and the suffixes.

#include "Pages.h"

#include "controls/Placement.h"
#include "steps/CheckStep.h"
#include "steps/Reveal.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace comparison {

namespace {

constexpr Adjective adjectives[12] = {
        {"CheckBox1", u"низкий", true},         {"CheckBox2", u"оловянный", false},
        {"CheckBox3", u"свободный", true},      {"CheckBox4", u"белый", true},
        {"CheckBox5", u"близкий", true},        {"CheckBox6", u"папин", false},
        {"CheckBox7", u"металлический", false}, {"CheckBox8", u"интересный", true},
        {"CheckBox9", u"умный", true},          {"CheckBox10", u"новый", true},
        {"CheckBox11", u"зимний", false},       {"CheckBox12", u"молодой", true},
};

// The eight forms, each row with its check button and the forms it accepts;
// rows 1 to 4 on the left, 5 to 8 on the right.
struct FormStep {
    RowSpec row;
    const char *check;
    QStringList accepted;
};

// clang-format off
const FormStep formSteps[8] = {
        {{"Label8", u"низкий ->", "Edit1"}, "Button4", {u"ниже"_s}},
        {{"Label9", u"свободный ->", "Edit2"}, "Button5", {u"свободнее"_s}},
        {{"Label10", u"белый ->", "Edit3"}, "Button6", {u"белее"_s}},
        {{"Label11", u"глубокий ->", "Edit4"}, "Button7", {u"глубже"_s}},
        {{"Label12", u"интересный ->", "Edit5"}, "Button8", {u"интереснее"_s, u"интересней"_s}},
        {{"Label13", u"ранний ->", "Edit6"}, "Button9", {u"раньше"_s}},
        {{"Label14", u"новый ->", "Edit7"}, "Button10", {u"новее"_s, u"новей"_s}},
        {{"Label15", u"молодой ->", "Edit8"}, "Button11", {u"моложе"_s}},
};
// clang-format on

constexpr int rowsPerColumn = 4;
constexpr int secondColumn = 340;
constexpr int formWidth = 84;

} // namespace

QAbstractButton *buildSimpleComparative(QWidget *page)
{
    QWidget *teasing = wrongAnswerPicture(page, "Panel2", "Image1");
    const WrongAnswer listWrong{
            .message = Message::ThinkAgain, .reaction = Reaction::PictureBox, .picture = teasing};

    pageTitle(page, "Label1", u"Форма простой сравнительной степени."_s);
    label(page, "Label2",
          u"Она указывает. что качество в предмете проявляется в большей или меньшей степени."_s)
            .at(margin, 34)
            .wrap(480);
    QAbstractButton *examplesYes =
            question(page, "Label3", u"К примерам обратимся?"_s, "Button1", u"Да"_s, {margin, 74});

    // The two examples: the adjectives on the left, their forms beside them.
    QLabel *exampleAdjectives = label(page, "Label4", u"твёрдый -> нежный  -> "_s)
                                        .at(margin, 104)
                                        .wrap(twoLineWidth(u"твёрдый -> "_s, u"нежный  -> "_s))
                                        .hidden();
    QLabel *exampleForms = label(page, "Label5", u"твёрже нежнее"_s)
                                   .colour(look::fuchsia)
                                   .wrap(twoLineWidth(u"твёрже"_s, u"нежнее"_s))
                                   .hidden();
    exampleForms->move(exampleAdjectives->geometry().right() + 4, exampleAdjectives->y());
    QAbstractButton *afterExamples = button(page, "Button2", u"Дальше"_s).hidden();
    afterExamples->move(exampleForms->geometry().right() + 24, exampleAdjectives->y());

    // Which adjectives can form it.
    QLabel *tickPrompt = label(page, "Label6",
                               u"Отметь прилагательные у которых возможна форма простой "
                               u"сравнительной степени:"_s)
                                 .at(margin, 144)
                                 .hidden();
    const QList<BoxState> boxes = boxGrid(page, adjectives, {margin, 164}, 3, 140);
    QAbstractButton *checkTicks = button(page, "Button3", u"Проверить"_s).at(590, 184).hidden();

    // The eight forms.
    QLabel *formPrompt = label(page, "Label7", u"Образуй форму простой сравнительнуой степени:"_s)
                                 .at(margin, 232)
                                 .hidden();
    constexpr int firstRow = 256;
    QList<RowSpec> specs;
    for (const FormStep &step : formSteps)
        specs.append(step.row);
    const std::span<const RowSpec> all(specs);
    QList<FormRow> formed =
            formRows(page, all.first(rowsPerColumn), {margin, firstRow}, formWidth, look::fuchsia);
    formed += formRows(page, all.last(rowsPerColumn), {secondColumn, firstRow}, formWidth,
                       look::fuchsia);
    QList<QAbstractButton *> checks;
    for (int i = 0; i < 8; ++i) {
        QAbstractButton *b = button(page, formSteps[i].check, u"Проверить"_s).hidden();
        placeRightOf(b, formed[i].field, 9);
        checks.append(b);
    }

    // Their class, and the rule.
    QLabel *classQuestion =
            label(page, "Label16", u"К какому разряду принадлежат эти прилагательные?"_s)
                    .at(margin, 376)
                    .hidden();
    QComboBox *list =
            choice(page, "ComboBox1", {u"притяжательные"_s, u"относительные"_s, u"качественные"_s},
                   u"  выбери разряд"_s, 180)
                    .at(margin, 394)
                    .colour(purple)
                    .hidden();
    QAbstractButton *checkClass = button(page, "Button12", u"Проверить"_s).at(margin, 420).hidden();
    QLabel *classRule = label(page, "Label17",
                              u"Сравнительная степень возможна только у качественных "
                              u"прилагательных."_s)
                                .at(margin, 454)
                                .colour(look::fuchsia)
                                .hidden();
    QLabel *rememberQuestion = label(page, "Label18", u"Запомнишь?"_s).at(margin, 480).hidden();
    QAbstractButton *rememberYes = button(page, "Button13", u"Да"_s).hidden();
    placeAfterText(rememberQuestion, rememberYes, 12);
    QLabel *suffixRule = label(page, "Label19",
                               u"Простая сравнительная форма образуется с помощью суффиксов -е-, "
                               u"-ее-/-ей-, -ше-/-же-."_s)
                                 .at(margin, 480)
                                 .colour(look::green)
                                 .hidden();
    QAbstractButton *onward = button(page, "Button14", u"Дальше"_s)
                                      .at(page->width() - margin - 75, page->height() - margin - 25)
                                      .hidden();

    // The steps, in lesson order. The focus never follows a right answer:
    // the pupil clicks into the next field.
    reveal(examplesYes, [=] {
        lesson::show({exampleAdjectives, exampleForms});
        hideWithoutPassingFocus({examplesYes});
        lesson::show({afterExamples});
    });
    reveal(afterExamples, [=] {
        setVisible(QList<QWidget *>{tickPrompt} + boxesOf(boxes), true);
        hideWithoutPassingFocus({afterExamples});
        lesson::show({checkTicks});
    });
    checkBoxes(checkTicks, boxes,
               {.message = Message::SomethingWrong,
                .reaction = Reaction::PictureBox,
                .picture = teasing},
               [=] {
                   hideWithoutPassingFocus({checkTicks});
                   lesson::show({formPrompt, formed[0].label, formed[0].field, checks[0]});
               });
    for (int i = 0; i < 8; ++i) {
        const Effect next = i + 1 < 8 ? Effect([=] {
            lesson::show({formed[i + 1].label, formed[i + 1].field, checks[i + 1]});
        })
                                      : Effect([=] {
                                            lesson::show({classQuestion, list, checkClass});
                                        });
        check(checks[i], {{formed[i].field, formSteps[i].accepted}},
              {.message = Message::NobodySaysSo,
               .reaction = Reaction::PictureBoxClearRefocus,
               .picture = teasing},
              [=] {
                  hideWithoutPassingFocus({checks[i]});
                  next();
              });
    }
    check(checkClass, {{list, {u"качественные"_s}}}, listWrong, [=] {
        hideWithoutPassingFocus({checkClass});
        lesson::show({classRule, rememberQuestion, rememberYes});
    });
    reveal(rememberYes, [=] {
        hideWithoutPassingFocus({rememberQuestion, rememberYes});
        lesson::show({suffixRule, onward});
    });
    return onward;
}

} // namespace comparison
