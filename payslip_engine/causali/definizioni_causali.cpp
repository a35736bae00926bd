#include "payslip_engine/causali/definizioni_causali.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "payslip_engine/causali/causali_fisse.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/foncau.hpp"
#include "platform/descriptors/pag/perca.hpp"
#include "platform/descriptors/pag/tcolf.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/causali_fisse_dipendente.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace dt = pds::ditte;

}  // namespace

void sbCausaliDipendente(CalcoloBustaContext* ctx, char tipoRiga, int* conteggio) {
    namespace s5 = labor::svc5;
    s5::StrutturaArchDipCau richiesta;
    s5::sbInizializzaStruttura_ArchDipCauW32(&richiesta);
    if (s5::fnImpostaStruttura_ArchDipCauW32(&richiesta,
                                             pds::intero(ctx->recordDitta, dt::DT_DITTA),
                                             ctx->anagraficaDipendente) != 0)
        return;
    BloccoCausaliFisse blocco{tipoRiga, *conteggio, ctx};
    if (s5::fnLetturaArchivioDipCAU_W32(&richiesta, fnSelezionaCausaleFissa, &blocco) < 0) {
        sbErroreAperturaArchivio((std::string(richiesta.Cartella) + "/dipcau").c_str(),
                                 isam::get_iserrno());
        return;
    }
    *conteggio = blocco.indice;
    if (blocco.scartate > 0) {
        char testo[200];
        std::snprintf(
            testo, sizeof testo,
            "Attenzione !! Tutte le righe della busta sono occupate: %d causali fisse del "
            "dipendente non sono state inserite",
            blocco.scartate);
        sbErroreBusta(99, testo);
    }
}

}  // namespace kal::payslip
