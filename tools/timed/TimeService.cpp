/*
 * Serves the current time, enciphered, over HTTP or HTTPS. Bind checks the options, loads the
 * certificate and opens one listening socket; Serve then runs one Loop per thread on that socket
 * until Stop is called. Each Loop owns its connections and drives them from epoll: bytes read go
 * into a connection's input, ServeBuffered turns complete requests into output, and WriteOut sends
 * it, with one deadline per connection that moves with its phase. Limits, counters and the log
 * buffer sit in one Shared object. Bind must succeed before Serve, and Serve must return before
 * the service is destroyed.
 */
#include "tools/timed/TimeService.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <list>
#include <thread>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/net/NetAddress.h"
#include "framework/save/VLEncrypt.h"

namespace timed {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int TICK_MS = 100; // how often deadlines are looked at
constexpr size_t READ_CHUNK = 16 * 1024;
constexpr size_t LOG_FLUSH_BYTES = 64 * 1024;

// Request paths come from outside; keep the log one line of printable text.
std::string Printable(std::string_view text) {
    // At most 200 bytes are kept, so a 300-byte path loses its last 100. An empty text becomes
    // "-", which keeps the number of fields in a log line the same.
    std::string out(text.substr(0, 200));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7f) c = '?';
    return out.empty() ? "-" : out;
}

std::string UtcStamp(std::time_t t) {
    std::tm tm{};
    // gmtime_r fills a local struct; plain gmtime would share one buffer between the loop threads.
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

// The text is the key of the per-client counts, so one client must give the same text on each
// connection. An address family other than IPv4 or IPv6 gives an empty string.
std::string PeerAddress(const sockaddr_storage& ss) {
    char buf[INET6_ADDRSTRLEN] = {};
    if (ss.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(ss).sin_addr, buf, sizeof buf);
    } else if (ss.ss_family == AF_INET6) {
        const auto& a6 = reinterpret_cast<const sockaddr_in6&>(ss).sin6_addr;
        // An IPv4 client on a dual-stack socket counts as its IPv4 address.
        if (IN6_IS_ADDR_V4MAPPED(&a6))
            inet_ntop(AF_INET, a6.s6_addr + 12, buf, sizeof buf);
        else
            inet_ntop(AF_INET6, &a6, buf, sizeof buf);
    }
    return buf;
}

std::string SslErrorText() {
    // Takes the earliest error of this thread's OpenSSL queue and drops the rest, so that nothing
    // stale is left for a later call to pick up.
    unsigned long e = ERR_get_error();
    if (!e) return "unknown TLS error";
    char buf[256];
    ERR_error_string_n(e, buf, sizeof buf);
    ERR_clear_error();
    return buf;
}

} // namespace

// What every loop of one service shares. Accepts are rare next to requests, so one mutex for the
// per-address counts costs nothing that shows.
struct TimeService::Shared {
    Options options;
    // Owned here and freed with the last holder of Shared. Null means plain HTTP, and AcceptAll
    // goes by that when it decides whether a connection gets an SSL object.
    SSL_CTX* ssl = nullptr;

    std::mutex clientsMutex;
    std::unordered_map<std::string, size_t> perClient;
    std::atomic<size_t> open{0};
    std::atomic<uint64_t> accepted{0}, refusedClient{0}, refusedTotal{0}, evicted{0}, timedOut{0}, requests{0};

    // The default access log: lines gather here and reach stdout once a second (or when a lot
    // is waiting), so a busy service does not pay a write per request.
    std::mutex logMutex;
    std::string logBuffer;

    ~Shared() {
        if (ssl) SSL_CTX_free(ssl);
    }

