#pragma once
// Shared by the Qt layer tests: a controller that records every call, small designs, and
// picture files written byte by byte.

#include "core/window/controller.hpp"
#include "core/window/design.hpp"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>

#include <functional>
#include <string>
#include <vector>

namespace quiz::qt::test {

// Records each handler call as "click:Name", "menu:Item", "timer:Name", "key:Name:13",
// "list:Name:2", "closed"; tests may give actions to run inside the handlers.
class RecordingController : public ui::WindowController {
public:
    using ui::WindowController::WindowController;

    std::vector<std::string> calls;
    int refreshes = 0;
    std::function<void(const std::string&)> whenClicked;
    std::function<void(const std::string&)> whenTimer;
    std::function<void(const std::string&)> whenMenu;
    std::function<bool(const std::string&, int)> keyAnswer;
    std::function<void()> whenClosed;

    void onClick(const std::string& control) override {
        calls.push_back("click:" + control);
        if (whenClicked)
            whenClicked(control);
    }
    void onMenu(const std::string& item) override {
        calls.push_back("menu:" + item);
        if (whenMenu)
            whenMenu(item);
    }
    void onTimer(const std::string& timer) override {
        calls.push_back("timer:" + timer);
        if (whenTimer)
            whenTimer(timer);
    }
    bool onKeyPress(const std::string& control, int key) override {
        calls.push_back("key:" + control + ":" + std::to_string(key));
        return keyAnswer ? keyAnswer(control, key) : false;
    }
    void onListClick(const std::string& list, int row) override {
        calls.push_back("list:" + list + ":" + std::to_string(row));
    }
    void onClosed() override {
        calls.push_back("closed");
        if (whenClosed)
            whenClosed();
    }
    void refreshViews() override { ++refreshes; }

    int count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls)
            n += c == call ? 1 : 0;
        return n;
    }
};

inline ui::ControlDesign makeControl(std::string name, ui::ControlKind kind, int left, int top,
                                     int width, int height) {
    ui::ControlDesign c;
    c.name = std::move(name);
    c.kind = kind;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    return c;
}

inline ui::WindowDesign makeWindow(int clientWidth = 4800, int clientHeight = 3600) {
    ui::WindowDesign d;
    d.name = "TestForm";
    d.caption = "Test";
    d.clientWidth = clientWidth;
    d.clientHeight = clientHeight;
    return d;
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline bool writeSolidPicture(const QString& path, int w, int h, QColor colour,
                              const char* format = "PNG") {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, format);
}

inline quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : bytes) {
        crc ^= static_cast<quint8>(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The signature and IHDR chunk of a PNG claiming the given size, then an empty IEND: enough
// for a reader to learn the size, nothing to decode.
inline QByteArray pngHeader(quint32 width, quint32 height) {
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr("IHDR");
    char be[4];
    qToBigEndian(width, be);
    ihdr.append(be, 4);
    qToBigEndian(height, be);
    ihdr.append(be, 4);
    ihdr.append("\x08\x02\x00\x00\x00", 5); // 8-bit RGB, no interlace
    qToBigEndian(quint32(13), be);
    png.append(be, 4);
    png.append(ihdr);
    qToBigEndian(crc32(ihdr), be);
    png.append(be, 4);
    const QByteArray iend("IEND");
    png.append(QByteArray("\0\0\0\0", 4)).append(iend);
    qToBigEndian(crc32(iend), be);
    png.append(be, 4);
    return png;
}

// A BMP file and info header claiming the given size at 24 bits, with no pixel data.
inline QByteArray bmpHeader(qint32 width, qint32 height) {
    QByteArray bmp(54, '\0');
    char* b = bmp.data();
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian(quint32(54), b + 2);  // file size (a lie, as damaged files do)
    qToLittleEndian(quint32(54), b + 10); // pixel data offset
    qToLittleEndian(quint32(40), b + 14); // info header size
    qToLittleEndian(width, b + 18);
    qToLittleEndian(height, b + 22);
    qToLittleEndian(quint16(1), b + 26);  // planes
    qToLittleEndian(quint16(24), b + 28); // bits per pixel
    return bmp;
}

// A GIF whose screen and single image claim the given size, with no image data.
inline QByteArray gifHeader(quint16 width, quint16 height) {
    QByteArray gif("GIF89a");
    char le[2];
    qToLittleEndian(width, le);
    gif.append(le, 2);
    qToLittleEndian(height, le);
    gif.append(le, 2);
    gif.append("\x00\x00\x00", 3); // no colour table
    gif.append(',');
    gif.append("\x00\x00\x00\x00", 4);
    qToLittleEndian(width, le);
    gif.append(le, 2);
    qToLittleEndian(height, le);
    gif.append(le, 2);
    gif.append('\x00');
    return gif;
}

// A well-formed 1×1 GIF.
inline QByteArray tinyGif() {
    return QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");
}

} // namespace quiz::qt::test
