/*
 * Turns raw bytes into requests and replies, keeping no state between calls. ServeBuffered runs
 * ParseRequest on the unused rest of the input, passes the result to Respond and appends the
 * reply, until a request is incomplete, a reply closes or enough output is queued. An incomplete
 * request is parsed again from its first byte on the next call, so its bytes have to stay in the
 * input. Chunked bodies go through ParseChunked. A parse error always ends in a closing reply,
 * because the start of the next request is then unknown.
 */
#include "tools/timed/TimedHttp.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include <fmt/format.h>

namespace timed {

namespace {

// Replies queued for one connection before its reader waits for the writer; a client that
// pipelines without reading is then held by TCP, not by our memory.
constexpr size_t OUTPUT_HIGH_WATER = 16 * 1024;
// Bounds a chunk size line, extensions included; MaxBufferedRequest counts it too.
constexpr size_t MAX_CHUNK_LINE = 256;

// The characters HTTP allows in methods and field names. The parameter is unsigned because isalnum
// is undefined for negative values.
bool IsTokenChar(unsigned char c) {
    if (std::isalnum(c)) return true;
    switch (c) {
    case '!':
    case '#':
    case '$':
    case '%':
    case '&':
    case '\'':
    case '*':
    case '+':
    case '-':
    case '.':
    case '^':
    case '_':
    case '`':
    case '|':
    case '~':
        return true;
    default:
        return false;
    }
}

// An empty string is no token, so a header line that starts with its colon is refused.
bool IsToken(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return IsTokenChar(static_cast<unsigned char>(c)); });
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The sizes are compared first, so std::equal cannot read past the end of b.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// One line from pos (LF ends it, a CR before it is dropped); nothing when no LF is there yet.
std::optional<std::string_view> LineAt(std::string_view buffer, size_t pos, size_t& next) {
    // On failure next keeps its old value; callers use it only when a line came back.
    size_t lf = buffer.find('\n', pos);
    if (lf == std::string_view::npos) return std::nullopt;
    std::string_view line = buffer.substr(pos, lf - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    next = lf + 1;
    return line;
}

HttpParse Fail(int status) {
    HttpParse p;
    p.state = HttpParse::State::Error;
    p.errorStatus = status;
    return p;
}

// Each comma-separated element of a list header, trimmed.
template <typename F> void ForEachElement(std::string_view value, F&& f) {
    // "a,,b" reports "a", an empty element and "b"; an empty value, or the end after a last comma,
    // reports nothing.
    while (!value.empty()) {
        size_t comma = value.find(',');
        f(Trim(value.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        value.remove_prefix(comma + 1);
    }
}

// The chunked body from pos: Incomplete, Complete (consumed set) or an error status.
HttpParse ParseChunked(std::string_view buffer, size_t pos, size_t headerBytes, const HttpLimits& limits) {
    size_t body = 0;
    const size_t start = pos, encodedLimit = ChunkedEncodedLimit(limits);
    for (;;) {
        if (pos - start > encodedLimit) return Fail(413);
        size_t next = 0;
        auto line = LineAt(buffer, pos, next);
        // Without an LF the reader waits, but only while the pending bytes could still be a size
        // line of permitted length.
        if (!line) return buffer.size() - pos > MAX_CHUNK_LINE ? Fail(400) : HttpParse{};
        if (line->size() > MAX_CHUNK_LINE) return Fail(400);
        std::string_view sizeText = line->substr(0, line->find(';'));
        sizeText = Trim(sizeText);
        size_t size = 0;
        // The size is hexadecimal without prefix or sign and must fill the whole text: "1a" is 26,
        // while "0x10" stops at the x and gets 400.
        auto [end, ec] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size, 16);
        if (ec == std::errc::result_out_of_range) return Fail(413);
        if (sizeText.empty() || ec != std::errc() || end != sizeText.data() + sizeText.size()) return Fail(400);
        // body never exceeds maxBodyBytes, so the subtraction cannot wrap, whereas body + size
        // could. With 1000 of 1024 bytes taken, a chunk of 25 is refused.
        if (size > limits.maxBodyBytes - body) return Fail(413);
        pos = next;
        if (size == 0) break;
        body += size;
        // Waits for two bytes after the data even if a bare LF ends it; the closing zero chunk has
        // to follow, so the extra byte comes in any valid body.
        if (buffer.size() - pos < size + 2) return HttpParse{};
        std::string_view crlf = buffer.substr(pos + size, 2);
        if (crlf == "\r\n")
            pos += size + 2;
        else if (crlf[0] == '\n')
            pos += size + 1;
        else
            return Fail(400);
    }
    // Trailer fields until the blank line; they count against the header budget.
    for (;;) {
        size_t next = 0;
        auto line = LineAt(buffer, pos, next);
        // headerBytes starts at everything before the body: after an 8000-byte head, the default
        // 8192 leaves 192 bytes for trailers.
        if (!line) return headerBytes + (buffer.size() - pos) > limits.maxHeaderBytes ? Fail(431) : HttpParse{};
        headerBytes += next - pos;
        if (headerBytes > limits.maxHeaderBytes) return Fail(431);
        pos = next;
        if (line->empty()) break;
    }
    // Carries no head; ParseRequest takes only consumed from it and keeps the head it parsed
    // itself.
    HttpParse done;
    done.state = HttpParse::State::Complete;
    done.consumed = pos;
    return done;
}

const char* Reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 413:
        return "Content Too Large";
    case 414:
        return "URI Too Long";
    case 431:
        return "Request Header Fields Too Large";
    case 501:
        return "Not Implemented";
    case 503:
        return "Service Unavailable";
    case 505:
        return "HTTP Version Not Supported";
    default:
        return "Error";
    }
}

} // namespace

