#include "net/Connectivity.hpp"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A loopback port that listens (or, once closed, refuses).
struct LoopbackListener {
    LoopbackListener()
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd, 4);
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~LoopbackListener() { close(); }
    void close()
    {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
    int fd = -1;
    int port = 0;
};

TEST(ConnectivityProbe, TrueWhenTheHostAnswersFalseWhenItRefuses)
{
    LoopbackListener listener;
    EXPECT_TRUE(net::hasInternetAccess("127.0.0.1", listener.port, 500));
    net::ClientSettings settings;
    settings.port = listener.port; // the probe follows the service address by default
    EXPECT_TRUE(net::hasInternetAccess(settings));
    // Nothing listens on port 1 (a closed ephemeral port could be taken by a test running alongside).
    EXPECT_FALSE(net::hasInternetAccess("127.0.0.1", 1, 500));
}

TEST(ConnectivityProbe, UnusableAddressesAreFalse)
{
    EXPECT_FALSE(net::hasInternetAccess("", 80));
    EXPECT_FALSE(net::hasInternetAccess("127.0.0.1", 0));
    EXPECT_FALSE(net::hasInternetAccess("127.0.0.1", 70000));
    EXPECT_EQ(net::kMaxProbeTimeoutMs, 2000);
}

} // namespace
