// The steps of the classes window where a pupil can go wrong, give up or go
// round again: the per-sub-lesson differences of the shared recap and
// definition, the typed answers of each sub-lesson, the "Нет" loops, the
// trick question without an answer and the exercise's checks.

#include "Pupil.h"

#include "LessonWindow.h"
#include "Look.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace topic2;

Q_DECLARE_METATYPE(topic2::SubLesson)

namespace {

const QString somethingWrong = u"Что-то не так!   "_s;

// The warning as the pupil saw it, and whether the watched picture was shown.
void expectWarning(const driver::BoxCatcher &boxes, const QString &text, bool pictureShown)
{
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, u"Внимание"_s);
    QCOMPARE(boxes.last().text, text);
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    QCOMPARE(boxes.last().buttons, 1);
    QCOMPARE(boxes.last().watchedVisible, QList<bool>{pictureShown});
}

bool isDone(const QLineEdit *field, const QColor &colour)
{
    return field->isReadOnly() && field->palette().color(QPalette::Base) == colour;
}

// The possessive chain in lesson order: the ten fields, their "Ок" and answers.
struct TailStep {
    const char *field;
    const char *check;
    QString answer;
};
const TailStep tailSteps[10] = {
        {"Edit3", "Button6", u"петушиный"_s}, {"Edit4", "Button7", u"павлиний"_s},
        {"Edit5", "Button8", u"тигриный"_s},  {"Edit6", "Button9", u"беличий"_s},
        {"Edit7", "Button10", u"кошачий"_s},  {"Edit8", "Button11", u"петуху"_s},
        {"Edit9", "Button12", u"павлину"_s},  {"Edit10", "Button13", u"тигру"_s},
        {"Edit11", "Button14", u"белке"_s},   {"Edit12", "Button15", u"кошке"_s},
};

} // namespace

class StepsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { lesson::look::applyTo(*qApp); }
    void init() { pupil = std::make_unique<Pupil>(); }
    void cleanup() { pupil.reset(); }

    void subLessonDifferences_data();
    void subLessonDifferences();
    void tailAnswers_data();
    void tailAnswers();
    void comparatives_data();
    void comparatives();
    void featuresAgainAfterNo();
    void comparativeAgainAfterNo();
    void meaninglessComparative_data();
    void meaninglessComparative();
    void noComparativeAtAll_data();
    void noComparativeAtAll();
    void examplesAgainAfterNo();
    void exerciseLists_data();
    void exerciseLists();
    void exerciseTicks_data();
    void exerciseTicks();

private:
    void startSubLesson(SubLesson s); // opened, its recap passed

    std::unique_ptr<Pupil> pupil;
};

void StepsTest::startSubLesson(SubLesson s)
{
    STEP(pupil->openTopic());
    STEP(pupil->openSubLesson(s));
    STEP(pupil->passRecap(s));
}

void StepsTest::subLessonDifferences_data()
{
    QTest::addColumn<SubLesson>("subLesson");
    QTest::addColumn<bool>("wrongRecapClears");
    QTest::addColumn<bool>("definitionGiveUpClears");
    QTest::newRow("possessive") << SubLesson::Possessive << true << false;
    QTest::newRow("qualitative") << SubLesson::Qualitative << true << true;
    QTest::newRow("relative") << SubLesson::Relative << false << true;
}

