/*
 * Checks whether a worker already has items in tele_rv for the incentive named in the
 * supplementary data, when that incentive can exclude the given DM10 code. The cheap tests come
 * first: the incentive must be in the fixed list, and the DM10 code must exist in its table
 * without the 'X' mark. Only then is tele_rv searched for the run's month.
 */
#include "filing_engine/company/incentivo_dichiarato.hpp"

#include <cstring>
#include <string_view>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/company/totale_voci_tele_rv.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/codifiche.hpp"

namespace kal::filing {

namespace {
constexpr int DATI_CODICE_INCENTIVO = 1370;
constexpr int CDM_CUMULABILE = 210;

constexpr const char* INCENTIVI[] = {"RIOC", "GI36", "GI48", "EG36", "EG48",
                                     "INDO", "ED23", "ESCA", "ESWB"};
}  // namespace

int fnTotaleVociTeleRVPerCodice(const char* parametri, const char* lavoratore, int indice,
                                const char* datiSupplementari, const char* codice) {
    const char* incentivo = datiSupplementari + DATI_CODICE_INCENTIVO;
    bool escludibile = false;
    for (const char* c : INCENTIVI)
        escludibile = escludibile || std::memcmp(incentivo, c, 4) == 0;
    if (!escludibile) return 0;
    VoceDM10 voce{};
    std::memcpy(voce.Codice, codice, 4);
    if (fnLeggiTabellaCodiceDM10(&voce, voce.RecordCodice) != 1 ||
        voce.RecordCodice[CDM_CUMULABILE] == 'X')
        return 0;
    const int azienda = core::caricaInt16(parametri + PAR_AZIENDA);
    const int anno = core::caricaInt16(parametri + PAR_ANNO);
    const int mese = core::caricaInt16(parametri + PAR_MESE);
    char codiceIncentivo[5] = {};
    // The incentive is a 4-byte field with no terminator of its own; the fifth byte, left at zero,
    // ends the string.
    std::memcpy(codiceIncentivo, incentivo, 4);
    // Only a positive result gives 1; a negative one counts as nothing found.
    return fnTotaleVociTeleRV(azienda, anno, mese, nullptr, lavoratore, indice, -1, codiceIncentivo,
                              0, 0, nullptr) > 0
               ? 1
               : 0;
}

}  // namespace kal::filing
