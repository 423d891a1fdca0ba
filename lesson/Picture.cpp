#include "Picture.h"

#include <QGuiApplication>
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

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), load(m_resourceName));
}

} // namespace lesson
