#include "print/printer_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/console.h"
#include "common/keyboard.h"

#include "platform/dos.h"
#include "platform/keys.h"
#include "platform/office_file.h"
#include "platform/printer_devices.h"
#include "platform/video.h"
#include "print/keywords.h"
#include "print/message_box.h"
#include "print/page_image.h"
#include "print/page_layouts.h"
#include "print/pak_interpreter.h"
#include "print/pak_reader.h"
#include "print/print_state.h"
#include "print/printer_config.h"

printer_output_state pout;

namespace {

printer_devices::sink device;
std::FILE* stream = nullptr;
std::string stream_host;   // host path of the file, for the critical-error screen
long job_start = -1;       // the file's size when the running job opened it

// The file or device the output goes to and the system's reason, for the
// second row of an error box.
std::string failure_detail(bool is_device, int err) {
    std::string where = is_device ? device.shown : stream_host;
    if (where.empty()) where = pout.name;
    if (is_device && !device.said.empty()) return where + ": " + device.said;
    if (office_file::is_refusal(err)) return where + ": not a plain file (a link, a folder or a device); not written";
    return where + ": " + std::strerror(err);
}

// A job that cannot be finished is taken out of the file again, so that the
// next job does not append to a cut page.
void cut_job() {
    if (pout.output_kind == 'H') printer_devices::cut_job(device);
    if (pout.output_kind != 'S' || !stream || job_start < 0) return;
    __fpurge(stream);
    if (::ftruncate(fileno(stream), job_start) != 0) {
        // Nothing more can be done about the file here.
    }
}

bool queue_on() { return std::toupper(pstate.st.queue_f & 0xFF) == 'N'; }

// The files this print job has taken, each with a lock on a description of its
// own, so that it holds while the output is closed and opened again within
// the job (D, S and W commands, a change of printer).
struct job_file {
    int fd;
    dev_t dev;
    ino_t ino;
};
std::vector<job_file> job_files;
constexpr useconds_t job_wait_pause_us = 100000;

// Lets go of the output without a word, before the error box ends the program.
void drop_output() {
    int err = 0;
    if (pout.output_kind == 'H') printer_devices::close(device, err);
    else if (stream) std::fclose(stream);
    stream = nullptr;
    pout.output_open = 0;
    pout.output_kind = 0;
}

// One write through the device or the stream; a failure asks the
// critical-error screen, which may retry it, before the error box ends the run.
void write_out(const void* data, size_t n, const char* device_message, const char* stream_message) {
    if (!pout.output_open || n == 0) return;
    for (;;) {
        int err = 0;
        bool ok;
        if (pout.output_kind == 'H') {
            ok = printer_devices::write_all(device, data, n, err);
        } else {
            ok = std::fwrite(data, 1, n, stream) == n && std::fflush(stream) == 0;
            err = errno;
            std::clearerr(stream);
        }
        if (ok) return;
        const bool is_device = pout.output_kind == 'H';
        // A device that writes into a plain file (no printer, no spooler) names its folder.
        struct stat st {};
        const bool into_file = is_device && device.spooler < 0 && device.fd >= 0 && ::fstat(device.fd, &st) == 0 &&
                               S_ISREG(st.st_mode);
        const critical_answer a = write_failure(err, is_device, is_device ? pout.name.c_str() : stream_host.c_str(),
                                                dos::get_drive(), into_file ? device.shown : std::string());
        if (a == critical_retry) continue;
        if (pstate.debug_mode && std::memchr(data, 0x1A, n)) warning("prt_fwrite() write error due to CTRL-Z in data");
        cut_job();
        drop_output();
        // After the close: a spooler has then said all it had to say.
        const std::string detail = failure_detail(is_device, err);
        error_detail(is_device ? device_message : stream_message, detail);
    }
}

// Takes the file the output was just opened on for the job, waiting while
// another job has it. False when the user stopped the run while waiting.
// Outputs that are no file (devices, spoolers) and file systems without
// locks print as they are.
bool take_output_file(int out_fd, const std::string& host) {
    struct stat st {};
    if (out_fd < 0 || host.empty() || ::fstat(out_fd, &st) != 0 || !S_ISREG(st.st_mode)) return true;
    for (const job_file& j : job_files)
        if (j.dev == st.st_dev && j.ino == st.st_ino) return true;
    const int fd = ::open(host.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY);
    struct stat again {};
    if (fd < 0) return true;
    if (::fstat(fd, &again) != 0 || again.st_dev != st.st_dev || again.st_ino != st.st_ino) {
        ::close(fd);
        return true;
    }
    bool told = false;
    for (;;) {
        int err = 0;
        if (dos::lock_region(fd, 0, 0, true, err)) break;
        if (err != dos::err::lock_violation) {
            ::close(fd);
            return true;
        }
        if (!told) {
            put_text(23, 2, "Waiting for the printer file, in use by another print job... (Esc stops)", 9);
            video::refresh();
            told = true;
        }
        if (keys::input_gone()) {
            ::close(fd);
            return false;
        }
        // Esc stops the run; any other key stays for what follows the wait.
        if (check_esc_key()) {
            ::close(fd);
            for (int c = 2; c < 78; ++c) put_char_at(23, c, ' ', 11);
            return false;
        }
        ::usleep(job_wait_pause_us);
    }
    if (told)
        for (int c = 2; c < 78; ++c) put_char_at(23, c, ' ', 11);
    job_files.push_back({fd, st.st_dev, st.st_ino});
    return true;
}

// The open file fd is the file the output writes to.
bool is_output_file(int fd) {
    struct stat in {};
    if (!pout.output_open || ::fstat(fd, &in) != 0) return false;
    const int out_fd = pout.output_kind == 'H' ? device.fd : stream ? fileno(stream) : -1;
    struct stat out {};
    return out_fd >= 0 && ::fstat(out_fd, &out) == 0 && out.st_dev == in.st_dev && out.st_ino == in.st_ino;
}

// The trailing /T /R /L /Z options of a B command's file name.
struct copy_request {
    std::string file;
    bool t = false, r = false, l = false, z = false;
};

copy_request parse_copy_request(const std::string& request) {
    copy_request c;
    std::string rest = request;
    while (rest.size() >= 2 && rest[rest.size() - 2] == '/') {
        const char o = static_cast<char>(std::toupper(static_cast<unsigned char>(rest.back())));
        if (o == 'T') c.t = true;
        else if (o == 'R') c.r = true;
        else if (o == 'L') c.l = true;
        else if (o == 'Z') c.z = true;
        else break;
        rest.resize(rest.size() - 2);
    }
    while (!rest.empty() && rest.back() == ' ') rest.pop_back();
    const size_t b = rest.find_first_not_of(' ');
    c.file = b == std::string::npos ? std::string() : rest.substr(b);
    return c;
}

}  // namespace

