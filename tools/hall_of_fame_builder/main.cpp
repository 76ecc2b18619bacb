// Writes the initial manager hall of fame "ZrbFame.dat" (the built-in table)
// into the folder it runs in.
#include <cstdio>

#include "season/manager_hall_of_fame.h"

int main() {
    if (!Write_Default_Hall_Of_Fame()) {
        std::fprintf(stderr, "hall_of_fame_builder: could not write ZrbFame.dat\n");
        return 1;
    }
    return 0;
}
