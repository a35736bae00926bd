/*
 * Turns a hiring exemption's annual amount into one month's quota, and cuts the contributions
 * available to absorb it. The annual amount is looked up first, from the payslip's own data, the
 * general table, the company record or the supplementary data, and reaches the quota calculation
 * through DatiQuotaEsonero. That calculation takes one of four paths (whole annual amount, carried
 * amounts, whole month, days covered) and then applies the monthly caps. The available amount is
 * handled separately, in place in the tele_r record, where the quota field is checked too. No
 * state is kept between calls; the helpers pass Dec values and go through 7-byte fields only where
 * a library routine needs them.
 */
#include "filing_engine/exemptions/esoneri_quota.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/exemptions/esoneri_aiuti.hpp"
#include "filing_engine/exemptions/esoneri_importi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LUNGHEZZA_DECIMALE = 7;
namespace da = pds::dipa;
namespace tr = pds::tele_r;

// General table (tabe): the record of the exemption amounts.
constexpr int CODICE_LAYOUT_TABE = 49;

// A null field counts as zero, so optional members of DatiQuotaEsonero can be tested with zero()
// without a null check.
Dec importo(const char* campo) {
    return campo != nullptr ? Dec::carica(campo, LUNGHEZZA_DECIMALE) : Dec{};
}
// Makes no null check of its own: callers test optional records such as the supplementary data
// before they get here.
Dec importo(const char* record, const pds::Campo& campo, int ripetizione = 0) {
    return pds::dec(record, campo, ripetizione);
}
// Copies a 7-byte amount field into the caller's field.
void copiaImporto(char* out, const char* record, const pds::Campo& campo) {
    static_assert(LUNGHEZZA_DECIMALE == 7);
    std::memcpy(out, pds::posto(record, campo), LUNGHEZZA_DECIMALE);
}
// A null destination is skipped, which is what makes the second quota and the uncut available
// amount optional outputs.
void salva(char* campo, Dec valore) {
    if (campo != nullptr) valore.salva(campo, LUNGHEZZA_DECIMALE);
}
// The rounding routine works in place on a packed field, hence the trip through a 7-byte buffer.
Dec arrotondato(Dec valore) {
    char campo[LUNGHEZZA_DECIMALE];
    valore.salva(campo, LUNGHEZZA_DECIMALE);
    labor::svc4::fnArrotondLire_EuroW32(campo, 0, 1);
    return Dec::carica(campo, LUNGHEZZA_DECIMALE);
}
// Cuts down to two decimals instead of rounding to the nearest: 8.337 becomes 8.33.
Dec troncato(Dec valore) {
    return valore.arrotondato(2, core::ModoArrotondamento::Difetto);
}
// A zero divisor gives zero, so a month or day count of zero leads to a zero share instead of a
// division error.
Dec diviso(Dec a, int b) {
    return b != 0 ? Dec::dividi(a, Dec::daIntero(b)) : Dec{};
}
Dec perGiorni(Dec a, int giorni) {
    return a * Dec::daIntero(giorni);
}

bool dueParti(int tipo) {
    return tipo == 11 || tipo == 13 || tipo == 15 || tipo == 23;
}
bool tra(int tipo, int da, int a) {
    return tipo >= da && tipo <= a;
}
// Kind 7 is left out because it looks at its second amount first; the caller tests it by name.
bool annuoDaCapitolo(int tipo) {
    return tra(tipo, 3, 5) || tra(tipo, 8, 16) || tra(tipo, 18, 23) || tra(tipo, 25, 41);
}
// For these kinds the annual amount is itself the month's quota, with no division by months or
// days.
bool quotaDiAnnoIntero(int tipo) {
    return tipo == 29 || tipo == 30 || tipo == 38 || tipo == 39;
}
// Kinds whose part-month share is the monthly quota divided by the days of the month.
bool quotaGiornalieraMensile(int tipo) {
    return tra(tipo, 7, 10) || tipo == 12 || tipo == 14 || tipo == 16 || tra(tipo, 18, 22) ||
           tra(tipo, 25, 28) || tra(tipo, 31, 37) || tipo == 40 || tipo == 41;
}

