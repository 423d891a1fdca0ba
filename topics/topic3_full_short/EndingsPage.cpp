// Panel1, top to bottom: the four sentences with their full and short forms,
// then the questions about the endings. Only the first sentence and its field
// are shown at start; each right answer locks its field and reveals the next
// part.

#include "EndingsPage.h"

#include "CheckStep.h"
#include "Layout.h"
#include "Placement.h"
#include "Reveal.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace fullshort {

namespace {

struct SentenceRow {
    const char *sentence;
    QStringView text;
    const char *fullField, *fullCheck;
    QStringView fullForm;
    const char *shortField, *shortCheck;
    QStringView shortForm;
};

constexpr SentenceRow sentenceRows[4] = {
        {"Label2", u"Мальчик быстрый.", "Edit1", "Button1", u"быстрый", "Edit5", "Button5",
         u"быстр"},
        {"Label3", u"Лес дремучий.", "Edit2", "Button2", u"дремучий", "Edit6", "Button6",
         u"дремуч"},
        {"Label4", u"Еж колючий.", "Edit3", "Button3", u"колючий", "Edit7", "Button7", u"колюч"},
        {"Label5", u"Портфель красивый.", "Edit4", "Button4", u"красивый", "Edit8", "Button8",
         u"красив"},
};

// The short sentences whose adjective agrees with its noun: the first is the
// example, the others are written by the pupil.
struct AgreementRow {
    const char *sentence;
    QStringView noun;
    const char *field, *check; // the example has none
    QStringView adjective;
};

constexpr AgreementRow agreementRows[4] = {
        {"Label18", u"Петя", nullptr, nullptr, u"ленив"},
        {"Label20", u"Таня", "Edit13", "Button17", u"ленива"},
        {"Label21", u"Море", "Edit14", "Button18", u"лениво"},
        {"Label22", u"Люди", "Edit15", "Button19", u"ленивы"},
};

constexpr int sentencesTop = 40;
constexpr int rowPitch = 28;
constexpr int fullWidth = 75;
constexpr int shortWidth = 58;
constexpr int letterWidth = 18;    // a field for one letter or digit
constexpr int agreementWidth = 64; // "ленива"
constexpr int fullEndingsTop = sentencesTop + rowPitch * 4 + 8;
constexpr int shortEndingsTop = fullEndingsTop + 204;
constexpr int agreementTop = shortEndingsTop + 60;

// A prompt with its one-letter answer field and its check button after it.
struct Question {
    QLabel *prompt;
    QLineEdit *field;
    QPushButton *check;
};

Question question(QWidget *page, const char *prompt, const QString &text, int top,
                  const char *field, const char *check)
{
    Question q{label(page, prompt, text).at(margin, top).hidden(),
               edit(page, field, letterWidth).hidden(), checkButton(page, check).hidden()};
    placeAfterText(q.prompt, q.field, lineGap);
    placeRightOf(q.check, q.field, lineGap);
    return q;
}

void colour(std::initializer_list<QLineEdit *> fields, const QColor &done)
{
    for (QLineEdit *field : fields)
        look::setBackground(field, done);
}

// Every typed answer of this page alike: the boy teases and the field is
// emptied for a new try; a right one locks the field.
void pageCheck(const PageParts &page, QPushButton *button, QLineEdit *field,
               const QStringList &accepted, Effect effects)
{
    lockedCheck(button, field, accepted,
                warning(page, Message::SomethingWrong, Reaction::PictureBoxClearRefocus),
                std::move(effects));
}

// The four sentences with their full forms (A1 to A4) and their short
// forms (B1 to B4); the last short form opens the talk about the endings.
void buildSentences(const PageParts &on, const Opener &openEndings)
{
    QWidget *page = on.panel;
    // The four sentences, each with its full form and its short form beside
    // it; the headings stand over the two columns of fields.
    QLabel *label1 =
            label(page, "Label1", u"Выпиши прилагательное."_s).at(margin, 12).colour(Qt::blue);
    int widestSentence = 0;
    for (const SentenceRow &row : sentenceRows)
        widestSentence = std::max(widestSentence, textWidth(row.text.toString()));
    const QString fullHeading = u"    Это полные прилагательные."_s;
    const QString shortHeading = u"    Это краткие прилагательные."_s;
    const int leadingBlanks = textWidth(u"    "_s);
    const int fullLeft = margin + widestSentence + 24;
    const int shortLeft = std::max(fullLeft + fullWidth + lineGap + 75 + 24,
                                   fullLeft - leadingBlanks + textWidth(fullHeading) + 16);

    QList<QLabel *> sentences;
    QList<QLineEdit *> fullFields, shortFields;
    QList<QPushButton *> fullChecks, shortChecks;
    for (int i = 0; i < 4; ++i) {
        const SentenceRow &row = sentenceRows[i];
        const int top = sentencesTop + rowPitch * i;
        sentences.append(label(page, row.sentence, row.text.toString()).at(margin, top));
        fullFields.append(edit(page, row.fullField, fullWidth).at(fullLeft, top - 3));
        fullChecks.append(checkButton(page, row.fullCheck));
        placeRightOf(fullChecks.last(), fullFields.last(), lineGap);
        shortFields.append(edit(page, row.shortField, shortWidth).at(shortLeft, top - 3).hidden());
        shortChecks.append(checkButton(page, row.shortCheck).hidden());
        placeRightOf(shortChecks.last(), shortFields.last(), lineGap);
        if (i > 0)
            hide({sentences.last(), fullFields.last(), fullChecks.last()});
    }
    // The headings' leading blanks are part of their texts; their words
    // start over the fields.
    QLabel *label14 = label(page, "Label14", fullHeading)
                              .at(fullLeft - leadingBlanks, 12)
                              .colour(look::green)
                              .hidden();
    QLabel *label15 = label(page, "Label15", shortHeading)
                              .at(shortLeft - leadingBlanks, 12)
                              .colour(look::fuchsia)
                              .hidden();
    QLabel *label6 = label(page, "Label6", u"Убери окончания и запиши, что осталось."_s)
                             .at(label15->x(), 12)
                             .hidden();

    // A1 to A4, the full forms; B1 to B4, the short forms.
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        pageCheck(on, fullChecks[i], fullFields[i], {sentenceRows[i].fullForm.toString()}, [=] {
            if (!last) {
                show({sentences[i + 1]});
                next(fullFields[i + 1]);
                replaceButton(fullChecks[i], fullChecks[i + 1]);
                return;
            }
            hide({label1});
            show({label14, label6});
            colour({fullFields[0], fullFields[1], fullFields[2], fullFields[3]}, look::lightGreen);
            next(shortFields[0]);
            replaceButton(fullChecks[i], shortChecks[0]);
        });
    }

