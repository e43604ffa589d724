/*
 * Writes a fake clock installation to disk: flat-colour skin images plus the ini files that name
 * them, so tests can find each theme's colours in a rendered frame. Write passes one folder to
 * WriteAnalog and another to WriteDigital. Each of those draws its images with the small painters
 * and stores them through Save. Save creates any missing parent folder. The ini text is written
 * only after that, so its folder already exists. Any failed write ends the whole test run through
 * qFatal, so no test runs against a half-built installation.
 */
#include "testskins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace {

// QImage::save does not create folders, so the parent path is made first; mkpath also succeeds
// when the folder already exists.
void Save(const QImage& image, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path))
        qFatal("cannot write %s", qPrintable(path));
}

// Draws an antialiased disc touching all four edges of a size-by-size square. The transparent fill
// before painting leaves the corners see-through, which needs the alpha channel of ARGB32.
QImage Face(int size, const QColor& colour) {
    QImage face(size, size, QImage::Format_ARGB32);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(0, 0, size, size));
    return face;
}

// A solid width-by-length bar; the pivot at the middle of the top edge is a convention of the
// reader, not something drawn here.
QImage Hand(int width, int length, const QColor& colour) {
    QImage hand(width, length, QImage::Format_ARGB32);
    hand.fill(colour);
    return hand;
}

// The width is fixed at 140; callers choose 80 for a full plate and 60 for a small one. RGB32 has
// no alpha, so the plate is fully opaque.
QImage Plate(int height, const QColor& colour) {
    QImage plate(140, height, QImage::Format_RGB32);
    plate.fill(colour);
    return plate;
}

void WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    // Comparing the byte count also treats a short write as failure. The file's folder is not
    // created here, so the caller must have saved an image into it first.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
}

void WriteAnalog(const QString& folder) {
    using namespace TestSkins;
    // Each theme gets three face sizes, 200, 150 and 100, in the folder itself, in medium/ and in
    // small/, all under the theme's own name.
    for (const auto& [theme, colour] :
         {std::pair{"Blue Steel 1", kSteelFace}, std::pair{"Wooden", kWoodenFace}}) {
        Save(Face(200, colour), folder + theme + ".png");
        Save(Face(150, colour), folder + "medium/" + theme + ".png");
        Save(Face(100, colour), folder + "small/" + theme + ".png");
    }
    Save(Hand(8, kHourLength, kSteelHour), folder + "hour1.png");
    Save(Hand(6, kMinuteLength, kSteelMinute), folder + "minute1.png");
    Save(Hand(2, kSecondLength, kSteelSecond), folder + "second1.png");
    Save(Hand(8, kHourLength, kWoodenHour), folder + "hour2.png");
    Save(Hand(6, kMinuteLength, kWoodenMinute), folder + "minute2.png");
    Save(Face(10, kCap), folder + "cap1.png");
    // "Wooden" reuses second1 and leaves RoundImage empty, so it has no cap of its own.
    WriteText(folder + "aclock.ini", "[Blue Steel 1]\r\n"
                                     "SecondImage=second1\r\nRoundImage=cap1\r\n"
                                     "HourImage=hour1\r\nMinuteImage=minute1\r\n"
                                     "TYCity=40\r\nTYDate=130\r\nTextColor=Black\r\n"
                                     "TXHour=4\r\nTYHour=0\r\nTXMinute=3\r\nTYMinute=0\r\n"
                                     "TXSecond=1\r\nTYSecond=0\r\n"
                                     "[Wooden]\r\n"
                                     "SecondImage=second1\r\nRoundImage=\r\n"
                                     "HourImage=hour2\r\nMinuteImage=minute2\r\n"
                                     "TYCity=50\r\nTYDate=120\r\nTextColor=White\r\n"
                                     "TXHour=4\r\nTYHour=0\r\nTXMinute=3\r\nTYMinute=0\r\n"
                                     "TXSecond=1\r\nTYSecond=0\r\n");
}

void WriteDigital(const QString& folder) {
    using namespace TestSkins;
    Save(Plate(80, kSkyBlue), folder + "SkyBlue.bmp");
    Save(Plate(60, kSkyBlue), folder + "SkyBluesmall.bmp");
    Save(Plate(80, kFireBrick), folder + "FireBrick.bmp");
    Save(Plate(60, kFireBrick), folder + "FireBricksmall.bmp");
    // "Fire Brick" sets only TimeColor, so the other colours come from whatever default the reader
    // uses. Section names hold spaces, while the bitmap names do not.
    WriteText(folder + "dclock.ini", "[Sky Blue]\r\nTimeColor=16777215\r\nDateColor=255\r\n"
                                     "CityColor=65280\r\n"
                                     "[Fire Brick]\r\nTimeColor=65535\r\n");
}

} // namespace

// Paths are joined by plain concatenation, so programFolder must end in a separator.
void TestSkins::Write(const QString& programFolder) {
    WriteAnalog(programFolder + "askins/");
    WriteDigital(programFolder + "dskins/");
}
