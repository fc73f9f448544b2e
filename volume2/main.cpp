/*
 * Passes the command line to the shared entry point together with this volume's program.
 */
#include "core/cli/entry_point.hpp"
#include "volume2/menu_table.hpp"

int main(int argc, char** argv) { return hahmot::entry_point(hahmot::volume2::program, argc, argv); }
