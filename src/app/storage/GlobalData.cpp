#include "app/storage/GlobalData.h"

GlobalData& GlobalData::Get() {
    static GlobalData s_instance;
    return s_instance;
}
