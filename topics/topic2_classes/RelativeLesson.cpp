#include "RelativeLesson.h"

#include "CheckStep.h"
#include "Controls.h"
#include "DefinitionSentence.h"
#include "Layout.h"
#include "Reveal.h"
#include "RevealChain.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace classes {

namespace {

const FrameRow frameRow{
        .page = "Panel16",
        .wrongPicture = "Panel17",
        .wrongPictureImage = "Image18",
        .recap = {"Label86", "Label87", "Button53", "Button54", "Edit22", "Edit23", "Button55",
                  "Button56", "Button57"},
        .recapClearsOnWrong = false,
        .definitionNames = {"Panel19", "Label116", "Edit26", "Edit27", "Button78", "Button79",
                            "Image21", "Panel20", "Image22", "Label117", "BitBtn3"},
        .definition =
                {.geometry = {106, 123, 681, 323},
                 .question = u"Какие прилагательные называются относительными?"_s,
                 .first =
                         u"Относительными называются прилагательные, которые отвечают на вопрос какой?"_s,
                 .second =
                         u"и обозначают признак предмета, который не может быть в предмете в сравнительной степени."_s},
        .definitionGiveUpClears = true,
};

constexpr QRect examplePlace{16, 166, 486, 189};
constexpr int listLeft = 520;

} // namespace

RelativeLesson::RelativeLesson(QWidget *window) : SubLesson(window, frameRow) {}

void RelativeLesson::buildLesson()
{
    buildOpening();
    buildExamples();
    buildComparatives();
    connectExampleSteps();
    connectComparativeSteps();
}

void RelativeLesson::buildOpening()
{
    QWidget *page = this;
    const DefinitionSentence d = addDefinitionSentence(page, u"Относительными "_s,
                                                       {.subject = "Label88",
                                                        .body = "Label89",
                                                        .question = "Label90",
                                                        .features = "Label91",
                                                        .condition = "Label92",
                                                        .degree = "Label93",
                                                        .negation = "Label94"});

    m_label95 = label(page, "Label95", u"К примерам обратимся?"_s)
                        .at(16, 140)
                        .colour(Qt::blue)
                        .hidden();
    m_button58 = button(page, "Button58", u"Да"_s).hidden();
    placeRightOfText(m_button58, m_label95, u"Обратимся к примерам."_s);

    openAfterRecap({d.subject, d.body, d.question, d.features, d.condition, d.degree, d.negation,
                    m_label95},
                   m_button58);
}

void RelativeLesson::buildExamples()
{
    QWidget *page = this;
    m_panel18 = addExamplePanel(page, "Panel18", examplePlace);
    // The two pictures stand in one place, one at a time.
    constexpr QRect picturePlace{8, 9, 230, 170};
    m_image19 = picture(m_panel18, "Image19", u"football_oldman.png"_s);
    m_image19->setGeometry(picturePlace);
    m_image20 = picture(m_panel18, "Image20", u"pisa_tower.jpg"_s).hidden();
    m_image20->setGeometry(picturePlace);
    m_example = addExampleLines(m_panel18, {"Label98", "Label99", "Label100", "Label101"},
                                picturePlace.right() + 16);

    m_features = addFeatureList(page, "Label102", {listLeft, examplePlace.top()},
                                {{"Label103", u"- материал;"_s, "Button60"},
                                 {"Label104", u"- время;"_s, "Button62"},
                                 {"Label105", u"- количество;"_s, "Button64"},
                                 {"Label106", u"- форма;"_s, "Button66"},
                                 {"Label107", u"- назначение;"_s, "Button68"},
                                 {"Label108", u"- местонахождение;"_s, "Button70"}},
                                ButtonColumn::ClearOfLongestLine);

    // Button59 ... Button70 in the order the pupil meets them: the example
    // panel's and the list's in turn.
    const char *const panelButtons[] = {"Button59", "Button61", "Button63",
                                        "Button65", "Button67", "Button69"};
    for (int i = 0; i < int(std::size(panelButtons)); ++i) {
        m_exampleButtons << addExampleButton(m_panel18, panelButtons[i])
                         << m_features.nextExampleButtons[i];
    }
}

