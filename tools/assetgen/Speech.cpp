/*
 * Turns text into a WAV file by running espeak-ng as a child process. speak puts the words in a
 * temporary file beside the target, starts the program and waits for it. It then deletes the
 * temporary file and judges the result.
 */
#include "tools/assetgen/Sounds.hpp"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace assetgen {

bool speak(std::string_view text, const std::filesystem::path& path)
{
    // The words go through a file, never through a command line a shell would read.
    const std::filesystem::path textFile = path.string() + ".txt";
    std::filesystem::create_directories(path.parent_path());
    {
        // The inner block closes the stream, so the text is written out before the child reads it.
        std::ofstream out(textFile, std::ios::trunc);
        out << text;
    }
    std::string program = "espeak-ng";
    std::string wav = path.string();
    std::string input = textFile.string();
    std::vector<std::string> args = {program, "-v", "en-us", "-s", "150", "-w", wav, "-f", input};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must stay unchanged until the spawn.
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    bool ok = false;
    if (spawned == 0) {
        int status = 0;
        ok = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    std::error_code ignored;
    std::filesystem::remove(textFile, ignored);
    // At 44 bytes or fewer there is at most a header and no sound. On failure a file left at path
    // by an earlier run is removed too.
    if (!ok || !std::filesystem::exists(path) || std::filesystem::file_size(path) <= 44) {
        std::filesystem::remove(path, ignored);
        return false;
    }
    return true;
}

} // namespace assetgen
