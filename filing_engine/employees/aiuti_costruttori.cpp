/*
 * Writes, corrects and moves worker records in a company's tele_s and tele_rv archives. The
 * functions share one key layout: a key is made by copying the worker record's bytes from the
 * month up to the third progressive, which is then set apart because it tells the records of one
 * worker from each other. Records are added under the number fnProssimoProgressivoTele gives for
 * the filled key. Failures to open, rewrite or delete are shown as archive messages, and the
 * functions with a result return 1 for them and 0 when done.
 */
#include "filing_engine/employees/aiuti_costruttori.hpp"

#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/progressivi.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/employees/variazioni_periodi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

// The clearing routine is given the 512 bytes and layout 7 of tele_s, while the buffer behind it
// has the larger common size of 2048 bytes.
constexpr int LUNGHEZZA_TELE_S = 512;
constexpr int LAYOUT_TELE_S = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DEC = 7;

// Worker key: kind 0 (2), month 2, year 4, position 6 (10), worker code 16 (16), progressives
// 32, 34 and the record's own at 36.
constexpr int CH_MESE = 2;
constexpr int CH_ANNO = 4;
constexpr int CH_POSIZIONE = 6;
constexpr int CH_LAVORATORE = 16;
constexpr int CH_PROGRESSIVO = 32;
constexpr int CH_PROGRESSIVO_2 = 34;
constexpr int CH_PROGRESSIVO_3 = 36;
// The third progressive starts at 36 and takes two bytes, so the key ends at 38. Comparing the
// first 36 bytes matches records that differ in that progressive alone.
constexpr int FINE_CHIAVE = 38;

// tele_s 'Q': the period and amount; 'O': the count and the pay type.
constexpr int SQ_ANNO = 279;
constexpr int SQ_MESE = 281;
constexpr int SQ_IMPORTO = 283;
constexpr int SO_CONTEGGIO = 224;
constexpr int SO_TIPO_RETRIBUZIONE = 277;
// tele_r: the count the 'O' record may not exceed; the marks of a moved recovery.
constexpr int TR_CONTEGGIO = 89;
constexpr int TR_RECUPERO_SPOSTATO = 1048;
constexpr int TR_RECUPERO_SPOSTATO_2 = 1198;
// tele_rv "OC" items.
constexpr int RV_CODICE = 183;
constexpr int RV_IMPORTO = 187;
// mtele: 'D' fixed-term, 'I' open-ended.
constexpr int MT_TEMPO_DETERMINATO = 128;

int intero(const char* r, int o) {
    return core::caricaInt16(r + o);
}
// The value is cut to 16 bits, so what is stored here must fit an int16_t.
void impostaIntero(char* r, int o, int v) {
    core::salvaInt16(r + o, static_cast<int16_t>(v));
}

void mostra(const char* formato, int errore, const std::string& archivio) {
    mostraErroreArchivio(formato, errore, archivio);
}

}  // namespace

// Adds a 'Q' record for the worker with a period and an amount. The key comes from the worker
// record, while mese and anno go to the record's own period fields at 279 and 281 and may differ
// from the key's month.
int fnScriviTeleSQ(const char* parametri, const char* lavoratore, int mese, int anno,
                   const char* importo) {
    std::vector<char> record(LUNGHEZZA_RECORD, 0);
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(record.data(), LUNGHEZZA_TELE_S,
                                                   LAYOUT_TELE_S) != 0)
        return 1;
    record[0] = 'Q';
    record[1] = lavoratore[1];
    // Copies 34 bytes, offsets 2 to 35: month, year, position, worker and the first two
    // progressives. The third stays out because the new record gets its own.
    std::memcpy(record.data() + CH_MESE, lavoratore + CH_MESE, CH_PROGRESSIVO_3 - CH_MESE);
    const std::string percorso = percorsoArchivioLav(aziendaParametri(parametri), "tele_s");
    // The number is sought for the key filled in above, so this must follow the copy. A negative
    // result is the failure case and nothing has been written yet.
    const int progressivo = fnProssimoProgressivoTele(record.data(), percorso.c_str());
    if (progressivo < 0) {
        mostra("Errore <%d> in apertura archivio: %s", isam::get_iserrno(), percorso);
        return 1;
    }
    impostaIntero(record.data(), CH_PROGRESSIVO_3, progressivo);
    impostaIntero(record.data(), SQ_ANNO, anno);
    impostaIntero(record.data(), SQ_MESE, mese);
    // The amount comes in its stored form and is copied byte for byte, so importo must give 7
    // readable bytes.
    std::memcpy(record.data() + SQ_IMPORTO, importo, LUNGHEZZA_DEC);
    isam::ArchivioAperto archivio(percorso, 'u', 'a');
    if (!archivio) {
        mostra("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return 1;
    }
    return fnScriviRecord(archivio.handle(), record.data(), percorso.c_str());
}

