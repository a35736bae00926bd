#include "collab_payslip/imposta/netto_sub.hpp"
#include "collab_payslip/imposta/rate_assistenza_fiscale_sub.hpp"

#include <fmt/format.h>

#include <string_view>
#include <vector>

#include "collab_payslip/causali/formule_sub.hpp"
#include "collab_payslip/causali/voci_sospese_sub.hpp"
#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/imposta/conguaglio_sub.hpp"
#include "collab_payslip/imposta/prestiti_sub.hpp"
#include "collab_payslip/imposta/recupero_netto_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace sa = pds::sub_abuste;
namespace sc = pds::sub_dati_conguaglio;
namespace sdi = pds::sub_ditte;
namespace rcb = pds::riga_causale_busta;

constexpr const char* ARCHIVIO_CAUSALI = "/usr/sub/base/causa";

// The fixed rate between the lira and the euro.
const Dec CAMBIO_LIRE_EURO = Dec::daScalato(193627000);

Dec val(const char* r, const pds::Campo& c) {
    return pds::dec(r, c);
}

Dec arrotondato(Dec v, int opzione) { return fnArrotondatoSub(v, opzione); }

Dec ritenute(const CalcoloBustaSubContext* ctx, const char* altriDati) {
    const char* b = ctx->busta;
    return val(b, sb::SB_RITENUTE_INPS) + val(altriDati, sa::SA_RITENUTE_ALTRI_ENTI) +
           val(b, sb::SB_RITENUTE_INAIL) + val(b, sb::SB_IRPEF_NETTA) +
           val(b, sb::SB_IMPOSTA_ALIQUOTA_PROPRIA) + val(b, sb::SB_IMPOSTA_TASSAZIONE_SEPARATA);
}

// The pay items' effect on the net: the items valued on the gross, and the items outside the
// gross ('1') added to the net; a formula row valued on the gross takes its unit amount from its
// formula.
void vociNelNetto(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    const bool conguaglio = pds::lettera(b, sb::SB_CONGUAGLIO) == 'C';
    const bool acconto = conguaglio && pds::data(b, sb::SB_DATA_CESSAZIONE) != 0 &&
                         core::dataDaNumero(pds::data(b, sb::SB_DATA_CESSAZIONE)).mese != 12;
    constexpr std::string_view esclusiConguaglio[] = {"IRPSOS", "COMSOS", "RIMDTL", "BONIRP",
                                                      "BIRPAP", "CUNIRP", "DETRAP", "CUNRAP",
                                                      "CUNIAP", "DETRES", "CUNRAT", "REGSOS"};
    for (int n = 0; n < NUMERO_RIGHE && codiceRiga(ctx, n) > 0; ++n) {
        char* r = ctx->righe[n];
        const bool voce = pds::lettera(r, rcb::RCB_TIPO) == 'C';
        if (!(voce && pds::lettera(r, rcb::RCB_CATEGORIA) == '1')) {
            if (personalizzazioneE(r, "INDFIN") || personalizzazioneE(r, "INDFIA")) {
                pds::setDec(b, sb::SB_NETTO,
                            val(b, sb::SB_NETTO) - pds::dec(b, sb::SB_IMPORTI_600, 5));
            } else if (voce && pds::lettera(r, rcb::RCB_TIPO_VALORIZZAZIONE) == '1') {
                if (pds::lettera(r, rcb::RCB_TIPO_CALCOLO) == 'P') {
                    sbValorizzaFormulaRigaSub(ctx, n);
                    sbImportoRigaFormulaSub(r);
                    Dec importo = val(r, rcb::RCB_IMPORTO);
                    if (pds::lettera(r, rcb::RCB_SEGNO) == '-') importo = -importo;
                    pds::setDec(r, rcb::RCB_IMPORTO, arrotondato(importo, 0));
                    continue;
                }
                const Dec p = val(r, rcb::RCB_PERCENTUALE);
                if (pds::lettera(r, rcb::RCB_TIPO_CALCOLO) == 'S' && !p.zero()) {
                    Dec importo = Dec::dividi(val(b, sb::SB_TOTALE_LORDO) * p, Dec::daIntero(100));
                    if (pds::lettera(r, rcb::RCB_SEGNO) == '-') importo = -importo;
                    pds::setDec(r, rcb::RCB_IMPORTO, arrotondato(importo, 0));
                }
            }
            continue;
        }
        bool escluso = personalizzazioneE(r, "RESIMP");
        if (conguaglio) {
            escluso = escluso || personalizzazioneInizia(r, "UDATT");
            for (std::string_view c : esclusiConguaglio)
                escluso = escluso || personalizzazioneE(r, c);
        }
        if (acconto &&
            (personalizzazioneE(r, "COMACC") ||
             (personalizzazioneE(r, "ACCSOS") && pds::lettera(r, rcb::RCB_SEGNO) == '+')))
            escluso = true;
        if (escluso) continue;
        if (personalizzazioneInizia(r, "RECOM")) {
            ctx->importoRecuperoBusta += importoRiga(r);
            continue;
        }
        pds::setDec(b, sb::SB_NETTO, val(b, sb::SB_NETTO) + importoRiga(r));
    }
}

}  // namespace

