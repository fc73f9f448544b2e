#!/usr/bin/env python3
"""Clients that ask for a page and never read a byte of it. Prints
"stalled ..." once they have asked (or after --ramp seconds), holds them
--seconds more, then prints how many of them the server cut off.

Traffic goes to loopback only; the clients are counted (--clients), each
connect has a time limit, and the run stops by itself."""

import argparse
import socket
import struct
import sys
import time

import loopback

ESTABLISHED = 1  # tcpi_state, the first byte of Linux's struct tcp_info


def open_stalled(port, source, path, timeout):
    """A connection that has sent its request and will read nothing; None if it could not."""
    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    try:
        sock.setsockopt(socket.IPPROTO_IP, loopback.BIND_ADDRESS_NO_PORT, 1)
        # A small window, so that the answer waits in the server, not in this client's kernel.
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        sock.bind((source, 0))
        sock.settimeout(timeout)
        sock.connect(("127.0.0.1", port))
        sock.sendall(f"GET {path} HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\n\r\n".encode())
        return sock
    except OSError:
        sock.close()
        return None


def still_open(sock):
    state = struct.unpack("B", sock.getsockopt(socket.IPPROTO_TCP, socket.TCP_INFO, 1)[:1])[0]
    return state == ESTABLISHED


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, required=True, help="the server's port on 127.0.0.1")
    parser.add_argument("--source", default="127.0.0.4", help="the clients' address (loopback)")
    parser.add_argument("--path", required=True)
    parser.add_argument("--clients", type=int, default=100)
    parser.add_argument("--seconds", type=float, default=10.0, help="how long to hold them once asked")
    parser.add_argument("--ramp", type=float, default=5.0, help="at most this long to open them")
    parser.add_argument("--timeout", type=float, default=3.0, help="time limit of each connect")
    args = parser.parse_args()
    loopback.require(args.source)
    loopback.raise_fd_limit(args.clients + 64)

    ramp_end = time.monotonic() + args.ramp
    held = []
    for _ in range(args.clients):
        if time.monotonic() >= ramp_end:
            break
        sock = open_stalled(args.port, args.source, args.path, args.timeout)
        if sock is not None:
            held.append(sock)
    print(f"stalled {len(held)} of {args.clients} readers from {args.source}", flush=True)
    time.sleep(args.seconds)
    cut = sum(not still_open(sock) for sock in held)
    for sock in held:
        sock.close()
    print(f"after {args.seconds:g} s the server had cut off {cut} of the {len(held)} readers that never read")
    sys.stdout.flush()


if __name__ == "__main__":
    main()
