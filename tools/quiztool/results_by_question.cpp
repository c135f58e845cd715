/*
 * Counts, per question number, how often the record's runs asked it and how often it was answered
 * right, and which typed wrong texts came up most, then prints that as an aligned table or CSV.
 * tallyQuestions reads each run through forEachRun, parses its questions, missed and typed-misses
 * cells into a map of Question by number, and turns each into a QuestionTally sorted by harder.
 * printByQuestion only formats tallies; it divides by asked, which tallyQuestions keeps above
 * zero.
 */
#include "tools/quiztool/results_by_question.hpp"

#include "core/records/cp932_stored_form.hpp"
#include "core/records/quiz_header.hpp"
#include "core/records/utf8.hpp"
#include "core/run/quiz_run.hpp"
#include "tools/quiztool/columns.hpp"
#include "tools/quiztool/csv.hpp"
#include "tools/quiztool/messages.hpp"
#include "tools/quiztool/results.hpp"
#include "tools/quiztool/results_reading.hpp"
#include "tools/quiztool/terminal_text.hpp"

#include <algorithm>
#include <map>
#include <optional>

namespace quiztool {

namespace {

constexpr std::size_t kMissedColumn = resultColumn("missed");

struct Count {
    std::string text; // as first typed
    long long times = 0;
};

struct Question {
    long long asked = 0;
    long long right = 0;
    // By the text's stored form: 〜 and ～ typed are one answer.
    std::map<std::string, Count> wrong;
};

// The question numbers of a cell ("3 1 2"); nothing when one is not a question's number.
std::optional<std::vector<int>> numbers(const std::string& cell) {
    std::vector<int> out;
    std::size_t at = 0;
    while (at < cell.size()) {
        // find gives npos past the last number, which min turns into the cell's end.
        const std::size_t end = std::min(cell.find(' ', at), cell.size());
        const auto n = wholeNumber(std::string_view(cell).substr(at, end - at));
        // One bad number rejects the whole cell, so a run with "3 x 2" counts none of its
        // questions; an empty cell gives an empty list.
        if (!n || *n < quiz::kFirstQuestion || *n > quiz::kLastQuestion)
            return std::nullopt;
        out.push_back(static_cast<int>(*n));
        at = end + 1;
    }
    return out;
}

// The wrong answers typed of a cell (quiz::typedMissesCell); nothing when the cell is not one.
std::optional<std::vector<quiz::TypedMiss>> typedMisses(const std::string& cell) {
    std::vector<quiz::TypedMiss> out;
    // An empty cell is a run with no typed wrong answers, not a malformed one.
    if (cell.empty())
        return out;
    std::vector<CsvRow> rows = parseCsv(cell);
    // The cell is itself one CSV line of number and text pairs, so it must parse to a single row
    // without error and with an even field count: "4,abc,7,xyz" holds two answers.
    if (rows.size() != 1 || !rows[0].error.empty() || rows[0].fields.size() % 2 != 0)
        return std::nullopt;
    restoreCells(rows);
    const std::vector<std::string>& fields = rows[0].fields;
    for (std::size_t i = 0; i < fields.size(); i += 2) {
        const auto number = numbers(fields[i]);
        // Each pair needs exactly one question number in range and a text of valid UTF-8 of at
        // most kLongestKeptText bytes; one bad pair rejects the cell.
        if (!number || number->size() != 1 || fields[i + 1].size() > kLongestKeptText ||
            !quiz::isValidUtf8(fields[i + 1]))
            return std::nullopt;
        out.push_back({number->front(), fields[i + 1]});
    }
    return out;
}

// How often each number stands in the list.
std::map<int, long long> counted(const std::vector<int>& list) {
    std::map<int, long long> out;
    for (const int n : list)
        ++out[n];
    return out;
}

// Whether a is harder than b: a lower rate, then more often asked, then the lower number.
bool harder(const QuestionTally& a, const QuestionTally& b) {
    // Rates compare by cross-multiplying, with no division or rounding: 3 of 4 against 2 of 3
    // compares 3*3=9 with 2*4=8, so the second is harder.
    const long long left = a.right * b.asked;
    const long long right = b.right * a.asked;
    if (left != right)
        return left < right;
    // Equal rates put the more asked question first, then the lower number.
    if (a.asked != b.asked)
        return a.asked > b.asked;
    return a.number < b.number;
}

// How many columns of a terminal the text takes: two for a wide character.
std::size_t columnsOf(std::string_view text) {
    std::size_t n = 0;
    for (const char32_t cp : quiz::toCodePoints(text))
        n += cp >= 0x1100 ? 2 : 1;
    return n;
}

// The text right-aligned in `width` columns.
std::string padded(const std::string& text, std::size_t width) {
    const std::size_t used = columnsOf(text);
    // Text as wide as width or wider gets no padding and is not cut.
    return std::string(width > used ? width - used : 0, ' ') + text;
}

} // namespace

bool tallyQuestions(quiz::FileSystem& fs, const std::vector<std::string>& files, std::ostream& err,
                    std::vector<QuestionTally>& tallies) {
    std::map<int, Question> questions;
    std::size_t kept = 0;  // different wrong answers kept
    long long leftOut = 0; // wrong answers past kMostWrongAnswers
    const bool allRead = forEachRun(fs, files, err, [&](const std::vector<std::string>& fields) {
        if (isReviewRun(fields))
            return true; // only the questions missed before: no measure of the question
        const auto asked = numbers(fields[kQuestionsColumn]);
        const auto missed = numbers(fields[kMissedColumn]);
        const auto typed = typedMisses(fields[kTypedMissesColumn]);
        // A cell that does not parse drops the whole run, counting nothing of it, and false goes
        // back to forEachRun.
        if (!asked || !missed || !typed)
            return false;
        const std::map<int, long long> misses = counted(*missed);
        // Asked and missed are counted per number so repeats line up: asked "5 5" with missed "5"
        // gives asked 2, right 1.
        for (const auto& [number, times] : counted(*asked)) {
            Question& q = questions[number];
            const auto miss = misses.find(number);
            q.asked += times;
            // Right never goes below zero, even when a number is missed more often than it was
            // asked.
            q.right += std::max(0LL, times - (miss == misses.end() ? 0 : miss->second));
        }
        for (const quiz::TypedMiss& miss : *typed) {
            // This creates an entry even for a number never asked; the check on asked below drops
            // it.
            auto& wrong = questions[miss.number].wrong;
            // Answers group by their stored form, while the text first seen is the one shown.
            const std::string key = quiz::asStored(miss.typed);
            auto found = wrong.find(key);
            if (found == wrong.end()) {
                // kMostWrongAnswers bounds the different texts over all questions together;
                // further runs of a text already kept still count.
                if (kept == kMostWrongAnswers) {
                    ++leftOut;
                    continue;
                }
                ++kept;
                found = wrong.emplace(key, Count{miss.typed, 0}).first;
            }
            ++found->second.times;
        }
        return true;
    });
    if (leftOut > 0)
        err << fill(tr("quiztool: at most {1} different wrong answers are counted; {2} more "
                       "are left out"),
                    {std::to_string(kMostWrongAnswers), std::to_string(leftOut)})
            << '\n';
    tallies.clear();
    for (const auto& [number, q] : questions) {
        if (q.asked == 0)
            continue; // a wrong answer to a question the line does not name as asked
        QuestionTally t{number, q.asked, q.right, {}};
        for (const auto& entry : q.wrong)
            t.wrong.push_back({entry.second.text, entry.second.times});
        // stable_sort keeps equal counts in the map's key order, so ties show in the order of
        // their stored form.
        std::stable_sort(t.wrong.begin(), t.wrong.end(),
                         [](const auto& a, const auto& b) { return a.times > b.times; });
        if (t.wrong.size() > kMostShownWrongAnswers)
            t.wrong.resize(kMostShownWrongAnswers);
        tallies.push_back(std::move(t));
    }
    std::sort(tallies.begin(), tallies.end(), harder);
    return allRead;
}

void printByQuestion(const std::vector<QuestionTally>& tallies, bool typed, bool csv,
                     std::ostream& out) {
    std::vector<std::string> headings = {tr("Question"), tr("Asked"), tr("Right"), tr("Rate (%)")};
    std::vector<std::vector<std::string>> rows;
    for (const QuestionTally& t : tallies) {
        std::vector<std::string> row = {
            std::to_string(t.number), std::to_string(t.asked), std::to_string(t.right),
            quiz::Rate{static_cast<int>(t.right * 1000 / t.asked)}.text()};
        // Each shown slot gets a text and count pair, empty when there are fewer answers, so every
        // row has as many cells as the headings.
        if (typed && csv) {
            for (std::size_t i = 0; i < kMostShownWrongAnswers; ++i) {
                row.push_back(i < t.wrong.size() ? t.wrong[i].text : "");
                row.push_back(i < t.wrong.size() ? std::to_string(t.wrong[i].times) : "");
            }
        } else if (typed) {
            // On the terminal the wrong answers share one cell, each as "text" (count), made safe
            // by terminalText.
            std::string given;
            for (const QuestionTally::Wrong& w : t.wrong) {
                if (!given.empty())
                    given += tr(", ");
                given += fill(tr("\"{1}\" ({2})"), {terminalText(w.text), std::to_string(w.times)});
            }
            row.push_back(given);
        }
        rows.push_back(std::move(row));
    }
    if (typed && csv) {
        for (std::size_t i = 1; i <= kMostShownWrongAnswers; ++i) {
            headings.push_back(fill(tr("Wrong answer {1}"), {std::to_string(i)}));
            headings.push_back(fill(tr("Times {1}"), {std::to_string(i)}));
        }
    } else if (typed) {
        headings.push_back(tr("Wrong answers given most"));
    }
    if (csv) {
        // Only the heading row carries the byte order mark, at the very start of the output.
        out << quiz::withByteOrderMark(csvRow(headings));
        for (const auto& row : rows)
            out << csvRow(row);
        return;
    }
    // The message is for the table only; CSV with no tallies still gives the heading row.
    if (rows.empty()) {
        out << tr("No run notes the questions it asked yet.") << '\n';
        return;
    }
    // The numbers right-aligned under their headings; the wrong answers last, as they come.
    std::vector<std::size_t> widths;
    for (const std::string& h : headings)
        widths.push_back(columnsOf(h));
    // Only the first four columns are measured; the wrong-answer cell is printed last as it comes.
    for (const auto& row : rows)
        for (std::size_t i = 0; i < 4; ++i)
            widths[i] = std::max(widths[i], columnsOf(row[i]));
    const auto line = [&](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0)
                text += "  ";
            text += i < 4 ? padded(cells[i], widths[i]) : cells[i];
        }
        text.erase(text.find_last_not_of(' ') + 1); // a question without wrong answers
        out << text << '\n';
    };
    line(headings);
    for (const auto& row : rows)
        line(row);
}

} // namespace quiztool
