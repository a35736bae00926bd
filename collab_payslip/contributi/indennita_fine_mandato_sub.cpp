#include "collab_payslip/contributi/indennita_fine_mandato_sub.hpp"

#include <algorithm>
#include <vector>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/descriptors/sub/tabe.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace rcb = pds::riga_causale_busta;
namespace st = pds::sub_tabe;

constexpr int TABELLA_GENERALE = 49;
constexpr int MESI = 12;

Dec val(const char* r, const pds::Campo& c, int k = 0) {
    return pds::dec(r, c, k);
}

Dec indennita(const char* b, int quale) {
    return val(b, sb::SB_IMPORTI_600, quale);
}

void aggiungiIndennita(char* b, int quale, Dec importo) {
    pds::setDec(b, sb::SB_IMPORTI_600, indennita(b, quale) + importo, quale);
}

bool separata(const char* riga) {
    return personalizzazioneE(riga, "INDFIN") || personalizzazioneE(riga, "INDFIA");
}

bool soggettaContributi(const char* riga) {
    return pds::lettera(riga, rcb::RCB_CODICE_PREVIDENZIALE) != '0';
}

// The fee and the other rows subject to contributions that are not a separately taxed indemnity.
Dec compensoEAltreVoci(const CalcoloBustaSubContext* ctx) {
    Dec totale = val(ctx->busta, sb::SB_IMPORTO_517);
    for (int k = 0; k < NUMERO_RIGHE && codiceRiga(ctx, k) > 0; ++k)
        if (soggettaContributi(ctx->righe[k]) && !separata(ctx->righe[k]))
            totale += importoRiga(ctx->righe[k]);
    return totale;
}

// The indemnity's INPS contributions on its base: the single rate, or the two bands each up to
// its limit at its rate; never more than the payslip's INPS withholding.
Dec contributiInps(const char* b, Dec base) {
    Dec quota;
    if (const Dec aliquota = val(b, sb::SB_ALIQUOTA_COLLABORATORE); !aliquota.zero()) {
        quota = fnArrotondatoSub(fnPercentualeSub(base, aliquota), 0);
    } else if (!val(b, sb::SB_IMPORTO_B, 0).zero() || !val(b, sb::SB_IMPORTO_B, 1).zero() ||
               !val(b, sb::SB_IMPORTO_A, 0).zero() || !val(b, sb::SB_IMPORTO_A, 1).zero()) {
        Dec resto = base, somma;
        for (int fascia = 0; fascia < 2; ++fascia) {
            const Dec limite = val(b, sb::SB_MARGINE_FASCIA, fascia);
            if (limite.zero()) continue;
            const Dec parte = std::min(resto, limite);
            somma += fnPercentualeSub(parte, val(b, sb::SB_ALIQUOTA_COLLABORATORE_FASCIA, fascia));
            resto -= parte;
        }
        quota = fnArrotondatoSub(somma, 0);
    } else {
        return {};
    }
    return std::min(quota, val(b, sb::SB_RITENUTE_INPS));
}

}  // namespace

void sbQuotaINAILIndennitaFineMandatoSub(const CalcoloBustaSubContext* ctx, int riga,
                                         char* premio) {
    const char* b = ctx->busta;
    const Dec importo = importoRiga(ctx->righe[riga]);
    const Dec altre = compensoEAltreVoci(ctx);
    const auto inizio = core::dataDaNumero(pds::data(b, sb::SB_DATA_INIZIO));
    const auto fine = core::dataDaNumero(pds::data(b, sb::SB_DATA_FINE));
    Dec quota;
    if (inizio.mese == fine.mese && inizio.anno == fine.anno) {
        quota = val(b, sb::SB_IMPONIBILE_INAIL) - altre;
        if (quota.segno() > 0) quota = std::min(quota, importo);
    } else if (const int mesi = pds::intero(b, sb::SB_MESI_EROGAZIONE); mesi > 0) {
        // The fee spread over its months: each month's base beyond the rest of the fee, up to the
        // indemnity's monthly share, at the month's percentage.
        const Dec quotaMese = Dec::dividi(importo, Dec::daIntero(mesi));
        const Dec altreMese = Dec::dividi(altre, Dec::daIntero(mesi));
        for (int m = 0; m < MESI; ++m) {
            const Dec base = val(b, sb::SB_IMPONIBILE_INAIL_MESE, m) - altreMese;
            if (base.segno() > 0)
                quota += fnPercentualeSub(std::min(base, quotaMese),
                                          val(b, sb::SB_PERCENTUALE_INAIL_MESE, m));
        }
    }
    Dec risultato;
    if (quota.segno() > 0) {
        const Dec lordo = Dec::dividi(quota, Dec::daIntero(1000)) * val(b, sb::SB_ALIQUOTA_INAIL);
        risultato = fnArrotondatoSub(
            Dec::dividi(lordo + fnPercentualeSub(lordo, Dec::daIntero(1)), Dec::daIntero(3)), 0);
    }
    risultato.salva(premio, 7);
}

