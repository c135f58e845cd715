#include "tools/quiztool/command_messages.hpp"

#include "tools/quiztool/messages.hpp"

namespace quiztool {

std::string notWrittenMessage(const quiz::WriteOutcome& outcome, const std::string& failed) {
    switch (outcome.status) {
    case quiz::WriteStatus::Busy:
        return fill(tr("quiztool: another program is storing into the folder ({1} is locked); "
                       "nothing was written, try again in a moment"),
                    {outcome.path});
    case quiz::WriteStatus::Linked:
        return fill(tr("quiztool: {1} is a symbolic link; nothing is written through a link, "
                       "and nothing was written"),
                    {outcome.path});
    case quiz::WriteStatus::JournalStuck:
        return fill(tr("quiztool: {1}, the journal of an interrupted store, cannot be settled "
                       "(it is a link, or cannot be read or removed); nothing was written"),
                    {outcome.path});
    case quiz::WriteStatus::Written:
    case quiz::WriteStatus::Failed:
        break;
    }
    return failed;
}

void warnAbout(const QuestionSource& source, const Column& column, long long n,
               const std::string& warning, std::ostream& err) {
    err << fill(tr("quiztool: {1}: question {2}: {3}"),
                {source.pathOf(column.file()), std::to_string(n), warning})
        << '\n';
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ",") + n;
    return out;
}

} // namespace quiztool
