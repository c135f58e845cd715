#pragma once
// quiztool results KIND --by-question: the record read per question, for a teacher looking for
// the questions learners find hard. Each question asked in a run that notes the questions it
// asked: the times asked, the times answered right, the rate, and for torema the wrong answers
// typed most often; the hardest first.

#include "core/records/file_system.hpp"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace quiztool {

// The wrong answers shown for each question, the most frequent first.
inline constexpr std::size_t kMostShownWrongAnswers = 3;
// The different wrong answers kept in all; those first met after that are left out, and how
// many times they were given is told.
inline constexpr std::size_t kMostWrongAnswers = 100000;

// One question as the record tells it.
struct QuestionTally {
    struct Wrong {
        std::string text; // as it was first typed
        long long times = 0;
    };
    int number = 0;
    long long asked = 0;
    long long right = 0;
    std::vector<Wrong> wrong; // the most frequent first, at most kMostShownWrongAnswers
};

// The questions of the record's files, the hardest first: the lowest rate, then the most
// asked, then the lowest number. False (told on `err`) when a file could not be read.
bool tallyQuestions(quiz::FileSystem& fs, const std::vector<std::string>& files, std::ostream& err,
                    std::vector<QuestionTally>& tallies);

// Prints the tallies as a table, or as CSV (byte order mark, CR LF) with `csv`; torema's
// (`typed`) with the wrong answers.
void printByQuestion(const std::vector<QuestionTally>& tallies, bool typed, bool csv,
                     std::ostream& out);

} // namespace quiztool
