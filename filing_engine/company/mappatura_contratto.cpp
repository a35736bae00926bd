/*
 * Replaces a contract code by its substitute once the change is in force, and checks whether a
 * type 'R' detail of an employee falls in the payslip's month. The mapping reads the contract
 * table first and turns to the bilateral table only when the contract record has a start period
 * but no substitute of its own. The code is changed in place, and only when the answer is 1.
 */
#include "filing_engine/company/mappatura_contratto.hpp"

#include <cstring>
#include <span>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/contratti_termine.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

constexpr int CC_MESE = 1505;
constexpr int CC_ANNO = 1507;
constexpr int CC_SOSTITUTO = 1509;
// The tables are read at fixed offsets, so records too short for the last field read are refused:
// 1513 bytes are needed here, 14 for the bilateral table.
constexpr int CC_LUNGHEZZA_MINIMA = CC_SOSTITUTO + 4;
constexpr int CB_CODICE = 1;
constexpr int CB_SEQUENZA = 5;
constexpr int CB_SOSTITUTO = 7;
constexpr int CB_INTERO = 11;
constexpr int CB_CARATTERE = 13;
constexpr int CB_LUNGHEZZA_MINIMA = CB_CARATTERE + 1;
constexpr int RIF_INTERO = 1;
constexpr int RIF_CARATTERE = 3;
constexpr int NC_NUMERO_DETTAGLIO = 69;
constexpr int DIP_NUMERO = 2;
constexpr int DIP_ANNO = 1821;
constexpr int BU_ANNO = 1;
constexpr int BU_MESE = 5;
constexpr int TD_DATA = 7;
constexpr int LUNGHEZZA_DETTAGLIO = 256;

bool impostato(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return true;
    return false;
}

void erroreApertura(const char* archivio, int errore) {
    mostraErroreArchivio("Errore %d in apertura archivio: %s", errore, archivio);
}

// The bilateral body's code of the contract for the reference record. -1 when the table does not
// open, 1 mapped, 0 not.
int mappaBilaterale(const char* riferimento, char* codice) {
    isam::ArchivioAperto tabella("/usr/lav/base/codconbs", 'r', 'm');
    if (!tabella) {
        erroreApertura("/usr/lav/base/codconbs", tabella.errore());
        return -1;
    }
    const int lunghezza = tabella.lunghezzaRecord();
    if (lunghezza < CB_LUNGHEZZA_MINIMA) return 0;
    std::vector<char> r(static_cast<std::size_t>(lunghezza), '\0');
    r[0] = 'A';
    std::memcpy(r.data() + CB_CODICE, codice, 2);
    // Sequence 0 places the read at the first record of the code; the loop then follows the key
    // until the first two characters of the code change.
    core::salvaInt16(r.data() + CB_SEQUENZA, 0);
    const std::span<char> record(r);
    const int intero = core::caricaInt16(riferimento + RIF_INTERO);
    for (int rc = tabella.leggiDaChiave(record);
         rc == 0 && r[0] == 'A' && std::memcmp(r.data() + CB_CODICE, codice, 2) == 0;
         rc = tabella.leggiSuccessivo(record)) {
        // Both the integer and the character of the reference must agree; the first record that
        // fits wins.
        if (core::caricaInt16(r.data() + CB_INTERO) == intero &&
            r[CB_CARATTERE] == riferimento[RIF_CARATTERE]) {
            // The loop condition compares against this same code, so the search has to end as soon
            // as it is overwritten.
            std::memcpy(codice, r.data() + CB_SOSTITUTO, 3);
            return 1;
        }
    }
    return 0;
}

}  // namespace

// Answers 1 when the code was replaced, 0 when it stays as it is, and -1 when a table does not
// open, which is also shown to the user. A missing reference record rules out only the bilateral
// table, not the contract's own substitute.
int fnMappaCodiceContratto(const char* parametri, const char* riferimento, char* codice) {
    if (parametri == nullptr || codice == nullptr) return 0;
    isam::ArchivioAperto contratti("/usr/lav/base/codcontr", 'r', 'm');
    if (!contratti) {
        erroreApertura("/usr/lav/base/codcontr", contratti.errore());
        return -1;
    }
    const int lunghezza = contratti.lunghezzaRecord();
    if (lunghezza < CC_LUNGHEZZA_MINIMA) return 0;
    std::vector<char> r(static_cast<std::size_t>(lunghezza), ' ');
    // The key is 'A', the three characters of the code and a blank. The exact read fails for an
    // unknown contract, which then keeps its code.
    r[0] = 'A';
    std::memcpy(r.data() + 1, codice, 3);
    r[4] = ' ';
    if (contratti.leggiEsatto(std::span<char>(r)) != 0) return 0;
    const int mese = core::caricaInt16(r.data() + CC_MESE);
    const int anno = core::caricaInt16(r.data() + CC_ANNO);
    // A zero month or year means that no change is planned, so the period comparison is made only
    // with a complete start period.
    if (mese == 0 || anno == 0 ||
        fnConfrontaConPeriodoDenuncia(parametri, mese, anno, PERIODO_NON_SUCCESSIVO) != 1)
        return 0;
    // The contract's own substitute takes precedence, and the bilateral table is then not opened.
    if (impostato(r.data() + CC_SOSTITUTO, 4)) {
        std::memcpy(codice, r.data() + CC_SOSTITUTO, 3);
        return 1;
    }
    if (riferimento == nullptr) return 0;
    return mappaBilaterale(riferimento, codice);
}

// Follows the detail number in the given data to the employee's type 'R' record, looked up by
// company, employee number and year, and compares its date with the payslip's year and month. A
// zero number, a missing record or a zero date each give 0.
int fnIsDettaglioTipoRNelMese(const char* parametri, const char* dipendente, const char* busta,
                              const char* dati) {
    if (parametri == nullptr || dipendente == nullptr || busta == nullptr || dati == nullptr)
        return 0;
    const int numero = core::caricaInt16(dati + NC_NUMERO_DETTAGLIO);
    if (numero == 0) return 0;
    char dettaglio[LUNGHEZZA_DETTAGLIO];
    if (fnEsisteDipTpDet(aziendaParametri(parametri), core::caricaInt16(dipendente + DIP_NUMERO),
                         core::caricaInt16(dipendente + DIP_ANNO), 'R', numero, dettaglio) != 1)
        return 0;
    const int data = core::caricaInt32(dettaglio + TD_DATA);
    if (data == 0) return 0;
    return fnDataInAnnoMese(dettaglio + TD_DATA, core::caricaInt16(busta + BU_ANNO),
                            core::caricaInt16(busta + BU_MESE)) != 0
               ? 1
               : 0;
}

}  // namespace kal::filing
