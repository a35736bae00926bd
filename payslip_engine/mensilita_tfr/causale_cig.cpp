#include "payslip_engine/mensilita_tfr/causale_cig.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fmt/format.h"
#include "payslip_engine/calendario/ore_mensili_part_time.hpp"
#include "payslip_engine/cig/importo_cig_causale.hpp"
#include "payslip_engine/cig/sviluppo_cig.hpp"
#include "payslip_engine/cig/tfr_cigs_zero_ore.hpp"
#include "payslip_engine/cig/tfr_ore_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/campi_log_cig.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/mensilita_tfr/importo_cig_causale.hpp"
#include "payslip_engine/mensilita_tfr/sviluppo_cig.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ec = pds::evcig;
namespace eb = pds::evcigbs;

// The log field of the TFR of a CIGS period at zero hours.
constexpr int CAMPO_LOG_TFR_CIGS_ZERO_ORE = 76;

constexpr const char* DOMANDA_CIGS_ZERO_ORE =
    "Nel caso di cessazione del rapporto di lavoro al termine del periodo di CIGS a zero ore, le "
    "quote di TFR maturate durante tale periodo sono a carico dell'INPS.\n"
    "Si vuole chiedere il rimborso di queste quote tramite l'uniemens del mese?\n"
    "\n"
    "NB\n"
    "In caso di CIG straordinaria figurativa, l'importo della quota TFR sar\xe0 riportato nel "
    "modello SR41 e non in uniemens.";

// The CIGS TFR data of the payslip cleared: its log, the share and the period.
void azzeraTfrCigsZeroOre(CalcoloBustaContext* ctx, char* altriDati) {
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), CAMPO_LOG_TFR_CIGS_ZERO_ORE);
    if (altriDati != nullptr) setDec(altriDati, ab::AB_IMPORTO_CIG_STRAORDINARIA, Dec{});
    if (ctx->datiNuovoConguaglio != nullptr) {
        pds::setData(ctx->datiNuovoConguaglio, ab::AB_NC_INIZIO_CIGS_ZERO_ORE, 0);
        pds::setData(ctx->datiNuovoConguaglio, ab::AB_NC_FINE_CIGS_ZERO_ORE, 0);
    }
}

// The CIGS question of step 4: asked once per operation, unless the item's event was closed by
// hand ('X'), which clears the CIGS TFR data.
void tfrCigsZeroOre(CalcoloBustaContext* ctx, char* altriDati, int n) {
    char* busta = ctx->recordBusta;
    std::vector<char> evento(DIMENSIONE_RECORD, '\0');
    if (fnLeggiEventoCIG_AssociatoAllaCausale(std::atoi(ctx->codiceDittaTesto), codiceRiga(ctx, n),
                                              busta, 0, ctx->recordRBuste, evento.data()) >= 1 &&
        lettera(evento.data(), ec::EC_SISTEMA_MARZO_2017) == 'X') {
        azzeraTfrCigsZeroOre(ctx, altriDati);
        return;
    }
    IntegrazioneSalarialeContesto& stato = ctx->integrazioneSalariale;
    if (stato.domandaCigsFatta != 0) return;
    char importoPeriodo[7] = {};
    char primo[4] = {};
    char ultimo[4] = {};
    const int periodo = fnPeriodoCigZeroOre(ctx, importoPeriodo, primo, ultimo);
    bool rimborso = false;
    if (periodo == -1 && fnMessaggioBusta(0, 0, 0, 140, DOMANDA_CIGS_ZERO_ORE) == 0) {
        if (altriDati != nullptr)
            sbImponibileTfrTeoricoCig(ctx, importoPeriodo, primo, ultimo, altriDati);
        rimborso = true;
        if (altriDati != nullptr && !dec(altriDati, ab::AB_IMPORTO_CIG_STRAORDINARIA).zero() &&
            ctx->datiNuovoConguaglio != nullptr) {
            std::memcpy(pds::posto(ctx->datiNuovoConguaglio, ab::AB_NC_INIZIO_CIGS_ZERO_ORE), primo,
                        4);
            std::memcpy(pds::posto(ctx->datiNuovoConguaglio, ab::AB_NC_FINE_CIGS_ZERO_ORE), ultimo,
                        4);
        }
    }
    if (!rimborso) azzeraTfrCigsZeroOre(ctx, altriDati);
    stato.domandaCigsFatta = 1;
}

