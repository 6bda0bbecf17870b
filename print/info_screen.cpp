/*
 * Shows the inner state of the print program on text screens: versions, memory and keys, and in
 * debug mode a heap summary, a data dump and switches for test modes and colours. console_printf
 * writes running text at the cursor, while put_text_max places text at a given row and column.
 * debug_keys starts the debug functions and tells its caller whether it took the key. The dump
 * calls loadpt and propak before it shows printer slots and PAK blocks, because the listings show
 * whatever the shared tables hold at that moment.
 */
#include "print/info_screen.h"

#include <sys/resource.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/console.h"
#include "common/keyboard.h"
#include "common/launch.h"
#include "common/loader_block.h"
#include "common/memory.h"
#include "platform/dos.h"
#include "platform/heap.h"
#include "platform/process.h"
#include "platform/session.h"
#include "platform/video.h"
#include "print/keywords.h"
#include "print/message_box.h"
#include "print/pak_interpreter.h"
#include "print/pak_reader.h"
#include "print/page_layouts.h"
#include "print/print_menus.h"
#include "print/print_startup.h"
#include "print/print_state.h"
#include "print/printer_config.h"

// One row per colour key, ALT-1 to ALT-3 in this order. debug_keys copies a row byte for byte over
// the live colour table, so the order within a row must match that table.
const std::array<std::array<uint8_t, 16>, 3> colour_sets = {{
    {0x0C, 0x0E, 0x60, 0x0C, 0x0B, 0x30, 0x02, 0x0A, 0x70, 0x4E, 0xCE, 0x07, 0x5A, 0x5A, 0x00, 0x5A},
    {0x0F, 0x1C, 0x70, 0x07, 0x03, 0x50, 0x0E, 0x07, 0x1E, 0x1F, 0x9F, 0x07, 0x5A, 0x5A, 0x00, 0x5A},
    {0x1E, 0x17, 0x30, 0x1F, 0x13, 0x3F, 0x1B, 0x1F, 0x0F, 0x71, 0xCF, 0x1F, 0x5A, 0x5A, 0x00, 0x5A},
}};

