// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one way a page opens: a fixture window with a lower page and a later
// page that makes its controls when first shown, opened over the lower page,
// in its place or inside it, and walked with the keyboard as a pupil would.

#include "Driver.h"
#include "TestMain.h"
#include "controls/Controls.h"
#include "steps/Page.h"
#include "window/LessonWindow.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace {

// A later page: its field and button exist only once it has been shown.
class LaterPage : public Page
{
public:
    explicit LaterPage(QWidget *parent) : Page(parent, "Panel2") { setGeometry(0, 0, 400, 200); }

    QStringList log; // what the page was asked to do, in order

protected:
    void build() override
    {
        log.append(u"build"_s);
        // Made first, as the pages' OK buttons are, yet not where the keyboard starts.
        okButton(this, "BitBtn1").at(300, 160);
        edit(this, "Edit3", 150).at(10, 10);
        button(this, "Button2", u"Проверить"_s).at(200, 10);
    }
    void opened() override { log.append(u"opened"_s); }
};

class Fixture : public LessonWindow
{
public:
    Fixture() : LessonWindow("Fixture", u"Проба"_s, look::window)
    {
        lower = panel(this, "Panel1", look::infoTip).at(0, 0).size(400, 200);
        lowerField = edit(lower, "Edit1", 150).at(10, 10);
        later = new LaterPage(this);
        resize(400, 200);
    }

    void pageNeedsSize(QSize outerSize) override { askedSizes.append(outerSize); }

    LessonPanel *lower;
    QLineEdit *lowerField;
    LaterPage *later;
    QList<QSize> askedSizes;
};

} // namespace

class PageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        window = std::make_unique<Fixture>();
        QVERIFY(driver::showActive(window.get()));
        window->lowerField->setFocus();
    }
    void cleanup() { window.reset(); }

    void builtWhenFirstShownOnly();
    void openingLeavesWhatLiesBeneath_data();
    void openingLeavesWhatLiesBeneath();
    void windowAskedForThePageSize();

private:
    std::unique_ptr<Fixture> window;
};

void PageTest::builtWhenFirstShownOnly()
{
    QVERIFY(!window->later->isVisible());
    QVERIFY(!window->later->isBuilt());
    QVERIFY(!window->findChild<QLineEdit *>(u"Edit3"_s));

    open(window->later, Opening::Over, window->lower);
    window->later->hide();
    open(window->later, Opening::Over, window->lower);
    QCOMPARE(window->later->log, (QStringList{u"build"_s, u"opened"_s, u"opened"_s}));
    QCOMPARE(window->findChildren<QLineEdit *>(u"Edit3"_s).size(), 1);
}

void PageTest::openingLeavesWhatLiesBeneath_data()
{
    QTest::addColumn<Opening>("how");
    QTest::addColumn<bool>("beneathShown");
    QTest::addColumn<bool>("beneathInTabChain");

    QTest::newRow("over") << Opening::Over << true << false;
    QTest::newRow("replacing") << Opening::Replacing << false << false;
    QTest::newRow("inside") << Opening::Inside << true << true;
}

void PageTest::openingLeavesWhatLiesBeneath()
{
    QFETCH(Opening, how);
    QFETCH(bool, beneathShown);
    QFETCH(bool, beneathInTabChain);

    open(window->later, how, window->lower);
    QVERIFY(window->later->isVisible());
    QCOMPARE(window->lower->isVisible(), beneathShown);
    // Raised: the mouse reaches the page where both lie.
    QCOMPARE(window->childAt(20, 15)->objectName(), u"Edit3"_s);

    // The keyboard starts on the page's first control, not on its OK button.
    QWidget *first = window->findChild<QWidget *>(u"Edit3"_s);
    QCOMPARE(QApplication::focusWidget(), first);
    const QList<QWidget *> onThePage = {first, window->findChild<QWidget *>(u"Button2"_s),
                                        window->findChild<QWidget *>(u"BitBtn1"_s)};
    bool reachedBeneath = false;
    for (int i = 0; i < 5; ++i) {
        driver::pressKey(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        QVERIFY(now);
        reachedBeneath = reachedBeneath || now == window->lowerField;
        QVERIFY2(onThePage.contains(now) || now == window->lowerField,
                 qPrintable(now->objectName()));
    }
    QCOMPARE(reachedBeneath, beneathInTabChain);
}

void PageTest::windowAskedForThePageSize()
{
    // A page that needs no size of its own leaves the window alone.
    open(window->later, Opening::Over, window->lower);
    QVERIFY(window->askedSizes.isEmpty());

    window->later->hide();
    open(window->later, Opening::Over, window->lower, {800, 600});
    QCOMPARE(window->askedSizes, (QList<QSize>{{800, 600}}));
}

DRIVER_TEST_MAIN(PageTest)
#include "tst_page.moc"