void RelativeLesson::buildComparatives()
{
    QWidget *page = this;
    m_label109 = label(page, "Label109",
                       u"Я выпишу некоторые прилагательные, которые только что появлялись:"_s)
                         .at(16, examplePlace.bottom() + 6)
                         .hidden();
    m_label96 = label(page, "Label96",
                      u"кожаный, вчерашний, семилетний, квадратный, футбольный, пизанская."_s)
                        .at(16, m_label109->y() + 17)
                        .colour(Qt::red)
                        .hidden();

    // The two tries: the task and the adjective on one row, then the field
    // (both fields in one column) and the buttons.
    auto tryLine = [page](const char *taskName, const char *wordName, const QString &word,
                          int top) {
        QLabel *task = label(page, taskName,
                             u"Попробуй образовать сравнительную степень прилагательного "_s)
                               .at(16, top)
                               .hidden();
        QLabel *adjective = label(page, wordName, word).colour(Qt::red).hidden();
        continueLine(adjective, task);
        return std::pair{task, adjective};
    };
    constexpr int rowStep = 28;
    const int firstTry = m_label96->y() + 22;
    std::tie(m_label97, m_label110) = tryLine("Label97", "Label110", u"футбольный."_s, firstTry);
    m_label111 = label(page, "Label111", u"Написать-то написали, а смысла-то нет! Так?"_s)
                         .at(16, firstTry + rowStep)
                         .hidden();
    std::tie(m_label112, m_label113) =
            tryLine("Label112", "Label113", u"пизанская."_s, firstTry + 2 * rowStep);

    m_edit24 = edit(page, "Edit24", 120).colour(look::fuchsia).hidden();
    m_edit25 = edit(page, "Edit25", 120).colour(look::fuchsia).hidden();
    placeRightOf(m_edit24, m_label110);
    placeRightOf(m_edit25, m_label113);
    const int fieldLeft = qMax(m_edit24->x(), m_edit25->x());
    m_edit24->move(fieldLeft, m_edit24->y());
    m_edit25->move(fieldLeft, m_edit25->y());
    m_button71 = button(page, "Button71", u"Готово"_s).hidden();
    placeRightOf(m_button71, m_edit24, 8);
    m_button72 = button(page, "Button72", u"Так"_s).hidden();
    placeRightOf(m_button72, m_label111);
    m_button73 = button(page, "Button73", u"Готово"_s).hidden();
    placeRightOf(m_button73, m_edit25, 8);
    m_button74 = button(page, "Button74", u"Сдаюсь"_s).hidden();
    placeRightOf(m_button74, m_button73, 8);

    m_label114 =
            label(page, "Label114",
                  u"Сдаёшься? Правильно делаешь! Нет у этих прилагательных сравнительной степени."_s)
                    .at(16, firstTry + 3 * rowStep + 2)
                    .colour(look::green)
                    .hidden();
    m_label115 = label(page, "Label115", u"Всё ли понятно?"_s)
                         .at(16, firstTry + 4 * rowStep)
                         .colour(Qt::red)
                         .hidden();
    m_button75 = button(page, "Button75", u"Да"_s).hidden();
    placeRightOf(m_button75, m_label115);
    m_button76 = button(page, "Button76", u"Нет"_s).hidden();
    placeRightOf(m_button76, m_button75, 8);
    m_button77 = button(page, "Button77", u"Да"_s).hidden();
    placeRightOfText(m_button77, m_label115,
                     u"Будешь писать, какие прилагательные называются относительными?"_s);
}

