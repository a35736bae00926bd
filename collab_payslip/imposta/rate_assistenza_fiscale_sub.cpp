#include "collab_payslip/imposta/rate_assistenza_fiscale_sub.hpp"

#include <string_view>
#include <vector>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/testata/assistenza_fiscale_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace rcb = pds::riga_causale_busta;

// One entry of the list of the 730 rows to write: 1 a withholding, 2 its instalment interest,
// 3 the interest on what an earlier payslip could not withhold.
enum TipoRiga730 { TRATTENUTA = 1, INTERESSI_RATE = 2, INTERESSI_INCAPIENZA = 3 };
struct RigaElenco730 {
    int tipo;
    std::string_view codice;
    Dec importo, interesse, tasso;
};
constexpr std::size_t MASSIMO_ELENCO = 40;

struct Elenco730 {
    std::vector<RigaElenco730> righe;
    void accoda(int tipo, std::string_view codice, Dec importo, Dec interesse, Dec tasso) {
        if (righe.size() < MASSIMO_ELENCO)
            righe.push_back({tipo, codice, importo, interesse, tasso});
    }
};

Dec val(const char* r, const pds::Campo& c) {
    return pds::dec(r, c);
}

Dec arrotondato(Dec v) {
    return fnArrotondatoSub(v, 0);
}

bool codiceDebito(const char* riga) {
    for (const VoceDebito730& d : vociDebito730Sub())
        if (personalizzazioneE(riga, d.codice)) return true;
    return false;
}

bool conInteressiRate(const CalcoloBustaSubContext* ctx, int k) {
    return ctx->rateAssistenzaFiscale > 1 || k + 1 <= ctx->rateAssistenzaFiscale;
}

// The 730 withholding rows already on the payslip (their amounts, positive) and the instalment
// interest on those of the debts with a plan (`sbTotaleRigheDebito730Sub`).
void sbTotaleRigheDebito730Sub(CalcoloBustaSubContext* ctx, int k, Dec& righe, Dec& interessi) {
    righe = interessi = Dec{};
    for (int n = 0; n < NUMERO_RIGHE && codiceRiga(ctx, n) > 0; ++n) {
        const char* r = ctx->righe[n];
        if (pds::lettera(r, rcb::RCB_SEGNO) != '-' || !codiceDebito(r)) continue;
        Dec importo = importoRiga(r);
        if (importo.segno() < 0) importo = -importo;
        righe += importo;
        const bool acconto = personalizzazioneE(r, "IRPAC2") || personalizzazioneE(r, "IRPAC4") ||
                             personalizzazioneE(r, "CEDAC2") || personalizzazioneE(r, "CEDAC4");
        if (acconto || !conInteressiRate(ctx, k)) continue;
        Dec tasso, interesse;
        sbInteressiRateizzazione730(importo, k, tasso, interesse);
        interessi += interesse;
    }
}

// 1 when a row of an insufficient-pay interest item stands.
int fnEsistonoRigheInteressiIncapienza730Sub(const CalcoloBustaSubContext* ctx) {
    static constexpr std::string_view CODICI[] = {
        "INCIN1", "INCIN2", "IRPIC3", "IRPIC4", "TASINC", "TASIN2", "IRPINC", "INIRPI",
        "INCADR", "INCADC", "INCAAD", "INCACR", "INCACC", "INCAAC", "IMPINC", "IMIRPI",
        "CEDINT", "CEINTC", "CEINT1", "CEINT3", "CEINT2", "CEINT4", "IMINCQ", "IMINCI"};
    for (int n = 0; n < NUMERO_RIGHE && codiceRiga(ctx, n) > 0; ++n)
        for (const std::string_view c : CODICI)
            if (personalizzazioneE(ctx->righe[n], c)) return 1;
    return 0;
}

// The amount the payslip could not withhold of a debt, with one month's interest on it, into
// the new-adjustment data (`sbRiportaIncapienza730Sub`).
void sbRiportaIncapienza730Sub(CalcoloBustaSubContext* ctx, int debito, Dec importo) {
    const VoceDebito730& d = vociDebito730Sub()[static_cast<std::size_t>(debito)];
    char* e = ctx->datiConguaglio;
    Dec tasso, interesse;
    sbInteressiIncapienza730Sub(importo, tasso, interesse);
    pds::setDec(e, *d.riportato, val(e, *d.riportato) + importo);
    pds::setDec(e, *d.interesse, val(e, *d.interesse) + interesse);
}

