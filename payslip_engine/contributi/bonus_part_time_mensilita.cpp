#include "payslip_engine/contributi/bonus_part_time_mensilita.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/bonus_part_time.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/mensilita_tfr/valorizza_mensilita.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc5.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dd = pds::dipd;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace is = pds::idsett;
namespace tb = pds::tabae;
namespace tc = pds::tabco;

struct Mensilita {
    const char* partTime;  // the trigger row
    const char* bonus;
    const char* fonte;  // five characters
    const char* voci[5];
    const pds::Campo* paga;
    const pds::Campo* mese;
    const pds::Campo* dipendente;
    const pds::Campo* modo;  // 13th and 14th
    const pds::Campo* oreContratto;
};
const Mensilita MENSILITA[4] = {
    {"TREDIP",
     "BONU13",
     "TREDI",
     {"DET13P", "DETR13", "DAN13P", "DANT13", "ANTTRE"},
     &dt::DT_TREDICESIMA,
     &dt::DT_FINE_MATURAZIONE_13,
     &di::DIP_TREDICESIMA,
     &di::DIP_TREDICESIMA_2,
     &tc::TC_MESI_TREDICESIMA},
    {"QUATTP",
     "BONU14",
     "QUATT",
     {"DET14P", "DETR14", "DAN14P", "DANT14", "ANTQUA"},
     &dt::DT_QUATTORDICESIMA,
     &dt::DT_FINE_MATURAZIONE_14,
     &di::DIP_QUATTORDICESIMA,
     &di::DIP_QUATTORDICESIMA_2,
     &tc::TC_MESI_QUATTORDICESIMA},
    {"QUINDP",
     "BONU15",
     "QUIND",
     {"DET15P", "DETR15", "DAN15P", "DANT15", "ANTQUI"},
     &dt::DT_QUINDICESIMA,
     &dt::DT_FINE_MATURAZIONE_15,
     &di::DIP_QUINDICESIMA,
     nullptr,
     nullptr},
    {"SEDICP",
     "BONU16",
     "SEDIC",
     {"DET16P", "DETR16", "DAN16P", "DANT16", "ANTSED"},
     &dt::DT_SEDICESIMA,
     &dt::DT_FINE_MATURAZIONE_16,
     &di::DIP_SEDICESIMA,
     nullptr,
     nullptr},
};

char byteDi(const char* r, const pds::Campo& c) {
    return pds::lettera(r, c);
}

Dec assoluto(Dec d) {
    return d < Dec{} ? -d : d;
}

int rigaVoce(const CalcoloBustaContext* ctx, std::string_view voce) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n)
        if (pds::testo(riga(ctx, n), rcb::RCB_PERSONALIZZAZIONE) == voce) return n;
    return -1;
}

}  // namespace

int fnIsMeseRipartenzaMaturazione(const CalcoloBustaContext* /*ctx*/, const char* ditta,
                                  const char* anagrafica, const char* busta, int mensilita) {
    if (mensilita < 13 || mensilita > 16) return 0;
    const Mensilita& m = MENSILITA[mensilita - 13];
    if (byteDi(ditta, *m.paga) != 'S' || byteDi(anagrafica, *m.dipendente) != 'S') return 0;
    if (m.modo != nullptr && byteDi(anagrafica, *m.modo) == '2') return 0;
    const int meseDitta = pds::intero(ditta, *m.mese);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (mensilita == 13)
        return (meseDitta == 11 && mese == 12) || (meseDitta == 12 && mese == 1) ? 1 : 0;
    return mese == meseDitta + 1 ? 1 : 0;
}

