// sorena end to end: the real program in a folder on disk, driven through its widgets.

#include "e2e_support.hpp"

#include "core/records/quiz_header.hpp"
#include "kinds/true_false/true_false_program.hpp"
#include "platform/application.hpp"

#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <map>
#include <set>

using namespace quiz;
using namespace quiz::qt;
using namespace quiz::qt::e2e;

namespace {

using Sorena = Session<TrueFalseProgram>;

// Caption of the program's message boxes; the recording platform stores each box as
// "caption|text", so every expected box below is built from this.
const QString kCaption = QStringLiteral("mondai");
// Marks on the player's two answer buttons and in its correct-answer label, compared as the
// buttons' text.
const QString kRight = QStringLiteral("○");
const QString kWrong = QStringLiteral("×");

// One question as storeQuiz puts it on disk before a run; right is its mark, and picture names an
// image file in the work folder, or is empty for none.
struct Stored {
    std::string question;
    bool right;
    std::string explanation, picture;
};

// Writes one stored question's records.
bool writeQuestion(FileSystem& fs, long long n, const Stored& s) {
    // Fills one TrueFalseRecord from the stored question and writes it as record n of
    // kTrueFalseFile; the bool result reports the write, so a failed store fails the test through
    // QVERIFY.
    TrueFalseRecord r;
    r.setQuestion(s.question);
    r.setAnswer(s.right);
    r.setExplanation(s.explanation);
    r.setPicture(s.picture);
    return writeRecord(fs, kTrueFalseFile, n, r);
}

// Stores a whole quiz for sorena under the given name through the shared e2e helper, handing it
// writeQuestion for the per-question records.
bool storeQuiz(const std::vector<Stored>& questions, const std::string& name) {
    return e2e::storeQuiz(ProgramId::Sorena, questions, name, writeQuestion);
}

} // namespace

// Each slot builds its own WorkFolder and Session, so no slot depends on files or windows left by
// another.
class SorenaE2eTest : public EndToEndTest {
    Q_OBJECT

private slots:
    void editAndPlay();
    void explanationAndPictureComeToTheFrontByAClick();
    void missedQuestionsAreAskedAgain();
    void playedByKeyboardAlone();
};

