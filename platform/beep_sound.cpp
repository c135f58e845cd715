#include "platform/beep_sound.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QTemporaryFile>

#include <canberra.h>
#include <dlfcn.h>

#include <memory>

namespace quiz::qt {

// libcanberra, opened by name at run time: a desktop without it still gets the bell.
struct BeepSound::Library {
    void* handle = nullptr;
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_set_driver) setDriver = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_open) open = nullptr;
    decltype(&ca_context_play) play = nullptr;
    ca_context* context = nullptr;
    bool failed = false; // libcanberra or the sound missing: the bell for good
    std::unique_ptr<QTemporaryFile> file;

    ~Library() {
        if (context)
            destroy(context);
        if (handle)
            dlclose(handle);
    }

    template <typename F> bool resolve(F& f, const char* name) {
        f = reinterpret_cast<F>(dlsym(handle, name));
        return f != nullptr;
    }

    bool load() {
        handle = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        return handle && resolve(create, "ca_context_create") &&
               resolve(destroy, "ca_context_destroy") &&
               resolve(setDriver, "ca_context_set_driver") &&
               resolve(changeProps, "ca_context_change_props") &&
               resolve(open, "ca_context_open") && resolve(play, "ca_context_play");
    }

    // A context on the named driver, or on whatever libcanberra finds when `driver` is null.
    bool connect(const char* driver) {
        if (create(&context) != CA_SUCCESS) {
            context = nullptr;
            return false;
        }
        const QByteArray name = QCoreApplication::applicationName().toUtf8();
        changeProps(context, CA_PROP_APPLICATION_NAME, name.constData(), CA_PROP_APPLICATION_ID,
                    "quizkit", nullptr);
        if ((driver && setDriver(context, driver) != CA_SUCCESS) || open(context) != CA_SUCCESS) {
            destroy(context);
            context = nullptr;
            return false;
        }
        return true;
    }

    // The sound as a file that the sound server can read.
    bool writeSound() {
        QFile resource(QStringLiteral(":/assets/beep.wav"));
        if (!resource.open(QIODevice::ReadOnly))
            return false;
        file = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                QStringLiteral("/quizkit-beep-XXXXXX.wav"));
        return file->open() && file->write(resource.readAll()) == resource.size() && file->flush();
    }

    bool ready() {
        if (context)
            return true;
        if (failed)
            return false;
        if ((!handle && !load()) || (!file && !writeSound())) {
            failed = true;
            return false;
        }
        // The sound server first (PulseAudio, or PipeWire in its place); then whatever else
        // libcanberra can play through. Tried again at each beep until one answers.
        return connect("pulse") || connect(nullptr);
    }
};

BeepSound::BeepSound(std::function<void()> bell) : bell_(std::move(bell)) {}

BeepSound::~BeepSound() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
    delete library_;
}

void BeepSound::play() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++pending_;
        if (!worker_.joinable())
            worker_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
}

BeepSound::Counts BeepSound::counts() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return counts_;
}

void BeepSound::waitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return pending_ == 0 && !busy_; });
}

void BeepSound::work() {
    library_ = new Library;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || pending_ > 0; });
        if (stop_)
            break;
        --pending_;
        busy_ = true;
        lock.unlock();
        const bool played = playThroughServer();
        if (!played)
            ringBell();
        lock.lock();
        ++(played ? counts_.played : counts_.belled);
        busy_ = false;
        if (pending_ == 0)
            idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
}

bool BeepSound::playThroughServer() {
    Library& lib = *library_;
    if (!lib.ready())
        return false;
    const QByteArray path = QFile::encodeName(lib.file->fileName());
    // Cached by the server after the first time, so later beeps start at once.
    const int result = lib.play(
        lib.context, 0, CA_PROP_EVENT_ID, "quizkit-beep", CA_PROP_MEDIA_FILENAME, path.constData(),
        CA_PROP_CANBERRA_CACHE_CONTROL, "volatile", CA_PROP_EVENT_DESCRIPTION, "beep", nullptr);
    if (result == CA_SUCCESS)
        return true;
    // The server went away: connect again at the next beep.
    lib.destroy(lib.context);
    lib.context = nullptr;
    return false;
}

void BeepSound::ringBell() {
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, bell_, Qt::QueuedConnection);
}

} // namespace quiz::qt