void sbAliquotaIvsDatoriale(CalcoloBustaContext* ctx, const char* anagrafica,
                            const char* supplementari, const char* busta, const char* conguaglio,
                            char* aliquota) {
    const Dec propria = pds::dec(supplementari, da::DA_ALIQUOTA_IVS);
    if (!propria.zero()) {
        Dec lavoratore =
            pds::dec(busta, bu::BU_ALIQUOTA) - pds::dec(conguaglio, ab::AB_NC_ALIQUOTA_LAVORATORE);
        // The employee's 9.49 % counts as the 9.19 % without the additional 0.30 %.
        if (lavoratore == Dec::daTesto("9.49").value()) lavoratore = Dec::daTesto("9.19").value();
        const Dec datore = propria - lavoratore;
        if (datore > Dec{}) scrivi(aliquota, leggi(aliquota) + datore);
        return;
    }
    if (byteDi(anagrafica, di::DIP_SPETTACOLO) == 'S') {
        const int settore = pds::intero(busta, bu::BU_SETTORE);
        char tabella[DIMENSIONE_RECORD] = {};
        if (settore == 0 || labor::svc4::LeggiArchivioLire_Euro(
                                settore, 0, 'A', "/usr/pag/base/tabae", tabella, 0) != 1)
            return;
        Dec totale = leggi(aliquota);
        for (int i = 0; i < tb::TB_CODICE_ENTE_MAPPATO.ripetizioni; ++i) {
            char ente[4];
            if (labor::svc5::fnRimappaCodiceEnteW32(
                    pds::posto(tabella, tb::TB_CODICE_ENTE_MAPPATO, i), ente) != 0 ||
                std::string_view(ente, 4) != "0001")
                continue;
            const Dec d = pds::dec(tabella, tb::TB_ALIQUOTA_ENTE, i) -
                          pds::dec(tabella, tb::TB_ALIQUOTA_LAVORATORE, i);
            if (d > Dec{}) totale += d;
        }
        scrivi(aliquota, totale);
        return;
    }
    std::vector<char> elemento(labor::files::LUNGHEZZA_ELEMENTO_SETTORE, '\0');
    if (labor::files::fnLAVTrovaDecorrenzaW32(
            pds::intero(conguaglio, ab::AB_SETTORE), pds::intero(conguaglio, ab::AB_FASCIA),
            pds::posto(busta, bu::BU_DATA), elemento.data()) >= 0) {
        const Dec d = pds::dec(elemento.data(), is::IS_ALIQUOTA_IVS) +
                      pds::dec(elemento.data(), is::IS_ALIQUOTA_174) -
                      pds::dec(elemento.data(), is::IS_ALIQUOTA_IVS_DIPENDENTE);
        scrivi(aliquota, leggi(aliquota) + (d > Dec{} ? d : Dec{}));
        return;
    }
    if (ctx->bonusPartTime.avvisoSettoreMostrato != 0) return;
    fnMessaggioBusta(
        0, 0, 0, 12,
        "Alla qualifica del dipendente non \xe8 stata associata alcuna tabella identificativo "
        "settore, di conseguenza non \xe8 possibile determinare l'aliquota IVS datoriale per il "
        "calcolo del bonus in presenza di part-time agevolato. Associare la tabella "
        "identificativo settore alla qualifica del dipendente oppure valorizzare il campo "
        "\"Aliquota IVS\" all'interno della sezione part-time della scheda anagrafica del "
        "dipendente.");
    ctx->bonusPartTime.avvisoSettoreMostrato = 1;
}

