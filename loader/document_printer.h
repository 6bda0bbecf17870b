// The document printer stand-in, started as talven.com by the section
// editor's ^K P and the documents browser's Alt-P with one DOS path: it prints
// that block file or documents file to the office's printer PRN (wherever the
// loader's printer device map sends it) and returns.
#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace document_printer {

constexpr int print_width = 78;

// The printed text of a file's bytes: every document that is not empty, a
// documents file's with its number ("  3: "), each string on lines of at most
// print_width columns broken between words, "\r" in a text ending a line and
// other control bytes printed as blanks; lines end "\r\n" and a form feed
// ends the text. False (and no text) for bytes that are not a sound file.
bool print_text(std::span<const uint8_t> bytes, std::string& out);

// The program: argv[1] the DOS path. 0 printed, 1 usage, 2 the file cannot
// be read or is not a block or documents file, 3 the printer failed.
int run(int argc, char** argv);

}  // namespace document_printer
