/*
 * Shows a named drawing from the resources, scaled to the widget, and looks up its title. Painting
 * asks for a pixmap at the widget's own size, which comes from the loaded raster or a scaled copy;
 * both are kept in the application's pixmap cache, so repeated painting normally costs no loading
 * or scaling.
 */
#include "Picture.h"

#include "Accessibility.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>

using namespace Qt::StringLiterals;

namespace lesson {

Picture::Picture(QWidget *parent, const QString &resourceName)
    : QWidget(parent), m_resourceName(resourceName)
{}

QPixmap Picture::load(const QString &resourceName)
{
    // The twice-as-large raster only where a screen has the pixels for it.
    const bool doubled = qApp->devicePixelRatio() > 1.0;
    QString path = u":/pictures/"_s + resourceName;
    if (doubled)
        path.insert(path.lastIndexOf(u'.'), u"@2x"_s);
    QPixmap pixmap;
    if (!QPixmapCache::find(path, &pixmap)) {
        pixmap.load(path);
        pixmap.setDevicePixelRatio(doubled ? 2.0 : 1.0);
        QPixmapCache::insert(path, pixmap);
    }
    return pixmap;
}

QString Picture::title(const QString &resourceName)
{
    // One line a picture, "<name>.<ext><tab><title>", read once.
    static const QHash<QString, QString> titles = [] {
        QHash<QString, QString> read;
        QFile file(u":/picture_titles.txt"_s);
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
            for (const QString &line : lines) {
                const qsizetype tab = line.indexOf(u'\t');
                // Skips lines that have no tab or no name before it.
                if (tab > 0)
                    read.insert(line.left(tab), line.mid(tab + 1));
            }
        }
        return read;
    }();
    // An unlisted picture gets an empty title.
    return titles.value(resourceName);
}

QPixmap Picture::atOwnSize() const
{
    const QPixmap source = load(m_resourceName);
    const qreal ratio = devicePixelRatioF();
    // Device pixels, as pixmap sizes are: a widget of 100 by 80 at a ratio of 1.5 needs 150 by
    // 120.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (source.size() == pixels || pixels.isEmpty())
        return source;
    // Smooth scaling takes a millisecond for a large picture: done once a
    // size, not at every showing of its window.
    const QString key = u"%1@%2x%3"_s.arg(m_resourceName).arg(pixels.width()).arg(pixels.height());
    QPixmap scaled;
    if (!QPixmapCache::find(key, &scaled)) {
        scaled = source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Marks the copy as dense, so that it still measures 100 by 80 when drawn.
        scaled.setDevicePixelRatio(ratio);
        QPixmapCache::insert(key, scaled);
    }
    return scaled;
}

void Picture::paintEvent(QPaintEvent *)
{
    {
        // The inner block ends this painter before paintFocusFrame opens its own on the same
        // widget.
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), atOwnSize());
    }
    access::paintFocusFrame(this);
}

} // namespace lesson
