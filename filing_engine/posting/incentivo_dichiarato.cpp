#include "filing_engine/posting/incentivo_dichiarato.hpp"

#include <cstring>
#include <string_view>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/totale_voci_tele_rv.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dipa.hpp"

namespace kal::filing {

namespace {

constexpr const char* INCENTIVI[] = {"RIOC", "GI36", "GI48", "EG36", "EG48",
                                     "INDO", "ED23", "ESCA", "ESWB"};
}  // namespace

int fnTotaleVociTeleRVPerCodice(const char* parametri, const char* lavoratore, int indice,
                                const char* datiSupplementari, const char* codice) {
    const char* incentivo = pds::posto(datiSupplementari, pds::dipa::DA_CODICE_ESONERO);
    bool escludibile = false;
    for (const char* c : INCENTIVI)
        escludibile = escludibile || std::memcmp(incentivo, c, 4) == 0;
    if (!escludibile) return 0;
    VoceDM10 voce{};
    std::memcpy(voce.Codice, codice, 4);
    if (fnLeggiTabellaCodiceDM10(&voce, voce.RecordCodice) != 1 ||
        pds::inizia(voce.RecordCodice, pds::codm10::CDM_CUMULO_INCENTIVO, "X"))
        return 0;
    const int azienda = pds::intero(parametri, pds::parametri::PAR_AZIENDA);
    const int anno = pds::intero(parametri, pds::parametri::PAR_ANNO);
    const int mese = pds::intero(parametri, pds::parametri::PAR_MESE);
    char codiceIncentivo[5] = {};
    std::memcpy(codiceIncentivo, incentivo, 4);
    return fnTotaleVociTeleRV(azienda, anno, mese, nullptr, lavoratore, indice, -1, codiceIncentivo,
                              0, 0, nullptr) > 0
               ? 1
               : 0;
}

}  // namespace kal::filing
