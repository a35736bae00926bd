#include "payslip_engine/testata/categoria_assenza.hpp"

#include <initializer_list>
#include <string_view>

#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
namespace bu = pds::buste;

// A code of five characters is compared on its beginning, one of six on the whole field.
bool una(const char* r, std::initializer_list<std::string_view> codici) {
    for (std::string_view c : codici)
        if (pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, c)) return true;
    return false;
}

bool malattia(const char* r) {
    return una(r, {"INAOMT", "INFAMT", "INMLRP", "INMLSP", "INRCSP", "INTREM", "ITMLDT", "ITMTDT",
                   "INRCRP", "CAREN"});
}

bool infortunio(const CalcoloBustaContext* ctx, const char* r) {
    if (una(r, {"INIFIA", "ITIFDT", "ITIFPG", "ITIFPH", "INFORE", "CARINF", "CAREIF",
                "FEINFG", "FEING1", "FEING2", "FEING3", "FEING4", "FEING5", "FEINTH",
                "FEINTG", "FEINH1", "FEINH2", "FEINH3", "FEINH4", "FEINH5"}))
        return true;
    // The injury hours paid as holidays count as injury unless the employee's option says so.
    return una(r, {"FEINFH"}) &&
           pds::lettera(ctx->anagraficaDipendente, pds::dip::DIP_LAVORATORE_DOMESTICO) != 'S';
}

bool gruppoCig(const char* r, int variante) {
    if (variante == 1) return una(r, {"SOLID", "SOLFIG"});
    return una(r, {"CIGOR", "CIGOS", "CIGST", "CIGSS", "CGDFI", "CIGFI", "CGSFI", "CIGDE", "ASSCI",
                   "SOLID", "SOLFIG"});
}

// The four wage-supplement amounts of the new-adjustment record.
bool importiNuovoRegime(const CalcoloBustaContext* ctx) {
    const char* e = ctx->datiNuovoConguaglio;
    if (e == nullptr) return false;
    for (int i = 0; i < 4; ++i)
        if (!pds::dec(e, pds::abuste::AB_NC_DEDUZIONI, i).zero()) return true;
    return false;
}

// Under the new regime a row whose item the payslip's wage-supplement work archive holds, with
// the new-adjustment amounts set, is valued there and is not matched here.
bool valutataNuovoRegime(const CalcoloBustaContext* ctx, int codice) {
    if (!importiNuovoRegime(ctx)) return false;
    char percorso[260] = {};
    if (fnNuovaCig_SetPathArc(0, percorso) <= 0) return false;
    return fnLeggiRecordCigsol(percorso, codice, 0, ctx->recordBusta, nullptr) == 1;
}

}  // namespace

int fnCategoriaPersonalizzazioneAssenza(const CalcoloBustaContext* ctx, int riga, int nuovoRegime,
                                        int variante) {
    bool altra = false, inMalattia = false, inInfortunio = false, cig = false;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = payslip::riga(ctx, n);
        if (una(r, {"NGOFE", "NGOPE", "NGOEX"})) continue;
        const char classe = pds::lettera(r, rcb::RCB_CLASSE_ASSENZA);
        if (classe != '0' && classe != ' ' && classe != '\0')
            altra = true;
        else if (malattia(r))
            inMalattia = true;
        else if (infortunio(ctx, r))
            inInfortunio = true;
        if ((riga < 0 || riga == n) && gruppoCig(r, variante) &&
            (nuovoRegime == 0 || !valutataNuovoRegime(ctx, codiceRiga(ctx, n))))
            cig = true;
    }
    const char* busta = ctx->recordBusta;
    return cig && pds::intero(busta, bu::BU_GIORNI) == 0 &&
                   pds::dec(busta, bu::BU_ORE_LAVORATE).zero() && !altra && !inMalattia &&
                   !inInfortunio
               ? 1
               : 0;
}

}  // namespace kal::payslip
