// Keywords of PAK and printer command texts: words between ampersands that are
// replaced when the report is printed. The first pass takes paths, report,
// print state and printer values; the second the picture and photo values
// computed from the report's fields.
#pragma once

enum replace_result { replace_failed = -1, replace_unchanged = 0, replace_changed = 1 };

constexpr int replace_size = 127;

// Replace the keywords of src into dest (size bytes, at most 127). Unchanged:
// the caller goes on with src. Failed (overflow, an unknown keyword): a warning
// box has been shown and dest is empty; the caller must not run the command.
// With shell_quote every substituted value is quoted for the command
// interpreter that will run the text.
replace_result replace(const char* src, char* dest, int size, bool shell_quote = false);

// The second pass alone; src holds no first-pass keywords any more.
replace_result hard_replace(const char* src, char* dest, int size, bool shell_quote = false);
