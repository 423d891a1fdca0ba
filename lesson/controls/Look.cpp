// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/Look.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace lesson::look {

QString lessonFamily()
{
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const QString &candidate : {u"Verdana"_s, u"DejaVu Sans"_s, u"Liberation Sans"_s}) {
            if (families.contains(candidate, Qt::CaseInsensitive))
                return candidate;
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

QFont lessonFont(int pixelSize, bool bold)
{
    QFont font(lessonFamily());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Whole-pixel advances: a word laid over a sentence then starts exactly
    // where the sentence draws it.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void applyTo(QApplication &app)
{
    // One style everywhere, so that palettes mean the same on every desktop.
    if (app.style()->name().compare(u"fusion"_s, Qt::CaseInsensitive) != 0)
        app.setStyle(QStyleFactory::create(u"Fusion"_s));

    QPalette palette = app.style()->standardPalette();
    palette.setColor(QPalette::ToolTipBase, infoTip);
    app.setPalette(palette);

    app.setFont(lessonFont());
    // Push buttons, the menu bar and the platform's message boxes keep the
    // system's plain 8-point sans-serif.
    QFont systemFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    systemFont.setPointSize(8);
    systemFont.setBold(false);
    for (const char *className : {"QPushButton", "QMessageBox", "QMenuBar", "QMenu"})
        app.setFont(systemFont, className);
}

// Each widget's own roles, so that colouring a panel leaves the fields and
// buttons on it as they are.
void setBackground(QWidget *widget, const QColor &colour)
{
    const bool isList = qobject_cast<QComboBox *>(widget);
    const QPalette::ColorRole role = isList ? QPalette::Base : widget->backgroundRole();
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    if (role == QPalette::Window)
        widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    const bool isList = qobject_cast<QComboBox *>(widget);
    const QPalette::ColorRole role = isList ? QPalette::Text : widget->foregroundRole();
    QPalette palette = widget->palette();
    // The disabled look stays the style's own greyed one.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, role, colour);
    widget->setPalette(palette);
}

} // namespace lesson::look
