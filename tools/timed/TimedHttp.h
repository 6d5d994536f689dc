// The HTTP/1.1 side of the time service, kept apart from sockets so that it can be tested and
// fuzzed on plain bytes: a bounded request parser and the answer to each request. Everything a
// client sends is limited before it is kept (request line, header count and size, body size,
// chunked bodies included), so no client can make the service hold more than a few KiB for it.
// Pure functions; any thread.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace timed {

struct HttpLimits {
    size_t maxRequestLine = 2048;
    size_t maxHeaderBytes = 8192; // request line and headers, up to the blank line
    size_t maxHeaders = 64;
    size_t maxBodyBytes = 1024; // a GET needs none; a small one is read and ignored
};

struct HttpRequestHead {
    std::string method, target;
    int minorVersion = 1; // HTTP/1.x
    bool keepAlive = true;
};

struct HttpParse {
    enum class State { Incomplete, Complete, Error };
    State state = State::Incomplete;
    size_t consumed = 0; // bytes of the buffer the complete request took
    int errorStatus = 0; // the status to answer before closing, for Error
    HttpRequestHead head;
};

// Framing of a chunked body may take this many bytes (tiny chunks cost more than their data).
size_t ChunkedEncodedLimit(const HttpLimits& limits);
// The most bytes ParseRequest can call Incomplete: a reader never needs to hold more for one request.
size_t MaxBufferedRequest(const HttpLimits& limits);

// Parses the request at the start of buffer. Incomplete means more bytes are needed; a buffer
// already past a limit is an Error even when incomplete, so the caller never has to hold more.
HttpParse ParseRequest(std::string_view buffer, const HttpLimits& limits);

// What the service sends for one request (or one parse error) and whether it closes after it.
struct HttpReply {
    std::string bytes;
    bool close = false;
    int status = 0;
    size_t bodySize = 0;
};

// The answer body of the time route, made by the caller (it depends on the clock and the key).
using AnswerFn = std::function<std::string()>;

HttpReply Respond(const HttpParse& parse, std::string_view timePath, const AnswerFn& answer);

// Serves every complete request at the start of input: appends the replies to output, removes
// what it used from input and tells whether the connection must close (the last reply said so).
// onReply sees each reply with its request (for the access log); it may be empty.
bool ServeBuffered(std::string& input, std::string& output, const HttpLimits& limits, std::string_view timePath,
                   const AnswerFn& answer,
                   const std::function<void(const HttpRequestHead&, const HttpReply&)>& onReply = {});

} // namespace timed
