#include "payslip_engine/causali/imponibili_causale.hpp"

#include <cstdlib>
#include <cstring>
#include <string>

#include "payslip_engine/causali/righe_automatiche.hpp"
#include "payslip_engine/causali/tredicesima_riga.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/arrotondamento_totali_busta.hpp"
#include "payslip_engine/contesto/sgravio_applicabile.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/regole_comuni/altre_indennita_tfr.hpp"
#include "payslip_engine/regole_comuni/tredicesima_riga.hpp"
#include "payslip_engine/testata/contratto_azienda.hpp"
#include "payslip_engine/testata/esenzione_fondo_pensione.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace sb = pds::sbuste;

constexpr const char* ARCHIVIO_TABE = "/usr/pag/base/tabe";
constexpr int CAMPO_LOG_TFR = 0;
constexpr int CAMPO_LOG_IRPEF = 1;
constexpr int CAMPO_LOG_CASSA_EDILE = 2;
constexpr int CAMPO_LOG_ACCANTONAMENTO_CE = 3;
constexpr int CAMPO_LOG_GRATIFICA_CE = 4;
constexpr int CAMPO_LOG_INPS = 10;
constexpr int CAMPO_LOG_LORDO = 14;
constexpr int CAMPO_LOG_GRATIFICA_FERIE_CE = 17;
constexpr int CAMPO_LOG_ACCANTONAMENTI_CE = 18;

LogCalcoliArg campoLog(const pds::Campo& c) { return {c.offset, 0, calclog::ARG_NUMERO}; }
LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

bool preavvisoTfr(const char* r) { return unaDelle(r, {"PREAV", "PREESO", "RITTFR"}); }

// Adds a value to a payslip field through the calculation log: the payslip field is the operand
// and the result, the value is described by the text.
void aggiungiLog(CalcoloBustaContext* ctx, int campo, const char* marcatore, const pds::Campo& f,
                 Dec valore, const char* descrizione) {
    char v[7];
    scrivi(v, valore);
    piu_dec_log(ctx, campo, marcatore, ctx->recordBusta, campoLog(f), v, testoLog(descrizione),
                ctx->recordBusta, campoLog(f));
}
void sottraiLog(CalcoloBustaContext* ctx, int campo, const char* marcatore, const pds::Campo& f,
                Dec valore, const char* descrizione) {
    char v[7];
    scrivi(v, valore);
    meno_dec_log(ctx, campo, marcatore, ctx->recordBusta, campoLog(f), v, testoLog(descrizione),
                 ctx->recordBusta, campoLog(f));
}

// An addition to the income-tax base, which the taxed total of the context follows.
void aggiungiImponibileIrpef(CalcoloBustaContext* ctx, const char* marcatore, Dec valore,
                             const char* descrizione) {
    aggiungiLog(ctx, CAMPO_LOG_IRPEF, marcatore, bu::BU_IMPONIBILE_IRPEF, valore, descrizione);
    aggiungi(ctx->valutazione.totaleTassato, valore);
}

bool premioDetassato(const CalcoloBustaContext* ctx, const char* r) {
    return fnCausalePremioDetassato(ctx->recordBusta, nullptr,
                                    pds::posto(r, rcb::RCB_PERSONALIZZAZIONE)) != 0;
}

// The relief base takes the row's amount when the employee's relief applies and the row's relief
// flag is '1'.
bool sgravio(const CalcoloBustaContext* ctx, const char* r) {
    return lettera(r, rcb::RCB_BYTE_218) == '1' &&
           fnSgravioApplicabile(ctx->recordDitta, ctx->anagraficaDipendente, ctx->recordBusta,
                                nullptr) != 0;
}

// The employee's contribution rate net of its reduction.
Dec aliquotaRitenuta(const CalcoloBustaContext* ctx) {
    return leggi(ctx->valutazione.aliquotaContributiva) -
           leggi(ctx->valutazione.riduzioneAliquotaContributiva);
}

