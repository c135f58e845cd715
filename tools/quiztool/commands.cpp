#include "tools/quiztool/commands.hpp"

#include "core/records/box_text.hpp"
#include "core/records/cp932.hpp"
#include "core/records/quiz_header.hpp"
#include "tools/quiztool/columns.hpp"
#include "tools/quiztool/csv.hpp"

#include <algorithm>
#include <cstring>
#include <map>

namespace quiztool {
namespace {

constexpr const char* kKinds = "torema, sorena or nobuta";
constexpr std::size_t kHeaderNameBytes = 30;

std::string inDir(const std::string& dir, const std::string& name) {
    if (dir.empty())
        return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// A whole file read without ever creating it; a missing file reads as empty.
struct FileContent {
    bool exists = false;
    std::string bytes;
};

std::optional<FileContent> loadFile(quiz::FileSystem& fs, const std::string& path) {
    const auto size = fs.fileSize(path);
    if (!size)
        return FileContent{};
    auto data = fs.readPrefix(path, static_cast<std::size_t>(*size));
    if (!data)
        return std::nullopt;
    return FileContent{true, std::move(*data)};
}

// Loads every file of the kind; reports the first that cannot be read.
bool loadKind(const KindLayout& layout, quiz::FileSystem& fs, const std::string& dir,
              std::vector<FileContent>& contents, std::ostream& err) {
    contents.clear();
    for (const QuestionFile& f : layout.files) {
        const std::string path = inDir(dir, f.path);
        auto content = loadFile(fs, path);
        if (!content) {
            err << "quiztool: cannot read " << path << '\n';
            return false;
        }
        contents.push_back(std::move(*content));
    }
    return true;
}

std::uint64_t offsetOf(long long n, std::size_t length) {
    return static_cast<std::uint64_t>(n - 1) * length;
}

// Question n as the files hold it; bytes past a file's end read as zero.
QuestionRecords recordsAt(const KindLayout& layout, const std::vector<FileContent>& contents,
                          long long n) {
    QuestionRecords records = emptyRecords(layout);
    for (std::size_t f = 0; f < layout.files.size(); ++f) {
        const std::string& bytes = contents[f].bytes;
        const std::uint64_t offset = offsetOf(n, layout.files[f].length);
        if (offset >= bytes.size())
            continue;
        const std::size_t take = std::min<std::size_t>(
            records[f].size(), bytes.size() - static_cast<std::size_t>(offset));
        std::memcpy(records[f].data(), bytes.data() + offset, take);
    }
    return records;
}

// Puts question n into the file images; a shorter file is first extended with zeros, as a
// record write does.
void putRecords(const KindLayout& layout, std::vector<FileContent>& contents, long long n,
                const QuestionRecords& records) {
    for (std::size_t f = 0; f < layout.files.size(); ++f) {
        std::string& bytes = contents[f].bytes;
        const std::size_t length = layout.files[f].length;
        const auto offset = static_cast<std::size_t>(offsetOf(n, length));
        if (bytes.size() < offset + length)
            bytes.resize(offset + length, '\0');
        std::memcpy(bytes.data() + offset, records[f].data(), length);
    }
}

long long recordCount(const KindLayout& layout, const std::vector<FileContent>& contents) {
    const std::size_t length = layout.files[0].length;
    return static_cast<long long>((contents[0].bytes.size() + length - 1) / length);
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ",") + n;
    return out;
}

int exportQuiz(const Invocation& inv, quiz::FileSystem& fs, std::ostream& out, std::ostream& err) {
    const KindLayout& layout = layoutOf(inv.program);
    std::vector<FileContent> contents;
    if (!loadKind(layout, fs, inv.dir, contents, err))
        return kExitDataError;
    std::string csv = csvRow(layout.columnNames());
    const long long records = recordCount(layout, contents);
    for (long long n = 1; n <= records; ++n) {
        const QuestionRecords question = recordsAt(layout, contents, n);
        if (!isPresent(layout, question))
            continue;
        std::vector<std::string> row;
        for (const Column& column : layout.columns) {
            std::string warning;
            row.push_back(readCell(column, question, n, &warning));
            if (!warning.empty())
                err << "quiztool: " << inDir(inv.dir, layout.files[column.file].path)
                    << ": question " << n << ": " << warning << '\n';
        }
        csv += csvRow(row);
    }
    out << csv;
    return kExitOk;
}

// One row that passed every check.
struct ImportRow {
    long long number;
    std::vector<std::string> cells;
};

int importQuiz(const Invocation& inv, quiz::FileSystem& fs, std::ostream& out, std::ostream& err) {
    const KindLayout& layout = layoutOf(inv.program);
    const std::string& file = inv.csvPath;
    const auto csv = loadFile(fs, file);
    if (!csv || !csv->exists) {
        err << "quiztool: cannot read " << file << '\n';
        return kExitDataError;
    }
    const std::vector<CsvRow> rows = parseCsv(csv->bytes);
    const std::vector<std::string> names = layout.columnNames();
    if (rows.empty() || !rows[0].error.empty() || rows[0].fields != names) {
        err << file << ':' << (rows.empty() ? 1 : rows[0].line)
            << ": the header row must be exactly: " << joined(names) << '\n';
        return kExitDataError;
    }

    std::vector<ImportRow> accepted;
    std::map<long long, std::size_t> lineOfNumber;
    std::size_t failing = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        std::vector<std::string> problems;
        if (!row.error.empty()) {
            problems.push_back(row.error);
        } else if (row.fields.size() != names.size()) {
            problems.push_back("expected " + std::to_string(names.size()) + " fields, found " +
                               std::to_string(row.fields.size()));
        } else {
            for (std::size_t c = 0; c < layout.columns.size(); ++c)
                if (auto problem = checkCell(layout.columns[c], row.fields[c]))
                    problems.push_back(std::move(*problem));
        }
        long long number = 0;
        if (row.error.empty() && !row.fields.empty())
            if (const auto n = wholeNumber(row.fields[0]);
                n && *n >= kFirstQuestion && *n <= kLastQuestion) {
                number = *n;
                const auto [it, fresh] = lineOfNumber.emplace(number, row.line);
                if (!fresh)
                    problems.push_back("number " + std::to_string(number) +
                                       " was already given on line " + std::to_string(it->second));
            }
        for (const std::string& p : problems)
            err << file << ':' << row.line << ": " << p << '\n';
        if (!problems.empty())
            ++failing;
        else
            accepted.push_back({number, row.fields});
    }
    if (failing > 0) {
        err << "quiztool: " << file << ": " << failing
            << (failing == 1 ? " row fails" : " rows fail") << " the checks; nothing was written\n";
        return kExitDataError;
    }

