/*
 * Works out report file names and directories from pstate as it stands at each call, so results
 * follow later changes to its directories and type code.
 */
#include "print/report_names.h"

#include "common/loader_block.h"
#include "print/print_state.h"

bool is_defaults_name(std::string_view name) { return report_path_row(std::string(name).c_str()) == DEFPATH; }

const std::string& report_directory(std::string_view name) {
    return is_defaults_name(name) ? pstate.defaults_dir : pstate.data_dir;
}

// Without a '.', find gives npos and the whole name is kept.
std::string base_name(std::string_view name) { return std::string(name.substr(0, name.find('.'))); }

std::string sibling_name(std::string_view name, char last_letter) {
    std::string code = pstate.file_type_code;
    // back() needs at least one character; with an empty code, letter 'S' turns SMITH into
    // "SMITH.S".
    if (code.empty()) code = " ";
    code.back() = last_letter;
    return base_name(name) + "." + code;
}

std::string sibling_path(std::string_view name, char last_letter) {
    return report_directory(name) + sibling_name(name, last_letter);
}

std::string host_path(const std::string& dos_name) {
    return phooks.host_path ? phooks.host_path(dos_name) : dos_name;
}
