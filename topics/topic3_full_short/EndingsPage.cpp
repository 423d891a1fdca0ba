// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel1, top to bottom: the four sentences with their full and short forms,
// then the questions about the endings. Only the first sentence and its field
// are shown at start; each right answer locks its field and reveals the next
// part.

#include "EndingsPage.h"

#include "Layout.h"
#include "controls/Placement.h"
#include "steps/CheckStep.h"
#include "steps/Reveal.h"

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
    QLabel *writeOutPrompt =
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
    QLabel *fullHeadingLabel = label(page, "Label14", fullHeading)
                                       .at(fullLeft - leadingBlanks, 12)
                                       .colour(look::green)
                                       .hidden();
    QLabel *shortHeadingLabel = label(page, "Label15", shortHeading)
                                        .at(shortLeft - leadingBlanks, 12)
                                        .colour(look::fuchsia)
                                        .hidden();
    QLabel *removeEndingsPrompt =
            label(page, "Label6", u"Убери окончания и запиши, что осталось."_s)
                    .at(shortHeadingLabel->x(), 12)
                    .hidden();

    // A1 to A4, the full forms; B1 to B4, the short forms.
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        pageCheck(on, fullChecks[i], fullFields[i], {sentenceRows[i].fullForm.toString()}, [=] {
            if (!last) {
                handOn(fullChecks[i], fullFields[i + 1], {sentences[i + 1], fullChecks[i + 1]});
                return;
            }
            hide({writeOutPrompt});
            show({fullHeadingLabel, removeEndingsPrompt});
            colour({fullFields[0], fullFields[1], fullFields[2], fullFields[3]}, look::lightGreen);
            handOn(fullChecks[i], shortFields[0], {shortChecks[0]});
        });
    }

    // B1 to B4: the short forms.
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        pageCheck(on, shortChecks[i], shortFields[i], {sentenceRows[i].shortForm.toString()}, [=] {
            if (!last) {
                handOn(shortChecks[i], shortFields[i + 1], {shortChecks[i + 1]});
                return;
            }
            hide({removeEndingsPrompt});
            show({shortHeadingLabel});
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
    QLabel *endingsQuestion = label(page, "Label10", u"Поговорим об окончаниях прилагательных?"_s)
                                      .font(13)
                                      .colour(Qt::blue)
                                      .at(margin, fullEndingsTop)
                                      .hidden();
    QPushButton *endingsYes = button(page, "Button9", u"Да"_s).hidden();
    placeAfterText(endingsQuestion, endingsYes, 12);

    const Question fullCount =
            question(page, "Label8", u"Сколько букв в окончаниях полных прилагательных?"_s,
                     fullEndingsTop + 30, "Edit9", "Button10");
    QLabel *longerQuestion =
            label(page, "Label7",
                  u"Может ли быть в окончании полных прилагательных больше двух букв?"_s)
                    .at(margin, fullEndingsTop + 58)
                    .hidden();
    QPushButton *mustCheckLonger = mustCheckButton(page, "Button15").hidden();
    placeAfterText(longerQuestion, mustCheckLonger, 12);

    const int exampleTop = fullEndingsTop + 88;
    QLabel *examplePrompt = label(page, "Label27", u"Проверим на этом примере."_s)
                                    .at(margin, exampleTop + 2)
                                    .hidden();
    QLabel *example =
            exampleSentence(page, "Label11", u"Вкусному пирожку место в желудке."_s).hidden();
    placeAfterText(examplePrompt, example, 12);
    QLabel *exampleWritePrompt = label(page, "Label12", u"Выпиши прилагательное."_s)
                                         .at(example->x(), exampleTop + 26)
                                         .colour(Qt::blue)
                                         .hidden();
    QLineEdit *exampleField = edit(page, "Edit11", fullWidth).hidden();
    placeAfterText(exampleWritePrompt, exampleField, lineGap);
    QPushButton *checkExample = checkButton(page, "Button12").hidden();
    placeRightOf(checkExample, exampleField, lineGap);
    QLabel *exampleCountPrompt = label(page, "Label13", u"Сколько букв в его окончании?"_s)
                                         .at(example->x(), exampleTop + 54)
                                         .hidden();
    QLineEdit *exampleCountField = edit(page, "Edit12", letterWidth).hidden();
    placeAfterText(exampleCountPrompt, exampleCountField, lineGap);
    QPushButton *checkExampleCount = checkButton(page, "Button13").hidden();
    placeRightOf(checkExampleCount, exampleCountField, lineGap);

    const int ruleTop = exampleTop + 86;
    QLabel *fullRule = label(page, "Label16",
                             u"В полной форме прилагательные имеют окончание из двух или трёх "
                             u"букв. "_s)
                               .at(margin, ruleTop)
                               .colour(look::green)
                               .hidden();
    QLabel *fullRememberQuestion = label(page, "Label25", u"Запомнишь?"_s).hidden();
    placeAfterText(fullRule, fullRememberQuestion, 4);
    QPushButton *fullRemember = button(page, "Button14", u"Запомню"_s).hidden();
    placeAfterText(fullRememberQuestion, fullRemember, 12);
    // "Запомню" keeps its place once the question has gone.
    placeAfterText(fullRule, fullRemember, 4 + fullRememberQuestion->width() + 12);

    reveal(endingsYes, [=] {
        endingsQuestion->setText(u"Поговорим об окончаниях прилагательных."_s);
        handOn(endingsYes, fullCount.field, {fullCount.prompt, fullCount.check});
    });
    pageCheck(on, fullCount.check, fullCount.field, {u"2"_s}, [=] {
        colour({fullCount.field}, look::lightGreen);
        show({longerQuestion});
        handOn(fullCount.check, mustCheckLonger);
    });
    reveal(mustCheckLonger, [=] {
        handOn(mustCheckLonger, exampleField,
               {examplePrompt, example, exampleWritePrompt, checkExample});
    });
    // The word opens its sentence, so its capital letter is right too.
    pageCheck(on, checkExample, exampleField, {u"вкусному"_s, u"Вкусному"_s}, [=] {
        colour({exampleField}, look::lightGreen);
        handOn(checkExample, exampleCountField, {exampleCountPrompt, checkExampleCount});
    });
    pageCheck(on, checkExampleCount, exampleCountField, {u"3"_s}, [=] {
        colour({exampleCountField}, look::lightGreen);
        show({fullRule, fullRememberQuestion});
        handOn(checkExampleCount, fullRemember);
    });
    reveal(fullRemember, [=] {
        hide({fullRememberQuestion});
        openShortEndings(fullRemember);
    });

    return [=](QWidget *pressed) {
        show({endingsQuestion});
        handOn(pressed, endingsYes);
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
    QLabel *nonZeroQuestion =
            label(page, "Label17", u"Может ли быть у кратких прилагательных ненулевое окончание?"_s)
                    .at(margin, shortEndingsTop + 28)
                    .hidden();
    QPushButton *mustCheckNonZero = mustCheckButton(page, "Button16").hidden();
    placeAfterText(nonZeroQuestion, mustCheckNonZero, 12);

    // The short adjective agreeing with its noun: the example, then three to write.
    const QString gap = gapFor(look::lessonFont(), agreementWidth);
    QList<QLabel *> agreementSentences;
    QList<QLineEdit *> agreementFields;
    QList<QPushButton *> agreementChecks;
    int checksLeft = 0;
    for (const AgreementRow &row : agreementRows)
        checksLeft =
                std::max(checksLeft, margin + textWidth(row.noun.toString() + gap + u'.') + 12);
    QLabel *exampleAdjective = nullptr;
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
            exampleAdjective = label(page, "Label19", row.adjective.toString()).hidden();
            placeInGap(sentence, row.noun.toString(), exampleAdjective);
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
    QLabel *agreementCountPrompt =
            label(page, "Label23", u"Сколько букв в окончании этих прилагательных?"_s)
                    .at(sideLeft, agreementTop)
                    .hidden();
    QLineEdit *agreementCountField = edit(page, "Edit16", letterWidth).hidden();
    placeAfterText(agreementCountPrompt, agreementCountField, lineGap);
    QPushButton *checkAgreementCount = checkButton(page, "Button20").hidden();
    placeRightOf(checkAgreementCount, agreementCountField, lineGap);
    QLabel *shortRule = label(page, "Label24",
                              u"Краткие прилагательные имеют нулевое окончание или окончание, "
                              u"состоящее из одной буквы."_s)
                                .at(sideLeft, agreementTop + 28)
                                .colour(look::fuchsia)
                                .wrap(page->width() - sideLeft - margin)
                                .hidden();
    const int closingTop = shortRule->geometry().bottom() + 10;
    QLabel *shortRememberQuestion =
            label(page, "Label26", u"Запомнишь?"_s).at(sideLeft, closingTop).hidden();
    QPushButton *shortRemember = button(page, "Button21", u"Запомню"_s).hidden();
    QLabel *continueQuestion =
            label(page, "Label28", u"Продолжим?"_s).at(sideLeft, closingTop).hidden();
    QPushButton *continueYes = button(page, "Button22", u"Да"_s).hidden();
    const int closingButtonLeft =
            sideLeft + std::max(shortRememberQuestion->width(), continueQuestion->width()) + 12;
    for (QPushButton *b : {shortRemember, continueYes})
        b->move(closingButtonLeft, centredOn(shortRememberQuestion, b));

    pageCheck(on, shortCount.check, shortCount.field, {u"0"_s}, [=] {
        colour({shortCount.field}, look::lightPink);
        show({nonZeroQuestion});
        handOn(shortCount.check, mustCheckNonZero);
    });
    reveal(mustCheckNonZero, [=] {
        handOn(mustCheckNonZero, agreementFields[0],
               {agreementSentences[0], exampleAdjective, agreementSentences[1],
                agreementChecks[0]});
    });
    for (int i = 0; i < 3; ++i) {
        const bool last = i == 2;
        pageCheck(on, agreementChecks[i], agreementFields[i],
                  {agreementRows[i + 1].adjective.toString()}, [=] {
                      colour({agreementFields[i]}, look::lightPink);
                      if (!last) {
                          handOn(agreementChecks[i], agreementFields[i + 1],
                                 {agreementSentences[i + 2], agreementChecks[i + 1]});
                          return;
                      }
                      handOn(agreementChecks[i], agreementCountField,
                             {agreementCountPrompt, checkAgreementCount});
                  });
    }
    pageCheck(on, checkAgreementCount, agreementCountField, {u"1"_s}, [=] {
        colour({agreementCountField}, look::lightPink);
        show({shortRule, shortRememberQuestion});
        handOn(checkAgreementCount, shortRemember);
    });
    reveal(shortRemember, [=] {
        hide({shortRememberQuestion});
        show({continueQuestion});
        handOn(shortRemember, continueYes);
    });
    reveal(continueYes, std::move(onContinue));

    return [=](QWidget *pressed) {
        handOn(pressed, shortCount.field, {shortCount.prompt, shortCount.check});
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
