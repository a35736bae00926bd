/*
 * Exposes the filing engine as a flat set of functions that take 32-bit integers, raw pointers and
 * callbacks. Many of them pass their arguments straight to the engine routine and hand back its
 * result, so validation and effects on archives are then the routine's business. The others add
 * something at the boundary: null and range checks, a fixed option, a scratch buffer, an inverted
 * answer, or the grouping of loose arguments into records and handles. A few also work on state
 * that outlives the call, namely the euro setting in statoCalcolo(), the log between KalLog_Init
 * and KalLog_Show, and the report between sbAvviaReport and fnChiudiReport. In those the order of
 * the steps matters.
 */
#include "filing_engine/driver/esportazioni.hpp"
#include "filing_engine/calendar/calendario_giornaliero.hpp"
#include "filing_engine/cig/massimale_cig_2022.hpp"
#include "filing_engine/posting/decontribuzione_sud_filtro.hpp"
#include "filing_engine/posting/file_quadratura_lavoratori.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_acas.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/cancellazioni.hpp"
#include "filing_engine/archives/ced.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/posizioni_inps_collaboratori.hpp"
#include "filing_engine/archives/progressivi.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/archives/ricerca_codice_fiscale.hpp"
#include "filing_engine/archives/riepiloghi_ril_sal.hpp"
#include "filing_engine/archives/tabelle_condivise.hpp"
#include "filing_engine/calendar/calendario.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/cig/bottoni_conguagli_cig.hpp"
#include "filing_engine/cig/sezioni_tele_cig.hpp"
#include "filing_engine/cig/unicig_record.hpp"
#include "filing_engine/company_items/dettaglio_forza_aziendale.hpp"
#include "filing_engine/company_items/ricalcolo_quadratura.hpp"
#include "filing_engine/driver/azzeramento.hpp"
#include "filing_engine/driver/calcolo_mensilizzazione.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "filing_engine/employees/retribuzione_teorica.hpp"
#include "filing_engine/employees/riporto_mese_precedente.hpp"
#include "filing_engine/employees/stessa_denuncia.hpp"
#include "filing_engine/exemptions/tele_da_ac.hpp"
#include "filing_engine/exemptions/verifica_esonero_contributi.hpp"
#include "filing_engine/posting/aggiorna_file_ril_sal.hpp"
#include "filing_engine/posting/codice_incentivo_info_agg.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/esposizione_anf.hpp"
#include "filing_engine/posting/famiglie_codici_dm10.hpp"
#include "filing_engine/reconciliation/descrizione_mappatura_codice.hpp"
#include "filing_engine/reconciliation/totali_quadratura.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "filing_engine/tfr_funds/tesoreria_tfr_voci.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mapdm.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/labor/commonsvc1.hpp"
#include "platform/labor/svc4.hpp"

using namespace kal::filing;

