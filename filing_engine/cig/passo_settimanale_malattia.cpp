/*
 * Takes one CIG event through the sickness step in a fixed order: weeks and event list of tele_r,
 * the record's write, the days of tele_cg, then the amount. The caller's StatoMalattiaSettimane
 * carries the slot, the total and the amounts already given from one event to the next, so it must
 * outlive the single call.
 */
#include "filing_engine/cig/passo_settimanale_malattia.hpp"

#include <cstring>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/cig/malattia_settimane_cig.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"

namespace kal::filing {

namespace {
constexpr int LUNGHEZZA_TELE_R = 2048;
}  // namespace

int fnPassoSettimanaleMalattia(const RigaEvento* righe, const RigaEvento* righeAzienda,
                               const char* parametri, const char* azienda, const char* dipendente,
                               const char* datiSupplementari, const char* mtele, const char* busta,
                               const AutorizzazioneCIG* evento, char* teleR, const char* teleRR,
                               const char* primaVariazione, int progressivo,
                               StatoMalattiaSettimane* stato) {
    core::Dec importo;
    const int sostituiti =
        fnSostituisciMalattiaSettimane(righe, parametri, teleR, teleRR, "MAL", evento->codice,
                                       busta, evento, &stato->indice, &stato->totale, &importo);
    char chiave[LUNGHEZZA_TELE_R];
    std::memcpy(chiave, teleR, sizeof chiave);
    // The key comes from a copy because `teleR` itself is passed as the record. On failure the
    // return comes before `assegnato` is touched.
    if (fnAccessoRecordTeleRAnno(aziendaParametri(parametri), chiave, teleR, 'P', progressivo, 3) !=
        0)
        return 0;
    if (sostituiti == 1 || fnHaAutorizzazioneCIGSingola(busta) == 1)
        fnScriviGiorniMalattiaTeleCG(righe, righeAzienda, parametri, azienda, dipendente,
                                     datiSupplementari, busta, evento, teleR);
    if (!importo.zero()) {
        // The events of the month together never get more than the month's sickness amount.
        const core::Dec massimo = pds::dec(teleRR, pds::tele_r::TR_IMPORTO_MALATTIA);
        // With a maximum of 100, 80 already given and 30 due, 110 is too much and `importo`
        // becomes 20. The next event is cut to 0, and the sign test below then files and posts
        // nothing.
        if (stato->assegnato + importo > massimo) importo = massimo - stato->assegnato;
        if (importo.segno() > 0) {
            stato->assegnato += importo;
            fnScriviVoceMalattiaCIG(parametri, busta, mtele, primaVariazione, importo, evento);
            fnPostaVoceE775(parametri, mtele, importo);
        }
    }
    return 1;
}

}  // namespace kal::filing
