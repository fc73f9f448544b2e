#!/usr/bin/env python3
"""A hostile client on the table's network: one address holds many idle
connections and reopens each one the server closes, another sends a byte a
second on many connections and never finishes a request. Prints "holding ..."
once every connection has been tried (or after --ramp seconds), holds them
--seconds more, then prints what the server did to them.

Traffic goes to loopback only; the run stops by itself after at most --ramp
and --seconds, and the connects are capped in count (--most-opens)."""

import argparse
import asyncio
import sys
import time

import loopback

# Sent a byte a second: a request line and a header that never ends.
SLOW_REQUEST = b"GET /sheet/ag/1/2026 HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Wait: "


class Count:
    """What the server did to one kind of connection."""

    def __init__(self):
        self.opened = 0      # connections established
        self.refused = 0     # connects that failed or timed out
        self.closed = 0      # closed or reset by the server
        self.open = 0        # open now
        self.tried = 0       # slots that have tried at least once
        self.held = []       # how many were open, sampled after the ramp

    def report(self, name, source, slots):
        held = f"{min(self.held)}-{max(self.held)}" if self.held else "none"
        return (f"{name} from {source}: {slots} connections, {self.opened} opened, "
                f"{self.closed} closed by the server, {self.refused} not let in, {held} open at once")


async def keep_slot(port, source, count, budget, deadline, behave):
    """Keeps one connection open until DEADLINE, reopening it when the server closes it."""
    first = True
    while time.monotonic() < deadline and budget[0] > 0:
        budget[0] -= 1
        writer = None
        try:
            async with asyncio.timeout(max(0.0, deadline - time.monotonic())):
                try:
                    reader, writer = await loopback.connect(port, source)
                except OSError:
                    count.refused += 1
                    await asyncio.sleep(0.05)
                    continue
                finally:
                    if first:
                        count.tried += 1
                        first = False
                count.opened += 1
                count.open += 1
                try:
                    await behave(reader, writer)
                except OSError:
                    pass
                count.closed += 1
        except TimeoutError:
            pass
        finally:
            if writer is not None:
                count.open -= 1
                writer.close()
        # A closed slot comes back after a breath, not in a tight loop.
        await asyncio.sleep(0.01)


async def idle(reader, _writer):
    """Sends nothing; returns when the server closes or answers."""
    await reader.read(1)


async def slow(reader, writer):
    """Sends a byte a second of a request that never ends; returns when the server closes."""
    sent = 0
    while True:
        writer.write(SLOW_REQUEST[sent:sent + 1] if sent < len(SLOW_REQUEST) else b"a")
        sent += 1
        await writer.drain()
        try:
            async with asyncio.timeout(1.0):
                await reader.read(1)
            return
        except TimeoutError:
            continue


async def siege(args):
    deadline = time.monotonic() + args.ramp + args.seconds
    budget = [args.most_opens]
    idle_count, slow_count = Count(), Count()
    tasks = [asyncio.create_task(keep_slot(args.port, args.idle_from, idle_count, budget, deadline, idle))
             for _ in range(args.idle)]
    tasks += [asyncio.create_task(keep_slot(args.port, args.slow_from, slow_count, budget, deadline, slow))
              for _ in range(args.slow)]
    ramp_end = time.monotonic() + args.ramp
    while (idle_count.tried < args.idle or slow_count.tried < args.slow) and time.monotonic() < ramp_end:
        await asyncio.sleep(0.05)
    print(f"holding {idle_count.open} idle, {slow_count.open} slow", flush=True)
    end = min(deadline, time.monotonic() + args.seconds)
    while time.monotonic() < end:
        idle_count.held.append(idle_count.open)
        slow_count.held.append(slow_count.open)
        await asyncio.sleep(0.1)
    for task in tasks:
        task.cancel()
    await asyncio.gather(*tasks, return_exceptions=True)
    print(idle_count.report("idle", args.idle_from, args.idle))
    print(slow_count.report("a byte a second", args.slow_from, args.slow))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, required=True, help="the server's port on 127.0.0.1")
    parser.add_argument("--idle", type=int, default=2000, help="idle connections to hold")
    parser.add_argument("--idle-from", default="127.0.0.2")
    parser.add_argument("--slow", type=int, default=600, help="connections that send a byte a second")
    parser.add_argument("--slow-from", default="127.0.0.3")
    parser.add_argument("--seconds", type=float, default=20.0, help="how long to hold them once opened")
    parser.add_argument("--ramp", type=float, default=5.0, help="at most this long to open them all")
    parser.add_argument("--most-opens", type=int, default=500000, help="at most this many connects in all")
    args = parser.parse_args()
    loopback.require(args.idle_from)
    loopback.require(args.slow_from)
    need = args.idle + args.slow + 64
    if loopback.raise_fd_limit(need) < need:
        print(f"siege: only {loopback.raise_fd_limit(need)} open files allowed, {need} needed", file=sys.stderr)
        sys.exit(1)
    asyncio.run(siege(args))


if __name__ == "__main__":
    main()
