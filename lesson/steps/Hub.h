// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/HoverLink.h"

#include <QList>
#include <QObject>
#include <QSize>

namespace lesson {

class LessonWindow;
class Page;

// A hub panel: the small menu page of a topic window. Its links open
// sub-lessons in the enlarged window; a sub-lesson's page, once finished,
// brings the pupil back, disables the link and counts it in its group. When every
// group's counter reaches its total, the exercise link is offered.
class Hub : public QObject
{
    Q_OBJECT

public:
    struct Sizes {
        QSize small;
        QSize large;
    };

    Hub(LessonWindow *window, QWidget *hubPanel, Sizes sizes, QString hubCaption,
        QWidget *promptLine);

    // A group of links counted together; its tick (if any) is shown when the
    // group's counter reaches the total. Returns the group's number.
    int addGroup(int total, QWidget *groupTick = nullptr);

    struct SubLesson {
        HoverLink *link;
        QString caption;
        Page *page;
        QList<QWidget *> furtherPanels; // hidden too on closing
        int group = 0;
        QWidget *tick = nullptr;       // the link's own tick, shown at once on closing
        QLabel *hoverTarget = nullptr; // the link coloured on hover (default: itself)
        // Further ways into the same sub-lesson: each opens it, colours its
        // hover target, and is disabled with the link when it closes.
        QList<HoverLink *> otherLinks{};
    };
    void addSubLesson(const SubLesson &subLesson);

    struct Exercise {
        HoverLink *link;
        QString caption;
        Page *page;
        QWidget *finalLine;
        QWidget *finalButton;
        bool restoresHubCaption;
    };
    void setExercise(const Exercise &exercise);

    int groupCount() const { return int(m_groups.size()); }
    int counter(int group) const { return m_groups.at(group).counter; }
    int total(int group) const { return m_groups.at(group).total; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Group {
        int total;
        QWidget *tick;
        int counter = 0;
    };

    void open(const QString &caption, Page *page);
    void backToHub(const QList<QWidget *> &panels, bool restoreCaption);
    void close(const SubLesson &subLesson);
    void resetLinkColours();
    void focusFirstOpenLink();
    bool allGroupsDone() const;

    LessonWindow *m_window;
    QWidget *m_hubPanel;
    Sizes m_sizes;
    QString m_hubCaption;
    QWidget *m_promptLine;
    QList<Group> m_groups;
    QList<HoverLink *> m_links;
    QList<QLabel *> m_hoverTargets;
    Exercise m_exercise{};
};

} // namespace lesson
