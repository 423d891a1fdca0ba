#include "Picture.h"

#include <QPainter>
#include <QPixmapCache>

using namespace Qt::StringLiterals;

namespace lesson {

Picture::Picture(QWidget *parent, const QString &resourceName)
    : QWidget(parent), m_resourceName(resourceName)
{
}

QPixmap Picture::load(const QString &resourceName)
{
    const QString path = u":/pictures/"_s + resourceName;
    QPixmap pixmap;
    if (!QPixmapCache::find(path, &pixmap)) {
        pixmap.load(path);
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
