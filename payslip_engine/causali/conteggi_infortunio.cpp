#include "payslip_engine/causali/conteggi_infortunio.hpp"

#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/causali/festivita_contratto.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/tabcae.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace cal = pds::calenda;
namespace dip = pds::dip;

constexpr const char* ARCHIVIO_TABCAE = "/usr/pag/base/tabcae";

struct Classi {
    int c = 0, r = 0, f = 0, e = 0, festiviSabato = 0;
    void conta(char tipo, bool sabato) {
        if (tipo == 'C') ++c;
        if (tipo == 'R') ++r;
        if (tipo == 'E') ++e;
        if (tipo == 'F') {
            ++f;
            if (sabato) ++festiviSabato;
        }
    }
};

}  // namespace

void sbContaGiorniCalendarioMese(CalcoloBustaContext* ctx) {
    const char* anagrafica = ctx->anagraficaDipendente;
    const char posizione = pds::lettera(anagrafica, dip::DIP_CLASSE_LAVORATORE);
    if (posizione == '2' || posizione == '3') return;
    std::vector<char> record(DIMENSIONE_RECORD, 0);
    if (fnLeggiCalendarioAnno(ctx, record.data()) != 0) return;
    const int mese = ctx->tabelle.meseVistaCalendario;
    const int anno = ctx->annoRiferimento;
    const int giorni = fnGiorniMese(mese, anno);
    auto classiDa = [&](int dal) {
        Classi k;
        for (int g = dal; g <= giorni; ++g) {
            char t = ' ';
            fnTipoGiornoOrario(ctx, g, &t, record.data());
            k.conta(t, core::giornoSettimana(core::numeroGiorno(anno, mese, g)) == 6);
        }
        return k;
    };
    auto giornoNelMese = [&](int32_t data) {
        if (data <= 0) return 0;
        const core::DataCivile c = core::dataDaNumero(data);
        return c.anno == ctx->annoRiferimento && c.mese == ctx->meseRiferimento ? c.giorno : 0;
    };
    const int cessazione = giornoNelMese(pds::data(ctx->recordBusta, bu::BU_DATA_CESSAZIONE));
    const int assunzione = giornoNelMese(pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE));
    const Classi dopo = cessazione > 0 ? classiDa(cessazione + 1) : Classi{};
    GiorniCalendarioPeriodo& g = ctx->giorniCalendario;
    if (assunzione > 0) {
        const Classi dal = classiDa(assunzione);
        g.quattroNovembre = dal.c - dopo.c;
        g.giorniR = dal.r - dopo.r;
        g.festivi = dal.f - dopo.f;
        g.festiviDomenica = dal.e - dopo.e;
        g.festiviSabato = dal.festiviSabato - dopo.festiviSabato;
    } else {
        const Classi tutto = classiDa(1);
        g.quattroNovembre = pds::intero(record.data(), cal::CA_4_NOVEMBRE, mese - 1) - dopo.c;
        g.giorniR = pds::intero(record.data(), cal::CA_GIORNI_R, mese - 1) - dopo.r;
        g.festivi = pds::intero(record.data(), cal::CA_FESTIVI, mese - 1) - dopo.f;
        g.festiviDomenica = tutto.e - dopo.e;
        g.festiviSabato = tutto.festiviSabato - dopo.festiviSabato;
    }
    // A Cassa Edile table that does not pay the 'C' days.
    const int cassaEdile = pds::intero(anagrafica, dip::DIP_TABELLA_CASSA_EDILE);
    if (cassaEdile != 0) {
        std::vector<char> tabella(DIMENSIONE_RECORD, 0);
        if (fnLeggiTabellaBusta(cassaEdile, 0, '2', ARCHIVIO_TABCAE, tabella.data(), 0) == 1 &&
            pds::lettera(tabella.data(), pds::tabcae::TCE_1298) != 'S')
            g.quattroNovembre = 0;
    }
    // The month's holiday rows from these counts.
    sbCausaliFestivitaDaContratto(ctx);
}

}  // namespace kal::payslip
