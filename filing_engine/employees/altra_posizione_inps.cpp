/*
 * Looks for a worker record under an INPS position other than the given one, first among the lower
 * progressives of the same month, then in the last record of the month before. The searches pass
 * no position, so records of any position are found, and the first that differs gives the answer.
 */
#include "filing_engine/employees/altra_posizione_inps.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"

namespace kal::filing {

namespace {

namespace mt = pds::mtele;

constexpr int LUNGHEZZA_RECORD = 2048;

// Writes posizione only when the positions differ, so after a 0 the caller's buffer is unchanged.
bool altra(const char* trovato, const char* proprio, char* posizione) {
    if (std::memcmp(pds::posto(trovato, mt::MT_POSIZIONE), pds::posto(proprio, mt::MT_POSIZIONE),
                    mt::MT_POSIZIONE.lunghezza) == 0)
        return false;
    if (posizione != nullptr)
        std::memcpy(posizione, pds::posto(trovato, mt::MT_POSIZIONE), mt::MT_POSIZIONE.lunghezza);
    return true;
}

}  // namespace

int fnAltraPosizioneINPS(int azienda, const char* recordLavoratore, char* posizione) {
    const int anno = pds::intero(recordLavoratore, mt::MT_ANNO);
    const int mese = pds::intero(recordLavoratore, mt::MT_MESE);
    const char* lavoratore = pds::posto(recordLavoratore, mt::MT_LAVORATORE);
    std::vector<char> r(LUNGHEZZA_RECORD, '\0');
    // The records of the month before this one, under any position.
    for (int p = 1; p < pds::intero(recordLavoratore, mt::MT_PROGRESSIVO); ++p)
        if (fnCercaRecordMteleDC(azienda, anno, mese, nullptr, lavoratore, p, r.data()) == 1 &&
            altra(r.data(), recordLavoratore, posizione))
            return 1;
    // The last record of the previous month.
    int mesePrecedente = 0, annoPrecedente = 0;
    // Reached only when no earlier record of the month differs.
    sbMeseAnnoPrecedente(mese, anno, &mesePrecedente, &annoPrecedente);
    std::vector<char> ultimo;
    // Progressives are tried from 1 until one is missing, so with 1, 2 and 3 present the third is
    // compared; a gap would end the search there.
    for (int p = 1; fnCercaRecordMteleDC(azienda, annoPrecedente, mesePrecedente, nullptr,
                                         lavoratore, p, r.data()) == 1;
         ++p)
        ultimo = r;
    return !ultimo.empty() && altra(ultimo.data(), recordLavoratore, posizione) ? 1 : 0;
}

}  // namespace kal::filing