// From an empty folder: three statements typed into the editor with their marks chosen by
// mouse, the quiz registered, then played to the end with the ○ and × buttons.
void SorenaE2eTest::editAndPlay() {
    WorkFolder folder;
    QVERIFY(folder.ok());
    Sorena t;
    // Editing begins straight in the editor: the title window must have no widget at all.
    QPointer<QWidget> form1 = t.startEditing(); // 問題作成
    QVERIFY(form1);
    QVERIFY(!t.platform.widgetFor(t.program.title()));
    QCOMPARE(form1->windowTitle(), QStringLiteral("問題作成"));
    // Index 0 is the ○ option and 1 the × option, matching the Stored and Typed right flag through
    // q.right ? 0 : 1.
    auto option = [&](int k) {
        return t.box<QRadioButton>(k == 0 ? true_false_editor::rightOption
                                          : true_false_editor::wrongOption);
    };
    // The number box holds the focus when the editor opens, so the first keys typed go to it.
    QVERIFY(hasFocus(t.box(editor::numberBox)));

    // cp932 holds the bytes the editor is expected to write for the statement, compared against
    // the file.
    struct Typed {
        QString statement;
        bool right;
        QByteArray cp932;
    };
    const Typed typed[] = {
        {QStringLiteral("太陽は東から昇る"), true,
         QByteArray::fromHex("91be977a82cd938c82a982e78fb882e9")},
        {QStringLiteral("月は自分で光る"), false,
         QByteArray::fromHex("8c8e82cd8ea995aa82c58cf582e9")},
        {QStringLiteral("富士山は日本一高い山"), true,
         QByteArray::fromHex("95788e6d8e5282cd93fa967b88ea8d8282a28e52")},
    };
    // Record 1 is chosen before anything is typed; after that, next moves the number box forward.
    QVERIFY(typeInto(t.box(editor::numberBox), "1"));
    for (int i = 0; i < 3; ++i) {
        const Typed& q = typed[i];
        if (i > 0) {
            QVERIFY(
                click(t.box(true_false_editor::next))); // 次の問題: the next record, never written
            // After next, the number reads i + 1 and the statement and both marks are empty, so
            // nothing from the previous record carries over.
            QCOMPARE(text(t.box(editor::numberBox)), QString::number(i + 1));
            QCOMPARE(text(t.box(true_false_editor::questionBox)), QString());
            QVERIFY(!option(0)->isChecked() && !option(1)->isChecked());
        }
        QVERIFY(typeInto(t.box(true_false_editor::questionBox), q.statement));
        // The second statement is first made without a mark: an error box appears and the file
        // still holds one 222-byte record.
        if (i == 1) {
            // Without a mark nothing is written.
            QVERIFY(click(t.box(editor::make)));
            // Clearing the recorded boxes lets the later comparisons with an empty list catch only
            // new boxes.
            QCOMPARE(t.platform.boxes, QStringList{kCaption + "|正解が指定されていません。"});
            t.platform.boxes.clear();
            QCOMPARE(fileBytes("mondai3.txt").size(), 222);
            // The two marks exclude each other.
            QVERIFY(click(option(0)));
            QVERIFY(option(0)->isChecked() && !option(1)->isChecked());
        }
        // For the second statement this click moves the mark from ○ to ×, so the checks below also
        // prove the first mark was cleared.
        QVERIFY(click(option(q.right ? 0 : 1)));
        QCOMPARE(option(0)->isChecked(), q.right);
        QCOMPARE(option(1)->isChecked(), !q.right);
        QVERIFY(click(t.box(editor::make))); // 問題作成
        QCOMPARE(t.platform.boxes, QStringList());

        // Each make appends a 222-byte record: 100 bytes of statement, a 2-byte mark (FF FF for ○,
        // 00 00 for ×), then empty fields of 100 and 20 bytes. After the third make the file is
        // 666 bytes.
        const QByteArray file = fileBytes("mondai3.txt");
        QCOMPARE(file.size(), 222 * (i + 1));
        const QByteArray mark = q.right ? QByteArray("\xFF\xFF", 2) : QByteArray("\0\0", 2);
        QCOMPARE(file.mid(222 * i, 222),
                 field(q.cp932, 100) + mark + field("", 100) + field("", 20));
    }

    // 問題表示 shows a stored statement with its mark.
    for (int n : {1, 2}) {
        // retype replaces the number box's text, and show reads that record back into the
        // statement box and the options.
        QVERIFY(retype(t.box(editor::numberBox), QString::number(n)));
        QVERIFY(click(t.box(editor::show)));
        QCOMPARE(text(t.box(true_false_editor::questionBox)), typed[n - 1].statement);
        QCOMPARE(option(0)->isChecked(), typed[n - 1].right);
        QCOMPARE(option(1)->isChecked(), !typed[n - 1].right);
    }

    // 問題数登録
    QCOMPARE(text(t.box(editor::totalBox)), QStringLiteral("0"));
    // Registers a count of 3 under the quiz name; qcount.txt then holds a little-endian 16-bit
    // count followed by a 30-byte name field, 32 bytes in all.
    QVERIFY(registerQuiz(t, "3", QStringLiteral("○×クイズ")));
    QCOMPARE(fileBytes("qcount.txt"),
             int16le(3) + field(QByteArray::fromHex("819b817e834e83438359"), 30));
    QCOMPARE(t.platform.boxes, QStringList());

    // 作成終了
    RenderedWindow* form2 = finishEditing(t);
    QVERIFY(form2);
    QVERIFY(!form1 || !form1->isVisible());
    // The player's title is the quiz name followed by 20 spaces.
    QCOMPARE(form2->windowTitle(), QStringLiteral("○×クイズ") + QString(20, ' '));
    QWidget* ask = t.control(player::ask);
    QWidget* right = t.control(true_false_player::rightButton);
    QWidget* wrong = t.control(true_false_player::wrongButton);
    QVERIFY(ask && right && wrong);
    QCOMPARE(text(right), kRight);
    QCOMPARE(text(wrong), kWrong);
    // The answer buttons stay disabled until a question is asked.
    QVERIFY(!right->isEnabled() && !wrong->isEnabled());

    // Questions are drawn in an order the test does not fix, so the statement on screen chooses
    // the answer, and drawn checks that each of the numbers 1 to 3 comes up once.
    std::map<QString, bool> answerOf;
    for (const Typed& q : typed)
        answerOf[q.statement] = q.right;
    std::set<int> drawn;
    for (int i = 1; i <= 3; ++i) {
        // The first question runs with the answer time it opens with; the others without.
        if (i == 2)
            QVERIFY(choose(form2, timeItem(0)));
        QVERIFY(click(ask));
        QVERIFY(!ask->isEnabled());
        QVERIFY(right->isEnabled() && wrong->isEnabled());
        // timeItem(0), chosen before the second ask, turns the countdown off, so only the first
        // question runs with an active timer.
        QCOMPARE(form2->timer(player::countdownTimer)->isActive(), i == 1);
        QVERIFY(!t.control(true_false_player::correctAnswer)->isVisible()); // the mark stays hidden
        const int n = text(t.control(true_false_player::questionNumber)).toInt();
        QVERIFY2(n >= 1 && n <= 3 && drawn.insert(n).second,
                 qPrintable(text(t.control(true_false_player::questionNumber))));
        const QString statement = text(t.control(player::question)).trimmed();
        QVERIFY2(answerOf.count(statement), qPrintable(statement));
        QCOMPARE(statement, typed[n - 1].statement);
        QCOMPARE(text(t.control(player::askedCount)),
                 QString::number(i - 1)); // counted when answered

        // A correct answer shows only the right picture, disables both marks, stops the countdown
        // and leaves ask enabled until all three questions are asked.
        QVERIFY(click(answerOf[statement] ? right : wrong));
        QVERIFY(t.control(player::rightPicture)->isVisible());
        QVERIFY(!t.control(player::wrongPicture)->isVisible());
        QVERIFY(!right->isEnabled() && !wrong->isEnabled());
        QVERIFY(!form2->timer(player::countdownTimer)->isActive());
        QCOMPARE(ask->isEnabled(), i < 3);
        QCOMPARE(text(t.control(player::askedCount)), QString::number(i));
        QCOMPARE(text(t.control(player::correctCount)), QString::number(i));
    }
    // With three of three correct, only the perfect picture shows and the rate is 100.
    QVERIFY(t.control(player::perfectPicture)->isVisible());
    QVERIFY(!t.control(player::goodPicture)->isVisible());
    QVERIFY(!t.control(player::endPicture)->isVisible());
    QCOMPARE(text(t.control(player::rate)), QStringLiteral("100"));
    QCOMPARE(t.platform.boxes, QStringList());
}

