#pragma once
// The exported routines of the declaration engine whose bodies are built, under the names its
// callers bind. Each forwards its arguments to one routine of the engine. Integers are 32-bit;
// texts and records are the caller's buffers; window handles are handles of the process-wide
// handle table.

#include <cstdint>

#include "filing_engine/archives/report.hpp"
#include "filing_engine/run/esportazione.hpp"
#include "filing_engine/run/risultato_con_messaggi.hpp"

extern "C" {

KAL_FILING_ESPORTA int32_t fnGiorniNelMeseW32(int32_t mese, int32_t anno);
KAL_FILING_ESPORTA int32_t fnCercaUltimoW32(const char* prefisso, const char* archivio,
                                            int32_t lunghezzaPrefisso);
KAL_FILING_ESPORTA int32_t fnGetNomeGiornoW32(int32_t anno, int32_t mese, int32_t giorno,
                                              char* nome, int32_t lunghezza);
KAL_FILING_ESPORTA int32_t fnTipoLavoratoreSportSpettacoloW32(const char* recordMtele);
KAL_FILING_ESPORTA int32_t fnArchiviUniemens_CancellazioneW32(char* parametri, int32_t sezione,
                                                              uint32_t finestraProgresso,
                                                              int32_t tutti, int32_t datiAzienda,
                                                              const char* recordLavoratore);
KAL_FILING_ESPORTA kal::filing::RisultatoConMessaggi fnCalcoloMensilizzazioneW32(
    char* parametri, int32_t numeroDitte, const char* pathListaDitte, int32_t numeroDitte2,
    const char* pathListaDitte2, uint32_t hwndProgresso, int32_t* contatoreMessaggi,
    kal::filing::CallbackRigaReport callbackRiga, int32_t mascheraModuli);

// Deletes the reconciliation records of the month (of the worker's tax code and the position,
// when given) in tele_ril, or in tsub_ril with `collaboratori` 1. 1 deleted, 0 none, -1 failure.
KAL_FILING_ESPORTA int32_t fnSezioneUniEmens_CancellaFileRilSalW32(int32_t azienda, int32_t anno,
                                                                   int32_t mese,
                                                                   const char* codiceFiscale,
                                                                   const char* posizione,
                                                                   int32_t collaboratori);
// The payroll employee code of the tax code, from `primoCodice` on (and of the position, when
// given); -1 when none.
KAL_FILING_ESPORTA int32_t fnSezioneUniEmens_RicavaCodiceDipPAGW32(int32_t azienda, int32_t anno,
                                                                   const char* codiceFiscale,
                                                                   int32_t primoCodice,
                                                                   const char* posizione);

// 1 when the company has a centralised INPS position, copied into the 512-byte `posizione` when
// given; else 0.
KAL_FILING_ESPORTA int32_t fnLeggiPosizioneINPS_ConAccentramentoW32(int32_t azienda,
                                                                    char* posizione);
// The payslip's INPS position record (512 bytes): the centralised position when the company has
// one; positive when found.
KAL_FILING_ESPORTA int32_t PAG_fnLeggiPosizioneINPS_BustaW32(int32_t azienda, const char* busta,
                                                             char* posizione);
// The part-time/full-time and the open-ended/fixed-term codes of the payslip's relationship
// (`nuovoConguaglio` may be null).
KAL_FILING_ESPORTA char PAG_fnCodificaTipoRapportoPT_FTW32(const char* busta,
                                                           const char* dipendente, int32_t azienda);
KAL_FILING_ESPORTA char PAG_fnCodificaTipoRapportoInd_DetW32(int32_t azienda, int32_t anno,
                                                             const char* dipendente,
                                                             const char* datiSupplementari,
                                                             const char* busta,
                                                             const char* nuovoConguaglio);
// The number of the company's INPS position of code `codice` (10 characters): kind 1 among the
// employees' positions, 2 among the collaborators'. 0 when none, for a company of 0 or less, a
// missing code or another kind.
KAL_FILING_ESPORTA int32_t fnLeggiPosINPS_DaModuloEMatricolaW32(int32_t azienda, int32_t tipo,
                                                                const char* codice);

// The description of a DM mapping: `lunghezza` bytes of the mapping record from its description
// (at most the 1,021 bytes the record holds) into `descrizione`; untouched when not found.
KAL_FILING_ESPORTA void sbSezioneUniEmens_DescrizioneMappatura(int32_t numero, char* descrizione,
                                                               int32_t lunghezza);

// One routine under two names: copies `lunghezza` bytes from `origine` to `destinazione`; the
// desk uses it to take the text of a report line into its own string.
KAL_FILING_ESPORTA void sbAddressToStringW32(const void* origine, void* destinazione,
                                             int32_t lunghezza);
KAL_FILING_ESPORTA void sbStringToAddressW32(const void* origine, void* destinazione,
                                             int32_t lunghezza);

// 1 when the two payslips go into the same worker declaration (the company, the first payslip's
// key, its record or none, the other payslip's record); the payslip engine binds it by name.
KAL_FILING_ESPORTA int32_t PAG_fnBustePagaStessaDenunciaUniemensW32(int32_t azienda,
                                                                    const char* busta1,
                                                                    const char* nuovoConguaglio1,
                                                                    const char* busta2);

// Before a computation: warns in the run log about the companies that pay severance pay into the
// INPS treasury fund and have not yet computed the substitute tax in final form for the month;
// shows the log and returns what showing it returns (the caller goes on on 0).
KAL_FILING_ESPORTA int32_t PAG_fnImpostaSostitutivaTFR_DefinitivoW32(char* parametri,
                                                                     int32_t numeroAziende,
                                                                     const char* percorsoLista);

// 1 when "/usr/lav/base/atele" holds an EMENS declaration ('N' at 171) of the year, month and
// company; 0 when not; -1 when atele cannot be opened.
KAL_FILING_ESPORTA int32_t fnEsisteEmensW32(int32_t anno, int32_t mese, int32_t azienda);
// 1 for the agricultural two- and three-year exemption qualifications: the qualification record
// (2,048 bytes) or, without one, the record of the code; a worker-type letter other than blank
// replaces the first character of the category.
KAL_FILING_ESPORTA int32_t fnEsoneroBiennaleTriennale_CodQualAgricolturaW32(int32_t codice,
                                                                            const char* qualifica,
                                                                            char letteraTipo);
// 1 from July 2020; with a code (or null for none) only for a new family-allowance code.
KAL_FILING_ESPORTA int32_t fnNuovaEsposizioneANF_DaLuglio2020_W32(int32_t anno, int32_t mese,
                                                                  const char* codice);
// 1 when the employee has a base payslip in the month (copied into the 2,048-byte `busta` when
// given), 0 when not, -1 when the company's "buste" cannot be opened.
KAL_FILING_ESPORTA int32_t fnCheckBustaNelMeseW32(int32_t azienda, int32_t anno, int32_t dipendente,
                                                  int32_t mese, char* busta);
// Gives the sender-data code 0 to the "ced " records of an older CED table and rebuilds it. 0, or
// 1 when the table does not open.
KAL_FILING_ESPORTA int32_t fnADE_AdeguaArchivioCedW32();

// 1 for the incentive codes (4 characters) that carry additional information.
KAL_FILING_ESPORTA int32_t fnIsCodiceIncentivoInfoAggW32(const char* codice);

// The detail of the average workforce of the month and 10-character INPS position, one line per
// worker of the declaration in the work archive (kind 0 short, other full): 0 done, 1 when a line
// could not be written, -1 when the declaration does not open.
KAL_FILING_ESPORTA int32_t fnDettaglioNumLav_ForzaAziendale_ElaboraW32(const char* archivioLavoro,
                                                                       int32_t azienda,
                                                                       int32_t anno, int32_t mese,
                                                                       const char* posizione,
                                                                       int32_t tipo);
// The totals of the average workforce into two 7-byte decimals (full-time workers, part-time and
// intermittent percentages as workers); 1 when at least one worker counted, else 0.
KAL_FILING_ESPORTA int32_t fnDettaglioNumLav_ForzaAziendale_CalcolaTotaliW32(
    int32_t azienda, int32_t anno, int32_t mese, const char* posizione, char* totale,
    char* totaleParziale);
// Deletes what the monthly computation wrote for the months 21 to 335 of the parameters and the
// sections of the run letter at 10, in every selected company.
KAL_FILING_ESPORTA void sbAzzeramentoMensilizzazioneW32(char* parametri, int32_t numeroDitte,
                                                        const char* pathListaDitte,
                                                        uint32_t hwndProgresso);
// The worker's theoretical pay of the month from one payslip, added to 800 and 1630 of the
// result record, the scaling kept in the scale record (at least 2,111 bytes).
KAL_FILING_ESPORTA void sbValorizzaRetribuzioneTeoricaW32(const char* parametri,
                                                          const char* recordAzienda,
                                                          const char* dipendente, const char* busta,
                                                          char* risultato, const char* vociBusta,
                                                          char* scala);
// Recomputes the two reconciliation totals of the atele company record in place, the worker in
// the editor from his own records; handles below 0 are opened here.
KAL_FILING_ESPORTA void sbQuadratura_RicalcoloW32(int32_t azienda, int32_t anno, int32_t mese,
                                                  const char* posizione, const char* lavoratore,
                                                  int32_t nonLetto, char* recordAtele,
                                                  int32_t mtele, int32_t teleR,
                                                  const char* recordTeleR, int32_t teleP,
                                                  const char* recordTeleP);

// The item-code tests of the desk: 1 when the 4-character code belongs to the family.
KAL_FILING_ESPORTA int32_t fnIsCodiceDM_NoMappatura_SiQuadratura_W32(const char* codice);
KAL_FILING_ESPORTA int32_t fnIsCodiceInformazioniAggiuntivePerQuadraturaW32(const char* codice);
KAL_FILING_ESPORTA int32_t fnIsCodiceANF_DL79W32(const char* codice);
KAL_FILING_ESPORTA int32_t fnIsCodiceRiduzioneAliquotaIVSDipendenteW32(const char* codice);
KAL_FILING_ESPORTA int32_t fnIsCodicefnIsCodiceBonusArt31_DL50_2022W32(const char* codice);
KAL_FILING_ESPORTA int32_t fnIsCodiceRecupero_CIG_CIGS_ApprendistiW32(const char* codice);

// The UniEmens week number of the date (weeks Sunday to Saturday, week 1 holds 1 January); 0 for
// no date.
KAL_FILING_ESPORTA int32_t fnProgressivoSettimanaW32(int32_t anno, int32_t mese, int32_t giorno);
// 1 when the calendar of the code and year, with the company's holidays of the month, is a
// five-day week.
KAL_FILING_ESPORTA int32_t fnVerificaLungSettimanaW32(int32_t azienda, int32_t codiceCalendario,
                                                      int32_t anno, int32_t mese,
                                                      int32_t dipendente);
// The calendar code of the timetable (0 or less: the employee's own) in the month; 0 without the
// company.
KAL_FILING_ESPORTA int32_t fnLeggiCodiceCalendarioW32(int32_t azienda, int32_t dipendente,
                                                      int32_t codiceOrario, int32_t anno,
                                                      int32_t mese);

// The worker reconciliation work archive of the prints: created with a three-part key, or with
// the four-part key when `esteso` is set; its data and index files deleted; the lines of a
// company's month written; the debit and credit totals (7-byte decimals); debit less credit in the
// company's currency of the year.
KAL_FILING_ESPORTA int32_t fnSezioneUniEmens_FileQuadraturaLavCreaW32(const char* percorso);
KAL_FILING_ESPORTA int32_t fnSezioneUniEmens_FileQuadraturaLavCreaExtW32(const char* percorso,
                                                                         int32_t esteso);
KAL_FILING_ESPORTA void sbSezioneUniEmens_FileQuadraturaLavCancellaW32(const char* percorso);
KAL_FILING_ESPORTA int32_t fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32(
    const char* percorso, int32_t azienda, int32_t anno, int32_t mese, const char* posizione,
    const char* codiceFiscale, const char* codice, int32_t sezione, int32_t opzioni);
KAL_FILING_ESPORTA int32_t fnSezioneUniEmens_FileQuadraturaLavTotaliW32(const char* percorso,
                                                                        char* dare, char* avere);
KAL_FILING_ESPORTA void sbQuadratura_CalcolaDifferenzaDebitoCreditoW32(
    int32_t azienda, int32_t anno, const char* dare, const char* avere, char* risultato);
// 1 when the CIG event (evcig record) falls under the single ceiling of 2022.
KAL_FILING_ESPORTA int32_t PAG_fnTestCigMassimaleUnico2022_W32(const char* evento);

// Removes a UniEmens-CIG event from the company's daily calendar.
KAL_FILING_ESPORTA int32_t
UniemensCig_fnCancellaEventoDaCalendarioGiornalieroW32(int32_t azienda, const char* elementoCig);

// Merges the weeks and event totals of a worker's UniEmens-CIG elements into the caller's record
// (changed in place): 1 merged, 0 nothing to merge, -1 when unicig_r cannot be opened.
KAL_FILING_ESPORTA int32_t UniemensCig_fnMergeSettimaneW32(int32_t azienda, char* elementoCig);

// 1 when the worker (the key of his worker record) has a South-decontribution entry of the
// run's month.
KAL_FILING_ESPORTA int32_t fnDecontribuzioneSud_EsisteRegistrazioneW32(int32_t azienda,
                                                                       const char* chiave);
// The reconciliation amount of a code that the South decontribution leaves to the worker.
KAL_FILING_ESPORTA int32_t fnDecontribuzioneSud_TeleRil_FiltraW32(int32_t azienda,
                                                                  int32_t dipendente,
                                                                  const char* mtele,
                                                                  const char* recordCodice,
                                                                  char* importo);

// Sets the amount of one item of a worker's month in the reconciliation records, in the company's
// currency of the year; the notes of the update are shown together at its end. 0 done, -1 failure.
KAL_FILING_ESPORTA int32_t fnSezioneUniEmens_AggiornaFileRilSalW32(
    int32_t azienda, int32_t anno, int32_t mese, const char* posizione, const char* codiceFiscale,
    int32_t progressivo, const char* codice, const char* importo, int32_t elemento,
    int32_t collaboratore);
// Writes the lines of an edited reconciliation work archive into the reconciliation records.
KAL_FILING_ESPORTA int32_t fnSezioneUniEmens_AggiornaFileRilSalDaTemporaneoW32(
    const char* percorso, int32_t azienda, int32_t anno, int32_t mese, const char* codiceFiscale,
    char* totale, int32_t collaboratore);
// The company item record 'AC' of a code (the theoretical exemption of the L903 item).
KAL_FILING_ESPORTA int32_t PAG_fnEsoneroTeoricoDL104_L903_TeleDA_LeggiW32(
    int32_t azienda, int32_t anno, int32_t mese, const char* posizione, const char* codice,
    char* record);
// The description of the declaration section an item code is mapped to.
KAL_FILING_ESPORTA void sbSezioneUniEmens_DescrizioneMappaturaDaCodiceDM10W32(const char* codice,
                                                                              char* uscita,
                                                                              int32_t lunghezza);
// Enables the detail buttons of the CIG recoveries whose code carries an amount in the period.
KAL_FILING_ESPORTA int32_t fnDenunciaAziendaleConguagliCIG_AttivaDisattivaBottoniW32(
    int32_t azienda, int32_t anno, int32_t mese, const char* posizione, char* bottoni);
// The check job of the two-year exemption of April 2017 over the companies of the list; the
// numbered report receives its lines through the callback.
KAL_FILING_ESPORTA kal::filing::RisultatoConMessaggi fnVerificaEsoneroContributiW32(
    char* parametri, int32_t numeroDitte, const char* pathListaDitte, uint32_t hwndProgresso,
    int32_t* contatoreMessaggi, kal::filing::CallbackRigaReport callbackRiga);
// Deletes the tele_cig records of a period, position and progressive, the company
// reconciliation following.
KAL_FILING_ESPORTA int32_t fnSezioneUniEmens_CancellaFileTeleCigW32(
    int32_t azienda, const char* tipo, int32_t anno, int32_t mese, const char* posizione,
    int32_t progressivo, int32_t progressivoTeleCig);
// Fills the previous-month records of a worker's declaration entered by hand from the
// declaration of the earlier month.
KAL_FILING_ESPORTA int32_t fnRiportoDatiMesePrecedenteW32(int32_t azienda, const char* mtele,
                                                          char* teleR, char* teleP,
                                                          char* indicatori);

}  // extern "C"
