/*
 * Keeps the drawn-number marks of a run, maps an end picture to its image box, and works out and
 * prints the rate of correct answers in tenths of a percent.
 */
#include "core/run/quiz_run.hpp"

#include "core/run/player_design.hpp"

namespace quiz {

void DrawnSet::mark(int n) {
    if (n < 1)
        return;
    // The marks grow on demand so that index n exists; numbers below 1 are dropped above, so slot
    // 0 is never marked.
    if (static_cast<std::size_t>(n) >= marks_.size())
        marks_.resize(static_cast<std::size_t>(n) + 1, false);
    // count_ rises only for a newly marked number, so marking a number twice counts it once.
    if (!marks_[static_cast<std::size_t>(n)])
        ++count_;
    marks_[static_cast<std::size_t>(n)] = true;
}

bool DrawnSet::allMarked(int total) const {
    const int last = total < 1 ? 1 : total;
    // A count below `last` proves some number is unmarked without a scan; a count at or above it
    // still needs the scan, because numbers above `total` count too.
    if (count_ < last)
        return false;
    for (int n = 1; n <= last; ++n)
        if (!marked(n))
            return false;
    return true;
}

std::optional<ui::ControlId> endPictureBox(EndPicture picture) {
    switch (picture) {
    case EndPicture::Perfect:
        return player::perfectPicture;
    case EndPicture::Taihen:
        return player::goodPicture;
    case EndPicture::Syuryo:
        return player::endPicture;
    case EndPicture::None:
        break;
    }
    return std::nullopt;
}

Rate Rate::of(int correct, int asked) {
    if (asked <= 0)
        return {};
    // 1000LL keeps the product from overflowing int: 2 of 3 gives 2000 / 3 = 666.
    return {static_cast<int>(1000LL * correct / asked)}; // floor for non-negative values
}

std::string Rate::text() const {
    std::string s = std::to_string(tenths / 10);
    if (tenths % 10 != 0)
        s += "." + std::to_string(tenths % 10);
    return s;
}

} // namespace quiz
