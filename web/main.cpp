#include <csignal>
#include <iostream>
#include <span>

#include "web/run.hpp"

int main(int argc, char** argv)
{
    // A closed standard output must not end the server in the middle of an answer.
    std::signal(SIGPIPE, SIG_IGN);
    return hahmot::web::run_web(std::span<const char* const>(argv, static_cast<std::size_t>(argc)), std::cout,
                                std::cerr);
}
