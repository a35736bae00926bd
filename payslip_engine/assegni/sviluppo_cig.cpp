/*
 * Replaces the cigsol record that belongs to one row of the payslip. The former record is read and
 * deleted, then a new one is built in memory, written, and followed by the loading of the
 * ceilings. On the way the allowance days given to the item are taken off the payslip's own. The
 * result is 0 when the work stops before a new record is built and 1 after the write step.
 */
#include "payslip_engine/assegni/sviluppo_cig.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/assegni/giorni_assegni_cig.hpp"
#include "payslip_engine/cig/giorni_assegni_cig.hpp"
#include "payslip_engine/cig/sviluppo_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/presenze/giorni_eventi_presenze.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cigsol.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/masscig.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace cs = pds::cigsol;
namespace dt = pds::ditte;

// Limit for the days of this item together with those of the other events.
constexpr int GIORNI_ASSEGNI_MASSIMI = 26;

bool inizia(std::string_view codice, std::string_view prefisso) {
    return codice.substr(0, prefisso.size()) == prefisso;
}

// Takes in every code that begins with SOLID, but of the others only the exact code SOLFIG.
bool solidarieta(std::string_view codice) {
    return inizia(codice, "SOLID") || codice == "SOLFIG";
}

}  // namespace

int sbNuovaCig_RegistraCausale(CalcoloBustaContext* ctx, int n, char* busta,
                               char* datiNuovoConguaglio, char sviluppo, int primoGiorno,
                               int ultimoGiorno, const char* massimaleEvento, char manuale,
                               const char* flagFondo, int tipo, const char* flagMassimaleUnico) {
    const char* r = riga(ctx, n);
    const int causale = codiceRiga(ctx, n);
    // 1. The row's former record goes.
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnNuovaCig_SetPathArc(0, percorso) <= 0) return 0;
    std::vector<char> vecchio(LUNGHEZZA_RECORD_CIGSOL, '\0');
    // Read before the deletion because step 3 still needs the values of the old record.
    const bool esisteva = fnLeggiRecordCigsol(percorso, causale, 0, busta, vecchio.data()) == 1;
    if (esisteva)
        fnCancellaRecordCigsolBusta(ctx, percorso, causale, busta, datiNuovoConguaglio, nullptr,
                                    nullptr);
    // 2.
    if (sviluppo != 'S' && manuale != 'X') return 0;
    // Reached only with development 'S' or manual 'X'; in the other cases the deletion above is
    // the whole effect.
    pds::Record nuovo(cs::tracciato);
    char* c = nuovo.dati();
    sbChiaveCigsol(busta, c);
    pds::setIntero(c, cs::CS_CAUSALE, causale);
    // 3. The values fixed by hand survive.
    if (esisteva && pds::lettera(vecchio.data(), cs::CS_MANUALE) == 'X') {
        // Only an old record marked 'X' passes these four values on. The mark goes with them, so
        // they also survive the next registration.
        for (const pds::Campo* campo : {&cs::CS_RETRIBUZIONE, &cs::CS_DIVISORE,
                                        &cs::CS_GIORNI_PERIODO, &cs::CS_GIORNI_LAVORATI})
            pds::copia(c, vecchio.data(), *campo);
        pds::setLettera(c, cs::CS_MANUALE, 'X');
    }
    // 4.
    static const char* const tipi[] = {"CIGOR ", "CIGST ", "CIGOS ", "CIGSS ", "CIGDE "};
    // Types 1 to 5 choose a fixed text, padded to six characters (3 gives "CIGOS "); 0 keeps the
    // six characters of the row itself; other values leave the field blank.
    if (tipo >= 1 && tipo <= 5)
        pds::setTesto(c, cs::CS_PERSONALIZZAZIONE, tipi[tipo - 1]);
    else if (tipo == 0)
        std::memcpy(pds::posto(c, cs::CS_PERSONALIZZAZIONE),
                    pds::posto(r, rcb::RCB_PERSONALIZZAZIONE), 6);
    else
        pds::setTesto(c, cs::CS_PERSONALIZZAZIONE, "      ");
    pds::setData(c, cs::CS_DAL, primoGiorno);
    pds::setData(c, cs::CS_AL, ultimoGiorno);
    // 5. The family-allowance days of the item, within the payslip's 26.
    if (fnBustaReleaseCorrente(busta) == 1) {
        sbCalcolaGiorniAssegniCig(ctx, ctx->recordDitta, ctx->anagraficaDipendente, busta, c);
        // The calculation leaves its result in the new record, where it is read back, limited and
        // stored again.
        int giorni = pds::intero(c, cs::CS_GIORNI_EVENTO);
        int16_t altri = 0;
        fnNuovaCig_GiorniAssegniCigFigAltriEventi(0, busta, c, &altri, 0);
        // With 20 days of other events and 10 of this one, 6 remain; when the others already reach
        // 26, this item gets 0.
        if (giorni + altri > GIORNI_ASSEGNI_MASSIMI)
            giorni = std::max(0, GIORNI_ASSEGNI_MASSIMI - altri);
        const int giorniBusta = pds::intero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI);
        // For an employee with a fixed amount, unless the company's mode is 2, the item cannot
        // take more days than the payslip has: 10 days against 8 become 8. A payslip with 0 days
        // does not limit it.
        if (fnDipendenteConImportoFisso(ctx) != 0 &&
            pds::intero(ctx->recordDitta, dt::DT_MODO_GIORNI_ASSEGNI) != 2 && giorniBusta != 0)
            giorni = std::min(giorni, giorniBusta);
        pds::setIntero(c, cs::CS_GIORNI_EVENTO, giorni);
        // The days move from the payslip to the item: 15 on the payslip and 6 on the item leave 9.
        // The result stops at 0 where the item has more days than the payslip.
        pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, std::max(0, giorniBusta - giorni));
    }
    // 6.
    std::memcpy(pds::posto(c, cs::CS_ORE), pds::posto(r, rcb::RCB_ORE), 7);
    // Without a ceiling for the event the field keeps the value of the new record.
    if (massimaleEvento != nullptr)
        std::memcpy(pds::posto(c, cs::CS_MASSIMALE_EVENTO), massimaleEvento, 7);
    // Only the first character of the fund flag is stored, and a null flag counts as 'N'.
    pds::setLettera(c, cs::CS_FLAG_FONDO, flagFondo != nullptr ? flagFondo[0] : 'N');
    pds::setLettera(c, cs::CS_TREDICI_MENSILITA, 'N');
    // 7.
    sbScriviRecordCigsol(ctx, percorso, c);
    // The code is taken from the record just built, so it reflects the text chosen in step 4 and
    // not necessarily the row's own.
    const std::string_view codice = codiceCigsol(c);
    // A solidarity code skips the ceilings unless the call is manual ('X'); other codes load them
    // in both cases. This follows the write, so the new record is handed over first.
    if (!(solidarieta(codice) && manuale != 'X'))
        fnCaricaMassimaliCig(ctx, datiNuovoConguaglio, flagFondo, flagMassimaleUnico);
    return 1;
}

}  // namespace kal::payslip
