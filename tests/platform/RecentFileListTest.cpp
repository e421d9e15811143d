/*
 * Tests the list of recently opened files and how its entries are shown in a menu. The list keeps
 * the newest path first, moves a path opened again to the front and drops the oldest past its
 * capacity. AbbreviateName shortens a path to a given length, keeping the file name and as many of
 * the last folders as fit.
 */
#include <gtest/gtest.h>

#include <string>

#include "RecentFileList.h"

namespace {

TEST(RecentFileListTest, KeepsTheNewestFirstAndDropsTheOldest) {
    // At most 4 entries, each shown in at most 30 characters.
    CRecentFileList list("Recent File List", "File%d", 4, 30);
    for (const char* path : {"/a", "/b", "/c", "/d", "/e"}) {
        list.Add(path);
    }
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list[0], "/e");
    EXPECT_EQ(list[3], "/b");
    list.Add("/c");  // opened again: moves to the front, no duplicate
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list[0], "/c");
    EXPECT_EQ(list[1], "/e");
    // Entry names count from 1 while indexes count from 0.
    EXPECT_EQ(list.EntryName(0), "File1");
    EXPECT_EQ(list.EntryName(3), "File4");
}

TEST(RecentFileListTest, AbbreviatesLongPathsForTheMenu) {
    const struct {
        std::string path;
        std::string shown;
    } cases[] = {
        {"/home/lab/run3.txt", "/home/lab/run3.txt"},
        {"/home/lab/measure/2024/run3.txt", "/.../lab/measure/2024/run3.txt"},
        {"/home/someone/measurements/2024/march/run3.txt", "/.../2024/march/run3.txt"},
        {"/home/lab/a-very-long-folder-name-here/run3.txt", "/.../run3.txt"},
        {"/home/lab/a-file-name-far-longer-than-thirty.txt",
         "a-file-name-far-longer-than-thirty.txt"},
        {"/12345678901234567890123456789", "/12345678901234567890123456789"},
        {"/123456789012345678901234567890", "123456789012345678901234567890"},
    };
    // "/home/lab/measure/2024/run3.txt" is 31 characters, so the leading folder gives way to
    // "/.../", which leaves exactly 30; when even "/.../" and the name do not fit, only the file
    // name is shown.
    for (const auto& c : cases) {
        const std::string shown = AbbreviateName(c.path, 30);
        EXPECT_EQ(shown, c.shown) << c.path;
    }
}

TEST(RecentFileListTest, MenuTextNumbersTheEntryAndKeepsAmpersands) {
    CRecentFileList list("Recent File List", "File%d", 4, 30);
    list.Add("/lab/R&D/run.txt");
    list.Add("/work/here/run 2.txt");
    // A file in the given current folder is shown by name only; other paths are shown in full with
    // "&" doubled, so the menu shows it as a plain character, and each entry starts with its
    // number as the "&" shortcut.
    EXPECT_EQ(list.MenuText(0, "/work/here"), "&1 run 2.txt");
    EXPECT_EQ(list.MenuText(1, "/work/here"), "&2 /lab/R&&D/run.txt");
    EXPECT_EQ(list.MenuText(1, "/"), "&2 /lab/R&&D/run.txt");
}

}  // namespace