// The part of an amount limited per unit (tax code '9', contribution code '8'): the taxed part,
// with the exempt part added to the field `esente`.
Dec parteLimitata(CalcoloBustaContext* ctx, const char* r, char tipoLimite, Dec limite,
                  const pds::Campo& esente, int campo, const char* testoLimite) {
    const Dec a = importo(r);
    const Dec q = quantita(r);
    const bool unitaria = unita(r) == 'G' || unita(r) == 'H';
    char* busta = ctx->recordBusta;
    const LogCalcoliBinding binding = fnLogCalcoliContesto(ctx);
    if (tipoLimite == 'E') {
        if (unitaria && !q.zero()) {
            calclog::begin_trans_log(binding, campo);
            char l[7], qq[7], lq[7];
            scrivi(l, limite);
            scrivi(qq, q);
            mul_buf_log(ctx, campo, "&", l, testoLog(testoLimite), qq, testoLog("Ore/Giorni"), lq,
                        testoLog(""));
            const Dec totale = leggi(lq);
            if (a >= totale) {
                calclog::commit_trans_log(binding, campo);
                aggiungi(busta, esente, totale);
                return a - totale;
            }
            calclog::rollback_trans_log(binding, campo);
            return Dec{};
        }
        if (a - limite > Dec{}) {
            aggiungi(busta, esente, limite);
            return a - limite;
        }
        return Dec{};
    }
    if (tipoLimite == 'L') {
        if (unita(r) == 'M') {
            aggiungi(busta, esente, limite);
            return limite;
        }
        const Dec tassata = limite * q;
        aggiungi(busta, esente, a - tassata);
        return tassata;
    }
    return Dec{};
}

}  // namespace

int fnCausalePremioDetassato(const char* busta, const char* /*nonUsato*/,
                             const char* personalizzazione) {
    if (busta == nullptr || personalizzazione == nullptr) return 0;
    if (pds::lettera(busta, bu::BU_PREMIO_DETASSATO_1818) != 'S' ||
        pds::lettera(busta, bu::BU_PREMIO_DETASSATO_1617) != 'S')
        return 0;
    return std::memcmp(personalizzazione, "PRESOS", 6) == 0 ||
                   std::memcmp(personalizzazione, "MAGDET", 6) == 0
               ? 1
               : 0;
}

void fnQuotaImponibileCausale(CalcoloBustaContext* ctx, int n, int selettore) {
    const char* r = riga(ctx, n);
    char* busta = ctx->recordBusta;
    const Dec q = quantita(r);
    const Dec a = importo(r);
    const std::string descrizione = descrizioneRiga(r);
    const std::string quota = "Quota " + descrizione + " imponibile";
    ValutazioneCausali& v = ctx->valutazione;
    switch (selettore) {
        case 0: {
            const Dec limite = dec(r, rcb::RCB_LIMITE_FISCALE) * q;
            aggiungi(busta, bu::BU_TOTALE_FISCALE_3, a);
            if (a <= limite) {
                aggiungi(busta, bu::BU_ESENTE_FISCALE, a);
                return;
            }
            aggiungi(busta, bu::BU_ESENTE_FISCALE, limite);
            const Dec eccedenza = a - limite;
            aggiungiImponibileIrpef(ctx, "", eccedenza, quota.c_str());
            if (lettera(r, rcb::RCB_CODICE_PREVIDENZIALE) == '0')
                aggiungi(busta, bu::BU_IMPONIBILE_SENZA_CONTRIBUTI, eccedenza);
            return;
        }
        case 1: {
            const Dec eccedenza = a - dec(r, rcb::RCB_LIMITE_PREVIDENZIALE) * q;
            const Dec aliquota = aliquotaRitenuta(ctx);
            char importoRiga[7], meta[7], due[7];
            scrivi(importoRiga, a);
            scrivi(due, Dec::daIntero(2));
            div_buf_log(ctx, CAMPO_LOG_INPS, "&", importoRiga, testoLog(descrizione.c_str()), due,
                        testoLog(""), meta, testoLog(descrizione.c_str()));
            ArrotondLire_Euro_log(ctx, CAMPO_LOG_INPS, "&", meta, testoLog(descrizione.c_str()), 1,
                                  valoriModulo().flagValuta != 0 ? 1 : 0);
            const Dec h = leggi(meta);
            const Dec contributo = perc(h, aliquota);
            aggiungi(v.contributiQuote, contributo);
            aggiungi(busta, bu::BU_CONTRIBUTI_QUOTE, contributo);
            aggiungiLog(ctx, CAMPO_LOG_INPS, "@", bu::BU_IMPONIBILE_PREVIDENZIALE, h,
                        descrizione.c_str());
            if (premioDetassato(ctx, r)) aggiungi(v.totalePremiDetassati, h);
            aggiungi(busta, bu::BU_IMPONIBILE_RIDOTTO, h);
            if (eccedenza > Dec{}) aggiungi(busta, bu::BU_IMPONIBILE_1202, eccedenza);
            if (sgravio(ctx, r)) aggiungi(busta, bu::BU_BASE_SGRAVIO, h);
            if (eccedenza > Dec{}) {
                const Dec contributo2 = perc(eccedenza, aliquota);
                aggiungi(busta, bu::BU_CONTRIBUTI_QUOTE, contributo2);
                setDec(busta, bu::BU_ECCEDENZA_QUOTA,
                       eccedenza - leggi(v.contributiQuote) - contributo2);
            }
            return;
        }
        case 2: {
            const Dec limite = dec(r, rcb::RCB_LIMITE_PREVIDENZIALE) * q;
            if (a <= limite) return;
            const Dec eccedenza = a - limite;
            aggiungi(busta, bu::BU_IMPONIBILE_1202, eccedenza);
            aggiungiLog(ctx, CAMPO_LOG_INPS, "", bu::BU_IMPONIBILE_PREVIDENZIALE, eccedenza,
                        quota.c_str());
            if (premioDetassato(ctx, r)) aggiungi(v.totalePremiDetassati, eccedenza);
            if (sgravio(ctx, r)) aggiungi(busta, bu::BU_BASE_SGRAVIO, eccedenza);
            const Dec contributo = perc(eccedenza, aliquotaRitenuta(ctx));
            aggiungi(busta, bu::BU_CONTRIBUTI_QUOTE, contributo);
            aggiungi(v.contributiQuote, contributo);
            setDec(busta, bu::BU_ECCEDENZA_QUOTA, eccedenza - contributo);
            aggiungi(busta, bu::BU_IMPONIBILE_RIDOTTO, eccedenza);
            setDec(busta, bu::BU_LIMITE_QUOTA, limite);
            return;
        }
        default:
            return;
    }
}

