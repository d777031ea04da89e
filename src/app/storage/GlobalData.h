#pragma once
#include <cstdint>

// Facts learnt from the server during the run of the app.
class GlobalData {
public:
    static GlobalData& Get();

    // The asset-bundle version of the last accepted reply; 0 until the first.
    int32_t AssetbundleVersion = 0;
};
