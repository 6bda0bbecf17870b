// The document printer stand-in, started as talven.com with the path of a
// block file or documents file to print.
#include "loader/document_printer.h"

int main(int argc, char** argv) { return document_printer::run(argc, argv); }
