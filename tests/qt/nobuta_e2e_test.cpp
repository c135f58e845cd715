// nobuta end to end: the real program in a folder on disk, driven through its widgets.

#include "e2e_support.hpp"

#include "core/records/quiz_header.hpp"
#include "kinds/multiple_choice/multiple_choice_program.hpp"
#include "platform/application.hpp"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>

#include <set>

using namespace quiz;
using namespace quiz::qt;
using namespace quiz::qt::e2e;

namespace {

using Nobuta = Session<MultipleChoiceProgram>;

// Caption the program puts on its message boxes; each entry the platform records in boxes is this
// caption, a bar, then the message, which is how the refused correct number is checked below.
const QString kCaption = QStringLiteral("mondai");

// One question as the tests store it: correct is the 1-based number of the right choice among
// choice1 to choice3, and explanation may be empty.
struct Stored {
    std::string question;
    int correct;
    std::string choice1, choice2, choice3, explanation;
};

// Writes one stored question's records.
bool writeQuestion(FileSystem& fs, long long n, const Stored& s) {
    // Record n of each file belongs to question n, so the question and its explanation are written
    // at the same position.
    MultipleChoiceQuestionRecord q;
    q.setQuestion(s.question);
    // The correct number is kept in a 16-bit field; the values used here, 1 to 3, fit it.
    q.setCorrect(static_cast<std::int16_t>(s.correct));
    q.setChoice(1, s.choice1);
    q.setChoice(2, s.choice2);
    q.setChoice(3, s.choice3);
    // The picture field is always left empty, so no stored question names a picture.
    q.setPicture("");
    MultipleChoiceExplanationRecord e;
    e.setExplanation(s.explanation);
    // The && means that the explanation is written only if the question record was written, and a
    // failure of either write makes the result false.
    return writeRecord(fs, kMultipleChoiceQuestionFile, n, q) &&
           writeRecord(fs, kMultipleChoiceExplanationFile, n, e);
}

bool storeQuiz(const std::vector<Stored>& questions, const std::string& name) {
    // Passes writeQuestion to the shared helper as the writer for each question; name is the
    // quiz's title, which the player window later shows padded with blanks.
    return e2e::storeQuiz(ProgramId::Nobuta, questions, name, writeQuestion);
}

// The rows of a list box as shown, without their fill blanks.
QStringList rows(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text().trimmed();
    return out;
}

// Whether every row lies whole inside the list's box, so that it can be clicked as it is.
bool rowsFit(const QListWidget* list) {
    // visualItemRect is in viewport coordinates, and contains demands the whole rectangle, so a
    // row that is cut off by the edge fails; an empty list gives true.
    for (int i = 0; i < list->count(); ++i)
        if (!list->viewport()->rect().contains(list->visualItemRect(list->item(i))))
            return false;
    return true;
}

} // namespace

// Each slot is one scenario and makes its own WorkFolder, so no scenario sees another's files.
class NobutaE2eTest : public EndToEndTest {
    Q_OBJECT

private slots:
    void editAndPlay();
    void wrongChoiceRevealsTheRightRowThenRestart();
    void missedQuestionsAreAskedAgain();
    void playedByKeyboardAlone();
};

