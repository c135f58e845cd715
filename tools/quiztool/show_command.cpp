// quiztool show: one question, one "field: value" line per column, each value as a terminal
// shows it safely (terminalText).

#include "tools/quiztool/command_messages.hpp"
#include "tools/quiztool/commands.hpp"
#include "tools/quiztool/messages.hpp"
#include "tools/quiztool/question_source.hpp"
#include "tools/quiztool/terminal_text.hpp"

namespace quiztool {

// Prints every column of the layout, even for an absent question, which only adds a note at the
// end. A cell that warns still prints its value line, with the warning on `err`. The exit is
// kExitDataError only when the source cannot be opened.
int showQuestion(const Invocation& inv, quiz::FileSystem& fs, std::ostream& out,
                 std::ostream& err) {
    const KindLayout& layout = layoutOf(inv.program);
    QuestionSource source(layout, fs, inv.dir);
    if (!source.open(err))
        return kExitDataError;
    QuestionRecords question;
    source.read(inv.number, question);
    for (const Column& column : layout.columns) {
        std::string warning;
        out << column.label() << ": "
            << terminalText(readCell(column, question, inv.number, &warning)) << '\n';
        if (!warning.empty())
            warnAbout(source, column, inv.number, warning, err);
    }
    if (!isPresent(layout, question))
        err << fill(tr("quiztool: note: question {1} is not present (its question is empty)"),
                    {std::to_string(inv.number)})
            << '\n';
    return kExitOk;
}

} // namespace quiztool
