// Panel7, top to bottom: the example of a relative adjective and the trick
// question of its short form, the possessive adjectives, the soft sign rule
// with its ten words, the two nouns among them, and the end of the topic.

#include "SoftSignPage.h"

#include "CheckBoxSet.h"
#include "CheckStep.h"
#include "Layout.h"
#include "Placement.h"
#include "Reveal.h"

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
    QLabel *label40 = label(page, "Label40", toTheExamples).at(margin, 44);
    QPushButton *button31 = button(page, "Button31", u"Да"_s);
    // "Да" clears both texts of the line.
    placeRightOfText(button31, label40,
                     textWidth(toTheExamples) > textWidth(examplesFollow) ? toTheExamples
                                                                          : examplesFollow);

    // The relative adjective: written out and its class picked.
    QLabel *label45 =
            exampleSentence(page, "Label45", u"Междуреченский вокзал."_s).at(margin, 76).hidden();
    QLabel *label46 = label(page, "Label46",
                            u"Выпиши прилагательное.                                   Определи "
                            u"разряд."_s)
                              .at(margin, 106)
                              .hidden();
    QLineEdit *edit27 = edit(page, "Edit27", 123).hidden();
    fitInGap(label46, u"прилагательное."_s, edit27);
    const QStringList classes = {u"притяжательное"_s, u"качественное"_s, u"относительное"_s};
    QComboBox *comboBox3 = choice(page, "ComboBox3", classes, {}, listWidthFor(classes)).hidden();
    placeAfterText(label46, comboBox3, lineGap);
    QPushButton *button36 = checkButton(page, "Button36").hidden();
    placeRightOf(button36, comboBox3, lineGap);

    // Its short form, which does not exist.
    QLabel *label47 = label(page, "Label47", u"Образуй краткую форму. "_s).at(margin, 136).hidden();
    QLineEdit *edit28 = edit(page, "Edit28", 123).colour(Qt::red).hidden();
    placeAfterText(label47, edit28, lineGap);
    QPushButton *button37 = checkButton(page, "Button37").hidden();
    placeRightOf(button37, edit28, lineGap);
    QPushButton *button38 = button(page, "Button38", u"Сдаюсь"_s).hidden();
    placeRightOf(button38, button37, lineGap);

    QLabel *label48 = label(page, "Label48", u"Нет краткой формы у относительных прилагательных."_s)
                              .at(margin, 168)
                              .colour(Qt::blue)
                              .hidden();
    QPushButton *button39 = button(page, "Button39", u"Дальше"_s).hidden();
    placeAfterText(label48, button39, 12);

    // 1: to the example.
    reveal(button31, [=] {
        label40->setText(examplesFollow);
        next(edit27);
        show({comboBox3, label45, label46});
        replaceButton(button31, button36);
    });
    // 2: the adjective and its class together; a wrong one keeps the text.
    check(button36,
          {{edit27, {u"междуреченский"_s, u"Междуреченский"_s}}, {comboBox3, {u"относительное"_s}}},
          {.message = Message::SomethingWrongShort,
           .reaction = Reaction::PictureBoxRefocus,
           .picture = on.teasing,
           .focused = edit27},
          [=] {
              edit27->setReadOnly(true);
              next(edit28);
              show({label47});
              replaceButton(button36, button37);
              show({button38});
          });
    // 3 and 4: the short form that does not exist; giving up is the way on.
    new EmptyAnswerStep(button37, edit28,
                        warning(on, Message::IsThatAnAdjective, Reaction::PictureBoxClearRefocus),
                        button38, [=] {
                            show({label48});
                            handOn(button38, button39);
                            hide({button37});
                        });
    reveal(button39, [=] { openPossessive(button39); });
    return button31;
}

