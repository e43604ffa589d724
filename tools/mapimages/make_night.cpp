// make_night: builds the map's day and night images from NASA's Visible Earth imagery.
//
//   make_night <input-folder> <output-folder>
//
// The input folder holds day.jpg (the daytime earth) and night-lights.jpg (city lights on
// black), both equirectangular and of the same size. The output folder receives day.jpg (a
// byte copy of the input) and night.jpg, which is the day image darkened and tinted deep
// blue, so that the continents stay faintly visible on the night side, with the city
// lights added on top in warm colours.
//
// The clock draws the twilight band by comparing night pixels with gray 0x606060: brighter
// ones count as lights and stay lit, the others let the dimmed day image through. So the
// night ground is kept well below 0x60 in every channel, and only real city lights go over.
// The program checks this on the file it wrote, and fails when the result breaks it.
//
// Same inputs give the same bytes: the arithmetic is plain single-threaded float code with
// fixed rounding, and the JPEG is written with fixed settings.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kJpegQuality = 88;

// The twilight test of the clock: a night pixel is a light when B·65536 + G·256 + R
// exceeds this value.
constexpr unsigned kLightThreshold = 0x606060;

struct Rgb {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};

float channel(int v) {
    return static_cast<float>(v) / 255.0f;
}

int toByte(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

float mix(float a, float b, float t) {
    return a + (b - a) * t;
}

Rgb mix(const Rgb& a, const Rgb& b, float t) {
    return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t)};
}

// Screen blend: adds light without ever going past white, and leaves black alone.
float screen(float base, float light) {
    return 1.0f - (1.0f - base) * (1.0f - light);
}

unsigned twilightValue(QRgb p) {
    return (static_cast<unsigned>(qBlue(p)) << 16) | (static_cast<unsigned>(qGreen(p)) << 8) |
           static_cast<unsigned>(qRed(p));
}

// Lightness as in HSL, 0..255; the measure the report below uses for both images.
int lightness(QRgb p) {
    const int hi = std::max({qRed(p), qGreen(p), qBlue(p)});
    const int lo = std::min({qRed(p), qGreen(p), qBlue(p)});
    return (hi + lo) / 2;
}

// Luma as in Rec. 709, 0..255: a second measure, closer to how bright the map looks.
double luma(QRgb p) {
    return 0.2126 * qRed(p) + 0.7152 * qGreen(p) + 0.0722 * qBlue(p);
}

struct Brightness {
    double lightness = 0.0;
    double luma = 0.0;
};

Brightness meanBrightness(const QImage& image) {
    Brightness sum;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            sum.lightness += lightness(line[x]);
            sum.luma += luma(line[x]);
        }
    }
    const double count = static_cast<double>(image.width()) * image.height();
    return {sum.lightness / count, sum.luma / count};
}

// The night ground: the day image at a small fraction of its brightness, pulled towards a
// deep blue. Bright areas (ice, deserts, clouds) are compressed so the poles, which take a
// lot of room on an equirectangular map, do not glow.
Rgb nightGround(const Rgb& day) {
    const float dayLuma = 0.2126f * day.r + 0.7152f * day.g + 0.0722f * day.b;
    const float lifted = std::pow(dayLuma, 0.8f);
    const float moon = lifted / (lifted + 0.5f) * 1.5f; // 0..1, flattens the highlights
    // A little of the day colour keeps deserts, forests and ice apart; the rest is a
    // blue "moonlight" that follows the day brightness, with a floor so the sea is not black.
    return {0.04f * day.r + 0.02f * moon, 0.04f * day.g + 0.003f + 0.032f * moon,
            0.04f * day.b + 0.022f + 0.10f * moon};
}

// Colour of a city light of the given strength (0..1): faint lights glow orange like sodium
// lamps, strong city centres go yellow and then nearly white.
Rgb lightColour(float strength) {
    const Rgb orange{1.0f, 0.58f, 0.22f};
    const Rgb yellow{1.0f, 0.86f, 0.50f};
    const Rgb white{1.0f, 0.97f, 0.88f};
    if (strength < 0.5f)
        return mix(orange, yellow, strength / 0.5f);
    return mix(yellow, white, (strength - 0.5f) / 0.5f);
}

// How strong the light at a pixel of night-lights.jpg is, 0..1. The source is faint, so the
// curve lifts it; the floor drops the JPEG noise of the black ground.
float lightStrength(QRgb p) {
    const float v = channel(std::max({qRed(p), qGreen(p), qBlue(p)}));
    const float noiseFloor = 0.03f;
    const float lifted = std::clamp((v - noiseFloor) / 0.55f, 0.0f, 1.0f);
    return std::pow(lifted, 0.75f);
}

// A soft halo around the lights: two box blurs make an approximately gaussian falloff.
// Columns wrap around, since the map's left and right edges meet at the date line; rows
// stop at the poles.
std::vector<float> blur(const std::vector<float>& in, int width, int height, int radius) {
    std::vector<float> tmp(in.size());
    std::vector<float> out(in.size());
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float sum = 0.0f;
            for (int k = -radius; k <= radius; ++k)
                sum += in[static_cast<size_t>(y) * width + (x + k + width) % width];
            tmp[static_cast<size_t>(y) * width + x] = sum * scale;
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float sum = 0.0f;
            for (int k = -radius; k <= radius; ++k)
                sum += tmp[static_cast<size_t>(std::clamp(y + k, 0, height - 1)) * width + x];
            out[static_cast<size_t>(y) * width + x] = sum * scale;
        }
    }
    return out;
}

