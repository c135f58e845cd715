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
    return parseCsvPiece(text, 1, true).rows;
}

CsvPiece parseCsvPiece(std::string_view text, std::size_t firstLine, bool atEnd) {
    CsvPiece piece;
    std::vector<CsvRow>& rows = piece.rows;
    std::size_t i = 0;
    std::size_t line = firstLine;
    const std::size_t n = text.size();
    // Whether what ends at i may go on in the next piece: the end of the text, or a CR at its
    // very end, which may be the first half of a CR LF.
    const auto mayGoOn = [&](std::size_t at) {
        return !atEnd && (at >= n || (at + 1 == n && text[at] == '\r'));
    };
    // Marks everything before `at`, on lines before `atLine`, as read.
    const auto readUpTo = [&](std::size_t at, std::size_t atLine) {
        piece.used = at;
        piece.nextLine = atLine;
    };
    readUpTo(0, line);
    while (i < n) {
        if (isLineBreak(text[i])) { // an empty line
            if (mayGoOn(i))
                return piece;
            skipLineBreak(text, i);
            ++line;
            readUpTo(i, line);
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
                        if (i + 1 == n && !atEnd)
                            break; // the quote may be the first of a doubled one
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
                    if (!atEnd)
                        return piece; // the field may be closed in the next piece
                    row.error = fill(tr("field {1}: a quoted field is never closed"),
                                     {std::to_string(fieldNumber)});
                    rows.push_back(std::move(row));
                    readUpTo(n, line);
                    return piece;
                }
                if (i < n && text[i] != ',' && !isLineBreak(text[i])) {
                    row.error = fill(tr("field {1}: text after the closing quote"),
                                     {std::to_string(fieldNumber)});
                    while (i < n && !isLineBreak(text[i]))
                        ++i;
                    if (mayGoOn(i))
                        return piece;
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
            if (mayGoOn(i))
                return piece; // the row may go on in the next piece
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
        readUpTo(i, line);
    }
    return piece;
}

void restoreCells(std::vector<CsvRow>& rows) {
    for (CsvRow& row : rows)
        for (std::string& field : row.fields) {
            std::string text = quiz::restored(field);
            if (text.size() != field.size())
                ++row.apostrophesTaken;
            field = std::move(text);
        }
}

} // namespace quiztool
