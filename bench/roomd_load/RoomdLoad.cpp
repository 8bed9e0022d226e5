// Load test of the room service: many clients on loopback, two to a room, exchanging room chat.
// Two phases, each printed with relayed messages per second and the relay latency (from the send
// request to the delivery; both copies count, the peer's and the sender's own):
//   saturation  every client keeps `window` messages in flight: the most the service relays;
//   paced       every client sends at a fixed rate so the room service relays `rate` messages per
//               second in all: the latency a player sees at that load.
//
//   roomd_load [--clients 500] [--seconds 3] [--window 8] [--threads 6] [--rate 100000]
#include "net/Client.hpp"
#include "server/RoomServer.hpp"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <poll.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kAppKey = "bench-application";
constexpr const char* kSecret = "bench-secret";

struct Options {
    int clients = 500;
    double seconds = 3.0;
    int window = 8;
    int threads = 6;
    double rate = 100000;
};

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// One thread's share of the clients: pairs (2k, 2k+1) share a room.
struct Worker {
    std::vector<std::unique_ptr<net::Client>> clients;
    std::vector<int> inFlight;
    std::vector<std::int64_t> nextSendNs;
    std::vector<std::int64_t> latenciesNs;
    std::size_t relayed = 0;
    std::size_t failures = 0;
    bool ready = false;
};

void pumpAll(Worker& worker)
{
    for (auto& client : worker.clients) {
        client->pump();
    }
}

// Pumps until `done` holds or the cap runs out.
template <class Done> bool pumpUntil(Worker& worker, Done done, int maxRounds = 200000)
{
    for (int round = 0; round < maxRounds && !done(); ++round) {
        pumpAll(worker);
    }
    return done();
}

bool setUp(Worker& worker, int firstIndex, int count, int port)
{
    net::ClientSettings settings;
    settings.host = "127.0.0.1";
    settings.port = port;
    int connected = 0;
    for (int i = 0; i < count; ++i) {
        auto client = std::make_unique<net::Client>(settings);
        client->initialize(kAppKey, kSecret);
        client->setListener("onConnectDone", [&connected](const net::Event& e) { connected += e.result == 0; });
        client->connect("bench" + std::to_string(firstIndex + i));
        worker.clients.push_back(std::move(client));
    }
    if (!pumpUntil(worker, [&] { return connected == count; })) {
        return false;
    }
    int joined = 0;
    for (int pair = 0; pair + 1 < count; pair += 2) {
        net::Client& owner = *worker.clients[static_cast<std::size_t>(pair)];
        net::Client& guest = *worker.clients[static_cast<std::size_t>(pair + 1)];
        owner.setListener("onJoinRoomDone", [&joined](const net::Event& e) { joined += e.result == 0; });
        guest.setListener("onJoinRoomDone", [&joined](const net::Event& e) { joined += e.result == 0; });
        owner.setListener("onCreateRoomDone", [&owner, &guest](const net::Event& e) {
            owner.joinRoom(e.roomId);
            guest.joinRoom(e.roomId);
        });
        owner.createRoom("bench", owner.userName(), 2, {}, 0);
    }
    return pumpUntil(worker, [&] { return joined == count - count % 2; });
}

// One phase. intervalNs 0: closed loop, each echo of one's own message sends the next; otherwise
// each client sends every intervalNs, with at most `window` of its messages in flight.
struct Phase {
    int window = 8;
    std::int64_t intervalNs = 0;
};

