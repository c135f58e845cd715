// docs/file-formats.md gives the bytes of every record file field by field; these tests hold
// it to the record layouts the code declares: each documented file's record length, and each
// field's offset, width and kind.

#include "core/editor/field_table.hpp"
#include "core/records/fields.hpp"
#include "core/records/program_files.hpp"
#include "core/records/quiz_header.hpp"
#include "core/run/results_record.hpp"
#include "core/shell/learner_name.hpp"
#include "kinds/free_answer/free_answer_fields.hpp"
#include "kinds/free_answer/judging_choice.hpp"
#include "kinds/multiple_choice/multiple_choice_fields.hpp"
#include "kinds/true_false/true_false_fields.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace quiz {
namespace {

struct FieldLayout {
    std::size_t offset = 0;
    std::size_t width = 0;
    std::string kind; // as the document names it: text, number or truth
    friend bool operator==(const FieldLayout&, const FieldLayout&) = default;
};

std::ostream& operator<<(std::ostream& out, const FieldLayout& f) {
    return out << "offset " << f.offset << ", width " << f.width << ", " << f.kind;
}

struct RecordLayout {
    std::size_t length = 0;
    std::map<std::string, FieldLayout> fields; // by field name
};

// File name -> its records' layout.
using Layouts = std::map<std::string, RecordLayout>;

constexpr std::size_t kNumberWidth = sizeof(std::int16_t);

FieldLayout layoutOf(const QuestionField& f) {
    if (const auto* text = std::get_if<TextValue>(&f.value))
        return {text->field.offset, text->field.width, "text"};
    if (const auto* number = std::get_if<NumberValue>(&f.value))
        return {number->field.offset, kNumberWidth, "number"};
    return {std::get<MarkValue>(f.value).field.offset, kNumberWidth, "truth"};
}

// The layouts as the code declares them: the quiz header and each kind's question files.
Layouts declaredLayouts() {
    Layouts layouts;
    for (const ProgramId id : {ProgramId::Torema, ProgramId::Sorena, ProgramId::Nobuta}) {
        RecordLayout& header = layouts[programFiles(id).header];
        header.length = QuizHeader::length;
        header.fields["count"] = {QuizHeader::countField.offset, kNumberWidth, "number"};
        header.fields["name"] = {QuizHeader::nameField.offset, QuizHeader::nameField.width, "text"};
    }
    for (const FieldTable* table :
         {&freeAnswerFields(), &trueFalseFields(), &multipleChoiceFields()}) {
        for (std::size_t i = 0; i < table->files.size(); ++i) {
            RecordLayout& record = layouts[table->files[i].path];
            record.length = table->files[i].length;
            for (const QuestionField& f : table->fields)
                if (f.file == i)
                    record.fields[std::string(f.column)] = layoutOf(f);
        }
    }
    return layouts;
}

std::string readDocument() {
    std::ifstream in(std::string(QUIZKIT_SOURCE_DIR) + "/docs/file-formats.md");
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The pieces of the line between the separators: "a|b|" gives "a", "b" and "".
std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : line) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

// The cells of a table row "| a | `b` |": "a" and "b".
std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> pieces = split(line, '|');
    std::vector<std::string> cells;
    for (std::size_t k = 1; k + 1 < pieces.size(); ++k) {
        std::string cell = trimBlanks(pieces[k]);
        if (cell.size() >= 2 && cell.front() == '`' && cell.back() == '`')
            cell = cell.substr(1, cell.size() - 2);
        cells.push_back(cell);
    }
    return cells;
}

// The names in backquotes that end in ".txt": the files a line names.
std::vector<std::string> filesNamedIn(const std::string& line) {
    const std::vector<std::string> pieces = split(line, '`');
    std::vector<std::string> files;
    for (std::size_t k = 1; k + 1 < pieces.size(); k += 2)
        if (pieces[k].ends_with(".txt"))
            files.push_back(pieces[k]);
    return files;
}

// The number after `marker` in the line ("record length 300" gives 300).
std::optional<std::size_t> numberAfter(const std::string& line, std::string_view marker) {
    const auto at = line.find(marker);
    if (at == std::string::npos)
        return std::nullopt;
    std::size_t i = at + marker.size();
    std::size_t n = 0;
    bool any = false;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i, any = true)
        n = n * 10 + static_cast<std::size_t>(line[i] - '0');
    return any ? std::optional<std::size_t>(n) : std::nullopt;
}

// The layouts as the document gives them. A line "... record length N ..." starts a record:
// the files it names (or, naming none, those of the heading above it) have records of N
// bytes, laid out by the first table after it, whose columns include offset, width, field and
// kind.
Layouts documentedLayouts(const std::vector<std::string>& lines) {
    Layouts layouts;
    std::vector<std::string> headingFiles;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.starts_with("#")) {
            headingFiles = filesNamedIn(line);
            continue;
        }
        std::string lower = line;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto length = numberAfter(lower, "record length ");
        if (!length)
            continue;
        std::vector<std::string> files = filesNamedIn(line);
        if (files.empty())
            files = headingFiles;
        EXPECT_FALSE(files.empty()) << "a record length without a file: " << line;
        // The table: its header row, the rule under it, then a row per field.
        std::size_t row = i + 1;
        while (row < lines.size() && !lines[row].starts_with("|"))
            ++row;
        RecordLayout record{*length, {}};
        std::map<std::string, std::size_t> column;
        const std::vector<std::string> header =
            row < lines.size() ? cellsOf(lines[row]) : std::vector<std::string>{};
        for (std::size_t k = 0; k < header.size(); ++k)
            column[header[k]] = k;
        bool complete = true;
        for (const char* name : {"offset", "width", "field", "kind"}) {
            if (!column.count(name)) {
                ADD_FAILURE() << "the table after \"" << line << "\" has no column " << name;
                complete = false;
            }
        }
        if (!complete)
            continue;
        for (row += 2; row < lines.size() && lines[row].starts_with("|"); ++row) {
            const std::vector<std::string> cells = cellsOf(lines[row]);
            if (cells.size() != header.size()) {
                ADD_FAILURE() << "a row of " << cells.size() << " cells: " << lines[row];
                continue;
            }
            const auto number = [&](const char* name) {
                return numberAfter(cells[column[name]], "").value_or(~std::size_t{0});
            };
            const std::string field = cells[column["field"]];
            EXPECT_FALSE(record.fields.count(field)) << field << " documented twice";
            record.fields[field] = {number("offset"), number("width"), cells[column["kind"]]};
        }
        for (const std::string& file : files) {
            EXPECT_FALSE(layouts.count(file)) << file << " documented twice";
            layouts[file] = record;
        }
        i = row - 1;
    }
    return layouts;
}