void StepsTest::subLessonDifferences()
{
    QFETCH(SubLesson, subLesson);
    QFETCH(bool, wrongRecapClears);
    QFETCH(bool, definitionGiveUpClears);
    const Frame &f = frame(subLesson);
    STEP(pupil->openTopic());
    STEP(pupil->openSubLesson(subLesson));
    auto *recapFirst = pupil->control<QLineEdit>(f.recapFirst);
    auto *recapSecond = pupil->control<QLineEdit>(f.recapSecond);

    // The recap: "е" for "ё" in the second half is wrong.
    STEP(pupil->click(f.recapYes));
    const QString unlikeTopicOne =
            u"чей?, какой? и обозначает признак предмета или принадлежность"_s;
    STEP(pupil->type(f.recapFirst, recapFirstText));
    STEP(pupil->type(f.recapSecond, unlikeTopicOne));
    QWidget *recapPicture = pupil->control(f.wrongPicture);
    driver::BoxCatcher &boxes = pupil->catchBoxes({recapPicture});
    STEP(pupil->click(f.recapCheck));
    STEP(expectWarning(boxes, somethingWrong, true));
    QVERIFY(!recapPicture->isVisible());
    QCOMPARE(recapFirst->text(), wrongRecapClears ? QString() : recapFirstText);
    QCOMPARE(recapSecond->text(), wrongRecapClears ? QString() : unlikeTopicOne);
    QCOMPARE(pupil->focused(), recapFirst);
    QVERIFY(!recapFirst->isReadOnly());
    QVERIFY(pupil->visible(f.recapCheck));

    STEP(pupil->erase(f.recapFirst));
    STEP(pupil->erase(f.recapSecond));
    STEP(pupil->type(f.recapFirst, recapFirstText));
    STEP(pupil->type(f.recapSecond,
                     u"чей?, какой? и обозначает признак предмета или принадлежность."_s));
    STEP(pupil->click(f.recapCheck));
    QCOMPARE(boxes.count(), 1);
    QVERIFY(recapFirst->isReadOnly() && recapSecond->isReadOnly());

    // The definition: a right first half and a wrong second half keep both texts.
    STEP(pupil->workThrough(subLesson));
    auto *first = pupil->control<QLineEdit>(f.definitionFirst);
    auto *second = pupil->control<QLineEdit>(f.definitionSecond);
    QWidget *definitionPicture = pupil->control(f.definitionPicture);
    const QString almost = f.definitionSecondText + u' ';
    STEP(pupil->type(f.definitionFirst, f.definitionFirstText));
    QCOMPARE(pupil->focused(), second); // the first half complete: on to the second
    STEP(pupil->type(f.definitionSecond, almost));
    driver::BoxCatcher &definitionBoxes = pupil->catchBoxes({definitionPicture});
    STEP(pupil->click(f.definitionCheck));
    STEP(expectWarning(definitionBoxes, somethingWrong, true));
    QVERIFY(!definitionPicture->isVisible());
    QCOMPARE(first->text(), f.definitionFirstText);
    QCOMPARE(second->text(), almost);
    QCOMPARE(pupil->focused(), first);

    // "Сдаюсь": back to the lesson, where the "Да" that led here still stands.
    STEP(pupil->click(f.definitionGiveUp));
    QVERIFY(!pupil->visible(f.definition));
    QVERIFY(pupil->visible(f.page));
    QCOMPARE(first->text(), definitionGiveUpClears ? QString() : f.definitionFirstText);
    QCOMPARE(second->text(), definitionGiveUpClears ? QString() : almost);
    STEP(pupil->click(f.lastYes));
    QVERIFY(pupil->visible(f.definition));
    QCOMPARE(pupil->focused(), first);

    STEP(pupil->erase(f.definitionFirst));
    STEP(pupil->erase(f.definitionSecond));
    STEP(pupil->passDefinition(subLesson));
    QCOMPARE(definitionBoxes.count(), 1);
    QVERIFY(isDone(first, lesson::look::infoTip));
    QVERIFY(isDone(second, lesson::look::infoTip));
    QVERIFY(pupil->visible(f.ok));
    QVERIFY(!pupil->visible(f.definitionGiveUp));
}

void StepsTest::tailAnswers_data()
{
    QTest::addColumn<int>("step"); // 0 to 9, in tailSteps
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("warning"); // empty: the answer is right
    QTest::newRow("rooster") << 0 << u"петушиный"_s << QString();
    QTest::newRow("rooster, capitalised") << 0 << u"Петушиный"_s << somethingWrong;
    QTest::newRow("peacock, another adjective") << 1 << u"павлиный"_s << somethingWrong;
    QTest::newRow("cat") << 4 << u"кошачий"_s << QString();
    QTest::newRow("cat, capitalised") << 4 << u"Кошачий"_s << u"Там кошка!   "_s;
    QTest::newRow("cat, misspelt") << 4 << u"кошачей"_s << u"Там кошка!   "_s;
    QTest::newRow("squirrel's owner") << 8 << u"белке"_s << QString();
    QTest::newRow("cat's owner, кошке") << 9 << u"кошке"_s << QString();
    QTest::newRow("cat's owner, коту") << 9 << u"коту"_s << QString();
    QTest::newRow("cat's owner, trailing blank") << 9 << u"коту "_s << somethingWrong;
    QTest::newRow("cat's owner, empty") << 9 << QString() << somethingWrong;
}

