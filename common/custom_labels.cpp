#include "common/custom_labels.h"

#include <dirent.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/field_number.h"
#include "common/form.h"
#include "platform/office_file.h"

namespace {

// The prompts live for the rest of the run, one per custom field.
char custom_prompts[20][custom_prompt_chars + 1];

// The file's name as it is spelled in the directory, matched without regard to case.
std::string find_file(const std::string& dir, const char* name) {
    DIR* d = office_file::open_dir(dir);
    if (!d) return {};
    std::string found;
    while (dirent* e = readdir(d)) {
        if (strcasecmp(e->d_name, name) == 0) {
            found = dir + "/" + e->d_name;
            break;
        }
    }
    closedir(d);
    return found;
}

// Reads one line, keeping at most custom_line_chars characters of it and
// skipping the rest, so a long line never spills into the next field's line.
bool read_line(std::FILE* f, char (&line)[custom_line_chars + 1]) {
    int c, n = 0;
    bool any = false;
    while ((c = std::fgetc(f)) != EOF) {
        any = true;
        if (c == '\n') break;
        if (n < custom_line_chars) line[n++] = static_cast<char>(c);
    }
    line[n] = '\0';
    while (n > 0 && (line[n - 1] == ' ' || line[n - 1] == '\t' || line[n - 1] == '\r' || line[n - 1] == '\n'))
        line[--n] = '\0';
    return any;
}

// The part of the line up to the next comma (or its end); p moves past it.
std::string next_part(const char*& p) {
    const char* comma = std::strchr(p, ',');
    std::string part = comma ? std::string(p, comma) : std::string(p);
    p = comma ? comma : p + std::strlen(p);
    return part;
}

void apply_line(field_item& f, char* prompt, const char* line) {
    const char* p = line + 1;
    const char* close = std::strchr(p, '"');
    const size_t n = close ? static_cast<size_t>(close - p) : std::strlen(p);
    std::snprintf(prompt, custom_prompt_chars + 1, "%.*s", static_cast<int>(n < custom_prompt_chars ? n : custom_prompt_chars), p);
    f.prompt = prompt;
    f.type = kind_text;
    if (!close || close[1] != ',') return;
    p = close + 2;
    const std::string width = next_part(p);
    const double w = parse_field_number(width.c_str(), static_cast<int>(width.size()));
    // A width of 0 or less would leave no room for a value: kept as it was.
    if (w >= 1 && w < f.length) f.length = static_cast<uint16_t>(w);
    if (*p != ',') return;
    ++p;
    const std::string word = next_part(p);
    if (strcasecmp(word.c_str(), "HOT_BOX") == 0) f.type = kind_check;
    else if (strcasecmp(word.c_str(), "NUMBER") == 0) f.type = kind_number;
    else if (strcasecmp(word.c_str(), "RIGHTTEXT") == 0) f.type = kind_right;
    else f.type = kind_text;
    if (*p != ',') return;
    ++p;
    const double d = parse_field_number(p, static_cast<int>(std::strlen(p)));
    if (d == 1 || d == 2 || d == 3) f.format = static_cast<uint8_t>(f.format | (static_cast<int>(d) << 4));
}

}  // namespace

void load_custom_labels(void (*make_resident)(const uint8_t* screens), const char* directory) {
    static const uint8_t custom_list[] = {custom_screen, 0};
    if (make_resident) make_resident(custom_list);
    const std::string dir = directory ? directory : ".";
    std::string path = find_file(dir, "2-4.FRM");
    if (path.empty()) path = find_file(dir, "CUSTOM.FRM");
    if (path.empty()) return;
    std::FILE* file = office_file::fopen_read(path, office_file::largest::table);
    if (!file) return;
    apply_custom_labels(file);
    std::fclose(file);
}

void apply_custom_labels(std::FILE* file) {
    field_item* fields = load_table[custom_screen - 1].fields;
    char line[custom_line_chars + 1];
    for (int i = 0; i < 20 && !fields[i].is_end() && read_line(file, line); ++i)
        if (line[0] == '"') apply_line(fields[i], custom_prompts[i], line);
}
