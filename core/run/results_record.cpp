#include "core/run/results_record.hpp"

#include "core/records/csv_writer.hpp"

namespace quiz {

namespace {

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
    return std::string(kUtf8ByteOrderMark) + csvRow(names);
}

std::string resultLine(const RunResult& run) {
    std::string missed;
    for (const int n : run.missed) {
        if (!missed.empty())
            missed += ' ';
        missed += std::to_string(n);
    }
    return csvRow(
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