int fnCalcolaBonusPartTimeMensilita(CalcoloBustaContext* ctx, const char* ditta,
                                    const char* anagrafica, const char* supplementari,
                                    const char* busta, const char* conguaglio, int mensilita) {
    if (mensilita < 13 || mensilita > 16) return 0;
    const int i = mensilita - 13;
    const Mensilita& m = MENSILITA[i];
    char altri[DIMENSIONE_RECORD] = {};
    if (labor::files::fnLAVAccessoAltriDatiDipendentiW32(altri, pds::intero(busta, bu::BU_ANNO),
                                                         pds::intero(busta, bu::BU_DIPENDENTE), 1,
                                                         1) != 0)
        return 0;
    char contratto[DIMENSIONE_RECORD] = {};
    const int codice = pds::intero(busta, bu::BU_CONTRATTO_NUMERO);
    pds::setLettera(contratto, tc::TC_TIPO, '1');
    pds::setIntero(contratto, tc::TC_CONTRATTO_NUMERO, codice);
    pds::setLettera(contratto, tc::TC_LIVELLO, byteDi(busta, bu::BU_LIVELLO));
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, '1', "/usr/pag/base/tabco", contratto, 0) !=
        1)
        return 0;

    // The monthly base of the pay.
    Dec base = pds::dec(supplementari, da::DA_BASE_MENSILE);
    if (base.zero()) {
        base = pds::dec(busta, bu::BU_RETRIBUZIONE_MENSILE);
        if (m.oreContratto != nullptr) {
            const Dec oreContratto = pds::dec(contratto, *m.oreContratto);
            const Dec orePiene = pds::dec(anagrafica, di::DIP_ORE_TEMPO_PIENO);
            if (!oreContratto.zero() && !orePiene.zero())
                base = Dec::dividi(base * oreContratto, orePiene);
        }
    }
    base = Dec::dividi(base, Dec::daIntero(12));

    // The months accrued, this one included where it counts.
    int mesi = pds::intero(altri, dd::DD_MESI_RATEI_PART_TIME, i) +
               pds::intero(altri, dd::DD_MESI_RATEI_TEMPO_PIENO, i);
    if (fnIsMeseRipartenzaMaturazione(ctx, ditta, anagrafica, busta, mensilita) == 1) mesi = 0;
    const char genere = byteDi(busta, bu::BU_GENERE);
    const int cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    bool conMese =
        (genere == 'A' && byteDi(busta, bu::BU_SOTTOGENERE) != 'N') ||
        (genere == 'B' && (cessazione == 0 || core::dataDaNumero(cessazione).giorno >= 15));
    const core::DataCivile fine =
        core::dataDaNumero(pds::data(supplementari, da::DA_FINE_RAPPORTO));
    if (fine.anno == ctx->annoRiferimento && fine.mese == ctx->meseRiferimento && fine.giorno < 15)
        conMese = false;
    if (conMese) ++mesi;

    // The accrual less what the payslip already pays of the pay.
    Dec maturato = base * Dec::daIntero(mesi);
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        bool della = personalizzazione(r, m.fonte);
        for (const char* v : m.voci)
            della = della || pds::testo(r, rcb::RCB_PERSONALIZZAZIONE) == std::string_view(v, 6);
        if (della) maturato -= assoluto(importo(r));
    }
    if (maturato < Dec{}) maturato = Dec{};

    char aliquota[7];
    scrivi(aliquota, Dec{});
    sbAliquotaIvsDatoriale(ctx, anagrafica, supplementari, busta, conguaglio, aliquota);
    const Dec bonus = arrotonda(perc(maturato, leggi(aliquota)), 0);
    if (!bonus.zero()) {
        const int esistente = rigaVoce(ctx, std::string_view(m.bonus, 6));
        if ((esistente >= 0 && !bloccata(riga(ctx, esistente))) ||
            (esistente < 0 && ctx->interruttore == 0)) {
            int n = -1;
            if (fnInserisciCausalePersonalizzazione(ctx, m.bonus, &n, 6) == 1 && n >= 0) {
                char* r = riga(ctx, n);
                std::memcpy(pds::posto(r, rcb::RCB_PERSONALIZZAZIONE), m.bonus, 6);
                setDec(r, rcb::RCB_IMPORTO_UNITARIO, bonus);
                setDec(r, rcb::RCB_IMPORTO, bonus);
            }
        }
    } else {
        fnRimuoviRigheConPrefissoPersonalizzazione(ctx, m.bonus, 6);
    }
    sbCompattaRigheCausali(ctx);
    return 1;
}

int fnRimuoviBonusMensilitaNonCalcolati(CalcoloBustaContext* ctx, const int calcolate[4]) {
    for (int i = 0; i < 4; ++i)
        if (calcolate[i] == 0)
            fnRimuoviRigheConPrefissoPersonalizzazione(ctx, MENSILITA[i].bonus, 6);
    return 0;
}

int fnRateiMensilitaAggiuntiveInBusta(CalcoloBustaContext* ctx, const char* ditta,
                                      const char* anagrafica, const char* supplementari,
                                      const char* busta, const char* conguaglio) {
    const char genere = byteDi(busta, bu::BU_GENERE);
    if (genere != 'B' && !(genere == 'A' && byteDi(busta, bu::BU_SOTTOGENERE) != 'N')) return 0;
    int calcolate[4] = {0, 0, 0, 0};
    if (fnPeriodoPartTimeAgevolato(ctx, supplementari, busta) == 1) {
        for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n)
            for (int i = 0; i < 4; ++i)
                if (pds::testo(riga(ctx, n), rcb::RCB_PERSONALIZZAZIONE) ==
                    std::string_view(MENSILITA[i].partTime, 6))
                    calcolate[i] = fnCalcolaBonusPartTimeMensilita(
                        ctx, ditta, anagrafica, supplementari, busta, conguaglio, i + 13);
    }
    return fnRimuoviBonusMensilitaNonCalcolati(ctx, calcolate);
}

}  // namespace kal::payslip