// The pay items' contribution bases: the items the definitions put on the second base ('A'),
// less the parts their codes leave out, and the rest of the contribution taxable on the first.
void sbImponibiliCausaliSub(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    if (val(b, sb::SB_TOTALE_LORDO).segno() <= 0 || pds::lettera(b, sb::SB_GENERE) != 'B') return;
    Dec seconda;
    bool codice2 = false, codice3 = false, codice4 = false, codice8 = false;
    for (int n = 0; n < NUMERO_RIGHE && codiceRiga(ctx, n) > 0; ++n) {
        const char* r = ctx->righe[n];
        const char c = assoggettamentoPrevidenziale(r);
        if (pds::lettera(r, rcb::RCB_TIPO) != 'C' || c == '0' || c == '7' ||
            pds::lettera(r, rcb::RCB_PARTE_RIPARTO) != 'A')
            continue;
        seconda += importoRiga(r);
        codice2 = codice2 || c == '2';
        codice3 = codice3 || c == '3';
        codice4 = codice4 || c == '4';
        codice8 = codice8 || c == '8';
    }
    if (codice2) seconda -= val(b, sb::SB_IMPORTO_AGGIUNTO_IMPONIBILE);
    if (codice3) seconda -= val(b, sb::SB_LIMITE_QUOTE_CAUSALI);
    if (codice4) seconda -= val(b, sb::SB_ESENTE_PERCENTUALE_PREVIDENZIALE);
    if (codice8) seconda -= val(b, sb::SB_ESENTE_LIMITE_PREVIDENZIALE);
    Dec prima;
    const Dec s = val(b, sb::SB_IMPONIBILE_ARROTONDATO) - seconda;
    if (s.segno() < 0)
        seconda = val(b, sb::SB_IMPONIBILE_INPS);
    else
        prima = s;
    pds::setDec(b, sb::SB_BASE_CAUSALI, arrotondato(prima, 12), 0);
    pds::setDec(b, sb::SB_BASE_CAUSALI, arrotondato(seconda, 12), 1);
}

int sbNettoValutaSub(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    if (valoriModuloSub().flagValuta != 0) {
        pds::setDec(b, sb::SB_NETTO_EURO, val(b, sb::SB_NETTO));
        pds::setDec(b, sb::SB_NETTO, (val(b, sb::SB_NETTO_EURO) * CAMBIO_LIRE_EURO).arrotondato(0));
    } else {
        pds::setDec(b, sb::SB_NETTO_EURO,
                    Dec::dividi(val(b, sb::SB_NETTO), CAMBIO_LIRE_EURO).arrotondato(2));
    }
    return 0;
}

