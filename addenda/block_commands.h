// Block commands of the section editor (the ^K prefix) and block files: a
// marked block of text copied, moved or deleted within a section, or kept in
// a file of the documents directory that any section of any report can read,
// that the document printer prints, or that is deleted.
//
// A block file: 511 and 1 (16-bit little-endian), then the block's text, each
// line's piece followed by "\r\n" when the line ends a paragraph, else by one
// blank unless the piece is empty or ends in one (nothing after a block that
// ends inside its line), then 00 1A.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "addenda/reflow.h"
#include "common/documents_file.h"

// ^K and its letter, on the section editor's state.
void block_command(int section);

void order_block_marks(block_marks& marks);
// 1 when line lies on the chain from begin through end.
int line_in_range(int line, int begin, int end);

// Copy the block to the cursor; 1 when copied, the marks then designate the
// copy. old_place (when given) receives where the block itself now lies,
// which the copy may have split off its line.
int copy_block(int section, int cursor_line, int cursor_column, block_marks& marks, block_marks* old_place = nullptr);
// Delete the block; the cursor moves out of it. The result is the number of
// lines the section lost.
int delete_block(int section, int* cursor_line, int* cursor_column, block_marks& marks);

// A block file's text as lines (text and paragraph end): '\r' ends a line
// with a paragraph end, '\n' is passed over, the file ends at its 00 or 1A
// mark, other control bytes read as blanks, and a line reaching 78
// characters gives what passes the width to the next one as the reflow does.
// False for a file without the marker word and the count word, longer than a
// section can hold, or without text.
struct block_line {
    std::string text;
    uint8_t flags = 0;
};
bool parse_block_file(std::span<const uint8_t> bytes, std::vector<block_line>& lines);

// The bytes of a block file for a block, and a block file written (through a
// new file renamed over the old) or read into the section at the cursor.
std::vector<uint8_t> block_file_bytes(const block_marks& marks);
int write_block_to(const char* dos_path, const block_marks& marks);
int read_block_from(const char* dos_path, int section, int cursor_line, int cursor_column, block_marks& marks);

// The commands with their name prompts.
void write_block_file(const block_marks& marks);
int read_block_file(int section, int cursor_line, block_marks& marks, int cursor_column);
void delete_block_file();
void print_block_file();
// Starts the document printer on a file; false (after its error window) when
// it cannot be started.
bool print_file_on_talven(const char* dos_path);

// The block-name prompt: the length of the chosen DOS path, 0 when cancelled.
int prompt_block_name(std::string& path, const char* prompt, int names_only);
// A typed name completed from the listing pattern (its directory and an
// extension ending in 'D').
std::string complete_block_path(const std::string& pattern, const std::string& name);
// The listing pattern the prompt starts from: DOCPATH "*." and the report
// extension with its last letter 'D'.
std::string block_listing_pattern();

// What the commands call outside the addendum writer.
struct block_command_hooks {
    // DOS load-and-execute of the document printer (the default is exec_program).
    unsigned (*exec)(const char* path, const char* tail, int w1, int w2);
};
extern block_command_hooks block_hooks;
void reset_block_hooks();
