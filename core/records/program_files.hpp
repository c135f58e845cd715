#pragma once
// The three programs of the kit and the names of the files they share between windows.

#include <optional>
#include <string>
#include <string_view>

namespace quiz {

enum class ProgramId { Torema, Sorena, Nobuta };

struct ProgramFiles {
    std::string header;   // quiz header file
    std::string settings; // one-line settings file
};

const ProgramFiles& programFiles(ProgramId id);
std::string_view programName(ProgramId id);
std::optional<ProgramId> programByName(std::string_view name);

} // namespace quiz
