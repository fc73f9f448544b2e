"""What the bench's clients share: connections to the server on 127.0.0.1
from a loopback address of their choosing, and a file-descriptor limit
raised as far as they need and the system allows."""

import asyncio
import ipaddress
import resource
import socket

# Linux's IP_BIND_ADDRESS_NO_PORT, where the socket module lacks its name.
BIND_ADDRESS_NO_PORT = getattr(socket, "IP_BIND_ADDRESS_NO_PORT", 24)


def require(address):
    """Exits unless ADDRESS is a loopback address: the bench sends nothing elsewhere."""
    if not ipaddress.ip_address(address).is_loopback:
        raise SystemExit(f"{address} is not a loopback address")


def raise_fd_limit(need):
    """Raises the soft limit of open files to NEED where the hard limit allows; returns the limit."""
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    if soft != resource.RLIM_INFINITY and soft < need:
        soft = need if hard == resource.RLIM_INFINITY else min(need, hard)
        resource.setrlimit(resource.RLIMIT_NOFILE, (soft, hard))
    return soft


async def connect(port, source, receive_buffer=None):
    """A stream to 127.0.0.1:PORT from SOURCE; the port is chosen at connect,
    so that thousands of connections from one address don't run out of them."""
    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    try:
        sock.setsockopt(socket.IPPROTO_IP, BIND_ADDRESS_NO_PORT, 1)
        if receive_buffer is not None:
            sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, receive_buffer)
        sock.bind((source, 0))
        sock.setblocking(False)
        await asyncio.get_running_loop().sock_connect(sock, ("127.0.0.1", port))
    except BaseException:
        sock.close()
        raise
    return await asyncio.open_connection(sock=sock)