// With 正解表示 on, a wrong answer shows the mark and the explanation, which the question
// picture partly covers; a click on either brings it to the front.
void SorenaE2eTest::explanationAndPictureComeToTheFrontByAClick() {
    WorkFolder folder;
    QVERIFY(folder.ok());
    // The 100 × 100 image is saved in the work folder, so the picture widget is expected at
    // exactly that size.
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    QVERIFY(image.save("sun.png", "PNG"));
    QVERIFY(storeQuiz({{"太陽は東から昇る", true, "毎朝のこと", "sun.png"}}, "空"));
    Sorena t;
    RenderedWindow* form2 = t.startPlaying(); // スタート
    QVERIFY(form2);
    // The countdown is turned off before asking, so only the click answers the question.
    QVERIFY(choose(form2, timeItem(0)));
    QVERIFY(choose(form2, menu::showAnswerOn));

    QVERIFY(click(t.control(player::ask)));
    QWidget* picture = t.control(player::picture);
    QWidget* explanation = t.control(true_false_player::explanation);
    QCOMPARE(picture->size(), QSize(100, 100));
    QVERIFY(!explanation->isVisible());
    // A wrong answer with 正解表示 on shows the correct mark, which is ○ here, together with the
    // explanation.
    QVERIFY(click(t.control(true_false_player::wrongButton))); // × to a right statement
    QVERIFY(t.control(player::wrongPicture)->isVisible());
    QVERIFY(t.control(true_false_player::correctAnswer)->isVisible());
    QCOMPARE(text(t.control(true_false_player::correctAnswer)), kRight);
    QVERIFY(explanation->isVisible());
    QCOMPARE(text(explanation).trimmed(), QStringLiteral("毎朝のこと"));
    QVERIFY(t.control(player::endPicture)->isVisible());

    // A point that both cover, one only the explanation covers, one only the picture covers.
    QWidget* client = form2->clientArea();
    // Ten pixels inside the picture's top-left corner is a point the explanation also covers, as
    // the next check confirms.
    const QPoint both = picture->geometry().topLeft() + QPoint(10, 10);
    QVERIFY(explanation->geometry().contains(both));
    const QPoint explanationOnly(explanation->x() + 10, explanation->y() + 10);
    QVERIFY(!picture->geometry().contains(explanationOnly));
    // A point near the picture's bottom edge lies outside the explanation, so a click there
    // reaches only the picture.
    const QPoint pictureOnly(picture->x() + 10, picture->geometry().bottom() - 5);
    QVERIFY(!explanation->geometry().contains(pictureOnly));
    const QString explanationName = nameOf(true_false_player::explanation);
    const QString pictureName = nameOf(player::picture);
    const QStringList pair{explanationName, pictureName};
    // The list comes bottom to top: the explanation is named first and the picture wins childAt at
    // the shared point, so the picture starts in front.
    QCOMPARE(stacking(client, pair), (QStringList{explanationName, pictureName}));
    QCOMPARE(client->childAt(both), picture);

    // The click point is mapped from client coordinates into the explanation's own, and clicking
    // brings the explanation above the picture.
    QVERIFY(click(explanation, explanation->mapFrom(client, explanationOnly)));
    QCOMPARE(stacking(client, pair), (QStringList{pictureName, explanationName}));
    QCOMPARE(client->childAt(both), explanation);

    // Clicking the picture's uncovered part puts it back on top.
    QVERIFY(click(picture, picture->mapFrom(client, pictureOnly)));
    QCOMPARE(stacking(client, pair), (QStringList{explanationName, pictureName}));
    QCOMPARE(client->childAt(both), picture);
    QCOMPARE(t.platform.boxes, QStringList());

    // The editor, reached from the menu, shows the statement with its mark and picture name.
    QVERIFY(choose(form2, menu::make));
    QWidget* form1 = t.platform.widgetFor(t.editor);
    QVERIFY(form1 && form1->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(form1));
    QCOMPARE(text(t.box(true_false_editor::nameBox)), QStringLiteral("空") + QString(28, ' '));
    QCOMPARE(text(t.box(editor::totalBox)), QStringLiteral("1"));
    QVERIFY(typeInto(t.box(editor::numberBox), "1"));
    QVERIFY(click(t.box(editor::show)));
    QCOMPARE(text(t.box(true_false_editor::questionBox)), QStringLiteral("太陽は東から昇る"));
    QCOMPARE(text(t.box(true_false_editor::explanationBox)), QStringLiteral("毎朝のこと"));
    QCOMPARE(text(t.box(true_false_editor::pictureBox)), QStringLiteral("sun.png"));
    QVERIFY(t.box<QRadioButton>(true_false_editor::rightOption)->isChecked());
    QVERIFY(!t.box<QRadioButton>(true_false_editor::wrongOption)->isChecked());
}

