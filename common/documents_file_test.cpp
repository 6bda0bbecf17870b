#include "common/documents_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "addenda/documents_test_support.h"
#include "common/host_file.h"
#include "platform/dos.h"

namespace {

using namespace documents_tests;

struct DocumentsFile : DocumentsFixture {
    const char* path = "C:\\DOCS\\AA-1-23.XYD";
    fs::path host = root / "DOCS" / "AA-1-23.XYD";
    void SetUp() override {
        DocumentsFixture::SetUp();
        // Messages wait for a key.
        for (int i = 0; i < 50; ++i) noted.words.push_back(key::enter);
    }
    void put_file(const bytes_t& b) { DocumentsFixture::put_file("AA-1-23.XYD", b); }
    bytes_t file() const { return DocumentsFixture::file("AA-1-23.XYD"); }
    static std::string row24() { return screen_text(24, 0, 60); }
};

bytes_t image(std::vector<document> docs) { return documents_image(docs); }

TEST_F(DocumentsFile, NamesTakeTheExtensionWithLastLetterD) {
    EXPECT_EQ(document_file_name("AA-1-23", "XYZ"), "AA-1-23.XYD");
    EXPECT_EQ(document_file_name("AA-1-3", "Z"), "AA-1-3.D");
    EXPECT_EQ(scraps_file_name("XYZ"), "SCRAP.XYD");
    EXPECT_EQ(document_file_name("", "XYZ"), "");
    EXPECT_EQ(document_file_name("..\\X", "XYZ"), "");
}

TEST_F(DocumentsFile, FirstWriteCreatesTheFileInItsFormat) {
    EXPECT_EQ(write_doc(path, std::vector<std::string>{"ab", ""}, 1), 0);
    EXPECT_EQ(file(), (bytes_t{0xFF, 0x01, 0x01, 0x00, 'a', 'b', 0, 0, 0x1A}));
    EXPECT_EQ(document_count(path), 1);
    EXPECT_EQ(read_doc(path, 1), (document{"ab", ""}));
}

// Writes into a file of documents: the result and the whole file afterwards.
TEST_F(DocumentsFile, WritesOverwriteOrAppend) {
    const std::vector<document> three = {{"one"}, {"two", "2"}, {"three"}};
    struct row {
        const char* what;
        std::vector<document> before;
        document strings;
        int n;
        int result;
        std::vector<document> after;
    };
    const std::vector<row> rows = {
        {"number beyond the end appends", three, {"new"}, 5, 3, {{"one"}, {"two", "2"}, {"three"}, {"new"}}},
        {"number 0 appends", three, {"new"}, 0, 3, {{"one"}, {"two", "2"}, {"three"}, {"new"}}},
        {"longer moves the rest up", three, {"a much longer second", "x", "y"}, 2, 1,
         {{"one"}, {"a much longer second", "x", "y"}, {"three"}}},
        {"shorter moves the rest down", three, {"t"}, 2, 1, {{"one"}, {"t"}, {"three"}}},
        {"the last one is rewritten", three, {"3"}, 3, 2, {{"one"}, {"two", "2"}, {"3"}}},
        {"the first one", three, {}, 1, 0, {{}, {"two", "2"}, {"three"}}},
        {"eleven strings keep ten", {}, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, 1, 0,
         {{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}}},
        {"an end byte in a string becomes a blank", {}, {std::string("a\x1A" "b")}, 1, 0, {{"a b"}}},
        {"an empty string stays in the middle", {}, {"a", "", "c"}, 1, 0, {{"a", "", "c"}}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        put_file(image(r.before));
        EXPECT_EQ(write_doc(path, r.strings, r.n), r.result);
        EXPECT_EQ(file(), image(r.after));
        for (size_t k = 0; k < r.after.size(); ++k) EXPECT_EQ(read_doc(path, static_cast<int>(k + 1)), r.after[k]);
    }
}

TEST_F(DocumentsFile, AFullFileTakesNoMore) {
    const std::vector<document> full(512, document{"x"});
    put_file(image(full));
    const bytes_t before = file();
    EXPECT_EQ(write_doc(path, std::vector<std::string>{"y"}, 0), -1);
    EXPECT_EQ(file(), before);
    // Overwriting one still works.
    EXPECT_EQ(write_doc(path, std::vector<std::string>{"y"}, 512), 511);
    EXPECT_EQ(read_doc(path, 512), (document{"y"}));
}

TEST_F(DocumentsFile, ReadsOutsideTheFileGiveNothing) {
    put_file(image({{"a"}, {"b"}}));
    EXPECT_FALSE(read_doc(path, 0));
    EXPECT_FALSE(read_doc(path, -1));
    EXPECT_FALSE(read_doc(path, 3));
    EXPECT_FALSE(read_doc("C:\\DOCS\\NONE.XYD", 1));
    EXPECT_EQ(document_count("C:\\DOCS\\NONE.XYD"), 0);
}

TEST_F(DocumentsFile, LongDocumentsCrossTheBuffer) {
    std::vector<document> docs;
    for (int i = 0; i < 30; ++i) docs.push_back({std::string(900, static_cast<char>('a' + i % 26)), "tail"});
    put_file(image(docs));
    EXPECT_EQ(read_doc(path, 25), docs[24]);
    EXPECT_EQ(write_doc(path, std::vector<std::string>{"short"}, 10), 9);
    docs[9] = {"short"};
    EXPECT_EQ(file(), image(docs));
}

// Damaged files: nothing taken, nothing written, a message instead.
TEST_F(DocumentsFile, DamagedFilesAreRefusedCleanly) {
    auto with = [](bytes_t head, const std::string& body) {
        head.insert(head.end(), body.begin(), body.end());
        return head;
    };
    const bytes_t v511_1 = {0xFF, 0x01, 0x01, 0x00};
    struct row {
        const char* what;
        bytes_t bytes;
        int count;        // document_count
        bool first;       // document 1 can be read
        const char* message;
    };
    const std::vector<row> rows = {
        {"another version", with({0xFE, 0x01, 0x01, 0x00}, std::string("a\0\x1A", 3)), 0, false,
         "Error...Bad Document Version Number."},
        {"short header", {0xFF, 0x01}, 0, false, ""},
        {"count above 512", with({0xFF, 0x01, 0x58, 0x02}, std::string("a\0\x1A", 3)), 0, false,
         "Error...Damaged Document File."},
        {"negative count", with({0xFF, 0x01, 0xFF, 0xFF}, std::string("a\0\x1A", 3)), 0, false,
         "Error...Damaged Document File."},
        {"count beyond the documents", with({0xFF, 0x01, 0x02, 0x00}, std::string("a\0\x1A", 3)), 2, true,
         "Error...Damaged Document File."},
        {"a string without its end", with(v511_1, std::string(5000, 'x')), 1, false,
         "Error...Damaged Document File."},
        {"eleven strings in a document", with(v511_1, std::string("0\0" "1\0" "2\0" "3\0" "4\0" "5\0" "6\0" "7\0" "8\0" "9\0" "10\0\x1A", 24)),
         1, true, "Error...Damaged Document File."},
        {"a string cut off by the end byte", with(v511_1, std::string("ab\x1A", 3)), 1, true,
         "Error...Damaged Document File."},
        {"bytes after the last document", with(v511_1, std::string("a\0\x1Ajunk", 7)), 1, true,
         "Error...Damaged Document File."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        put_file(r.bytes);
        video::reset();
        noted.seen.clear();
        EXPECT_EQ(document_count(path), r.count);
        EXPECT_EQ(read_doc(path, 1).has_value(), r.first);
        EXPECT_EQ(write_doc(path, std::vector<std::string>{"new"}, 0), -1);
        EXPECT_EQ(file(), r.bytes);
        if (r.message[0]) {
            ASSERT_FALSE(noted.seen.empty());
            EXPECT_NE(noted.seen.front().find(r.message), std::string::npos) << noted.seen.front();
            // The row is back as it was.
            EXPECT_EQ(row24().find(r.message), std::string::npos);
        }
        noted.seen.clear();
        std::vector<document> all;
        EXPECT_NE(read_all_documents(path, all), 0);
    }
    // Document 2 of "count beyond the documents" is missing: overwriting it is refused too.
    put_file(with({0xFF, 0x01, 0x02, 0x00}, std::string("a\0\x1A", 3)));
    EXPECT_FALSE(read_doc(path, 2));
    EXPECT_EQ(write_doc(path, std::vector<std::string>{"new"}, 2), -1);
}

TEST_F(DocumentsFile, AWriteThatCannotHappenLosesNothing) {
    // The documents directory is missing: a message, no exit.
    EXPECT_EQ(write_doc("C:\\NODIR\\AA-1-3.XYD", std::vector<std::string>{"x"}, 0), -2);
    // A read-only file is read but never replaced.
    put_file(image({{"kept"}}));
    int err = 0;
    ASSERT_TRUE(dos::set_read_only(path, true, err));
    EXPECT_EQ(read_doc(path, 1), (document{"kept"}));
    EXPECT_EQ(write_doc(path, std::vector<std::string>{"x"}, 1), -2);
    EXPECT_EQ(file(), image({{"kept"}}));
    dos::set_read_only(path, false, err);
    // No temporary file is left behind.
    size_t entries = 0;
    for (auto& e : fs::directory_iterator(root / "DOCS")) (void)e, ++entries;
    EXPECT_EQ(entries, 1u);
}

// A write or read the system refuses says why and where, on row 24, and the
// file stays as it was.
ssize_t failing_write(int, const void*, size_t, off_t) {
    errno = ENOSPC;
    return -1;
}
ssize_t failing_read(int, void*, size_t, off_t) {
    errno = EIO;
    return -1;
}

TEST_F(DocumentsFile, FailuresNameTheSystemsReasonAndTheFolder) {
    const std::string folder = "C:\\DOCS";
    struct failure {
        const char* what;
        void (*cause)(const char* path);
        bool writing;
        int result;
        std::string shown;
    } cases[] = {
        {"a full disk on the write", [](const char*) { host_file::set_writer(failing_write); }, true, -2,
         "Documents file AA-1-23.XYD: No space left on device: " + folder},
        {"an I/O error on the write's read", [](const char*) { host_file::set_reader(failing_read); }, true, -1,
         "Documents file AA-1-23.XYD: Input/output error: " + folder},
        {"an I/O error on the read", [](const char*) { host_file::set_reader(failing_read); }, false, 0,
         "Documents file AA-1-23.XYD: Input/output error: " + folder},
        {"a read-only file", [](const char* p) {
             int err = 0;
             dos::set_read_only(p, true, err);
         }, true, -2, "Documents file AA-1-23.XYD: Read-only file system: " + folder},
    };
    for (const failure& c : cases) {
        SCOPED_TRACE(c.what);
        put_file(image({{"kept"}}));
        noted.seen.clear();
        c.cause(path);
        if (c.writing) {
            EXPECT_EQ(write_doc(path, std::vector<std::string>{"x"}, 1), c.result);
        } else {
            EXPECT_FALSE(read_doc(path, 1).has_value());
        }
        host_file::set_writer(nullptr);
        host_file::set_reader(nullptr);
        int err = 0;
        dos::set_read_only(path, false, err);
        ASSERT_FALSE(noted.seen.empty());
        EXPECT_NE(noted.seen.front().find(c.shown), std::string::npos) << noted.seen.front();
        EXPECT_EQ(file(), image({{"kept"}}));
    }
}

TEST_F(DocumentsFile, ReplacingRewritesOrRemoves) {
    put_file(image({{"a"}, {}, {"c"}}));
    EXPECT_TRUE(replace_documents(path, "C:\\DOCS\\AA-1-23.XY$", std::vector<document>{{"a"}, {"c"}}));
    EXPECT_EQ(file(), image({{"a"}, {"c"}}));
    EXPECT_FALSE(fs::exists(root / "DOCS" / "AA-1-23.XY$"));
    EXPECT_TRUE(replace_documents(path, "C:\\DOCS\\AA-1-23.XY$", std::vector<document>{}));
    EXPECT_FALSE(fs::exists(host));
}

// ---- two processes on a drive marked shared

struct SharedDocuments : DocumentsFile {
    const char* spath = "S:\\DOCS\\SCRAP.XYD";
    fs::path shost = root / "net" / "DOCS" / "SCRAP.XYD";
    void SetUp() override {
        DocumentsFile::SetUp();
        fs::create_directories(root / "net" / "DOCS");
        dos::map_drive('S', (root / "net").string(), true);
    }
};

// A child process that waits for each signal byte before its next step and
// reports its results as one byte each.
struct child {
    int go[2]{}, back[2]{};
    pid_t pid = -1;
    template <typename Steps>
    explicit child(Steps steps) {
        EXPECT_EQ(::pipe(go), 0);
        EXPECT_EQ(::pipe(back), 0);
        pid = ::fork();
        if (pid == 0) {
            ::close(go[1]);
            ::close(back[0]);
            auto wait_go = [&] {
                char c;
                return ::read(go[0], &c, 1) == 1;
            };
            auto report = [&](int v) {
                const char c = static_cast<char>(v);
                (void)!::write(back[1], &c, 1);
            };
            steps(wait_go, report);
            ::_exit(0);
        }
        ::close(go[0]);
        ::close(back[1]);
    }
    void signal() { (void)!::write(go[1], "g", 1); }
    int result() {
        char c = 0;
        return ::read(back[0], &c, 1) == 1 ? static_cast<signed char>(c) : -100;
    }
    void finish() {
        ::close(go[1]);
        ::close(back[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    void kill_it() {
        ::kill(pid, SIGKILL);
        finish();
    }
};

TEST_F(SharedDocuments, TheTakeMarkKeepsOtherStationsFromWriting) {
    ASSERT_EQ(write_doc(spath, std::vector<std::string>{"first"}, 0), 0);
    release_all_documents_files();
    child other([&](auto wait_go, auto report) {
        wait_go();
        report(take_documents_file(spath));
        report(write_doc(spath, std::vector<std::string>{"other"}, 0));
        wait_go();
        report(take_documents_file(spath));
        report(write_doc(spath, std::vector<std::string>{"other"}, 0));
    });
    ASSERT_EQ(take_documents_file(spath), 1);
    EXPECT_EQ(holds_documents_file(spath), 1);
    const bytes_t before = [&] {
        std::ifstream f(shost, std::ios::binary);
        return bytes_t(std::istreambuf_iterator<char>(f), {});
    }();
    other.signal();
    EXPECT_EQ(other.result(), 0);    // in use
    EXPECT_EQ(other.result(), -1);   // refused, nothing written
    // We still write while we hold it.
    EXPECT_EQ(write_doc(spath, std::vector<std::string>{"ours"}, 0), 1);
    release_documents_file(spath);
    EXPECT_EQ(holds_documents_file(spath), 0);
    other.signal();
    EXPECT_EQ(other.result(), 1);
    EXPECT_EQ(other.result(), 2);
    other.finish();
    std::vector<document> all;
    ASSERT_EQ(read_all_documents(spath, all), 0);
    EXPECT_EQ(all, (std::vector<document>{{"first"}, {"ours"}, {"other"}}));
    (void)before;
}

TEST_F(SharedDocuments, AMarkDiesWithItsHolder) {
    ASSERT_EQ(write_doc(spath, std::vector<std::string>{"first"}, 0), 0);
    release_all_documents_files();
    child other([&](auto wait_go, auto report) {
        report(take_documents_file(spath));
        wait_go();
    });
    ASSERT_EQ(other.result(), 1);
    EXPECT_EQ(take_documents_file(spath), 0);
    EXPECT_EQ(write_doc(spath, std::vector<std::string>{"x"}, 0), -1);
    other.kill_it();
    EXPECT_EQ(take_documents_file(spath), 1);
    EXPECT_EQ(write_doc(spath, std::vector<std::string>{"x"}, 0), 1);
}

TEST_F(SharedDocuments, TwoStationsCreatingTheFileLoseNoDocument) {
    std::vector<std::unique_ptr<child>> kids;
    for (int i = 0; i < 3; ++i)
        kids.push_back(std::make_unique<child>([&, i](auto wait_go, auto report) {
            wait_go();
            report(write_doc(spath, std::vector<std::string>{"station " + std::to_string(i)}, 0));
        }));
    for (auto& k : kids) k->signal();
    int written = 0;
    for (auto& k : kids) {
        const int r = k->result();
        EXPECT_GE(r, -1);
        written += r >= 0;
        k->finish();
    }
    // The first creator keeps the file taken; the others were told it is in use.
    EXPECT_GE(written, 1);
    std::vector<document> all;
    ASSERT_EQ(read_all_documents(spath, all), 0);
    EXPECT_EQ(static_cast<int>(all.size()), written);
}


// Two programs on one machine (a drive not marked shared) each saving scraps
// in a loop: every save reported as written is in the file afterwards.
TEST_F(DocumentsFile, TwoProgramsSavingOnALocalDriveLoseNoSave) {
    const char* spath = "C:\\DOCS\\SCRAP.XYD";
    constexpr int saves = 40;
    std::vector<std::unique_ptr<child>> kids;
    for (int i = 0; i < 2; ++i)
        kids.push_back(std::make_unique<child>([&, i](auto wait_go, auto report) {
            wait_go();
            int written = 0;
            for (int k = 0; k < saves; ++k)
                written += write_doc(spath, std::vector<std::string>{"program " + std::to_string(i) + " scrap " +
                                                                     std::to_string(k)}, 0) >= 0;
            report(written);
        }));
    for (auto& k : kids) k->signal();
    int written = 0;
    for (auto& k : kids) {
        written += k->result();
        k->finish();
    }
    std::vector<document> all;
    ASSERT_EQ(read_all_documents(spath, all), 0);
    EXPECT_EQ(static_cast<int>(all.size()), written);
    EXPECT_GT(written, 0);
}

}  // namespace
