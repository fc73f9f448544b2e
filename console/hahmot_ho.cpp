/*
 * Starts the program of volume2's console_volume and returns its status.
 */
#include "console/entry_point.hpp"
#include "console/volume2_menu.hpp"

int main(int argc, char** argv) { return hahmot::entry_point(hahmot::volume2::console_volume, argc, argv); }
