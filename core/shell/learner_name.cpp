/*
 * Decides whether a program asks for the learner's name, by whether a switch file exists, and then
 * asks for it. The typed text is trimmed of blanks at both ends and checked for length and control
 * characters. After each problem is shown the learner is asked again, until a name passes or the
 * learner cancels.
 */
#include "core/shell/learner_name.hpp"

#include "core/records/characters.hpp"
#include "core/records/utf8.hpp"

namespace quiz {

namespace {

// Only these four are trimmed: space, tab, ideographic space U+3000 and no-break space U+00A0;
// other whitespace, such as a line break, is kept.
bool isBlank(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == U'\u3000' || cp == U'\u00A0';
}

} // namespace

std::string askNameFileName(std::string_view program) {
    return "results-" + std::string(program) + "-ask-name.txt";
}

bool asksLearnerName(FileSystem& fs, std::string_view program) {
    // Only whether the file exists counts: an empty file still switches asking on, and its
    // contents are never read.
    return fs.fileSize(askNameFileName(program)).has_value();
}

std::string trimmedName(std::string_view name) {
    const std::u32string cps = toCodePoints(name);
    std::size_t first = 0;
    std::size_t last = cps.size();
    while (first < last && isBlank(cps[first]))
        ++first;
    while (last > first && isBlank(cps[last - 1]))
        --last;
    std::string out;
    for (std::size_t i = first; i < last; ++i)
        appendUtf8(out, cps[i]);
    return out;
}

std::optional<std::string> learnerNameProblem(std::string_view name) {
    // Length is counted in code points, not bytes, so 40 kana pass although they take 120 bytes in
    // UTF-8.
    if (toCodePoints(name).size() > kLongestLearnerName)
        return "名前は" + std::to_string(kLongestLearnerName) + "文字までにしてください。";
    if (const auto c = firstControlCharacter(name, false))
        return "名前に使えない文字（" + codePointName(*c) + "）があります。";
    return std::nullopt;
}

std::optional<std::string> askLearnerName(ui::Platform& platform, std::string_view caption) {
    for (;;) {
        const std::optional<std::string> typed = platform.askText(kLearnerNamePrompt, caption);
        if (!typed)
            return std::nullopt;
        // An all-blank entry trims to empty, passes both checks and is returned, so play goes on
        // without a name.
        std::string name = trimmedName(*typed);
        const std::optional<std::string> problem = learnerNameProblem(name);
        if (!problem)
            return name;
        platform.message(*problem, caption);
    }
}

} // namespace quiz
