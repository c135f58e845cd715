// torema end to end: the real program in a folder on disk, driven through its widgets.

#include "e2e_support.hpp"

#include "core/records/quiz_header.hpp"
#include "kinds/free_answer/free_answer_program.hpp"
#include "platform/application.hpp"

#include <QImage>
#include <QPointer>
#include <QTimer>

#include <map>
#include <set>

using namespace quiz;
using namespace quiz::qt;
using namespace quiz::qt::e2e;

namespace {

using Torema = Session<FreeAnswerProgram>;

const QString kCaption = QStringLiteral("hamon");

// One question as a quiz tool would store it.
struct Stored {
    std::string question, answer1, picture, explanation, answer2, answer3;
};

bool storeQuiz(const std::vector<Stored>& questions, const std::string& name) {
    FileSystem& fs = diskFileSystem();
    long long n = 0;
    bool ok = true;
    for (const Stored& s : questions) {
        ++n;
        FreeAnswerQuestionRecord q;
        q.setQuestion(s.question);
        q.setAnswer1(s.answer1);
        q.setPicture(s.picture);
        FreeAnswerExtraRecord e;
        e.setExplanation(s.explanation);
        e.setAnswer2(s.answer2);
        e.setAnswer3(s.answer3);
        ok = writeRecord(fs, kFreeAnswerQuestionFile, n, q) &&
             writeRecord(fs, kFreeAnswerExtraFile, n, e) && ok;
    }
    QuizHeader header;
    return writeHeader(fs, "qcount2.txt", header, static_cast<std::int16_t>(questions.size()),
                       name) &&
           ok;
}

} // namespace

class ToremaE2eTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(*qApp); }
    void cleanup() { flushDeletes(); }

    void editAndPlay();
    void wrongAnswerRevealsTheAnswerThenRestartAndEnd();
    void questionPictureOpensThePictureWindow();
    void inputModeButtonSwitchesTheAnswerBox();
    void gentleJudgingAndTheQuestionsMissed();
};

