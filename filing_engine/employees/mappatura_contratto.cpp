/*
 * Replaces a payroll contract code, in place, with the one the declaration tables give, and tests
 * whether a worker's detail entry of kind 'R' starts in a payslip's month. The mapping first reads
 * the code's own codcontr record; only when that record applies to the period and names no
 * replacement does it go on to scan the codconbs rows against the reference record. The caller's
 * code is overwritten only when a mapping is found, so results 0 and -1 leave it as it was. No
 * state is kept between calls.
 */
#include "filing_engine/employees/mappatura_contratto.hpp"

#include <cstring>
#include <span>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/contratti_termine.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/codconbs.hpp"
#include "platform/descriptors/lav/codcontr.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/diptpdet.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cb = pds::codconbs;
namespace cc = pds::codcontr;
namespace dp = pds::dip;
namespace tc = pds::tabco;
namespace td = pds::diptpdet;

// Record buffers are sized from the archive's own record length, so a record that ends before
// these fields is refused before a field is read from it.
constexpr int CC_LUNGHEZZA_MINIMA = cc::CC_SOSTITUTO.fine();
constexpr int CB_LUNGHEZZA_MINIMA = cb::CB_CARATTERE.fine();
constexpr int LUNGHEZZA_DETTAGLIO = td::tracciato.lunghezza;

// Blanks and zero bytes both count as unset, so a cleared field reads as empty whichever way its
// record was initialised.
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
    // Sequence 0 after the type and code gives the lowest key of the code's rows: the keyed read
    // lands on the first one and the loop walks on until the type or the code changes.
    pds::setTesto(r.data(), cb::CB_TIPO, "A");
    std::memcpy(pds::posto(r.data(), cb::CB_CODICE), codice, cb::CB_CODICE.lunghezza);
    pds::setIntero(r.data(), cb::CB_SEQUENZA, 0);
    const std::span<char> record(r);
    const long intero = pds::intero(riferimento, tc::TC_CONTRATTO_NUMERO);
    for (int rc = tabella.leggiDaChiave(record);
         rc == 0 && pds::inizia(r.data(), cb::CB_TIPO, "A") &&
         pds::inizia(r.data(), cb::CB_CODICE, {codice, cb::CB_CODICE.lunghezza});
         rc = tabella.leggiSuccessivo(record)) {
        if (pds::intero(r.data(), cb::CB_INTERO) == intero &&
            pds::testo(r.data(), cb::CB_CARATTERE) == pds::testo(riferimento, tc::TC_LIVELLO)) {
            // The loop condition compares each row with `codice` itself, so it may be overwritten
            // only here, just before returning.
            std::memcpy(codice, pds::posto(r.data(), cb::CB_SOSTITUTO), cb::CB_SOSTITUTO.lunghezza);
            return 1;
        }
    }
    return 0;
}

}  // namespace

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
    // The key: 'A' and the code's three characters followed by a blank.
    pds::setTesto(r.data(), cc::CC_TIPO, "A");
    pds::setTesto(r.data(), cc::CC_CODICE, {codice, 3});
    if (contratti.leggiEsatto(std::span<char>(r)) != 0) return 0;
    const int mese = pds::intero(r.data(), cc::CC_MESE);
    const int anno = pds::intero(r.data(), cc::CC_ANNO);
    // A record without a month or a year never applies. With 7 and 2024 in it, the June 2024
    // declaration keeps the payroll code and the July 2024 one goes on to the mapping.
    if (mese == 0 || anno == 0 ||
        fnConfrontaConPeriodoDenuncia(parametri, mese, anno, PERIODO_NON_SUCCESSIVO) != 1)
        return 0;
    if (impostato(pds::posto(r.data(), cc::CC_SOSTITUTO), cc::CC_SOSTITUTO.lunghezza)) {
        std::memcpy(codice, pds::posto(r.data(), cc::CC_SOSTITUTO), 3);
        return 1;
    }
    if (riferimento == nullptr) return 0;
    // The bilateral result is passed on unchanged, so -1 can come from either table.
    return mappaBilaterale(riferimento, codice);
}

int fnIsDettaglioTipoRNelMese(const char* parametri, const char* dipendente, const char* busta,
                              const char* dati) {
    if (parametri == nullptr || dipendente == nullptr || busta == nullptr || dati == nullptr)
        return 0;
    const int numero = pds::intero(dati, ab::AB_NUMERO_DETTAGLIO);
    if (numero == 0) return 0;
    char dettaglio[LUNGHEZZA_DETTAGLIO];
    if (fnEsisteDipTpDet(aziendaParametri(parametri), pds::intero(dipendente, dp::DIP_NUMERO),
                         pds::intero(dipendente, dp::DIP_ANNO), 'R', numero, dettaglio) != 1)
        return 0;
    // An entry with no start date belongs to no month and is answered before the date comparison.
    const int data = pds::data(dettaglio, td::TD_DATA_INIZIO);
    if (data == 0) return 0;
    // Whatever non-zero value the date test gives is folded to 1, so callers can compare with 1.
    return fnDataInAnnoMese(pds::posto(dettaglio, td::TD_DATA_INIZIO),
                            pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE)) != 0
               ? 1
               : 0;
}

}  // namespace kal::filing
