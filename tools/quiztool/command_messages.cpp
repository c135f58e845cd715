/*
 * Builds the user-facing texts that several commands share. notWrittenMessage maps a write
 * outcome's status to a message naming the path involved, and leaves other statuses to the
 * caller's own message. warnAbout writes one line per cell warning, with the path of the file that
 * holds the column's field. joined builds a comma-separated list of names.
 */
#include "tools/quiztool/command_messages.hpp"

#include "tools/quiztool/messages.hpp"
#include "tools/quiztool/terminal_text.hpp"

namespace quiztool {

// Each lock or journal status gets its own message naming outcome.path. Written, Failed and any
// status not listed return `failed` unchanged.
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
    case quiz::WriteStatus::LockIsLink:
        return fill(tr("quiztool: the folder's lock file {1} is a symbolic link; nothing was "
                       "written (delete the link)"),
                    {outcome.path});
    case quiz::WriteStatus::LockNotAFile:
        return fill(tr("quiztool: {1}, the name of the folder's lock file, is taken by a folder "
                       "or another special file; nothing was written (delete or rename it)"),
                    {outcome.path});
    case quiz::WriteStatus::LockForbidden:
        return fill(tr("quiztool: the folder's lock file {1} may not be opened (it belongs to "
                       "another user, or its permissions forbid it); nothing was written (ask "
                       "its owner, or delete it)"),
                    {outcome.path});
    case quiz::WriteStatus::FolderUnwritable:
        return fill(tr("quiztool: the folder cannot be written, so its lock file {1} cannot be "
                       "made; nothing was written (check the folder's permissions)"),
                    {outcome.path});
    case quiz::WriteStatus::NoLocking:
        return fill(tr("quiztool: the disk that holds the folder's lock file {1} cannot lock "
                       "files, so no store there is safe; nothing was written (copy the quiz "
                       "to another disk)"),
                    {outcome.path});
    case quiz::WriteStatus::LockFailed:
        return fill(tr("quiztool: the folder's lock file {1} cannot be opened or made; nothing "
                       "was written (check the folder, its permissions and the free space)"),
                    {outcome.path});
    case quiz::WriteStatus::Written:
    case quiz::WriteStatus::Failed:
        break;
    }
    return failed;
}

void warnAbout(const QuestionSource& source, const Column& column, long long n,
               const std::string& warning, std::ostream& err) {
    // The path is that of the column's file: for the number column, which has no field, that is
    // file 0. The question number is printed plainly, while the path and the warning go through
    // terminalText.
    err << fill(tr("quiztool: {1}: question {2}: {3}"), {terminalText(source.pathOf(column.file())),
                                                         std::to_string(n), terminalText(warning)})
        << '\n';
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    // No comma goes before the first name, and an empty list gives "". For example, {"a", "b"}
    // gives "a,b". A comma inside a name is not escaped.
    for (const std::string& n : names)
        out += (out.empty() ? "" : ",") + n;
    return out;
}

} // namespace quiztool