// The rows of one entry type of the list, from the first free row on (`sbCreaRigheDaElenco730Sub`).
void sbCreaRigheDaElenco730Sub(CalcoloBustaSubContext* ctx, const Elenco730& elenco, int tipo) {
    int n = fnPrimaRigaLiberaSub(ctx);
    if (n < 0) return;
    std::vector<char> definizione(static_cast<std::size_t>(pds::causa::tracciato.lunghezza), '\0');
    for (const RigaElenco730& voce : elenco.righe) {
        if (voce.tipo != tipo || voce.importo.zero()) continue;
        if (n >= NUMERO_RIGHE) break;
        fnEliminaRigaCausaleSub(ctx, n);
        if (fnLeggiCausalePersonalizzazioneTipoSub(voce.codice, '-', definizione.data()) == 1) {
            sbIntestaRigaCausaleSub(ctx, n, definizione.data());
            char* r = ctx->righe[n];
            pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, voce.importo);
            pds::setDec(r, rcb::RCB_IMPORTO, tipo == TRATTENUTA ? -voce.importo : -voce.interesse);
            pds::setDec(r, rcb::RCB_PERCENTUALE, tipo == TRATTENUTA ? Dec{} : voce.tasso);
            *pds::posto(r, rcb::RCB_BLOCCATA) = 1;
        }
        ++n;  // a definition not found still uses up its row
    }
    sbCompattaRigheCausaliSub(ctx);
}

void eliminaRighe(CalcoloBustaSubContext* ctx, std::string_view codice) {
    if (!codice.empty()) sbEliminaRighePersonalizzazioneTipoSub(ctx, codice, '-');
}

// Nothing of the 730 in this payslip: no plan, nothing due or carried, no 730 row.
bool senza730(const CalcoloBustaSubContext* ctx) {
    if (fnEsisteAssistenzaFiscaleSub(ctx) == 1) return false;
    for (const VoceDebito730& d : vociDebito730Sub())
        if (!val(ctx->datiConguaglio, *d.riportato).zero()) return false;
    for (int n = 0; n < NUMERO_RIGHE && codiceRiga(ctx, n) > 0; ++n)
        if (codiceDebito(ctx->righe[n])) return false;
    return true;
}

}  // namespace

