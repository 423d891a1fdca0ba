// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel7, top to bottom: the example of a relative adjective and the trick
// question of its short form, the possessive adjectives, the soft sign rule
// with its ten words, the two nouns among them, and the end of the topic.

#include "SoftSignPage.h"

#include "Layout.h"
#include "access/Accessibility.h"
#include "controls/Placement.h"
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
// question of its short form, which does not exist; "Дальше" opens the
// possessive adjectives.
QWidget *buildRelative(const PageParts &on, const Opener &openPossessive)
{
    QWidget *page = on.panel;
    label(page, "Label39",
          u"Разберёмся, можно ли образовать краткую форму прилагательных остальных разрядов?"_s)
            .at(margin, 12)
            .colour(Qt::blue)
            .wrap(page->width() - 2 * margin);
    const QString toTheExamples = u"К примерам обратимся?"_s;
    const QString examplesFollow = u"Обратимся к примерам."_s;
    QLabel *examplesQuestion = label(page, "Label40", toTheExamples).at(margin, 44);
    QPushButton *examplesYes = button(page, "Button31", u"Да"_s);
    // "Да" clears both texts of the line.
    placeRightOfText(examplesYes, examplesQuestion,
                     textWidth(toTheExamples) > textWidth(examplesFollow) ? toTheExamples
                                                                          : examplesFollow);

    // The relative adjective: written out and its class picked.
    QLabel *example =
            exampleSentence(page, "Label45", u"Междуреченский вокзал."_s).at(margin, 76).hidden();
    QLabel *writePrompt =
            label(page, "Label46",
                  u"Выпиши прилагательное.                                   Определи "
                  u"разряд."_s)
                    .at(margin, 106)
                    .hidden();
    QLineEdit *adjectiveField = edit(page, "Edit27", 123).hidden();
    fitInGap(writePrompt, u"прилагательное."_s, adjectiveField);
    const QStringList classes = {u"притяжательное"_s, u"качественное"_s, u"относительное"_s};
    QComboBox *classList = choice(page, "ComboBox3", classes, {}, listWidthFor(classes)).hidden();
    placeAfterText(writePrompt, classList, lineGap);
    QPushButton *checkAdjective = checkButton(page, "Button36").hidden();
    placeRightOf(checkAdjective, classList, lineGap);

    // Its short form, which does not exist.
    QLabel *shortFormPrompt =
            label(page, "Label47", u"Образуй краткую форму. "_s).at(margin, 136).hidden();
    QLineEdit *shortFormField = edit(page, "Edit28", 123).colour(Qt::red).hidden();
    placeAfterText(shortFormPrompt, shortFormField, lineGap);
    QPushButton *checkShortForm = checkButton(page, "Button37").hidden();
    placeRightOf(checkShortForm, shortFormField, lineGap);
    QPushButton *giveUp = button(page, "Button38", u"Сдаюсь"_s).hidden();
    placeRightOf(giveUp, checkShortForm, lineGap);

    QLabel *relativeRule =
            label(page, "Label48", u"Нет краткой формы у относительных прилагательных."_s)
                    .at(margin, 168)
                    .colour(Qt::blue)
                    .hidden();
    QPushButton *toPossessive = button(page, "Button39", u"Дальше"_s).hidden();
    placeAfterText(relativeRule, toPossessive, 12);

    // 1: to the example.
    reveal(examplesYes, [=] {
        examplesQuestion->setText(examplesFollow);
        handOn(examplesYes, adjectiveField, {classList, example, writePrompt, checkAdjective});
    });
    // 2: the adjective and its class together; a wrong one keeps the text.
    check(checkAdjective,
          {{adjectiveField, {u"междуреченский"_s, u"Междуреченский"_s}},
           {classList, {u"относительное"_s}}},
          {.message = Message::SomethingWrongShort,
           .reaction = Reaction::PictureBoxRefocus,
           .picture = on.teasing,
           .focused = adjectiveField},
          [=] {
              adjectiveField->setReadOnly(true);
              handOn(checkAdjective, shortFormField, {shortFormPrompt, checkShortForm});
              show({giveUp});
          });
    // 3 and 4: the short form that does not exist; giving up is the way on.
    new EmptyAnswerStep(checkShortForm, shortFormField,
                        warning(on, Message::IsThatAnAdjective, Reaction::PictureBoxClearRefocus),
                        giveUp, [=] {
                            show({relativeRule});
                            handOn(giveUp, toPossessive);
                            hide({checkShortForm});
                        });
    reveal(toPossessive, [=] { openPossessive(toPossessive); });
    return examplesYes;
}