    // Each success must be paired with one ReleaseClientSlot for the same address. With
    // maxPerClient 2, the counts go 0 to 1 to 2 and the third call is refused. Validate demands a
    // limit of at least 1, so a refusal never leaves a fresh entry at zero in the map.
    bool TakeClientSlot(const std::string& address) {
        std::lock_guard lock(clientsMutex);
        size_t& n = perClient[address];
        if (n >= options.maxPerClient) return false;
        ++n;
        return true;
    }
    void ReleaseClientSlot(const std::string& address) {
        std::lock_guard lock(clientsMutex);
        auto it = perClient.find(address);
        if (it == perClient.end()) return;
        // Entries at zero are erased, so the map holds only addresses with a slot taken and does
        // not grow with every client ever seen.
        if (--it->second == 0) perClient.erase(it);
    }

    // A logLine callback replaces the buffer altogether. It is called without a lock on the thread
    // of the loop that served the request, so with several threads it must stand concurrent calls.
    void Log(const std::string& line) {
        if (options.logLine) {
            options.logLine(line);
            return;
        }
        std::lock_guard lock(logMutex);
        logBuffer += line;
        logBuffer += '\n';
        if (logBuffer.size() >= LOG_FLUSH_BYTES) FlushLogLocked();
    }
    void FlushLog() {
        if (options.logLine) return;
        std::lock_guard lock(logMutex);
        FlushLogLocked();
    }
    // The caller must hold logMutex. It is not taken here because Log already holds it when the
    // buffer reaches its limit, and locking it twice would hang.
    void FlushLogLocked() {
        if (logBuffer.empty()) return;
        std::fwrite(logBuffer.data(), 1, logBuffer.size(), stdout);
        std::fflush(stdout);
        logBuffer.clear();
    }
};

// One event loop, run by one thread. Only that thread touches the connections, so they need no
// lock; Wake is the call meant for other threads. The epoll tag tells events apart: null is the
// wake-up, the address of m_ListenFd is the listener, anything else is a Conn.
class TimeService::Loop {
public:
    // The constructor cannot report a failed epoll or eventfd, so the creator must ask Ready
    // before Run. The listening socket is borrowed and stays open when the loop goes.
    Loop(std::shared_ptr<Shared> shared, int listenFd, bool flushesLog)
        : m_Shared(std::move(shared)), m_Options(m_Shared->options), m_ListenFd(listenFd), m_FlushesLog(flushesLog) {
        m_Epoll = epoll_create1(EPOLL_CLOEXEC);
        m_Wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        m_ReadCap = MaxBufferedRequest(m_Options.http);
    }
    ~Loop() {
        while (!m_Conns.empty()) Close(m_Conns.begin());
        if (m_Wake >= 0) close(m_Wake);
        if (m_Epoll >= 0) close(m_Epoll);
    }

    bool Ready() const { return m_Epoll >= 0 && m_Wake >= 0; }

    // The counter is never read back, so the eventfd stays readable and each later epoll_wait
    // returns at once. A wake-up sent before Run starts is therefore not lost.
    void Wake() {
        uint64_t one = 1;
        [[maybe_unused]] ssize_t n = write(m_Wake, &one, sizeof one);
    }

