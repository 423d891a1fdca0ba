// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows that build their later pages only when the pupil reaches them: each
// walked to its last step with the lesson's own answers, every control that
// any page of it has shown must have a name for a screen reader.

#include "../topic3/FullShortPupil.h"
#include "../topic4/ComparisonPupil.h"
#include "../topic6/NePupil.h"
#include "../topic7/NnPupil.h"
#include "../topic8/CompoundsPupil.h"

#include "TestMain.h"
#include "access/Accessibility.h"
#include "controls/DragDrop.h"
#include "controls/Look.h"
#include "controls/Picture.h"
#include "steps/Hub.h"
#include "topic7_n_nn/NnWindow.h"
#include "window/LessonWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

bool isInteractive(QWidget *w)
{
    if (qobject_cast<QLineEdit *>(w))
        return !qobject_cast<QComboBox *>(w->parentWidget());
    return qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractButton *>(w) ||
            qobject_cast<lesson::Picture *>(w) || qobject_cast<lesson::DragWord *>(w) ||
            qobject_cast<lesson::HoverLink *>(w);
}

// The controls of `window` without a name, after the walk.
QStringList nameless(QWidget *window)
{
    QStringList found;
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (isInteractive(w) && lesson::access::nameOf(w).trimmed().isEmpty())
            found.append(w->objectName());
    }
    return found;
}

// Each pupil walks its topic up to its final OK, every page built and shown.
template <typename Pupil>
QStringList namelessAfterWalk(QWidget *(*windowOf)(Pupil &))
{
    Pupil pupil;
    pupil.walkTo(Pupil::Finish);
    if (QTest::currentTestFailed())
        return {u"(the walk failed)"_s};
    return nameless(windowOf(pupil));
}

} // namespace

class NamesAfterWalksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QVERIFY(!QApplication::activeModalWidget()); }

    void everyControlShownHasAName_data();
    void everyControlShownHasAName();
};

void NamesAfterWalksTest::everyControlShownHasAName_data()
{
    QTest::addColumn<int>("topic");
    for (int topic : {3, 4, 6, 7, 8})
        QTest::addRow("topic %d", topic) << topic;
}

void NamesAfterWalksTest::everyControlShownHasAName()
{
    QFETCH(int, topic);
    QStringList missing;
    switch (topic) {
    case 3:
        missing = namelessAfterWalk<FullShortPupil>(
                [](FullShortPupil &p) -> QWidget * { return p.form4(); });
        break;
    case 4:
        missing = namelessAfterWalk<ComparisonPupil>(
                [](ComparisonPupil &p) -> QWidget * { return p.form6(); });
        break;
    case 6:
        missing = namelessAfterWalk<NePupil>([](NePupil &p) -> QWidget * { return p.form9(); });
        break;
    case 7:
        missing = namelessAfterWalk<NnPupil>([](NnPupil &p) -> QWidget * { return p.form8(); });
        break;
    case 8:
        missing = namelessAfterWalk<CompoundsPupil>(
                [](CompoundsPupil &p) -> QWidget * { return p.form10(); });
        break;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", "_s)));
}

DRIVER_TEST_MAIN(NamesAfterWalksTest)
#include "tst_names_after_walks.moc"