// 5 to 7: possessive adjectives have short forms; "Дальше" opens the soft
// sign rule.
Opener buildPossessive(const PageParts &on, const Opener &openSoftSign)
{
    QWidget *page = on.panel;
    QLabel *possessiveQuestion =
            label(page, "Label49", u" К притяжательным прилагательным перейдём? "_s)
                    .at(margin, 198)
                    .hidden();
    QPushButton *possessiveYes = button(page, "Button40", u"Да"_s).hidden();
    placeAfterText(possessiveQuestion, possessiveYes, 12);
    QLabel *possessiveRule =
            label(page, "Label89",
                  u"Краткую форму имеют притяжательные прилагательные всех родов в "
                  u"именительном падеже."_s)
                    .at(margin, 228)
                    .colour(look::fuchsia)
                    .hidden();
    QPushButton *toSoftSign = button(page, "Button48", u"Дальше"_s).hidden();
    placeAfterText(possessiveRule, toSoftSign, 12);

    reveal(possessiveYes, [=] {
        handOn(possessiveYes, toSoftSign);
        show({possessiveRule});
    });
    reveal(toSoftSign, [=] { openSoftSign(toSoftSign); });

    return [=](QWidget *pressed) {
        show({possessiveQuestion});
        handOn(pressed, possessiveYes);
    };
}

// 8 to 12: the words without a soft sign ticked, the two nouns among them
// and their part of speech, and the topic's final button.
struct SoftSignSection {
    Opener open;
    QAbstractButton *finalButton;
};

