#include "collab_payslip/imposta/no_tax_family_sub.hpp"

#include <array>
#include <iterator>
#include <string_view>
#include <vector>

#include "collab_payslip/causali/buste_precedenti_sub.hpp"
#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/familiari_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/mesi_detrazione_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/imposta/detrazioni_sub.hpp"
#include "collab_payslip/imposta/no_tax_sub.hpp"
#include "collab_payslip/imposta/reddito_no_tax_sub.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/familiari_carico.hpp"
#include "platform/descriptors/home/ricalcolo_notax.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/labor/familiari_carico.hpp"
#include "platform/labor/familiari_no_tax.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/rapporti_precedenti.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

using core::Dec;
namespace sb = pds::sub_buste;
namespace sc = pds::sub_dati_conguaglio;
namespace sbl = pds::sub_buste_lavoro;
namespace rf = pds::ricalcolo_notax_family;
namespace sd = pds::sub_dip;
namespace ns = pds::sub_numerica;
namespace dz = pds::detraz;
namespace fa = pds::familiari_carico;
namespace rcb = pds::riga_causale_busta;

constexpr int PRIMO_ANNO_NO_TAX_FAMILY = 2005;
constexpr int ULTIMO_ANNO_NO_TAX_FAMILY = 2006;
constexpr const char* TESTO_CONGUAGLIO = "NTF Cong. - Deduz. spettante";
constexpr int MESI = 12;
constexpr int CODICE_DETRAZ_I = 'I';
constexpr std::string_view FNOTAX = "FNOTAX";

// One set of figures in its order: coefficient, total, spouse, children 'F', children 'M', child
// in the spouse's place, disabled children 'H', other members 'A'.
enum Voce { COEFFICIENTE, TOTALE, CONIUGE, FIGLI_F, FIGLI_M, IN_LUOGO, FIGLI_H, ALTRI, VOCI };
using Insieme = std::array<const pds::Campo*, VOCI>;

constexpr Insieme INSIEME_ANNO = {&sc::SC_NO_TAX_FAMILY_ANNUA_PERCENTUALE,
                                  &sc::SC_NO_TAX_FAMILY_ANNUA_TOTALE,
                                  &sc::SC_DETRAZIONE_CONIUGE,
                                  &sc::SC_DETRAZIONE_FIGLI,
                                  &sc::SC_NO_TAX_FAMILY_ANNUA_FIGLI_SOGLIA,
                                  &sc::SC_DETRAZIONE_FIGLIO_IN_LUOGO,
                                  &sc::SC_NO_TAX_FAMILY_ANNUA_FIGLI_DISABILI,
                                  &sc::SC_DETRAZIONE_ALTRI_FAMILIARI};
constexpr Insieme INSIEME_CONGUAGLIO = {
    &sc::SC_NO_TAX_FAMILY_COEFFICIENTE,    &sc::SC_NO_TAX_FAMILY_TOTALE,
    &sc::SC_NO_TAX_FAMILY_CONIUGE,         &sc::SC_NO_TAX_FAMILY_FIGLIO,
    &sc::SC_NO_TAX_FAMILY_FIGLIO_MINORE,   &sc::SC_NO_TAX_FAMILY_FIGLIO_IN_LUOGO,
    &sc::SC_NO_TAX_FAMILY_FIGLIO_DISABILE, &sc::SC_NO_TAX_FAMILY_ALTRI};
// The numeric sheet keeps the year's set in the same order.
constexpr Insieme INSIEME_SCHEDA = {
    &ns::NS_NO_TAX_FAMILY_PERCENTUALE,    &ns::NS_NO_TAX_FAMILY_TOTALE,
    &ns::NS_NO_TAX_FAMILY_CONIUGE,        &ns::NS_NO_TAX_FAMILY_FIGLI,
    &ns::NS_NO_TAX_FAMILY_FIGLI_SOGLIA,   &ns::NS_NO_TAX_FAMILY_FIGLIO_IN_LUOGO,
    &ns::NS_NO_TAX_FAMILY_FIGLI_DISABILI, &ns::NS_NO_TAX_FAMILY_ALTRI};

