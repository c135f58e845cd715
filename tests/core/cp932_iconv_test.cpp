// The codec's tables against glibc's iconv "CP932", which they were made from: every byte, every
// byte pair and every BMP code point converts exactly as iconv converts it.

#include "core/records/cp932.hpp"
#include "core/records/utf8.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <iconv.h>
#include <string>

namespace quiz {
namespace {

class Iconv {
public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Iconv() {
        if (ok())
            iconv_close(cd_);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // The bytes converted, or false when iconv stops anywhere in them.
    bool convert(std::string in, std::string& out) const {
        reset();
        char* inPtr = in.data();
        std::size_t inLeft = in.size();
        char buf[32];
        char* outPtr = buf;
        std::size_t outLeft = sizeof buf;
        const std::size_t r = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
        out.assign(buf, static_cast<std::size_t>(outPtr - buf));
        return r != static_cast<std::size_t>(-1) && inLeft == 0;
    }

    // Decodes the whole text; a byte iconv stops at becomes U+FFFD and decoding goes on after it.
    std::string decodeAll(std::string_view bytes) const {
        std::string in(bytes);
        char* inPtr = in.data();
        std::size_t inLeft = in.size();
        std::string out;
        reset();
        while (inLeft > 0) {
            char buf[64];
            char* outPtr = buf;
            std::size_t outLeft = sizeof buf;
            const std::size_t r = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buf, static_cast<std::size_t>(outPtr - buf));
            if (r != static_cast<std::size_t>(-1))
                break;
            if (errno == E2BIG)
                continue;
            appendUtf8(out, kReplacementCharacter);
            ++inPtr;
            --inLeft;
            reset();
        }
        return out;
    }

private:
    void reset() const { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }
    iconv_t cd_;
};

std::string hex(std::string_view bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    for (const unsigned char c : bytes) {
        s += digits[c >> 4];
        s += digits[c & 15];
        s += ' ';
    }
    return s;
}

TEST(Cp932AgainstIconv, EveryByteAndBytePairDecodesAsIconvDecodesIt) {
    const Iconv decoder("UTF-8", "CP932");
    ASSERT_TRUE(decoder.ok());
    int differences = 0;
    for (unsigned b = 0; b < 0x100; ++b) {
        const std::string in(1, static_cast<char>(b));
        if (fromCp932(in) != decoder.decodeAll(in) && ++differences <= 10)
            ADD_FAILURE() << "byte " << hex(in);
    }
    for (unsigned pair = 0; pair < 0x10000; ++pair) {
        const std::string in{static_cast<char>(pair >> 8), static_cast<char>(pair & 0xFF)};
        // Alone, and with a byte before and after it that it must not change.
        for (const std::string& text : {in, "A" + in + "B"})
            if (fromCp932(text) != decoder.decodeAll(text) && ++differences <= 10)
                ADD_FAILURE() << "bytes " << hex(text) << ": " << fromCp932(text) << " instead of "
                              << decoder.decodeAll(text);
    }
    EXPECT_EQ(differences, 0);
}

TEST(Cp932AgainstIconv, EveryBmpCodePointEncodesAsIconvEncodesIt) {
    const Iconv encoder("CP932", "UTF-8");
    ASSERT_TRUE(encoder.ok());
    int differences = 0;
    for (char32_t cp = 0; cp <= 0xFFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF)
            continue;
        std::string utf8;
        appendUtf8(utf8, cp);
        std::string expected;
        const bool holds = cp != kReplacementCharacter && encoder.convert(utf8, expected);
        if (cp == U'\n')
            expected = "\r\n";
        else if (!holds)
            expected = "?";
        const bool listed = !unholdableCharacters(utf8).empty();
        if ((toCp932(utf8) != expected || listed == holds ||
             cp932Length(utf8) != expected.size()) &&
            ++differences <= 10)
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(cp) << ": "
                          << hex(toCp932(utf8)) << "instead of " << hex(expected);
    }
    EXPECT_EQ(differences, 0);
}

// Code page 932 holds some characters twice: NEC's row 13 and IBM's extensions (rows 0xFA to
// 0xFC) and NEC's selection of the IBM extensions (rows 0xED and 0xEE). Each form reads back
// as the same character; the character is stored in one form.
struct TwiceHeld {
    const char* text;
    std::string stored;
    std::vector<std::string> readFrom;
};

TEST(Cp932AgainstIconv, CharactersHeldTwiceReadAlikeAndStoreInOneForm) {
    const auto b = [](std::initializer_list<int> v) {
        std::string s;
        for (int c : v)
            s.push_back(static_cast<char>(c));
        return s;
    };
    const TwiceHeld cases[] = {
        {"Ⅰ", b({0x87, 0x54}), {b({0x87, 0x54}), b({0xFA, 0x4A})}},
        {"ⅰ", b({0xFA, 0x40}), {b({0xEE, 0xEF}), b({0xFA, 0x40})}},
        {"∵", b({0x81, 0xE6}), {b({0x81, 0xE6}), b({0x87, 0x9A}), b({0xFA, 0x5B})}},
        {"￢", b({0x81, 0xCA}), {b({0x81, 0xCA}), b({0xEE, 0xF9}), b({0xFA, 0x54})}},
        {"纊", b({0xFA, 0x5C}), {b({0xED, 0x40}), b({0xFA, 0x5C})}},
        {"㈱", b({0x87, 0x8A}), {b({0x87, 0x8A}), b({0xFA, 0x58})}},
    };
    for (const TwiceHeld& c : cases) {
        EXPECT_EQ(toCp932(c.text), c.stored) << c.text;
        for (const std::string& bytes : c.readFrom)
            EXPECT_EQ(fromCp932(bytes), c.text) << hex(bytes);
    }
}

} // namespace
} // namespace quiz
