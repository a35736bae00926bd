#pragma once
// Field values written into and read from record images for the tests.

#include <string>

#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"

namespace kal::base::prova {

inline core::Dec dec(const char* testo) {
    return core::Dec::daTesto(testo).value();
}

inline void mettiDec(char* record, int offset, const char* testo, int lunghezza = 7) {
    dec(testo).salva(record + offset, lunghezza);
}

inline std::string leggiDec(const char* record, int offset = 0, int lunghezza = 7) {
    return core::Dec::carica(record + offset, lunghezza).testo(5);
}

inline std::string testoDec(const char* testo) {
    return dec(testo).testo(5);
}

}  // namespace kal::base::prova
