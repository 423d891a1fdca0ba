// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExercisePage.h"

#include "controls/Controls.h"
#include "controls/Placement.h"
#include "controls/TeasingFrame.h"
#include "steps/CheckStep.h"

#include <QGroupBox>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace declension {

namespace {

const QColor lightGrey{0xE3, 0xE3, 0xE3}; // the 3D-light colour
const QColor lightBlue{0xD7, 0xF2, 0xFF};
const QColor lightGreen{0xD5, 0xFF, 0xD5};
const QColor navy{0x00, 0x00, 0x80};

// A bracketed word of the passage: its field above it and the form it takes.
struct Blank {
    const char *field;
    QString bracketed;
    QString answer;
};

struct PassageLine {
    QString text;
    QColor background;
    QList<Blank> blanks;
};

// clang-format off
const PassageLine passage[5] = {
        {u"По величине, силе, красоте и (величавый) осанке лебедь издавна и справедливо"_s,
         lightBlue, {{"Edit151", u"(величавый)"_s, u"величавой"_s}}},
        {u"называется царём всей (водяной) (водоплавающий) птицы."_s, lightBlue,
         {{"Edit152", u"(водяной)"_s, u"водяной"_s},
          {"Edit153", u"(водоплавающий)"_s, u"водоплавающей"_s}}},
        {u"Белый как снег, с (блестящий), (прозрачный) лапами и с (длинный), (гибкий),"_s,
         lightGreen,
         {{"Edit154", u"(блестящий)"_s, u"блестящими"_s},
          {"Edit155", u"(прозрачный)"_s, u"прозрачными"_s},
          {"Edit156", u"(длинный)"_s, u"длинною"_s},
          {"Edit157", u"(гибкий)"_s, u"гибкою"_s}}},
        {u"(красивый) шеею, он невыразимо прекрасен, когда спокойно плывёт среди (зеленый)"_s,
         lightGreen,
         {{"Edit158", u"(красивый)"_s, u"красивою"_s}, {"Edit159", u"(зеленый)"_s, u"зеленых"_s}}},
        {u"камышей по (темно-синий), (гладкий) поверхности воды."_s, lightGreen,
         {{"Edit160", u"(темно-синий)"_s, u"темно-синей"_s},
          {"Edit161", u"(гладкий)"_s, u"гладкой"_s}}},
};

// A line of the verse: stems, each followed by the field for its ending.
struct VerseLine {
    QStringList parts; // text before the first field, between the fields, after the last
    QList<std::pair<const char *, QString>> endings;
};

const VerseLine verse[4] = {
        {{u"По крут"_s, u" горн"_s, u" тропинке"_s}, {{"Edit162", u"ой"_s}, {"Edit163", u"ой"_s}}},
        {{u"Шёл домой черн"_s, u" барашек."_s}, {{"Edit164", u"ый"_s}}},
        {{u"А на горбат"_s, u" мостике"_s}, {{"Edit165", u"ом"_s}}},
        {{u"Повстречался с бел"_s, u" братом."_s}, {{"Edit166", u"ым"_s}}},
};
// clang-format on

constexpr int endingWidth = 25;

QGroupBox *groupBox(QWidget *page, const char *name, const QString &caption, QRect geometry)
{
    auto *box = new QGroupBox(caption, page);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(look::lessonFont());
    look::setBackground(box, look::infoTip);
    look::setTextColour(box, Qt::red);
    // The caption is the lesson's; what the box holds keeps its own look.
    box->setGeometry(geometry);
    return box;
}

// A task in its group box: the fields and the texts they accept, judged
// all or nothing by its "Проверить".
struct Task {
    QGroupBox *box;
    QList<Answer> answers;
    QPushButton *check;
};

// A line of the passage, a field above each bracketed word, as wide as the
// word, which is never shorter than its answer.
void addPassageLine(Task &task, const PassageLine &line, int top)
{
    QLabel *text = label(task.box, "", line.text)
                           .colour(Qt::black)
                           .background(line.background)
                           .at(12, top);
    text->resize(625, text->height());
    for (const Blank &blank : line.blanks) {
        const qsizetype at = line.text.indexOf(blank.bracketed);
        Q_ASSERT(at >= 0);
        QLineEdit *field =
                edit(task.box, blank.field, 0).colour(Qt::black).background(line.background);
        field->resize(text->fontMetrics().horizontalAdvance(blank.bracketed), field->height());
        placeOver(text, at, field, -field->height() - 1);
        // Read with the line it stands over, as a field laid into its sentence is.
        field->setAccessibleName(line.text);
        task.answers.append({field, {blank.answer}});
    }
}

// Task 1: the passage about the swan.
Task swanTask(QWidget *page)
{
    Task task{groupBox(page, "GroupBox1",
                       u" Прилагательные, которые в скобках, поставь в нужную форму. "_s,
                       {10, 10, 649, 260}),
              {},
              nullptr};
    constexpr int linePitch = 40;
    for (int i = 0; i < 5; ++i)
        addPassageLine(task, passage[i], 44 + linePitch * i);
    task.check = button(task.box, "Button106", u"Проверить"_s).at(649 - 75 - 14, 226);
    return task;
}

// A line of the verse, a field in the gap after each stem; the ending joins
// its stem, with no blank between them.
void addVerseLine(Task &task, const VerseLine &line, int top)
{
    QString text = line.parts.first();
    QList<qsizetype> gaps;
    for (qsizetype j = 0; j < line.endings.size(); ++j) {
        gaps.append(text.size());
        text += gapFor(look::lessonFont(), endingWidth) + line.parts[j + 1];
    }
    QLabel *verseLine = label(task.box, "", text).colour(Qt::black).at(178, top);
    for (qsizetype j = 0; j < line.endings.size(); ++j) {
        const auto &[name, ending] = line.endings[j];
        QLineEdit *field = edit(task.box, name, endingWidth);
        placeOver(verseLine, gaps[j], field, (verseLine->height() - field->height()) / 2);
        task.answers.append({field, {ending}});
    }
}

// Task 2: the rams on the bridge and the verse with its endings, hidden
// until the passage is right.
Task ramsTask(QWidget *page)
{
    Task task{
            groupBox(page, "GroupBox2", u" Выполни задание. "_s, {10, 282, 465, 189}), {}, nullptr};
    task.box->hide();
    picture(task.box, "Image6", u"rams_bridge.png"_s).at(10, 24).size(153, 153);
    for (int i = 0; i < 4; ++i)
        addVerseLine(task, verse[i], 34 + 30 * i);
    task.check = button(task.box, "Button107", u"Проверить"_s).at(178, 152);
    return task;
}

} // namespace