void sbImponibileFiscaleCausale(CalcoloBustaContext* ctx, int n) {
    const char* r = riga(ctx, n);
    char* busta = ctx->recordBusta;
    ValutazioneCausali& v = ctx->valutazione;
    const Dec a = importo(r);
    const char previdenziale = lettera(r, rcb::RCB_CODICE_PREVIDENZIALE);
    const std::string descrizione = descrizioneRiga(r);
    const bool notax = personalizzazione(r, "NOTAX") || personalizzazione(r, "FNOTAX");
    const char statoAltreIndennita =
        ctx->datiSBuste != nullptr ? lettera(ctx->datiSBuste, sb::SB_STATO_ALTRE_INDENNITA_TFR)
                                   : ' ';
    const bool altreIndennita =
        preavvisoTfr(r) && (statoAltreIndennita == 'S' || statoAltreIndennita == 'N');
    const char codice = lettera(r, rcb::RCB_CODICE_FISCALE);
    const Dec aliquota = dec(r, rcb::RCB_PERCENTUALE_FISCALE);
    auto adeguaAltreIndennita = [&] {
        char x[7], e[7];
        scrivi(x, a);
        scrivi(e, leggi(v.esenzioneAltreIndennitaTfr));
        sbAdeguaCampiImponibileERitenuteAltreIndennitaTFR(busta, ctx->datiSBuste, e, x,
                                                          previdenziale);
    };
    switch (codice) {
        case '1':
            if (previdenziale == '0' && !notax)
                aggiungi(busta, bu::BU_IMPONIBILE_SENZA_CONTRIBUTI, a);
            if (preavvisoTfr(r)) {
                aggiungi(v.totalePreavvisoTfr, a);
                if (altreIndennita) adeguaAltreIndennita();
            } else if (!notax) {
                aggiungiImponibileIrpef(ctx, "", a, descrizione.c_str());
            }
            break;
        case '2':
            aggiungi(busta, bu::BU_TOTALE_FISCALE_2, a);
            if (previdenziale == '5') aggiungi(v.totaleFiscale2Previdenziale5, a);
            if (previdenziale != '0') {
                v.flagFiscale2[0] = 'S';
                v.flagFiscale2[1] = 'S';
            } else {
                aggiungi(v.totaleFiscale2, a);
            }
            break;
        case '3':
            fnQuotaImponibileCausale(ctx, n, 0);
            break;
        case '4':
            aggiungi(v.totaleFiscale4, a);
            if (previdenziale == '0') aggiungi(busta, bu::BU_IMPONIBILE_SENZA_CONTRIBUTI, a);
            break;
        case '5': {
            if (aliquota.zero()) break;
            const Dec esente = perc(a, aliquota);
            aggiungi(busta, bu::BU_ESENTE_FISCALE, esente);
            const Dec tassata = a - arrotonda(esente, 0);
            aggiungiImponibileIrpef(ctx, "@", tassata, descrizione.c_str());
            if (previdenziale == '0') aggiungi(busta, bu::BU_IMPONIBILE_SENZA_CONTRIBUTI, tassata);
            break;
        }
        case '6':
            if (altreIndennita) {
                adeguaAltreIndennita();
            } else if (aliquota.zero()) {
                aggiungi(busta, bu::BU_IMPONIBILE_IRPEF_ASSOGGETTAMENTO_6, a);
            } else if (previdenziale == '1') {
                const Dec quota = perc(a, leggi(v.esenzioneAltreIndennitaTfr));
                const std::string testo = "Quota " + descrizione + " imponibile";
                aggiungiImponibileIrpef(ctx, "", quota, testo.c_str());
                const Dec resto = a - quota;
                aggiungi(busta, bu::BU_IMPONIBILE_IRPEF_ASSOGGETTAMENTO_6, resto);
                aggiungi(busta, bu::BU_IMPOSTA_ULTERIORE, arrotonda(perc(resto, aliquota), 0));
            } else {
                aggiungi(busta, bu::BU_IMPONIBILE_IRPEF_ASSOGGETTAMENTO_6, a);
                aggiungi(busta, bu::BU_IMPOSTA_ULTERIORE, arrotonda(perc(a, aliquota), 0));
            }
            break;
        case '7':
            aggiungi(busta, bu::BU_ESENTE_FISCALE, a);
            break;
        case '8':
            aggiungi(v.totaleFiscale8, a);
            break;
        case '9': {
            const std::string testoLimite =
                unita(r) == 'M' ? "Limite per assoggettamento fiscale '9' causale " + descrizione
                                : std::string("Limite per assoggettamento fiscale '9'");
            const Dec tassata = parteLimitata(ctx, r, lettera(r, rcb::RCB_TIPO_LIMITE_FISCALE),
                                              dec(r, rcb::RCB_LIMITE_FISCALE_9),
                                              bu::BU_ESENTE_LIMITE_FISCALE, CAMPO_LOG_IRPEF,
                                              testoLimite.c_str());
            aggiungiImponibileIrpef(ctx, "@", tassata, descrizione.c_str());
            if (previdenziale == '0') aggiungi(busta, bu::BU_IMPONIBILE_SENZA_CONTRIBUTI, tassata);
            break;
        }
        default:
            break;
    }
}

