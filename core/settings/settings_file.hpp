#pragma once
// The one-line settings file: background mode, colour text and the show-answer flag.

#include "core/records/file_system.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace quiz {

// The settings file is one short line; anything beyond this is never read.
inline constexpr std::size_t kSettingsReadLimit = 64 * 1024;

// An item as read from the file: text (quoted, or bare and not a number), a bare number,
// or absent.
struct SettingsItem {
    enum class Form { Absent, Text, Number };
    Form form = Form::Absent;
    std::string text;  // the text; for a number, its digits as they stood in the file
    double number = 0; // the value of a number

    static SettingsItem absent() { return {}; }
    static SettingsItem ofText(std::string t) { return {Form::Text, std::move(t), 0}; }
    static SettingsItem ofNumber(double v);

    bool isAbsent() const { return form == Form::Absent; }
    bool isText() const { return form == Form::Text; }
    bool isNumber() const { return form == Form::Number; }
    // Text equal to `name`, letter case included; a number or absent item matches nothing.
    bool isText(std::string_view name) const { return isText() && text == name; }
    friend bool operator==(const SettingsItem&, const SettingsItem&) = default;
};

struct SettingsRecord {
    SettingsItem mode;
    SettingsItem colour;
    SettingsItem showAnswer;
    friend bool operator==(const SettingsRecord&, const SettingsRecord&) = default;
};

// Parses the file's bytes by the reading rules; at most `items` items are read (2 or 3).
SettingsRecord parseSettings(std::string_view bytes, int items = 3);
// The file's line for `record`, CR LF included.
std::string formatSettings(const SettingsRecord& record);

// Reads the file; a missing or unreadable file leaves every item absent. Never fails.
SettingsRecord readSettings(FileSystem& fs, const std::string& path, int items = 3);
// Creates or replaces the file with the one line of `record`.
bool writeSettings(FileSystem& fs, const std::string& path, const SettingsRecord& record);

// Writes mode (text), colourText (text, quoted even when empty) and whether the answer shows
// after each question (the number 1 or 0).
bool saveBackgroundMode(FileSystem& fs, const std::string& path, std::string_view mode,
                        std::string_view colourText, bool showAnswer);
// Reads items 1 and 2, then writes them back unchanged in form with the answer shown after
// each question (1 or 0) as item 3.
bool saveShowAnswer(FileSystem& fs, const std::string& path, bool showAnswer);

// The colour value of an item: a number, or text holding a decimal number, in 0..16777215;
// absent gives 0. Anything else (empty text, other text, a value out of range) is no colour.
std::optional<long> colourValue(const SettingsItem& item);

// The show-answer value compared as a number: absent gives 0; text gives nothing.
std::optional<double> showAnswerValue(const SettingsItem& item);

} // namespace quiz
