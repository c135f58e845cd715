#include "core/window/spoken_pictures.hpp"

#include <utility>

namespace quiz::ui {

// Exact lookup by asset name in a fixed table. Any other name yields an empty view, which
// Row::picture takes to mean the picture is not announced.
std::string_view spokenTextOf(std::string_view asset) {
    static constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
        {":seikai", "正解！！"},         {":fusei", "不正解･･･"},
        {":perfect", "PERFECT！！！"},   {":taihen", "大変良くできました！！"},
        {":syuryo", "全問終了しました"},
    };
    for (const auto& [name, text] : kTexts)
        if (name == asset)
            return text;
    return {};
}

} // namespace quiz::ui
