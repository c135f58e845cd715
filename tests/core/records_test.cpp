/*
 * Exercises the record layer beneath the quiz programs: conversion between UTF-8 and code page
 * 932, fixed-width text, 16-bit and flag fields inside a record's bytes, and little-endian
 * helpers. It also covers numbered fixed-length records in files held by MemoryFileSystem, the
 * quiz header, each kind's question records and the rules that turn box texts into numbers.
 * Records are numbered from 1, and record n of a file with L-byte records sits at byte (n - 1) *
 * L. The cases pin down padding, cutting, zero fill past a file's end and what a failed or refused
 * read leaves behind. bytesOf and repeat build the expected byte strings.
 */
#include "core/records/box_text.hpp"
#include "core/records/cp932.hpp"
#include "core/records/little_endian.hpp"
#include "core/records/memory_file_system.hpp"
#include "core/records/quiz_header.hpp"
#include "core/records/record_file.hpp"
#include "kinds/free_answer/free_answer_records.hpp"
#include "kinds/multiple_choice/multiple_choice_records.hpp"
#include "kinds/true_false/true_false_records.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace quiz {
namespace {

// Each value is cast to char, so expected encodings can be written as byte numbers above 127.
std::string bytesOf(std::initializer_list<int> v) {
    std::string s;
    for (int b : v)
        s.push_back(static_cast<char>(b));
    return s;
}

// Joins n copies of unit; n of zero or less gives the empty string.
std::string repeat(std::string_view unit, int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += unit;
    return s;
}

// --- code page 932 -------------------------------------------------------------------------

TEST(Cp932, EncodesAsciiKanaAndKanji) {
    // ASCII goes through byte for byte, trailing blank included.
    EXPECT_EQ(toCp932("A1 "), "A1 ");
    EXPECT_EQ(toCp932("東京"), bytesOf({0x93, 0x8C, 0x8B, 0x9E}));
    EXPECT_EQ(toCp932("ｱ"), bytesOf({0xB1}));
    EXPECT_EQ(toCp932("\\"), bytesOf({0x5C}));
}

// Both characters store as the same two bytes, so reading them back cannot tell which one was
// typed.
TEST(Cp932, WaveDashAndFullwidthTildeBothStoreAs8160) {
    EXPECT_EQ(toCp932("\u301C"), bytesOf({0x81, 0x60}));
    EXPECT_EQ(toCp932("\uFF5E"), bytesOf({0x81, 0x60}));
}

// Each character the code page lacks becomes one '?', even when its UTF-8 form is four bytes long,
// and so does a byte that is not valid UTF-8.
TEST(Cp932, CharacterOutsideCodePageBecomesQuestionMark) {
    EXPECT_EQ(toCp932("a\xF0\x9F\x98\x80"
                      "b"),
              "a?b"); // an emoji
    EXPECT_EQ(toCp932("é"), "?");
    EXPECT_EQ(toCp932("\xFF"), "?"); // not UTF-8
    EXPECT_EQ(unholdableCharacters("é"), std::vector<char32_t>{U'\u00E9'});
    EXPECT_TRUE(unholdableCharacters("漢字かなカナ123").empty());
}

TEST(Cp932, UnholdableCharactersEachOnceInTheirOrder) {
    // CR, LF and the fullwidth tilde are all holdable, so nothing is reported.
    EXPECT_TRUE(unholdableCharacters("漢字かなカナ123\r\n～").empty());
    // Each character is reported once in order of first appearance: the last sequence repeats the
    // first and adds nothing.
    EXPECT_EQ(unholdableCharacters("a\xF0\x9F\x98\x80\xF0\xA0\xAE\xB7\xC3\xA9\xF0\x9F\x98\x80"),
              (std::vector<char32_t>{U'\U0001F600', U'\U00020BB7', U'\u00E9'}));
    EXPECT_EQ(unholdableCharacters("\xFF"), std::vector<char32_t>{U'\uFFFD'}); // not UTF-8
}

// A lone LF widens to CR LF, and an existing CR LF is not doubled.
TEST(Cp932, LineBreaksAreStoredAsCrLf) {
    EXPECT_EQ(toCp932("a\nb"), "a\r\nb");
    EXPECT_EQ(toCp932("a\r\nb"), "a\r\nb");
}

TEST(Cp932, InvalidBytesDecodeToReplacementCharacter) {
    // The bad byte becomes one replacement character and decoding goes on with the next byte.
    EXPECT_EQ(fromCp932(bytesOf({0x41, 0x80, 0x42})), "A\uFFFD"
                                                      "B");
    // A field that ends in the first byte of a double-byte character.
    EXPECT_EQ(fromCp932(bytesOf({0x93, 0x8C, 0x8B})), "東\uFFFD");
    EXPECT_EQ(fromCp932(toCp932("テスト")), "テスト");
}

// One toFixedCp932 case: the text, the field width in bytes and the exact bytes expected.
struct CutCase {
    const char* text;
    std::size_t width;
    std::string expected;
};

// Lets gtest name each parameter case by its text and width in failure output instead of raw
// bytes.
void PrintTo(const CutCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" into " << c.width;
}

class FixedCut : public ::testing::TestWithParam<CutCase> {};

// Text is padded with blanks or cut to exactly the width, and a cut never leaves half of a
// two-byte character or half of a CR LF. For "a東" into 2, 'a' takes one byte, the kanji needs two,
// and a blank fills the rest.
TEST_P(FixedCut, FieldIsAlwaysExactlyItsWidth) {
    const CutCase& c = GetParam();
    const std::string got = toFixedCp932(c.text, c.width);
    EXPECT_EQ(got.size(), c.width);
    EXPECT_EQ(got, c.expected);
}

// In "a\r\nb" into 3, 'a' plus the two-byte break fill the field exactly, so the break is kept.
// Into 2 it would be split, so a blank takes its place.
INSTANTIATE_TEST_SUITE_P(
    Cuts, FixedCut,
    ::testing::Values(
        CutCase{"", 4, "    "}, CutCase{"ab", 4, "ab  "}, CutCase{"abcdef", 4, "abcd"},
        // The cut would split the third kanji: its first byte gives way to a blank.
        CutCase{"東京都", 5, bytesOf({0x93, 0x8C, 0x8B, 0x9E, 0x20})}, CutCase{"a東", 2, "a "},
        CutCase{"東京", 4, bytesOf({0x93, 0x8C, 0x8B, 0x9E})},
        // A line break takes two bytes and is never split.
        CutCase{"a\nb", 2, "a "}, CutCase{"a\r\nb", 2, "a "}, CutCase{"a\r\nb", 3, "a\r\n"}));

// --- fields and records --------------------------------------------------------------------

TEST(Fields, TextFieldRoundTripsWithFillBlanks) {
    // A 50-byte record with one text field covering all of it. Ten "あ" take 20 bytes, so the other
    // 30 must be blanks.
    RecordBytes<50> r;
    const FixedText f{0, 50};
    f.set(r.view(), repeat("あ", 10));
    EXPECT_EQ(std::string(r.bytes.begin() + 20, r.bytes.end()), std::string(30, ' '));
    EXPECT_EQ(trimBlanks(f.get(r.view())), repeat("あ", 10));
    // Text longer than the field is cut to 50 bytes. Empty text fills the field with blanks, which
    // get returns untrimmed.
    f.set(r.view(), repeat("x", 80));
    EXPECT_EQ(f.get(r.view()), repeat("x", 50));
    f.set(r.view(), "");
    EXPECT_EQ(f.get(r.view()), std::string(50, ' '));
}

// get stops at the first zero byte inside the field: "ab" for the whole record, and nothing for
// the field at offset 2, whose first byte is zero.
TEST(Fields, TextEndsBeforeFirstZeroByte) {
    RecordBytes<6> r;
    r.bytes = {'a', 'b', 0, 'c', 'd', 'e'};
    EXPECT_EQ((FixedText{0, 6}.get(r.view())), "ab");
    EXPECT_EQ((FixedText{2, 4}.get(r.view())), "");
}

// -3 in 16 bits is 0xFFFD, stored low byte first. Flag16 stores true as all-one bits and false as
// zero, and raw returns the stored number.
TEST(Fields, Int16AndFlag16AreLittleEndian) {
    RecordBytes<4> r;
    Int16{0}.set(r.view(), -3);
    EXPECT_EQ(r.bytes[0], 0xFD);
    EXPECT_EQ(r.bytes[1], 0xFF);
    EXPECT_EQ(Int16{0}.get(r.view()), -3);
    Flag16{2}.set(r.view(), true);
    EXPECT_EQ(r.bytes[2], 0xFF);
    EXPECT_EQ(r.bytes[3], 0xFF);
    EXPECT_TRUE(Flag16{2}.get(r.view()));
    Flag16{2}.set(r.view(), false);
    EXPECT_EQ(Flag16{2}.raw(r.view()), 0);
}

// The number `value` is the bytes `stored`, low byte first, read and written alike, through a
// raw buffer and appended to a string.
template <typename T> void expectLittleEndian(T value, const std::string& stored) {
    SCOPED_TRACE(sizeof(T));
    ASSERT_EQ(stored.size(), sizeof(T));
    EXPECT_EQ(little_endian::read<T>(stored.data()), value);
    // Zeroed first, so the comparison sees only what write put there.
    std::uint8_t buffer[sizeof(T)] = {};
    little_endian::write(buffer, value);
    EXPECT_EQ(std::string(buffer, buffer + sizeof(T)), stored);
    // The leading "x" checks that append adds after existing contents rather than replacing them.
    std::string appended = "x";
    little_endian::append(appended, value);
    EXPECT_EQ(appended, "x" + stored);
}

TEST(LittleEndian, LowByteFirstAtEveryWidth) {
    expectLittleEndian(std::uint8_t{0xAB}, bytesOf({0xAB}));
    expectLittleEndian(std::uint16_t{0x1234}, bytesOf({0x34, 0x12}));
    expectLittleEndian(std::uint16_t{0xFFFD}, bytesOf({0xFD, 0xFF}));
    expectLittleEndian(std::uint32_t{0x89ABCDEF}, bytesOf({0xEF, 0xCD, 0xAB, 0x89}));
    expectLittleEndian(std::uint64_t{0x0102030405060708},
                       bytesOf({0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}));
    expectLittleEndian(~std::uint64_t{0}, std::string(8, '\xFF'));
}

// Reading from a missing file succeeds, creates the file empty and fills the record with zeros.
// The count of 7 set beforehand reads back as 0 and the name as empty.
TEST(RecordFile, ReadingAMissingFileCreatesItEmptyAndGivesZeros) {
    MemoryFileSystem fs;
    QuizHeader h;
    h.setCount(7);
    ASSERT_TRUE(readHeader(fs, "qcount2.txt", h));
    EXPECT_TRUE(fs.exists("qcount2.txt"));
    EXPECT_EQ(fs.at("qcount2.txt"), "");
    EXPECT_EQ(h.count(), 0);
    EXPECT_EQ(h.name(), "");
}

// The 500-byte result shows explanation records are 100 bytes each. Writing record 5 first fills
// records 1 to 4 with zero bytes, so record 5 starts at byte 400. Reading record 2 replaces the
// stale text with zeros, which read as empty text.
TEST(RecordFile, WritingRecordFivePadsSkippedRecordsWithZeros) {
    MemoryFileSystem fs;
    MultipleChoiceExplanationRecord r;
    r.setExplanation("five");
    ASSERT_TRUE(writeRecord(fs, "nbkai.txt", 5, r));
    const std::string& data = fs.at("nbkai.txt");
    ASSERT_EQ(data.size(), 500u);
    EXPECT_EQ(data.substr(0, 400), std::string(400, '\0'));
    EXPECT_EQ(data.substr(400, 4), "five");
    MultipleChoiceExplanationRecord back;
    back.setExplanation("stale");
    ASSERT_TRUE(readRecord(fs, "nbkai.txt", 2, back));
    EXPECT_EQ(back.explanation(), "");
}

// Record 2 of 4-byte records is bytes 4 to 7, and the bytes around it stay as they were.
TEST(RecordFile, WriteChangesOnlyItsOwnBytes) {
    MemoryFileSystem fs;
    fs.files["f"] = std::string(12, 'x');
    RecordBytes<4> r;
    r.bytes = {'a', 'b', 'c', 'd'};
    ASSERT_TRUE(writeRecord(fs, "f", 2, r));
    EXPECT_EQ(fs.at("f"), "xxxxabcdxxxx");
}

// A 4-byte record read from a 2-byte file gets zeros past the end, not its old values 3 and 4.
TEST(RecordFile, ShortFileReadsZerosPastItsEnd) {
    MemoryFileSystem fs;
    fs.files["f"] = "ab";
    RecordBytes<4> r;
    r.bytes = {1, 2, 3, 4};
    ASSERT_TRUE(readRecord(fs, "f", 1, r));
    EXPECT_EQ(r.bytes, (std::array<std::uint8_t, 4>{'a', 'b', 0, 0}));
}

// Record numbers below 1 are refused by both calls, which return false, leave the record unchanged
// and create no file.
TEST(RecordFile, NumberBelowOneReadsAndWritesNothing) {
    MemoryFileSystem fs;
    QuizHeader h;
    h.setCount(12);
    const QuizHeader before = h;
    for (long long n : {0LL, -1LL}) {
        EXPECT_FALSE(readRecord(fs, "q", n, h));
        EXPECT_FALSE(writeRecord(fs, "q", n, h));
    }
    EXPECT_EQ(h, before);
    EXPECT_FALSE(fs.exists("q"));
}

// With reads set to fail, readRecord returns false and the record keeps all its earlier contents
// rather than being partly overwritten.
TEST(RecordFile, FailedReadKeepsCurrentRecordWhole) {
    MemoryFileSystem fs;
    fs.files["mondai3.txt"] = std::string(222, 'z');
    fs.failOn(MemoryFileSystem::Op::ReadAt);
    TrueFalseRecord r;
    r.setQuestion("kept");
    const TrueFalseRecord before = r;
    EXPECT_FALSE(readRecord(fs, "mondai3.txt", 1, r));
    EXPECT_EQ(r, before);
}

// --- quiz header ---------------------------------------------------------------------------

TEST(QuizHeader, TwelveQuestionsWithThreeFullWidthCharacters) {
    // The header is a 2-byte little-endian count followed by a 30-byte name padded with blanks.
    // The three characters take 6 bytes, leaving 24 blanks, and name() returns the padding with
    // the text.
    MemoryFileSystem fs;
    QuizHeader h;
    ASSERT_TRUE(writeHeader(fs, "qcount.txt", h, 12, "日本史"));
    const std::string expected = bytesOf({0x0C, 0x00}) +
                                 bytesOf({0x93, 0xFA, 0x96, 0x7B, 0x8E, 0x6A}) +
                                 std::string(24, ' ');
    EXPECT_EQ(fs.at("qcount.txt"), expected);
    QuizHeader back;
    ASSERT_TRUE(readHeader(fs, "qcount.txt", back));
    EXPECT_EQ(back.count(), 12);
    EXPECT_EQ(back.name(), "日本史" + std::string(24, ' '));
}

// writeHeader also updates h. Twenty two-byte characters need 40 bytes, so the 30-byte name keeps
// 15 of them, and an empty name becomes 30 blanks.
TEST(QuizHeader, NegativeCountAndLongName) {
    MemoryFileSystem fs;
    QuizHeader h;
    ASSERT_TRUE(writeHeader(fs, "q", h, -3, repeat("問", 20)));
    EXPECT_EQ(fs.at("q").substr(0, 2), bytesOf({0xFD, 0xFF}));
    EXPECT_EQ(h.name(), repeat("問", 15));
    ASSERT_TRUE(writeHeader(fs, "q", h, 0, ""));
    EXPECT_EQ(h.name(), std::string(30, ' '));
}

// --- question records: byte-exact round trips ----------------------------------------------

template <typename R> void expectByteExactRoundTrip(const std::string& file) {
    // Two records of patterned bytes are read as record 2 and written back, and the file must be
    // unchanged, so passing through the record object alters no byte.
    MemoryFileSystem fs;
    std::string original;
    for (std::size_t i = 0; i < 2 * R::length; ++i)
        original.push_back(static_cast<char>((i * 37 + 11) % 256));
    fs.files[file] = original;
    R r;
    ASSERT_TRUE(readRecord(fs, file, 2, r));
    ASSERT_TRUE(writeRecord(fs, file, 2, r));
    EXPECT_EQ(fs.at(file), original);
}

TEST(QuestionRecords, ReadingAndWritingBackIsByteExact) {
    expectByteExactRoundTrip<FreeAnswerQuestionRecord>("mondai2.txt");
    expectByteExactRoundTrip<FreeAnswerExtraRecord>("mdkai.txt");
    expectByteExactRoundTrip<TrueFalseRecord>("mondai3.txt");
    expectByteExactRoundTrip<MultipleChoiceQuestionRecord>("mondai.txt");
    expectByteExactRoundTrip<MultipleChoiceExplanationRecord>("nbkai.txt");
}

// Record 3 ends the question file at 900 bytes and the extra file at 600, so those records are 300
// and 200 bytes, with records 1 and 2 zero-filled. The 150-byte question field holds 75 two-byte
// characters exactly. The answer2 field keeps 25 of 30, so it is 50 bytes.
TEST(QuestionRecords, FreeAnswerQuestionThreeMakesBothFilesLong) {
    MemoryFileSystem fs;
    FreeAnswerQuestionRecord q;
    FreeAnswerExtraRecord e;
    q.setQuestion(repeat("問", 75));
    q.setAnswer1("東京");
    e.setAnswer2(repeat("答", 30));
    ASSERT_TRUE(writeRecord(fs, kFreeAnswerQuestionFile, 3, q));
    ASSERT_TRUE(writeRecord(fs, kFreeAnswerExtraFile, 3, e));
    EXPECT_EQ(fs.at(kFreeAnswerQuestionFile).size(), 900u);
    EXPECT_EQ(fs.at(kFreeAnswerExtraFile).size(), 600u);
    EXPECT_EQ(q.question(), repeat("問", 75)); // fills its 150 bytes with no blank left
    EXPECT_EQ(e.answer2(), repeat("答", 25));
    FreeAnswerQuestionRecord first;
    ASSERT_TRUE(readRecord(fs, kFreeAnswerQuestionFile, 1, first));
    EXPECT_EQ(trimBlanks(first.question()), "");
}

// True/false records are 222 bytes, so in record 2 offset 322 is the record's byte 100, where true
// is stored as -1. The picture field keeps ten of twelve two-byte characters, so it is 20 bytes.
TEST(QuestionRecords, TrueFalseAnswerIsMinusOneAtBytes100And101) {
    MemoryFileSystem fs;
    TrueFalseRecord r;
    r.setQuestion("地球は丸い");
    r.setAnswer(true);
    r.setPicture(repeat("画", 12));
    ASSERT_TRUE(writeRecord(fs, kTrueFalseFile, 2, r));
    const std::string& data = fs.at(kTrueFalseFile);
    ASSERT_EQ(data.size(), 444u);
    EXPECT_EQ(data.substr(322, 2), bytesOf({0xFF, 0xFF}));
    EXPECT_EQ(r.picture(), repeat("画", 10));
    EXPECT_EQ(r.answerValue(), -1);
}

// Multiple-choice question records are 212 bytes, with the correct choice number as a 16-bit value
// at byte 100. An empty explanation is stored as 100 blanks.
TEST(QuestionRecords, ChoiceCorrectNumberAndEmptyExplanation) {
    MemoryFileSystem fs;
    MultipleChoiceQuestionRecord q;
    MultipleChoiceExplanationRecord e;
    q.setCorrect(3);
    q.setChoice(1, repeat("選", 15));
    e.setExplanation("");
    ASSERT_TRUE(writeRecord(fs, kMultipleChoiceQuestionFile, 1, q));
    ASSERT_TRUE(writeRecord(fs, kMultipleChoiceExplanationFile, 1, e));
    EXPECT_EQ(fs.at(kMultipleChoiceQuestionFile).size(), 212u);
    EXPECT_EQ(fs.at(kMultipleChoiceQuestionFile).substr(100, 2), bytesOf({0x03, 0x00}));
    EXPECT_EQ(q.choice(1), repeat("選", 15));
    EXPECT_EQ(fs.at(kMultipleChoiceExplanationFile), std::string(100, ' '));
}

// --- box texts -----------------------------------------------------------------------------

struct NumberCase {
    // The text, what leadingNumber reads from it, and the record number boxNumber makes of it.
    const char* text;
    double leading;
    long long record;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class BoxNumbers : public ::testing::TestWithParam<NumberCase> {};

// leadingNumber reads an optional sign, ASCII digits and a fraction after any leading blanks, and
// ignores what follows; an exponent or fullwidth digits are not read. boxNumber rounds halves to
// even: 0.5 gives 0, 2.5 gives 2 and 3.5 gives 4.
TEST_P(BoxNumbers, LeadingNumberAndRecordNumber) {
    const NumberCase& c = GetParam();
    EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.leading);
    EXPECT_EQ(boxNumber(c.text), c.record);
}

INSTANTIATE_TEST_SUITE_P(Texts, BoxNumbers,
                         ::testing::Values(NumberCase{"12abc", 12, 12}, NumberCase{"abc", 0, 0},
                                           NumberCase{"", 0, 0}, NumberCase{" 7", 7, 7},
                                           NumberCase{"2.5", 2.5, 2}, NumberCase{"3.5", 3.5, 4},
                                           NumberCase{"-3", -3, -3}, NumberCase{"+4x", 4, 4},
                                           NumberCase{".5", 0.5, 0}, NumberCase{"1.", 1, 1},
                                           NumberCase{"-", 0, 0}, NumberCase{"1e3", 1, 1},
                                           NumberCase{"１２", 0, 0}));

// Numbers too large for a double read as the largest double of their sign: above every
// limit, and clamped like any other large number. No exponent is read.
TEST(BoxText, NumbersTooLargeForADoubleAreTheLargestOfTheirSign) {
    constexpr double largest = std::numeric_limits<double>::max();
    // Written out in digits, this is the bound boxNumber clamps any larger value to.
    constexpr long long clamp = 4611686018427387904LL; // 2^62
    const std::string nines320(320, '9');
    const std::string digits400 = "1" + std::string(399, '0');
    const std::string digits309 = "2" + std::string(308, '0'); // above the largest double
    const std::string digits308 = "1" + std::string(307, '0'); // 1e307 still fits
    const std::string tiny = "0." + std::string(400, '0') + "1";
    struct Case {
        std::string text;
        double leading;
        long long record;
        std::int16_t field;
        bool plain;
    };
    // Each case holds the text, leadingNumber, boxNumber, the 16-bit field value after toInt16
    // saturation, and isPlainNumber, which is false once non-blank text or an exponent follows.
    // 1e307 is well above the clamp, so it clamps too, and a value too small for a double reads as
    // zero.
    const Case cases[] = {
        {nines320, largest, clamp, 32767, true},
        {digits400, largest, clamp, 32767, true},
        {"+" + digits400 + ".5", largest, clamp, 32767, true},
        {" " + digits400 + "abc", largest, clamp, 32767, false},
        {"-" + digits400, -largest, -clamp, -32768, true},
        {"-" + nines320 + " ", -largest, -clamp, -32768, true},
        {digits309, largest, clamp, 32767, true},
        {digits308, 1e307, clamp, 32767, true},
        {tiny, 0.0, 0, 0, true},
        {"-" + tiny, -0.0, 0, 0, true},
        {"1e400", 1, 1, 1, false},
        {"-1e400", -1, -1, -1, false},
        {"1E400", 1, 1, 1, false},
        {"inf", 0, 0, 0, false},
        {"1000", 1000, 1000, 1000, true},
        {"1001", 1001, 1001, 1001, true},
        {"-99999", -99999, -99999, -32768, true},
        {"32768", 32768, 32768, 32767, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(leadingNumber(c.text), c.leading);
        EXPECT_EQ(boxNumber(c.text), c.record);
        EXPECT_EQ(toInt16(boxNumber(c.text)), c.field);
        EXPECT_EQ(isPlainNumber(c.text), c.plain);
    }
}

// How the editor's number box and the settings file write a number back: a whole number
// below 10^15 in size in plain digits, any other with 15 significant digits.
TEST(BoxText, NumberText) {
    // Whole numbers below 10^15 print in plain digits; others use 15 significant digits with an
    // e+NN exponent. 999999999999999.5 rounds up to 1e+15, and negative zero prints as "0".
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {3, "3"},
        {-1, "-1"},
        {1001, "1001"},
        {16777215, "16777215"},
        {999999999999999, "999999999999999"},
        {-999999999999999, "-999999999999999"},
        {1e15, "1e+15"},
        {-1e15, "-1e+15"},
        {999999999999999.5, "1e+15"},
        {3.5, "3.5"},
        {-2.25, "-2.25"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345678.0, "1.23456789012346e+17"},
        {std::numeric_limits<double>::max(), "1.79769313486232e+308"},
        {-std::numeric_limits<double>::max(), "-1.79769313486232e+308"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.value), c.text) << c.text;
}

// A plain number may have blanks around it and a fraction, but no trailing text and no fullwidth
// digits, and an empty text is not one. toInt16 saturates at the 16-bit limits, and boxNumber
// gives the same value on each call for a number beyond its clamp.
TEST(BoxText, PlainNumberAndClamping) {
    EXPECT_TRUE(isPlainNumber(" 12 "));
    EXPECT_TRUE(isPlainNumber("2.0"));
    EXPECT_FALSE(isPlainNumber("12abc"));
    EXPECT_FALSE(isPlainNumber(""));
    EXPECT_FALSE(isPlainNumber("１２"));
    EXPECT_EQ(toInt16(100000), 32767);
    EXPECT_EQ(toInt16(-100000), -32768);
    EXPECT_EQ(decimalText(-5), "-5");
    EXPECT_EQ(decimalText(0), "0");
    EXPECT_EQ(boxNumber("99999999999999999999999"), boxNumber("99999999999999999999999"));
}

} // namespace
} // namespace quiz
