// play_driver: one question of a program played through its real windows on whatever platform
// Qt runs on, then the program ended from its menu. scripts/wayland-check.sh runs it under a
// headless Weston.
//
//     play_driver PROGRAM FOLDER
//
// In FOLDER it starts PROGRAM (torema, sorena or nobuta) as the program starts and presses
// スタート; when the quiz has questions it presses 出題, answers and waits for the verdict. It
// prints the caption of the player window ("caption: ..."), chooses 終了 and exits with the
// event loop's status, or with 1 when a step failed (the step is told on standard error).

#include "core/records/file_system.hpp"
#include "core/run/menu_design.hpp"
#include "core/run/player_design.hpp"
#include "core/shell/title_design.hpp"
#include "kinds/free_answer/free_answer_program.hpp"
#include "kinds/multiple_choice/multiple_choice_program.hpp"
#include "kinds/true_false/true_false_program.hpp"
#include "platform/application.hpp"
#include "platform/qt_platform.hpp"
#include "platform/rendered_window.hpp"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <string>

namespace quiz::qt {
namespace {

constexpr int kWaitMs = 10000;

bool fail(const char* step) {
    std::fprintf(stderr, "play_driver: %s\n", step);
    return false;
}

// The open window of a controller once the window system shows it, or nullptr.
RenderedWindow* shown(QtPlatform& platform, const ui::WindowController& window) {
    RenderedWindow* w = platform.windowFor(window);
    return w && QTest::qWaitForWindowExposed(w, kWaitMs) ? w : nullptr;
}

// Clicks `target` at `at` (its centre by default) through its window, as the mouse does.
bool click(QWidget* target, QPoint at = QPoint(-1, -1)) {
    if (!target || !target->isVisible() || !target->isEnabled())
        return false;
    if (at == QPoint(-1, -1))
        at = target->rect().center();
    QWidget* window = target->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      target->mapTo(window, at));
    return true;
}

QWidget* control(RenderedWindow* window, ui::ControlId id) {
    return window ? window->control(std::string(id)) : nullptr;
}

// Answers the question just asked in the player window.
using Answer = std::function<bool(RenderedWindow*)>;

// The answer box has the focus once the question is asked.
bool typeAndConfirm(RenderedWindow* player) {
    QWidget* box = control(player, free_answer_player::answerBox);
    if (!click(box))
        return false;
    QTest::keyClicks(box, QStringLiteral("x"));
    return click(control(player, player::ask)); // 確定
}

bool pressRight(RenderedWindow* player) {
    return click(control(player, true_false_player::rightButton));
}

bool clickFirstChoice(RenderedWindow* player) {
    auto* list = qobject_cast<QListWidget*>(control(player, multiple_choice_player::choiceList));
    if (!list || list->count() == 0)
        return false;
    return click(list->viewport(), list->visualItemRect(list->item(0)).center());
}

bool verdictShown(RenderedWindow* player) {
    return QTest::qWaitFor(
        [&] {
            for (ui::ControlId picture : {player::rightPicture, player::wrongPicture})
                if (QWidget* w = control(player, picture); w && w->isVisible())
                    return true;
            return false;
        },
        kWaitMs);
}

template <typename Assembly> bool play(QtPlatform& platform, const Answer& answer) {
    Assembly assembly(platform, diskFileSystem());
    Program& program = assembly.program;
    // A step that failed closes every window while their controllers are still there.
    const auto stop = [&](const char* step) {
        platform.quit();
        return fail(step);
    };
    program.start();
    RenderedWindow* title = shown(platform, program.title());
    if (!click(control(title, title::start)))
        return stop("no title window with スタート");
    RenderedWindow* player = shown(platform, program.player());
    if (!player)
        return stop("no player window");
    std::printf("caption: \"%s\"\n", player->windowTitle().toUtf8().constData());
    std::fflush(stdout);
    if (QWidget* ask = control(player, player::ask); ask && ask->isEnabled()) {
        if (!click(ask))
            return stop("出題 cannot be pressed");
        if (!answer(player))
            return stop("the question cannot be answered");
        if (!verdictShown(player))
            return stop("no verdict after the answer");
        std::printf("verdict shown\n");
    }
    QTest::qWait(300); // the compositor shows the windows as they are now
    QAction* end = player->menuAction(std::string(menu::end));
    if (!end)
        return stop("no 終了 in the menu");
    end->trigger();
    return true;
}

bool run(QtPlatform& platform, const QString& program) {
    if (program == QLatin1String("torema"))
        return play<FreeAnswerProgram>(platform, typeAndConfirm);
    if (program == QLatin1String("sorena"))
        return play<TrueFalseProgram>(platform, pressRight);
    if (program == QLatin1String("nobuta"))
        return play<MultipleChoiceProgram>(platform, clickFirstChoice);
    return fail("the program is torema, sorena or nobuta");
}

} // namespace
} // namespace quiz::qt

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 3 || !QDir::setCurrent(args.at(2))) {
        std::fprintf(stderr, "usage: play_driver torema|sorena|nobuta FOLDER\n");
        return 2;
    }
    // Named as the program itself is, whose name Qt puts in place of an empty title.
    QCoreApplication::setApplicationName(args.at(1));
    quiz::qt::setUpApplication(app);
    quiz::qt::QtPlatform platform;
    bool ok = false;
    QTimer::singleShot(0, &app, [&] {
        ok = quiz::qt::run(platform, args.at(1));
        if (!ok)
            QCoreApplication::exit(1);
    });
    const int status = app.exec();
    return ok ? status : 1;
}
