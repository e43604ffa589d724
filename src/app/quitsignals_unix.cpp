#include "quitsignals.h"

#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

constexpr std::array kQuitSignals{SIGTERM, SIGINT, SIGHUP};

struct Handlers {
    int readEnd = -1;
    std::atomic<int> writeEnd{-1}; // read by the handler, on whichever thread it runs
    std::array<struct sigaction, kQuitSignals.size()> previous{};
    std::array<bool, kQuitSignals.size()> installed{};
    bool inUse = false;
};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch lock-free data");

// Made before anything runs, so the handler never meets it half made.
constinit Handlers handlers;

extern "C" void OnQuitSignal(int signalNumber) {
    const int savedErrno = errno;
    const char byte = static_cast<char>(signalNumber);
    // A full pipe already holds a request; nothing is lost when this byte is.
    const ssize_t written = ::write(handlers.writeEnd.load(), &byte, 1);
    static_cast<void>(written);
    errno = savedErrno;
}

QString SystemError(const char* what) {
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
    Handlers& h = handlers;
    if (h.inUse) {
        error_ = QStringLiteral("the quit signals are already handled");
        return;
    }
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        error_ = SystemError("pipe");
        return;
    }
    h.inUse = true;
    h.readEnd = ends[0];
    h.writeEnd.store(ends[1]);
    notifier_ = new QSocketNotifier(h.readEnd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::Drain);

    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    action.sa_flags = SA_RESTART; // the interrupted system calls of other code carry on
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
        h.installed[i] = false;
        if (::sigaction(kQuitSignals[i], nullptr, &h.previous[i]) != 0) {
            error_ = SystemError("sigaction");
            continue;
        }
        // Ignored by whoever started the program (nohup, a background job): it stays so.
        if (h.previous[i].sa_handler == SIG_IGN)
            continue;
        if (::sigaction(kQuitSignals[i], &action, nullptr) != 0)
            error_ = SystemError("sigaction");
        else
            h.installed[i] = true;
    }
}

QuitSignals::~QuitSignals() {
    Handlers& h = handlers;
    if (notifier_ == nullptr)
        return;
    Restore();
    delete notifier_;
    const int writeEnd = h.writeEnd.exchange(-1);
    ::close(writeEnd);
    ::close(h.readEnd);
    h.readEnd = -1;
    h.inUse = false;
}

void QuitSignals::Drain() {
    Handlers& h = handlers;
    char bytes[16];
    int first = 0;
    for (;;) {
        const ssize_t count = ::read(h.readEnd, bytes, sizeof bytes);
        if (count > 0) {
            if (first == 0)
                first = static_cast<unsigned char>(bytes[0]);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        break; // empty (EAGAIN) or closed
    }
    if (first == 0 || requested_)
        return;
    requested_ = true;
    Restore(); // a second signal now ends the program at once, should its stop hang
    emit QuitRequested(first);
}

void QuitSignals::Restore() {
    Handlers& h = handlers;
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
        if (h.installed[i])
            ::sigaction(kQuitSignals[i], &h.previous[i], nullptr);
        h.installed[i] = false;
    }
}
