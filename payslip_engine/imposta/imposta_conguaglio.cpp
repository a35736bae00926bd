#include "payslip_engine/imposta/imposta_conguaglio.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/gruppi_detrazioni.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/imposta/altre_posizioni_ditta.hpp"
#include "payslip_engine/imposta/bonus_conguaglio.hpp"
#include "payslip_engine/imposta/bonus_cuneo_fiscale.hpp"
#include "payslip_engine/imposta/bonus_irpef.hpp"
#include "payslip_engine/imposta/bonus_irpef_mese.hpp"
#include "payslip_engine/imposta/credito_dl32020.hpp"
#include "payslip_engine/imposta/netto_conguaglio.hpp"
#include "payslip_engine/imposta/netto_conguaglio_sospesi.hpp"
#include "payslip_engine/imposta/recuperi_rapporti_precedenti.hpp"
#include "payslip_engine/imposta/saldo_conguaglio.hpp"
#include "payslip_engine/imposta/totali_busta.hpp"
#include "payslip_engine/imposta/visite_buste_conguaglio.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/labor/anagrafica_unificata.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dd = pds::dipd;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace dz = pds::detraz;
namespace nu = pds::numerica;
namespace sb = pds::sbuste;
using core::Dec;
using valori::arrotonda;
using valori::perc;

constexpr int TIPO_DECIMALE = 5;
// The log section of the deductions the adjustment clears before the bonuses of the year.
constexpr int SEZIONE_DETRAZIONI_CONGUAGLIO = 346;
// Log sections of the annual bonus (BIRPNC) and tax-wedge credit (CUIRNC) proportioned to the
// income of an adjustment made in another payslip.
constexpr int SEZIONE_BONUS_IRPEF_RIPROPORZIONATO = 47;
constexpr int SEZIONE_CUNEO_RIPROPORZIONATO = 349;

bool cessazione(const char* busta) {
    return pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
}

// January or February payslip of the company's deferred adjustment of the previous year.
bool differito(const CalcoloBustaContext* ctx) {
    const int mese = pds::intero(ctx->recordBusta, bu::BU_MESE);
    return (mese == 1 || mese == 2) &&
           mese == pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
}

LogCalcoliArg descrizione(const char* testo) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, testo);
}

// The previous year's recomputation keeps the municipal advance of a termination only while that
// year's December adjustment (the last of December's payslips that carries it) withheld a
// municipal surcharge; without one the advance goes.
void sbAccontoComunaleAnnoPrecedente(char* busta) {
    std::vector<char> dicembre(static_cast<std::size_t>(bu::tracciato.lunghezza), '\0');
    pds::recordVuoto(bu::tracciato, dicembre.data());
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO) - 1, 12, pds::intero(busta, bu::BU_DIPENDENTE), "AB", 0, 12,
        ' ', 0, 0, fnVisitaCopiaBustaConguaglio, dicembre.data());
    if (pds::dec(dicembre.data(), bu::BU_ADDIZIONALE_COMUNALE).zero())
        pds::setDec(busta, bu::BU_ACCONTO_COMUNALE_CESSAZIONE, Dec{});
}

// The employee master of the context, put back on every way out of the driver: the driver may
// load the previous year's.
class AnagraficaConservata {
  public:
    explicit AnagraficaConservata(CalcoloBustaContext* ctx)
        : ctx_(ctx),
          copia_(ctx->anagraficaDipendente, ctx->anagraficaDipendente + DIMENSIONE_RECORD) {}
    ~AnagraficaConservata() {
        std::memcpy(ctx_->anagraficaDipendente, copia_.data(), copia_.size());
    }
    AnagraficaConservata(const AnagraficaConservata&) = delete;
    AnagraficaConservata& operator=(const AnagraficaConservata&) = delete;

  private:
    CalcoloBustaContext* ctx_;
    std::vector<char> copia_;
};

// The tax of the amount over the annual bands of the deduction table: each band taxes the part of
// the amount that falls in it; a zero width ends the table and income past the tenth band is not
// taxed. Not rounded.
Dec fnImpostaScaglioniAnnui(const char* detraz, Dec reddito) {
    Dec imposta;
    Dec resto = reddito;
    for (int i = 0; i < dz::DZ_AMPIEZZA_ANNUA.ripetizioni; ++i) {
        const Dec ampiezza = pds::dec(detraz, dz::DZ_AMPIEZZA_ANNUA, i);
        if (ampiezza.zero()) break;
        const Dec aliquota = pds::dec(detraz, dz::DZ_ALIQUOTA, i);
        if (resto <= ampiezza) {
            imposta += perc(resto, aliquota);
            break;
        }
        imposta += perc(ampiezza, aliquota);
        resto -= ampiezza;
    }
    return imposta;
}

