#include "filing_engine/exemptions/esoneri_arretrati_mesi.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/gruppi_evento.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/exemptions/esoneri_mese_arretrato.hpp"
#include "filing_engine/exemptions/gruppi_evento_esonero.hpp"
#include "filing_engine/posting/copia_buste.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dipa.hpp"

namespace kal::filing {

namespace {

constexpr int LUNGHEZZA_LAVORO_TELE_R = 4096;
constexpr int LUNGHEZZA_CHIAVE = 38;

int (*const OFFSET_GRUPPO[])(int) = {fnOffsetImportoEvento1, fnOffsetImportoEvento2,
                                     fnOffsetImportoEvento3, fnOffsetImportoEvento4};

}  // namespace

int fnEsoneriArretratiMesi(const char* parametri, const char* recordAzienda, const char* dipendente,
                           const char* datiSupplementari, const char* busta,
                           const char* nuovoConguaglio, const char* recordLavoratore, char* teleR,
                           char* teleR2, int anno, const int* mesiDovuti,
                           const int* mesiDichiarati) {
    if (parametri == nullptr || datiSupplementari == nullptr || teleR == nullptr ||
        mesiDovuti == nullptr || mesiDichiarati == nullptr)
        return 0;
    const int32_t assunzione = pds::data(datiSupplementari, pds::dipa::DA_DATA_ASSUNZIONE);
    if (assunzione <= 0) return 0;
    const core::DataCivile d = core::dataDaNumero(assunzione);
    if (d.anno > anno) return 0;

    // The scratch record starts as a copy of the worker's groups under his key.
    std::vector<char> lavoro(LUNGHEZZA_LAVORO_TELE_R, '\0');
    std::memcpy(lavoro.data(), teleR, LUNGHEZZA_CHIAVE);
    for (int g = 1; g <= 12; ++g)
        for (auto offset : OFFSET_GRUPPO)
            std::memcpy(lavoro.data() + offset(g), teleR + offset(g),
                        campi::LUNGHEZZA_DECIMALE_CAMPO);
    const std::vector<char> prima = lavoro;

    int da = 1, a = 6;
    if (anno == 2022) {
        da = d.anno == 2022 ? std::max(d.mese, 7) : 7;
        a = 12;
    } else if (d.anno == anno) {
        da = d.mese;
    }
    // The payslip copy of the year that the months' payslip walks fill.
    const std::string archivio = fmt::format("bus_aspi{}", anno);
    fnCreaCopiaBuste(archivio.c_str());
    int calcolati = 0;
    for (int m = da; m <= a; ++m) {
        if (mesiDovuti[m] == 0 || mesiDichiarati[m] != 0) continue;
        sbEsoneroArretratoMese(parametri, recordAzienda, dipendente, datiSupplementari, busta,
                               nuovoConguaglio, recordLavoratore, lavoro.data(), anno, m,
                               archivio.c_str(), 0);
        ++calcolati;
    }
    // Only what the months computed is added: the groups held before stay as they were.
    for (int m = da; m <= a; ++m)
        for (auto offset : OFFSET_GRUPPO) {
            const int o = offset(m);
            campi::salvaDecimale(teleR, o,
                                 campi::decimale(teleR, o) + campi::decimale(lavoro.data(), o) -
                                     campi::decimale(prima.data(), o));
        }
    sbCancellaArchivioTemp(archivio.c_str());
    if (teleR2 != nullptr) sbCopiaGruppiEvento11_12Da(teleR, teleR2);
    return calcolati;
}

}  // namespace kal::filing
