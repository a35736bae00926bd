#include "payslip_engine/testata/livello_contratto_busta.hpp"

#include <cstring>
#include <span>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {
namespace bu = pds::buste;
namespace tc = pds::tabco;
namespace tl = pds::tabcoliv;
constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";
constexpr const char* ARCHIVIO_TABCOLIV = "/usr/pag/base/tabcoliv";
constexpr int LAYOUT_TABCO = 49;
}  // namespace

int fnLivelloContrattoBusta(char* busta, char genere) {
    const int progressivo = pds::intero(busta, bu::BU_PROGRESSIVO_LIVELLO);
    if (progressivo == 0) return 0;
    std::vector<char> contratto(DIMENSIONE_RECORD, ' ');
    std::memcpy(pds::posto(contratto.data(), tc::TC_CONTRATTO), pds::posto(busta, bu::BU_CONTRATTO),
                tc::TC_CONTRATTO.lunghezza);
    pds::setLettera(contratto.data(), tc::TC_LIVELLO, pds::lettera(busta, bu::BU_LIVELLO));
    if (fnLeggiTabellaBusta(0, 0, LAYOUT_TABCO, ARCHIVIO_TABCO, contratto.data(), 0) != 1) return 0;

    isam::ArchivioAperto livelli(ARCHIVIO_TABCOLIV, 'r', 'm');
    if (!livelli) return 0;
    std::vector<char> livello(static_cast<std::size_t>(livelli.lunghezzaRecord()), 0);
    pds::recordVuoto(tl::tracciato, livello.data());
    pds::setLettera(livello.data(), tl::TL_TIPO, '2');
    std::memcpy(pds::posto(livello.data(), tl::TL_CONTRATTO), pds::posto(busta, bu::BU_CONTRATTO),
                tl::TL_CONTRATTO.lunghezza);
    pds::setLettera(livello.data(), tl::TL_VARIANTE, pds::lettera(busta, bu::BU_LIVELLO));
    pds::setLettera(livello.data(), tl::TL_GENERE, genere == 'A' ? 'A' : 'N');
    pds::setIntero(livello.data(), tl::TL_PROGRESSIVO, progressivo);
    if (livelli.leggiEsatto(livello) != 0) return 0;
    std::memcpy(pds::posto(busta, bu::BU_LIVELLO_QUALIFICA),
                pds::posto(livello.data(), tl::TL_LIVELLO), bu::BU_LIVELLO_QUALIFICA.lunghezza);
    return 1;
}

}  // namespace kal::payslip