void StepsTest::tailAnswers()
{
    QFETCH(int, step);
    QFETCH(QString, typed);
    QFETCH(QString, warning);
    STEP(startSubLesson(SubLesson::Possessive));
    STEP(pupil->click("Button5"));
    STEP(pupil->click("Button16"));
    for (int i = 0; i < step; ++i) {
        STEP(pupil->type(tailSteps[i].field, tailSteps[i].answer));
        STEP(pupil->click(tailSteps[i].check));
    }
    const TailStep &t = tailSteps[step];
    auto *field = pupil->control<QLineEdit>(t.field);
    QCOMPARE(pupil->focused(), field);

    driver::BoxCatcher &boxes = pupil->catchBoxes({pupil->control("Panel3")});
    STEP(pupil->type(t.field, typed));
    STEP(pupil->click(t.check));
    if (warning.isEmpty()) {
        QCOMPARE(boxes.count(), 0);
        QVERIFY(isDone(field, lesson::look::window));
        QVERIFY(!pupil->visible(t.check));
        if (step == 9) {
            QVERIFY(pupil->visible("Label28"));
            QVERIFY(pupil->visible("Button17"));
        } else {
            QVERIFY(pupil->visible(tailSteps[step + 1].check));
            QCOMPARE(pupil->focused(), pupil->control(tailSteps[step + 1].field));
        }
    } else {
        STEP(expectWarning(boxes, warning, true));
        QCOMPARE(field->text(), QString());
        QCOMPARE(pupil->focused(), field);
        QVERIFY(!field->isReadOnly());
        QVERIFY(pupil->visible(t.check));
        QVERIFY(!pupil->visible("Panel3"));
        if (step < 9)
            QVERIFY(!pupil->visible(tailSteps[step + 1].field));
    }
    // The steps answered before stay answered.
    for (int i = 0; i < step; ++i)
        QVERIFY(isDone(pupil->control<QLineEdit>(tailSteps[i].field), lesson::look::window));
}

void StepsTest::comparatives_data()
{
    QTest::addColumn<int>("row"); // 0: добрая, 1: синяя, 2: низкая
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("добрее") << 0 << u"добрее"_s << true;
    QTest::newRow("Добрей") << 0 << u"Добрей"_s << true;
    QTest::newRow("добрее with a trailing blank") << 0 << u"добрее "_s << false;
    QTest::newRow("более добрая") << 0 << u"более добрая"_s << false;
    QTest::newRow("Синее") << 1 << u"Синее"_s << true;
    QTest::newRow("синей") << 1 << u"синей"_s << true;
    QTest::newRow("СИНЕЕ") << 1 << u"СИНЕЕ"_s << false;
    QTest::newRow("ниже") << 2 << u"ниже"_s << true;
    QTest::newRow("Ниже") << 2 << u"Ниже"_s << false;
    QTest::newRow("another adjective's") << 2 << u"добрее"_s << false;
}

void StepsTest::comparatives()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    const char *fields[] = {"Edit17", "Edit18", "Edit19"};
    const char *checks[] = {"Button44", "Button45", "Button46"};
    const QString answers[] = {u"добрее"_s, u"синее"_s};
    STEP(startSubLesson(SubLesson::Qualitative));
    STEP(pupil->click("Button25"));
    for (int b = 26; b <= 40; ++b)
        STEP(pupil->click(QByteArray("Button" + QByteArray::number(b)).constData()));
    STEP(pupil->click("Button42"));
    STEP(pupil->click("Button43"));
    for (int i = 0; i < row; ++i) {
        STEP(pupil->type(fields[i], answers[i]));
        STEP(pupil->click(checks[i]));
    }
    auto *field = pupil->control<QLineEdit>(fields[row]);
    QCOMPARE(pupil->focused(), field);

    driver::BoxCatcher &boxes = pupil->catchBoxes({pupil->control("Panel7")});
    STEP(pupil->type(fields[row], typed));
    STEP(pupil->click(checks[row]));
    if (right) {
        QCOMPARE(boxes.count(), 0);
        QVERIFY(!pupil->visible(checks[row]));
        QVERIFY(!field->isReadOnly()); // a right comparative stays editable
        QCOMPARE(field->text(), typed);
        if (row < 2)
            QCOMPARE(pupil->focused(), pupil->control(fields[row + 1]));
        else
            QVERIFY(pupil->visible("Panel12"));
    } else {
        STEP(expectWarning(boxes, somethingWrong, true));
        QCOMPARE(field->text(), QString());
        QCOMPARE(pupil->focused(), field);
        QVERIFY(pupil->visible(checks[row]));
        QVERIFY(!pupil->visible("Panel12"));
    }
}

