// Keywords of PAK and printer command texts: words between ampersands that are
// replaced when the report is printed. The first pass takes paths, report,
// print state and printer values; the second the picture and photo values
// computed from the report's fields.
#pragma once

// emptied: a keyword could not be replaced (unknown to both passes, or the
// second pass ran out of room): after its warning the command text is empty,
// so the command has nothing to do. refused: a value for the command
// interpreter would stand where no quoting holds, or the source that an
// overflow leaves would reach it with its keywords unreplaced.
enum replace_result { replace_refused = -2, replace_emptied = -1, replace_unchanged = 0, replace_changed = 1 };

constexpr int replace_size = 127;

// Replace the keywords of src into dest (size bytes, at most 127). Unchanged:
// the caller goes on with src; so too after an overflow of dest, once its
// warning box has been shown. Emptied and refused: a warning box has been
// shown and dest is empty. With shell_quote every substituted value is quoted
// for the command interpreter that will run the text.
replace_result replace(const char* src, char* dest, int size, bool shell_quote = false);

// The second pass alone; src holds no first-pass keywords any more.
replace_result hard_replace(const char* src, char* dest, int size, bool shell_quote = false);
