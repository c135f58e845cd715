// bench_first_judgement: how long torema's first gentle judgement takes (確定 under
// 判定 > ゆるやか), the one that used to make ICU's objects, against a later one. The programs
// make gentle judging ready ahead on a worker thread once the judging is chosen or restored;
// here the worker is a thread of the benchmark, and the question is asked once it is done, as a
// pupil reads the question meanwhile. Each case runs in a process of its own, in which nothing
// of ICU has run before.
//
//     bench_first_judgement [RUNS]      (default 15)
//
// Prints the median of RUNS runs of each case, in milliseconds:
//   first gentle judgement, nothing made ready ahead
//   first gentle judgement, made ready ahead
//   a later gentle judgement

#include "bench/quizzes.hpp"
#include "core/records/memory_file_system.hpp"
#include "core/run/player_design.hpp"
#include "core/shell/title_design.hpp"
#include "core/window/work_ahead.hpp"
#include "kinds/free_answer/free_answer_program.hpp"
#include "support/fake_platform.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace quiz::bench {
namespace {

enum class Case { NothingAhead, MadeReadyAhead, Later };

// One run of a case in this process: the time of the 確定 that is measured, in milliseconds.
double judgementMs(Case c) {
    MemoryFileSystem fs;
    testing::FakePlatform platform;
    seedQuiz(fs, ProgramId::Torema, 10);
    fs.files["torema-judging.txt"] = "gentle\r\n"; // restored as the player window opens
    std::thread worker;
    if (c == Case::MadeReadyAhead)
        ui::setWorkAheadRunner([&](std::function<void()> work) { worker = std::thread(work); });
    FreeAnswerProgram assembly(platform, fs);
    assembly.program.start();
    assembly.program.title().onClick(title::start);
    if (worker.joinable())
        worker.join();
    PlayerWindow& player = assembly.program.player();
    double ms = 0;
    for (int k = 0; k < (c == Case::Later ? 2 : 1); ++k) {
        player.onClick(player::ask); // 出題
        const int n = *player.engine().run.currentNumber;
        player.state()[free_answer_player::answerBox].text = freeAnswer(n);
        const auto start = std::chrono::steady_clock::now();
        player.onClick(player::ask); // 確定
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                 .count();
    }
    ui::setWorkAheadRunner({});
    return ms;
}

// The case run in a fresh process.
double inChild(Case c) {
    int fds[2];
    if (pipe(fds) != 0)
        std::exit(1);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const double ms = judgementMs(c);
        const bool sent = write(fds[1], &ms, sizeof ms) == sizeof ms;
        _exit(sent ? 0 : 1);
    }
    close(fds[1]);
    double ms = -1;
    if (read(fds[0], &ms, sizeof ms) != sizeof ms)
        ms = -1;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return ms;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace
} // namespace quiz::bench

int main(int argc, char** argv) {
    using namespace quiz::bench;
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const struct {
        Case c;
        const char* what;
    } cases[] = {{Case::NothingAhead, "first gentle judgement, nothing made ready ahead"},
                 {Case::MadeReadyAhead, "first gentle judgement, made ready ahead"},
                 {Case::Later, "a later gentle judgement"}};
    for (const auto& [c, what] : cases) {
        std::vector<double> times;
        for (int r = 0; r < runs; ++r)
            times.push_back(inChild(c));
        if (*std::min_element(times.begin(), times.end()) < 0)
            return 1;
        std::printf("%s: %.3f ms\n", what, median(times));
    }
    return 0;
}