    void Run(const std::atomic<bool>& stopping) {
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.ptr = nullptr;
        epoll_ctl(m_Epoll, EPOLL_CTL_ADD, m_Wake, &ev);
        // Every loop waits on the one listening socket; EPOLLEXCLUSIVE wakes one of them per
        // connection instead of all.
        ev.events = EPOLLIN | EPOLLEXCLUSIVE;
        ev.data.ptr = &m_ListenFd;
        epoll_ctl(m_Epoll, EPOLL_CTL_ADD, m_ListenFd, &ev);

        std::vector<epoll_event> events(256);
        // Starting at the present moment makes the first pass run the tick work.
        auto nextTick = Clock::now();
        while (!stopping.load(std::memory_order_acquire)) {
            // The timeout keeps deadlines, the log and a paused listener moving when no event
            // comes. Events beyond the 256 that fit are returned by the next wait.
            int n = epoll_wait(m_Epoll, events.data(), static_cast<int>(events.size()), TICK_MS);
            if (n < 0 && errno != EINTR) break;
            // One clock reading serves the whole batch, and After counts new deadlines from it. An
            // interrupted wait leaves n at -1, so the event loop below is skipped.
            m_Now = Clock::now();
            for (int i = 0; i < n; ++i) {
                void* tag = events[i].data.ptr;
                if (tag == nullptr) continue; // the wake-up: the loop condition says why
                if (tag == &m_ListenFd) {
                    AcceptAll();
                    continue;
                }
                Conn* c = static_cast<Conn*>(tag);
                // Closed earlier in this batch (made room for a new one): its memory waits in m_Dead.
                if (c->fd >= 0) OnEvent(c->self, events[i].events);
            }
            // Only now is no event left that could point into a closed connection.
            m_Dead.clear();
            if (m_ListenPaused && m_Now >= m_ListenResume) ResumeListening();
            if (m_Now >= nextTick) {
                nextTick = m_Now + std::chrono::milliseconds(TICK_MS);
                ExpireDeadlines();
                if (m_FlushesLog) m_Shared->FlushLog();
            }
        }
        if (!m_ListenPaused) epoll_ctl(m_Epoll, EPOLL_CTL_DEL, m_ListenFd, nullptr);
        while (!m_Conns.empty()) Close(m_Conns.begin());
        m_Dead.clear();
        if (m_FlushesLog) m_Shared->FlushLog();
    }

private:
    // FirstByte lasts until the first read event, Request while bytes are being gathered or
    // answered, and Idle from a finished answer to the next read. EvictOne spares connections in
    // Request.
    enum class Phase { FirstByte, Request, Idle };
    struct Conn;
    using ConnIt = std::list<Conn>::iterator;
    // Lives in a std::list because epoll keeps its raw address: list nodes do not move, not even
    // when spliced into m_Dead.
    struct Conn {
        int fd = -1;
        SSL* ssl = nullptr;
        std::string address;
        Phase phase = Phase::FirstByte;
        Clock::time_point deadline;
        std::string input, output;
        // Bytes of output already sent. With 300 bytes in output and an offset of 120, 180 are
        // still pending; equal values mean nothing is waiting.
        size_t outOffset = 0;
        bool sslWantsWrite = false; // a read could not go on until the socket takes bytes
        bool closing = false;       // close once the output is out
        bool broken = false;        // a TLS or socket error: no close_notify then
        uint32_t events = 0;        // what epoll watches now
        // The connection's own place in the list, so that an event, which carries only a pointer,
        // can reach Close.
        ConnIt self;
    };

    Clock::time_point After(int ms) const { return m_Now + std::chrono::milliseconds(ms); }

