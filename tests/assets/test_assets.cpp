// The pictures embedded in quizassets: present, at their exact sizes, with the grounds the
// windows rely on, and identical to what the generator draws today; and the beep.

#include "assets/quiz_assets.hpp"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

struct Picture {
    const char* name;
    int width;
    int height;
};

// Opaque pictures: they sit on coloured windows or are ANDed onto a white one.
const Picture kOpaque[] = {
    {"seikai", 129, 47},      {"fusei", 157, 43},       {"perfect", 304, 59},
    {"taihen", 305, 62},      {"syuryo", 289, 50},      {"title", 256, 256},
    {"wall_torema", 140, 48}, {"wall_sorena", 105, 39}, {"wall_nobuta", 121, 50},
};

const char* const kPrograms[] = {"torema", "sorena", "nobuta"};
const int kIconSizes[] = {16, 32, 48, 64, 128, 256};

QString iconName(const char* program, int size) {
    return QStringLiteral("icon_%1_%2").arg(QLatin1String(program)).arg(size);
}

// Each opaque picture is drawn twice as large too, for screens scaled to 200 %.
QString twice(const char* name) {
    return QString::fromLatin1(name) + QStringLiteral("@2x");
}

QStringList allNames() {
    QStringList names;
    for (const Picture& p : kOpaque) {
        names << QString::fromLatin1(p.name) << twice(p.name);
    }
    for (const char* program : kPrograms) {
        for (int size : kIconSizes) {
            names << iconName(program, size);
        }
    }
    return names;
}

QStringList pictureFiles(const QString& dir) {
    QStringList files = QDir(dir).entryList({QStringLiteral("*.png"), QStringLiteral("*.bmp")},
                                            QDir::Files, QDir::Name);
    return files;
}

// The title picture is a bitmap, at either size; every other picture is a PNG.
QString fileOf(const QString& name) {
    const bool bitmap = name == QLatin1String("title") || name == QLatin1String("title@2x");
    return name + (bitmap ? QStringLiteral(".bmp") : QStringLiteral(".png"));
}

// How far a freshly drawn picture may stray from the committed one. Qt's raster engine picks
// its drawing code by the processor, so antialiased edges can come out a level or two apart
// from one machine to the next; a stale or wrong picture differs far more, in many pixels or by
// many levels.
constexpr int kChannelTolerance = 6;     // levels of 255, in any channel, premultiplied
constexpr double kDifferingShare = 0.01; // of all pixels, differing at all
constexpr int kDifferingFloor = 4;       // pixels that may always differ (small icons)

