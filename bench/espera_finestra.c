// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// Times a program from outside, as a user sees it: from its launch to the first window it maps
// on the X display, then its peak resident memory a second later. Meant for a display without a
// window manager (Xvfb), where a program's windows are mapped straight on the root window.
// Usage: espera_finestra PROGRAM [ARGS...]   prints "MICROSECONDS PEAK_KIB"
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static long long ara(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

static long pic(pid_t pid)
{
    char cami[64], linia[256];
    snprintf(cami, sizeof cami, "/proc/%d/status", (int)pid);
    FILE *f = fopen(cami, "r");
    long kib = -1;
    if (!f)
        return -1;
    while (fgets(linia, sizeof linia, f))
        if (strncmp(linia, "VmHWM:", 6) == 0)
            kib = strtol(linia + 6, NULL, 10);
    fclose(f);
    return kib;
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display *d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "no display\n");
        return 2;
    }
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    const long long inici = ara();
    const pid_t fill = fork();
    if (fill == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    long long mapa = -1;
    while (mapa < 0) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify)
            mapa = ara();
    }
    sleep(1);
    const long kib = pic(fill);
    kill(fill, SIGTERM);
    waitpid(fill, NULL, 0);
    printf("%lld %ld\n", mapa - inici, kib);
    XCloseDisplay(d);
    return 0;
}
