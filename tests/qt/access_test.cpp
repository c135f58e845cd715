// What the Qt layer gives beyond the mouse and the eye: names and announcements for screen
// readers, Qt's own Japanese texts, option buttons that look as they are, and the beep that
// goes through the sound server or falls back to the bell.

#include "qt_test_support.hpp"

#include "kinds/multiple_choice/player_design.hpp"
#include "kinds/true_false/editor_design.hpp"
#include "kinds/true_false/player_design.hpp"
#include "platform/application.hpp"
#include "platform/beep_sound.hpp"
#include "platform/rendered_window.hpp"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QThread>

#include <dlfcn.h>

#include <vector>

using namespace quiz;
using namespace quiz::qt;
using quiz::qt::test::RecordingController;

namespace {

QString accessibleName(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
}

// The names of the objects related to `w` as `relation` (Label: the labels that name it).
QStringList related(QWidget* w, QAccessible::Relation relation) {
    QStringList out;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface)
        return out;
    for (const auto& [other, how] : iface->relations(relation))
        if (other && other->object())
            out << other->object()->objectName();
    return out;
}

// Whether libcanberra is loaded in this process; never loads it.
bool canberraLoaded() {
    void* handle = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

int lightness(QRgb c) {
    return QColor(c).lightness();
}

} // namespace

class AccessTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(*qApp); }

    void windowsAreFramesNamedByTheirCaption();
    void boxesAreNamedByTheirLabels();
    void valueLabelsKeepTheirValueAndPointToTheirCaption();
    void picturesSayTheirText();
    void qtTextsAreJapaneseUnderAJapaneseLocale();
    void unmarkedOptionButtonIsAnEmptyRing();
    void beepFallsBackToTheBellWithoutASoundServer();
};

// Each window is a window (a frame) to a screen reader, named by its caption, with its menu bar
// and client area inside.
void AccessTest::windowsAreFramesNamedByTheirCaption() {
    for (const ui::WindowDesign* design : {&trueFalseEditorDesign(), &trueFalsePlayerDesign()}) {
        RecordingController c(*design);
        c.state().caption = "ことばのクイズ";
        RenderedWindow w(c);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&w);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Window);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("ことばのクイズ"));
        QStringList roles;
        for (int i = 0; i < iface->childCount(); ++i)
            roles << QString::number(int(iface->child(i)->role()));
        QVERIFY(roles.contains(QString::number(int(QAccessible::Client))));
        QCOMPARE(roles.contains(QString::number(int(QAccessible::MenuBar))), !design->menu.empty());
    }
}

void AccessTest::boxesAreNamedByTheirLabels() {
    RecordingController c(trueFalseEditorDesign());
    RenderedWindow w(c);
    const std::pair<ui::ControlId, const char*> cases[] = {
        {true_false_editor::nameBox, "クイズ名"}, {editor::numberBox, "問題番号"},
        {true_false_editor::questionBox, "問題"}, {true_false_editor::rightOption, "○"},
        {true_false_editor::wrongOption, "×"},    {true_false_editor::explanationBox, "解説"},
        {true_false_editor::pictureBox, "画像"},  {editor::totalBox, "総問題数"},
    };
    for (const auto& [name, caption] : cases) {
        QWidget* box = w.control(name);
        QVERIFY2(box, name.name().data());
        QCOMPARE(accessibleName(box), QString::fromUtf8(caption));
    }
    // The relation reaches a screen reader too: the box is labelled by its label.
    QCOMPARE(related(w.control(editor::numberBox), QAccessible::Label), QStringList{"Label6"});
}

void AccessTest::valueLabelsKeepTheirValueAndPointToTheirCaption() {
    RecordingController c(trueFalsePlayerDesign());
    c.state()[player::rate].text = "66.6";
    RenderedWindow w(c);
    QCOMPARE(accessibleName(w.control(player::rate)), QStringLiteral("66.6"));
    QCOMPARE(related(w.control(player::rate), QAccessible::Label), QStringList{"Label10"});
    QCOMPARE(related(w.control(player::askedCount), QAccessible::Label), QStringList{"Label5"});
}

