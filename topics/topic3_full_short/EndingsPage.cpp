// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel1, top to bottom: the four sentences with their full and short forms,
// then the questions about the endings. Only the first sentence and its field
// are shown at start; each right answer locks its field and reveals the next
// part.

#include "Pages.h"

#include "Layout.h"
#include "controls/Placement.h"
#include "steps/BuiltPage.h"
#include "steps/CheckStep.h"
#include "steps/Reveal.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace fullshort {

namespace {

// Ties a sentence to its two answers: the widget names and the accepted text for the full form and
// for the short one. The texts are views of string literals, which keeps the table constexpr;
// toString makes a QString where a widget or a check needs one.
struct SentenceRow {
    const char *sentence;
    QStringView text;
    const char *fullField, *fullCheck;
    QStringView fullForm;
    const char *shortField, *shortCheck;
    QStringView shortForm;
};

// The order is the order of the lesson, as a right answer in row i opens row i + 1. The loops in
// buildSentences count to 4 and treat index 3 as the last, so a change in the number of rows has
// to be made there too.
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

// The example must stay first and be the one row without a field. The fields and buttons are
// collected without it, so field i belongs to row i + 1, and the checks rely on that shift.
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
// The sections are stacked from the top: 40 + 4 * 28 + 8 = 160 here, then 364 for the short
// endings and 424 for the agreement sentences.
constexpr int fullEndingsTop = sentencesTop + rowPitch * 4 + 8;
constexpr int shortEndingsTop = fullEndingsTop + 204;
constexpr int agreementTop = shortEndingsTop + 60;

// A prompt with its one-letter answer field and its check button after it.
struct Question {
    // Just three pointers, so handlers capture a Question by value.
    QLabel *prompt;
    QLineEdit *field;
    QPushButton *check;
};

Question question(QWidget *page, const char *prompt, const QString &text, QPoint at,
                  const char *field, const char *check)
{
    Question q{label(page, prompt, text).at(at.x(), at.y()).hidden(),
               edit(page, field, letterWidth).hidden(), checkButton(page, check).hidden()};
    placeAfterText(q.prompt, q.field, lineGap);
    placeRightOf(q.check, q.field, lineGap);
    return q;
}

void colour(const QList<QLineEdit *> &fields, const QColor &done)
{
    for (QLineEdit *field : fields)
        look::setBackground(field, done);
}

// Every wrong typed answer of this page alike: the boy teases and the field
// is emptied for a new try.
WrongAnswer pageWarning(const PageParts &page)
{
    return warning(page, Message::SomethingWrong, Reaction::PictureBoxClearRefocus);
}

// A right one locks the field.
void pageCheck(const PageParts &page, QPushButton *button, QLineEdit *field,
               const QStringList &accepted, Effect effects)
{
    lockedCheck(button, field, accepted, pageWarning(page), std::move(effects));
}

// The four sentences with their full forms (A1 to A4) and their short
// forms (B1 to B4), each with its full form and its short form beside it;
// the headings stand over the two columns of fields.
struct SentencesSection {
    QLabel *writeOutPrompt;
    QList<QLabel *> sentences;
    QList<QLineEdit *> fullFields, shortFields;
    QList<QPushButton *> fullChecks, shortChecks;
    QLabel *fullHeading, *shortHeading, *removeEndingsPrompt;
};

constexpr QStringView fullHeading = u"    Это полные прилагательные.";
constexpr QStringView shortHeading = u"    Это краткие прилагательные.";

// The left edges of the two columns of fields.
struct Columns {
    int full, shortForms;
};

Columns sentenceColumns()
{
    int widestSentence = 0;
    for (const SentenceRow &row : sentenceRows)
        widestSentence = std::max(widestSentence, textWidth(row.text.toString()));
    const int leadingBlanks = textWidth(u"    "_s);
    const int full = margin + widestSentence + 24;
    return {full,
            std::max(full + fullWidth + lineGap + 75 + 24,
                     full - leadingBlanks + textWidth(fullHeading.toString()) + 16)};
}

SentencesSection laySentences(QWidget *page)
{
    SentencesSection s{};
    s.writeOutPrompt =
            label(page, "Label1", u"Выпиши прилагательное."_s).at(margin, 12).colour(Qt::blue);
    const Columns columns = sentenceColumns();
    for (int i = 0; i < 4; ++i) {
        const SentenceRow &row = sentenceRows[i];
        const int top = sentencesTop + rowPitch * i;
        s.sentences.append(label(page, row.sentence, row.text.toString()).at(margin, top));
        s.fullFields.append(edit(page, row.fullField, fullWidth).at(columns.full, top - 3));
        s.fullChecks.append(checkButton(page, row.fullCheck));
        placeRightOf(s.fullChecks.last(), s.fullFields.last(), lineGap);
        s.shortFields.append(
                edit(page, row.shortField, shortWidth).at(columns.shortForms, top - 3).hidden());
        s.shortChecks.append(checkButton(page, row.shortCheck).hidden());
        placeRightOf(s.shortChecks.last(), s.shortFields.last(), lineGap);
        if (i > 0)
            hide({s.sentences.last(), s.fullFields.last(), s.fullChecks.last()});
    }
    // The headings' leading blanks are part of their texts; their words
    // start over the fields.
    const int leadingBlanks = textWidth(u"    "_s);
    s.fullHeading = label(page, "Label14", fullHeading.toString())
                            .at(columns.full - leadingBlanks, 12)
                            .colour(look::green)
                            .hidden();
    s.shortHeading = label(page, "Label15", shortHeading.toString())
                             .at(columns.shortForms - leadingBlanks, 12)
                             .colour(look::fuchsia)
                             .hidden();
    s.removeEndingsPrompt = label(page, "Label6", u"Убери окончания и запиши, что осталось."_s)
                                    .at(s.shortHeading->x(), 12)
                                    .hidden();
    return s;
}

// The last short form opens the talk about the endings.
void sentencesSteps(const PageParts &on, const SentencesSection &s, const Opening &endings)
{
    QList<CheckedRow> fullForms, shortForms;
    for (int i = 0; i < 4; ++i) {
        const SentenceRow &row = sentenceRows[i];
        fullForms.append(lockedRow({s.sentences[i], s.fullChecks[i]}, s.fullChecks[i],
                                   s.fullFields[i], row.fullForm.toString()));
        shortForms.append(lockedRow({s.shortChecks[i]}, s.shortChecks[i], s.shortFields[i],
                                    row.shortForm.toString()));
    }
    // A1 to A4, the full forms, then the column of the short forms.
    checkRows(fullForms, pageWarning(on),
              {.effects =
                       [=] {
                           hide({s.writeOutPrompt});
                           show({s.fullHeading, s.removeEndingsPrompt});
                           colour(s.fullFields, look::lightGreen);
                       },
               .shown = shortForms.first().shown,
               .focused = shortForms.first().focused});
    // B1 to B4: the short forms.
    checkRows(shortForms, pageWarning(on),
              afterDoing(
                      [=] {
                          hide({s.removeEndingsPrompt});
                          show({s.shortHeading});
                          colour(s.shortFields, look::lightPink);
                      },
                      endings));
}

// C1 to C6: the endings of the full forms, counted on the lesson's own
// adjectives and then on an example with a longer ending.
struct FullEndingsSection {
    QLabel *endingsQuestion;
    QPushButton *endingsYes;
    Question fullCount;
    QLabel *longerQuestion;
    QPushButton *mustCheckLonger;
    QLabel *examplePrompt, *example, *exampleWritePrompt;
    QLineEdit *exampleField;
    QPushButton *checkExample;
    QLabel *exampleCountPrompt;
    QLineEdit *exampleCountField;
    QPushButton *checkExampleCount;
    QLabel *fullRule, *fullRememberQuestion;
    QPushButton *fullRemember;
};

// The example with a longer ending, written out and counted.
void layLongerExample(QWidget *page, FullEndingsSection &s, int top)
{
    s.examplePrompt =
            label(page, "Label27", u"Проверим на этом примере."_s).at(margin, top + 2).hidden();
    s.example = exampleSentence(page, "Label11", u"Вкусному пирожку место в желудке."_s).hidden();
    placeAfterText(s.examplePrompt, s.example, 12);
    s.exampleWritePrompt = label(page, "Label12", u"Выпиши прилагательное."_s)
                                   .at(s.example->x(), top + 26)
                                   .colour(Qt::blue)
                                   .hidden();
    s.exampleField = edit(page, "Edit11", fullWidth).hidden();
    placeAfterText(s.exampleWritePrompt, s.exampleField, lineGap);
    s.checkExample = checkButton(page, "Button12").hidden();
    placeRightOf(s.checkExample, s.exampleField, lineGap);
    s.exampleCountPrompt = label(page, "Label13", u"Сколько букв в его окончании?"_s)
                                   .at(s.example->x(), top + 54)
                                   .hidden();
    s.exampleCountField = edit(page, "Edit12", letterWidth).hidden();
    placeAfterText(s.exampleCountPrompt, s.exampleCountField, lineGap);
    s.checkExampleCount = checkButton(page, "Button13").hidden();
    placeRightOf(s.checkExampleCount, s.exampleCountField, lineGap);
}

FullEndingsSection layFullEndings(QWidget *page)
{
    FullEndingsSection s{};
    s.endingsQuestion = label(page, "Label10", u"Поговорим об окончаниях прилагательных?"_s)
                                .font(13)
                                .colour(Qt::blue)
                                .at(margin, fullEndingsTop)
                                .hidden();
    s.endingsYes = button(page, "Button9", u"Да"_s).hidden();
    placeAfterText(s.endingsQuestion, s.endingsYes, 12);

    s.fullCount = question(page, "Label8", u"Сколько букв в окончаниях полных прилагательных?"_s,
                           {margin, fullEndingsTop + 30}, "Edit9", "Button10");
    s.longerQuestion = label(page, "Label7",
                             u"Может ли быть в окончании полных прилагательных больше двух букв?"_s)
                               .at(margin, fullEndingsTop + 58)
                               .hidden();
    s.mustCheckLonger = mustCheckButton(page, "Button15").hidden();
    placeAfterText(s.longerQuestion, s.mustCheckLonger, 12);

    const int exampleTop = fullEndingsTop + 88;
    layLongerExample(page, s, exampleTop);

    s.fullRule = label(page, "Label16",
                       u"В полной форме прилагательные имеют окончание из двух или трёх "
                       u"букв. "_s)
                         .at(margin, exampleTop + 86)
                         .colour(look::green)
                         .hidden();
    s.fullRememberQuestion = label(page, "Label25", u"Запомнишь?"_s).hidden();
    placeAfterText(s.fullRule, s.fullRememberQuestion, 4);
    s.fullRemember = button(page, "Button14", u"Запомню"_s).hidden();
    // "Запомню" keeps its place once the question has gone.
    placeAfterText(s.fullRule, s.fullRemember, 4 + s.fullRememberQuestion->width() + 12);
    return s;
}

Opening fullEndingsOpening(const FullEndingsSection &s)
{
    return {.shown = {s.endingsQuestion}, .focused = s.endingsYes};
}

// "Запомню" opens the endings of the short forms.
void fullEndingsSteps(const PageParts &on, const FullEndingsSection &s, const Opening &shortEndings)
{
    reveal(s.endingsYes, [=] {
        s.endingsQuestion->setText(u"Поговорим об окончаниях прилагательных."_s);
        handOn(s.endingsYes, s.fullCount.field, {s.fullCount.prompt, s.fullCount.check});
    });
    pageCheck(on, s.fullCount.check, s.fullCount.field, {u"2"_s}, [=] {
        colour({s.fullCount.field}, look::lightGreen);
        show({s.longerQuestion});
        handOn(s.fullCount.check, s.mustCheckLonger);
    });
    reveal(s.mustCheckLonger, [=] {
        handOn(s.mustCheckLonger, s.exampleField,
               {s.examplePrompt, s.example, s.exampleWritePrompt, s.checkExample});
    });
    // The word opens its sentence, so its capital letter is right too.
    pageCheck(on, s.checkExample, s.exampleField, {u"вкусному"_s, u"Вкусному"_s}, [=] {
        colour({s.exampleField}, look::lightGreen);
        handOn(s.checkExample, s.exampleCountField, {s.exampleCountPrompt, s.checkExampleCount});
    });
    pageCheck(on, s.checkExampleCount, s.exampleCountField, {u"3"_s}, [=] {
        colour({s.exampleCountField}, look::lightGreen);
        show({s.fullRule, s.fullRememberQuestion});
        handOn(s.checkExampleCount, s.fullRemember);
    });
    reveal(s.fullRemember, [=] {
        hide({s.fullRememberQuestion});
        openFrom(s.fullRemember, shortEndings);
    });
}

// D1 to D8: the endings of the short forms, counted on the lesson's own
// adjectives, then on short adjectives that agree with their nouns.
struct ShortEndingsSection {
    Question shortCount;
    QLabel *nonZeroQuestion;
    QPushButton *mustCheckNonZero;
    QList<QLabel *> agreementSentences;
    QLabel *exampleAdjective;
    QList<QLineEdit *> agreementFields;
    QList<QPushButton *> agreementChecks;
    Question agreementCount;
    QLabel *shortRule, *shortRememberQuestion;
    QPushButton *shortRemember;
    QLabel *continueQuestion;
    QPushButton *continueYes;
};

// The short adjective agreeing with its noun: the example, then three to
// write. Returns the left edge of what stands beside them.
int layAgreement(QWidget *page, ShortEndingsSection &s)
{
    const QString gap = gapFor(look::lessonFont(), agreementWidth);
    int checksLeft = 0;
    for (const AgreementRow &row : agreementRows)
        checksLeft =
                std::max(checksLeft, margin + textWidth(row.noun.toString() + gap + u'.') + 12);
    for (int i = 0; i < 4; ++i) {
        const AgreementRow &row = agreementRows[i];
        // The example's word fits its gap; the others leave room for a field.
        const QString rowGap =
                row.field ? gap : gapFor(look::lessonFont(), textWidth(row.adjective.toString()));
        QLabel *sentence = label(page, row.sentence, row.noun.toString() + rowGap + u'.')
                                   .at(margin, agreementTop + rowPitch * i)
                                   .hidden();
        s.agreementSentences.append(sentence);
        if (!row.field) {
            s.exampleAdjective = label(page, "Label19", row.adjective.toString()).hidden();
            placeInGap(sentence, row.noun.toString(), s.exampleAdjective);
            continue;
        }
        QLineEdit *field = edit(page, row.field, agreementWidth).hidden();
        placeInGap(sentence, row.noun.toString(), field);
        s.agreementFields.append(field);
        QPushButton *check = checkButton(page, row.check).hidden();
        check->move(checksLeft, centredOn(field, check));
        s.agreementChecks.append(check);
    }
    return checksLeft + 75 + 24;
}

// Beside the sentences: their endings counted, the rule and the way on.
void layShortRule(QWidget *page, ShortEndingsSection &s, int sideLeft)
{
    s.agreementCount = question(page, "Label23", u"Сколько букв в окончании этих прилагательных?"_s,
                                {sideLeft, agreementTop}, "Edit16", "Button20");
    s.shortRule = label(page, "Label24",
                        u"Краткие прилагательные имеют нулевое окончание или окончание, "
                        u"состоящее из одной буквы."_s)
                          .at(sideLeft, agreementTop + 28)
                          .colour(look::fuchsia)
                          .wrap(page->width() - sideLeft - margin)
                          .hidden();
    const int closingTop = s.shortRule->geometry().bottom() + 10;
    s.shortRememberQuestion =
            label(page, "Label26", u"Запомнишь?"_s).at(sideLeft, closingTop).hidden();
    s.shortRemember = button(page, "Button21", u"Запомню"_s).hidden();
    s.continueQuestion = label(page, "Label28", u"Продолжим?"_s).at(sideLeft, closingTop).hidden();
    s.continueYes = button(page, "Button22", u"Да"_s).hidden();
    const int closingButtonLeft =
            sideLeft + std::max(s.shortRememberQuestion->width(), s.continueQuestion->width()) + 12;
    for (QPushButton *b : {s.shortRemember, s.continueYes})
        b->move(closingButtonLeft, centredOn(s.shortRememberQuestion, b));
}

ShortEndingsSection layShortEndings(QWidget *page)
{
    ShortEndingsSection s{};
    s.shortCount =
            question(page, "Label9", u"Сколько букв в окончаниях этих кратких прилагательных?"_s,
                     {margin, shortEndingsTop}, "Edit10", "Button11");
    s.nonZeroQuestion =
            label(page, "Label17", u"Может ли быть у кратких прилагательных ненулевое окончание?"_s)
                    .at(margin, shortEndingsTop + 28)
                    .hidden();
    s.mustCheckNonZero = mustCheckButton(page, "Button16").hidden();
    placeAfterText(s.nonZeroQuestion, s.mustCheckNonZero, 12);
    layShortRule(page, s, layAgreement(page, s));
    return s;
}

Opening shortEndingsOpening(const ShortEndingsSection &s)
{
    return {.shown = {s.shortCount.prompt, s.shortCount.check}, .focused = s.shortCount.field};
}

// The last "Да" runs `onContinue`.
void shortEndingsSteps(const PageParts &on, const ShortEndingsSection &s, Effect onContinue)
{
    pageCheck(on, s.shortCount.check, s.shortCount.field, {u"0"_s}, [=] {
        colour({s.shortCount.field}, look::lightPink);
        show({s.nonZeroQuestion});
        handOn(s.shortCount.check, s.mustCheckNonZero);
    });
    reveal(s.mustCheckNonZero, [=] {
        handOn(s.mustCheckNonZero, s.agreementFields[0],
               {s.agreementSentences[0], s.exampleAdjective, s.agreementSentences[1],
                s.agreementChecks[0]});
    });
    // The short adjectives agreeing with their nouns, each sentence shown
    // with its field.
    QList<CheckedRow> agreeing;
    for (int i = 0; i < 3; ++i) {
        agreeing.append(lockedRow({s.agreementSentences[i + 1], s.agreementChecks[i]},
                                  s.agreementChecks[i], s.agreementFields[i],
                                  agreementRows[i + 1].adjective.toString(), look::lightPink));
    }
    checkRows(agreeing, pageWarning(on),
              {.shown = {s.agreementCount.prompt, s.agreementCount.check},
               .focused = s.agreementCount.field});
    pageCheck(on, s.agreementCount.check, s.agreementCount.field, {u"1"_s}, [=] {
        colour({s.agreementCount.field}, look::lightPink);
        show({s.shortRule, s.shortRememberQuestion});
        handOn(s.agreementCount.check, s.shortRemember);
    });
    reveal(s.shortRemember, [=] {
        hide({s.shortRememberQuestion});
        show({s.continueQuestion});
        handOn(s.shortRemember, s.continueYes);
    });
    reveal(s.continueYes, std::move(onContinue));
}

void buildEndingsPage(Page *page)
{
    const PageParts parts{page, teasingFrame(page, "Panel2", "Image1", {528, 24})};
    // Built in reading order, which is the keyboard's order too.
    const SentencesSection sentences = laySentences(page);
    const FullEndingsSection fullEndings = layFullEndings(page);
    const ShortEndingsSection shortEndings = layShortEndings(page);

    sentencesSteps(parts, sentences, fullEndingsOpening(fullEndings));
    fullEndingsSteps(parts, fullEndings, shortEndingsOpening(shortEndings));
    shortEndingsSteps(parts, shortEndings, [page] { Q_EMIT page->finished(); });
}

} // namespace

Page *makeEndingsPage(QWidget *window)
{
    return new BuiltPage(window, "Panel1", buildEndingsPage, {17, 17, 738, 537});
}

} // namespace fullshort
