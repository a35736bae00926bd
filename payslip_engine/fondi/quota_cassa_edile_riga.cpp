#include "payslip_engine/fondi/quota_cassa_edile_riga.hpp"

#include <vector>

#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace rp = pds::ripres;
namespace tc = pds::tabco;

constexpr int DIMENSIONE_RIEPILOGO = 512;

// A cooperative member whose own contract table (kind '4') carries an amount of its own.
bool socioConTabella(const char* a) {
    if (pds::lettera(a, di::DIP_TIPO_DIPENDENTE) != 'D' ||
        pds::lettera(a, di::DIP_REGIME_COOPERATIVA) == 'S')
        return false;
    const int tabella = pds::intero(a, di::DIP_TABELLA_MINIMI);
    if (tabella == 0) return false;
    std::vector<char> record(DIMENSIONE_RECORD, ' ');
    pds::setLettera(record.data(), tc::TC_TIPO, '4');
    pds::setIntero(record.data(), tc::TC_CONTRATTO_NUMERO, tabella);
    pds::setLettera(record.data(), tc::TC_LIVELLO, 'M');
    return labor::svc4::LeggiArchivioLire_Euro(tabella, 0, '4', "/usr/pag/base/tabco",
                                               record.data(), 1) == 1 &&
           !pds::dec(record.data(), tc::TC_IMPORTO).zero();
}

// The month taken over from the attendance timetable: its summary carries the date of the
// resumption.
bool meseDaRipresa(const char* ditta, const char* busta) {
    if (pds::lettera(ditta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) != 'S') return false;
    std::vector<char> riepilogo(DIMENSIONE_RIEPILOGO, '\0');
    fnLeggiRipres(pds::intero(busta, bu::BU_DIPENDENTE), pds::intero(busta, bu::BU_ANNO),
                  pds::intero(busta, bu::BU_MESE), riepilogo.data());
    return pds::data(riepilogo.data(), rp::RP_DATA_358) != 0;
}

}  // namespace

void sbAggiornaRigaCausaleTabco(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                                const char* busta, int n) {
    if (socioConTabella(anagrafica)) return;
    if (pds::lettera(anagrafica, di::DIP_ORE_DICHIARATE) == 'S' ||
        pds::lettera(anagrafica, di::DIP_1831) == 'S')
        return;
    if (meseDaRipresa(ditta, busta)) return;
    if (pds::lettera(busta, bu::BU_GENERE) != 'B') return;
    std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(codiceRiga(ctx, n), 0, ' ', "/usr/pag/base/causa",
                                            definizione.data(), 1) != 1)
        return;
    const char* d = definizione.data();
    char* r = riga(ctx, n);
    const char tipo = lettera(r, rcb::RCB_TIPO);
    const bool conta = pds::lettera(d, ca::CA_575) == 'S';
    const char classe = pds::lettera(d, ca::CA_CLASSE_CASSA_EDILE);
    const Dec aliquota = pds::dec(d, ca::CA_ALIQUOTA_CASSA_EDILE);
    if (pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) != 0 && (tipo == 'T' || conta) &&
        (classe == '4' || classe == '5') && !aliquota.zero()) {
        pds::setLettera(r, rcb::RCB_SEGNO_RECUPERO, 'E');
        setDec(r, rcb::RCB_LAVORO_360, perc(importo(r), aliquota));
    }
    if (tipo != 'C' || !conta) return;
    Dec v = importo(r);
    switch (pds::lettera(d, ca::CA_ASSOGGETTATA)) {
        case '2':
            v = arrotonda(dividi(v, Dec::daIntero(2)), 0);
            break;
        case '3':
            v = v - pds::dec(d, ca::CA_ALIQUOTA_QUANTITA) * quantita(r);
            if (v < Dec{}) v = Dec{};
            break;
        default:
            break;
    }
    if (v.zero()) return;
    pds::setLettera(r, rcb::RCB_SEGNO_RECUPERO, v > Dec{} ? '+' : '-');
    setDec(r, rcb::RCB_LAVORO_360, v > Dec{} ? v : -v);
}

}  // namespace kal::payslip
