#pragma once
// Work done ahead of its first use, off the thread that runs the windows: getting a library
// ready before the click that needs it, say. The platform says how such work runs; where it
// says nothing (headless, in the tests) nothing is done ahead, and the work happens when it is
// first needed, as it would anyway.

#include <functional>

namespace quiz::ui {

using WorkRunner = std::function<void(std::function<void()>)>;

// Installs how work is done ahead (on a worker thread, say), before any window opens; an
// empty runner takes it away again.
void setWorkAheadRunner(WorkRunner runner);

// Hands `work` to the runner, or lets it go when there is none. `work` must be safe to run on
// another thread while the windows go on.
void workAhead(std::function<void()> work);

} // namespace quiz::ui