namespace {

// The Alt keys have their code in the high byte and 0 in the low one; CTRL-D is the plain
// character 4. The codes of ALT-1 to ALT-3 follow one another (0x78, 0x79, 0x7A), and debug_keys
// computes a row number from that.
constexpr int alt_6 = 0x7D00, alt_5 = 0x7C00, alt_u = 0x1600, alt_1 = 0x7800, alt_2 = 0x7900, alt_3 = 0x7A00,
              alt_s = 0x1F00, ctrl_d = 4;

// What is left of the heap budget, capped at 65535, the highest unsigned 16-bit value. The
// comparison keeps the subtraction from wrapping: more in use than budgeted gives 0.
unsigned heap_free() {
    const size_t left = heap::budget() > heap::used() ? heap::budget() - heap::used() : 0;
    return static_cast<unsigned>(left > 65535 ? 65535 : left);
}

// Reports the soft stack limit of the process, not the part still unused, capped at 65535. An
// unlimited stack and a failed query give 65535 as well.
unsigned stack_free() {
    rlimit r{};
    if (getrlimit(RLIMIT_STACK, &r) != 0 || r.rlim_cur == RLIM_INFINITY) return 65535;
    return static_cast<unsigned>(r.rlim_cur > 65535 ? 65535 : r.rlim_cur);
}

// The pointer holds as long as the string lives unchanged; it is meant for use within one call.
const char* text_or_empty(const std::string& s) { return s.c_str(); }

// Free bytes of the drive of the drawing program's folder.
long free_disk_space() {
    // The path serves to find the drive letter: of a path on D: just the root "D:\" is resolved.
    // The result -1 stands for unknown, when there is no path or the drive leads to no host
    // directory.
    char path[path_buffer_size] = {};
    build_path(path, block_bytes().data() + lb::program_drive(0), block_bytes().data() + lb::program_dir(0), "");
    if (!path[0]) return -1;
    const std::string root = std::string(1, path[0]) + ":\\";
    dos::resolved r;
    if (dos::resolve(root, r) != 0 || r.host.empty()) return -1;
    const int64_t n = drive_free_bytes(r.host);
    // Capped at the highest signed 32-bit value, just under 2 GB.
    return n > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<long>(n);
}

// question is a printf format with one %s for name. A question without a name still carries a %s
// and comes with an empty string. Keys other than ESC mean yes.
bool ask_unless_esc(const char* question, const std::string& name) {
    clear_screen(11);
    set_cursor(0, 0);
    console_printf(question, name.c_str());
    return get_key() != key::esc;
}

// The PAK listing from row 2, paged after row 19.
void list_pak(bool replaced) {
    // Shows the blocks that pak_table holds at the time of the call. The first page uses rows 2 to
    // 19, later pages begin at row 0.
    clear_screen(11);
    int row = 2;
    auto line = [&](const std::string& text) {
        put_text_max(row, 0, text.c_str(), 0, 80);
        if (++row > 19) {
            wait_return();
            clear_screen(11);
            row = 0;
        }
    };
    // The first row without a name ends the table.
    for (int b = 0; b < pak_rows && pak_table[static_cast<size_t>(b)].name; ++b) {
        const auto& blk = pak_table[static_cast<size_t>(b)];
        line(*blk.name);
        char text[200];
        std::snprintf(text, sizeof text, "---------> ord %d, rep %d, pagetype %d, draft-ptype %d, final-ptype %d   %s",
                      blk.ord, blk.rep, blk.pagetype, blk.draft_ptype, blk.final_ptype, blk.hidden ? "HIDDEN" : "");
        line(text);
        // An empty command ends the list of the block, so cmd[0] below is a real character.
        for (int c = 0; c < pak_command_slots && !blk.commands[static_cast<size_t>(c)].empty(); ++c) {
            std::string cmd = blk.commands[static_cast<size_t>(c)];
            // Commands with one of these first letters keep the letter and have the rest put
            // through replace; unless it reports a change, they are shown as stored. cmd is a
            // copy, so pak_table itself stays as it is and can be listed again.
            if (replaced && std::string("BDEIJKOSWZ{").find(cmd[0]) != std::string::npos) {
                char buf[replace_size];
                if (replace(cmd.c_str() + 1, buf, replace_size) == replace_changed) cmd = std::string(1, cmd[0]) + buf;
            }
            // The limit of 150 characters leaves room for the numbers in front within the 200
            // bytes of text.
            std::snprintf(text, sizeof text, "[%d][%d] %3u.%-3u >%.150s", b, c, blk.kind_mask[static_cast<size_t>(c)],
                          blk.feed_mask[static_cast<size_t>(c)], cmd.c_str());
            line(text);
        }
    }
    wait_return();
}

// Labels are the commands that begin with a colon, shown without it. They run down columns of 24
// rows, 19 cells apart and cut at 18, which leaves a gap between columns. Label 30, counted from
// 0, lands on row 6, cell 19.
void list_labels() {
    clear_screen(11);
    int n = 0;
    for (int b = 0; b < pak_rows && pak_table[static_cast<size_t>(b)].name; ++b)
        for (const auto& cmd : pak_table[static_cast<size_t>(b)].commands) {
            if (cmd.empty()) break;
            if (cmd[0] != ':') continue;
            put_text_max(n % 24, (n / 24) * 19, skip_blanks(cmd.c_str() + 1), 7, 18);
            ++n;
        }
    wait_return();
}

}  // namespace

// Formats into a fixed buffer, so text beyond 1023 characters is cut. Text that comes from data
// belongs in an argument and not in format, where a percent sign would be interpreted.
void console_printf(const char* format, ...) {
    char text[1024];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    // As the console prints in text mode: a line end is CR LF, a tab goes to
    // the next multiple of eight columns.
    for (const char* c = text; *c; ++c) {
        // A line feed alone would go down but stay in the same column.
        if (*c == '\n') {
            video::teletype('\r');
            video::teletype('\n');
        } else if (*c == '\t') {
            // At least one blank is written, so a tab at column 8 goes on to 16; at column 5 three
            // blanks lead to 8.
            do video::teletype(' ');
            while (video::cursor_col() % 8 != 0);
        } else {
            // The cast passes characters above 127 on as CP437 codes and not as negative numbers.
            video::teletype(static_cast<uint8_t>(*c));
        }
    }
}

