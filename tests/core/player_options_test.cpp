// The player window's opening and its option and background menus, over torema's files.

#include "support/torema_fixture.hpp"

#include <gtest/gtest.h>

namespace quiz::testing {
namespace {

using ui::Colour;

constexpr const char* kSettings = "bg2.txt";

TEST(PlayerOpening, EmptyFolderGivesEmptyCaptionAndZeroQuestions) {
    Torema t;
    t.start();
    EXPECT_TRUE(t.platform.isOpen(t.player()));
    EXPECT_FALSE(t.platform.isOpen(t.program.title()));
    EXPECT_EQ(t.w().caption, "");
    EXPECT_EQ(t.player().engine().questionLimit, 0);
    EXPECT_EQ(t.run().totalQuestions, 0);
    EXPECT_EQ(t.file("qcount2.txt"), "");
    EXPECT_FALSE(t.fs.exists(kSettings));
    EXPECT_EQ(t.vars().answerSeconds, 20);
    EXPECT_EQ(t.vars().showAnswerAfterEach, 0);
    EXPECT_TRUE(t.w().menuChecked(menu::showAnswerOff));
    EXPECT_TRUE(t.w().menuChecked(menu::allQuestions));
    EXPECT_EQ(t.w().background(), Colour::hex(0x008080));
}

TEST(PlayerOpening, CaptionIsTheQuizNameWithItsBlanks) {
    Torema t;
    t.setHeader(7, "  歴史");
    t.start();
    EXPECT_EQ(t.w().caption, "  歴史" + std::string(24, ' '));
    EXPECT_EQ(t.player().engine().questionLimit, 7);
}

struct ShowAnswerStart {
    const char* file;
    int flag2Before;
    int flag2After;
    bool onChecked;
};

TEST(PlayerOpening, ShowAnswerFollowsItemThree) {
    for (const ShowAnswerStart& s :
         {ShowAnswerStart{",,1\r\n", 0, 1, true}, ShowAnswerStart{",,0\r\n", 1, 0, false},
          ShowAnswerStart{"\"red\",\"\"\r\n", 1, 0, false}, ShowAnswerStart{",,2\r\n", 1, 1, false},
          ShowAnswerStart{",,\"1\"\r\n", 1, 1, false}}) {
        Torema t;
        t.fs.files[kSettings] = s.file;
        t.vars().showAnswerAfterEach = s.flag2Before != 0;
        t.start();
        EXPECT_EQ(t.vars().showAnswerAfterEach, s.flag2After) << s.file;
        EXPECT_EQ(t.w().menuChecked(menu::showAnswerOn), s.onChecked) << s.file;
        EXPECT_EQ(t.w().menuChecked(menu::showAnswerOff), !s.onChecked) << s.file;
    }
}

TEST(RunOptions, CountItemsCompareWithTheHeaderReadAnew) {
    Torema t;
    t.setHeader(10, "q");
    t.start();
    t.player().onMenu(limitItem(10));
    EXPECT_EQ(t.player().engine().questionLimit, 10);
    EXPECT_TRUE(t.w().menuChecked(limitItem(10)));
    EXPECT_FALSE(t.w().menuChecked(menu::allQuestions));
    t.player().onMenu(limitItem(20));
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, "総問題数が足りません");
    EXPECT_EQ(t.platform.messages[0].caption, "hamon");
    EXPECT_EQ(t.player().engine().questionLimit, 10);
    EXPECT_TRUE(t.w().menuChecked(limitItem(10)));
    EXPECT_FALSE(t.w().menuChecked(limitItem(20)));
    t.setHeader(25, "q"); // the editor changed the count: seen at once
    t.player().onMenu(limitItem(20));
    EXPECT_EQ(t.player().engine().questionLimit, 20);
    t.player().onMenu(menu::allQuestions);
    EXPECT_EQ(t.player().engine().questionLimit, 25);
    EXPECT_TRUE(t.w().menuChecked(menu::allQuestions));
    EXPECT_FALSE(t.w().menuChecked(limitItem(20)));
}

TEST(RunOptions, NoQuestionsRefusesEveryCountButAllGivesZero) {
    Torema t;
    t.start();
    for (const menu::NumberItem& limit : menu::questionLimits)
        t.player().onMenu(limit.item);
    EXPECT_EQ(t.platform.messages.size(), 5u);
    t.player().onMenu(menu::allQuestions);
    EXPECT_EQ(t.platform.messages.size(), 5u);
    EXPECT_EQ(t.player().engine().questionLimit, 0);
}

TEST(RunOptions, ShowAnswerIsSavedAtOnce) {
    Torema t;
    t.start();
    t.player().onMenu(menu::showAnswerOn);
    EXPECT_EQ(t.file(kSettings), ",,1\r\n");
    EXPECT_EQ(t.vars().showAnswerAfterEach, 1);
    EXPECT_TRUE(t.w().menuChecked(menu::showAnswerOn));
    EXPECT_FALSE(t.w().menuChecked(menu::showAnswerOff));
    EXPECT_EQ(t.w().background(), Colour::hex(0x008080));
    t.fs.files[kSettings] = "\"random\",\"12640511\",1\r\n";
    t.player().onMenu(menu::showAnswerOff);
    EXPECT_EQ(t.file(kSettings), "\"random\",\"12640511\",0\r\n");
}

TEST(RunOptions, ShowAnswerFailingWriteStillChangesTheFlag) {
    Torema t;
    t.start();
    t.fs.readOnlyFolder = true;
    t.player().onMenu(menu::showAnswerOn);
    EXPECT_EQ(t.vars().showAnswerAfterEach, 1);
    EXPECT_TRUE(t.w().menuChecked(menu::showAnswerOn));
    EXPECT_FALSE(t.fs.exists(kSettings));
}

TEST(RunOptions, AnswerTimeSetsSecondsAndNoCheckMark) {
    Torema t;
    t.start();
    struct Item {
        const char* name;
        int seconds;
    };
    for (const Item& i :
         {Item{"mnu5s", 5}, Item{"mnu10s", 10}, Item{"mnu15s", 15}, Item{"mnu20s", 20},
          Item{"mnu30s", 30}, Item{"mnu60s", 60}, Item{"mnunl", 0}}) {
        t.player().onMenu(i.name);
        EXPECT_EQ(t.vars().answerSeconds, i.seconds);
        EXPECT_FALSE(t.w().menuChecked(i.name));
    }
    EXPECT_FALSE(t.fs.exists(kSettings));
}

TEST(RunOptions, ReopeningBringsBackHeaderCountAndTwentySeconds) {
    Torema t;
    t.numberedQuiz(40);
    t.start();
    t.player().onMenu(limitItem(30));
    t.player().onMenu(timeItem(60));
    t.player().onMenu(menu::showAnswerOff);
    t.program.openPlayer();
    EXPECT_EQ(t.player().engine().questionLimit, 40);
    EXPECT_TRUE(t.w().menuChecked(menu::allQuestions));
    EXPECT_FALSE(t.w().menuChecked(limitItem(30)));
    EXPECT_EQ(t.vars().answerSeconds, 20);
    EXPECT_TRUE(t.w().menuChecked(menu::showAnswerOff));
}

// --- background ----------------------------------------------------------------------------

struct FixedColour {
    const char* item;
    const char* mode;
    std::uint32_t value;
};

TEST(Background, FixedColoursClearPictureAndWallpaperAndAreStored) {
    for (const FixedColour& f :
         {FixedColour{"mnured", "red", 0x0000FF}, FixedColour{"mnublue", "blue", 0xC00000},
          FixedColour{"mnugreen", "green", 0x808000}, FixedColour{"mnublack", "black", 0}}) {
        Torema t;
        t.start();
        t.player().onMenu(menu::wallpaper);
        t.w().windowPicture = ui::Picture{"bg.jpg", 10, 10};
        t.player().onMenu(f.item);
        EXPECT_EQ(t.w().background().value, f.value) << f.item;
        EXPECT_TRUE(t.w().paintLayer().empty());
        EXPECT_TRUE(t.w().windowPicture.empty());
        EXPECT_EQ(t.file(kSettings), "\"" + std::string(f.mode) + "\",\"\",0\r\n");
        // The labels keep the wallpaper's colours.
        EXPECT_EQ(t.c(player::askedCount).back, Colour::rgb(255, 224, 192));
    }
}

TEST(Background, RandomColourFromThreeNumbersStoredAsDecimal) {
    Torema t;
    t.start();
    t.player().onMenu(menu::showAnswerOn);
    t.platform.randoms = {0.9999, 0.8784, 0.753}; // 254.97, 223.99, 192.02
    t.player().onMenu(menu::changeColour);
    EXPECT_EQ(t.w().background(), Colour::rgb(255, 224, 192));
    EXPECT_EQ(t.c(free_answer_player::colourBox).text, "12640511");
    EXPECT_EQ(t.file(kSettings), "\"random\",\"12640511\",1\r\n");
    // Red, then the stored colour brings it back.
    t.player().onMenu(colourItem("red"));
    EXPECT_EQ(t.file(kSettings), "\"red\",\"12640511\",1\r\n");
    t.player().onMenu(menu::storedColour);
    EXPECT_EQ(t.w().background(), Colour::rgb(255, 224, 192));
    EXPECT_EQ(t.file(kSettings), "\"random\",\"12640511\",1\r\n");
}

TEST(Background, StoredColourCases) {
    struct Case {
        const char* before; // nullptr: no file
        std::uint32_t colour;
        const char* after;
    };
    for (const Case& c :
         {Case{nullptr, 0, "\"random\",\"\",0\r\n"}, Case{",,1\r\n", 0, "\"random\",\"\",1\r\n"},
          // Empty colour text: the colour stays (red from the opening).
          Case{"\"red\",\"\",0\r\n", 0x0000FF, "\"random\",\"\",0\r\n"},
          Case{"\"blue\",\"255\",0\r\n", 255, "\"random\",\"255\",0\r\n"}}) {
        Torema t;
        if (c.before)
            t.fs.files[kSettings] = c.before;
        t.start();
        t.w().windowPicture = ui::Picture{"bg.jpg", 10, 10};
        t.player().onMenu(menu::storedColour);
        EXPECT_EQ(t.w().background().value, c.colour) << (c.before ? c.before : "none");
        EXPECT_TRUE(t.w().windowPicture.empty());
        EXPECT_EQ(t.file(kSettings), c.after);
    }
}

TEST(Background, PictureFile) {
    Torema t;
    t.start();
    t.player().onMenu(menu::pictureFile); // no bg.jpg: nothing changes, but "file" is stored
    EXPECT_TRUE(t.w().windowPicture.empty());
    EXPECT_EQ(t.w().background(), Colour::hex(0x008080));
    EXPECT_EQ(t.file(kSettings), "\"file\",\"\",0\r\n");
    t.platform.pictures["bg.jpg"] = ui::Picture{"bg.jpg", 320, 240};
    t.player().onMenu(menu::pictureFile);
    EXPECT_EQ(t.w().windowPicture, (ui::Picture{"bg.jpg", 320, 240}));
}

TEST(Background, WallpaperTilesTheOuterSizeAndRecoloursLabels) {
    Torema t;
    t.start();
    t.platform.outer = {6780, 7300}; // 6780 div 2100 = 3 -> four columns
    t.player().onMenu(menu::wallpaper);
    EXPECT_EQ(t.file(kSettings), "\"wall\",\"\",0\r\n");
    EXPECT_EQ(t.w().background(), Colour::hex(0xFFFFFF));
    const auto& tiles = t.w().paintLayer();
    ASSERT_EQ(tiles.size(), 4u * 11u); // 7300 div 720 = 10 -> eleven rows
    EXPECT_EQ(tiles[0].left, 0);
    EXPECT_EQ(tiles[0].top, 0);
    EXPECT_EQ(tiles[1].top, 720); // rows run inside columns
    EXPECT_EQ(tiles.back().left, 3 * 2100);
    EXPECT_EQ(tiles.back().top, 10 * 720);
    EXPECT_EQ(tiles[0].picture.source, ":wall_torema");
    EXPECT_EQ(t.c(player::askedCount).back, Colour::rgb(255, 224, 192));
    EXPECT_EQ(t.c(player::rate).back, Colour::rgb(255, 224, 192));
    EXPECT_EQ(t.c(free_answer_player::correctCaption).back, Colour::rgb(255, 136, 136));
    EXPECT_EQ(t.c(player::question).back, Colour::hex(0xFFFFFF));
    EXPECT_EQ(t.c(player::countdown).back, Colour::hex(0xFFFFFF));
    EXPECT_EQ(t.c(player::totalQuestions).back, Colour::hex(0xFFFFFF)); // hidden labels too
}

TEST(Background, StoredModesAtOpening) {
    struct Case {
        const char* file;
        std::uint32_t colour;
    };
    for (const Case& c :
         {Case{"\"red\",\"\",0", 0x0000FF}, Case{"\"yellow\",\"\",0", 0xC0FFFF},
          Case{"\"random\",\"12640511\",0", 12640511}, Case{"\"random\",12640511,0", 12640511},
          Case{"\"random\",,0", 0}, Case{"\"random\",\"\",0", 0x808000},
          Case{"\"RED\",\"\",0", 0x808000}, Case{"5,\"\",0", 0x808000}}) {
        Torema t;
        t.fs.files[kSettings] = c.file;
        t.start();
        EXPECT_EQ(t.w().background().value, c.colour) << c.file;
        EXPECT_FALSE(t.c(free_answer_player::startupTimer).enabled);
    }
}

TEST(Background, StoredWallpaperIsPaintedByTheStartupTimer) {
    Torema t;
    t.fs.files[kSettings] = "\"wall\"";
    t.start();
    EXPECT_TRUE(t.c(free_answer_player::startupTimer).enabled);
    EXPECT_TRUE(t.w().paintLayer().empty());
    EXPECT_EQ(t.c(free_answer_player::colourBox).text, "");
    EXPECT_EQ(t.vars().showAnswerAfterEach, 0);
    t.player().onTimer(free_answer_player::startupTimer);
    EXPECT_FALSE(t.c(free_answer_player::startupTimer).enabled);
    EXPECT_FALSE(t.w().paintLayer().empty());
    EXPECT_EQ(t.c(player::countdown).back, Colour::rgb(170, 255, 255));
    EXPECT_EQ(t.file(kSettings), "\"wall\""); // the tick writes nothing
    t.player().onMenu(menu::wallpaper);       // from the menu jikan stays white
    EXPECT_EQ(t.c(player::countdown).back, Colour::hex(0xFFFFFF));
}

TEST(Background, StoredPictureFileAtOpening) {
    Torema t;
    t.fs.files[kSettings] = "\"file\",\"\",0";
    t.platform.pictures["bg.jpg"] = ui::Picture{"bg.jpg", 50, 40};
    t.start();
    EXPECT_EQ(t.w().windowPicture.source, "bg.jpg");
}

} // namespace
} // namespace quiz::testing
