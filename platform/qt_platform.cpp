/*
 * Serves the window controllers on Qt. Each opened controller gets one RenderedWindow, held in
 * windows_ by guarded pointer in opening order. Windows are found by controller or by design name,
 * skipping closed ones. They are released when code, the user or quit closes them: forgotten at
 * once and deleted later by the event loop. syncAll runs before every modal box and after each
 * handler, and refreshes every open window from its controller's state; modal boxes are parented
 * on the active window, or else on the newest visible one.
 */
#include "platform/qt_platform.hpp"

#include "core/window/work_ahead.hpp"
#include "platform/pictures.hpp"
#include "platform/window_placement.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace quiz::qt {

QtPlatform::QtPlatform() {
    // Work done ahead goes to Qt's pool of worker threads, made when first asked for.
    ui::setWorkAheadRunner(
        [](std::function<void()> work) { QThreadPool::globalInstance()->start(std::move(work)); });
}

// Order matters: the runner is cleared so no new work is queued, and queued and running work is
// waited for before any window is deleted.
QtPlatform::~QtPlatform() {
    ui::setWorkAheadRunner({});
    QThreadPool::globalInstance()->waitForDone();
    for (const QPointer<RenderedWindow>& w : windows_)
        if (w) {
            // Marked closed and its timers stopped first, so nothing it does while being destroyed
            // reaches its controller.
            w->closeQuietly();
            delete w.data();
        }
}

void QtPlatform::beep() {
    sound_.play();
}

QWidget* QtPlatform::activeParent() const {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // Searched from the newest window back; nullptr leaves the box without a parent.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        if (*it && (*it)->isVisible())
            return it->data();
    return nullptr;
}

void QtPlatform::message(std::string_view text, std::string_view caption) {
    // Every window shows its current state before the modal loop blocks.
    syncAll();
    QMessageBox box(QMessageBox::NoIcon, toQString(caption), toQString(text), QMessageBox::Ok,
                    activeParent());
    // Plain text, so the message is never taken as rich-text markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtPlatform::askYesNo(std::string_view text, std::string_view caption) {
    syncAll();
    QMessageBox box(QMessageBox::NoIcon, toQString(caption), toQString(text),
                    QMessageBox::Yes | QMessageBox::No, activeParent());
    box.setTextFormat(Qt::PlainText);
    // The buttons speak the user's language whether or not Qt's translations are installed.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("はい(&Y)"));
    box.button(QMessageBox::No)->setText(QStringLiteral("いいえ(&N)"));
    // Enter answers yes.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtPlatform::askText(std::string_view text, std::string_view caption) {
    syncAll();
    QInputDialog box(activeParent());
    box.setWindowTitle(toQString(caption));
    box.setLabelText(toQString(text));
    box.setInputMode(QInputDialog::TextInput);
    // The buttons speak the user's language whether or not Qt's translations are installed.
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("キャンセル"));
    // Cancel or closing the box gives nullopt, which differs from an accepted empty string.
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue().toStdString();
}

std::optional<ui::Picture> QtPlatform::loadPicture(const std::string& path) {
    if (path.empty() || path.front() == ':')
        return std::nullopt; // a file name, never one of the shipped pictures
    // reload decodes the file anew, replaces any cached copy and bumps the store's generation, so
    // open windows redraw their pictures on their next sync.
    const QImage image = PictureStore::instance().reload(path);
    if (image.isNull())
        return std::nullopt;
    // The path is the picture's source, so later look-ups by it find the entry reload just stored.
    return ui::Picture{path, image.width(), image.height()};
}

void QtPlatform::processPendingEvents() {
    syncAll();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

double QtPlatform::random() {
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
    // Keeps the result in [0, 1): a draw of exactly 1.0 becomes the largest double below 1.
    return r < 1.0 ? r : std::nextafter(1.0, 0.0);
}

void QtPlatform::reseedFromClock() {
    // The raw tick count, in whatever unit the clock's duration uses.
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    random_.seed(static_cast<std::uint64_t>(now));
}

std::pair<int, int> QtPlatform::outerSize(const ui::WindowController& window) {
    if (RenderedWindow* w = windowFor(window)) {
        // frameGeometry includes the window system's frame and title bar; its pixels are turned
        // into twips at the window's own scale.
        const QRect frame = w->frameGeometry();
        return {w->scale().twips(frame.width()), w->scale().twips(frame.height())};
    }
    // Not open: the client area is all there is to measure.
    const ui::WindowDesign& d = window.state().design();
    return {d.clientWidth, d.clientHeight};
}

void QtPlatform::openWindow(ui::WindowController& window) {
    RenderedWindow* w = windowFor(window);
    // A controller that already has an open window only gets it shown and raised again; no second
    // window is made.
    if (!w) {
        w = new RenderedWindow(window, this);
        windows_.emplace_back(w);
        const std::string& beside = window.state().design().beside;
        // Placed near the window named in `beside` only when that window is open and the window
        // system lets programs place windows.
        if (!beside.empty() && windowSystemPlacesWindows())
            if (RenderedWindow* owner = windowNamed(beside))
                placeNear(*w, *owner);
    }
    w->show();
    w->raise();
}

void QtPlatform::release(RenderedWindow* window) {
    // Also drops null entries left by windows that are already destroyed.
    windows_.erase(std::remove_if(windows_.begin(), windows_.end(),
                                  [window](const QPointer<RenderedWindow>& w) {
                                      return !w || w.data() == window;
                                  }),
                   windows_.end());
    // Deleted later, not now, because release can run from inside the window's own close event.
    window->deleteLater();
}

void QtPlatform::closeWindow(ui::WindowController& window) {
    if (RenderedWindow* w = windowFor(window)) {
        w->closeQuietly();
        release(w);
    }
}

void QtPlatform::closedByUser(RenderedWindow& window) {
    // The reference is taken before release. onClosed runs once the window is forgotten, so
    // windowFor no longer finds it while the controller reacts.
    ui::WindowController& controller = window.controller();
    release(&window);
    controller.onClosed();
    syncAll();
}

void QtPlatform::quit() {
    // A copy, because release erases from windows_ during the loop.
    const std::vector<QPointer<RenderedWindow>> open = windows_;
    for (const QPointer<RenderedWindow>& w : open)
        if (w) {
            w->closeQuietly();
            release(w.data());
        }
    QCoreApplication::quit();
}

RenderedWindow* QtPlatform::windowFor(const ui::WindowController& window) const {
    for (const QPointer<RenderedWindow>& w : windows_)
        if (w && !w->isClosed() && &w->controller() == &window)
            return w.data();
    return nullptr;
}

RenderedWindow* QtPlatform::windowNamed(const std::string& designName) const {
    for (const QPointer<RenderedWindow>& w : windows_)
        if (w && !w->isClosed() && w->controller().state().design().name == designName)
            return w.data();
    return nullptr;
}

QWidget* QtPlatform::widgetFor(const ui::WindowController& window) const {
    return windowFor(window);
}

void QtPlatform::syncAll() {
    // A copy: nothing below opens or closes windows, but stay safe if a view refresh does.
    const std::vector<QPointer<RenderedWindow>> open = windows_;
    for (const QPointer<RenderedWindow>& w : open)
        if (w && !w->isClosed()) {
            // The controller refreshes its views first; the widgets then show the refreshed state.
            w->controller().refreshViews();
            w->sync();
        }
}

} // namespace quiz::qt