void sbImponibilePrevidenzialeCausale(CalcoloBustaContext* ctx, int n) {
    const char* r = riga(ctx, n);
    char* busta = ctx->recordBusta;
    ValutazioneCausali& v = ctx->valutazione;
    const Dec a = importo(r);
    const int codiceCausale = codiceRiga(ctx, n);
    const std::string descrizione = descrizioneRiga(r);
    if (codiceCausale >= 10474 && codiceCausale <= 10497) {
        aggiungi(v.totaleAssoggettamento7, -a);
        return;
    }
    const bool detassato = premioDetassato(ctx, r);
    const Dec aliquota = dec(r, rcb::RCB_PERCENTUALE_DETRATTA);
    switch (lettera(r, rcb::RCB_CODICE_PREVIDENZIALE)) {
        case '1':
            aggiungiLog(ctx, CAMPO_LOG_INPS, "", bu::BU_IMPONIBILE_PREVIDENZIALE, a,
                        descrizione.c_str());
            if (detassato) aggiungi(v.totalePremiDetassati, a);
            aggiungi(busta, bu::BU_IMPONIBILE_1202, a);
            if (preavvisoTfr(r)) aggiungi(v.contributiPreavvisoTfr, a);
            if (lettera(r, rcb::RCB_TIPO) == 'C' &&
                unaDelle(r, {"ASMAL", "ASMMP", "ASINF", "ASIFP"}))
                aggiungi(v.anticipiMalattiaInfortunio, a);
            break;
        case '2':
            fnQuotaImponibileCausale(ctx, n, 1);
            break;
        case '3':
            fnQuotaImponibileCausale(ctx, n, 2);
            break;
        case '4': {
            aggiungi(busta, bu::BU_IMPONIBILE_1202, a);
            if (aliquota.zero()) break;
            const Dec esente = perc(a, aliquota);
            aggiungi(busta, bu::BU_ESENTE_PREVIDENZIALE_4, esente);
            const std::string testo = "Quota " + descrizione + " imponibile";
            aggiungiLog(ctx, CAMPO_LOG_INPS, "", bu::BU_IMPONIBILE_PREVIDENZIALE, a - esente,
                        testo.c_str());
            if (detassato) aggiungi(v.totalePremiDetassati, a - esente);
            if (sgravio(ctx, r)) aggiungi(busta, bu::BU_BASE_SGRAVIO, a - esente);
            break;
        }
        case '5':
            aggiungi(busta, bu::BU_IMPONIBILE_1202, a);
            aggiungi(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_ASSOGGETTAMENTO_5, a);
            if (!aliquota.zero()) {
                aggiungi(
                    busta, bu::BU_CONTRIBUTO_AGGIUNTO,
                    perc(dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_ASSOGGETTAMENTO_5), aliquota));
                if (lettera(r, rcb::RCB_CODICE_FISCALE) == '2')
                    aggiungi(v.totaleFiscale2Previdenziale5, perc(a, aliquota));
            }
            break;
        case '6':
            aggiungiLog(ctx, CAMPO_LOG_INPS, "", bu::BU_IMPONIBILE_PREVIDENZIALE, a,
                        descrizione.c_str());
            aggiungi(busta, bu::BU_IMPONIBILE_1202, a);
            aggiungi(v.totalePrevidenziale6, a);
            if (detassato) aggiungi(v.totalePremiDetassati, a);
            break;
        case '7': {
            const bool segnoMeno = lettera(r, rcb::RCB_SEGNO) == '-';
            const bool inverso =
                lettera(r, rcb::RCB_CATEGORIA) == '7' &&
                ((segnoMeno && unaDelle(r, {"COCOND", "COTFRD", "COVOLD", "VOLDIP"})) ||
                 (!segnoMeno && codiceCausale >= 10465 && codiceCausale <= 10470));
            aggiungi(v.totaleAssoggettamento7, inverso ? -a : a);
            break;
        }
        case '8': {
            const Dec soggetta = parteLimitata(
                ctx, r, lettera(r, rcb::RCB_TIPO_LIMITE_PREVIDENZIALE),
                dec(r, rcb::RCB_LIMITE_PREVIDENZIALE_8), bu::BU_ESENTE_LIMITE_PREVIDENZIALE,
                CAMPO_LOG_INPS, "Limite per assoggettamento previdenziale '8'");
            aggiungiLog(ctx, CAMPO_LOG_INPS, "@", bu::BU_IMPONIBILE_PREVIDENZIALE, soggetta,
                        descrizione.c_str());
            if (detassato) aggiungi(v.totalePremiDetassati, soggetta);
            aggiungi(busta, bu::BU_IMPONIBILE_1202, soggetta);
            const char classe = lettera(r, rcb::RCB_PARTE_RIPARTO);
            if (classe == 'A' &&
                !(lettera(r, rcb::RCB_TIPO) == 'C' && lettera(busta, bu::BU_GENERE) == 'A' &&
                  lettera(busta, bu::BU_SOTTOGENERE) != 'N'))
                aggiungi(busta, bu::BU_BASE_SGRAVIO_A, soggetta);
            if (classe == 'C') aggiungi(busta, bu::BU_BASE_SGRAVIO_C, soggetta);
            if (sgravio(ctx, r)) aggiungi(busta, bu::BU_BASE_SGRAVIO, soggetta);
            break;
        }
        case '9':
            aggiungiLog(ctx, CAMPO_LOG_INPS, "", bu::BU_IMPONIBILE_PREVIDENZIALE, a,
                        descrizione.c_str());
            if (detassato) aggiungi(v.totalePremiDetassati, a);
            aggiungi(busta, bu::BU_IMPONIBILE_1202, a);
            aggiungi(v.totalePrevidenziale9, a);
            v.giorniAssoggettamento9 += static_cast<int32_t>(
                quantita(r).arrotondato(0, core::ModoArrotondamento::Difetto).scalato() /
                Dec::SCALA);
            break;
        default:
            break;
    }
}

