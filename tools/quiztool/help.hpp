#pragma once
// What quiztool prints for --help and --version.

#include <string>

namespace quiztool {

// The help in the user's language: the commands, the options, each kind's CSV columns and
// the checks import makes.
std::string helpText();
std::string versionText();

} // namespace quiztool
