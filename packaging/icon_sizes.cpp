// icon_sizes: draws the program's SVG icon as the PNG sizes of the hicolor icon theme.
//
//   icon_sizes <icon.svg> <output-folder> <name> <size>...
//
// writes <output-folder>/<size>x<size>/apps/<name>.png for each size. Menus and docks
// that cannot draw SVG, or draw it blurred at small sizes, take these.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: icon_sizes <icon.svg> <output-folder> <name> <size>...\n");
        return 2;
    }
    QSvgRenderer svg{QString::fromLocal8Bit(argv[1])};
    if (!svg.isValid()) {
        std::fprintf(stderr, "icon_sizes: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        if (size < 1 || size > 1024) {
            std::fprintf(stderr, "icon_sizes: bad size %s\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        if (!QDir().mkpath(dir) || !image.save(dir + u'/' + name + QStringLiteral(".png"))) {
            std::fprintf(stderr, "icon_sizes: cannot write into %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
