#include "common/memory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/console.h"
#include "common/keyboard.h"
#include "platform/keys.h"
#include "platform/video.h"

work_buffers work;
buf_pool_state buf_pool;

namespace {

struct memory_state {
    exit_routine_fn routine = default_exit_routine;
    memory_hooks hooks;
    emergency_save save;
    allocator_fn allocate = nullptr;
    bool editing = false;
    bool failing = false;        // a memory failure is being handled
    bool ems_ready = false;      // expanded memory was set up
    bool swap_ready = false;     // the swap files were set up
};
memory_state mem;

// A program waiting for a key when the keyboard input ends (end of a key
// script, terminal closed or hung up) ends through its exit routine.
void end_of_input() { exit_with_message(1, "Keyboard input ended."); }
void ignore_end_of_input() {}

void* raw_allocate(size_t n) { return mem.allocate ? mem.allocate(n) : std::malloc(n); }

// The report's path for the messages, filled by the save hook.
char save_path[path_buffer_size];

// Save the report, then the addenda, for a memory failure while editing. With
// the prompt, a failed report save asks Abort or Retry.
void save_before_failing(bool prompt) {
    if (!mem.editing || mem.failing) return;
    mem.failing = true;   // a further failure during the save goes straight to the exit
    if (mem.save.save_report) {
        for (;;) {
            save_path[0] = 0;
            if (mem.save.save_report(save_path, sizeof save_path) == 0 || !prompt) break;
            char text[160];
            std::snprintf(text, sizeof text, "Error writing %s:  A=Abort/R=Retry ", save_path);
            put_text(23, 4, text, 9);
            // The message ends with a backspace: the cursor waits on its last blank.
            set_cursor(23, 4 + static_cast<int>(std::strlen(text)) - 1);
            const char answers[] = {'A', 'R', '\r', 0};
            const int key = wait_key_in(answers, 1);
            set_text_position(23, 2);
            put_char_run(76, ' ', 11);
            if (key == 'A' || key == 0) break;
        }
    }
    if (mem.save.save_addenda) mem.save.save_addenda();
}

}  // namespace

void set_exit_routine(exit_routine_fn f) {
    mem.routine = f ? f : default_exit_routine;
    if (!keys::end_of_input_handler()) keys::set_end_of_input_handler(end_of_input);
}

void exit_with_message(int code, const char* text) {
    // The exit is decided: keys that end while its message waits for Enter
    // end the wait, never start another exit with another code. (A routine
    // that throws, in tests, gives the handler back.)
    struct handler_swap {
        keys::end_handler kept = keys::end_of_input_handler();
        handler_swap() { keys::set_end_of_input_handler(ignore_end_of_input); }
        ~handler_swap() { keys::set_end_of_input_handler(kept); }
    } swap;
    mem.routine(code, text);
    // An exit routine that returns (a misbehaving one) still ends the program.
    std::exit(code);
}

void show_exit_message(int code, const char* text) {
    if (!text || !*text) return;
    put_text(23, 0, text, 9);
    if (code == 0) return;
    // An older message on the status row would read as part of this one.
    set_text_position(24, 0);
    put_char_run(80, ' ', 11);
    put_text(24, 0, "Hit RETURN when ready", 9);
    while (get_key() != key::enter) {
    }
}

void default_exit_routine(int code, const char* text) {
    show_exit_message(code, text);
    video::refresh();
    free_work_buffers();
    std::exit(code);
}

char* get_buf(size_t n) {
    const char* end = buf_pool.base ? buf_pool.base + buf_pool_size : nullptr;
    if (buf_pool.base && n <= static_cast<size_t>(end - buf_pool.top)) {
        char* p = buf_pool.top;
        if (n > 0) *p = 0;   // a request of 0 on a full pool touches nothing
        buf_pool.top += n;
        return p;
    }
    const size_t free_bytes = buf_pool_free();
    save_before_failing(false);
    char text[120];
    std::snprintf(text, sizeof text, "\a\r\nBuffer allocation error.\r\nget_buf()=%u, size=%d\n",
                  static_cast<unsigned>(free_bytes), static_cast<int>(n));
    exit_with_message(8, text);
}

void release_buf(const char* p) {
    if (p && buf_pool.base && p >= buf_pool.base && p < buf_pool.top) buf_pool.top = buf_pool.base + (p - buf_pool.base);
}

void reset_buf_pool() { buf_pool.top = buf_pool.base; }

size_t buf_pool_free() {
    return buf_pool.base ? static_cast<size_t>(buf_pool.base + buf_pool_size - buf_pool.top) : 0;
}

void* checked_malloc(size_t n) {
    if (void* p = raw_allocate(n ? n : 1)) return p;
    save_before_failing(true);
    char text[120];
    std::snprintf(text, sizeof text, "\a\r\nMemory allocation error.\r\nmalloc()=%u, size=%d\n", 0u, static_cast<int>(n));
    exit_with_message(8, text);
}

void free_block(void* p) { std::free(p); }

void init_work_buffers(int space_check) {
    auto take = [](size_t n) {
        char* p = static_cast<char*>(checked_malloc(n));
        std::memset(p, 0, n);
        return p;
    };
    if (!work.value_buffer) {
        work.value_buffer = take(value_buffer_size);
        work.path_buffer = take(path_buffer_size);
        work.swap_path_buffer = take(path_buffer_size);
        work.pool_block = take(buf_pool_size);
        work.pre_edit_copy = take(pre_edit_copy_size);
        for (auto& copy : work.member_copies) copy = take(member_copy_size);
        buf_pool.base = buf_pool.top = work.pool_block;
    }
    // The column count is fixed: the screen memory is always 80 columns wide.
    if (mem.hooks.ems_allocate_caches && !mem.ems_ready) {
        mem.ems_ready = true;
        mem.hooks.ems_allocate_caches();
    }
    if (mem.hooks.init_addendum_store) mem.hooks.init_addendum_store();
    if (mem.hooks.create_swap_files && !mem.swap_ready) {
        mem.swap_ready = true;
        mem.hooks.create_swap_files(space_check);
    }
}

void free_work_buffers() {
    free_and_clear(work.value_buffer);
    free_and_clear(work.pool_block);
    buf_pool = buf_pool_state{};
    free_and_clear(work.path_buffer);
    free_and_clear(work.swap_path_buffer);
    free_and_clear(work.pre_edit_copy);
    for (auto& copy : work.member_copies) free_and_clear(copy);
    if (mem.ems_ready) {
        mem.ems_ready = false;
        if (mem.hooks.ems_free_caches) mem.hooks.ems_free_caches();
    }
    if (mem.swap_ready) {
        mem.swap_ready = false;
        if (mem.hooks.free_swap_temp_texts) mem.hooks.free_swap_temp_texts();
    }
}

void set_memory_hooks(const memory_hooks& hooks) { mem.hooks = hooks; }
void set_emergency_save(const emergency_save& save) { mem.save = save; }
void emergency_save_before_exit() { save_before_failing(true); }
void set_editing_report(bool on) {
    mem.editing = on;
    if (!on) mem.failing = false;
}
bool editing_report() { return mem.editing; }
void set_allocator(allocator_fn f) { mem.allocate = f; }
