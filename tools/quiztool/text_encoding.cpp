#include "tools/quiztool/text_encoding.hpp"

#include "core/records/cp932.hpp"
#include "core/records/utf8.hpp"
#include "tools/quiztool/messages.hpp"

#include <cctype>

namespace quiztool {
namespace {

bool validIn(std::string_view bytes, Encoding encoding) {
    if (encoding == Encoding::Cp932)
        // Code page 932 holds no U+FFFD: the decoder gives it only for bytes it cannot read.
        return quiz::fromCp932(bytes).find("\xEF\xBF\xBD") == std::string::npos;
    return quiz::isValidUtf8(bytes);
}

} // namespace

std::optional<Encoding> encodingByName(std::string_view name) {
    std::string lower;
    for (char c : name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "utf-8" || lower == "utf8")
        return Encoding::Utf8;
    if (lower == "cp932")
        return Encoding::Cp932;
    return std::nullopt;
}

const char* encodingName(Encoding encoding) {
    return encoding == Encoding::Cp932 ? N_("code page 932") : N_("UTF-8");
}

std::size_t firstBadLine(std::string_view bytes, Encoding encoding) {
    if (encoding != Encoding::Cp932 && bytes.starts_with(kUtf8ByteOrderMark))
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    // Neither encoding has LF (0x0A) inside a character, so lines can be checked one by one.
    std::size_t line = 1;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view text = bytes.substr(0, end);
        if (!validIn(text, encoding))
            return line;
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
        ++line;
    }
    return 0;
}

std::optional<TwoReadings> twoReadings(std::string_view bytes) {
    if (bytes.starts_with(kUtf8ByteOrderMark) || !quiz::isValidUtf8(bytes))
        return std::nullopt;
    // Code page 932 holds no U+FFFD: the decoder gives it only for bytes it cannot read.
    if (const std::string whole = quiz::fromCp932(bytes);
        whole == bytes || whole.find("\xEF\xBF\xBD") != std::string::npos)
        return std::nullopt;
    // Neither encoding has LF (0x0A) inside a character: the lines read alike or differ one by
    // one.
    for (std::size_t line = 1; !bytes.empty(); ++line) {
        const std::size_t end = bytes.find('\n');
        std::string_view text = bytes.substr(0, end);
        if (text.ends_with('\r'))
            text.remove_suffix(1);
        if (std::string asCp932 = quiz::fromCp932(text); asCp932 != text)
            return TwoReadings{line, std::string(text), std::move(asCp932)};
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
    return std::nullopt;
}

std::optional<DecodedText> decodeText(std::string_view bytes, Encoding wanted) {
    if (wanted == Encoding::Detect && twoReadings(bytes))
        return std::nullopt;
    if (wanted != Encoding::Cp932) {
        std::string_view text = bytes;
        if (text.starts_with(kUtf8ByteOrderMark))
            text.remove_prefix(kUtf8ByteOrderMark.size());
        if (quiz::isValidUtf8(text))
            return DecodedText{std::string(text), Encoding::Utf8};
        if (wanted == Encoding::Utf8)
            return std::nullopt;
    }
    if (!validIn(bytes, Encoding::Cp932))
        return std::nullopt;
    return DecodedText{quiz::fromCp932(bytes), Encoding::Cp932};
}

std::string toCp932Exact(std::string_view utf8) {
    // The record layer's conversion writes a lone LF as CR LF; converting the text between
    // the LFs keeps every line break as it is.
    std::string out;
    for (;;) {
        const std::size_t end = utf8.find('\n');
        out += quiz::toCp932(utf8.substr(0, end));
        if (end == std::string_view::npos)
            return out;
        out += '\n';
        utf8.remove_prefix(end + 1);
    }
}

} // namespace quiztool
