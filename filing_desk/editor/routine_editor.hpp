#pragma once
// The declaration engine's routines the editor calls, gathered in one table bound by name to the
// engine library on first use. Tests install a table of their own.

#include <cstdint>

namespace kal::desk::editor {

struct RoutineEditor {
    // The 2-byte number after the prefix in the last record of the archive that begins with it,
    // + 1; 1 when none; -1 when the archive does not open.
    int32_t (*fnCercaUltimoW32)(const char* prefisso, const char* archivio,
                                int32_t lunghezzaPrefisso) = nullptr;
    // Non-zero when the worker record marks an entertainment or sport worker.
    int32_t (*fnTipoLavoratoreSportSpettacoloW32)(const char* recordMtele) = nullptr;

    // Balancing: the position's debit and credit totals recomputed into the company-month
    // record (handles -1: the engine opens the archive itself); one amount row posted into the
    // worker's reconciliation rows; the difference of two amounts rounded as the year wants.
    void (*sbQuadratura_RicalcoloW32)(int32_t azienda, int32_t anno, int32_t mese,
                                      const char* posizione, const char* lavoratore,
                                      int32_t nonLetto, char* recordAtele, int32_t mtele,
                                      int32_t teleR, const char* recordTeleR, int32_t teleP,
                                      const char* recordTeleP) = nullptr;
    int32_t (*fnSezioneUniEmens_AggiornaFileRilSalW32)(int32_t azienda, int32_t anno, int32_t mese,
                                                       const char* posizione,
                                                       const char* codiceFiscale,
                                                       int32_t progressivo, const char* codice,
                                                       const char* importo, int32_t elemento,
                                                       int32_t collaboratore) = nullptr;
    void (*sbQuadratura_CalcolaDifferenzaDebitoCreditoW32)(int32_t azienda, int32_t anno,
                                                           const char* dare, const char* avere,
                                                           char* risultato) = nullptr;

    // Deletion: the worker's reconciliation rows of the month, the entertainment workers'
    // details, and the worker's records in the archives the editor does not hold.
    int32_t (*fnSezioneUniEmens_CancellaFileRilSalW32)(int32_t azienda, int32_t anno, int32_t mese,
                                                       const char* codiceFiscale,
                                                       const char* posizione,
                                                       int32_t collaboratori) = nullptr;
    void (*ExEnpals_sbAggiornaCancellaDettagliModelloW32)(int32_t azienda, const char* parametri,
                                                          const char* recordLavoratore,
                                                          int32_t opzioni,
                                                          int32_t* contatore) = nullptr;
    // Calendar and period tests of the sections: the week of the year of a day (weeks from
    // Sunday, week 1 holding 1 January); the Italian day name padded to the buffer's length; the
    // family-allowance exposure from July 2020 (of the code, when one is given); the
    // additional-information codes that enter the balancing (non-zero: they do).
    int32_t (*fnProgressivoSettimanaW32)(int32_t anno, int32_t mese, int32_t giorno) = nullptr;
    int32_t (*fnGetNomeGiornoW32)(int32_t anno, int32_t mese, int32_t giorno, char* nome,
                                  int32_t lunghezza) = nullptr;
    int32_t (*fnNuovaEsposizioneANF_DaLuglio2020_W32)(int32_t anno, int32_t mese,
                                                      const char* codice) = nullptr;
    int32_t (*fnIsCodiceInformazioniAggiuntivePerQuadraturaW32)(const char* codice) = nullptr;
    // 1 for a qualification of the agricultural two- and three-year exemption (by its code, with
    // no qualification record, and the worker-type letter).
    int32_t (*fnEsoneroBiennaleTriennale_CodQualAgricolturaW32)(int32_t codice,
                                                                const char* qualifica,
                                                                char letteraTipo) = nullptr;
    // The payroll employee code of the tax code from `primoCodice` on; -1 when none.
    int32_t (*fnSezioneUniEmens_RicavaCodiceDipPAGW32)(int32_t azienda, int32_t anno,
                                                       const char* codiceFiscale,
                                                       int32_t primoCodice,
                                                       const char* posizione) = nullptr;

