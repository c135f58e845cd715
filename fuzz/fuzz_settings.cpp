// The settings reader on any bytes: parsing never fails and gives well-formed items, the line
// written for what was read reads back the same wherever the writer can hold it, and a second
// trip changes nothing.

#include "core/records/cp932.hpp"
#include "core/records/utf8.hpp"
#include "core/settings/settings_file.hpp"
#include "fuzz/fuzz_check.hpp"

#include <cmath>
#include <cstdint>

using namespace quiz;

namespace {

void checkItem(const SettingsItem& item) {
    FUZZ_CHECK(fuzz::isUtf8(item.text));
    switch (item.form) {
    case SettingsItem::Form::Absent:
        FUZZ_CHECK(item.text.empty());
        FUZZ_CHECK(showAnswerValue(item) == 0.0);
        FUZZ_CHECK(colourValue(item) == 0);
        break;
    case SettingsItem::Form::Number:
        FUZZ_CHECK(!item.text.empty());
        FUZZ_CHECK(std::isfinite(item.number));
        FUZZ_CHECK(showAnswerValue(item) == item.number);
        break;
    case SettingsItem::Form::Text:
        FUZZ_CHECK(!showAnswerValue(item));
        break;
    }
    if (const auto colour = colourValue(item))
        FUZZ_CHECK(*colour >= 0 && *colour <= 16777215);
}

// Whether the writer stores the text so that it reads back unchanged: no quote (the text is
// written between quotes), no lone LF (written as CR LF), nothing outside code page 932 (a
// replacement character included).
bool textTravels(const std::string& text) {
    const std::u32string cps = toCodePoints(text);
    for (std::size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == U'"')
            return false;
        if (cps[i] == U'\n' && (i == 0 || cps[i - 1] != U'\r'))
            return false;
    }
    return unholdableCharacters(text).empty();
}

bool travels(const SettingsRecord& r) {
    for (const SettingsItem* item : {&r.mode, &r.colour, &r.showAnswer})
        if (item->isText() && !textTravels(item->text))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const SettingsRecord two = parseSettings(bytes, 2);
    FUZZ_CHECK(two.showAnswer.isAbsent());
    const SettingsRecord three = parseSettings(bytes, 3);
    FUZZ_CHECK(three.mode == two.mode);
    FUZZ_CHECK(three.colour == two.colour);
    for (const SettingsItem* item : {&three.mode, &three.colour, &three.showAnswer})
        checkItem(*item);

    const std::string line = formatSettings(three);
    FUZZ_CHECK(line.size() >= 4 && line.ends_with("\r\n"));
    const SettingsRecord back = parseSettings(line);
    if (travels(three))
        FUZZ_CHECK(back == three);
    // Whatever was lost on the first trip, the second one loses nothing more.
    FUZZ_CHECK(formatSettings(parseSettings(formatSettings(back))) == formatSettings(back));
    return 0;
}