// From an empty folder: three questions typed into the editor, the quiz registered, then
// played to the end by clicking the right row of the list.
void NobutaE2eTest::editAndPlay() {
    WorkFolder folder;
    QVERIFY(folder.ok());
    Nobuta t;
    QPointer<QWidget> form1 = t.startEditing(); // 問題作成
    QVERIFY(form1);
    // Once the editor is open, the title window has no widget left.
    QVERIFY(!t.platform.widgetFor(t.program.title()));
    QCOMPARE(form1->windowTitle(), QStringLiteral("問題作成"));
    QVERIFY(hasFocus(t.box(editor::numberBox)));

    // cp932 holds the bytes that the files are expected to store for the question and its three
    // choices; for plain ASCII text they are the typed string itself.
    struct Typed {
        QString question;
        QString choices[3];
        int correct;
        QByteArray cp932[4]; // the question and the three choices
    };
    const Typed typed[] = {
        {QStringLiteral("日本一長い川は？"),
         {QStringLiteral("信濃川"), QStringLiteral("利根川"), QStringLiteral("石狩川")},
         1,
         {QByteArray::fromHex("93fa967b88ea92b782a290ec82cd8148"),
          QByteArray::fromHex("904d945a90ec"), QByteArray::fromHex("97988daa90ec"),
          QByteArray::fromHex("90ce8eeb90ec")}},
        {QStringLiteral("1+1=?"), {"1", "3", "2"}, 3, {"1+1=?", "1", "3", "2"}},
        {QStringLiteral("赤くて丸い果物は？"),
         {QStringLiteral("banana"), QStringLiteral("りんご"), QStringLiteral("lemon")},
         2,
         {QByteArray::fromHex("90d482ad82c48adb82a289ca95a882cd8148"), "banana",
          QByteArray::fromHex("82e882f182b2"), "lemon"}},
    };
    // Record 1 is chosen before anything is typed, so the first make writes the first record.
    QVERIFY(typeInto(t.box(editor::numberBox), "1"));
    for (int i = 0; i < 3; ++i) {
        const Typed& q = typed[i];
        if (i > 0) {
            QVERIFY(click(
                t.box(multiple_choice_editor::next))); // 次の問題: the next record, never written
            QCOMPARE(text(t.box(editor::numberBox)), QString::number(i + 1));
            for (ui::ControlId name :
                 {multiple_choice_editor::questionBox, multiple_choice_editor::choice1Box,
                  multiple_choice_editor::choice2Box, multiple_choice_editor::choice3Box})
                QVERIFY2(text(t.box(name)).isEmpty(), name.name().data());
            QCOMPARE(text(t.box(multiple_choice_editor::correctBox)), QStringLiteral("0"));
        }
        QVERIFY(typeInto(t.box(multiple_choice_editor::questionBox), q.question));
        QVERIFY(typeInto(t.box(multiple_choice_editor::choice1Box), q.choices[0]));
        QVERIFY(typeInto(t.box(multiple_choice_editor::choice2Box), q.choices[1]));
        QVERIFY(typeInto(t.box(multiple_choice_editor::choice3Box), q.choices[2]));
        if (i == 0) {
            // A correct number out of 1 to 3 is refused before anything is read or written.
            QVERIFY(retype(t.box(multiple_choice_editor::correctBox), "4"));
            QVERIFY(click(t.box(editor::make)));
            QCOMPARE(t.platform.boxes, QStringList{kCaption + "|正解が不正です。"});
            t.platform.boxes.clear();
            QVERIFY(!QFile::exists("mondai.txt"));
            QVERIFY(!QFile::exists("nbkai.txt"));
        }
        QVERIFY(retype(t.box(multiple_choice_editor::correctBox), QString::number(q.correct)));
        QVERIFY(click(t.box(editor::make))); // 問題作成
        QCOMPARE(t.platform.boxes, QStringList());

        const QByteArray questions = fileBytes("mondai.txt");
        // Each question record is 212 bytes: 100 for the question, 2 for the correct number, 3 ×
        // 30 for the choices and 20 for the picture. Each make adds one record, so after the third
        // question the file is 636 bytes.
        QCOMPARE(questions.size(), 212 * (i + 1));
        QCOMPARE(questions.mid(212 * i, 212), field(q.cp932[0], 100) + int16le(q.correct) +
                                                  field(q.cp932[1], 30) + field(q.cp932[2], 30) +
                                                  field(q.cp932[3], 30) + field("", 20));
        // No explanation is typed, so each make adds an explanation record of 100 blanks.
        QCOMPARE(fileBytes("nbkai.txt"), QByteArray(100 * (i + 1), ' '));
    }

    // 問題数登録
    QCOMPARE(text(t.box(editor::totalBox)), QStringLiteral("0"));
    QVERIFY(registerQuiz(t, "3", QStringLiteral("三択クイズ")));
    // The count file holds the count as a little-endian 16-bit number, followed by the title in a
    // 30-byte field.
    QCOMPARE(fileBytes("qcount.txt"),
             int16le(3) + field(QByteArray::fromHex("8e4f91f0834e83438359"), 30));
    QCOMPARE(t.platform.boxes, QStringList());

    // 作成終了
    RenderedWindow* form2 = finishEditing(t);
    QVERIFY(form2);
    QVERIFY(!form1 || !form1->isVisible());
    // The title is padded with blanks to its 30-byte field: the five characters take 10 bytes,
    // which leaves 20 blanks, and the single character at the next test leaves 28.
    QCOMPARE(form2->windowTitle(), QStringLiteral("三択クイズ") + QString(20, ' '));
    QVERIFY(choose(form2, timeItem(0)));
    QWidget* ask = t.control(player::ask);
    auto* list = t.control<QListWidget>(multiple_choice_player::choiceList);
    QVERIFY(ask && list);
    QCOMPARE(list->count(), 0);
    // insert().second is false for a number already drawn, so each of the three questions must
    // come up exactly once.
    std::set<int> drawn;
    for (int i = 1; i <= 3; ++i) {
        QVERIFY(click(ask));
        QVERIFY(!ask->isEnabled());
        QVERIFY(list->isEnabled());
        const int n = text(t.control(multiple_choice_player::questionNumber)).toInt();
        QVERIFY2(n >= 1 && n <= 3 && drawn.insert(n).second,
                 qPrintable(text(t.control(multiple_choice_player::questionNumber))));
        const Typed& q = typed[n - 1];
        QCOMPARE(text(t.control(player::question)).trimmed(), q.question);
        QCOMPARE(list->count(), 3);
        QVERIFY(rowsFit(list));
        const QStringList shown = rows(list);
        // The rows are compared as a set because the list may show the choices in another order
        // than the stored one.
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()),
                 (QSet<QString>{q.choices[0], q.choices[1], q.choices[2]}));
        QVERIFY(!t.control(multiple_choice_player::correctAnswer)->isVisible());

        // The right row is found by its text in the shown order, not by the stored correct number.
        const int row = static_cast<int>(shown.indexOf(q.choices[q.correct - 1]));
        QVERIFY(clickRow(list, row));
        QVERIFY(t.control(player::rightPicture)->isVisible());
        QVERIFY(!t.control(player::wrongPicture)->isVisible());
        QVERIFY(!list->isEnabled());
        // The ask button stays enabled until the third answer, which ends the run.
        QCOMPARE(ask->isEnabled(), i < 3);
        QCOMPARE(text(t.control(player::askedCount)), QString::number(i));
        QCOMPARE(text(t.control(player::correctCount)), QString::number(i));

        // The locked list takes no second answer.
        QVERIFY(clickRow(list, (row + 1) % 3));
        QVERIFY(t.control(player::rightPicture)->isVisible());
        QCOMPARE(text(t.control(player::askedCount)), QString::number(i));
    }
    QVERIFY(t.control(player::perfectPicture)->isVisible());
    QVERIFY(!t.control(player::goodPicture)->isVisible());
    QVERIFY(!t.control(player::endPicture)->isVisible());
    QCOMPARE(text(t.control(player::rate)), QStringLiteral("100"));
    QCOMPARE(t.platform.boxes, QStringList());
}