    // Accepts until the backlog is empty or an error ends the round. From TakeClientSlot on, each
    // early exit has to give the slot back; once the connection is in m_Conns, Close does that.
    void AcceptAll() {
        for (;;) {
            sockaddr_storage ss{};
            socklen_t len = sizeof ss;
            int fd = accept4(m_ListenFd, reinterpret_cast<sockaddr*>(&ss), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                    // Out of descriptors: make room, or stop listening for a moment instead of
                    // spinning on a socket that stays readable; the backlog holds the client.
                    if (EvictOne()) continue;
                    PauseListening();
                }
                return;
            }
            std::string address = PeerAddress(ss);
            if (!m_Shared->TakeClientSlot(address)) {
                m_Shared->refusedClient.fetch_add(1, std::memory_order_relaxed);
                close(fd);
                continue;
            }
            // The new connection is not counted in open yet. With a limit of 100 and 100 open,
            // evicting one gives 99 and this one makes it 100 again. EvictOne looks only at this
            // loop's connections, so it can fail while another loop has idle ones.
            if (m_Shared->open.load(std::memory_order_relaxed) >= m_Options.maxConnections && !EvictOne()) {
                m_Shared->refusedTotal.fetch_add(1, std::memory_order_relaxed);
                m_Shared->ReleaseClientSlot(address);
                close(fd);
                continue;
            }
            int one = 1;
            // Small answers must leave at once, not wait for the client's delayed ACK.
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            SSL* ssl = nullptr;
            if (m_Shared->ssl) {
                ssl = SSL_new(m_Shared->ssl);
                if (!ssl || SSL_set_fd(ssl, fd) != 1) {
                    if (ssl) SSL_free(ssl);
                    m_Shared->ReleaseClientSlot(address);
                    close(fd);
                    ERR_clear_error();
                    continue;
                }
                // No separate handshake step follows: the first SSL_read calls carry it out as the
                // server side.
                SSL_set_accept_state(ssl);
            }
            // New connections go to the end, which keeps the list in order of age; EvictOne relies
            // on that when it searches from the front.
            m_Conns.emplace_back();
            auto it = std::prev(m_Conns.end());
            it->self = it;
            it->fd = fd;
            it->ssl = ssl;
            it->address = std::move(address);
            it->deadline = After(m_Options.firstByteTimeoutMs);
            // Counted before the epoll call, because Close lowers open again if that call fails.
            m_Shared->open.fetch_add(1, std::memory_order_relaxed);
            m_Shared->accepted.fetch_add(1, std::memory_order_relaxed);
            epoll_event ev{};
            ev.events = EPOLLIN | EPOLLRDHUP;
            ev.data.ptr = &*it;
            it->events = ev.events;
            if (epoll_ctl(m_Epoll, EPOLL_CTL_ADD, fd, &ev) != 0) Close(it);
        }
    }

    // The oldest connection of this loop that is not inside a request makes room for a new one.
    bool EvictOne() {
        for (auto it = m_Conns.begin(); it != m_Conns.end(); ++it) {
            // Unsent output protects a connection as well as the Request phase does, so an answer
            // is not cut off.
            if (it->phase != Phase::Request && it->output.size() == it->outOffset) {
                Close(it);
                m_Shared->evicted.fetch_add(1, std::memory_order_relaxed);
                return true;
            }
        }
        return false;
    }

    void ExpireDeadlines() {
        for (auto it = m_Conns.begin(); it != m_Conns.end();) {
            // Close moves the node into m_Dead, so stepping on from it afterwards would walk the
            // wrong list.
            auto next = std::next(it);
            if (m_Now >= it->deadline) {
                m_Shared->timedOut.fetch_add(1, std::memory_order_relaxed);
                Close(it);
            }
            it = next;
        }
    }

    // The connection's memory stays until the end of the event batch, which may still name it.
    void Close(ConnIt it) {
        if (it->ssl) {
            // A close_notify when it can go at once; the socket closes either way.
            if (!it->broken && SSL_is_init_finished(it->ssl)) SSL_shutdown(it->ssl);
            SSL_free(it->ssl);
            it->ssl = nullptr;
            // The error queue belongs to the thread, not the connection; a leftover entry could be
            // taken for another connection's error.
            ERR_clear_error();
        }
        epoll_ctl(m_Epoll, EPOLL_CTL_DEL, it->fd, nullptr);
        close(it->fd);
        // Marks the connection as dead for Run, which may still meet it later in the same batch.
        it->fd = -1;
        m_Shared->ReleaseClientSlot(it->address);
        m_Shared->open.fetch_sub(1, std::memory_order_relaxed);
        // Moves the node without copying it, so pointers and iterators to it stay valid until
        // m_Dead is cleared.
        m_Dead.splice(m_Dead.end(), m_Conns, it);
    }

    void PauseListening() {
        if (m_ListenPaused) return;
        epoll_ctl(m_Epoll, EPOLL_CTL_DEL, m_ListenFd, nullptr);
        m_ListenPaused = true;
        m_ListenResume = After(TICK_MS);
    }
    // The listener is removed and added again instead of modified because EPOLLEXCLUSIVE is
    // accepted only with EPOLL_CTL_ADD. Clients already waiting in the backlog are reported right
    // after the add.
    void ResumeListening() {
        epoll_event ev{};
        ev.events = EPOLLIN | EPOLLEXCLUSIVE;
        ev.data.ptr = &m_ListenFd;
        epoll_ctl(m_Epoll, EPOLL_CTL_ADD, m_ListenFd, &ev);
        m_ListenPaused = false;
    }

    // Sets what epoll reports to match the connection's state. Epoll is level-triggered here, so
    // watching for input that is not going to be read would make every wait return at once.
    void Watch(Conn& c) {
        bool pending = c.output.size() > c.outOffset;
        uint32_t want = 0;
        // While an answer waits for the client, its next requests wait in the socket.
        if (!pending && !c.closing) want |= EPOLLIN | EPOLLRDHUP;
        if (pending || c.sslWantsWrite) want |= EPOLLOUT;
        if (want == c.events) return;
        epoll_event ev{};
        ev.events = want;
        ev.data.ptr = &c;
        c.events = want;
        epoll_ctl(m_Epoll, EPOLL_CTL_MOD, c.fd, &ev);
    }

    // The order matters: pending output goes first, since reading is allowed only when none is
    // left, and the watch is set last from the final state. After Close the method must return,
    // because the descriptor is gone.
    void OnEvent(ConnIt it, uint32_t events) {
        Conn& c = *it;
        if (events & (EPOLLERR | EPOLLHUP)) {
            Close(it);
            return;
        }
        if ((events & EPOLLOUT) && !WriteOut(c)) {
            c.broken = true;
            Close(it);
            return;
        }
        bool canRead = (events & (EPOLLIN | EPOLLRDHUP)) || (c.sslWantsWrite && (events & EPOLLOUT)) ||
                       (c.ssl && SSL_has_pending(c.ssl));
        // TLS may hold decrypted bytes the socket no longer signals; a few more rounds take them.
        for (int round = 0; canRead && round < 16 && c.output.size() == c.outOffset && !c.closing; ++round) {
            if (!ReadIn(c)) {
                Close(it);
                return;
            }
            canRead = c.ssl && SSL_has_pending(c.ssl);
        }
        if (c.closing && c.output.size() == c.outOffset) {
            Close(it);
            return;
        }
        Watch(c);
    }

    // Reads what is there, answers every complete request and sends the answers. False when the
    // connection is over (closed by the peer, a socket or TLS error).
    bool ReadIn(Conn& c) {
        // The request clock starts with the first read and later reads do not extend it while part
        // of a request is in input. With a 5000 ms limit, a client that sends one byte at 0 s and
        // another at 4 s is still closed at about 5 s.
        if (c.phase != Phase::Request) {
            c.phase = Phase::Request;
            c.deadline = After(m_Options.requestTimeoutMs);
        }
        bool eof = false;
        c.sslWantsWrite = false;
        char buf[READ_CHUNK];
        while (c.input.size() < m_ReadCap) {
            // Never reads past the cap: with m_ReadCap at 20000 and 10000 bytes buffered, room is
            // 10000 and not the full 16384.
            size_t room = std::min(sizeof buf, m_ReadCap - c.input.size());
            ssize_t n;
            if (c.ssl) {
                // SSL_get_error also looks at the thread's error queue, so the queue must be empty
                // before the call it judges.
                ERR_clear_error();
                int r = SSL_read(c.ssl, buf, static_cast<int>(room));
                if (r <= 0) {
                    int err = SSL_get_error(c.ssl, r);
                    if (err == SSL_ERROR_WANT_READ) break;
                    if (err == SSL_ERROR_WANT_WRITE) {
                        c.sslWantsWrite = true;
                        break;
                    }
                    // ZERO_RETURN is the peer's orderly close_notify. After other errors OpenSSL
                    // does not allow SSL_shutdown, and broken makes Close skip it.
                    if (err != SSL_ERROR_ZERO_RETURN) c.broken = true;
                    ERR_clear_error();
                    eof = true;
                    break;
                }
                n = r;
            } else {
                n = recv(c.fd, buf, room, 0);
                if (n < 0) {
                    if (errno == EAGAIN || errno == EWOULDBLOCK) break;
                    if (errno == EINTR) continue;
                    c.broken = true;
                    eof = true;
                    break;
                }
                if (n == 0) {
                    eof = true;
                    break;
                }
            }
            c.input.append(buf, static_cast<size_t>(n));
            if (!c.ssl && static_cast<size_t>(n) < room) break; // drained (level-triggered)
        }
        // Runs even after an end of input, because the bytes before it may hold a complete
        // request.
        Serve(c);
        if (!WriteOut(c)) {
            c.broken = true;
            return false;
        }
        // A peer that stopped sending after its last request still gets its answers.
        if (eof) {
            if (c.output.size() == c.outOffset) return false;
            c.closing = true;
        }
        return true;
    }

    void Serve(Conn& c) {
        // ServeBuffered gets the two buffers and two callbacks, one that supplies the answer and
        // one that counts and logs each request. A true result means the connection ends once its
        // output is sent.
        bool close = ServeBuffered(
            c.input, c.output, m_Options.http, TIME_PATH, [this] { return Answer(); },
            [this, &c](const HttpRequestHead& head, const HttpReply& reply) {
                m_Shared->requests.fetch_add(1, std::memory_order_relaxed);
                m_Shared->Log(fmt::format("{} {} {} {} {} {}", Stamp(), c.address, Printable(head.method),
                                          Printable(head.target), reply.status, reply.bodySize));
            });
        if (close) c.closing = true;
        // Unsent answers put the connection on the write deadline; with no output and no input
        // left it goes idle on the keep-alive deadline.
        if (c.output.size() > c.outOffset) {
            c.deadline = After(m_Options.writeTimeoutMs);
        } else if (!c.input.empty()) {
            // Part of the next request is here: its clock runs on.
        } else {
            c.phase = Phase::Idle;
            c.deadline = After(m_Options.keepAliveTimeoutMs);
        }
    }

    // Sends pending output; false on a socket or TLS error.
    bool WriteOut(Conn& c) {
        while (c.outOffset < c.output.size()) {
            const char* data = c.output.data() + c.outOffset;
            size_t left = c.output.size() - c.outOffset;
            if (c.ssl) {
                ERR_clear_error();
                int r = SSL_write(c.ssl, data, static_cast<int>(left));
                if (r <= 0) {
                    int err = SSL_get_error(c.ssl, r);
                    // The socket cannot go on now. True means only that nothing failed; the rest
                    // stays in output, and Watch then asks for EPOLLOUT.
                    if (err == SSL_ERROR_WANT_WRITE || err == SSL_ERROR_WANT_READ) return true;
                    ERR_clear_error();
                    return false;
                }
                c.outOffset += static_cast<size_t>(r);
            } else {
                // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a
                // SIGPIPE, which would end the process.
                ssize_t n = send(c.fd, data, left, MSG_NOSIGNAL);
                if (n < 0) {
                    if (errno == EAGAIN || errno == EWOULDBLOCK) return true;
                    if (errno == EINTR) continue;
                    return false;
                }
                c.outOffset += static_cast<size_t>(n);
            }
        }
        c.output.clear();
        c.outOffset = 0;
        if (!c.closing) {
            if (!c.input.empty()) {
                // Requests that came pipelined behind the answers just sent.
                Serve(c);
                // The new answers are sent by the same method, which comes back here for the
                // requests after them.
                if (c.output.size() > c.outOffset) return WriteOut(c);
            } else if (c.phase != Phase::Idle) {
                c.phase = Phase::Idle;
                c.deadline = After(m_Options.keepAliveTimeoutMs);
            }
        }
        return true;
    }

    // The answer changes once a second; it is made once per second per loop.
    const std::string& Answer() {
        std::time_t t = m_Options.now();
        // The empty check forces the first build even if now returns 0, the starting value of
        // m_AnswerTime. Comparing for inequality also rebuilds the answer when the clock is set
        // back.
        if (t != m_AnswerTime || m_Answer.empty()) {
            std::vector<uint8_t> cipher = VLEncrypt::Encrypt(VLEncrypt::ToBytes(DateTimeText(t)), m_Options.cipherKey);
            m_Answer.assign(cipher.begin(), cipher.end());
            m_AnswerTime = t;
        }
        return m_Answer;
    }

    const std::string& Stamp() {
        // Log times come from the system clock, even when Options supplies another now for the
        // answers.
        std::time_t t = std::time(nullptr);
        if (t != m_StampTime || m_Stamp.empty()) {
            m_Stamp = UtcStamp(t);
            m_StampTime = t;
        }
        return m_Stamp;
    }

    // Must be declared before m_Options, which refers into it: members are initialised in the
    // order of declaration.
    std::shared_ptr<Shared> m_Shared;
    const Options& m_Options;
    int m_ListenFd;
    bool m_FlushesLog;
    int m_Epoll = -1;
    int m_Wake = -1;
    size_t m_ReadCap = 0;
    Clock::time_point m_Now = Clock::now();
    std::list<Conn> m_Conns, m_Dead;
    bool m_ListenPaused = false;
    Clock::time_point m_ListenResume;
    std::time_t m_AnswerTime = 0, m_StampTime = 0;
    std::string m_Answer, m_Stamp;
};