extern "C" {

// The month comes before the year here, while fnGetNomeGiornoW32 takes the year first. Both are
// plain integers, so a swapped call compiles without complaint.
int32_t fnGiorniNelMeseW32(int32_t mese, int32_t anno) {
    return fnGiorniMese(mese, anno);
}

int32_t fnCercaUltimoW32(const char* prefisso, const char* archivio, int32_t lunghezzaPrefisso) {
    return fnCercaUltimo(prefisso, archivio, lunghezzaPrefisso);
}

int32_t fnGetNomeGiornoW32(int32_t anno, int32_t mese, int32_t giorno, char* nome,
                           int32_t lunghezza) {
    // The engine routine needs a four-byte date area of its own. It lives on this stack frame and
    // is dropped on return, so the caller receives just the name and the result code.
    char data[4] = {};
    return fnNomeGiornoSettimana(anno, mese, giorno, data, nome, lunghezza);
}

int32_t fnTipoLavoratoreSportSpettacoloW32(const char* recordMtele) {
    return fnIsTipoLavoratoreSportSpettacolo(recordMtele);
}

int32_t fnArchiviUniemens_CancellazioneW32(char* parametri, int32_t sezione,
                                           uint32_t finestraProgresso, int32_t tutti,
                                           int32_t datiAzienda, const char* recordLavoratore) {
    return fnArchiviUniemens_Cancellazione(parametri, sezione, finestraProgresso, tutti,
                                           datiAzienda, recordLavoratore);
}

// The message counter and the row callback travel on untouched, null included. The log and the
// report are not opened at this level, in contrast to fnVerificaEsoneroContributiW32, which
// brackets its run itself.
RisultatoConMessaggi fnCalcoloMensilizzazioneW32(char* parametri, int32_t numeroDitte,
                                                 const char* pathListaDitte, int32_t numeroDitte2,
                                                 const char* pathListaDitte2,
                                                 uint32_t hwndProgresso, int32_t* contatoreMessaggi,
                                                 CallbackRigaReport callbackRiga,
                                                 int32_t mascheraModuli) {
    return fnCalcoloMensilizzazione(parametri, numeroDitte, pathListaDitte, numeroDitte2,
                                    pathListaDitte2, hwndProgresso, contatoreMessaggi, callbackRiga,
                                    mascheraModuli);
}

int32_t fnSezioneUniEmens_CancellaFileRilSalW32(int32_t azienda, int32_t anno, int32_t mese,
                                                const char* codiceFiscale, const char* posizione,
                                                int32_t collaboratori) {
    return fnSezioneUniEmens_CancellaFileRilSal(azienda, anno, mese, codiceFiscale, posizione,
                                                collaboratori);
}

int32_t fnSezioneUniEmens_RicavaCodiceDipPAGW32(int32_t azienda, int32_t anno,
                                                const char* codiceFiscale, int32_t primoCodice,
                                                const char* posizione) {
    return fnSezioneUniEmens_RicavaCodiceDipPAG(azienda, anno, codiceFiscale, primoCodice,
                                                posizione);
}

int32_t fnLeggiPosizioneINPS_ConAccentramentoW32(int32_t azienda, char* posizione) {
    return fnLeggiPosizioneINPS_ConAccentramento(azienda, posizione);
}

int32_t PAG_fnLeggiPosizioneINPS_BustaW32(int32_t azienda, const char* busta, char* posizione) {
    return fnLeggiPosizioneINPS_Busta(azienda, busta, posizione);
}

// The payslip comes first, then the employee, and the company last, whereas
// PAG_fnCodificaTipoRapportoInd_DetW32 starts with the company and puts the employee before the
// payslip. Both records are const char*, so exchanging them is not caught by the compiler.
char PAG_fnCodificaTipoRapportoPT_FTW32(const char* busta, const char* dipendente,
                                        int32_t azienda) {
    return fnCodificaTipoRapportoPT_FT(busta, dipendente, azienda);
}

char PAG_fnCodificaTipoRapportoInd_DetW32(int32_t azienda, int32_t anno, const char* dipendente,
                                          const char* datiSupplementari, const char* busta,
                                          const char* nuovoConguaglio) {
    return fnCodificaTipoRapportoInd_Det(azienda, anno, dipendente, datiSupplementari, busta,
                                         nuovoConguaglio);
}

// Chooses the search by the kind of code: 1 looks up an employee's number, 2 a collaborator's.
// With tipo 3 and a valid company and code, both tests fail and the answer is 0 without a search.
int32_t fnLeggiPosINPS_DaModuloEMatricolaW32(int32_t azienda, int32_t tipo, const char* codice) {
    // Company numbers start at 1 for this lookup. A zero or negative company, or a null code,
    // gives the same 0 as an unknown tipo, so the caller cannot tell these cases apart by the
    // result.
    if (azienda <= 0 || codice == nullptr) return 0;
    if (tipo == 1) return fnCercaPosizioneINPS_DaMatricola(azienda, codice);
    if (tipo == 2) return fnCercaPosizioneINPSCollaboratori(azienda, codice);
    return 0;
}

void sbSezioneUniEmens_DescrizioneMappatura(int32_t numero, char* descrizione, int32_t lunghezza) {
    // A request longer than the mapping's description is cut at the record's end instead of
    // reading past it.
    namespace md = kal::pds::mapdm;
    // A length of zero or less must stop here: converted to size_t for the copy, a negative number
    // would become a huge count.
    if (descrizione == nullptr || lunghezza <= 0) return;
    // The reader fills the archive's whole record: room for the longest catalogued record.
    std::vector<char> record(kal::pds::MAX_LUNGHEZZA_RECORD, ' ');
    // When the mapping cannot be read, the caller's buffer keeps its earlier content. Nothing is
    // returned to signal it, so a caller that wants a blank description on failure has to blank
    // the buffer beforehand.
    if (fnLeggiMappaturaDM(numero, record.data()) != 0) return;
    // The smaller of the two lengths is copied and no terminator is added. If lunghezza exceeds
    // the width of the field, the bytes of descrizione after the field stay as they were; if it is
    // smaller, exactly lunghezza bytes are written.
    std::memcpy(descrizione, kal::pds::posto(record.data(), md::MD_DESCRIZIONE),
                static_cast<std::size_t>(std::min<int>(lunghezza, md::MD_DESCRIZIONE.lunghezza)));
}

// Copies raw bytes from one address to another, and adds no terminator when the bytes are text.
// sbStringToAddressW32 is an alias of this symbol, so any change here changes both names. The
// alias also needs this definition in the same translation unit under its unmangled name: renaming
// it or taking it out of the extern "C" block breaks the build.
void sbAddressToStringW32(const void* origine, void* destinazione, int32_t lunghezza) {
    if (origine == nullptr || destinazione == nullptr || lunghezza <= 0) return;
    // memmove rather than memcpy, so the two areas may overlap, as when a buffer is shifted by a
    // few bytes within itself.
    std::memmove(destinazione, origine, static_cast<std::size_t>(lunghezza));
}

// The two payslips are not interchangeable: the first comes with its nuovoConguaglio record, the
// second comes alone.
int32_t PAG_fnBustePagaStessaDenunciaUniemensW32(int32_t azienda, const char* busta1,
                                                 const char* nuovoConguaglio1, const char* busta2) {
    return PAG_fnBustePagaStessaDenunciaUniemens(azienda, busta1, nuovoConguaglio1, busta2);
}

// The value returned is the one KalLog_Show gives after the run, not an outcome of the
// computation. The log is initialised first so that it covers just this run.
int32_t PAG_fnImpostaSostitutivaTFR_DefinitivoW32(char* parametri, int32_t numeroAziende,
                                                  const char* percorsoLista) {
    kal::labor::commonsvc1::KalLog_Init();
    PAG_fnImpostaSostitutivaTFR_Definitivo(parametri, numeroAziende, percorsoLista);
    return kal::labor::commonsvc1::KalLog_Show(0);
}

// Year and month come before the company here, while the fnSezioneUniEmens_ functions that take
// all three start with the company. All are integers, so check the order at each call.
int32_t fnEsisteEmensW32(int32_t anno, int32_t mese, int32_t azienda) {
    return fnEsisteEmens(anno, mese, azienda);
}

int32_t fnEsoneroBiennaleTriennale_CodQualAgricolturaW32(int32_t codice, const char* qualifica,
                                                         char letteraTipo) {
    return fnEsoneroBiennaleTriennale_CodQualAgricoltura(codice, qualifica, letteraTipo);
}

int32_t fnNuovaEsposizioneANF_DaLuglio2020_W32(int32_t anno, int32_t mese, const char* codice) {
    return fnNuovaEsposizioneANF_DaLuglio2020(anno, mese, codice);
}

int32_t fnCheckBustaNelMeseW32(int32_t azienda, int32_t anno, int32_t dipendente, int32_t mese,
                               char* busta) {
    // The payslip type is fixed to "B", so this entry cannot be used to search for a payslip of
    // another type.
    return fnCercaBustaTipo(azienda, anno, dipendente, mese, "B", busta);
}

int32_t fnADE_AdeguaArchivioCedW32() {
    return fnADE_AdeguaArchivioCed();
}

int32_t fnIsCodiceIncentivoInfoAggW32(const char* codice) {
    return fnIsCodiceIncentivoInfoAgg(codice);
}

int32_t fnDettaglioNumLav_ForzaAziendale_ElaboraW32(const char* archivioLavoro, int32_t azienda,
                                                    int32_t anno, int32_t mese,
                                                    const char* posizione, int32_t tipo) {
    return fnDettaglioNumLav_ForzaAziendale_Elabora(archivioLavoro, azienda, anno, mese, posizione,
                                                    tipo);
}

int32_t fnDettaglioNumLav_ForzaAziendale_CalcolaTotaliW32(int32_t azienda, int32_t anno,
                                                          int32_t mese, const char* posizione,
                                                          char* totale, char* totaleParziale) {
    return fnDettaglioNumLav_ForzaAziendale_CalcolaTotali(azienda, anno, mese, posizione, totale,
                                                          totaleParziale);
}

void sbAzzeramentoMensilizzazioneW32(char* parametri, int32_t numeroDitte,
                                     const char* pathListaDitte, uint32_t hwndProgresso) {
    sbAzzeramentoMensilizzazione(parametri, numeroDitte, pathListaDitte, hwndProgresso);
}

void sbValorizzaRetribuzioneTeoricaW32(const char* parametri, const char* recordAzienda,
                                       const char* dipendente, const char* busta, char* risultato,
                                       const char* vociBusta, char* scala) {
    sbValorizzaRetribuzioneTeorica(parametri, recordAzienda, dipendente, busta, risultato,
                                   vociBusta, scala);
}

// Gathers the loose arguments of the caller into the two groups the engine expects, one of records
// and one of archive handles. The sixth argument is ignored but must keep its place, or the ones
// after it would shift for existing callers.
void sbQuadratura_RicalcoloW32(int32_t azienda, int32_t anno, int32_t mese, const char* posizione,
                               const char* lavoratore, int32_t /*nonLetto*/, char* recordAtele,
                               int32_t mtele, int32_t teleR, const char* recordTeleR, int32_t teleP,
                               const char* recordTeleP) {
    // Both brace lists are filled by position: worker, R, P for the records and mtele, R, P for
    // the handles. The three handles are plain integers, so a changed order would still compile.
    // The totals routine is handed over as a function pointer for the recalculation to use.
    sbQuadratura_Ricalcolo(azienda, anno, mese, posizione, {lavoratore, recordTeleR, recordTeleP},
                           recordAtele, {mtele, teleR, teleP}, &fnCalcolaTotaliQuadratura);
}

int32_t fnIsCodiceDM_NoMappatura_SiQuadratura_W32(const char* c) {
    return fnIsCodiceDM_NoMappatura_SiQuadratura(c);
}
// The desk asks the opposite question: 1 for an additional-information code.
int32_t fnIsCodiceInformazioniAggiuntivePerQuadraturaW32(const char* c) {
    // The comparison also normalises the answer: 0 becomes 1, and every other value, such as 1 or
    // -1, becomes 0.
    return fnIsCodiceInformazioniAggiuntivePerQuadratura(c) == 0 ? 1 : 0;
}
int32_t fnIsCodiceANF_DL79W32(const char* c) {
    return fnIsCodiceANF_DL79(c);
}
int32_t fnIsCodiceRiduzioneAliquotaIVSDipendenteW32(const char* c) {
    return fnIsCodiceRiduzioneAliquotaIVSDipendente(c);
}
// The doubled prefix is part of the exported symbol. With C linkage the name itself is what
// callers bind to, so tidying it would break them.
int32_t fnIsCodicefnIsCodiceBonusArt31_DL50_2022W32(const char* c) {
    return fnIsCodiceBonusArt31_DL50_2022(c);
}
int32_t fnIsCodiceRecupero_CIG_CIGS_ApprendistiW32(const char* c) {
    return fnIsCodiceRecupero_CIG_CIGS_Apprendisti(c);
}

int32_t fnProgressivoSettimanaW32(int32_t anno, int32_t mese, int32_t giorno) {
    char data[4];
    // The week routine takes the date in its four-byte stored form, so year, month and day are
    // first turned into a day number and saved there. The buffer has no initial value, hence this
    // must come before the call.
    kal::core::salvaInt32(data, kal::core::numeroGiorno(anno, mese, giorno));
    return fnProgressivoSettimana(data);
}
// Inside the engine the same check goes by another name, fnVerificaCalendarioMese; look there for
// its result codes.
int32_t fnVerificaLungSettimanaW32(int32_t azienda, int32_t codiceCalendario, int32_t anno,
                                   int32_t mese, int32_t dipendente) {
    return fnVerificaCalendarioMese(azienda, codiceCalendario, anno, mese, dipendente);
}
int32_t fnLeggiCodiceCalendarioW32(int32_t azienda, int32_t dipendente, int32_t codiceOrario,
                                   int32_t anno, int32_t mese) {
    return fnLeggiCodiceCalendario(azienda, dipendente, codiceOrario, anno, mese);
}

// The second name of the same routine: both names give one address.
void sbStringToAddressW32(const void*, void*, int32_t)
    __attribute__((alias("sbAddressToStringW32")));

int32_t fnSezioneUniEmens_FileQuadraturaLavCreaW32(const char* percorso) {
    // Creates the file in its plain form, with the extended option fixed at 0;
    // fnSezioneUniEmens_FileQuadraturaLavCreaExtW32 lets the caller choose. The write, totals and
    // delete functions take the path again rather than a handle, so the caller must keep it and
    // pass the same one throughout.
    return fnSezioneUniEmens_FileQuadraturaLavCrea(percorso, 0);
}

int32_t fnSezioneUniEmens_FileQuadraturaLavCreaExtW32(const char* percorso, int32_t esteso) {
    return fnSezioneUniEmens_FileQuadraturaLavCrea(percorso, esteso);
}

// Returns nothing, so a caller cannot learn from this call whether the file was actually removed.
void sbSezioneUniEmens_FileQuadraturaLavCancellaW32(const char* percorso) {
    sbCancellaFileArchivio(percorso);
}

int32_t fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32(
    const char* percorso, int32_t azienda, int32_t anno, int32_t mese, const char* posizione,
    const char* codiceFiscale, const char* codice, int32_t sezione, int32_t opzioni) {
    return fnSezioneUniEmens_FileQuadraturaLavScriviRecord(percorso, azienda, anno, mese, posizione,
                                                           codiceFiscale, codice, sezione, opzioni);
}

// Adds up the work file into two decimals and converts each to its stored form for the caller.
// Either pointer may be null when that total is not wanted.
int32_t fnSezioneUniEmens_FileQuadraturaLavTotaliW32(const char* percorso, char* dare,
                                                     char* avere) {
    kal::core::Dec totaleDare, totaleAvere;
    const int esito = fnSezioneUniEmens_FileQuadraturaLavTotali(percorso, totaleDare, totaleAvere);
    // The totals are saved whatever esito says, so the caller should look at the result before
    // using the two buffers. Both are written with the same size argument, 7, and have to be
    // changed together.
    if (dare != nullptr) totaleDare.salva(dare, 7);
    if (avere != nullptr) totaleAvere.salva(avere, 7);
    return esito;
}

void sbQuadratura_CalcolaDifferenzaDebitoCreditoW32(int32_t azienda, int32_t anno, const char* dare,
                                                    const char* avere, char* risultato) {
    sbQuadratura_CalcolaDifferenzaDebitoCredito(azienda, anno, dare, avere, risultato);
}

int32_t PAG_fnTestCigMassimaleUnico2022_W32(const char* evento) {
    return fnTestCigMassimaleUnico2022(evento);
}

int32_t UniemensCig_fnCancellaEventoDaCalendarioGiornalieroW32(int32_t azienda,
                                                               const char* elementoCig) {
    return UniemensCig_fnCancellaEventoDaCalendarioGiornaliero(azienda, elementoCig);
}

// The element is not const here, unlike in UniemensCig_fnCancellaEventoDaCalendarioGiornalieroW32:
// the merge may alter the caller's copy, so pass a writable record.
int32_t UniemensCig_fnMergeSettimaneW32(int32_t azienda, char* elementoCig) {
    return UniemensCig_fnMergeSettimane(azienda, elementoCig);
}

int32_t fnDecontribuzioneSud_EsisteRegistrazioneW32(int32_t azienda, const char* chiave) {
    return fnDecontribuzioneSud_EsisteRegistrazione(azienda, chiave);
}

int32_t fnDecontribuzioneSud_TeleRil_FiltraW32(int32_t azienda, int32_t dipendente,
                                               const char* mtele, const char* recordCodice,
                                               char* importo) {
    // The last argument is fixed at 1, so callers of this entry have no say in that option. The
    // amount is passed as a writable buffer, which the filter can change in place.
    return fnDecontribuzioneSud_TeleRil_Filtra(azienda, dipendente, mtele, recordCodice, importo,
                                               1);
}

}  // extern "C"

