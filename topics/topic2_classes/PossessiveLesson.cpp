// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PossessiveLesson.h"

#include "Layout.h"
#include "controls/Controls.h"
#include "steps/CheckedRows.h"
#include "steps/Reveal.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace classes {

namespace {

// One animal: whose tail it is (the possessive adjective) and, further down,
// to whom it belongs.
struct Animal {
    const char *whose, *tail, *picture;
    QString pictureFile;
    const char *adjectiveField, *adjectiveCheck;
    QStringList adjectives;
    // The message for a wrong adjective, kept per animal because the cat has its own,
    // Message::CatThere.
    Message adjectiveWrong;
    const char *belongs, *ownerField, *ownerCheck;
    // A list, since more than one answer can be right: the cat's tail belongs to "кошке" or
    // "коту".
    QStringList owners;
};

const FrameRow frameRow{
        .page = "Panel2",
        .caption = u"Притяжательные прилагательные"_s,
        .wrongPicture = "Panel3",
        .wrongPictureImage = "Image9",
        .recap = {"Label6", "Label7", "Button1", "Button2", "Edit1", "Edit2", "Button3", "Button4",
                  "Button5"},
        .recapClearsOnWrong = true,
        .definitionNames = {"Panel4", "Label30", "Edit14", "Edit15", "Button18", "Button19",
                            "Image10", "Panel5", "Image11", "Label31", "BitBtn1"},
        .definition =
                {.geometry = {146, 123, 601, 323},
                 .question = u"Какие прилагательные называются притяжательными?"_s,
                 .first =
                         u"Притяжательными называются прилагательные, которые отвечают на вопрос"_s,
                 .second = u"чей? и обозначают принадлежность человеку или животному."_s,
                 .firstMaxLength = 75},
        .definitionGiveUpClears = false,
};

// Laid out as a table, one row a line.

// clang-format off
const Animal animals[] = {
    {"Label13", "Label12", "Image4", u"tail_rooster.png"_s, "Edit3", "Button6", {u"петушиный"_s},
     Message::SomethingWrong, "Label22", "Edit8", "Button11", {u"петуху"_s}},
    {"Label14", "Label15", "Image5", u"tail_peacock.png"_s, "Edit4", "Button7", {u"павлиний"_s},
     Message::SomethingWrong, "Label23", "Edit9", "Button12", {u"павлину"_s}},
    {"Label16", "Label17", "Image6", u"tail_tiger.png"_s, "Edit5", "Button8", {u"тигриный"_s},
     Message::SomethingWrong, "Label24", "Edit10", "Button13", {u"тигру"_s}},
    {"Label18", "Label19", "Image7", u"tail_squirrel.png"_s, "Edit6", "Button9", {u"беличий"_s},
     Message::SomethingWrong, "Label25", "Edit11", "Button14", {u"белке"_s}},
    {"Label20", "Label21", "Image8", u"tail_cat.png"_s, "Edit7", "Button10", {u"кошачий"_s},
     Message::CatThere, "Label26", "Edit12", "Button15", {u"кошке"_s, u"коту"_s}},
};
// clang-format on

constexpr int columnWidth = 153;
// Picture width of 153 and a gap of 16. The five columns start at 18, 187, 356, 525 and 694; the
// last ends at 847, which leaves the same 18 pixels at the right of the 865 wide page.
constexpr int columnStep = 169;
constexpr int firstColumn = 18;
constexpr int questionTop = 162;
// The picture is 185 high and ends at 365, just above the adjective's field at 372. Changing its
// height means moving the three rows below it.
constexpr int pictureTop = 180;
constexpr int adjectiveTop = 372;
constexpr int belongsTop = 404;
constexpr int ownerTop = 422;

// Changes nothing by itself: it returns the effect that a row runs once its answer is right. The
// lambda keeps a copy of the pointer, so the field has to live as long as the row.
Effect settled(QLineEdit *field)
{
    return [field] {
        field->setReadOnly(true);
        look::setBackground(field, look::window);
    };
}

} // namespace

PossessiveLesson::PossessiveLesson(QWidget *window) : SubLesson(window, frameRow) {}

// connectSteps comes last because it reads the buttons, labels and row lists that the other calls
// fill. The columns are built from left to right, and that order becomes the order of the
// questions. The count of 5 has to match the animals table.
void PossessiveLesson::buildLesson()
{
    buildDefinitionSentence();
    for (int column = 0; column < 5; ++column)
        buildAnimalColumn(column);
    buildDefinitionOffer();
    connectSteps();
}

