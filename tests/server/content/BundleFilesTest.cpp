/*
 * Checks how bundle names become files in the storage folder, and that names which could leave the
 * folder or hit the app's own files are turned down. RefusalOf gives a reason, empty for an
 * acceptable name, while PathOf gives no path for a refused name and logs it.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "platform/StoragePaths.h"
#include "server/content/BundleFiles.h"

using App::BundleFiles;

TEST(BundleFiles, ASlashBecomesThreeUnderscoresInTheFileName) {
    EXPECT_EQ(BundleFiles::FileNameOf("sprites/icons/a"), "sprites___icons___a");
    TempDir dir;
    platform::StoragePaths::SetPersistentDataPath(dir.Path());
    EXPECT_EQ(*BundleFiles::PathOf("sprites/icons"), dir / "sprites___icons");
    EXPECT_EQ(BundleFiles::CrcListPath(), dir / "CRCList");
    // The storage path is shared by the whole process, so it is emptied again for the tests that
    // follow.
    platform::StoragePaths::SetPersistentDataPath({});
}

TEST(BundleFiles, NamesThatWouldLeaveTheFolderOrHitTheAppsFilesAreRefused) {
    // Dots are refused by position, not as such: in "a..b" they are part of a longer segment, so
    // it is no step to the parent folder.
    const char* accepted[] = {"scenes", "sprites/02_assetbundle_icons", "a.b-c_d", "x___y", "a..b"};
    for (const char* name : accepted) EXPECT_EQ(BundleFiles::RefusalOf(name), "") << name;

    const std::string longName(256, 'a');
    // The explicit length keeps the zero byte. Built from the literal alone, the string would end
    // after "a".
    const std::string withNul("a\0b", 3);
    const std::string refused[] = {"",
                                   "/etc/passwd",
                                   "../x",
                                   "a/../../b",
                                   "a/./b",
                                   "a//b",
                                   "a/",
                                   "..",
                                   "a\\b",
                                   "a\rb",
                                   withNul,
                                   ".hidden",
                                   longName,
                                   "CRCList",
                                   "crclist",
                                   "preferences.dat",
                                   "preferences.dat.journal",
                                   "InterruptData",
                                   "f03bde11d261f185cbacfa32c1c6538c"};
    for (const auto& name : refused) {
        EXPECT_NE(BundleFiles::RefusalOf(name), "") << name;
        // Made anew for each name, so the log line must come from this very call.
        LogCapture log;
        EXPECT_FALSE(BundleFiles::PathOf(name)) << name;
        EXPECT_TRUE(log.Contains("refused the bundle name")) << name;
    }
}