void sbRateizzaAssistenzaFiscale730Sub(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    char* e = ctx->datiConguaglio;
    if (fnAssuntoEntroMeseConFlagSub(pds::sub_dip::SD_IRPEF_SOSPESA, pds::intero(b, sb::SB_ANNO),
                                     pds::intero(b, sb::SB_MESE),
                                     pds::intero(b, sb::SB_COLLABORATORE)) == 1 ||
        senza730(ctx))
        return;
    Elenco730 elenco;
    const int k = pds::intero(b, sb::SB_MESE) - ctx->mesePrimaRataAssistenzaFiscale;
    const auto& tipi = sbVociTipo730Sub();
    // The surtax balances that the end-of-collaboration adjustment leaves in the net.
    Dec conguaglio;
    if (pds::lettera(b, sb::SB_CONGUAGLIO) == 'C' &&
        pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) == 'S' && ctx->opzioneConguaglioTabe == 'S') {
        const Dec comunale = ctx->codiceElaborazione == 1 || ctx->codiceElaborazione == 4
                                 ? val(b, sb::SB_ADDIZIONALE_COMUNALE_DOVUTA)
                                 : val(b, sb::SB_ADDIZIONALE_COMUNALE_DOVUTA) -
                                       val(b, sb::SB_ADDIZIONALE_COMUNALE_TRATTENUTA);
        conguaglio = arrotondato(val(b, sb::SB_SALDO_ADDIZIONALE_REGIONALE) + comunale -
                                 val(b, sb::SB_ACCONTO_COMUNALE_TRATTENUTO));
    }
    // What an earlier computation of this payslip carried is worked out afresh.
    Dec riportato;
    for (const VoceDebito730& d : vociDebito730Sub()) {
        riportato += val(e, *d.riportato);
        pds::setDec(e, *d.riportato, Dec{});
        pds::setDec(e, *d.interesse, Dec{});
    }
    Dec righe, interessiRighe;
    sbTotaleRigheDebito730Sub(ctx, k, righe, interessiRighe);
    // The month's amounts: due (F), its instalment interest (IT) and the interest carried (PI).
    struct Dovuto {
        int tipo;
        Dec importo, interesse, tasso;
    };
    std::vector<Dovuto> dovuti;
    Dec dovuto, interessiRate, interessiPrecedenti;
    for (int t = 0; t < NUMERO_TIPI_730; ++t) {
        if (tipi[static_cast<std::size_t>(t)].interessi) continue;
        Dovuto d{t, {}, {}, {}};
        if (fnImportoAssistenzaFiscaleNumericaSub(ctx, t, d.importo, d.interesse, d.tasso) != 1)
            continue;
        dovuto += d.importo;
        d.interesse = d.tasso = Dec{};
        if (!fnTipoAcconto730Sub(t) && conInteressiRate(ctx, k)) {
            sbInteressiRateizzazione730(d.importo, k, d.tasso, d.interesse);
            dovuto += d.interesse;
            interessiRate += d.interesse;
        }
        const auto debito = static_cast<std::size_t>(tipi[static_cast<std::size_t>(t)].debito);
        interessiPrecedenti += ctx->interessiIncapienzaPrecedente730[debito];
        dovuti.push_back(d);
    }
    // What the net pay can bear.
    Dec capienza = val(b, sb::SB_NETTO) - conguaglio;
    if (!riportato.zero()) capienza = capienza - riportato - interessiRate + interessiRighe;
    const bool interessiDalNetto = fnEsistonoRigheInteressiIncapienza730Sub(ctx) == 0;
    if (interessiDalNetto) capienza -= interessiPrecedenti;
    const Dec totale = capienza + dovuto;
    auto netto = [&](Dec delta) { pds::setDec(b, sb::SB_NETTO, val(b, sb::SB_NETTO) + delta); };
    // The interest on what the previous payslip could not withhold, for each debt.
    auto interesseIncapienza = [&](const Tipo730& t, bool dalNetto) {
        const auto d = static_cast<std::size_t>(t.debito);
        const Dec interesse = ctx->interessiIncapienzaPrecedente730[d];
        if (interesse.zero()) return;
        Dec tasso, nessuno;
        sbInteressiIncapienza730Sub(Dec{}, tasso, nessuno);
        elenco.accoda(INTERESSI_INCAPIENZA, t.interesseIncapienza,
                      ctx->incapienzaPrecedente730[d], interesse, tasso);
        if (dalNetto) netto(-interesse);
    };
    auto dovutoDi = [&](int t) -> const Dovuto* {
        for (const Dovuto& d : dovuti)
            if (d.tipo == t) return &d;
        return nullptr;
    };
    if (capienza.segno() > 0 && riportato.zero()) {
        // The net bears everything: the rows of the month stand as the pay items made them.
        for (int t = 0; t < NUMERO_TIPI_730; ++t) {
            const Tipo730& tipo = tipi[static_cast<std::size_t>(t)];
            if (tipo.interessi) continue;
            eliminaRighe(ctx, tipo.interesseIncapienza);
            interesseIncapienza(tipo, interessiDalNetto);
        }
        sbCreaRigheDaElenco730Sub(ctx, elenco, INTERESSI_INCAPIENZA);
        return;
    }
    if (capienza.segno() > 0) {
        // The net bears everything again: the rows are written afresh.
        netto(righe + interessiRighe);
    } else {
        // The net goes back to what it was before the 730 rows, which are written afresh for
        // what it can bear; what it cannot bear is carried to the next payslip, and so is not
        // also left in a negative net that would carry it a second time.
        netto(totale + conguaglio - val(b, sb::SB_NETTO));
    }
    Dec trattenibile = capienza.segno() > 0 || totale.segno() <= 0
                           ? Dec{}
                           : (-capienza < dovuto ? dovuto - (-capienza) : Dec{});
    const Dec percentuale =
        dovuto.zero() ? Dec{} : Dec::dividi(trattenibile * Dec::daIntero(100), dovuto);
    for (int t = 0; t < NUMERO_TIPI_730; ++t) {
        const Tipo730& tipo = tipi[static_cast<std::size_t>(t)];
        if (tipo.interessi) continue;
        eliminaRighe(ctx, tipo.voce);
        eliminaRighe(ctx, tipo.interesseRate);
        eliminaRighe(ctx, tipo.interesseIncapienza);
        const Dovuto* d = dovutoDi(t);
        if (capienza.segno() > 0) {
            if (d != nullptr) {
                if (!tipo.interesseRate.empty() && conInteressiRate(ctx, k) &&
                    !d->interesse.zero()) {
                    elenco.accoda(INTERESSI_RATE, tipo.interesseRate, d->importo, d->interesse,
                                  d->tasso);
                    netto(-d->interesse);
                }
                elenco.accoda(TRATTENUTA, tipo.voce, d->importo, {}, {});
                netto(-d->importo);
            }
            interesseIncapienza(tipo, false);
            continue;
        }
        if (d == nullptr) continue;
        if (totale.segno() <= 0 || trattenibile.zero()) {
            sbRiportaIncapienza730Sub(ctx, tipo.debito, d->importo);
            continue;
        }
        // The share of this debt in what the net can bear; the last takes the remainder.
        Dec quota = arrotondato(fnPercentualeSub(d->importo, percentuale));
        if (!tipo.interesseRate.empty() && conInteressiRate(ctx, k) && !d->interesse.zero()) {
            Dec tasso, interesse;
            sbInteressiRateizzazione730(quota, k, tasso, interesse);
            if (interesse > trattenibile) interesse = trattenibile;
            if (!interesse.zero()) {
                elenco.accoda(INTERESSI_RATE, tipo.interesseRate, quota, interesse, tasso);
                trattenibile -= interesse;
                netto(-interesse);
            }
        }
        const Dec scarto = quota - trattenibile;
        if ((scarto.segno() < 0 ? -scarto : scarto) <= Dec::daScalato(Dec::SCALA / 100))
            quota = trattenibile;
        elenco.accoda(TRATTENUTA, tipo.voce, quota, {}, {});
        netto(-quota);
        if (d->importo > quota) sbRiportaIncapienza730Sub(ctx, tipo.debito, d->importo - quota);
        trattenibile -= quota;
        interesseIncapienza(tipo, false);
    }
    for (const int tipo : {TRATTENUTA, INTERESSI_RATE, INTERESSI_INCAPIENZA})
        sbCreaRigheDaElenco730Sub(ctx, elenco, tipo);
}

}  // namespace kal::collab