// 5 to 7: possessive adjectives have short forms; "Дальше" opens the soft
// sign rule.
Opener buildPossessive(const PageParts &on, const Opener &openSoftSign)
{
    QWidget *page = on.panel;
    QLabel *label49 = label(page, "Label49", u" К притяжательным прилагательным перейдём? "_s)
                              .at(margin, 198)
                              .hidden();
    QPushButton *button40 = button(page, "Button40", u"Да"_s).hidden();
    placeAfterText(label49, button40, 12);
    QLabel *label89 = label(page, "Label89",
                            u"Краткую форму имеют притяжательные прилагательные всех родов в "
                            u"именительном падеже."_s)
                              .at(margin, 228)
                              .colour(look::fuchsia)
                              .hidden();
    QPushButton *button48 = button(page, "Button48", u"Дальше"_s).hidden();
    placeAfterText(label89, button48, 12);

    reveal(button40, [=] {
        handOn(button40, button48);
        show({label89});
    });
    reveal(button48, [=] { openSoftSign(button48); });

    return [=](QWidget *pressed) {
        show({label49});
        handOn(pressed, button40);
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
    QLabel *label90 = label(page, "Label90", u"У кратких прилагательных на конце   не пишется."_s)
                              .at(margin, 256)
                              .hidden();
    QLabel *label91 = softSignIn(label90, "Label91");
    QLabel *label92 = label(page, "Label92", u"Отметь слова, в которых не пишется   на конце:"_s)
                              .at(margin, 276)
                              .hidden();
    QLabel *label93 = softSignIn(label92, "Label93");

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
    QPushButton *button49 = checkButton(page, "Button49")
                                    .at(margin, wordsTop + wordPitch * wordsPerColumn + 4)
                                    .hidden();

    // The extra words: the two nouns among the ticked ones, and their part of speech.
    const int sideLeft = margin + 2 * columnWidth + 24;
    const int sideWidth = 290; // four lines, the question on the last
    QLabel *label94 = label(page, "Label94",
                            u"Прочитай отмеченные  слова.  Мне кажется, что среди них есть слова, "
                            u"которые не имеют отношения к рассматриваемой теме.            И тебе "
                            u"кажется? "_s)
                              .at(sideLeft, wordsTop)
                              .wrap(sideWidth)
                              .hidden();
    QPushButton *button50 =
            button(page, "Button50", u"Да"_s)
                    .at(sideLeft + sideWidth + 12, label94->geometry().bottom() - 25)
                    .hidden();
    QLabel *label95 = label(page, "Label95",
                            u"Выпиши по порядку \"лишние\" слова через запятую. Точку в конце "
                            u"ставить не надо."_s)
                              .at(sideLeft, label94->geometry().bottom() + 6)
                              .wrap(sideWidth + 12 + 75)
                              .hidden();
    QLineEdit *edit37 = edit(page, "Edit37", 241)
                                .colour(look::green)
                                .at(sideLeft, label95->geometry().bottom() + 6)
                                .hidden();
    QPushButton *button51 = checkButton(page, "Button51").hidden();
    placeRightOf(button51, edit37, lineGap);

    const int endTop = std::max(button49->geometry().bottom(), edit37->geometry().bottom()) + 16;
    QLabel *label96 = label(page, "Label96", u"К какой части речи они относятся?"_s)
                              .at(margin, endTop + 2)
                              .hidden();
    // The seventh item is empty, and as wrong as any other but the noun.
    const QStringList partsOfSpeech = {
            u"глагол"_s,  u"прилагательное"_s, u"числительное"_s, u"существительное"_s,
            u"наречие"_s, u"местоимение"_s,    QString()};
    QComboBox *comboBox2 = choice(page, "ComboBox2", partsOfSpeech, {}, listWidthFor(partsOfSpeech))
                                   .colour(look::green)
                                   .hidden();
    placeAfterText(label96, comboBox2, lineGap);
    QPushButton *button52 = checkButton(page, "Button52").hidden();
    placeRightOf(button52, comboBox2, lineGap);

    QLabel *label97 = label(page, "Label97", u"Эта тема закончена. Славно потрудились.  Жми ->"_s)
                              .font(13)
                              .colour(Qt::red)
                              .at(margin, endTop + 40)
                              .hidden();
    QPushButton *bitBtn1 = okButton(page, "BitBtn1").hidden();
    placeAfterText(label97, bitBtn1, 12);

    // 8: the words without a soft sign; a right set shows every word whole.
    checkBoxes(button49, withoutSoftSign,
               warning(on, Message::SomethingWrong, Reaction::PictureBox), [=] {
                   for (int i = 0; i < 10; ++i) {
                       boxes[i]->setText(softSignWords[i].written.toString());
                       if (!softSignWords[i].withoutSoftSign)
                           look::setTextColour(boxes[i], Qt::red);
                   }
                   handOn(button49, button50);
                   show({label94});
               });
    // 9 to 11: the two nouns, in order, and their part of speech.
    reveal(button50, [=] {
        show({label95});
        next(edit37);
        replaceButton(button50, button51);
    });
    lockedCheck(button51, edit37, {u"плащ, смерч"_s, u"Плащ, смерч"_s},
                warning(on, Message::SomethingWrong, Reaction::PictureBox), [=] {
                    show({label96});
                    next(comboBox2);
                    replaceButton(button51, button52);
                });
    check(button52, {{comboBox2, {u"существительное"_s}}},
          warning(on, Message::SomethingWrong, Reaction::PictureBox), [=] {
              show({label97});
              handOn(button52, bitBtn1);
          });

    const Opener open = [=](QWidget *pressed) {
        show({label90, label91, label92, label93});
        for (QCheckBox *box : boxes)
            box->show();
        handOn(pressed, button49);
    };
    return {open, bitBtn1};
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
