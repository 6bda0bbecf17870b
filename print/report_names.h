// Names of a report's files: the report in the defaults directory when its
// name begins with DEFAULTS, else in the data directory; its sibling files
// share the base name and take the file-type code with the last letter replaced.
#pragma once
#include <string>
#include <string_view>

// The first eight characters are "DEFAULTS" in any case.
bool is_defaults_name(std::string_view name);
// The directory (full DOS name with closing backslash) the report lives in.
const std::string& report_directory(std::string_view name);
// The name cut at its first '.'.
std::string base_name(std::string_view name);
// base.code with the code's last letter replaced ("SMITH.XYS").
std::string sibling_name(std::string_view name, char last_letter);
std::string sibling_path(std::string_view name, char last_letter);
// The host path of a DOS file name (through the DOS layer when bound).
std::string host_path(const std::string& dos_name);
