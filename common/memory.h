// Work buffers, the scratch pool, checked allocation and the one road by which a
// fatal condition ends a program.
#pragma once
#include <array>
#include <cstddef>

// The program's exit routine: shows the text, waits for Enter when the code is
// not 0, releases what was set up and ends the program with the code. Each
// program registers its own; tests may register one that throws. Registering
// one also makes the end of keyboard input end the program through it, unless
// the program has its own end-of-input handler.
using exit_routine_fn = void (*)(int code, const char* text);
void set_exit_routine(exit_routine_fn f);
[[noreturn]] void exit_with_message(int code, const char* text);

// The default exit routine: message on row 23, "Hit RETURN when ready" on row 24
// and a wait for Enter when the code is not 0, then free_work_buffers and exit.
void default_exit_routine(int code, const char* text);
// The message part of an exit: the text on row 23 and, when the code is not 0,
// "Hit RETURN when ready" alone on row 24 and a wait for Enter. Nothing when
// there is no text.
void show_exit_message(int code, const char* text);

// Sizes of the work buffers.
constexpr size_t value_buffer_size = 1000;
constexpr size_t path_buffer_size = 80;
constexpr size_t buf_pool_size = 4096;
constexpr size_t pre_edit_copy_size = 101;
constexpr size_t member_copy_count = 9;
constexpr size_t member_copy_size = 2;

// The work buffers, allocated once by init_work_buffers; null before and after.
struct work_buffers {
    char* value_buffer = nullptr;       // every value moving between a field and its storage
    char* path_buffer = nullptr;        // the report's full path, the TEMP directory text
    char* swap_path_buffer = nullptr;   // the swap file's path
    char* pool_block = nullptr;         // the scratch pool's block
    char* pre_edit_copy = nullptr;      // the field's text before the edit; first byte 0
    std::array<char*, member_copy_count> member_copies{};   // group members' characters before the edit
};
extern work_buffers work;

// The scratch pool: base and top (first free byte).
struct buf_pool_state {
    char* base = nullptr;
    char* top = nullptr;
};
extern buf_pool_state buf_pool;

// n bytes from the pool, first byte set to 0; a request that does not fit
// saves the report (when one is being edited) and ends the program with
// "Buffer allocation error." (exit code 8).
char* get_buf(size_t n);
// Give back p and everything taken after it; a pointer outside the used part
// of the pool is ignored.
void release_buf(const char* p);
void reset_buf_pool();
// Bytes still free in the pool.
size_t buf_pool_free();

// A heap block; never fails to its caller: when the heap is exhausted it saves
// the report (when one is being edited) and ends with "Memory allocation
// error." (exit code 8).
void* checked_malloc(size_t n);
// Free the block a pointer variable points to (if any) and set it to null.
template <typename T>
void free_and_clear(T*& p);
template <typename T>
int free_and_zero(T*& p) {
    free_and_clear(p);
    return 0;
}
void free_block(void* p);
template <typename T>
void free_and_clear(T*& p) {
    free_block(const_cast<void*>(static_cast<const void*>(p)));
    p = nullptr;
}

// Allocate the work buffers, then run the set-up steps other modules register:
// expanded memory, the addendum line store (form entry program only) and the
// swap files (space_check: 1 in the form entry program, 0 in the print program).
void init_work_buffers(int space_check);
// Free the work buffers, release expanded memory and forget the swap files'
// TEMP texts. Only what was set up is released, so this is safe at any time,
// also before init_work_buffers and twice.
void free_work_buffers();

// Set-up and release steps of other modules, run by init_work_buffers and
// free_work_buffers. A null function is skipped.
struct memory_hooks {
    void (*ems_allocate_caches)() = nullptr;
    void (*ems_free_caches)() = nullptr;
    void (*init_addendum_store)() = nullptr;     // form entry program only
    void (*create_swap_files)(int space_check) = nullptr;
    void (*free_swap_temp_texts)() = nullptr;    // the remembered TEMP directory texts
};
void set_memory_hooks(const memory_hooks& hooks);

// The emergency save of a memory failure while a report is being edited.
// save_report builds the report's path into path (DEFPATH for DEFAULTS, else
// DATPATH), saves the report with the release flag and returns 0 on success.
struct emergency_save {
    int (*save_report)(char* path, size_t path_size) = nullptr;
    void (*save_addenda)() = nullptr;
};
void set_emergency_save(const emergency_save& save);
// The emergency save alone (report with the Abort/Retry prompt, then addenda),
// for another fatal end for want of memory; nothing when no report is being
// edited or a failure is already being handled.
void emergency_save_before_exit();
// Set by the form entry program's main loop while a report is being edited.
void set_editing_report(bool on);
bool editing_report();

// Tests may replace the heap allocator (null restores malloc).
using allocator_fn = void* (*)(size_t);
void set_allocator(allocator_fn f);