SoftSignSection buildSoftSign(const PageParts &on)
{
    QWidget *page = on.panel;
    // The soft sign rule and the words to tick.
    QLabel *softSignRule =
            label(page, "Label90", u"У кратких прилагательных на конце   не пишется."_s)
                    .at(margin, 256)
                    .hidden();
    QLabel *ruleSoftSign = softSignIn(softSignRule, "Label91");
    QLabel *tickPrompt = label(page, "Label92", u"Отметь слова, в которых не пишется   на конце:"_s)
                                 .at(margin, 276)
                                 .hidden();
    QLabel *promptSoftSign = softSignIn(tickPrompt, "Label93");

    int columnWidth = 0;
    for (const SoftSignWord &w : softSignWords)
        columnWidth = std::max(columnWidth, textWidth(w.written.toString()) + 40);
    QList<QCheckBox *> boxes;
    QList<BoxState> withoutSoftSign;
    for (int i = 0; i < 10; ++i) {
        const SoftSignWord &w = softSignWords[i];
        QCheckBox *box = checkBox(page, w.box, w.hidden.toString())
                                 .at(margin + columnWidth * (i / wordsPerColumn),
                                     wordsTop + wordPitch * (i % wordsPerColumn))
                                 .hidden();
        box->resize(columnWidth - 8, box->height());
        boxes.append(box);
        withoutSoftSign.append({box, w.withoutSoftSign});
    }
    QPushButton *checkWords = checkButton(page, "Button49")
                                      .at(margin, wordsTop + wordPitch * wordsPerColumn + 4)
                                      .hidden();

    // The extra words: the two nouns among the ticked ones, and their part of speech.
    const int sideLeft = margin + 2 * columnWidth + 24;
    const int sideWidth = 290; // four lines, the question on the last
    QLabel *nounsQuestion =
            label(page, "Label94",
                  u"Прочитай отмеченные  слова.  Мне кажется, что среди них есть слова, "
                  u"которые не имеют отношения к рассматриваемой теме.            И тебе "
                  u"кажется? "_s)
                    .at(sideLeft, wordsTop)
                    .wrap(sideWidth)
                    .hidden();
    QPushButton *nounsYes =
            button(page, "Button50", u"Да"_s)
                    .at(sideLeft + sideWidth + 12, nounsQuestion->geometry().bottom() - 25)
                    .hidden();
    QLabel *nounsPrompt = label(page, "Label95",
                                u"Выпиши по порядку \"лишние\" слова через запятую. Точку в конце "
                                u"ставить не надо."_s)
                                  .at(sideLeft, nounsQuestion->geometry().bottom() + 6)
                                  .wrap(sideWidth + 12 + 75)
                                  .hidden();
    QLineEdit *nounsField = edit(page, "Edit37", 241)
                                    .colour(look::green)
                                    .at(sideLeft, nounsPrompt->geometry().bottom() + 6)
                                    .hidden();
    QPushButton *checkNouns = checkButton(page, "Button51").hidden();
    placeRightOf(checkNouns, nounsField, lineGap);

    const int endTop =
            std::max(checkWords->geometry().bottom(), nounsField->geometry().bottom()) + 16;
    QLabel *partOfSpeechQuestion = label(page, "Label96", u"К какой части речи они относятся?"_s)
                                           .at(margin, endTop + 2)
                                           .hidden();
    // The seventh item is empty, and as wrong as any other but the noun.
    const QStringList partsOfSpeech = {
            u"глагол"_s,  u"прилагательное"_s, u"числительное"_s, u"существительное"_s,
            u"наречие"_s, u"местоимение"_s,    QString()};
    QComboBox *partOfSpeechList =
            choice(page, "ComboBox2", partsOfSpeech, {}, listWidthFor(partsOfSpeech))
                    .colour(look::green)
                    .hidden();
    placeAfterText(partOfSpeechQuestion, partOfSpeechList, lineGap);
    QPushButton *checkPartOfSpeech = checkButton(page, "Button52").hidden();
    placeRightOf(checkPartOfSpeech, partOfSpeechList, lineGap);

    QLabel *closingLine =
            label(page, "Label97", u"Эта тема закончена. Славно потрудились.  Жми ->"_s)
                    .font(13)
                    .colour(Qt::red)
                    .at(margin, endTop + 40)
                    .hidden();
    QPushButton *finalOk = okButton(page, "BitBtn1").hidden();
    placeAfterText(closingLine, finalOk, 12);

    // 8: the words without a soft sign; a right set shows every word whole.
    checkBoxes(checkWords, withoutSoftSign,
               warning(on, Message::SomethingWrong, Reaction::PictureBox), [=] {
                   for (int i = 0; i < 10; ++i) {
                       boxes[i]->setText(softSignWords[i].written.toString());
                       if (!softSignWords[i].withoutSoftSign)
                           look::setTextColour(boxes[i], Qt::red);
                   }
                   handOn(checkWords, nounsYes);
                   show({nounsQuestion});
               });
    // 9 to 11: the two nouns, in order, and their part of speech.
    reveal(nounsYes, [=] { handOn(nounsYes, nounsField, {nounsPrompt, checkNouns}); });
    lockedCheck(checkNouns, nounsField, {u"плащ, смерч"_s, u"Плащ, смерч"_s},
                warning(on, Message::SomethingWrong, Reaction::PictureBox), [=] {
                    handOn(checkNouns, partOfSpeechList, {partOfSpeechQuestion, checkPartOfSpeech});
                });
    check(checkPartOfSpeech, {{partOfSpeechList, {u"существительное"_s}}},
          warning(on, Message::SomethingWrong, Reaction::PictureBox), [=] {
              show({closingLine});
              handOn(checkPartOfSpeech, finalOk);
          });

    const Opener open = [=](QWidget *pressed) {
        show({softSignRule, ruleSoftSign, tickPrompt, promptSoftSign});
        for (QCheckBox *box : boxes)
            box->show();
        handOn(pressed, access::handedTo(checkWords, boxes.first()), {checkWords});
    };
    return {open, finalOk};
}

} // namespace

SoftSignPage::SoftSignPage(QWidget *window) : Page(window, "Panel7")
{
    setGeometry(17, 13, 737, 544);
}

void SoftSignPage::build()
{
    const PageParts page{this, teasingFrame(this, "Panel8", "Image3", {555, 16})};
    const auto openPossessive = std::make_shared<Opener>();
    const auto openSoftSign = std::make_shared<Opener>();
    m_firstButton = buildRelative(page, later(openPossessive));
    *openPossessive = buildPossessive(page, later(openSoftSign));
    const SoftSignSection softSign = buildSoftSign(page);
    *openSoftSign = softSign.open;
    connect(softSign.finalButton, &QAbstractButton::clicked, this, &SoftSignPage::finished);
}

} // namespace fullshort