QImage loadRgb(const QString& path) {
    QImage image(path);
    if (image.isNull()) {
        std::fprintf(stderr, "make_night: cannot read %s\n", qPrintable(path));
        return {};
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

bool copyFile(const QString& from, const QString& to) {
    QFile::remove(to);
    if (!QFile::copy(from, to)) {
        std::fprintf(stderr, "make_night: cannot copy %s to %s\n", qPrintable(from),
                     qPrintable(to));
        return false;
    }
    // QFile::copy keeps the source's permissions; a read-only source should not leave a
    // read-only file in the work tree.
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                  QFile::ReadOther);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_night <input-folder> <output-folder>\n");
        return 2;
    }
    const QDir inDir(QString::fromLocal8Bit(argv[1]));
    const QDir outDir(QString::fromLocal8Bit(argv[2]));
    if (!outDir.exists() && !QDir().mkpath(outDir.path())) {
        std::fprintf(stderr, "make_night: cannot create %s\n", qPrintable(outDir.path()));
        return 1;
    }

    const QImage day = loadRgb(inDir.filePath("day.jpg"));
    const QImage lights = loadRgb(inDir.filePath("night-lights.jpg"));
    if (day.isNull() || lights.isNull())
        return 1;
    if (day.size() != lights.size()) {
        std::fprintf(stderr, "make_night: day.jpg is %dx%d but night-lights.jpg is %dx%d\n",
                     day.width(), day.height(), lights.width(), lights.height());
        return 1;
    }
    const int width = day.width();
    const int height = day.height();

    std::vector<float> strength(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(lights.constScanLine(y));
        for (int x = 0; x < width; ++x)
            strength[static_cast<size_t>(y) * width + x] = lightStrength(line[x]);
    }
    const std::vector<float> halo = blur(blur(strength, width, height, 2), width, height, 2);

    QImage night(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const auto* dayLine = reinterpret_cast<const QRgb*>(day.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(night.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            const QRgb d = dayLine[x];
            Rgb c = nightGround({channel(qRed(d)), channel(qGreen(d)), channel(qBlue(d))});

            // The halo is orange and weak, so it warms the ground around a city without
            // lifting it into the twilight test's "light" range.
            const float glow = std::min(halo[i] * 0.45f, 0.30f);
            const Rgb glowColour = lightColour(0.0f);
            c = {screen(c.r, glowColour.r * glow), screen(c.g, glowColour.g * glow),
                 screen(c.b, glowColour.b * glow)};

            const float s = strength[i];
            const Rgb lamp = lightColour(s);
            c = {screen(c.r, lamp.r * s), screen(c.g, lamp.g * s), screen(c.b, lamp.b * s)};

            out[x] = qRgb(toByte(c.r), toByte(c.g), toByte(c.b));
        }
    }

    const QString nightPath = outDir.filePath("night.jpg");
    QFile::remove(nightPath);
    QImageWriter writer(nightPath, "jpeg");
    writer.setQuality(kJpegQuality);
    writer.setOptimizedWrite(true);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(night)) {
        std::fprintf(stderr, "make_night: cannot write %s: %s\n", qPrintable(nightPath),
                     qPrintable(writer.errorString()));
        return 1;
    }
    if (!copyFile(inDir.filePath("day.jpg"), outDir.filePath("day.jpg")))
        return 1;

    // Check what was written, as the clock will read it.
    const QImage written = loadRgb(nightPath);
    if (written.isNull() || written.size() != day.size()) {
        std::fprintf(stderr, "make_night: %s does not read back as %dx%d\n", qPrintable(nightPath),
                     width, height);
        return 1;
    }
    long long litPixels = 0;
    long long strayPixels = 0; // over the threshold though no light nor halo is near
    int groundMax = 0;         // brightest channel of the ground away from the lights
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(written.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            const bool nearLight = strength[i] > 0.0f || halo[i] > 0.02f;
            if (!nearLight)
                groundMax = std::max({groundMax, qRed(line[x]), qGreen(line[x]), qBlue(line[x])});
            if (twilightValue(line[x]) <= kLightThreshold)
                continue;
            if (nearLight)
                ++litPixels;
            else
                ++strayPixels;
        }
    }
    const Brightness dayMean = meanBrightness(day);
    const Brightness nightMean = meanBrightness(written);
    const double ratio = nightMean.lightness / dayMean.lightness;
    std::printf("night.jpg %dx%d, %lld bytes\n", width, height, QFile(nightPath).size());
    std::printf("mean lightness (HSL): day %.1f, night %.1f (%.1f %%)\n", dayMean.lightness,
                nightMean.lightness, 100.0 * ratio);
    std::printf("mean luma (Rec. 709): day %.1f, night %.1f (%.1f %%)\n", dayMean.luma,
                nightMean.luma, 100.0 * nightMean.luma / dayMean.luma);
    std::printf("pixels counted as lights in twilight: %lld (%.3f %%), stray: %lld\n", litPixels,
                100.0 * static_cast<double>(litPixels) / (static_cast<double>(width) * height),
                strayPixels);
    std::printf("brightest channel of the ground away from lights: 0x%02X\n", groundMax);
    if (ratio >= 0.25 || strayPixels > 0) {
        std::fprintf(stderr, "make_night: night image too bright\n");
        return 1;
    }
    return 0;
}
