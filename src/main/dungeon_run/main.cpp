#include <cstdio>

int main() {
    std::puts("dungeon_run: engine not built yet");
    return 0;
}
