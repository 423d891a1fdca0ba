#include "QualitativeLesson.h"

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
        .page = "Panel6",
        .wrongPicture = "Panel7",
        .wrongPictureImage = "Image12",
        .recap = {"Label29", "Label32", "Button21", "Button22", "Edit13", "Edit16", "Button23",
                  "Button24", "Button25"},
        .recapClearsOnWrong = true,
        .definitionNames = {"Panel14", "Label84", "Edit20", "Edit21", "Button51", "Button52",
                            "Image16", "Panel15", "Image17", "Label85", "BitBtn2"},
        .definition =
                {.geometry = {111, 123, 671, 323},
                 .question = u"Какие прилагательные называются качественными?"_s,
                 .first =
                         u"Качественными называются прилагательные, которые отвечают на вопрос какой?"_s,
                 .second =
                         u"и обозначают признак предмета, который может быть в предмете в сравнительной степени."_s},
        .definitionGiveUpClears = true,
};

const QString toTheExamples = u"К примерам обратимся?"_s;
const QString examplesFollow = u"Обратимся к примерам."_s;

// Where the halves stand on the page.
constexpr QRect examplePlace{16, 210, 410, 169};
constexpr QRect listPlace{440, 210, 257, 297};
constexpr QRect comparativePlace{16, 210, 633, 193};

} // namespace

QualitativeLesson::QualitativeLesson(QWidget *window) : SubLesson(window, frameRow) {}

void QualitativeLesson::buildLesson()
{
    buildOpening();
    buildFeatures();
    buildComparative();
    buildClosingQuestions();
    connectFeatureSteps();
    connectComparativeSteps();
}

void QualitativeLesson::buildOpening()
{
    QWidget *page = this;
    const DefinitionSentence d = addDefinitionSentence(page, u"Качественными "_s,
                                                       {.subject = "Label33",
                                                        .body = "Label34",
                                                        .question = "Label35",
                                                        .features = "Label36",
                                                        .condition = "Label62",
                                                        .degree = "Label63"});

    QLabel *label46 = label(page, "Label46", u"Надо разобраться:"_s).at(16, 142).hidden();
    m_label64 =
            label(page, "Label64",
                  u"1. по каким признакам качественное прилагательное может обозначать предмет;"_s)
                    .at(16, 158)
                    .colour(Qt::blue)
                    .hidden();
    m_label65 =
            label(page, "Label65", u"2. со сравнительной степенью качественного прилагательного."_s)
                    .at(16, 158)
                    .colour(look::fuchsia)
                    .hidden();
    m_label37 = label(page, "Label37", toTheExamples).at(16, 186).colour(Qt::blue).hidden();
    m_button26 = button(page, "Button26", u"Да"_s).hidden();
    placeRightOfText(m_button26, m_label37, examplesFollow);
    m_button42 = button(page, "Button42", u"Да"_s).hidden();
    m_button42->move(m_button26->pos());

    openAfterRecap({d.subject, d.body, d.question, d.features, m_label37, label46, d.condition,
                    d.degree, m_label64},
                   m_button26);
}