TEST(FileFormatsDocument, GivesEveryRecordFileAsTheCodeLaysItOut) {
    const std::string text = readDocument();
    ASSERT_FALSE(text.empty()) << "docs/file-formats.md cannot be read";
    const Layouts documented = documentedLayouts(linesOf(text));
    const Layouts declared = declaredLayouts();

    for (const auto& [file, record] : declared) {
        SCOPED_TRACE(file);
        const auto doc = documented.find(file);
        ASSERT_NE(doc, documented.end()) << "not documented";
        EXPECT_EQ(doc->second.length, record.length) << "record length";
        for (const auto& [name, field] : record.fields) {
            const auto f = doc->second.fields.find(name);
            if (f == doc->second.fields.end())
                ADD_FAILURE() << "field " << name << " not documented";
            else
                EXPECT_EQ(f->second, field) << "field " << name;
        }
        for (const auto& [name, field] : doc->second.fields)
            EXPECT_TRUE(record.fields.count(name))
                << "field " << name << " is no field of the code";
    }
    for (const auto& [file, record] : documented)
        EXPECT_TRUE(declared.count(file)) << file << " is no record file of the code";
}

// The document says the fields follow one another with no gaps: so do the declared ones.
TEST(FileFormatsDocument, DeclaredFieldsFillTheirRecordsWithoutGaps) {
    for (const auto& [file, record] : declaredLayouts()) {
        std::map<std::size_t, FieldLayout> byOffset;
        for (const auto& [name, field] : record.fields)
            byOffset[field.offset] = field;
        std::size_t next = 0;
        for (const auto& [offset, field] : byOffset) {
            EXPECT_EQ(offset, next) << file;
            next = offset + field.width;
        }
        EXPECT_EQ(next, record.length) << file;
    }
}

// The table of files at the top names the record lengths too ("questions (300-byte
// records)"): in the order of the files in the row, one for each different length.
TEST(FileFormatsDocument, TheFileTableGivesTheRecordLengths) {
    const Layouts declared = declaredLayouts();
    std::set<std::string> listed;
    for (const std::string& line : linesOf(readDocument())) {
        if (!line.starts_with("|"))
            continue;
        std::vector<std::size_t> stated;
        for (std::size_t at = line.find("-byte record"); at != std::string::npos;
             at = line.find("-byte record", at + 1)) {
            std::size_t begin = at;
            while (begin > 0 && line[begin - 1] >= '0' && line[begin - 1] <= '9')
                --begin;
            stated.push_back(std::stoul(line.substr(begin, at - begin)));
        }
        if (stated.empty())
            continue;
        std::vector<std::size_t> lengths;
        for (const std::string& file : filesNamedIn(line)) {
            const auto record = declared.find(file);
            ASSERT_NE(record, declared.end()) << file << " is no record file of the code";
            listed.insert(file);
            if (lengths.empty() || lengths.back() != record->second.length)
                lengths.push_back(record->second.length);
        }
        EXPECT_EQ(stated, lengths) << line;
    }
    for (const auto& [file, record] : declared)
        EXPECT_TRUE(listed.count(file)) << file << ": no record length in the table of files";
}

// The results record's table names every column the code writes, in the order written.
TEST(FileFormatsDocument, TheResultsTableNamesEveryColumnInOrder) {
    std::vector<std::string> documented;
    bool inTable = false;
    for (const std::string& line : linesOf(readDocument())) {
        if (line == "| column | content |") {
            inTable = true;
            continue;
        }
        if (inTable && !line.starts_with("|"))
            break;
        if (inTable && !line.starts_with("|---"))
            documented.push_back(cellsOf(line).at(0));
    }
    const std::vector<std::string> written(std::begin(kResultColumns), std::end(kResultColumns));
    EXPECT_EQ(documented, written);
}

// Every file the kit adds to a quiz folder has a section of its own.
TEST(FileFormatsDocument, EveryAddedFileHasASection) {
    const std::string text = readDocument();
    std::vector<std::string> added = {std::string(kFolderLockName), kJudgingFile};
    for (const ProgramId id : {ProgramId::Torema, ProgramId::Sorena, ProgramId::Nobuta}) {
        added.push_back(askNameFileName(programName(id)));
        added.push_back("results-" + std::string(programName(id)) + "/");
    }
    for (const std::string& name : added) {
        const std::size_t at = text.find("`" + name + "`");
        ASSERT_NE(at, std::string::npos) << name;
        EXPECT_EQ(text.rfind("\n### ", at), text.rfind("\n", at))
            << name << " is named in a heading";
    }
}

} // namespace
} // namespace quiz
