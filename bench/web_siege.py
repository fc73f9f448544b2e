#!/usr/bin/python3
"""A siege of hahmot-web as a hostile machine on the table's network would
lay it: from 127.0.0.2, 2,000 connections that send nothing, opened again as
soon as the server closes one; from 127.0.0.3, 600 that send a request a
byte a second. Meanwhile a third client, 127.0.0.4, asks for a page five
times a second. Ends with one line: how many of its requests were answered,
and the slowest answer.

Usage: web_siege.py PORT PATH SECONDS [IDLE TRICKLING]
"""

import selectors
import socket
import sys
import time

port, path, seconds = int(sys.argv[1]), sys.argv[2], float(sys.argv[3])
idle_count = int(sys.argv[4]) if len(sys.argv) > 4 else 2000
trickle_count = int(sys.argv[5]) if len(sys.argv) > 5 else 600
host = "127.0.0.1:%d" % port
request = ("GET %s HTTP/1.1\r\nHost: %s\r\n\r\n" % (path, host)).encode()


def connect(source):
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.bind((source, 0))
    s.setblocking(False)
    try:
        s.connect(("127.0.0.1", port))
    except BlockingIOError:
        pass
    return s


selector = selectors.DefaultSelector()
sieging = {}  # socket: (source, bytes of the request sent so far, or None for an idle one)


def open_one(source, trickle):
    s = connect(source)
    sieging[s] = (source, 0 if trickle else None)
    selector.register(s, selectors.EVENT_READ)


for _ in range(idle_count):
    open_one("127.0.0.2", False)
for _ in range(trickle_count):
    open_one("127.0.0.3", True)


def probe():
    started = time.monotonic()
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=5, source_address=("127.0.0.4", 0)) as s:
            s.sendall(request)
            answer = b""
            while b"\r\n\r\n" not in answer:
                chunk = s.recv(65536)
                if not chunk:
                    return None
                answer += chunk
            return (time.monotonic() - started) * 1000 if answer.startswith(b"HTTP/1.1 200") else None
    except OSError:
        return None


end = time.monotonic() + seconds
next_trickle = next_probe = time.monotonic() + 1
probes, answered, slowest = 0, 0, 0.0
while time.monotonic() < end:
    for key, _ in selector.select(timeout=0.05):
        s = key.fileobj
        try:
            closed = s.recv(4096) == b""
        except (BlockingIOError, InterruptedError):
            closed = False
        except OSError:
            closed = True
        if closed:
            source, sent = sieging.pop(s)
            selector.unregister(s)
            s.close()
            open_one(source, sent is not None)
    now = time.monotonic()
    if now >= next_trickle:
        next_trickle = now + 1
        for s, (source, sent) in list(sieging.items()):
            if sent is None:
                continue
            try:
                s.send(request[sent % len(request):sent % len(request) + 1])
                sieging[s] = (source, sent + 1)
            except OSError:
                pass
    if now >= next_probe:
        next_probe = now + 0.2
        probes += 1
        took = probe()
        if took is not None:
            answered += 1
            slowest = max(slowest, took)
print("siege       %d idle and %d trickling connections: the third client answered %d of %d, slowest %.0f ms"
      % (idle_count, trickle_count, answered, probes, slowest))