void sbImponibileCassaEdileCausale(CalcoloBustaContext* ctx, int n) {
    const char* r = riga(ctx, n);
    char* busta = ctx->recordBusta;
    if (pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) == 0) return;
    const char codice = lettera(r, rcb::RCB_CODICE_CASSA_EDILE);
    if (codice < '1' || codice > '5') return;
    const bool retfig = personalizzazione(r, "RETFIG");
    const int azienda = std::atoi(ctx->codiceDittaTesto);
    if (fnIsNuovoCalcoloContributiCassaEdile(busta, ctx->datiBusteCE, azienda, ctx->modoCalcolo) !=
        0) {
        // Under the new contributions a notional-pay row reaches the fund bases by the fund's own
        // computation, and a table whose bases take the notional taxable themselves (its 1173
        // 'S', as the base-table set-up keeps it) takes no row.
        if (retfig || ctx->tabelle.cassaEdile.caratteri[8] == 'S')
            return;
    }
    const Dec a = importo(r);
    const std::string descrizione = descrizioneRiga(r);
    ValutazioneCausali& v = ctx->valutazione;
    const Dec aliquote[2] = {dec(r, rcb::RCB_ALIQUOTA_CASSA_EDILE), dec(r, rcb::RCB_VALORE_202)};
    switch (codice) {
        case '1':
            aggiungiLog(ctx, CAMPO_LOG_CASSA_EDILE, "", bu::BU_IMPONIBILE_CASSA_EDILE, a,
                        descrizione.c_str());
            aggiungiLog(ctx, CAMPO_LOG_GRATIFICA_CE, "", bu::BU_IMPONIBILE_GRATIFICA_CE, a,
                        descrizione.c_str());
            aggiungiLog(ctx, CAMPO_LOG_ACCANTONAMENTO_CE, "", bu::BU_IMPONIBILE_ACCANTONAMENTO_CE,
                        a, descrizione.c_str());
            break;
        case '2':
            aggiungiLog(ctx, CAMPO_LOG_CASSA_EDILE, "", bu::BU_IMPONIBILE_CASSA_EDILE, a,
                        descrizione.c_str());
            aggiungiLog(ctx, CAMPO_LOG_GRATIFICA_CE, "", bu::BU_IMPONIBILE_GRATIFICA_CE, a,
                        descrizione.c_str());
            break;
        case '3':
            aggiungiLog(ctx, CAMPO_LOG_CASSA_EDILE, "", bu::BU_IMPONIBILE_CASSA_EDILE, a,
                        descrizione.c_str());
            break;
        case '4': {
            aggiungi(v.cassaEdile4, a);
            for (int i = 0; i < 2; ++i)
                if (!aliquote[i].zero()) aggiungi(v.cassaEdileAliquote[i], perc(a, aliquote[i]));
            break;
        }
        default: {
            // Only a valued row reaches the fund's rates, brought to the time worked: by the
            // contractual hours to the hours worked for an hourly-paid worker, else by the
            // contractual days to the days worked. A header row of this code adds nothing.
            if (lettera(r, rcb::RCB_TIPO) != 'C') break;
            const char* dip = ctx->anagraficaDipendente;
            const Dec x =
                lettera(dip, di::DIP_CLASSE_ORARIO) == '1'
                    ? dividi(a, dec(dip, di::DIP_ORE_TEMPO_PIENO)) * dec(busta, bu::BU_ORE_LAVORATE)
                    : dividi(a, dec(dip, di::DIP_ORE_MENSILI)) *
                          Dec::daIntero(pds::intero(busta, bu::BU_GIORNI));
            char* basi[2] = {v.cassaEdile5Gratifica, v.cassaEdile5Accantonamento};
            for (int i = 0; i < 2; ++i)
                if (!aliquote[i].zero()) {
                    aggiungi(basi[i], x);
                    aggiungi(v.cassaEdileAliquote[i], perc(x, aliquote[i]));
                }
            break;
        }
    }
    if (retfig && (codice == '1' || codice == '2')) {
        aggiungi(v.importoRetfig, a);
        aggiungi(v.giorniRetfig, quantita(r));
    }
}

