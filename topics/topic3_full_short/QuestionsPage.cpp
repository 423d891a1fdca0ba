// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel3, top to bottom: four sentences whose short adjective the pupil asks
// about, the count of the questions and the one written, the class of these
// adjectives, the rule with the underlined example, and the fable lines.

#include "QuestionsPage.h"

#include "Layout.h"
#include "controls/Placement.h"
#include "controls/ReadTogether.h"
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
// are, the one written and the three kept in mind. The last opens the class.
QWidget *buildQuestions(const PageParts &on, const Opener &openClass)
{
    QWidget *page = on.panel;
    const WrongAnswer questionMark =
            warning(on, Message::QuestionMarkForgotten, Reaction::PictureBoxClearRefocus);

    label(page, "Label29",
          u"Проверим, на какие вопросы отвечают краткие прилагательные? Впиши вопросы."_s)
            .at(margin, 12)
            .wrap(460);

    // Two sentences a column, each with its field in the gap before the adjective.
    int widest[2] = {0, 0};
    for (int i = 0; i < 4; ++i)
        widest[i / 2] = std::max(widest[i / 2], textWidth(sentenceOf(questionRows[i])));
    QList<QLabel *> sentences;
    QList<QLineEdit *> fields;
    QList<QPushButton *> checks;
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
        sentences.append(sentence);
        fields.append(field);
        checks.append(check);
    }
    // The first field is pink from the start, as each field becomes when answered.
    look::setBackground(fields[0], look::lightPink);

    QLabel *countPrompt =
            label(page, "Label34", u"Сколько вопросов насчитали?"_s).at(margin, 128).hidden();
    QLineEdit *countField = edit(page, "Edit21", letterWidth).hidden();
    placeAfterText(countPrompt, countField, lineGap);
    QPushButton *checkCount = checkButton(page, "Button27").hidden();
    placeRightOf(checkCount, countField, lineGap);

    QLabel *agreementLine = label(page, "Label35",
                                  u"Договорились указывать только вопрос к прилагательным мужского "
                                  u"рода. "_s)
                                    .at(margin, 156)
                                    .hidden();

    // "Впиши этот вопрос. [каков?] 1 вопрос пишем, а [3] в уме!"
    QLabel *writePrompt = label(page, "Label36", u"Впиши этот вопрос."_s).at(margin, 182).hidden();
    QLineEdit *questionField = edit(page, "Edit22", questionWidth).background(Qt::white).hidden();
    placeAfterText(writePrompt, questionField, lineGap);
    QPushButton *checkQuestion = checkButton(page, "Button28").hidden();
    placeRightOf(checkQuestion, questionField, lineGap);
    QLineEdit *writtenCount = edit(page, "Edit23", letterWidth).hidden();
    writtenCount->setText(u"1"_s);
    writtenCount->setReadOnly(true);
    writtenCount->move(checkQuestion->x(), questionField->y());
    QLabel *inMindLine = label(page, "Label37", u"вопрос пишем, а      в уме!"_s).hidden();
    placeRightOf(inMindLine, writtenCount, 6);
    readInSentence(inMindLine, 0, writtenCount); // "1 вопрос пишем, ..."
    QLineEdit *inMindField = edit(page, "Edit24", letterWidth).hidden();
    fitInGap(inMindLine, u"а"_s, inMindField);
    QPushButton *checkInMind = checkButton(page, "Button29").hidden();
    placeRightOf(checkInMind, inMindLine, 12);

    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        lockedCheck(checks[i], fields[i], {questionRows[i].question.toString()}, questionMark, [=] {
            look::setBackground(fields[i], look::lightPink);
            if (!last) {
                handOn(checks[i], fields[i + 1], {sentences[i + 1], checks[i + 1]});
                return;
            }
            handOn(checks[i], countField, {countPrompt, checkCount});
        });
    }
    lockedCheck(checkCount, countField, {u"4"_s},
                warning(on, Message::CountOnFingers, Reaction::PictureBoxClearRefocus), [=] {
                    look::setBackground(countField, look::lightPink);
                    handOn(checkCount, questionField, {agreementLine, writePrompt, checkQuestion});
                });
    lockedCheck(checkQuestion, questionField, {u"каков?"_s}, questionMark, [=] {
        look::setBackground(questionField, look::lightPink);
        handOn(checkQuestion, inMindField, {writtenCount, inMindLine, checkInMind});
    });
    // Locked, but not coloured.
    lockedCheck(checkInMind, inMindField, {u"3"_s},
                warning(on, Message::SomethingWrongShort, Reaction::PictureBoxClearRefocus),
                [=] { openClass(checkInMind); });
    return fields[0];
}

