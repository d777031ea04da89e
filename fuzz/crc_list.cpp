// The content server's list "assetbundles.csv" and the local list "CRCList" from untrusted text:
// what parses is written back and parses to the same entries.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "engine/Log.h"
#include "server/content/AssetBundleList.h"
#include "server/content/LocalCrcList.h"

std::vector<std::string> FuzzSeeds() {
    return {
        "samples/greeting,f631adb3,9b,\nscenes,6c1bb55c,a6,\nsprites/02_assetbundle_icons,f243da5e,96",
        "\"a\",FFFFFFFF,ffffffffffffffff,\r\nb,0,0,a,1,1",
        "scenes,1821094236\nsamples/greeting,4130975155\r\ntorn,12",
    };
}

namespace {

std::string Hex(uint64_t v) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    do {
        out.insert(out.begin(), digits[v & 15]);
        v >>= 4;
    } while (v);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEnabled(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (auto list = App::AssetBundleList::Parse(App::AssetBundleList::Clean(text))) {
        std::string again;
        for (const auto& e : list->Entries()) {
            if (!again.empty()) again += ",\n";
            // A float of 2^64 came from a size that fills 64 bits, which gives the same float again.
            const uint64_t size = e.Size >= 18446744073709551616.0f ? UINT64_MAX : static_cast<uint64_t>(e.Size);
            again += e.Name + "," + Hex(e.Crc) + "," + Hex(size);
        }
        auto back = App::AssetBundleList::Parse(App::AssetBundleList::Clean(again));
        // Names holding a comma, quote or line feed cannot survive; the parser never yields them.
        if (!back || back->size() != list->size()) __builtin_trap();
        for (size_t i = 0; i < list->size(); ++i) {
            const auto& a = list->Entries()[i];
            const auto& b = back->Entries()[i];
            if (a.Name != b.Name || a.Crc != b.Crc || a.Size != b.Size) __builtin_trap();
        }
    }

    auto local = App::LocalCrcList::Parse(text);
    std::string written;
    for (const auto& [name, crc] : local) written += App::LocalCrcList::Line(name, crc);
    auto reread = App::LocalCrcList::Parse(written);
    if (reread.Keys != local.Keys || reread.Values != local.Values) __builtin_trap();
    return 0;
}