void sbTotaliClassiCausale(CalcoloBustaContext* ctx, int n) {
    const char* r = riga(ctx, n);
    char* busta = ctx->recordBusta;
    const Dec a = importo(r);
    const Dec q = quantita(r);
    switch (lettera(r, rcb::RCB_BYTE_213)) {
        case 'A': aggiungi(busta, bu::BU_TOTALE_CLASSE_A, a); break;
        case 'B': aggiungi(busta, bu::BU_TOTALE_CLASSE_B, a); break;
        case 'C': aggiungi(busta, bu::BU_TOTALE_CLASSE_C, q); break;
        case 'D':
            aggiungi(busta, bu::BU_ORE_STRAORDINARIO_FRANCHIGIA, q);
            break;
        case 'E': aggiungi(busta, bu::BU_TOTALE_CLASSE_E, q); break;
        default: break;
    }
    const char previdenziale = lettera(r, rcb::RCB_CODICE_PREVIDENZIALE);
    if ((previdenziale == '2' || previdenziale == '3' || previdenziale == '4' ||
         previdenziale == '8') &&
        sgravio(ctx, r))
        aggiungi(busta, bu::BU_BASE_SGRAVIO, a);
    switch (lettera(r, rcb::RCB_CLASSE_ASSENZA)) {
        case '1':
        case '5':
        case '6':
            aggiungi(busta, bu::BU_GIORNI_FERIE_CAUSALI, q);
            break;
        case '2':
        case '7':
        case '8':
            aggiungi(busta, bu::BU_ORE_PERMESSI_CAUSALI,
                     unita(r) == 'G' ? q * dec(ctx->anagraficaDipendente, di::DIP_ORE_GIORNALIERE)
                                     : q);
            break;
        case '3':
            aggiungi(busta, bu::BU_GIORNI_ALTRE_ASSENZE_CAUSALI, q);
            break;
        default:
            break;
    }
}

