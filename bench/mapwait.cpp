// Starts a program and prints how long it took, from exec to its first
// top-level window being mapped, in milliseconds; then ends it.
//   mapwait PROGRAM [ARGUMENT...]    (wine PROGRAM.exe for a Windows one)
// Needs an X server without a window manager (Xvfb), where a program's
// windows are children of the root window.
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <poll.h>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: mapwait PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "mapwait: cannot open display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = ::fork();
    if (pid == 0) {
        ::execvp(argv[1], argv + 1);
        ::_exit(127);
    }
    for (bool mapped = false; !mapped;) {
        while (!mapped && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            mapped = event.type == MapNotify && event.xmap.event == DefaultRootWindow(display);
        }
        if (mapped)
            break;
        if (::waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "mapwait: %s ended without a window\n", argv[1]);
            return 1;
        }
        pollfd x = {ConnectionNumber(display), POLLIN, 0};
        ::poll(&x, 1, 50);
    }
    const auto mapped = std::chrono::steady_clock::now();
    std::printf("%.2f\n", std::chrono::duration<double, std::milli>(mapped - start).count());
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
