// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ending_signals.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A handler is given nothing but the signal's number: where it writes has to be at hand.
volatile std::sig_atomic_t handler_socket = -1;

void WriteByte(int) {
    const int saved = errno;
    const char byte = 1;
    // Non-blocking: when the socket is full, a byte is already waiting to be read.
    [[maybe_unused]] const ssize_t written = write(handler_socket, &byte, 1);
    errno = saved;
}

void Handle(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kEndingSignals) {
        sigaction(number, &action, nullptr);
    }
}

}  // namespace

EndingSignals::EndingSignals(QObject* parent) : QObject(parent) {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets_) != 0) {
        return;  // the signals end the program as they always did
    }
    handler_socket = sockets_[0];
    notifier_ = new QSocketNotifier(sockets_[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (read(sockets_[1], bytes, sizeof bytes) > 0) {
        }
        emit Received();
    });
    Handle(WriteByte);
}

EndingSignals::~EndingSignals() {
    if (!notifier_) {
        return;
    }
    Handle(SIG_DFL);
    handler_socket = -1;
    close(sockets_[0]);
    close(sockets_[1]);
}
