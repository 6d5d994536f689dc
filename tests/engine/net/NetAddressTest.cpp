/*
 * Checks which host names count as loopback and how a host and port are split, mostly through near
 * misses that must be refused.
 */
#include <gtest/gtest.h>

#include "engine/net/NetAddress.h"

TEST(NetAddressTest, LoopbackHosts) {
    // Any 127.x.x.x address counts, as do other letter case, brackets and a trailing dot.
    for (const char* h : {"localhost", "LocalHost", "127.0.0.1", "127.1.2.3", "::1", "[::1]", "localhost."})
        EXPECT_TRUE(eng::IsLoopbackHost(h)) << h;
    for (const char* h : {"", "0.0.0.0", "10.0.0.1", "128.0.0.1", "::", "::2", "example.org", "localhost.example.org",
                          "127.0.0.1.example.org", "[::1"})
        EXPECT_FALSE(eng::IsLoopbackHost(h)) << h;
}

TEST(NetAddressTest, HostPortParsing) {
    auto a = eng::ParseHostPort("127.0.0.1:8443");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->host, "127.0.0.1");
    EXPECT_EQ(a->port, 8443);
    auto b = eng::ParseHostPort("[::1]:80");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->host, "::1");
    EXPECT_EQ(b->port, 80);
    // An IPv6 host needs brackets, since its own colons hide where the port begins.
    for (const char* bad :
         {"", "8443", "host:", ":80", "host:0", "host:65536", "host:80x", "::1:80", "[::1]80", "[::1]:"})
        EXPECT_FALSE(eng::ParseHostPort(bad)) << bad;
    // The extra argument admits port 0, refused by default.
    EXPECT_TRUE(eng::ParseHostPort("127.0.0.1:0", true));
}
