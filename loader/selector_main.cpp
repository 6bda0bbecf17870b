// The file selector stand-in, started as orvan.exe or selko.exe. An argument
// names a report to open at once, as if it had been typed.
#include <string>

#include "common/loader_block.h"
#include "loader/selector.h"
#include "platform/session.h"

int main(int argc, char** argv) {
    session::begin();
    ignore_break();
    check_loader_block(lb::logon_value);
    // The name it was started under, to come back to after the print queue.
    std::string self = argc > 0 && argv[0][0] ? argv[0] : "orvan.exe";
    const size_t slash = self.find_last_of("/\\");
    if (slash != std::string::npos) self.erase(0, slash + 1);
    int code = selector::run(argc > 1 ? argv[1] : "", self);
    session::end();
    return code;
}