// From an empty folder: three questions typed into the editor, the quiz registered, then
// played to the end through the player window with the keyboard.
void ToremaE2eTest::editAndPlay() {
    WorkFolder folder;
    QVERIFY(folder.ok());
    Torema t;
    Program& program = t.assembly.program;
    QuestionEditor& editor = t.assembly.editor;
    program.start();

    QPointer<QWidget> title = t.platform.widgetFor(program.title());
    QVERIFY(title && title->isVisible());
    QCOMPARE(title->windowTitle(), QStringLiteral("torema"));
    QVERIFY(click(t.find<QPushButton>(program.title(), "Command1"))); // 問題作成
    QVERIFY(!t.platform.widgetFor(program.title()));
    QVERIFY(!title || !title->isVisible());

    QPointer<QWidget> form1 = t.platform.widgetFor(editor);
    QVERIFY(form1 && form1->isVisible());
    QCOMPARE(form1->windowTitle(), QStringLiteral("問題作成"));
    QVERIFY(QTest::qWaitForWindowActive(form1));
    auto box = [&](const char* name) { return t.find(editor, name); };
    QVERIFY(hasFocus(box("Text6")));
    QCOMPARE(text(box("Text7")), QStringLiteral("0"));
    QCOMPARE(text(box("Text4")), QString());

    struct Typed {
        QString question, answer1, answer2;
    };
    const Typed typed[] = {
        {QStringLiteral("日本の首都は？"), QStringLiteral("tokyo"), QString()},
        {QStringLiteral("赤くて丸い果物は？"), QStringLiteral("りんご"), QStringLiteral("ringo")},
        {QStringLiteral("1+1は？"), QStringLiteral("2"), QString()},
    };
    QVERIFY(typeInto(box("Text6"), "1"));
    for (int i = 0; i < 3; ++i) {
        const Typed& q = typed[i];
        if (i > 0) {
            QVERIFY(click(t.find(editor, "Command8"))); // 次の問題: the next, empty record
            QCOMPARE(text(box("Text6")), QString::number(i + 1));
            QCOMPARE(text(box("Text1")), QString());
            QCOMPARE(text(box("Text2")), QString());
        }
        QVERIFY(typeInto(box("Text1"), q.question));
        if (i == 0) {
            // Enter in the question box only says "ok"; the box keeps no line break.
            QVERIFY(pressKey(Qt::Key_Return));
            QCOMPARE(t.platform.boxes, QStringList{kCaption + "|ok"});
            t.platform.boxes.clear();
        }
        QCOMPARE(text(box("Text1")), q.question);
        QVERIFY(typeInto(box("Text2"), q.answer1));
        if (!q.answer2.isEmpty())
            QVERIFY(typeInto(box("Text9"), q.answer2));
        QVERIFY(click(t.find(editor, "Command1"))); // 問題作成
        QCOMPARE(t.platform.boxes, QStringList());
        QCOMPARE(fileBytes("mondai2.txt").size(), 300 * (i + 1));
        QCOMPARE(fileBytes("mdkai.txt").size(), 200 * (i + 1));
    }

    // Question 2 as stored, byte for byte, in code page 932 with its fill blanks.
    const QByteArray question2 =
        field(QByteArray::fromHex("90d482ad82c48adb82a289ca95a882cd8148"), 150) +
        field(QByteArray::fromHex("82e882f182b2"), 50) + field("", 100);
    const QByteArray extra2 = field("", 100) + field("ringo", 50) + field("", 50);
    QCOMPARE(fileBytes("mondai2.txt").mid(300, 300), question2);
    QCOMPARE(fileBytes("mdkai.txt").mid(200, 200), extra2);

    // Making question 2 again asks first; No leaves both files as they were.
    const QByteArray before = fileBytes("mondai2.txt") + fileBytes("mdkai.txt");
    QVERIFY(retype(box("Text6"), "2"));
    t.platform.answers = {false};
    QVERIFY(click(t.find(editor, "Command1")));
    QCOMPARE(t.platform.boxes, QStringList{"問題の作成?問題を上書しますか？"});
    QCOMPARE(fileBytes("mondai2.txt") + fileBytes("mdkai.txt"), before);
    t.platform.boxes.clear();

    // 問題数登録: the count and the name, 32 bytes.
    QVERIFY(retype(box("Text7"), "3"));
    QVERIFY(typeInto(box("Text4"), QStringLiteral("なぞなぞ")));
    QVERIFY(click(t.find(editor, "Command5")));
    QCOMPARE(fileBytes("qcount2.txt"),
             int16le(3) + field(QByteArray::fromHex("82c882bc82c882bc"), 30));

    // 作成終了: the player window replaces the editor, named after the quiz.
    QVERIFY(click(t.find(editor, "Command4")));
    QVERIFY(!t.platform.widgetFor(editor));
    QVERIFY(!form1 || !form1->isVisible());
    PlayerWindow& player = program.player();
    RenderedWindow* form2 = t.window(player);
    QVERIFY(form2 && form2->isVisible());
    QCOMPARE(form2->windowTitle(), QStringLiteral("なぞなぞ") + QString(22, ' '));
    QVERIFY(QTest::qWaitForWindowActive(form2));
    QVERIFY(choose(form2, "mnunl")); // 無制限

    auto control = [&](const char* name) { return t.find(player, name); };
    QPushButton* ask = t.find<QPushButton>(player, "Command1");
    QVERIFY(ask);
    const std::map<int, QString> rightAnswer{{1, "tokyo"}, {2, "ringo"}, {3, "2"}};
    std::set<int> drawn;
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(ask->text(), QStringLiteral("出題"));
        QVERIFY(click(ask));
        QCOMPARE(ask->text(), QStringLiteral("確定"));
        QVERIFY(!form2->timer("Timer1")->isActive());
        const int n = text(control("Label2")).toInt();
        QVERIFY2(rightAnswer.count(n) && drawn.insert(n).second,
                 qPrintable(text(control("Label2"))));
        QCOMPARE(text(control("Label1")).trimmed(), typed[n - 1].question);
        QCOMPARE(text(control("Label4")), QString::number(i)); // counted when drawn

        QVERIFY(hasFocus(control("Text1")));
        QCOMPARE(text(control("Text1")), QString());
        QVERIFY(typeIntoFocus(rightAnswer.at(n)));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(hasFocus(ask));
        QVERIFY(!control("seikai")->isVisible());
        QVERIFY(pressKey(Qt::Key_Return)); // 確定

        QVERIFY(control("seikai")->isVisible());
        QVERIFY(!control("fusei")->isVisible());
        QVERIFY(!control("Label3")->isVisible()); // 正解表示 is off
        QCOMPARE(text(control("Label7")), QString::number(i));
        QCOMPARE(text(control("Label11")), QStringLiteral("100"));
        QCOMPARE(ask->isEnabled(), i < 3);
    }
    QVERIFY(control("perfect")->isVisible());
    QVERIFY(!control("taihen")->isVisible());
    QVERIFY(!control("syuryo")->isVisible());
    QCOMPARE(text(control("Label4")), QStringLiteral("3"));
    QCOMPARE(text(control("Label7")), QStringLiteral("3"));
    QCOMPARE(text(control("Label11")), QStringLiteral("100"));
    QCOMPARE(t.platform.boxes, QStringList());

    // A disabled 出題 takes no click.
    QVERIFY(click(ask));
    QCOMPARE(text(control("Label4")), QStringLiteral("3"));

    // 問題作成 from the menu goes back to the editor, which shows the registered header.
    QVERIFY(choose(form2, "mnumake"));
    QVERIFY(!t.platform.widgetFor(player));
    QVERIFY(t.platform.widgetFor(editor) && t.platform.widgetFor(editor)->isVisible());
    QCOMPARE(text(box("Text7")), QStringLiteral("3"));
    QCOMPARE(text(box("Text4")), QStringLiteral("なぞなぞ") + QString(22, ' '));
}

