#pragma once
// The one entry point the three programs share: a Qt application, the Qt platform, the quiz
// folder named on the command line (if any) entered before any file is read, and the
// program's assembly working in the current folder.

#include "apps/program_start.hpp"
#include "core/records/file_system.hpp"
#include "core/shell/program_profile.hpp"
#include "platform/application.hpp"
#include "platform/qt_platform.hpp"

#include <QApplication>

#include <string>
#include <vector>

namespace quiz {

template <typename Assembly> int runProgram(ProgramId id, int argc, char** argv) {
    QApplication app(argc, argv); // takes out Qt's own options, such as -platform
    qt::setUpApplication(app);
    // Its windows belong to its menu entry: the desktop shows the entry's icon and name for them.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUIZKIT_DESKTOP_ID));
    qt::QtPlatform platform;
    const std::string program = argc > 0 ? argv[0] : "";
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (const auto status = handleStartArguments(program.substr(program.rfind('/') + 1), args,
                                                 platform, programProfile(id).applicationTitle))
        return *status;
    Assembly assembly(platform, diskFileSystem());
    assembly.program.start();
    return app.exec();
}

} // namespace quiz
