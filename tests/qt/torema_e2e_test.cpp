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

// Caption expected on the "ok" message box, which the fake platform records as caption, a bar,
// then the text.
const QString kCaption = QStringLiteral("hamon");

// One question as a quiz tool would store it.
struct Stored {
    // Fields are in the order the storeQuiz lists below give them; writeQuestion splits them into
    // two records: question, answer1 and picture go to the question file, and explanation, answer2
    // and answer3 go to the extra file.
    std::string question, answer1, picture, explanation, answer2, answer3;
};

// Writes one stored question's records.
bool writeQuestion(FileSystem& fs, long long n, const Stored& s) {
    // The question record holds a 150-byte question, a 50-byte first answer and a 100-byte picture
    // name, 300 bytes in all, as the byte check in editAndPlay shows.
    FreeAnswerQuestionRecord q;
    q.setQuestion(s.question);
    q.setAnswer1(s.answer1);
    q.setPicture(s.picture);
    // The extra record holds a 100-byte explanation and two 50-byte answers, 200 bytes in all.
    FreeAnswerExtraRecord e;
    e.setExplanation(s.explanation);
    e.setAnswer2(s.answer2);
    e.setAnswer3(s.answer3);
    // Both records go in at index n; the && stops after a failed question write, so the extra file
    // is then left unwritten and false is returned.
    return writeRecord(fs, kFreeAnswerQuestionFile, n, q) &&
           writeRecord(fs, kFreeAnswerExtraFile, n, e);
}

// Binds the Torema program id and this record writer, so each test can lay down a quiz on disk in
// one call before the program starts.
bool storeQuiz(const std::vector<Stored>& questions, const std::string& name) {
    return e2e::storeQuiz(ProgramId::Torema, questions, name, writeQuestion);
}

} // namespace

// QTest runs each private slot as a separate case; each builds its own WorkFolder and Session, so
// no files or windows carry over between them.
class ToremaE2eTest : public EndToEndTest {
    Q_OBJECT

private slots:
    void editAndPlay();
    void wrongAnswerRevealsTheAnswerThenRestartAndEnd();
    void questionPictureOpensThePictureWindow();
    void inputModeButtonSwitchesTheAnswerBox();
    void gentleJudgingAndTheQuestionsMissed();
};

