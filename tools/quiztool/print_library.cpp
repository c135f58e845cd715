#include "tools/quiztool/print_library.hpp"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

#ifndef QUIZTOOL_PRINT_LIBRARY
#define QUIZTOOL_PRINT_LIBRARY "quiztool_print.so"
#endif
#ifndef QUIZTOOL_PRINT_LIBRARY_FROM_BIN
#define QUIZTOOL_PRINT_LIBRARY_FROM_BIN "../libexec/quizkit/" QUIZTOOL_PRINT_LIBRARY
#endif
#ifndef QUIZTOOL_PRINT_LIBRARY_INSTALLED
#define QUIZTOOL_PRINT_LIBRARY_INSTALLED "/usr/libexec/quizkit/" QUIZTOOL_PRINT_LIBRARY
#endif

namespace quiztool {
namespace {

// The library's entry point (tools/worksheet_pdf/worksheet_pdf.hpp).
constexpr const char* kEntry = "quiztoolWorksheetPrinter";

// Where the library is, tried in order: beside the program in a build tree, then where it is
// installed relative to the program's bin/ folder, then under the install prefix.
std::filesystem::path libraryPath() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path dir = exe.parent_path();
        for (const fs::path& candidate :
             {dir / QUIZTOOL_PRINT_LIBRARY, dir / QUIZTOOL_PRINT_LIBRARY_FROM_BIN})
            if (fs::is_regular_file(candidate, ec))
                return candidate.lexically_normal();
    }
    return QUIZTOOL_PRINT_LIBRARY_INSTALLED;
}

struct Loaded {
    WorksheetPrinter printer = nullptr;
    std::string problem;
};

Loaded load() {
    const std::string path = libraryPath().string();
    // Kept loaded until the process ends.
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = ::dlerror();
        return {nullptr, why ? why : path};
    }
    using Entry = WorksheetPrinter (*)();
    const auto entry = reinterpret_cast<Entry>(::dlsym(library, kEntry));
    if (!entry)
        return {nullptr, path + ": " + kEntry + " is missing"};
    return {entry(), {}};
}

} // namespace

PdfOutcome drawWithPrintLibrary(const Worksheet& sheet, Paper paper) {
    static const Loaded loaded = load();
    if (!loaded.printer)
        return {std::nullopt, PdfProblem::NoDrawingLibrary, loaded.problem};
    return loaded.printer(sheet, paper);
}

} // namespace quiztool
