#include "platform/labor/categoria_spettacolo.hpp"

#include <cstring>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/dip.hpp"

namespace kal::labor {

namespace {

struct Categoria {
    const char* codice;
    const char* categoria;
};
constexpr Categoria categorie[] = {{"C3", "SC"}, {"Y3", "SY"}, {"R3", "SR"}, {"X3", "SX"},
                                   {"T ", "ST"}, {"Z ", "SZ"}, {"Z9", "SI"}};

}  // namespace

void sbCategoriaEnpalsDaQualifica(const char* collaboratore, char* categoria) {
    std::memcpy(categoria, "  ", 2);
    for (const Categoria& c : categorie)
        if (pds::inizia(collaboratore, pds::sub_dip::SD_CATEGORIA_SPETTACOLO, c.codice)) {
            std::memcpy(categoria, c.categoria, 2);
            return;
        }
}

}  // namespace kal::labor