void StepsTest::featuresAgainAfterNo()
{
    STEP(startSubLesson(SubLesson::Qualitative));
    STEP(pupil->click("Button25"));
    QCOMPARE(pupil->text("Label37"), u"К примерам обратимся?"_s);
    STEP(pupil->click("Button26"));
    QCOMPARE(pupil->text("Label37"), u"Обратимся к примерам."_s);
    for (int b = 27; b <= 29; ++b)
        STEP(pupil->click(QByteArray("Button" + QByteArray::number(b)).constData()));
    QVERIFY(pupil->visible("Panel8"));
    STEP(pupil->click("Button30")); // the second example panel takes the first one's place
    QVERIFY(!pupil->visible("Panel8"));
    QVERIFY(pupil->visible("Panel10"));
    QCOMPARE(pupil->text("Label43"), u"пожилой."_s);
    for (int b = 31; b <= 39; ++b)
        STEP(pupil->click(QByteArray("Button" + QByteArray::number(b)).constData()));
    const char *lines[] = {"Label48", "Label49", "Label51", "Label53", "Label54",
                           "Label55", "Label56", "Label57", "Label58", "Label59"};
    for (const char *line : lines)
        QVERIFY2(pupil->visible(line), line);

    STEP(pupil->click("Button41")); // "Нет"
    for (const char *line : lines)
        QVERIFY2(!pupil->visible(line), line);
    for (const char *hidden :
         {"Label47", "Label60", "Label61", "Panel8", "Panel9", "Panel10", "Button40", "Button41"})
        QVERIFY2(!pupil->visible(hidden), hidden);
    QCOMPARE(pupil->text("Label37"), u"К примерам обратимся?"_s);

    // Once more from the hair example, the lines coming back one by one.
    STEP(pupil->click("Button26"));
    QVERIFY(pupil->visible("Panel8"));
    QCOMPARE(pupil->text("Label38"), u"У правого волосы (какие?)"_s);
    QCOMPARE(pupil->text("Label41"), u"жёлтые."_s);
    QVERIFY(!pupil->visible("Panel9"));
    STEP(pupil->click("Button27"));
    QVERIFY(pupil->visible("Label48"));
    QVERIFY(!pupil->visible("Label49"));
    for (int b = 28; b <= 39; ++b)
        STEP(pupil->click(QByteArray("Button" + QByteArray::number(b)).constData()));

    STEP(pupil->click("Button40")); // "Да": on to the comparative, for good
    QVERIFY(pupil->visible("Label65"));
    QVERIFY(!pupil->visible("Label64"));
    QVERIFY(!pupil->visible("Panel8") && !pupil->visible("Panel9") && !pupil->visible("Panel10"));
    QCOMPARE(pupil->control("Label37")->palette().color(QPalette::WindowText),
             lesson::look::fuchsia);
    QVERIFY(pupil->visible("Button42"));
    QVERIFY(!pupil->visible("Button26"));
    QCOMPARE(pupil->boxes().count(), 0);
}

