// quiztool export --format html: the page holds everything it plays (no address to fetch, no
// file beside it), the quiz folder's files come back from it byte for byte, the teacher's
// options are written, wrong options and an unwritable file are told; and the template built
// into quiztool is the one built from the sources as they are.

#include "../tools/tool_test_support.hpp"
#include "tools/quiztool/html_export.hpp"

#include "core/records/quiz_header.hpp"
#include "kinds/true_false/true_false_records.hpp"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdio>
#include <map>
#include <regex>

namespace quiztool {
namespace {

using quiz::MemoryFileSystem;
using testing::put;
using testing::runTool;

std::string decoded(const std::string& base64) {
    std::string out(base64.size() / 4 * 3 + 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(base64.data()),
                                  static_cast<int>(base64.size()));
    EXPECT_GE(n, 0);
    out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    // EVP_DecodeBlock keeps the zero bytes that the padding stands for.
    const std::size_t pad = base64.ends_with("==") ? 2 : base64.ends_with("=") ? 1 : 0;
    out.resize(out.size() - std::min(pad, out.size()));
    return out;
}

// The quiz's data as the page's script reads them.
std::string quizData(const std::string& page) {
    const std::string start = "id=\"quiz-data\">";
    const std::size_t at = page.find(start);
    EXPECT_NE(at, std::string::npos);
    if (at == std::string::npos)
        return {};
    const std::size_t from = at + start.size();
    return page.substr(from, page.find("</script>", from) - from);
}

std::map<std::string, std::string> filesIn(const std::string& data) {
    std::map<std::string, std::string> files;
    const std::regex pair(R"re(\["([A-Za-z0-9+/=]*)","([A-Za-z0-9+/=]*)"\])re");
    for (std::sregex_iterator i(data.begin(), data.end(), pair), end; i != end; ++i)
        files[decoded((*i)[1])] = decoded((*i)[2]);
    return files;
}

// A sorena quiz of two questions, the first with a picture, and its header.
MemoryFileSystem sorenaQuiz() {
    MemoryFileSystem fs;
    quiz::TrueFalseRecord t;
    t.setQuestion("水は0℃でこおる〜</script>");
    t.setAnswer(true);
    t.setPicture("絵 1.png");
    put(fs, quiz::kTrueFalseFile, 1, t);
    t.setQuestion("月は光る");
    t.setAnswer(false);
    t.setPicture("");
    put(fs, quiz::kTrueFalseFile, 2, t);
    quiz::QuizHeader header;
    EXPECT_TRUE(quiz::writeHeader(fs, "qcount.txt", header, 2, "理科"));
    fs.files["絵 1.png"] = std::string("\x89PNG\r\n\x1A\n\0\xFF", 10);
    return fs;
}

TEST(HtmlExport, ThePageHoldsEverythingItPlays) {
    MemoryFileSystem fs = sorenaQuiz();
    const auto r = runTool(fs, {"export", "sorena", "--format", "html"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string& page = r.out;
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>"));
    // Nothing to fetch: no address, no file named beside it; the browser is told to fetch
    // nothing either.
    EXPECT_EQ(page.find("http://"), std::string::npos);
    EXPECT_EQ(page.find("https://"), std::string::npos);
    EXPECT_FALSE(std::regex_search(
        page, std::regex(R"re(\b(src|href)\s*=\s*["']?[^"'\s>]*\.(js|wasm|css|png))re")));
    EXPECT_NE(page.find("default-src 'none'"), std::string::npos);
    EXPECT_EQ(page.find("@QUIZ@"), std::string::npos);
    // The quiz's files come back byte for byte, the picture under the name the question gives.
    const std::map<std::string, std::string> files = filesIn(quizData(page));
    ASSERT_EQ(files.size(), 3u);
    for (const std::string name : {"mondai3.txt", "qcount.txt", "絵 1.png"}) {
        ASSERT_TRUE(files.count(name)) << name;
        EXPECT_EQ(files.at(name), fs.files.at(name)) << name;
    }
    // The question's own "</script>" is in base64 and cannot end the script.
    EXPECT_EQ(quizData(page).find('<'), std::string::npos);
    EXPECT_NE(quizData(page).find("\"program\":\"sorena\""), std::string::npos);
}

TEST(HtmlExport, TheTeachersOptionsAreWritten) {
    struct Case {
        std::vector<std::string> options;
        std::string written;
    };
    const std::vector<Case> cases = {
        {{}, "\"options\":{}"},
        {{"--answer-time", "10", "--judging", "gentle", "--lock"},
         "\"options\":{\"answerSeconds\":10,\"gentle\":true,\"lock\":true}"},
        {{"--answer-time=0", "--judging=exact", "--show-answer", "on"},
         "\"options\":{\"answerSeconds\":0,\"gentle\":false,\"showAnswer\":true}"},
        {{"--show-answer", "off"}, "\"options\":{\"showAnswer\":false}"},
    };
    for (const Case& c : cases) {
        MemoryFileSystem fs;
        std::vector<std::string> args = {"export", "torema", "--format", "html"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const auto r = runTool(fs, args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(quizData(r.out).find(c.written), std::string::npos) << quizData(r.out);
    }
}

TEST(HtmlExport, WrongOptionsAndAnUnwritableFileAreTold) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"export", "torema", "--format", "pdf"},
         2,
         "unknown format 'pdf' (csv, gift, moodle-xml or html)"},
        {{"export", "torema", "--format", "html", "--answer-time", "7"},
         2,
         "unknown answer time '7' (seconds: 5, 10, 15, 20, 30, 60; 0 for no limit)"},
        {{"export", "sorena", "--format", "html", "--judging", "gentle"},
         2,
         "--judging is for torema, whose answers are typed"},
        {{"export", "torema", "--format", "html", "--judging", "loose"},
         2,
         "unknown judging 'loose' (exact or gentle)"},
        {{"export", "torema", "--format", "html", "--show-answer", "yes"},
         2,
         "unknown --show-answer 'yes' (on or off)"},
        {{"export", "torema", "--lock"}, 2, "--lock belongs to export --format html"},
        {{"export", "torema", "--format", "html", "--bom"},
         2,
         "--bom and --encoding are for CSV; the web page is written in UTF-8"},
        {{"export", "torema", "--format", "html", "-o", "page.html"},
         1,
         "quiztool: cannot write page.html"},
    };
    for (const Case& c : cases) {
        MemoryFileSystem fs;
        fs.failOn(MemoryFileSystem::Op::Replace);
        const auto r = runTool(fs, c.args);
        EXPECT_EQ(r.status, c.status) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(fs.files.count("page.html"));
    }
}

TEST(HtmlExport, TheTemplateIsBuiltFromTheSourcesAsTheyAre) {
    const std::string command = std::string("bash '") + QUIZKIT_SOURCE_DIR +
                                "/scripts/web-sources-hash.sh' '" + QUIZKIT_SOURCE_DIR + "'";
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[128] = {};
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    ASSERT_EQ(pclose(pipe), 0);
    ASSERT_TRUE(read);
    const std::string hash = std::string(line).substr(0, 64);
    const std::string_view page = pageTemplate();
    EXPECT_NE(page.find("<meta name=\"quizkit-sources\" content=\"" + hash + "\">"),
              std::string_view::npos)
        << "assets/web/player.html is older than core/, kinds/, wasm/ or web/: run "
           "scripts/web-build.sh and check it in";
}

// The page's policy runs its own two scripts, each named by the hash of its text, and allows no
// eval and no inline script besides: markup that reached the page could not run.
TEST(HtmlExport, ThePagesPolicyRunsOnlyItsOwnScripts) {
    const std::string page(pageTemplate());
    const std::regex policy(
        R"re(http-equiv="Content-Security-Policy" content="[^"]*script-src ([^;"]*))re");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(page, found, policy));
    const std::string csp = found[1];
    for (const char* allowed : {"'unsafe-inline'", "'unsafe-eval'", "'unsafe-hashes'", "*"})
        EXPECT_EQ(csp.find(allowed), std::string::npos) << allowed << " in " << csp;
    std::size_t scripts = 0;
    for (std::size_t at = 0; (at = page.find("<script>", at)) != std::string::npos; ++scripts) {
        const std::size_t from = at + 8;
        at = page.find("</script>", from);
        ASSERT_NE(at, std::string::npos);
        unsigned char digest[32];
        unsigned int length = 0;
        ASSERT_EQ(EVP_Digest(page.data() + from, at - from, digest, &length, EVP_sha256(), nullptr),
                  1);
        std::string hash(48, '\0');
        hash.resize(static_cast<std::size_t>(EVP_EncodeBlock(
            reinterpret_cast<unsigned char*>(hash.data()), digest, static_cast<int>(length))));
        EXPECT_NE(csp.find("'sha256-" + hash + "'"), std::string::npos) << "script " << scripts;
    }
    EXPECT_EQ(scripts, 2u);
}

} // namespace
} // namespace quiztool
