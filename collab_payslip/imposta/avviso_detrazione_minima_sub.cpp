#include "collab_payslip/imposta/avviso_detrazione_minima_sub.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/labor/avviso_detrazione_minima.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sa = pds::sub_abuste;
namespace sb = pds::sub_buste;
namespace sc = pds::sub_dati_conguaglio;
namespace dz = pds::detraz;
using core::Dec;

// The processing code of the previous year's adjustment.
constexpr int CONGUAGLIO_ANNO_PRECEDENTE = 5;
// The collaborators' minimum work deduction of the year.
constexpr int DETRAZIONE_MINIMA = 1380;

}  // namespace

int fnMessaggioRedditoUtileDetrazioneSub(const char* ditta, const char* busta,
                                         const char* altriDati, const char* datiConguaglio,
                                         char* testo) {
    if (ditta == nullptr || busta == nullptr || altriDati == nullptr || datiConguaglio == nullptr ||
        testo == nullptr)
        return 0;
    if (pds::lettera(busta, sb::SB_CONGUAGLIO) != 'C') return 0;
    int anno = pds::intero(busta, sb::SB_ANNO_DETRAZIONI);
    const int mese = pds::intero(busta, sb::SB_MESE);
    const bool annoPrecedente = (mese == 1 || mese == 2) &&
                                mese == pds::intero(ditta, pds::sub_ditte::DS_MESE_CONGUAGLIO) &&
                                pds::lettera(busta, sb::SB_FINE_COLLABORAZIONE) != 'S';
    if (annoPrecedente ||
        pds::intero(busta, sb::SB_CODICE_ELABORAZIONE) == CONGUAGLIO_ANNO_PRECEDENTE)
        --anno;
    std::vector<char> tabella(dz::tracciato.lunghezza, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(anno, 0, 'I', "/usr/base/detraz", tabella.data(), 1) <
        1)
        return 0;
    const Dec limite = pds::dec(tabella.data(), dz::DZ_LAVORO_LIMITE, 0);
    const Dec spettante = anno >= 2022 ? pds::dec(tabella.data(), dz::DZ_LAVORO_MINIMA)
                                       : pds::dec(tabella.data(), dz::DZ_LAVORO_BASE) +
                                             pds::dec(tabella.data(), dz::DZ_LAVORO_AGGIUNTIVA);
    const Dec minimo = Dec::daIntero(DETRAZIONE_MINIMA);
    if (!labor::fnDetrazioneSottoMinimo(
            pds::dec(datiConguaglio, sc::SC_REDDITO_DETRAZIONI),
            pds::dec(datiConguaglio, sc::SC_DETRAZIONE_LAVORO_CONGUAGLIO), limite, minimo) &&
        !labor::fnDetrazioneSottoMinimo(pds::dec(altriDati, sa::SA_REDDITO_DETRAZIONE_LAVORO),
                                        pds::dec(altriDati, sa::SA_DETRAZIONE_LAVORO_ANNO), limite,
                                        minimo))
        return 0;
    const std::string avviso = labor::fnTestoAvvisoDetrazioneMinima(limite, spettante, minimo);
    std::memcpy(testo, avviso.c_str(), avviso.size() + 1);
    return 1;
}

}  // namespace kal::collab