// Leaves an empty screen behind and does not restore what was there, so the caller has to draw its
// own screen again.
void show_print_info() {
    const auto& s = pstate;
    clear_screen(11);
    set_cursor(0, 0);
    console_printf("Release version: %s\n", release_version);
    console_printf("Code version: %s  Pageing: %s  Expando: %s  Hard_replace: %s\n", "1.6U", "ACTIVE", "NOT ACTIVE",
                   "ACTIVE");
    console_printf("Compile version: %s\n", compile_version());
    console_printf("Print version: %s\nPAK/PCD files. Version numbers that will work:\n", pak_versions[0]);
    // Entry 0 was printed just above. The list ends at a null or empty entry or with the array.
    for (size_t i = 1; i < std::size(pak_versions) && pak_versions[i] && *pak_versions[i]; ++i)
        console_printf("\t%s", pak_versions[i]);
    console_printf("\n");
    console_printf("\nHeap: _memavl()=%u stackavail()=%u _memmax()=%u", heap_free(), stack_free(), heap_free());
    console_printf("\nFree system memory: %ld    Free disk space: %ld", largest_memory_block(), free_disk_space());
    console_printf("\nreport_filesize: %ld        reportaw_filesize: %ld", static_cast<long>(s.report_file_size),
                   static_cast<long>(s.addenda_file_size));
    // The same flag opens debug_keys, so the list appears in the mode in which that function
    // responds.
    if (s.debug_mode) {
        console_printf("\n\nSPECIAL KEYS:");
        console_printf("\n   ALT-7  PAK trace toggle, spawn, args, stateline.  ALT-1 color 1.");
        console_printf("\n   CTRL-D Dump data.                                 ALT-2 mono.");
        console_printf("\n   ALT-U  Heap Walk.                                 ALT-3 color 2.");
        console_printf("\n   ALT-S  DOS shell.      ALT-5 random ex test.      ALT-6 expando test.");
    }
    console_printf("\nMISC KEYS:");
    console_printf("\n   P     Stop printing.          F3    Exit print.");
    console_printf("\n   ALT-T Tell print info.");
    console_printf("\n   ALT-0 Infinite copies.");
    console_printf("\n   ALT-A Will advance printer selected.");
    console_printf("\n   ALT-C Configuration checking toggle (on/off).");
    console_printf("\n");
    wait_return();
    clear_screen(11);
}

// Returns 1 when the key was taken and 0 when it is left to the caller, as it is outside debug
// mode.
int debug_keys(int key) {
    if (!pstate.debug_mode) return 0;
    switch (key) {
    // The test modes are toggles: the same key turns them off again.
    case alt_6: mstate.expando_test = !mstate.expando_test; return 1;
    case alt_5: mstate.random_test = !mstate.random_test; return 1;
    case alt_u:
        clear_screen(11);
        heapdump();
        return 1;
    case alt_1:
    case alt_2:
    case alt_3: {
        // For ALT-3 the index is 0x7A - 0x78 = 2, the third row.
        const auto& set = colour_sets[static_cast<size_t>((key >> 8) - (alt_1 >> 8))];
        uint8_t* table = color_table();
        // Overwrites the live table in place; the colours it held before are not kept here.
        for (size_t i = 0; i < set.size(); ++i) table[i] = set[i];
        return 1;
    }
    // Where no shell is allowed the key counts as not taken.
    case alt_s: {
        // A shell only where the office's settings allow one.
        if (!mstate.developer.shell) return 0;
        clear_screen(11);
        set_cursor(0, 0);
        console_printf("DOS SHELL. Use EXIT to get back to print.\n");
        // COMSPEC comes first, then SHELL, then /bin/sh. A variable that is set but empty is
        // passed over.
        const char* comspec = std::getenv("COMSPEC");
        const char* sh = std::getenv("SHELL");
        const std::string shell = comspec && *comspec ? comspec : sh && *sh ? sh : "/bin/sh";
        // The shell runs between suspend and resume, so that the session does not use the terminal
        // at the same time.
        session::suspend();
        process::run(shell, {shell}, child_options(true));
        session::resume();
        return 1;
    }
    case ctrl_d: data_dump(); return 1;
    default: return 0;
    }
}