// A row of the new regime, whose cigsol record holds its development, is valued from that
// record; its log field of the old valuation goes. 1 developed, 0 to be valued the old way;
// ORE_PART_TIME_NON_DISPONIBILE when the development stopped the payslip, now or at an earlier
// row of the pass (the context keeps it, so the message is not shown again).
int daSviluppare(CalcoloBustaContext* ctx, char* altriDati, int n) {
    IntegrazioneSalarialeContesto& stato = ctx->integrazioneSalariale;
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnNuovaCig_SetPathArc(0, percorso) <= 0 ||
        fnLeggiRecordCigsol(percorso, codiceRiga(ctx, n), 0, ctx->recordBusta, nullptr) == 0)
        return 0;
    if (stato.sviluppoFermato != 0) return ORE_PART_TIME_NON_DISPONIBILE;
    const int sviluppo =
        sbNuovaCig_SviluppoCausali(ctx, n, ctx->recordBusta, ctx->datiNuovoConguaglio, altriDati);
    if (sviluppo == ORE_PART_TIME_NON_DISPONIBILE) {
        stato.sviluppoFermato = 1;
        return ORE_PART_TIME_NON_DISPONIBILE;
    }
    if (sviluppo == 0) return 0;
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), fnCampoLogCausaleCig(ctx, n));
    return 1;
}

}  // namespace

void sbCausaleCIG(CalcoloBustaContext* ctx, char* altriDati, int n) {
    char* r = riga(ctx, n);
    char* busta = ctx->recordBusta;
    const int causale = codiceRiga(ctx, n);
    // 1. A development that stopped the payslip leaves the row and the totals as they are.
    const int sviluppo = daSviluppare(ctx, altriDati, n);
    if (sviluppo == ORE_PART_TIME_NON_DISPONIBILE) return;
    if (sviluppo == 0 && fnCalcolaImportoCigCausale(ctx, altriDati, n, -1) != 0) return;
    // 2. The payslip's totals.
    if (unaDelle(r, {"CIGOR", "CIGOS"}))
        aggiungi(busta, bu::BU_INDENNITA_CIG_ORDINARIA, importo(r));
    if (unaDelle(r, {"CIGST", "CIGSS"}))
        aggiungi(busta, bu::BU_INDENNITA_CIG_STRAORDINARIA, importo(r));
    if (personalizzazione(r, "CIGDE") && altriDati != nullptr)
        aggiungi(altriDati, ab::AB_INDENNITA_CIG_DEROGA, importo(r));
    // 3. The hours and amount on the payslip's link to the event.
    if (unaDelle(r, {"CIGOR", "CIGOS", "CIGST", "CIGSS", "CIGDE"})) {
        char percorso[LUNGHEZZA_PERCORSO] = {};
        std::vector<char> legame(DIMENSIONE_RECORD, '\0');
        if (fnPathArchivioEvCigBs(0, percorso) > 0 &&
            fnLeggiRecordEvCigBs(percorso, busta, causale, legame.data()) == 1) {
            std::memcpy(pds::posto(legame.data(), eb::EB_ORE_CAUSALE), pds::posto(r, rcb::RCB_ORE),
                        7);
            std::memcpy(pds::posto(legame.data(), eb::EB_IMPORTO_CAUSALE),
                        pds::posto(r, rcb::RCB_IMPORTO), 7);
            fnScriviRecordEvCigBs(percorso, legame.data());
        }
    }
    // 4. The TFR of a CIGS period at zero hours.
    if (unaDelle(r, {"CIGST", "CIGSS", "CGSFI"})) tfrCigsZeroOre(ctx, altriDati, n);
}

void sbCausaleSolidarieta(CalcoloBustaContext* ctx, char* altriDati, int n) {
    const char* r = riga(ctx, n);
    if (daSviluppare(ctx, altriDati, n) != 0) return;
    for (int k = 1; k <= 3; ++k) {
        const char codice[] = {'S', 'O', 'L', 'I', 'D', static_cast<char>('0' + k)};
        if (personalizzazione(r, std::string_view(codice, 6))) {
            fnCalcolaImportoCigCausale(ctx, altriDati, n, k);
            return;
        }
    }
}

}  // namespace kal::payslip
