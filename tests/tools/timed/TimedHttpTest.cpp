/*
 * Checks the service's HTTP layer on plain strings, without a socket. ParseRequest turns bytes
 * into a state, Respond turns a parse result into reply bytes, and ServeBuffered repeats both over
 * a connection's input buffer. Small builders make the requests, and a table pairs each request
 * shape with the expected state and error status. The later tests look at keep-alive, reply
 * framing and several requests in one buffer.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/timed/TimedHttp.h"

using timed::HttpLimits;
using timed::HttpParse;
using State = timed::HttpParse::State;

namespace {

// Used both in the requests and as the route given to Respond and ServeBuffered, so the two sides
// match.
const char* PATH = "/webserver/owlgrove/time.php";

// Extra text must be whole header lines, each with its own line end, because the blank line that
// closes the header follows it directly. Anything a caller appends to the result is body.
std::string Get(const std::string& extra = "", const std::string& version = "HTTP/1.1") {
    return "GET " + std::string(PATH) + " " + version + "\r\nHost: 127.0.0.1\r\n" + extra + "\r\n";
}

// Chunk sizes are written in hexadecimal, as the coding demands: 256 becomes "100". The chunk of
// size 0 ends the body.
std::string Chunked(size_t chunks, size_t size) {
    std::string s = "GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    char hex[16];
    std::snprintf(hex, sizeof hex, "%zx", size);
    for (size_t i = 0; i < chunks; ++i) s += std::string(hex) + "\r\n" + std::string(size, 'x') + "\r\n";
    return s + "0\r\n\r\n";
}

// The names differ (X-0, X-1 and so on), so only the number of headers is tested and not the
// handling of repeated ones.
std::string ManyHeaders(size_t count) {
    std::string h;
    for (size_t i = 0; i < count; ++i) h += "X-" + std::to_string(i) + ": v\r\n";
    return h;
}

} // namespace

TEST(TimedHttpTest, ParsesOrRefusesEachRequestShape) {
    HttpLimits limits;
    // The status matters only for rows that expect an error; the other rows carry 0 and it is not
    // compared.
    struct Case {
        std::string what, bytes;
        State state;
        int status;
    };
    // Several rows sit on either side of a default limit. Four chunks of 256 make 1024 body bytes
    // and pass, five make 1280 and fail. 63 extra headers plus Host make 64 and pass, 64 plus Host
    // fail. 1024 chunks of one byte also hold 1024 body bytes, yet are refused for their framing.
    const Case cases[] = {
        {"plain GET", Get(), State::Complete, 0},
        {"bare LF line ends", "GET / HTTP/1.1\nHost: x\n\n", State::Complete, 0},
        {"header not finished", "GET / HTTP/1.1\r\nHost: x\r\n", State::Incomplete, 0},
        {"request line not finished", "GET /webserver", State::Incomplete, 0},
        {"body still coming", Get("Content-Length: 10\r\n") + "abc", State::Incomplete, 0},
        {"small body", Get("Content-Length: 3\r\n") + "abc", State::Complete, 0},
        {"body over the limit", Get("Content-Length: 1025\r\n"), State::Error, 413},
        {"huge content length", Get("Content-Length: 99999999999999999999999\r\n"), State::Error, 413},
        {"negative content length", Get("Content-Length: -1\r\n"), State::Error, 400},
        {"two different lengths", Get("Content-Length: 1\r\nContent-Length: 2\r\n"), State::Error, 400},
        {"chunked within the limit", Chunked(4, 256), State::Complete, 0},
        {"chunked over the limit", Chunked(5, 256), State::Error, 413},
        {"chunked, tiny chunks past the framing limit", Chunked(1024, 1), State::Error, 413},
        {"chunk size overflow", "GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nffffffffffffffffffff\r\n",
         State::Error, 413},
        {"chunk size not hex", "GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", State::Error, 400},
        {"chunked and a length", Get("Transfer-Encoding: chunked\r\nContent-Length: 3\r\n"), State::Error, 400},
        {"unknown coding", Get("Transfer-Encoding: gzip\r\n"), State::Error, 501},
        {"chunked twice", Get("Transfer-Encoding: chunked, chunked\r\n"), State::Error, 501},
        {"too many headers", Get(ManyHeaders(64)), State::Error, 431},
        {"as many headers as allowed (Host is one)", Get(ManyHeaders(63)), State::Complete, 0},
        {"header block too large, unfinished", Get("X-Big: " + std::string(9000, 'a')).substr(0, 8500), State::Error,
         431},
        {"request line too long", "GET /" + std::string(3000, 'a'), State::Error, 414},
        {"space before the colon", Get("Host : x\r\n"), State::Error, 400},
        {"folded header", Get("X-A: 1\r\n  more\r\n"), State::Error, 400},
        {"no colon", Get("Nonsense\r\n"), State::Error, 400},
        {"control byte in a value", Get(std::string("X-A: a\x01z\r\n")), State::Error, 400},
        {"HTTP/2.0", Get("", "HTTP/2.0"), State::Error, 505},
        {"not HTTP", Get("", "HTTQ/1.1"), State::Error, 400},
        {"missing version", "GET /\r\n\r\n", State::Error, 400},
        {"space in the target", "GET /a b HTTP/1.1\r\n\r\n", State::Error, 400},
        {"empty method", " / HTTP/1.1\r\n\r\n", State::Error, 400},
    };
    for (const Case& c : cases) {
        HttpParse p = timed::ParseRequest(c.bytes, limits);
        EXPECT_EQ(p.state, c.state) << c.what;
        if (c.state == State::Error) {
            EXPECT_EQ(p.errorStatus, c.status) << c.what;
        }
        if (c.state == State::Complete) {
            // Each complete row holds exactly one request, so a smaller count would leave bytes
            // behind that would be read as the start of the next request.
            EXPECT_EQ(p.consumed, c.bytes.size()) << c.what;
        }
        // Whatever it answers, it never asks to hold more than the stated bound.
        if (p.state == State::Incomplete) {
            EXPECT_LE(c.bytes.size(), timed::MaxBufferedRequest(limits)) << c.what;
        }
    }
}

TEST(TimedHttpTest, KeepAliveFollowsVersionAndConnectionHeader) {
    HttpLimits limits;
    // HTTP/1.1 stays open unless told to close, and HTTP/1.0 closes unless told to stay. The
    // Connection value is a list compared without regard to case, so "Upgrade, CLOSE" closes.
    EXPECT_TRUE(timed::ParseRequest(Get(), limits).head.keepAlive);
    EXPECT_FALSE(timed::ParseRequest(Get("Connection: close\r\n"), limits).head.keepAlive);
    EXPECT_FALSE(timed::ParseRequest(Get("Connection: Upgrade, CLOSE\r\n"), limits).head.keepAlive);
    EXPECT_FALSE(timed::ParseRequest(Get("", "HTTP/1.0"), limits).head.keepAlive);
    EXPECT_TRUE(timed::ParseRequest(Get("Connection: keep-alive\r\n", "HTTP/1.0"), limits).head.keepAlive);
}

TEST(TimedHttpTest, AnswersTheTimeRouteAndErrorsWithTheRightFraming) {
    // Six characters, which is where the expected Content-Length of 6 comes from.
    auto answer = [] { return std::string("CIPHER"); };
    auto respond = [&](const std::string& req) {
        return timed::Respond(timed::ParseRequest(req, HttpLimits{}), PATH, answer);
    };
    auto ok = respond(Get());
    EXPECT_EQ(ok.status, 200);
    EXPECT_FALSE(ok.close);
    EXPECT_NE(ok.bytes.find("Content-Length: 6\r\n"), std::string::npos);
    // The last ten bytes are the four of the blank line and the six of the body, so nothing may
    // follow the body.
    EXPECT_EQ(ok.bytes.substr(ok.bytes.size() - 10), "\r\n\r\nCIPHER");

    // The query is not part of the route comparison.
    auto withQuery = respond("GET " + std::string(PATH) + "?x=1 HTTP/1.1\r\n\r\n");
    EXPECT_EQ(withQuery.status, 200);

    // HEAD announces the length that GET would send but carries no body.
    auto head = respond("HEAD " + std::string(PATH) + " HTTP/1.1\r\n\r\n");
    EXPECT_EQ(head.status, 200);
    EXPECT_NE(head.bytes.find("Content-Length: 6\r\n"), std::string::npos);
    EXPECT_EQ(head.bytes.find("CIPHER"), std::string::npos);

    EXPECT_EQ(respond("GET /other HTTP/1.1\r\n\r\n").status, 404);
    auto post = respond("POST " + std::string(PATH) + " HTTP/1.1\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(post.status, 405);
    // A 405 answer has to name the methods the route does accept.
    EXPECT_NE(post.bytes.find("Allow: GET, HEAD\r\n"), std::string::npos);

    // After a refused request there is no known place where the next one starts, so the reply has
    // to close the connection.
    auto bad = respond(Get(ManyHeaders(100)));
    EXPECT_EQ(bad.status, 431);
    EXPECT_TRUE(bad.close);
    EXPECT_NE(bad.bytes.find("Connection: close\r\n"), std::string::npos);

    auto old = respond(Get("", "HTTP/1.0"));
    EXPECT_TRUE(old.close);
}

TEST(TimedHttpTest, ServesPipelinedRequestsAndStopsAtTheFirstClose) {
    // The third of four requests asks to close, so three are answered and the fourth is thrown
    // away with the rest of the buffer.
    std::string in = Get() + Get() + Get("Connection: close\r\n") + Get();
    std::string out;
    int answers = 0;
    bool close = timed::ServeBuffered(
        in, out, HttpLimits{}, PATH, [] { return std::string("T"); },
        [&](const timed::HttpRequestHead&, const timed::HttpReply&) { ++answers; });
    EXPECT_TRUE(close);
    EXPECT_EQ(answers, 3);
    EXPECT_TRUE(in.empty());

    // Half a request stays for the next read.
    std::string partial = Get() + "GET / HT";
    out.clear();
    // False keeps the connection open. The complete request is removed from the buffer and the
    // unfinished tail stays, so that new bytes can be appended to it. The callback for each answer
    // may be left out.
    EXPECT_FALSE(timed::ServeBuffered(partial, out, HttpLimits{}, PATH, [] { return std::string("T"); }));
    EXPECT_EQ(partial, "GET / HT");
}
