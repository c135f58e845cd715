#include "core/editor/editor_kind.hpp"

#include "core/records/cp932.hpp"

namespace quiz {

std::size_t editorLength(std::string_view text) {
    const std::u32string cps = toCodePoints(text);
    std::size_t n = 0;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        // A line break is CR LF, two characters; a lone LF counts as the CR LF it becomes.
        if (cps[i] == U'\n' && (i == 0 || cps[i - 1] != U'\r'))
            n += 2;
        else
            n += 1;
    }
    return n;
}

EditorCheck lengthCheck(std::string box, std::size_t limit, std::string message) {
    return EditorCheck{[box = std::move(box), limit](const ui::WindowState& w) {
                           return editorLength(w[box].text) > limit;
                       },
                       std::move(message)};
}

} // namespace quiz