// Kind 27: at most 350.00 a month, proportioned by hours when the cap applied to a part-time
// payslip.
Dec limitaTipo27(const DatiQuotaEsonero& d, Dec quota) {
    char campo[LUNGHEZZA_DECIMALE];
    quota.salva(campo, LUNGHEZZA_DECIMALE);
    // The cap works in place on the field and reports whether it changed anything; a quota already
    // under the cap is not proportioned, even on a part-time payslip.
    if (fnLimitaEsoneroTipo27(d.tipo, campo) != 0 && d.partTime)
        fnProporzioneArrotondata(campo, d.oreDipendente, d.oreBusta);
    return Dec::carica(campo, LUNGHEZZA_DECIMALE);
}

// Unlike limitaTipo27, proportions without any cap; it serves the whole-year kinds when no average
// part-time share is given.
Dec proporzioneOre(const DatiQuotaEsonero& d, Dec quota) {
    char campo[LUNGHEZZA_DECIMALE];
    quota.salva(campo, LUNGHEZZA_DECIMALE);
    fnProporzioneArrotondata(campo, d.oreDipendente, d.oreBusta);
    return Dec::carica(campo, LUNGHEZZA_DECIMALE);
}

}  // namespace

void sbImportoAnnuoEsonero(int tipo, const char* recordAzienda, const char* datiSupplementari,
                           const char* busta, char* out, int senzaDatiBusta) {
    if (out == nullptr) return;
    // Zero is stored first, so each early return below leaves a defined "no amount" result.
    salva(out, Dec{});
    if (!senzaDatiBusta && busta != nullptr) {
        std::vector<char> sbuste(labor::files::LUNGHEZZA_RECORD_SBUSTE, '\0');
        if (labor::files::fnLAVAccessoDatiArchivioSBusteW32(busta, sbuste.data(),
                                                            labor::files::MODO_LEGGI, 0) == 0) {
            copiaImporto(out, sbuste.data(),
                         dueParti(tipo) ? pds::sbuste::SB_IMPORTO_ANNUO_DUE_PARTI
                                        : pds::sbuste::SB_IMPORTO_ANNUO_ESONERO);
            // A zero in the payslip's data means no amount of its own, and the search goes on by
            // kind.
            if (!importo(out).zero()) return;
        }
    }
    if (tipo == 1 || tipo == 2) {
        std::vector<char> tabe(pds::tabe::tracciato.lunghezza, ' ');
        if (labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_LAYOUT_TABE, "/usr/pag/base/tabe",
                                                tabe.data(), 0) < 1)
            return;
        if (tipo == 1) {
            copiaImporto(out, tabe.data(), pds::tabe::TE_IMPORTO_ESONERO_TIPO_1);
        } else if (recordAzienda != nullptr &&
                   !importo(recordAzienda, pds::ditte::DT_IMPORTO_ANNUO_ESONERO_2).zero()) {
            copiaImporto(out, recordAzienda, pds::ditte::DT_IMPORTO_ANNUO_ESONERO_2);
        } else {
            copiaImporto(out, tabe.data(), pds::tabe::TE_IMPORTO_ESONERO_TIPO_2);
        }
        return;
    }
    if (datiSupplementari == nullptr) return;
    if (tipo == 7 && !importo(datiSupplementari, da::DA_SECONDO_IMPORTO_ANNUO).zero()) {
        copiaImporto(out, datiSupplementari, da::DA_SECONDO_IMPORTO_ANNUO);
    } else if (tipo == 7 || annuoDaCapitolo(tipo)) {
        copiaImporto(out, datiSupplementari, da::DA_IMPORTO_ANNUO);
    }
}