void sbArrotondaNettoSub(CalcoloBustaSubContext* ctx, int modo) {
    char* b = ctx->busta;
    pds::setDec(b, sb::SB_DIFFERENZA_ARROTONDAMENTO, Dec{});
    pds::setDec(b, sb::SB_RIPORTO_PRECEDENTE, Dec{});
    pds::setDec(b, sb::SB_ARROTONDAMENTO_OPPOSTO, Dec{});
    const bool differito = pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) == 'S';
    const bool conguaglio = differito || pds::lettera(b, sb::SB_CONGUAGLIO_RICHIESTO) == 'S';
    if (val(b, sb::SB_NETTO).segno() >= 0 || !ctx->importoDaRecuperare.zero()) {
        pds::setDec(b, sb::SB_RIPORTO_PRECEDENTE, ctx->importoRiportato);
        pds::setDec(b, sb::SB_NETTO, val(b, sb::SB_NETTO) - ctx->importoRiportato);
        Dec r = val(b, sb::SB_NETTO);
        if (!differito) {
            const int opzioni[] = {2, 3, 1, 4};
            r = arrotondato(r, opzioni[modo - 1]);
            const Dec netto =
                val(b, sb::SB_NETTO).arrotondato(valoriModuloSub().flagValuta != 0 ? 2 : 0);
            pds::setDec(b, sb::SB_DIFFERENZA_ARROTONDAMENTO, r - netto);
            pds::setDec(b, sb::SB_NETTO, r);
        }
        if (val(b, sb::SB_NETTO).segno() < 0) {
            if (ctx->importoDaRecuperare.zero()) {
                pds::setDec(b, sb::SB_DA_RIPORTARE, -val(b, sb::SB_NETTO));
                pds::setDec(b, sb::SB_NETTO, Dec{});
                if (ctx->statoA == 1)
                    pds::setDec(b, sb::SB_RECUPERATO,
                                val(b, sb::SB_RECUPERATO) - val(b, sb::SB_DA_RIPORTARE));
                if (conguaglio)
                    pds::setDec(b, sb::SB_DA_RIPORTARE,
                                val(b, sb::SB_DA_RIPORTARE) + ctx->conguaglioIncapiente);
            }
            pds::setDec(b, sb::SB_NETTO_EURO, Dec{});
        } else {
            sbNettoValutaSub(ctx);
        }
        if (!val(b, sb::SB_DIFFERENZA_ARROTONDAMENTO).zero())
            pds::setDec(b, sb::SB_ARROTONDAMENTO_OPPOSTO,
                        -val(b, sb::SB_DIFFERENZA_ARROTONDAMENTO));
        return;
    }
    pds::setDec(b, sb::SB_DA_RIPORTARE,
                -val(b, sb::SB_NETTO) + val(b, sb::SB_SALDO_ADDIZIONALE_REGIONALE) +
                    val(b, sb::SB_SALDO_ADDIZIONALE_COMUNALE));
    pds::setDec(b, sb::SB_NETTO, Dec{});
    pds::setDec(b, sb::SB_NETTO_EURO, Dec{});
    if (ctx->statoA == 1)
        pds::setDec(b, sb::SB_RECUPERATO, val(b, sb::SB_RECUPERATO) - val(b, sb::SB_DA_RIPORTARE));
    if (conguaglio)
        pds::setDec(b, sb::SB_DA_RIPORTARE,
                    val(b, sb::SB_DA_RIPORTARE) + ctx->conguaglioIncapiente);
}

