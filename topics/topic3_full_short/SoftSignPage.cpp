// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel7, top to bottom: the example of a relative adjective and the trick
// question of its short form, the possessive adjectives, the soft sign rule
// with its ten words, the two nouns among them, and the end of the topic.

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

// A word whose end the pupil must know: shown with an ellipsis until the
// words without a soft sign are ticked right, then written out, in red where
// it keeps the soft sign.
struct SoftSignWord {
    const char *box;
    QStringView hidden;
    QStringView written;
    bool withoutSoftSign; // a short adjective or a noun: to be ticked
};

// The left column, then the right one.
constexpr SoftSignWord softSignWords[10] = {
        {"CheckBox18", u"слышиш…", u"слышишь", false},
        {"CheckBox19", u"горяч…", u"горяч", true},
        {"CheckBox20", u"сбереч…", u"сберечь", false},
        {"CheckBox21", u"пряч…те", u"прячьте", false},
        {"CheckBox22", u"хорош…", u"хорош", true},
        {"CheckBox23", u"плащ…", u"плащ", true},
        {"CheckBox24", u"блаж…", u"блажь", false},
        {"CheckBox25", u"смерч…", u"смерч", true},
        {"CheckBox26", u"пахуч…", u"пахуч", true},
        {"CheckBox27", u"дремуч…", u"дремуч", true},
};

constexpr int wordsPerColumn = 5;
constexpr int wordsTop = 300;
constexpr int wordPitch = 22;

// A red soft sign laid into the three blanks left for it in a rule line,
// centred: the gap is barely wider than the letter.
QLabel *softSignIn(QLabel *line, const char *name)
{
    const QString gap = u"   "_s;
    QLabel *sign = label(line->parentWidget(), name, u"ь"_s).colour(Qt::red).hidden();
    placeOver(line, gap, sign);
    const int room = textWidth(gap, line->font()) - textWidth(sign->text(), sign->font());
    sign->move(sign->x() + room / 2, sign->y());
    return sign;
}

// 1 to 4: the example of a relative adjective, its class, and the trick
// question of its short form, which does not exist.
struct RelativeSection {
    QLabel *examplesQuestion;
    QPushButton *examplesYes;
    QLabel *example, *writePrompt;
    QLineEdit *adjectiveField;
    QComboBox *classList;
    QPushButton *checkAdjective;
    QLabel *shortFormPrompt;
    QLineEdit *shortFormField;
    QPushButton *checkShortForm, *giveUp;
    QLabel *relativeRule;
    QPushButton *toPossessive;
};

constexpr QStringView toTheExamples = u"К примерам обратимся?";
constexpr QStringView examplesFollow = u"Обратимся к примерам.";

RelativeSection layRelative(QWidget *page)
{
    label(page, "Label39",
          u"Разберёмся, можно ли образовать краткую форму прилагательных остальных разрядов?"_s)
            .at(margin, 12)
            .colour(Qt::blue)
            .wrap(page->width() - 2 * margin);
    RelativeSection s{};
    s.examplesQuestion = label(page, "Label40", toTheExamples.toString()).at(margin, 44);
    s.examplesYes = button(page, "Button31", u"Да"_s);
    // "Да" clears both texts of the line.
    placeRightOfText(s.examplesYes, s.examplesQuestion,
                     (textWidth(toTheExamples.toString()) > textWidth(examplesFollow.toString())
                              ? toTheExamples
                              : examplesFollow)
                             .toString());

    // The relative adjective: written out and its class picked.
    s.example =
            exampleSentence(page, "Label45", u"Междуреченский вокзал."_s).at(margin, 76).hidden();
    s.writePrompt = label(page, "Label46",
                          u"Выпиши прилагательное.                                   Определи "
                          u"разряд."_s)
                            .at(margin, 106)
                            .hidden();
    s.adjectiveField = edit(page, "Edit27", 123).hidden();
    fitInGap(s.writePrompt, u"прилагательное."_s, s.adjectiveField);
    const QStringList classes = {u"притяжательное"_s, u"качественное"_s, u"относительное"_s};
    s.classList = choice(page, "ComboBox3", classes, {}, listWidthFor(classes)).hidden();
    placeAfterText(s.writePrompt, s.classList, lineGap);
    s.checkAdjective = checkButton(page, "Button36").hidden();
    placeRightOf(s.checkAdjective, s.classList, lineGap);

    // Its short form, which does not exist.
    s.shortFormPrompt =
            label(page, "Label47", u"Образуй краткую форму. "_s).at(margin, 136).hidden();
    s.shortFormField = edit(page, "Edit28", 123).colour(Qt::red).hidden();
    placeAfterText(s.shortFormPrompt, s.shortFormField, lineGap);
    s.checkShortForm = checkButton(page, "Button37").hidden();
    placeRightOf(s.checkShortForm, s.shortFormField, lineGap);
    s.giveUp = button(page, "Button38", u"Сдаюсь"_s).hidden();
    placeRightOf(s.giveUp, s.checkShortForm, lineGap);

    s.relativeRule = label(page, "Label48", u"Нет краткой формы у относительных прилагательных."_s)
                             .at(margin, 168)
                             .colour(Qt::blue)
                             .hidden();
    s.toPossessive = button(page, "Button39", u"Дальше"_s).hidden();
    placeAfterText(s.relativeRule, s.toPossessive, 12);
    return s;
}

