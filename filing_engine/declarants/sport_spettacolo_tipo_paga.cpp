#include "filing_engine/declarants/sport_spettacolo_tipo_paga.hpp"

#include <cstring>

#include "filing_engine/employees/verifiche_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LUNGHEZZA_DEC = 7;
// Employee record.
constexpr int DIP_TIPO_PAGA = 170;
constexpr int DIP_ORE_PART_TIME = 305;
constexpr int DIP_TIPO_PART_TIME = 312;
constexpr int DIP_SPETTACOLO_563 = 563;
constexpr int DIP_DIVISORE_GIORNALIERO = 650;
constexpr int DIP_DIVISORE_ORARIO = 657;
constexpr int DIP_MODO_CONVERSIONE = 664;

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
    const Dec orario = dec(dipendente + DIP_DIVISORE_ORARIO);
    const Dec giornaliero = dec(dipendente + DIP_DIVISORE_GIORNALIERO);
    bool convertito = false;
    switch (dipendente[DIP_TIPO_PAGA]) {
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
                if (dipendente[DIP_TIPO_PART_TIME] == 'I')
                    valore = valore * dec(dipendente + DIP_ORE_PART_TIME);
                else if (dipendente[DIP_TIPO_PART_TIME] == 'R')
                    valore = valore * dec(fattore);
                convertito = true;
            } else if (dipendente[DIP_MODO_CONVERSIONE] == ' ' ||
                       dipendente[DIP_MODO_CONVERSIONE] == 'N') {
                convertito = proporziona(&valore, giornaliero, dec(giorni));
            } else if (dipendente[DIP_MODO_CONVERSIONE] == 'R') {
                convertito = proporziona(&valore, giornaliero, dec(fattoreRetribuzione));
            }
    }
    if (convertito) valore.salva(importo, LUNGHEZZA_DEC);
}

int fnIsCategoriaPM_MF(const char* dipendente, const char* categoria) {
    if (core::caricaInt16(dipendente + DIP_SPETTACOLO_563) == 0) return 0;
    return std::memcmp(categoria, "PM", 2) == 0 || std::memcmp(categoria, "MF", 2) == 0 ? 1 : 0;
}

}  // namespace kal::filing
