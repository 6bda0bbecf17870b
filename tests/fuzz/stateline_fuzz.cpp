// The stateline checker and parser over arbitrary text: a bad stateline must
// end through the exit routine, never read outside the text or the tables.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/keyboard.h"
#include "common/memory.h"
#include "platform/keys.h"
#include "print/print_state.h"
#include "print/stateline.h"

namespace {
struct ended {};
void throwing_exit(int, const char*) { throw ended{}; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        set_exit_routine(throwing_exit);
        keys::set_end_of_input_handler([] {});
        return true;
    }();
    (void)once;
    // Each run starts with fresh ended input, so prompts are answered with Enter.
    keys::set_source(nullptr);
    reset_print_state();
    clear_pushed_keys();
    pstate.stateline.assign(reinterpret_cast<const char*>(data), size);
    const size_t nul = pstate.stateline.find('\0');
    if (nul != std::string::npos) pstate.stateline.resize(nul);
    // Asked beforehand, the checker tells exactly the statelines that end the program.
    const std::string problem = stateline_problem(pstate.stateline);
    bool ended_run = false;
    try {
        const std::string text = pstate.stateline;
        get_stateline_data();
        pstate.stateline = text;
    } catch (const ended&) {
        ended_run = true;
    }
    if (ended_run != !problem.empty()) std::abort();
    reset_print_state();
    clear_pushed_keys();
    pstate.stateline.assign(reinterpret_cast<const char*>(data), size);
    if (nul != std::string::npos) pstate.stateline.resize(nul);
    try {
        get_stateline_data();
        // Whatever was accepted builds again into a stateline that parses.
        pstate.st.menu = 1;
        build_stateline('F');
        get_stateline_data();
    } catch (const ended&) {
    }
    try {
        pstate.stateline.assign(reinterpret_cast<const char*>(data), size);
        if (nul != std::string::npos) pstate.stateline.resize(nul);
        replay_stateline_keys();
    } catch (const ended&) {
    }
    return 0;
}
