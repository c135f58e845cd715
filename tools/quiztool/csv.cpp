#include "tools/quiztool/csv.hpp"

#include "tools/quiztool/messages.hpp"

namespace quiztool {
namespace {

bool isLineBreak(char c) {
    return c == '\r' || c == '\n';
}

// Steps past the line break at text[i] (CR LF counts as one).
void skipLineBreak(std::string_view text, std::size_t& i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        ++i;
    ++i;
}

// Steps past the rest of the physical line, its line break included.
void skipRestOfLine(std::string_view text, std::size_t& i, std::size_t& line) {
    while (i < text.size() && !isLineBreak(text[i]))
        ++i;
    if (i < text.size()) {
        skipLineBreak(text, i);
        ++line;
    }
}

} // namespace

std::vector<CsvRow> parseCsv(std::string_view text) {
    if (text.starts_with(quiz::kUtf8ByteOrderMark))
        text.remove_prefix(quiz::kUtf8ByteOrderMark.size());
    std::vector<CsvRow> rows;
    std::size_t i = 0;
    std::size_t line = 1;
    const std::size_t n = text.size();
    while (i < n) {
        if (isLineBreak(text[i])) { // an empty line
            skipLineBreak(text, i);
            ++line;
            continue;
        }
        CsvRow row;
        row.line = line;
        bool rowDone = false;
        while (!rowDone) {
            std::string field;
            const std::size_t fieldNumber = row.fields.size() + 1;
            if (i < n && text[i] == '"') {
                ++i;
                bool closed = false;
                while (i < n) {
                    const char c = text[i];
                    if (c == '"') {
                        if (i + 1 < n && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    if (c == '\r' && i + 1 < n && text[i + 1] == '\n') {
                        field += "\r\n";
                        i += 2;
                        ++line;
                        continue;
                    }
                    if (isLineBreak(c))
                        ++line;
                    field += c;
                    ++i;
                }
                if (!closed) {
                    row.error = fill(tr("field {1}: a quoted field is never closed"),
                                     {std::to_string(fieldNumber)});
                    rows.push_back(std::move(row));
                    return rows;
                }
                if (i < n && text[i] != ',' && !isLineBreak(text[i])) {
                    row.error = fill(tr("field {1}: text after the closing quote"),
                                     {std::to_string(fieldNumber)});
                    skipRestOfLine(text, i, line);
                    break;
                }
            } else {
                while (i < n && text[i] != ',' && !isLineBreak(text[i])) {
                    if (text[i] == '"' && row.error.empty())
                        row.error = fill(tr("field {1}: a quote inside a field that is not "
                                            "quoted (quote the whole field and double the "
                                            "quote)"),
                                         {std::to_string(fieldNumber)});
                    field += text[i];
                    ++i;
                }
            }
            row.fields.push_back(std::move(field));
            if (i >= n) {
                rowDone = true;
            } else if (text[i] == ',') {
                ++i; // a comma at the very end still opens an empty last field
            } else {
                skipLineBreak(text, i);
                ++line;
                rowDone = true;
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void restoreCells(std::vector<CsvRow>& rows) {
    for (CsvRow& row : rows)
        for (std::string& field : row.fields)
            field = quiz::restored(field);
}

} // namespace quiztool
