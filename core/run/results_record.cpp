#include "core/run/results_record.hpp"

namespace quiz {

namespace {

// Quoted only when it must be: a comma, a quote or a line break in it.
std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string out = "\"";
    for (const char c : text) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

std::string csvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        line += csvField(fields[i]);
    }
    return line + "\r\n";
}

std::string withoutFilling(std::string_view name) {
    const std::size_t end = name.find_last_not_of(std::string_view(" \0", 2));
    return std::string(end == std::string_view::npos ? std::string_view()
                                                     : name.substr(0, end + 1));
}

} // namespace

std::string resultsFileName(std::string_view program) {
    return "results-" + std::string(program) + ".csv";
}

std::string newResultsRecord() {
    std::vector<std::string> names;
    for (const std::string_view column : kResultColumns)
        names.emplace_back(column);
    return std::string(kUtf8Bom) + csvLine(names);
}

std::string resultLine(const RunResult& run) {
    std::string missed;
    for (const int n : run.missed) {
        if (!missed.empty())
            missed += ' ';
        missed += std::to_string(n);
    }
    return csvLine(
        {run.when, run.program, withoutFilling(run.quizName), std::to_string(run.asked),
         std::to_string(run.correct), run.rate,
         run.answerSeconds == 0 ? std::string(kNoTimeLimit) : std::to_string(run.answerSeconds),
         missed, run.user});
}

bool worthRecording(const RunResult& run) {
    return run.asked > 0;
}

RecordOutcome recordRun(FileSystem& fs, const RunResult& run) {
    const std::string file = resultsFileName(run.program);
    if (!worthRecording(run) || !fs.fileSize(file))
        return RecordOutcome::Off;
    return fs.append(file, resultLine(run)) ? RecordOutcome::Written : RecordOutcome::Failed;
}

std::string recordFailedMessage(std::string_view program) {
    return "成績を記録できませんでした（" + resultsFileName(program) +
           "）。クイズはこのまま続けられます。";
}

} // namespace quiz
