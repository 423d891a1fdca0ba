/*
 * Sets the style, palette and fonts of the whole application and recolours single widgets through
 * their palettes. The lesson font made here is shared by labels, fields and overlays, which keeps
 * their text the same width.
 */
#include "Look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace lesson::look {

QString lessonFamily()
{
    // Worked out once, at the first call, which needs a running application for the font database.
    // The first installed candidate wins, then the system's general font.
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
    app.setStyle(QStyleFactory::create(u"Fusion"_s));

    QPalette palette = app.style()->standardPalette();
    palette.setColor(QPalette::ToolTipBase, infoTip);
    app.setPalette(palette);

    // The general font goes first, as setting it discards fonts set for single widget classes.
    app.setFont(lessonFont());
    // Push buttons keep the system's plain 8-point sans-serif.
    QFont buttonFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    buttonFont.setPointSize(8);
    buttonFont.setBold(false);
    app.setFont(buttonFont, "QPushButton");
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    // Plain widgets are filled with Window, text fields with Base, so one colour goes into both.
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    // Without this a plain child widget would let its parent show through instead of the colour.
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    // The Disabled group is left out, so disabled controls keep their greyed text.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    widget->setPalette(palette);
}

} // namespace lesson::look
