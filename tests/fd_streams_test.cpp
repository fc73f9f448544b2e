/*
 * Runs the descriptor-backed stream buffers against real pipes, a device and a directory. Output
 * passes through an ostream into a pipe and is compared with a string built alongside it, while
 * input comes from a pipe through an istream. Failures are forced with /dev/full, which refuses
 * writes for lack of space, and with a directory, which can be opened but not read.
 */
#include "console/fd_streams.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <istream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

namespace hahmot {
namespace {

// Both ends of a pipe, closed when the test ends.
struct Pipe {
    int read_end = -1;
    int write_end = -1;
    Pipe()
    {
        int fds[2];
        if (pipe(fds) == 0) {
            read_end = fds[0];
            write_end = fds[1];
        }
    }
    ~Pipe()
    {
        if (read_end >= 0) close(read_end);
        if (write_end >= 0) close(write_end);
    }
    void close_write_end()
    {
        close(write_end);
        // The -1 keeps the destructor from closing the same descriptor number a second time.
        write_end = -1;
    }
};

std::string read_all(int fd)
{
    std::string got;
    char chunk[4096];
    for (ssize_t n; (n = read(fd, chunk, sizeof chunk)) > 0;) got.append(chunk, static_cast<std::size_t>(n));
    return got;
}

// Small pieces are buffered and a piece larger than the buffer goes straight
// through; the bytes must still arrive in the order they were written.
TEST(FdOutputBuffer, KeepsTheOrderOfSmallAndLargeWrites)
{
    Pipe pipe;
    std::string got;
    // The three rounds write 371673 bytes, more than a Linux pipe holds by default, so without a
    // thread draining it the writes would block.
    std::thread reader([&] { got = read_all(pipe.read_end); });
    std::string expected;
    {
        FdOutputBuffer buffer(pipe.write_end);
        std::ostream out(&buffer);
        const std::string large(100000, 'L');
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < 5000; ++i) {
                const std::string piece = std::to_string(i) + ',';
                out << piece;
                expected += piece;
            }
            out.put('\n');
            out << std::string_view{};  // empty, with a null pointer
            out << large;
            expected += '\n' + large;
        }
        out.flush();
        EXPECT_TRUE(out.good());
    }
    // This must come before the join: read_all returns only at the end of input or on an error,
    // and the end is not seen while a write end is open.
    pipe.close_write_end();
    reader.join();
    EXPECT_EQ(got, expected);
}

TEST(FdOutputBuffer, ReportsAFailedWriteAsABadStream)
{
    const int fd = open("/dev/full", O_WRONLY);
    ASSERT_GE(fd, 0) << "/dev/full";
    FdOutputBuffer buffer(fd);
    std::ostream out(&buffer);
    EXPECT_FALSE(buffer.error());
    out << "a sheet\n";
    // The short text may still sit in the buffer, so the flush forces the write that fails.
    out.flush();
    EXPECT_TRUE(out.bad());
    EXPECT_EQ(buffer.error(), std::errc::no_space_on_device);
    close(fd);
}

TEST(FdInputBuffer, ReadsToTheEndOfInput)
{
    Pipe pipe;
    const std::string text = "12\nabc\n";
    ASSERT_EQ(write(pipe.write_end, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    pipe.close_write_end();
    FdInputBuffer buffer(pipe.read_end);
    std::istream in(&buffer);
    const std::string got{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(got, text);
}

// The menu reports why the input could not be read from the exception's code.
TEST(FdInputBuffer, ThrowsTheReasonOfAFailedRead)
{
    const int fd = open("/", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    FdInputBuffer buffer(fd);
    try {
        // Called on the buffer itself, because an istream would catch the exception and set badbit
        // instead.
        buffer.sgetc();
        ADD_FAILURE() << "no exception";
    } catch (const std::ios_base::failure& failure) {
        EXPECT_EQ(failure.code().value(), EISDIR);
    }
    close(fd);
}

}  // namespace
}  // namespace hahmot
