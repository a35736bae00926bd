#include "filing_engine/tfr_funds/cassa_edile_tele_r2.hpp"

#include <cstring>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/tfr_funds/maggiorazione_cassa_edile.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using campi::decimale;
using core::Dec;
namespace t2 = pds::tele_r2;

constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
constexpr int LUNGHEZZA_CODICE = 2;
constexpr int SLOT_PRIMO_GRUPPO = 5;
// The slots' codes: first and second code of slot k.
constexpr int TR2_CODICE_1 = 38;
constexpr int TR2_CODICE_2 = 48;
constexpr int TR2_CODICE_1_SECONDO_GRUPPO = 153;
constexpr int TR2_CODICE_2_SECONDO_GRUPPO = 163;
// The pay-item record's fund entries: first and second code of entry n (1 to 10).
constexpr int CB_CODICE_FONDO_1 = 1308;
constexpr int CB_CODICE_FONDO_2 = 1328;
constexpr int ARROTONDAMENTO_CENTESIMI = 0;

struct Slot {
    int codice1, codice2, importo;
};

Slot slot(int k) {
    if (k < SLOT_PRIMO_GRUPPO)
        return {TR2_CODICE_1 + 2 * k, TR2_CODICE_2 + 2 * k, t2::TR2_BASE_FONDO.offsetDi(k)};
    return {TR2_CODICE_1_SECONDO_GRUPPO + 2 * k, TR2_CODICE_2_SECONDO_GRUPPO + 2 * k,
            t2::TR2_BASE_FONDO_2.offsetDi(k - SLOT_PRIMO_GRUPPO)};
}

// The fund entry of the class; 0 when it names none.
int voceFondo(std::string_view classe) {
    if (classe.size() < 6) return 0;
    const char c = classe[5];
    if (c == 'S') return 1;
    if (c >= '2' && c <= '9') return c - '0';
    if (c == 'A') return 10;
    return 0;
}

void arrotonda(char* importo) {
    labor::svc4::fnArrotondLire_EuroW32(importo, ARROTONDAMENTO_CENTESIMI, 1);
}

}  // namespace

int fnSlotCassaEdileTeleR2(const char* ditta, const char* dipendente, const char* busta,
                           const char* causali, int indice, std::string_view classe, char* teleR2) {
    int libero = -1;
    for (int k = 0; k < SLOT_CASSA_EDILE_TELE_R2 && libero < 0; ++k)
        if (decimale(teleR2, slot(k).importo).zero()) libero = k;
    if (libero < 0) return 0;
    const Slot s = slot(libero);
    if (const int n = voceFondo(classe); n > 0) {
        std::memcpy(teleR2 + s.codice1, causali + CB_CODICE_FONDO_1 + 2 * n, LUNGHEZZA_CODICE);
        std::memcpy(teleR2 + s.codice2, causali + CB_CODICE_FONDO_2 + 2 * n, LUNGHEZZA_CODICE);
    }
    char importo[LD];
    std::memcpy(importo, causali + pds::cbuste::CB_IMPORTO.offsetDi(indice), LD);
    arrotonda(importo);
    fnMaggiorazioneCassaEdile(ditta, busta, dipendente, importo,
                              causali + pds::cbuste::CB_QUANTITA.offsetDi(indice),
                              busta + pds::buste::BU_ORE_GIORNALIERE.offset, 'P', 1);
    arrotonda(importo);
    std::memcpy(teleR2 + s.importo, importo, LD);
    return 1;
}

}  // namespace kal::filing
