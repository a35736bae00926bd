/*
 * Finds the first unused pay-item row and resets a row to its empty state. A code of zero or below
 * marks a row as unused, so a reset row is found again.
 */
#include "payslip_engine/contesto/righe_busta.hpp"

#include <cstring>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"

namespace kal::payslip {

namespace rcb = pds::riga_causale_busta;

int fnPrimaRigaLibera(const CalcoloBustaContext* ctx) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
        if (codiceRiga(ctx, n) <= 0) return n;
    return -1;
}

void sbAzzeraRigaCausale(char* tabella, int n) {
    char* r = tabella + n * riga_causale::DIMENSIONE;
    // The whole row is zeroed first, because the letters set below need a blank or 'N' in place of
    // the zero byte.
    std::memset(r, 0, riga_causale::DIMENSIONE);
    // Decimal zero and the blank date are all-zero bytes in our record images.
    pds::setTesto(r, rcb::RCB_PERSONALIZZAZIONE, "");
    pds::setLettera(r, rcb::RCB_FORZATURA, ' ');
    pds::setLettera(r, rcb::RCB_FLAG_PERIODO, 'N');
    pds::setLettera(r, rcb::RCB_BYTE_358, ' ');
    pds::setLettera(r, rcb::RCB_SEGNO_RECUPERO, ' ');
    pds::setLettera(r, rcb::RCB_BYTE_367, ' ');
}

}  // namespace kal::payslip
