#!/usr/bin/env python3
"""Clients that ask for a page and never read a byte of it. Prints
"stalled ..." once they have asked (or after --ramp seconds), holds them
--seconds more, then prints how many of them the server cut off, as the
clients see it and as the kernel's table of the server's sockets shows it (a
close whose FIN waits behind unread bytes never reaches a client).

Traffic goes to loopback only; the clients are counted (--clients), each
connect has a time limit, and the run stops by itself."""

import argparse
import socket
import struct
import sys
import time

import loopback

ESTABLISHED = 1  # tcpi_state, the first byte of Linux's struct tcp_info
# The states of /proc/net/tcp in which the server's end has been closed.
CLOSED_BY_SERVER = {0x04: "FIN_WAIT1", 0x05: "FIN_WAIT2", 0x06: "TIME_WAIT", 0x07: "CLOSE",
                    0x09: "LAST_ACK", 0x0B: "CLOSING"}


def hex_address(address, port):
    """ADDRESS:PORT as /proc/net/tcp writes an IPv4 end on a little-endian machine."""
    return f"{int.from_bytes(socket.inet_aton(address), 'little'):08X}:{port:04X}"


def server_ends(port, source):
    """The server's ends of the connections from SOURCE: (open, closed, bytes queued unsent)."""
    local = hex_address("127.0.0.1", port)
    remote = hex_address(source, 0)[:8]
    opened = closed = queued = 0
    with open("/proc/net/tcp", encoding="ascii") as table:
        next(table)
        for line in table:
            fields = line.split()
            if fields[1] != local or not fields[2].startswith(remote):
                continue
            state = int(fields[3], 16)
            queued += int(fields[4].split(":")[0], 16)
            if state == ESTABLISHED:
                opened += 1
            elif state in CLOSED_BY_SERVER:
                closed += 1
    return opened, closed, queued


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
    opened, closed, queued = server_ends(args.port, args.source)
    for sock in held:
        sock.close()
    print(f"after {args.seconds:g} s the server had cut off {cut} of the {len(held)} readers that never read; "
          f"its ends: {opened} open, {closed} closed, {queued} bytes waiting in its kernel")
    sys.stdout.flush()


if __name__ == "__main__":
    main()
