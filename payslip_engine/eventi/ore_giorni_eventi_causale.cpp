#include "payslip_engine/eventi/ore_giorni_eventi_causale.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/eventi/assenze_malattia_mensili.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/ore_eventi_presenze.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/regole_comuni/assenze_malattia_mensili.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace pr = pds::pres;
namespace rp = pds::ripres;
namespace tc = pds::tabco;
namespace tq = pds::tabqu;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";
constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";

// The rest days that count with a leave, by the employee's qualification: holidays, Saturdays,
// Sundays, other rest days.
struct Interruttori {
    int festivi = 0, sabati = 0, domeniche = 0, altri = 0;
};

// Workers and those the tables count in working days take the holidays and the weekday rest days;
// clerks, managers and those counted by the calendar take every rest day; otherwise only the
// holidays, when the contract asks for them ('X').
Interruttori interruttoriQualifica(const CalcoloBustaContext* ctx) {
    const char p = ctx->tabelle.codiceRetribuzioneQualifica[0];
    if (p == 'O') return {1, 0, 0, 1};
    if (p == 'I' || p == 'D') return {1, 1, 1, 1};
    const char* anagrafica = ctx->anagraficaDipendente;
    char c468 = ' ', c469 = ' ', q538 = ' ';
    if (core::caricaInt16(pds::posto(anagrafica, dip::DIP_CONTRATTO_TABCO)) != 0) {
        char contratto[DIMENSIONE_RECORD];
        std::memset(contratto, ' ', sizeof contratto);
        std::memcpy(pds::posto(contratto, tc::TC_CONTRATTO),
                    pds::posto(anagrafica, dip::DIP_CONTRATTO_TABCO), 2);
        pds::setLettera(contratto, tc::TC_LIVELLO, 'I');
        if (fnLeggiTabellaBusta(0, 0, '3', ARCHIVIO_TABCO, contratto, 0) == 1) {
            c468 = pds::lettera(contratto, tc::TC_GIORNI_CONTATI_QUALIFICA_A);
            c469 = pds::lettera(contratto, tc::TC_GIORNI_CONTATI_QUALIFICA_L);
        }
    }
    if (p == 'C') {
        char qualifica[DIMENSIONE_RECORD] = {};
        pds::setData(qualifica, tq::TQ_DATA_PERIODO, pds::data(ctx->recordBusta, bu::BU_DATA));
        if (fnLeggiTabellaBusta(pds::intero(ctx->recordBusta, bu::BU_QUALIFICA), 1, '2',
                                ARCHIVIO_TABQU, qualifica, 0) == 1)
            q538 = pds::lettera(qualifica, tq::TQ_538);
    }
    auto per = [&](char segno) {
        return (p == 'C' && q538 == segno) || (p == 'A' && c468 == segno) ||
               (p == 'L' && c469 == segno);
    };
    if (per('2')) return {1, 0, 0, 1};
    if (per('1')) return {1, 1, 1, 1};
    if (c468 == 'X') return {1, 0, 0, 0};
    return {};
}

// The event's record and the definition of its item; false when either cannot be read.
bool eventoECausale(int codice, std::vector<char>& evento, std::vector<char>& definizione) {
    evento.assign(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    if (codice == 0 || fnLeggiTabellaEventi(codice, evento.data()) != 1) return false;
    return leggiDefinizioneCausale(pds::intero(evento.data(), ev::EV_CAUSALE), definizione);
}

int32_t ultimoDelMese(int anno, int mese) {
    return core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
}

// The rows of item `codice` counted in days take at least `giorni`.
void alzaRigheAGiorni(CalcoloBustaContext* ctx, int codice, Dec giorni) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        if (codiceRiga(ctx, n) != codice) continue;
        char* r = riga(ctx, n);
        if (pds::lettera(r, rcb::RCB_UNITA) != 'G') continue;
        if (pds::dec(r, rcb::RCB_ORE) < giorni) pds::setDec(r, rcb::RCB_ORE, giorni);
    }
}

}  // namespace

