#include "core/records/cp932.hpp"

#include <cerrno>
#include <iconv.h>

namespace quiz {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One iconv descriptor per direction and thread, opened on first use.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }
    void reset() const {
        if (ok())
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }

private:
    iconv_t cd_;
};

const Converter& encoder() {
    thread_local Converter c("CP932", "UTF-8");
    return c;
}

const Converter& decoder() {
    thread_local Converter c("UTF-8", "CP932");
    return c;
}

// Appends the code page 932 bytes of one character; returns false when it has none.
bool encodeOne(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
        return true;
    }
    if (cp == kReplacement || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0xFFFF)
        return false;
    const Converter& conv = encoder();
    if (!conv.ok())
        return false;
    std::string in;
    appendUtf8(in, cp);
    char buf[8];
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = buf;
    std::size_t outLeft = sizeof buf;
    conv.reset();
    const std::size_t r = iconv(conv.get(), &inPtr, &inLeft, &outPtr, &outLeft);
    if (r == static_cast<std::size_t>(-1) || inLeft != 0)
        return false;
    // Flush any shift state (none for CP932, but harmless).
    iconv(conv.get(), nullptr, nullptr, &outPtr, &outLeft);
    out.append(buf, static_cast<std::size_t>(outPtr - buf));
    return true;
}

// Calls f(bytes) for each character of the text in its code page 932 form, with
// unknown characters as "?" and a lone LF as CR LF.
template <typename F> void forEachEncoded(std::string_view utf8, F&& f) {
    const std::u32string cps = toCodePoints(utf8);
    std::string bytes;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const char32_t cp = cps[i];
        bytes.clear();
        if (cp == U'\r' && i + 1 < cps.size() && cps[i + 1] == U'\n') {
            bytes = "\r\n"; // a line break is one unit: never cut between CR and LF
            ++i;
        } else if (cp == U'\n') {
            bytes = "\r\n";
        } else if (!encodeOne(cp, bytes)) {
            bytes = "?";
        }
        if (!f(bytes))
            return;
    }
}

} // namespace

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::u32string toCodePoints(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        } else if ((b0 & 0xE0) == 0xC0) {
            extra = 1;
            cp = b0 & 0x1F;
            min = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2;
            cp = b0 & 0x0F;
            min = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3;
            cp = b0 & 0x07;
            min = 0x10000;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        if (i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((b & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (b & 0x3F);
        }
        if (!valid || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string toCp932(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    forEachEncoded(utf8, [&](const std::string& bytes) {
        out += bytes;
        return true;
    });
    return out;
}

std::string toFixedCp932(std::string_view utf8, std::size_t width) {
    std::string out;
    out.reserve(width);
    forEachEncoded(utf8, [&](const std::string& bytes) {
        if (out.size() + bytes.size() > width)
            return false;
        out += bytes;
        return true;
    });
    out.resize(width, ' ');
    return out;
}

std::size_t cp932Length(std::string_view utf8) {
    std::size_t n = 0;
    forEachEncoded(utf8, [&](const std::string& bytes) {
        n += bytes.size();
        return true;
    });
    return n;
}

bool fitsCp932(std::string_view utf8) {
    for (char32_t cp : toCodePoints(utf8)) {
        std::string bytes;
        if (!encodeOne(cp, bytes))
            return false;
    }
    return true;
}

std::string fromCp932(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    const Converter& conv = decoder();
    if (!conv.ok()) {
        for (unsigned char c : bytes)
            appendUtf8(out, c < 0x80 ? c : kReplacement);
        return out;
    }
    conv.reset();
    std::string in(bytes);
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char buf[512];
    while (inLeft > 0) {
        char* outPtr = buf;
        std::size_t outLeft = sizeof buf;
        const std::size_t r = iconv(conv.get(), &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buf, static_cast<std::size_t>(outPtr - buf));
        if (r != static_cast<std::size_t>(-1))
            break;
        if (errno == E2BIG)
            continue;
        // EILSEQ (not a CP932 sequence) or EINVAL (cut at the end): one byte becomes U+FFFD.
        appendUtf8(out, kReplacement);
        ++inPtr;
        --inLeft;
        conv.reset();
    }
    return out;
}

} // namespace quiz