ExercisePage::ExercisePage(QWidget *window)
    : LessonPage(window, "Panel10", pageGeometry.width(), lightGrey),
      m_ok(okButton(this, "BitBtn5").hidden())
{
    finishOn(m_ok);
}

void ExercisePage::build()
{
    QWidget *swanTeasing =
            teasingFrame(this, "Panel11", "", teasingFrameSize, {.background = Qt::red})
                    .at(558, 282);
    QWidget *ramsTeasing =
            teasingFrame(this, "Panel12", "", teasingFrameSize, {.background = Qt::red})
                    .at(558, 352);
    const Task swan = swanTask(this);
    const Task rams = ramsTask(this);
    QLabel *done = label(this, "Label197", u"С лебедем и барашками расправились!  Щёлкни ->"_s)
                           .font(13)
                           .colour(navy)
                           .hidden();
    m_ok->move(width() - m_ok->width() - 14, height() - m_ok->height() - 14);
    done->move(m_ok->x() - done->width() - 12, m_ok->y() + (m_ok->height() - done->height()) / 2);

    // All or nothing: no field is cleared, refocused or marked on a wrong try.
    check(swan.check, swan.answers,
          {.message = Message::SomethingWrong,
           .reaction = Reaction::PictureBox,
           .picture = swanTeasing},
          [swan, rams] {
              for (const Answer &a : swan.answers)
                  look::setBackground(a.field, Qt::white);
              rams.box->show();
              swan.check->hide();
          });
    check(rams.check, rams.answers,
          {.message = Message::SomethingWrong,
           .reaction = Reaction::PictureBox,
           .picture = ramsTeasing},
          [rams, done, ok = m_ok] {
              lesson::show({done, ok});
              rams.check->hide();
          });
}

} // namespace declension
