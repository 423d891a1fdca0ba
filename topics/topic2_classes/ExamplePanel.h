// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

class QAbstractButton;
class QLabel;
class QPoint;
class QRect;
class QWidget;

namespace lesson {
class LessonPanel;
}

// The picture examples of the qualitative and relative sub-lessons: a panel
// with a picture, the lines beside it and a "Дальше" in its corner, and the
// list of features that the examples build up next to it.
namespace classes {

// The example panel, hidden, at `place` on the page.
lesson::LessonPanel *addExamplePanel(QWidget *page, const char *name, const QRect &place);

// The example panel's "Дальше", hidden, in its bottom right corner.
QAbstractButton *addExampleButton(QWidget *examplePanel, const char *name);

// The four lines beside an example picture: two questions about the picture
// (black), each answered by an adjective (red) on the line under it.
struct ExampleLines {
    QLabel *firstQuestion;
    QLabel *firstAnswer;
    QLabel *secondQuestion;
    QLabel *secondAnswer;

    void set(const QString &question1, const QString &answer1, const QString &question2,
             const QString &answer2) const;
};

struct ExampleLineNames {
    const char *firstQuestion;
    const char *firstAnswer;
    const char *secondQuestion;
    const char *secondAnswer;
};

// The lines at `left` inside an example panel.
ExampleLines addExampleLines(QWidget *examplePanel, const ExampleLineNames &names, int left);

// A line of the list of features, and the "Дальше" beside it that brings the
// next example (none for a line that comes with others).
struct FeatureLine {
    const char *name;
    QString text;
    const char *nextExample = nullptr;
};

// Where the list's "Дальше" buttons stand, one column for all.
enum class ButtonColumn {
    AtRightEdge,       // 12 pixels in from the right edge of the list's parent
    ClearOfLongestLine // 16 pixels after the longest line
};

struct FeatureList {
    QLabel *heading;
    QList<QLabel *> lines;
    QList<QAbstractButton *> nextExampleButtons; // in list order

    void hide() const; // the heading, then the lines: the examples start over
};

// The heading " Признак предмета: " at `at` and the lines under it, blue, with
// their buttons each centred on its line; all hidden.
FeatureList addFeatureList(QWidget *parent, const char *headingName, const QPoint &at,
                           const QList<FeatureLine> &lines, ButtonColumn column);

} // namespace classes