// The host's window works the year's set out again on the payslip's work fields.
constexpr Insieme INSIEME_BUSTA = {&sbl::SBL_NO_TAX_FAMILY_PERCENTUALE_FINESTRA,
                                   &sbl::SBL_NO_TAX_FAMILY_TOTALE_FINESTRA,
                                   &sbl::SBL_CONIUGE_RICALCOLATA,
                                   &sbl::SBL_FIGLI_RICALCOLATA,
                                   &sbl::SBL_NO_TAX_FAMILY_FIGLI_SOGLIA_FINESTRA,
                                   &sbl::SBL_FIGLIO_IN_LUOGO_RICALCOLATA,
                                   &sbl::SBL_NO_TAX_FAMILY_FIGLI_DISABILI_FINESTRA,
                                   &sbl::SBL_ALTRI_RICALCOLATA};

const Insieme& insieme(InsiemeNoTaxFamilySub i) {
    switch (i) {
        case InsiemeNoTaxFamilySub::Conguaglio:
            return INSIEME_CONGUAGLIO;
        case InsiemeNoTaxFamilySub::Busta:
            return INSIEME_BUSTA;
        default:
            return INSIEME_ANNO;
    }
}
// The record that holds a set: the payslip for the window's, else the new-adjustment record.
char* recordInsieme(CalcoloBustaSubContext* ctx, InsiemeNoTaxFamilySub i) {
    return i == InsiemeNoTaxFamilySub::Busta ? ctx->busta : ctx->datiConguaglio;
}

Dec val(const char* r, const pds::Campo& c) {
    return pds::dec(r, c);
}
Dec arrotondato(Dec v) {
    return fnArrotondatoSub(v, 0);
}
Dec assoluto(Dec d) {
    return d.segno() < 0 ? -d : d;
}
bool vuoto(char c) {
    return c == ' ' || c == '\0';
}
int anno(const char* busta) {
    return pds::intero(busta, sb::SB_ANNO);
}
int collaboratore(const char* busta) {
    return pds::intero(busta, sb::SB_COLLABORATORE);
}

// The table of the payslip's deduction year, in the payslip's currency unless it is already on
// the numeric sheet: true read.
bool leggiTabella(const char* busta, std::vector<char>& tabella) {
    tabella.assign(static_cast<std::size_t>(dz::tracciato.lunghezza), '\0');
    return labor::svc4::LeggiArchivioLire_Euro(
               fnAnnoDetrazioniNoTaxSub(busta), 0, CODICE_DETRAZ_I, "/usr/base/detraz",
               tabella.data(), pds::lettera(busta, sb::SB_AGGIORNATA) == 'S' ? 0 : 1) >= 1;
}

// The collaborator's numeric sheet or master of the year `a`: true read.
bool leggiScheda(int a, int codice, std::vector<char>& scheda) {
    scheda.assign(LUNGHEZZA_RECORD, '\0');
    return labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), a, codice, 1, 1) == 0;
}
bool leggiAnagrafica(int a, int codice, std::vector<char>& anagrafica) {
    anagrafica.assign(LUNGHEZZA_RECORD, '\0');
    return labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), a, codice, 1, 1) ==
           0;
}

// The table's amount of a dependant's code.
Dec importoCodice(const char* tabella, char codice, bool* trovato) {
    *trovato = true;
    switch (codice) {
        case 'A':
            return val(tabella, dz::DZ_NOTAX_FAMILY_ALTRI);
        case 'F':
            return val(tabella, dz::DZ_NOTAX_FAMILY_FIGLIO);
        case 'H':
            return val(tabella, dz::DZ_NOTAX_FAMILY_FIGLIO_HANDICAP);
        case 'M':
            return val(tabella, dz::DZ_NOTAX_FAMILY_FIGLIO_MINORE);
        default:
            *trovato = false;
            return Dec{};
    }
}

