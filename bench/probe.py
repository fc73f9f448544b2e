#!/usr/bin/env python3
"""A player's phone: asks one page again and again from one address and times
each whole answer, until its time is up. Prints how many were answered and
the 99th percentile and the longest of them, then a line of the aim.

Traffic goes to loopback only; every probe has a time limit and the run a
count and a time limit, so it always ends by itself."""

import argparse
import asyncio
import collections
import sys
import time

import loopback


async def ask(port, source, path, timeout):
    """One request on a new connection: (what came of it, seconds taken)."""
    start = time.monotonic()
    request = (f"GET {path} HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\n"
               "Connection: close\r\n\r\n").encode()
    writer = None
    try:
        async with asyncio.timeout(timeout):
            reader, writer = await loopback.connect(port, source)
            writer.write(request)
            await writer.drain()
            answer = await reader.read()
        if answer.startswith(b"HTTP/1.1 200 "):
            outcome = "answered"
        else:
            outcome = "answered otherwise" if answer else "closed unanswered"
    except TimeoutError:
        outcome = "timed out"
    except OSError:
        outcome = "refused or reset"
    finally:
        if writer is not None:
            writer.close()
    return outcome, time.monotonic() - start


def p99(values):
    """The 99th percentile, nearest rank."""
    ordered = sorted(values)
    return ordered[max(0, -(-99 * len(ordered) // 100) - 1)]


async def probe(args):
    deadline = time.monotonic() + args.seconds
    times, failures, asked = [], collections.Counter(), 0
    while asked < args.most and time.monotonic() < deadline:
        started = time.monotonic()
        outcome, taken = await ask(args.port, args.source, args.path, args.timeout)
        asked += 1
        if outcome == "answered":
            times.append(taken)
        else:
            failures[outcome] += 1
        await asyncio.sleep(max(0.0, args.interval - (time.monotonic() - started)))
    return asked, times, failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, required=True, help="the server's port on 127.0.0.1")
    parser.add_argument("--source", default="127.0.0.1", help="the probe's own address (loopback)")
    parser.add_argument("--path", default="/sheet/ag/1/2026")
    parser.add_argument("--label", default=None, help="what the page is, in the report")
    parser.add_argument("--seconds", type=float, default=10.0, help="how long to probe")
    parser.add_argument("--interval", type=float, default=0.1, help="seconds from one probe to the next")
    parser.add_argument("--timeout", type=float, default=3.0, help="a probe not answered by then failed")
    parser.add_argument("--within", type=float, default=1.0, help="the aim: every answer within this")
    parser.add_argument("--most", type=int, default=10000, help="at most this many probes")
    args = parser.parse_args()
    loopback.require(args.source)

    asked, times, failures = asyncio.run(probe(args))
    label = args.label or args.path
    line = f"probe of {label} from {args.source}: {len(times)} of {asked} answered"
    if times:
        line += f", p99 {p99(times) * 1000:.1f} ms, max {max(times) * 1000:.1f} ms"
    line += "".join(f", {count} {outcome}" for outcome, count in sorted(failures.items()))
    print(line)
    met = asked > 0 and len(times) == asked and max(times) < args.within
    print(f"{label} answered every time within {args.within:g} s: {'meets' if met else 'misses'}")
    sys.stdout.flush()


if __name__ == "__main__":
    main()
