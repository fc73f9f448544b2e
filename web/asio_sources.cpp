// Asio's own code, compiled once here rather than in every unit that
// includes it (BOOST_ASIO_SEPARATE_COMPILATION, set for the web library).
#include <boost/asio/impl/src.hpp>
