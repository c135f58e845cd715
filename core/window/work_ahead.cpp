/*
 * Holds one process-wide runner; workAhead passes work to it, or drops the work while none is
 * installed.
 */
#include "core/window/work_ahead.hpp"

#include <utility>

namespace quiz::ui {
namespace {

WorkRunner& runner() {
    static WorkRunner installed;
    return installed;
}

} // namespace

void setWorkAheadRunner(WorkRunner r) {
    runner() = std::move(r);
}

void workAhead(std::function<void()> work) {
    if (runner())
        runner()(std::move(work));
}

} // namespace quiz::ui