// With 正解表示 on, a wrong row shows the position of the right one and the explanation;
// やり直し empties the list and the counters.
void NobutaE2eTest::wrongChoiceRevealsTheRightRowThenRestart() {
    WorkFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(storeQuiz({{"日本一長い川は？", 1, "信濃川", "利根川", "石狩川", "三百六十七キロ"},
                       {"1+1=?", 3, "1", "3", "2", ""}},
                      "川"));
    Nobuta t(4);
    RenderedWindow* form2 = t.startPlaying(); // スタート
    QVERIFY(form2);
    QVERIFY(!t.platform.widgetFor(t.program.title()));
    QCOMPARE(form2->windowTitle(), QStringLiteral("川") + QString(28, ' '));
    QVERIFY(choose(form2, timeItem(0)));
    QVERIFY(choose(form2, menu::showAnswerOn));
    auto* list = t.control<QListWidget>(multiple_choice_player::choiceList);
    QVERIFY(list);

    QVERIFY(click(t.control(player::ask)));
    const int n = text(t.control(multiple_choice_player::questionNumber)).toInt();
    // The right text follows from the stored correct numbers: question 1 has correct 1, 信濃川, and
    // question 2 has correct 3, "2".
    const QString right = n == 1 ? QStringLiteral("信濃川") : QStringLiteral("2");
    const QStringList shown = rows(list);
    const int rightRow = static_cast<int>(shown.indexOf(right));
    QVERIFY(rightRow >= 0);
    // (rightRow + 1) % 3 always picks a wrong row; for example, a right row of 2 makes the click
    // land on row 0.
    QVERIFY(clickRow(list, (rightRow + 1) % 3));
    QVERIFY(t.control(player::wrongPicture)->isVisible());
    QVERIFY(!t.control(player::rightPicture)->isVisible());
    QVERIFY(t.control(multiple_choice_player::correctAnswer)->isVisible());
    // The answer shown is the right row's 1-based position in the list, not its stored choice
    // number: a right row of 0 shows "1".
    QCOMPARE(text(t.control(multiple_choice_player::correctAnswer)), QString::number(rightRow + 1));
    QVERIFY(t.control(multiple_choice_player::explanation)->isVisible());
    // Only question 1 has an explanation, so the text is checked only when it was drawn.
    if (n == 1)
        QCOMPARE(text(t.control(multiple_choice_player::explanation)).trimmed(),
                 QStringLiteral("三百六十七キロ"));
    QCOMPARE(t.counters(), (QStringList{"1", "0", "0"}));
    QVERIFY(t.control(player::ask)->isEnabled());

    QVERIFY(choose(form2, menu::restart));
    QCOMPARE(list->count(), 0);
    // Every result picture must be hidden after the restart, not only the one that was showing.
    for (ui::ControlId hidden : kResultPictures)
        QVERIFY2(!t.control(hidden)->isVisible(), hidden.name().data());
    QVERIFY(!t.control(multiple_choice_player::explanation)->isVisible());
    QCOMPARE(text(t.control(multiple_choice_player::correctAnswer)), QString());
    QCOMPARE(t.counters(), (QStringList{"0", "0", "0"}));
    QVERIFY(t.control(player::ask)->isEnabled());

    // Both questions can be drawn again after the restart.
    std::set<int> drawn;
    // Row 0 answers whatever it holds, right or wrong; only the drawing order matters here. After
    // two answers the two-question run is over, so the ask button is disabled.
    for (int i = 0; i < 2; ++i) {
        QVERIFY(click(t.control(player::ask)));
        drawn.insert(text(t.control(multiple_choice_player::questionNumber)).toInt());
        QVERIFY(clickRow(list, 0));
    }
    QCOMPARE(drawn, (std::set<int>{1, 2}));
    QVERIFY(!t.control(player::ask)->isEnabled());
    QCOMPARE(text(t.control(player::askedCount)), QStringLiteral("2"));
    QCOMPARE(t.platform.boxes, QStringList());
}

