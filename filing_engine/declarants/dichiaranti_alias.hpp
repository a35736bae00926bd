#pragma once
// The public-sector (ex-INPDAP), entertainment (ex-ENPALS), agricultural (ex-DMAG) and
// collaborators' payroll builders under the names the monthly computation calls them by.

#include <cstdint>

#include "filing_engine/declarants/azienda_dma.hpp"
#include "filing_engine/declarants/collaboratori_sub.hpp"
#include "filing_engine/declarants/denuncia_enpals.hpp"
#include "filing_engine/declarants/dettagli_enpals.hpp"
#include "filing_engine/declarants/dettagli_enpals_alias.hpp"
#include "filing_engine/declarants/lavoratori_dma.hpp"
#include "filing_engine/declarants/posizioni_dmag.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::filing {

// The company's dmaditte record into `record` (MAX_LUNGHEZZA_RECORD bytes); 0 found, 1 otherwise.
inline int fnLeggiDittaDma(int azienda, char* record, int mostraMessaggi) {
    return fnLeggiAziendaDma(azienda, record, pds::MAX_LUNGHEZZA_RECORD, mostraMessaggi);
}

// The public-sector company record of the month: phase 2 before the workers, 3 after them.
inline int fnAteleDma(const char* parametri, const char* anagrafica, const char* dmaditte,
                      int fase) {
    return fnScriviRecordAteleDma(parametri, anagrafica, dmaditte, fase);
}

// The public-sector workers of the company of `dmaditte`.
inline void sbCalcolaDipendentiDma(char* parametri, const char* anagrafica, const char* dmaditte,
                                   int numeroDitte, int numeroDitte2, const char* pathListaDitte2,
                                   uint32_t finestra) {
    sbCalcoloDipendentiDma(parametri, anagrafica, dmaditte, numeroDitte, numeroDitte2,
                           pathListaDitte2, finestra);
}

// The entertainment workers of the company in area 1 ("pag") or 2 ("sub").
inline void sbCalcolaLavoratoriEnpals(const char* parametri, const char* recordAzienda, int area,
                                      uint32_t finestra) {
    sbMensilizzazioneEnpalsAzienda(parametri, recordAzienda, area, finestra);
}

// The collaborators of the collaborators' payroll, in the company's employees' step.
inline int fnCalcolaLavoratoriDipSub(char* parametri, const char* recordAzienda, uint32_t finestra,
                                     int mascheraModuli) {
    return fnCalcoloCollaboratoriArchivioSub(parametri, recordAzienda, finestra, mascheraModuli);
}

// The totals of the collaborators' company records of a company without an employees' payroll.
inline void fnTotaliAteleDipSub(const char* parametri, const char* nonUsato) {
    sbAggiornaTotaliAteleCollaboratori(parametri, nonUsato);
}

// The agricultural company records of the positions of `percorsoPosizioni`: phase 2 before the
// workers, 3 after them; with `sovrascrivi` 0 only the missing ones.
inline int fnAteleDmag(const char* parametri, const char* azienda, const char* percorsoPosizioni,
                       int fase, int sovrascrivi) {
    return fnScriviRecordAteleDmag(parametri, azienda, percorsoPosizioni, fase, sovrascrivi);
}

// The agricultural workers of the company's agricultural positions.
inline void sbCalcolaLavoratoriDmag(char* parametri, char* azienda, uint32_t finestra) {
    sbCalcoloPosizioniDmag(parametri, azienda, finestra);
}

}  // namespace kal::filing