void sbSommaElementoCausale(CalcoloBustaContext* ctx, int n) {
    const char* r = riga(ctx, n);
    if (lettera(r, rcb::RCB_TIPO) == 'T' && lettera(r, rcb::RCB_VALE_PER_MENSILITA) == '1')
        aggiungi(ctx->recordBusta, bu::BU_TOTALE_ELEMENTI_TESTATA, importo(r));
}

namespace {

// The TFR part of a row (whole or at its TFR percentage) into the TFR base, within a log
// transaction; under the 2018-2021 relief the seniority increments' share of a 13th-month row
// (whole or at the same percentage) is taken off again.
void parteTfr(CalcoloBustaContext* ctx, int n) {
    const char* r = riga(ctx, n);
    char* busta = ctx->recordBusta;
    const char codiceTfr = lettera(r, rcb::RCB_CODICE_TFR);
    const std::string descrizione = descrizioneRiga(r);
    const LogCalcoliBinding binding = fnLogCalcoliContesto(ctx);
    calclog::begin_trans_log(binding, CAMPO_LOG_TFR);
    char x[7] = {};
    char a[7];
    std::memcpy(a, pds::posto(r, rcb::RCB_IMPORTO), 7);
    char percentuale[7];
    std::memcpy(percentuale, pds::posto(r, rcb::RCB_VALORE_228), 7);
    if (codiceTfr == '1') {
        std::memcpy(x, a, 7);
    } else if (codiceTfr == '2') {
        perc_dec_log(ctx, CAMPO_LOG_TFR, "&", a, testoLog(descrizione.c_str()), percentuale,
                     testoLog("Assoggettamento al TFR"), x, testoLog(descrizione.c_str()));
    }
    char quota[7] = {};
    scrivi(quota, Dec{});
    if ((personalizzazione(r, "TREDI") || personalizzazione(r, "ANTTRE")) &&
        (codiceTfr == '1' || codiceTfr == '2') &&
        fnIsAgevolazioneAttiva2018_2021(busta, ctx->datiSupplementariDipendente) == 1)
        fnValorizzaTredicesima(ctx, n, quota);
    if (!leggi(x).zero() && !personalizzazione(r, "ASTFR")) {
        aggiungiLog(ctx, CAMPO_LOG_TFR, "@", bu::BU_IMPONIBILE_TFR_MESE, leggi(x),
                    descrizione.c_str());
        if (!leggi(quota).zero()) {
            const std::string scatti = "Quota scatti causale " + descrizione;
            char y[7];
            std::memcpy(y, quota, 7);
            if (codiceTfr == '2')
                perc_dec_log(ctx, CAMPO_LOG_TFR, "&", quota, testoLog(scatti.c_str()), percentuale,
                             testoLog("Assoggettamento al TFR"), y, testoLog(scatti.c_str()));
            sottraiLog(ctx, CAMPO_LOG_TFR, "@", bu::BU_IMPONIBILE_TFR_MESE, leggi(y),
                       scatti.c_str());
        }
        calclog::commit_trans_log(binding, CAMPO_LOG_TFR);
        return;
    }
    calclog::rollback_trans_log(binding, CAMPO_LOG_TFR);
}

}  // namespace

void sbCausaliRicoveroMalattia(CalcoloBustaContext* ctx, int n) {
    const char* r = riga(ctx, n);
    const char* busta = ctx->recordBusta;
    const bool voce =
        unaDelle(r, {"ASMALH", "ASMALG", "ASMMPG", "ASMMPH", "INAOMT", "INFAMT", "INMLRP",
                     "INMLSP", "INRCSP", "INRCRP", "INTREM", "ITMLDT", "ITMTDT", "CAREN", "MCAREN",
                     "ASINFH", "ASINFG", "ASIFPG", "ASIFPH", "INIFIA", "ITIFDT", "ITIFPG", "ITIFPH",
                     "INFORE", "CARINF", "CAREIF"});
    const char tipoTfr = ctx->testata.tipoPaga;
    if (!voce || (tipoTfr != '1' && tipoTfr != '2') || ctx->tipoConguaglio != 0) return;
    if (fnDataInAnnoMese(pds::posto(busta, bu::BU_DATA_CESSAZIONE), pds::intero(busta, bu::BU_ANNO),
                         pds::intero(busta, bu::BU_MESE)) == 1)
        return;
    parteTfr(ctx, n);
}

