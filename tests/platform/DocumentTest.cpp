/*
 * Tests the document's open, title and path behaviour. The fixture makes a scratch folder and
 * replaces the message box handler with one that records each message and its type, so failures
 * can be checked without a dialog. TearDown puts the earlier handler back and deletes the folder.
 * The cases check the message for each reason a file cannot be opened, and that a readable file
 * opens with no message.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Document.h"
#include "MessageBox.h"

namespace {

class DocumentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/kesto-doc-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        // The replacement handler records each text and type and answers IDOK as if the user had
        // confirmed.
        previous = SetMessageBoxHandler([this](const std::string& text, unsigned type) {
            messages.push_back(text);
            types.push_back(type);
            return IDOK;
        });
    }
    void TearDown() override {
        // Restoring the earlier handler keeps later tests from writing into this fixture's
        // vectors.
        SetMessageBoxHandler(previous);
        std::filesystem::remove_all(folder);
    }

    std::string folder;
    std::vector<std::string> messages;
    std::vector<unsigned> types;
    MessageBoxHandler previous;
};

TEST_F(DocumentTest, OpenReportsWhyAFileCannotBeRead) {
    std::filesystem::create_directory(folder + "/sub");
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {folder + "/missing.txt", folder + "/missing.txt was not found."},
        {folder + "/nofolder/x.txt", folder + "/nofolder/x.txt contains an invalid path."},
        {folder + "/sub", "Access to " + folder + "/sub was denied."},
    };
    // A missing file, a missing folder on the path and a folder instead of a file each give their
    // own message, shown with the exclamation icon.
    for (const auto& c : cases) {
        CDocument document;
        messages.clear();
        EXPECT_FALSE(document.OnOpenDocument(c.path));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], c.message);
        EXPECT_EQ(types[0], MB_ICONEXCLAMATION);
    }
    // An error with no specific message of its own falls back to the general text.
    EXPECT_EQ(OpenFailureMessage(EIO, "x"), "Failed to open document.");
}

TEST_F(DocumentTest, OpenOfAReadableFileSucceedsQuietly) {
    const std::string path = folder + "/data.txt";
    std::ofstream(path) << "1\n";
    CDocument document;
    // The flag is set first so that the successful open can be seen to clear it.
    document.SetModifiedFlag();
    EXPECT_TRUE(document.OnOpenDocument(path));
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(messages.empty());
}

TEST_F(DocumentTest, PathNameSetsTheTitleToTheFileName) {
    CDocument document;
    document.SetPathName("/home/lab/run 3.txt");
    EXPECT_EQ(document.GetTitle(), "run 3.txt");
    EXPECT_EQ(document.GetPathName(), "/home/lab/run 3.txt");
    document.SetPathName("plain");
    EXPECT_EQ(document.GetTitle(), "plain");
    // A new document forgets the path.
    document.OnNewDocument();
    EXPECT_EQ(document.GetPathName(), "");
}

}  // namespace
