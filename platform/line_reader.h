// Reads a text source line by line (LF or CR LF) and words its faults as
// "file:line: what".
#pragma once
#include <string>
#include <string_view>

struct line_reader {
    std::string_view text;
    std::string_view file_name;
    int line_no = 0;

    bool next(std::string_view& line) {
        if (text.empty()) return false;
        ++line_no;
        const size_t nl = text.find('\n');
        line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return true;
    }
    // Sets the message of a fault on the current line; returns false.
    bool fail(std::string& error, const std::string& what) const {
        error = std::string(file_name) + ":" + std::to_string(line_no) + ": " + what;
        return false;
    }
};
