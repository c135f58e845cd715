#include "core/run/quiz_run.hpp"

#include "core/run/player_design.hpp"

namespace quiz {

void DrawnSet::mark(int n) {
    if (n < 1)
        return;
    if (static_cast<std::size_t>(n) >= marks_.size())
        marks_.resize(static_cast<std::size_t>(n) + 1, false);
    if (!marks_[static_cast<std::size_t>(n)])
        ++count_;
    marks_[static_cast<std::size_t>(n)] = true;
}

bool DrawnSet::allMarked(int total) const {
    const int last = total < 1 ? 1 : total;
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

std::string rateText(int correct, int asked) {
    if (asked <= 0)
        return "0";
    const long long tenths = 1000LL * correct / asked; // floor for non-negative values
    const long long whole = tenths / 10;
    const long long tenth = tenths % 10;
    std::string s = std::to_string(whole);
    if (tenth != 0)
        s += "." + std::to_string(tenth);
    return s;
}

} // namespace quiz
