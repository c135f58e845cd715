/*
 * Dispatches one parsed invocation to the function for its command and returns its exit status.
 * Before any command other than help or version, it settles what an interrupted write left in the
 * folder. run parses the arguments first, and on a usage error it prints the message and runs
 * nothing. The overloads without an input stream give the command an empty one.
 */
#include "tools/quiztool/commands.hpp"

#include "core/records/write_journal.hpp"
#include "tools/quiztool/columns.hpp"

#include <sstream>

namespace quiztool {

int execute(const Invocation& inv, quiz::FileSystem& fs, std::istream& in, std::ostream& out,
            std::ostream& err) {
    if (inv.command != Command::Help && inv.command != Command::Version) {
        // Settle what an interrupted write left in the folder before reading it.
        std::vector<std::string> files;
        // The list covers the kind's question files, then the header and settings files. The
        // outcome of recoverFolder is ignored, so the command runs even when recovery did not
        // settle everything.
        for (const QuestionFile& f : layoutOf(inv.program).files)
            files.emplace_back(f.path);
        files.push_back(quiz::programFiles(inv.program).header);
        files.push_back(quiz::programFiles(inv.program).settings);
        (void)quiz::recoverFolder(fs, inv.dir, files);
    }
    switch (inv.command) {
    case Command::Help:
        out << helpText();
        return kExitOk;
    case Command::Version:
        out << versionText();
        return kExitOk;
    case Command::Export:
        return exportQuiz(inv, fs, out, err);
    case Command::Import:
        return importQuiz(inv, fs, in, out, err);
    case Command::Header:
        return header(inv, fs, out, err);
    case Command::Show:
        return showQuestion(inv, fs, out, err);
    case Command::Results:
        return results(inv.results, inv.program, inv.dir, fs, out, err);
    case Command::Print:
        return printWorksheet(inv, fs, err);
    }
    // Every listed command returns inside the switch; only a Command value outside them reaches
    // this line.
    return kExitUsageError;
}

int execute(const Invocation& inv, quiz::FileSystem& fs, std::ostream& out, std::ostream& err) {
    std::istringstream none;
    // Here an import that reads standard input finds no data at all.
    return execute(inv, fs, none, out, err);
}

int run(const std::vector<std::string>& args, quiz::FileSystem& fs, std::istream& in,
        std::ostream& out, std::ostream& err) {
    const ParsedArguments parsed = parseArguments(args);
    // On a usage error nothing is executed, not even the folder recovery.
    if (!parsed.invocation) {
        err << usageMessage(parsed.error);
        return kExitUsageError;
    }
    return execute(*parsed.invocation, fs, in, out, err);
}

int run(const std::vector<std::string>& args, quiz::FileSystem& fs, std::ostream& out,
        std::ostream& err) {
    std::istringstream none;
    return run(args, fs, none, out, err);
}

} // namespace quiztool