void QualitativeLesson::buildFeatures()
{
    QWidget *page = this;
    m_panel8 = addExamplePanel(page, "Panel8", examplePlace);
    picture(m_panel8, "Image13", u"two_boys.png"_s).at(8, 4).size(190, 160);
    m_boys = addExampleLines(m_panel8, {"Label38", "Label39", "Label40", "Label41"}, 210);

    m_panel10 = addExamplePanel(page, "Panel10", examplePlace);
    picture(m_panel10, "Image14", u"football_oldman.png"_s).at(8, 5).size(216, 160);
    m_football = addExampleLines(m_panel10, {"Label42", "Label43", "Label44", "Label45"}, 232);

    m_panel9 = panel(page, "Panel9", look::infoTip).hidden();
    m_panel9->setGeometry(listPlace);
    m_features = addFeatureList(m_panel9, "Label47", {12, 10},
                                {{"Label48", u"- по цвету;"_s, "Button28"},
                                 {"Label49", u"- по виду;"_s, "Button30"},
                                 {"Label51", u"- по возрасту;"_s, "Button32"},
                                 {"Label53", u"- по форме;"_s, "Button34"},
                                 {"Label54", u"- по свойствам;"_s, "Button36"},
                                 {"Label55", u"- по весу;"_s, "Button38"},
                                 {"Label56", u"- по температуре;"_s},
                                 {"Label57", u"- по звуку;"_s},
                                 {"Label58", u"- по запаху;"_s},
                                 {"Label59", u"- по вкусу..."_s, "Button39"}},
                                ButtonColumn::AtRightEdge);

    // Button27 ... Button39 in the order the pupil meets them: the example
    // panels' and the list's in turn.
    const QList<QAbstractButton *> exampleButtons = {
            addExampleButton(m_panel8, "Button27"),  addExampleButton(m_panel8, "Button29"),
            addExampleButton(m_panel10, "Button31"), addExampleButton(m_panel10, "Button33"),
            addExampleButton(m_panel10, "Button35"), addExampleButton(m_panel10, "Button37"),
    };
    const QList<QAbstractButton *> &listButtons = m_features.nextExampleButtons;
    for (int i = 0; i < int(exampleButtons.size()); ++i)
        m_exampleButtons << exampleButtons[i] << listButtons[i];
    m_exampleButtons << listButtons.last();

    m_label60 = label(page, "Label60", u"Кроме этих признаков, могут быть и другие."_s)
                        .at(16, examplePlace.bottom() + 8)
                        .hidden();
    m_label61 = label(page, "Label61",
                      u"Понятно ли, как качественные прилагательные обозначают признак предмета?"_s)
                        .at(16, m_label60->y() + 20)
                        .colour(Qt::red)
                        .wrap(examplePlace.width())
                        .hidden();
    m_button40 =
            button(page, "Button40", u"Да"_s).at(16, m_label61->geometry().bottom() + 8).hidden();
    m_button41 = button(page, "Button41", u"Нет"_s).hidden();
    placeRightOf(m_button41, m_button40, 8);
}

void QualitativeLesson::connectFeatureSteps()
{
    const QList<QAbstractButton *> &b = m_exampleButtons; // Button27, Button28, ... Button39
    const QList<QLabel *> &f = m_features.lines;
    // A picture's "Дальше" adds the feature it shows; the list's brings the next example.
    const QList<ChainLink> chain = {
            {m_button26,
             [this] {
                 m_label37->setText(examplesFollow);
                 lesson::show({m_panel8});
                 m_boys.set(u"У правого волосы (какие?)"_s, u"рыжие."_s,
                            u"У левого волосы (какие?)"_s, u"жёлтые."_s);
             }},
            {b[0],
             [=, this] {
                 lesson::show({m_panel9, m_features.heading, f[0]});
             }},
            {b[1],
             [this] {
                 m_boys.set(u"У правого лицо (какое?)"_s, u"сердитое."_s,
                            u"У левого лицо (какое?)"_s, u"весёлое."_s);
             }},
            {b[2], [=] { lesson::show({f[1]}); }},
            {b[3],
             [this] {
                 lesson::hide({m_panel8});
                 lesson::show({m_panel10});
                 m_football.set(u"Дедушка (какой?)"_s, u"пожилой."_s, u"Внук (какой?)"_s,
                                u"юный."_s);
             }},
            {b[4], [=] { lesson::show({f[2]}); }},
            {b[5],
             [this] {
                 m_football.set(u"Дорога (какая?)"_s, u"бугристая."_s, u"Трость (какая?)"_s,
                                u"кривая."_s);
             }},
            {b[6], [=] { lesson::show({f[3]}); }},
            {b[7],
             [this] {
                 m_football.set(u"Мяч (какой?)"_s, u"упругий."_s, u"Трость (какая?)"_s,
                                u"прочная."_s);
             }},
            {b[8], [=] { lesson::show({f[4]}); }},
            {b[9],
             [this] {
                 m_football.set(u"Дедушка (какой?)"_s, u"тяжёлый."_s, u"Внук (какой?)"_s,
                                u"лёгкий."_s);
             }},
            {b[10], [=] { lesson::show({f[5]}); }},
            {b[11],
             [=] {
                 lesson::show({f[6], f[7], f[8], f[9]});
             }},
            {b[12]},
    };
    revealChain(chain, {m_button40, m_button41, m_label60, m_label61});
    connect(m_button41, &QAbstractButton::clicked, this, &QualitativeLesson::button41Click);
    connect(m_button40, &QAbstractButton::clicked, this, &QualitativeLesson::button40Click);
}

