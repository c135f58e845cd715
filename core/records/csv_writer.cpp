/*
 * Writes CSV rows for spreadsheets: csvRow joins csvField results, and csvField neutralises each
 * text before deciding on quotes, so an added apostrophe lands inside the quotes; restored undoes
 * neutralised with the same apostrophe test.
 */
#include "core/records/csv_writer.hpp"

namespace quiz {
namespace {

// Where the apostrophes that `text` begins with end, and whether what follows them is a
// character that would start a formula.
bool startsLikeAFormula(std::string_view text, std::size_t& apostrophes) {
    // A text of apostrophes only, such as "'''", sets the count to its length and is never taken
    // for a formula.
    apostrophes = text.find_first_not_of('\'');
    if (apostrophes == std::string_view::npos) {
        apostrophes = text.size();
        return false;
    }
    return std::string_view("=+-@\t\r").find(text[apostrophes]) != std::string_view::npos;
}

} // namespace

std::string withByteOrderMark(std::string text) {
    text.insert(0, kUtf8ByteOrderMark);
    return text;
}

std::string neutralised(std::string_view text) {
    std::size_t apostrophes = 0;
    if (startsLikeAFormula(text, apostrophes))
        return "'" + std::string(text);
    return std::string(text);
}

std::string restored(std::string_view cell) {
    std::size_t apostrophes = 0;
    // One apostrophe is dropped only when there is one, so "=x" stays as it is, "''=x" gives "'=x"
    // and "'=x" gives "=x".
    if (startsLikeAFormula(cell, apostrophes) && apostrophes > 0)
        cell.remove_prefix(1);
    return std::string(cell);
}

std::string csvField(std::string_view text) {
    const std::string cell = neutralised(text);
    if (cell.find_first_of(",\"\r\n") == std::string::npos && !cell.starts_with(kUtf8ByteOrderMark))
        return cell;
    std::string out = "\"";
    for (const char c : cell) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string csvRow(const std::vector<std::string>& fields) {
    // Two empty fields give ",\r\n", which is a row, but one empty field alone would give an empty
    // line.
    if (fields.size() == 1 && fields[0].empty())
        return "\"\"\r\n";
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        out += csvField(fields[i]);
    }
    out += "\r\n";
    return out;
}

} // namespace quiz