void sbImponibileTFRCausale(CalcoloBustaContext* ctx, char* altriDati, int n) {
    char generale[DIMENSIONE_RECORD] = {};
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, '1', ARCHIVIO_TABE, generale, 1) != 1) return;
    char* r = riga(ctx, n);
    char* busta = ctx->recordBusta;
    const Dec a = importo(r);
    const std::string descrizione = descrizioneRiga(r);
    const char classe = lettera(r, rcb::RCB_CLASSE_ASSENZA);
    const bool permessi = classe == '2' || classe == '7' || classe == '8';
    switch (lettera(r, rcb::RCB_CATEGORIA)) {
        case '0':
            if (!(lettera(busta, bu::BU_STATO_RAPPORTO) == '5' && preavvisoTfr(r)))
                aggiungiLog(ctx, CAMPO_LOG_LORDO, "", bu::BU_TOTALE_LORDO, a, descrizione.c_str());
            break;
        case '1':
            aggiungi(busta, bu::BU_TOTALE_TIPO_1, a);
            return;
        case '2':
            aggiungi(busta, bu::BU_TOTALE_TIPO_2, a);
            setDec(busta, bu::BU_TOTALE_IMPORTI_CIG,
                   dec(busta, bu::BU_IMPORTO_CIG) + dec(busta, bu::BU_TOTALE_TIPO_2) +
                       dec(busta, bu::BU_IMPORTO_CIG_2));
            return;
        case '4':
            if (!unaDelle(r, {"ACCFER", "ACCPER", "ACC13", "ACC14", "BONBEN", "FRIBEN", "FRIPRE",
                              "BENWEL", "BENPRE"})) {
                setDec(r, rcb::RCB_IMPORTO, Dec{});
                setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec{});
            }
            break;
        case '5':
            aggiungiLog(ctx, CAMPO_LOG_GRATIFICA_FERIE_CE, "", bu::BU_GRATIFICA_FERIE_CE, a,
                        descrizione.c_str());
            break;
        case '6':
            if (permessi) {
                sottraiLog(ctx, CAMPO_LOG_ACCANTONAMENTI_CE, "", bu::BU_ACCANTONAMENTI_CE, a,
                           descrizione.c_str());
                aggiungiLog(ctx, CAMPO_LOG_LORDO, "", bu::BU_TOTALE_LORDO, a, descrizione.c_str());
            } else {
                aggiungiLog(ctx, CAMPO_LOG_ACCANTONAMENTI_CE, "", bu::BU_ACCANTONAMENTI_CE, a,
                            descrizione.c_str());
            }
            break;
        default:
            break;
    }
    sbImponibileFiscaleCausale(ctx, n);
    sbImponibilePrevidenzialeCausale(ctx, n);
    if (lettera(r, rcb::RCB_CATEGORIA) == '9' &&
        (classe == '1' || classe == '5' || classe == '6')) {
        setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec{});
        setDec(r, rcb::RCB_IMPORTO, Dec{});
    }
    const char tipoTfr = ctx->testata.tipoPaga;
    if (dec(busta, bu::BU_GG_ORE_TFR).zero()) {
        if (tipoTfr == '1' || tipoTfr == '2' || tipoTfr == '3') {
            const int anno = ctx->annoRiferimento;
            const int mese = ctx->meseRiferimento;
            const bool nelMese =
                fnDataInAnnoMese(pds::posto(ctx->anagraficaDipendente, di::DIP_DATA_ASSUNZIONE),
                                 anno, mese) == 1 ||
                fnDataInAnnoMese(pds::posto(busta, bu::BU_DATA_CESSAZIONE), anno, mese) == 1;
            const char rateo = lettera(ctx->recordDitta, pds::ditte::DT_RATEO_MESE);
            if (!nelMese || rateo == 'S' || rateo == 'C') parteTfr(ctx, n);
        }
    } else {
        sbCausaliRicoveroMalattia(ctx, n);
        sbImponibileTFRTredicesimaPagata(ctx, n);
    }
    if (pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) != 0) sbImponibileCassaEdileCausale(ctx, n);
    sbTotaliClassiCausale(ctx, n);
    sbSommaElementoCausale(ctx, n);
    // The reduced-hours item's TFR share net of the pension fund.
    sbEsenzioneInpsFondoPensione(ctx);
    sbArrotondaTotaliBustaRecord(ctx, busta, ctx->datiNuovoConguaglio, altriDati);
}

}  // namespace kal::payslip