// The previous year's master of the adjustment of the previous tax year. The regional surcharge
// of 2011 for the residents of the region coded 3 is reworked with its calculation kind 3: the
// master of 2011 is rewritten with it. False when the records cannot be read.
bool fnAnagraficaAnnoPrecedente(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO) - 1;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    if (labor::files::fnLAVAccessoUnificatoAnagraficaDipendenteW32(ctx->anagraficaDipendente,
                                                                   ctx->datiSupplementariDipendente,
                                                                   anno, dipendente, 1, 1) != 0)
        return false;
    char* anagrafica = ctx->anagraficaDipendente;
    if (anno == 2011 && pds::intero(anagrafica, dip::DIP_REGIONE_RESIDENZA) == 3 &&
        pds::intero(anagrafica, dip::DIP_TIPO_CALCOLO_REGIONALE) == 1) {
        pds::setIntero(anagrafica, dip::DIP_TIPO_CALCOLO_REGIONALE, 3);
        labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica, anno, dipendente, 3, 1);
    }
    return true;
}

// Steps 9 to 11 of the driver: the bonus of the year proportioned to the income (left out when
// the year's adjustment lies in another payslip of a termination), the items recovering what the
// earlier employments paid in excess, the tax wedge of the year.
void sbBonusProporzionatiConguaglio(CalcoloBustaContext* ctx, char* conguaglio, char* datiSBuste,
                                    bool precedente, bool termine) {
    char* busta = ctx->recordBusta;
    char* anagrafica = ctx->anagraficaDipendente;
    char* supplementare = ctx->datiSupplementariDipendente;
    const bool inAltraBusta =
        !precedente && fnConguaglioInAltraBusta(ctx, ctx->recordDitta, busta, nullptr, nullptr,
                                                nullptr, nullptr) == 3;
    const bool annoPrecedente = ctx->tipoConguaglio == 5 || (precedente && !termine);
    if (!inAltraBusta)
        sbCalcolaBonusIrpefConguaglio(ctx, anagrafica, supplementare, busta, conguaglio, datiSBuste,
                                      pds::posto(conguaglio, ab::AB_NC_BONUS_RIPROPORZIONATO),
                                      annoPrecedente ? 30 : 24);
    sbCausaleBonusCuneoRapportiPrecedenti(ctx, anagrafica, supplementare, busta, conguaglio, 1);
    sbCausaleDetrazioniRapportiPrecedenti(ctx, anagrafica, supplementare, busta, conguaglio, 1);
    if (!inAltraBusta)
        sbCalcolaBonusCuneoConguaglio(ctx, anagrafica, supplementare, busta, conguaglio, datiSBuste,
                                      pds::posto(datiSBuste, sb::SB_CONGUAGLIO_719),
                                      annoPrecedente ? 350 : 345);
}

// The surcharges the year's earlier employments (as the header load summed them) and the
// person's other positions in the company withheld: the regional one into the payslip's regional
// surcharge withheld, the municipal one (with its advance) into the municipal one; the municipal
// advance reference of the employee's other data becomes the advance withheld at termination.
// The month threshold from which that advance is taken is never set by the payslip set-up, so
// every month takes it.
void sbAddizionaliAltriRapporti(CalcoloBustaContext* ctx, const char* altriDatiDipendente) {
    char* busta = ctx->recordBusta;
    char regionale[7];
    char comunale[7];
    Dec{}.salva(regionale, 7);
    Dec{}.salva(comunale, 7);
    fnImponibileAltrePosizioniDitta(
        pds::intero(ctx->recordDitta, dt::DT_DITTA), pds::intero(busta, bu::BU_ANNO),
        pds::intero(busta, bu::BU_DIPENDENTE),
        pds::posto(ctx->anagraficaDipendente, dip::DIP_CODICE_LAVORATORE), nullptr, nullptr,
        regionale, comunale);
    const auto& precedenti = ctx->testata.rapportiPrecedenti;
    pds::setDec(busta, bu::BU_ADDIZIONALE_REGIONALE_TRATTENUTA,
                Dec::carica(precedenti.addizionaleRegionale, 7) + Dec::carica(regionale, 7));
    pds::setDec(busta, bu::BU_ADDIZIONALE_COMUNALE_TRATTENUTA,
                Dec::carica(precedenti.addizionaleComunale, 7) + Dec::carica(comunale, 7));
    pds::setDec(busta, bu::BU_ACCONTO_COMUNALE_CESSAZIONE,
                pds::dec(altriDatiDipendente, dd::DD_ACCONTO_RIFERIMENTO_MINIMO));
}

}  // namespace

