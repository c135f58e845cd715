/*
 * Reads quiztool's command line in one pass and turns it into an Invocation or a usage error. The
 * loop sorts each argument into a flag, a valued option held in its own optional slot, or a
 * positional word. The checks that follow settle the command and the kind, then test how the
 * options fit together. They run in a fixed order: exportOptions sets the output path that
 * printOptions then requires, and readPageOptions sees the format exportOptions settled. The first
 * problem found is returned at once as a ParsedArguments with no invocation.
 */
#include "tools/quiztool/arguments.hpp"

#include "core/records/cp932.hpp"
#include "tools/quiztool/columns.hpp"
#include "tools/quiztool/messages.hpp"

#include <charconv>

namespace quiztool {
namespace {

// The list of kinds used in the usage errors; it is passed through tr where it is used, so each
// message shows it translated.
constexpr const char* kKinds = N_("torema, sorena or nobuta");

// A numeric option's value, read as the editor's number boxes take one: half-width digits and
// nothing else (no sign, blank, point or full-width digit), from `low` to `high`. Every number
// quiztool takes on its command line is read here, so that all of them refuse alike.
std::optional<std::uint64_t> numberFrom(std::string_view text, std::uint64_t low,
                                        std::uint64_t high) {
    // Leading zeros pass, so "007" reads as 7; "", "+7", " 7", "7.0" and "-1" are all refused by
    // the digit test below.
    std::uint64_t value = 0;
    // The digit test comes first so that from_chars never meets anything but digits, whatever it
    // would or would not accept on its own.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // A run of digits too large for 64 bits makes from_chars report an error, so it is refused
    // like any other out-of-range value.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check cannot fail after the digit test, but it keeps the whole text as the number;
    // the range test is inclusive at both ends.
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// The usage error of a numeric option whose value is not a number of its range.
std::string numberProblem(std::string_view what, std::string_view text, std::uint64_t low,
                          std::uint64_t high) {
    // The numbers in the message come from the same bounds that numberFrom was given, so the
    // message and the check cannot disagree.
    return fill(tr("{1} must be a whole number from {2} to {3} in half-width digits, not {4}"),
                {what, std::to_string(low), std::to_string(high), quotedText(text)});
}

// Every option listed here needs a matching arm in the slot chain of parseArguments; any listed
// option without one would land in the output slot.
bool takesValue(const std::string& option) {
    return option == "--dir" || option == "--count" || option == "--name" ||
           option == "--ask-name" || option == "--encoding" || option == "--format" ||
           option == "--output" || option == "-o" || option == "--shuffle" || option == "--paper" ||
           option == "--answer-time" || option == "--judging" || option == "--show-answer";
}

// Checks and takes the options of export and import; the problem when they do not fit.
std::optional<std::string> exportOptions(Invocation& inv,
                                         const std::optional<std::string>& encoding,
                                         const std::optional<std::string>& format,
                                         const std::optional<std::string>& output) {
    // export, import and print each share some of these options, so every one is checked against
    // the command it belongs to.
    const bool exporting = inv.command == Command::Export;
    // --output also belongs to print, for its PDF. When several misplaced options are given, the
    // message names --bom first, then --format, then --output.
    if (!exporting && (inv.byteOrderMark || format || (output && inv.command != Command::Print)))
        return fill(tr("{1} belongs to the export command"), {inv.byteOrderMark ? "--bom"
                                                              : format          ? "--format"
                                                                                : "--output"});
    // Only the presence of --encoding is tested here, so even an explicit utf-8 counts as given
    // when the Html check below runs.
    if (encoding) {
        if (!exporting && inv.command != Command::Import)
            return tr("--encoding belongs to the export and import commands");
        const auto e = encodingByName(*encoding);
        if (!e)
            return fill(tr("unknown encoding '{1}' (utf-8 or cp932)"), {*encoding});
        inv.encoding = *e;
    }
    // "csv" leaves the default format as it is; any other name not listed is refused.
    if (format) {
        if (*format == "gift")
            inv.format = ExportFormat::Gift;
        else if (*format == "moodle-xml")
            inv.format = ExportFormat::MoodleXml;
        else if (*format == "html")
            inv.format = ExportFormat::Html;
        else if (*format != "csv")
            return fill(tr("unknown format '{1}' (csv, gift, moodle-xml or html)"), {*format});
    }
    // Html with any --encoding returns here, so the cp932 check below only meets Csv, Gift or
    // MoodleXml. Its last arm is therefore MoodleXml.
    if (inv.format == ExportFormat::Html && (inv.byteOrderMark || encoding))
        return tr("--bom and --encoding are for CSV; the web page is written in UTF-8");
    // Import may read cp932 freely; only an export is held to CSV without a byte order mark.
    if (inv.encoding == Encoding::Cp932 && exporting &&
        (inv.byteOrderMark || inv.format != ExportFormat::Csv))
        return inv.byteOrderMark ? tr("--bom is for UTF-8, not --encoding cp932")
               : inv.format == ExportFormat::Gift
                   ? tr("GIFT is written in UTF-8, not --encoding cp932")
                   : tr("Moodle XML is written in UTF-8, not "
                        "--encoding cp932");
    // GIFT's readers take a byte order mark for text before the first question.
    if (inv.byteOrderMark && inv.format == ExportFormat::Gift)
        return tr("--bom is for CSV; GIFT is written without a byte order mark");
    if (inv.byteOrderMark && inv.format == ExportFormat::MoodleXml)
        return tr("--bom is for CSV; Moodle XML is written without a byte order mark");
    // An empty name comes from "--output=" or from an empty next argument; both are refused rather
    // than meaning standard output.
    if (output) {
        if (output->empty())
            return tr("--output needs a file name");
        inv.outputPath = *output;
    }
    return std::nullopt;
}

// Checks and takes the options of print; the problem when they do not fit.
std::optional<std::string> printOptions(Invocation& inv, bool answers,
                                        const std::optional<std::string>& shuffle,
                                        const std::optional<std::string>& paper) {
    // For any other command, print's options only need to be absent. Nothing is stored, and the
    // output path is left for exportOptions to judge.
    if (inv.command != Command::Print) {
        if (answers || shuffle || paper)
            return fill(tr("{1} belongs to the print command"), {answers   ? "--answers"
                                                                 : shuffle ? "--shuffle"
                                                                           : "--paper"});
        return std::nullopt;
    }
    inv.answerKey = answers;
    // This relies on exportOptions having run first and taken -o/--output into outputPath.
    if (inv.outputPath.empty())
        return tr("print needs -o FILE, the PDF to write");
    if (paper) {
        const auto p = paperByName(*paper);
        if (!p)
            return fill(tr("unknown paper '{1}' (a4, b5 or letter)"), {*paper});
        inv.paper = *p;
    }
    // The paper is checked before the shuffle, so a bad --paper is reported even when --shuffle is
    // also wrong.
    if (shuffle) {
        if (inv.program != quiz::ProgramId::Nobuta)
            return tr("--shuffle orders the choices of nobuta's questions");
        // The seed's range is the whole of uint32_t, so the cast below keeps every value that
        // passes.
        const auto seed = numberFrom(*shuffle, 0, UINT32_MAX);
        if (!seed)
            return numberProblem("--shuffle", *shuffle, 0, UINT32_MAX);
        inv.shuffleSeed = static_cast<std::uint32_t>(*seed);
    }
    return std::nullopt;
}

} // namespace

// --count is only checked for its form here; it stays as text in the Invocation.
std::optional<std::string> headerOptionProblem(const Invocation& inv) {
    if (inv.count) {
        if (!numberFrom(*inv.count, 0, kLastQuestion))
            return numberProblem("--count", *inv.count, 0, kLastQuestion);
    }
    // The name checks run in order: encoding, control characters, whether code page 932 can hold
    // it, then its length. Each later check can rely on the ones before it.
    if (inv.name) {
        const std::string& name = *inv.name;
        if (!isValidUtf8(name))
            return tr("--name is not valid UTF-8");
        // The editor's name box has one line.
        if (auto problem = controlCharacterProblem("--name", name, false))
            return problem;
        if (const auto bad = firstUnholdable(name))
            return fill(tr("--name: {1} cannot be stored in code page 932"), {*bad});
        // The length is measured in code page 932 bytes, where a full-width character takes two.
        // For example, three full-width and two half-width characters take 8 bytes.
        if (const std::size_t bytes = quiz::cp932Length(name); bytes > kHeaderNameBytes)
            return fill(tr("--name does not fit: a quiz name holds {1} full-width or {2} "
                           "half-width characters; this one takes the room of {3} half-width "
                           "ones"),
                        {std::to_string(kHeaderNameBytes / 2), std::to_string(kHeaderNameBytes),
                         std::to_string(bytes)});
    }
    return std::nullopt;
}

ParsedArguments parseArguments(const std::vector<std::string>& args) {
    Invocation inv;
    std::vector<std::string> positional;
    std::optional<std::string> dir;
    std::optional<std::string> encoding;
    std::optional<std::string> format;
    std::optional<std::string> output;
    std::optional<std::string> shuffle;
    std::optional<std::string> paper;
    std::optional<std::string> answerTime;
    std::optional<std::string> judging;
    std::optional<std::string> showAnswer;
    bool lock = false;
    bool answers = false;
    bool help = false;
    bool version = false;
    bool enable = false;
    bool byQuestion = false;
    std::optional<std::string> askName;
    bool csv = false;
    bool optionsEnded = false;
    // Unknown or incomplete options end parsing at once, even when --help is also given.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" counts as positional, so it can name standard input for import. After "--",
        // every argument is positional.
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
        if (arg == "--version") {
            version = true;
            continue;
        }
        if (arg == "--bom") {
            inv.byteOrderMark = true;
            continue;
        }
        if (arg == "--answers") {
            answers = true;
            continue;
        }
        if (arg == "--lock") {
            lock = true;
            continue;
        }
        // One branch sets whichever of the three results flags was named; how they combine is
        // checked after the loop.
        if (arg == "--enable" || arg == "--csv" || arg == "--by-question") {
            (arg == "--enable" ? enable : arg == "--csv" ? csv : byQuestion) = true;
            continue;
        }
        std::string option = arg;
        std::optional<std::string> value;
        // The "=" form works only for long options. "-o=x" is taken whole as an option name and
        // refused as unknown, while "--name=" gives an empty value.
        if (const auto eq = arg.find('='); eq != std::string::npos && arg.starts_with("--")) {
            option = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        if (!takesValue(option))
            return {std::nullopt, fill(tr("unknown option {1}"), {option})};
        // The next argument is taken as the value even when it starts with '-'. For example,
        // "--name -x" names the quiz "-x".
        if (!value) {
            if (i + 1 >= args.size())
                return {std::nullopt, fill(tr("{1} needs a value"), {option})};
            value = args[++i];
        }
        // The last arm catches both --output and -o, so the two spellings share one slot.
        std::optional<std::string>& slot = option == "--ask-name"      ? askName
                                           : option == "--dir"         ? dir
                                           : option == "--count"       ? inv.count
                                           : option == "--name"        ? inv.name
                                           : option == "--encoding"    ? encoding
                                           : option == "--format"      ? format
                                           : option == "--shuffle"     ? shuffle
                                           : option == "--paper"       ? paper
                                           : option == "--answer-time" ? answerTime
                                           : option == "--judging"     ? judging
                                           : option == "--show-answer" ? showAnswer
                                                                       : output;
        // A second use of the same slot is refused, including "-o a --output b"; the message names
        // the spelling given second.
        if (slot)
            return {std::nullopt, fill(tr("{1} is given twice"), {option})};
        slot = std::move(*value);
    }
    // Help and version return before the command is read, so any further words are ignored; help
    // wins over version.
    if (help || (!positional.empty() && positional[0] == "help")) {
        inv.command = Command::Help;
        return {inv, {}};
    }
    if (version) {
        inv.command = Command::Version;
        return {inv, {}};
    }
    if (positional.empty())
        return {std::nullopt, tr("no command given")};

    const std::string& command = positional[0];
    // With extra at 1, import and show need exactly one more word after the kind, which later
    // becomes positional[2].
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
    } else if (command == "results") {
        inv.command = Command::Results;
    } else if (command == "print") {
        inv.command = Command::Print;
    } else {
        return {std::nullopt, fill(tr("unknown command '{1}'"), {command})};
    }
    if (positional.size() < 2)
        return {std::nullopt, fill(tr("{1} needs a kind: {2}"), {command, tr(kKinds)})};
    const auto program = quiz::programByName(positional[1]);
    if (!program)
        return {std::nullopt, fill(tr("unknown kind '{1}' ({2})"), {positional[1], tr(kKinds)})};
    inv.program = *program;
    // Only import and show can reach this, since for the others extra is 0 and the size is at
    // least 2 here.
    if (positional.size() < 2 + extra)
        return {std::nullopt, command == "import" ? tr("import needs the CSV file to read")
                                                  : tr("show needs a question number")};
    if (positional.size() > 2 + extra)
        return {std::nullopt,
                fill(tr("too many arguments for {1}: '{2}'"), {command, positional[2 + extra]})};
    if (inv.command != Command::Header && (inv.count || inv.name))
        return {std::nullopt,
                fill(tr("{1} belongs to the header command"), {inv.count ? "--count" : "--name"})};
    if (inv.command != Command::Results && (enable || csv || byQuestion))
        return {std::nullopt,
                fill(tr("{1} belongs to the results command"), {enable ? "--enable"
                                                                : csv  ? "--csv"
                                                                       : "--by-question"})};
    if (enable && (csv || byQuestion))
        return {std::nullopt, fill(tr("{1} and {2} cannot be given together"),
                                   {"--enable", csv ? "--csv" : "--by-question"})};
    // --by-question with --csv gives ByQuestionCsv; with none of the three flags the action is
    // Summary.
    inv.results = enable       ? ResultsAction::Enable
                  : byQuestion ? (csv ? ResultsAction::ByQuestionCsv : ResultsAction::ByQuestion)
                  : csv        ? ResultsAction::Csv
                               : ResultsAction::Summary;
    // --ask-name replaces the results action set above, and may not be combined with any of the
    // three results flags.
    if (askName) {
        if (inv.command != Command::Results)
            return {std::nullopt, fill(tr("{1} belongs to the results command"), {"--ask-name"})};
        if (enable || csv || byQuestion)
            return {std::nullopt, fill(tr("{1} and {2} cannot be given together"),
                                       {"--ask-name", enable ? "--enable"
                                                      : csv  ? "--csv"
                                                             : "--by-question"})};
        if (*askName != "on" && *askName != "off")
            return {std::nullopt, fill(tr("--ask-name takes on or off, not '{1}'"), {*askName})};
        inv.results = *askName == "on" ? ResultsAction::AskNameOn : ResultsAction::AskNameOff;
    }
    if (auto problem = exportOptions(inv, encoding, format, output))
        return {std::nullopt, std::move(*problem)};
    // This runs after exportOptions, so the Html test sees the format that --format settled.
    if (auto problem = readPageOptions(inv.page, inv.format == ExportFormat::Html, inv.program,
                                       answerTime, judging, showAnswer, lock))
        return {std::nullopt, std::move(*problem)};
    if (auto problem = printOptions(inv, answers, shuffle, paper))
        return {std::nullopt, std::move(*problem)};
    if (auto problem = headerOptionProblem(inv))
        return {std::nullopt, std::move(*problem)};
    // positional[2] exists here because import has extra set to 1 and the count was checked above.
    if (inv.command == Command::Import)
        inv.csvPath = positional[2];
    // Unlike --count, the question number starts at kFirstQuestion rather than 0.
    if (inv.command == Command::Show) {
        // No question lies past the quiz's limit: export stops there too.
        const auto n = numberFrom(positional[2], kFirstQuestion, kLastQuestion);
        if (!n)
            return {std::nullopt, numberProblem(tr("the question number"), positional[2],
                                                kFirstQuestion, kLastQuestion)};
        inv.number = static_cast<long long>(*n);
    }
    // --dir is checked last, and only for being empty; a missing --dir leaves dir empty, meaning
    // the current folder.
    if (dir) {
        if (dir->empty())
            return {std::nullopt, tr("--dir needs a folder")};
        inv.dir = *dir;
    }
    return {inv, {}};
}

// The newline is part of the returned line, so callers print it as it is.
std::string usageMessage(const std::string& error) {
    return fill(tr("quiztool: {1} (see 'quiztool --help')"), {error}) + "\n";
}

} // namespace quiztool
