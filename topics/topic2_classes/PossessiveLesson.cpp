// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PossessiveLesson.h"

#include "Layout.h"
#include "controls/Controls.h"
#include "steps/CheckStep.h"
#include "steps/Reveal.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace classes {

namespace {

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

// One animal: whose tail it is (the possessive adjective) and, further down,
// to whom it belongs.
struct Animal {
    const char *whose, *tail, *picture;
    QString pictureFile;
    const char *adjectiveField, *adjectiveCheck;
    QStringList adjectives;
    Message adjectiveWrong;
    const char *belongs, *ownerField, *ownerCheck;
    QStringList owners;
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

// One typed answer of the chain, with what appears along with its field.
struct Stage {
    QList<QWidget *> shown; // the stage's labels, picture, field and button
    QLineEdit *field;
    QAbstractButton *check;
    QStringList accepted;
    Message wrong;
};

constexpr int columnWidth = 153;
constexpr int columnStep = 169;
constexpr int firstColumn = 18;
constexpr int questionTop = 162;
constexpr int pictureTop = 180;
constexpr int adjectiveTop = 372;
constexpr int belongsTop = 404;
constexpr int ownerTop = 422;

} // namespace

PossessiveLesson::PossessiveLesson(QWidget *window) : SubLesson(window, frameRow) {}

void PossessiveLesson::buildLesson()
{
    QWidget *page = this;

    // The definition, read as one sentence.
    QLabel *subject =
            label(page, "Label10", u"Притяжательными"_s).at(16, 90).colour(Qt::red).hidden();
    QLabel *body = label(page, "Label8",
                         u"называются прилагательные, которые отвечают на вопрос         и"_s)
                           .hidden();
    continueLine(body, subject);
    QLabel *question = label(page, "Label9", u"чей?"_s).colour(look::green).hidden();
    placeInWidestGap(body, question);
    QLabel *meaning = label(page, "Label27", u"обозначают принадлежность человеку или животному."_s)
                              .at(body->x(), 106)
                              .colour(Qt::blue)
                              .hidden();
    QLabel *examplesQuestion =
            label(page, "Label11", u"К примерам обратимся?"_s).at(16, 132).hidden();
    QPushButton *examplesYes = button(page, "Button16", u"Да"_s).hidden();
    placeRightOf(examplesYes, examplesQuestion);

    // Five columns, one per animal: the question, the tail, the adjective,
    // and under it to whom the tail belongs.
    QList<Stage> adjectiveStages;
    QList<Stage> ownerStages;
    for (int i = 0; i < 5; ++i) {
        const Animal &a = animals[i];
        const int left = firstColumn + i * columnStep;
        QLabel *whose =
                label(page, a.whose, u"Чей"_s).at(left, questionTop).colour(look::green).hidden();
        QLabel *tail = label(page, a.tail, u"хвост?"_s).hidden();
        continueLine(tail, whose);
        Picture *tailPicture = picture(page, a.picture, a.pictureFile)
                                       .at(left, pictureTop)
                                       .size(columnWidth, 185)
                                       .hidden();
        QLineEdit *adjective = edit(page, a.adjectiveField, 81)
                                       .at(left - 3, adjectiveTop)
                                       .colour(Qt::red)
                                       .hidden();
        QPushButton *adjectiveCheck = button(page, a.adjectiveCheck, u"Ок"_s).hidden();
        placeRightOf(adjectiveCheck, adjective, 4);
        adjectiveStages.append({{tail, whose, tailPicture, adjective, adjectiveCheck},
                                adjective,
                                adjectiveCheck,
                                a.adjectives,
                                a.adjectiveWrong});

        QLabel *belongs = label(page, a.belongs, u"принадлежит..."_s)
                                  .at(left, belongsTop)
                                  .colour(Qt::blue)
                                  .hidden();
        QLineEdit *owner =
                edit(page, a.ownerField, 81).at(left - 3, ownerTop).colour(Qt::blue).hidden();
        QPushButton *ownerCheck = button(page, a.ownerCheck, u"Ок"_s).hidden();
        placeRightOf(ownerCheck, owner, 4);
        ownerStages.append({{belongs, owner, ownerCheck},
                            owner,
                            ownerCheck,
                            a.owners,
                            Message::SomethingWrong});
    }

    QLabel *definitionQuestion =
            label(page, "Label28",
                  u"Попробуешь написать, какие прилагательные называются притяжательными?"_s)
                    .at(16, 512)
                    .hidden();
    QPushButton *definitionYes =
            button(page, "Button17", u"Да"_s).at(pageGeometry.width() - 75 - 16, 508).hidden();

    openAfterRecap({body, question, subject, meaning, examplesQuestion}, examplesYes);

    const QList<Stage> stages = adjectiveStages + ownerStages;
    reveal(examplesYes, [first = stages.first(), examplesYes] {
        handOn(examplesYes, first.field, first.shown);
    });
    for (qsizetype i = 0; i < stages.size(); ++i) {
        const Stage &stage = stages.at(i);
        const bool last = i + 1 == stages.size();
        const QList<QWidget *> revealed =
                last ? QList<QWidget *>{definitionQuestion, definitionYes} : stages.at(i + 1).shown;
        QWidget *nextField = last ? nullptr : stages.at(i + 1).field;
        check(stage.check, {{stage.field, stage.accepted}},
              {.message = stage.wrong,
               .reaction = Reaction::PictureBoxClearRefocus,
               .picture = wrongPicture()},
              [stage, revealed, nextField] {
                  stage.field->setReadOnly(true);
                  look::setBackground(stage.field, look::window);
                  lesson::hide({stage.check});
                  for (QWidget *w : revealed)
                      w->show();
                  if (nextField)
                      focus(nextField);
              });
    }

    offerDefinition(definitionYes);
}

} // namespace classes