// The children's and other members' amounts by code: one yearly amount for a dependant with the
// same code and share all year, else a twelfth for each month at its share.
void importiFamiliari(const char* anagrafica, const char* familiari, const char* tabella,
                      std::array<Dec, VOCI>& importi) {
    auto aggiungi = [&](char codice, Dec importo) {
        switch (codice) {
            case 'A':
                importi[ALTRI] += importo;
                break;
            case 'F':
                importi[FIGLI_F] += importo;
                break;
            case 'H':
                importi[FIGLI_H] += importo;
                break;
            case 'M':
                importi[FIGLI_M] += importo;
                break;
            default:
                break;
        }
    };
    for (int k = 0; k < fnNumeroFamiliariSub(anagrafica); ++k) {
        const char parentela = labor::fnParentelaFamiliare(anagrafica, familiari, k);
        if (parentela != 'A' && parentela != 'F') continue;
        if (labor::fnMesiUguali(familiari, k) == 1 &&
            labor::fnPercentualiUguali(familiari, k) == 1) {
            Dec importo;
            const char codice = fnImportoFamiliareNoTaxFamily(familiari, tabella, k, -1, importo);
            aggiungi(codice, importo);
            continue;
        }
        for (int m = 0; m < MESI; ++m) {
            Dec importo;
            const char codice = fnImportoFamiliareNoTaxFamily(familiari, tabella, k, m, importo);
            aggiungi(codice, importo);
        }
    }
}

// The coefficient (base + total - income) / base, cut at five decimals so that its percentage in
// hundredths is exact; 0 without a base.
Dec coefficiente(Dec base, Dec numeratore) {
    if (base.segno() <= 0) return Dec{};
    return Dec::daScalato(core::dividiArrotondando(
        numeratore.scalato() * Dec::SCALA, base.scalato(), core::ModoArrotondamento::Difetto));
}

// The month's deduction of an automatic payslip, before the cap at the taxable income.
bool deduzioneMese(CalcoloBustaSubContext* ctx, const char* scheda, Dec& deduzione) {
    const char* b = ctx->busta;
    Dec a = val(ctx->datiConguaglio, sc::SC_NO_TAX_FAMILY_ANNUA_TOTALE) -
            val(scheda, ns::NS_NO_TAX_FAMILY);
    labor::svc5::StrutturaArchDipPrec precedenti;
    if (fnSommaRapportiPrecedentiSub(ctx, scheda, precedenti))
        a -= Dec::carica(precedenti.DeduzioneNoTaxFamily, 7);
    Dec altriMesi;
    if (!fnTotaleFnotaxAnnoSub(ctx, altriMesi)) return false;
    a -= altriMesi;
    if (a.segno() < 0) a = Dec{};
    const int mesiNuovi = fnMesiNuoviNoTaxFamilySub(ctx);
    if (mesiNuovi < 0) return false;
    const int rate = 13 - pds::intero(b, sb::SB_MESE) +
                     pds::intero(ctx->anagrafica, sd::SD_MESI_DETRAZIONE_AGGIUNTI);
    a = rate > 0 ? arrotondato(Dec::dividi(a, Dec::daIntero(rate)) * Dec::daIntero(mesiNuovi))
                 : Dec{};
    Dec stessoMese;
    if (!fnTotaleFnotaxMeseSub(ctx, stessoMese)) return false;
    a -= stessoMese;
    deduzione = a.segno() < 0 ? Dec{} : a;
    return true;
}

