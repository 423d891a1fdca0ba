// The three pages of theory and forms of topic 4, worked through as a pupil
// does: every step with the lesson's own answers, the accepted variants, the
// wrong answers that matter and where the focus is left.

#include "ComparisonPupil.h"
#include "Driver.h"
#include "LessonWindow.h"
#include "Look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using Step = ComparisonPupil::Step;

Q_DECLARE_METATYPE(ComparisonPupil::Step)

namespace {

const QString somethingWrong = u"Что-то не так!   "_s;
const QString nobodySaysSo = u"Так не говорят!   "_s;
const QString thinkAgain = u"А если подумать?!   "_s;

QString textOf(const QWidget *control)
{
    if (auto *l = qobject_cast<const QLabel *>(control))
        return l->text();
    if (auto *e = qobject_cast<const QLineEdit *>(control))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(control))
        return c->currentText();
    if (auto *b = qobject_cast<const QAbstractButton *>(control))
        return b->text();
    return {};
}

// What the pupil sees after each right answer of the walk.
struct Expected {
    Step step;
    QList<const char *> shown;
    QList<const char *> hidden;
};

const QList<Expected> walk = {
    {Step::SimpleExamples, {"Label4", "Label5", "Button2"}, {"Button1", "Label6"}},
    {Step::SimpleTicking,
     {"Label6", "CheckBox1", "CheckBox7", "CheckBox12", "Button3"},
     {"Button2", "Label7"}},
    {Step::SimpleTicked, {"Label7", "Label8", "Edit1", "Button4"}, {"Button3", "Label9"}},
    {Step::Simple1, {"Label9", "Edit2", "Button5"}, {"Button4", "Label10"}},
    {Step::Simple2, {"Label10", "Edit3", "Button6"}, {"Button5", "Label11"}},
    {Step::Simple3, {"Label11", "Edit4", "Button7"}, {"Button6", "Label12"}},
    {Step::Simple4, {"Label12", "Edit5", "Button8"}, {"Button7", "Label13"}},
    {Step::Simple5, {"Label13", "Edit6", "Button9"}, {"Button8", "Label14"}},
    {Step::Simple6, {"Label14", "Edit7", "Button10"}, {"Button9", "Label15"}},
    {Step::Simple7, {"Label15", "Edit8", "Button11"}, {"Button10", "Label16"}},
    {Step::Simple8, {"Label16", "ComboBox1", "Button12"}, {"Button11", "Label17"}},
    {Step::SimpleClass, {"Label17", "Label18", "Button13"}, {"Button12", "Label19"}},
    {Step::SimpleRule, {"Label19", "Button14"}, {"Label18", "Button13"}},
};

} // namespace

class PagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void walkThePages();
    void texts_data();
    void texts();
    void acceptedVariant_data();
    void acceptedVariant();
    void wrongAnswer_data();
    void wrongAnswer();
};

void PagesTest::initTestCase()
{
    lesson::look::applyTo(*qApp);
}

void PagesTest::walkThePages()
{
    ComparisonPupil pupil;
    QCOMPARE(pupil.form6()->windowTitle(), u"Степени сравнения прилагательных"_s);
    for (const char *name : {"Panel1", "Label1", "Label2", "Label3", "Button1"})
        QVERIFY2(pupil.control(name)->isVisible(), name);
    for (const char *name : {"Panel2", "Label4", "Label5", "Button2", "CheckBox1"})
        QVERIFY2(!pupil.control(name)->isVisible(), name);

    driver::BoxCatcher boxes;
    for (const Expected &expected : walk) {
        pupil.pass(expected.step);
        const QByteArray where = "after step " + QByteArray::number(expected.step);
        for (const char *name : expected.shown)
            QVERIFY2(pupil.control(name)->isVisible(), where + ": " + name + " is shown");
        for (const char *name : expected.hidden)
            QVERIFY2(!pupil.control(name)->isVisible(), where + ": " + name + " is hidden");
        // The focus does not follow a right answer into the newly shown field:
        // the button that held it is gone and nothing else takes it.
        QVERIFY2(!pupil.form6()->focusWidget(), where + ": the focus stays nowhere");
        QVERIFY2(!pupil.control("Panel2")->isVisible(), where);
    }
    QCOMPARE(boxes.count(), 0);
    // Answered fields stay as the pupil left them, editable.
    for (const ComparisonPupil::Field &f : ComparisonPupil::simpleForms) {
        auto *field = pupil.control<QLineEdit>(f.name);
        QCOMPARE(field->text(), f.text);
        QVERIFY(!field->isReadOnly());
    }
}

