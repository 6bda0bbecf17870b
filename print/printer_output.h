// The printer output: one device (through the device map) or one file opened
// for appending, written by every print path; the file copy of PAK B
// commands; and the calls the interpreter and the printer configuration make.
#pragma once
#include <cstddef>
#include <string>

struct printer_output_state {
    char output_kind = 0;     // 'H' device, 'S' file stream, 0 none
    int output_open = 0;
    std::string name;         // the output name in use
};
extern printer_output_state pout;

// The output name that prtopen takes: the D command's, else the printer's.
std::string output_name();
bool is_device_output_name(const std::string& name);

// A file output is taken for the whole print job (from its first opening to
// end_output_job), so that jobs of other programs and stations printing into
// the same file follow one another whole; prtopen waits while another job has
// it (Esc there stops the run).
void prtopen();
void prtclose();
void end_output_job();
void prtstr(const std::string& text);
void prt_fwrite(const void* data, size_t n);
void prtchr(int byte);
void start_job();
void end_job();
// 1 when the file cannot be opened, else 0.
int pbcopy(const std::string& request);
// 1 when the mode cannot be set, else 0.
int device_raw_mode();
int device_cooked_mode();

// Puts the page image, the printer output and the page layouts into the PAK
// interpreter's run hooks, the printer configuration's output hooks and the
// print program's start-up hooks.
void install_print_output_hooks();