void QualitativeLesson::button41Click()
{
    lesson::hide({m_button40, m_button41});
    lesson::show({m_button26});
    m_label37->setText(toTheExamples);
    lesson::hide({m_label60, m_label61});
    m_features.hide();
    lesson::hide({m_panel8, m_panel9, m_panel10});
}

void QualitativeLesson::button40Click()
{
    lesson::show({m_label65});
    lesson::hide({m_label64, m_label61, m_label60, m_panel8, m_panel9, m_panel10});
    look::setTextColour(m_label37, look::fuchsia);
    m_label37->setText(toTheExamples);
    lesson::show({m_button42});
    lesson::hide({m_button40, m_button41, m_button26});
}

void QualitativeLesson::buildComparative()
{
    QWidget *page = this;
    m_panel11 = panel(page, "Panel11", look::window).hidden();
    m_panel11->setGeometry(comparativePlace);
    picture(m_panel11, "Image15", u"vasilisa_babayaga.png"_s).at(8, 8).size(150, 177);

    constexpr int left = 176;
    constexpr int rowStep = 46;
    constexpr int buttonLeft = comparativePlace.width() - 75 - 12;
    auto sentence = [this](const char *name, const QString &text, const char *wordName,
                           const QString &word, int top) {
        QLabel *s = label(m_panel11, name, text).at(left, top);
        QLabel *w = label(m_panel11, wordName, word).colour(Qt::red);
        placeInWidestGap(s, w);
        return std::pair{s, w};
    };

    // The example row: the comparative shown with its и marked.
    sentence("Label66", u"Василиса                 ."_s, "Label67", u"красивая"_s, 12);
    QLabel *label68 = label(m_panel11, "Label68", u"красивее"_s)
                              .at(left, 30)
                              .colour(look::fuchsia)
                              .background(Qt::white);
    wordOver(label68, "Label69", u"и"_s).colour(Qt::blue).background(Qt::white);
    QLabel *label70 = label(m_panel11, "Label70", u"(чем баба-Яга)"_s);
    continueLine(label70, label68);
    m_button43 = button(m_panel11, "Button43", u"Дальше"_s).at(buttonLeft, 18).hidden();

    // The rows the pupil completes: a sentence, and under it the comparative.
    const struct {
        const char *sentence;
        QString text;
        const char *word;
        QString adjective;
        const char *field;
        const char *than;
        QString thanText;
        const char *check;
        QStringList accepted;
    } rows[] = {
            // Laid out as a table, one row a line.
            // clang-format off
        {"Label71", u"Василиса             ."_s, "Label72", u"добрая"_s, "Edit17", "Label73",
         u"(чем баба-Яга)"_s, "Button44", {u"добрее"_s, u"Добрее"_s, u"добрей"_s, u"Добрей"_s}},
        {"Label75", u"Баба-Яга           ."_s, "Label76", u"синяя"_s, "Edit18", "Label77",
         u"(чем Василиса)"_s, "Button45", {u"синее"_s, u"Синее"_s, u"синей"_s, u"Синей"_s}},
        {"Label78", u"Баба-Яга             ."_s, "Label79", u"низкая"_s, "Edit19", "Label80",
         u"(чем Василиса)"_s, "Button46", {u"ниже"_s}},
            // clang-format on
    };
    for (int i = 0; i < 3; ++i) {
        const int top = 12 + rowStep * (i + 1);
        const auto [s, w] =
                sentence(rows[i].sentence, rows[i].text, rows[i].word, rows[i].adjective, top);
        QLineEdit *field =
                edit(m_panel11, rows[i].field, 96).at(left, top + 18).colour(look::fuchsia);
        QLabel *than = label(m_panel11, rows[i].than, rows[i].thanText);
        placeRightOf(than, field, 6);
        QPushButton *check =
                button(m_panel11, rows[i].check, u"Проверить"_s).at(buttonLeft, top + 6).hidden();
        m_rows.append({{s, w, than, field}, field, check, rows[i].accepted});
    }
}

