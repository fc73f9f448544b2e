/*
 * Hands the volume 1 program table and the command line to the shared entry point and returns its
 * result as the exit status.
 */
#include "core/cli/entry_point.hpp"
#include "volume1/menu_table.hpp"

int main(int argc, char** argv) { return hahmot::entry_point(hahmot::volume1::program, argc, argv); }
