// Beast's own code, compiled once here rather than in every unit that
// includes it (BOOST_BEAST_SEPARATE_COMPILATION, set for the web library).
#include <boost/beast/src.hpp>