// The "FNOTAX" row n (the row found, else the first free one) set to the month's deduction, which
// then moves the taxable; the item marked as set by the calculation.
void impostaRiga(CalcoloBustaSubContext* ctx, int riga, Dec a) {
    std::vector<char> definizione(LUNGHEZZA_RECORD, '\0');
    if (fnLeggiCausalePersonalizzazioneSub(FNOTAX, definizione.data()) != 1) return;
    const int n = riga >= 0 ? riga : fnPrimaRigaLiberaSub(ctx);
    if (n < 0) return;
    const Dec firmato = fnImpostaRigaNoTaxSub(ctx, n, definizione.data(), a);
    sbApplicaRigaNoTaxSub(ctx, ctx->righe[n], firmato);
    pds::setLettera(ctx->busta, sb::SB_MARCA_NO_TAX_FAMILY, 'S');
}

bool totaleFnotax(const CalcoloBustaSubContext* ctx, bool stessoMese, Dec& totale) {
    totale = Dec{};
    const char* b = ctx->busta;
    constexpr std::string_view classi[] = {FNOTAX};
    bool letti = true;
    const bool aperto = sbScorriBustePrecedentiSub(
        b,
        [&](const char* x) {
            if ((pds::intero(x, sb::SB_MESE) == pds::intero(b, sb::SB_MESE)) != stessoMese)
                return true;
            // A payslip already on the numeric sheet counts through the sheet's deduction.
            if (!stessoMese && pds::lettera(x, sb::SB_AGGIORNATA) == 'S') return true;
            letti = fnImportoCausaliBustaRegistrataSub(x, classi, true, totale);
            return letti;
        },
        stessoMese);
    return aperto && letti;
}

}  // namespace

void fnImportoConiugeNoTaxFamily(const char* anagrafica, const char* familiari, const char* tabella,
                                 Dec& importo) {
    const int mesi = pds::intero(familiari, fa::FA_NUMERO_MESI_CONIUGE);
    if (pds::lettera(anagrafica, sd::SD_CONIUGE_A_CARICO) != 'S' || mesi < 1) return;
    const Dec annuo = val(tabella, dz::DZ_NOTAX_FAMILY_CONIUGE);
    importo = mesi >= MESI ? annuo
                           : arrotondato(arrotondato(Dec::dividi(annuo, Dec::daIntero(MESI))) *
                                         Dec::daIntero(mesi));
}

char fnImportoFamiliareNoTaxFamily(const char* familiari, const char* tabella, int membro, int mese,
                                   Dec& importo) {
    const int m = mese < 0 ? 0 : mese;
    const char codice = labor::fnCodiceMeseFamiliare(familiari, membro, m);
    bool trovato = false;
    Dec annuo = importoCodice(tabella, codice, &trovato);
    if (!trovato) return codice;
    if (mese >= 0) annuo = Dec::dividi(annuo, Dec::daIntero(MESI));
    importo = arrotondato(
        fnPercentualeSub(annuo, labor::fnPercentualeMeseFamiliare(familiari, membro, m)));
    return codice;
}

