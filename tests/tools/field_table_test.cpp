// The manual pages state the import checks of each kind; they must say what the field tables,
// which the editors and quiztool both check by, hold.

#include "tools/quiztool/columns.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace quiztool;

// "question 75, answer1 25, picture 50": the columns that have a limit, in table order.
std::string limitsLine(quiz::ProgramId id) {
    std::string line;
    for (const Column& column : layoutOf(id).columns) {
        const auto* text = std::get_if<TextCell>(&column.cell);
        if (!text || text->maxChars == 0)
            continue;
        if (!line.empty())
            line += ", ";
        line += std::string(column.name) + " " + std::to_string(text->maxChars);
    }
    return line;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(ManualLimits, EveryManualPageStatesTheLimitsOfTheFieldTables) {
    for (const char* page : {"quiztool.1.in", "ja/quiztool.1.in"}) {
        const std::string text = readAll(std::string(QUIZKIT_MAN_DIR) + "/" + page);
        ASSERT_FALSE(text.empty()) << page;
        for (const quiz::ProgramId id :
             {quiz::ProgramId::Torema, quiz::ProgramId::Sorena, quiz::ProgramId::Nobuta}) {
            const std::string line = limitsLine(id);
            ASSERT_FALSE(line.empty());
            // Each kind's limits stand on a line of their own, after the kind's name.
            const std::string expected = ".B " + std::string(quiz::programName(id)) + "\n" + line;
            const auto at = text.find(expected);
            ASSERT_NE(at, std::string::npos) << page << ": the limits of " << quiz::programName(id)
                                             << " should read \"" << line << "\"";
            // and end there: a limit the table does not have would follow on the same line.
            const char after = text[at + expected.size()];
            EXPECT_TRUE(after == '\n' || after == ';' ||
                        text.compare(at + expected.size(), 3, "、") == 0)
                << page << ": more limits of " << quiz::programName(id) << " than the table has";
        }
    }
}

} // namespace