// The extern "C" block ends above. From here on a definition has C linkage only if an earlier
// declaration gives it, so the declarations in the header decide the exported names.
int32_t fnSezioneUniEmens_AggiornaFileRilSalW32(int32_t azienda, int32_t anno, int32_t mese,
                                                const char* posizione, const char* codiceFiscale,
                                                int32_t progressivo, const char* codice,
                                                const char* importo, int32_t elemento,
                                                int32_t collaboratore) {
    // Starts at 1, which is the value that stands if the lookup for this company and year leaves
    // the variable alone.
    int euro = 1;
    kal::labor::svc4::fnSettaGestioneEuro_LireW32(azienda, anno, &euro);
    // The setting lives in the shared calculation state, so it must be stored before the update
    // runs. It is not restored afterwards: later code that reads gestioneEuro finds the value of
    // this company and year until something sets it again.
    kal::filing::statoCalcolo().gestioneEuro = euro;
    kal::labor::commonsvc1::KalLog_Init();
    // The result is held in a local because the log still has to be shown before returning.
    // KalLog_Show's own value is not used here, in contrast to
    // PAG_fnImpostaSostitutivaTFR_DefinitivoW32, which returns it.
    const int risultato =
        fnSezioneUniEmens_AggiornaFileRilSal(azienda, anno, mese, posizione, codiceFiscale,
                                             progressivo, codice, importo, elemento, collaboratore);
    kal::labor::commonsvc1::KalLog_Show(0);
    return risultato;
}

