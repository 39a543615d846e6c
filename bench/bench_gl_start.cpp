// The start-up benchmark: the game boots in an OpenGL window with its loading logo and draws the
// first menu frame. Prints the time from exec (the process start time the kernel keeps, in
// clock ticks) to the end of that frame, and that time less the fixed logo waits.
#include <GL/gl.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include "bench/bench_list.h"
#include "engine/platform.h"
#include "engine/sdl/sdl_platform.h"
#include "app/main_loop.h"
#include "shell/options.h"
#include "app/startup.h"

namespace {
constexpr double kLogoWaitsMs = 4500; // the logo stays at least 2000 + 2500 ms

// Milliseconds since boot at which this process was started, or -1.
double Exec_Ms() {
    std::ifstream in("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t close = all.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(all.substr(close + 2));
    std::string field;
    for (int i = 3; i < 22 && rest >> field; ++i) {
    }
    unsigned long long ticks = 0;
    if (!(rest >> ticks)) return -1;
    return double(ticks) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

double Boot_Clock_Ms() {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}
} // namespace

int Bench_GlStart(int, int) {
    double exec_ms = Exec_Ms();
    std::unique_ptr<Platform> platform = Sdl_CreatePlatform();
    if (!platform) {
        std::printf("gl-start skipped: no display\n");
        return 0;
    }
    Platform_Set(std::move(platform));
    char dir[] = "/tmp/orbivale-bench-XXXXXX";
    App_Options o;
    o.windowed = true;
    o.save_dir = mkdtemp(dir) ? dir : "/tmp";
    if (!App_Boot(o)) {
        std::printf("gl-start skipped: the screen did not open\n");
        Platform_Set(nullptr);
        return 0;
    }
    MainLoop_Iteration();
    glFinish();
    double total = Boot_Clock_Ms() - exec_ms;
    std::printf("gl-start: exec to first menu frame %.0f ms (process start known to 10 ms); beyond the "
                "%.0f ms of logo waits %.0f ms\n",
                total, kLogoWaitsMs, total - kLogoWaitsMs);
    App_Shutdown();
    Platform_Set(nullptr);
    return 0;
}
