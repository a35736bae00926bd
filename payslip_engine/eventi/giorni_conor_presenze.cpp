#include "payslip_engine/eventi/giorni_conor_presenze.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_intervallo.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/eventi/giorni_prospetto_congedo.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace ev = pds::eventi;
namespace rcb = pds::riga_causale_busta;
namespace rp = pds::ripres;
namespace tc = pds::tabco;
namespace tq = pds::tabqu;
using core::Dec;

constexpr int DIMENSIONE = 2048;

int32_t ultimoDelMese(int anno, int mese) {
    return mese == 12 ? core::numeroGiorno(anno + 1, 1, 1) - 1
                      : core::numeroGiorno(anno, mese + 1, 1) - 1;
}

// True when the indemnity counts the employee's leave by working days (the staff paid by the day
// or the hour): the qualification's first character and the tables, as the leave statement's.
bool aGiorniLavorativi(CalcoloBustaContext* ctx) {
    std::vector<char> tabella(DIMENSIONE, '\0');
    const int codice = pds::intero(ctx->anagraficaDipendente, di::DIP_TABELLA_INDENNITA);
    pds::setLettera(tabella.data(), tc::TC_TIPO, '3');
    pds::setIntero(tabella.data(), tc::TC_CONTRATTO_NUMERO, codice);
    pds::setLettera(tabella.data(), tc::TC_LIVELLO, 'I');
    if (codice == 0 ||
        fnLeggiTabellaBusta(codice, 0, '3', "/usr/pag/base/tabco", tabella.data(), 0) != 1)
        std::fill(tabella.begin(), tabella.end(), ' ');
    std::vector<char> qualifica(DIMENSIONE, '\0');
    if (ctx->tabelle.codiceRetribuzioneQualifica[0] == 'C') {
        pds::setData(qualifica.data(), tq::TQ_DATA_PERIODO,
                     pds::data(ctx->recordBusta, bu::BU_DATA));
        if (fnLeggiTabellaBusta(pds::intero(ctx->recordBusta, bu::BU_QUALIFICA), 1, '2',
                                "/usr/pag/base/tabqu", qualifica.data(), 0) != 1)
            std::fill(qualifica.begin(), qualifica.end(), ' ');
    }
    return fnQualificaAGiorniProspetto(ctx, qualifica.data(), tabella.data());
}

// The days from `dal` to `al` that count: every calendar day, or the days of the employee's
// calendar that are not Sundays (and holidays on a Sunday) when counted by working days.
int giorniDelPeriodo(CalcoloBustaContext* ctx, int32_t dal, int32_t al, bool lavorativi) {
    if (al < dal) return 0;
    if (!lavorativi) return static_cast<int>(al - dal + 1);
    const core::DataCivile da = core::dataDaNumero(dal);
    const core::DataCivile a = core::dataDaNumero(al);
    std::string tipi(static_cast<std::size_t>(2 * pds::calenda::CELLE_MESE + 2), ' ');
    if (fnOreGiorniCalendarioIntervallo(ctx, da.mese, da.anno, a.mese, a.anno, tipi.data()) != 0)
        return 0;
    const int32_t inizioMese = core::numeroGiorno(da.anno, da.mese, 1);
    int conteggio = 0;
    for (int32_t g = dal; g <= al; ++g) {
        const auto i = static_cast<std::size_t>(g - inizioMese + 1);
        if (i >= tipi.size() || tipi[i] == ' ') break;
        if (tipi[i] != 'D' && tipi[i] != 'E') ++conteggio;
    }
    return conteggio;
}

}  // namespace

int fnRicalcolaGiorniConorDaPresenze(CalcoloBustaContext* ctx, char* giorni,
                                     const char* /*personalizzazione*/, const char* /*evento*/,
                                     int causale) {
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int32_t inizioPeriodo = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t finePeriodo = pds::data(busta, bu::BU_PERIODO_FINE);
    const bool lavorativi = aGiorniLavorativi(ctx);

    struct Mese {
        int anno, mese;
    };
    std::vector<Mese> mesi{{anno, mese}};
    if (pds::lettera(ctx->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO) == 'V')
        mesi.insert(mesi.begin(), mese == 1 ? Mese{anno - 1, 12} : Mese{anno, mese - 1});

    int conteggio = 0;
    bool conRiepilogo = false;
    std::vector<char> riepilogo(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
    std::vector<char> evento(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    for (const Mese& m : mesi) {
        std::fill(riepilogo.begin(), riepilogo.end(), '\0');
        fnLeggiRipres(dipendente, m.anno, m.mese, riepilogo.data());
        if (pds::lettera(riepilogo.data(), rp::RP_TIPO) != 'R') continue;
        conRiepilogo = true;
        const int32_t primoMese = core::numeroGiorno(m.anno, m.mese, 1);
        const int32_t ultimoMese = ultimoDelMese(m.anno, m.mese);
        for (int i = 0; i < rp::EVENTI_PERIODICI; ++i) {
            const int inizio = pds::intero(riepilogo.data(), rp::RP_EVP_INIZIO, i);
            if (inizio == 0) break;
            const int codice = pds::intero(riepilogo.data(), rp::RP_EVP_CODICE, i);
            std::fill(evento.begin(), evento.end(), '\0');
            if (codice == 0 || fnLeggiTabellaEventi(codice, evento.data()) != 1 ||
                pds::intero(evento.data(), ev::EV_CAUSALE) != causale)
                continue;
            int32_t dal = core::numeroGiorno(m.anno, m.mese, inizio);
            int32_t al = std::min(pds::data(riepilogo.data(), rp::RP_EVP_FINE, i), ultimoMese);
            dal = std::max(dal, primoMese);
            // A month split over two summaries counts the earlier one only within the payslip's
            // period; the payslip's own month within it too.
            if (inizioPeriodo != 0) dal = std::max(dal, inizioPeriodo);
            if (finePeriodo != 0) al = std::min(al, finePeriodo);
            conteggio += giorniDelPeriodo(ctx, dal, al, lavorativi);
        }
    }
    // Without the month's summary there is nothing to count from: the days entered stand.
    if (!conRiepilogo) return 0;
    const Dec quanti = Dec::daIntero(conteggio);
    quanti.salva(giorni, 7);
    // Another row of the item in days keeps no more days than the leave has.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        char* r = ctx->righeCausali[n];
        if (leggiParola(r, rcb::RCB_CODICE) == 0) break;
        if (pds::posto(r, rcb::RCB_ORE) == giorni || leggiParola(r, rcb::RCB_CODICE) != causale ||
            pds::lettera(r, rcb::RCB_UNITA) != 'G')
            continue;
        if (pds::dec(r, rcb::RCB_ORE) > quanti) pds::setDec(r, rcb::RCB_ORE, quanti);
    }
    return 0;
}

}  // namespace kal::payslip