// Lowers the count of the worker's 'O' record to the count in teleR when it is higher, and never
// raises it. With a limit of 20, a count of 26 becomes 20 and a count of 18 is not rewritten.
void sbAggiornaTeleSO(int azienda, const char* teleR, const char* lavoratore) {
    const std::string percorso = percorsoArchivioLav(azienda, "tele_s");
    isam::ArchivioAperto archivio(percorso, 'u', 'a');
    if (!archivio) {
        mostra("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return;
    }
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    char chiave[FINE_CHIAVE];
    chiave[0] = 'O';
    chiave[1] = lavoratore[1];
    std::memcpy(chiave + CH_MESE, lavoratore + CH_MESE, CH_PROGRESSIVO_3 - CH_MESE);
    // The walk starts at the first number of the worker's 'O' records and goes on from there.
    impostaIntero(chiave, CH_PROGRESSIVO_3, 1);
    std::memcpy(r.data(), chiave, FINE_CHIAVE);
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        // The third progressive is left out of the comparison, so the walk passes through the
        // worker's numbered records and stops at the first one of another key.
        if (std::memcmp(r.data(), chiave, CH_PROGRESSIVO_3) != 0) break;
        if (fnIsTipoRetribuzioneRN_P1_P8(r.data() + SO_TIPO_RETRIBUZIONE) == 0) continue;
        const int limite = intero(teleR, TR_CONTEGGIO);
        if (intero(r.data(), SO_CONTEGGIO) > limite) {
            impostaIntero(r.data(), SO_CONTEGGIO, limite);
            if (isam::isamrw(archivio.handle(), r.data()) != 0)
                mostra("Errore <%d> in scrittura archivio: %s", isam::get_iserrno(), percorso);
        }
        // The first record with a fitting pay type ends the walk, whether or not its count had to
        // be lowered; later ones are left as they are.
        break;
    }
}

