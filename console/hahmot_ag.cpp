/*
 * Starts the program of volume1's console_volume and returns its status.
 */
#include "console/entry_point.hpp"
#include "console/volume1_menu.hpp"

int main(int argc, char** argv) { return hahmot::entry_point(hahmot::volume1::console_volume, argc, argv); }
