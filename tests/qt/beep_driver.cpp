// beep_driver: plays beeps through the real Qt platform, as the programs do, and tells how
// they went. scripts/sound-check.sh runs it against a sound server with a null sink.
//
//     beep_driver [COUNT [MILLISECONDS-APART]]
//
// Prints "played N belled M" (through the sound server, or the window system's bell) and exits
// with 0 when every beep went through the sound server, 1 otherwise.

#include "platform/application.hpp"
#include "platform/qt_platform.hpp"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quiz::qt::setUpApplication(app);
    const QStringList args = QApplication::arguments();
    const int count = args.size() > 1 ? args.at(1).toInt() : 3;
    const int apart = args.size() > 2 ? args.at(2).toInt() : 400;
    quiz::qt::QtPlatform platform;
    int left = count;
    QTimer timer;
    timer.setInterval(apart);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (left-- > 0) {
            platform.beep();
            return;
        }
        timer.stop();
        platform.sound().waitIdle();
        // Let the last sound play out before the connection to the server goes.
        QTimer::singleShot(apart, &app, &QApplication::quit);
    });
    timer.start();
    app.exec();
    const auto counts = platform.sound().counts();
    std::printf("played %d belled %d\n", counts.played, counts.belled);
    return counts.played == count ? 0 : 1;
}