// From an empty folder: three questions typed into the editor, the quiz registered, then
// played to the end through the player window with the keyboard.
void ToremaE2eTest::editAndPlay() {
    // The checks below use bare file names, so they depend on the program writing into this
    // folder; every test stops at once if it could not be made.
    WorkFolder folder;
    QVERIFY(folder.ok());
    Torema t;
    Program& program = t.program;
    QuestionEditor& editor = t.editor;
    // Starting shows only the title window; opening the editor must take it away, which the next
    // lines verify.
    program.start();

    QPointer<QWidget> titleWindow = t.platform.widgetFor(program.title());
    QVERIFY(titleWindow && titleWindow->isVisible());
    QCOMPARE(titleWindow->windowTitle(), QStringLiteral("torema"));
    QPointer<QWidget> form1 = t.openEditor(); // 問題作成
    QVERIFY(form1);
    // The platform no longer maps the title to a widget once the editor is open.
    QVERIFY(!t.platform.widgetFor(program.title()));
    QVERIFY(!titleWindow || !titleWindow->isVisible());
    QCOMPARE(form1->windowTitle(), QStringLiteral("問題作成"));
    // The number box has the focus first, so typing a record number is the expected first step.
    QVERIFY(hasFocus(t.box(editor::numberBox)));
    QCOMPARE(text(t.box(editor::totalBox)), QStringLiteral("0"));
    QCOMPARE(text(t.box(free_answer_editor::nameBox)), QString());

    struct Typed {
        QString question, answer1, answer2;
    };
    const Typed typed[] = {
        {QStringLiteral("日本の首都は？"), QStringLiteral("tokyo"), QString()},
        {QStringLiteral("赤くて丸い果物は？"), QStringLiteral("りんご"), QStringLiteral("ringo")},
        {QStringLiteral("1+1は？"), QStringLiteral("2"), QString()},
    };
    // Record 1 is chosen once; later records are reached through the next button, not by retyping
    // the number.
    QVERIFY(typeInto(t.box(editor::numberBox), "1"));
    for (int i = 0; i < 3; ++i) {
        const Typed& q = typed[i];
        if (i > 0) {
            // From the second question on, the next button moves to record i + 1 and clears the
            // question and answer boxes.
            QVERIFY(click(t.box(free_answer_editor::next))); // 次の問題: the next, empty record
            QCOMPARE(text(t.box(editor::numberBox)), QString::number(i + 1));
            QCOMPARE(text(t.box(free_answer_editor::questionBox)), QString());
            QCOMPARE(text(t.box(free_answer_editor::answer1Box)), QString());
        }
        QVERIFY(typeInto(t.box(free_answer_editor::questionBox), q.question));
        if (i == 0) {
            // Enter in the question box only says "ok"; the box keeps no line break.
            QVERIFY(pressKey(Qt::Key_Return));
            // Exactly one box, the "ok" note, appears; it is cleared so that later checks on an
            // empty box list start fresh.
            QCOMPARE(t.platform.boxes, QStringList{kCaption + "|ok"});
            t.platform.boxes.clear();
        }
        QCOMPARE(text(t.box(free_answer_editor::questionBox)), q.question);
        QVERIFY(typeInto(t.box(free_answer_editor::answer1Box), q.answer1));
        // Only question 2 has a second answer; the others leave that box untouched.
        if (!q.answer2.isEmpty())
            QVERIFY(typeInto(t.box(free_answer_editor::answer2Box), q.answer2));
        // Making a new record shows no box and appends one record to each file.
        QVERIFY(click(t.box(editor::make))); // 問題作成
        QCOMPARE(t.platform.boxes, QStringList());
        // Sizes grow by one record per make: after the third question they are 3 × 300 = 900 and 3
        // × 200 = 600 bytes.
        QCOMPARE(fileBytes("mondai2.txt").size(), 300 * (i + 1));
        QCOMPARE(fileBytes("mdkai.txt").size(), 200 * (i + 1));
    }

    // Question 2 as stored, byte for byte, in code page 932 with its fill blanks.
    const QByteArray question2 =
        field(QByteArray::fromHex("90d482ad82c48adb82a289ca95a882cd8148"), 150) +
        field(QByteArray::fromHex("82e882f182b2"), 50) + field("", 100);
    // Question 2 has no explanation or third answer, so those 100 and 50 bytes are fill only,
    // around the 50-byte second answer.
    const QByteArray extra2 = field("", 100) + field("ringo", 50) + field("", 50);
    // Record 2 starts at offset 300 in the question file and at 200 in the extra file, since
    // records are fixed-size and numbered from 1.
    QCOMPARE(fileBytes("mondai2.txt").mid(300, 300), question2);
    QCOMPARE(fileBytes("mdkai.txt").mid(200, 200), extra2);

    // Making question 2 again asks first; No leaves both files as they were.
    const QByteArray before = fileBytes("mondai2.txt") + fileBytes("mdkai.txt");
    // Pointing the number box at an existing record makes the next make an overwrite.
    QVERIFY(retype(t.box(editor::numberBox), "2"));
    // The scripted reply to the confirmation box is No.
    t.platform.answers = {false};
    QVERIFY(click(t.box(editor::make)));
    QCOMPARE(t.platform.boxes, QStringList{"問題の作成?問題を上書しますか？"});
    // Declining must change neither file, compared as the two contents joined.
    QCOMPARE(fileBytes("mondai2.txt") + fileBytes("mdkai.txt"), before);
    t.platform.boxes.clear();

    // 問題数登録: the count and the name, 32 bytes.
    QVERIFY(registerQuiz(t, "3", QStringLiteral("なぞなぞ")));
    // 2 bytes of little-endian count plus a 30-byte name field make the 32 bytes; the name takes 8
    // bytes here, so 22 bytes are fill.
    QCOMPARE(fileBytes("qcount2.txt"),
             int16le(3) + field(QByteArray::fromHex("82c882bc82c882bc"), 30));

    // 作成終了: the player window replaces the editor, named after the quiz.
    RenderedWindow* form2 = finishEditing(t);
    QVERIFY(form2);
    QVERIFY(!form1 || !form1->isVisible());
    PlayerWindow& player = program.player();
    // The title shows the whole 30-byte name field, so the 22 fill spaces follow the name.
    QCOMPARE(form2->windowTitle(), QStringLiteral("なぞなぞ") + QString(22, ' '));
    // With no time limit chosen, the countdown timer stays off while a question is open.
    QVERIFY(choose(form2, timeItem(0))); // 無制限
    QPushButton* ask = t.control<QPushButton>(player::ask);
    QVERIFY(ask);
    // Keyed by record number, since questions are drawn in random order.
    const std::map<int, QString> rightAnswer{{1, "tokyo"}, {2, "ringo"}, {3, "2"}};
    std::set<int> drawn;
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(ask->text(), QStringLiteral("出題"));
        QVERIFY(click(ask));
        QCOMPARE(ask->text(), QStringLiteral("確定"));
        QVERIFY(!form2->timer(player::countdownTimer)->isActive());
        const int n = text(t.control(free_answer_player::questionNumber)).toInt();
        // The number must be one of the three records and must not have been drawn before; the set
        // insert fails on a repeat.
        QVERIFY2(rightAnswer.count(n) && drawn.insert(n).second,
                 qPrintable(text(t.control(free_answer_player::questionNumber))));
        QCOMPARE(text(t.control(player::question)).trimmed(), typed[n - 1].question);
        QCOMPARE(text(t.control(player::askedCount)), QString::number(i)); // counted when drawn

        QVERIFY(hasFocus(t.control(free_answer_player::answerBox)));
        QCOMPARE(text(t.control(free_answer_player::answerBox)), QString());
        // The answer goes into whatever widget has focus, which was just shown to be the answer
        // box.
        QVERIFY(typeIntoFocus(rightAnswer.at(n)));
        // The first Return only moves the focus from the answer box to the ask button; no result
        // picture shows yet.
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(hasFocus(ask));
        QVERIFY(!t.control(player::rightPicture)->isVisible());
        // The second Return presses the button, now labelled 確定, and judges the answer.
        QVERIFY(pressKey(Qt::Key_Return)); // 確定

        QVERIFY(t.control(player::rightPicture)->isVisible());
        QVERIFY(!t.control(player::wrongPicture)->isVisible());
        QVERIFY(!t.control(free_answer_player::correctAnswer)->isVisible()); // 正解表示 is off
        QCOMPARE(text(t.control(player::correctCount)), QString::number(i));
        // Every answer so far is right, so the rate stays at 100 after each one.
        QCOMPARE(text(t.control(player::rate)), QStringLiteral("100"));
        // After the third question nothing is left to draw, so the button is disabled.
        QCOMPARE(ask->isEnabled(), i < 3);
    }
    // All three right shows the perfect picture, and neither of the other end pictures.
    QVERIFY(t.control(player::perfectPicture)->isVisible());
    QVERIFY(!t.control(player::goodPicture)->isVisible());
    QVERIFY(!t.control(player::endPicture)->isVisible());
    // The three counters, in the same order as the checks inside the loop: 3 asked, 3 right, rate
    // 100.
    QCOMPARE(t.counters(), (QStringList{"3", "3", "100"}));
    QCOMPARE(t.platform.boxes, QStringList());

    // A disabled 出題 takes no click.
    QVERIFY(click(ask));
    QCOMPARE(text(t.control(player::askedCount)), QStringLiteral("3"));

    // 問題作成 from the menu goes back to the editor, which shows the registered header.
    QVERIFY(choose(form2, menu::make));
    // Going back to the editor removes the player window from the platform.
    QVERIFY(!t.platform.widgetFor(player));
    QVERIFY(t.platform.widgetFor(editor) && t.platform.widgetFor(editor)->isVisible());
    QCOMPARE(text(t.box(editor::totalBox)), QStringLiteral("3"));
    // The name box shows the stored 30-byte field, fill spaces included.
    QCOMPARE(text(t.box(free_answer_editor::nameBox)),
             QStringLiteral("なぞなぞ") + QString(22, ' '));
}

