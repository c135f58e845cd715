#pragma once
// quiztool export --format html: one web page that plays the quiz in a browser as the
// program's player window does. The page is the template assets/web/player.html (the kit's
// core compiled to WebAssembly and the page's drawing, built by scripts/web-build.sh) with the
// quiz folder's files written into it, byte for byte in base64, and the teacher's options.

#include "core/records/file_system.hpp"
#include "core/records/program_files.hpp"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace quiztool {

// What the teacher chooses for the page; nothing chosen keeps the player's own.
struct PageOptions {
    std::optional<int> answerSeconds; // --answer-time: one of the player's answer times, 0 none
    std::optional<bool> gentle;       // --judging exact|gentle (torema)
    std::optional<bool> showAnswer;   // --show-answer on|off
    bool lock = false;                // --lock: the page's menu does not offer these
};

// Takes the page's options as given on the command line; the problem when they do not fit.
std::optional<std::string> readPageOptions(PageOptions& options, bool html, quiz::ProgramId program,
                                           const std::optional<std::string>& answerTime,
                                           const std::optional<std::string>& judging,
                                           const std::optional<std::string>& showAnswer, bool lock);

// The template the page is made from, as built into quiztool.
std::string_view pageTemplate();

// Writes the page of the quiz in `dir` through `write`, piece by piece: the quiz's files are
// read first, so that nothing is written when one of them may not be read; then each picture
// is read, encoded and written in turn, one in memory at a time (one that cannot be embedded
// is left out, with a warning naming its question). False, with the reason on `err` unless a
// write failed, when a file cannot be read, the template is not one quiztool can fill, or
// `write` refuses a piece.
bool writeHtmlPage(quiz::ProgramId program, const std::string& dir, const PageOptions& options,
                   quiz::FileSystem& fs, std::ostream& err, const quiz::PieceWriter& write);

// The marker in the template that the quiz's data replace.
inline constexpr std::string_view kQuizMarker = "id=\"quiz-data\">@QUIZ@</script>";

} // namespace quiztool