// A stored quiz started with スタート: a wrong answer with 正解表示 on shows the accepted
// answers and the explanation; やり直し empties the counters; 終了 closes every window.
void ToremaE2eTest::wrongAnswerRevealsTheAnswerThenRestartAndEnd() {
    WorkFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(storeQuiz(
        {{"日本一長い川は？", "信濃川", "", "長野県と新潟県を流れる", "shinano", "しなの川"}},
        "川"));
    Torema t;
    Program& program = t.assembly.program;
    PlayerWindow& player = program.player();
    program.start();
    QVERIFY(click(t.find(program.title(), "Command2"))); // スタート
    QVERIFY(!t.platform.widgetFor(program.title()));
    QPointer<RenderedWindow> form2 = t.window(player);
    QVERIFY(form2 && form2->isVisible());
    QCOMPARE(form2->windowTitle(), QStringLiteral("川") + QString(28, ' '));
    QVERIFY(QTest::qWaitForWindowActive(form2));
    auto control = [&](const char* name) { return t.find(player, name); };

    QVERIFY(choose(form2, "mnunl"));
    QVERIFY(choose(form2, "mnuon")); // 正解表示 オン
    QVERIFY(form2->menuAction("mnuon")->isChecked());
    QVERIFY(!form2->menuAction("mnuoff")->isChecked());
    QVERIFY(QFile::exists("bg2.txt"));

    QVERIFY(click(control("Command1")));
    QCOMPARE(text(control("Label2")), QStringLiteral("1"));
    QVERIFY(!control("Label3")->isVisible());
    QVERIFY(!control("Label5")->isVisible());
    QVERIFY(typeIntoFocus("shinan"));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(control("fusei")->isVisible());
    QVERIFY(!control("seikai")->isVisible());
    QVERIFY(control("Label3")->isVisible());
    QCOMPARE(text(control("Label3")), QStringLiteral("信濃川 または shinano または しなの川"));
    QVERIFY(control("Label5")->isVisible());
    QCOMPARE(text(control("Label5")).trimmed(), QStringLiteral("長野県と新潟県を流れる"));
    QCOMPARE(text(control("Label4")), QStringLiteral("1"));
    QCOMPARE(text(control("Label7")), QStringLiteral("0"));
    QCOMPARE(text(control("Label11")), QStringLiteral("0"));
    // The only question was the last: the run ends below ninety.
    QVERIFY(control("syuryo")->isVisible());
    QVERIFY(!control("Command1")->isEnabled());

    // やり直し
    QVERIFY(choose(form2, "mnurestart"));
    for (const char* hidden : {"seikai", "fusei", "perfect", "taihen", "syuryo", "Label5"})
        QVERIFY2(!control(hidden)->isVisible(), hidden);
    QCOMPARE(text(control("Label4")), QStringLiteral("0"));
    QCOMPARE(text(control("Label7")), QStringLiteral("0"));
    QCOMPARE(text(control("Label11")), QStringLiteral("0"));
    QCOMPARE(text(control("Label2")), QString());
    QCOMPARE(text(control("Label1")), QString());
    QCOMPARE(text(control("Label3")), QString());
    QCOMPARE(text(control("Text1")), QString());
    QVERIFY(control("Command1")->isEnabled());
    QCOMPARE(text(control("Command1")), QStringLiteral("出題"));

    // The same question can be drawn again, and answered right this time.
    QVERIFY(click(control("Command1")));
    QCOMPARE(text(control("Label2")), QStringLiteral("1"));
    QVERIFY(typeIntoFocus(QStringLiteral("しなの川")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(control("seikai")->isVisible());
    QVERIFY(control("perfect")->isVisible());
    QCOMPARE(text(control("Label11")), QStringLiteral("100"));
    QCOMPARE(t.platform.boxes, QStringList());

    // 終了
    QCOMPARE(t.platform.quits, 0);
    QVERIFY(choose(form2, "mnuend"));
    QCOMPARE(t.platform.quits, 1);
    QVERIFY(!t.platform.widgetFor(player));
    QVERIFY(!t.platform.widgetFor(program.title()));
    QVERIFY(!t.platform.widgetFor(t.assembly.editor));
    QVERIFY(!form2 || !form2->isVisible());
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

// A question that names a picture file shows it in the picture window beside the player;
// the next question without one closes it again, and so does the close box.
void ToremaE2eTest::questionPictureOpensThePictureWindow() {
    WorkFolder folder;
    QVERIFY(folder.ok());
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save("fuji.png", "PNG"));
    QVERIFY(storeQuiz({{"一", "a", "", "", "", ""},
                       {"この山は？", "fuji", "fuji.png", "", "", ""},
                       {"三", "c", "", "", "", ""}},
                      "山"));
    Torema t(3);
    Program& program = t.assembly.program;
    PlayerWindow& player = program.player();
    program.start();
    QVERIFY(click(t.find(program.title(), "Command2")));
    RenderedWindow* form2 = t.window(player);
    QVERIFY(form2);
    QVERIFY(QTest::qWaitForWindowActive(form2));
    QVERIFY(choose(form2, "mnunl"));
    PictureWindow* picture = program.pictureWindow();
    QVERIFY(picture);

    std::vector<int> order;
    bool closedByNext = false;
    for (int i = 0; i < 3; ++i) {
        const bool wasOpen = t.platform.widgetFor(*picture) != nullptr;
        QVERIFY(click(t.find(player, "Command1")));
        const int n = t.find<QLabel>(player, "Label2")->text().toInt();
        order.push_back(n);
        QWidget* form5 = t.platform.widgetFor(*picture);
        if (n == 2) {
            QVERIFY(form5 && form5->isVisible());
            QCOMPARE(form5->windowTitle(), QStringLiteral("Picture"));
            QCOMPARE(picture->state().windowPicture, (ui::Picture{"fuji.png", 40, 30}));
            QCOMPARE(player.state()["Image1"].picture, (ui::Picture{"fuji.png", 40, 30}));
        } else {
            QVERIFY(!form5);
            closedByNext = closedByNext || wasOpen;
        }
        // The picture window does not take the focus from the answer box.
        QVERIFY(hasFocus(t.find(player, "Text1")));
        QVERIFY(typeIntoFocus("x"));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(t.find(player, "fusei")->isVisible());
        if (n == 2) // still shown after the answer
            QVERIFY(t.platform.widgetFor(*picture));
    }
    QVERIFY2(closedByNext, "seed 3 no longer draws the picture question before another one");
    QCOMPARE(std::set<int>(order.begin(), order.end()), (std::set<int>{1, 2, 3}));

    // Its close box closes it alone.
    QVERIFY(choose(form2, "mnurestart"));
    for (int i = 0; i < 3 && !t.platform.widgetFor(*picture); ++i) {
        if (i > 0)
            QVERIFY(click(t.find(player, "Command1"))); // 確定
        QVERIFY(click(t.find(player, "Command1")));     // 出題
    }
    QWidget* form5 = t.platform.widgetFor(*picture);
    QVERIFY(form5);
    QVERIFY(form5->close());
    QVERIFY(!t.platform.widgetFor(*picture));
    QVERIFY(!program.pictureOpen());
    QVERIFY(form2->isVisible());
    QCOMPARE(t.platform.quits, 0);
}

// "英数" / "全角" switches the input method of the answer box; asking keeps the mode.
void ToremaE2eTest::inputModeButtonSwitchesTheAnswerBox() {
    WorkFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(storeQuiz({{"いろは", "abc", "", "", "", ""}, {"にほへ", "def", "", "", "", ""}}, ""));
    Torema t;
    Program& program = t.assembly.program;
    PlayerWindow& player = program.player();
    program.start();
    QVERIFY(click(t.find(program.title(), "Command2")));
    RenderedWindow* form2 = t.window(player);
    QVERIFY(form2);
    QVERIFY(QTest::qWaitForWindowActive(form2));
    QCOMPARE(form2->windowTitle(), QString(30, ' '));
    QVERIFY(choose(form2, "mnunl"));
    QPushButton* mode = t.find<QPushButton>(player, "Command2");
    QWidget* answer = t.find(player, "Text1");
    QVERIFY(mode && answer);

    QCOMPARE(mode->text(), QStringLiteral("英数"));
    QVERIFY(answer->testAttribute(Qt::WA_InputMethodEnabled));
    QVERIFY(click(mode));
    QCOMPARE(mode->text(), QStringLiteral("全角"));
    QVERIFY(answer->testAttribute(Qt::WA_InputMethodEnabled));
    QVERIFY(click(mode));
    QCOMPARE(mode->text(), QStringLiteral("英数"));
    QVERIFY(!answer->testAttribute(Qt::WA_InputMethodEnabled));

    QVERIFY(click(t.find(player, "Command1")));
    QVERIFY(hasFocus(answer));
    QVERIFY(!answer->testAttribute(Qt::WA_InputMethodEnabled));
    QCOMPARE(mode->text(), QStringLiteral("英数"));
    const int n = t.find<QLabel>(player, "Label2")->text().toInt();
    QVERIFY(typeIntoFocus(n == 1 ? "abc" : "def"));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(t.find(player, "seikai")->isVisible());

    QVERIFY(click(mode));
    QCOMPARE(mode->text(), QStringLiteral("全角"));
    QVERIFY(answer->testAttribute(Qt::WA_InputMethodEnabled));
}

// 判定 > ゆるやか through the menu: katakana and half-width forms are accepted, the choice is
// kept in its own file and outlives the window; then the one question missed is asked again
// through "間違えた問題".
void ToremaE2eTest::gentleJudgingAndTheQuestionsMissed() {
    WorkFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(storeQuiz({{"首都は？", "とうきょう", "", "", "", ""},
                       {"英字三つ", "ABC", "", "", "", ""},
                       {"川", "しなの", "", "", "", ""}},
                      "判定"));
    Torema t;
    PlayerWindow& player = t.assembly.program.player();
    QPointer<RenderedWindow> form2 = t.startPlaying();
    QVERIFY(form2);
    QAction* exact = form2->menuAction("mnugenmitsu");
    QAction* gentle = form2->menuAction("mnuyuruyaka");
    QAction* review = form2->menuAction("mnumiss");
    QVERIFY(exact && gentle && review);
    QVERIFY(exact->isChecked());
    QVERIFY(!gentle->isChecked());
    QVERIFY(!review->isEnabled());
    QVERIFY(choose(form2, "mnunl"));
    QVERIFY(choose(form2, "mnuyuruyaka"));
    QVERIFY(gentle->isChecked());
    QVERIFY(!exact->isChecked());
    QCOMPARE(fileBytes("torema-judging.txt"), QByteArray("gentle\r\n"));
    QVERIFY(!QFile::exists("bg2.txt"));

    auto control = [&](const char* name) { return t.find(player, name); };
    const std::map<int, QString> typed{{1, QStringLiteral("ﾄｳｷｮｳ　")},
                                       {2, QStringLiteral("ａｂｃ")},
                                       {3, QStringLiteral("しなのがわ")}}; // wrong
    int missed = 0;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(click(control("Command1")));
        const int n = text(control("Label2")).toInt();
        QVERIFY(typeIntoFocus(typed.at(n)));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(control("seikai")->isVisible(), n != 3);
        if (n == 3)
            missed = n;
    }
    QCOMPARE(missed, 3);
    QVERIFY(control("syuryo")->isVisible());
    QVERIFY(review->isEnabled());
    QVERIFY(choose(form2, "mnumiss"));
    QCOMPARE(text(control("Label4")), QStringLiteral("0"));
    QVERIFY(!control("syuryo")->isVisible());
    QVERIFY(click(control("Command1")));
    QCOMPARE(text(control("Label2")), QStringLiteral("3"));
    QVERIFY(typeIntoFocus(QStringLiteral("シナノ")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(control("perfect")->isVisible());
    QVERIFY(!review->isEnabled());

    // Through the editor and back: the window is new, the choice is still ゆるやか.
    QVERIFY(choose(form2, "mnumake"));
    QVERIFY(click(t.find(t.assembly.editor, "Command4"))); // 作成終了
    form2 = t.window(player);
    QVERIFY(form2 && form2->isVisible());
    QVERIFY(form2->menuAction("mnuyuruyaka")->isChecked());
    QVERIFY(!form2->menuAction("mnugenmitsu")->isChecked());
    QVERIFY(!form2->menuAction("mnumiss")->isEnabled());
    QCOMPARE(t.platform.boxes, QStringList());
}

QTEST_MAIN(ToremaE2eTest)
#include "torema_e2e_test.moc"
