// Program launch: exec_program starts a child and waits for it, handing it the
// loader block or not; the table of the suite's known programs maps the DOS
// names that commands carry onto the host programs in the install's folder.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/process.h"

// The host folder of the suite's programs: ZUNDER_BIN, else this program's own folder.
std::string program_bin_dir();
// The host program for a DOS program name ("C:\RPT\rptentry.exe", "ORVAN.EXE",
// "talven.com"), matched on its last component without regard to case, with or
// without its extension; empty when the name is not a known program.
std::string known_program(std::string_view dos_name);
// A command line split on blanks; no quoting.
std::vector<std::string> split_blanks(std::string_view line);
// The environment every child gets: the DOS drives and current directories, and
// the loader block (ZUNDER_BLOCK) when pass_block, else none.
process::options child_options(bool pass_block);

// DOS load-and-execute. path: the program's DOS path; tail: the DOS command
// tail (a length byte, the text, a carriage return); w1, w2: the words of the
// child's first file-control block: w1 != -1 hands the child the loader block,
// -1 starts it without one. Result: exit code in the low byte and termination
// type in the high byte, or 0xFF in the high byte over the DOS error when the
// program could not be started.
unsigned exec_program(const char* path, const char* tail, int w1, int w2);
