// The smallest client program that reaches "master data loaded": the tables' registry built and
// filled from the master cache of the persistent folder given, as a launch does. It then says so
// on its standard output, and after that how many rows three of the tables hold (the caller
// checks the load against its set).
#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/storage/LocalFileSystem.h"
#include "gamedata/Master.h"
#include "gamedata/master/GameString.h"
#include "gamedata/master/equipment/Armor.h"
#include "gamedata/master/equipment/Weapon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: master_load PERSISTENT_FOLDER\n");
        return 2;
    }
    App::LocalFileSystem files{std::filesystem::path(argv[1])};
    GameLogic::Master master(&files);
    static constexpr char kLoaded[] = "master data loaded\n";
    if (::write(STDOUT_FILENO, kLoaded, sizeof kLoaded - 1) < 0) return 1;
    std::printf("%zu %zu %zu\n", master.GetTable<GameLogic::Weapon>()->GetList().size(),
                master.GetTable<GameLogic::Armor>()->GetList().size(),
                master.GetTable<GameLogic::GameString>()->GetList().size());
    return 0;
}