int fnCalcolaImpostaLordaConguaglio(CalcoloBustaContext* ctx, char* conguaglio, char* altriDati,
                                    int /*destinazione*/) {
    const char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    std::vector<char> numerica(DIMENSIONE_RECORD, '\0');
    const int letta = labor::files::fnLAVAccessoNumericaDipendentiW32(
        numerica.data(), pds::intero(anagrafica, dip::DIP_ANNO),
        pds::intero(busta, bu::BU_DIPENDENTE), 1, 1);
    if (letta != 0) return letta;
    pds::setDec(conguaglio, ab::AB_NC_IMPOSTA_LORDA_ANNUA, Dec{});
    const Dec imponibile = pds::dec(conguaglio, ab::AB_NC_IMPONIBILE_CONGUAGLIO);

    // The employees taxed at the flat rate of their numeric sheet; the payslip's totals are left
    // as they are on this road.
    const Dec aliquota = pds::dec(numerica.data(), nu::NU_ALIQUOTA_FORFETARIA);
    const bool soloForfetaria = pds::lettera(anagrafica, dip::DIP_SOLO_ALIQUOTA_FORFETARIA) == 'S';
    if (soloForfetaria ||
        (pds::lettera(anagrafica, dip::DIP_ALIQUOTA_FORFETARIA_SE_INDICATA) == 'S' &&
         !aliquota.zero())) {
        if (!aliquota.zero())
            pds::setDec(conguaglio, ab::AB_NC_IMPOSTA_LORDA_ANNUA,
                        arrotonda(perc(imponibile, aliquota), 0));
        return 0;
    }

    const int anno =
        pds::intero(busta, bu::BU_ANNO_FISCALE) - (pds::intero(busta, bu::BU_TIPO_CONGUAGLIO) == 5);
    std::vector<char> detraz(DIMENSIONE_RECORD, '\0');
    const int tabella =
        labor::svc4::LeggiArchivioLire_Euro(anno, 0, 'I', "/usr/base/detraz", detraz.data(), 1);
    if (tabella < 1) return tabella;
    // The adjustment of the previous tax year in January or February works on the monthly bands.
    if (differito(ctx) && !cessazione(busta))
        return sbImpostaLordaScaglioniMensili(ctx, conguaglio, altriDati);

    pds::setDec(conguaglio, ab::AB_NC_IMPOSTA_LORDA_ANNUA,
                arrotonda(fnImpostaScaglioniAnnui(detraz.data(), imponibile), 0));
    sbArrotondaTotaliBusta(ctx);
    return 0;
}

int sbImpostaLordaScaglioniMensili(CalcoloBustaContext* ctx, char* conguaglio,
                                   char* /*altriDati*/) {
    const char* busta = ctx->recordBusta;
    pds::setDec(conguaglio, ab::AB_NC_IMPOSTA_LORDA_ANNUA, Dec{});
    const int annoFiscale = pds::intero(busta, bu::BU_ANNO_FISCALE);
    const int anno = annoFiscale - (annoFiscale == pds::intero(busta, bu::BU_ANNO) ? 1 : 0);
    std::vector<char> detraz(DIMENSIONE_RECORD, '\0');
    const int tabella = labor::svc4::LeggiArchivioLire_Euro(
        anno, 0, 'I', "/usr/base/detraz", detraz.data(), fnIsBustaAggiornata(busta) ? 0 : 1);
    if (tabella != 1) return tabella;
    // The table's monthly band widths, twelve times over, are the year's.
    Dec imposta;
    Dec resto = pds::dec(conguaglio, ab::AB_NC_IMPONIBILE_CONGUAGLIO);
    for (int i = 0; i < dz::DZ_AMPIEZZA.ripetizioni; ++i) {
        const Dec mensile = pds::dec(detraz.data(), dz::DZ_AMPIEZZA, i);
        if (mensile.zero()) break;
        const Dec ampiezza = mensile * Dec::daIntero(12);
        const Dec aliquota = pds::dec(detraz.data(), dz::DZ_ALIQUOTA, i);
        if (resto > ampiezza) {
            imposta += perc(ampiezza, aliquota);
            resto -= ampiezza;
        } else {
            imposta += perc(resto, aliquota);
            break;
        }
    }
    pds::setDec(conguaglio, ab::AB_NC_IMPOSTA_LORDA_ANNUA, arrotonda(imposta, 0));
    sbArrotondaTotaliBusta(ctx);
    return 0;
}

