// quiztool show: one question, one "field: value" line per column.

#include "tools/quiztool/command_messages.hpp"
#include "tools/quiztool/commands.hpp"
#include "tools/quiztool/messages.hpp"
#include "tools/quiztool/question_source.hpp"

namespace quiztool {

int showQuestion(const Invocation& inv, quiz::FileSystem& fs, std::ostream& out,
                 std::ostream& err) {
    const KindLayout& layout = layoutOf(inv.program);
    QuestionSource source(layout, fs, inv.dir);
    source.open();
    QuestionRecords question;
    if (!source.read(inv.number, question, err))
        return kExitDataError;
    for (const Column& column : layout.columns) {
        std::string warning;
        out << column.label() << ": " << readCell(column, question, inv.number, &warning) << '\n';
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