void sbCalcolaIndennitaFineMandatoSub(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    // The figures are rebuilt from the rows at every run.
    pds::setDec(b, sb::SB_TOTALE_INDENNITA_FINE_MANDATO, Dec{});
    for (int k = 0; k < sb::SB_IMPORTI_600.ripetizioni; ++k)
        pds::setDec(b, sb::SB_IMPORTI_600, Dec{}, k);
    std::vector<char> tabe(static_cast<std::size_t>(st::tracciato.lunghezza), '\0');
    const bool tabella = labor::svc4::LeggiArchivioLire_Euro(1, 0, TABELLA_GENERALE,
                                                             "/usr/sub/base/tabe", tabe.data(),
                                                             1) > 0;
    for (int k = 0; k < NUMERO_RIGHE && codiceRiga(ctx, k) > 0; ++k) {
        const char* r = ctx->righe[k];
        if (!personalizzazioneInizia(r, "INDFI") || pds::lettera(r, rcb::RCB_SEGNO) != '+')
            continue;
        const Dec importo = importoRiga(r);
        pds::setDec(b, sb::SB_TOTALE_INDENNITA_FINE_MANDATO,
                    val(b, sb::SB_TOTALE_INDENNITA_FINE_MANDATO) + importo);
        if (!separata(r)) continue;
        if (soggettaContributi(r)) {
            // Within the year's ceiling the whole item is subject; at the ceiling only what the
            // INPS taxable holds beyond the fee and the other subject items.
            const Dec massimale = ctx->massimaleINPS;
            Dec base;
            if (massimale.zero() ||
                ctx->imponibileINPSProgressivo + val(b, sb::SB_IMPONIBILE_INPS) < massimale)
                base = indennita(b, sb::INDENNITA_BASE_INPS) + importo;
            else
                base = val(b, sb::SB_IMPONIBILE_INPS) - compensoEAltreVoci(ctx);
            if (base.segno() < 0) base = Dec{};
            pds::setDec(b, sb::SB_IMPORTI_600, base, sb::INDENNITA_BASE_INPS);
            if (!base.zero())
                aggiungiIndennita(b, sb::INDENNITA_CONTRIBUTI_INPS, contributiInps(b, base));
            char premio[7];
            sbQuotaINAILIndennitaFineMandatoSub(ctx, k, premio);
            aggiungiIndennita(b, sb::INDENNITA_PREMIO_INAIL, Dec::carica(premio, 7));
        }
        // The separate taxation of the indemnity net of its contributions.
        const Dec base = val(b, sb::SB_TOTALE_INDENNITA_FINE_MANDATO) -
                         indennita(b, sb::INDENNITA_CONTRIBUTI_INPS) -
                         indennita(b, sb::INDENNITA_PREMIO_INAIL);
        aggiungiIndennita(b, sb::INDENNITA_BASE_TASSAZIONE, base);
        if (tabella)
            pds::setDec(b, sb::SB_IMPORTI_600,
                        val(tabe.data(), st::ST_ALIQUOTA_TASSAZIONE_SEPARATA),
                        sb::INDENNITA_ALIQUOTA);
        const Dec imposta = fnArrotondatoSub(
            fnPercentualeSub(indennita(b, sb::INDENNITA_BASE_TASSAZIONE),
                             indennita(b, sb::INDENNITA_ALIQUOTA)),
            0);
        aggiungiIndennita(b, sb::INDENNITA_IMPOSTA, imposta);
        aggiungiIndennita(b, sb::INDENNITA_NETTO,
                          indennita(b, sb::INDENNITA_BASE_TASSAZIONE) - imposta);
    }
}

int fnCercaRigaIndennitaFineMandatoSub(const CalcoloBustaSubContext* ctx, int* prossimo,
                                       long* codice) {
    for (int k = 0; k < NUMERO_RIGHE && codiceRiga(ctx, k) > 0; ++k)
        if (separata(ctx->righe[k])) {
            if (prossimo != nullptr) *prossimo = k + 1;
            if (codice != nullptr) *codice = codiceRiga(ctx, k);
            return 1;
        }
    return 0;
}

int fnControllaCausaleIndennitaFineMandatoSub(const CalcoloBustaSubContext* ctx,
                                              const char* definizione) {
    namespace ca = pds::causa;
    if (!pds::inizia(definizione, ca::CA_CLASSE, "INDFIN") &&
        !pds::inizia(definizione, ca::CA_CLASSE, "INDFIA"))
        return 0;
    long codice = 0;
    if (fnCercaRigaIndennitaFineMandatoSub(ctx, nullptr, &codice) == 0 ||
        codice == pds::intero(definizione, ca::CA_CODICE))
        return 0;
    fnMessaggioSub(7, 16, 0, 12,
                   "Non \xe8 possibile l'inserimento della causale, poich\xe8 risulta gi\xe0 "
                   "presente una causale di T.F.M. a Tassazione Separata.");
    return -1;
}

int fnAnticipoIndennitaFineMandatoSub(const char* busta) {
    std::vector<char> numerica(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(numerica.data(),
                                                        pds::intero(busta, sb::SB_ANNO),
                                                        pds::intero(busta, sb::SB_COLLABORATORE),
                                                        1, 1) != 0)
        return 0;
    return val(numerica.data(), pds::sub_numerica::NS_ANTICIPO_INDENNITA_FINE_MANDATO).zero() ? 0
                                                                                              : 1;
}

}  // namespace kal::collab
