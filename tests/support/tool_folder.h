/*
 * tool_folder.h - a fresh folder per test in which the engblock program runs.
 *
 *     ToolFolder     a GoogleTest fixture: the folder, files in it, tool runs
 *     ToolResult     exit status, standard output, standard error by lines
 *     ReadFile       a file's bytes ("" when it cannot be read)
 *     Random         splitmix64: the same stream of numbers on every build
 *
 * Header only, for the tool's tests and the image library's tool tests.
 */
#ifndef ENGBLOCK_TEST_TOOL_FOLDER_H
#define ENGBLOCK_TEST_TOOL_FOLDER_H

#include <dirent.h>
#include <gtest/gtest.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace engblock {

struct ToolResult {
    int status;
    std::string out;
    std::vector<std::string> errLines;
};

inline std::string ReadFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class ToolFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "engblock_tool_XXXXXX";
        ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
        dir_ = pattern + "/";
    }
    void TearDown() override { ASSERT_EQ(system(("rm -rf '" + dir_ + "'").c_str()), 0); }

    std::string Path(const std::string &name) const { return dir_ + name; }
    void Write(const std::string &name, const std::string &bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    bool Exists(const std::string &name) const { return access(Path(name).c_str(), F_OK) == 0; }

    // The names in the folder (or in its subfolder sub), dot files left out.
    std::set<std::string> Files(const std::string &sub = "") const {
        std::set<std::string> names;
        if (DIR *d = opendir((dir_ + sub).c_str())) {
            while (dirent *e = readdir(d))
                if (e->d_name[0] != '.') names.insert(e->d_name);
            closedir(d);
        }
        return names;
    }

    // Runs tool in the folder with single-quoted arguments; standard output
    // goes to out (a device such as /dev/full) or, by default, into the result.
    ToolResult RunTool(const std::string &tool, const std::vector<std::string> &args,
                       const std::string &out = "") const {
        const std::string outPath = out.empty() ? Path(".out") : out;
        std::string command = "cd '" + dir_ + "' && '" + tool + "'";
        for (const std::string &a : args) command += " '" + a + "'";
        command += " >'" + outPath + "' 2>'" + Path(".err") + "'";
        const int raw = system(command.c_str());
        ToolResult r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        if (out.empty()) r.out = ReadFile(outPath);
        r.errLines = Lines(ReadFile(Path(".err")));
        unlink(Path(".out").c_str());
        unlink(Path(".err").c_str());
        return r;
    }

    std::string dir_;
};

// splitmix64: the same stream on every platform and build.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // lo .. hi inclusive.
    int32_t Range(int32_t lo, int32_t hi) {
        return static_cast<int32_t>(lo + static_cast<int64_t>(Next() % (static_cast<uint64_t>(hi - lo) + 1)));
    }
    bool OneIn(int n) { return Next() % static_cast<uint64_t>(n) == 0; }

private:
    uint64_t state_;
};

}  // namespace engblock

#endif  // ENGBLOCK_TEST_TOOL_FOLDER_H
