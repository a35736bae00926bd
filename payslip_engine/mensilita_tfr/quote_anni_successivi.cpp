#include "payslip_engine/mensilita_tfr/quote_anni_successivi.hpp"

#include <algorithm>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dinps.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace sb = pds::sbuste;
using core::Dec;

constexpr int GRUPPI_EVENTO = 3;

void sottrai(int anno, Dec* importo, const char* record, const pds::Campo& date,
             const pds::Campo& importi) {
    for (int i = 0; i < GRUPPI_EVENTO; ++i) {
        const int32_t data = pds::data(record, date, i);
        if (data > 0 && core::dataDaNumero(data).anno > anno)
            *importo -= pds::dec(record, importi, i);
    }
}

int sottraiBusta(char* busta, void* dati) {
    sbSottraiQuoteAnniSuccessivi(pds::intero(busta, bu::BU_ANNO), static_cast<Dec*>(dati), busta,
                                 nullptr);
    return 1;
}

constexpr const char* ARCHIVIO_DINPS = "/usr/pag/base/dinps";
constexpr int CODICE_DINPS = 'A';

}  // namespace

void sbSottraiQuoteAnniSuccessivi(int anno, Dec* importo, const char* busta, const char* sbuste) {
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (genere != 'A' && genere != 'B') {
        sottrai(anno, importo, busta, bu::BU_INIZIO_GRUPPO_CIL, bu::BU_IMPORTO_GRUPPO_CIL);
        return;
    }
    std::vector<char> letti;
    if (sbuste == nullptr) {
        letti.assign(static_cast<std::size_t>(sb::tracciato.lunghezza), '\0');
        if (labor::files::fnLAVAccessoDatiArchivioSBusteW32(busta, letti.data(), 5, 1) != 0) return;
        sbuste = letti.data();
    }
    sottrai(anno, importo, sbuste, sb::SB_EVENTO_INIZIO, sb::SB_EVENTO_IMPORTO);
}

void sbScorriBusteAbcil(const char* busta, Dec* importo) {
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "ABCIL", 0,
        pds::intero(busta, bu::BU_MESE), ' ', 0, 1, &sottraiBusta, importo);
}

void sbImportiDinpsAnniPrecedenti(char* sbuste, Dec limite, const pds::Campo& campo) {
    if (const Dec a = pds::dec(sbuste, sb::SB_EVENTO_IMPORTO, 0); !a.zero())
        pds::setDec(sbuste, sb::SB_ECCEDENZA_1, std::min(a, limite));
    const int annoBusta = pds::intero(sbuste, sb::SB_ANNO);
    const pds::Campo* eccedenze[] = {&sb::SB_ECCEDENZA_2, &sb::SB_ECCEDENZA_3};
    for (int i = 1; i < GRUPPI_EVENTO; ++i) {
        const Dec a = pds::dec(sbuste, sb::SB_EVENTO_IMPORTO, i);
        if (a.zero()) continue;
        std::vector<char> tabella(pds::dinps::tracciato.lunghezza, '\0');
        Dec valore;
        const int32_t data = pds::data(sbuste, sb::SB_EVENTO_INIZIO, i);
        for (int anno = data > 0 ? core::dataDaNumero(data).anno : annoBusta; anno >= annoBusta;
             --anno) {
            if (labor::svc4::LeggiArchivioLire_Euro(anno, 0, CODICE_DINPS, ARCHIVIO_DINPS,
                                                    tabella.data(), 1) == 1) {
                valore = pds::dec(tabella.data(), campo);
                break;
            }
        }
        pds::setDec(sbuste, *eccedenze[i - 1], std::max(a - valore, Dec{}));
    }
}

}  // namespace kal::payslip
