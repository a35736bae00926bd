#include "payslip_engine/imposta/mensilita_aggiuntive.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/festivita_contratto.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/tabella_cassa_edile_valida.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/contributi/bonus_part_time_mensilita.hpp"
#include "payslip_engine/ferie/ferie_non_godute.hpp"
#include "payslip_engine/ferie/maturazione_ferie_busta.hpp"
#include "payslip_engine/imposta/causali_automatiche_mese.hpp"
#include "payslip_engine/imposta/detrazioni_ratei.hpp"
#include "payslip_engine/mensilita_tfr/accantonamenti_ferie_permessi.hpp"
#include "payslip_engine/mensilita_tfr/mensilita_aggiuntive.hpp"
#include "payslip_engine/mensilita_tfr/quote_tfr_mensilita.hpp"
#include "payslip_engine/mensilita_tfr/ratei_mensilita.hpp"
#include "payslip_engine/mensilita_tfr/recupero_ratei.hpp"
#include "payslip_engine/mensilita_tfr/valorizza_mensilita.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace bu = pds::buste;

namespace {

namespace dt = pds::ditte;
namespace di = pds::dip;

char byteDi(const char* r, const pds::Campo& c) {
    return pds::lettera(r, c);
}

bool socioModoUno(const char* a) {
    return byteDi(a, di::DIP_TIPO_DIPENDENTE) == 'D' &&
           byteDi(a, di::DIP_TIPO_COLLABORATORE) == '1';
}

bool socioNonModoDue(const char* a) {
    return byteDi(a, di::DIP_TIPO_DIPENDENTE) == 'D' &&
           byteDi(a, di::DIP_TIPO_COLLABORATORE) != '2';
}

struct Mensilita {
    const pds::Campo* paga;        // company pays it ('S')
    const pds::Campo* genere;      // company payslip kind ('B' or 'A')
    const pds::Campo* mese;        // company month of payment
    const pds::Campo* dipendente;  // employee switch
    const pds::Campo* modo;        // employee accrual mode, or null
    char lettera;
};

const Mensilita MENSILITA[4] = {
    {&dt::DT_TREDICESIMA, &dt::DT_TREDICESIMA_IN_BUSTA, &dt::DT_FINE_MATURAZIONE_13,
     &di::DIP_TREDICESIMA, &di::DIP_TREDICESIMA_2, 'T'},
    {&dt::DT_QUATTORDICESIMA, &dt::DT_QUATTORDICESIMA_IN_BUSTA, &dt::DT_FINE_MATURAZIONE_14,
     &di::DIP_QUATTORDICESIMA, &di::DIP_QUATTORDICESIMA_2, 'Q'},
    {&dt::DT_QUINDICESIMA, &dt::DT_QUINDICESIMA_IN_BUSTA, &dt::DT_FINE_MATURAZIONE_15,
     &di::DIP_QUINDICESIMA, nullptr, 'D'},
    {&dt::DT_SEDICESIMA, &dt::DT_SEDICESIMA_IN_BUSTA, &dt::DT_FINE_MATURAZIONE_16,
     &di::DIP_SEDICESIMA, nullptr, 'S'},
};

bool marcata(const CalcoloBustaContext* ctx, int k) {
    return ctx->mensilita.bustaAggiuntiva[k] == MENSILITA[k].lettera;
}

// The valuation of pay k (0 the 13th ... 3 the 16th).
int valorizza(CalcoloBustaContext* ctx, int k) {
    switch (k) {
        case 0:
            return fnCausaleTredicesima(ctx);
        case 1:
            return fnCausaleQuattordicesima(ctx);
        case 2:
            return sbCausaliQuindicesimaSedicesima(ctx, "QUIND", 5);
        default:
            return sbCausaliQuindicesimaSedicesima(ctx, "SEDIC", 5);
    }
}

bool leggiContrattoDipendente(CalcoloBustaContext* ctx) {
    const char* a = ctx->anagraficaDipendente;
    char* r = ctx->recordLavoro;
    std::memset(r, 0, DIMENSIONE_RECORD);
    const int contratto = pds::intero(a, di::DIP_CONTRATTO);
    pds::setLettera(r, pds::tabco::TC_TIPO, '1');
    pds::setIntero(r, pds::tabco::TC_CONTRATTO_NUMERO, contratto);
    pds::setLettera(r, pds::tabco::TC_LIVELLO, byteDi(a, di::DIP_LIVELLO));
    return labor::svc4::LeggiArchivioLire_Euro(contratto, 0, '1', "/usr/pag/base/tabco", r, 1) == 1;
}

}  // namespace