void sbDetrazioniECreditoConguaglio(char* conguaglio, const char* datiSBuste,
                                    const char* altriDatiDipendente,
                                    const char* datiSupplementari) {
    char totale[7];
    Dec{}.salva(totale, 7);
    sbSommaCampiGruppoBusta(conguaglio, datiSBuste, totale, 3);
    Dec detrazioni = Dec::carica(totale, 7) +
                     pds::dec(conguaglio, ab::AB_NC_DETRAZIONE_ONERI_DETRAIBILI) +
                     pds::dec(conguaglio, ab::AB_NC_DETRAZIONE_ONERI_DATI_SUPPLEMENTARI);
    // The deductions for the two charges of the data C (the second and fourth amount of the pair).
    if (datiSBuste != nullptr)
        detrazioni += pds::dec(datiSBuste, sb::SB_DETRAZIONI_ONERI, 1) +
                      pds::dec(datiSBuste, sb::SB_DETRAZIONI_ONERI, 3);
    pds::setDec(conguaglio, ab::AB_NC_TOTALE_DETRAZIONI_ANNUE, detrazioni);

    // The other data's annual credit, a 365th for each day granted, at its percentage.
    const Dec annuo = pds::dec(altriDatiDipendente, dd::DD_CREDITO_ANNUO);
    Dec credito;
    if (!annuo.zero()) {
        const Dec giornaliero = Dec::dividi(annuo, Dec::daIntero(365));
        credito =
            perc(giornaliero * Dec::daIntero(pds::intero(datiSupplementari, da::DA_GIORNI_CREDITO)),
                 pds::dec(datiSupplementari, da::DA_PERCENTUALE_CREDITO));
    }
    pds::setDec(conguaglio, ab::AB_NC_CREDITO_ALTRI_DATI, credito);
}

