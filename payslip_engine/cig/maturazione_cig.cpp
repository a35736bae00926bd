#include "payslip_engine/cig/maturazione_cig.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_evento.hpp"
#include "payslip_engine/cig/maturazione_gratifiche_cig.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/testata/categoria_assenza.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace pm = pds::prospetto_malattia;
using core::Dec;

}  // namespace

int fnGiorniEventoCigMese(CalcoloBustaContext* ctx, char* ore) {
    Dec::daIntero(0).salva(ore, 7);
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int32_t primo = core::numeroGiorno(anno, mese, 1);
    const int32_t ultimo = core::numeroGiorno(anno, mese, fnGiorniMese(mese, anno));
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreAperturaArchivio("buste", buste.errore());
        return 0;
    }
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), pm::PM_TIPO, 'B');
    pds::setIntero(r.data(), pm::PM_ANNO, anno);
    pds::setIntero(r.data(), pm::PM_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
    pds::setIntero(r.data(), pm::PM_MESE, mese);
    pds::setLettera(r.data(), pm::PM_GENERE, 'M');
    std::string giorni;
    int precedenti = -1;
    int contati = 0;
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        const char* p = r.data();
        const char genere = pds::lettera(p, pm::PM_GENERE);
        if (pds::lettera(p, pm::PM_TIPO) != 'B' || pds::intero(p, pm::PM_ANNO) != anno ||
            pds::intero(p, pm::PM_DIPENDENTE) != pds::intero(busta, bu::BU_DIPENDENTE) ||
            pds::intero(p, pm::PM_MESE) != mese || (genere != 'M' && genere != 'N'))
            break;
        if (pds::intero(p, pm::PM_CHIAVE_CENTRO_COSTO) != pds::intero(busta, bu::BU_CENTRO_COSTO) ||
            pds::intero(p, pm::PM_CHIAVE_SOTTOCENTRO_COSTO) !=
                pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO) ||
            pds::lettera(p, pm::PM_TIPO_EVENTO) != '3')
            continue;
        const int32_t inizio = pds::data(p, pm::PM_INIZIO_PERIODO);
        const int32_t fine = pds::data(p, pm::PM_FINE_PERIODO);
        if (inizio == primo && fine == ultimo) return 1;
        if (precedenti < 0) {
            // The day kinds of the month before and of the month from the employee's calendar.
            giorni.assign(LUNGHEZZA_GIORNI_CALENDARIO, ' ');
            precedenti = fnLeggiGiornoCalendario(ctx, giorni.data(), anno, mese);
            if (precedenti < 0) return 0;
        }
        for (int32_t g = std::max(inizio, primo); g <= std::min(fine, ultimo); ++g) {
            const std::size_t i = static_cast<std::size_t>(precedenti + (g - primo) + 1);
            if (i >= giorni.size()) break;
            const char tipo = giorni[i];
            if (tipo == 'F' || tipo == 'L' || tipo == 'X' || tipo == 'Y') ++contati;
        }
    }
    if (contati > 0)
        (Dec::daIntero(contati) * pds::dec(ctx->anagraficaDipendente, di::DIP_ORE_GIORNALIERE))
            .salva(ore, 7);
    return 0;
}

}  // namespace kal::payslip
