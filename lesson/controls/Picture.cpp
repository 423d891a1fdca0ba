// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/Picture.h"

#include "controls/FocusFrame.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QThreadPool>

#include <future>
#include <memory>

using namespace Qt::StringLiterals;

namespace lesson {

namespace {

// Set on a window whose pictures are decoded ahead.
constexpr char decodesAhead[] = "lesson_decodesPicturesAhead";

// The raster of a picture for the screens at hand: the twice-as-large one
// only where a screen has the pixels for it.
struct Raster {
    QString path;
    qreal ratio;
};

Raster rasterOf(const QString &resourceName)
{
    const bool doubled = qApp->devicePixelRatio() > 1.0;
    QString path = u":/pictures/"_s + resourceName;
    if (doubled)
        path.insert(path.lastIndexOf(u'.'), u"@2x"_s);
    return {path, doubled ? 2.0 : 1.0};
}

// Rasters being decoded on a worker thread, by path; only the GUI thread
// reads and changes the table.
QHash<QString, std::shared_future<QImage>> &decoding()
{
    static QHash<QString, std::shared_future<QImage>> pending;
    return pending;
}

// Starts decoding `path` on a worker thread. The plugin of its format is
// loaded here first, on the GUI thread: on Windows, a plugin DLL first loaded
// by a worker thread can hang the process in its exit, after main() returns.
void decodeOnWorker(const QString &path)
{
    QImageReader(path).canRead();
    auto promise = std::make_shared<std::promise<QImage>>();
    decoding().insert(path, promise->get_future().share());
    QThreadPool::globalInstance()->start([promise, path] { promise->set_value(QImage(path)); });
}

} // namespace

Picture::Picture(QWidget *parent, const QString &resourceName)
    : QWidget(parent), m_resourceName(resourceName)
{
    // A photograph covers its whole widget: what lies beneath it need not be painted.
    setAttribute(Qt::WA_OpaquePaintEvent, resourceName.endsWith(u".jpg"_s));
    // Decoding takes milliseconds. A lesson window is made as it first
    // opens and painted right after, so there its pictures are decoded
    // while the rest of it is made. The menu starts only what it shows
    // at once: its ticks stay hidden until a topic is done.
    if (window()->property(decodesAhead).toBool())
        decodeAhead(resourceName);
}

void Picture::decodeAhead(const QString &resourceName)
{
    const Raster raster = rasterOf(resourceName);
    QPixmap cached;
    if (QPixmapCache::find(raster.path, &cached) || decoding().contains(raster.path))
        return;
    decodeOnWorker(raster.path);
}

void Picture::decodeAheadIn(QWidget *window)
{
    window->setProperty(decodesAhead, true);
}

QPixmap Picture::load(const QString &resourceName)
{
    const Raster raster = rasterOf(resourceName);
    QPixmap pixmap;
    if (!QPixmapCache::find(raster.path, &pixmap)) {
        if (const auto pending = decoding().constFind(raster.path); pending != decoding().cend()) {
            pixmap = QPixmap::fromImage(pending->get());
            decoding().erase(pending);
        } else {
            pixmap.load(raster.path);
        }
        pixmap.setDevicePixelRatio(raster.ratio);
        QPixmapCache::insert(raster.path, pixmap);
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
                if (tab > 0)
                    read.insert(line.left(tab), line.mid(tab + 1));
            }
        }
        return read;
    }();
    return titles.value(resourceName);
}

QPixmap Picture::atOwnSize() const
{
    QPixmap source = load(m_resourceName);
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (source.size() == pixels || pixels.isEmpty())
        return source;
    // Smooth scaling takes a millisecond for a large picture: done once a
    // size, not at every showing of its window.
    const QString key = u"%1@%2x%3"_s.arg(m_resourceName).arg(pixels.width()).arg(pixels.height());
    QPixmap scaled;
    if (!QPixmapCache::find(key, &scaled)) {
        scaled = source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        QPixmapCache::insert(key, scaled);
    }
    return scaled;
}

void Picture::paintEvent(QPaintEvent *)
{
    {
        // Already at the widget's size: drawn pixel for pixel, which the
        // smooth transformation would make ten times slower.
        QPainter painter(this);
        painter.drawPixmap(rect(), atOwnSize());
    }
    paintFocusFrame(this);
}

} // namespace lesson