// Waits for a key before and after the list and returns the last one. The list has at most two
// entries, the used and the free part of the budget.
int heapdump() {
    clear_screen(11);
    set_cursor(0, 0);
    console_printf("heapdump() Hit a key to start.\n\n");
    get_key();
    set_cursor(24, 0);
    // The program's heap is its value budget: the part in use and the part free.
    const size_t used = heap::used(), budget = heap::budget();
    const size_t free_bytes = budget > used ? budget - used : 0;
    long total = 0;
    int count = 0, used_count = 0;
    // Counts and prints one part. With a budget of 100 and 40 in use, the used part is 40 at
    // offset 0 and the free part 60 at offset 40, and the closing line gives 100 in total, 1 used
    // and 1 freed. The size shown is capped at 65535, the sum is not.
    auto entry = [&](bool in_use, size_t size) {
        ++count;
        char text[100];
        std::snprintf(text, sizeof text, "%5u %s block %08lX %6lu, size %5u\r\n", static_cast<unsigned>(count),
                      in_use ? "USED" : "free", static_cast<unsigned long>(in_use ? 0 : used),
                      static_cast<unsigned long>(in_use ? 0 : used), static_cast<unsigned>(size > 65535 ? 65535 : size));
        put_text(24, 0, text, 7);
        total += static_cast<long>(size);
        if (in_use) ++used_count;
    };
    // With a budget of 0 no entry is made and the totals stay 0.
    if (budget == 0) {
        console_printf("OK - empty heap");
    } else {
        if (used) entry(true, used);
        if (free_bytes) entry(false, free_bytes);
        console_printf("OK - end of heap");
    }
    console_printf("\n%ld total heap size takeup.  %d used.  %d freed.", total, used_count, count - used_count);
    console_printf("\nmemavl %u,  stackavail %u", heap_free(), stack_free());
    console_printf("\nDone. Hit a key.");
    return get_key();
}

