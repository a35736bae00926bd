#include "filing_engine/employees/sport_spettacolo_tipo_paga.hpp"

#include <cstring>

#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace di = pds::dip;

// The width of the amounts the callers hand over.
constexpr int LUNGHEZZA_DEC = 7;

Dec dec(const char* campo) {
    return Dec::carica(campo, LUNGHEZZA_DEC);
}

// amount / divisor x factor; false when the divisor is zero.
bool proporziona(Dec* importo, Dec divisore, Dec fattore) {
    if (divisore.zero()) return false;
    *importo = Dec::dividi(*importo, divisore) * fattore;
    return true;
}

}  // namespace

void sbConvertiImportoTipoPaga(const char* dipendente, const char* busta, const char* fattore,
                               const char* giorni, const char* fattoreRetribuzione, char* importo) {
    Dec valore = dec(importo);
    const Dec orario = pds::dec(dipendente, di::DIP_ORE_TEMPO_PIENO);
    const Dec giornaliero = pds::dec(dipendente, di::DIP_ORE_MENSILI);
    bool convertito = false;
    switch (*pds::posto(dipendente, di::DIP_CLASSE_ORARIO)) {
        case '1':
            convertito = proporziona(&valore, orario, dec(fattore));
            break;
        case '2':
            convertito = proporziona(&valore, giornaliero, dec(giorni));
            break;
        default:
            if (fnIsBustaPartTime(dipendente, busta)) {
                if (orario.zero()) break;
                valore = Dec::dividi(valore, orario);
                if (pds::inizia(dipendente, di::DIP_TIPO_PART_TIME, "I"))
                    valore = valore * pds::dec(dipendente, di::DIP_ORE_MENSILI_PROPRIE);
                else if (pds::inizia(dipendente, di::DIP_TIPO_PART_TIME, "R"))
                    valore = valore * dec(fattore);
                convertito = true;
            } else if (pds::inizia(dipendente, di::DIP_MODO_RIPROPORZIONE, " ") ||
                       pds::inizia(dipendente, di::DIP_MODO_RIPROPORZIONE, "N")) {
                convertito = proporziona(&valore, giornaliero, dec(giorni));
            } else if (pds::inizia(dipendente, di::DIP_MODO_RIPROPORZIONE, "R")) {
                convertito = proporziona(&valore, giornaliero, dec(fattoreRetribuzione));
            }
    }
    if (convertito) valore.salva(importo, LUNGHEZZA_DEC);
}

int fnIsCategoriaPM_MF(const char* dipendente, const char* categoria) {
    if (pds::intero(dipendente, di::DIP_CODICE_IPSEMA) == 0) return 0;
    return std::memcmp(categoria, "PM", 2) == 0 || std::memcmp(categoria, "MF", 2) == 0 ? 1 : 0;
}

}  // namespace kal::filing
