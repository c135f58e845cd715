/*
 * Maps each program to its shared file names and its text name. Torema has its own pair of files,
 * while Sorena and Nobuta share one. programByName tries the three names in turn and gives nothing
 * for any other text.
 */
#include "core/records/program_files.hpp"

namespace quiz {

const ProgramFiles& programFiles(ProgramId id) {
    // Static locals are built once, so the returned references stay valid for the whole run.
    static const ProgramFiles torema{"qcount2.txt", "bg2.txt"};
    static const ProgramFiles shared{"qcount.txt", "bg.txt"};
    return id == ProgramId::Torema ? torema : shared;
}

std::string_view programName(ProgramId id) {
    switch (id) {
    case ProgramId::Torema:
        return "torema";
    case ProgramId::Sorena:
        return "sorena";
    case ProgramId::Nobuta:
        return "nobuta";
    }
    return {};
}

std::optional<ProgramId> programByName(std::string_view name) {
    for (ProgramId id : {ProgramId::Torema, ProgramId::Sorena, ProgramId::Nobuta})
        if (programName(id) == name)
            return id;
    return std::nullopt;
}

} // namespace quiz