int sbTotaliCausaliSospeseSub(CalcoloBustaSubContext* ctx) {
    const char* a = ctx->anagrafica;
    const bool imposte = pds::lettera(a, sd::SD_IRPEF_SOSPESA) == 'S';
    const bool inps = pds::lettera(a, sd::SD_SOSPENSIONE_DA_POSIZIONE) == 'S';
    const bool altre = pds::lettera(a, sd::SD_ALTRE_RITENUTE_SOSPESE) == 'S';
    if (!imposte && !inps && !altre) return 0;
    // The surtax instalments of the table; new items go after its last row.
    Dec regionale, comunale;
    int riga = 0;
    for (; riga < NUMERO_RIGHE && codiceRiga(ctx, riga) > 0; ++riga) {
        const char* r = ctx->righe[riga];
        if (personalizzazioneInizia(r, "REGIO"))
            regionale += val(r, rcb::RCB_IMPORTO_UNITARIO);
        else if (personalizzazioneInizia(r, "COMUN"))
            comunale += val(r, rcb::RCB_IMPORTO_UNITARIO);
    }
    {
        isam::ArchivioAperto causali(ARCHIVIO_CAUSALI, 'r', 'm');
        if (!causali) {
            // Without the items the net would keep what the suspension leaves to the collaborator.
            sbRifiutaCalcoloSub(ctx, fmt::format("Errore <{}> in apertura archivio: {}",
                                                 causali.errore(), ARCHIVIO_CAUSALI));
            return -causali.errore();
        }
    }
    const char* b = ctx->busta;
    const char* d = ctx->altriDati;
    const auto positivo = [](Dec v) { return v.segno() > 0 ? v : Dec{}; };
    if (imposte) {
        Dec irpef = val(b, sb::SB_IRPEF_NETTA);
        if (pds::lettera(b, sb::SB_CONGUAGLIO) != 'C') irpef += val(b, sb::SB_IMPOSTA_ALIQUOTA_PROPRIA);
        fnInserisciCausaleSospesaSub(ctx, "IRPSOS", irpef, riga, sd::SD_SOSPESE_IMPOSTE_ALTERNATIVE);
        fnInserisciCausaleSospesaSub(
            ctx, "REGSOS",
            regionale + positivo(val(b, sb::SB_SALDO_REGIONALE_TRATTENUTO)) +
                positivo(val(d, sa::SA_DIFFERITO_REGIONALE_RESIDUA)),
            riga, sd::SD_SOSPESE_IMPOSTE_ALTERNATIVE);
        fnInserisciCausaleSospesaSub(
            ctx, "COMSOS",
            comunale + positivo(val(b, sb::SB_SALDO_COMUNALE_TRATTENUTO)) +
                positivo(val(d, sa::SA_DIFFERITO_COMUNALE_RESIDUA)),
            riga, sd::SD_SOSPESE_IMPOSTE_ALTERNATIVE);
    }
    if (inps)
        fnInserisciCausaleSospesaSub(ctx, "INPSOS", val(b, sb::SB_RITENUTE_INPS), riga,
                                     sd::SD_SOSPESE_CONTRIBUTI_ALTERNATIVE);
    if (altre)
        fnInserisciCausaleSospesaSub(
            ctx, "ALTSOS",
            arrotondato(pds::dec(d, sa::SA_PRIMO_IMPORTO_FASCIA, sa::PARTE_ENPALS_IVS) +
                            pds::dec(d, sa::SA_PRIMO_IMPORTO_FASCIA, sa::PARTE_ENPALS_AGGIUNTIVO) -
                            val(d, sa::SA_AGEVOLAZIONE_COLLABORATORE),
                        0),
            riga, sd::SD_SOSPESE_CONTRIBUTI_ALTERNATIVE);
    return 0;
}