int fnCalcolaNoTaxFamilySub(CalcoloBustaSubContext* ctx, char* anagrafica,
                            InsiemeNoTaxFamilySub destinazione) {
    const char* b = ctx->busta;
    if (pds::lettera(ctx->anagrafica, sd::SD_DETRAZIONI_FAMILIARI) != 'S') return 1;
    std::vector<char> familiari(static_cast<std::size_t>(fa::tracciato.lunghezza), '\0');
    if (fnLeggiFamiliariACaricoSub(anagrafica, b, collaboratore(b),
                                   pds::intero(anagrafica, sd::SD_ANNO_FAMILIARI), familiari.data(),
                                   pds::lettera(b, sb::SB_CONGUAGLIO) == 'C' ? 3 : 1) != 0)
        return 1;
    std::vector<char> tabella;
    if (!leggiTabella(b, tabella)) return 1;
    // A deferred adjustment counts the months up to the end of the collaboration.
    if (pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) == 'S')
        labor::sbMesiFamiliariFinoAl(familiari.data(), pds::data(b, sb::SB_DATA_CESSAZIONE));
    labor::sbCodiciMeseFamiliari(anagrafica, familiari.data());

    std::array<Dec, VOCI> importi{};
    fnImportoConiugeNoTaxFamily(anagrafica, familiari.data(), tabella.data(), importi[CONIUGE]);
    importiFamiliari(anagrafica, familiari.data(), tabella.data(), importi);
    const int mesiInLuogo = pds::intero(familiari.data(), fa::FA_NUMERO_MESI_FIGLIO_CONIUGE);
    if (pds::lettera(anagrafica, sd::SD_FIGLIO_IN_LUOGO_CONIUGE) == 'S' && mesiInLuogo > 0) {
        const Dec annuo = val(tabella.data(), dz::DZ_NOTAX_FAMILY_FIGLIO_CONIUGE);
        importi[IN_LUOGO] =
            mesiInLuogo >= MESI
                ? annuo
                : arrotondato(Dec::dividi(annuo, Dec::daIntero(MESI)) * Dec::daIntero(mesiInLuogo));
    }
    const Insieme& s = insieme(destinazione);
    char* record = recordInsieme(ctx, destinazione);
    Dec totale;
    for (int v = CONIUGE; v < VOCI; ++v) {
        pds::setDec(record, *s[v], importi[v]);
        totale += importi[v];
    }
    pds::setDec(record, *s[TOTALE], totale);
    return 0;
}

void sbRiproporzionaNoTaxFamilySub(CalcoloBustaSubContext* /*ctx*/, char* record, Dec c,
                                   InsiemeNoTaxFamilySub destinazione) {
    const Insieme& s = insieme(destinazione);
    // The year's set and the window's take the coefficient on each amount.
    const bool anno = destinazione != InsiemeNoTaxFamilySub::Conguaglio;
    if (c.segno() <= 0) {
        pds::setDec(record, *s[COEFFICIENTE], Dec{});
        pds::setDec(record, *s[TOTALE], Dec{});
        if (anno)
            for (int v = CONIUGE; v < VOCI; ++v)
                pds::setDec(record, *s[v], Dec{});
        return;
    }
    if (c >= Dec::daIntero(1)) {
        pds::setDec(record, *s[COEFFICIENTE], Dec::daIntero(100));
        return;
    }
    const Dec percentuale =
        (c * Dec::daIntero(100)).arrotondato(2, core::ModoArrotondamento::Difetto);
    pds::setDec(record, *s[COEFFICIENTE], percentuale);
    if (!anno) {
        pds::setDec(record, *s[TOTALE],
                    arrotondato(fnPercentualeSub(val(record, *s[TOTALE]), percentuale)));
        return;
    }
    Dec totale;
    for (int v = CONIUGE; v < VOCI; ++v) {
        const Dec importo = arrotondato(fnPercentualeSub(val(record, *s[v]), percentuale));
        pds::setDec(record, *s[v], importo);
        totale += importo;
    }
    pds::setDec(record, *s[TOTALE], totale);
}

int fnNoTaxFamilyNumericaSub(CalcoloBustaSubContext* ctx) {
    const char* b = ctx->busta;
    std::vector<char> scheda, anagrafica, tabella;
    if (!leggiScheda(anno(b), collaboratore(b), scheda)) return 1;
    char* e = ctx->datiConguaglio;
    if (!val(scheda.data(), ns::NS_NO_TAX_FAMILY_TOTALE).zero()) {
        for (int v = 0; v < VOCI; ++v)
            pds::setDec(e, *INSIEME_ANNO[v], val(scheda.data(), *INSIEME_SCHEDA[v]));
        return 0;
    }
    if (!leggiAnagrafica(anno(b), collaboratore(b), anagrafica) || !leggiTabella(b, tabella))
        return 1;
    if (fnCalcolaNoTaxFamilySub(ctx, anagrafica.data(), InsiemeNoTaxFamilySub::Anno) != 0) return 1;
    const Dec totale = val(e, sc::SC_NO_TAX_FAMILY_ANNUA_TOTALE);
    if (totale.zero()) return 0;
    const Dec base = val(tabella.data(), dz::DZ_NOTAX_FAMILY_SOGLIA);
    sbRiproporzionaNoTaxFamilySub(
        ctx, e,
        coefficiente(base, base + totale - val(anagrafica.data(), sd::SD_REDDITO_DETRAZIONI)),
        InsiemeNoTaxFamilySub::Anno);
    return 0;
}

