// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and reports, on one line, the milliseconds from launch until it maps a
// top-level window on the X display and its resident memory (VmRSS, kB) one second later; then
// ends it. Map events are read as the server sends them, so the time resolution is that of the
// event delivery, well under a millisecond.
// Usage: map_probe program [arguments...]
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// Waits for a MapNotify of a window that is not override-redirect (menus and tooltips are).
bool AwaitTopLevelMap(xcb_connection_t* connection, pid_t child, Clock::time_point deadline) {
    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{
                   xcb_poll_for_event(connection), &std::free}) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                !reinterpret_cast<xcb_map_notify_event_t*>(event.get())->override_redirect) {
                return true;
            }
        }
        if (xcb_connection_has_error(connection) || waitpid(child, nullptr, WNOHANG) == child) {
            return false;
        }
        poll(&watched, 1, 100);
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_probe program [arguments...]\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "map_probe: cannot open the X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the server is listening for maps before the program starts.
    if (std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error{
            xcb_request_check(connection, xcb_change_window_attributes_checked(
                                              connection, root, XCB_CW_EVENT_MASK, &mask)),
            &std::free}) {
        std::fprintf(stderr, "map_probe: cannot watch the root window\n");
        return 1;
    }

    const Clock::time_point launched = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    const bool mapped = AwaitTopLevelMap(connection, child, launched + std::chrono::seconds(60));
    const Clock::time_point shown = Clock::now();
    long resident = -1;
    if (mapped) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        resident = ResidentKilobytes(child);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    if (!mapped || resident < 0) {
        std::fprintf(stderr, "map_probe: %s showed no window\n", argv[1]);
        return 1;
    }
    std::printf("%.3f %ld\n", std::chrono::duration<double, std::milli>(shown - launched).count(),
                resident);
    return 0;
}
