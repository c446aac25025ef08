// The file browser's model on a real folder tree: what each filter lists, in which order, and how
// the selection and the folders move under arrows, Enter and Backspace.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>

#include "library/import/browser/FileBrowser.h"
#include "testkit/TempFolder.h"

namespace {

// Returns the names in row order, so one comparison checks both which entries are listed and how
// they are sorted.
std::vector<std::string> Names(const FileBrowser& browser) {
    std::vector<std::string> names;
    for (const FileEntry& entry : browser.GetEntries()) names.push_back(entry.name);
    return names;
}

class FileBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folders must exist before the files are written, because an ofstream does not create
        // the parent of "Albums/first.mp3" and would fail silently.
        std::filesystem::create_directories(root / "Albums" / "Live");
        std::filesystem::create_directories(root / "b-sides");
        std::filesystem::create_directories(root / ".cache");
        // The sizes of the listable files differ, so sorting by size has one right answer.
        // ".hidden.mp3" has an accepted extension, which leaves its leading dot as the reason to
        // skip it, and the upper-case extensions check that filters ignore case. Each temporary
        // stream closes at the end of its statement, so the sizes are final when a test starts.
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
    testkit::TempFolder root;
};

TEST_F(FileBrowserTest, FiltersListFoldersFirstThenTheirFilesAndNeverTheExcludedOrHidden) {
    FileBrowser browser(MakeImportDialogSettings());
    ASSERT_TRUE(browser.OpenFolder(root.Path()));
    EXPECT_EQ(browser.GetSettings().title, "Load File");
    EXPECT_EQ(browser.GetSettings().loadButton, "Load");
    EXPECT_EQ(browser.GetFilterIndex(), 1u);  // Audio: the filter with ".mp3"
    EXPECT_EQ(Names(browser), (std::vector<std::string>{"Albums", "b-sides", "Alpha.wav", "zebra.MP3"}));
    browser.SetFilter(0);
    EXPECT_EQ(Names(browser), (std::vector<std::string>{"Albums", "b-sides", "cover.png", "scan.JPG"}));
    browser.SetFilter(2);
    // Even the widest filter leaves out the .exe, .zip and .tmp files and both dot names.
    EXPECT_EQ(Names(browser), (std::vector<std::string>{"Albums", "b-sides", "Alpha.wav", "cover.png",
                                                        "notes.txt", "scan.JPG", "zebra.MP3"}));
    // Changing the sort rearranges the open list at once: the files go 300, 100, 50, 20, 10 bytes,
    // while the folders stay on top in name order.
    browser.SetSort(FileSort::Largest);
    EXPECT_EQ(Names(browser), (std::vector<std::string>{"Albums", "b-sides", "zebra.MP3", "Alpha.wav",
                                                        "cover.png", "notes.txt", "scan.JPG"}));
    EXPECT_EQ(browser.GetEntries()[2].size, 300u);
    EXPECT_TRUE(browser.GetEntries()[0].isFolder);
}

TEST_F(FileBrowserTest, KeysMoveTheSelectionEnterOpensOrPicksBackspaceGoesBackToTheFolderLeft) {
    FileBrowser browser(MakeImportDialogSettings());
    ASSERT_TRUE(browser.OpenFolder(root.Path()));
    // The selection is an optional row number, so this means no row at all. Row 0 would count as
    // selected.
    EXPECT_FALSE(browser.GetSelected());
    EXPECT_FALSE(browser.Activate());  // Enter with nothing selected does nothing
    browser.MoveSelection(-1);
    EXPECT_EQ(browser.GetSelected(), 3u);  // up from nothing: the last row
    // Rows run from 0 to 3, so 3 + 10 is held at 3 and does not wrap round to the top.
    browser.MoveSelection(10);
    EXPECT_EQ(browser.GetSelected(), 3u);  // stops at the end
    EXPECT_EQ(browser.Activate(), root / "zebra.MP3");

    // The same clamp at the other end: 3 - 100 becomes row 0, the Albums folder.
    browser.MoveSelection(-100);
    EXPECT_EQ(browser.GetSelected(), 0u);
    // Activate returns a path only for a picked file. Opening a folder gives the same empty result
    // as having nothing selected, so the caller tells them apart by the folder shown.
    EXPECT_FALSE(browser.Activate());  // a folder opens
    EXPECT_EQ(browser.GetFolder(), root / "Albums");
    EXPECT_EQ(Names(browser), (std::vector<std::string>{"Live", "first.mp3"}));
    EXPECT_FALSE(browser.GetSelected()) << "a double-click's second click must not pick in the folder it opened";
    // Down from no selection lands on the first row, the counterpart of up landing on the last.
    browser.MoveSelection(1);
    EXPECT_EQ(browser.GetSelected(), 0u);

    ASSERT_TRUE(browser.GoUp());
    EXPECT_EQ(browser.GetFolder(), root.Path());
    // An assertion that stops the test, because the next line dereferences the optional and an
    // empty one would be undefined behaviour.
    ASSERT_TRUE(browser.GetSelected());
    EXPECT_EQ(browser.GetEntries()[*browser.GetSelected()].name, "Albums");

    // The selection follows its row through a change of filter.
    browser.Select(2);  // Alpha.wav
    browser.SetFilter(2);
    EXPECT_EQ(browser.GetEntries()[*browser.GetSelected()].name, "Alpha.wav");
    // The image filter does not list Alpha.wav, so the selection is dropped. Keeping the bare row
    // number 2 would silently select cover.png.
    browser.SetFilter(0);
    EXPECT_FALSE(browser.GetSelected());
}

