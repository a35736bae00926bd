/*
 * Carries four running totals from a worker's earlier tele_r records into the caller's buffers.
 * The previous month is walked first and the current month second, and each accepted record
 * overwrites the values of the one before, so the last one read wins. The buffers stay untouched
 * when no record is accepted.
 */
#include "filing_engine/company/progressivi_esonero_precedenti.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "platform/core/codifiche.hpp"

namespace kal::filing {

namespace {

constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_LAVORO_TELE_R = 4096;
constexpr int LAV_MESE = 2;
constexpr int LAV_ANNO = 4;
constexpr int LAV_CODICE_LAVORATORE = 16;
constexpr int LAV_PROGRESSIVO = 32;
constexpr int TR_TIPO = 1692;

struct Uscite {
    char* campi[4];
};
// The order must match Uscite: entry k receives the 7 bytes at TOTALI[k], so `applicati`, the
// third, takes those at 1658.
constexpr int TOTALI[] = {1637, 1644, 1658, 1665};

void copiaDalMese(int azienda, int anno, int mese, const char* lavoratore, int escluso, int tipo,
                  const Uscite& uscite) {
    std::vector<char> mtele(LUNGHEZZA_RECORD, '\0');
    std::vector<char> teleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
    // Progressives are tried from 1 up to the first one not found, so a gap ends the walk: with 1,
    // 2 and 4 on file, 4 is not reached.
    for (int p = 1;
         fnCercaRecordMteleDC(azienda, anno, mese, nullptr, lavoratore, p, mtele.data()) == 1;
         ++p) {
        if (p == escluso) continue;
        if (fnAccessoRecordTeleR(azienda, mtele.data(), teleR.data(), mtele[1], ACCESSO_LEGGI) != 0)
            continue;
        if (tipo > 0 && core::caricaInt16(teleR.data() + TR_TIPO) != tipo) continue;
        for (int k = 0; k < 4; ++k)
            if (uscite.campi[k] != nullptr)
                std::memcpy(uscite.campi[k], teleR.data() + TOTALI[k], LD);
    }
}

}  // namespace

int sbProgressiviEsoneroPrecedenti(int azienda, const char* recordLavoratore, char* quote,
                                   char* capienze, char* applicati, char* recuperi, int tipo) {
    if (recordLavoratore == nullptr) return 0;
    const Uscite uscite{{quote, capienze, applicati, recuperi}};
    const int anno = core::caricaInt16(recordLavoratore + LAV_ANNO);
    const int mese = core::caricaInt16(recordLavoratore + LAV_MESE);
    const char* lavoratore = recordLavoratore + LAV_CODICE_LAVORATORE;
    int mp = 0, ap = 0;
    sbMeseAnnoPrecedente(mese, anno, &mp, &ap);
    // Exclusion 0 matches no progressive, since the walk starts at 1, so the whole previous month
    // counts.
    copiaDalMese(azienda, ap, mp, lavoratore, 0, tipo, uscite);
    copiaDalMese(azienda, anno, mese, lavoratore,
                 core::caricaInt16(recordLavoratore + LAV_PROGRESSIVO), tipo, uscite);
    return 0;
}

}  // namespace kal::filing