int fnMesiNuoviNoTaxFamilySub(const CalcoloBustaSubContext* ctx) {
    char propri[MESI];
    sbMesiDetrazioneBustaSub(propri, ctx->busta);
    const bool aperto = sbScorriBustePrecedentiSub(
        ctx->busta,
        [&](const char* x) {
            char suoi[MESI];
            sbMesiDetrazioneBustaSub(suoi, x);
            for (int m = 0; m < MESI; ++m)
                if (suoi[m] == 'X') propri[m] = ' ';
            return true;
        },
        true);
    return aperto ? fnContaMesiSub(propri) : -1;
}

bool fnTotaleFnotaxAnnoSub(const CalcoloBustaSubContext* ctx, Dec& totale) {
    return totaleFnotax(ctx, false, totale);
}

bool fnTotaleFnotaxMeseSub(const CalcoloBustaSubContext* ctx, Dec& totale) {
    return totaleFnotax(ctx, true, totale);
}

int sbRigaNoTaxFamilySub(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    if (vuoto(pds::lettera(b, sb::SB_MARCA_NO_TAX_FAMILY)))
        pds::setLettera(b, sb::SB_MARCA_NO_TAX_FAMILY, 'N');
    if (fnAnnoDetrazioniNoTaxSub(b) < PRIMO_ANNO_NO_TAX_FAMILY) return 0;
    const int riga = fnRigaNoTaxSub(ctx, FNOTAX);
    const Dec esistente = riga >= 0 ? assoluto(importoRiga(ctx->righe[riga])) : Dec{};
    if (pds::lettera(ctx->anagrafica, sd::SD_DETRAZIONI_FAMILIARI) != 'S') return 0;
    std::vector<char> scheda;
    if (!leggiScheda(pds::intero(ctx->anagrafica, sd::SD_ANNO), collaboratore(b), scheda)) return 1;

    // A payslip kept by hand only applies the row it has.
    if (pds::lettera(b, sb::SB_RICALCOLABILE) != 'S') {
        if (riga >= 0) sbApplicaRigaNoTaxSub(ctx, ctx->righe[riga], importoRiga(ctx->righe[riga]));
        sbCompattaRigheCausaliSub(ctx);
        return 0;
    }
    const char stato = pds::lettera(b, sb::SB_MARCA_NO_TAX_FAMILY);
    if (stato != 'R' && val(ctx->datiConguaglio, sc::SC_NO_TAX_FAMILY_ANNUA_TOTALE).zero() &&
        fnNoTaxFamilyNumericaSub(ctx) != 0)
        return 1;
    Dec a;
    if (!deduzioneMese(ctx, scheda.data(), a)) return 1;
    if (stato == 'M') a = esistente;
    const Dec imponibile = val(b, sb::SB_IMPONIBILE_FISCALE);
    if (a > imponibile) a = imponibile;

    const Dec uno = Dec::daIntero(1);
    if (riga >= 0 && imponibile.segno() <= 0) {
        fnEliminaRigaCausaleSub(ctx, riga);
    } else if (riga >= 0 && esistente <= imponibile && stato != 'G' && stato != 'R' &&
               a <= esistente) {
        // The row stands with its amount.
        const char* r = ctx->righe[riga];
        if (a < uno)
            fnEliminaRigaCausaleSub(ctx, riga);
        else
            sbApplicaRigaNoTaxSub(
                ctx, r, fnImportoFirmatoNoTaxSub(pds::lettera(r, rcb::RCB_SEGNO), esistente));
    } else if (riga >= 0 || imponibile.segno() > 0) {
        if (a < uno) {
            if (riga >= 0) fnEliminaRigaCausaleSub(ctx, riga);
        } else {
            impostaRiga(ctx, riga, a);
        }
    }
    sbCompattaRigheCausaliSub(ctx);
    return 0;
}

