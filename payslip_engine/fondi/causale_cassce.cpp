/*
 * Builds the year's building-fund base in a caller's 7-byte amount and takes a percentage of it.
 * The starting amount is written first, then the walk over the earlier payslips calls the adding
 * function for each one it passes, and the current payslip is added last.
 */
#include "payslip_engine/fondi/causale_cassce.hpp"

#include <vector>

#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {
namespace bu = pds::buste;
namespace nu = pds::numerica;
namespace lf = labor::files;
using core::Dec;
}  // namespace

// The untyped second parameter is the walk's user pointer, which must point to a 7-byte amount
// that already holds a value.
int fnSommaImportoCASSCEBusta(char* busta, void* base) {
    valori::aggiungi(static_cast<char*>(base), pds::dec(busta, bu::BU_IMPONIBILE_CASSA_EDILE));
    return 1;
}

int fnSommaImportiCASSCEBusteAnno(const char* busta, char* base) {
    return lf::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
        pds::intero(busta, bu::BU_MESE), pds::lettera(busta, bu::BU_GENERE),
        pds::intero(busta, bu::BU_NUMERO), -1, &fnSommaImportoCASSCEBusta, base);
}

void sbCalcolaCausaleCASSCE(char* busta, char* base, const char* percentuale, char* importo) {
    if (pds::lettera(busta, bu::BU_SEGNO_CASSCE) == ' ' ||
        pds::lettera(busta, bu::BU_SEGNO_CASSCE) == '\0')
        pds::setLettera(busta, bu::BU_SEGNO_CASSCE, 'N');
    if (pds::lettera(busta, bu::BU_SEGNO_CASSCE) != 'N') return;
    std::vector<char> scheda(2 * 2048, '\0');
    if (lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), pds::intero(busta, bu::BU_ANNO),
                                              pds::intero(busta, bu::BU_DIPENDENTE), lf::MODO_LEGGI,
                                              0) != 0)
        return;
    // Written, not added, so a repeated calculation starts afresh. With 1000 on the card, earlier
    // bases of 300 and 200, 500 on this payslip and 10 per cent, the base is 2000 and the amount
    // 200.
    valori::scrivi(base, pds::dec(scheda.data(), nu::NU_CASSCE_INIZIALE));
    fnSommaImportiCASSCEBusteAnno(busta, base);
    valori::aggiungi(base, pds::dec(busta, bu::BU_IMPONIBILE_CASSA_EDILE));
    valori::scrivi(importo, valori::perc(valori::leggi(base), valori::leggi(percentuale)));
}

}  // namespace kal::payslip