void QualitativeLesson::connectComparativeSteps()
{
    connect(m_button42, &QAbstractButton::clicked, this, &QualitativeLesson::button42Click);
    reveal(m_button43, [this] {
        lesson::hide({m_button43});
        openRow(0);
    });
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const Row &row = m_rows[i];
        check(row.check, {{row.field, row.accepted}},
              {.message = Message::SomethingWrong,
               .reaction = Reaction::PictureBoxClearRefocus,
               .picture = wrongPicture()},
              [this, i, button = row.check] {
                  lesson::hide({button});
                  if (i + 1 < int(m_rows.size()))
                      openRow(i + 1);
                  else
                      lesson::show({m_panel12});
              });
    }
}

void QualitativeLesson::openRow(int i)
{
    const Row &row = m_rows[i];
    lesson::show({row.check});
    for (QWidget *w : row.widgets)
        w->show();
    focus(row.field);
}

void QualitativeLesson::buildClosingQuestions()
{
    QWidget *page = this;
    m_panel12 = panel(page, "Panel12", look::infoTip).hidden();
    m_panel12->setGeometry(16, pageGeometry.height() - 12 - 81, 573, 81);
    QLabel *label82 = label(m_panel12, "Label82",
                            u"Понятно ли про сравнительную степень качественных прилагательных?"_s)
                              .at(12, 12)
                              .colour(Qt::red);
    QPushButton *button47 = button(m_panel12, "Button47", u"Да"_s).at(12, 40);
    QPushButton *button48 = button(m_panel12, "Button48", u"Нет"_s).at(95, 40);
    QLabel *label81 =
            label(m_panel12, "Label81",
                  u"Сравнительную степень качественные прилагательные образуют и другими "
                  u"способами. Есть у них и превосходная степень. Обсудим всё это в уроке №4."_s)
                    .at(12, 10)
                    .wrap(573 - 12 - 75 - 24)
                    .hidden();
    QPushButton *button49 =
            button(m_panel12, "Button49", u"Дальше"_s).at(573 - 75 - 12, 46).hidden();

    m_panel13 = panel(page, "Panel13", look::infoTip).hidden();
    m_panel13->setGeometry(16, pageGeometry.height() - 12 - 39, 645, 39);
    QLabel *label83 =
            label(m_panel13, "Label83",
                  u"Попробуешь написать, какие прилагательные называются качественными?"_s)
                    .at(12, 12);
    QPushButton *button50 = button(m_panel13, "Button50", u"Да"_s);
    placeRightOf(button50, label83);

    connect(button48, &QAbstractButton::clicked, this, &QualitativeLesson::button48Click);
    reveal(button47, [=] {
        lesson::hide({button47, button48, label82});
        lesson::show({label81, button49});
    });
    reveal(button49, [this] {
        lesson::show({m_panel13});
        lesson::hide({m_panel12});
    });
    offerDefinition(button50);
}

void QualitativeLesson::button42Click()
{
    lesson::hide({m_button42});
    lesson::show({m_panel11, m_button43});
    m_label37->setText(examplesFollow);
    for (const Row &row : std::as_const(m_rows)) {
        for (QWidget *w : row.widgets)
            w->hide();
    }
}

void QualitativeLesson::button48Click()
{
    lesson::show({m_button42, m_label37});
    m_label37->setText(toTheExamples);
    lesson::hide({m_panel11, m_panel12});
}

} // namespace classes
