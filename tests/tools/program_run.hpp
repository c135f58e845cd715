#pragma once
// Runs the real quiztool program, as a shell runs it, in a folder of its own: its exit status,
// standard output and error, under the language the test names.

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace quiztool::testing {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed again at the end.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        path_ =
            fs::temp_directory_path() / ("quiztool-test-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(stamp) + "-" + std::to_string(counter++));
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

inline std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeFile(const fs::path& p, const std::string& content) {
    std::ofstream out(p, std::ios::binary);
    out << content;
}

inline std::string shellQuoted(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// The environment the program runs in: only the language is set, never inherited.
inline const std::string kEnglish = "C.UTF-8";
inline const std::string kJapanese = "ja_JP.UTF-8";

// Runs the program in `cwd`; `redirect` replaces the capture of standard output (and may
// give standard input).
inline ProgramRun runQuiztool(const fs::path& cwd, const std::vector<std::string>& args,
                              const std::string& redirect = {},
                              const std::string& lang = kEnglish) {
    const TempFolder capture;
    std::string cmd = "cd " + shellQuoted(cwd.string()) +
                      " && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=" + shellQuoted(lang) +
                      " " + shellQuoted(QUIZTOOL_BINARY);
    for (const std::string& a : args)
        cmd += " " + shellQuoted(a);
    const bool input = redirect.find('<') != std::string::npos;
    cmd += (redirect.empty() || input ? " >" + shellQuoted(capture / "out") : "") +
           (redirect.empty() ? "" : " " + redirect) + " 2>" + shellQuoted(capture / "err") +
           (input ? "" : " </dev/null");
    const int raw = std::system(cmd.c_str());
    ProgramRun r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = readFile(capture / "out");
    r.err = readFile(capture / "err");
    return r;
}

} // namespace quiztool::testing
