// The stateline: the print state as one printable text of at most 74
// characters, handed to the print program as its second argument, kept in the
// report header of a queued report and put on the restart command of a chain.
//
//   letter ~ item [^] copies ~ <20 fixed characters> ~ copy ~ key block ~
//   loop ~ debug trace ~ menu page bitmap(26) ~ version
#pragma once
#include <string>

// The two compiled-in default statelines: item A and item C, one copy.
extern const char* const default_stateline_a;
extern const char* const default_stateline_c;

// Build pstate.stateline from the print state with this command letter
// (C resume, F fresh, J back from a chain, K keys only, Q queued).
void build_stateline(char letter);
// Check and parse pstate.stateline into the print state. A field used as an
// index that is out of range gives a warning and the default state instead.
// Its debug and trace flags are taken only where the office has developer
// settings.
void get_stateline_data();
// Length, characters, and (unless the letter is K) the eighth '~' and the
// version; a bad stateline ends the program through the error box.
void ck_stateline();
// What would make get_stateline_data end the program over this text, as the
// error box would say it; empty when the text can be read.
std::string stateline_problem(const std::string& text);
// Push the item letter, optional '^' and copies key so they come back in order.
void replay_stateline_keys();
// A stateline asking for endless copies asks for one copy instead; true when
// it asked for endless copies.
bool one_copy_for_endless(std::string& stateline);
// A stateline kept in a report's header asks for neither debug nor trace.
void clear_developer_flags(std::string& stateline);
// Append the 26 page_bitmap characters of the single page menu in use.
void pages_to_bitmap(std::string& out);
// Mode 1: keep 26 characters of text as the bitmap and return the place of its
// last character (25). Other modes: select every block of the single page
// menu in use whose letter and screen page have their bit set; returns -1.
int bitmap_to_pages(const char* text, int mode);

// Two upper-case hexadecimal digits; outside 0..255 the error box "to_hex()".
std::string to_hex(int value);
// The value of the first two hexadecimal digits, -1 when they are not both hex.
int hex_byte(const char* text);
int is_locked(int letter);
// Developer mode: every flag unlocked and the copies free to change.
void unlock_state_flags();
// 2 save the page order, 1 restore it, 0 take it from a page printer's block.
void page_order_flag(int mode);
// The state start values p_init sets for each report.
void reset_run_values();
