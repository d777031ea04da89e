// Writes the placeholder atlases for the sample data: atlas_gen --data DIR --out DIR [--font FILE]
#include <cstdio>
#include <string>

#include "atlas_gen/PlaceholderAtlases.h"
#include "engine/Log.h"
#include "platform/Files.h"

// Returns 2 for an unusable command line, 1 when planning or writing fails, and 0 when both
// succeed.
int main(int argc, char** argv) {
    std::string data, out, font = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    // Options are read as name and value pairs, so argv[i + 1] exists in each round. A repeated
    // option keeps its last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--data")
            data = argv[i + 1];
        else if (key == "--out")
            out = argv[i + 1];
        else if (key == "--font")
            font = argv[i + 1];
        else {
            std::fprintf(stderr, "atlas_gen: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (data.empty() || out.empty()) {
        std::fprintf(stderr, "usage: atlas_gen --data DIR --out DIR [--font FILE]\n");
        return 2;
    }
    engine::Log::SetEnabled(false);
    atlas_gen::PlaceholderAtlases::Plan plan;
    std::string error;
    // Write needs the plan that PlanFromSample fills; the || skips it when planning fails, so
    // error holds the reason of the step that stopped.
    if (!atlas_gen::PlaceholderAtlases::PlanFromSample(data, plan, &error) ||
        !atlas_gen::PlaceholderAtlases::Write(plan, out, font, &error)) {
        std::fprintf(stderr, "atlas_gen: %s\n", error.c_str());
        return 1;
    }
    std::printf("atlas_gen: %zu atlases in %s\n", plan.size(), out.c_str());
    return 0;
}
