#include "collab_payslip/imposta/no_tax_area_sub.hpp"

#include <cstring>
#include <iterator>
#include <vector>

#include <fmt/format.h>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/chiamata_host_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/imposta/no_tax_sub.hpp"
#include "collab_payslip/imposta/reddito_no_tax_sub.hpp"
#include "collab_payslip/testata/giorni_contratto_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/ricalcolo_notax.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

using core::Dec;
namespace sb = pds::sub_buste;
namespace sbl = pds::sub_buste_lavoro;
namespace sc = pds::sub_dati_conguaglio;
namespace sd = pds::sub_dip;
namespace ns = pds::sub_numerica;
namespace dz = pds::detraz;
namespace rcb = pds::riga_causale_busta;

constexpr int PRIMO_ANNO_NO_TAX_AREA = 2003;
constexpr int GIORNI_ANNO = 365;
constexpr int CODICE_DETRAZ_I = 'I';
// The host's question for the days of the deduction.
constexpr int AZIONE_GIORNI = 17;
// A host that never gives an acceptable answer is not asked for ever.
constexpr int DOMANDE_MASSIME = 100;

Dec val(const char* r, const pds::Campo& c) {
    return pds::dec(r, c);
}
bool vuoto(char c) {
    return c == ' ' || c == '\0';
}
Dec assoluto(Dec d) {
    return d.segno() < 0 ? -d : d;
}

// The numeric sheet of the payslip's year: 0 read.
int leggiScheda(const char* busta, std::vector<char>& scheda) {
    scheda.assign(LUNGHEZZA_RECORD, '\0');
    return labor::files::fnLAVAccessoNumericaDipendentiW32(
        scheda.data(), pds::intero(busta, sb::SB_ANNO), pds::intero(busta, sb::SB_COLLABORATORE), 1,
        1);
}

// The deduction table of the payslip's tax year, in the payslip's currency unless it is already on
// the numeric sheet: true read.
bool leggiTabella(const char* busta, std::vector<char>& tabella) {
    tabella.assign(static_cast<std::size_t>(dz::tracciato.lunghezza), '\0');
    return labor::svc4::LeggiArchivioLire_Euro(
               fnAnnoDetrazioniNoTaxSub(busta), 0, CODICE_DETRAZ_I, "/usr/base/detraz",
               tabella.data(), pds::lettera(busta, sb::SB_AGGIORNATA) == 'S' ? 0 : 1) >= 1;
}

// An amount of the year for the days given: amount / 365 x days, rounded to the currency (the
// whole year keeps the amount).
Dec perGiorni(Dec importo, int giorni) {
    if (giorni >= GIORNI_ANNO) return importo;
    return fnArrotondatoSub(
        Dec::dividi(importo, Dec::daIntero(GIORNI_ANNO)) * Dec::daIntero(giorni), 0);
}

// The share of the reference income the income leaves, (reference + deduction - income) /
// reference, as a percentage cut (not rounded) at four decimals: 0 when nothing is left, 100 when
// it is all left.
Dec percentualeNoTax(Dec riferimento, Dec deduzione, Dec reddito) {
    const Dec numeratore = riferimento + deduzione - reddito;
    if (riferimento.segno() <= 0 || numeratore.segno() <= 0) return Dec{};
    if (numeratore >= riferimento) return Dec::daIntero(100);
    // The percentage in ten-thousandths: ratio x 100 x 10,000.
    const Dec::Grezzo decimillesimi = core::dividiArrotondando(
        numeratore.scalato() * 1000000, riferimento.scalato(), core::ModoArrotondamento::Difetto);
    return Dec::daScalato(decimillesimi * (Dec::SCALA / 10000));
}

// The table's deduction for the kind of income: like an employee's ('D'), a pensioner's ('P'),
// a self-employed's ('A'); none for another kind.
Dec quotaTipoReddito(const char* tabella, char tipo) {
    switch (tipo) {
        case 'D':
            return val(tabella, dz::DZ_NOTAX_DIPENDENTI);
        case 'P':
            return val(tabella, dz::DZ_NOTAX_PENSIONATI);
        case 'A':
            return val(tabella, dz::DZ_NOTAX_AUTONOMI);
        default:
            return Dec{};
    }
}

// The adjustment's upper limit of the deductions: the income after the deductible charges, less
// the charges and the solidarity contribution, not below zero.
void limiteConguaglio(char* e) {
    Dec limite = val(e, sc::SC_IMPONIBILE_DOPO_ONERI) - val(e, sc::SC_ONERI_DEDUCIBILI) -
                 val(e, sc::SC_CONTRIBUTO_SOLIDARIETA);
    if (limite.segno() < 0) limite = Dec{};
    pds::setDec(e, sc::SC_REDDITO_NETTO_ONERI, limite);
}