void run(Worker& worker, const Phase& phase, const std::atomic<bool>& measuring, const std::atomic<bool>& stop)
{
    worker.inFlight.assign(worker.clients.size(), 0);
    worker.nextSendNs.assign(worker.clients.size(), 0);
    worker.latenciesNs.clear();
    worker.relayed = 0;
    const bool paced = phase.intervalNs > 0;
    for (std::size_t i = 0; i < worker.clients.size(); ++i) {
        net::Client& client = *worker.clients[i];
        client.setListener("onChatReceived", [&worker, &client, &measuring, &stop, paced, i](const net::Event& e) {
            std::int64_t sentNs = 0;
            std::from_chars(e.text.data(), e.text.data() + e.text.size(), sentNs);
            if (measuring.load(std::memory_order_relaxed)) {
                worker.latenciesNs.push_back(nowNs() - sentNs);
                ++worker.relayed;
            }
            if (e.sender != client.userName()) {
                return;
            }
            --worker.inFlight[i];
            if (!paced && !stop.load(std::memory_order_relaxed)) {
                client.sendChat(std::to_string(nowNs()));
                ++worker.inFlight[i];
            }
        });
        client.setListener("onSendChatDone", [&worker](const net::Event& e) { worker.failures += e.result != 0; });
        if (paced) {
            // Spread the clients over one interval so they do not all send at once.
            worker.nextSendNs[i] = nowNs() + phase.intervalNs * static_cast<std::int64_t>(i) /
                                                 static_cast<std::int64_t>(worker.clients.size());
            continue;
        }
        for (int w = 0; w < phase.window; ++w) {
            client.sendChat(std::to_string(nowNs()));
            ++worker.inFlight[i];
        }
    }
    while (!stop.load(std::memory_order_relaxed)) {
        if (paced) {
            const std::int64_t now = nowNs();
            for (std::size_t i = 0; i < worker.clients.size(); ++i) {
                if (worker.nextSendNs[i] <= now && worker.inFlight[i] < phase.window) {
                    worker.clients[i]->sendChat(std::to_string(now));
                    ++worker.inFlight[i];
                    worker.nextSendNs[i] += phase.intervalNs;
                }
            }
        }
        pumpAll(worker);
        // Polling without sleeping: a sleeping client would make the service pay for waking it
        // on every message, which a player's client on another machine never costs it.
        std::this_thread::yield();
    }
    // Let what is in flight land so the next phase starts quiet.
    pumpUntil(
        worker,
        [&] { return std::all_of(worker.inFlight.begin(), worker.inFlight.end(), [](int n) { return n == 0; }); },
        100000);
}

