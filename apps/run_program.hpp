#pragma once
// The one entry point the three programs share: a Qt application, the Qt platform, and the
// program's assembly working in the current folder.

#include "core/records/file_system.hpp"
#include "platform/application.hpp"
#include "platform/qt_platform.hpp"

#include <QApplication>

namespace quiz {

template <typename Assembly> int runProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    qt::setUpApplication(app);
    qt::QtPlatform platform;
    Assembly assembly(platform, diskFileSystem());
    assembly.program.start();
    return app.exec();
}

} // namespace quiz
