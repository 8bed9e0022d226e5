// korvex-roomd: runs the room service until SIGTERM or SIGINT.
//
//   korvex-roomd --listen HOST:PORT --keys FILE [--max-users N] [--max-rooms N]
//                [--rate PER_SECOND] [--login-window SECONDS]
#include "server/KeysFile.hpp"
#include "server/RoomServer.hpp"

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kPollMs = 100; // how long one pump may wait; also the longest a stop signal waits

void usage()
{
    std::fprintf(stderr, "usage: korvex-roomd --listen HOST:PORT --keys FILE [--max-users N] [--max-rooms N]\n"
                         "                    [--rate PER_SECOND] [--login-window SECONDS]\n"
                         "The keys file holds one \"APP_KEY SECRET_KEY\" pair per line.\n");
}

// True only for a whole, positive number that fits: "50" passes; "0", "-3" and "50x" fail. `value`
// may already be overwritten on failure ("50x" leaves 50), so use it only after true.
bool parseNumber(std::string_view text, long long& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && value > 0;
}

struct Options {
    std::string host = "127.0.0.1";
    int port = 7420;
    std::string keysFile;
    server::ServerSettings settings;
};

// Reads the arguments in flag and value pairs, so a lone last flag fails before its name is even
// looked at. A repeated flag overwrites the earlier value.
bool parseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc) {
            std::fprintf(stderr, "korvex-roomd: %s needs a value\n", argv[i]);
            return false;
        }
        const std::string_view value = argv[++i];
        long long number = 0;
        if (flag == "--listen") {
            const auto address = net::wire::parseHostPort(value);
            if (!address) {
                std::fprintf(stderr, "korvex-roomd: --listen wants HOST:PORT, not '%s'\n", argv[i]);
                return false;
            }
            options.host = address->first;
            options.port = address->second;
        } else if (flag == "--keys") {
            options.keysFile = value;
        } else if (flag == "--max-users" && parseNumber(value, number)) {
            // The number is parsed as part of the condition, so a known flag with a bad number
            // falls through to the "bad option" message at the end.
            options.settings.maxUsers = static_cast<std::size_t>(number);
        } else if (flag == "--max-rooms" && parseNumber(value, number)) {
            options.settings.maxRooms = static_cast<std::size_t>(number);
        } else if (flag == "--rate" && parseNumber(value, number)) {
            options.settings.messagesPerSecond = static_cast<double>(number);
            // The burst follows the rate at the same ratio as the defaults: --rate 50 allows 50
            // requests a second and 100 at once.
            options.settings.messageBurst = static_cast<double>(number) * 2;
        } else if (flag == "--login-window" && parseNumber(value, number)) {
            options.settings.loginWindowSeconds = number;
        } else {
            std::fprintf(stderr, "korvex-roomd: bad option %s %s\n", argv[i - 1], argv[i]);
            return false;
        }
    }
    if (options.keysFile.empty()) {
        std::fprintf(stderr, "korvex-roomd: --keys FILE is required\n");
        return false;
    }
    return true;
}

} // namespace

// Exits with 2 when the options or keys are unusable, 1 when the system refuses something it
// needs, and 0 after a stop signal.
int main(int argc, char** argv)
{
    Options options;
    if (!parseOptions(argc, argv, options)) {
        usage();
        return 2;
    }
    std::vector<std::string> problems;
    options.settings.keys = server::loadKeysFile(options.keysFile, problems);
    // Problems in the keys file are reported but do not prevent the start as long as at least one
    // key was loaded.
    for (const std::string& problem : problems) {
        std::fprintf(stderr, "korvex-roomd: %s\n", problem.c_str());
    }
    if (options.settings.keys.empty()) {
        return 2;
    }
    struct stat keysInfo {};
    // The mask keeps the group and other permission bits: mode 0640 leaves 040 and warns, 0600
    // leaves 0. It is only a warning, and the server starts either way.
    if (::stat(options.keysFile.c_str(), &keysInfo) == 0 && (keysInfo.st_mode & 077) != 0) {
        std::fprintf(stderr, "korvex-roomd: warning: %s can be read by other users (chmod 600 it)\n",
                     options.keysFile.c_str());
    }

    // The stop signals arrive as readable data instead of through a handler, so no global flag is
    // needed and the loop stops between two pumps, never in the middle of one.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // The signals must be blocked for signalfd to receive them; otherwise their default action
    // would end the process before shutdown() could run.
    sigprocmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a socket the peer has closed then returns an error instead of killing the
    // process, so it costs one connection and not all of them.
    std::signal(SIGPIPE, SIG_IGN);
    const int signals = signalfd(-1, &stopSignals, SFD_NONBLOCK | SFD_CLOEXEC);
    if (signals < 0) {
        std::perror("korvex-roomd: signalfd");
        return 1;
    }

    // Every connection is a descriptor: take what the system allows, and never accept more
    // connections than there are descriptors left (a failed accept would leave the listener ready).
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0) {
        // Raises the soft limit to the hard one and reads it back, because the raise may fail and
        // only the limit in force counts.
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
        ::getrlimit(RLIMIT_NOFILE, &files);
        // Keeps 64 descriptors for everything that is not a client: a limit of 1024 leaves 960,
        // which then replaces the default cap of 2048. A limit of 64 or less falls back to 16.
        const auto usable = files.rlim_cur > 64 ? static_cast<std::size_t>(files.rlim_cur - 64) : std::size_t{16};
        options.settings.maxConnections = std::min(options.settings.maxConnections, usable);
    }

    // The settings are copied into the server, so every adjustment has to come before this line.
    // The original must stay intact as well, since its keys are counted below.
    server::RoomServer server(options.settings);
    std::string error;
    if (!server.listen(options.host, options.port, error)) {
        std::fprintf(stderr, "korvex-roomd: %s\n", error.c_str());
        return 1;
    }
    // Prints the port actually bound, which matters when port 0 was requested. The flush pushes
    // the line out even if stdout is a pipe, where it would otherwise sit in a buffer.
    std::printf("korvex-roomd listening on %s:%d with %zu application key(s)\n", options.host.c_str(), server.port(),
                options.settings.keys.size());
    std::fflush(stdout);

    signalfd_siginfo received{};
    // The descriptor is non-blocking, so without a signal the read fails at once and the loop goes
    // on to the next pump. The waiting happens inside pump(), and a full record means a stop
    // signal has arrived.
    while (::read(signals, &received, sizeof received) != static_cast<ssize_t>(sizeof received)) {
        server.pump(kPollMs);
    }
    std::printf("korvex-roomd stopping on signal %u\n", received.ssi_signo);
    server.shutdown();
    ::close(signals);
    return 0;
}