// "間違えた問題" stays disabled until a run ends with a miss; then it asks that question alone.
void NobutaE2eTest::missedQuestionsAreAskedAgain() {
    WorkFolder folder;
    QVERIFY(folder.ok());
    // Each question's correct number points at 甲, 乙 and 丙 in turn, which is what right[n - 1]
    // relies on.
    QVERIFY(storeQuiz({{"一", 1, "甲", "乙", "丙", ""},
                       {"二", 2, "甲", "乙", "丙", ""},
                       {"三", 3, "甲", "乙", "丙", ""}},
                      "三問"));
    Nobuta t;
    QPointer<RenderedWindow> form2 = t.startPlaying();
    QVERIFY(form2);
    QAction* review = form2->menuAction(menu::reviewMissed);
    QVERIFY(review);
    QCOMPARE(review->text(), QStringLiteral("間違えた問題"));
    QVERIFY(!review->isEnabled());
    QVERIFY(choose(form2, timeItem(0)));
    auto* list = t.control<QListWidget>(multiple_choice_player::choiceList);
    const QStringList right{"甲", "乙", "丙"};
    // Answers the question on screen, rightly or not; gives its number.
    auto answer = [&](bool rightly) {
        const int n = text(t.control(multiple_choice_player::questionNumber)).toInt();
        const int row = static_cast<int>(rows(list).indexOf(right[n - 1]));
        // Gives 0 when the click fails, so the QVERIFY(n > 0) below stops the test.
        return clickRow(list, rightly ? row : (row + 1) % 3) ? n : 0;
    };
    int missed = 0;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(click(t.control(player::ask)));
        // Only the second answer is wrong, and the review item becomes enabled only after the
        // third, when the run has ended with that miss.
        const int n = answer(i != 1);
        QVERIFY(n > 0);
        if (i == 1)
            missed = n;
        QCOMPARE(review->isEnabled(), i == 2);
    }
    QVERIFY(t.control(player::endPicture)->isVisible());
    // The review starts a new run: the asked count goes back to 0, and the one question drawn must
    // be the missed one.
    QVERIFY(choose(form2, menu::reviewMissed));
    QCOMPARE(text(t.control(player::askedCount)), QStringLiteral("0"));
    QVERIFY(!t.control(player::endPicture)->isVisible());
    QVERIFY(click(t.control(player::ask)));
    QCOMPARE(text(t.control(multiple_choice_player::questionNumber)), QString::number(missed));
    QCOMPARE(answer(true), missed);
    QVERIFY(t.control(player::perfectPicture)->isVisible());
    QVERIFY(!t.control(player::ask)->isEnabled());
    QCOMPARE(text(t.control(player::askedCount)), QStringLiteral("1"));
    // The review run had no miss, so the item is disabled again.
    QVERIFY(!review->isEnabled());
    QCOMPARE(t.platform.boxes, QStringList());
}