    // The reconciliation work file of the company windows: made anew (extended: employees and
    // collaborators apart), filled with a month's lines (of one code when given; collaborators
    // with option 1), its debit and credit totals, deleted.
    int32_t (*fnSezioneUniEmens_FileQuadraturaLavCreaW32)(const char* percorso) = nullptr;
    int32_t (*fnSezioneUniEmens_FileQuadraturaLavCreaExtW32)(const char* percorso,
                                                             int32_t esteso) = nullptr;
    int32_t (*fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32)(
        const char* percorso, int32_t azienda, int32_t anno, int32_t mese, const char* posizione,
        const char* codiceFiscale, const char* codice, int32_t sezione, int32_t opzioni) = nullptr;
    int32_t (*fnSezioneUniEmens_FileQuadraturaLavTotaliW32)(const char* percorso, char* dare,
                                                            char* avere) = nullptr;
    void (*sbSezioneUniEmens_FileQuadraturaLavCancellaW32)(const char* percorso) = nullptr;
    // The worker's reconciliation lines of a work file edited by the user written back into the
    // reconciliation records (collaborators with the flag), their amounts added to `totale` (a
    // 7-byte decimal, cleared first for the employees' pass); and the description of a DM10
    // mapping, blank-filled to `lunghezza` characters.
    int32_t (*fnSezioneUniEmens_AggiornaFileRilSalDaTemporaneoW32)(
        const char* percorso, int32_t azienda, int32_t anno, int32_t mese,
        const char* codiceFiscale, char* totale, int32_t collaboratore) = nullptr;
    void (*sbSezioneUniEmens_DescrizioneMappatura)(int32_t numero, char* descrizione,
                                                   int32_t lunghezza) = nullptr;

    // The reconciliation-by-cause work file: made anew with its companion, filled with the
    // month's lines of a position (employees, or collaborators with the flag set), its debit and
    // credit totals (7-byte decimals), deleted with its companion.
    int32_t (*QuadraturaAziCau_fnFileTempCreaW32)(const char* percorso) = nullptr;
    int32_t (*QuadraturaAziCau_fnFileTempScriviW32)(const char* percorso, int32_t azienda,
                                                    int32_t anno, int32_t mese,
                                                    const char* posizione, const char* riservato,
                                                    const char* filtro, int32_t gruppo,
                                                    int32_t collaboratori) = nullptr;
    int32_t (*QuadraturaAziCau_fnElaboraTotaliW32)(const char* percorso, char* dare,
                                                   char* avere) = nullptr;
    void (*QuadraturaAziCau_sbFileTempCancellaW32)(const char* percorso) = nullptr;

    // Rebuilds the company's former agricultural (DMAG) record of the worker's quarter and
    // position from the saved worker record.
    int32_t (*ExDmag_fnRecordAziendaDmag_RicostruisciSingoloW32)(
        int32_t azienda, const char* recordLavoratore) = nullptr;
    // The month's fixed-term and open-ended agricultural workers of a position, counted and
    // listed into the work archive named.
    int32_t (*ExDmag_fnDettaglio_OtdOti_ElaboraW32)(const char* archivioLavoro, int32_t azienda,
                                                    int32_t anno, int32_t mese,
                                                    const char* posizione, int32_t* contatoreOtd,
                                                    int32_t* contatoreOti) = nullptr;
    // The month's entertainment detail rows of a position totalled worker by worker into the
    // reconciliation archive named (the caller makes it from the empty detail template), and the
    // sum of their four amounts as a 7-byte decimal in `importo`.
    int32_t (*ExEnpals_fnFileQuadraturaScriviW32)(const char* archivio, int32_t azienda,
                                                  int32_t anno, int32_t mese,
                                                  const char* posizione, char* importo) = nullptr;
    int32_t (*fnArchiviUniemens_CancellazioneW32)(char* parametri, int32_t sezione,
                                                  uint32_t finestraProgresso, int32_t tutti,
                                                  int32_t datiAzienda,
                                                  const char* recordLavoratore) = nullptr;
    // Clears, on the days of a UniEmens-CIG element, the event slot of its ticket in the
    // worker's daily calendar; always 0.
    int32_t (*UniemensCig_fnCancellaEventoDaCalendarioGiornalieroW32)(
        int32_t azienda, const char* elementoCig) = nullptr;
};

const RoutineEditor& routineEditor();
// Installs a table (the caller keeps it alive); null puts the engine library's back.
void impostaRoutineEditor(const RoutineEditor* routine);

}  // namespace kal::desk::editor
