#include "filing_engine/cig/voce_cig_straordinaria.hpp"

#include <string_view>
#include <vector>

#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_voce_codice.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

constexpr int LUNGHEZZA_TABE = 2048;
constexpr int CODICE_TABELLA_GENERALE = 54;
constexpr int RECORD_GENERALE = 1;

}  // namespace

void sbPostaVoceCigStraordinaria(const char* parametri, const char* mtele, const char* busta,
                                 const char* altriDati, const char* vociBusta,
                                 const char* qualifica) {
    if (altriDati == nullptr || vociBusta == nullptr) return;
    if (pds::dec(altriDati, pds::abuste::AB_IMPORTO_CIG_STRAORDINARIA).zero()) return;
    if (fnVociBustaConClasse(vociBusta, "CIGSS ") != 1 &&
        fnVociBustaConClasse(vociBusta, "CIGST ") != 1)
        return;
    std::vector<char> tabe(LUNGHEZZA_TABE, 0);
    if (labor::svc4::LeggiArchivioLire_Euro(RECORD_GENERALE, 0, CODICE_TABELLA_GENERALE,
                                            "/usr/pag/base/tabe", tabe.data(), 1) != 1)
        return;
    const std::string_view codice = pds::testo(tabe.data(), pds::tabe::TE_CODICE_CIG_STRAORDINARIA);
    if (codice == "    " || codice.find('\0') != std::string_view::npos) return;
    sbPostaVoceCodiceImporti(parametri, mtele, busta, qualifica, codice.data(), nullptr,
                             pds::posto(altriDati, pds::abuste::AB_IMPORTO_CIG_STRAORDINARIA),
                             nullptr);
}

}  // namespace kal::filing
