#include "platform/labor/identificativo_univoco.hpp"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <random>

namespace kal::labor::svc5 {

int Create_Guid_W32(char* testo) {
    if (testo == nullptr) return -1;
    testo[0] = '\0';
    uint8_t byte[16];
    try {
        std::random_device sorgente;
        for (int i = 0; i < 16; i += 4) {
            const uint32_t v = sorgente();
            for (int k = 0; k < 4; ++k)
                byte[i + k] = static_cast<uint8_t>(v >> (8 * k));
        }
    } catch (const std::exception&) {
        return -1;
    }
    // A random identifier of version 4 in the standard variant.
    byte[6] = static_cast<uint8_t>((byte[6] & 0x0f) | 0x40);
    byte[8] = static_cast<uint8_t>((byte[8] & 0x3f) | 0x80);
    char* p = testo;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) *p++ = '-';
        std::snprintf(p, 3, "%02X", byte[i]);
        p += 2;
    }
    *p = '\0';
    return 0;
}

}  // namespace kal::labor::svc5
