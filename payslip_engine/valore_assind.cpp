#include "payslip_engine/valore_assind.hpp"

#include <cstring>
#include <vector>

#include "payslip_engine/calendario_lavoro.hpp"
#include "payslip_engine/contesto_busta.hpp"
#include "payslip_engine/part_time.hpp"
#include "payslip_engine/righe_causali.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace tc = pds::tabco;
using core::Dec;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";
constexpr int LUNGHEZZA = 7;

// The contract record (kind '1') of the payslip's contract and level; true when read.
bool leggiContratto(const char* busta, char* record) {
    std::memset(record, 0, DIMENSIONE_RECORD);
    pds::setLettera(record, tc::TC_TIPO, '1');
    std::memcpy(pds::posto(record, tc::TC_CONTRATTO), pds::posto(busta, bu::BU_CONTRATTO),
                tc::TC_CONTRATTO.lunghezza);
    pds::setLettera(record, tc::TC_LIVELLO, pds::lettera(busta, bu::BU_LIVELLO));
    return labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, bu::BU_CONTRATTO_NUMERO), 0, '1',
                                               ARCHIVIO_TABCO, record, 1) == 1;
}

}  // namespace

void sbValoreUnitarioASSIND(CalcoloBustaContext* ctx, int n, char* risultato) {
    Dec{}.salva(risultato, LUNGHEZZA);
    std::vector<char> contratto(DIMENSIONE_RECORD, 0);
    if (!leggiContratto(ctx->recordBusta, contratto.data())) return;
    const Dec oreMese = fnDipendentePartTime(ctx) != 0
                            ? pds::dec(ctx->anagraficaDipendente, pds::dip::DIP_305)
                            : pds::dec(contratto.data(), tc::TC_ORE_MESE_CONTRATTO);
    char giorni[LUNGHEZZA] = {};
    char ore[LUNGHEZZA] = {};
    fnContaGiorniCalendario(ctx, giorni, ore, 2, ctx->meseRiferimento, ctx->annoRiferimento);
    Dec quota;
    switch (pds::lettera(riga(ctx, n), pds::riga_causale_busta::RCB_UNITA)) {
        case 'H':
            quota = Dec::dividi(oreMese, Dec::carica(ore, LUNGHEZZA));
            break;
        case 'G':
            quota = Dec::dividi(pds::dec(contratto.data(), tc::TC_GIORNI_MESE_CONTRATTO),
                                Dec::carica(giorni, LUNGHEZZA));
            break;
        default:
            break;
    }
    (quota * Dec::daIntero(100)).salva(risultato, LUNGHEZZA);
    base::KalArrot(risultato, 0, 3, LUNGHEZZA, 3, base::ARROTONDA_VICINO);
}

}  // namespace kal::payslip
