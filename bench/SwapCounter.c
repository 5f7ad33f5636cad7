// Preloaded into a program that draws with SDL 2, this counts the frames it shows and how much processor time it uses,
// and ends it once it has shown frames for a while. Both games are measured by this one yardstick.
//   SWAP_COUNTER_OUT=FILE   where the figures go, as "fps=... cpu=... rssMb=..."
//   SWAP_COUNTER_SKIP=S     seconds of frames that are not counted, while the program settles
//   SWAP_COUNTER_SPAN=S     seconds of frames that are counted
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double Now(clockid_t clock) {
    struct timespec now;
    clock_gettime(clock, &now);
    return (double)now.tv_sec + (double)now.tv_nsec * 1e-9;
}

static double Setting(const char* name, double fallback) {
    const char* text = getenv(name);
    return text ? atof(text) : fallback;
}

static double ResidentMb(void) {
    FILE* status = fopen("/proc/self/status", "r");
    char line[256];
    double kb = 0;
    while (status && fgets(line, sizeof line, status)) {
        if (strncmp(line, "VmRSS:", 6) == 0) {
            kb = atof(line + 6);
        }
    }
    if (status) {
        fclose(status);
    }
    return kb / 1024;
}

static void Report(long frames, double seconds, double cpuSeconds) {
    const char* path = getenv("SWAP_COUNTER_OUT");
    FILE* out = path ? fopen(path, "w") : stderr;
    fprintf(out, "fps=%.1f cpu=%.2f rssMb=%.1f\n", frames / seconds, cpuSeconds / seconds, ResidentMb());
    if (out != stderr) {
        fclose(out);
    }
}

void SDL_GL_SwapWindow(void* window) {
    static void (*swap)(void*);
    static double first, start, cpuStart;
    static long frames = -1;
    if (!swap) {
        swap = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
        first = Now(CLOCK_MONOTONIC);
    }
    swap(window);
    const double now = Now(CLOCK_MONOTONIC);
    if (frames < 0 && now - first >= Setting("SWAP_COUNTER_SKIP", 5)) {
        frames = 0;
        start = now;
        cpuStart = Now(CLOCK_PROCESS_CPUTIME_ID);
    } else if (frames >= 0 && ++frames && now - start >= Setting("SWAP_COUNTER_SPAN", 10)) {
        Report(frames, now - start, Now(CLOCK_PROCESS_CPUTIME_ID) - cpuStart);
        _exit(0);
    }
}
