#include "payslip_engine/eventi/integrazione_malattia.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_evento.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/busta_successiva_mese.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/tabelle_base.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/eventi/assenze_malattia_mensili.hpp"
#include "payslip_engine/eventi/carenza_malattia.hpp"
#include "payslip_engine/eventi/eventi_periodici_busta.hpp"
#include "payslip_engine/eventi/paghe_evento.hpp"
#include "payslip_engine/presenze/ore_eventi_presenze.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace di = pds::dip;
namespace pm = pds::prospetto_malattia;
namespace tc = pds::tabco;
using core::Dec;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";

// The contract's item slot of each personalisation (the fixed-amount slot second, when any).
struct PostoContratto {
    std::string_view personalizzazione;
    int posto;
    int postoImportoFisso;
};
constexpr std::array<PostoContratto, 13> POSTI_CONTRATTO = {{{"INMLRP", 0, 0},
                                                            {"INRCRP", 1, 1},
                                                            {"INAOMT", 2, 2},
                                                            {"INFAMT", 3, 3},
                                                            {"INMLSP", 4, 4},
                                                            {"INRCSP", 5, 5},
                                                            {"INTREM", 6, 6},
                                                            {"ITMLDT", 7, 12},
                                                            {"ITMTDT", 8, 11},
                                                            {"HHLMAL", 9, 9},
                                                            {"GGLMAL", 9, 9},
                                                            {"MALDEH", 10, 10},
                                                            {"MALDEG", 10, 10}}};

}  // namespace

int leggiContrattoIntegrazione(const CalcoloBustaContext* ctx, char* record) {
    std::memset(record, ' ', DIMENSIONE_RECORD);
    std::memcpy(pds::posto(record, tc::TC_CONTRATTO),
                pds::posto(ctx->anagraficaDipendente, di::DIP_CONTRATTO), 2);
    pds::setLettera(record, tc::TC_LIVELLO, 'I');
    return fnLeggiTabellaBusta(0, 0, '3', ARCHIVIO_TABCO, record, 0);
}

bool haContratto(const CalcoloBustaContext* ctx) {
    return core::caricaInt16(pds::posto(ctx->anagraficaDipendente, di::DIP_CONTRATTO)) != 0;
}

int fnPosizioneCausaleIntegrazioneContratto(const CalcoloBustaContext* ctx,
                                            const char* personalizzazione) {
    const std::string_view testo(personalizzazione, strnlen(personalizzazione, 6));
    for (const PostoContratto& pc : POSTI_CONTRATTO)
        if (pc.personalizzazione == testo)
            return fnDipendenteConImportoFisso(ctx) == 1 ? pc.postoImportoFisso : pc.posto;
    return -1;
}

int fnCausaleIntegrazioneContratto(CalcoloBustaContext* ctx, const char* personalizzazione,
                                   int* codice, char* definizione, const char* prospetto) {
    *codice = 0;
    if (!haContratto(ctx)) return 0;
    const int posto = fnPosizioneCausaleIntegrazioneContratto(ctx, personalizzazione);
    if (posto < 0) return 0;
    char contratto[DIMENSIONE_RECORD];
    if (leggiContrattoIntegrazione(ctx, contratto) != 1) return 0;
    const int c = pds::intero(contratto, tc::TC_CAUSALI_INTEGRAZIONE, posto);
    if (c == 0) return 0;
    *codice = c;
    if (fnCausaleEsiste(c, definizione) != 1) return 0;
    if (std::string_view(personalizzazione, strnlen(personalizzazione, 6)) == "INFAMT") {
        const bool vuoleL061 = pds::lettera(prospetto, pm::PM_MATERNITA_L061) == '2';
        if (pds::inizia(definizione, ca::CA_CODICE_DM10, "L061") != vuoleL061) {
            *codice = 0;
            return 0;
        }
    }
    return 1;
}

int sbRiduciGiorniCarenzaEdili(CalcoloBustaContext* ctx, char* giorni, const char* prospetto) {
    if (pds::intero(ctx->recordBusta, bu::BU_CODICE_CASSA_EDILE) == 0) return 0;
    const int anno = pds::intero(prospetto, pm::PM_ANNO_CALENDARIO);
    const int mese = pds::intero(prospetto, pm::PM_MESE_CALENDARIO);
    std::vector<char> calendario(DIMENSIONE_RECORD, '\0');
    if (fnLeggiCalendarioAnnoMese(ctx, calendario.data(), anno, mese) != 0) return 1;
    const core::DataCivile primo = core::dataDaNumero(pds::data(prospetto, pm::PM_INIZIO_PERIODO));
    Dec d = Dec::carica(giorni, 7);
    auto sabato = [&](int scarto) {
        char t = ' ';
        fnTipoGiornoOrario(ctx, primo.giorno + scarto, &t, calendario.data());
        return t == 'S';
    };
    if (primo.anno == anno && primo.mese == mese &&
        (sabato(0) || (sabato(1) && d > Dec::daIntero(1)) || (sabato(2) && d > Dec::daIntero(2))))
        d = std::max(Dec{}, d - Dec::daIntero(1));
    fnLeggiCalendarioAnno(ctx, calendario.data());
    d.salva(giorni, 7);
    return 0;
}

}  // namespace kal::payslip