Dec percento(Dec importo, Dec percentuale) {
    return fnArrotondatoSub(fnPercentualeSub(importo, percentuale), 0);
}

// The month's share of the yearly deduction by the month's deduction days, not below zero.
Dec quotaMese(const char* busta, char base) {
    const int giorni = pds::intero(busta, sb::SB_GIORNI_DETRAZIONE_ANNO);
    if (giorni <= 0) return Dec{};
    Dec x;
    if (giorni < GIORNI_ANNO && base == 'S')
        x = fnArrotondatoSub(
            Dec::dividi(val(busta, sb::SB_NO_TAX_AREA_QUOTA_BASE), Dec::daIntero(GIORNI_ANNO)) +
                Dec::dividi(val(busta, sb::SB_NO_TAX_AREA_QUOTA_REDDITO), Dec::daIntero(giorni)),
            0);
    else
        x = Dec::dividi(val(busta, sb::SB_NO_TAX_AREA_DEDUZIONE), Dec::daIntero(giorni));
    x = fnArrotondatoSub(x * Dec::daIntero(pds::intero(busta, sb::SB_GIORNI_DETRAZIONE)), 0);
    return x.segno() < 0 ? Dec{} : x;
}

// The "NOTAX" row n (the row found, else the first free one) set to the month's amount, which
// then moves the taxable; the item marked as set by the calculation.
void impostaRiga(CalcoloBustaSubContext* ctx, int riga, Dec x) {
    std::vector<char> definizione(LUNGHEZZA_RECORD, '\0');
    if (fnLeggiCausalePersonalizzazioneSub("NOTAX", definizione.data()) != 1) return;
    const int n = riga >= 0 ? riga : fnPrimaRigaLiberaSub(ctx);
    if (n < 0) return;
    const Dec firmato = fnImpostaRigaNoTaxSub(ctx, n, definizione.data(), x);
    sbApplicaRigaNoTaxSub(ctx, ctx->righe[n], firmato);
    pds::setLettera(ctx->busta, sb::SB_MARCA_NO_TAX_AREA, 'S');
}

// The kind of income as the window names it.
const char* testoTipoReddito(char tipo) {
    switch (tipo) {
        case 'D':
            return "Dipendenti";
        case 'P':
            return "Pensionati";
        case 'A':
            return "Autonomi  ";
        default:
            return "          ";
    }
}

void dato(CalcoloBustaSubContext* ctx, int tipo, Dec valore) {
    char campo[7];
    valore.salva(campo, sizeof campo);
    sbImpostaDatoNoTaxSub(ctx, campo, tipo);
}
void dato(CalcoloBustaSubContext* ctx, int tipo, int giorni) {
    char campo[2];
    core::salvaInt16(campo, static_cast<int16_t>(giorni));
    sbImpostaDatoNoTaxSub(ctx, campo, tipo);
}

}  // namespace

int fnChiediGiorniNoTaxAreaSub(CalcoloBustaSubContext* ctx, const char* busta) {
    if (ctx->callbackHost == 0) return -1;
    int proposta = fnGiorniContrattoAnnoSub(ctx, busta);
    for (int domande = 0; domande < DOMANDE_MASSIME; ++domande) {
        ArgomentiHostSub arg;
        arg.a = proposta;
        const int risposta = fnChiamaHostSub(ctx, AZIONE_GIORNI, arg);
        if (risposta >= 1 && risposta <= GIORNI_ANNO) return risposta;
        if (risposta < 0) return -1;
        proposta = risposta;
    }
    return -1;
}

