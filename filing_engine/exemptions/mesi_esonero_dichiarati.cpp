#include "filing_engine/exemptions/mesi_esonero_dichiarati.hpp"

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "filing_engine/exemptions/gruppi_evento_esonero.hpp"
#include "filing_engine/posting/totale_voci_tele_rv.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"

namespace kal::filing {

void sbSegnaMesiEsonero(const char* parametri, int anno, const char* lavoratore, const char* codice,
                        int* eventi, int* dichiarati, int daMese, int aMese, int daRiferimento,
                        int aRiferimento, int annoRiferimento, int tipo, int /*ultimo*/) {
    if (parametri == nullptr || lavoratore == nullptr || codice == nullptr || eventi == nullptr ||
        dichiarati == nullptr)
        return;
    const int azienda = pds::intero(parametri, pds::parametri::PAR_AZIENDA);
    auto segna = [&](int u) {
        if (u < 1 || u > 12) return;
        eventi[u] = 1;
        dichiarati[u] = 1;
    };
    sbVisitaRecordDCConGruppiEvento(
        azienda, anno, daMese, aMese, lavoratore, [&](int m, const char*, const char* teleR) {
            for (int u = daRiferimento; u <= aRiferimento; ++u)
                if (fnTotaleVociTeleRV(azienda, anno, m, nullptr, lavoratore, -1, -1, codice, u,
                                       annoRiferimento, nullptr) == 1 ||
                    (annoRiferimento == anno && fnHaImportiEventi(teleR, 1 << (u - 1), 0)))
                    segna(u);
            if (annoRiferimento == anno && m >= daRiferimento && m <= aRiferimento &&
                pds::intero(teleR, pds::tele_r::TR_TIPO_ESONERO) == tipo &&
                fnHaImportiEventi(teleR, 0, 1) != 0)
                segna(m);
        });
}

}  // namespace kal::filing
