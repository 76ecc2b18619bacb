// Baseball Zurbo: start-up.
#include <cstdio>

int main() {
    std::puts("Baseball Zurbo: the game window is not built yet.");
    return 0;
}