    std::vector<FileContent> before;
    if (!loadKind(layout, fs, inv.dir, before, err))
        return kExitDataError;
    std::vector<FileContent> after = before;
    for (const ImportRow& row : accepted) {
        QuestionRecords records = emptyRecords(layout);
        for (std::size_t c = 0; c < layout.columns.size(); ++c)
            storeCell(layout.columns[c], records, row.cells[c]);
        putRecords(layout, after, row.number, records);
    }
    if (!accepted.empty()) {
        for (std::size_t f = 0; f < layout.files.size(); ++f) {
            const std::string path = inDir(inv.dir, layout.files[f].path);
            if (fs.replace(path, after[f].bytes))
                continue;
            // Put back the files already written, so that the quiz stays as it was.
            bool restored = true;
            for (std::size_t g = 0; g < f; ++g)
                restored =
                    fs.replace(inDir(inv.dir, layout.files[g].path), before[g].bytes) && restored;
            err << "quiztool: cannot write " << path
                << (f == 0     ? "; nothing was written"
                    : restored ? "; the files written before it were put back"
                               : "; the files written before it could not be put back either")
                << '\n';
            return kExitDataError;
        }
    }
    out << "imported " << accepted.size() << (accepted.size() == 1 ? " question" : " questions")
        << '\n';
    return kExitOk;
}

int showQuestion(const Invocation& inv, quiz::FileSystem& fs, std::ostream& out,
                 std::ostream& err) {
    const KindLayout& layout = layoutOf(inv.program);
    std::vector<FileContent> contents;
    if (!loadKind(layout, fs, inv.dir, contents, err))
        return kExitDataError;
    const QuestionRecords question = recordsAt(layout, contents, inv.number);
    for (const Column& column : layout.columns) {
        std::string warning;
        out << column.name << ": " << readCell(column, question, inv.number, &warning) << '\n';
        if (!warning.empty())
            err << "quiztool: " << inDir(inv.dir, layout.files[column.file].path) << ": question "
                << inv.number << ": " << warning << '\n';
    }
    if (!isPresent(layout, question))
        err << "quiztool: note: question " << inv.number
            << " is not present (its question is empty)\n";
    return kExitOk;
}

void printHeader(const quiz::QuizHeader& header, std::ostream& out) {
    out << "count: " << header.count() << '\n'
        << "name: " << trimTrailingBlanks(header.name()) << '\n';
}

int header(const Invocation& inv, quiz::FileSystem& fs, std::ostream& out, std::ostream& err) {
    const std::string path = inDir(inv.dir, quiz::programFiles(inv.program).header);
    quiz::QuizHeader header; // a missing file reads as count 0 and no name
    if (fs.fileSize(path) && !quiz::readHeader(fs, path, header)) {
        err << "quiztool: cannot read " << path << '\n';
        return kExitDataError;
    }
    if (!inv.count && !inv.name) {
        printHeader(header, out);
        return kExitOk;
    }

    std::int16_t count = header.count();
    if (inv.count) {
        const std::string& text = *inv.count;
        if (!isValidUtf8(text) || !quiz::isPlainNumber(text)) {
            err << "quiztool: --count must be a number\n";
            return kExitDataError;
        }
        if (quiz::leadingNumber(text) > static_cast<double>(kLastQuestion)) {
            err << "quiztool: --count " << text << " is too large: a quiz holds at most "
                << kLastQuestion << " questions\n";
            return kExitDataError;
        }
        count = quiz::toInt16(quiz::boxNumber(text));
    }
    if (inv.name) {
        const std::string& name = *inv.name;
        if (!isValidUtf8(name)) {
            err << "quiztool: --name is not valid UTF-8\n";
            return kExitDataError;
        }
        if (const auto bad = firstUnholdable(name)) {
            err << "quiztool: --name: " << *bad << " cannot be stored in code page 932\n";
            return kExitDataError;
        }
        if (const std::size_t bytes = quiz::cp932Length(name); bytes > kHeaderNameBytes) {
            err << "quiztool: --name takes " << bytes << " bytes in code page 932; at most "
                << kHeaderNameBytes << " fit\n";
            return kExitDataError;
        }
    }

    bool written = false;
    if (inv.name) {
        written = quiz::writeHeader(fs, path, header, count, *inv.name);
    } else {
        // The name is not given: its stored bytes stay exactly as they are.
        header.setCount(count);
        written = quiz::writeRecord(fs, path, 1, header);
    }
    if (!written) {
        err << "quiztool: cannot write " << path << '\n';
        return kExitDataError;
    }
    printHeader(header, out);
    return kExitOk;
}

bool takesValue(const std::string& option) {
    return option == "--dir" || option == "--count" || option == "--name";
}

} // namespace

