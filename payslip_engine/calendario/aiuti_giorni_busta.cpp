#include "payslip_engine/calendario/aiuti_giorni_busta.hpp"

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;

}  // namespace

using core::Dec;

// The day of a date when it falls in the given month of the given year, else 0.
int giornoNelMese(int32_t data, int anno, int mese) {
    if (data <= 0) return 0;
    const core::DataCivile c = core::dataDaNumero(data);
    return c.anno == anno && c.mese == mese ? c.giorno : 0;
}

bool aggiuntivaN(const char* busta) {
    return pds::lettera(busta, bu::BU_GENERE) == 'A' &&
           pds::lettera(busta, bu::BU_SOTTOGENERE) == 'N';
}

int intero(const Dec& d) {
    return static_cast<int>(d.parteIntera());
}

// A subtraction that never leaves a day count below zero; a count that was not above zero
// becomes zero.
void sottrai(char* busta, const pds::Campo& campo, int giorni) {
    const int valore = pds::intero(busta, campo);
    pds::setIntero(busta, campo, valore > 0 && valore - giorni > 0 ? valore - giorni : 0);
}

// Subtracts the other payslips' days from a day count: a count that was not above zero, or would
// fall below it, becomes zero.
void sottraiAltreBuste(char* busta, const pds::Campo& campo, int altre) {
    const int valore = pds::intero(busta, campo);
    pds::setIntero(busta, campo, valore > 0 && valore - altre > 0 ? valore - altre : 0);
}

}  // namespace kal::payslip