// "Дальше" at the end opens the possessive adjectives.
void relativeSteps(const PageParts &on, const RelativeSection &s, const Opening &possessive)
{
    // 1: to the example.
    reveal(s.examplesYes, [=] {
        s.examplesQuestion->setText(examplesFollow.toString());
        handOn(s.examplesYes, s.adjectiveField,
               {s.classList, s.example, s.writePrompt, s.checkAdjective});
    });
    // 2: the adjective and its class together; a wrong one keeps the text.
    check(s.checkAdjective,
          {{s.adjectiveField, {u"междуреченский"_s, u"Междуреченский"_s}},
           {s.classList, {u"относительное"_s}}},
          {.message = Message::SomethingWrongShort,
           .reaction = Reaction::PictureBoxRefocus,
           .picture = on.teasing,
           .focused = s.adjectiveField},
          [=] {
              s.adjectiveField->setReadOnly(true);
              handOn(s.checkAdjective, s.shortFormField, {s.shortFormPrompt, s.checkShortForm});
              show({s.giveUp});
          });
    // 3 and 4: the short form that does not exist; giving up is the way on.
    new EmptyAnswerStep(s.checkShortForm, s.shortFormField,
                        warning(on, Message::IsThatAnAdjective, Reaction::PictureBoxClearRefocus),
                        s.giveUp, [=] {
                            show({s.relativeRule});
                            handOn(s.giveUp, s.toPossessive);
                            hide({s.checkShortForm});
                        });
    reveal(s.toPossessive, [=] { openFrom(s.toPossessive, possessive); });
}

// 5 to 7: possessive adjectives have short forms.
struct PossessiveSection {
    QLabel *possessiveQuestion;
    QPushButton *possessiveYes;
    QLabel *possessiveRule;
    QPushButton *toSoftSign;
};

PossessiveSection layPossessive(QWidget *page)
{
    PossessiveSection s{};
    s.possessiveQuestion = label(page, "Label49", u" К притяжательным прилагательным перейдём? "_s)
                                   .at(margin, 198)
                                   .hidden();
    s.possessiveYes = button(page, "Button40", u"Да"_s).hidden();
    placeAfterText(s.possessiveQuestion, s.possessiveYes, 12);
    s.possessiveRule = label(page, "Label89",
                             u"Краткую форму имеют притяжательные прилагательные всех родов в "
                             u"именительном падеже."_s)
                               .at(margin, 228)
                               .colour(look::fuchsia)
                               .hidden();
    s.toSoftSign = button(page, "Button48", u"Дальше"_s).hidden();
    placeAfterText(s.possessiveRule, s.toSoftSign, 12);
    return s;
}

Opening possessiveOpening(const PossessiveSection &s)
{
    return {.shown = {s.possessiveQuestion}, .focused = s.possessiveYes};
}