    // B1 to B4: the short forms.
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        pageCheck(on, shortChecks[i], shortFields[i], {sentenceRows[i].shortForm.toString()}, [=] {
            if (!last) {
                next(shortFields[i + 1]);
                replaceButton(shortChecks[i], shortChecks[i + 1]);
                return;
            }
            hide({label6});
            show({label15});
            colour({shortFields[0], shortFields[1], shortFields[2], shortFields[3]},
                   look::lightPink);
            openEndings(shortChecks[i]);
        });
    }
}

// C1 to C6: the endings of the full forms, counted on the lesson's own
// adjectives and then on an example with a longer ending. "Запомню" opens the
// endings of the short forms.
Opener buildFullEndings(const PageParts &on, const Opener &openShortEndings)
{
    QWidget *page = on.panel;
    QLabel *label10 = label(page, "Label10", u"Поговорим об окончаниях прилагательных?"_s)
                              .font(13)
                              .colour(Qt::blue)
                              .at(margin, fullEndingsTop)
                              .hidden();
    QPushButton *button9 = button(page, "Button9", u"Да"_s).hidden();
    placeAfterText(label10, button9, 12);

    const Question fullCount =
            question(page, "Label8", u"Сколько букв в окончаниях полных прилагательных?"_s,
                     fullEndingsTop + 30, "Edit9", "Button10");
    QLabel *label7 = label(page, "Label7",
                           u"Может ли быть в окончании полных прилагательных больше двух букв?"_s)
                             .at(margin, fullEndingsTop + 58)
                             .hidden();
    QPushButton *button15 = mustCheckButton(page, "Button15").hidden();
    placeAfterText(label7, button15, 12);

    const int exampleTop = fullEndingsTop + 88;
    QLabel *label27 = label(page, "Label27", u"Проверим на этом примере."_s)
                              .at(margin, exampleTop + 2)
                              .hidden();
    QLabel *label11 =
            exampleSentence(page, "Label11", u"Вкусному пирожку место в желудке."_s).hidden();
    placeAfterText(label27, label11, 12);
    QLabel *label12 = label(page, "Label12", u"Выпиши прилагательное."_s)
                              .at(label11->x(), exampleTop + 26)
                              .colour(Qt::blue)
                              .hidden();
    QLineEdit *edit11 = edit(page, "Edit11", fullWidth).hidden();
    placeAfterText(label12, edit11, lineGap);
    QPushButton *button12 = checkButton(page, "Button12").hidden();
    placeRightOf(button12, edit11, lineGap);
    QLabel *label13 = label(page, "Label13", u"Сколько букв в его окончании?"_s)
                              .at(label11->x(), exampleTop + 54)
                              .hidden();
    QLineEdit *edit12 = edit(page, "Edit12", letterWidth).hidden();
    placeAfterText(label13, edit12, lineGap);
    QPushButton *button13 = checkButton(page, "Button13").hidden();
    placeRightOf(button13, edit12, lineGap);

    const int ruleTop = exampleTop + 86;
    QLabel *label16 = label(page, "Label16",
                            u"В полной форме прилагательные имеют окончание из двух или трёх "
                            u"букв. "_s)
                              .at(margin, ruleTop)
                              .colour(look::green)
                              .hidden();
    QLabel *label25 = label(page, "Label25", u"Запомнишь?"_s).hidden();
    placeAfterText(label16, label25, 4);
    QPushButton *button14 = button(page, "Button14", u"Запомню"_s).hidden();
    placeAfterText(label25, button14, 12);
    // "Запомню" keeps its place once the question has gone.
    placeAfterText(label16, button14, 4 + label25->width() + 12);

    reveal(button9, [=] {
        label10->setText(u"Поговорим об окончаниях прилагательных."_s);
        show({fullCount.prompt});
        next(fullCount.field);
        replaceButton(button9, fullCount.check);
    });
    pageCheck(on, fullCount.check, fullCount.field, {u"2"_s}, [=] {
        colour({fullCount.field}, look::lightGreen);
        show({label7});
        handOn(fullCount.check, button15);
    });
    reveal(button15, [=] {
        next(edit11);
        show({label27, label11, label12});
        replaceButton(button15, button12);
    });
    // The word opens its sentence, so its capital letter is right too.
    pageCheck(on, button12, edit11, {u"вкусному"_s, u"Вкусному"_s}, [=] {
        colour({edit11}, look::lightGreen);
        next(edit12);
        show({label13});
        replaceButton(button12, button13);
    });
    pageCheck(on, button13, edit12, {u"3"_s}, [=] {
        colour({edit12}, look::lightGreen);
        show({label16, label25});
        handOn(button13, button14);
    });
    reveal(button14, [=] {
        hide({label25});
        openShortEndings(button14);
    });

    return [=](QWidget *pressed) {
        show({label10});
        handOn(pressed, button9);
    };
}

