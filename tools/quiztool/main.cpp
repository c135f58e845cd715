// quiztool: the command-line companion for quiz authors (see `quiztool --help`).

#include "core/records/file_system.hpp"
#include "tools/quiztool/commands.hpp"
#include "tools/quiztool/messages.hpp"
#ifdef QUIZTOOL_PRINTS_PDF
#include "tools/quiztool/print_library.hpp"
#endif

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

int main(int argc, char** argv) {
    // Messages are set up before any text is produced, so every error below comes out in the
    // user's language.
    quiztool::setUpMessages();
#ifdef QUIZTOOL_PRINTS_PDF
    // Only builds with QUIZTOOL_PRINTS_PDF install a printer; without one, printWorksheet reports
    // that print is not available.
    quiztool::setWorksheetPrinter(&quiztool::drawWithPrintLibrary);
#endif
    const std::vector<std::string> args(argv + 1, argv + argc);
    const quiztool::ParsedArguments parsed = quiztool::parseArguments(args);
    if (!parsed.invocation) {
        std::cerr << quiztool::usageMessage(parsed.error);
        return quiztool::kExitUsageError;
    }
    const quiztool::Invocation& inv = *parsed.invocation;
    std::error_code ec;
    // An empty dir means the current folder and skips the check; ec keeps a failing check from
    // throwing, and the path then counts as not a folder.
    if (!inv.dir.empty() && !std::filesystem::is_directory(inv.dir, ec)) {
        std::cerr << quiztool::fill(quiztool::tr("quiztool: {1} is not a folder"), {inv.dir})
                  << '\n';
        return quiztool::kExitDataError;
    }
    int status = quiztool::execute(inv, quiz::diskFileSystem(), std::cin, std::cout, std::cerr);
    // Flushing first brings out a write error still held in the buffer.
    std::cout.flush();
    // A write failure replaces only a successful status, so an earlier error's exit code is kept.
    if (!std::cout && status == quiztool::kExitOk) {
        std::cerr << quiztool::tr("quiztool: cannot write to standard output") << '\n';
        status = quiztool::kExitDataError;
    }
    return status;
}