void sbImportoAnnuoEsoneroBusta(int tipo, const char* recordAzienda, const char* datiSupplementari,
                                const char* busta, char* out) {
    sbImportoAnnuoEsonero(tipo, recordAzienda, datiSupplementari, busta, out, 0);
}

// On -1 neither output is written. `secondaOut` may be null, and receives zero on the paths that
// compute no second part.
int fnQuotaMeseEsonero(const DatiQuotaEsonero* dati, char* quotaOut, char* secondaOut) {
    if (dati == nullptr || quotaOut == nullptr || dati->annuo == nullptr || dati->fine <= 0 ||
        dati->inizio <= 0)
        return -1;
    const DatiQuotaEsonero& d = *dati;
    const char* sup = d.datiSupplementari;
    const core::DataCivile inizio = core::dataDaNumero(d.inizio);
    const core::DataCivile fine = core::dataDaNumero(d.fine);
    const int giorniMese = fnGiorniMese(fine.mese, fine.anno);
    const Dec annuo = importo(d.annuo);
    const Dec secondoAnnuo = importo(d.secondoAnnuo);
    const bool conSeconda = d.secondoTipo > 0;
    Dec quota;
    Dec seconda;

    if (quotaDiAnnoIntero(d.tipo)) {
        quota = annuo;
        if (d.partTime) {
            if (d.percentualeMedia != nullptr && !importo(d.percentualeMedia).zero())
                quota = arrotondato(diviso(quota * importo(d.percentualeMedia), 100));
            else
                quota = proporzioneOre(d, quota);
        }
    } else if (!importo(d.riportoPrincipale).zero() || !importo(d.riportoSecondo).zero()) {
        // The daily share is truncated before it is multiplied by the days; the carry is added
        // untouched. The second part is the carry alone.
        quota =
            perGiorni(troncato(diviso(annuo, fnGiorniAnnoEsonero(d.tipo, sup))), d.giorniCoperti) +
            importo(d.riportoPrincipale);
        seconda = importo(d.riportoSecondo);
    } else {
        const bool ultimoGiorno = fine.giorno == giorniMese;
        const int32_t assunzione = sup != nullptr ? pds::data(sup, da::DA_DATA_ASSUNZIONE) : 0;
        // Example of the second case: an additional payslip for 16-30 April counts as a whole
        // month if the hiring date is 1 March, but as part of a month if it is 16 April. Without
        // supplementary data the hiring date is 0, which never equals the start, so that test
        // passes.
        const bool meseIntero = (inizio.giorno == 1 && ultimoGiorno) ||
                                (d.numeroBusta != 0 && ultimoGiorno && d.inizio != assunzione);
        if (meseIntero) {
            quota = limitaTipo27(d, diviso(annuo, fnMesiEsonero(d.tipo, sup)));
            quota = troncato(quota);
            // An additional payslip recomputes the full monthly quota, so what was already posted
            // is taken off to avoid granting it twice.
            if (d.numeroBusta != 0) quota -= importo(d.deduzionePrincipale);
            if (conSeconda) {
                seconda = diviso(secondoAnnuo, fnMesiEsonero(d.secondoTipo, sup));
                const int32_t fineSeconda =
                    sup != nullptr ? pds::data(sup, da::DA_FINE_SECONDA_PARTE) : 0;
                const core::DataCivile fs = core::dataDaNumero(fineSeconda);
                // Both ends count, hence the +1: a monthly 120.00 in a 30-day month, starting on
                // the 1st with the second part ending on the 10th, gives 4.00 x 10 = 40.00.
                if (fineSeconda > 0 && fs.anno == fine.anno && fs.mese == fine.mese &&
                    fineSeconda >= d.inizio && fineSeconda <= d.fine)
                    seconda = perGiorni(troncato(diviso(seconda, giorniMese)),
                                        fineSeconda - d.inizio + 1);
                seconda = troncato(seconda);
                if (d.numeroBusta != 0) seconda -= importo(d.deduzioneSeconda);
            }
        } else {
            if (quotaGiornalieraMensile(d.tipo)) {
                // The kind 27 cap applies to the monthly amount, so it must come before the
                // division by days.
                quota =
                    diviso(limitaTipo27(d, diviso(annuo, fnMesiEsonero(d.tipo, sup))), giorniMese);
                if (conSeconda)
                    seconda = perGiorni(
                        troncato(diviso(diviso(secondoAnnuo, fnMesiEsonero(d.secondoTipo, sup)),
                                        giorniMese)),
                        d.giorniCoperti);
            } else {
                quota = diviso(annuo, fnGiorniAnnoEsonero(d.tipo, sup));
            }
            // Truncating before multiplying changes the result: 100.00 a month over 30 days gives
            // 3.33, and 10 days give 33.30, not 33.33.
            quota = perGiorni(troncato(quota), d.giorniCoperti);
        }
    }

    // Runs after all the paths, so carried amounts are capped too. Each non-zero limit is scaled
    // to the covered days (600.00 over 30 days, 10 covered: 200.00) and the lowest one wins; a
    // zero limit means no cap.
    if ((d.tipo == 18 || d.tipo == 36) && sup != nullptr) {
        for (int i = 0; i < da::DA_LIMITE_MENSILE.ripetizioni; ++i) {
            const Dec limite = importo(sup, da::DA_LIMITE_MENSILE, i);
            if (limite.zero()) continue;
            const Dec limiteGiorni =
                arrotondato(perGiorni(diviso(limite, giorniMese), d.giorniCoperti));
            if (limiteGiorni < quota) quota = limiteGiorni;
        }
    }
    salva(quotaOut, quota);
    salva(secondaOut, seconda);
    return 0;
}