void PagesTest::texts_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QString>("text");

    QTest::newRow("Label2 with its full stop for a comma")
            << Step::SimpleExamples << "Label2"_ba
            << u"Она указывает. что качество в предмете проявляется в большей или меньшей "
               u"степени."_s;
    QTest::newRow("Label4 with its double blank") << Step::SimpleTicking << "Label4"_ba
                                                  << u"твёрдый -> нежный  -> "_s;
    QTest::newRow("Label5") << Step::SimpleTicking << "Label5"_ba << u"твёрже нежнее"_s;
    QTest::newRow("Label6 without its comma")
            << Step::SimpleTicked << "Label6"_ba
            << u"Отметь прилагательные у которых возможна форма простой сравнительной "
               u"степени:"_s;
    QTest::newRow("Label7 misspelt") << Step::Simple1 << "Label7"_ba
                                     << u"Образуй форму простой сравнительнуой степени:"_s;
    QTest::newRow("ComboBox1 prompt") << Step::SimpleClass << "ComboBox1"_ba
                                      << u"  выбери разряд"_s;
    QTest::newRow("Label19")
            << Step::ToCompound << "Label19"_ba
            << u"Простая сравнительная форма образуется с помощью суффиксов -е-, -ее-/-ей-, "
               u"-ше-/-же-."_s;
}

void PagesTest::texts()
{
    QFETCH(Step, step);
    QFETCH(QByteArray, control);
    QFETCH(QString, text);

    ComparisonPupil pupil;
    pupil.walkTo(step);
    QCOMPARE(textOf(pupil.control(control)), text);
}

void PagesTest::acceptedVariant_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QByteArray>("next");

    QTest::newRow("интересней") << Step::Simple5 << "Edit5"_ba << u"интересней"_s << "Button8"_ba
                                << "Edit6"_ba;
    QTest::newRow("новей") << Step::Simple7 << "Edit7"_ba << u"новей"_s << "Button10"_ba
                           << "Edit8"_ba;
    QTest::newRow("качественные typed") << Step::SimpleClass << "ComboBox1"_ba
                                        << u"качественные"_s << "Button12"_ba << "Label17"_ba;
}

void PagesTest::acceptedVariant()
{
    QFETCH(Step, step);
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    QFETCH(QByteArray, button);
    QFETCH(QByteArray, next);

    ComparisonPupil pupil;
    pupil.walkTo(step);
    driver::BoxCatcher boxes;
    pupil.write(field, text);
    pupil.click(button);
    QCOMPARE(boxes.count(), 0);
    QVERIFY(!pupil.control(button)->isVisible());
    QVERIFY(pupil.control(next)->isVisible());
}