bool is_device_output_name(const std::string& name) { return printer_devices::is_device_name(name); }

std::string output_name() { return pstate.output_override.empty() ? pstate.printer.slot[2] : pstate.output_override; }

void prtopen() {
    if (queue_on()) return;
    if (pout.output_open) prtclose();
    if (pstate.resume_flag && pstate.override_block != 255) {
        const int b = pstate.override_block, c = pstate.override_command;
        if (b >= 0 && b <= pak_rows && c >= 0 && c < pak_command_slots) {
            const std::string& cmd = pak_table[static_cast<size_t>(b)].commands[static_cast<size_t>(c)];
            const std::string data = cmd.size() > 1 ? cmd.substr(1) : std::string();
            char buf[replace_size];
            const replace_result r = replace(data.c_str(), buf, replace_size);
            pstate.output_override = r == replace_unchanged ? data : std::string(buf);
        }
        if (run_hooks.redraw_header) run_hooks.redraw_header();
    }
    pout.name = output_name();
    if (is_device_output_name(pout.name)) {
        int err = 0;
        if (!printer_devices::open(pout.name, device, err)) error_detail("prtopen() open error", failure_detail(true, err));
        pout.output_kind = 'H';
        if (!take_output_file(device.fd, device.shown)) {
            printer_devices::close(device, err);
            pout.output_kind = 0;
            pstate.stop_flag = 1;
            return;
        }
    } else {
        // Any other name is a file, "LPT1.TXT" included.
        stream = nullptr;
        std::string host;
        stream_host = printer_devices::file_host_path(pout.name, host) ? host : std::string();
        if (!stream_host.empty()) stream = office_file::fopen_append(stream_host);
        const int err = stream ? 0 : stream_host.empty() ? ENOENT : errno;
        pout.output_kind = 'S';
        if (!stream) error_detail("prtopen() fopen error", failure_detail(false, err));
        if (!take_output_file(fileno(stream), stream_host)) {
            std::fclose(stream);
            stream = nullptr;
            pout.output_kind = 0;
            pstate.stop_flag = 1;
            return;
        }
        // Measured once the file is this job's: another job may have
        // appended while this one waited.
        struct stat st{};
        job_start = ::fstat(fileno(stream), &st) == 0 ? static_cast<long>(st.st_size) : -1;
    }
    pout.output_open = 1;
}

