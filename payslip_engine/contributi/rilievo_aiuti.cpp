/*
 * Visitors for scans over an employee's contracts and payslips, each leaving its findings in a
 * block that the caller passes as an untyped pointer and must match to the visitor. The contract
 * visitor carries its counter from one record to the next, so its result depends on the order of
 * the scan. The search by date clears its flag at each payslip, while the maximum carries over.
 */
#include "payslip_engine/contributi/rilievo_aiuti.hpp"

#include <algorithm>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/diptpdet.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace td = pds::diptpdet;

// Renewals count from the date the increment of the additional contribution took effect.
const int32_t INIZIO_RINNOVI = core::numeroGiorno(2018, 7, 14);

}  // namespace

int fnRinnovoContrattoTempoDeterminato(const char* contratto, void* blocco) {
    auto* b = static_cast<RinnovoContratto*>(blocco);
    const bool rinnovo = pds::lettera(contratto, td::TD_LETTERA) == 'R';
    if (!rinnovo && b->contatore <= 0) return 1;
    // The counter takes the contract's own number and is not stepped afterwards: with renewal 2
    // from 1 June 2018 and renewal 3 from 1 September 2018, the first is passed over and the
    // counter stays at 3.
    if (rinnovo && b->contatore == 0 && pds::data(contratto, td::TD_DATA_INIZIO) >= INIZIO_RINNOVI)
        b->contatore = pds::intero(contratto, td::TD_NUMERO);
    if (b->contatore > 0) {
        b->aliquota = pds::dec(contratto, td::TD_ALIQUOTA);
        const int32_t dal = pds::data(contratto, td::TD_DATA_INIZIO);
        const int32_t al = pds::data(contratto, td::TD_DATA_FINE);
        // Both limits count as inside. The mark is never cleared here, so the caller starts each
        // payslip with it at zero.
        for (const pds::Campo* c : {&bu::BU_PERIODO_INIZIO, &bu::BU_PERIODO_FINE}) {
            const int32_t d = pds::data(b->busta, *c);
            if (d >= dal && d <= al) b->trovato = 1;
        }
    }
    return 1;
}

int fnTrovaBustaStessoValore(char* busta, void* blocco) {
    auto* b = static_cast<BustaStessoValore*>(blocco);
    b->trovata = 0;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const bool ab = genere == 'A' || genere == 'B';
    if ((ab && pds::lettera(busta, bu::BU_CATEGORIA) == 'I') ||
        (!ab && pds::lettera(busta, bu::BU_SGRAVIO_L) == 'I'))
        return 3;
    const int32_t data = pds::data(busta, ab ? bu::BU_DATA_ASSUNZIONE : bu::BU_DATA_ASSUNZIONE_CIL);
    if (data != b->data) return 3;
    b->trovata = 1;
    return 2;
}

int fnMassimoRinnoviBusta(char* busta, void* massimo) {
    std::vector<char> nc(2048, '\0');
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, nc.data(), 1, 0) != 0) return 1;
    // The value is only raised, so the caller must set it before the scan; an unreadable payslip
    // leaves it as it was.
    int* m = static_cast<int*>(massimo);
    *m = std::max(*m, pds::intero(nc.data(), pds::abuste::AB_NUMERO_DETTAGLIO));
    return 1;
}

}  // namespace kal::payslip
