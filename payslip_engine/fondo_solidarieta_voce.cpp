/*
 * Prepares a payslip for the settlement item 10452 and decides, from the item month on the fund
 * record, whether that payslip is the one concerned. Data comes from the calculation context, and
 * the fund record is read into a local buffer. Old totals are cleared first, then the fund is
 * read, then the old rows go, and the months are compared last, so a payslip of another month ends
 * without leftovers of an earlier run. Deleting the detail records is a separate entry point that
 * shares no state with this.
 */
#include "payslip_engine/fondo_solidarieta_voce.hpp"

#include <cstdlib>
#include <string>
#include <vector>

#include "payslip_engine/archivi_lavoro.hpp"
#include "payslip_engine/bus_confs.hpp"
#include "payslip_engine/contesto_busta.hpp"
#include "payslip_engine/fondo_solidarieta_busta.hpp"
#include "payslip_engine/impostazione_righe.hpp"
#include "payslip_engine/messaggi_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace fs = pds::fonsol;

constexpr int CAUSALE_REGOLARIZZAZIONE_FONDO = 10452;

// Shows the message and nothing more: it does not stop the calculation by itself, so a caller has
// to return after it. The name is joined into the text and must not be null.
void nonDisponibile(const char* nome) {
    const std::string testo = std::string(
                                  "Calcolo della causale 10452 del fondo di solidarieta' "
                                  "interrotto: la funzione ") +
                              nome +
                              " non e' ancora disponibile. La busta non e' stata calcolata e non "
                              "va registrata.";
    sbErroreBusta(99, testo.c_str());
}

}  // namespace

void sbCancellaDettaglioCausale10452(int azienda, const char* percorso, const char* busta) {
    // Declared outside the test because `percorso` may point into it until the deletion below has
    // run.
    char formato[LUNGHEZZA_PERCORSO] = {};
    if (percorso == nullptr) {
        if (fnPathArchivioBusConfs(azienda, formato) <= 0) return;
        percorso = formato;
    }
    fnCancellaRecordBusConfsBusta(percorso, busta, 'C');
}

void sbCausaleFondoSolidarieta10452(CalcoloBustaContext* ctx, char* /*altriDati*/) {
    const char* busta = ctx->recordBusta;
    char* nc = ctx->datiNuovoConguaglio;
    // 1.
    if (nc != nullptr) {
        // Cleared before the fund is read, so the two totals are zero even when that read fails
        // and the existing rows stay.
        pds::setDec(nc, ab::AB_NC_IMPORTO_FONDO, core::Dec{});
        pds::setDec(nc, ab::AB_NC_IMPORTO_FONDO_DIPENDENTE, core::Dec{});
    }
    std::vector<char> fondo(2048, '\0');
    if (fnLeggiTabellaFondoSolidarieta(
            std::atoi(ctx->codiceDittaTesto),
            pds::intero(ctx->recordDitta, pds::ditte::DT_FONDO_SOLIDARIETA),
            pds::intero(busta, bu::BU_POSIZIONE_INPS), fondo.data()) < 0)
        return;
    // The removal comes before the comparison of the months, so a payslip recalculated outside the
    // item month keeps no 10452 row.
    fnRimuoviRigheCodiceCausale(ctx, CAUSALE_REGOLARIZZAZIONE_FONDO);
    // 2. The item period against the payslip's.
    const int anno = pds::intero(fondo.data(), fs::FS_ANNO_VOCE);
    const int mese = pds::intero(fondo.data(), fs::FS_MESE_VOCE);
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    // With an item month of 9/2022, the payslips of 9/2022 and 10/2022 both enter the first
    // branch, while one of 11/2022 passes it and leaves at the next test.
    const bool settembre2022 = anno == 2022 && mese == 9;
    const bool stessoPeriodo = anno == annoBusta && mese == meseBusta;
    // October 2022 settles a September 2022 item period only without detail records of
    // September; September itself only without those of October: both ask for the records of
    // the person's payslips of another month.
    if (settembre2022 && (stessoPeriodo || (annoBusta == 2022 && meseBusta == 10))) {
        nonDisponibile("fnDettagliFondoPresentiMese");
        return;
    }
    if (!stessoPeriodo) return;
    // 3-7. The payslip of the item period settles the months' payslips.
    nonDisponibile("sbScorriBusteCausale10452");
}

}  // namespace kal::payslip
