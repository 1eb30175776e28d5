/*
 * replay_main.cpp - a fuzz target's inputs replayed without libFuzzer.
 *
 *     main   every file named, and every file of every folder named, in name
 *            order, through LLVMFuzzerTestOneInput once
 *
 * Ordinary builds (gcc, with or without the sanitizers) link each fuzz target
 * with this instead of libFuzzer, so the seed corpus and every regression
 * input kept beside it run as a test: a failed check aborts the replay.
 */
#include <stdint.h>
#include <stdio.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>


extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

bool RunFile(const std::filesystem::path &path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        fprintf(stderr, "%s: cannot open\n", path.string().c_str());
        return false;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    return true;
}

}  // namespace

int main(int argc, char **argv) {
    size_t inputs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path arg(argv[i]);
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(arg)) {
            for (const auto &entry : std::filesystem::directory_iterator(arg))
                if (entry.is_regular_file()) files.push_back(entry.path());
            std::sort(files.begin(), files.end());
        } else {
            files.push_back(arg);
        }
        for (const auto &file : files) {
            if (!RunFile(file)) return 1;
            ++inputs;
        }
    }
    printf("%zu inputs replayed\n", inputs);
    return inputs == 0 ? 1 : 0;
}
