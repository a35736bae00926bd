#pragma once
// The names some callers give to routines of the payslip engine that are built under another
// name: each forwards to the routine it names.

#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contributi/tassi_inail_busta.hpp"
// The opening of a stored payslip.
#include "payslip_engine/interfaccia/apertura_busta.hpp"
#include "payslip_engine/interfaccia/copia_variazione.hpp"
// The registration's, the save's and the checks' services.
#include "payslip_engine/ferie/movimenti_ferie_busta.hpp"
#include "payslip_engine/imposta/addizionale_comunale.hpp"
#include "payslip_engine/imposta/prestiti_busta.hpp"
#include "payslip_engine/imposta/totali_busta.hpp"
#include "payslip_engine/interfaccia/requisito_dimensionale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
// The save's carrying onto the employee's records and the deletion's steps.
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/imposta/ulteriore_detrazione.hpp"
#include "payslip_engine/interfaccia/controlli_passaggio_diretto.hpp"
#include "payslip_engine/interfaccia/riporto_scheda_numerica.hpp"
#include "payslip_engine/interfaccia/salva_busta.hpp"
#include "payslip_engine/interfaccia/variazione_busta.hpp"
#include "payslip_engine/testata/fine_apprendistato.hpp"
#include "payslip_engine/testata/scadenze_dipendente.hpp"
#include "payslip_engine/testata/testata_busta.hpp"

namespace kal::payslip {

// The INAIL rates of the payslip's position into the payslip's rate fields (`tasso`, the sum of
// the rates; `secondoElemento`, the sum of the reductions; `premio`, optional).
inline void sbLeggiTassiInailBusta(const char* busta, int anno, int codice, int ditta,
                                   int posizione, char* tasso, char* /*riservato*/,
                                   char* secondoElemento, char* premio, int tipoRiferimento) {
    sbTassiInailDipendente(busta, anno, codice, ditta, posizione, tasso, secondoElemento, premio,
                           tipoRiferimento);
}

// The copy of a payslip's wage-supplement records between the company's cigsol and the TEMP copy
// (source, destination, payslip): the number copied, -1 when an archive cannot be opened.
inline int fnApriArchivioCigsol(const char* sorgente, const char* destinazione, const char* busta) {
    return fnCopiaRecordCigsolBusta(sorgente, destinazione, busta);
}

// The registration's, the save's and the checks' services under the forms their tables take.
namespace servizi {

// The holiday and leave ledger from the payslip (company record, master, payslip, kind, year,
// month, employee, 0 save / 1 delete).
inline int fnAggiornaFeperDaBusta(char* ditta, char* anagrafica, char* busta, char tipo, int anno,
                                  int mese, int dipendente, int azione) {
    return kal::payslip::fnAggiornaFeperDaBusta(ditta, anagrafica, busta, tipo, anno, mese,
                                                dipendente, azione);
}

// Every cigsol record of the payslip deleted from the archive of `percorso`.
inline int fnCancellaRecordCigsolBusta(CalcoloBustaContext* ctx, const char* percorso,
                                       const char* busta, char* datiNuovoConguaglio) {
    return kal::payslip::fnCancellaRecordCigsolBusta(ctx, percorso, 0, busta, datiNuovoConguaglio,
                                                     nullptr, nullptr);
}

// The payslip's loan instalments of the company of the record (company record, payslip, 0
// employee / 1 collaborator).
inline int fnCancellaPrestitiBusta(char* ditta, char* busta, int collaboratore) {
    return kal::payslip::fnCancellaPrestitiBusta(pds::intero(ditta, pds::ditte::DT_DITTA), busta,
                                                 collaboratore);
}

// The payslip's own workforce-threshold record in the busdimd of `percorso`.
inline int fnCancellaRecordBusDimdBusta(const char* percorso, const char* busta) {
    namespace bu = pds::buste;
    return fnCancellaRecordBusDimd(percorso, pds::intero(busta, bu::BU_POSIZIONE_INPS),
                                   pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE),
                                   pds::intero(busta, bu::BU_DIPENDENTE));
}

// The rounding of the totals before the save: the routine rounds the context's records, whose
// other data are those the save hands in.
inline void sbArrotondaTotaliBusta(CalcoloBustaContext* ctx, char*) {
    kal::payslip::sbArrotondaTotaliBusta(ctx);
}

// The municipal surcharge of a municipality settled for the year (context, code, its number, the
// payslip's income field, other data, message level): the amount and the exemption are work
// values of the check, which needs only the table settled.
inline int fnAddizionaleComunaleDelComune(CalcoloBustaContext* ctx, const char* comune, int numero,
                                          char* reddito, char* altriDati, int livello) {
    char importo[7] = {};
    char esenzione = ' ';
    return kal::payslip::fnAddizionaleComunaleDelComune(ctx, comune, numero, importo, &esenzione,
                                                        reddito, altriDati, livello);
}

}  // namespace servizi