// A run played with the keyboard alone: Tab and Enter in the title window, Enter on "出題",
// the arrows and Enter or Space in the list, the row digits, and F10 for the menu.
void NobutaE2eTest::playedByKeyboardAlone() {
    WorkFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(storeQuiz({{"日本一長い川は？", 1, "信濃川", "利根川", "石狩川", ""},
                       {"1+1=?", 3, "1", "3", "2", ""},
                       {"赤い果物は？", 2, "banana", "りんご", "lemon", ""}},
                      "鍵"));
    Nobuta t(7);
    Program& program = t.program;
    PlayerWindow& player = program.player();
    program.start();
    QVERIFY(QTest::qWaitForWindowActive(t.platform.widgetFor(program.title())));
    // The focus starts on 問題作成, and one Tab moves it to スタート.
    QVERIFY(hasFocus(t.find(program.title(), title::make))); // 問題作成 first
    QVERIFY(pressKey(Qt::Key_Tab));
    QVERIFY(hasFocus(t.find(program.title(), title::start)));
    QVERIFY(pressKey(Qt::Key_Return)); // スタート
    flushDeletes();
    RenderedWindow* form2 = t.window(player);
    QVERIFY(form2 && form2->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(form2));
    auto* list = t.control<QListWidget>(multiple_choice_player::choiceList);
    QVERIFY(list);
    QVERIFY(hasFocus(t.control(player::ask)));

    // F10 takes the keyboard to the menu bar; the arrows walk it and open "オプション";
    // Escape closes the menu, and Escape again gives the focus back.
    QVERIFY(pressKey(Qt::Key_F10));
    auto* bar = form2->menuBar();
    QCOMPARE(QApplication::focusWidget(), bar);
    // F10 highlights the first top-level item, restart, and one Right step moves to make.
    QCOMPARE(bar->activeAction()->objectName(), nameOf(menu::restart));
    QVERIFY(pressKey(Qt::Key_Right));
    QCOMPARE(bar->activeAction()->objectName(), nameOf(menu::make));
    // The loop is bounded at 4 steps so that a missing mnuop item cannot make it run forever; the
    // QCOMPARE after it reports that case.
    for (int i = 0; i < 4 && bar->activeAction()->objectName() != "mnuop"; ++i)
        QVERIFY(pressKey(Qt::Key_Right));
    QCOMPARE(bar->activeAction()->objectName(), QStringLiteral("mnuop"));
    QTest::keyClick(bar, Qt::Key_Down);
    QMenu* options = bar->activeAction()->menu();
    QVERIFY(options && options->isVisible());
    QTest::keyClick(options, Qt::Key_Escape);
    // The first Escape closes the open menu and the second leaves the bar; the focus then returns
    // to 出題 through the event loop, hence QTRY_VERIFY.
    QTest::keyClick(bar, Qt::Key_Escape);
    QTRY_VERIFY(hasFocus(t.control(player::ask))); // the focus comes back

    // Down highlights the first row; Enter answers with it.
    int correct = 0;
    auto rightRow = [&] {
        const int n = text(t.control(multiple_choice_player::questionNumber)).toInt();
        // The right texts by question number, from the stored correct numbers 1, 3 and 2.
        const QString right = QStringList{"信濃川", "2", "りんご"}.at(n - 1);
        return static_cast<int>(rows(list).indexOf(right));
    };
    QVERIFY(pressKey(Qt::Key_Return)); // 出題
    QVERIFY(hasFocus(list));
    // Asking selects no row, so the first Down lands on row 0 instead of moving past it.
    QCOMPARE(list->selectedItems().size(), 0);
    const bool firstRight = rightRow() == 0;
    QVERIFY(pressKey(Qt::Key_Down));
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(pressKey(Qt::Key_Return));
    // The bool adds 1 for a right answer and 0 for a wrong one.
    correct += firstRight;
    QCOMPARE(t.control(player::rightPicture)->isVisible(), firstRight);
    QCOMPARE(t.control(player::wrongPicture)->isVisible(), !firstRight);
    QCOMPARE(text(t.control(player::askedCount)), QStringLiteral("1"));
    QVERIFY(!list->isEnabled());
    QVERIFY(hasFocus(t.control(player::ask)));

    // Space on the ask button, then Down twice and Space on the second row.
    QVERIFY(pressKey(Qt::Key_Space));
    QVERIFY(hasFocus(list));
    QCOMPARE(list->selectedItems().size(), 0);
    const bool secondRight = rightRow() == 1;
    QVERIFY(pressKey(Qt::Key_Down));
    // The first Down only reaches row 0, because nothing is selected, and the second one moves to
    // row 1.
    QVERIFY(pressKey(Qt::Key_Down));
    QCOMPARE(list->currentRow(), 1);
    QVERIFY(pressKey(Qt::Key_Space));
    correct += secondRight;
    QCOMPARE(text(t.control(player::askedCount)), QStringLiteral("2"));
    QCOMPARE(text(t.control(player::correctCount)), QString::number(correct));

    // The last one with its digit: the right row's number.
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(hasFocus(list));
    const int row = rightRow();
    // The digit keys count rows from 1: row 0 is answered with Key_1 and row 2 with Key_3.
    QTest::keyClick(list, static_cast<Qt::Key>(Qt::Key_1 + row));
    ++correct;
    QVERIFY(t.control(player::rightPicture)->isVisible());
    QCOMPARE(text(t.control(player::askedCount)), QStringLiteral("3"));
    QCOMPARE(text(t.control(player::correctCount)), QString::number(correct));
    // The perfect picture shows only when all three answers were right; otherwise the end picture
    // shows.
    QVERIFY(t.control(correct == 3 ? player::perfectPicture : player::endPicture)->isVisible());
    QVERIFY(!t.control(player::ask)->isEnabled());

    // やり直し from the menu by keyboard: F10 (the focus is nowhere now), then Enter on its first
    // item; the focus is back on "出題".
    QTest::keyClick(form2, Qt::Key_F10);
    QCOMPARE(QApplication::focusWidget(), bar);
    QTest::keyClick(bar, Qt::Key_Return);
    QCOMPARE(text(t.control(player::askedCount)), QStringLiteral("0"));
    // The focus comes back through the event loop, so it is polled rather than checked at once.
    QTRY_VERIFY(hasFocus(t.control(player::ask)));
    QCOMPARE(t.platform.boxes, QStringList());
}

QTEST_MAIN(NobutaE2eTest)
#include "nobuta_e2e_test.moc"
