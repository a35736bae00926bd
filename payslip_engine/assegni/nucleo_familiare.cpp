/*
 * Refreshes the family data of the employee in a private copy of his record, then carries a few
 * fields into the context's master and from there into the payslip. A failed read returns before
 * either is touched.
 */
#include "payslip_engine/assegni/nucleo_familiare.hpp"

#include <cstring>
#include <vector>

#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/nucleo_familiare.hpp"

namespace kal::payslip {

namespace bu = pds::buste;
namespace di = pds::dip;

int fnAggiornaNucleoFamiliare(CalcoloBustaContext* ctx, int figliEsclusi, int conferma) {
    char* anagrafica = ctx->anagraficaDipendente;
    const int anno = pds::intero(anagrafica, di::DIP_ANNO);
    std::vector<char> letta(4096, '\0');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(letta.data(), anno,
                                                          pds::intero(anagrafica, di::DIP_NUMERO),
                                                          labor::files::MODO_LEGGI, 1) != 0)
        return 0;
    // The count changes only the copy just read; without the 'S' mark, or before 2015, the stored
    // values are carried as they are.
    if (anno >= 2015 && pds::lettera(ctx->datiSupplementariDipendente,
                                     pds::dipa::DA_RICALCOLO_NUCLEO_ASSEGNI) == 'S')
        labor::files::fnConteggiaNucleoFamiliareAssegniW32(letta.data(), figliEsclusi);
    int esito = 1;
    if (conferma != 0) {
        // The host works on a second copy, so whatever it wrote there is dropped when it answers
        // 0. The fields are still carried below, so a 0 returned by this function does not by
        // itself mean that the read failed.
        std::vector<char> mostrata = letta;
        ArgomentiHost a;
        a.buffer1 = mostrata.data();
        esito = fnChiamaHost(ctx, AZIONE_NUCLEO_FAMILIARE, a);
        if (esito != 0) letta = mostrata;
    }
    // Only these six fields are replaced; the rest of the context's master keeps the values it has
    // in memory.
    for (const pds::Campo* c :
         {&di::DIP_NUCLEO_ASSEGNI_553, &di::DIP_TIPO_RIDUZIONE_ANF, &di::DIP_UNITA_RIDOTTE_ANF,
          &di::DIP_NUMERO_FAMILIARI, &di::DIP_CODICE_ASSICURATIVO, &di::DIP_REDDITO_FAMILIARE})
        pds::copia(anagrafica, letta.data(), *c);
    char* busta = ctx->recordBusta;
    // Taken from the master, so this must follow the copy above.
    std::memcpy(pds::posto(busta, bu::BU_NUMERO_FAMILIARI),
                pds::posto(anagrafica, di::DIP_NUMERO_FAMILIARI),
                bu::BU_NUMERO_FAMILIARI.lunghezza);
    pds::setIntero(busta, bu::BU_CODICE_ASSICURATIVO,
                   pds::intero(anagrafica, di::DIP_CODICE_ASSICURATIVO));
    return esito;
}

}  // namespace kal::payslip