TEST_F(FileBrowserTest, NewestSortsTheFoldersTooAndEachFileHasItsKind) {
    const auto now = std::filesystem::file_time_type::clock::now();
    // Set after SetUp has written its files, since adding first.mp3 to Albums also changes that
    // folder's own time. The ages are 48, 1, 30 and 2 hours, all taken from one reading of the
    // clock.
    std::filesystem::last_write_time(root / "Albums", now - std::chrono::hours(48));
    std::filesystem::last_write_time(root / "b-sides", now - std::chrono::hours(1));
    std::filesystem::last_write_time(root / "zebra.MP3", now - std::chrono::hours(30));
    std::filesystem::last_write_time(root / "Alpha.wav", now - std::chrono::hours(2));
    FileBrowser browser(MakeImportDialogSettings());
    ASSERT_TRUE(browser.OpenFolder(root.Path()));
    browser.SetSort(FileSort::Newest);
    // Folders and files are sorted by age separately: Albums, 48 hours old, still stands above
    // Alpha.wav, which is 2 hours old.
    EXPECT_EQ(Names(browser), (std::vector<std::string>{"b-sides", "Albums", "Alpha.wav", "zebra.MP3"}));

    // The audio filter would hide the image and text files whose kinds are checked next.
    browser.SetFilter(2);
    std::map<std::string, FileKind> kinds;
    for (const FileEntry& entry : browser.GetEntries()) kinds[entry.name] = GetFileKind(entry);
    EXPECT_EQ(kinds, (std::map<std::string, FileKind>{{"Albums", FileKind::Folder},
                                                      {"b-sides", FileKind::Folder},
                                                      {"Alpha.wav", FileKind::Audio},
                                                      {"zebra.MP3", FileKind::Audio},
                                                      {"cover.png", FileKind::Image},
                                                      {"scan.JPG", FileKind::Image},
                                                      {"notes.txt", FileKind::Text}}));
    // These entries carry a name and no file on disk, so the kind of a non-folder comes from its
    // extension, with Other for one it does not know.
    EXPECT_EQ(GetFileKind({.name = "clip.mkv"}), FileKind::Video);
    EXPECT_EQ(GetFileKind({.name = "data.bin"}), FileKind::Other);
}

TEST_F(FileBrowserTest, ATypedPathOpensItsFolderOrSelectsItsFileAndAWrongOneIsTold) {
    FileBrowser browser(MakeImportDialogSettings());
    ASSERT_TRUE(browser.OpenFolder(root.Path()));
    // A relative path starts from the folder shown. The second argument is the home folder and
    // matters only for "~", so a useless one is passed here.
    ASSERT_TRUE(browser.OpenTypedPath("Albums/Live", "/nowhere"));  // from the folder shown
    EXPECT_EQ(browser.GetFolder(), root / "Albums" / "Live");
    // Surrounding spaces are trimmed, and a path to a file opens the file's parent folder and
    // selects its row.
    ASSERT_TRUE(browser.OpenTypedPath("  " + (root / "Albums" / "first.mp3").string() + " ", "/nowhere"));
    EXPECT_EQ(browser.GetFolder(), root / "Albums");
    ASSERT_TRUE(browser.GetSelected());
    EXPECT_EQ(browser.GetEntries()[*browser.GetSelected()].name, "first.mp3");
    ASSERT_TRUE(browser.OpenTypedPath("~/b-sides", root.Path()));  // ~ is the home folder
    EXPECT_EQ(browser.GetFolder(), root / "b-sides");
    ASSERT_TRUE(browser.OpenTypedPath("~", root.Path()));
    EXPECT_EQ(browser.GetFolder(), root.Path());

    // A blank path is an error too, not a request for the current folder. The step before left the
    // root open, so that is where both failures must stay.
    for (const std::string& wrong : {std::string("missing/folder"), std::string("   ")}) {
        EXPECT_FALSE(browser.OpenTypedPath(wrong, root.Path())) << wrong;
        EXPECT_FALSE(browser.GetError().empty());
        EXPECT_EQ(browser.GetFolder(), root.Path()) << "stays where it was";
    }
}

TEST_F(FileBrowserTest, AFolderThatCannotBeOpenedLeavesTheBrowserWhereItWas) {
    FileBrowser browser(MakeImportDialogSettings());
    ASSERT_TRUE(browser.OpenFolder(root.Path()));
    EXPECT_FALSE(browser.OpenFolder(root / "missing"));
    EXPECT_NE(browser.GetError().find("missing"), std::string::npos);
    EXPECT_EQ(browser.GetFolder(), root.Path());
    // The old rows survive the failed opening as well: two folders and two audio files.
    EXPECT_EQ(browser.GetEntries().size(), 4u);
    // An existing path is not enough: a file cannot be opened as a folder.
    EXPECT_FALSE(browser.OpenFolder(root / "zebra.MP3"));

    ASSERT_TRUE(browser.OpenFolder("/"));
    // The root of the file system has no parent, so going up reports false.
    EXPECT_FALSE(browser.GoUp());
}

// Units are steps of 1024 with one decimal, and plain bytes have none: 4300 / 1024 = 4.199 gives
// "4.2 KB", and 1'200'000'000 / 1024³ = 1.118 gives "1.1 GB". Steps of 1000 would give 4.3 and
// 1.2.
TEST(FileSizeTest, BytesReadAsTheBrowserShowsThem) {
    EXPECT_EQ(FormatFileSize(812), "812 B");
    EXPECT_EQ(FormatFileSize(4300), "4.2 KB");
    EXPECT_EQ(FormatFileSize(3'880'000), "3.7 MB");
    EXPECT_EQ(FormatFileSize(1'200'000'000), "1.1 GB");
}

}  // namespace
