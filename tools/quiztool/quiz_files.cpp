/*
 * Reads the quiz folder's files for outputs through quiz::readQuizFolderFile and words every
 * refusal through leftOutReason. readQuizFile treats a missing file as an empty QuizFile and
 * reports any other refusal on err. pictureBytes reports every refusal, a missing picture
 * included, as a warning. quizName builds on readQuizFile, copying what it read into a QuizHeader.
 */
#include "tools/quiztool/quiz_files.hpp"

#include "core/records/box_text.hpp"
#include "core/records/folder_file.hpp"
#include "core/records/quiz_header.hpp"
#include "tools/quiztool/messages.hpp"
#include "tools/quiztool/question_source.hpp"
#include "tools/quiztool/terminal_text.hpp"

#include <algorithm>

namespace quiztool {

std::string leftOutReason(const quiz::FolderFile& file, std::uint64_t limit) {
    switch (file.state) {
    case quiz::FolderFileState::Read:
        break;
    case quiz::FolderFileState::Missing:
        return tr("it is not there");
    case quiz::FolderFileState::Link:
        return tr("it is a symbolic link or lies behind one, and links are never followed");
    case quiz::FolderFileState::NotRegular:
        return tr("it is not a regular file");
    case quiz::FolderFileState::TooLarge:
        // The limit is shown in whole MiB, rounded down: 3 MiB and 5 bytes shows as 3.
        return fill(tr("it is larger than {1} MiB"), {std::to_string(limit >> 20)});
    case quiz::FolderFileState::Unreadable:
        return tr("opening or reading it failed");
    case quiz::FolderFileState::OutsideFolder:
        return tr("its name leads outside the quiz folder");
    }
    // Read is no reason, and falls through to an empty text.
    return {};
}

std::optional<QuizFile> readQuizFile(quiz::FileSystem& fs, const std::string& dir,
                                     const std::string& name, std::uint64_t limit,
                                     std::ostream& err) {
    // OverLimit::Cut asks for a file past the limit to be cut to it; size still holds the whole
    // file's length.
    quiz::FolderFile file = quiz::readQuizFolderFile(fs, dir, name, limit, quiz::OverLimit::Cut);
    if (file.state == quiz::FolderFileState::Missing)
        return QuizFile{};
    if (!file.read()) {
        err << fill(tr("quiztool: cannot read {1}: {2}"),
                    {terminalText(inDir(dir, name)), leftOutReason(file, limit)})
            << '\n';
        return std::nullopt;
    }
    return QuizFile{true, std::move(file.bytes), file.size};
}

std::optional<std::string> quizName(quiz::ProgramId program, const std::string& dir,
                                    quiz::FileSystem& fs, std::ostream& err) {
    quiz::QuizHeader header;
    const auto file =
        readQuizFile(fs, dir, quiz::programFiles(program).header, header.bytes.size(), err);
    if (!file)
        return std::nullopt;
    std::copy(file->bytes.begin(), file->bytes.end(), header.bytes.begin());
    return quiz::trimBlanks(header.name());
}

std::optional<std::string> pictureBytes(quiz::FileSystem& fs, const std::string& dir,
                                        const std::string& name, std::string& warning,
                                        quiz::FolderFileState* state) {
    quiz::FolderFile file = quiz::readQuizFolderFile(fs, dir, name, quiz::kLargestPictureFile);
    // The state is reported whenever a pointer is given, a picture that was read included, so
    // callers can tell a missing picture from a refused one.
    if (state)
        *state = file.state;
    if (file.read())
        return std::move(file.bytes);
    warning = fill(tr("the picture {1} is left out: {2}"),
                   {terminalText(name), leftOutReason(file, quiz::kLargestPictureFile)});
    return std::nullopt;
}

} // namespace quiztool