// Takes its entries from the work file at percorso instead of a single code and amount. Unlike the
// direct update, this entry does not itself set gestioneEuro or open the log.
int32_t fnSezioneUniEmens_AggiornaFileRilSalDaTemporaneoW32(const char* percorso, int32_t azienda,
                                                            int32_t anno, int32_t mese,
                                                            const char* codiceFiscale, char* totale,
                                                            int32_t collaboratore) {
    return fnSezioneUniEmens_AggiornaFileRilSalDaTemporaneo(percorso, azienda, anno, mese,
                                                            codiceFiscale, totale, collaboratore);
}

int32_t PAG_fnEsoneroTeoricoDL104_L903_TeleDA_LeggiW32(int32_t azienda, int32_t anno, int32_t mese,
                                                       const char* posizione, const char* codice,
                                                       char* record) {
    return fnCercaTeleDA_AC(azienda, anno, mese, posizione, codice, record);
}

// The counterpart of sbSezioneUniEmens_DescrizioneMappatura for callers that hold the code rather
// than the mapping number. Here the pointer and the length go on unchecked, so their handling is
// up to the engine routine.
void sbSezioneUniEmens_DescrizioneMappaturaDaCodiceDM10W32(const char* codice, char* uscita,
                                                           int32_t lunghezza) {
    sbSezioneUniEmens_DescrizioneMappaturaDaCodiceDM10(codice, uscita, lunghezza);
}