int fnDeduzioneNoTaxAreaAnnuaSub(CalcoloBustaSubContext* ctx, char* busta) {
    std::vector<char> scheda;
    if (leggiScheda(busta, scheda) != 0) return 1;
    const char* s = scheda.data();
    if (const int giorniScheda = pds::intero(s, ns::NS_GIORNI_DETRAZIONE); giorniScheda != 0) {
        pds::setIntero(busta, sb::SB_GIORNI_DETRAZIONE_ANNO, giorniScheda);
        pds::setDec(busta, sb::SB_NO_TAX_AREA_PERCENTUALE, val(s, ns::NS_NO_TAX_AREA_PERCENTUALE));
        pds::setDec(busta, sb::SB_NO_TAX_AREA_DEDUZIONE, val(s, ns::NS_NO_TAX_AREA_DEDUZIONE));
        pds::setDec(busta, sb::SB_NO_TAX_AREA_QUOTA_BASE, val(s, ns::NS_NO_TAX_AREA_QUOTA_BASE));
        pds::setDec(busta, sb::SB_NO_TAX_AREA_QUOTA_REDDITO,
                    val(s, ns::NS_NO_TAX_AREA_QUOTA_REDDITO));
        return 0;
    }
    const int giorni = fnChiediGiorniNoTaxAreaSub(ctx, busta);
    if (giorni < 0) return 1;
    std::vector<char> tabella;
    if (!leggiTabella(busta, tabella)) return 1;
    const char* t = tabella.data();
    const Dec baseAnno = val(t, dz::DZ_NOTAX_BASE);
    const Dec redditoAnno = quotaTipoReddito(t, pds::lettera(busta, sb::SB_DETRAZIONI_ANAGRAFICA));
    // Fewer days than the year's prorate the kind part, and the base when the sheet asks it.
    Dec base = baseAnno, quota = redditoAnno;
    if (giorni < GIORNI_ANNO) {
        if (pds::lettera(s, ns::NS_NO_TAX_AREA_BASE_PER_GIORNI) == 'N')
            base = perGiorni(baseAnno, giorni);
        quota = perGiorni(redditoAnno, giorni);
    }
    const Dec percentuale = percentualeNoTax(val(t, dz::DZ_NOTAX_TETTO), base + quota,
                                             val(ctx->anagrafica, sd::SD_REDDITO_DETRAZIONI));
    Dec deduzione, parteBase, parteReddito;
    if (percentuale == Dec::daIntero(100)) {
        deduzione = base + quota;
        parteBase = base;
        parteReddito = quota;
    } else if (percentuale.segno() > 0) {
        deduzione = percento(base + quota, percentuale);
        parteReddito = percento(quota, percentuale);
        parteBase = deduzione - parteReddito;
    }
    pds::setDec(busta, sb::SB_NO_TAX_AREA_PERCENTUALE, percentuale);
    pds::setDec(busta, sb::SB_NO_TAX_AREA_DEDUZIONE, deduzione);
    pds::setDec(busta, sb::SB_NO_TAX_AREA_QUOTA_BASE, parteBase);
    pds::setDec(busta, sb::SB_NO_TAX_AREA_QUOTA_REDDITO, parteReddito);
    pds::setIntero(busta, sb::SB_GIORNI_DETRAZIONE_ANNO, giorni);
    return 0;
}

int sbValorizzaCausaleNoTaxAreaSub(CalcoloBustaSubContext* ctx, char* busta) {
    if (vuoto(pds::lettera(busta, sb::SB_MARCA_NO_TAX_AREA)))
        pds::setLettera(busta, sb::SB_MARCA_NO_TAX_AREA, 'N');
    if (fnAnnoDetrazioniNoTaxSub(busta) < PRIMO_ANNO_NO_TAX_AREA) return 0;
    int riga = fnRigaNoTaxSub(ctx, "NOTAX");
    const Dec esistente = riga >= 0 ? assoluto(importoRiga(ctx->righe[riga])) : Dec{};
    if (pds::lettera(ctx->anagrafica, sd::SD_NO_TAX_AREA) == 'N') return 0;
    std::vector<char> scheda;
    if (leggiScheda(busta, scheda) != 0) return 1;

    // A payslip kept by hand only applies the row it has.
    if (pds::lettera(busta, sb::SB_RICALCOLABILE) != 'S') {
        if (riga >= 0) sbApplicaRigaNoTaxSub(ctx, ctx->righe[riga], importoRiga(ctx->righe[riga]));
        sbCompattaRigheCausaliSub(ctx);
        return 0;
    }
    if (pds::intero(busta, sb::SB_GIORNI_DETRAZIONE_ANNO) == 0 &&
        fnDeduzioneNoTaxAreaAnnuaSub(ctx, busta) != 0) {
        sbRifiutaCalcoloSub(
            ctx, fmt::format("La deduzione No Tax Area annua del collaboratore non puo' essere "
                             "calcolata: mancano i giorni di deduzione o la tabella delle "
                             "detrazioni dell'anno {}",
                             fnAnnoDetrazioniNoTaxSub(busta)));
        return 0;
    }
    const char marcaBusta = pds::lettera(busta, sb::SB_NO_TAX_AREA_BASE_PER_GIORNI);
    const char base = vuoto(marcaBusta)
                          ? pds::lettera(scheda.data(), ns::NS_NO_TAX_AREA_BASE_PER_GIORNI)
                          : marcaBusta;
    const char stato = pds::lettera(busta, sb::SB_MARCA_NO_TAX_AREA);
    Dec x = stato == 'M' ? esistente : quotaMese(busta, base);
    if (x > ctx->imponibileFiscaleNoTax) x = ctx->imponibileFiscaleNoTax;

    const Dec imponibile = val(busta, sb::SB_IMPONIBILE_FISCALE);
    bool imposta = false;
    if (riga >= 0 && imponibile.segno() <= 0) {
        fnEliminaRigaCausaleSub(ctx, riga);
        sbCompattaRigheCausaliSub(ctx);
        return 0;
    }
    if (riga < 0 && (stato == 'S' || stato == 'N'))
        imposta = true;
    else
        imposta = esistente > ctx->imponibileFiscaleNoTax || stato == 'G' || stato == 'R' ||
                  x > esistente;
    if (imposta && imponibile.segno() > 0) {
        if (x.segno() > 0)
            impostaRiga(ctx, riga, x);
        else if (riga >= 0)
            fnEliminaRigaCausaleSub(ctx, riga);
    } else if (riga >= 0) {
        // The row kept: its amount stands when it is the month's, or was typed by hand.
        if (x.segno() <= 0) {
            fnEliminaRigaCausaleSub(ctx, riga);
        } else if (x != esistente && stato != 'M') {
            fnEliminaRigaCausaleSub(ctx, riga);
            impostaRiga(ctx, riga, x);
        } else {
            const char* r = ctx->righe[riga];
            sbApplicaRigaNoTaxSub(
                ctx, r, fnImportoFirmatoNoTaxSub(pds::lettera(r, rcb::RCB_SEGNO), esistente));
        }
    }
    sbCompattaRigheCausaliSub(ctx);
    return 0;
}