// The opening of a stored payslip under the names its mode routine gives its steps.
inline int fnCaricaBustaEsistente(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                                  char* datiBusteCE) {
    return fnRicalcolaBustaAperta(ctx, altriDati, datiSBuste, datiBusteCE);
}
inline void sbRicalcolaBustaAperta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                                   char* datiBusteCE) {
    fnRicalcolaBustaAperta(ctx, altriDati, datiSBuste, datiBusteCE);
}
inline void sbAzzeraParametriPeriodo(CalcoloBustaContext* ctx) {
    sbAzzeraContatoriApertura(ctx);
}
inline int sbAzzeraFlagConguaglio(CalcoloBustaContext* ctx) {
    return sbAzzeraStatoAperturaBusta(ctx);
}
inline int fnRileggiVariazioneBusta(CalcoloBustaContext* ctx, int selettore) {
    return fnRileggiVarbu(ctx, selettore);
}

// The save's and the deletion's names for the routines they call.
inline int fnRiportaFiscaliSuNumericaPre2007(CalcoloBustaContext* ctx, const char* busta) {
    return fnRiportaBustaSchedaNumerica(ctx, busta);
}
inline int fnConfermaCancellazioneBusta(CalcoloBustaContext* ctx) {
    return fnConfermaCancellazioneConProspetti(ctx);
}
inline void sbCancellaScadenzeDipendente(CalcoloBustaContext* ctx, const char* busta,
                                         char* anagrafica, const char* ditta) {
    sbRipristinoScadenzeDipendente(ctx, busta, anagrafica, ditta);
}
inline int sbRipristinaVariazioneBusta(CalcoloBustaContext* ctx, char* altriDati) {
    return fnAnnullaVariazioneBusta(ctx, altriDati);
}
inline int fnCopiaRecordBusAnfpBusta(const char* sorgente, const char* destinazione,
                                     const char* busta) {
    return fnCopiaRecordLavoroBusta(sorgente, destinazione, busta,
                                    pds::lettera(busta, pds::buste::BU_TIPO));
}
inline void sbAvvisoRimborsoFamiglieNumerose(CalcoloBustaContext* ctx) {
    sbAvvisoRimborsoDetrazioneFamiglieNumerose(ctx);
}
inline void sbAvvisoRimborsoCreditiAssistenza(CalcoloBustaContext* ctx) {
    sbAvvisoRimborsoAssistenzaFiscale(ctx);
}
inline int fnAggiornaQualificaFineApprendistato(CalcoloBustaContext* ctx, char* busta, int azienda,
                                                char* secondaCopia, int modo, int* prosegui,
                                                int fase) {
    return fnCambioQualificaFineApprendistato(ctx, busta, azienda, secondaCopia, modo, prosegui,
                                              fase);
}

// The exit and the immission name the routines of the payslip's key and of the direct transfer,
// and the undo from the variation archive, by these names.
inline void sbRipristinaChiaveBusta(CalcoloBustaContext* ctx) {
    sbImpostaChiaveNuovaBusta(ctx);
}
inline int fnControllaBustaPrimaPassaggioDiretto(CalcoloBustaContext* ctx, const char* busta,
                                                 const char* ditta) {
    return fnControlloBustaPrimaPassaggioDiretto(ctx, busta, ditta);
}
inline int fnRipristinaBustaDaVarbu(CalcoloBustaContext* ctx, char* altriDati) {
    return fnAnnullaVariazioneBusta(ctx, altriDati);
}

}  // namespace kal::payslip

// The FOINT supplement of the pay-item computation, by the name its valuation step gives it.
#include "payslip_engine/causali/causale_foint.hpp"

namespace kal::payslip {

inline void sbCalcolaCausaleFOINT(CalcoloBustaContext* ctx, int n) { sbValorizzaFOINT(ctx, n); }

}  // namespace kal::payslip

// The parental-leave counts of the attendance rows, by the names the rows give them.
#include "payslip_engine/eventi/giorni_congedo_parentale.hpp"

namespace kal::payslip {

// The parental leave already had for the child, of the four indemnified classes; the second total
// is not kept by this count.
inline int fnGiorniCongedoUsufruiti(int azienda, const char* busta, const char* codiceFiscale,
                                    char* giorni, int* giorniInteri, int modo) {
    return fnGiorniCongedoIndennizzatiFruiti(azienda, busta, codiceFiscale, giorni, giorniInteri,
                                             modo);
}

// The days of a leave item on the sheet up to the child's limit date.
inline int fnGiorniCongedoEntroLimite(CalcoloBustaContext* ctx, int azienda, int causale,
                                      int32_t da, int32_t a, char* giorni, const char* busta,
                                      const char* nuovoConguaglio) {
    return fnGiorniCongedoFoglioPresenze(ctx, azienda, causale, da, a, giorni, busta,
                                         nuovoConguaglio);
}

}  // namespace kal::payslip

// The search for the base payslip that closed the employment in the last twelve months, by the
// name the solidarity fund's settlement gives it.
#include "payslip_engine/contesto/buste_rapporto.hpp"

namespace kal::payslip {

inline int fnCercaBustaCessazione(int azienda, char* busta, const char* anagrafica, int dipendente,
                                  int* mese, int* anno, char* copia) {
    return fnBustaLicenziamentoAltraAzienda(azienda, busta, anagrafica, dipendente, mese, anno,
                                            copia);
}

}  // namespace kal::payslip