void StepsTest::comparativeAgainAfterNo()
{
    STEP(startSubLesson(SubLesson::Qualitative));
    STEP(pupil->click("Button25"));
    for (int b = 26; b <= 40; ++b)
        STEP(pupil->click(QByteArray("Button" + QByteArray::number(b)).constData()));
    const std::pair<const char *, const char *> rows[] = {
            {"Edit17", "Button44"}, {"Edit18", "Button45"}, {"Edit19", "Button46"}};
    const QString answers[] = {u"Добрей"_s, u"синей"_s, u"ниже"_s};
    STEP(pupil->click("Button42"));
    QCOMPARE(pupil->text("Label37"), u"Обратимся к примерам."_s);
    QVERIFY(!pupil->visible("Edit17"));
    STEP(pupil->click("Button43"));
    for (int i = 0; i < 3; ++i) {
        STEP(pupil->type(rows[i].first, answers[i]));
        STEP(pupil->click(rows[i].second));
    }
    STEP(pupil->click("Button48")); // "Нет"
    QVERIFY(!pupil->visible("Panel11"));
    QVERIFY(!pupil->visible("Panel12"));
    QCOMPARE(pupil->text("Label37"), u"К примерам обратимся?"_s);

    // Once more: the rows hidden again, then each answer accepted at once.
    STEP(pupil->click("Button42"));
    QVERIFY(pupil->visible("Panel11"));
    for (const auto &[field, check] : rows)
        QVERIFY(!pupil->visible(field));
    STEP(pupil->click("Button43"));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(pupil->text(rows[i].first), answers[i]);
        STEP(pupil->click(rows[i].second));
    }
    QVERIFY(pupil->visible("Panel12"));
    STEP(pupil->click("Button47"));
    QVERIFY(pupil->visible("Label81"));
    QVERIFY(pupil->text("Label81").endsWith(u"Обсудим всё это в уроке №4."_s));
    QVERIFY(!pupil->visible("Label82"));
    STEP(pupil->click("Button49"));
    QVERIFY(pupil->visible("Panel13"));
    QVERIFY(!pupil->visible("Panel12"));
    QCOMPARE(pupil->boxes().count(), 0);
}

void StepsTest::meaninglessComparative_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("футбольнее") << u"футбольнее"_s << true;
    QTest::newRow("Футбольней") << u"Футбольней"_s << true;
    QTest::newRow("более футбольный") << u"более футбольный"_s << false;
    QTest::newRow("trailing blank") << u"футбольней "_s << false;
}

void StepsTest::meaninglessComparative()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);
    STEP(startSubLesson(SubLesson::Relative));
    for (int b = 57; b <= 70; ++b)
        STEP(pupil->click(QByteArray("Button" + QByteArray::number(b)).constData()));
    QCOMPARE(pupil->focused(), pupil->control("Edit24"));

    driver::BoxCatcher &boxes = pupil->catchBoxes({pupil->control("Panel17")});
    STEP(pupil->type("Edit24", typed));
    STEP(pupil->click("Button71"));
    auto *field = pupil->control<QLineEdit>("Edit24");
    if (right) {
        QCOMPARE(boxes.count(), 0);
        QVERIFY(field->isReadOnly());
        QVERIFY(pupil->visible("Label111"));
        QVERIFY(pupil->visible("Button72"));
        QVERIFY(!pupil->visible("Button71"));
    } else {
        STEP(expectWarning(boxes, u"Есть вариант получше!   "_s, true));
        QCOMPARE(field->text(), QString());
        QCOMPARE(pupil->focused(), field);
        QVERIFY(pupil->visible("Button71"));
    }
}

void StepsTest::noComparativeAtAll_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("nothing") << QString();
    QTest::newRow("a single blank") << u" "_s;
    QTest::newRow("a made-up form") << u"пизанее"_s;
}

void StepsTest::noComparativeAtAll()
{
    QFETCH(QString, typed);
    STEP(startSubLesson(SubLesson::Relative));
    for (int b = 57; b <= 70; ++b)
        STEP(pupil->click(QByteArray("Button" + QByteArray::number(b)).constData()));
    STEP(pupil->type("Edit24", u"футбольнее"_s));
    STEP(pupil->click("Button71"));
    STEP(pupil->click("Button72"));
    auto *field = pupil->control<QLineEdit>("Edit25");
    QCOMPARE(pupil->focused(), field);

    driver::BoxCatcher &boxes = pupil->catchBoxes({pupil->control("Panel17")});
    STEP(pupil->type("Edit25", typed));
    STEP(pupil->click("Button73"));
    if (typed.isEmpty()) {
        QCOMPARE(boxes.count(), 0);
        QVERIFY(!pupil->visible("Button73")); // only "Сдаюсь" is left
    } else {
        STEP(expectWarning(boxes, u"Это что за ужас?!   "_s, false));
        QCOMPARE(field->text(), QString());
        QCOMPARE(pupil->focused(), field);
        QVERIFY(pupil->visible("Button73"));
    }
    QVERIFY(!pupil->visible("Label114"));

    STEP(pupil->click("Button74")); // "Сдаюсь", the way on
    QCOMPARE(field->text(), u"?!!"_s);
    QVERIFY(pupil->visible("Label114"));
    QVERIFY(pupil->visible("Label115"));
    QVERIFY(!pupil->visible("Button73") && !pupil->visible("Button74"));
    QVERIFY(pupil->visible("Button75") && pupil->visible("Button76"));
}