std::string helpText() {
    std::string columns;
    for (const quiz::ProgramId id :
         {quiz::ProgramId::Torema, quiz::ProgramId::Sorena, quiz::ProgramId::Nobuta}) {
        std::string name(quiz::programName(id));
        name.resize(8, ' ');
        columns += "  " + name + joined(layoutOf(id).columnNames()) + "\n";
    }
    return "Usage: quiztool [--dir D] COMMAND KIND [ARGUMENTS]\n"
           "\n"
           "Reads and writes the quiz files of the quiz kit for quiz authors. KIND is torema\n"
           "(free answer), sorena (true/false, ○/×) or nobuta (multiple choice) and picks that\n"
           "program's files in the folder D, or in the current folder without --dir.\n"
           "\n"
           "Commands:\n"
           "  export KIND       Write the present questions as UTF-8 CSV to standard output:\n"
           "                    a header row, then one row per question in number order.\n"
           "                    Missing files read as an empty quiz; nothing is created.\n"
           "  import KIND FILE  Read questions from the CSV FILE (the format export writes; a\n"
           "                    UTF-8 byte order mark and LF-only line ends are accepted) and\n"
           "                    write them at their numbers. Every row is checked first, as\n"
           "                    the question editor checks it, and for text that does not fit\n"
           "                    its field in code page 932. If any row fails, nothing is\n"
           "                    written and each problem is reported as FILE:LINE: reason.\n"
           "                    The quiz header is not changed: register it with 'header'.\n"
           "  header KIND       Print the question count and the quiz name.\n"
           "  header KIND --count N --name TEXT\n"
           "                    Register the count and/or the name (either option may be left\n"
           "                    out; what is not given keeps its stored value).\n"
           "  show KIND N       Print question N, one 'field: value' line per column.\n"
           "  help              Print this help.\n"
           "\n"
           "Options (they may stand anywhere on the line):\n"
           "  --dir D           The folder that holds the quiz files.\n"
           "  --count N         header: the number of questions, a number up to 1000 (no lower\n"
           "                    bound); a fraction is rounded, a half to the even neighbour.\n"
           "  --name TEXT       header: the quiz name, at most 30 bytes in code page 932\n"
           "                    (15 full-width characters).\n"
           "  -h, --help        Print this help.\n"
           "\n"
           "CSV columns (the header row must be exactly these):\n" +
           columns +
           "\n"
           "Import checks: number is a whole number from 1 to 1000, each at most once; the\n"
           "question may not be empty. Limits in characters (a line break counts two):\n"
           "  torema  question 75, answer1 25, picture 50\n"
           "  sorena  question 50, explanation 50, picture 20; answer is ○ or ×\n"
           "  nobuta  question 50, explanation 50, choice1-3 15 each, picture 20;\n"
           "          correct is 1, 2 or 3\n"
           "Every text must be valid UTF-8, hold only characters of code page 932 and fit its\n"
           "field in bytes.\n"
           "\n"
           "Exit status: 0 success, 1 a file or data error, 2 a usage error.\n";
}

