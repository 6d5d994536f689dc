#!/usr/bin/env python3
"""Hostile clients for the time service, for bench/timed-load.sh.

  idle  HOST PORT CA COUNT KIND   hold COUNT idle connections (KIND tcp: no byte sent; tls: the
                                  handshake done, then silence), spread over 16 loopback source
                                  addresses as 16 clients would be, then time normal requests
                                  made meanwhile
  flood HOST PORT CA MEGABYTES PID  send that many MB of header lines from 10 clients (each one
                                  reconnecting when cut off), then
                                  print the service's resident memory and its peak

Prints key=value lines; never fails on slow answers (they are the figures). ATTACK_REQUESTS
(default 20) and ATTACK_TIMEOUT (seconds, default 30) bound the normal requests,
ATTACK_CONNECT_TIMEOUT (seconds, default 5) each idle connection's set-up."""
import socket
import ssl
import subprocess
import sys
import threading
import os
import time

SOURCES = [f"127.0.0.{i}" for i in range(2, 18)]
PATH = "/webserver/owlgrove/time.php"


def context(ca):
    ctx = ssl.create_default_context(cafile=ca)
    ctx.check_hostname = False
    return ctx


def normal_request(host, port, ca, timeout):
    """One request as the game makes it: a new connection, the handshake, GET, answer."""
    start = time.monotonic()
    try:
        with socket.create_connection((host, port), timeout=timeout) as raw:
            with context(ca).wrap_socket(raw, server_hostname=host) as s:
                s.sendall(f"GET {PATH} HTTP/1.1\r\nHost: {host}\r\nConnection: close\r\n\r\n".encode())
                data = b""
                while True:
                    chunk = s.recv(4096)
                    if not chunk:
                        break
                    data += chunk
        ok = data.startswith(b"HTTP/1.1 200")
    except (OSError, ssl.SSLError):
        ok = False
    return (time.monotonic() - start) * 1000.0, ok


def idle(host, port, ca, count, kind):
    held = []
    refused = 0
    t0 = time.monotonic()
    connect_timeout = float(os.environ.get("ATTACK_CONNECT_TIMEOUT", "5"))
    for i in range(count):
        try:
            s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
            s.bind((SOURCES[i % len(SOURCES)], 0))
            s.settimeout(connect_timeout)
            s.connect((host, port))
            if kind == "tls":
                s = context(ca).wrap_socket(s, server_hostname=host)
            held.append(s)
        except (OSError, ssl.SSLError):
            refused += 1
    opened = time.monotonic() - t0
    times = []
    failures = 0
    for _ in range(int(os.environ.get("ATTACK_REQUESTS", "20"))):
        ms, ok = normal_request(host, port, ca, timeout=float(os.environ.get("ATTACK_TIMEOUT", "30")))
        times.append(ms)
        failures += 0 if ok else 1
    # How many of ours the service still holds: a closed one reads as end of stream.
    alive = 0
    for s in held:
        try:
            s.setblocking(False)
            alive += 0 if s.recv(1) == b"" else 1
        except (BlockingIOError, ssl.SSLWantReadError):
            alive += 1
        except (OSError, ssl.SSLError):
            pass
    for s in held:
        s.close()
    times.sort()
    print(f"idle_kind={kind}")
    print(f"idle_opened={len(held)} idle_refused={refused} idle_open_seconds={opened:.2f}")
    print(f"idle_still_held={alive}")
    print(f"normal_median_ms={times[len(times) // 2]:.1f} normal_max_ms={times[-1]:.1f} normal_failed={failures}")


def rss_kib(pid):
    values = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(("VmRSS:", "VmHWM:")):
                key, value = line.split(":")
                values[key] = int(value.split()[0])
    return values.get("VmRSS", 0), values.get("VmHWM", 0)


def flood(host, port, ca, megabytes, pid):
    before, _ = rss_kib(pid)
    per = megabytes * 1024 * 1024 // 10
    line = b"X-Flood: " + b"a" * 90 + b"\r\n"
    sent = [0] * 10

    def one(i):
        # A service that cuts a connection off gets a new one, until the share is sent.
        block = line * 100
        deadline = time.monotonic() + 120
        while sent[i] < per and time.monotonic() < deadline:
            try:
                with socket.create_connection((host, port), timeout=10) as raw:
                    with context(ca).wrap_socket(raw, server_hostname=host) as s:
                        s.sendall(f"GET {PATH} HTTP/1.1\r\nHost: {host}\r\n".encode())
                        while sent[i] < per:
                            s.sendall(block)
                            sent[i] += len(block)
            except (OSError, ssl.SSLError):
                pass  # the service closing on us is the expected end of one round

    threads = [threading.Thread(target=one, args=(i,)) for i in range(10)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    time.sleep(1.0)
    after, peak = rss_kib(pid)
    ms, ok = normal_request(host, port, ca, timeout=30)
    print(f"flood_mb_sent={sum(sent) / 1048576:.1f}")
    print(f"rss_before_mib={before / 1024:.1f} rss_after_mib={after / 1024:.1f} rss_peak_mib={peak / 1024:.1f}")
    print(f"after_flood_request_ms={ms:.1f} after_flood_ok={int(ok)}")


if __name__ == "__main__":
    if len(sys.argv) < 2 or sys.argv[1] not in ("idle", "flood"):
        print(__doc__)
        sys.exit(2)
    if sys.argv[1] == "idle":
        idle(sys.argv[2], int(sys.argv[3]), sys.argv[4], int(sys.argv[5]), sys.argv[6])
    else:
        flood(sys.argv[2], int(sys.argv[3]), sys.argv[4], int(sys.argv[5]), int(sys.argv[6]))
