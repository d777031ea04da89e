#include <gtest/gtest.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/zip/ZipLibrary.h"

using platform::ZipLibrary;

namespace {

bool Mapped(std::string_view name) {
    struct Search {
        std::string_view name;
        bool found = false;
    } search{name};
    ::dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            if (info->dlpi_name && std::string_view(info->dlpi_name).find(s->name) != std::string_view::npos)
                s->found = true;
            return 0;
        },
        &search);
    return search.found;
}

// Whether libzip was mapped when the test program started, before any test could open it.
const bool kMappedAtStart = Mapped("libzip.so");

// A stored archive holding "a/hello.txt" = "hello".
std::vector<uint8_t> HelloArchive() {
    const std::string hex =
        "504b03041400000000000000215086a6103605000000050000000b000000612f68656c6c6f2e74787468656c6c6f504b0102"
        "14031400000000000000215086a6103605000000050000000b0000000000000000000000800100000000612f68656c6c6f2e"
        "747874504b05060000000001000100390000002e0000000000";
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

} // namespace

// The platform layer does not link libzip: the client's launch must not map it (and the libraries
// it brings) before a bundle is read.
TEST(ZipLibrary, IsMappedOnlyOnFirstUse) {
    EXPECT_FALSE(kMappedAtStart);
    ASSERT_NE(ZipLibrary::Get(), nullptr);
    EXPECT_TRUE(Mapped("libzip.so"));
    EXPECT_EQ(ZipLibrary::Get(), ZipLibrary::Get());
}

// Every entry point is the library's own: an archive read through them gives its entry back.
TEST(ZipLibrary, ReadsAnArchiveThroughItsEntryPoints) {
    const ZipLibrary* z = ZipLibrary::Get();
    ASSERT_NE(z, nullptr);
    const auto bytes = HelloArchive();
    zip_error_t error;
    z->error_init(&error);
    zip_source_t* source = z->source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    ASSERT_NE(source, nullptr);
    zip_t* zip = z->open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    ASSERT_NE(zip, nullptr) << z->error_strerror(&error);
    z->error_fini(&error);
    ASSERT_EQ(z->get_num_entries(zip, 0), 1);
    EXPECT_STREQ(z->get_name(zip, 0, ZIP_FL_ENC_RAW), "a/hello.txt");
    zip_stat_t st;
    z->stat_init(&st);
    ASSERT_EQ(z->stat_index(zip, 0, 0, &st), 0);
    EXPECT_EQ(st.size, 5u);
    zip_file_t* file = z->fopen_index(zip, 0, 0);
    ASSERT_NE(file, nullptr) << z->strerror(zip);
    char text[8] = {};
    EXPECT_EQ(z->fread(file, text, sizeof text), 5) << z->file_strerror(file);
    EXPECT_STREQ(text, "hello");
    EXPECT_EQ(z->fclose(file), 0);
    z->discard(zip);
}

// Bytes that are no archive are refused with the library's reason, and the source stays the caller's.
TEST(ZipLibrary, RefusesBytesThatAreNoArchive) {
    const ZipLibrary* z = ZipLibrary::Get();
    ASSERT_NE(z, nullptr);
    const std::string junk = "this is not a zip archive at all";
    zip_error_t error;
    z->error_init(&error);
    zip_source_t* source = z->source_buffer_create(junk.data(), junk.size(), 0, &error);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(z->open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error), nullptr);
    EXPECT_STRNE(z->error_strerror(&error), "");
    z->error_fini(&error);
    z->source_free(source);
}
