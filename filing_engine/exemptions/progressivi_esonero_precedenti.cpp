#include "filing_engine/exemptions/progressivi_esonero_precedenti.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"

namespace kal::filing {

namespace {

namespace mt = pds::mtele;
namespace tr = pds::tele_r;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_LAVORO_TELE_R = 4096;

struct Uscite {
    char* campi[4];
};
// The exemption progressives of the pay record: quota, available, applied and recovered.
constexpr const pds::Campo* TOTALI[] = {&tr::TR_PROGRESSIVO_1637, &tr::TR_PROGRESSIVO_1644,
                                        &tr::TR_PROGRESSIVO_1658, &tr::TR_PROGRESSIVO_1665};

void copiaDalMese(int azienda, int anno, int mese, const char* lavoratore, int escluso, int tipo,
                  const Uscite& uscite) {
    std::vector<char> mtele(LUNGHEZZA_RECORD, '\0');
    std::vector<char> teleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
    for (int p = 1;
         fnCercaRecordMteleDC(azienda, anno, mese, nullptr, lavoratore, p, mtele.data()) == 1;
         ++p) {
        if (p == escluso) continue;
        if (fnAccessoRecordTeleR(azienda, mtele.data(), teleR.data(), mtele[1], ACCESSO_LEGGI) != 0)
            continue;
        if (tipo > 0 && pds::intero(teleR.data(), tr::TR_TIPO_ESONERO) != tipo) continue;
        for (int k = 0; k < 4; ++k)
            if (uscite.campi[k] != nullptr)
                std::memcpy(uscite.campi[k], pds::posto(teleR.data(), *TOTALI[k]),
                            TOTALI[k]->lunghezza);
    }
}

}  // namespace

int sbProgressiviEsoneroPrecedenti(int azienda, const char* recordLavoratore, char* quote,
                                   char* capienze, char* applicati, char* recuperi, int tipo) {
    if (recordLavoratore == nullptr) return 0;
    const Uscite uscite{{quote, capienze, applicati, recuperi}};
    const int anno = pds::intero(recordLavoratore, mt::MT_ANNO);
    const int mese = pds::intero(recordLavoratore, mt::MT_MESE);
    const char* lavoratore = pds::posto(recordLavoratore, mt::MT_LAVORATORE);
    int mp = 0, ap = 0;
    sbMeseAnnoPrecedente(mese, anno, &mp, &ap);
    copiaDalMese(azienda, ap, mp, lavoratore, 0, tipo, uscite);
    copiaDalMese(azienda, anno, mese, lavoratore, pds::intero(recordLavoratore, mt::MT_PROGRESSIVO),
                 tipo, uscite);
    return 0;
}

}  // namespace kal::filing
