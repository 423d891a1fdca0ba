#include "Pupil.h"

#include "LessonWindow.h"
#include "MainMenu.h"
#include "SkinButton.h"
#include "WindowSet.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace topic2 {

namespace {

// Laid out as a table, one row a line.

// clang-format off
const Frame frames[3] = {
    {"Label2", u"Притяжательные прилагательные"_s, "Panel2", "Image1", "Button1", "Button2",
     "Edit1", "Edit2", "Button3", "Button4", "Button5", "Panel3", "Button17", "Panel4", "Edit14",
     "Edit15", "Button18", "Button19", "Image10", "BitBtn1",
     u"Притяжательными называются прилагательные, которые отвечают на вопрос"_s,
     u"чей? и обозначают принадлежность человеку или животному."_s},
    {"Label3", u"Качественные прилагательные"_s, "Panel6", "Image2", "Button21", "Button22",
     "Edit13", "Edit16", "Button23", "Button24", "Button25", "Panel7", "Button50", "Panel14",
     "Edit20", "Edit21", "Button51", "Button52", "Image16", "BitBtn2",
     u"Качественными называются прилагательные, которые отвечают на вопрос какой?"_s,
     u"и обозначают признак предмета, который может быть в предмете в сравнительной степени."_s},
    {"Label4", u"Относительные прилагательные"_s, "Panel16", "Image3", "Button53", "Button54",
     "Edit22", "Edit23", "Button55", "Button56", "Button57", "Panel17", "Button77", "Panel19",
     "Edit26", "Edit27", "Button78", "Button79", "Image21", "BitBtn3",
     u"Относительными называются прилагательные, которые отвечают на вопрос какой?"_s,
     u"и обозначают признак предмета, который не может быть в предмете в сравнительной степени."_s},
        // clang-format on
};

} // namespace

const Frame &frame(SubLesson s)
{
    return frames[int(s)];
}

Pupil::Pupil()
    : m_set(std::make_unique<WindowSet>()), m_boxes(std::make_unique<driver::BoxCatcher>())
{
    m_set->start();
}

Pupil::~Pupil() = default;

lesson::LessonWindow *Pupil::form3() const
{
    return m_set->form(3);
}

driver::BoxCatcher &Pupil::catchBoxes(const QList<QWidget *> &watched)
{
    m_boxes = std::make_unique<driver::BoxCatcher>(watched);
    return *m_boxes;
}

QWidget *Pupil::control(const char *name) const
{
    return driver::findControl(form3(), name);
}

QString Pupil::text(const char *name) const
{
    QWidget *w = control(name);
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    return {};
}

bool Pupil::visible(const char *name) const
{
    QWidget *w = control(name);
    return w && w->isVisible();
}

QWidget *Pupil::focused() const
{
    return form3()->focusWidget();
}

void Pupil::openTopic()
{
    driver::click(m_set->mainMenu()->topicButton(2));
    QVERIFY(QTest::qWaitForWindowExposed(form3()));
}

void Pupil::click(const char *name)
{
    QWidget *w = control(name);
    QVERIFY2(w && w->isVisible(), name);
    driver::click(w);
}

void Pupil::type(const char *field, const QString &text)
{
    QWidget *w = control(field);
    QVERIFY2(w && w->isVisible(), field);
    driver::type(w, text);
}

void Pupil::erase(const char *field)
{
    QWidget *w = control(field);
    QVERIFY2(w && w->isVisible(), field);
    driver::erase(w);
}

void Pupil::openSubLesson(SubLesson s)
{
    click(frame(s).link);
}

void Pupil::passRecap(SubLesson s)
{
    const Frame &f = frame(s);
    STEP(click(f.recapYes));
    STEP(type(f.recapFirst, recapFirstText));
    STEP(type(f.recapSecond, recapSecondText));
    STEP(click(f.recapCheck));
}

void Pupil::workThrough(SubLesson s)
{
    switch (s) {
    case SubLesson::Possessive: {
        STEP(click("Button5"));
        STEP(click("Button16"));
        const std::pair<const char *, QString> answers[] = {
                {"Edit3", u"петушиный"_s}, {"Edit4", u"павлиний"_s}, {"Edit5", u"тигриный"_s},
                {"Edit6", u"беличий"_s},   {"Edit7", u"кошачий"_s},  {"Edit8", u"петуху"_s},
                {"Edit9", u"павлину"_s},   {"Edit10", u"тигру"_s},   {"Edit11", u"белке"_s},
                {"Edit12", u"кошке"_s},
        };
        for (int i = 0; i < 10; ++i) {
            STEP(type(answers[i].first, answers[i].second));
            STEP(click(QByteArray("Button" + QByteArray::number(6 + i)).constData()));
        }
        STEP(click("Button17"));
        break;
    }
    case SubLesson::Qualitative:
        STEP(click("Button25"));
        for (int b = 26; b <= 40; ++b)
            STEP(click(QByteArray("Button" + QByteArray::number(b)).constData()));
        STEP(click("Button42"));
        STEP(click("Button43"));
        STEP(type("Edit17", u"добрее"_s));
        STEP(click("Button44"));
        STEP(type("Edit18", u"синее"_s));
        STEP(click("Button45"));
        STEP(type("Edit19", u"ниже"_s));
        STEP(click("Button46"));
        STEP(click("Button47"));
        STEP(click("Button49"));
        STEP(click("Button50"));
        break;
    case SubLesson::Relative:
        STEP(click("Button57"));
        for (int b = 58; b <= 70; ++b)
            STEP(click(QByteArray("Button" + QByteArray::number(b)).constData()));
        STEP(type("Edit24", u"футбольнее"_s));
        STEP(click("Button71"));
        STEP(click("Button72"));
        STEP(click("Button74"));
        STEP(click("Button75"));
        STEP(click("Button77"));
        break;
    }
}

void Pupil::passDefinition(SubLesson s)
{
    const Frame &f = frame(s);
    STEP(type(f.definitionFirst, f.definitionFirstText));
    STEP(type(f.definitionSecond, f.definitionSecondText));
    STEP(click(f.definitionCheck));
}

void Pupil::finish(SubLesson s)
{
    STEP(openSubLesson(s));
    STEP(passRecap(s));
    STEP(workThrough(s));
    STEP(passDefinition(s));
    STEP(click(frame(s).ok));
}

void Pupil::reachExercise()
{
    STEP(openTopic());
    for (SubLesson s : {SubLesson::Possessive, SubLesson::Qualitative, SubLesson::Relative})
        STEP(finish(s));
    STEP(click("Label118"));
}

void Pupil::doExercise(int steps)
{
    // The six checks with the right answers: three lists, three sets of ticks.
    const struct {
        const char *field;
        QString text;
        QList<const char *> ticks;
        const char *check;
    } rightAnswers[6] = {
            {"Edit28", u"большой, красивый, мягкий, коричневый"_s, {}, "Button80"},
            {nullptr, {}, {"CheckBox2", "CheckBox3"}, "Button84"},
            {"Edit29", u"плюшевый, игрушечный"_s, {}, "Button81"},
            {nullptr, {}, {"CheckBox6", "CheckBox8"}, "Button85"},
            {"Edit30", u"девочкин"_s, {}, "Button82"},
            {nullptr, {}, {"CheckBox9", "CheckBox12"}, "Button86"},
    };
    for (int i = 0; i < steps; ++i) {
        if (rightAnswers[i].field)
            STEP(type(rightAnswers[i].field, rightAnswers[i].text));
        for (const char *box : rightAnswers[i].ticks)
            STEP(click(box));
        STEP(click(rightAnswers[i].check));
    }
}

} // namespace topic2