void sbCalcolaCausaliRitenuteAddizionaliSub(CalcoloBustaSubContext* ctx, char* altriDati) {
    char* b = ctx->busta;
    pds::setLettera(b, sb::SB_NETTO_DA_CAUSALI, 'N');
    const Dec lordo = val(b, sb::SB_TOTALE_LORDO);
    sbImponibiliCausaliSub(ctx);
    pds::setDec(b, sb::SB_IRPEF_NETTA, val(b, sb::SB_IRPEF_NETTA) - val(b, sb::SB_RIDUZIONE_USATA));
    if (val(b, sb::SB_IRPEF_NETTA).segno() < 0) pds::setDec(b, sb::SB_IRPEF_NETTA, Dec{});
    Dec netto = (lordo.segno() > 0 ? lordo : Dec{}) - ritenute(ctx, altriDati);
    pds::setDec(b, sb::SB_NETTO, netto);
    sbTotaliCausaliSospeseSub(ctx);
    ctx->importoRecuperoBusta = Dec{};
    vociNelNetto(ctx);
    // A net made only of pay items bears the withholdings once more.
    if (lordo.segno() <= 0 && val(b, sb::SB_NETTO).segno() > 0) {
        pds::setLettera(b, sb::SB_NETTO_DA_CAUSALI, 'S');
        pds::setDec(b, sb::SB_NETTO, val(b, sb::SB_NETTO) - ritenute(ctx, altriDati));
    }
    pds::setDec(ctx->datiConguaglio, sc::SC_NETTO, val(b, sb::SB_NETTO));
    pds::setDec(ctx->datiConguaglio, sc::SC_IRPEF_NETTA, val(b, sb::SB_IRPEF_NETTA));
    const char genere = pds::lettera(b, sb::SB_GENERE);
    const bool conguaglio = pds::lettera(b, sb::SB_CONGUAGLIO) == 'C';
    if ((genere == 'B' && conguaglio) ||
        (pds::intero(b, sb::SB_MESE) == 12 && genere == 'A' && conguaglio) ||
        ctx->codiceElaborazione == 1) {
        const bool giaFatto = pds::lettera(b, sb::SB_108) == 'S';
        if (pds::lettera(b, sb::SB_CONGUAGLIO_RICHIESTO) == 'S') {
            if (!giaFatto) ctx->flagRicalcoloA = 1;
            ctx->flagRicalcoloB = 0;
        }
        if (pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) == 'S') {
            ctx->flagRicalcoloA = 0;
            ctx->flagRicalcoloB = 1;
        }
        if (pds::lettera(ctx->anagrafica, sd::SD_SENZA_IMPOSTA) != 'S') {
            // The year-end adjustment settles the payslip's tax and net pay.
            if (giaFatto) {
                pds::setLettera(b, sb::SB_CONGUAGLIO, ' ');
                return;
            }
            if (fnConguaglioFiscaleSub(ctx, altriDati) != 0 && ctx->motivoRifiuto[0] == '\0')
                sbRifiutaCalcoloSub(ctx,
                                    "La scheda numerica o gli altri dati del collaboratore per il "
                                    "conguaglio fiscale non sono leggibili");
            return;
        }
    }
    sbRateizzaAssistenzaFiscale730Sub(ctx);
    if (!ctx->importoDaRecuperare.zero() || !ctx->importoRecuperoBusta.zero())
        sbRecuperoNettoSub(ctx);
    sbTrattenutaPrestitiSub(ctx);
    if (!val(b, sb::SB_NETTO).zero()) {
        if (pds::lettera(ctx->ditta, sdi::DS_ARROTONDA_NETTO) == 'S') {
            const char m = pds::lettera(ctx->ditta, sdi::DS_MODO_ARROTONDAMENTO);
            sbArrotondaNettoSub(ctx, m == '1' ? 1 : m == '2' ? 2 : m == '3' ? 3 : 4);
            return;
        }
        if (val(b, sb::SB_NETTO).segno() >= 0) {
            sbNettoValutaSub(ctx);
            return;
        }
        pds::setDec(b, sb::SB_DA_RIPORTARE, arrotondato(-val(b, sb::SB_NETTO), 0));
        pds::setDec(b, sb::SB_NETTO, Dec{});
        if (ctx->statoA == 1)
            pds::setDec(b, sb::SB_RECUPERATO,
                        val(b, sb::SB_RECUPERATO) - val(b, sb::SB_DA_RIPORTARE));
        if (pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) == 'S' ||
            pds::lettera(b, sb::SB_CONGUAGLIO_RICHIESTO) == 'S')
            pds::setDec(b, sb::SB_DA_RIPORTARE,
                        val(b, sb::SB_DA_RIPORTARE) + ctx->conguaglioIncapiente);
    }
    if (val(b, sb::SB_NETTO).zero()) {
        pds::setDec(b, sb::SB_ARROTONDAMENTO_OPPOSTO, Dec{});
        pds::setDec(b, sb::SB_RIPORTO_PRECEDENTE, ctx->importoRiportato);
        pds::setDec(b, sb::SB_DIFFERENZA_ARROTONDAMENTO, ctx->importoRiportato);
        if (!ctx->importoRiportato.zero())
            pds::setDec(b, sb::SB_ARROTONDAMENTO_OPPOSTO, -ctx->importoRiportato);
    }
    pds::setDec(b, sb::SB_NETTO_EURO, Dec{});
}

}  // namespace kal::collab