void AccessTest::picturesSayTheirText() {
    RecordingController c(multipleChoicePlayerDesign());
    RenderedWindow w(c);
    w.show();
    QCOMPARE(accessibleName(w.control(player::rightPicture)), QStringLiteral("正解！！"));
    QCOMPARE(accessibleName(w.control(player::wrongPicture)), QStringLiteral("不正解･･･"));
    QCOMPARE(accessibleName(w.control(player::goodPicture)),
             QStringLiteral("大変良くできました！！"));

    // Showing them is what a screen reader is told of (scripts/atspi-check.sh listens).
    c.state()[player::rightPicture].visible = true;
    c.state()[player::countdown].visible = true;
    c.state()[player::countdown].text = "残り 9 秒";
    w.sync();
    QCOMPARE(accessibleName(w.control(player::countdown)), QStringLiteral("残り 9 秒"));
}

void AccessTest::qtTextsAreJapaneseUnderAJapaneseLocale() {
    // setUpApplication (initTestCase) took the locale the tests run under: Qt's texts are
    // Japanese exactly when that locale is.
    const bool japanese = QLocale::system().language() == QLocale::Japanese;
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Paste") != QStringLiteral("&Paste"),
             japanese);
    QVERIFY(!loadQtTranslations(*qApp, QLocale(QLocale::English, QLocale::UnitedStates)));
    QVERIFY2(loadQtTranslations(*qApp, QLocale(QLocale::Japanese, QLocale::Japan)),
             "qtbase_ja.qm is missing: install qt6-translations-l10n");
    QVERIFY(QCoreApplication::translate("QLineEdit", "&Paste") != QStringLiteral("&Paste"));
    QVERIFY(QCoreApplication::translate("QLineEdit", "&Undo") != QStringLiteral("&Undo"));
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("mondai"), QStringLiteral("t"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    QVERIFY(box.button(QMessageBox::Cancel)->text() != QStringLiteral("&Cancel"));
    QVERIFY(box.button(QMessageBox::Cancel)->text() != QStringLiteral("Cancel"));
}

// The dark ground of sorena's editor: the unmarked button is a ring with the ground inside,
// the marked one has a light dot in the middle.
void AccessTest::unmarkedOptionButtonIsAnEmptyRing() {
    RecordingController c(trueFalseEditorDesign());
    RenderedWindow w(c);
    w.show();
    auto* option = qobject_cast<QRadioButton*>(w.control(true_false_editor::rightOption));
    QVERIFY(option);
    auto look = [&](bool checked) {
        c.state()[true_false_editor::rightOption].checked = checked;
        w.sync();
        return option->grab().toImage();
    };
    const QImage unmarked = look(false);
    const QImage marked = look(true);
    // The ring: the light pixels of the unmarked button and the box around them.
    QRect ring;
    int lightUnmarked = 0, lightMarked = 0;
    for (int y = 0; y < unmarked.height(); ++y)
        for (int x = 0; x < unmarked.width(); ++x) {
            if (lightness(unmarked.pixel(x, y)) > 160) {
                ++lightUnmarked;
                ring |= QRect(x, y, 1, 1);
            }
            if (lightness(marked.pixel(x, y)) > 160)
                ++lightMarked;
        }
    QVERIFY2(!ring.isEmpty(), "no ring drawn");
    const QPoint centre = ring.center();
    QVERIFY2(lightness(unmarked.pixel(centre)) < 100, "the unmarked button is filled");
    QVERIFY2(lightness(marked.pixel(centre)) > 160, "the marked button has no dot");
    QVERIFY(lightMarked > lightUnmarked);
}

void AccessTest::beepFallsBackToTheBellWithoutASoundServer() {
    // No sound server can be reached: every beep ends as the bell, rung on this thread.
    qputenv("PULSE_SERVER", "unix:/nonexistent/quizkit-test");
    qputenv("PULSE_RUNTIME_PATH", "/nonexistent/quizkit-test");
    qputenv("ALSA_CONFIG_PATH", "/nonexistent/quizkit-test");
    std::vector<bool> rungHere;
    {
        BeepSound sound([&] { rungHere.push_back(QThread::currentThread() == qApp->thread()); });
        const bool loadedBefore = canberraLoaded();
        sound.play();
        sound.play();
        sound.waitIdle();
        QCOMPARE(sound.counts().played + sound.counts().belled, 2);
        QCOMPARE(sound.counts().belled, 2);
        QTRY_COMPARE(rungHere.size(), std::size_t{2});
        QVERIFY(rungHere[0] && rungHere[1]);
        // libcanberra is loaded for the first beep, not before.
        QVERIFY(!loadedBefore);
        QVERIFY(canberraLoaded());
    }
    qunsetenv("PULSE_SERVER");
    qunsetenv("PULSE_RUNTIME_PATH");
    qunsetenv("ALSA_CONFIG_PATH");
}

QTEST_MAIN(AccessTest)
#include "access_test.moc"
