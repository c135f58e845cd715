/*
 * Reads and writes the small settings file of three comma-separated items: background mode, colour
 * and show-answer flag. parseSettings splits the bytes into quoted text, bare numbers, bare text
 * or absent items, converting text from CP932, and formatSettings writes them back the same way,
 * ended by CR LF. The save functions build a record and replace the whole file; saveShowAnswer
 * first reads the first two items so that it keeps them. colourValue and showAnswerValue turn
 * stored items into the values the window uses.
 */
#include "core/settings/settings_file.hpp"

#include "core/records/box_text.hpp"
#include "core/records/cp932.hpp"
#include "core/records/write_journal.hpp"

#include <cmath>
#include <cstdlib>

namespace quiz {
namespace {

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// A bare item is a number when it is a plain decimal number: optional sign, digits, an
// optional decimal point with digits.
bool parseNumber(std::string_view s, double& value) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        ++i;
        ++digits;
    }
    // A point needs digits on one side only: "5.", ".5" and "-3" are numbers, while "+", "." and
    // "1e3" are not.
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0 || i != s.size())
        return false;
    value = plainNumberValue(s);
    return true;
}

std::string formatItem(const SettingsItem& item) {
    switch (item.form) {
    case SettingsItem::Form::Absent:
        return {};
    case SettingsItem::Form::Text:
        return "\"" + toCp932(item.text) + "\"";
    case SettingsItem::Form::Number:
        // A parsed number keeps its stored text and is written back exactly as read; only numbers
        // made from a value are formatted by numberText.
        return item.text.empty() ? numberText(item.number) : item.text;
    }
    return {};
}

} // namespace

SettingsItem SettingsItem::ofNumber(double v) {
    return {Form::Number, numberText(v), v};
}

SettingsRecord parseSettings(std::string_view bytes, int items) {
    SettingsRecord record;
    SettingsItem* slots[] = {&record.mode, &record.colour, &record.showAnswer};
    std::size_t pos = 0;
    // At most three items and no more than `items` are read; the rest stay absent, so readSettings
    // with 2 leaves showAnswer absent.
    for (int k = 0; k < items && k < 3; ++k) {
        while (pos < bytes.size() && bytes[pos] == ' ')
            ++pos;
        if (pos >= bytes.size())
            break; // the file ended before this item: it and all after it are absent
        SettingsItem item;
        if (bytes[pos] == '"') {
            const std::size_t close = bytes.find('"', pos + 1);
            // A quote that is never closed takes the rest of the bytes as text; after a closing
            // quote, anything up to the next comma or line end is skipped.
            const std::size_t end = close == std::string_view::npos ? bytes.size() : close;
            item = SettingsItem::ofText(fromCp932(bytes.substr(pos + 1, end - pos - 1)));
            pos = close == std::string_view::npos ? bytes.size() : close + 1;
            while (pos < bytes.size() && bytes[pos] != ',' && !isLineEnd(bytes[pos]))
                ++pos;
        } else {
            const std::size_t start = pos;
            while (pos < bytes.size() && bytes[pos] != ',' && !isLineEnd(bytes[pos]))
                ++pos;
            std::string_view raw = bytes.substr(start, pos - start);
            // Trailing blanks are cut here and leading ones were skipped above, so " 12 " is the
            // number 12 and an item of blanks only is absent.
            while (!raw.empty() && raw.back() == ' ')
                raw.remove_suffix(1);
            double v = 0;
            if (raw.empty())
                item = SettingsItem::absent();
            else if (parseNumber(raw, v))
                item = SettingsItem{SettingsItem::Form::Number, std::string(raw), v};
            else
                item = SettingsItem::ofText(fromCp932(raw));
        }
        *slots[k] = std::move(item);
        // Consume the separator: a comma, or a line end (CR LF counts as one).
        if (pos < bytes.size()) {
            // CR LF counts as one separator; a line end does not stop the parse, so an item on the
            // next line is still read as the next one.
            if (bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n')
                pos += 2;
            else
                ++pos;
        }
    }
    return record;
}

std::string formatSettings(const SettingsRecord& r) {
    return formatItem(r.mode) + "," + formatItem(r.colour) + "," + formatItem(r.showAnswer) +
           "\r\n";
}

SettingsRecord readSettings(FileSystem& fs, const std::string& path, int items) {
    const auto bytes = fs.readPrefix(path, kSettingsReadLimit);
    if (!bytes)
        return {};
    return parseSettings(*bytes, items);
}

bool writeSettings(FileSystem& fs, const std::string& path, const SettingsRecord& record) {
    return static_cast<bool>(replaceLocked(fs, path, formatSettings(record)));
}

bool saveBackgroundMode(FileSystem& fs, const std::string& path, std::string_view mode,
                        std::string_view colourText, bool showAnswer) {
    SettingsRecord r;
    r.mode = SettingsItem::ofText(std::string(mode));
    r.colour = SettingsItem::ofText(std::string(colourText));
    r.showAnswer = SettingsItem::ofNumber(showAnswer ? 1 : 0);
    return writeSettings(fs, path, r);
}

bool saveShowAnswer(FileSystem& fs, const std::string& path, bool showAnswer) {
    SettingsRecord r = readSettings(fs, path, 2);
    r.showAnswer = SettingsItem::ofNumber(showAnswer ? 1 : 0);
    return writeSettings(fs, path, r);
}

std::optional<long> colourValue(const SettingsItem& item) {
    double v = 0;
    switch (item.form) {
    case SettingsItem::Form::Absent:
        // An absent colour counts as 0.
        return 0;
    case SettingsItem::Form::Number:
        v = item.number;
        break;
    case SettingsItem::Form::Text: {
        std::string_view t = item.text;
        while (!t.empty() && t.front() == ' ')
            t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ')
            t.remove_suffix(1);
        if (!parseNumber(t, v))
            return std::nullopt;
        break;
    }
    }
    // Only whole numbers from 0 to 16777215, the largest 24-bit value, pass: 12.0 gives 12, while
    // 1.5 or -1 gives nothing.
    if (std::nearbyint(v) != v || v < 0 || v > 16777215)
        return std::nullopt;
    return static_cast<long>(v);
}

std::optional<double> showAnswerValue(const SettingsItem& item) {
    if (item.isAbsent())
        return 0.0;
    if (item.isNumber())
        return item.number;
    return std::nullopt;
}

} // namespace quiz