int fnConguaglioNoTaxFamilySub(CalcoloBustaSubContext* ctx, char* e, int /*riservato*/) {
    const char* b = ctx->busta;
    const int annoDetrazioni = fnAnnoDetrazioniNoTaxSub(b);
    if (annoDetrazioni < PRIMO_ANNO_NO_TAX_FAMILY || annoDetrazioni > ULTIMO_ANNO_NO_TAX_FAMILY)
        return 0;
    // A payslip already on the numeric sheet keeps the deduction it was carried with.
    if (pds::lettera(b, sb::SB_AGGIORNATA) == 'S') {
        sbDeduciImponibileConguaglioNoTaxSub(ctx, e, val(e, sc::SC_NO_TAX_FAMILY_TOTALE),
                                             TESTO_CONGUAGLIO);
        return 0;
    }
    if (pds::lettera(ctx->anagrafica, sd::SD_DETRAZIONI_FAMILIARI) != 'S') return 0;
    std::vector<char> anagrafica, tabella;
    if (!leggiAnagrafica(fnAnnoConguaglioNoTaxSub(ctx), collaboratore(b), anagrafica) ||
        !leggiTabella(b, tabella) ||
        fnCalcolaNoTaxFamilySub(ctx, anagrafica.data(), InsiemeNoTaxFamilySub::Conguaglio) != 0) {
        sbRifiutaCalcoloSub(ctx,
                            "La deduzione No Tax Family del conguaglio del collaboratore non puo' "
                            "essere calcolata: mancano la sua anagrafica dell'anno, i suoi "
                            "familiari a carico o la tabella delle detrazioni dell'anno");
        return 1;
    }
    // The set is worked out in the context's new-adjustment record, the one the adjustment passes.
    Dec deduzione = val(e, sc::SC_NO_TAX_FAMILY_TOTALE);
    if (deduzione.zero()) return 0;
    const Dec base = val(tabella.data(), dz::DZ_NOTAX_FAMILY_SOGLIA);
    pds::setDec(e, sc::SC_NO_TAX_FAMILY_BASE, base);
    const Dec altri = val(anagrafica.data(), sd::SD_ALTRI_REDDITI);
    Dec reddito = val(e, sc::SC_IMPONIBILE_DOPO_ONERI) + altri;
    pds::setDec(e, sc::SC_REDDITO_DETRAZIONI, reddito);
    const Dec oneri = val(e, sc::SC_ONERI_DEDUCIBILI);
    sbRiproporzionaNoTaxFamilySub(ctx, e, coefficiente(base, base + deduzione + oneri - reddito),
                                  InsiemeNoTaxFamilySub::Conguaglio);
    deduzione = val(e, sc::SC_NO_TAX_FAMILY_TOTALE);
    // Never above the income the No Tax Area deduction leaves, nor the income less charges.
    reddito = reddito - altri - val(e, sc::SC_DEDUZIONE_NO_TAX_AREA);
    if (deduzione > reddito) deduzione = reddito - oneri;
    if (deduzione.segno() < 0) deduzione = Dec{};
    if (const Dec limite = val(e, sc::SC_REDDITO_NETTO_ONERI); deduzione > limite)
        deduzione = limite;
    pds::setDec(e, sc::SC_NO_TAX_FAMILY_TOTALE, deduzione);
    sbDeduciImponibileConguaglioNoTaxSub(ctx, e, deduzione, TESTO_CONGUAGLIO);
    return 0;
}

