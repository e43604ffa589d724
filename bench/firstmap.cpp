// firstmap: how long a program takes from its launch until a map is on the screen.
//
//   firstmap X Y W H PROGRAM [ARGUMENT...]
//
// Starts PROGRAM on the X display in $DISPLAY and reads the screen rectangle (X, Y, W, H)
// every two milliseconds until most of its pixels look like a drawn map, day or night
// side (the window's black background and its white-on-black loading text do not), then
// prints the milliseconds since the launch, the processor time the program had used by
// then (all its threads, in milliseconds: what a loaded machine stretches, the first
// figure, cannot hide this one) and the part of it its main thread used, ends the program
// and exits. Exits 1 when no map shows within ten seconds.
#include "mapshare.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Rect {
    int16_t x, y;
    uint16_t w, h;
};

// The share of the rectangle's pixels that look like a drawn map (mapshare.h).
double MapShareOnScreen(xcb_connection_t* connection, xcb_window_t root, Rect area) {
    const xcb_get_image_cookie_t cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root,
                                                        area.x, area.y, area.w, area.h, ~0U);
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(connection, cookie, nullptr), &std::free);
    if (!reply)
        return 0;
    const int length = xcb_get_image_data_length(reply.get());
    return MapShare(xcb_get_image_data(reply.get()),
                    length > 0 ? static_cast<std::size_t>(length) : 0);
}

// The processor time the whole process has used so far, user and system, in
// milliseconds (counted in the kernel's ticks, ten milliseconds each).
double CpuMilliseconds(pid_t pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    std::FILE* file = std::fopen(path, "r");
    if (!file)
        return 0;
    char text[4096];
    const std::size_t length = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    text[length] = 0;
    // Fields after the command name, which is in parentheses: state is field 3, utime 14.
    const char* field = std::strrchr(text, ')');
    unsigned long long utime = 0, stime = 0;
    if (!field || std::sscanf(field + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu",
                              &utime, &stime) != 2)
        return 0;
    return static_cast<double>(utime + stime) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The processor time the main thread has used so far, in milliseconds: the scheduler's
// own count, in nanoseconds, as ticks would round a few hundred milliseconds too coarsely
// to compare two builds.
double MainThreadMilliseconds(pid_t pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/task/%d/schedstat", static_cast<int>(pid),
                  static_cast<int>(pid));
    std::FILE* file = std::fopen(path, "r");
    if (!file)
        return 0;
    unsigned long long nanoseconds = 0;
    const int read = std::fscanf(file, "%llu", &nanoseconds);
    std::fclose(file);
    return read == 1 ? static_cast<double>(nanoseconds) / 1e6 : 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: firstmap X Y W H PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const Rect area{
        static_cast<int16_t>(std::atoi(argv[1])), static_cast<int16_t>(std::atoi(argv[2])),
        static_cast<uint16_t>(std::atoi(argv[3])), static_cast<uint16_t>(std::atoi(argv[4]))};
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "firstmap: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;

    const Clock::time_point launch = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[5], argv + 5);
        _exit(127);
    }
    int result = 1;
    while (Clock::now() - launch < std::chrono::seconds(10)) {
        if (MapShareOnScreen(connection, root, area) > 0.5) {
            const auto elapsed = std::chrono::duration<double, std::milli>(Clock::now() - launch);
            std::printf("%.0f %.0f %.0f\n", elapsed.count(), CpuMilliseconds(child),
                        MainThreadMilliseconds(child));
            result = 0;
            break;
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "firstmap: %s ended before a map showed\n", argv[5]);
            xcb_disconnect(connection);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (result != 0)
        std::fprintf(stderr, "firstmap: no map within ten seconds\n");
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    return result;
}
