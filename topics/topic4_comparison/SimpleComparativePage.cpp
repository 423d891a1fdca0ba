// Panel1, the simple comparative: the examples, the adjectives that can form
// it, eight forms typed one after another, their class and the suffixes.

#include "Pages.h"

#include "CheckStep.h"
#include "Placement.h"
#include "Reveal.h"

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

// The eight forms, each row with its own check button; rows 1 to 4 on the
// left, 5 to 8 on the right.
constexpr RowSpec rows[8] = {
        {"Label8", u"низкий ->", "Edit1"},      {"Label9", u"свободный ->", "Edit2"},
        {"Label10", u"белый ->", "Edit3"},      {"Label11", u"глубокий ->", "Edit4"},
        {"Label12", u"интересный ->", "Edit5"}, {"Label13", u"ранний ->", "Edit6"},
        {"Label14", u"новый ->", "Edit7"},      {"Label15", u"молодой ->", "Edit8"},
};
constexpr const char *rowButtons[8] = {"Button4", "Button5", "Button6",  "Button7",
                                       "Button8", "Button9", "Button10", "Button11"};

const QStringList accepted[8] = {
        {u"ниже"_s},
        {u"свободнее"_s},
        {u"белее"_s},
        {u"глубже"_s},
        {u"интереснее"_s, u"интересней"_s},
        {u"раньше"_s},
        {u"новее"_s, u"новей"_s},
        {u"моложе"_s},
};

constexpr int rowsPerColumn = 4;
constexpr int secondColumn = 340;
constexpr int formWidth = 84;

} // namespace

Page buildSimpleComparativePage(QWidget *window)
{
    LessonPanel *page = lessonPage(window, "Panel1");
    QWidget *teasing = wrongAnswerPicture(page, "Panel2", "Image1");
    const WrongAnswer listWrong{
            .message = Message::ThinkAgain, .reaction = Reaction::PictureBox, .picture = teasing};

    pageTitle(page, "Label1", u"Форма простой сравнительной степени."_s);
    label(page, "Label2",
          u"Она указывает. что качество в предмете проявляется в большей или меньшей степени."_s)
            .at(margin, 34)
            .wrap(480);
    QAbstractButton *button1 =
            question(page, "Label3", u"К примерам обратимся?"_s, "Button1", u"Да"_s, {margin, 74});

    // The two examples: the adjectives on the left, their forms beside them.
    QLabel *label4 = label(page, "Label4", u"твёрдый -> нежный  -> "_s)
                             .at(margin, 104)
                             .wrap(twoLineWidth(u"твёрдый -> "_s, u"нежный  -> "_s))
                             .hidden();
    QLabel *label5 = label(page, "Label5", u"твёрже нежнее"_s)
                             .colour(look::fuchsia)
                             .wrap(twoLineWidth(u"твёрже"_s, u"нежнее"_s))
                             .hidden();
    label5->move(label4->geometry().right() + 4, label4->y());
    QAbstractButton *button2 = button(page, "Button2", u"Дальше"_s).hidden();
    button2->move(label5->geometry().right() + 24, label4->y());

    // Which adjectives can form it.
    QLabel *label6 = label(page, "Label6",
                           u"Отметь прилагательные у которых возможна форма простой "
                           u"сравнительной степени:"_s)
                             .at(margin, 144)
                             .hidden();
    const QList<BoxState> boxes = boxGrid(page, adjectives, {margin, 164}, 3, 140);
    QAbstractButton *button3 = button(page, "Button3", u"Проверить"_s).at(590, 184).hidden();

    // The eight forms.
    QLabel *label7 = label(page, "Label7", u"Образуй форму простой сравнительнуой степени:"_s)
                             .at(margin, 232)
                             .hidden();
    constexpr int firstRow = 256;
    const std::span<const RowSpec> all(rows);
    QList<FormRow> formed =
            formRows(page, all.first(rowsPerColumn), {margin, firstRow}, formWidth, look::fuchsia);
    formed += formRows(page, all.last(rowsPerColumn), {secondColumn, firstRow}, formWidth,
                       look::fuchsia);
    QList<QAbstractButton *> checks;
    for (int i = 0; i < 8; ++i) {
        QAbstractButton *b = button(page, rowButtons[i], u"Проверить"_s).hidden();
        placeRightOf(b, formed[i].field, 9);
        checks.append(b);
    }

    // Their class, and the rule.
    QLabel *label16 = label(page, "Label16", u"К какому разряду принадлежат эти прилагательные?"_s)
                              .at(margin, 376)
                              .hidden();
    QComboBox *list =
            choice(page, "ComboBox1", {u"притяжательные"_s, u"относительные"_s, u"качественные"_s},
                   u"  выбери разряд"_s, 180)
                    .at(margin, 394)
                    .colour(purple)
                    .hidden();
    QAbstractButton *button12 = button(page, "Button12", u"Проверить"_s).at(margin, 420).hidden();
    QLabel *label17 = label(page, "Label17",
                            u"Сравнительная степень возможна только у качественных "
                            u"прилагательных."_s)
                              .at(margin, 454)
                              .colour(look::fuchsia)
                              .hidden();
    QLabel *label18 = label(page, "Label18", u"Запомнишь?"_s).at(margin, 480).hidden();
    QAbstractButton *button13 = button(page, "Button13", u"Да"_s).hidden();
    placeAfterText(label18, button13, 12);
    QLabel *label19 = label(page, "Label19",
                            u"Простая сравнительная форма образуется с помощью суффиксов -е-, "
                            u"-ее-/-ей-, -ше-/-же-."_s)
                              .at(margin, 480)
                              .colour(look::green)
                              .hidden();
    QAbstractButton *button14 =
            button(page, "Button14", u"Дальше"_s)
                    .at(page->width() - margin - 75, page->height() - margin - 25)
                    .hidden();

    // The steps, in lesson order. The focus never follows a right answer:
    // the pupil clicks into the next field.
    reveal(button1, [=] {
        lesson::show({label4, label5});
        hideWithoutPassingFocus({button1});
        lesson::show({button2});
    });
    reveal(button2, [=] {
        setVisible(QList<QWidget *>{label6} + boxesOf(boxes), true);
        hideWithoutPassingFocus({button2});
        lesson::show({button3});
    });
    checkBoxes(button3, boxes,
               {.message = Message::SomethingWrong,
                .reaction = Reaction::PictureBox,
                .picture = teasing},
               [=] {
                   hideWithoutPassingFocus({button3});
                   lesson::show({label7, formed[0].label, formed[0].field, checks[0]});
               });
    for (int i = 0; i < 8; ++i) {
        const Effect next = i + 1 < 8 ? Effect([=] {
            lesson::show({formed[i + 1].label, formed[i + 1].field, checks[i + 1]});
        })
                                      : Effect([=] {
                                            lesson::show({label16, list, button12});
                                        });
        check(checks[i], {{formed[i].field, accepted[i]}},
              {.message = Message::NobodySaysSo,
               .reaction = Reaction::PictureBoxClearRefocus,
               .picture = teasing},
              [=] {
                  hideWithoutPassingFocus({checks[i]});
                  next();
              });
    }
    check(button12, {{list, {u"качественные"_s}}}, listWrong, [=] {
        hideWithoutPassingFocus({button12});
        lesson::show({label17, label18, button13});
    });
    reveal(button13, [=] {
        hideWithoutPassingFocus({label18, button13});
        lesson::show({label19, button14});
    });
    return {page, button14};
}

} // namespace comparison
