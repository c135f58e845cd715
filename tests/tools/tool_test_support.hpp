#pragma once
// Helpers shared by the quiztool tests: running the commands against an in-memory file
// system, and building quiz files the way the question editor writes them.

#include "core/records/memory_file_system.hpp"
#include "core/records/record_file.hpp"
#include "tools/quiztool/commands.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace quiztool::testing {

struct ToolResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline ToolResult runTool(quiz::FileSystem& fs, const std::vector<std::string>& args,
                          const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = run(args, fs, in, out, err);
    return {status, out.str(), err.str()};
}

inline std::string repeat(std::string_view unit, std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i)
        s += unit;
    return s;
}

// Writes record n the way the editor stores a question.
template <typename R>
void put(quiz::FileSystem& fs, const std::string& path, long long n, const R& r) {
    ASSERT_TRUE(quiz::writeRecord(fs, path, n, r));
}

} // namespace quiztool::testing