void sbCopiaInsiemeNoTaxFamilySub(CalcoloBustaSubContext* ctx, InsiemeNoTaxFamilySub da,
                                  InsiemeNoTaxFamilySub a) {
    const char* origine = recordInsieme(ctx, da);
    char* destinazione = recordInsieme(ctx, a);
    for (int v = 0; v < VOCI; ++v)
        pds::setDec(destinazione, *insieme(a)[v], val(origine, *insieme(da)[v]));
}

void sbSlotScambioNoTaxFamilySub(CalcoloBustaSubContext* ctx, int slot, Dec valore) {
    if (slot < 1 || slot > static_cast<int>(std::size(rf::campi))) return;
    pds::setDec(ctx->recordScambio, rf::campi[slot - 1], valore);
}

int fnRicalcoloNoTaxFamilySub(CalcoloBustaSubContext* ctx, int conReddito) {
    char* b = ctx->busta;
    const int annoDetrazioni = fnAnnoDetrazioniNoTaxSub(b);
    if (annoDetrazioni < PRIMO_ANNO_NO_TAX_FAMILY || annoDetrazioni > ULTIMO_ANNO_NO_TAX_FAMILY)
        return 1;
    std::vector<char> anagrafica, tabella, scheda;
    if (!leggiAnagrafica(anno(b), collaboratore(b), anagrafica) || !leggiTabella(b, tabella) ||
        !leggiScheda(anno(b), collaboratore(b), scheda) ||
        fnCalcolaNoTaxFamilySub(ctx, anagrafica.data(), InsiemeNoTaxFamilySub::Busta) != 0)
        return 1;
    const Dec totale = val(b, *INSIEME_BUSTA[TOTALE]);
    if (totale.zero()) return 1;
    // The income base of the reproportioning is the table's one, as for the month's set.
    const Dec base = val(tabella.data(), dz::DZ_NOTAX_FAMILY_SOGLIA);
    sbSlotScambioNoTaxFamilySub(ctx, 1, base);
    for (int v = CONIUGE; v < VOCI; ++v)
        sbSlotScambioNoTaxFamilySub(ctx, 2 + v - CONIUGE, val(b, *INSIEME_BUSTA[v]));
    if (conReddito != 0) {
        Dec proiettato;
        if (!fnRedditoProiettatoNoTaxSub(ctx, b, proiettato, scheda.data())) return 1;
        pds::setDec(b, sb::SB_REDDITO_DETRAZIONI,
                    proiettato + val(anagrafica.data(), sd::SD_ALTRI_REDDITI));
    }
    const Dec reddito = val(b, sb::SB_REDDITO_DETRAZIONI);
    sbSlotScambioNoTaxFamilySub(ctx, 9, reddito);
    const Dec numeratore = base + totale - reddito;
    sbSlotScambioNoTaxFamilySub(ctx, 10, numeratore);
    sbSlotScambioNoTaxFamilySub(ctx, 11, Dec::daIntero(100));
    sbRiproporzionaNoTaxFamilySub(ctx, b, coefficiente(base, numeratore),
                                  InsiemeNoTaxFamilySub::Busta);
    sbSlotScambioNoTaxFamilySub(ctx, 12, val(b, *INSIEME_BUSTA[COEFFICIENTE]));
    sbSlotScambioNoTaxFamilySub(ctx, 13, totale);
    sbSlotScambioNoTaxFamilySub(ctx, 14, val(b, *INSIEME_BUSTA[TOTALE]));
    sbSlotScambioNoTaxFamilySub(ctx, 15, val(anagrafica.data(), sd::SD_REDDITO_DETRAZIONI));
    sbSlotScambioNoTaxFamilySub(ctx, 16, val(scheda.data(), ns::NS_NO_TAX_FAMILY_PERCENTUALE));
    sbSlotScambioNoTaxFamilySub(ctx, 17, val(scheda.data(), ns::NS_NO_TAX_FAMILY_TOTALE));
    return 0;
}

}  // namespace kal::collab