void sbCapienzaMeseEsonero(int tipo, int conSecondaParte, int anno, int mese, char codiceContratto,
                           const char* datiSupplementari, char* teleR, const char* teleR2,
                           char* capienzaIntera) {
    if (teleR == nullptr) return;
    // Must come first: the checks below work on the fields of the record as this call leaves them.
    sbCapienzaEsonero(teleR, teleR2);
    Dec capienza = importo(teleR, tr::TR_DISPONIBILE_ESONERO);
    if (capienza.segno() < 0) capienza = Dec{};
    if (importo(teleR, tr::TR_QUOTA_ESONERO).segno() < 0) {
        pds::setDec(teleR, tr::TR_QUOTA_ESONERO, Dec{});
        capienza = Dec{};
    }
    // Saved after the negative checks but before the percentage cut.
    salva(capienzaIntera, capienza);
    const bool ridotta = datiSupplementari != nullptr &&
                         pds::inizia(datiSupplementari, da::DA_PERCENTUALE_RIDOTTA, "S");
    // Two-part kinds follow the rules of kind 7, their main part.
    const int principale = dueParti(tipo) ? 7 : tipo;
    int percentuale = 100;
    if (tipo == 2) {
        // Year and month become one month count, so the comparison holds across years: May 2017 is
        // 24209, below the threshold of 24210.
        percentuale = 40;
    } else if (tipo == 4 && anno * 12 + mese >= 2017 * 12 + 6 && codiceContratto != 'I' &&
               ridotta) {
        percentuale = 50;
    } else if ((principale == 7 || principale == 8 || principale == 20 || principale == 21) &&
               (ridotta || conSecondaParte)) {
        percentuale = 50;
    }
    if (percentuale != 100) {
        capienza = arrotondato(diviso(capienza * Dec::daIntero(percentuale), 100));
        // 'S': the available amount was halved.
        if (percentuale == 50) pds::setTesto(teleR, tr::TR_ESONERO_DIMEZZATO, "S");
    }
    pds::setDec(teleR, tr::TR_DISPONIBILE_ESONERO, capienza);
}

}  // namespace kal::filing
