#include "bmpfile.h"

#include "raster.h"
#include "wholefile.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

bool WriteBmp(const Raster& raster, const QString& path, QString* reason) {
    const QImage picture(raster.Data(), raster.Width(), raster.Height(), raster.Stride(),
                         QImage::Format_BGR888);
    // Encoded in memory first, so the file is only ever replaced by a whole picture.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt writes every picture without a palette as 24 bits a pixel.
    if (raster.IsEmpty() || !QImageWriter(&buffer, "bmp").write(picture)) {
        if (reason)
            *reason = QStringLiteral("the picture could not be encoded");
        return false;
    }
    WholeFileWriter file(path);
    if (file.Open() && file.Write(bytes) && file.Commit())
        return true;
    if (reason)
        *reason = file.Reason();
    return false;
}
