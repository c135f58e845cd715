#pragma once
// A program assembled for headless tests: the real designs, shell, engine and editor over a
// folder and the scripted platform. `ProgramDriver` takes any folder (the robustness tests
// drive the programs over the real disk); `ProgramFixture` brings a folder in memory of its
// own.

#include "core/editor/editor_design.hpp"
#include "core/records/memory_file_system.hpp"
#include "core/records/quiz_header.hpp"
#include "core/run/player_design.hpp"
#include "core/shell/program_assembly.hpp"
#include "core/shell/title_design.hpp"
#include "support/fake_platform.hpp"
#include "support/menu_items.hpp"
#include "support/print_control.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace quiz::testing {

// `Files` is the folder's type as the test sees it, `Platform` the scripted desktop.
template <typename Assembly, typename Files = FileSystem, typename Platform = FakePlatform>
struct ProgramDriver {
    explicit ProgramDriver(Files& folder) : fs(folder) {}
    ProgramDriver(const ProgramDriver&) = delete;
    ProgramDriver& operator=(const ProgramDriver&) = delete;

    Files& fs;
    Platform platform;
    Assembly assembly{platform, fs};
    Program& program = assembly.program;
    QuestionEditor& editor = assembly.editor;

    const ProgramFiles& files() const { return program.profile().files; }
    void setHeader(int count, const std::string& name) {
        QuizHeader h;
        writeHeader(fs, files().header, h, static_cast<std::int16_t>(count), name);
    }

    // Opens the player window as "スタート" does.
    PlayerWindow& start() {
        program.start();
        program.title().onClick(title::start);
        return program.player();
    }
    // Opens the editor as "問題作成" does.
    QuestionEditor& startEditor() {
        program.start();
        program.title().onClick(title::make);
        return editor;
    }
    PlayerWindow& player() { return program.player(); }
    ui::WindowState& w() { return program.player().state(); }
    ui::ControlState& c(ui::ControlId control) { return w()[control]; }
    ui::WindowState& e() { return editor.state(); }
    std::string& box(ui::ControlId control) { return e()[control].text; }
    QuizRun& run() { return program.player().engine().run; }
    PlayerVariables& vars() { return program.variables(); }

    void ask() { player().onClick(player::ask); }
    void ticks(int k) {
        for (int i = 0; i < k; ++i)
            player().onTimer(player::countdownTimer);
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& m : platform.messages)
            out.push_back(m.text);
        return out;
    }
};

// The folder in memory that a `ProgramFixture` owns; a base of its own, so that it is made
// before the program that reads it.
struct MemoryFolder {
    MemoryFileSystem memoryFolder;
};

template <typename Assembly>
struct ProgramFixture : private MemoryFolder, ProgramDriver<Assembly, MemoryFileSystem> {
    ProgramFixture() : ProgramDriver<Assembly, MemoryFileSystem>(memoryFolder) {}

    const std::string& file(const std::string& name) { return this->fs.at(name); }
};

} // namespace quiz::testing