// 5120 bytes by default. A full 1024-byte body in two-byte chunks with CRLF takes 7 bytes per
// chunk, 3584 in all, and fits; in one-byte chunks it would take 6144 and gets 413.
size_t ChunkedEncodedLimit(const HttpLimits& limits) { return limits.maxBodyBytes * 4 + 1024; }

size_t MaxBufferedRequest(const HttpLimits& limits) {
    // ParseChunked checks the encoded limit only between chunks, so one more size line, its data
    // and its line end can lie beyond it. The defaults give 22786 bytes.
    return 2 * limits.maxHeaderBytes + ChunkedEncodedLimit(limits) + limits.maxBodyBytes + MAX_CHUNK_LINE + 2;
}

HttpParse ParseRequest(std::string_view buffer, const HttpLimits& limits) {
    size_t pos = 0;
    // A client may send empty lines between requests; a few are skipped, a stream of them is not.
    for (int i = 0; i < 4 && pos < buffer.size() && (buffer[pos] == '\r' || buffer[pos] == '\n'); ++i) {
        // A CR at the very end may be half of a CRLF, so wait for the next byte instead of reading
        // past the buffer.
        if (buffer[pos] == '\r' && pos + 1 >= buffer.size()) return {};
        pos += buffer[pos] == '\r' && buffer[pos + 1] == '\n' ? 2 : 1;
    }
    size_t next = 0;
    auto requestLine = LineAt(buffer, pos, next);
    if (!requestLine) {
        // Refuse an overlong line before its LF arrives, or the caller would go on buffering it.
        if (buffer.size() - pos > limits.maxRequestLine) return Fail(414);
        return {};
    }
    if (requestLine->size() > limits.maxRequestLine) return Fail(414);

    HttpParse p;
    {
        std::string_view line = *requestLine;
        size_t sp1 = line.find(' ');
        // A missing first space carries npos into sp2, so the next test covers both. "GET /a
        // HTTP/1.1" gives 3 and 6.
        size_t sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
        if (sp2 == std::string_view::npos || line.find(' ', sp2 + 1) != std::string_view::npos) return Fail(400);
        std::string_view method = line.substr(0, sp1), target = line.substr(sp1 + 1, sp2 - sp1 - 1),
                         version = line.substr(sp2 + 1);
        if (!IsToken(method) || target.empty()) return Fail(400);
        for (char c : target)
            if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) == 0x7f) return Fail(400);
        // The length is tested first, so the indexes 5 to 7 exist.
        if (version.size() != 8 || version.substr(0, 5) != "HTTP/" || version[6] != '.' ||
            !std::isdigit(static_cast<unsigned char>(version[5])) ||
            !std::isdigit(static_cast<unsigned char>(version[7])))
            return Fail(400);
        // Any 1.x is accepted; a well-formed "HTTP/2.0" gets 505 rather than 400.
        if (version[5] != '1') return Fail(505);
        p.head.method = method;
        p.head.target = target;
        p.head.minorVersion = version[7] - '0';
        p.head.keepAlive = p.head.minorVersion >= 1;
    }
    pos = next;

    // Optional, so that a declared length of 0 still counts as given when it is compared with a
    // repeat or with chunked.
    std::optional<size_t> contentLength;
    bool chunked = false, closeAsked = false, keepAliveAsked = false;
    size_t count = 0;
    for (;;) {
        auto line = LineAt(buffer, pos, next);
        if (!line) return buffer.size() > limits.maxHeaderBytes ? Fail(431) : HttpParse{};
        // next counts from the start of the buffer, so the request line and skipped empty lines
        // use up the same budget.
        if (next > limits.maxHeaderBytes) return Fail(431);
        pos = next;
        if (line->empty()) break;
        // The blank line has already left the loop, so 64 headers pass by default and the 65th
        // gets 431.
        if (++count > limits.maxHeaders) return Fail(431);
        // Folded lines and a space before the colon are refused: proxies read them differently.
        if (line->front() == ' ' || line->front() == '\t') return Fail(400);
        size_t colon = line->find(':');
        if (colon == std::string_view::npos || !IsToken(line->substr(0, colon))) return Fail(400);
        std::string_view name = line->substr(0, colon), value = Trim(line->substr(colon + 1));
        for (char c : value)
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f) return Fail(400);
        if (EqualsNoCase(name, "Content-Length")) {
            size_t n = 0;
            // The number must fill the value, so "5, 5" and "+5" get 400. A repeated header passes
            // only with the same number.
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            if (ec == std::errc::result_out_of_range) return Fail(413);
            if (value.empty() || ec != std::errc() || end != value.data() + value.size()) return Fail(400);
            if (contentLength && *contentLength != n) return Fail(400);
            contentLength = n;
        } else if (EqualsNoCase(name, "Transfer-Encoding")) {
            // Only "chunked" alone is understood; anything else cannot be framed safely.
            bool onlyChunked = true, any = false;
            ForEachElement(value, [&](std::string_view coding) {
                if (coding.empty()) return;
                any = true;
                // chunked outlives this header, so a second "chunked" is refused whether it stands
                // in the same list or in a later header.
                if (!EqualsNoCase(coding, "chunked") || chunked) onlyChunked = false;
                chunked = true;
            });
            if (!any || !onlyChunked) return Fail(501);
        } else if (EqualsNoCase(name, "Connection")) {
            ForEachElement(value, [&](std::string_view option) {
                if (EqualsNoCase(option, "close")) closeAsked = true;
                if (EqualsNoCase(option, "keep-alive")) keepAliveAsked = true;
            });
        }
    }
    if (chunked && contentLength) return Fail(400); // the classic smuggling pair
    if (p.head.minorVersion == 0 && chunked) return Fail(400);
    // close wins when both options were sent; with neither, the default of the HTTP version
    // stands.
    if (closeAsked)
        p.head.keepAlive = false;
    else if (keepAliveAsked)
        p.head.keepAlive = true;

    if (chunked) {
        HttpParse body = ParseChunked(buffer, pos, pos, limits);
        // Incomplete and Error results leave without the parsed head, so a log callback sees an
        // empty method and target for errors.
        if (body.state != HttpParse::State::Complete) return body;
        pos = body.consumed;
    } else if (contentLength) {
        // Checked before waiting for the body, so a declared length over the limit is answered at
        // once.
        if (*contentLength > limits.maxBodyBytes) return Fail(413);
        if (buffer.size() - pos < *contentLength) return {};
        pos += *contentLength;
    }
    p.state = HttpParse::State::Complete;
    p.consumed = pos;
    return p;
}