int fnDeduzioneNoTaxAreaSub(CalcoloBustaSubContext* ctx, char* busta, char* e, int giorni,
                            int /*riservato*/) {
    if (fnAnnoDetrazioniNoTaxSub(busta) < PRIMO_ANNO_NO_TAX_AREA) return 0;
    const char tipo = pds::lettera(busta, sb::SB_DETRAZIONI_ANAGRAFICA);
    if (tipo != 'D' && tipo != 'P' && tipo != 'A') {
        limiteConguaglio(e);
        return 0;
    }
    // A payslip already on the numeric sheet keeps the deduction it was carried with.
    if (pds::lettera(busta, sb::SB_AGGIORNATA) == 'S') return 0;
    const int annoConguaglio = fnAnnoConguaglioNoTaxSub(ctx);
    const int annoTabella =
        fnAnnoDetrazioniNoTaxSub(busta) - (annoConguaglio < pds::intero(busta, sb::SB_ANNO) ? 1 : 0);
    std::vector<char> tabella(dz::tracciato.lunghezza, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(annoTabella, 0, CODICE_DETRAZ_I, "/usr/base/detraz",
                                            tabella.data(), 1) < 1) {
        sbRifiutaCalcoloSub(ctx, fmt::format("La deduzione No Tax Area del conguaglio del "
                                             "collaboratore non puo' essere calcolata: manca la "
                                             "tabella delle detrazioni dell'anno {}",
                                             annoTabella));
        return 1;
    }
    const char* t = tabella.data();
    const Dec riferimento = val(t, dz::DZ_NOTAX_TETTO);
    pds::setDec(e, sc::SC_NO_TAX_AREA_REDDITO_RIFERIMENTO, riferimento);
    Dec base = val(t, dz::DZ_NOTAX_BASE);
    if (pds::lettera(busta, sb::SB_RIPROPORZIONE_NO_TAX_AREA) == 'S') base = perGiorni(base, giorni);
    pds::setDec(e, sc::SC_NO_TAX_AREA_BASE, base);
    const Dec quota = perGiorni(quotaTipoReddito(t, tipo), giorni);
    pds::setDec(e, sc::SC_NO_TAX_AREA_TIPO, quota);

    // The income: the adjustment's after the deductible charges, and the other income the
    // collaborator's master of the year declares.
    Dec reddito = val(e, sc::SC_IMPONIBILE_DOPO_ONERI);
    std::vector<char> anagrafica(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(
            anagrafica.data(), annoConguaglio, pds::intero(busta, sb::SB_COLLABORATORE), 1, 1) == 0)
        reddito += val(anagrafica.data(), sd::SD_ALTRI_REDDITI);
    pds::setDec(e, sc::SC_REDDITO_DETRAZIONI, reddito);
    limiteConguaglio(e);

    const Dec oneri = val(e, sc::SC_ONERI_DEDUCIBILI);
    const Dec percentuale = percentualeNoTax(riferimento, base + quota + oneri, reddito);
    pds::setDec(e, sc::SC_NO_TAX_AREA_PERCENTUALE, percentuale);
    Dec deduzione = percento(base + quota, percentuale);
    if (deduzione > reddito) deduzione = reddito - oneri;
    if (deduzione.segno() < 0) deduzione = Dec{};
    if (const Dec limite = val(e, sc::SC_REDDITO_NETTO_ONERI); deduzione > limite)
        deduzione = limite;
    pds::setDec(e, sc::SC_DEDUZIONE_NO_TAX_AREA, deduzione);
    sbDeduciImponibileConguaglioNoTaxSub(ctx, e, deduzione, "Deduzione No Tax Area");
    return 0;
}

