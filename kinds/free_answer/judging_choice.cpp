/*
 * Reads, writes and shows torema's judging choice. The file holds one word. readJudging takes only
 * "gentle" as gentle judging and anything else as exact. showJudging keeps the two menu check
 * marks opposite and starts gentle folding's preparation ahead of use.
 */
#include "kinds/free_answer/judging_choice.hpp"

#include "core/records/write_journal.hpp"
#include "core/run/menu_design.hpp"
#include "core/window/work_ahead.hpp"
#include "kinds/free_answer/gentle_match.hpp"

#include <string_view>

namespace quiz {
namespace {

constexpr std::string_view kGentleWord = "gentle";
constexpr std::string_view kExactWord = "exact";

// Strips spaces, tabs, CR and LF, so the "gentle\r\n" that saveJudging writes reads back as
// "gentle"; an all-blank text gives empty.
std::string_view trimLine(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

} // namespace

Judging readJudging(FileSystem& fs) {
    // Only the first 64 bytes are read. A longer file therefore fails the comparison and means
    // exact, as does a missing file, which gives no text.
    const std::optional<std::string> text = fs.readPrefix(kJudgingFile, 64);
    if (text && trimLine(*text) == kGentleWord)
        return Judging::Gentle;
    return Judging::Exact;
}

bool saveJudging(FileSystem& fs, Judging judging) {
    const std::string_view word = judging == Judging::Gentle ? kGentleWord : kExactWord;
    // The word for exact is written too, so a saved file names one choice. The result of
    // replaceLocked, taken as a bool, is the success.
    return static_cast<bool>(replaceLocked(fs, kJudgingFile, std::string(word) + "\r\n"));
}

void showJudging(ui::WindowState& window, Judging judging) {
    window.setMenuChecked(menu::exactJudging, judging == Judging::Exact);
    window.setMenuChecked(menu::gentleJudging, judging == Judging::Gentle);
    // Chosen or restored, gentle judging gets ready ahead of the first answer.
    if (judging == Judging::Gentle)
        ui::workAhead(prepareGentleMatch);
}

std::optional<Judging> judgingItem(const std::string& item) {
    if (item == menu::exactJudging)
        return Judging::Exact;
    if (item == menu::gentleJudging)
        return Judging::Gentle;
    return std::nullopt;
}

} // namespace quiz