// "Дальше" at the end opens the soft sign rule.
void possessiveSteps(const PossessiveSection &s, const Opening &softSign)
{
    reveal(s.possessiveYes, [=] {
        handOn(s.possessiveYes, s.toSoftSign);
        show({s.possessiveRule});
    });
    reveal(s.toSoftSign, [=] { openFrom(s.toSoftSign, softSign); });
}

// 8 to 12: the words without a soft sign ticked, the two nouns among them
// and their part of speech, and the topic's final button.
struct SoftSignSection {
    QLabel *softSignRule, *ruleSoftSign, *tickPrompt, *promptSoftSign;
    QList<QCheckBox *> boxes;
    QList<BoxState> withoutSoftSign;
    QPushButton *checkWords;
    QLabel *nounsQuestion;
    QPushButton *nounsYes;
    QLabel *nounsPrompt;
    QLineEdit *nounsField;
    QPushButton *checkNouns;
    QLabel *partOfSpeechQuestion;
    QComboBox *partOfSpeechList;
    QPushButton *checkPartOfSpeech;
    QLabel *closingLine;
    QAbstractButton *finalOk;
};

// Wide enough for the longest word written out.
int wordColumnWidth()
{
    int width = 0;
    for (const SoftSignWord &w : softSignWords)
        width = std::max(width, textWidth(w.written.toString()) + 40);
    return width;
}

// The soft sign rule and the ten words to tick, in two columns.
void layTickedWords(QWidget *page, SoftSignSection &s)
{
    s.softSignRule = label(page, "Label90", u"У кратких прилагательных на конце   не пишется."_s)
                             .at(margin, 256)
                             .hidden();
    s.ruleSoftSign = softSignIn(s.softSignRule, "Label91");
    s.tickPrompt = label(page, "Label92", u"Отметь слова, в которых не пишется   на конце:"_s)
                           .at(margin, 276)
                           .hidden();
    s.promptSoftSign = softSignIn(s.tickPrompt, "Label93");

    const int columnWidth = wordColumnWidth();
    for (int i = 0; i < 10; ++i) {
        const SoftSignWord &w = softSignWords[i];
        QCheckBox *box = checkBox(page, w.box, w.hidden.toString())
                                 .at(margin + columnWidth * (i / wordsPerColumn),
                                     wordsTop + wordPitch * (i % wordsPerColumn))
                                 .hidden();
        box->resize(columnWidth - 8, box->height());
        s.boxes.append(box);
        s.withoutSoftSign.append({box, w.withoutSoftSign});
    }
    s.checkWords = checkButton(page, "Button49")
                           .at(margin, wordsTop + wordPitch * wordsPerColumn + 4)
                           .hidden();
}

// Beside the words: the two nouns among the ticked ones, written out.
void layExtraWords(QWidget *page, SoftSignSection &s, int sideLeft)
{
    const int sideWidth = 290; // four lines, the question on the last
    s.nounsQuestion = label(page, "Label94",
                            u"Прочитай отмеченные  слова.  Мне кажется, что среди них есть слова, "
                            u"которые не имеют отношения к рассматриваемой теме.            И тебе "
                            u"кажется? "_s)
                              .at(sideLeft, wordsTop)
                              .wrap(sideWidth)
                              .hidden();
    s.nounsYes = button(page, "Button50", u"Да"_s)
                         .at(sideLeft + sideWidth + 12, s.nounsQuestion->geometry().bottom() - 25)
                         .hidden();
    s.nounsPrompt = label(page, "Label95",
                          u"Выпиши по порядку \"лишние\" слова через запятую. Точку в конце "
                          u"ставить не надо."_s)
                            .at(sideLeft, s.nounsQuestion->geometry().bottom() + 6)
                            .wrap(sideWidth + 12 + 75)
                            .hidden();
    s.nounsField = edit(page, "Edit37", 241)
                           .colour(look::green)
                           .at(sideLeft, s.nounsPrompt->geometry().bottom() + 6)
                           .hidden();
    s.checkNouns = checkButton(page, "Button51").hidden();
    placeRightOf(s.checkNouns, s.nounsField, lineGap);
}

