/*
 * Runs the keyword replacement over a scratch folder that stands for drive C: and compares the
 * resulting text, or a short code for its outcome. A test first changes the loader block image,
 * the print state or the report's fields and then replaces, so that the values come from these
 * shared places. Tests for the command interpreter go two ways: some compare the quoted text
 * itself, others run it in a real shell and compare what is printed. The tests of picture and
 * photo keywords add a report with swap files on top of the common set-up.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "common/form.h"
#include "common/loader_block.h"
#include "platform/dos.h"
#include "platform/keys.h"
#include "print/keywords.h"
#include "print/pak_interpreter.h"
#include "print/pak_reader.h"
#include "print/print_state.h"
#include "tests/support/store_fixture.h"

namespace {

// A loader block whose path rows name folders of drive C:, over the scratch folder.
struct Keywords : store_test::fixture {
    std::array<uint8_t, lb::block_size> image{};
    void SetUp() override {
        store_test::fixture::SetUp();
        // With no key source and an end-of-input handler that does nothing, a warning box finds
        // the input at its end and closes, so cases that warn do not wait for a key.
        keys::set_end_of_input_handler([] {});
        keys::set_source(nullptr);
        dos::reset();
        ASSERT_TRUE(dos::map_drive('C', dir, false));
        dos::set_drive(2);
        const char* dirs[lb::path_rows] = {"\\RPT\\", "\\RPT\\DATA\\", "\\RPT\\DEF\\", "\\DOC\\", "\\PIM\\",
                                           "\\ADD\\", "\\TXT\\", "\\PAK\\", "\\COM\\", "\\COPY\\", "\\ARC\\"};
        // The directories end in a backslash, so a path value and a file name join without a
        // separator. The same names with forward slashes are created below the scratch folder,
        // where file lookups on C: are to find them.
        for (size_t r = 0; r < lb::path_rows; ++r) {
            set_text(lb::path_drive(r), lb::drive_width, "C:");
            set_text(lb::path_dir(r), lb::dir_width, dirs[r]);
            std::string sub = dirs[r];
            for (char& c : sub)
                if (c == '\\') c = '/';
            std::filesystem::create_directories(dir + sub);
        }
        set_text(lb::at(lb::file_type_code), lb::file_type_width, "XYZ");
        attach_loader_block(image);
        loader_block.settings = image.data() + lb::settings;
        reset_print_state();
        pstate.report_name = "SMITH.XYZ";
        // The first character of slots 10 and 11 is not part of the value: the cases below expect
        // "dot" from "Cdot", and from "CXY" only the "X".
        pstate.printer.slot[2] = "LPT1";
        pstate.printer.slot[10] = "Cdot";
        pstate.printer.slot[11] = "CXY";
    }
    void TearDown() override {
        // settings points into image, which belongs to the fixture, so it is cleared before the
        // image goes.
        loader_block.settings = nullptr;
        detach_loader_block();
        dos::reset();
        keys::set_end_of_input_handler(nullptr);
        store_test::fixture::TearDown();
    }
    // Fills the field with zero bytes before copying, so nothing of a longer earlier value
    // remains. The text must fit width; one that fills it exactly has no zero byte behind it.
    void set_text(size_t off, size_t width, const char* text) {
        std::memset(image.data() + off, 0, width);
        std::memcpy(image.data() + off, text, std::strlen(text));
    }
    // The replaced text, "=" when unchanged (an overflow too), "!" when a
    // keyword emptied it, "refused" when it may not reach the interpreter.
    std::string run(const std::string& src, bool shell = false) {
        char dest[replace_size];
        // dest has the largest size that replace accepts. The codes for emptied and refused also
        // check dest[0], so a text left behind by a failed replacement makes the comparison fail.
        const auto r = replace(src.c_str(), dest, replace_size, shell);
        if (r == replace_unchanged) return "=";
        if (r == replace_emptied) return dest[0] ? "!nonempty" : "!";
        if (r == replace_refused) return dest[0] ? "refused nonempty" : "refused";
        return dest;
    }
};

TEST_F(Keywords, FirstPassValues) {
    pstate.document_numbers[doc_appr] = 0;
    pstate.document_numbers[doc_client] = 42;
    pstate.prtline = 0;
    // Ampersands are paired from the left: in "&DATPATH&&FILE&" the middle two close one keyword
    // and open the next, while "&&" where no keyword is open gives one ampersand. A document
    // number of 0 gives an empty text, but a print line of 0 gives "0".
    struct { std::string src; std::string out; } cases[] = {
        {"plain text", "="},
        {"a&&b", "a&b"},
        {"&FILE&.TXT", "SMITH.TXT"},
        {"&DATPATH&&FILE&.S", "C:\\RPT\\DATA\\SMITH.S"},
        {"[&APPR&][&CLIENT&]", "[][42]"},
        {"&PRTLINE&", "0"},
        {"&OUTDEV&", "LPT1"},
        {"&LTYPE&/&INA&", "dot/X"},
        {"&ORDER&", "N"},
        {"&FILE&.&FTYPE&", "SMITH.XYZ"},           // the office's report file type
        {"PRINT.&QTYPE&", "PRINT.XYQ"},            // and its print queue's
        {"&PAKPATH&2-4-A.PAK", "C:\\PAK\\2-4-A.PAK"},
        {"&NOSUCH&", "!"},          // passed by the first pass, unknown to the second
        {"&NOSUCH", "="},           // no closing '&': an overflow, the source stays
        {"", "="},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.src), c.out) << c.src;
    // An output override goes before the device name in printer slot 2.
    pstate.output_override = "OUT.PRN";
    EXPECT_EQ(run("&OUTDEV&"), "OUT.PRN");
    pstate.report_name = "NOEXT";
    EXPECT_EQ(run("&FILE&"), "NOEXT");
}

// A report named defaults turns DATPATH into the DEF folder only when FILE follows directly; an
// "x" between them keeps the DATA folder. PIMPATH does so only once the DEF folder holds the
// report's file of type XYP, and ADDPATH not even then.
TEST_F(Keywords, DefaultsReportLooksInItsOwnDirectory) {
    pstate.report_name = "defaults.XYZ";
    EXPECT_EQ(run("&DATPATH&&FILE&.XYZ"), "C:\\RPT\\DEF\\defaults.XYZ");
    EXPECT_EQ(run("&DATPATH&x&FILE&"), "C:\\RPT\\DATA\\xdefaults");
    EXPECT_EQ(run("&PIMPATH&&FILE&"), "C:\\PIM\\defaults");
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // next replacement looks for it.
    std::ofstream(dir + "/RPT/DEF/DEFAULTS.XYP") << "x";
    EXPECT_EQ(run("&PIMPATH&&FILE&"), "C:\\RPT\\DEF\\defaults");
    EXPECT_EQ(run("&ADDPATH&&FILE&"), "C:\\ADD\\defaults");
}

// With a dest of 127 the longest replaced text is 124 characters: 123 and "&&" make 124 and fit,
// 124 and "&&" make 125 and overflow. The plain 124 characters are "=" merely because they hold no
// keyword.
TEST_F(Keywords, LimitsOfTheDestination) {
    EXPECT_EQ(run(std::string(124, 'x')), "=");
    EXPECT_EQ(run(std::string(124, 'x') + "&&"), "=");
    EXPECT_EQ(run(std::string(124, 'x') + "&&", true), "refused");
    EXPECT_EQ(run(std::string(123, 'x') + "&&"), std::string(123, 'x') + "&");
    EXPECT_EQ(run(std::string(125, 'x') + "&FILE&"), "=");
    char dest[128];
    pstate.report_name = "A.XYZ";
    // The buffer does have 128 bytes, so it is the size argument above 127 that ends the program;
    // the fixture turns that exit into an exception.
    EXPECT_THROW(replace("&FILE&", dest, 128), store_test::program_exit);
}

TEST_F(Keywords, SubstitutedValuesAreNeverReadAgain) {
    pstate.output_override = "&PIC&";
    EXPECT_EQ(run("&OUTDEV&"), "&PIC&");
    // A report name with a semicolon is not put in at all. The source stays as it is, and for the
    // interpreter that means refusal, because the keyword would reach it unreplaced.
    pstate.report_name = "A;B.XYZ";
    EXPECT_EQ(run("copy &FILE&"), "=");
    EXPECT_EQ(run("copy &FILE&", true), "refused");
}

TEST_F(Keywords, ShellCommandsGetQuotedValues) {
    pstate.output_override = "it's";
    // A single quote cannot stand inside single quotes, so the value closes them, adds an escaped
    // quote and opens them again.
    EXPECT_EQ(run("echo &OUTDEV& > x", true), "echo 'it'\\''s' > x");
    EXPECT_EQ(run("echo plain", true), "=");
}

// The second pass reads the report's fields.
struct Pictures : Keywords {
    // The base set-up comes first, since the swap files are made from a report in the scratch
    // folder it prepares.
    void SetUp() override {
        Keywords::SetUp();
        bind_screen_table(load_table);
        create_swap_files(0, path("SMITH.XYZ"), dir);
    }
    // Screens count from 1 here and in form_field but from 0 in read_screen. The screen is read in
    // before its field is written. A failed assertion leaves only this helper; the calling test
    // goes on.
    void set(int screen, int item, const char* text) {
        ASSERT_EQ(read_screen(screen - 1), 1);
        fit_value(form_field(screen, item), text);
    }
};

TEST_F(Pictures, PictureAndPhantomKeywords) {
    // PHANTOM1 is also the start of two other names, so the closing ampersand decides which
    // keyword is meant. Fields set further down stay set for the later checks.
    EXPECT_EQ(run("&PIC&&APIC&&PHANTOM1&&PHANTOM1A&&PHANTOM1B&&PHANTOM2&"), "NNFALSEFALSEFALSEFALSE");
    set(20, 2, "X");
    set(40, 15, "12 Elm St");
    EXPECT_EQ(run("&PIC&&APIC&|&PHANTOM1&|&PHANTOM1A&|&PHANTOM1B&|&PHANTOM2&"), "N2|TRUE|TRUE|FALSE|FALSE");
    set(45, 22, "1 Oak");
    EXPECT_EQ(run("&PHANTOM2&"), "TRUE");
}

// The text a command interpreter prints for a command line.
std::string shell_output(const std::string& command) {
    std::string out;
    // If the pipe cannot be opened the result is empty, which matches no expected text, as those
    // have at least their brackets.
    if (std::FILE* p = ::popen(command.c_str(), "r")) {
        char buf[256];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

constexpr const char* hostile = "a'b\"c$(id)`id`\\d $HOME*";

TEST_F(Keywords, QueuePackageNamesTheOfficesFileTypes) {
    // The shipped queue package, in an office whose reports are of type ABC.
    set_text(lb::at(lb::file_type_code), lb::file_type_width, "ABC");
    pstate.report_name = "SMITH.ABC";
    std::filesystem::copy_file(std::string(RPT_SOURCE_DIR) + "/office/PAK/2-4-Q.PAK", dir + "/PAK/2-4-Q.PAK");
    loadpak("C:\\PAK\\2-4-Q.PAK");
    std::string message;
    for (const std::string& c : pak_table[0].commands) {
        if (c.empty()) break;
        char dest[replace_size];
        // Any result but a change, a failure included, goes on with the command's own text.
        const std::string text = replace(c.c_str(), dest, replace_size) == replace_changed ? dest : c;
        if (text[0] == 'E') docommand(text);
        if (text[0] == '{') message = text.substr(1);
    }
    std::ifstream queue(dir + "/RPT/DATA/PRINT.ABQ");
    std::string line;
    ASSERT_TRUE(std::getline(queue, line)) << "no queue PRINT.ABQ";
    EXPECT_EQ(line, "SMITH.ABC\r");   // a DOS line end
    // The message box ends every text with its own full stop.
    EXPECT_EQ(message, "Report SMITH added to the print queue");
}

// Every keyword, bare, in single and in double quotes, with values that would
// run commands if they were read by the interpreter: it prints them as they are.
TEST_F(Pictures, ShellCommandsQuoteEveryKeywordForItsPlace) {
    pstate.output_override = hostile;
    pstate.report_name = "'`id`'.XYZ";
    ::setenv("TEMP", hostile, 1);
    pstate.printer.slot[10] = std::string("C") + hostile;
    pstate.printer.slot[11] = "C`";
    set_text(lb::path_dir(DOCPATH), lb::dir_width, "\\$(id)'\\");
    pstate.document_numbers[doc_client] = 42;
    std::vector<std::string> names = {"OUTDEV", "FILE", "APPR", "RAPPR", "CLIENT", "RVWR1", "RVWR2", "MASPATH",
                                      "DATPATH", "DEFPATH", "DOCPATH", "PIMPATH", "ADDPATH", "TEXTPATH",
                                      "PAKPATH", "COMPATH", "COPYPATH", "ARCPATH", "ORDER", "TEMP", "LTYPE",
                                      "INA", "PRTLINE", "FTYPE", "QTYPE", "PIC", "APIC", "PHANTOM1", "PHANTOM1A", "PHANTOM1B",
                                      "PHANTOM2", "PHOTO1", "PHOTO2", "PHOTO3", "PHOTOBG1", "PHOTOBG2",
                                      "PHOTOBG3", "PHOTOFG1", "PHOTOFG2", "PHOTOFG3"};
    struct {
        const char* before;
        const char* after;
    } places[] = {{"", ""}, {"'", "'"}, {"\"", "\""}, {"'<", ">'"}, {"\"<", ">\""}, {"x", "y"}};
    for (const std::string& name : names) {
        const std::string keyword = "&" + name + "&";
        const std::string value = run(keyword);
        ASSERT_NE(value.substr(0, 1), "!") << name;
        for (const auto& p : places) {
            // printf repeats its format for further arguments, so a value split at a blank shows
            // up: "a b" without quotes would print "[a][b]" instead of "[a b]".
            const std::string command = std::string("printf '[%s]' ") + p.before + keyword + p.after;
            const std::string line = run(command, true);
            ASSERT_NE(line.substr(0, 1), "!") << command;
            std::string shown = value == "=" ? keyword : value;
            // Quotes around the keyword vanish in the shell, but the angle brackets inside them
            // and the bare x and y are printed, so these are added to the expected text.
            const std::string edge = p.before;
            if (edge.size() > 1) shown = "<" + shown + ">";
            if (edge == "x") shown = "x" + shown + "y";
            EXPECT_EQ(shell_output(line), "[" + shown + "]") << command << "\n" << line;
        }
    }
}

// Places where no quoting keeps a value from being read as a command.
TEST_F(Keywords, ShellCommandsRefuseAKeywordWhereNoQuotingHolds) {
    // A keyword is refused after an unpaired backslash or dollar sign, inside a substitution that
    // is still open, and in a comment. It is accepted once the substitution has closed, after a
    // doubled backslash, and after '\', where the backslash is plain text and the quote closes. A
    // # within a word starts no comment.
    struct {
        const char* src;
        bool refused;
    } cases[] = {
        {"echo \\&FILE&", true},           {"echo \"\\&FILE&\"", true},
        {"echo `echo &FILE&`", true},        {"echo \"`echo &FILE&`\"", true},
        {"echo $(echo &FILE&)", true},       {"echo \"$(echo &FILE&)\"", true},
        {"echo ${X:-&FILE&}", true},         {"echo $((&PRTLINE& + 1))", true},
        {"echo $&FILE&", true},              {"echo \"$&FILE&\"", true},
        {"echo '$(&FILE&)'", false},         {"echo $(date) &FILE&", false},
        {"echo `date` \"&FILE&\"", false},   {"echo \\\\&FILE&", false},
        {"echo '\\'&FILE&", false},         {"echo \"a\\\"\" &FILE&", false},
        {"echo $'\\'&FILE&'", true},        {"echo x # &FILE&", true},
        {"echo x#&FILE&", false},
    };
    for (const auto& c : cases) {
        const std::string r = run(c.src, true);
        EXPECT_EQ(r == "refused", c.refused) << c.src << " -> " << r;
        // Without a command interpreter the same text is only replaced.
        EXPECT_NE(run(c.src).substr(0, 1), "!") << c.src;
        EXPECT_NE(run(c.src).substr(0, 7), "refused") << c.src;
    }
}

TEST_F(Pictures, PhotoPageNumbersAndRule) {
    set(56, 1, "Subject photos");
    set(56, 6, "X");
    set(56, 3, "X");
    // PHOTOBG1 gets the lower number although it stands second in the text, so the numbers do not
    // follow the order of the keywords.
    EXPECT_EQ(run("&PHOTOFG1& &PHOTOBG1&"), "102 101");
    EXPECT_EQ(run("&PHOTO1&"), "TRUE");
    bool photo_file = false;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        photo_file = photo_file || e.path().filename() == "SMITH.XY!";
    EXPECT_TRUE(photo_file);
    set(56, 5, "X");
    EXPECT_EQ(run("&PHOTOFG1& &PHOTOBG1&"), "100 100");
    set(57, 9, "caption");
    // A caption alone makes no photo page: the flag is FALSE and the page number empty rather than
    // 0.
    EXPECT_EQ(run("&PHOTO2&|&PHOTOFG2&"), "FALSE|");
}

}  // namespace
