// fuzz-link: mstimed
// What a client sends the time service, fed the way sockets deliver it: in pieces whose sizes
// come from the first bytes. Whatever arrives, the service holds no more than its stated bound
// for an unfinished request, answers with whole HTTP/1.1 replies, and never loops without
// consuming input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/timed/TimeService.h"
#include "tools/timed/TimedHttp.h"

namespace {
void Check(bool ok) {
    if (!ok) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    timed::HttpLimits limits;
    // Small limits on odd seeds, so the edges are reached with short inputs too.
    if (data[0] & 1) {
        limits.maxRequestLine = 64;
        limits.maxHeaderBytes = 256;
        limits.maxHeaders = 4;
        limits.maxBodyBytes = 32;
    }
    const size_t piece = 1 + data[1] % 64;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);
    const size_t bound = timed::MaxBufferedRequest(limits);

    std::string input, output;
    bool closed = false;
    size_t replies = 0;
    for (size_t pos = 0; pos < bytes.size() && !closed; pos += piece) {
        input.append(bytes.substr(pos, piece));
        output.clear(); // as if sent
        closed = timed::ServeBuffered(
            input, output, limits, timed::TIME_PATH, [] { return std::string("ANSWER"); },
            [&](const timed::HttpRequestHead&, const timed::HttpReply& r) {
                Check(r.status >= 200 && r.status < 600);
                Check(r.bytes.rfind("HTTP/1.1 ", 0) == 0);
                Check(r.bytes.find("\r\n\r\n") != std::string::npos);
                ++replies;
            });
        // Nothing answered means nothing complete, and an unfinished request within the bound.
        if (!closed && output.empty()) Check(input.size() <= bound);
    }
    // The parser alone agrees with itself on the whole input.
    timed::HttpParse p = timed::ParseRequest(bytes, limits);
    if (p.state == timed::HttpParse::State::Complete) Check(p.consumed > 0 && p.consumed <= bytes.size());
    if (p.state == timed::HttpParse::State::Incomplete) Check(bytes.size() <= bound);
    if (p.state == timed::HttpParse::State::Error) Check(p.errorStatus >= 400);
    (void)replies;
    return 0;
}
