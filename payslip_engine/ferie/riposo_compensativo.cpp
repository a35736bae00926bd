#include "payslip_engine/ferie/riposo_compensativo.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tc = pds::tabco;
using core::Dec;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";

// The hours in display form (twelve places, three decimals), without the blanks around them.
std::string testoOre(const Dec& ore) {
    char testo[13];
    std::snprintf(testo, sizeof testo, "%12s", ore.testo(3).c_str());
    base::FormatStr(testo, 5, 12, 3);
    std::string s(testo, 12);
    const std::size_t primo = s.find_first_not_of(' ');
    const std::size_t ultimo = s.find_last_not_of(' ');
    return primo == std::string::npos ? std::string{} : s.substr(primo, ultimo - primo + 1);
}

}  // namespace

int fnAvvisoRiposoCompensativo(CalcoloBustaContext* ctx, char* altriDati) {
    const char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (genere != 'B' && pds::lettera(busta, bu::BU_SOTTOGENERE) != 'N') return 0;
    if (pds::lettera(anagrafica, dip::DIP_AVVISO_RIPOSO_COMPENSATIVO) != 'S') return 0;
    const Dec ore = pds::dec(altriDati, ab::AB_ORE_RIPOSO_COMPENSATIVO) +
                    pds::dec(altriDati, ab::AB_ORE_RIPOSO_COMPENSATIVO_2);
    if (ore.zero()) return 0;
    const std::string h = testoOre(ore);
    if (pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S') {
        const std::string testo =
            "Sono state riscontrate " + h +
            " ore di riposo compensativo da monetizzare sulle quali deve essere calcolata la "
            "contribuzione aggiuntiva.\nInserire le causali con personalizzazione "
            "NGORI1/NGORI2/NGORI3";
        fnMessaggioBusta(0, 0, 0, 12, testo.c_str());
        return 0;
    }
    int mesePagamento = pds::intero(anagrafica, dip::DIP_MESE_RIPOSO_COMPENSATIVO);
    if (mesePagamento == 0) {
        std::vector<char> contratto(DIMENSIONE_RECORD, ' ');
        std::memcpy(pds::posto(contratto.data(), tc::TC_CONTRATTO),
                    pds::posto(busta, bu::BU_CONTRATTO), tc::TC_CONTRATTO.lunghezza);
        pds::setLettera(contratto.data(), tc::TC_LIVELLO, pds::lettera(busta, bu::BU_LIVELLO));
        if (fnLeggiTabellaBusta(0, 0, '1', ARCHIVIO_TABCO, contratto.data(), 1) == 1)
            mesePagamento = pds::intero(contratto.data(), tc::TC_MESE_RIPOSO_COMPENSATIVO);
    }
    if (mesePagamento != pds::intero(busta, bu::BU_MESE)) return 0;
    const std::string testo =
        "Sono state riscontrate " + h +
        " ore di riposo compensativo da monetizzare sulle quali deve essere calcolata la "
        "contribuzione aggiuntiva.\nInserire le causali con personalizzazione "
        "AGORI1/AGORI2/AGORI3";
    fnMessaggioBusta(0, 0, 0, 12, testo.c_str());
    return 0;
}

int fnTabellaMinimaleConImportoOrario(int codice) {
    std::vector<char> record(DIMENSIONE_RECORD, ' ');
    pds::setIntero(record.data(), tc::TC_CONTRATTO_NUMERO, codice);
    pds::setLettera(record.data(), tc::TC_LIVELLO, 'M');
    if (fnLeggiTabellaBusta(0, 0, '4', ARCHIVIO_TABCO, record.data(), 0) != 1) return 0;
    return pds::dec(record.data(), tc::TC_MINIMO_ORARIO).zero() ? 0 : -1;
}

}  // namespace kal::payslip
