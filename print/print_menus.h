// The print menus and print runs: the main menu's key loop, the single page
// menu with its runs and BUILD CUSTOM PAK, the configuration menu, and
// doprint, which runs the loaded PAK once for a copy.
#pragma once
#include <string>

// Developer settings of the office, and the developer tools' test toggles.
struct developer_settings {
    std::string code;        // three letters after character 254 or 255; empty: no key sequence
    std::string variable;    // environment variable that turns developer mode on; empty: none
    bool shell = false;      // Alt-S may start a shell
};
struct menu_state {
    developer_settings developer;
    int expando_test = 0;
    int random_test = 0;
};
extern menu_state mstate;
void reset_menu_state();
// The developer settings from ZUNDER_DEVELOPER ("CODE<TAB>VARIABLE<TAB>shell"),
// which the loader fills from the office's settings; none when it is not set.
developer_settings developer_settings_from_env();

// The main menu loop: the start-up calls it once per report after the
// command line's stateline is taken over (phooks.main_menu).
void print_menus(int argc, char** argv);
// Binds phooks.main_menu and the screen hooks of the other print parts.
void install_print_menus();

int dopmenu2();
int config_menu_keys(int key);
int doprint(int row, int col, const std::string& pak_file, int mode);
void build_a_pak();

// Small utilities of the print program.
[[noreturn]] void exit_with_code(int code, const char* message);
long largest_memory_block();
// Appends source unless a character would go beyond end: then stops there
// (the text stays terminated) and returns 1, else 0.
int append_bounded(char* text, const char* source, int end);
void append_char(std::string& text, char c);
