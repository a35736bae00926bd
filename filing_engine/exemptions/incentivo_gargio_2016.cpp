#include "filing_engine/exemptions/incentivo_gargio_2016.hpp"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_voce_codice.hpp"
#include "filing_engine/posting/tele_ril_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int LUNGHEZZA_CAUSA = 2048;
constexpr int NUMERO_VOCI = 40;

// The code of the first "GARGIO" item of the payslip that maps to DD16 or DDSB; empty when none.
std::string codiceGargio(const char* vociBusta) {
    std::vector<char> causa(LUNGHEZZA_CAUSA, 0);
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(vociBusta, pds::cbuste::CB_CODICE, i);
        if (codice == 0) break;
        if (fnLeggiCausa(codice, causa.data()) != 1) continue;
        if (std::memcmp(pds::posto(causa.data(), pds::causa::CA_CLASSE), "GARGIO", 6) != 0)
            continue;
        const std::string_view dm10(pds::posto(causa.data(), pds::causa::CA_CODICE_DM10), 4);
        if (dm10 == "DD16" || dm10 == "DDSB") return std::string(dm10);
    }
    return {};
}

}  // namespace

void sbPostaIncentivoGargio2016(const char* parametri, const char* mtele, const char* dipendente,
                                const char* datiDisabile, const char* busta, const char* vociBusta,
                                const char* qualifica) {
    if (dipendente == nullptr || datiDisabile == nullptr || vociBusta == nullptr) return;
    if (pds::posto(datiDisabile, pds::dipa::DA_INCENTIVO_2016)[0] != 'S') return;
    const core::DataCivile assunzione =
        core::dataDaNumero(pds::data(dipendente, pds::dip::DIP_DATA_ASSUNZIONE));
    if (assunzione.anno != 2016 || (assunzione.mese != 3 && assunzione.mese != 4)) return;
    const std::string codice = codiceGargio(vociBusta);
    if (codice.empty()) return;
    const int rate = pds::intero(datiDisabile, pds::dipa::DA_RATE_INCENTIVO_2016);
    // Without instalments there is no monthly amount to declare.
    if (rate <= 0) return;

    if (meseParametri(parametri) == 7) {
        std::vector<char> giugno(busta, busta + pds::buste::tracciato.lunghezza);
        pds::setIntero(giugno.data(), pds::buste::BU_MESE, 6);
        if (fnLeggiTeleRilBusta(aziendaParametri(parametri), giugno.data(), codice.c_str()) == 1)
            return;
    }
    Dec importo = Dec::dividi(pds::dec(datiDisabile, pds::dipa::DA_IMPORTO_INCENTIVO_2016),
                              Dec::daIntero(rate));
    if (assunzione.mese == 3) importo = importo + importo;
    char valore[LUNGHEZZA_DECIMALE];
    (-importo).salva(valore, LUNGHEZZA_DECIMALE);
    sbPostaVoceCodiceImporti(parametri, mtele, busta, qualifica, codice.c_str(), nullptr, valore,
                             nullptr);
}

}  // namespace kal::filing
