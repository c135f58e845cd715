// quiztool header: the quiz's question count and name, shown or registered.

#include "core/records/box_text.hpp"
#include "core/records/quiz_header.hpp"
#include "tools/quiztool/command_messages.hpp"
#include "tools/quiztool/commands.hpp"
#include "tools/quiztool/messages.hpp"
#include "tools/quiztool/question_source.hpp"
#include "tools/quiztool/terminal_text.hpp"

#include <cstdint>

namespace quiztool {
namespace {

void printHeader(const quiz::QuizHeader& header, std::ostream& out) {
    out << fill(tr("count: {1}"), {std::to_string(header.count())}) << '\n'
        << fill(tr("name: {1}"), {terminalText(trimTrailingBlanks(header.name()))}) << '\n';
}

} // namespace

int header(const Invocation& inv, quiz::FileSystem& fs, std::ostream& out, std::ostream& err) {
    if (const auto problem = headerOptionProblem(inv)) {
        err << usageMessage(*problem);
        return kExitUsageError;
    }
    const std::string path = inDir(inv.dir, quiz::programFiles(inv.program).header);
    quiz::QuizHeader header; // a missing file reads as count 0 and no name
    if (fs.fileSize(path) && !quiz::readHeader(fs, path, header)) {
        err << fill(tr("quiztool: cannot read {1}"), {path}) << '\n';
        return kExitDataError;
    }
    if (!inv.count && !inv.name) {
        printHeader(header, out);
        return kExitOk;
    }
    const std::int16_t count =
        inv.count ? quiz::toInt16(quiz::boxNumber(*inv.count)) : header.count();

    // A name not given keeps its stored bytes exactly as they are.
    const quiz::WriteOutcome written =
        quiz::writeHeader(fs, path, header, count,
                          inv.name ? std::optional<std::string_view>(*inv.name) : std::nullopt);
    if (!written) {
        err << notWrittenMessage(written, fill(tr("quiztool: cannot write {1}"), {path})) << '\n';
        return kExitDataError;
    }
    printHeader(header, out);
    return kExitOk;
}

} // namespace quiztool
