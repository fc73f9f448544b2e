// The start-up yardstick a C++ program can reach: load the C++ runtime,
// print one line through std::cout, exit.

#include <iostream>

int main()
{
    std::cout << "Anna numero: \n";
    return 0;
}
