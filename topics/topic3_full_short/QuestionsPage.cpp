// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel3, top to bottom: four sentences whose short adjective the pupil asks
// about, the count of the questions and the one written, the class of these
// adjectives, the rule with the underlined example, and the fable lines.

#include "Pages.h"

#include "Layout.h"
#include "controls/Placement.h"
#include "steps/BuiltPage.h"
#include "steps/CheckBoxSet.h"
#include "steps/CheckStep.h"
#include "steps/Reveal.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace fullshort {

namespace {

struct QuestionRow {
    const char *sentence;
    QStringView noun;
    QStringView adjective;
    const char *field, *check;
    QStringView question; // the accepted answer
};

// In lesson order: the left column, then the right one.
constexpr QuestionRow questionRows[4] = {
        {"Label30", u"Петя", u"ленив.", "Edit17", "Button23", u"каков?"},
        {"Label31", u"Таня", u"ленива.", "Edit18", "Button24", u"какова?"},
        {"Label32", u"Озеро", u"лениво.", "Edit19", "Button25", u"каково?"},
        {"Label33", u"Люди", u"ленивы.", "Edit20", "Button26", u"каковы?"},
};

struct FableLine {
    const char *box;
    QStringView caption;
    bool ticked; // its predicate is a short adjective
};

constexpr FableLine fableLines[5] = {
        {"CheckBox13", u"Ай, Моська! Знать, она сильна, что лает на слона!", true},
        {"CheckBox14", u"Зубастой Щуке в мысль пришло за кошачье приняться ремесло.", false},
        {"CheckBox15", u"В породе и в чинах высокость хороша.", true},
        {"CheckBox16", u"То нос широк, то брови густы; тут этак, там не так.", true},
        {"CheckBox17", u"Свинья на барский двор когда-то затесалась.", false},
};

constexpr int questionWidth = 70; // "каковы?"
constexpr int letterWidth = 18;
constexpr int rightColumn = 350;
constexpr int rowPitch = 28;

QString sentenceOf(const QuestionRow &row)
{
    return row.noun.toString() + gapFor(look::lessonFont(), questionWidth) +
            row.adjective.toString();
}

// K1 to K4, L, M, N: the question of each short adjective, how many there
// are, the one written and the three kept in mind.
struct QuestionsSection {
    QList<QLabel *> sentences;
    QList<QLineEdit *> fields;
    QList<QPushButton *> checks;
    QLabel *countPrompt;
    QLineEdit *countField;
    QPushButton *checkCount;
    QLabel *agreementLine, *writePrompt;
    QLineEdit *questionField;
    QPushButton *checkQuestion;
    QLineEdit *writtenCount;
    QLabel *inMindLine;
    QLineEdit *inMindField;
    QPushButton *checkInMind;
};

// Two sentences a column, each with its field in the gap before the adjective.
void layQuestionRows(QWidget *page, QuestionsSection &s)
{
    int widest[2] = {0, 0};
    for (int i = 0; i < 4; ++i)
        widest[i / 2] = std::max(widest[i / 2], textWidth(sentenceOf(questionRows[i])));
    for (int i = 0; i < 4; ++i) {
        const QuestionRow &row = questionRows[i];
        const int columnLeft = i < 2 ? margin : rightColumn;
        QLabel *sentence =
                label(page, row.sentence, sentenceOf(row)).at(columnLeft, 58 + rowPitch * (i % 2));
        QLineEdit *field = edit(page, row.field, questionWidth);
        placeInGap(sentence, row.noun.toString(), field);
        QPushButton *check = checkButton(page, row.check);
        check->move(columnLeft + widest[i / 2] + 12, centredOn(field, check));
        if (i > 0)
            hide({sentence, field, check});
        s.sentences.append(sentence);
        s.fields.append(field);
        s.checks.append(check);
    }
    // The first field is pink from the start, as each field becomes when answered.
    look::setBackground(s.fields[0], look::lightPink);
}

// "Впиши этот вопрос. [каков?] 1 вопрос пишем, а [3] в уме!"
void layQuestionWritten(QWidget *page, QuestionsSection &s)
{
    s.writePrompt = label(page, "Label36", u"Впиши этот вопрос."_s).at(margin, 182).hidden();
    s.questionField = edit(page, "Edit22", questionWidth).background(Qt::white).hidden();
    placeAfterText(s.writePrompt, s.questionField, lineGap);
    s.checkQuestion = checkButton(page, "Button28").hidden();
    placeRightOf(s.checkQuestion, s.questionField, lineGap);
    s.writtenCount = edit(page, "Edit23", letterWidth).hidden();
    s.writtenCount->setText(u"1"_s);
    s.writtenCount->setReadOnly(true);
    s.writtenCount->move(s.checkQuestion->x(), s.questionField->y());
    s.inMindLine = label(page, "Label37", u"вопрос пишем, а      в уме!"_s).hidden();
    placeRightOf(s.inMindLine, s.writtenCount, 6);
    s.inMindField = edit(page, "Edit24", letterWidth).hidden();
    fitInGap(s.inMindLine, u"а"_s, s.inMindField);
    s.checkInMind = checkButton(page, "Button29").hidden();
    placeRightOf(s.checkInMind, s.inMindLine, 12);
}

QuestionsSection layQuestions(QWidget *page)
{
    label(page, "Label29",
          u"Проверим, на какие вопросы отвечают краткие прилагательные? Впиши вопросы."_s)
            .at(margin, 12)
            .wrap(460);
    QuestionsSection s{};
    layQuestionRows(page, s);

    s.countPrompt =
            label(page, "Label34", u"Сколько вопросов насчитали?"_s).at(margin, 128).hidden();
    s.countField = edit(page, "Edit21", letterWidth).hidden();
    placeAfterText(s.countPrompt, s.countField, lineGap);
    s.checkCount = checkButton(page, "Button27").hidden();
    placeRightOf(s.checkCount, s.countField, lineGap);

    s.agreementLine = label(page, "Label35",
                            u"Договорились указывать только вопрос к прилагательным мужского "
                            u"рода. "_s)
                              .at(margin, 156)
                              .hidden();
    layQuestionWritten(page, s);
    return s;
}

// The last opens the class.
void questionsSteps(const PageParts &on, const QuestionsSection &s, const Opening &kind)
{
    const WrongAnswer questionMark =
            warning(on, Message::QuestionMarkForgotten, Reaction::PictureBoxClearRefocus);
    QList<CheckedRow> questions;
    for (int i = 0; i < 4; ++i) {
        questions.append(lockedRow({s.sentences[i], s.checks[i]}, s.checks[i], s.fields[i],
                                   questionRows[i].question.toString(), look::lightPink));
    }
    checkRows(questions, questionMark,
              {.shown = {s.countPrompt, s.checkCount}, .focused = s.countField});
    lockedCheck(s.checkCount, s.countField, {u"4"_s},
                warning(on, Message::CountOnFingers, Reaction::PictureBoxClearRefocus), [=] {
                    look::setBackground(s.countField, look::lightPink);
                    handOn(s.checkCount, s.questionField,
                           {s.agreementLine, s.writePrompt, s.checkQuestion});
                });
    lockedCheck(s.checkQuestion, s.questionField, {u"каков?"_s}, questionMark, [=] {
        look::setBackground(s.questionField, look::lightPink);
        handOn(s.checkQuestion, s.inMindField, {s.writtenCount, s.inMindLine, s.checkInMind});
    });
    // Locked, but not coloured.
    lockedCheck(s.checkInMind, s.inMindField, {u"3"_s},
                warning(on, Message::SomethingWrongShort, Reaction::PictureBoxClearRefocus),
                [=] { openFrom(s.checkInMind, kind); });
}

// O: the class of these adjectives, picked from the list or typed; P: the
// rule, believed or not, and the underlined example; Q: "Дальше".
struct ClassSection {
    QLabel *classPrompt;
    QComboBox *classList;
    QPushButton *checkClass;
    QLabel *rule, *believeQuestion;
    QWidget *ruleExample;
    QPushButton *believeYes, *believeNo, *afterRule;
};

ClassSection layClass(QWidget *page)
{
    ClassSection s{};
    const QStringList classes = {u"притяжательные"_s, u"качественные"_s, u"относительные"_s};
    s.classPrompt = label(page, "Label38",
                          u"К какому разряду относятся прилагательные, с которыми работали до "
                          u"сих пор?"_s)
                            .at(margin, 214)
                            .wrap(400)
                            .hidden();
    s.classList = choice(page, "ComboBox1", classes, {}, listWidthFor(classes)).hidden();
    placeRightOf(s.classList, s.classPrompt, 12);
    s.checkClass = checkButton(page, "Button30").hidden();
    placeRightOf(s.checkClass, s.classList, lineGap);

    s.rule = label(page, "Label87",
                   u"Краткие качественные прилагательные изменяются по числам и родам, "
                   u"но не склоняются. В предложении являются сказуемыми. "_s)
                     .at(margin, 256)
                     .colour(look::green)
                     .wrap(620)
                     .hidden();
    s.believeQuestion = label(page, "Label88", u"Веришь?"_s).at(margin, 300).hidden();
    constexpr QSize exampleSize{151, 22};
    s.ruleExample = picture(page, "Image4", u"short_predicate.png"_s)
                            .at(margin,
                                s.believeQuestion->y() +
                                        (s.believeQuestion->height() - exampleSize.height()) / 2)
                            .size(exampleSize.width(), exampleSize.height())
                            .background(look::infoTip) // it covers "Веришь?"
                            .hidden();
    s.believeYes = button(page, "Button44", u"Да"_s).hidden();
    placeRightOf(s.believeYes, s.ruleExample, 12);
    s.believeNo = button(page, "Button45", u"Нет"_s).hidden();
    placeRightOf(s.believeNo, s.believeYes, lineGap);
    s.afterRule = button(page, "Button46", u"Дальше"_s).hidden();
    s.afterRule->move(s.believeYes->pos());
    return s;
}

// The list is the next answer: it takes the focus from the pressed button.
Opening classOpening(const ClassSection &s)
{
    return {.shown = {s.classPrompt, s.checkClass}, .focused = s.classList};
}

// "Дальше" opens the fable lines.
void classSteps(const PageParts &on, const ClassSection &s, const Effect &openFable)
{
    // A wrong class stays in the list.
    check(s.checkClass, {{s.classList, {u"качественные"_s}}},
          warning(on, Message::SomethingWrongShort, Reaction::PictureBox), [=] {
              show({s.rule, s.believeQuestion});
              show({s.believeNo});
              handOn(s.checkClass, s.believeYes);
          });
    for (QPushButton *answer : {s.believeYes, s.believeNo}) {
        reveal(answer, [=] {
            show({s.ruleExample});
            handOn(answer, s.afterRule);
            hide({s.believeYes, s.believeNo});
        });
    }
    // The fable lines are shown once; pressed again, "Дальше" stays and does
    // nothing, so a set already judged right is not asked for again.
    QObject::connect(s.afterRule, &QAbstractButton::clicked, s.afterRule, openFable,
                     Qt::SingleShotConnection);
}

// R: the fable lines whose predicate is a short adjective; S: "Да".
struct FableSection {
    QLabel *fablePrompt;
    QList<BoxState> fable;
    QList<QWidget *> fableBoxes;
    QPushButton *checkFable;
    QLabel *onwardQuestion;
    QPushButton *onwardYes;
};

FableSection layFable(QWidget *page)
{
    FableSection s{};
    s.fablePrompt = label(page, "Label42",
                          u"Отметь предложения, в которых сказуемые выражены прилагательными."_s)
                            .at(margin, 336)
                            .hidden();
    int boxesRight = 0;
    for (int i = 0; i < 5; ++i) {
        QCheckBox *box = checkBox(page, fableLines[i].box, fableLines[i].caption.toString())
                                 .at(margin, 360 + 22 * i)
                                 .hidden();
        s.fable.append({box, fableLines[i].ticked});
        s.fableBoxes.append(box);
        boxesRight = std::max(boxesRight, box->geometry().right());
    }
    s.checkFable = checkButton(page, "Button47")
                           .at(boxesRight + 24, s.fableBoxes.last()->y() - 2)
                           .hidden();
    s.onwardQuestion = label(page, "Label41", u"Дальше?"_s)
                               .colour(Qt::red)
                               .at(s.checkFable->x(), s.checkFable->y() + 5)
                               .hidden();
    s.onwardYes = button(page, "Button32", u"Да"_s).hidden();
    placeAfterText(s.onwardQuestion, s.onwardYes, 12);
    return s;
}

// "Дальше", which opens the lines, stays where it is.
void openFable(const FableSection &s)
{
    show({s.fablePrompt});
    show(s.fableBoxes);
    show({s.checkFable});
}

// "Да" runs `onContinue`.
void fableSteps(const PageParts &on, const FableSection &s, Effect onContinue)
{
    // The boxes stay as the pupil ticked them after a warning.
    checkBoxes(s.checkFable, s.fable,
               warning(on, Message::SomethingWrongShort, Reaction::PictureBox), [=] {
                   show({s.onwardQuestion});
                   handOn(s.checkFable, s.onwardYes);
               });
    reveal(s.onwardYes, std::move(onContinue));
}

void buildQuestionsPage(Page *page)
{
    const PageParts parts{page, teasingFrame(page, "Panel4", "Image2", {547, 16})};
    const QuestionsSection questions = layQuestions(page);
    const ClassSection kind = layClass(page);
    const FableSection fable = layFable(page);

    questionsSteps(parts, questions, classOpening(kind));
    classSteps(parts, kind, [=] { openFable(fable); });
    fableSteps(parts, fable, [page] { Q_EMIT page->finished(); });
}

} // namespace

Page *makeQuestionsPage(QWidget *window)
{
    return new BuiltPage(window, "Panel3", buildQuestionsPage, {17, 13, 738, 544});
}

} // namespace fullshort