bool parseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        const double value = std::atof(argv[i + 1]);
        if (value <= 0) {
            return false;
        }
        if (flag == "--clients") {
            options.clients = static_cast<int>(value);
        } else if (flag == "--seconds") {
            options.seconds = value;
        } else if (flag == "--window") {
            options.window = static_cast<int>(value);
        } else if (flag == "--threads") {
            options.threads = static_cast<int>(value);
        } else if (flag == "--rate") {
            options.rate = value;
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

// Processor time (user and system) the process has used so far, from /proc.
double processorSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto afterName = line.rfind(')');
    if (afterName == std::string::npos) {
        return 0;
    }
    std::istringstream fields(line.substr(afterName + 2));
    std::string skip;
    for (int field = 3; field < 14; ++field) {
        fields >> skip;
    }
    double user = 0;
    double system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double percentileMs(std::vector<std::int64_t>& sorted, double fraction)
{
    if (sorted.empty()) {
        return 0;
    }
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1));
    return static_cast<double>(sorted[index]) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: roomd_load [--clients N] [--seconds S] [--window W] [--threads T] [--rate R]\n");
        return 2;
    }
    server::ServerSettings settings;
    settings.keys = {{kAppKey, kSecret}};
    settings.maxUsers = static_cast<std::size_t>(options.clients) + 16;
    settings.maxConnections = settings.maxUsers + 16;
    settings.maxRooms = settings.maxUsers;
    settings.messagesPerSecond = 1e9; // this is the test of throughput, not of the rate limit
    settings.messageBurst = 1e9;
    settings.log = [](const std::string& line) { std::fprintf(stderr, "roomd: %s\n", line.c_str()); };
    server::RoomServer roomServer(settings);
    std::string error;
    if (!roomServer.listen("127.0.0.1", 0, error)) {
        std::fprintf(stderr, "roomd_load: %s\n", error.c_str());
        return 1;
    }
    // The service runs in a child process, as korvex-roomd would: it then shares neither its file
    // table nor its processor time with the clients. It stops when the pipe from the parent closes.
    int stopPipe[2];
    if (::pipe(stopPipe) != 0) {
        return 1;
    }
    const pid_t serverPid = ::fork();
    if (serverPid == 0) {
        ::close(stopPipe[1]);
        pollfd parentGone{stopPipe[0], POLLIN, 0};
        for (unsigned round = 0;; ++round) {
            roomServer.pump(1);
            if (round % 64 == 0 && ::poll(&parentGone, 1, 0) == 1) {
                roomServer.shutdown();
                ::_exit(0);
            }
        }
    }
    ::close(stopPipe[0]);
    roomServer.shutdown(); // the parent's copy: the child serves
    const int pairs = options.clients / 2;
    const int threads = std::max(1, std::min(options.threads, pairs));
    std::vector<Worker> workers(static_cast<std::size_t>(threads));
    std::atomic<bool> measuring{false};
    std::atomic<bool> stop{false};
    std::atomic<int> phaseNumber{-1};
    std::atomic<int> finished{0};
    const Phase phases[] = {
        {options.window, 0},
        // Each chat is relayed twice (peer and sender), so each client sends rate / 2 / clients per second.
        {std::max(options.window, 64), static_cast<std::int64_t>(1e9 * pairs * 2 / (options.rate / 2))},
    };
    std::vector<std::thread> clientThreads;
    int firstIndex = 0;
    for (int t = 0; t < threads; ++t) {
        const int count = 2 * (pairs / threads + (t < pairs % threads ? 1 : 0));
        clientThreads.emplace_back([&, t, firstIndex, count] {
            Worker& worker = workers[static_cast<std::size_t>(t)];
            worker.ready = setUp(worker, firstIndex, count, roomServer.port());
            ++finished;
            for (int phase = 0; phase < 2; ++phase) {
                while (phaseNumber.load() < phase) {
                    pumpAll(worker);
                }
                if (worker.ready) {
                    run(worker, phases[phase], measuring, stop);
                }
                ++finished;
                while (stop.load()) {
                    pumpAll(worker);
                }
            }
        });
        firstIndex += count;
    }
    const auto waitFor = [&](int count) {
        while (finished.load() < count) {
            std::this_thread::yield();
        }
    };
    waitFor(threads);
    int exitCode = 0;
    const char* names[] = {"saturation", "paced"};
    for (int phase = 0; phase < 2; ++phase) {
        phaseNumber = phase;
        std::this_thread::sleep_for(std::chrono::milliseconds(500)); // warm-up, not measured
        const auto start = Clock::now();
        const double serverCpuBefore = processorSeconds(serverPid);
        const double clientCpuBefore = processorSeconds(::getpid());
        measuring = true;
        std::this_thread::sleep_for(std::chrono::duration<double>(options.seconds));
        measuring = false;
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        const double serverCpu = processorSeconds(serverPid) - serverCpuBefore;
        const double clientCpu = processorSeconds(::getpid()) - clientCpuBefore;
        stop = true;
        waitFor(threads * (phase + 2));

        std::vector<std::int64_t> latencies;
        std::size_t relayed = 0;
        std::size_t failures = 0;
        int readyWorkers = 0;
        for (auto& worker : workers) {
            latencies.insert(latencies.end(), worker.latenciesNs.begin(), worker.latenciesNs.end());
            relayed += worker.relayed;
            failures += worker.failures;
            readyWorkers += worker.ready;
        }
        std::sort(latencies.begin(), latencies.end());
        std::printf("roomd_load %s: %d clients in %d two-user rooms, %d client threads (%d set up)", names[phase],
                    pairs * 2, pairs, threads, readyWorkers);
        if (phase == 0) {
            std::printf(", %d messages in flight per client\n", phases[phase].window);
        } else {
            std::printf(", offered %.0f relayed messages per second\n", options.rate);
        }
        std::printf("  relayed messages: %zu in %.2f s = %.0f per second (goal 100000)\n", relayed, elapsed,
                    static_cast<double>(relayed) / elapsed);
        std::printf("  relay latency: p50 %.3f ms, p99 %.3f ms%s\n", percentileMs(latencies, 0.50),
                    percentileMs(latencies, 0.99), phase == 1 ? " (goal p99 under 5 ms)" : "");
        // The service's own cost, which the machine's other load does not change.
        const double perMessageUs = relayed > 0 ? serverCpu * 1e6 / static_cast<double>(relayed) : 0;
        std::printf("  service processor time: %.2f s (%.0f%% of one core), %.2f us per relayed message, "
                    "about %.0f relayed messages per second per core\n",
                    serverCpu, 100 * serverCpu / elapsed, perMessageUs, perMessageUs > 0 ? 1e6 / perMessageUs : 0);
        std::printf("  client processor time: %.2f s (%.0f%% of one core)\n", clientCpu, 100 * clientCpu / elapsed);
        std::printf("  failed sends: %zu\n", failures);
        std::fflush(stdout);
        if (readyWorkers != threads || failures != 0) {
            exitCode = 1;
        }
        stop = false;
    }
    for (auto& thread : clientThreads) {
        thread.join();
    }
    ::close(stopPipe[1]);
    ::waitpid(serverPid, nullptr, 0);
    return exitCode;
}
