#pragma once
// Look-ups of a worker's records in the declaration archives of a company.

#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

// From the outcome `rc` of a read of mtele (handle `fd`, key 0) into `r`: the first record at or
// after it that is one of the worker `lavoratore`'s, or one for which `nelMese(r)` is false (past
// the records of the month the walk is in). Key 0 lies by kind, year, month, position, worker and
// progressive: under each position the worker's records are reached by the key and the other
// workers' passed over. The outcome of the last read (0: `r` holds the record).
template <class NelMese>
int fnAlLavoratoreMtele(int fd, char* r, const char* lavoratore, int rc, NelMese nelMese) {
    namespace mt = pds::mtele;
    while (rc == 0 && nelMese(static_cast<const char*>(r))) {
        const int verso =
            std::memcmp(pds::posto(r, mt::MT_LAVORATORE), lavoratore, mt::MT_LAVORATORE.lunghezza);
        if (verso == 0) break;
        if (verso < 0) {
            // Before the worker under this position: to his first record.
            std::memcpy(pds::posto(r, mt::MT_LAVORATORE), lavoratore, mt::MT_LAVORATORE.lunghezza);
            pds::setIntero(r, mt::MT_PROGRESSIVO, std::numeric_limits<int16_t>::min());
            rc = isam::isamrg(fd, r, 0);
            continue;
        }
        // Past the worker under this position: to the next position's first record.
        char posizione[mt::MT_POSIZIONE.lunghezza];
        std::memcpy(posizione, pds::posto(r, mt::MT_POSIZIONE), sizeof posizione);
        std::memset(pds::posto(r, mt::MT_LAVORATORE), 0xFF, mt::MT_LAVORATORE.lunghezza);
        pds::setIntero(r, mt::MT_PROGRESSIVO, std::numeric_limits<int16_t>::max());
        rc = isam::isamrg(fd, r, 0);
        while (rc == 0 && nelMese(static_cast<const char*>(r)) &&
               std::memcmp(pds::posto(r, mt::MT_POSIZIONE), posizione, sizeof posizione) == 0)
            rc = isam::isamrn(fd, r, 0);
    }
    return rc;
}

// 1 when mtele holds, for the parameters' year and month (and position filter), a record whose
// kind begins with the parameters' section letter, or any record for the letter 'T'; 0 otherwise
// or when mtele cannot be opened.
int fnEsisteDenunciaPeriodo(const char* parametri);

// The worker's mtele record of a kind and month, by position (or across positions when
// `posizione` is null or blank), worker code and first progressive. 1 found (record filled), 0
// not, -1 when mtele cannot be opened.
int fnCercaRecordMtele(int azienda, const char* tipo, int anno, int mese, const char* posizione,
                       const char* lavoratore, int progressivo, char* record);

// Exact read of the worker's tele_r record of a kind and second progressive (third 0), the rest
// of the key from `recordChiave`. 1, 0, -1.
int fnEsisteRecordTeleR(int azienda, const char* recordChiave, const char* tipo,
                        int secondoProgressivo, char* record);

// The worker's exdmag record whose kind letter (44) is `letteraTipo`. 1, 0, -1.
int fnCercaRecordExDmag(int azienda, char letteraTipo, int anno, int mese, const char* posizione,
                        const char* lavoratore, int intero, char* record);

// The worker's tele_s record of kind letter `lettera` under the key record: with `progressivo`
// -99 on entry the one whose period contains the period that `record` holds at 228/232,
// otherwise the one with week number `settimana` (277) or event number `evento` (243); -1 for
// none. `progressivo` receives the third progressive of each record passed. 1 found (record
// filled), 0 not.
int fnCercaRecordTeleS(int azienda, char lettera, const char* recordChiave, char* record,
                       int settimana, int evento, int* progressivo);

// Gives `record` the key of a row of kind letter `lettera` among the worker's tele_s rows of the
// month: the letter followed by the second letter of the worker's pay-data record `teleP`, then
// its period, position, worker, element and pay-data number (the key the declaration editor lists
// the rows by and the UniEmens file reads them from), and `progressivo` as the row's own number.
void sbChiaveRigaTeleS(char* record, char lettera, const char* teleP, int progressivo);

// Writes a tele_s record (add, else rewrite). 0 done, 1 on failure.
int fnScriviRecordTeleS(int azienda, const char* record);

// The 16-character worker code of the company's employee. 0 found, 1 otherwise.
int fnLeggiCodiceLavoratore(const char* parametri, int dipendente, char* codice);

}  // namespace kal::filing
