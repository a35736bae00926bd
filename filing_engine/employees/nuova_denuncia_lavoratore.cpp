/*
 * Adds one more worker record to a month by filling an mtele "DC" record and writing it together
 * with its tele_r and tele_p companions. The order matters: the new record is prepared first
 * because its period, position and worker drive the search for a free progressive, and the
 * progressive must be in place before the data are filled and the three records written. The first
 * step that fails ends the work with 1.
 */
#include "filing_engine/employees/nuova_denuncia_lavoratore.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/employees/dati_anagrafici_mese.hpp"
#include "filing_engine/posting/sezioni_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace mt = pds::mtele;

constexpr int LUNGHEZZA_RECORD = 2048;
// The layout number tells the clearing routine which record format to initialise the buffer for.
constexpr int LAYOUT_TELE_P = 6;
constexpr int NUMERO_INDICATORI = 190;
// The worker's first four sections and the mark of the months recalculated in the run.
constexpr int SEZIONI_INIZIALI = 4;
constexpr int INDICATORE_RICALCOLO = 72;
// More "DC" records of one worker, period and position than this cannot be told apart.
constexpr int ULTIMO_PROGRESSIVO = 32767;

// The first progressive from 1 up that no "DC" record of the record's period, position and
// worker holds; 0 when mtele cannot be read or no progressive is free.
int primoProgressivoLibero(int azienda, const char* record) {
    const int mese = pds::intero(record, mt::MT_MESE);
    const int anno = pds::intero(record, mt::MT_ANNO);
    std::vector<char> trovato(LUNGHEZZA_RECORD);
    for (int progressivo = 1; progressivo <= ULTIMO_PROGRESSIVO; ++progressivo) {
        const int esito = fnCercaRecordMteleDC(
            azienda, anno, mese, pds::posto(record, mt::MT_POSIZIONE),
            pds::posto(record, mt::MT_LAVORATORE), progressivo, trovato.data());
        // Progressives start at 1, so 0 is free to mean failure, both for a read error here and
        // for a range that is used up.
        if (esito < 0) return 0;
        // The first gap wins: with progressives 1 and 3 on file, the new record takes 2.
        if (esito == 0) return progressivo;
    }
    return 0;
}

}  // namespace

int fnCreaNuovaDenunciaLavoratore(char* parametri, const char* recordAzienda,
                                  const char* dipendente, const char* datiSupplementari,
                                  const char* busta, const char* altriDatiBusta,
                                  const char* nuovoConguaglio, const char* causaliBusta,
                                  int fdMtele, char* nuovoRecord, char* teleP, int moduli) {
    // The buffer is cleared here and not filled afterwards, which is what makes the tele_p record
    // written at the end an empty one.
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(teleP, LUNGHEZZA_RECORD, LAYOUT_TELE_P) != 0)
        return 1;
    if (fnPreparaRecordMteleDC(parametri, nuovoRecord, dipendente, busta) != 0) return 1;
    const int azienda = aziendaParametri(parametri);
    const int progressivo = primoProgressivoLibero(azienda, nuovoRecord);
    if (progressivo == 0) return 1;
    pds::setIntero(nuovoRecord, mt::MT_PROGRESSIVO, progressivo);
    if (fnCompilaDatiLavoratoreMese(parametri, recordAzienda, dipendente, datiSupplementari, busta,
                                    altriDatiBusta, nuovoConguaglio, causaliBusta, nuovoRecord,
                                    MODO_DATI_LAVORATORE_BUSTA, moduli) != 0)
        return 1;
    char indicatori[NUMERO_INDICATORI];
    std::memset(indicatori, ' ', sizeof indicatori);
    // Flags 0 to 3 and flag 72 are 'S' and the other 185 stay blank, so the tele_r record is
    // written for these sections alone.
    std::fill_n(indicatori, SEZIONI_INIZIALI, 'S');
    indicatori[INDICATORE_RICALCOLO] = 'S';
    if (fnScriviRecordTeleRSezioni(indicatori, nuovoRecord, parametri) != 0) return 1;
    if (fnScriviRecord(fdMtele, nuovoRecord, "mtele") != 0) return 1;
    // The second character of the record type selects the kind of the tele_p record; for a "DC"
    // record it is 'C'.
    return fnAccessoRecordTeleP(azienda, nuovoRecord, teleP,
                                pds::posto(nuovoRecord, mt::MT_TIPO)[1], ACCESSO_SCRIVI) == 0
               ? 0
               : 1;
}

}  // namespace kal::filing
