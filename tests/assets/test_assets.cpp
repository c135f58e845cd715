// The pictures embedded in quizassets: present, at their exact sizes, with the grounds the
// windows rely on, and identical to what the generator draws today.

#include "assets/quiz_assets.hpp"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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

QStringList allNames() {
    QStringList names;
    for (const Picture& p : kOpaque) {
        names << QString::fromLatin1(p.name);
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

// The title picture is a bitmap; every other picture is a PNG.
QString fileOf(const QString& name) {
    return name +
           (name == QLatin1String("title") ? QStringLiteral(".bmp") : QStringLiteral(".png"));
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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

    // The committed pictures are exactly what tools/assetgen draws: nobody edited one by hand
    // and nobody changed the generator without running it again.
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
            const QByteArray drawn = readAll(out.filePath(file));
            QVERIFY2(!drawn.isEmpty(), qPrintable(file));
            QVERIFY2(drawn == readAll(committed + '/' + file),
                     qPrintable(file + " differs from the generator's output; run "
                                       "scripts/generate-assets.sh"));
        }
    }
};

QTEST_GUILESS_MAIN(AssetsTest)
#include "test_assets.moc"