int32_t fnDenunciaAziendaleConguagliCIG_AttivaDisattivaBottoniW32(int32_t azienda, int32_t anno,
                                                                  int32_t mese,
                                                                  const char* posizione,
                                                                  char* bottoni) {
    return fnDenunciaAziendaleConguagliCIG_AttivaDisattivaBottoni(azienda, anno, mese, posizione,
                                                                  bottoni);
}

// Runs the exemption check for a list of companies inside its own log and report. The message
// counter is both input and output: if it holds 12 on entry, the report starts from 12, and if
// closing gives 15, then 15 is written back and also placed in the result.
RisultatoConMessaggi fnVerificaEsoneroContributiW32(char* parametri, int32_t numeroDitte,
                                                    const char* pathListaDitte,
                                                    uint32_t hwndProgresso,
                                                    int32_t* contatoreMessaggi,
                                                    CallbackRigaReport callbackRiga) {
    sbMostraProgresso(hwndProgresso, " ");
    kal::labor::commonsvc1::KalLog_Init();
    // The report must be started before the check, since this is what hands over the callback for
    // its rows. A null counter is allowed and makes the numbering start from 0.
    sbAvviaReport(callbackRiga, contatoreMessaggi != nullptr ? *contatoreMessaggi : 0);
    fnVerificaEsoneroContributi(parametri, numeroDitte, pathListaDitte);
    kal::labor::commonsvc1::KalLog_Show(0);
    // Closing the report yields the final count, so this has to come after the check and before
    // the counter is written back.
    const int contatore = fnChiudiReport();
    if (contatoreMessaggi != nullptr) *contatoreMessaggi = contatore;
    // The first part is fixed at 0: the caller learns how many messages there are, not whether the
    // check itself ended with an error.
    return componiRisultato(0, contatore);
}

// The two progressives at the end are different numbers of the same type: progressivo first,
// progressivoTeleCig last. Exchanging them compiles and would select other records for deletion.
int32_t fnSezioneUniEmens_CancellaFileTeleCigW32(int32_t azienda, const char* tipo, int32_t anno,
                                                 int32_t mese, const char* posizione,
                                                 int32_t progressivo, int32_t progressivoTeleCig) {
    return fnSezioneUniEmens_CancellaFileTeleCig(azienda, tipo, anno, mese, posizione, progressivo,
                                                 progressivoTeleCig);
}

// Only mtele is const. The R and P records and the indicators are writable, so the carry-over from
// the previous month can change them in the caller's buffers.
int32_t fnRiportoDatiMesePrecedenteW32(int32_t azienda, const char* mtele, char* teleR, char* teleP,
                                       char* indicatori) {
    return fnRiportoDatiMesePrecedente(azienda, mtele, teleR, teleP, indicatori);
}