void PagesTest::wrongAnswer_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QByteArrayList>("fields");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("boxSet");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<QByteArray>("focused"); // the check button unless told

    const auto typed = [](const char *name, Step step, QByteArrayList fields, QStringList texts,
                          const char *button, const QString &message, const char *picture,
                          bool cleared, const char *focused) {
        QTest::newRow(name) << step << fields << texts << QStringList() << QStringList()
                            << QByteArray(button) << message << QByteArray(picture) << cleared
                            << QByteArray(focused ? focused : button);
    };
    const auto ticked = [](const char *name, Step step, const QStringList &set,
                           const QStringList &boxes, const char *button, const char *picture) {
        QTest::newRow(name) << step << QByteArrayList() << QStringList() << set << boxes
                            << QByteArray(button) << somethingWrong << QByteArray(picture)
                            << false << QByteArray(button);
    };

    // The simple comparative: typed forms are cleared and refocused.
    typed("свободней", Step::Simple2, {"Edit2"}, {u"свободней"_s}, "Button5", nobodySaysSo,
          "Panel2", true, "Edit2");
    typed("белей", Step::Simple3, {"Edit3"}, {u"белей"_s}, "Button6", nobodySaysSo, "Panel2",
          true, "Edit3");
    typed("empty", Step::Simple1, {"Edit1"}, {QString()}, "Button4", nobodySaysSo, "Panel2",
          true, "Edit1");
    typed("trailing blank", Step::Simple1, {"Edit1"}, {u"ниже "_s}, "Button4", nobodySaysSo,
          "Panel2", true, "Edit1");
    typed("capital letter", Step::Simple8, {"Edit8"}, {u"Моложе"_s}, "Button11", nobodySaysSo,
          "Panel2", true, "Edit8");
    typed("more interesting in two words", Step::Simple5, {"Edit5"}, {u"более интересный"_s},
          "Button8", nobodySaysSo, "Panel2", true, "Edit5");
    // The list keeps its text.
    typed("ComboBox1 left at its prompt", Step::SimpleClass, {}, {}, "Button12", thinkAgain,
          "Panel2", false, nullptr);
    typed("ComboBox1 another class", Step::SimpleClass, {"ComboBox1"}, {u"относительные"_s},
          "Button12", thinkAgain, "Panel2", false, nullptr);
    typed("ComboBox1 with a trailing blank", Step::SimpleClass, {"ComboBox1"},
          {u"качественные "_s}, "Button12", thinkAgain, "Panel2", false, nullptr);
    // The boxes keep their ticks.
    ticked("Button3 every box", Step::SimpleTicked, ComparisonPupil::allSimpleBoxes,
           ComparisonPupil::allSimpleBoxes, "Button3", "Panel2");
    ticked("Button3 молодой left out", Step::SimpleTicked, ComparisonPupil::allSimpleBoxes,
           QStringList(ComparisonPupil::simpleTicked).mid(0, 7), "Button3", "Panel2");
    ticked("Button3 папин as well", Step::SimpleTicked, ComparisonPupil::allSimpleBoxes,
           ComparisonPupil::simpleTicked + QStringList{u"CheckBox6"_s}, "Button3", "Panel2");
    ticked("Button3 none", Step::SimpleTicked, ComparisonPupil::allSimpleBoxes, {}, "Button3",
           "Panel2");
}

void PagesTest::wrongAnswer()
{
    QFETCH(Step, step);
    QFETCH(QByteArrayList, fields);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, boxSet);
    QFETCH(QStringList, ticked);
    QFETCH(QByteArray, button);
    QFETCH(QString, message);
    QFETCH(QByteArray, picture);
    QFETCH(bool, cleared);
    QFETCH(QByteArray, focused);

    ComparisonPupil pupil;
    pupil.walkTo(step);
    for (qsizetype i = 0; i < fields.size(); ++i)
        pupil.write(fields[i], texts[i]);
    if (!boxSet.isEmpty())
        pupil.tick(boxSet, ticked);
    QWidget *wrongPicture = pupil.control(picture);
    QVERIFY(!wrongPicture->isVisible());
    const QString listBefore = textOf(pupil.control("ComboBox1"));

    driver::BoxCatcher boxes({wrongPicture});
    pupil.click(button);

    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, u"Внимание"_s);
    QCOMPARE(boxes.last().text, message);
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    QCOMPARE(boxes.last().buttons, 1);
    QCOMPARE(boxes.last().watchedVisible, QList<bool>{true});
    QVERIFY(!wrongPicture->isVisible());

    for (qsizetype i = 0; i < fields.size(); ++i)
        QCOMPARE(textOf(pupil.control(fields[i])), cleared ? QString() : texts[i]);
    if (fields.isEmpty() && boxSet.isEmpty())
        QCOMPARE(textOf(pupil.control("ComboBox1")), listBefore);
    for (const QString &name : std::as_const(boxSet)) {
        auto *box = pupil.control<QCheckBox>(name.toLatin1().constData());
        QCOMPARE(box->isChecked(), ticked.contains(name));
    }
    QCOMPARE(pupil.form6()->focusWidget(), pupil.control(focused));
    // The step is still pending and can be tried again.
    QVERIFY(pupil.control(button)->isVisible());
}

QTEST_MAIN(PagesTest)
#include "tst_pages.moc"
