#include "filing_engine/exemptions/incentivo_occupazionale.hpp"

#include <initializer_list>
#include <string>
#include <vector>

#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "filing_engine/posting/totale_voci_tele_rv.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"

namespace kal::filing {

namespace {

namespace mt = pds::mtele;

constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int LUNGHEZZA_MTELE = 2048;
constexpr int GRUPPO_GECO_GAPP_GALT = 5;
// The progressives of a worker's records of a month are few; the walk stops at the first gap.
constexpr int PROGRESSIVO_MASSIMO = 99;

// 1 when the worker's tele_rv items of the month hold one of the codes (an archive that cannot
// be opened counts as holding it).
bool haVoceTeleRV(int azienda, int anno, int mese, const char* posizione, const char* lavoratore,
                  std::initializer_list<const char*> codici) {
    for (const char* codice : codici)
        if (fnTotaleVociTeleRV(azienda, anno, mese, posizione, lavoratore, -1, -1, codice, 0, 0,
                               nullptr) != 0)
            return true;
    return false;
}

}  // namespace

int fnEsisteIncentivoOccupazionaleDC(int azienda, const char* mteleDC) {
    const int mese = pds::intero(mteleDC, mt::MT_MESE);
    const int anno = pds::intero(mteleDC, mt::MT_ANNO);
    const std::string lavoratore(pds::posto(mteleDC, mt::MT_LAVORATORE),
                                 mt::MT_LAVORATORE.lunghezza);
    const std::string posizione(pds::posto(mteleDC, mt::MT_POSIZIONE), mt::MT_POSIZIONE.lunghezza);
    char importo[LUNGHEZZA_DECIMALE];
    core::Dec{}.salva(importo, LUNGHEZZA_DECIMALE);
    fnCercaCodiceIncentivoGruppo(azienda, anno, mese, lavoratore.c_str(),
                                 pds::intero(mteleDC, mt::MT_PROGRESSIVO), importo, importo,
                                 GRUPPO_GECO_GAPP_GALT);
    if (!core::Dec::carica(importo, LUNGHEZZA_DECIMALE).zero()) return 1;
    return haVoceTeleRV(azienda, anno, mese, posizione.c_str(), lavoratore.c_str(),
                        {"GI36", "GI48", "EG36", "EG48", "RIOC", "ESWB", "ESCA"})
               ? 1
               : 0;
}

int fnEsisteIncentivoOccupazionale(int azienda, const char* lavoratore, int mese, int anno) {
    std::vector<char> dc(LUNGHEZZA_MTELE, 0);
    for (int progressivo = 1; progressivo <= PROGRESSIVO_MASSIMO; ++progressivo) {
        if (fnCercaRecordMtele(azienda, "DC", anno, mese, nullptr, lavoratore, progressivo,
                               dc.data()) != 1)
            break;
        if (fnEsisteIncentivoOccupazionaleDC(azienda, dc.data()) == 1) return 1;
    }
    const auto inMesi = [&](std::initializer_list<int> mesi, int a,
                            std::initializer_list<const char*> codici) {
        for (int m : mesi)
            if (haVoceTeleRV(azienda, a, m, nullptr, lavoratore, codici)) return true;
        return false;
    };
    if (anno == 2021 && inMesi({10, 11, 12}, 2021, {"GI36", "GI48", "EG36", "EG48", "RIOC"}))
        return 1;
    if (anno == 2022 && (inMesi({9, 10}, 2022, {"ESWB"}) || inMesi({10, 11, 12}, 2022, {"ESCA"})))
        return 1;
    return 0;
}

}  // namespace kal::filing
