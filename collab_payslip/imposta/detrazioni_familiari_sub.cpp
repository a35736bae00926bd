#include "collab_payslip/imposta/detrazioni_familiari_sub.hpp"

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/familiari_sub.hpp"
#include "collab_payslip/imposta/detrazioni_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/familiari_carico.hpp"
#include "platform/labor/familiari_carico.hpp"

namespace kal::collab {

namespace {

namespace dz = pds::detraz;
namespace fa = pds::familiari_carico;
using core::Dec;

constexpr int MESI = 12;

bool segnato(char c) {
    return c != ' ' && c != '\0';
}

bool meseMembro(const char* familiari, int k, int m) {
    return segnato(pds::lettera(familiari, fa::FA_MESI_FAMILIARE, k * MESI + m));
}

bool haMesi(const char* familiari, int k, int primo, int ultimo) {
    for (int m = primo; m <= ultimo; ++m)
        if (meseMembro(familiari, k, m)) return true;
    return false;
}

// The coefficient of an income limit: (limit - income) / limit, truncated to four decimals; not
// below zero.
Dec coefficienteLimite(Dec limite, Dec reddito) {
    const Dec c = fnCoefficienteDetrazioneSub(limite - reddito, limite);
    return c.segno() < 0 ? Dec{} : c;
}

// The month's amount by the member's share of it, when the share is not the whole.
Dec perQuota(Dec importo, const char* familiari, int k, int m) {
    const Dec quota = pds::dec(familiari, fa::FA_PERCENTUALE, k * MESI + m);
    return quota == Dec::daIntero(100) ? importo : fnPercentualeSub(importo, quota);
}

// (anno, mese) within the period from `inizio` to `fine` (day numbers), years and months compared.
bool meseNelPeriodo(int anno, int mese, int32_t inizio, int32_t fine) {
    const core::DataCivile a = core::dataDaNumero(inizio);
    const core::DataCivile b = core::dataDaNumero(fine);
    const int x = anno * 12 + mese;
    return x >= a.anno * 12 + a.mese && x <= b.anno * 12 + b.mese;
}

}  // namespace

void sbCalcolaDetrazioneConiugeSub(const DatiDetrazioniFamiliariSub& d, int indiceMese,
                                   int primoMese, int ultimoMese, bool inLuogo,
                                   DetrazioniFamiliariSub& r) {
    const pds::Campo& mesi = inLuogo ? fa::FA_MESI_FIGLIO_CONIUGE : fa::FA_MESI_CONIUGE;
    if (indiceMese >= 0 && indiceMese < MESI &&
        segnato(pds::lettera(d.familiari, mesi, indiceMese)))
        r.aCaricoMese[inLuogo ? 1 : 0] = true;
    int n = 0;
    for (int m = primoMese; m <= ultimoMese; ++m)
        if (segnato(pds::lettera(d.familiari, mesi, m))) ++n;
    if (n == 0) return;
    const char* t = d.tabella;
    Dec base = pds::dec(t, dz::DZ_CONIUGE_BASE);
    Dec aggiuntiva = pds::dec(t, dz::DZ_CONIUGE_AGGIUNTIVA);
    if (n != MESI) {
        base = Dec::dividi(base, Dec::daIntero(MESI)) * Dec::daIntero(n);
        aggiuntiva = Dec::dividi(aggiuntiva, Dec::daIntero(MESI)) * Dec::daIntero(n);
    }
    const Dec primo = pds::dec(t, dz::DZ_CONIUGE_LIMITE, 0);
    const Dec secondo = pds::dec(t, dz::DZ_CONIUGE_LIMITE, 1);
    const Dec terzo = pds::dec(t, dz::DZ_CONIUGE_LIMITE, 2);
    const Dec reddito = d.reddito;
    Dec detrazione;
    if (reddito <= primo) {
        // The additional amount falls with the income over the first band.
        detrazione = base + aggiuntiva - aggiuntiva * Dec::dividi(reddito, primo);
    } else if (reddito <= secondo) {
        // The correction is added whole, never proportioned to the months.
        detrazione = base + fnCorrettivoDetrazioneSub(t, dz::DZ_CONIUGE_FASCIA_DA,
                                                      dz::DZ_CONIUGE_FASCIA_A,
                                                      dz::DZ_CONIUGE_CORRETTIVO, reddito);
    } else if (reddito <= terzo) {
        // The second limit is also the width of the third band.
        detrazione = base * fnCoefficienteDetrazioneSub(terzo - reddito, secondo);
    }
    Dec& figura = inLuogo ? r.figlioInLuogo : r.coniuge;
    figura = figura + detrazione;
}

void sbCalcolaDetrazioneFigliSub(const DatiDetrazioniFamiliariSub& d, int indiceMese, int primoMese,
                                 int ultimoMese, DetrazioniFamiliariSub& r) {
    const char* t = d.tabella;
    const int n = fnMassimoFigliACaricoMese(d.familiari, d.anagrafica);
    r.numeroFigli = n;
    const Dec limite = pds::dec(t, dz::DZ_FIGLI_LIMITE) +
                       pds::dec(t, dz::DZ_FIGLI_AUMENTO_LIMITE) * Dec::daIntero(n - 1);
    const Dec coefficiente = coefficienteLimite(limite, d.reddito);
    if (coefficiente.zero()) return;
    // The disability and large-family increments ended with February 2022.
    const bool incrementi = d.annoBusta < 2022 || (d.annoBusta == 2022 && d.meseBusta <= 2);
    for (int k = 0; k < fnNumeroFamiliariSub(d.anagrafica); ++k) {
        if (labor::fnParentelaFamiliare(d.anagrafica, d.familiari, k) != 'F') continue;
        if (indiceMese >= 0 && indiceMese < MESI && meseMembro(d.familiari, k, indiceMese))
            r.aCaricoMese[2] = true;
        if (!haMesi(d.familiari, k, primoMese, ultimoMese)) continue;
        const bool minore3 = pds::lettera(d.familiari, fa::FA_FLAG_DATA_FINE, k) == 'S';
        const bool disabile = pds::lettera(d.familiari, fa::FA_FLAG, k) == 'S';
        Dec totale;
        for (int m = primoMese; m <= ultimoMese; ++m) {
            if (!meseMembro(d.familiari, k, m)) continue;
            Dec mese = pds::dec(t, dz::DZ_FIGLI_BASE);
            if (minore3 && meseNelPeriodo(d.annoBusta, m + 1,
                                          pds::data(d.familiari, fa::FA_DATA_NASCITA, k),
                                          pds::data(d.familiari, fa::FA_DATA_FINE, k)))
                mese = mese + pds::dec(t, dz::DZ_FIGLI_MINORE_3_ANNI);
            const bool vigenti = incrementi || (d.annoBusta == 2022 && m + 1 <= 2);
            if (disabile && vigenti) mese = mese + pds::dec(t, dz::DZ_FIGLI_HANDICAP);
            if (n > 3 && vigenti) mese = mese + pds::dec(t, dz::DZ_FIGLI_OLTRE_TRE);
            // The share applies before the twelfth.
            totale = totale + Dec::dividi(perQuota(mese, d.familiari, k, m), Dec::daIntero(MESI));
        }
        r.figli = r.figli + totale * coefficiente;
    }
}

void sbCalcolaDetrazioneAltriFamiliariSub(const DatiDetrazioniFamiliariSub& d, int indiceMese,
                                          int primoMese, int ultimoMese,
                                          DetrazioniFamiliariSub& r) {
    const char* t = d.tabella;
    const Dec coefficiente = coefficienteLimite(pds::dec(t, dz::DZ_ALTRI_LIMITE), d.reddito);
    if (coefficiente.zero()) return;
    for (int k = 0; k < fnNumeroFamiliariSub(d.anagrafica); ++k) {
        if (labor::fnParentelaFamiliare(d.anagrafica, d.familiari, k) != 'A') continue;
        if (indiceMese >= 0 && indiceMese < MESI && meseMembro(d.familiari, k, indiceMese))
            r.aCaricoMese[3] = true;
        if (!haMesi(d.familiari, k, primoMese, ultimoMese)) continue;
        Dec totale;
        for (int m = primoMese; m <= ultimoMese; ++m)
            if (meseMembro(d.familiari, k, m))
                // The share applies after the twelfth.
                totale = totale + perQuota(Dec::dividi(pds::dec(t, dz::DZ_ALTRI_BASE),
                                                       Dec::daIntero(MESI)),
                                           d.familiari, k, m);
        r.altri = r.altri + totale * coefficiente;
    }
}

}  // namespace kal::collab
