/*
 * Checks a URL, then fetches it on a worker thread and leaves the outcome in a state block shared
 * by the request and its worker. Get either fails at once or starts the thread; Run fills the
 * result, and only then is the done flag set. The cancel flag travels the other way, and libcurl
 * reads it through the progress callback. The result belongs to the worker until done is set.
 */
#include "engine/net/HttpRequest.h"

#include <curl/curl.h>

#include <mutex>

#include <fmt/format.h>

#include "engine/net/NetAddress.h"

namespace eng {

namespace {

// Guards the process-wide libcurl setup, which must happen once even if several threads make their
// first request together.
std::once_flag g_CurlInit;

struct UrlParts {
    std::string scheme, host;
    bool ok = false;
};

// Uses libcurl's own parser, so the host being checked is read by the same library that later
// connects. Any failing step leaves ok false. Flags of 0 mean that a URL without a scheme is
// refused.
UrlParts SplitUrl(const std::string& url) {
    UrlParts parts;
    CURLU* u = curl_url();
    if (!u) return parts;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
            parts.scheme = scheme;
            parts.host = host;
            parts.ok = true;
        }
        // Both pointers start as null and curl_free accepts null, so this also fits the case where
        // only the scheme was obtained.
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(u);
    return parts;
}

struct Sink {
    std::vector<uint8_t>* body;
    size_t limit;
    bool overflow = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t n = size * count;
    // Tested before the append, so the body never grows past the limit: with 60000 bytes held and
    // a limit of 65536, a chunk of 16384 is refused whole.
    if (sink->body->size() + n > sink->limit) {
        sink->overflow = true;
        return 0; // makes curl stop with a write error
    }
    sink->body->insert(sink->body->end(), data, data + n);
    return n;
}

// A nonzero return makes curl abort the transfer. Relaxed order is enough because the flag carries
// no other data with it.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load(std::memory_order_relaxed) ? 1 : 0;
}

} // namespace

// A URL that can't be parsed also counts as direct, so a proxy is used only for a URL known to be
// remote https.
bool HttpRequest::UsesNoProxy(const std::string& url) {
    UrlParts parts = SplitUrl(url);
    return !parts.ok || parts.scheme != "https" || IsLoopbackHost(parts.host);
}

std::string HttpRequest::CheckUrl(const std::string& url) {
    UrlParts parts = SplitUrl(url);
    if (!parts.ok) return fmt::format("not a valid URL: '{}'", url);
    if (parts.scheme == "https") return "";
    if (parts.scheme == "http") {
        if (IsLoopbackHost(parts.host)) return "";
        return fmt::format("plain http is only allowed to this machine, not to '{}'", parts.host);
    }
    return fmt::format("unsupported scheme '{}'", parts.scheme);
}

std::shared_ptr<HttpRequest> HttpRequest::Get(const HttpOptions& options) {
    std::call_once(g_CurlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::shared_ptr<HttpRequest> request(new HttpRequest());
    request->m_State->options = options;
    if (std::string why = CheckUrl(options.url); !why.empty()) {
        request->m_State->result.error = why;
        // Release pairs with the acquire in Done(), so whoever sees true also sees the error text.
        // No worker exists on this path.
        request->m_State->done.store(true, std::memory_order_release);
        return request;
    }
    // The worker holds the state, not the request. Holding the request would keep it alive and its
    // destructor could not run to cancel the transfer.
    std::shared_ptr<State> state = request->m_State;
    request->m_Worker = std::thread([state] {
        Run(*state);
        state->done.store(true, std::memory_order_release);
    });
    return request;
}

// Cancel comes first, or the join could last for the whole transfer timeout. The join can't be
// left out: destroying a joinable std::thread ends the program.
HttpRequest::~HttpRequest() {
    Cancel();
    if (m_Worker.joinable()) m_Worker.join();
}

void HttpRequest::Run(State& state) {
    HttpResult& r = state.result;
    const HttpOptions& o = state.options;
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.error = "the HTTP client could not start";
        return;
    }
    char errbuf[CURL_ERROR_SIZE] = {};
    Sink sink{&r.body, o.maxBodyBytes};
    curl_easy_setopt(curl, CURLOPT_URL, o.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    // Keeps libcurl from using signals for timeouts, which would affect the whole process and not
    // just this thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // CheckUrl has seen only the original URL, so a redirect is not followed; a 302 ends as the
    // error "HTTP status 302".
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!o.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, o.caFile.c_str());
    // A proxy from the environment (http_proxy, ALL_PROXY, ...) sees plain text and could
    // answer for this machine: requests to this machine, and all plain http (which is only
    // allowed to it), go direct. Remote https may use one; its certificate is still checked.
    if (UsesNoProxy(o.url)) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, o.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, o.totalTimeoutMs);
    // Can refuse a body by its announced size; WriteBody counts the bytes that arrive, which
    // covers answers that announce none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // Progress is called only when this is 0; without it Cancel would have no effect on a running
    // transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state.cancel);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);

    CURLcode code = curl_easy_perform(curl);
    // Read even after a failure, so a transfer that broke off in the body can have status 200 with
    // ok false.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    if (code != CURLE_OK) {
        // The overflow flag is needed because a stop from WriteBody reaches us as a general write
        // error.
        if (sink.overflow || code == CURLE_FILESIZE_EXCEEDED)
            r.error = fmt::format("the answer is larger than {} bytes", o.maxBodyBytes);
        else if (code == CURLE_ABORTED_BY_CALLBACK)
            r.error = "cancelled";
        else
            r.error = errbuf[0] ? std::string(errbuf) : std::string(curl_easy_strerror(code));
        // A partial body is discarded here, while a complete answer with an error status keeps its
        // body.
        r.body.clear();
    } else if (r.status < 200 || r.status > 299) {
        r.error = fmt::format("HTTP status {}", r.status);
    } else {
        r.ok = true;
    }
    curl_easy_cleanup(curl);
}

} // namespace eng