// Goes through printers, menu items, slots of the current printer, the selected PAK, the page
// tables and the first spage entry, one screen after another. ESC skips a single part at some
// questions, but ends the whole dump at the listing with replacement and at the last question.
void data_dump() {
    // A reference and not a copy: what the calls below change in pstate shows on the later
    // screens.
    const auto& s = pstate;
    clear_screen(11);
    set_cursor(0, 0);
    // No segment registers on this machine: the program has one flat data space.
    console_printf("\nDS:%x  CS:%x  SS:%x  ES:%x\n", 0, 0, 0, 0);
    console_printf("\n# of printers = %d   current = %d\n", paper.printer_count, s.current_printer);
    // Printers count from 1, and entries beyond printer_count are listed too.
    for (int r = 1; r <= max_printers; ++r) {
        const auto& p = paper.pconfig[static_cast<size_t>(r)];
        console_printf("\npconfig[%d] = %2d  %2d  %2d  %2d  <%-25.25s> >%s", r, p.block, p.feed, p.paper, p.kind,
                       text_or_empty(p.name), text_or_empty(p.output));
    }
    console_printf("\n\nstateline = <%s>\n", s.stateline.c_str());
    // The flags appear as character and as number, so a value that does not print can still be
    // read.
    console_printf("\nst.stage_f  = '%c' %d.", s.st.stage_f, s.st.stage_f);
    console_printf("\nst.copies_f = '%c' %d.", s.st.copies_f, s.st.copies_f);
    console_printf("\nst.queue_f  = '%c' %d.", s.st.queue_f, s.st.queue_f);
    console_printf("\nst.order_f  = '%c' %d.", s.st.order_f, s.st.order_f);
    console_printf("\nst.spawn_f  = '%c' %d.", s.st.spawn_f, s.st.spawn_f);
    wait_return();

    clear_screen(11);
    set_cursor(0, 0);
    for (int i = 0; i < 9; ++i) {
        const auto& item = s.menu_items[static_cast<size_t>(i)];
        console_printf("%c = <%-20.20s> <%-20.20s> printer %d\n", 'A' + i, item.title.c_str(), item.pak_file.c_str(),
                       item.printer);
    }
    wait_return();

    clear_screen(11);
    set_cursor(0, 0);
    const int p = s.current_printer;
    // The number is checked before it serves as an index. Without such a printer or without a
    // block, loadpt is not called and the slots appear as they were last filled.
    if (p >= 1 && p <= max_printers && paper.pconfig[static_cast<size_t>(p)].block > 0)
        loadpt(paper.pconfig[static_cast<size_t>(p)].block);
    // The cursor starts on row 0 and a line end comes before each number, so number i lands on row
    // i, where the next loop puts slot i beside it.
    for (int i = 1; i <= 13; ++i) console_printf("\n%2d", i);
    for (int i = 1; i <= 13; ++i) put_text_max(i, 3, s.printer.slot[static_cast<size_t>(i)].c_str(), 4, 77);
    console_printf("\n14 %d   %d   %d %d", s.printer.check_char, s.printer.left_margin, s.printer.block_kind,
                   s.printer.fourth);
    wait_return();

    // The current item is a letter, 'A' for index 0. It has to be the letter of a menu item by the
    // time the dump runs.
    const std::string& pak = s.menu_items[static_cast<size_t>(s.current_item - 'A')].pak_file;
    // An item without a PAK of its own (a single page menu) has nothing to list.
    if (!pak.empty() && ask_unless_esc("Read selected pak [%s], or hit ESC to skip.", pak)) {
        // The listing reads pak_table, so propak has to run for this PAK first.
        propak(pak, 0, 0, 0, 0);
        list_pak(false);
        // ESC here also passes over the labels and the page tables, as the function returns.
        if (!ask_unless_esc("Read selected pak with replace [%s], or hit ESC to exit.", pak)) {
            clear_screen(11);
            return;
        }
        list_pak(true);
    }
    if (!pak.empty() && ask_unless_esc("List PAK labels for current pak [%s], or hit ESC to skip.", pak)) {
        // Read again, because the listing above may have been skipped and pak_table may then hold
        // something else.
        propak(pak, 0, 0, 0, 0);
        list_labels();
    }
    if (ask_unless_esc("Dump page[] FFIELD data, or hit ESC to skip.%s", "")) {
        clear_screen(11);
        set_cursor(2, 0);
        // Page numbers start at 1. A waiting key stops this loop and the one inside it, so a long
        // listing can be cut short.
        for (int n = 1; n < page_table_size && !key_waiting(); ++n) {
            const FFIELD* f = page[static_cast<size_t>(n)].fields;
            if (!f) continue;
            console_printf("\n---------- page[%d]\nxxx -  row scol ecol format\n", n);
            // The field list carries no count; an entry with format fmt_end closes it.
            for (int i = 0; f[i].format != fmt_end && !key_waiting(); ++i)
                console_printf("%3d - %4d %4d %4d %d\n", i, f[i].row, f[i].scol, f[i].ecol, f[i].format);
        }
        wait_return();
    }
    if (ask_unless_esc("Dump page[] FPAGE data, or hit ESC to skip.%s", "")) {
        clear_screen(11);
        set_cursor(0, 0);
        console_printf("page[###] formpage sec_letter lines expando_f awt_index need0-1-3 hdr\n");
        for (int n = 1; n < page_table_size && !key_waiting(); ++n) {
            const FPAGE* p = page[static_cast<size_t>(n)].fpage;
            if (!p) continue;
            // Reads need from the front and gives 0 at the first 0 byte, so it does not look past
            // the end of a short list. For the bytes 3, 5, 0 need(1) is 5 and need(3) is 0.
            auto need = [&](int i) {
                for (int k = 0; k <= i; ++k)
                    if (!p->need || p->need[k] == 0) return 0;
                return static_cast<int>(p->need[i]);
            };
            // A sec_letter of 0 is shown as a blank: printed as it is, it would end the text
            // inside console_printf and lose the rest of the line.
            console_printf("page[%3d] %3d %c %3d %c %3d %02x-%02x-%02x %43.43s\n", n, p->formpage,
                           p->sec_letter ? p->sec_letter : ' ', p->lines, p->expando_f ? 'T' : 'F', p->awt_index,
                           need(0), need(1), need(3), p->hdr ? p->hdr : "");
        }
        wait_return();
    }
    if (!ask_unless_esc("List spage[0] data, or hit ESC to skip.%s", "")) {
        clear_screen(11);
        return;
    }
    const auto& sp = s.spage[0];
    clear_screen(11);
    set_cursor(0, 0);
    console_printf("\npage:       %d", sp.page);
    console_printf("\nmaxpage:    %d", sp.maxpage);
    console_printf("\nmenuend:    %c", sp.menuend);
    console_printf("\nablock:     %d", sp.ablock);
    console_printf("\nnum_shown:  %d", sp.num_shown);
    console_printf("\nlast_block: %d\n", sp.last_block);
    for (int i = 0; i < pak_rows; ++i) {
        const auto k = static_cast<size_t>(i);
        // shown is given a blank for 0 for the same reason as sec_letter above, or the numbers
        // after it would not appear.
        console_printf("\n%3d - shown: %c, shownpg: %d, selected: %d, block: %d", i, sp.shown[k] ? sp.shown[k] : ' ',
                       sp.shownpg[k], sp.selected[k], sp.block[k]);
    }
    wait_return();
    clear_screen(11);
}