void sbImpostaDatoNoTaxSub(CalcoloBustaSubContext* ctx, const char* valore, int tipo) {
    namespace rn = pds::ricalcolo_notax;
    if (tipo < 1 || tipo > static_cast<int>(std::size(rn::campi))) return;
    const pds::Campo& campo = rn::campi[tipo - 1];
    std::memcpy(pds::posto(ctx->recordScambio, campo), valore, campo.lunghezza);
}

bool sbDatiRicalcoloNoTaxAreaSub(CalcoloBustaSubContext* ctx, char* busta, int conReddito) {
    std::vector<char> tabella, scheda;
    if (!leggiTabella(busta, tabella) || leggiScheda(busta, scheda) != 0) return true;
    const char* t = tabella.data();
    const char* s = scheda.data();
    const int giorniScheda = pds::intero(s, ns::NS_GIORNI_DETRAZIONE);
    const int giorni =
        giorniScheda != 0 ? giorniScheda : pds::intero(busta, sb::SB_GIORNI_DETRAZIONE_ANNO);
    if (conReddito != 0) {
        Dec proiettato;
        if (!fnRedditoProiettatoNoTaxSub(ctx, busta, proiettato, s)) return false;
        pds::setDec(busta, sb::SB_REDDITO_DETRAZIONI,
                    proiettato + val(ctx->anagrafica, sd::SD_ALTRI_REDDITI));
    }
    const Dec reddito = val(busta, sb::SB_REDDITO_DETRAZIONI);
    const Dec riferimento = val(t, dz::DZ_NOTAX_TETTO);
    // The base goes by the days when the payslip asks it, or, without its own mark, the sheet.
    const char marca = pds::lettera(busta, sb::SB_NO_TAX_AREA_BASE_PER_GIORNI);
    const char perGiorniBase =
        vuoto(marca) ? pds::lettera(s, ns::NS_NO_TAX_AREA_BASE_PER_GIORNI) : marca;
    Dec base = val(t, dz::DZ_NOTAX_BASE);
    if (giorni < GIORNI_ANNO && perGiorniBase == 'N') base = perGiorni(base, giorni);
    const char tipo = pds::lettera(busta, sb::SB_DETRAZIONI_ANAGRAFICA);
    const Dec quota = perGiorni(quotaTipoReddito(t, tipo), giorni);
    const Dec percentuale = percentualeNoTax(riferimento, base + quota, reddito);
    const Dec deduzione = percento(base + quota, percentuale);
    const Dec parteReddito = percento(quota, percentuale);

    dato(ctx, 1, riferimento);
    dato(ctx, 2, base);
    sbImpostaDatoNoTaxSub(ctx, testoTipoReddito(tipo), 3);
    dato(ctx, 4, quota);
    dato(ctx, 5, riferimento + base + quota - reddito);
    dato(ctx, 6, Dec::daIntero(100));
    dato(ctx, 7, percentuale);
    dato(ctx, 8, base + quota);
    dato(ctx, 9, deduzione);
    dato(ctx, 10, giorni);
    dato(ctx, 11, val(ctx->anagrafica, sd::SD_REDDITO_DETRAZIONI));
    dato(ctx, 12, val(s, ns::NS_NO_TAX_AREA_PERCENTUALE));
    dato(ctx, 13, base + quota);
    dato(ctx, 14, val(s, ns::NS_NO_TAX_AREA_DEDUZIONE));
    pds::setDec(busta, sbl::SBL_NO_TAX_AREA_PERCENTUALE_FINESTRA, percentuale);
    pds::setDec(busta, sbl::SBL_NO_TAX_AREA_DEDUZIONE_FINESTRA, deduzione);
    pds::setDec(busta, sb::SB_NO_TAX_AREA_QUOTA_REDDITO_FINESTRA, parteReddito);
    pds::setDec(busta, sb::SB_NO_TAX_AREA_QUOTA_BASE_FINESTRA, deduzione - parteReddito);
    return true;
}

}  // namespace kal::collab