void StepsTest::examplesAgainAfterNo()
{
    STEP(startSubLesson(SubLesson::Relative));
    STEP(pupil->click("Button57"));
    QCOMPARE(pupil->text("Label95"), u"К примерам обратимся?"_s);
    for (int b = 58; b <= 68; ++b)
        STEP(pupil->click(QByteArray("Button" + QByteArray::number(b)).constData()));
    // The tower stands alone beside one line of example text.
    QVERIFY(pupil->visible("Image20"));
    QVERIFY(!pupil->visible("Image19"));
    QCOMPARE(pupil->text("Label99"), u"пизанская."_s);
    QCOMPARE(pupil->text("Label100"), QString());
    QCOMPARE(pupil->text("Label101"), QString());
    STEP(pupil->click("Button69"));
    STEP(pupil->click("Button70"));
    STEP(pupil->type("Edit24", u"футбольней"_s));
    STEP(pupil->click("Button71"));
    STEP(pupil->click("Button72"));
    STEP(pupil->type("Edit25", u"пизанее"_s));
    STEP(pupil->click("Button74"));

    STEP(pupil->click("Button76")); // "Нет"
    for (const char *hidden : {"Panel18", "Label102", "Label103", "Label108", "Label109", "Label96",
                               "Label97", "Label110", "Label111", "Label112", "Label113",
                               "Label114", "Label115", "Edit24", "Edit25", "Button75", "Button76"})
        QVERIFY2(!pupil->visible(hidden), hidden);
    QCOMPARE(pupil->text("Label95"), u"Обратимся к примерам?"_s);
    QVERIFY(pupil->visible("Label88")); // the definition stays

    // Once more: from the first example; the comparative typed before is
    // accepted at once, the pisa field is emptied again.
    STEP(pupil->click("Button58"));
    QVERIFY(pupil->visible("Image19"));
    QVERIFY(!pupil->visible("Image20"));
    QCOMPARE(pupil->text("Label99"), u"кожаный."_s);
    QCOMPARE(pupil->text("Label101"), u"деревянная."_s);
    QVERIFY(!pupil->visible("Label103"));
    for (int b = 59; b <= 70; ++b)
        STEP(pupil->click(QByteArray("Button" + QByteArray::number(b)).constData()));
    auto *football = pupil->control<QLineEdit>("Edit24");
    QVERIFY(football->isReadOnly());
    QCOMPARE(football->text(), u"футбольней"_s);
    STEP(pupil->click("Button71"));
    STEP(pupil->click("Button72"));
    QCOMPARE(pupil->text("Edit25"), QString());
    QCOMPARE(pupil->focused(), pupil->control("Edit25"));
    STEP(pupil->click("Button74"));
    STEP(pupil->click("Button75"));
    QCOMPARE(pupil->text("Label115"),
             u"Будешь писать, какие прилагательные называются относительными?"_s);
    QVERIFY(pupil->visible("Button77"));
    QCOMPARE(pupil->boxes().count(), 0);
}

void StepsTest::exerciseLists_data()
{
    QTest::addColumn<int>("step"); // the exercise's check: 0, 2 or 4
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("qualitative") << 0 << u"большой, красивый, мягкий, коричневый"_s << true;
    QTest::newRow("qualitative, changed order")
            << 0 << u"красивый, большой, мягкий, коричневый"_s << false;
    QTest::newRow("qualitative, a blank missing")
            << 0 << u"большой,красивый, мягкий, коричневый"_s << false;
    QTest::newRow("qualitative, full stop")
            << 0 << u"большой, красивый, мягкий, коричневый."_s << false;
    QTest::newRow("qualitative, capital")
            << 0 << u"Большой, красивый, мягкий, коричневый"_s << false;
    QTest::newRow("relative") << 2 << u"плюшевый, игрушечный"_s << true;
    QTest::newRow("relative, changed order") << 2 << u"игрушечный, плюшевый"_s << false;
    QTest::newRow("possessive") << 4 << u"девочкин"_s << true;
    QTest::newRow("possessive, a qualitative one too") << 4 << u"девочкин, мягкий"_s << false;
}

