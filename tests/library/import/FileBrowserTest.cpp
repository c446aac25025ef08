// The file browser's model on a real folder tree: what each filter lists, in which order, and how
// the selection and the folders move under arrows, Enter and Backspace.
#include <gtest/gtest.h>

#include <fstream>

#include "library/import/browser/FileBrowser.h"
#include "testkit/TempFolder.h"

namespace {

// Runs the browser model against real files and compares what it lists, selects and opens. The
// fixture writes the same small tree for each of its tests, which then open its root with the
// import dialog's settings and drive the browser by calls alone. Names() reduces the entries to
// their names, so one comparison covers both content and order. Filter, sort, folder and selection
// all live in the browser object, so the steps inside a test build on each other.
std::vector<std::string> Names(const FileBrowser& browser) {
    std::vector<std::string> names;
    for (const FileEntry& entry : browser.GetEntries()) names.push_back(entry.name);
    return names;
}

class FileBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folders must exist before the files are written: std::ofstream creates no
        // directories, so Albums/first.mp3 would silently be missing.
        std::filesystem::create_directories(root / "Albums" / "Live");
        std::filesystem::create_directories(root / "b-sides");
        std::filesystem::create_directories(root / ".cache");
        // The sizes of the listable files all differ, which gives the sort by size one right
        // answer. The mixed-case extensions test matching, and the last five names must stay out
        // of the root's listing.
        for (const auto& [name, bytes] : std::vector<std::pair<std::string, size_t>>{{"zebra.MP3", 300},
                                                                                     {"Alpha.wav", 100},
                                                                                     {"cover.png", 50},
                                                                                     {"scan.JPG", 10},
                                                                                     {"notes.txt", 20},
                                                                                     {"setup.exe", 5},
                                                                                     {"pack.zip", 5},
                                                                                     {"~lock.tmp", 5},
                                                                                     {".hidden.mp3", 5},
                                                                                     {"Albums/first.mp3", 7}})
            std::ofstream(root / name) << std::string(bytes, 'x');
    }
    // GoogleTest builds a new fixture object for each test, so each one works in its own folder.
    testkit::TempFolder root;
};

TEST_F(FileBrowserTest, FiltersListFoldersFirstThenTheirFilesAndNeverTheExcludedOrHidden) {
    FileBrowser browser(MakeImportDialogSettings());
    ASSERT_TRUE(browser.OpenFolder(root.Path()));
    EXPECT_EQ(browser.GetSettings().title, "Load File");
    EXPECT_EQ(browser.GetSettings().loadButton, "Load");
    EXPECT_EQ(browser.GetFilterIndex(), 1u);  // Audio: the filter with ".mp3"
    // zebra.MP3 passes a filter that holds ".mp3", so extensions match without regard to case.
    EXPECT_EQ(Names(browser), (std::vector<std::string>{"Albums", "b-sides", "Alpha.wav", "zebra.MP3"}));
    browser.SetFilter(0);
    EXPECT_EQ(Names(browser), (std::vector<std::string>{"Albums", "b-sides", "cover.png", "scan.JPG"}));
    // Even the widest filter leaves out setup.exe, pack.zip, ~lock.tmp and the names that begin
    // with a dot.
    browser.SetFilter(2);
    EXPECT_EQ(Names(browser), (std::vector<std::string>{"Albums", "b-sides", "Alpha.wav", "cover.png",
                                                        "notes.txt", "scan.JPG", "zebra.MP3"}));
    // Only the files are reordered, by falling size 300, 100, 50, 20, 10; the folders stay in
    // front.
    browser.SetSort(FileSort::Largest);
    EXPECT_EQ(Names(browser), (std::vector<std::string>{"Albums", "b-sides", "zebra.MP3", "Alpha.wav",
                                                        "cover.png", "notes.txt", "scan.JPG"}));
    EXPECT_EQ(browser.GetEntries()[2].size, 300u);
    EXPECT_TRUE(browser.GetEntries()[0].isFolder);
}

TEST_F(FileBrowserTest, KeysMoveTheSelectionEnterOpensOrPicksBackspaceGoesBackToTheFolderLeft) {
    FileBrowser browser(MakeImportDialogSettings());
    ASSERT_TRUE(browser.OpenFolder(root.Path()));
    EXPECT_FALSE(browser.GetSelected());
    EXPECT_FALSE(browser.Activate());  // Enter with nothing selected does nothing
    browser.MoveSelection(-1);
    EXPECT_EQ(browser.GetSelected(), 3u);  // up from nothing: the last row
    browser.MoveSelection(10);
    EXPECT_EQ(browser.GetSelected(), 3u);  // stops at the end
    EXPECT_EQ(browser.Activate(), root / "zebra.MP3");

    // A large step stops at row 0, which is the Albums folder.
    browser.MoveSelection(-100);
    EXPECT_EQ(browser.GetSelected(), 0u);
    EXPECT_FALSE(browser.Activate());  // a folder opens
    EXPECT_EQ(browser.GetFolder(), root / "Albums");
    EXPECT_EQ(Names(browser), (std::vector<std::string>{"Live", "first.mp3"}));
    // A folder entered with Enter starts on its first row, unlike the first OpenFolder above,
    // which left nothing selected.
    EXPECT_EQ(browser.GetSelected(), 0u);

    ASSERT_TRUE(browser.GoUp());
    EXPECT_EQ(browser.GetFolder(), root.Path());
    // Must hold before the next line, which dereferences the optional.
    ASSERT_TRUE(browser.GetSelected());
    EXPECT_EQ(browser.GetEntries()[*browser.GetSelected()].name, "Albums");

    // The selection follows its row through a change of filter.
    browser.Select(2);  // Alpha.wav
    browser.SetFilter(2);
    EXPECT_EQ(browser.GetEntries()[*browser.GetSelected()].name, "Alpha.wav");
    // The image filter hides Alpha.wav. Row 2 is now cover.png, so keeping the bare index would
    // have moved the selection to another file; it is cleared instead.
    browser.SetFilter(0);
    EXPECT_FALSE(browser.GetSelected());
}

TEST_F(FileBrowserTest, AFolderThatCannotBeOpenedLeavesTheBrowserWhereItWas) {
    FileBrowser browser(MakeImportDialogSettings());
    ASSERT_TRUE(browser.OpenFolder(root.Path()));
    EXPECT_FALSE(browser.OpenFolder(root / "missing"));
    EXPECT_NE(browser.GetError().find("missing"), std::string::npos);
    EXPECT_EQ(browser.GetFolder(), root.Path());
    // Still the four rows of the Audio filter: a failed open does not empty the list.
    EXPECT_EQ(browser.GetEntries().size(), 4u);
    EXPECT_FALSE(browser.OpenFolder(root / "zebra.MP3"));

    // The filesystem root has no parent, so GoUp reports false.
    ASSERT_TRUE(browser.OpenFolder("/"));
    EXPECT_FALSE(browser.GoUp());
}

// Units step by 1024 and show one decimal from KB up: 4300 / 1024 is 4.199, shown as 4.2, and
// 1,200,000,000 / 1024^3 is 1.118, shown as 1.1.
TEST(FileSizeTest, BytesReadAsTheBrowserShowsThem) {
    EXPECT_EQ(FormatFileSize(812), "812 B");
    EXPECT_EQ(FormatFileSize(4300), "4.2 KB");
    EXPECT_EQ(FormatFileSize(3'880'000), "3.7 MB");
    EXPECT_EQ(FormatFileSize(1'200'000'000), "1.1 GB");
}

}  // namespace
