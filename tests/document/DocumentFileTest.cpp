/*
 * Tests how CKestoDoc opens and saves data files on a real file system. Each test gets a fresh
 * folder from mkdtemp and a message box handler that records every text, checks that it is an
 * exclamation box and answers IDOK. A test can therefore demand exactly which messages a call
 * raised; TearDown restores the previous handler and deletes the folder. FillWithRun gives
 * documents a known state, so a failed open or save can be checked against a twin filled the same
 * way. The size-limit and kill tests fork children, so those limits and kills stay out of the test
 * process.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "KestoDoc.h"
#include "MessageBox.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Splits on CR LF only; text after the last CR LF is not returned but flagged as a failure, so
// callers also check that the file ends with a line end.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "the last line does not end with CR LF";
    return lines;
}

class DocumentFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/kesto-file-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        previous = SetMessageBoxHandler([this](const std::string& text, unsigned type) {
            messages.push_back(text);
            EXPECT_EQ(type, MB_ICONEXCLAMATION);
            return IDOK;
        });
    }
    void TearDown() override {
        SetMessageBoxHandler(previous);
        std::filesystem::remove_all(folder);
    }

    std::set<std::string> FolderEntries() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    // A document that holds a short run of its own, under an earlier name.
    static void FillWithRun(CKestoDoc& doc) {
        doc.OnNewDocument();
        doc.m_voltage.count = 4;
        // All kMaxPoints elements are filled although the count is 4, so a test can see whether an
        // open touches elements beyond the new count; x[2] stays 1.0.
        for (int i = 0; i < kMaxPoints; ++i) {
            doc.m_voltage.x[i] = i * 0.5;
            doc.m_voltage.y[i] = -i;
        }
        doc.m_coefficientA = 7.0;
        doc.m_columnLabel = "old label";
        doc.SetPathName("/lab/earlier.txt");
    }

    // Every element, also those beyond the count.
    static bool SameSeries(const DataSeries& a, const DataSeries& b) {
        // memcmp compares the whole fixed arrays bit for bit, so values beyond the count and the
        // sign of zero count too.
        return a.count == b.count && std::memcmp(a.x, b.x, sizeof a.x) == 0 &&
               std::memcmp(a.y, b.y, sizeof a.y) == 0;
    }

    static void ExpectSameContents(const CKestoDoc& doc, const CKestoDoc& before) {
        EXPECT_TRUE(SameSeries(doc.m_voltage, before.m_voltage));
        EXPECT_TRUE(SameSeries(doc.m_spectrum, before.m_spectrum));
        EXPECT_EQ(doc.m_coefficientA, before.m_coefficientA);
        EXPECT_EQ(doc.m_coefficientB, before.m_coefficientB);
        EXPECT_EQ(doc.m_columnLabel, before.m_columnLabel);
        EXPECT_EQ(doc.GetPathName(), before.GetPathName());
        EXPECT_EQ(doc.GetTitle(), before.GetTitle());
    }

    std::string folder;
    std::vector<std::string> messages;
    MessageBoxHandler previous;
};

TEST_F(DocumentFileTest, SavesTheDemonstrationSeriesAsTheFormatSays) {
    CKestoDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    const std::string path = folder + "/demo.txt";
    // After OnNewDocument the voltage series has 101 points from -2 to 3 in steps of 0.05 with y
    // equal to x, so the file holds five heading lines and 106 lines in all.
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(doc.GetPathName(), "");

    const std::vector<std::string> lines = Lines(ReadFile(path));
    ASSERT_EQ(lines.size(), 106u);
    EXPECT_EQ(lines[0], "101");
    EXPECT_EQ(lines[1], "1");
    EXPECT_EQ(lines[2], "0");
    EXPECT_EQ(lines[3], "Time\t");
    EXPECT_EQ(lines[4], "s\t");
    EXPECT_EQ(lines[5], "-2\t-2");
    EXPECT_EQ(lines[6], "-1.95\t-1.95");
    EXPECT_EQ(lines[8], "-1.85\t-1.85");
    // Element 45 holds point 40, nominally 0; it is written as a residue of order 1e-15 rather
    // than as 0.
    EXPECT_EQ(lines[45], "1.20737e-015\t1.20737e-015");
    EXPECT_EQ(lines[105], "3\t3");
}

TEST_F(DocumentFileTest, OpenTakesTheSeriesCoefficientsAndLabelOnly) {
    const std::string path = folder + "/run.txt";
    WriteFile(path, "2\r\n0.5\r\n-3\r\nTime\tstrain gauge\r\ns\tstrain gauge\r\n1\t2\r\n3\t4\r\n");
    CKestoDoc doc;
    FillWithRun(doc);
    doc.m_spectrum.y[0] = 42.0;
    doc.m_numPoints = 4000;
    doc.m_frequency = 500.0;
    doc.m_inputVoltage = 6.0;
    doc.m_showWarning = false;

    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(doc.m_voltage.count, 2);
    EXPECT_EQ(doc.m_voltage.x[1], 3.0);
    EXPECT_EQ(doc.m_voltage.y[1], 4.0);
    EXPECT_EQ(doc.m_voltage.x[2], 1.0);  // beyond the count: as before, not part of the series
    EXPECT_EQ(doc.m_coefficientA, 0.5);
    EXPECT_EQ(doc.m_coefficientB, -3.0);
    EXPECT_EQ(doc.m_columnLabel, "strain gauge");
    // An open replaces only the voltage points up to the new count, the coefficients and the
    // label; the spectrum, with its count of 101 from OnNewDocument, and the other settings stay.
    EXPECT_EQ(doc.m_spectrum.y[0], 42.0);
    EXPECT_EQ(doc.m_spectrum.count, 101);
    EXPECT_EQ(doc.m_numPoints, 4000);
    EXPECT_EQ(doc.m_frequency, 500.0);
    EXPECT_EQ(doc.m_inputVoltage, 6.0);
    EXPECT_FALSE(doc.m_showWarning);
}

TEST_F(DocumentFileTest, SavedFilesOpenWithTheSameLabelAndPoints) {
    for (const std::string label : {"", "Volts", "strain gauge 3"}) {
        CKestoDoc saved;
        FillWithRun(saved);
        saved.m_columnLabel = label;
        const std::string path = folder + "/round.txt";
        ASSERT_TRUE(saved.OnSaveDocument(path));
        CKestoDoc opened;
        ASSERT_TRUE(opened.OnOpenDocument(path));
        EXPECT_EQ(opened.m_columnLabel, label);
        EXPECT_EQ(opened.m_coefficientA, 7.0);
        ASSERT_EQ(opened.m_voltage.count, 4);
        // The values i × 0.5 and -i need few digits, so they survive the six-digit text exactly.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(opened.m_voltage.x[i], saved.m_voltage.x[i]);
            EXPECT_EQ(opened.m_voltage.y[i], saved.m_voltage.y[i]);
        }
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(DocumentFileTest, RefusedFileLeavesTheDocumentAsItWas) {
    const struct {
        std::string name;
        std::string text;
        std::string message;  // after the path
    } cases[] = {
        {"short.txt", "3\r\n1\r\n0\r\nTime\tV\r\ns\tV\r\n1\t2\r\n3\t4\r\n",
         " is not a readable data file: line 8: the file ends after 2 of its 3 points."},
        {"count.txt", "20000\r\n",
         " is not a readable data file: line 1: the point count 20000 "
         "is not between 0 and 10000."},
        {"empty.txt", "", " is not a readable data file: line 1: the file holds no point count."},
        {"missing.txt", "", " was not found."},
    };
    for (const auto& c : cases) {
        const std::string path = folder + "/" + c.name;
        // missing.txt is never written, which gives the not-found message instead of a parse
        // refusal.
        if (c.name != "missing.txt") {
            WriteFile(path, c.text);
        }
        CKestoDoc doc;
        FillWithRun(doc);
        CKestoDoc before;
        FillWithRun(before);
        messages.clear();
        EXPECT_FALSE(doc.OnOpenDocument(path));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], path + c.message);
        // The document, path name and title included, must equal a twin that took no open.
        ExpectSameContents(doc, before);
    }
}

// Only what the points need is read: an endless device is refused at once, a file with many
// lines beyond its points is read, and a file whose points lie deeper than the limit is refused.
TEST_F(DocumentFileTest, LargeOrEndlessFilesAreReadOnlyAsFarAsNeeded) {
    CKestoDoc doc;
    // /dev/zero gives NUL bytes without end; the count item is shown as its first 20 characters,
    // each NUL as ?, followed by an ellipsis.
    EXPECT_FALSE(doc.OnOpenDocument("/dev/zero"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "/dev/zero is not a readable data file: line 1: the point count is "
              "\"????????????????????...\", not a whole number.");

    const std::string header = "2\n1\n0\nTime\tV\ns\tV\n";
    // 3 << 20 is 3 MiB and 17 << 20 is 17 MiB: any number of lines after the points goes unread,
    // blanks before them are read within 16 MB, and points lying beyond that are refused.
    const struct {
        std::string padding;  // between the header and the points
        std::string after;    // after the points
        bool taken;
    } cases[] = {
        {"", std::string(3 << 20, '\n'), true},
        {std::string(3 << 20, ' '), "", true},
        {std::string(17 << 20, ' '), "", false},
    };
    for (const auto& c : cases) {
        const std::string path = folder + "/large.txt";
        WriteFile(path, header + c.padding + "1 2\n3 4\n" + c.after);
        messages.clear();
        EXPECT_EQ(doc.OnOpenDocument(path), c.taken);
        if (c.taken) {
            EXPECT_EQ(doc.m_voltage.count, 2);
            EXPECT_EQ(doc.m_voltage.y[1], 4.0);
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], path +
                                       " is not a readable data file: its points do not end "
                                       "within the first 16 MB.");
        }
    }
}

TEST_F(DocumentFileTest, FailedSaveReportsTheCauseAndKeepsNameAndTarget) {
    std::filesystem::create_directory(folder + "/sub");
    const std::string pipe = folder + "/pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        std::string path;
        std::string cause;
    } cases[] = {
        {"/dev/full", "the disk is full"},
        {folder + "/missing/run.txt", "the folder does not exist"},
        {folder + "/sub", "it is a folder"},
        {folder + "/sub/", "it is a folder"},
        {pipe, "no device or reader is attached to it"},
    };
    for (const auto& c : cases) {
        CKestoDoc doc;
        FillWithRun(doc);
        messages.clear();
        EXPECT_FALSE(doc.OnSaveDocument(c.path));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], c.path + " could not be saved: " + c.cause + ".");
        EXPECT_EQ(doc.GetPathName(), "/lab/earlier.txt");
        EXPECT_EQ(doc.GetTitle(), "earlier.txt");
    }
    // The failed saves must leave every target as it was and no other file in the folder.
    struct stat info {};
    ASSERT_EQ(::stat("/dev/full", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    ASSERT_EQ(::lstat(pipe.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/sub"));
    EXPECT_TRUE(std::filesystem::is_empty(folder + "/sub"));
    EXPECT_EQ(FolderEntries(), (std::set<std::string>{"pipe", "sub"}));
}

// The size limit cuts the write off in the middle, as a full disk would.
TEST_F(DocumentFileTest, SaveCutOffInTheMiddleLeavesTheOldFile) {
    const std::string path = folder + "/run.txt";
    WriteFile(path, "old contents");
    // Only the child takes the size limit. SIGXFSZ is ignored so that passing the limit makes the
    // write fail instead of killing the child.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64 << 10, 64 << 10};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        CKestoDoc doc;
        FillWithRun(doc);
        doc.m_voltage.count = kMaxPoints;
        const bool saved = doc.OnSaveDocument(path);
        const bool reported =
            messages.size() == 1 &&
            messages[0] == path +
                               " could not be saved: the file would exceed the largest "
                               "size allowed.";
        ::_exit(saved ? 1 : reported ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save claimed success, 2: wrong message";
    // The old text is untouched and nothing else is left, so the save never replaced the file with
    // partial text.
    EXPECT_EQ(ReadFile(path), "old contents");
    EXPECT_EQ(FolderEntries(), (std::set<std::string>{"run.txt"}));
}

// A save killed at any moment leaves the file as it was or as it was to become; the temporary file
// of a killed save never stays beyond the next save.
TEST_F(DocumentFileTest, SavesKilledAtRandomMomentsNeverLeaveAHalfFile) {
    const std::string path = folder + "/run.txt";
    CKestoDoc first;
    FillWithRun(first);
    first.m_voltage.count = kMaxPoints;
    CKestoDoc second;
    FillWithRun(second);
    second.m_voltage.count = kMaxPoints;
    // One changed value in the last point makes the two texts differ near their end, so a file
    // written only part way would match neither.
    second.m_voltage.y[kMaxPoints - 1] = 12345.0;
    ASSERT_TRUE(first.OnSaveDocument(path));
    const std::string firstText = ReadFile(path);
    ASSERT_TRUE(second.OnSaveDocument(path));
    const std::string secondText = ReadFile(path);
    ASSERT_NE(firstText, secondText);

    std::mt19937 random(20261212);
    // The fixed seed makes the kill moments, 0 to 12 ms after the fork, repeat from run to run.
    std::uniform_int_distribution<int> moment(0, 12000);
    for (int kill = 0; kill < 100; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                (i % 2 == 0 ? first : second).OnSaveDocument(path);
            }
        }
        ::usleep(static_cast<useconds_t>(moment(random)));
        ::kill(child, SIGKILL);
        ASSERT_EQ(::waitpid(child, nullptr, 0), child);
        const std::string text = ReadFile(path);
        // A mix of the two texts or a truncated one would mean the file was rewritten in place
        // rather than replaced whole.
        ASSERT_TRUE(text == firstText || text == secondText) << "after kill " << kill;
    }
    // A last completed save must remove any scratch file that a killed save left behind.
    ASSERT_TRUE(first.OnSaveDocument(path));
    EXPECT_EQ(FolderEntries(), (std::set<std::string>{"run.txt"}));
}

TEST_F(DocumentFileTest, SaveReplacesTheFileALinkLeadsToAndKeepsItsMode) {
    const std::string real = folder + "/real.txt";
    const std::string link = folder + "/link.txt";
    const std::string dangling = folder + "/dangling.txt";
    WriteFile(real, "old contents");
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    ASSERT_EQ(::symlink("real.txt", link.c_str()), 0);
    ASSERT_EQ(::symlink("new.txt", dangling.c_str()), 0);

    CKestoDoc doc;
    FillWithRun(doc);
    // Saving through link must write into real.txt and keep link.txt a link; saving through
    // dangling must create new.txt where that link points.
    ASSERT_TRUE(doc.OnSaveDocument(link));
    ASSERT_TRUE(doc.OnSaveDocument(dangling));
    EXPECT_TRUE(messages.empty());

    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(std::filesystem::is_symlink(dangling));
    EXPECT_EQ(ReadFile(real).substr(0, 3), "4\r\n");
    EXPECT_EQ(ReadFile(folder + "/new.txt"), ReadFile(real));
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    // The new file takes over the 0640 mode that the replaced file had.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(FolderEntries(),
              (std::set<std::string>{"real.txt", "link.txt", "dangling.txt", "new.txt"}));
}

TEST_F(DocumentFileTest, ScratchFileGoesToTheCurrentFolder) {
    const auto previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    CKestoDoc doc;
    FillWithRun(doc);
    const bool saved = doc.OnSaveDocument("Erase.ME");
    std::filesystem::create_directory("sub");
    std::filesystem::current_path(folder + "/sub");
    std::filesystem::create_directory("Erase.ME");
    const bool savedOverFolder = doc.OnSaveDocument("Erase.ME");
    // The current folder is restored before any check, since an ASSERT returning early would leave
    // it inside the folder TearDown removes.
    std::filesystem::current_path(previousFolder);

    EXPECT_TRUE(saved);
    // Nine lines: five heading lines and the four points of the run.
    EXPECT_EQ(Lines(ReadFile(folder + "/Erase.ME")).size(), 9u);
    EXPECT_FALSE(savedOverFolder);
    ASSERT_EQ(messages.size(), 1u);
    // The message quotes the path as given, without resolving it against the current folder.
    EXPECT_EQ(messages[0], "Erase.ME could not be saved: it is a folder.");
    EXPECT_EQ(doc.GetPathName(), "/lab/earlier.txt");
}

}  // namespace