// Moves the L810 items of the month from a worker's first record to his second when the first is
// fixed-term and the second open-ended. One handle walks the archive while another writes, so the
// writes do not go through the handle that holds the reading position. Returns 0 also when there
// was nothing to move.
int sbSpostaVociL810(const char* parametri) {
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const std::string percorso = percorsoArchivioLav(azienda, "tele_rv");
    isam::ArchivioAperto scrittura(percorso, 'u', 'a');
    if (!scrittura) {
        mostra("Errore <%d> in apertura archivio: %s", scrittura.errore(), "tele_rv [W]");
        return 1;
    }
    isam::ArchivioAperto lettura(percorso, 'r', 'm');
    if (!lettura) {
        mostra("Errore <%d> in apertura archivio: %s", lettura.errore(), "tele_rv [R]");
        return 1;
    }
    const std::size_t lunghezza = static_cast<std::size_t>(lettura.lunghezzaRecord());
    std::vector<char> r(lunghezza, 0), copia(lunghezza, 0);
    std::vector<char> primo(LUNGHEZZA_RECORD, 0), secondo(LUNGHEZZA_RECORD, 0);
    std::vector<char> teleR(LUNGHEZZA_RECORD, 0);
    // The bytes after the year are zero, so a read from this key begins at the front of the
    // period's "OC" items.
    auto inizioPeriodo = [&](std::vector<char>& record) {
        std::memset(record.data(), 0, record.size());
        std::memcpy(record.data(), "OC", 2);
        impostaIntero(record.data(), CH_MESE, mese);
        impostaIntero(record.data(), CH_ANNO, anno);
    };
    auto delPeriodo = [&](const std::vector<char>& record) {
        return std::memcmp(record.data(), "OC", 2) == 0 && intero(record.data(), CH_MESE) == mese &&
               intero(record.data(), CH_ANNO) == anno;
    };

    bool spostate = false;
    inizioPeriodo(r);
    for (int rc = lettura.leggiDaChiave(r); rc == 0 && delPeriodo(r);
         rc = lettura.leggiSuccessivo(r)) {
        // Only items with both progressives at 1 and an amount other than zero are moved. A copy
        // written under progressive 2 and met later in the walk fails this test and is not moved
        // again.
        if (intero(r.data(), CH_PROGRESSIVO) != 1 || intero(r.data(), CH_PROGRESSIVO_2) != 1 ||
            std::memcmp(r.data() + RV_CODICE, "L810", 4) != 0 ||
            core::Dec::carica(r.data() + RV_IMPORTO, LUNGHEZZA_DEC).zero())
            continue;
        // Each buffer is one byte longer than its field and starts zeroed, so the copied text ends
        // in a null.
        char posizione[11] = {}, lavoratore[17] = {};
        std::memcpy(posizione, r.data() + CH_POSIZIONE, 10);
        std::memcpy(lavoratore, r.data() + CH_LAVORATORE, 16);
        if (fnCercaRecordMtele(azienda, "DC", anno, mese, posizione, lavoratore, 1, primo.data()) !=
                1 ||
            primo[MT_TEMPO_DETERMINATO] != 'D')
            continue;
        // The two searches differ in the progressive, 1 and then 2. A worker without a second
        // record, or whose second is not 'I', keeps the item where it is.
        if (fnCercaRecordMtele(azienda, "DC", anno, mese, posizione, lavoratore, 2,
                               secondo.data()) != 1 ||
            secondo[MT_TEMPO_DETERMINATO] != 'I')
            continue;

        copia = r;
        // The copy differs from the source in the worker progressive and in its own number, which
        // has to be sought after the new progressive is in the key.
        impostaIntero(copia.data(), CH_PROGRESSIVO, intero(secondo.data(), CH_PROGRESSIVO));
        const int progressivo = fnProssimoProgressivoTele(copia.data(), percorso.c_str());
        if (progressivo < 0) {
            mostra("Errore <%d> in apertura archivio: %s", isam::get_iserrno(), percorso);
            return 1;
        }
        impostaIntero(copia.data(), CH_PROGRESSIVO_3, progressivo);
        if (fnScriviRecord(scrittura.handle(), copia.data(), percorso.c_str()) != 0) return 1;

        // When the tele_r record of the second employment cannot be read, the item is still moved
        // and just the marks are left out. A failure to write the marks ends the run with 1.
        if (fnAccessoRecordTeleR(azienda, secondo.data(), teleR.data(), secondo[1],
                                 ACCESSO_LEGGI) == 0) {
            teleR[TR_RECUPERO_SPOSTATO] = 'S';
            teleR[TR_RECUPERO_SPOSTATO_2] = 'S';
            if (fnAccessoRecordTeleR(azienda, secondo.data(), teleR.data(), secondo[1],
                                     ACCESSO_SCRIVI) != 0)
                return 1;
        }

        // The source item stays, renamed, until the walk is over.
        std::memcpy(r.data() + RV_CODICE, "$810", 4);
        if (fnScriviRecord(scrittura.handle(), r.data(), percorso.c_str()) != 0) return 1;
        spostate = true;
    }
    // Without a move there is no renamed item to look for, so the second walk is skipped.
    if (!spostate) return 0;

    inizioPeriodo(r);
    // The second walk deletes the renamed sources through the writing handle, after the reading
    // walk has ended, so no record is removed from under that walk.
    for (int rc = scrittura.leggiDaChiave(r); rc == 0 && delPeriodo(r);
         rc = scrittura.leggiSuccessivo(r)) {
        if (std::memcmp(r.data() + RV_CODICE, "$810", 4) != 0) continue;
        if (isam::isamdr(scrittura.handle(), r.data()) != 0) {
            mostra("Errore <%d> in cancellazione archivio: %s", isam::get_iserrno(), percorso);
            return 1;
        }
    }
    return 0;
}

void fnSommaCausaliFeriePermessiFront(const char* voci, char* risultato) {
    fnSommaCausaliFeriePermessi(voci, risultato);
}

}  // namespace kal::filing
