// Writes the record manager's error list ("<n> text" lines) to the file named on the command line.

#include <cstdio>

#include "platform/isam/errori.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s <file>\n", argv[0]);
        return 2;
    }
    if (!kal::isam::scriviElencoErrori(argv[1])) {
        std::fprintf(stderr, "impossibile scrivere %s\n", argv[1]);
        return 1;
    }
    return 0;
}
