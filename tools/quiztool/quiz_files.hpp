#pragma once
// The quiz folder's files as the outputs that leave it read them (the web page, Moodle XML,
// worksheets, the exports): by the folder's rule (core/records/folder_file.hpp), so that
// nothing outside the folder, and nothing but a regular file in it, reaches an output, and
// with one wording for what is left out and why.

#include "core/records/file_system.hpp"
#include "core/records/program_files.hpp"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace quiztool {

// Why a file was not read, for a message ("it is a symbolic link, which is never followed").
std::string leftOutReason(const quiz::FolderFile& file, std::uint64_t limit);

// A quiz file of the folder (a question file, the header, the settings), its first `limit`
// bytes: exists=false when it is missing. Nothing, with the file and the reason on `err`, when
// it is there but may not be read.
struct QuizFile {
    bool exists = false;
    std::string bytes;
    std::uint64_t size = 0; // the whole file's
};
std::optional<QuizFile> readQuizFile(quiz::FileSystem& fs, const std::string& dir,
                                     const std::string& name, std::uint64_t limit,
                                     std::ostream& err);

// The quiz name from the program's header file without the blanks that fill its field; "" when
// there is no header file. Nothing, with the reason on `err`, when it may not be read.
std::optional<std::string> quizName(quiz::ProgramId program, const std::string& dir,
                                    quiz::FileSystem& fs, std::ostream& err);

// The picture a question names, for an output: its bytes, or nothing with `warning` set to
// what was left out and why (a missing picture too).
std::optional<std::string> pictureBytes(quiz::FileSystem& fs, const std::string& dir,
                                        const std::string& name, std::string& warning,
                                        quiz::FolderFileState* state = nullptr);

} // namespace quiztool
