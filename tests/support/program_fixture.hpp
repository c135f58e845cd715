#pragma once
// A program assembled for headless tests: the real designs, shell, engine and editor over an
// in-memory folder and the scripted platform.

#include "core/records/memory_file_system.hpp"
#include "support/fake_platform.hpp"

#include <string>

namespace quiz::testing {

template <typename Assembly> struct ProgramFixture {
    MemoryFileSystem fs;
    FakePlatform platform;
    Assembly assembly{platform, fs};
    Program& program = assembly.program;
    QuestionEditor& editor = assembly.editor;

    void setHeader(int count, const std::string& name) {
        QuizHeader h;
        writeHeader(fs, program.profile().files.header, h, static_cast<std::int16_t>(count), name);
    }

    // Opens the player window as "スタート" does.
    PlayerWindow& start() {
        program.start();
        program.title().onClick("Command2");
        return program.player();
    }
    // Opens the editor as "問題作成" does.
    QuestionEditor& startEditor() {
        program.start();
        program.title().onClick("Command1");
        return editor;
    }
    PlayerWindow& player() { return program.player(); }
    ui::WindowState& w() { return program.player().state(); }
    ui::ControlState& c(const std::string& name) { return w()[name]; }
    ui::WindowState& e() { return editor.state(); }
    std::string& box(const std::string& name) { return e()[name].text; }
    QuizRun& run() { return program.player().engine().run; }
    PlayerVariables& vars() { return program.variables(); }

    void ask() { player().onClick("Command1"); }
    void ticks(int k) {
        for (int i = 0; i < k; ++i)
            player().onTimer("Timer1");
    }
    const std::string& file(const std::string& name) { return fs.at(name); }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& m : platform.messages)
            out.push_back(m.text);
        return out;
    }
};

} // namespace quiz::testing