void StepsTest::exerciseLists()
{
    QFETCH(int, step);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    const struct {
        const char *field, *check, *group;
    } lists[] = {{"Edit28", "Button80", "GroupBox1"},
                 {"Edit29", "Button81", "GroupBox2"},
                 {"Edit30", "Button82", "GroupBox3"}};
    const auto &list = lists[step / 2];
    STEP(pupil->reachExercise());
    STEP(pupil->doExercise(step));
    auto *field = pupil->control<QLineEdit>(list.field);
    QCOMPARE(pupil->focused(), field);

    driver::BoxCatcher &boxes = pupil->catchBoxes({pupil->control("Image25")});
    STEP(pupil->type(list.field, typed));
    STEP(pupil->click(list.check));
    if (right) {
        QCOMPARE(boxes.count(), 0);
        QVERIFY(pupil->visible(list.group));
        QVERIFY(!pupil->visible(list.check));
        QCOMPARE(field->isReadOnly(), step > 0); // the first list stays editable
    } else {
        STEP(expectWarning(boxes, somethingWrong, true));
        QCOMPARE(field->text(), typed); // kept for correcting
        QCOMPARE(pupil->focused(), field);
        QVERIFY(!pupil->visible("Image25"));
        QVERIFY(!pupil->visible(list.group));
    }
}

void StepsTest::exerciseTicks_data()
{
    QTest::addColumn<int>("step"); // the exercise's check: 1, 3 or 5
    QTest::addColumn<QList<QByteArray>>("ticked");
    QTest::addColumn<bool>("right");
    QTest::newRow("qualitative") << 1 << QList<QByteArray>{"CheckBox2", "CheckBox3"} << true;
    QTest::newRow("qualitative, one reason missing")
            << 1 << QList<QByteArray>{"CheckBox2"} << false;
    QTest::newRow("qualitative, all four")
            << 1 << QList<QByteArray>{"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"} << false;
    QTest::newRow("relative") << 3 << QList<QByteArray>{"CheckBox6", "CheckBox8"} << true;
    QTest::newRow("relative, one tick too many")
            << 3 << QList<QByteArray>{"CheckBox6", "CheckBox7", "CheckBox8"} << false;
    QTest::newRow("possessive") << 5 << QList<QByteArray>{"CheckBox9", "CheckBox12"} << true;
    QTest::newRow("possessive, the relative reasons")
            << 5 << QList<QByteArray>{"CheckBox10", "CheckBox12"} << false;
}

void StepsTest::exerciseTicks()
{
    QFETCH(int, step);
    QFETCH(QList<QByteArray>, ticked);
    QFETCH(bool, right);
    const char *checks[] = {"Button84", "Button85", "Button86"};
    const char *check = checks[step / 2];
    STEP(pupil->reachExercise());
    STEP(pupil->doExercise(step));

    driver::BoxCatcher &boxes = pupil->catchBoxes({pupil->control("Image25")});
    for (const QByteArray &box : ticked)
        STEP(pupil->click(box.constData()));
    STEP(pupil->click(check));
    if (right) {
        QCOMPARE(boxes.count(), 0);
        QVERIFY(!pupil->visible(check));
        if (step == 5) {
            QVERIFY(pupil->visible("Label127"));
            QVERIFY(pupil->visible("Button83"));
        } else {
            const char *next = step == 1 ? "Edit29" : "Edit30";
            QVERIFY(pupil->visible(next));
            QCOMPARE(pupil->focused(), pupil->control(next));
        }
    } else {
        STEP(expectWarning(boxes, somethingWrong, true));
        QVERIFY(pupil->visible(check));
        for (const QByteArray &box : ticked) // the boxes stay as the pupil set them
            QVERIFY(pupil->control<QCheckBox>(box.constData())->isChecked());
        QVERIFY(!pupil->visible("Label127"));
    }
}

QTEST_MAIN(StepsTest)
#include "tst_steps.moc"
