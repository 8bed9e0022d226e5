// The korvex-roomd binary: reads its keys, serves a log-in, and stops cleanly on SIGTERM.
#include "net/Client.hpp"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kWaitMs = 10000; // bound on each wait for the child; it normally answers in milliseconds

// Starts the server program as a child process and owns both the process and the read end of a
// pipe from its standard output. Callers read lines first and then ask for the exit status; a
// child that was not waited for is killed and reaped by the destructor.
class Roomd {
  public:
    explicit Roomd(const std::vector<std::string>& arguments)
    {
        // If the pipe cannot be made, the process id and descriptor stay -1. Reads then time out
        // with "" and waitExit returns -1.
        int out[2];
        if (::pipe(out) != 0) {
            return;
        }
        m_pid = ::fork();
        // In the child, the pipe's write end replaces standard output and both original
        // descriptors are closed.
        if (m_pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            // The pointers refer to binary and arguments, which have to stay alive until execv has
            // replaced the process.
            std::vector<char*> argv;
            const std::string binary = KORVEX_BINARY_DIR "/korvex-roomd";
            argv.push_back(const_cast<char*>(binary.c_str()));
            for (const auto& argument : arguments) {
                argv.push_back(const_cast<char*>(argument.c_str()));
            }
            // The list must end in a null pointer. execv returns only on failure; then _exit ends
            // the child without running the test program's exit handlers, and waitExit reports
            // 127.
            argv.push_back(nullptr);
            ::execv(binary.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        // The parent has just closed its copy of the write end. While that stayed open, reading
        // would not report the end of the child's output.
        m_out = out[0];
    }
    ~Roomd()
    {
        // After a successful wait the system may give the same process id to another process, so a
        // reaped child must not be signalled.
        if (m_pid > 0 && !m_reaped) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_out >= 0) {
            ::close(m_out);
        }
    }

    // The next line of its standard output, "" at its end or after the bound.
    std::string readLine()
    {
        std::string line;
        char c = 0;
        while (true) {
            pollfd entry{m_out, POLLIN, 0};
            // The bound applies to each byte, not to the whole line. On a timeout, whatever has
            // been read so far is returned.
            if (::poll(&entry, 1, kWaitMs) != 1) {
                return line;
            }
            const ssize_t got = ::read(m_out, &c, 1);
            // Only a read of zero bytes marks the end of the output; a timeout or an error leaves
            // this false.
            m_ended = got == 0;
            if (got != 1 || c == '\n') {
                return line;
            }
            line.push_back(c);
        }
    }

    // Exit status once its output has ended (it is exiting then); -1 when it did not end in time.
    int waitExit()
    {
        // Discards the remaining lines. An empty result can be a blank line, a timeout or the end,
        // so one more read follows if the end was not seen.
        while (!m_ended && !readLine().empty()) {
        }
        if (!m_ended) {
            readLine();
        }
        int status = 0;
        // waitpid blocks without a time limit, so it is called only after the output has ended.
        if (!m_ended || ::waitpid(m_pid, &status, 0) != m_pid) {
            return -1;
        }
        m_reaped = true;
        // Death by a signal is shown the way shells do it: SIGKILL, number 9, gives 137.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    [[nodiscard]] pid_t pid() const { return m_pid; }

  private:
    pid_t m_pid = -1;
    int m_out = -1;
    bool m_reaped = false;
    bool m_ended = false;
};

class RoomdBinary : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The process id in the name keeps test programs running side by side from using the same
        // file.
        keys = std::filesystem::temp_directory_path() / ("korvex-roomd-keys-" + std::to_string(::getpid()));
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before a child opens it.
        std::ofstream(keys) << "# test keys\nroomd-app roomd-secret\n";
    }
    void TearDown() override { std::filesystem::remove(keys); }
    std::filesystem::path keys;
};

TEST_F(RoomdBinary, ServesALogInAndStopsOnSigterm)
{
    // Port 0 lets the system choose a free port; the first line of output tells which one.
    Roomd roomd({"--listen", "127.0.0.1:0", "--keys", keys.string()});
    const std::string banner = roomd.readLine();
    const auto at = banner.find("127.0.0.1:");
    ASSERT_NE(at, std::string::npos) << banner;
    net::ClientSettings settings;
    // The searched text is 10 characters long, so this is where the port's digits start; stoi
    // stops at the first character that is not a digit.
    settings.port = std::stoi(banner.substr(at + 10));
    net::Client client(settings);
    client.initialize("roomd-app", "roomd-secret");
    // Means no answer yet. If none comes within the bounded rounds below, it remains and the
    // comparison with Success fails.
    int result = -1;
    client.setListener("onConnectDone", [&](const net::Event& e) { result = e.result; });
    client.connect("player");
    for (int round = 0; round < 2'000'000 && result == -1; ++round) {
        client.pump();
    }
    EXPECT_EQ(result, net::result::Success);

    ASSERT_EQ(::kill(roomd.pid(), SIGTERM), 0);
    // Zero shows that the program handled the signal and ended by itself; being killed by SIGTERM,
    // number 15, would give 143.
    EXPECT_EQ(roomd.waitExit(), 0);
}

TEST_F(RoomdBinary, RefusesToStartWithoutUsableKeys)
{
    // The last two cases pass a valid keys file, so the other argument is what must be refused.
    const struct {
        const char* label;
        std::vector<std::string> arguments;
    } cases[] = {
        {"no keys option", {"--listen", "127.0.0.1:0"}},
        {"missing keys file", {"--listen", "127.0.0.1:0", "--keys", "/nonexistent/keys"}},
        {"bad listen address", {"--listen", "nowhere", "--keys", keys.string()}},
        {"bad number", {"--max-users", "many", "--keys", keys.string()}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        Roomd roomd(each.arguments);
        // Status 2 comes from the program itself; 127 would mean that it could not be started.
        EXPECT_EQ(roomd.waitExit(), 2);
    }
}

} // namespace