int sbOreGiorniEventiCausale(CalcoloBustaContext* ctx, char* totale, const char* personalizzazione,
                             const char* chiave, int codice) {
    Dec{}.salva(totale, 7);
    const char* busta = ctx->recordBusta;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const bool diviso = pds::lettera(ctx->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO) == 'V';
    const Interruttori s = interruttoriQualifica(ctx);
    const bool fissoMese = fnDipendenteConImportoFissoMese(ctx) == 1;
    char oreGiorno[7];
    pds::dec(busta, bu::BU_ORE_GIORNALIERE).salva(oreGiorno, 7);
    char prospetto[pds::prospetto_malattia::tracciato.lunghezza] = {};
    pds::setIntero(prospetto, pds::prospetto_malattia::PM_DIPENDENTE, dipendente);
    const std::string_view voce(personalizzazione, 5);
    const std::string_view dm10(chiave, 4);
    Dec giorniTotali;
    std::vector<char> riepilogo(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
    std::vector<char> evento, definizione;
    // The context month first; in a split month then the month before, for its events that go
    // on into this payslip.
    for (int passo = 0; passo < (diviso ? 2 : 1); ++passo) {
        int anno = ctx->annoRiferimento, mese = ctx->meseRiferimento;
        if (passo == 1 && --mese < 1) {
            mese = 12;
            --anno;
        }
        std::fill(riepilogo.begin(), riepilogo.end(), '\0');
        fnLeggiRipres(dipendente, anno, mese, riepilogo.data());
        const char* r = riepilogo.data();
        if (pds::lettera(r, rp::RP_TIPO) != 'R') continue;
        for (int i = 0; i < rp::EVENTI_PERIODICI; ++i) {
            const int primo = pds::intero(r, rp::RP_EVP_INIZIO, i);
            const int codiceEvento = pds::intero(r, rp::RP_EVP_CODICE, i);
            if (primo == 0 || codiceEvento == 0) break;
            if (!eventoECausale(codiceEvento, evento, definizione)) continue;
            const char* e = evento.data();
            const char* d = definizione.data();
            const bool seguente = pds::lettera(e, ev::EV_MESE_PRECEDENTE) == 'S';
            if (diviso && seguente != (passo == 1)) continue;
            if (pds::intero(e, ev::EV_CAUSALE) != codice ||
                pds::testo(d, ca::CA_CLASSE).substr(0, 5) != voce ||
                pds::testo(d, ca::CA_CODICE_DM10) != dm10)
                continue;
            const std::string classe(pds::testo(e, ev::EV_MARCA));
            const int32_t inizio = core::numeroGiorno(anno, mese, primo);
            const int32_t fine =
                std::min(pds::data(r, rp::RP_EVP_FINE, i), ultimoDelMese(anno, mese));
            char ore[7] = {}, giorni[7] = {}, oreSenzaSabati[7] = {}, giorniSenzaSabati[7] = {};
            for (int32_t g = inizio; g <= fine; ++g) {
                if (fnGiorniDaFoglioPresenze(prospetto, ore, giorni, oreGiorno, classe.c_str(), g,
                                             s.sabati, s.domeniche, s.festivi, s.altri) == 0)
                    break;
                fnGiorniDaFoglioPresenze(prospetto, oreSenzaSabati, giorniSenzaSabati, oreGiorno,
                                         classe.c_str(), g, 0, s.domeniche, s.festivi, s.altri);
            }
            giorniTotali += Dec::carica(giorni, 7);
            const int ulteriore = pds::intero(e, ev::EV_CAUSALE_MESE_FISSO);
            if (ulteriore != 0 && fissoMese)
                alzaRigheAGiorni(ctx, ulteriore, Dec::carica(giorniSenzaSabati, 7));
        }
    }
    giorniTotali.salva(totale, 7);
    return 0;
}

int fnMeseInteroEventoSenzaPresenze(CalcoloBustaContext* ctx, int codice) {
    const char* busta = ctx->recordBusta;
    const int anno = ctx->annoRiferimento, mese = ctx->meseRiferimento;
    if (pds::intero(busta, bu::BU_NUMERO) != 0 ||
        pds::data(busta, bu::BU_PERIODO_FINE) != ultimoDelMese(anno, mese))
        return 0;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> riepilogo(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
    fnLeggiRipres(dipendente, anno, mese, riepilogo.data());
    const char* r = riepilogo.data();
    if (pds::lettera(r, rp::RP_TIPO) != 'R') return 0;
    bool coperto = false;
    std::vector<char> evento(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    for (int i = 0; i < rp::EVENTI_PERIODICI && !coperto; ++i) {
        const int primo = pds::intero(r, rp::RP_EVP_INIZIO, i);
        const int codiceEvento = pds::intero(r, rp::RP_EVP_CODICE, i);
        if (primo == 0 || codiceEvento == 0) break;
        if (primo != 1 || fnLeggiTabellaEventi(codiceEvento, evento.data()) != 1 ||
            pds::intero(evento.data(), ev::EV_CAUSALE_MESE_FISSO) != codice)
            continue;
        const int32_t fine = pds::data(r, rp::RP_EVP_FINE, i);
        if (fine <= 0) continue;
        const core::DataCivile f = core::dataDaNumero(fine);
        coperto = f.anno > anno || (f.anno == anno && f.mese > mese) ||
                  f.giorno == core::giorniNelMese(f.anno, f.mese);
    }
    if (!coperto) return 0;
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return 0;
    std::vector<char> giorno(static_cast<std::size_t>(std::max(pres.lunghezzaRecord(), 128)), '\0');
    for (int g = 1; g <= core::giorniNelMese(anno, mese); ++g)
        if (leggiGiornoFoglio(pres, giorno, dipendente, anno, mese, g) == 0 &&
            !pds::dec(giorno.data(), pr::PR_ORE).zero())
            return 0;
    return 1;
}

}  // namespace kal::payslip
