// monsterschool-timed: the local time service of Monster School. Serves until SIGINT or SIGTERM.
// Exit codes: 0 stopped, 1 could not serve, 2 bad usage.
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <CLI/CLI.hpp>

#include "engine/net/NetAddress.h"
#include "tools/timed/TimeService.h"

namespace {
timed::TimeService* g_Service = nullptr;
// The type a signal handler may write. main sets it as well, to release the watcher when serving
// ends without a signal.
volatile std::sig_atomic_t g_Stop = 0;
void OnSignal(int) { g_Stop = 1; }
// Every connection is a descriptor: take the hard limit, and keep the total under it so that an
// accept never fails for want of one.
void RaiseDescriptorLimit(timed::Options& o) {
    rlimit rl{};
    if (getrlimit(RLIMIT_NOFILE, &rl) != 0) return;
    // A process may raise its soft limit up to the hard one without privileges. The limit is read
    // again because the call can fail, and the count below must rest on what is in force.
    if (rl.rlim_cur < rl.rlim_max) {
        rl.rlim_cur = rl.rlim_max;
        setrlimit(RLIMIT_NOFILE, &rl);
        getrlimit(RLIMIT_NOFILE, &rl);
    }
    const size_t reserve = 64; // listening socket, epoll and wake descriptors, logs, certificates
    // The comparison keeps the unsigned subtraction from wrapping. A limit of 1024 leaves 960,
    // which cuts the default 2048 connections to 960; a limit of 64 or less leaves 1.
    size_t usable = rl.rlim_cur > reserve ? static_cast<size_t>(rl.rlim_cur) - reserve : 1;
    if (o.maxConnections > usable) {
        std::fprintf(stderr, "monsterschool-timed: %zu descriptors available, so at most %zu connections\n",
                     static_cast<size_t>(rl.rlim_cur), usable);
        o.maxConnections = usable;
    }
}
} // namespace

// The order matters: options are completed before Validate, the connection total is lowered before
// the service copies the options, and Bind comes before the "serving" line, which needs the real
// port.
int main(int argc, char** argv) {
    CLI::App cli{"monsterschool-timed — the time service of Monster School"};
    std::string listen = "127.0.0.1:8443", keyFile;
    timed::Options o;
    cli.add_option("--listen", listen, "HOST:PORT to listen on (IPv6 as [::1]:8443; port 0 picks a free one)")
        ->capture_default_str();
    cli.add_option("--cert", o.certFile, "HTTPS certificate (PEM; default: the one scripts/make-cert.sh makes)")
        ->check(CLI::ExistingFile);
    cli.add_option("--key", o.keyFile, "HTTPS private key (PEM)")->check(CLI::ExistingFile);
    cli.add_flag("--plain", o.plain, "serve plain HTTP (loopback addresses only)");
    cli.add_option("--cipher-key-file", keyFile,
                   "file holding the game's save cipher key (default: the game's default)")
        ->check(CLI::ExistingFile);
    cli.add_option("--threads", o.threads, "event loops (one thread each)")
        ->check(CLI::Range(1, 64))
        ->capture_default_str();
    cli.add_option("--max-connections", o.maxConnections, "open connections in all")
        ->check(CLI::Range(1, 1 << 20))
        ->capture_default_str();
    cli.add_option("--max-per-client", o.maxPerClient, "open connections from one address")
        ->check(CLI::Range(1, 1 << 20))
        ->capture_default_str();
    cli.add_option("--first-byte-timeout-ms", o.firstByteTimeoutMs, "a new connection's wait for its first byte")
        ->check(CLI::Range(1, 600000))
        ->capture_default_str();
    cli.add_option("--request-timeout-ms", o.requestTimeoutMs, "from a request's first byte to its end")
        ->check(CLI::Range(1, 600000))
        ->capture_default_str();
    cli.add_option("--keep-alive-timeout-ms", o.keepAliveTimeoutMs, "an idle connection's wait for its next request")
        ->check(CLI::Range(1, 600000))
        ->capture_default_str();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // exit prints the help or the error. Help counts as success; the library's various error
        // codes all become 2.
        int code = cli.exit(e);
        return code == 0 ? 0 : 2;
    }
    // Without --cert/--key, the pair the setup script makes is used when it is there.
    if (!o.plain && o.certFile.empty() && o.keyFile.empty()) {
        std::string base;
        // A variable that is set but empty counts as unset.
        if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
            base = xdg;
        else if (const char* home = std::getenv("HOME"); home && *home)
            base = std::string(home) + "/.config";
        std::error_code ec;
        std::string cert = base + "/monsterschool/timed-cert.pem", key = base + "/monsterschool/timed-key.pem";
        // Both files must exist, or neither is used. The error_code overloads keep an unreadable
        // directory from throwing.
        if (!base.empty() && std::filesystem::is_regular_file(cert, ec) && std::filesystem::is_regular_file(key, ec)) {
            o.certFile = cert;
            o.keyFile = key;
        }
    }
    // Port 0 lets the system pick a free one; the "serving" line names it.
    auto hp = eng::ParseHostPort(listen, true);
    if (!hp) {
        std::fprintf(stderr, "monsterschool-timed: --listen wants HOST:PORT, got '%s'\n", listen.c_str());
        return 2;
    }
    o.host = hp->host;
    o.port = hp->port;
    if (!keyFile.empty()) {
        // Read as binary, and only line ends at the tail are dropped, so an editor's final newline
        // does not change the key while spaces stay part of it.
        std::ifstream in(keyFile, std::ios::binary);
        std::string key((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        while (!key.empty() && (key.back() == '\n' || key.back() == '\r')) key.pop_back();
        if (key.empty()) {
            std::fprintf(stderr, "monsterschool-timed: the cipher key file %s is empty\n", keyFile.c_str());
            return 2;
        }
        o.cipherKey.assign(key.begin(), key.end());
    }
    if (std::string why = timed::Validate(o); !why.empty()) {
        std::fprintf(stderr, "monsterschool-timed: %s\n", why.c_str());
        return 2;
    }
    RaiseDescriptorLimit(o);
    timed::TimeService service(o);
    if (!service.Bind()) {
        std::fprintf(stderr, "monsterschool-timed: %s\n", service.Error().c_str());
        return 1;
    }
    g_Service = &service;
    // Installed after Bind; until here a signal ends the process in the default way.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Writing to a connection the client has closed would otherwise kill the whole process; now
    // the write fails with an error instead.
    std::signal(SIGPIPE, SIG_IGN);
    std::printf("monsterschool-timed: serving %s://%s:%d%s\n", o.plain ? "http" : "https", o.host.c_str(),
                service.Port(), timed::TIME_PATH);
    // Stdout is fully buffered when it is a pipe or file, so a script waiting for this line would
    // not see it without the flush.
    std::fflush(stdout);
    // The signal handler only sets a flag; this watcher turns it into a clean stop.
    std::thread watcher([&] {
        while (!g_Stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Reached at most about 100 ms after the signal. service is captured by reference, so the
        // thread has to be joined before main returns.
        service.Stop();
    });
    bool ok = service.Serve();
    // If Serve returned by itself, for example because it could not start, no signal has set the
    // flag and the join would wait forever. The watcher then calls Stop on a service that still
    // exists.
    g_Stop = 1;
    watcher.join();
    g_Service = nullptr;
    std::printf("monsterschool-timed: stopped\n");
    return ok ? 0 : 1;
}