// The definition, read as one sentence, and the offer of examples.
void PossessiveLesson::buildDefinitionSentence()
{
    QWidget *page = this;
    QLabel *subject =
            label(page, "Label10", u"Притяжательными"_s).at(16, 90).colour(Qt::red).hidden();
    QLabel *body = label(page, "Label8",
                         u"называются прилагательные, которые отвечают на вопрос         и"_s)
                           .hidden();
    // The body gets its place first: the next lines look for the gap inside it and take its x for
    // the line below.
    continueLine(body, subject);
    QLabel *question = label(page, "Label9", u"чей?"_s).colour(look::green).hidden();
    placeInWidestGap(body, question);
    QLabel *meaning = label(page, "Label27", u"обозначают принадлежность человеку или животному."_s)
                              .at(body->x(), 106)
                              .colour(Qt::blue)
                              .hidden();
    QLabel *examplesQuestion =
            label(page, "Label11", u"К примерам обратимся?"_s).at(16, 132).hidden();
    m_examplesYes = button(page, "Button16", u"Да"_s).hidden();
    placeRightOf(m_examplesYes, examplesQuestion);
    // These labels start hidden and are opened together after the recap. The button is kept apart,
    // as openAfterRecap takes it as an argument of its own.
    m_definitionSentence = {body, question, subject, meaning, examplesQuestion};
}

// One column per animal: the question, the tail, the adjective, and under it
// to whom the tail belongs. A right answer stays in its field, read-only on
// the window's grey.
void PossessiveLesson::buildAnimalColumn(int column)
{
    const Animal &a = animals[column];
    const int left = firstColumn + column * columnStep;
    QWidget *page = this;
    QLabel *whose =
            label(page, a.whose, u"Чей"_s).at(left, questionTop).colour(look::green).hidden();
    QLabel *tail = label(page, a.tail, u"хвост?"_s).hidden();
    continueLine(tail, whose);
    Picture *tailPicture = picture(page, a.picture, a.pictureFile)
                                   .at(left, pictureTop)
                                   .size(columnWidth, 185)
                                   .hidden();
    QLineEdit *adjective =
            edit(page, a.adjectiveField, 81).at(left - 3, adjectiveTop).colour(Qt::red).hidden();
    QPushButton *adjectiveCheck = button(page, a.adjectiveCheck, u"Ок"_s).hidden();
    placeRightOf(adjectiveCheck, adjective, 4);
    // The field goes into focused and not into shown, so code that shows or hides a row has to
    // treat it separately. The row holds all that checkRows needs later; nothing is connected
    // here.
    m_adjectiveRows.append({.shown = {tail, whose, tailPicture, adjectiveCheck},
                            .check = adjectiveCheck,
                            .answers = {{adjective, a.adjectives}},
                            .focused = adjective,
                            .message = a.adjectiveWrong,
                            .right = settled(adjective)});

    QLabel *belongs = label(page, a.belongs, u"принадлежит..."_s)
                              .at(left, belongsTop)
                              .colour(Qt::blue)
                              .hidden();
    QLineEdit *owner =
            edit(page, a.ownerField, 81).at(left - 3, ownerTop).colour(Qt::blue).hidden();
    QPushButton *ownerCheck = button(page, a.ownerCheck, u"Ок"_s).hidden();
    placeRightOf(ownerCheck, owner, 4);
    // Goes to a second list, so that the owners can follow all the adjectives instead of
    // alternating with them. No message is set, unlike in the adjective's row.
    m_ownerRows.append({.shown = {belongs, ownerCheck},
                        .check = ownerCheck,
                        .answers = {{owner, a.owners}},
                        .focused = owner,
                        .right = settled(owner)});
}

void PossessiveLesson::buildDefinitionOffer()
{
    m_definitionQuestion =
            label(this, "Label28",
                  u"Попробуешь написать, какие прилагательные называются притяжательными?"_s)
                    .at(16, 512)
                    .hidden();
    // Lies at x = 865 - 75 - 16 = 774, near the right edge, four pixels higher than the question
    // so that button and text look level.
    m_definitionYes =
            button(this, "Button17", u"Да"_s).at(pageGeometry.width() - 75 - 16, 508).hidden();
}

// The recap opens the definition; "Да" leads to the adjectives of the five
// tails, then to their owners, and after the last to the offer to write the
// definition.
void PossessiveLesson::connectSteps()
{
    openAfterRecap(m_definitionSentence, m_examplesYes);
    // Rows 0 to 4 ask for the adjectives and 5 to 9 for the owners. After the cat's adjective in
    // row 4 comes the rooster's owner in row 5, back in the first column.
    const QList<CheckedRow> rows = m_adjectiveRows + m_ownerRows;
    // The first row is captured by copy, because rows ends with this function and the click comes
    // later. first() needs a list that isn't empty, so the columns must have been built.
    reveal(m_examplesYes, [first = rows.first(), yes = m_examplesYes] {
        handOn(yes, first.focused, first.shown);
    });
    checkRows(rows,
              {.message = Message::SomethingWrong,
               .reaction = Reaction::PictureBoxClearRefocus,
               .picture = wrongPicture()},
              {.shown = {m_definitionQuestion, m_definitionYes}});
    offerDefinition(m_definitionYes);
}

} // namespace classes
