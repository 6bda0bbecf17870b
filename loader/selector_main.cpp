// The file selector stand-in, started as orvan.exe or selko.exe. An argument
// names a report to open at once, as if it had been typed.
#include "common/loader_block.h"
#include "loader/selector.h"
#include "platform/session.h"

int main(int argc, char** argv) {
    session::begin();
    ignore_break();
    check_loader_block(lb::logon_value);
    int code = selector::run(argc > 1 ? argv[1] : "");
    session::end();
    return code;
}
