// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// rasterize: renders one SVG picture into a PNG or JPEG raster of an exact
// pixel size. Runs at build time, headless.
//
//   rasterize <in.svg> <out.png|out.jpg> <pixel width> <pixel height>
//
// PNG keeps transparency; JPEG is composited on white and written at
// quality 90. Any warning from the SVG reader fails the run, so a picture
// that uses something Qt cannot draw is caught at build time, not on screen.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

bool svgWarned = false;

void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const bool fromSvg = context.category && qstrncmp(context.category, "qt.svg", 6) == 0;
    const bool serious = type == QtCriticalMsg || type == QtFatalMsg;
    if (fromSvg && type != QtDebugMsg && type != QtInfoMsg)
        svgWarned = true;
    // Platform chatter of a headless run (runtime directories and the like)
    // is not about the picture; keep the build log quiet.
    if (fromSvg || serious)
        std::fprintf(stderr, "rasterize: %s\n", qPrintable(text));
}

int fail(const QString &why)
{
    std::fprintf(stderr, "rasterize: %s\n", qPrintable(why));
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(onMessage);
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 5)
        return fail(QStringLiteral(
                "usage: rasterize <in.svg> <out.png|out.jpg> <pixel width> <pixel height>"));

    const QString &in = args.at(1);
    const QString &out = args.at(2);
    bool okW = false;
    bool okH = false;
    const int width = args.at(3).toInt(&okW);
    const int height = args.at(4).toInt(&okH);
    if (!okW || !okH || width <= 0 || height <= 0 || width > 8192 || height > 8192)
        return fail(QStringLiteral("bad pixel size %1 x %2").arg(args.at(3), args.at(4)));

    const QString suffix = QFileInfo(out).suffix().toLower();
    const bool jpeg = suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
    if (!jpeg && suffix != QLatin1String("png"))
        return fail(QStringLiteral("output must be .png or .jpg: %1").arg(out));

    QSvgRenderer renderer(in);
    if (!renderer.isValid())
        return fail(QStringLiteral("cannot read %1").arg(in));
    if (svgWarned)
        return fail(QStringLiteral("%1 uses SVG that Qt does not draw").arg(in));
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(jpeg ? Qt::white : Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }
    if (svgWarned)
        return fail(QStringLiteral("%1 uses SVG that Qt does not draw").arg(in));

    QDir().mkpath(QFileInfo(out).absolutePath());
    QImageWriter writer(out, jpeg ? QByteArrayLiteral("jpg") : QByteArrayLiteral("png"));
    if (jpeg) {
        writer.setQuality(90);
        image = image.convertToFormat(QImage::Format_RGB32);
    } else {
        image = image.convertToFormat(QImage::Format_ARGB32);
    }
    if (!writer.write(image))
        return fail(QStringLiteral("cannot write %1: %2").arg(out, writer.errorString()));
    return EXIT_SUCCESS;
}