// "間違えた問題" stays disabled until a run ends with a miss; then it asks those questions alone.
void SorenaE2eTest::missedQuestionsAreAskedAgain() {
    WorkFolder folder;
    QVERIFY(folder.ok());
    // The odd-numbered statements are ○ and the even ones ×, the rule the answer lambda uses to
    // pick a button from the number alone.
    QVERIFY(storeQuiz(
        {{"一", true, "", ""}, {"二", false, "", ""}, {"三", true, "", ""}, {"四", false, "", ""}},
        "四問"));
    Sorena t;
    QPointer<RenderedWindow> form2 = t.startPlaying();
    QVERIFY(form2);
    // Before any run ends, the review action is disabled and choosing it fails.
    QAction* review = form2->menuAction(menu::reviewMissed);
    QVERIFY(review);
    QVERIFY(!review->isEnabled());
    QVERIFY(!choose(form2, menu::reviewMissed));
    QVERIFY(choose(form2, timeItem(0)));
    // Answers the statement on screen, rightly or not; gives its number.
    auto answer = [&](bool rightly) {
        const int n = text(t.control(true_false_player::questionNumber)).toInt();
        // Statements 1 and 3 are ○, so rightly answering them means pressing ○; when rightly is
        // false the other button is pressed.
        const bool statedRight = n % 2 == 1;
        return click(t.control(statedRight == rightly ? true_false_player::rightButton
                                                      : true_false_player::wrongButton))
                   ? n
                   : 0;
    };
    std::set<int> missed;
    // Even rounds are answered rightly and odd rounds wrongly, so exactly two numbers end up in
    // missed.
    for (int i = 0; i < 4; ++i) {
        QVERIFY(click(t.control(player::ask)));
        const int n = answer(i % 2 == 0);
        QVERIFY(n > 0);
        if (i % 2 == 1)
            missed.insert(n);
    }
    QVERIFY(t.control(player::endPicture)->isVisible());
    QVERIFY(review->isEnabled());
    // Starting the review resets the asked count and the rate to 0.
    QVERIFY(choose(form2, menu::reviewMissed));
    QCOMPARE(text(t.control(player::askedCount)), QStringLiteral("0"));
    QCOMPARE(text(t.control(player::rate)), QStringLiteral("0"));
    std::set<int> asked;
    // The review asks two questions; answered rightly, they must be exactly the two numbers
    // missed.
    for (int i = 0; i < 2; ++i) {
        QVERIFY(click(t.control(player::ask)));
        asked.insert(answer(true));
    }
    QCOMPARE(asked, missed);
    // With every review question right, the perfect picture shows, ask is disabled, and review is
    // disabled again because nothing was missed.
    QVERIFY(t.control(player::perfectPicture)->isVisible());
    QVERIFY(!t.control(player::ask)->isEnabled());
    QVERIFY(!review->isEnabled());
    QCOMPARE(t.platform.boxes, QStringList());
}