// A stored quiz started with スタート: a wrong answer with 正解表示 on shows the accepted
// answers and the explanation; やり直し empties the counters; 終了 closes every window.
void ToremaE2eTest::wrongAnswerRevealsTheAnswerThenRestartAndEnd() {
    WorkFolder folder;
    QVERIFY(folder.ok());
    // One question with a second and third answer and an explanation, stored under a one-character
    // quiz name.
    QVERIFY(storeQuiz(
        {{"日本一長い川は？", "信濃川", "", "長野県と新潟県を流れる", "shinano", "しなの川"}},
        "川"));
    Torema t;
    Program& program = t.program;
    PlayerWindow& player = program.player();
    QPointer<RenderedWindow> form2 = t.startPlaying(); // スタート
    QVERIFY(form2);
    QVERIFY(!t.platform.widgetFor(program.title()));
    // One double-byte character takes 2 bytes of the 30-byte name field, leaving 28 fill spaces in
    // the title.
    QCOMPARE(form2->windowTitle(), QStringLiteral("川") + QString(28, ' '));

    QVERIFY(choose(form2, timeItem(0)));
    QVERIFY(choose(form2, menu::showAnswerOn)); // 正解表示 オン
    QVERIFY(form2->menuAction(menu::showAnswerOn)->isChecked());
    QVERIFY(!form2->menuAction(menu::showAnswerOff)->isChecked());
    // Turning the answer display on leaves bg2.txt on disk; the gentle-judging test checks that
    // the file is absent when this option is not touched.
    QVERIFY(QFile::exists("bg2.txt"));

    QVERIFY(click(t.control(player::ask)));
    QCOMPARE(text(t.control(free_answer_player::questionNumber)), QStringLiteral("1"));
    QVERIFY(!t.control(free_answer_player::correctAnswer)->isVisible());
    QVERIFY(!t.control(free_answer_player::explanation)->isVisible());
    // A prefix of the second answer: exact judging does not accept it.
    QVERIFY(typeIntoFocus("shinan"));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(t.control(player::wrongPicture)->isVisible());
    QVERIFY(!t.control(player::rightPicture)->isVisible());
    QVERIFY(t.control(free_answer_player::correctAnswer)->isVisible());
    // All accepted answers are shown, in the order answer1, answer2, answer3, joined by " または ".
    QCOMPARE(text(t.control(free_answer_player::correctAnswer)),
             QStringLiteral("信濃川 または shinano または しなの川"));
    QVERIFY(t.control(free_answer_player::explanation)->isVisible());
    QCOMPARE(text(t.control(free_answer_player::explanation)).trimmed(),
             QStringLiteral("長野県と新潟県を流れる"));
    // One asked, none right, rate 0.
    QCOMPARE(t.counters(), (QStringList{"1", "0", "0"}));
    // The only question was the last: the run ends below ninety.
    QVERIFY(t.control(player::endPicture)->isVisible());
    QVERIFY(!t.control(player::ask)->isEnabled());

    // やり直し
    QVERIFY(choose(form2, menu::restart));
    // Restart hides every result picture; a failure names the control that stayed visible.
    for (ui::ControlId hidden : kResultPictures)
        QVERIFY2(!t.control(hidden)->isVisible(), hidden.name().data());
    QVERIFY(!t.control(free_answer_player::explanation)->isVisible());
    QCOMPARE(t.counters(), (QStringList{"0", "0", "0"}));
    QCOMPARE(text(t.control(free_answer_player::questionNumber)), QString());
    QCOMPARE(text(t.control(player::question)), QString());
    QCOMPARE(text(t.control(free_answer_player::correctAnswer)), QString());
    QCOMPARE(text(t.control(free_answer_player::answerBox)), QString());
    // Restart re-enables the button that was disabled when the draw ran out and resets its label.
    QVERIFY(t.control(player::ask)->isEnabled());
    QCOMPARE(text(t.control(player::ask)), QStringLiteral("出題"));

    // The same question can be drawn again, and answered right this time.
    QVERIFY(click(t.control(player::ask)));
    QCOMPARE(text(t.control(free_answer_player::questionNumber)), QStringLiteral("1"));
    // The third answer is accepted just as the first would be.
    QVERIFY(typeIntoFocus(QStringLiteral("しなの川")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(t.control(player::rightPicture)->isVisible());
    QVERIFY(t.control(player::perfectPicture)->isVisible());
    QCOMPARE(text(t.control(player::rate)), QStringLiteral("100"));
    QCOMPARE(t.platform.boxes, QStringList());

    // 終了
    QCOMPARE(t.platform.quits, 0);
    QVERIFY(choose(form2, menu::end));
    // 終了 asks the platform to quit exactly once and also closes the player, title and editor.
    QCOMPARE(t.platform.quits, 1);
    QVERIFY(!t.platform.widgetFor(player));
    QVERIFY(!t.platform.widgetFor(program.title()));
    QVERIFY(!t.platform.widgetFor(t.editor));
    QVERIFY(!form2 || !form2->isVisible());
    // No top-level widget in the application stays visible; a failure names the widget.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

// A question that names a picture file shows it in the picture window beside the player;
// the next question without one closes it again, and so does the close box.
void ToremaE2eTest::questionPictureOpensThePictureWindow() {
    WorkFolder folder;
    QVERIFY(folder.ok());
    // A 40 × 30 image saved in the work folder, so the picture name stored in question 2 resolves
    // to it.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save("fuji.png", "PNG"));
    QVERIFY(storeQuiz({{"一", "a", "", "", "", ""},
                       {"この山は？", "fuji", "fuji.png", "", "", ""},
                       {"三", "c", "", "", "", ""}},
                      "山"));
    // The seed fixes the draw order; the check after the loop depends on it drawing question 2
    // before some other question.
    Torema t(3);
    Program& program = t.program;
    PlayerWindow& player = program.player();
    RenderedWindow* form2 = t.startPlaying();
    QVERIFY(form2);
    QVERIFY(choose(form2, timeItem(0)));
    // The picture window object exists before any question is asked; the platform maps it to a
    // widget only while it is open.
    PictureWindow* picture = program.pictureWindow();
    QVERIFY(picture);

    std::vector<int> order;
    bool closedByNext = false;
    for (int i = 0; i < 3; ++i) {
        // Taken before asking, so a window still open from question 2 can be seen being closed by
        // the next draw.
        const bool wasOpen = t.platform.widgetFor(*picture) != nullptr;
        QVERIFY(click(t.control(player::ask)));
        const int n = t.control<QLabel>(free_answer_player::questionNumber)->text().toInt();
        order.push_back(n);
        QWidget* form5 = t.platform.widgetFor(*picture);
        if (n == 2) {
            QVERIFY(form5 && form5->isVisible());
            QCOMPARE(form5->windowTitle(), QStringLiteral("Picture"));
            // Both the picture window and the player's picture control carry the file name with
            // its 40 × 30 size.
            QCOMPARE(picture->state().windowPicture, (ui::Picture{"fuji.png", 40, 30}));
            QCOMPARE(player.state()[player::picture].picture, (ui::Picture{"fuji.png", 40, 30}));
        } else {
            QVERIFY(!form5);
            // Set only when a question without a picture followed one that had the window open.
            closedByNext = closedByNext || wasOpen;
        }
        // The picture window does not take the focus from the answer box.
        QVERIFY(hasFocus(t.control(free_answer_player::answerBox)));
        QVERIFY(typeIntoFocus("x"));
        // The two Returns judge the wrong answer "x" for every question, so each ends with the
        // wrong picture.
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(t.control(player::wrongPicture)->isVisible());
        if (n == 2) // still shown after the answer
            QVERIFY(t.platform.widgetFor(*picture));
    }
    QVERIFY2(closedByNext, "seed 3 no longer draws the picture question before another one");
    // All three questions are drawn once each, whatever the order.
    QCOMPARE(std::set<int>(order.begin(), order.end()), (std::set<int>{1, 2, 3}));

    // Its close box closes it alone.
    QVERIFY(choose(form2, menu::restart));
    // After restart, questions are drawn until the picture question opens the window, at most
    // three times.
    for (int i = 0; i < 3 && !t.platform.widgetFor(*picture); ++i) {
        if (i > 0)
            QVERIFY(click(t.control(player::ask))); // 確定
        QVERIFY(click(t.control(player::ask)));     // 出題
    }
    QWidget* form5 = t.platform.widgetFor(*picture);
    QVERIFY(form5);
    // Closing the picture widget directly ends the picture window without ending the program or
    // hiding the player.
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
    // An empty quiz name is stored as 30 fill bytes, so the title is 30 spaces.
    QVERIFY(storeQuiz({{"いろは", "abc", "", "", "", ""}, {"にほへ", "def", "", "", "", ""}}, ""));
    Torema t;
    RenderedWindow* form2 = t.startPlaying();
    QVERIFY(form2);
    QCOMPARE(form2->windowTitle(), QString(30, ' '));
    QVERIFY(choose(form2, timeItem(0)));
    QPushButton* mode = t.control<QPushButton>(free_answer_player::inputModeButton);
    QWidget* answer = t.control(free_answer_player::answerBox);
    QVERIFY(mode && answer);

    QCOMPARE(mode->text(), QStringLiteral("英数"));
    // At the start the button reads 英数 while the input method is still on; the first click only
    // relabels it, and the input method goes off from the second click.
    QVERIFY(answer->testAttribute(Qt::WA_InputMethodEnabled));
    QVERIFY(click(mode));
    QCOMPARE(mode->text(), QStringLiteral("全角"));
    QVERIFY(answer->testAttribute(Qt::WA_InputMethodEnabled));
    QVERIFY(click(mode));
    QCOMPARE(mode->text(), QStringLiteral("英数"));
    QVERIFY(!answer->testAttribute(Qt::WA_InputMethodEnabled));

    // Drawing a question leaves the input mode and the button label as they were.
    QVERIFY(click(t.control(player::ask)));
    QVERIFY(hasFocus(answer));
    QVERIFY(!answer->testAttribute(Qt::WA_InputMethodEnabled));
    QCOMPARE(mode->text(), QStringLiteral("英数"));
    const int n = t.control<QLabel>(free_answer_player::questionNumber)->text().toInt();
    // Whichever of the two questions is drawn, its exact answer is typed.
    QVERIFY(typeIntoFocus(n == 1 ? "abc" : "def"));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(t.control(player::rightPicture)->isVisible());

    // The switch still works after a question has been answered.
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
    // Stored answers in hiragana, upper-case ASCII and hiragana, to be matched by other forms.
    QVERIFY(storeQuiz({{"首都は？", "とうきょう", "", "", "", ""},
                       {"英字三つ", "ABC", "", "", "", ""},
                       {"川", "しなの", "", "", "", ""}},
                      "判定"));
    Torema t;
    PlayerWindow& player = t.program.player();
    QPointer<RenderedWindow> form2 = t.startPlaying();
    QVERIFY(form2);
    QAction* exact = form2->menuAction(menu::exactJudging);
    QAction* gentle = form2->menuAction(menu::gentleJudging);
    QAction* review = form2->menuAction(menu::reviewMissed);
    QVERIFY(exact && gentle && review);
    // Exact judging is the default, and reviewing missed questions is off until something has been
    // missed.
    QVERIFY(exact->isChecked());
    QVERIFY(!gentle->isChecked());
    QVERIFY(!review->isEnabled());
    QVERIFY(choose(form2, timeItem(0)));
    QVERIFY(choose(form2, menu::gentleJudging));
    QVERIFY(gentle->isChecked());
    QVERIFY(!exact->isChecked());
    // The judging choice is written to its own file at once, separate from the answer-display
    // file.
    QCOMPARE(fileBytes("torema-judging.txt"), QByteArray("gentle\r\n"));
    QVERIFY(!QFile::exists("bg2.txt"));
    // The first answer is half-width katakana followed by an ideographic space; the second is
    // full-width lower-case letters; the third has extra characters, so it stays wrong even under
    // gentle judging.
    const std::map<int, QString> typed{{1, QStringLiteral("ﾄｳｷｮｳ　")},
                                       {2, QStringLiteral("ａｂｃ")},
                                       {3, QStringLiteral("しなのがわ")}}; // wrong
    int missed = 0;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(click(t.control(player::ask)));
        const int n = text(t.control(free_answer_player::questionNumber)).toInt();
        QVERIFY(typeIntoFocus(typed.at(n)));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(pressKey(Qt::Key_Return));
        // Only question 3 is judged wrong, whatever the draw order.
        QCOMPARE(t.control(player::rightPicture)->isVisible(), n != 3);
        if (n == 3)
            missed = n;
    }
    QCOMPARE(missed, 3);
    QVERIFY(t.control(player::endPicture)->isVisible());
    // Reviewing is enabled only once a question has been missed.
    QVERIFY(review->isEnabled());
    QVERIFY(choose(form2, menu::reviewMissed));
    // Review starts a new run of only the missed questions, so the asked count goes back to 0.
    QCOMPARE(text(t.control(player::askedCount)), QStringLiteral("0"));
    QVERIFY(!t.control(player::endPicture)->isVisible());
    QVERIFY(click(t.control(player::ask)));
    QCOMPARE(text(t.control(free_answer_player::questionNumber)), QStringLiteral("3"));
    // Katakana for the hiragana answer is accepted under gentle judging.
    QVERIFY(typeIntoFocus(QStringLiteral("シナノ")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(pressKey(Qt::Key_Return));
    // The one question of the review run is right, so the run is perfect.
    QVERIFY(t.control(player::perfectPicture)->isVisible());
    // Nothing is left missed, so review is disabled again.
    QVERIFY(!review->isEnabled());

    // Through the editor and back: the window is new, the choice is still ゆるやか.
    QVERIFY(choose(form2, menu::make));
    // Finishing in the editor builds a new player window; the old pointer is replaced with the
    // live one.
    QVERIFY(click(t.box(editor::finish))); // 作成終了
    form2 = t.window(player);
    QVERIFY(form2 && form2->isVisible());
    // The new window reads the choice back from the judging file, so ゆるやか is still checked.
    QVERIFY(form2->menuAction(menu::gentleJudging)->isChecked());
    QVERIFY(!form2->menuAction(menu::exactJudging)->isChecked());
    QVERIFY(!form2->menuAction(menu::reviewMissed)->isEnabled());
    QCOMPARE(t.platform.boxes, QStringList());
}

// Supplies main, which builds the application and runs each slot in turn.
QTEST_MAIN(ToremaE2eTest)
#include "torema_e2e_test.moc"
