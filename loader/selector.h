// The file selector stand-in (answers to orvan.exe and selko.exe): lists the
// reports of DATPATH and DEFAULTS of DEFPATH, opens one or creates a new one
// from a typed name, and hands over to rptentry through command slot 1; when
// the office's print queue holds reports, it hands over to rptprint to print it.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace selector {

// A typed name as a report file name ("smith" -> "SMITH.XYZ"); empty when it
// is not a plain DOS file name with the report extension.
std::string report_file_name(const std::string& typed, const std::string& code);
// Said when a typed name is refused: the characters a report name may hold.
constexpr char not_a_report_name[] = "Not a report name: 1-8 letters, digits or !#$%&'()-@^_`{}~";
// The reports to offer: DEFAULTS first when it exists, then DATPATH's in order.
std::vector<std::string> list_reports();
// Write the form entry program's command for a report into slot 1, with
// "create" when the report does not exist yet. Empty text, or the problem.
std::string hand_over(const std::string& report);
// The office's print queue file: PRINT and the report code with its last
// letter Q ("PRINT.XYQ").
std::string queue_file_name(const std::string& code);
// Queue file bytes hold a line the print program's queue run would print: a
// name not marked done, ended by a line end.
bool queue_holds_names(std::string_view bytes);
// The office's print queue in DATPATH holds a report not yet printed.
bool queue_waiting();
// Write the print program's command for the queue into slot 1 and this
// selector's own command (self) as the command to return to. Empty text, or
// the problem.
std::string hand_over_queue(const std::string& self);
// The selector's screen and keys, started as self; returns the exit code.
int run(const std::string& typed_at_start, const std::string& self);

}  // namespace selector
