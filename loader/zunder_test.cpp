/*
 * Drives the loader from settings text through to the programs it starts. Settings are parsed into
 * a zunder::settings, filled into a loader block and read back through the block's accessors,
 * while bad input is judged by the messages it yields. The fixture supplies a temporary folder and
 * afterwards undoes the state that belongs to the whole process: the attached block, the drive
 * table, the key handler and some environment variables. Tests that need real folders copy the
 * office into the temporary one, read the settings from that copy and call prepare_run before they
 * list reports, hand over or run commands.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/bytes.h"
#include "common/loader_block.h"
#include "loader/run.h"
#include "loader/selector.h"
#include "loader/settings.h"
#include "platform/dos.h"
#include "platform/keys.h"

#include "tests/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// The path is fixed at build time. The tests read this file where it lies; variant() writes its
// changed copy into the temporary folder instead.
const std::string shipped = std::string(RPT_SOURCE_DIR) + "/office/zunder.cfg";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string rather than an error, so a wrong path shows up later as missing lines.
std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A final newline adds no empty last line: "a\nb\n" gives two lines, and an empty text gives none.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) out.push_back(l);
    return out;
}

struct Loader : ::testing::Test {
    temp_folder tmp{"zunder-test"};
    // Copied from tmp during construction, so tmp must stay declared before it.
    fs::path root = tmp.path;
    void SetUp() override {
        // With an empty root, paths such as root / "plan" would land in the working directory. A
        // fatal failure here keeps the test body from running.
        ASSERT_FALSE(root.empty());
        // The handler does nothing, and TearDown takes it away again with nullptr so that it does
        // not reach into the next test.
        keys::set_end_of_input_handler([] {});
    }
    // Runs after a failed assertion as well, so one broken test does not leave its drives or block
    // to the next. The blocks attached in the test bodies are locals and are already gone when
    // this runs.
    void TearDown() override {
        detach_loader_block();
        dos::reset();
        keys::set_end_of_input_handler(nullptr);
        // Unsetting a variable that was not set is no error, so the list can serve every test
        // although only the chain test sets these.
        for (const char* v : {"ZUNDER_BIN", "ZUNDER_BLOCK", "PROBE_LOG", "PROBE_PLAN"}) ::unsetenv(v);
    }
    // The shipped settings with one line changed (replace_with empty: removed).
    std::string variant(const std::string& line_start, const std::string& replace_with, int* line_no) {
        std::vector<std::string> lines = lines_of(read_all(shipped));
        std::string out;
        bool done = false;
        for (size_t i = 0; i < lines.size(); ++i) {
            // rfind with position 0 can match only at the start, which makes this a prefix test,
            // and done limits the change to the first hit. A prefix such as "abbreviation 1" also
            // fits a line for "abbreviation 10"; the one nearer the top is then changed.
            if (!done && lines[i].rfind(line_start, 0) == 0) {
                // Lines count from 1 in the loader's messages, so index 0 is reported as 1. The
                // number is stored for a removed line too, and stays untouched when nothing
                // matches.
                done = true;
                *line_no = static_cast<int>(i + 1);
                // The replacement may hold a newline itself and so put two lines where one was;
                // line_no then names the first of them.
                if (!replace_with.empty()) out += replace_with + "\n";
                continue;
            }
            out += lines[i] + "\n";
        }
        // A fatal assertion needs a function that returns void, so this one records the failure
        // and carries on.
        EXPECT_TRUE(done) << line_start;
        fs::path p = root / "zunder.cfg";
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // its path is returned. Each call overwrites the same file; a path from an earlier call
        // then leads to the newer variant.
        std::ofstream(p, std::ios::binary) << out;
        return p.string();
    }
};

// The expected values repeat what the shipped settings hold, so a change to one of those entries
// needs the same change here.
TEST_F(Loader, ShippedSettingsFillTheBlock) {
    zunder::settings s;
    std::vector<std::string> problems = zunder::read_settings(shipped, s);
    // front() is evaluated only when the assertion fails, which is just when the list has an
    // entry.
    ASSERT_TRUE(problems.empty()) << problems.front();
    std::array<uint8_t, lb::block_size> b{};
    // The flag picks the monochrome table. With false the first colour byte checked below is 0x1E;
    // the second block, filled with true, has 0x0F there.
    zunder::fill_block(s, false, b);
    attach_loader_block(b);
    EXPECT_EQ(b[lb::marker], lb::marker_value);
    EXPECT_EQ(b[lb::logon], lb::logon_value);
    EXPECT_EQ(file_type_code(), "XYZ");
    EXPECT_EQ(hand_back_selector(), 1);
    EXPECT_EQ(economic_life(), 60);
    EXPECT_EQ(gross_limit(), 25);
    EXPECT_EQ(net_limit(), 15);
    EXPECT_EQ(single_limit(), 10);
    EXPECT_EQ(carry_forward_mode(), 1);
    EXPECT_EQ(autosave_pages(), 10);
    EXPECT_EQ(keep_backup(), 1);
    EXPECT_EQ(cursor_start_line(), 6);
    EXPECT_EQ(cursor_end_line(), 7);
    EXPECT_EQ(path_drive_text(MASPATH), "C:");
    EXPECT_EQ(path_dir_text(DATPATH), "\\DATA\\");
    EXPECT_EQ(path_dir_text(ARCPATH), "\\ARCHIVE\\");
    EXPECT_EQ(program_dir_text(0), "\\INKR\\");
    EXPECT_EQ(program_name_text(0), "");
    EXPECT_EQ(program_name_text(1), "rptentry.exe");
    EXPECT_EQ(program_name_text(2), "rptprint.exe");
    // The accessors count rows from 0 and the settings file from 1 to 12, so index 11 is row 12. A
    // row without an entry reads back as key 0.
    EXPECT_EQ(abbreviation_key(0), 'A');
    EXPECT_EQ(abbreviation_text(0), "Average");
    EXPECT_EQ(abbreviation_key(11), 0);
    EXPECT_EQ(screen_zero_text(1), "0");
    EXPECT_EQ(b[lb::at(lb::color_table)], 0x1E);
    // misc_data: marker, size, data with the abort flag first, end text.
    size_t off = lb::at(lb::misc_data);
    EXPECT_EQ(bytes::get_text(b, off, 29), ":TROV:ZUNDER");
    // The marker takes 12 characters and one byte after them, which makes 13. The size word stands
    // next; the 212 data bytes are counted from behind that word, so the end text starts 2 + 212 =
    // 214 bytes after off.
    off += 13;
    EXPECT_EQ(bytes::get_u16(b, off), 212);
    EXPECT_EQ(b[off + 2], 0);
    EXPECT_EQ(bytes::get_text(b, off + 2 + 212, 29), ":END:ZUNDER");

    std::array<uint8_t, lb::block_size> m{};
    zunder::fill_block(s, true, m);
    EXPECT_EQ(m[lb::at(lb::color_table)], 0x0F);
    // The file printer writes UTF-8 text; the spooler of the system printer
    // gets the bytes as they are.
    const std::string map = zunder::printer_map_text(s);
    // A line holds device, kind, target and an optional fourth field, separated by tabs, as
    // printer_device_target in platform/dos.cpp reads them. The LPT2 line ends right after its
    // target, so no utf8 flag is set for it.
    EXPECT_NE(map.find("LPT3\tfile\tC:\\OUTPUT\\REPORT.PRN\tutf8\n"), std::string::npos) << map;
    EXPECT_NE(map.find("LPT2\tcommand\tlp -o raw\n"), std::string::npos) << map;
}

// Each row spoils one entry of the otherwise good shipped file and names the message that must
// follow, so a row tests one rule by itself.
TEST_F(Loader, BadSettingsNameTheLineAndTheFault) {
    struct row {
        const char* line_start;
        const char* replacement;   // empty: the line is removed
        const char* expect;        // part of the message
        // False where the message begins with the path alone: a missing entry has no line to name,
        // and the path on an unmapped drive is reported without one too.
        bool with_line;
    };
    // Rows with a newline in the replacement keep a good first line and put the faulty one below
    // it. Several values sit close to a limit, such as 40959 against a heap_budget minimum of
    // 40960 and misc_size 211 against 212.
    const row rows[] = {
        {"economic_life", "economic_life = sixty", "economic_life: \"sixty\" is not a number from -128 to 127", true},
        {"economic_life", "", "missing entry \"economic_life\"", false},
        {"gross_limit", "gross_limit = 200", "not a number from -128 to 127", true},
        {"path DATPATH", "path DATPATH = C: \\DATA", "must end in a backslash", true},
        {"path DATPATH", "path DATPATH = C:\\DATA\\", "a drive and a directory are needed", true},
        {"path DATPATH", "path DATPATH = Q: \\DATA\\", "names drive Q:, which no drive entry maps", false},
        {"path PIMPATH", "", "missing entry \"path PIMPATH\"", false},
        {"program 1", "program 1 = C: \\BIN\\ rpt;entry.exe", "is not a DOS program name", true},
        {"colours", "colours = 1E 1B", "16 attribute bytes in hex are needed, found 2", true},
        {"file_type_code", "file_type_code = LONG", "is not one to three letters", true},
        {"hand_back", "hand_back = other", "neither orvan nor selko", true},
        {"zero 1", "zero 1 = 0 0", "a quoted screen text and a quoted print text are needed", true},
        {"misc_size", "misc_size = 211", "not a number from 212 to 2200", true},
        {"misc_marker", "misc_marker = TROV", "must begin with :TROV:", true},
        {"drive C shared", "drive C shared = maybe", "neither yes nor no", true},
        {"drive C shared", "", "missing entry \"drive C shared\"", false},
        {"printer PRN", "printer PRN = spool lp", "\"file NAME\", \"device NODE\" or \"command WORDS\"", true},
        {"printer PRN", "printer PRN = utf8", "\"file NAME\", \"device NODE\" or \"command WORDS\"", true},
        {"keep_backup", "keep_backup 1", "is not of the form \"name = value\"", true},
        {"keep_backup", "keep_backups = 1", "\"keep_backups\" is not a setting", true},
        {"autosave", "autosave = 10\nautosave = 5", "\"autosave\" is given twice", true},
        {"abbreviation 1", "abbreviation 1 = AB \"Average\"", "a key letter and a quoted expansion are needed", true},
        {"abbreviation 2", "abbreviation 2 = G \"Good enough for now\"", "longer than 13 characters", true},
        {"abbreviation 3", "abbreviation 13 = F \"Fair\"", "abbreviation rows are 1 to 12", true},
        {"ems_pages", "ems_pages = 4096", "ems_pages: \"4096\" is not a number from 0 to 2048", true},
        {"heap_budget", "", "missing entry \"heap_budget\"", false},
        {"heap_budget", "heap_budget = 16384", "heap_budget: \"16384\" is not a number from 40960 to", true},
        {"heap_budget", "heap_budget = 30000", "heap_budget: \"30000\" is not a number from 40960 to", true},
        {"heap_budget", "heap_budget = 40959", "heap_budget: \"40959\" is not a number from 40960 to", true},
        {"insert_mode", "insert_mode = 1\ndeveloper_code = AB1", "developer_code: \"AB1\" is not three letters", true},
        {"insert_mode", "insert_mode = 1\ndeveloper_variable = RPT-DEV", "is not a variable name", true},
        {"insert_mode", "insert_mode = 1\ndeveloper_shell = maybe", "neither yes nor no", true},
    };
    for (const row& r : rows) {
        int line = 0;
        std::string path = variant(r.line_start, r.replacement, &line);
        // If "autosave = 10" and "autosave = 5" take the place of line n, the second one is at
        // fault, and the message must name n + 1.
        if (std::string(r.replacement).find('\n') != std::string::npos) ++line;
        zunder::settings s;
        std::vector<std::string> problems = zunder::read_settings(path, s);
        // Fatal, because the failure text further down calls problems.front(), which needs at
        // least one entry.
        ASSERT_FALSE(problems.empty()) << r.replacement;
        std::string want = r.with_line ? path + ":" + std::to_string(line) + ": " : path + ": ";
        // The wanted message may stand anywhere in the list, so further messages caused by the
        // same change do not fail the row. It must begin with the exact path and line and contain
        // the expected part.
        bool found = false;
        for (const std::string& p : problems)
            found = found || (p.rfind(want, 0) == 0 && p.find(r.expect) != std::string::npos);
        EXPECT_TRUE(found) << "wanted \"" << want << "..." << r.expect << "\", got \"" << problems.front() << "\"";
    }
    zunder::settings s;
    std::vector<std::string> problems = zunder::read_settings((root / "none.cfg").string(), s);
    // An unreadable file gives this one message instead of a missing entry for each setting.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("cannot be read"), std::string::npos);
}

// The print program's developer mode exists only where the office sets it up.
TEST_F(Loader, DeveloperSettingsAreOptional) {
    int line = 0;
    zunder::settings none;
    // This variant adds no developer entry, so the empty text on the next check shows the mode to
    // be off unless it is asked for. The line number is of no interest here, but variant() has to
    // store it somewhere.
    ASSERT_TRUE(zunder::read_settings(variant("insert_mode", "insert_mode = 1", &line), none).empty());
    EXPECT_EQ(zunder::developer_text(none), "");
    zunder::settings s;
    const std::string path =
        variant("insert_mode", "insert_mode = 1\ndeveloper_code = qkx\ndeveloper_variable = RPT_DEV\ndeveloper_shell = yes", &line);
    ASSERT_TRUE(zunder::read_settings(path, s).empty());
    // Three fields separated by tabs: code, variable, and shell or noshell. The code keeps its
    // case.
    EXPECT_EQ(zunder::developer_text(s), "qkx\tRPT_DEV\tshell");
    zunder::settings code_only;
    ASSERT_TRUE(zunder::read_settings(variant("insert_mode", "insert_mode = 1\ndeveloper_code = ABC", &line), code_only).empty());
    // The variable that was not given still has its place between the two tabs, so the last field
    // remains the third.
    EXPECT_EQ(zunder::developer_text(code_only), "ABC\t\tnoshell");
}

TEST_F(Loader, FoldersTheSettingsNameMustExist) {
    // A private copy, since folders are deleted below.
    fs::copy(fs::path(RPT_SOURCE_DIR) / "office", root / "office", fs::copy_options::recursive);
    // The block starts as zeros, so the carried directory checked below was put there by the calls
    // in between.
    std::array<uint8_t, lb::block_size> b{};
    attach_loader_block(b);
    zunder::loader_run run;
    run.office = (root / "office").string();
    const std::string cfg = run.office + "/zunder.cfg";
    ASSERT_TRUE(zunder::read_settings(cfg, run.cfg).empty());
    // An empty string means success; otherwise prepare_run returns the text of one fault.
    EXPECT_EQ(zunder::prepare_run(run), "");
    EXPECT_EQ(dos::current_dos_dir(), "C:\\");
    EXPECT_EQ(block_text(lb::at(lb::carried_dir), 80), "C:\\");

    // Looks the line up in the copied settings at the time of the check, so the test survives
    // lines being added above. Without a match it gives "?", which makes the comparison fail with
    // a readable text.
    auto line_of = [&](const std::string& start) {
        std::vector<std::string> lines = lines_of(read_all(cfg));
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(start, 0) == 0) return std::to_string(i + 1);
        return std::string("?");
    };
    fs::remove_all(root / "office" / "PIM");
    EXPECT_EQ(zunder::prepare_run(run),
              cfg + ":" + line_of("path PIMPATH") + ": path PIMPATH: the directory C:\\PIM\\ does not exist");
    fs::remove_all(root / "office" / "TEMP");
    // PIM has to be back before the next call, as prepare_run names one fault at a time and
    // PIMPATH would be in question again.
    fs::create_directories(root / "office" / "PIM");
    EXPECT_EQ(zunder::prepare_run(run), cfg + ":" + line_of("temp") + ": temp: the directory C:\\TEMP\\ does not exist");
    fs::create_directories(root / "office" / "TEMP");
    // The settings are not read again, so the message still names the old settings file and line
    // while the folder in it is the new one.
    run.office = (root / "elsewhere").string();
    EXPECT_EQ(zunder::prepare_run(run), cfg + ":" + line_of("drive C =") + ": drive C: the folder " + run.office +
                                            " does not exist");
}

TEST_F(Loader, KeptSettingsComeBack) {
    zunder::settings s;
    ASSERT_TRUE(zunder::read_settings(shipped, s).empty());
    std::array<uint8_t, lb::block_size> b{};
    // Filled for the monochrome screen, and write_kept gets the same flag, so the changed colour
    // byte is kept for the monochrome table alone.
    zunder::fill_block(s, true, b);
    b[lb::at(lb::insert_mode)] = 0;
    b[lb::at(lb::color_table) + 3] = 0x4E;   // changed on the monochrome screen
    std::string kept = (root / "zunder.kept").string();
    ASSERT_TRUE(zunder::write_kept(kept, s, true, b));
    // The kept file is laid over freshly read shipped settings, so the two changes found below can
    // have come only from it.
    zunder::settings again;
    ASSERT_TRUE(zunder::read_settings(shipped, again).empty());
    ASSERT_TRUE(zunder::read_kept(kept, again).empty());
    std::array<uint8_t, lb::block_size> c{};
    zunder::fill_block(again, true, c);
    EXPECT_EQ(c[lb::at(lb::insert_mode)], 0);
    EXPECT_EQ(c[lb::at(lb::color_table) + 3], 0x4E);
    zunder::fill_block(again, false, c);
    EXPECT_EQ(c[lb::at(lb::color_table) + 3], 0x1F);   // the colour table untouched

    // Opening the stream without a mode empties the file first, so this line is all it holds. The
    // entry is a good one for the settings file but not among those a kept file may change.
    std::ofstream(kept) << "economic_life = 10\n";
    zunder::settings third = again;
    std::vector<std::string> problems = zunder::read_kept(kept, third);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("cannot be kept"), std::string::npos);
    EXPECT_EQ(third.options, again.options);
}

// A kept file is written by the user's own programs, but its messages are
// read on the terminal: control bytes in them are shown escaped, and a colour
// table that shows nothing (its foreground equal to its background
// everywhere) is refused, there as in the settings file.
TEST_F(Loader, KeptSettingsAreCheckedAndTheirMessagesShowNoControlBytes) {
    zunder::settings base;
    ASSERT_TRUE(zunder::read_settings(shipped, base).empty());
    const std::string blank = "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
    // In a text attribute byte the low four bits are the foreground and bits 4 to 6 the
    // background. 77 and F7 therefore both put 7 on 7: the top bit does not make a colour
    // readable, and a table mixing the two still counts as blank.
    struct {
        const char* name;
        std::string text;
        const char* problem;   // part of the one message
    } cases[] = {
        {"escape bytes", "insert_mode = \x1b]0;title\x07\x1b]52;c;eA==\x07\n",
         "\"\\x1b]0;title\\x07\\x1b]52;c;eA==\\x07\" is not a number"},
        {"C1 control", "colours\xc2\x9b = 1\n", "\"colours\\xc2\\x9b\" cannot be kept"},
        {"all blank colours", "colours = " + blank + "\n", "colours: every colour's foreground is its background"},
        {"all blank mono", "mono_colours = 77 77 77 77 77 77 77 77 F7 F7 F7 F7 77 77 77 77\n",
         "mono_colours: every colour's foreground is its background"},
    };
    const std::string kept = (root / "zunder.kept").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(kept, std::ios::binary | std::ios::trunc) << c.text;
        // Each case starts from a fresh copy, so the comparisons with base below show what this
        // one file did.
        zunder::settings k = base;
        const std::vector<std::string> problems = zunder::read_kept(kept, k);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        // Looks at the raw bytes of the message: nothing below a space, no delete, and no 0x9B,
        // which terminals can take as the start of a control sequence. The escaped form consists
        // of plain characters and passes.
        for (unsigned char ch : problems[0]) EXPECT_TRUE(ch >= 0x20 && ch != 0x7F && ch != 0x9B) << problems[0];
        EXPECT_EQ(k.colours, base.colours);
        EXPECT_EQ(k.options, base.options);
    }
    // One readable colour is enough; names and paths keep their own letters.
    std::ofstream(kept, std::ios::binary | std::ios::trunc) << "colours = 07 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00\n";
    // The byte 07 puts foreground 7 on background 0, which is enough although the other fifteen
    // are blank.
    zunder::settings k = base;
    EXPECT_TRUE(zunder::read_kept(kept, k).empty());
    EXPECT_EQ(k.colours[0], 0x07);
    std::ofstream(kept, std::ios::binary | std::ios::trunc) << "caf\xc3\xa9 = 1\n";
    // The bytes C3 A9 are a letter in UTF-8, not a control character, so they appear unescaped.
    // at(0) throws on an empty list, which fails the test instead of reading past its end.
    EXPECT_NE(zunder::read_kept(kept, k).at(0).find("\"caf\xc3\xa9\" cannot be kept"), std::string::npos);

    // The settings file refuses such a table too.
    int line = 0;
    const std::string cfg = variant("colours =", "colours = " + blank, &line);
    zunder::settings t;
    const auto problems = zunder::read_settings(cfg, t);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("colours: every colour's foreground is its background"), std::string::npos);
}

// What a user's programs change is kept for that user, in the user's data
// folder, never in the office that others share.
TEST_F(Loader, KeptSettingsLiveInTheUsersDataFolder) {
    const char* old_data = std::getenv("XDG_DATA_HOME");
    const char* old_home = std::getenv("HOME");
    // setenv may invalidate the text getenv returned, so it is copied first. After that the
    // pointers serve only to tell whether a variable was set at all.
    const std::string saved_data = old_data ? old_data : "", saved_home = old_home ? old_home : "";
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    // Asking for the path also creates the folder: nothing else in this test makes data/rpt24
    // before its mode is read below.
    EXPECT_EQ(zunder::kept_settings_path(), (root / "data" / "rpt24" / "zunder.kept").string());
    struct stat st {};
    ASSERT_EQ(::stat((root / "data" / "rpt24").c_str(), &st), 0);
    // The mask leaves the permission bits without the file type; 0700 gives access to the owner
    // alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", (root / "home").c_str(), 1);
    // With XDG_DATA_HOME unset the path falls back to .local/share below HOME.
    EXPECT_EQ(zunder::kept_settings_path(), (root / "home" / ".local" / "share" / "rpt24" / "zunder.kept").string());
    // If this variable was unset at the start it is unset now as well, so only HOME needs an else
    // branch.
    if (old_data) ::setenv("XDG_DATA_HOME", saved_data.c_str(), 1);
    if (old_home) ::setenv("HOME", saved_home.c_str(), 1);
    else ::unsetenv("HOME");
}

TEST_F(Loader, ReportNamesFromTheSelector) {
    struct row {
        const char* typed;
        const char* expect;
    };
    // An empty result means the name is refused. Letters are raised and the extension is added
    // when it is not typed; another extension, a base of nine characters, a path and a device name
    // such as PRN are turned down.
    const row rows[] = {
        {"smith", "SMITH.XYZ"},       {"Smith.xyz", "SMITH.XYZ"}, {"A$(B)'", "A$(B)'.XYZ"},
        {"DEFAULTS", "DEFAULTS.XYZ"}, {"SMITH.ABC", ""},          {"a;b", ""},
        {"a|b", ""},                  {"\"q\"", ""},              {"NINECHARS", ""},
        {"..\\X", ""},                {"PRN", ""},                {"", ""},
    };
    for (const row& r : rows) EXPECT_EQ(selector::report_file_name(r.typed, "XYZ"), r.expect) << r.typed;
}

TEST_F(Loader, TheRefusalNamesTheMarksANameMayHold) {
    const std::string message = selector::not_a_report_name;
    EXPECT_LE(message.size(), 59u) << "the selector's message row holds 59 characters";
    // The marks are the last word of the message, so its wording may change as long as they stay
    // at the end behind a space.
    const std::string marks = message.substr(message.rfind(' ') + 1);
    // Every mark other than a letter or digit is accepted exactly when the message lists it.
    for (int c = 33; c < 127; ++c) {
        // A dot starts the extension, so "A.B" would test the extension B and not a mark.
        if (std::isalnum(c) || c == '.') continue;
        // The mark stands between two letters, so it is judged by itself and not as a first or
        // last character.
        const bool accepted = !selector::report_file_name(std::string("A") + char(c) + "B", "XYZ").empty();
        EXPECT_EQ(accepted, marks.find(char(c)) != std::string::npos) << char(c);
    }
    // Eight characters are the most a base name may have; the ninth in the next line tips it over.
    EXPECT_EQ(selector::report_file_name("ABCDEFGH", "XYZ"), "ABCDEFGH.XYZ");
    EXPECT_EQ(selector::report_file_name("ABCDEFGHI", "XYZ"), "");
}

TEST_F(Loader, SelectorListsAndHandsOver) {
    fs::copy(fs::path(RPT_SOURCE_DIR) / "office", root / "office", fs::copy_options::recursive);
    // The files cover the listing rules: lower case is shown in capitals, the extension XYA is
    // left out, DEFAULTS.XYZ shows once although a second one lies in another folder, and a name
    // DOS could not hold is skipped.
    for (const char* f : {"DATA/jones.xyz", "DATA/SMITH.XYZ", "DATA/SMITH.XYA", "DATA/DEFAULTS.XYZ", "DEFAULTS/DEFAULTS.XYZ",
                          "DATA/a long name.xyz"})
        std::ofstream(root / "office" / f) << "";
    std::array<uint8_t, lb::block_size> b{};
    attach_loader_block(b);
    zunder::loader_run run;
    run.office = (root / "office").string();
    ASSERT_TRUE(zunder::read_settings(run.office + "/zunder.cfg", run.cfg).empty());
    ASSERT_EQ(zunder::prepare_run(run), "");

    EXPECT_EQ(selector::list_reports(), (std::vector<std::string>{"DEFAULTS.XYZ", "JONES.XYZ", "SMITH.XYZ"}));
    // An empty string means success, and the command is then found in the next slot. The word
    // "create" follows only for a report that does not exist yet, as NEW.XYZ shows.
    EXPECT_EQ(selector::hand_over("SMITH.XYZ"), "");
    EXPECT_EQ(next_command(), "rptentry.exe SMITH.XYZ");
    EXPECT_EQ(selector::hand_over("NEW.XYZ"), "");
    EXPECT_EQ(next_command(), "rptentry.exe NEW.XYZ create");
    EXPECT_EQ(selector::hand_over("DEFAULTS.XYZ"), "");
    EXPECT_EQ(next_command(), "rptentry.exe DEFAULTS.XYZ");

    // The longest program row and name still fit the slot.
    set_block_text(lb::program_drive(1), lb::drive_width, "C:");
    set_block_text(lb::program_dir(1), lb::dir_width, "\\" + std::string(62, 'D'));
    set_block_text(lb::program_name(1), lb::name_width, std::string(33, 'N'));
    EXPECT_EQ(selector::hand_over("ABCDEFGH.XYZ"), "");
    // Drive 2, directory 63 (a backslash and 62 letters), name 33, a space 1, file name 12 and "
    // create" 7 make 118 characters; a shorter result would mean that something was cut off.
    EXPECT_EQ(next_command().size(), 2u + 63 + 33 + 1 + 12 + 7);
}

// The loader runs a chain of probe programs that stand in for the selector and
// the form programs; what each one left in the slots decides what runs next.
TEST_F(Loader, RunsTheChainWithoutAShell) {
    fs::copy(fs::path(RPT_SOURCE_DIR) / "office", root / "office", fs::copy_options::recursive);
    fs::create_directories(root / "bin");
    for (const char* p : {"selector", "rptentry", "rptprint"})
        fs::create_symlink(fs::path(RPT_BINARY_DIR) / "probe", root / "bin" / p);
    ::setenv("ZUNDER_BIN", (root / "bin").c_str(), 1);
    ::setenv("PROBE_LOG", (root / "log").c_str(), 1);
    ::setenv("PROBE_PLAN", (root / "plan").c_str(), 1);
    // Holds the characters a shell would act on. If one ever saw this text, touch would create a
    // file named P. ${IFS} stands where a space would be, because the arguments are split at
    // spaces and each piece must stay whole.
    const std::string odd = "A;B|C\"q\" $(touch${IFS}P) `touch${IFS}P` 'x'";
    // Each started program takes one line: exit status, next command, return command and
    // optionally a directory, separated by tabs. A dash in the third field leaves the return
    // command as it was, which the log shows as an unchanged slot2.
    std::ofstream(root / "plan")
        // 1 selector: opens a report
        << "0\tC:\\BIN\\rptentry.exe A$(B)'.XYZ create\t-\n"
        // 2 rptentry: hands over to the print program with odd arguments
        << "0\tC:\\BIN\\rptprint.exe " << odd << "\tC:\\BIN\\rptentry.exe A$(B)'.XYZ\tC:\\DATA\n"
        // 3 rptprint: back to the caller
        << "0\tC:\\BIN\\rptentry.exe A$(B)'.XYZ\t-\n"
        // 4 rptentry: a fatal end leaves its own command in slot 1
        << "3\tC:\\BIN\\rptentry.exe A$(B)'.XYZ\t-\n"
        // 5 selector: a known program that is not installed
        << "0\tC:\\BIN\\LSTGET.EXE A.XYZ\t-\n"
        // 6 selector: an unknown program
        << "0\tsh -c touch${IFS}P\t-\n"
        // 7 selector: rptentry
        << "0\tRPTENTRY.EXE B.XYZ\t-\n"
        // 8 rptentry: hands over to the listing import, which is not
        // installed: its return command runs instead, once
        << "0\tC:\\BIN\\LSTGET.EXE B.XYZ\tRPTENTRY.EXE B.XYZ\n"
        // 9 rptentry: ends without handing over
        << "0\t-\t-\n"
        // 10 the fallback selector ends the loader
        << "0\t\t-\n";

    zunder::loader_run run;
    run.office = (root / "office").string();
    run.kept_path = run.office + "/zunder.kept";
    ASSERT_TRUE(zunder::read_settings(run.office + "/zunder.cfg", run.cfg).empty());
    zunder::run_folder rf;
    ASSERT_EQ(zunder::create_run_folder(rf), "");
    struct stat st;
    ASSERT_EQ(::stat(rf.block_path.c_str(), &st), 0);
    // The block can be read and written by its owner alone, and the folder around it is closed to
    // others as well.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(rf.dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(zunder::prepare_run(run), "");
    ::setenv("ZUNDER_BLOCK", rf.block_path.c_str(), 1);
    // The variables set above must be in the environment before this call, because the started
    // programs inherit it.
    EXPECT_EQ(zunder::run_commands(run, zunder::selector_command()), 0);
    // One start for each line of the plan. The program that is not installed and the unknown sh
    // command are not counted, as neither is started.
    EXPECT_EQ(run.programs_started, 10);
    // Copied before the folder is removed, so the check below does not depend on what
    // remove_run_folder leaves in rf.
    std::string block_dir = rf.dir;
    zunder::remove_run_folder(rf);
    EXPECT_FALSE(fs::exists(block_dir));

    std::vector<std::string> log = lines_of(read_all(root / "log"));
    const std::string ret = "|slot2=C:\\BIN\\rptentry.exe A$(B)'.XYZ";
    // Arguments are separated by bars, followed by the return command and the directory. In run 9
    // slot2 is empty because the return command was used up when it ran in place of the listing
    // import; from run 3 on the directory set by the second program stays in force.
    std::vector<std::string> want = {
        "orvan.exe|slot2=|cwd=C:\\",
        "rptentry.exe|A$(B)'.XYZ|create|slot2=|cwd=C:\\",
        "rptprint.exe|A;B|C\"q\"|$(touch${IFS}P)|`touch${IFS}P`|'x'" + ret + "|cwd=C:\\DATA\\",
        "rptentry.exe|A$(B)'.XYZ" + ret + "|cwd=C:\\DATA\\",
        "orvan.exe" + ret + "|cwd=C:\\DATA\\",
        "orvan.exe" + ret + "|cwd=C:\\DATA\\",
        "orvan.exe" + ret + "|cwd=C:\\DATA\\",
        "RPTENTRY.EXE|B.XYZ" + ret + "|cwd=C:\\DATA\\",
        "RPTENTRY.EXE|B.XYZ|slot2=|cwd=C:\\DATA\\",
        "orvan.exe|slot2=|cwd=C:\\DATA\\",
    };
    // Fatal, since the loop below indexes log by the length of want.
    ASSERT_EQ(log.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(log[i], want[i]) << "run " << i + 1;
    // P would appear in the directory a shell ran in, so the office root, its DATA folder and the
    // working directory are each looked at.
    EXPECT_FALSE(fs::exists(root / "office" / "P"));
    EXPECT_FALSE(fs::exists(root / "office" / "DATA" / "P"));
    EXPECT_FALSE(fs::exists("P"));
    // The settings the programs can change were kept for the next run.
    EXPECT_TRUE(fs::exists(root / "office" / "zunder.kept"));
}

}  // namespace
