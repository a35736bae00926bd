#include "payslip_engine/presenze/causali_eventi_presenze.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/cig_anno_2020.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/presenze/banca_ore.hpp"
#include "payslip_engine/presenze/cig_solidarieta_presenze.hpp"
#include "payslip_engine/presenze/codici_straordinario.hpp"
#include "payslip_engine/presenze/fasce_straordinario.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/presenze_busta.hpp"
#include "payslip_engine/presenze/presenze_cig_solidarieta.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ca = pds::causa;
namespace dip = pds::dip;
using core::Dec;

}  // namespace

void sbControllaResiduiFeriePermessi(CalcoloBustaContext* ctx, int causale, const char* quantita) {
    std::vector<char> definizione;
    if (!leggiDefinizioneCausale(causale, definizione)) return;
    const char gruppo = pds::lettera(definizione.data(), ca::CA_GRUPPO);
    const bool precedente = gruppo == '5' || gruppo == '2';
    const bool corrente = gruppo == '6' || gruppo == '8';
    if (!precedente && !corrente) return;
    const bool ferie = gruppo == '5' || gruppo == '6';
    const int anno = ctx->annoRiferimento;
    // The residues are those of the holiday and leave ledger, in force for every year the
    // payslips are computed for.
    if (fnNuovaGestioneFeriePermessi(anno) != 1) return;
    char residuo[7] = {};
    fnCalcolaResiduiFeper(ctx, ctx->recordDitta, ctx->anagraficaDipendente, ferie ? 'F' : 'P', anno,
                          ctx->meseRiferimento,
                          pds::intero(ctx->anagraficaDipendente, dip::DIP_NUMERO),
                          precedente ? '#' : '5', residuo, 0, 0, 0, "");
    const Dec r = Dec::carica(residuo, 7);
    const Dec q = Dec::carica(quantita, 7);
    if (q <= r || (precedente && r.zero())) return;
    char importo[32];
    std::snprintf(importo, sizeof importo, "%12s", r.testo(3).c_str());
    char testo[480];
    if (precedente)
        std::snprintf(
            testo, sizeof testo,
            ferie ? "Il numero di ore/giorni di ferie inserite risulta superiore alle ferie "
                    "non godute dall'anno precedente, ammontanti a %16.16s.\nIl valore "
                    "eccedente verr\xe0 stornato dal monte dell'anno corrente."
                  : "Il numero di ore di permessi inseriti risulta superiore ai permessi "
                    "non goduti dall'anno precedente, ammontanti a %16.16s.\nIl valore "
                    "eccedente verr\xe0 stornato dal monte dell'anno corrente.",
            importo);
    else
        std::snprintf(
            testo, sizeof testo,
            ferie ? "Il numero di ore/giorni di ferie inserite risulta superiore alle ferie "
                    "non godute dall'anno corrente, ammontanti a %16.16s. Il valore in "
                    "eccesso verr\xe0 considerato come valore negativo del non goduto "
                    "dell'anno corrente."
                  : "Il numero di permessi inseriti risulta superiore ai permessi non "
                    "goduti dall'anno corrente, ammontanti a %16.16s. Il valore in "
                    "eccesso verr\xe0 considerato come valore negativo del non goduto "
                    "dell'anno corrente.",
            importo);
    fnMessaggioBusta(0, 0, 0, 12, testo);
}

}  // namespace kal::payslip