// D1 to D8: the endings of the short forms, counted on the lesson's own
// adjectives, then on short adjectives that agree with their nouns. The last
// "Да" leaves the page.
Opener buildShortEndings(const PageParts &on, Effect onContinue)
{
    QWidget *page = on.panel;
    const Question shortCount =
            question(page, "Label9", u"Сколько букв в окончаниях этих кратких прилагательных?"_s,
                     shortEndingsTop, "Edit10", "Button11");
    QLabel *label17 =
            label(page, "Label17", u"Может ли быть у кратких прилагательных ненулевое окончание?"_s)
                    .at(margin, shortEndingsTop + 28)
                    .hidden();
    QPushButton *button16 = mustCheckButton(page, "Button16").hidden();
    placeAfterText(label17, button16, 12);

    // The short adjective agreeing with its noun: the example, then three to write.
    const QString gap = gapFor(look::lessonFont(), agreementWidth);
    QList<QLabel *> agreementSentences;
    QList<QLineEdit *> agreementFields;
    QList<QPushButton *> agreementChecks;
    int checksLeft = 0;
    for (const AgreementRow &row : agreementRows)
        checksLeft =
                std::max(checksLeft, margin + textWidth(row.noun.toString() + gap + u'.') + 12);
    QLabel *label19 = nullptr;
    for (int i = 0; i < 4; ++i) {
        const AgreementRow &row = agreementRows[i];
        // The example's word fits its gap; the others leave room for a field.
        const QString rowGap =
                row.field ? gap : gapFor(look::lessonFont(), textWidth(row.adjective.toString()));
        QLabel *sentence = label(page, row.sentence, row.noun.toString() + rowGap + u'.')
                                   .at(margin, agreementTop + rowPitch * i)
                                   .hidden();
        agreementSentences.append(sentence);
        if (!row.field) {
            label19 = label(page, "Label19", row.adjective.toString()).hidden();
            placeInGap(sentence, row.noun.toString(), label19);
            continue;
        }
        QLineEdit *field = edit(page, row.field, agreementWidth).hidden();
        placeInGap(sentence, row.noun.toString(), field);
        agreementFields.append(field);
        QPushButton *check = checkButton(page, row.check).hidden();
        check->move(checksLeft, centredOn(field, check));
        agreementChecks.append(check);
    }

    const int sideLeft = checksLeft + 75 + 24;
    QLabel *label23 = label(page, "Label23", u"Сколько букв в окончании этих прилагательных?"_s)
                              .at(sideLeft, agreementTop)
                              .hidden();
    QLineEdit *edit16 = edit(page, "Edit16", letterWidth).hidden();
    placeAfterText(label23, edit16, lineGap);
    QPushButton *button20 = checkButton(page, "Button20").hidden();
    placeRightOf(button20, edit16, lineGap);
    QLabel *label24 = label(page, "Label24",
                            u"Краткие прилагательные имеют нулевое окончание или окончание, "
                            u"состоящее из одной буквы."_s)
                              .at(sideLeft, agreementTop + 28)
                              .colour(look::fuchsia)
                              .wrap(page->width() - sideLeft - margin)
                              .hidden();
    const int closingTop = label24->geometry().bottom() + 10;
    QLabel *label26 = label(page, "Label26", u"Запомнишь?"_s).at(sideLeft, closingTop).hidden();
    QPushButton *button21 = button(page, "Button21", u"Запомню"_s).hidden();
    QLabel *label28 = label(page, "Label28", u"Продолжим?"_s).at(sideLeft, closingTop).hidden();
    QPushButton *button22 = button(page, "Button22", u"Да"_s).hidden();
    const int closingButtonLeft = sideLeft + std::max(label26->width(), label28->width()) + 12;
    for (QPushButton *b : {button21, button22})
        b->move(closingButtonLeft, centredOn(label26, b));

    pageCheck(on, shortCount.check, shortCount.field, {u"0"_s}, [=] {
        colour({shortCount.field}, look::lightPink);
        show({label17});
        handOn(shortCount.check, button16);
    });
    reveal(button16, [=] {
        show({agreementSentences[0], label19, agreementSentences[1]});
        next(agreementFields[0]);
        replaceButton(button16, agreementChecks[0]);
    });
    for (int i = 0; i < 3; ++i) {
        const bool last = i == 2;
        pageCheck(on, agreementChecks[i], agreementFields[i],
                  {agreementRows[i + 1].adjective.toString()}, [=] {
                      colour({agreementFields[i]}, look::lightPink);
                      if (!last) {
                          next(agreementFields[i + 1]);
                          show({agreementSentences[i + 2]});
                          replaceButton(agreementChecks[i], agreementChecks[i + 1]);
                          return;
                      }
                      next(edit16);
                      show({label23});
                      replaceButton(agreementChecks[i], button20);
                  });
    }
    pageCheck(on, button20, edit16, {u"1"_s}, [=] {
        colour({edit16}, look::lightPink);
        show({label24, label26});
        handOn(button20, button21);
    });
    reveal(button21, [=] {
        hide({label26});
        show({label28});
        handOn(button21, button22);
    });
    reveal(button22, std::move(onContinue));

    return [=](QWidget *pressed) {
        show({shortCount.prompt});
        next(shortCount.field);
        replaceButton(pressed, shortCount.check);
    };
}

} // namespace

EndingsPage::EndingsPage(QWidget *window) : Page(window, "Panel1")
{
    setGeometry(17, 17, 738, 537);
}

void EndingsPage::build()
{
    const PageParts page{this, teasingFrame(this, "Panel2", "Image1", {528, 24})};
    // Built in reading order, which is the keyboard's order too; each section
    // opens the next once that is built.
    const auto openFullEndings = std::make_shared<Opener>();
    const auto openShortEndings = std::make_shared<Opener>();
    buildSentences(page, later(openFullEndings));
    *openFullEndings = buildFullEndings(page, later(openShortEndings));
    *openShortEndings = buildShortEndings(page, [this] { Q_EMIT continued(); });
}

} // namespace fullshort