int sbCalcolaMensilitaAggiuntiveBusta(CalcoloBustaContext* ctx, char* altriDati, int modo) {
    char* busta = ctx->recordBusta;
    const char* a = ctx->anagraficaDipendente;
    const char* d = ctx->recordDitta;
    if ((byteDi(busta, bu::BU_STATO_RAPPORTO) == '5' && fnIsBustaSecondaria(busta) == 0) ||
        fnOpzioneDittaDataDipendenteMese(ctx) != 0 || byteDi(a, di::DIP_LAVORO_DOMICILIO) == 'S')
        return 0;
    if (!leggiContrattoDipendente(ctx)) return 1;
    const bool cassaEdile =
        fnTabellaCassaEdileValida(pds::intero(busta, bu::BU_CODICE_CASSA_EDILE)) == 1;
    if (!cassaEdile && sbMaturazioneMensilitaAggiuntive(ctx, altriDati) != 0)
        return MENSILITA_NON_DISPONIBILE;

    const char genere = byteDi(busta, bu::BU_GENERE);
    const bool cessazione = byteDi(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    const int mese = pds::intero(busta, bu::BU_MESE);
    const bool bloccoHost = ctx->interruttore != 0;
    bool decisa[4] = {false, false, false, false};
    int esito = 0;
    if (genere == 'B') {
        if (cessazione) {
            ctx->mensilitaAggiuntive.marcatoriCessazione[0] = 1;
            ctx->mensilitaAggiuntive.marcatoriCessazione[1] = 0;
            if (!cassaEdile && !bloccoHost) {
                decisa[0] = byteDi(d, dt::DT_TREDICESIMA) == 'S' && !marcata(ctx, 0);
                for (int k = 1; k < 4; ++k) {
                    const Mensilita& m = MENSILITA[k];
                    const bool modoUno = m.modo == nullptr || byteDi(a, *m.modo) != '2';
                    decisa[k] = byteDi(d, *m.paga) == 'S' &&
                                (!marcata(ctx, k) || (byteDi(a, *m.dipendente) == 'S' && modoUno &&
                                                      mese == pds::intero(d, *m.mese) + 1)) &&
                                (k == 1 || !socioNonModoDue(a));
                }
            }
        } else {
            fnInserisciCausaliAutomaticheMese(ctx, altriDati, 0);
            if (!cassaEdile) {
                for (int k = 0; k < 4; ++k) {
                    const Mensilita& m = MENSILITA[k];
                    bool s = byteDi(d, *m.paga) == 'S' && byteDi(d, *m.genere) == genere &&
                             pds::intero(d, *m.mese) == mese && !bloccoHost;
                    if (k == 0)
                        s = s && ctx->conguaglioCollegato.aggiuntivaTredicesima != 'T';
                    else
                        s = s && !marcata(ctx, k);
                    if (k >= 2) s = s && !socioNonModoDue(a);
                    if (byteDi(a, *m.dipendente) == 'N' ||
                        (m.modo != nullptr && byteDi(a, *m.modo) == '2'))
                        s = false;
                    decisa[k] = s;
                }
            }
        }
        for (int k = 0; k < 4; ++k) {
            if (!decisa[k]) continue;
            esito = valorizza(ctx, k);
            if (esito == 0) sbRimuoviAnticipoMensilita(ctx, 13 + k);
        }
        if (modo == 0) {
            sbCausaliDetrazioneRatei(ctx, altriDati);
            sbCausaliRateiAnticipati(ctx);
            sbRecuperoRateiBusteAggiuntive(ctx, altriDati, 1, 1);
            fnRateiMensilitaAggiuntiveInBusta(ctx, d, a, ctx->datiSupplementariDipendente, busta,
                                              ctx->datiNuovoConguaglio);
            sbQuoteTFRMensilitaAggiuntive(ctx, busta, a, ctx->datiSupplementariDipendente);
        }
        if (esito == 1) return 1;
    }
    if (genere == 'B' && cessazione) {
        if (modo != 0) {
            sbCausaliFestivitaDaContratto(ctx);
            // The ledger pays the balance it holds at the month: the month's own accrual (a
            // month worked to its 15th day) is booked in it first, or the leaver loses it.
            if (fnNuovaGestioneFeriePermessi(pds::intero(busta, bu::BU_ANNO)) == 1)
                sbMaturazioneFeriePermessi(ctx, altriDati);
            sbPagamentoFeriePermessiNonGoduti(ctx, altriDati, 1);
            if (socioModoUno(a) && ctx->datiBusta.tipoBusta == 'B')
                sbLiquidaAccantonamentiFeriePermessi(ctx);
        }
        if (!cassaEdile) sbInserisciCausaleRECTRE(ctx);
        return 0;
    }
    const char genereAperta = ctx->datiBusta.tipoBusta;
    if (genereAperta == 'A' && modo != 2) {
        // With an active Cassa Edile table the additional payslip values nothing here.
        if (cassaEdile) return 0;
        int r = 0;
        switch (ctx->datiBusta.letteraOpzione) {
            case 'T':
                if (byteDi(a, di::DIP_TREDICESIMA_2) != '1') break;
                r = fnCausaleTredicesima(ctx);
                sbInserisciCausaleRECTRE(ctx);
                if (r == 0) sbRimuoviAnticipoMensilita(ctx, 13);
                break;
            case 'Q':
                if (byteDi(a, di::DIP_QUATTORDICESIMA_2) != '1') break;
                r = fnCausaleQuattordicesima(ctx);
                if (r == 0) sbRimuoviAnticipoMensilita(ctx, 14);
                break;
            case 'D':
            case 'S': {
                const bool quindicesima = ctx->datiBusta.letteraOpzione == 'D';
                r = sbCausaliQuindicesimaSedicesima(ctx, quindicesima ? "QUIND" : "SEDIC", 5);
                if (r == 0) sbRimuoviAnticipoMensilita(ctx, quindicesima ? 15 : 16);
                break;
            }
            default:
                break;
        }
        return r;
    }
    if (genereAperta == 'B' && !cessazione && modo != 0) sbCausaliFestivitaDaContratto(ctx);
    if (socioModoUno(a)) {
        if (genereAperta != 'B') return 0;
        if (modo != 0) sbLiquidaAccantonamentiFeriePermessi(ctx);
    }
    if (genereAperta == 'B' && !cassaEdile && decisa[0] &&
        byteDi(a, di::DIP_TREDICESIMA_2) == '1' && !cessazione)
        sbInserisciCausaleRECTRE(ctx);
    return 0;
}

}  // namespace kal::payslip