// O: the class of these adjectives, picked from the list or typed; P: the
// rule, believed or not, and the underlined example; Q: "Дальше" opens the
// fable lines.
Opener buildClass(const PageParts &on, const Opener &openFable)
{
    QWidget *page = on.panel;
    const QStringList classes = {u"притяжательные"_s, u"качественные"_s, u"относительные"_s};
    QLabel *classPrompt =
            label(page, "Label38",
                  u"К какому разряду относятся прилагательные, с которыми работали до "
                  u"сих пор?"_s)
                    .at(margin, 214)
                    .wrap(400)
                    .hidden();
    QComboBox *classList = choice(page, "ComboBox1", classes, {}, listWidthFor(classes)).hidden();
    placeRightOf(classList, classPrompt, 12);
    QPushButton *checkClass = checkButton(page, "Button30").hidden();
    placeRightOf(checkClass, classList, lineGap);

    QLabel *rule = label(page, "Label87",
                         u"Краткие качественные прилагательные изменяются по числам и родам, "
                         u"но не склоняются. В предложении являются сказуемыми. "_s)
                           .at(margin, 256)
                           .colour(look::green)
                           .wrap(620)
                           .hidden();
    QLabel *believeQuestion = label(page, "Label88", u"Веришь?"_s).at(margin, 300).hidden();
    constexpr QSize exampleSize{151, 22};
    QWidget *ruleExample =
            picture(page, "Image4", u"short_predicate.png"_s)
                    .at(margin,
                        believeQuestion->y() +
                                (believeQuestion->height() - exampleSize.height()) / 2)
                    .size(exampleSize.width(), exampleSize.height())
                    .background(look::infoTip) // it covers "Веришь?"
                    .hidden();
    QPushButton *believeYes = button(page, "Button44", u"Да"_s).hidden();
    placeRightOf(believeYes, ruleExample, 12);
    QPushButton *believeNo = button(page, "Button45", u"Нет"_s).hidden();
    placeRightOf(believeNo, believeYes, lineGap);
    QPushButton *afterRule = button(page, "Button46", u"Дальше"_s).hidden();
    afterRule->move(believeYes->pos());

    // A wrong class stays in the list.
    check(checkClass, {{classList, {u"качественные"_s}}},
          warning(on, Message::SomethingWrongShort, Reaction::PictureBox), [=] {
              show({rule, believeQuestion});
              show({believeNo});
              handOn(checkClass, believeYes);
          });
    for (QPushButton *answer : {believeYes, believeNo}) {
        reveal(answer, [=] {
            show({ruleExample});
            handOn(answer, afterRule);
            hide({believeYes, believeNo});
        });
    }
    // The fable lines are shown once; pressed again, "Дальше" stays and does
    // nothing, so a set already judged right is not asked for again.
    QObject::connect(
            afterRule, &QAbstractButton::clicked, afterRule, [=] { openFable(afterRule); },
            Qt::SingleShotConnection);

    return [=](QWidget *pressed) {
        show({classPrompt});
        // The list is the next answer: it takes the focus from the pressed button.
        handOn(pressed, classList, {checkClass});
    };
}

// R: the fable lines whose predicate is a short adjective; S: "Да" runs
// `onContinue`.
Opener buildFable(const PageParts &on, Effect onContinue)
{
    QWidget *page = on.panel;
    QLabel *fablePrompt =
            label(page, "Label42",
                  u"Отметь предложения, в которых сказуемые выражены прилагательными."_s)
                    .at(margin, 336)
                    .hidden();
    QList<BoxState> fable;
    QList<QWidget *> fableBoxes;
    int boxesRight = 0;
    for (int i = 0; i < 5; ++i) {
        QCheckBox *box = checkBox(page, fableLines[i].box, fableLines[i].caption.toString())
                                 .at(margin, 360 + 22 * i)
                                 .hidden();
        fable.append({box, fableLines[i].ticked});
        fableBoxes.append(box);
        boxesRight = std::max(boxesRight, box->geometry().right());
    }
    QPushButton *checkFable =
            checkButton(page, "Button47").at(boxesRight + 24, fableBoxes.last()->y() - 2).hidden();
    QLabel *onwardQuestion = label(page, "Label41", u"Дальше?"_s)
                                     .colour(Qt::red)
                                     .at(checkFable->x(), checkFable->y() + 5)
                                     .hidden();
    QPushButton *onwardYes = button(page, "Button32", u"Да"_s).hidden();
    placeAfterText(onwardQuestion, onwardYes, 12);

    // The boxes stay as the pupil ticked them after a warning.
    checkBoxes(checkFable, fable, warning(on, Message::SomethingWrongShort, Reaction::PictureBox),
               [=] {
                   show({onwardQuestion});
                   handOn(checkFable, onwardYes);
               });
    reveal(onwardYes, std::move(onContinue));

    // "Дальше", which opens the lines, stays where it is.
    return [=](QWidget *) {
        show({fablePrompt});
        for (QWidget *box : fableBoxes)
            box->show();
        show({checkFable});
    };
}

} // namespace

QuestionsPage::QuestionsPage(QWidget *window) : Page(window, "Panel3")
{
    setGeometry(17, 13, 738, 544);
}

void QuestionsPage::build()
{
    const PageParts page{this, teasingFrame(this, "Panel4", "Image2", {547, 16})};
    const auto openClass = std::make_shared<Opener>();
    const auto openFable = std::make_shared<Opener>();
    m_firstField = buildQuestions(page, later(openClass));
    *openClass = buildClass(page, later(openFable));
    *openFable = buildFable(page, [this] { Q_EMIT continued(); });
}

} // namespace fullshort
