/*
 * Defaults backed by the system, which a platform keeps unless it overrides them.
 */
#include "core/window/platform.hpp"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace quiz::ui {

std::optional<std::string> Platform::askText(std::string_view, std::string_view) {
    return std::string();
}

// Formats the time in local time. If localtime_r fails, or strftime writes no characters, the
// result is empty.
std::string Platform::localDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (::localtime_r(&now, &local) == nullptr)
        return {};
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return std::string(text, n);
}

std::string Platform::userName() {
    // The account the program runs as; the environment only when the password database has
    // no entry for it (a container, say).
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf can answer -1 when the system sets no limit, and 16384 bytes are used then.
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    // A zero return with found left null means there is no entry for this uid. An empty name is
    // also passed over, and the search falls through to LOGNAME, then USER.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_name && *found->pw_name)
        return found->pw_name;
    for (const char* variable : {"LOGNAME", "USER"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return {};
}

} // namespace quiz::ui