void RelativeLesson::connectExampleSteps()
{
    connect(m_button58, &QAbstractButton::clicked, this, &RelativeLesson::button58Click);

    const QList<QAbstractButton *> &b = m_exampleButtons; // Button59, Button60, ... Button70
    const QList<QLabel *> &f = m_features.lines;
    // The example panel's "Дальше" adds the feature the example shows; the
    // list's brings the next example.
    const QList<ChainLink> chain = {
            {b[0],
             [=, this] {
                 lesson::show({m_features.heading, f[0]});
             }},
            {b[1],
             [this] {
                 m_example.set(u"Зарядка (какая?)"_s, u"утренняя."_s, u"Рисунок (какой?)"_s,
                               u"вчерашний."_s);
             }},
            {b[2], [=] { lesson::show({f[1]}); }},
            {b[3],
             [this] {
                 m_example.set(u"Внук (какой?)"_s, u"семилетний."_s, u"Дедушка (какой?)"_s,
                               u"семидесятилетний."_s);
             }},
            {b[4], [=] { lesson::show({f[2]}); }},
            {b[5],
             [this] {
                 m_example.set(u"Мяч (какой?)"_s, u"круглый."_s, u"Клеточки (какие?)"_s,
                               u"квадратные."_s);
             }},
            {b[6], [=] { lesson::show({f[3]}); }},
            {b[7],
             [this] {
                 m_example.set(u"Мяч (какой?)"_s, u"футбольный."_s, u"Обувь (какая?)"_s,
                               u"спортивная."_s);
             }},
            {b[8], [=] { lesson::show({f[4]}); }},
            {b[9],
             [this] {
                 lesson::hide({m_image19});
                 lesson::show({m_image20});
                 m_example.set(u"Башня (какая?)"_s, u"пизанская."_s, {}, {});
             }},
            {b[10], [=] { lesson::show({f[5]}); }},
            {b[11],
             [this] {
                 lesson::show({m_label109, m_label96, m_label97, m_label110, m_edit24});
                 focus(m_edit24);
             }},
    };
    revealChain(chain, {m_button71});
}

void RelativeLesson::button58Click()
{
    m_label95->setText(u"Обратимся к примерам."_s);
    lesson::show({m_features.heading});
    lesson::hide({m_button58});
    lesson::show({m_exampleButtons.first(), m_panel18});
    m_example.set(u"Мяч (какой?)"_s, u"кожаный."_s, u"Трость (какая?)"_s, u"деревянная."_s);
    lesson::hide({m_image20});
    lesson::show({m_image19});
}

void RelativeLesson::connectComparativeSteps()
{
    // Any formally built comparative will do: the point is that it means nothing.
    check(m_button71,
          {{m_edit24, {u"футбольнее"_s, u"Футбольнее"_s, u"футбольней"_s, u"Футбольней"_s}}},
          {.message = Message::BetterChoiceExists,
           .reaction = Reaction::PictureBoxClearRefocus,
           .picture = wrongPicture()},
          [this] {
              m_edit24->setReadOnly(true);
              lesson::show({m_label111});
              lesson::hide({m_button71});
              lesson::show({m_button72});
          });
    reveal(m_button72, [this] {
        lesson::show({m_label112, m_label113});
        lesson::hide({m_button72});
        lesson::show({m_edit25});
        clearField(m_edit25);
        focus(m_edit25);
        lesson::show({m_button73, m_button74});
    });
    // There is no comparative to write: "Сдаюсь" is the way on.
    new EmptyAnswerStep(m_button73, m_edit25,
                        {.message = Message::WhatAHorror, .reaction = Reaction::BoxClearRefocus},
                        m_button74, [this] {
                            lesson::show({m_label114, m_label115});
                            lesson::hide({m_button73, m_button74});
                            lesson::show({m_button75, m_button76});
                        });
    reveal(m_button75, [this] {
        m_label115->setText(u"Будешь писать, какие прилагательные называются относительными?"_s);
        m_label115->resize(m_label115->sizeHint());
        lesson::hide({m_button75, m_button76});
        lesson::show({m_button77});
    });
    connect(m_button76, &QAbstractButton::clicked, this, &RelativeLesson::button76Click);
    offerDefinition(m_button77);
}

void RelativeLesson::button76Click()
{
    lesson::hide({m_panel18});
    m_features.hide();
    lesson::hide({m_label109, m_label96, m_label97, m_label110, m_label111, m_label112, m_label113,
          m_label114, m_label115, m_edit24, m_edit25, m_button75, m_button76});
    lesson::show({m_button58});
    m_label95->setText(u"Обратимся к примерам?"_s);
}

} // namespace classes
