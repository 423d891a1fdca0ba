// Panel3, top to bottom: four sentences whose short adjective the pupil asks
// about, the count of the questions and the one written, the class of these
// adjectives, the rule with the underlined example, and the fable lines.

#include "QuestionsPage.h"

#include "CheckBoxSet.h"
#include "CheckStep.h"
#include "Layout.h"
#include "Placement.h"
#include "Reveal.h"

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

    QLabel *label34 =
            label(page, "Label34", u"Сколько вопросов насчитали?"_s).at(margin, 128).hidden();
    QLineEdit *edit21 = edit(page, "Edit21", letterWidth).hidden();
    placeAfterText(label34, edit21, lineGap);
    QPushButton *button27 = checkButton(page, "Button27").hidden();
    placeRightOf(button27, edit21, lineGap);

    QLabel *label35 = label(page, "Label35",
                            u"Договорились указывать только вопрос к прилагательным мужского "
                            u"рода. "_s)
                              .at(margin, 156)
                              .hidden();

    // "Впиши этот вопрос. [каков?] 1 вопрос пишем, а [3] в уме!"
    QLabel *label36 = label(page, "Label36", u"Впиши этот вопрос."_s).at(margin, 182).hidden();
    QLineEdit *edit22 = edit(page, "Edit22", questionWidth).background(Qt::white).hidden();
    placeAfterText(label36, edit22, lineGap);
    QPushButton *button28 = checkButton(page, "Button28").hidden();
    placeRightOf(button28, edit22, lineGap);
    QLineEdit *edit23 = edit(page, "Edit23", letterWidth).hidden();
    edit23->setText(u"1"_s);
    edit23->setReadOnly(true);
    edit23->move(button28->x(), edit22->y());
    QLabel *label37 = label(page, "Label37", u"вопрос пишем, а      в уме!"_s).hidden();
    placeRightOf(label37, edit23, 6);
    QLineEdit *edit24 = edit(page, "Edit24", letterWidth).hidden();
    fitInGap(label37, u"а"_s, edit24);
    QPushButton *button29 = checkButton(page, "Button29").hidden();
    placeRightOf(button29, label37, 12);

    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        lockedCheck(checks[i], fields[i], {questionRows[i].question.toString()}, questionMark, [=] {
            look::setBackground(fields[i], look::lightPink);
            if (!last) {
                next(fields[i + 1]);
                show({sentences[i + 1]});
                replaceButton(checks[i], checks[i + 1]);
                return;
            }
            next(edit21);
            show({label34});
            replaceButton(checks[i], button27);
        });
    }
    lockedCheck(button27, edit21, {u"4"_s},
                warning(on, Message::CountOnFingers, Reaction::PictureBoxClearRefocus), [=] {
                    look::setBackground(edit21, look::lightPink);
                    next(edit22);
                    show({label35, label36});
                    replaceButton(button27, button28);
                });
    lockedCheck(button28, edit22, {u"каков?"_s}, questionMark, [=] {
        look::setBackground(edit22, look::lightPink);
        show({edit23});
        next(edit24);
        show({label37});
        replaceButton(button28, button29);
    });
    // Locked, but not coloured.
    lockedCheck(button29, edit24, {u"3"_s},
                warning(on, Message::SomethingWrongShort, Reaction::PictureBoxClearRefocus),
                [=] { openClass(button29); });
    return fields[0];
}

// O: the class of these adjectives, picked from the list or typed; P: the
// rule, believed or not, and the underlined example; Q: "Дальше" opens the
// fable lines.
Opener buildClass(const PageParts &on, const Opener &openFable)
{
    QWidget *page = on.panel;
    const QStringList classes = {u"притяжательные"_s, u"качественные"_s, u"относительные"_s};
    QLabel *label38 = label(page, "Label38",
                            u"К какому разряду относятся прилагательные, с которыми работали до "
                            u"сих пор?"_s)
                              .at(margin, 214)
                              .wrap(400)
                              .hidden();
    QComboBox *comboBox1 = choice(page, "ComboBox1", classes, {}, listWidthFor(classes)).hidden();
    placeRightOf(comboBox1, label38, 12);
    QPushButton *button30 = checkButton(page, "Button30").hidden();
    placeRightOf(button30, comboBox1, lineGap);

    QLabel *label87 = label(page, "Label87",
                            u"Краткие качественные прилагательные изменяются по числам и родам, "
                            u"но не склоняются. В предложении являются сказуемыми. "_s)
                              .at(margin, 256)
                              .colour(look::green)
                              .wrap(620)
                              .hidden();
    QLabel *label88 = label(page, "Label88", u"Веришь?"_s).at(margin, 300).hidden();
    constexpr QSize exampleSize{151, 22};
    QWidget *image4 =
            picture(page, "Image4", u"short_predicate.png"_s)
                    .at(margin, label88->y() + (label88->height() - exampleSize.height()) / 2)
                    .size(exampleSize.width(), exampleSize.height())
                    .background(look::infoTip) // it covers "Веришь?"
                    .hidden();
    QPushButton *button44 = button(page, "Button44", u"Да"_s).hidden();
    placeRightOf(button44, image4, 12);
    QPushButton *button45 = button(page, "Button45", u"Нет"_s).hidden();
    placeRightOf(button45, button44, lineGap);
    QPushButton *button46 = button(page, "Button46", u"Дальше"_s).hidden();
    button46->move(button44->pos());

    // A wrong class stays in the list.
    check(button30, {{comboBox1, {u"качественные"_s}}},
          warning(on, Message::SomethingWrongShort, Reaction::PictureBox), [=] {
              show({label87, label88});
              show({button45});
              handOn(button30, button44);
          });
    for (QPushButton *answer : {button44, button45}) {
        reveal(answer, [=] {
            show({image4});
            handOn(answer, button46);
            hide({button44, button45});
        });
    }
    // The fable lines are shown once; pressed again, "Дальше" stays and does
    // nothing, so a set already judged right is not asked for again.
    QObject::connect(
            button46, &QAbstractButton::clicked, button46, [=] { openFable(button46); },
            Qt::SingleShotConnection);

    return [=](QWidget *pressed) {
        show({label38});
        // The list is the next answer: it takes the focus from the pressed button.
        next(comboBox1);
        replaceButton(pressed, button30);
    };
}

// R: the fable lines whose predicate is a short adjective; S: "Да" runs
// `onContinue`.
Opener buildFable(const PageParts &on, Effect onContinue)
{
    QWidget *page = on.panel;
    QLabel *label42 = label(page, "Label42",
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
    QPushButton *button47 =
            checkButton(page, "Button47").at(boxesRight + 24, fableBoxes.last()->y() - 2).hidden();
    QLabel *label41 = label(page, "Label41", u"Дальше?"_s)
                              .colour(Qt::red)
                              .at(button47->x(), button47->y() + 5)
                              .hidden();
    QPushButton *button32 = button(page, "Button32", u"Да"_s).hidden();
    placeAfterText(label41, button32, 12);

    // The boxes stay as the pupil ticked them after a warning.
    checkBoxes(button47, fable, warning(on, Message::SomethingWrongShort, Reaction::PictureBox),
               [=] {
                   show({label41});
                   handOn(button47, button32);
               });
    reveal(button32, std::move(onContinue));

    // "Дальше", which opens the lines, stays where it is.
    return [=](QWidget *) {
        show({label42});
        for (QWidget *box : fableBoxes)
            box->show();
        show({button47});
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
