#include "filing_engine/tfr_funds/cassa_edile_tele_r2.hpp"

#include <cstring>

#include "filing_engine/calendar/maggiorazione_cassa_edile.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace t2 = pds::tele_r2;
namespace cb = pds::cbuste;

constexpr int SLOT_PRIMO_GRUPPO = 5;
constexpr int ARROTONDAMENTO_CENTESIMI = 0;

// Slot k's two code fields and amount field, with the occurrence of slot k in them.
struct Slot {
    const pds::Campo& codice1;
    const pds::Campo& codice2;
    const pds::Campo& importo;
    int occorrenza;
};

Slot slot(int k) {
    if (k < SLOT_PRIMO_GRUPPO)
        return {t2::TR2_CODICE_CASSA_EDILE, t2::TR2_CODICE_CASSA_EDILE_2, t2::TR2_BASE_FONDO, k};
    return {t2::TR2_CODICE_CASSA_EDILE_SECONDO_GRUPPO, t2::TR2_CODICE_CASSA_EDILE_2_SECONDO_GRUPPO,
            t2::TR2_BASE_FONDO_2, k - SLOT_PRIMO_GRUPPO};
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
        if (const Slot s = slot(k); pds::dec(teleR2, s.importo, s.occorrenza).zero()) libero = k;
    if (libero < 0) return 0;
    const Slot s = slot(libero);
    if (const int n = voceFondo(classe); n > 0) {
        std::memcpy(pds::posto(teleR2, s.codice1, s.occorrenza),
                    pds::posto(causali, cb::CB_CODICE_CASSA_EDILE, n - 1), s.codice1.lunghezza);
        std::memcpy(pds::posto(teleR2, s.codice2, s.occorrenza),
                    pds::posto(causali, cb::CB_CODICE_CASSA_EDILE_2, n - 1), s.codice2.lunghezza);
    }
    char importo[cb::CB_IMPORTO.lunghezza];
    std::memcpy(importo, pds::posto(causali, cb::CB_IMPORTO, indice), sizeof importo);
    arrotonda(importo);
    fnMaggiorazioneCassaEdile(ditta, busta, dipendente, importo,
                              pds::posto(causali, cb::CB_QUANTITA, indice),
                              pds::posto(busta, pds::buste::BU_ORE_GIORNALIERE), 'P', 1);
    arrotonda(importo);
    std::memcpy(pds::posto(teleR2, s.importo, s.occorrenza), importo, sizeof importo);
    return 1;
}

}  // namespace kal::filing
