/*
 * Wraps gettext for the "quiztool" text domain. setUpMessages sets the message locale and binds
 * the domain to a catalogue folder. After that, tr and trn look texts up and fill puts arguments
 * into the translated pattern. Until setUpMessages runs, the C locale is in force, so lookups give
 * back the English id.
 */
#include "tools/quiztool/messages.hpp"

#include <clocale>
#include <filesystem>
#include <libintl.h>
#include <system_error>

#ifndef QUIZTOOL_INSTALL_LOCALEDIR
#define QUIZTOOL_INSTALL_LOCALEDIR "/usr/share/locale"
#endif

namespace quiztool {
namespace {

constexpr const char* kDomain = "quiztool";

// Where the catalogues are, tried in order: a folder that exists wins.
std::string catalogueFolder() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // /proc/self/exe is the link to the running program; when it cannot be read, ec is set and the
    // install folder is used.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path dir = exe.parent_path();
        // Only the Japanese catalogue is looked for, so a folder counts only if it holds
        // ja/LC_MESSAGES/quiztool.mo; the first such candidate wins.
        for (const fs::path& candidate : {dir / "locale", dir.parent_path() / "share" / "locale"})
            if (fs::exists(candidate / "ja" / "LC_MESSAGES" / "quiztool.mo", ec))
                return candidate.string();
    }
    return QUIZTOOL_INSTALL_LOCALEDIR;
}

} // namespace

const char* tr(const char* id) {
    return dgettext(kDomain, id);
}

const char* trn(const char* one, const char* many, unsigned long n) {
    return dngettext(kDomain, one, many, n);
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A placeholder is exactly a brace, one digit 1 to 9 and a brace. "{0}", "{10}" or a
        // number beyond the arguments is copied as it stands. Example: fill("{2} of {1}", {"a",
        // "b"}) gives "b of a".
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto k = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (k < args.size()) {
                out += *(args.begin() + k);
                i += 2;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

void setUpMessages() {
    // Only the messages follow the locale: numbers and texts are read the same everywhere.
    std::setlocale(LC_MESSAGES, "");
    bindtextdomain(kDomain, catalogueFolder().c_str());
    // Catalogue texts come back as UTF-8 whatever codeset the locale names.
    bind_textdomain_codeset(kDomain, "UTF-8");
}

} // namespace quiztool