// Under both: the nouns' part of speech and the end of the topic.
void layPartOfSpeech(QWidget *page, SoftSignSection &s)
{
    const int endTop =
            std::max(s.checkWords->geometry().bottom(), s.nounsField->geometry().bottom()) + 16;
    s.partOfSpeechQuestion = label(page, "Label96", u"К какой части речи они относятся?"_s)
                                     .at(margin, endTop + 2)
                                     .hidden();
    // The seventh item is empty, and as wrong as any other but the noun.
    const QStringList partsOfSpeech = {
            u"глагол"_s,  u"прилагательное"_s, u"числительное"_s, u"существительное"_s,
            u"наречие"_s, u"местоимение"_s,    QString()};
    s.partOfSpeechList = choice(page, "ComboBox2", partsOfSpeech, {}, listWidthFor(partsOfSpeech))
                                 .colour(look::green)
                                 .hidden();
    placeAfterText(s.partOfSpeechQuestion, s.partOfSpeechList, lineGap);
    s.checkPartOfSpeech = checkButton(page, "Button52").hidden();
    placeRightOf(s.checkPartOfSpeech, s.partOfSpeechList, lineGap);

    s.closingLine = label(page, "Label97", u"Эта тема закончена. Славно потрудились.  Жми ->"_s)
                            .font(13)
                            .colour(Qt::red)
                            .at(margin, endTop + 40)
                            .hidden();
    s.finalOk = okButton(page, "BitBtn1").hidden();
    placeAfterText(s.closingLine, s.finalOk, 12);
}

SoftSignSection laySoftSign(QWidget *page)
{
    SoftSignSection s{};
    layTickedWords(page, s);
    layExtraWords(page, s, margin + 2 * wordColumnWidth() + 24);
    layPartOfSpeech(page, s);
    return s;
}

Opening softSignOpening(const SoftSignSection &s)
{
    QList<QWidget *> shown{s.softSignRule, s.ruleSoftSign, s.tickPrompt, s.promptSoftSign};
    for (QCheckBox *box : s.boxes)
        shown.append(box);
    return {.shown = shown, .focused = s.checkWords};
}

void softSignSteps(const PageParts &on, const SoftSignSection &s)
{
    // 8: the words without a soft sign; a right set shows every word whole.
    checkBoxes(s.checkWords, s.withoutSoftSign,
               warning(on, Message::SomethingWrong, Reaction::PictureBox), [=] {
                   for (int i = 0; i < 10; ++i) {
                       s.boxes[i]->setText(softSignWords[i].written.toString());
                       if (!softSignWords[i].withoutSoftSign)
                           look::setTextColour(s.boxes[i], Qt::red);
                   }
                   handOn(s.checkWords, s.nounsYes);
                   show({s.nounsQuestion});
               });
    // 9 to 11: the two nouns, in order, and their part of speech.
    reveal(s.nounsYes, [=] { handOn(s.nounsYes, s.nounsField, {s.nounsPrompt, s.checkNouns}); });
    lockedCheck(s.checkNouns, s.nounsField, {u"плащ, смерч"_s, u"Плащ, смерч"_s},
                warning(on, Message::SomethingWrong, Reaction::PictureBox), [=] {
                    handOn(s.checkNouns, s.partOfSpeechList,
                           {s.partOfSpeechQuestion, s.checkPartOfSpeech});
                });
    check(s.checkPartOfSpeech, {{s.partOfSpeechList, {u"существительное"_s}}},
          warning(on, Message::SomethingWrong, Reaction::PictureBox), [=] {
              show({s.closingLine});
              handOn(s.checkPartOfSpeech, s.finalOk);
          });
}

void buildSoftSignPage(Page *page)
{
    const PageParts parts{page, teasingFrame(page, "Panel8", "Image3", {555, 16})};
    const RelativeSection relative = layRelative(page);
    const PossessiveSection possessive = layPossessive(page);
    const SoftSignSection softSign = laySoftSign(page);

    relativeSteps(parts, relative, possessiveOpening(possessive));
    possessiveSteps(possessive, softSignOpening(softSign));
    softSignSteps(parts, softSign);
    page->finishOn(softSign.finalOk);
}

} // namespace

Page *makeSoftSignPage(QWidget *window)
{
    return new BuiltPage(window, "Panel7", buildSoftSignPage, {17, 13, 737, 544});
}

} // namespace fullshort
