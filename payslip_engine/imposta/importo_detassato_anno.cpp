/*
 * Accumulates the detaxed amounts of an employee's payslips by handing a visitor to the standard
 * payslip reading. The visitor filters each payslip by period and company rules, restarts the
 * total at a tax adjustment, and otherwise adds the amount from the payslip's other data. Because
 * of the restart, the result depends on the order in which payslips are visited.
 */
#include "payslip_engine/imposta/importo_detassato_anno.hpp"

#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dt = pds::ditte;
using core::Dec;

struct DetassatoBuste {
    const char* ditta;
    char* totale;
    const char* busta;
};

constexpr int ANNO_INIZIO = 2008;
constexpr int MESE_INIZIO = 7;

}  // namespace

int fnSommaImportoDetassatoBusta(char* letta, void* dati) {
    const DetassatoBuste& d = *static_cast<const DetassatoBuste*>(dati);
    const int anno = pds::intero(letta, bu::BU_ANNO);
    const int mese = pds::intero(letta, bu::BU_MESE);
    // June 2008 is passed over and July 2008 is taken. Payslips dropped by this or the next two
    // tests never reach the restart below.
    if (anno < ANNO_INIZIO || (anno == ANNO_INIZIO && mese < MESE_INIZIO)) return 3;
    // The 2011 and 2013 adjustments take the payslips again from the company's month.
    const int primoMese = pds::intero(d.ditta, dt::DT_PRIMO_MESE_DETASSAZIONE);
    // A first month of 0 turns this rule off; with 3, January and February 2013 are left out.
    if (primoMese != 0 && (anno == 2011 || anno == 2013) && mese < primoMese) return 3;
    // The adjustment letter is that of the payslip the total is for, not of the one being read.
    if (pds::lettera(letta, bu::BU_GENERE) == 'A' &&
        pds::lettera(d.ditta, dt::DT_CONGUAGLIO_AGGIUNTIVE) == 'S' &&
        pds::lettera(d.busta, bu::BU_LETTERA_CONGUAGLIO_2) == '2')
        return 3;
    // The year-end tax adjustment settles the year so far: the total starts again after it.
    if (pds::lettera(letta, bu::BU_CONGUAGLIO_FISCALE) == 'C') {
        // The adjustment's own amount is not added: 100, 50, an adjustment, then 30 gives 30.
        Dec{}.salva(d.totale, 7);
        return 3;
    }
    std::vector<char> altri(static_cast<std::size_t>(ab::tracciato.lunghezza), '\0');
    // If the other data cannot be read the total stays unchanged, yet the payslip still returns 1.
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(letta, altri.data(), labor::files::MODO_LEGGI,
                                                    0) == 0)
        (Dec::carica(d.totale, 7) + pds::dec(altri.data(), ab::AB_IMPONIBILE_IRPEF_L208))
            .salva(d.totale, 7);
    return 1;
}

// The total is not cleared here, so amounts add to the caller's starting value unless an
// adjustment resets it.
int fnImportoDetassatoBusteAnno(const char* ditta, const char* busta, char* totale) {
    DetassatoBuste d{ditta, totale, busta};
    return labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
        pds::intero(busta, bu::BU_MESE),
        static_cast<unsigned char>(pds::lettera(busta, bu::BU_GENERE)),
        pds::intero(busta, bu::BU_NUMERO), -1, fnSommaImportoDetassatoBusta, &d);
}

}  // namespace kal::payslip
