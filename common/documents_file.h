// Documents and scraps files: reusable texts shared by every report. One
// documents file per field of the form (named by its field identifier) holds
// numbered documents of up to ten strings; the scraps file SCRAP holds pieces
// of text cut from any field. Both lie in the documents directory and take the
// report extension with its last letter changed to 'D'.
//
// Layout (little-endian): i16 version 511, i16 count (at most 512), then the
// documents one after the other: 0 to 10 NUL-terminated strings, then 0x1A.
//
// Paths are DOS paths (the drive map resolves them). Every length and count
// read from a file is bounded: a count outside 0..512, a string longer than a
// text field takes, or a document without its end marks the file damaged and
// nothing is taken from it. Writes build the whole new file beside the old one
// and rename it into place, so a failed write leaves the old file as it was;
// they run only under this program's take mark, on every drive.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

constexpr int16_t document_version = 511;
constexpr int document_max_count = 512;
constexpr int document_max_strings = 10;
constexpr size_t document_buffer_size = 4096;
constexpr size_t document_string_max = 998;   // the longest text a field edits
constexpr uint8_t document_end = 0x1A;

using document = std::vector<std::string>;

// "AA-1-3" with the code "XYZ" gives "AA-1-3.XYD"; "SCRAP.XYD" for the scraps
// file. Empty when the identifier is empty or not a plain name.
std::string document_file_name(std::string_view field_id, std::string_view type_code);
std::string scraps_file_name(std::string_view type_code);
// A name in the documents directory (DOCPATH) as a DOS path; empty when it
// does not fit.
std::string docpath_file(const std::string& name);

// The read state shared by the readers: the work buffer, its valid bytes, the
// read position in it and the file offset of its first byte.
struct document_reader {
    std::array<uint8_t, document_buffer_size> buffer{};
    size_t valid = 0;
    size_t pos = 0;
    int64_t base = 0;
    bool damaged = false;   // a string ran past its bound
};
extern document_reader doc_reader;

// Reader steps over an open host file descriptor.
// Fills the buffer from offset 4 on, counting 0x1A bytes, until the read
// position stands on document `index` (from 0); its file offset, or -1.
int64_t seek_doc(int fd, int index);
// Bytes from the read position through the next 0x1A; 0 when the file ends first.
int64_t current_doc_size(int fd);
// Length of the string at the read position; -2 at a 0x1A, -1 when the
// buffer ends first.
int next_doc_string();
// Moves the unread rest to the buffer's start and fills the rest; bytes read.
size_t refill_doc_buffer(int fd);
// Sum of (length + 1) over the strings (at most ten).
size_t doc_strings_size(std::span<const std::string> strings);

// One document (from 1): its strings, or nothing when the file is missing,
// shorter, of another version (shown) or damaged (shown).
std::optional<document> read_doc(const char* path, int n);
// Overwrite document n (from 1) when it exists, else append. Returns the
// 0-based index written; -1 when the file is full, of another version,
// damaged or held by another station; -2 when it cannot be created or
// written. At most ten strings are written; a 0x1A in a string becomes a blank.
int write_doc(const char* path, std::span<const std::string> strings, int n);
// The header's count; 0 when the file cannot be read or is not version 511
// or its count lies outside 0..512.
int document_count(const char* path);

// Every document of a file, for renumbering, sorting and searching: 0 when
// read (a missing file gives none), 4 when it cannot be opened, 3 for a short
// header, 2 for another version or a damaged file.
int read_all_documents(const char* path, std::vector<document>& out);
// Replace the file by these documents, written first under the name `temp`
// (a DOS path beside it); with none the file is removed. True when done; the
// old file is then gone or replaced, else left as it was.
bool replace_documents(const char* path, const char* temp, std::span<const document> docs);
// A document whose strings are all empty (or that has none).
bool is_empty_document(const document& d);
// The bytes of a whole file holding these documents.
std::vector<uint8_t> documents_image(std::span<const document> docs);
// The documents of a file image; false when it is not a sound version 511 file.
bool parse_documents(std::span<const uint8_t> image, std::vector<document>& out);
// Why a documents file that is there cannot be opened for writing or read
// (an errno value), 0 when it can or is not there; and that reason shown on
// row 24 with the file's name and folder, until a key.
int documents_file_error(const char* path);
void show_documents_failure(const char* path, int error);

// A block file (written by the section editor's ^K W) has the head of a
// documents file of one document, then the block's text, of any length up to
// block_text_limit, a NUL and the end mark 0x1A that end the file; nothing
// when the bytes are not such a file.
constexpr int16_t block_file_marker = document_version;
constexpr size_t block_text_limit = 65536;   // a section's text is far shorter
std::optional<std::string> block_file_text(std::span<const uint8_t> bytes);

// Take marks on the documents and scraps files that this program holds.
// Takes the file for this program: 1 when it is now held, 0 otherwise (missing,
// or held by another station or program).
int take_documents_file(const char* path);
// 1 when this program holds the mark of the file.
int holds_documents_file(const char* path);
// Frees the file when this program holds it.
void release_documents_file(const char* path);
// Frees every file this program holds (tests, the program's end).
void release_all_documents_files();