int fnCalcolaDetrazioniBonusImpostaConguaglio(CalcoloBustaContext* ctx, char* conguaglio,
                                              char* altriDati, char* datiSBuste, int destinazione) {
    // 1. The master is put back on every return.
    const AnagraficaConservata conservata(ctx);
    char* busta = ctx->recordBusta;
    const bool precedente = differito(ctx);
    const bool termine = cessazione(busta);
    const int modo = ctx->tipoConguaglio;

    // 2. The log column of the taxable income.
    char colonna = 'Q';
    fnColonnaProgressiviPerCessazione(ctx, &colonna);
    pds::setDec(datiSBuste, sb::SB_REDDITO_CON_FIGURATIVO, Dec{});
    pds::setLettera(datiSBuste, sb::SB_BONUS_DA_REDDITO_FIGURATIVO, ' ');

    // 3-4. The employee's records of the adjustment's tax year.
    if (((precedente && !termine) || pds::intero(busta, bu::BU_TIPO_CONGUAGLIO) == 5) &&
        !fnAnagraficaAnnoPrecedente(ctx))
        return 1;
    const int annoDati = pds::intero(ctx->anagraficaDipendente, dip::DIP_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> altriDatiDipendente(DIMENSIONE_RECORD, '\0');
    std::vector<char> datiSupplementari(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoAltriDatiDipendentiW32(altriDatiDipendente.data(), annoDati,
                                                         dipendente, 1, 1) != 0 ||
        labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(datiSupplementari.data(), annoDati,
                                                                 dipendente, 1, 1) != 0)
        return 1;

    // 5. The regional and municipal surcharges withheld by the earlier employments of the year
    // and by the person's other positions in the company.
    if (modo != 1 && modo != 4) sbAddizionaliAltriRapporti(ctx, altriDatiDipendente.data());

    // 6. A negative taxable income of the year is no income.
    char* imponibile = pds::posto(conguaglio, ab::AB_NC_IMPONIBILE_CONGUAGLIO);
    if (pds::dec(conguaglio, ab::AB_NC_IMPONIBILE_CONGUAGLIO).segno() < 0) {
        cfinit_log(ctx, static_cast<unsigned char>(colonna), "", imponibile,
                   descrizione("Azzerato perch\xe8 negativo"),
                   ab::AB_NC_IMPONIBILE_CONGUAGLIO.lunghezza, TIPO_DECIMALE);
        pds::setDec(busta, bu::BU_IMPONIBILE_ADDIZIONALI, Dec{});
    }

    // 7. The annual gross tax.
    if (pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C' || termine) {
        if (fnCalcolaImpostaLordaConguaglio(ctx, conguaglio, altriDati, destinazione) ==
            CONGUAGLIO_PASSO_NON_DISPONIBILE)
            return CONGUAGLIO_PASSO_NON_DISPONIBILE;
    }

    // 8. The year's bonus and D.L. 3/2020 figures are worked out again.
    if (!(precedente && !termine)) {
        pds::setDec(conguaglio, ab::AB_NC_BONUS_SPETTANTE, Dec{});
        pds::setDec(datiSBuste, sb::SB_CREDITO_DL32020_SPETTANTE, Dec{});
        pds::setDec(datiSBuste, sb::SB_ULTERIORE_DETRAZIONE, Dec{});
        calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), SEZIONE_DETRAZIONI_CONGUAGLIO);
    }

    // 9-11. The IRPEF bonus and the tax wedge of the year proportioned to the income, and the
    // items of the earlier employments.
    sbBonusProporzionatiConguaglio(ctx, conguaglio, datiSBuste, precedente, termine);

    // 12-13. The deductions of the year and the other data's credit.
    sbDetrazioniECreditoConguaglio(conguaglio, datiSBuste, altriDatiDipendente.data(),
                                   datiSupplementari.data());

    // 14. The net tax of the year; then, but for a termination in the deferred month, the balance
    // over the payslip and the items the net cannot bear.
    sbCalcolaImpostaNettaAnnuaConguaglio(busta, conguaglio, ctx);
    if (!(precedente && termine)) {
        if (sbCalcolaImpostaConguaglio(ctx, conguaglio, altriDati, datiSBuste) != 0)
            return CONGUAGLIO_PASSO_NON_DISPONIBILE;
        if (modo == 5) sbAccontoComunaleAnnoPrecedente(busta);
        // The items the net cannot bear are suspended or carried.
        sbNettoConguaglioSospesi(ctx);
    }

    // 15. The annual IRPEF bonus of an adjustment made in another payslip.
    char* anagrafica = ctx->anagraficaDipendente;
    Dec reddito, imposta, detrazione;
    int altraBusta = fnConguaglioInAltraBusta(ctx, ctx->recordDitta, busta, conguaglio, &reddito,
                                              &imposta, &detrazione);
    if (altraBusta == 2 || altraBusta == 3) {
        Dec bonus;
        sbBonusIrpefAnnualeConguaglio(ctx, busta, anagrafica, reddito, imposta, detrazione, &bonus);
        char importo[7], base[7];
        bonus.salva(importo, 7);
        reddito.salva(base, 7);
        sbCalcolaBonusIrpefAnnualeRiproporzionato(
            ctx, anagrafica, busta, importo, SEZIONE_BONUS_IRPEF_RIPROPORZIONATO, base, altraBusta);
    }

    // 16. The annual tax-wedge credit of an adjustment made in another payslip.
    altraBusta = fnConguaglioInAltraBusta(ctx, ctx->recordDitta, busta, conguaglio, &reddito,
                                          &imposta, &detrazione);
    if (altraBusta == 2 || altraBusta == 3) {
        Dec credito;
        sbBonusCuneoAnnualeConguaglio(ctx, busta, anagrafica, reddito, imposta, detrazione,
                                      &credito);
        char importo[7], base[7];
        credito.salva(importo, 7);
        reddito.salva(base, 7);
        sbCalcolaBonusCuneoAnnualeRiproporzionato(ctx, anagrafica, busta, datiSBuste, importo,
                                                  SEZIONE_CUNEO_RIPROPORZIONATO, base, altraBusta);
    }
    return 0;
}

}  // namespace kal::payslip