// Why `drawn` is not the picture `committed` is, or an empty string when it is, within the
// tolerance above.
QString mismatch(const QImage& drawn, const QImage& committed) {
    if (drawn.isNull() || committed.isNull())
        return QStringLiteral("does not decode");
    if (drawn.size() != committed.size())
        return QStringLiteral("is %1x%2, not %3x%4")
            .arg(drawn.width())
            .arg(drawn.height())
            .arg(committed.width())
            .arg(committed.height());
    const QImage a = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = committed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int worst = 0;
    long differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d = std::max(
                {std::abs(qRed(ra[x]) - qRed(rb[x])), std::abs(qGreen(ra[x]) - qGreen(rb[x])),
                 std::abs(qBlue(ra[x]) - qBlue(rb[x])), std::abs(qAlpha(ra[x]) - qAlpha(rb[x]))});
            worst = std::max(worst, d);
            differing += d > 0 ? 1 : 0;
        }
    }
    const long allowed =
        std::max<long>(kDifferingFloor, std::lround(kDifferingShare * a.width() * a.height()));
    if (worst > kChannelTolerance)
        return QStringLiteral("differs by up to %1 levels").arg(worst);
    if (differing > allowed)
        return QStringLiteral("differs in %1 pixels").arg(differing);
    return {};
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An unsigned little-endian number of `size` bytes at `at`.
unsigned le(const QByteArray& bytes, int at, int size) {
    unsigned v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return v;
}

} // namespace

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void resourcesHoldExactlyTheKnownPictures() {
        QStringList expected;
        for (const QString& name : allNames()) {
            expected << fileOf(name);
        }
        expected.sort();
        QCOMPARE(pictureFiles(QStringLiteral(":/assets")), expected);
    }

    void opaquePictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const Picture& p : kOpaque) {
            QTest::newRow(p.name) << QString::fromLatin1(p.name) << QSize(p.width, p.height);
            QTest::newRow(qPrintable(twice(p.name)))
                << twice(p.name) << QSize(2 * p.width, 2 * p.height);
        }
    }
    void opaquePictures() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QCOMPARE(quiz::assets::path(name), QStringLiteral(":/assets/") + fileOf(name));
        const QImage img(quiz::assets::path(name));
        QVERIFY2(!img.isNull(), qPrintable(name + " does not load from the resources"));
        QCOMPARE(img.size(), size);
        QVERIFY2(!img.hasAlphaChannel(), qPrintable(name + " should have an opaque ground"));
    }

    void icons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        for (const char* program : kPrograms) {
            for (int size : kIconSizes) {
                const QString name = iconName(program, size);
                QTest::newRow(qPrintable(name)) << name << size;
            }
        }
    }
    void icons() {
        QFETCH(QString, name);
        QFETCH(int, size);
        const QImage img(quiz::assets::path(name));
        QVERIFY2(!img.isNull(), qPrintable(name + " does not load from the resources"));
        QCOMPARE(img.size(), QSize(size, size));
        // Rounded shapes on a transparent ground: the corner is clear, the middle is covered.
        QVERIFY(img.hasAlphaChannel());
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(img.pixel(size / 2, size / 2)), 255);
    }

    // Each program has its own icon at every size.
    void iconsDifferAcrossPrograms() {
        for (int size : kIconSizes) {
            const QImage torema(quiz::assets::path(iconName("torema", size)));
            const QImage sorena(quiz::assets::path(iconName("sorena", size)));
            const QImage nobuta(quiz::assets::path(iconName("nobuta", size)));
            QVERIFY(!torema.isNull() && !sorena.isNull() && !nobuta.isNull());
            QVERIFY2(torema != sorena && sorena != nobuta && torema != nobuta,
                     qPrintable(QString::number(size)));
        }
    }

    // The tiles are ANDed onto a white window many times over, so their ground must be exact.
    void tileGrounds_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("ground"); // invalid: any light grey
        QTest::newRow("torema") << QStringLiteral("wall_torema") << QColor(0, 128, 255);
        QTest::newRow("nobuta") << QStringLiteral("wall_nobuta") << QColor(0, 128, 255);
        QTest::newRow("sorena") << QStringLiteral("wall_sorena") << QColor();
        QTest::newRow("torema@2x") << QStringLiteral("wall_torema@2x") << QColor(0, 128, 255);
        QTest::newRow("nobuta@2x") << QStringLiteral("wall_nobuta@2x") << QColor(0, 128, 255);
        QTest::newRow("sorena@2x") << QStringLiteral("wall_sorena@2x") << QColor();
    }
    void tileGrounds() {
        QFETCH(QString, name);
        QFETCH(QColor, ground);
        const QImage img(quiz::assets::path(name));
        QVERIFY(!img.isNull());
        const QPoint corners[] = {{0, 0},
                                  {img.width() - 1, 0},
                                  {0, img.height() - 1},
                                  {img.width() - 1, img.height() - 1}};
        for (const QPoint corner : corners) {
            const QColor c = img.pixelColor(corner);
            if (ground.isValid()) {
                QCOMPARE(c, ground);
            } else {
                QVERIFY2(c.red() == c.green() && c.green() == c.blue() && c.red() >= 160 &&
                             c.red() < 255,
                         qPrintable(c.name()));
            }
        }
    }

    // The comparison below lets through what another processor draws differently at an
    // antialiased edge, and nothing that a change of the generator or a hand edit would leave.
    void toleranceSeparatesMachineNoiseFromChange_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("accepted");
        const QString pictures[] = {QStringLiteral("seikai"), QStringLiteral("icon_nobuta_16"),
                                    QStringLiteral("icon_torema_256")};
        const std::pair<const char*, bool> changes[] = {{"unchanged", true},
                                                        {"edge noise", true},
                                                        {"one level everywhere", false},
                                                        {"one pixel recoloured", false},
                                                        {"a spot recoloured", false},
                                                        {"shifted a pixel", false},
                                                        {"tinted", false},
                                                        {"other size", false}};
        for (const QString& name : pictures)
            for (const auto& [change, accepted] : changes)
                QTest::newRow(qPrintable(name + ": " + change))
                    << name << QString::fromLatin1(change) << accepted;
    }
    void toleranceSeparatesMachineNoiseFromChange() {
        QFETCH(QString, name);
        QFETCH(QString, change);
        QFETCH(bool, accepted);
        const QImage committed =
            QImage(quiz::assets::path(name)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!committed.isNull());
        QImage drawn = committed;
        // Moves each colour channel of a pixel `by` levels towards the middle of its range, so
        // that no change is lost to clipping.
        auto nudge = [&drawn](int x, int y, int by) {
            const QRgb c = drawn.pixel(x, y);
            const int a = qAlpha(c);
            auto ch = [by, a](int v) { return std::clamp(2 * v < a ? v + by : v - by, 0, a); };
            drawn.setPixel(x, y, qRgba(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)), a));
        };
        // An opaque colour far from the pixel's own.
        auto recolour = [&drawn](int x, int y) {
            drawn.setPixel(x, y,
                           qGray(drawn.pixel(x, y)) < 128 ? qRgba(255, 255, 255, 255)
                                                          : qRgba(0, 0, 0, 255));
        };
        const int w = drawn.width(), h = drawn.height();
        if (change == "edge noise") {
            // A few pixels a level or two off, as another machine's antialiasing gives.
            for (int i = 0; i < kDifferingFloor; ++i)
                nudge((i * 7) % w, (i * 5) % h, i % 2 == 0 ? 2 : -2);
        } else if (change == "one level everywhere") {
            drawn.fill(Qt::transparent);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    drawn.setPixel(x, y, committed.pixel(x, y) ^ 0x01010101u);
        } else if (change == "one pixel recoloured") {
            recolour(w / 2, h / 2);
        } else if (change == "a spot recoloured") {
            for (int y = h / 3; y < h / 3 + 3; ++y)
                for (int x = w / 3; x < w / 3 + 3; ++x)
                    recolour(x, y);
        } else if (change == "shifted a pixel") {
            drawn = committed.copy(1, 0, w, h);
        } else if (change == "tinted") {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    nudge(x, y, 8);
        } else if (change == "other size") {
            drawn = committed.copy(0, 0, w, h - 1);
        }
        const QString why = mismatch(drawn, committed);
        QVERIFY2(why.isEmpty() == accepted, qPrintable(name + " " + change + ": " + why));
    }

    // The committed pictures are what tools/assetgen draws, within what another processor's
    // drawing code changes at antialiased edges: nobody edited one by hand and nobody changed
    // the generator without running it again.
    void generatorReproducesCommittedPictures() {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QProcess gen;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        gen.setProcessEnvironment(env);
        gen.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        gen.start(QStringLiteral(QUIZ_ASSETGEN), {out.path()});
        QVERIFY2(gen.waitForFinished(120000), "assetgen did not finish");
        QCOMPARE(gen.exitStatus(), QProcess::NormalExit);
        QCOMPARE(gen.exitCode(), 0);

        const QString committed = QStringLiteral(QUIZ_COMMITTED_PICTURES);
        const QStringList files = pictureFiles(out.path());
        QCOMPARE(pictureFiles(committed), files);
        for (const QString& file : files) {
            const QString why =
                mismatch(QImage(out.filePath(file)), QImage(committed + '/' + file));
            QVERIFY2(why.isEmpty(), qPrintable("the generator's " + file + " " + why +
                                               " from the committed one; run "
                                               "scripts/generate-assets.sh"));
        }
        // The beep is computed with integer arithmetic alone, so it is the same to the byte.
        QVERIFY2(fileBytes(out.filePath(QStringLiteral("beep.wav"))) ==
                     fileBytes(committed + QStringLiteral("/beep.wav")),
                 "the generator's beep.wav differs from the committed one; run "
                 "scripts/generate-assets.sh");
    }

    // The embedded beep: a PCM WAV file that every sound server plays, a short tone that
    // starts and ends quietly (no click) and is loud enough to hear without clipping.
    void beepIsAShortQuietEdgedTone() {
        const QByteArray wav = fileBytes(QStringLiteral(":/assets/beep.wav"));
        QVERIFY(wav.size() > 44);
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(le(wav, 20, 2), 1u);  // PCM
        QCOMPARE(le(wav, 22, 2), 1u);  // mono
        QCOMPARE(le(wav, 34, 2), 16u); // bits per sample
        const unsigned rate = le(wav, 24, 4);
        QVERIFY(rate >= 8000 && rate <= 48000);
        QCOMPARE(le(wav, 4, 4), unsigned(wav.size() - 8));
        QCOMPARE(wav.mid(36, 4), QByteArray("data"));
        const unsigned bytes = le(wav, 40, 4);
        QCOMPARE(bytes, unsigned(wav.size() - 44));
        const int samples = int(bytes / 2);
        const int ms = int(samples * 1000LL / rate);
        QVERIFY2(ms >= 50 && ms <= 250, qPrintable(QString::number(ms) + " ms"));
        auto sample = [&](int i) { return int(std::int16_t(le(wav, 44 + 2 * i, 2))); };
        int peak = 0;
        for (int i = 0; i < samples; ++i)
            peak = std::max(peak, std::abs(sample(i)));
        QVERIFY2(peak > 8000 && peak < 32000, qPrintable(QString::number(peak)));
        QVERIFY(std::abs(sample(0)) < 500);
        QVERIFY(std::abs(sample(samples - 1)) < 500);
    }
};

QTEST_GUILESS_MAIN(AssetsTest)
#include "test_assets.moc"