// A run played with the keyboard alone: the focus is on "○" once a question is asked, Enter or
// Space presses the focused mark, Tab reaches "×", and O and X answer from anywhere.
void SorenaE2eTest::playedByKeyboardAlone() {
    WorkFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(storeQuiz({{"富士山は日本一高い", true, "", ""},
                       {"琵琶湖は日本一深い", false, "", ""},
                       {"日本の首都は東京", true, "", ""}},
                      "鍵"));
    Sorena t(3);
    Program& program = t.program;
    PlayerWindow& player = program.player();
    // From the title window, Tab moves the focus to its start button and Space presses it, opening
    // the player with the focus on ask.
    program.start();
    QVERIFY(QTest::qWaitForWindowActive(t.platform.widgetFor(program.title())));
    QVERIFY(pressKey(Qt::Key_Tab));
    QVERIFY(hasFocus(t.find(program.title(), title::start)));
    QVERIFY(pressKey(Qt::Key_Space)); // スタート
    flushDeletes();
    RenderedWindow* form2 = t.window(player);
    QVERIFY(form2 && form2->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(form2));
    QVERIFY(hasFocus(t.control(player::ask)));
    // Question number to mark, as stored above.
    const std::map<int, bool> right{{1, true}, {2, false}, {3, true}};
    int correct = 0;

    // Enter asks; the focus is on ○ and Enter answers ○.
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(hasFocus(t.control(true_false_player::rightButton)));
    bool isRight = right.at(text(t.control(true_false_player::questionNumber)).toInt());
    QVERIFY(pressKey(Qt::Key_Return));
    // Return pressed ○, so the answer counts as correct only when the statement is ○.
    correct += isRight;
    QCOMPARE(t.control(player::rightPicture)->isVisible(), isRight);
    QCOMPARE(text(t.control(player::askedCount)), QStringLiteral("1"));
    QVERIFY(hasFocus(t.control(player::ask)));

    // Space asks; Tab goes to × and Space answers ×.
    QVERIFY(pressKey(Qt::Key_Space));
    QVERIFY(hasFocus(t.control(true_false_player::rightButton)));
    isRight = right.at(text(t.control(true_false_player::questionNumber)).toInt());
    QVERIFY(pressKey(Qt::Key_Tab));
    QVERIFY(hasFocus(t.control(true_false_player::wrongButton)));
    QVERIFY(pressKey(Qt::Key_Space));
    // Space pressed ×, which is correct only when the statement is not ○.
    correct += !isRight;
    QCOMPARE(t.control(player::rightPicture)->isVisible(), !isRight);
    QCOMPARE(text(t.control(player::askedCount)), QStringLiteral("2"));

    // The letters: O for ○ and X for ×, the right one here.
    QVERIFY(pressKey(Qt::Key_Return));
    isRight = right.at(text(t.control(true_false_player::questionNumber)).toInt());
    // The letter is picked from the mark, so this answer is always correct and correct is raised
    // without a check.
    QVERIFY(pressKey(isRight ? Qt::Key_O : Qt::Key_X));
    ++correct;
    QVERIFY(t.control(player::rightPicture)->isVisible());
    QCOMPARE(text(t.control(player::askedCount)), QStringLiteral("3"));
    QCOMPARE(text(t.control(player::correctCount)), QString::number(correct));
    // The perfect picture shows only when all three were correct; otherwise the end picture does.
    QVERIFY(t.control(correct == 3 ? player::perfectPicture : player::endPicture)->isVisible());

    // F10 reaches the menu (the focus is nowhere now); Right and Down open "オプション".
    QTest::keyClick(form2, Qt::Key_F10);
    QMenuBar* bar = form2->menuBar();
    QCOMPARE(QApplication::focusWidget(), bar);
    // Moves right at most five times until the active menu is "mnuop", so a menu bar without it
    // cannot loop forever.
    for (int i = 0; i < 5 && bar->activeAction()->objectName() != "mnuop"; ++i)
        QTest::keyClick(bar, Qt::Key_Right);
    // Down opens the active menu, which must be the "mnuop" menu.
    QTest::keyClick(bar, Qt::Key_Down);
    QMenu* options = bar->activeAction()->menu();
    QVERIFY(options && options->isVisible());
    QCOMPARE(options->objectName(), QStringLiteral("mnuop"));
    // The first Escape closes the open menu and the second leaves the menu bar, so the focus moves
    // off it.
    QTest::keyClick(options, Qt::Key_Escape);
    QTest::keyClick(bar, Qt::Key_Escape);
    QVERIFY(QApplication::focusWidget() != bar);
    QCOMPARE(t.platform.boxes, QStringList());
}

// QTEST_MAIN creates the application and runs the four slots in declaration order.
QTEST_MAIN(SorenaE2eTest)
#include "sorena_e2e_test.moc"