// Gives local time, so the process's time zone matters, and adds no leading zeros. tm_year counts
// from 1900 and tm_mon from 0: 127 and 2 print as 2027-3, and minute 5 prints as 5, not 05.
std::string DateTimeText(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return fmt::format("{}-{}-{}-{}-{}-{}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                       tm.tm_sec);
}

// Returns the first problem found, or an empty string when the options can be used. Whether the
// certificate and key can be loaded and match shows only in Bind.
std::string Validate(const Options& o) {
    if (o.host.empty()) return "no listening address";
    if (o.threads == 0) return "at least one thread is needed";
    if (o.maxConnections == 0 || o.maxPerClient == 0) return "the connection limits must be at least 1";
    if (o.plain) {
        if (!eng::IsLoopbackHost(o.host))
            return fmt::format("--plain serves unencrypted HTTP and is only allowed on a loopback address, not on {}",
                               o.host);
        return "";
    }
    if (o.certFile.empty() || o.keyFile.empty())
        return "HTTPS needs --cert FILE and --key FILE (or --plain on loopback)";
    // The error_code overload does not throw, so a path that cannot be examined is reported as not
    // found.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(o.certFile, ec))
        return fmt::format("certificate file {} not found", o.certFile);
    if (!std::filesystem::is_regular_file(o.keyFile, ec)) return fmt::format("key file {} not found", o.keyFile);
    return "";
}

// Fills in the defaults before Bind copies the options into Shared, so the loops can use the key
// and call now without checking.
TimeService::TimeService(Options options) : m_Options(std::move(options)) {
    if (m_Options.cipherKey.empty()) m_Options.cipherKey = VLEncrypt::ToBytes(DEFAULT_CIPHER_KEY);
    if (!m_Options.now) m_Options.now = [] { return std::time(nullptr); };
}

TimeService::~TimeService() {
    Stop();
    if (m_ListenFd >= 0) close(m_ListenFd);
}

// The members for the socket and the shared state are set only at the end, so a failed Bind leaves
// Serve returning false, with the reason in m_Error.
bool TimeService::Bind() {
    if (std::string why = Validate(m_Options); !why.empty()) {
        m_Error = why;
        return false;
    }
    auto shared = std::make_shared<Shared>();
    shared->options = m_Options;
    if (!m_Options.plain) {
        SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
        if (!ctx) {
            m_Error = "TLS is not available: " + SslErrorText();
            return false;
        }
        // Handed over at once, so that each return below frees the context through Shared.
        shared->ssl = ctx;
        SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
        // Idle connections keep no read or write buffers; partial writes let a slow reader be
        // served from our own output buffer.
        SSL_CTX_set_mode(ctx, SSL_MODE_RELEASE_BUFFERS | SSL_MODE_ENABLE_PARTIAL_WRITE |
                                  SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
        if (SSL_CTX_use_certificate_chain_file(ctx, m_Options.certFile.c_str()) != 1 ||
            SSL_CTX_use_PrivateKey_file(ctx, m_Options.keyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
            SSL_CTX_check_private_key(ctx) != 1) {
            ERR_clear_error();
            m_Error =
                fmt::format("cannot use the certificate {} with the key {}", m_Options.certFile, m_Options.keyFile);
            return false;
        }
    }

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    std::string port = std::to_string(m_Options.port);
    if (int rc = getaddrinfo(m_Options.host.c_str(), port.c_str(), &hints, &found); rc != 0 || !found) {
        m_Error = fmt::format("cannot listen on {}:{}: {}", m_Options.host, m_Options.port, gai_strerror(rc));
        return false;
    }
    int fd = -1;
    std::string why;
    // Tries the resolved addresses in order and keeps the first that can be bound and listened on;
    // the service uses that one socket.
    for (addrinfo* a = found; a; a = a->ai_next) {
        fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        int one = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        if (bind(fd, a->ai_addr, a->ai_addrlen) == 0 && listen(fd, 1024) == 0) break;
        // Saved before close, which may change errno.
        why = std::strerror(errno);
        close(fd);
        fd = -1;
    }
    freeaddrinfo(found);
    if (fd < 0) {
        m_Error =
            fmt::format("cannot listen on {}:{}{}{}", m_Options.host, m_Options.port, why.empty() ? "" : ": ", why);
        return false;
    }
    // The port is read back from the socket, so asking for port 0 yields the number the system
    // picked.
    sockaddr_storage ss{};
    socklen_t len = sizeof ss;
    getsockname(fd, reinterpret_cast<sockaddr*>(&ss), &len);
    m_Port = ntohs(ss.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(ss).sin6_port
                                            : reinterpret_cast<sockaddr_in&>(ss).sin_port);
    m_ListenFd = fd;
    m_Shared = std::move(shared);
    return true;
}

bool TimeService::Serve() {
    if (!m_Shared || m_ListenFd < 0) return false;
    {
        std::lock_guard lock(m_LoopsMutex);
        // Checked under the same lock that Stop takes after setting the flag: either Serve sees
        // the flag here, or Stop finds the loops and wakes them.
        if (m_Stopping.load()) return true;
        for (size_t i = 0; i < m_Options.threads; ++i) {
            auto loop = std::make_shared<Loop>(m_Shared, m_ListenFd, i == 0);
            if (!loop->Ready()) {
                m_Error = "cannot start an event loop";
                m_Loops.clear();
                return false;
            }
            m_Loops.push_back(std::move(loop));
        }
    }
    std::vector<std::thread> threads;
    // Loop 0 runs on the calling thread, so 4 threads start only 3 new ones. The threads read
    // m_Loops without the lock, which works because it is not changed until all are joined.
    for (size_t i = 1; i < m_Loops.size(); ++i) threads.emplace_back([this, i] { m_Loops[i]->Run(m_Stopping); });
    m_Loops[0]->Run(m_Stopping);
    for (auto& t : threads) t.join();
    std::lock_guard lock(m_LoopsMutex);
    m_Loops.clear();
    return true;
}

// Only signals and does not wait; Serve returns once its loops have ended. The flag is never
// reset, so a later Serve returns true at once.
void TimeService::Stop() {
    m_Stopping.store(true, std::memory_order_release);
    std::lock_guard lock(m_LoopsMutex);
    for (auto& loop : m_Loops) loop->Wake();
}

// Before a successful Bind the result is a default ServiceStats. Each counter is loaded on its
// own, so under load the numbers may belong to slightly different moments.
ServiceStats TimeService::Stats() const {
    ServiceStats s;
    if (!m_Shared) return s;
    s.open = m_Shared->open.load();
    s.accepted = m_Shared->accepted.load();
    s.refusedClient = m_Shared->refusedClient.load();
    s.refusedTotal = m_Shared->refusedTotal.load();
    s.evicted = m_Shared->evicted.load();
    s.timedOut = m_Shared->timedOut.load();
    s.requests = m_Shared->requests.load();
    return s;
}

} // namespace timed
