#pragma once
// The company checks, warnings and worker look-ups of the declaration run under the names the
// monthly computation and the company-declaration builder call them by.

#include <string>

#include "filing_engine/cig/eventi_cig_denuncia.hpp"
#include "filing_engine/company_items/denuncia_aziendale.hpp"
#include "filing_engine/company_items/ripartizione_importi_azienda.hpp"
#include "filing_engine/employees/mappatura_contratto.hpp"
#include "filing_engine/employees/passaggio_diretto.hpp"
#include "filing_engine/reliefs/buste_dopo_busta_base.hpp"
#include "filing_engine/reliefs/requisito_occupazionale_settore.hpp"
#include "filing_engine/reliefs/riduzione_contributi_percentuale.hpp"
#include "platform/descriptors/lav/atele.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::filing {

// Before the employees of a company: the declaration flag of the month's CIG events.
inline int fnMarcaEventiCigMese(const char* recordAzienda, int anno, int mese) {
    return fnImpostaFlagDenunciaEventiCig(recordAzienda, anno, mese);
}

// Before the employees of a company: 1 when payslips entered after the base payslip were
// reported (the employees are then not declared).
inline int fnControllaBusteDopoBase(const char* recordAzienda, int anno, int daMese, int aMese,
                                    int tipo) {
    return fnVerificaBusteDopoBustaBase(recordAzienda, anno, daMese, aMese, tipo);
}

// After the employees of a company: the sector workforce requirement (years up to 2021).
inline int fnElaboraSettoreLavoratori(const char* parametri, const char* recordAzienda) {
    return fnVerificaRequisitoOccupazionaleSettore(parametri, recordAzienda);
}

// After the employees of a company: the advanced CIG not carried into the declaration.
inline int fnAvvisoCigAnticipata(const char* parametri) {
    return fnSegnalaCigAnticipataNonRiportata(parametri);
}

// End of the person loop: the CIG adjustments held back for want of a recovery cause.
inline void sbAvvisoConguagliCig(int azienda) {
    sbSegnalaConguagliCigSenzaCausale(azienda);
}

// Company declaration of one atele record: the company master's period amounts spread over the
// workers of the position.
inline void sbVociPeriodiAnagraficaDitta(char* parametri, const char* recordAzienda,
                                         const char* atele) {
    // The company-declaration record is a 2,048-byte record in the form of an mtele record.
    std::string denuncia(2048, ' ');
    sbCostruisciRecordDenunciaAziendale(parametri, pds::posto(atele, pds::atele::AT_POSIZIONE),
                                        denuncia.data());
    fnRipartisciImportiAziendaLavoratori(parametri, denuncia.data(), recordAzienda);
}

// The worker's contribution of the month: the percentage reduction of his contributions.
inline void sbRiduzioneAliquotaLavoratore(const char* parametri, const char* supplementari,
                                          const char* busta, const char* nuovoConguaglio,
                                          const char* qualifica, const char* mtele, char* teleR) {
    sbRiduzioneContributiPercentuale(parametri, supplementari, busta, nuovoConguaglio, qualifica,
                                     mtele, teleR);
}

// The worker record's hiring: a direct transfer from another company of the group.
inline int fnCercaDipendentePrecedente(int azienda, int anno, int dipendente, char* record) {
    return fnEsistePassaggioDiretto(azienda, anno, dipendente, record);
}

// The worker record's hiring: a detail entry of kind 'R' in the payslip's month.
inline int fnIsEventoRNelMeseBusta(const char* parametri, const char* dipendente, const char* busta,
                                   const char* nuovoConguaglio) {
    return fnIsDettaglioTipoRNelMese(parametri, dipendente, busta, nuovoConguaglio);
}

}  // namespace kal::filing
