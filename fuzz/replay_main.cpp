// Replays the kept corpus of one fuzz target without libFuzzer: every file of the folders
// named on the command line goes once through the target's entry, so each input that ever
// crashed a reader stays a test of the normal and the sanitizer build.
//   orbivale_fuzz_replay TARGET DIR...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include "fuzz/replay_entries.h"

namespace {
int Replay_Dir(Fuzz_Entry entry, const std::filesystem::path& dir) {
    int n = 0;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        entry(bytes.data(), bytes.size());
        ++n;
    }
    return n;
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TARGET DIR...\n", argv[0]);
        return 2;
    }
    Fuzz_Entry entry = nullptr;
    for (const Fuzz_Named_Entry& e : kFuzzEntries)
        if (std::strcmp(e.name, argv[1]) == 0) entry = e.entry;
    if (!entry) {
        std::fprintf(stderr, "no fuzz target %s\n", argv[1]);
        return 2;
    }
    int n = 0;
    for (int k = 2; k < argc; ++k)
        n += Replay_Dir(entry, argv[k]);
    std::printf("%s: %d inputs replayed\n", argv[1], n);
    return n > 0 ? 0 : 1;
}
