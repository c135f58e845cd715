// The start-up probe. Linked into a bench-only build of a program's own main.cpp (and into
// the floor program), it ends the process as soon as the first top-level window has been
// shown and painted: everything up to that point is the program's own code path, untouched.
//
// It hooks in when the QApplication is constructed (Q_COREAPP_STARTUP_FUNCTION) and watches
// every event through an application event filter. The first paint event of any widget
// belongs to the first repaint of a window: Qt paints the window and all its controls into
// the backing store and flushes it in one pass (a window fully covered by opaque controls
// gets no paint event of its own). A queued call runs once that whole pass has returned to
// the event loop, and exits there at once (no clean-up: the time measured is the time until
// the window is on screen).
//
// QUIZKIT_STARTUP_REPORT=1 prints what was painted to standard error, for checking the probe.

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class ExitAfterFirstPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        ++paints_;
        if (done_)
            return false;
        QWidget* widget = static_cast<QWidget*>(watched)->window();
        done_ = true;
        QMetaObject::invokeMethod(
            this,
            [this, widget] {
                if (std::getenv("QUIZKIT_STARTUP_REPORT"))
                    std::fprintf(stderr, "painted %s \"%s\" %dx%d: %d paint events, %d widgets\n",
                                 widget->metaObject()->className(),
                                 widget->windowTitle().toUtf8().constData(), widget->width(),
                                 widget->height(), paints_,
                                 static_cast<int>(widget->findChildren<QWidget*>().size()));
                std::fflush(nullptr);
                std::_Exit(0);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    bool done_ = false;
    int paints_ = 0;
};

void installProbe() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new ExitAfterFirstPaint(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