void prtclose() {
    if (queue_on()) return;
    if (!pout.output_open) return;
    pout.output_open = 0;
    if (pout.output_kind == 'H') {
        int err = 0;
        pout.output_kind = 0;
        if (!printer_devices::close(device, err)) error_detail("prtclose() close error", failure_detail(true, err));
    } else if (stream) {
        const int rc = std::fclose(stream);
        const int err = errno;
        stream = nullptr;
        job_start = -1;
        if (rc != 0) error_detail("prtclose() fclose error", failure_detail(false, err));
    }
    pout.output_kind = 0;
}

void end_output_job() {
    for (const job_file& j : job_files) ::close(j.fd);
    job_files.clear();
}

void prtstr(const std::string& text) {
    // Printer commands may hold NUL bytes: every byte of the text is sent.
    write_out(text.data(), text.size(), "prtstr() write error", "prtstr() fputs write error");
}

void prt_fwrite(const void* data, size_t n) { write_out(data, n, "prt_fwrite() write error", "prt_fwrite() fwrite write error"); }

void prtchr(int byte) {
    const char c = static_cast<char>(byte);
    write_out(&c, 1, "prtchr() write error", "prtchr() fputc write error");
}

void start_job() {
    if (queue_on()) return;
    if (pstate.resume_flag == 1 && (pstate.stateline.empty() || pstate.stateline[0] != 'Q')) return;
    docommand(pstate.printer.slot[3]);
}

void end_job() {
    if (queue_on()) return;
    docommand(pstate.printer.slot[4]);
}

int device_raw_mode() { return pout.output_kind == 'H' && printer_devices::set_raw(device, true) ? 0 : 1; }
int device_cooked_mode() { return pout.output_kind == 'H' && printer_devices::set_raw(device, false) ? 0 : 1; }

int pbcopy(const std::string& request) {
    const copy_request c = parse_copy_request(request);
    std::string host;
    std::FILE* f = nullptr;
    if (printer_devices::file_host_path(c.file, host)) f = office_file::fopen_read(host, office_file::largest::report);
    if (!f) {
        warning("bcopy(%s) Input file not found", c.file.c_str());
        return 1;
    }
    if (is_output_file(fileno(f))) {
        // Copied into itself the file would grow for as long as the copy ran.
        std::fclose(f);
        warning("bcopy(%s) Input file is the printer output; not copied", c.file.c_str());
        return 1;
    }
    if (!c.t && !c.r && !c.l) {
        bool raw = false;
        if (pout.output_open && pout.output_kind == 'H' && c.z) {
            if (device_raw_mode()) warning("pbcopy() Raw mode not set.");
            else raw = true;
        }
        std::vector<char> block(4096);
        for (;;) {
            const size_t n = std::fread(block.data(), 1, block.size(), f);
            if (n == 0) break;
            if (check_stop_key()) break;
            prt_fwrite(block.data(), n);
        }
        if (raw && device_cooked_mode()) warning("pbcopy() Cooked mode not set.");
    } else {
        std::string out;
        long count = 0;
        int ch;
        bool stopped = false;
        while (!stopped && (ch = std::fgetc(f)) != EOF) {
            if (c.t && ch == 0x1A) break;
            if (c.r && ch == '\r') out += '\n';
            if (c.l && ch == '\n') out += '\r';
            out += static_cast<char>(ch);
            if (++count % 500 == 0) {
                prt_fwrite(out.data(), out.size());
                out.clear();
                stopped = check_stop_key() != 0;
            }
        }
        prt_fwrite(out.data(), out.size());
    }
    closefile(f, c.file);
    return 0;
}

void install_print_output_hooks() {
    // A page without a layout gives its warning and prints empty.
    run_hooks.mappage = [](int n) { return mappage(n); };
    run_hooks.print_page_image = [](int margin) { print_page_image(margin); };
    run_hooks.prtopen = prtopen;
    run_hooks.prtclose = prtclose;
    run_hooks.prtstr = prtstr;
    run_hooks.pbcopy = [](const std::string& request) { pbcopy(request); };
    run_hooks.start_job = start_job;
    run_hooks.end_job = end_job;
    run_hooks.end_output_job = end_output_job;
    run_hooks.position_form = [](const unsigned char* d, int col1, int col2) {
        position_form(col1, d[1], d[2], d[3], col2, d[5], d[7]);
    };
    output_hooks.is_open = [] { return pout.output_open != 0; };
    output_hooks.start_job = start_job;
    output_hooks.end_job = end_job;
    output_hooks.open = [] {
        prtopen();
        return pout.output_open != 0;
    };
    output_hooks.close = prtclose;
    // p_init empties the page table before the layouts go in.
    phooks.init_form_tables = [] {
        clear_page_table();
        init_form_tables();
    };
}