HttpReply Respond(const HttpParse& parse, std::string_view timePath, const AnswerFn& answer) {
    HttpReply r;
    std::string body, type = "text/plain", extra;
    bool head = false;
    if (parse.state == HttpParse::State::Error) {
        r.status = parse.errorStatus ? parse.errorStatus : 400;
        r.close = true;
    } else {
        const HttpRequestHead& h = parse.head;
        std::string_view path = h.target;
        // The query is ignored: the time path followed by "?x=1" still matches.
        path = path.substr(0, path.find('?'));
        r.close = !h.keepAlive;
        // The path is judged before the method, so a POST to an unknown path gets 404, not 405.
        if (path != timePath) {
            r.status = 404;
        } else if (h.method == "GET" || h.method == "HEAD") {
            r.status = 200;
            head = h.method == "HEAD";
            type = "application/octet-stream";
            // HEAD makes the answer too, because its Content-Length is taken from that body.
            body = answer ? answer() : std::string();
            extra = "Cache-Control: no-store\r\n";
        } else {
            r.status = 405;
            extra = "Allow: GET, HEAD\r\n";
        }
        // HTTP/1.0 closes by default, so staying open has to be said.
        if (!r.close && h.minorVersion == 0) extra += "Connection: keep-alive\r\n";
    }
    if (r.status != 200) body = fmt::format("{}\n", r.status);
    if (r.close) extra += "Connection: close\r\n";
    r.bodySize = head ? 0 : body.size();
    // Each line in extra brings its own CRLF; the last CRLF here is the blank line that ends the
    // headers.
    r.bytes = fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n{}\r\n", r.status,
                          Reason(r.status), type, body.size(), extra);
    if (!head) r.bytes += body;
    return r;
}

bool ServeBuffered(std::string& input, std::string& output, const HttpLimits& limits, std::string_view timePath,
                   const AnswerFn& answer,
                   const std::function<void(const HttpRequestHead&, const HttpReply&)>& onReply) {
    size_t used = 0;
    bool close = false;
    // The output size is tested before each request, so it can pass the mark by one reply.
    // Complete requests may then remain in input, and the caller has to call again once output has
    // drained.
    while (output.size() < OUTPUT_HIGH_WATER && used < input.size()) {
        HttpParse p = ParseRequest(std::string_view(input).substr(used), limits);
        if (p.state == HttpParse::State::Incomplete) break;
        HttpReply reply = Respond(p, timePath, answer);
        output += reply.bytes;
        if (onReply) onReply(p.head, reply);
        if (reply.close) {
            close = true;
            // Whatever follows a closing request is discarded unanswered.
            used = input.size();
            break;
        }
        used += p.consumed;
    }
    // Erased once after the loop, so the remaining bytes move a single time however many requests
    // were served.
    input.erase(0, used);
    return close;
}

} // namespace timed
