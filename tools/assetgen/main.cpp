// assetgen: draws every picture the quiz windows show and writes them as PNG files, and
// computes the beep the programs play (beep.wav).
//
//     QT_QPA_PLATFORM=offscreen assetgen OUTDIR
//
// The output depends only on this program, Qt and the installed fonts: no clock, no global
// random source. The needles of the title picture come from a small fixed-seed generator.

#include "beep_sound.hpp"
#include "drawing.hpp"
#include "platform/font_families.hpp"
#include "program_icons.hpp"
#include "result_pictures.hpp"
#include "title_picture.hpp"
#include "wall_tiles.hpp"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <cstdint>
#include <functional>
#include <vector>

using namespace quiz::assetgen;

namespace {

bool fontsPresent(QTextStream& err) {
    bool ok = true;
    for (const QString& family : {kPropGothic, kGothic, kRounded}) {
        if (!quiz::qt::familyInstalled(family)) {
            err << "assetgen: font family \"" << family << "\" is not installed\n";
            ok = false;
        }
    }
    return ok;
}

// The title picture is written as an uncompressed bitmap: it is shown the moment a program
// starts, and a bitmap needs no decoding. Every other picture is a PNG.
QString formatOf(const QString& name) {
    return name == QLatin1String("title") || name == QLatin1String("title@2x") ? "bmp" : "png";
}

bool save(const QImage& img, bool opaque, const QDir& dir, const QString& name, QTextStream& err) {
    const QImage out = img.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    const QString format = formatOf(name);
    const QString path = dir.filePath(name + QLatin1Char('.') + format);
    if (!out.save(path, format.toLatin1().constData())) {
        err << "assetgen: cannot write " << path << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        err << "usage: assetgen OUTDIR\n";
        return 2;
    }
    if (!fontsPresent(err)) {
        return 1;
    }
    QDir dir(args.at(1));
    if (!dir.mkpath(QStringLiteral("."))) {
        err << "assetgen: cannot create " << args.at(1) << "\n";
        return 1;
    }

    struct Opaque {
        const char* name;
        std::function<QImage()> draw;
    };
    const Opaque pictures[] = {
        {"seikai", seikai},          {"fusei", fusei},
        {"perfect", perfect},        {"taihen", taihen},
        {"syuryo", syuryo},          {"title", title},
        {"wall_torema", wallTorema}, {"wall_sorena", wallSorena},
        {"wall_nobuta", wallNobuta},
    };
    bool ok = true;
    // Each picture at its size, and twice as large ("name@2x") for screens scaled to 200 %.
    for (const double scale : {1.0, 2.0}) {
        quiz::assetgen::setPictureScale(scale);
        const QString suffix = scale == 1.0 ? QString() : QStringLiteral("@2x");
        for (const Opaque& pic : pictures) {
            ok = save(pic.draw(), true, dir, QString::fromLatin1(pic.name) + suffix, err) && ok;
        }
    }
    quiz::assetgen::setPictureScale(1);

    struct Icon {
        const char* program;
        std::function<QImage(int)> draw;
    };
    const Icon icons[] = {{"torema", iconTorema}, {"sorena", iconSorena}, {"nobuta", iconNobuta}};
    for (const Icon& icon : icons) {
        for (int size : {16, 32, 48, 64, 128, 256}) {
            const QString name =
                QStringLiteral("icon_%1_%2").arg(QLatin1String(icon.program)).arg(size);
            ok = save(icon.draw(size), false, dir, name, err) && ok;
        }
    }
    const std::vector<std::uint8_t> wav = quiz::assetgen::beepWav();
    QFile beep(dir.filePath(QStringLiteral("beep.wav")));
    if (!beep.open(QIODevice::WriteOnly) ||
        beep.write(reinterpret_cast<const char*>(wav.data()), static_cast<qint64>(wav.size())) !=
            static_cast<qint64>(wav.size())) {
        err << "assetgen: cannot write " << beep.fileName() << "\n";
        ok = false;
    }
    return ok ? 0 : 1;
}