ParsedArguments parseArguments(const std::vector<std::string>& args) {
    Invocation inv;
    std::vector<std::string> positional;
    std::optional<std::string> dir;
    bool help = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            help = true;
            continue;
        }
        std::string option = arg;
        std::optional<std::string> value;
        if (const auto eq = arg.find('='); eq != std::string::npos && arg.starts_with("--")) {
            option = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        if (!takesValue(option))
            return {std::nullopt, "unknown option " + option};
        if (!value) {
            if (i + 1 >= args.size())
                return {std::nullopt, option + " needs a value"};
            value = args[++i];
        }
        std::optional<std::string>& slot = option == "--dir"     ? dir
                                           : option == "--count" ? inv.count
                                                                 : inv.name;
        if (slot)
            return {std::nullopt, option + " is given twice"};
        slot = std::move(*value);
    }
    if (help || (!positional.empty() && positional[0] == "help")) {
        inv.command = Command::Help;
        return {inv, {}};
    }
    if (positional.empty())
        return {std::nullopt, "no command given"};

    const std::string& command = positional[0];
    std::size_t extra = 0; // positional arguments after KIND
    if (command == "export") {
        inv.command = Command::Export;
    } else if (command == "import") {
        inv.command = Command::Import;
        extra = 1;
    } else if (command == "header") {
        inv.command = Command::Header;
    } else if (command == "show") {
        inv.command = Command::Show;
        extra = 1;
    } else {
        return {std::nullopt, "unknown command '" + command + "'"};
    }
    if (positional.size() < 2)
        return {std::nullopt, command + " needs a kind: " + kKinds};
    const auto program = quiz::programByName(positional[1]);
    if (!program)
        return {std::nullopt, "unknown kind '" + positional[1] + "' (" + kKinds + ")"};
    inv.program = *program;
    if (positional.size() < 2 + extra)
        return {std::nullopt, command == "import" ? "import needs the CSV file to read"
                                                  : "show needs a question number"};
    if (positional.size() > 2 + extra)
        return {std::nullopt,
                "too many arguments for " + command + ": '" + positional[2 + extra] + "'"};
    if (inv.command != Command::Header && (inv.count || inv.name))
        return {std::nullopt,
                std::string(inv.count ? "--count" : "--name") + " belongs to the header command"};
    if (inv.command == Command::Import)
        inv.csvPath = positional[2];
    if (inv.command == Command::Show) {
        const auto n = wholeNumber(positional[2]);
        if (!n || *n < 1 || *n > 32767)
            return {std::nullopt,
                    "the question number must be a whole number from 1 to 32767, not '" +
                        positional[2] + "'"};
        inv.number = *n;
    }
    if (dir) {
        if (dir->empty())
            return {std::nullopt, "--dir needs a folder"};
        inv.dir = *dir;
    }
    return {inv, {}};
}

int execute(const Invocation& inv, quiz::FileSystem& fs, std::ostream& out, std::ostream& err) {
    switch (inv.command) {
    case Command::Help:
        out << helpText();
        return kExitOk;
    case Command::Export:
        return exportQuiz(inv, fs, out, err);
    case Command::Import:
        return importQuiz(inv, fs, out, err);
    case Command::Header:
        return header(inv, fs, out, err);
    case Command::Show:
        return showQuestion(inv, fs, out, err);
    }
    return kExitUsageError;
}

int run(const std::vector<std::string>& args, quiz::FileSystem& fs, std::ostream& out,
        std::ostream& err) {
    const ParsedArguments parsed = parseArguments(args);
    if (!parsed.invocation) {
        err << "quiztool: " << parsed.error << " (see 'quiztool --help')\n";
        return kExitUsageError;
    }
    return execute(*parsed.invocation, fs, out, err);
}

} // namespace quiztool
