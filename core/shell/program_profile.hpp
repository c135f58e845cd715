#pragma once
// What distinguishes the three programs outside their kinds of question: titles, file
// names, the engine's rules and the background's details.

#include "core/records/program_files.hpp"
#include "core/run/engine_rules.hpp"
#include "core/settings/background.hpp"

#include <string>

namespace quiz {

struct ProgramProfile {
    ProgramId id;
    std::string applicationTitle; // caption of the message boxes
    ProgramFiles files;
    EngineRules rules;
    BackgroundProfile background;
};

const ProgramProfile& programProfile(ProgramId id);

} // namespace quiz
