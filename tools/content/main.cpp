// The content tool: builds a content folder from sources, or serves one on a loopback port.
//   content build [--source DIR] [--art DIR] --out DIR [--version N]
//   content serve --root DIR [--port P]
#include <charconv>
#include <csignal>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "app/config/BuildSettings.h"
#include "content/ContentBuilder.h"
#include "content/ContentServer.h"

namespace {

// Written by the signal handlers and polled by the serve loop. A handler may do little more than
// set a volatile sig_atomic_t, so the shutdown itself is done in main.
volatile std::sig_atomic_t g_stop = 0;

// Gives 2, the exit status of a wrong command line; a build or a listen that fails ends with 1.
int Usage() {
    std::fprintf(stderr,
                 "usage: content build [--source DIR] [--art DIR] --out DIR [--version N]\n"
                 "       content serve --root DIR [--port P]\n"
                 "The bundle key is the setting bundle.scramble_key (DUNGEON_BUNDLE_SCRAMBLE_KEY).\n");
    return 2;
}

// A whole decimal number from `min` to `max`; nothing otherwise.
bool ParseInt(const std::string& text, int min, int max, int& out) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end check refuses "80x",
    // while ec covers overflow and text without digits. With a range of 0 to 65535, "70000" parses
    // and is then refused by the range check. On failure `out` keeps its old value, here the
    // default.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || value < min || value > max)
        return false;
    out = value;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    std::string source = std::string(SOURCE_DIR) + "/data/content";
    std::string out, root, art;
    int version = 1, port = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // Options come in pairs, so a lone last word such as the one in "build --out" ends in the
        // usage text. They are not tied to a command: "build --port 80" is accepted and the port
        // ignored. A repeated option keeps its last value.
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg == "--source")
            source = value;
        else if (arg == "--art")
            art = value;
        else if (arg == "--out")
            out = value;
        else if (arg == "--root")
            root = value;
        else if (arg == "--version") {
            if (!ParseInt(value, 0, 1'000'000'000, version)) {
                std::fprintf(stderr, "content: --version takes a whole number, not \"%s\"\n", value.c_str());
                return 2;
            }
        } else if (arg == "--port") {
            if (!ParseInt(value, 0, 65535, port)) {
                std::fprintf(stderr, "content: --port takes a number from 0 to 65535, not \"%s\"\n", value.c_str());
                return 2;
            }
        } else
            return Usage();
    }

    if (command == "build") {
        if (out.empty()) return Usage();
        std::string error;
        auto bundles = content::ContentBuilder::ReadSources(source, &error);
        if (bundles && !art.empty()) {
            // The placeholder atlases (tools/atlas_gen) go in as bundles of their own.
            auto atlases = content::ContentBuilder::ReadAtlasSources(art, &error);
            // Dropping the bundles sends an atlas failure into the same error branch as a failed
            // source read; otherwise the build would go on without the art that was asked for.
            if (atlases)
                bundles->insert(bundles->end(), atlases->begin(), atlases->end());
            else
                bundles.reset();
        }
        // The order of the two tests matters: Build dereferences the bundles, so it may run only
        // when they were read.
        if (!bundles ||
            !content::ContentBuilder::Build(*bundles, out, version, App::BuildSettings::BundleScrambleKey(), &error)) {
            std::fprintf(stderr, "content: %s\n", error.c_str());
            return 1;
        }
        std::printf("content: %zu bundles in %s\n", bundles->size(),
                    content::ContentBuilder::VersionFolder(out, version).c_str());
        return 0;
    }
    if (command == "serve") {
        if (root.empty()) return Usage();
        // With an error_code, a folder that cannot be examined counts as missing instead of
        // throwing.
        std::error_code ec;
        if (!std::filesystem::is_directory(root, ec)) {
            std::fprintf(stderr, "content: --root: no such folder: %s\n", root.c_str());
            return 2;
        }
        content::ContentServer server(root);
        if (!server.Start(port)) {
            std::fprintf(stderr, "content: cannot listen on 127.0.0.1:%d\n", port);
            return 1;
        }
        // Installed after Start has succeeded; before this point Ctrl+C still ends the process in
        // the default way.
        std::signal(SIGINT, [](int) { g_stop = 1; });
        std::signal(SIGTERM, [](int) { g_stop = 1; });
        std::printf("content: serving %s at %s/{version}/EncryptedAndroid/ (set content.base_url to it)\n",
                    root.c_str(), server.BaseUrl().c_str());
        // Output to a pipe or file is buffered, so without the flush a script waiting for the
        // address would not see it while the loop runs.
        std::fflush(stdout);
        while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Reached within about 100 ms of a signal, as the loop sleeps between looks at the flag.
        server.Stop();
        return 0;
    }
    return Usage();
}
