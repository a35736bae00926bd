#include "payslip_engine/imposta/imponibile_annuo_conguaglio.hpp"

#include <cstdlib>
#include <string>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/fondi/previdenza_complementare.hpp"
#include "payslip_engine/imposta/altre_posizioni_ditta.hpp"
#include "payslip_engine/imposta/altri_rapporti_anno.hpp"
#include "payslip_engine/imposta/archivio_adip.hpp"
#include "payslip_engine/imposta/conguaglio_doppio_cessazione.hpp"
#include "payslip_engine/imposta/conguaglio_giorni_ritenute.hpp"
#include "payslip_engine/imposta/conguaglio_imponibile_buste_mese.hpp"
#include "payslip_engine/imposta/conguaglio_imponibile_fonti.hpp"
#include "payslip_engine/imposta/conguaglio_imponibile_limiti.hpp"
#include "payslip_engine/imposta/conguaglio_imponibile_totali.hpp"
#include "payslip_engine/imposta/detassazione_conguaglio.hpp"
#include "payslip_engine/imposta/fonti_detassazione.hpp"
#include "payslip_engine/imposta/imposta_conguaglio.hpp"
#include "payslip_engine/imposta/imposta_netta.hpp"
#include "payslip_engine/imposta/progressivi_anno.hpp"
#include "payslip_engine/imposta/quote_sgravio_secondo_livello.hpp"
#include "payslip_engine/imposta/totali_busta.hpp"
#include "payslip_engine/imposta/visite_buste_conguaglio.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fondo.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/anagrafica_unificata.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/rapporti_precedenti.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace fo = pds::fondo;
namespace nu = pds::numerica;
namespace sb = pds::sbuste;
using core::Dec;

// The log columns of the progressive figures the adjustment writes under: taxable income,
// exempt amount, assistance contributions and reductions.
constexpr char COLONNA_IMPONIBILE = 'Q';
constexpr char COLONNA_ESENTE = '.';
constexpr char COLONNA_ASSISTENZA = 'Z';
constexpr char COLONNA_RIDUZIONI = 'V';

// The reminder, once per calculation, that the productivity pay of 2015 kept no reduced taxation:
// on a 2015 adjustment, or on the deferred one of 2015 made in 2016, when the year holds such pay.
// It counts as considered once the year is met, whether or not the pay is there.
void sbAvvisoProduttivita2015(CalcoloBustaContext* ctx, int anno, bool annoPrecedente,
                              bool produttivita) {
    const bool anno2015 = anno == 2015 || (anno == 2016 && annoPrecedente);
    if (!anno2015 || ctx->imponibileAnnuo.avvisoProduttivita2015Fatto != 0) return;
    if (produttivita)
        fnMessaggioBusta(10, 15, 0, 12,
                         "Si ricorda che per il 2015 l'agevolazione sui premi di produttivit\xe0 "
                         "non \xe8 stata confermata e di conseguenza sugli importi erogati "
                         "nell'anno non deve essere applicata l'agevolazione stessa.");
    ctx->imponibileAnnuo.avvisoProduttivita2015Fatto = 1;
}

bool cessazione(const char* busta) {
    return pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
}

// January or February payslip of the company's deferred adjustment of the previous year.
bool conguaglioAnnoPrecedente(const CalcoloBustaContext* ctx) {
    const int mese = pds::intero(ctx->recordBusta, bu::BU_MESE);
    return (mese == 1 || mese == 2) &&
           mese == pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
}

// The log column of the context's payslip (a termination payslip has columns of its own).
void cancellaColonna(CalcoloBustaContext* ctx, char colonna) {
    fnColonnaProgressiviPerCessazione(ctx, &colonna);
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), static_cast<unsigned char>(colonna));
}

void azzera(char* r, std::initializer_list<const pds::Campo*> campi) {
    for (const pds::Campo* c : campi)
        pds::setDec(r, *c, Dec{});
}

// The employee's supplementary pension fund: present when its record is in the fund table, or
// when the year's sheet or this payslip's items hold fund amounts all the same (then taken as a
// fund with split columns and a fixed limit).
void sbFondoPensioneConguaglio(CalcoloBustaContext* ctx, const char* numerica, int anno,
                               TotaliImponibileConguaglio& t) {
    const char* dipendente = ctx->anagraficaDipendente;
    std::vector<char> fondo(DIMENSIONE_RECORD, '\0');
    const int codice = pds::intero(dipendente, dip::DIP_CODICE_FONDO);
    const int sottocodice = pds::intero(dipendente, dip::DIP_SOTTOCODICE_FONDO);
    (void)anno;
    if ((codice != 0 || sottocodice != 0) &&
        labor::svc4::LeggiArchivioLire_Euro(codice, sottocodice, 'S', "/usr/pag/base/fondo",
                                            fondo.data(), 0) == 1) {
        t.fondoPresente = true;
        t.fondoRipartito = pds::lettera(fondo.data(), fo::FO_AZIENDA_DEDUCIBILE) == 'S';
        t.tipoFondo = pds::lettera(fondo.data(), fo::FO_FUORI_DEDUZIONE);
        return;
    }
    char tutte[7] = {};
    char parte[7] = {};
    char cotfrm[7] = {};
    fnTotaliContributiPrevidenzaComplementare(ctx, ctx->recordBusta, tutte, parte, cotfrm, 0);
    if (!pds::dec(numerica, nu::NU_ESENTE_FONDO).zero() || !Dec::carica(tutte, 7).zero()) {
        t.fondoPresente = true;
        t.fondoRipartito = true;
        t.tipoFondo = 'C';
    }
}

// The payslip carries the adjustment: a termination payslip unless the month's additional
// payslip carries it; any other with the year-end mark. Never a leaver's December of a company
// that adjusts in November.
bool fnConguaglioAttivo(const CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    const bool attivo = cessazione(busta) ? ctx->terzoSegnoConguaglio != 'S'
                                          : pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C';
    return attivo && !(pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO) == 11 &&
                       cessazione(busta) && pds::intero(busta, bu::BU_MESE) == 12);
}

// The outputs of the adjustment cleared before they are gathered again, with their log columns.
void sbAzzeraTotaliConguaglio(CalcoloBustaContext* ctx, char* conguaglio, char* datiSBuste) {
    char* busta = ctx->recordBusta;
    azzera(datiSBuste, {&sb::SB_IMPONIBILE_FISCALE_ANNO, &sb::SB_RITENUTE_ANNO,
                        &sb::SB_CREDITO_CUNEO_CONGUAGLIO, &sb::SB_CREDITO_DA_RECUPERARE,
                        &sb::SB_CREDITO_EROGATO, &sb::SB_CREDITO_RESIDUO_RECUPERATO,
                        &sb::SB_CONGUAGLIO_882, &sb::SB_CONGUAGLIO_896});
    pds::setDec(conguaglio, ab::AB_NC_IMPONIBILE_CONGUAGLIO, Dec{});
    cancellaColonna(ctx, COLONNA_IMPONIBILE);
    azzera(conguaglio, {&ab::AB_NC_REDDITO_NETTO_ONERI, &ab::AB_NC_ONERI_DEDUCIBILI_NOTAX,
                        &ab::AB_NC_REDDITO_ABITAZIONE_NOTAX});
    pds::setDec(busta, bu::BU_IMPONIBILE_ADDIZIONALI, Dec{});
    pds::setDec(conguaglio, ab::AB_NC_CONTRIBUTI_ASSISTENZA, Dec{});
    cancellaColonna(ctx, COLONNA_ASSISTENZA);
    pds::setDec(conguaglio, ab::AB_NC_RITENUTE_ANNUE, Dec{});
    azzera(busta,
           {&bu::BU_CONGUAGLIO_PORTATO, &bu::BU_ADDIZIONALE_REGIONALE,
            &bu::BU_ADDIZIONALE_REGIONALE_TRATTENUTA, &bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE});
    pds::setDec(conguaglio, ab::AB_NC_ESENTE_CONGUAGLIO, Dec{});
    cancellaColonna(ctx, COLONNA_ESENTE);
    azzera(conguaglio, {&ab::AB_NC_REDDITO_CONTRIBUTO_SOLIDARIETA, &ab::AB_ONERI_DEDUCIBILI_PREC,
                        &ab::AB_CONTRIBUTI_ASSISTENZA_PREC, &ab::AB_NC_ULTERIORE_DEDUZIONE,
                        &ab::AB_NC_CONTRIBUTO_SOLIDARIETA_VERSATO, &ab::AB_NC_ESENTE_OLTRE_LIMITE});
    Dec{}.salva(ctx->imponibileAnnuo.contributiAssistenzaAggiuntive, 7);
    pds::setDec(conguaglio, ab::AB_NC_RIDUZIONI_ANNUE, Dec{});
    cancellaColonna(ctx, COLONNA_RIDUZIONI);
}

// The other data of a payslip of the month that cannot be read stop the payslip: the month's
// payslips left out would make a partial annual figure look whole.
int altriDatiMeseIlleggibili() {
    sbErroreBusta(99,
                  "Conguaglio fiscale: i dati aggiuntivi di una busta del mese non si leggono; il "
                  "conguaglio non e' stato calcolato e la busta non va registrata.");
    return 1;
}

// The additional adjustment payslips of the person's other employee codes in the company: their
// taxable income and withholdings join the year's.
void sbImponibileAltrePosizioni(CalcoloBustaContext* ctx, int anno, int dipendente,
                                TotaliImponibileConguaglio& t) {
    char imponibile[7];
    char ritenute[7];
    Dec{}.salva(imponibile, 7);
    Dec{}.salva(ritenute, 7);
    fnImponibileAltrePosizioniDitta(
        pds::intero(ctx->recordDitta, dt::DT_DITTA), anno, dipendente,
        pds::posto(ctx->anagraficaDipendente, dip::DIP_CODICE_LAVORATORE), imponibile, ritenute,
        nullptr, nullptr);
    t.imponibileAltrePosizioni = Dec::carica(imponibile, 7);
    t.ritenuteAltrePosizioni = Dec::carica(ritenute, 7);
}

// The payslip archive that cannot be walked stops the payslip.
int erroreBuste() {
    const std::string testo =
        "Errore <" + std::to_string(isam::get_iserrno()) + "> in apertura archivio: buste";
    sbErroreBusta(99, testo.c_str());
    return 1;
}

// The recomputation of the previous year's adjustment: that year's progressive figures, and the
// tax withheld and the days of its payslips (less the credit or debit of the one that carried its
// adjustment), of the card acquired from another payroll and of the earlier employments.
int sbRitenuteAnnoPrecedente(CalcoloBustaContext* ctx, int anno, int dipendente,
                             TotaliImponibileConguaglio& t) {
    fnCaricaProgressiviAnno(ctx, anno);
    TotaliRitenuteBuste buste;
    if (labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            anno, 1, dipendente, "AB", 0, 12, ' ', 0, 0, fnVisitaBustaTotaliRitenute, &buste) < 0)
        return erroreBuste();
    t.ritenuteCorrenti = buste.trattenute + buste.ulteriore - buste.conguaglio;
    t.giorni = buste.giorni;
    std::vector<char> acquisita(DIMENSIONE_RECORD, '\0');
    if (fnLeggiArchivioAdip(anno, dipendente, acquisita.data(), nullptr) != 0) {
        t.ritenuteCorrenti += pds::dec(acquisita.data(), nu::NU_RITENUTE_IRPEF);
        t.giorni += pds::intero(acquisita.data(), nu::NU_SECONDO_CONTEGGIO);
    }
    std::vector<char> numerica(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(numerica.data(), anno, dipendente, 1, 1) ==
        0) {
        namespace s5 = labor::svc5;
        s5::StrutturaArchDipPrec precedenti;
        s5::fnImpostaStruttura_ArchDipPrecW32(
            &precedenti, "pag", pds::intero(ctx->recordDitta, dt::DT_DITTA), numerica.data());
        if (s5::fnSommaCampiArchivioDipPREC_W32(&precedenti) > 0)
            t.giorni += precedenti.GiorniDetrazione;
    }
    t.ritenuteCorrenti += fnProgressiviAnnoCaricati(ctx).ritenuteAltreAziende;
    return 0;
}

}  // namespace

int fnDatiAnnoConguaglioIlleggibili(int dipendente, int anno) {
    const std::string testo =
        "Conguaglio fiscale: i dati del dipendente " + std::to_string(dipendente) + " dell'anno " +
        std::to_string(anno) +
        " (anagrafica, scheda numerica o dati supplementari) non si leggono; il conguaglio non "
        "e' stato calcolato e la busta non va registrata.";
    sbErroreBusta(99, testo.c_str());
    return 1;
}

int sbCalcolaImponibileAnnuoConguaglio(CalcoloBustaContext* ctx, char* conguaglio, char* altriDati,
                                       char* datiSBuste, int destinazione, int doppieVoci) {
    char* busta = ctx->recordBusta;
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    TotaliImponibileConguaglio totali;
    totali.annoPrecedente = conguaglioAnnoPrecedente(ctx);
    totali.doppieVoci = doppieVoci;
    const int anno = totali.annoPrecedente && !cessazione(busta) ? annoBusta - 1 : annoBusta;
    std::vector<char> numerica(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(ctx->anagraficaDipendente, anno,
                                                          dipendente, 1, 1) != 0 ||
        labor::files::fnLAVAccessoNumericaDipendentiW32(numerica.data(), anno, dipendente, 1, 1) !=
            0 ||
        labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(ctx->datiSupplementariDipendente,
                                                                 anno, dipendente, 1, 1) != 0)
        return fnDatiAnnoConguaglioIlleggibili(dipendente, anno);
    sbFondoPensioneConguaglio(ctx, numerica.data(), anno, totali);
    sbAzzeraTotaliConguaglio(ctx, conguaglio, datiSBuste);
    sbAvvisoAltriRapportiAnno(
        std::atoi(ctx->codiceDittaTesto), pds::posto(ctx->recordDitta, dt::DT_CODICE_FISCALE),
        pds::posto(ctx->anagraficaDipendente, dip::DIP_CODICE_LAVORATORE), annoBusta, dipendente,
        "pag", &ctx->imponibileAnnuo.altriRapportiVerificati);
    // The previous year's recomputation gathers that year's figures and payslips first.
    if (ctx->tipoConguaglio == 5 &&
        sbRitenuteAnnoPrecedente(ctx, annoBusta - 1, dipendente, totali) != 0)
        return 1;
    // The deferred adjustment of the previous year takes back the fringe benefit the previous
    // year's payslips recovered (the last one that carries the recovery item).
    if (totali.annoPrecedente && !cessazione(busta) &&
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            annoBusta - 1, 1, dipendente, "AB", 0, 12, ' ', 0, 0, fnVisitaBustaCausale10525,
            ctx->contributiInps.recuperoFringeBenefit) < 0)
        return erroreBuste();
    totali.baseFondo = fnProgressiviConguaglio(ctx, numerica.data()).baseFondo;
    // An employee who takes no adjustment has only the payslip's totals rounded.
    if (pds::lettera(ctx->anagraficaDipendente, dip::DIP_DETRAZIONI) == 'S') {
        sbArrotondaTotaliBusta(ctx);
        return 0;
    }
    const bool attivo = fnConguaglioAttivo(ctx);
    // The year's figures go on with the productivity pay of the year (the contribution-relief
    // quotas by month and the substitute tax of the year), then the AUTOTR item.
    if (sbQuoteSgravioPerMese(ctx, altriDati, annoBusta, annoBusta, nullptr) != 0) return 1;
    // The substitute tax is worked out on the payslip that makes the adjustment.
    if (sbImponibileDetassazioneAnnuo(ctx, altriDati, conguaglio, attivo ? 1 : 0) != 0) return 1;
    const bool produttivita = pds::dec(conguaglio, ab::AB_NC_IMPONIBILE_SOSTITUTIVA_CONGUAGLIO) >
                                  Dec{} ||
                              pds::dec(conguaglio, ab::AB_NC_IMPONIBILE_SOSTITUTIVA_LIMITE) > Dec{};
    if (produttivita) sbControlloRedditoAnnoPrecedenteDetassazione(ctx, attivo ? 1 : 0);
    sbAvvisoProduttivita2015(ctx, annoBusta, totali.annoPrecedente, produttivita);
    fnCausaleAUTOTR2008(ctx);
    char* verso = destinazione == 1 ? busta : conguaglio;
    // The taxable income and withholdings of the employee's other positions in the company.
    sbImponibileAltrePosizioni(ctx, annoBusta, dipendente, totali);
    if (attivo) {
        const int walk = fnBusteMeseConguaglio(ctx, totali, conguaglio, datiSBuste, verso);
        if (walk != 0) return walk == 2 ? altriDatiMeseIlleggibili() : 1;
        if (sbImponibileFontiConguaglio(ctx, totali, conguaglio, altriDati, datiSBuste, verso,
                                        numerica.data()) != 0 ||
            sbChiusuraImponibileConguaglio(ctx, totali, conguaglio, datiSBuste, numerica.data()) !=
                0 ||
            sbLimitiConguaglio(ctx, totali, conguaglio, verso) != 0 ||
            sbTotaliFinaliConguaglio(ctx, totali, conguaglio, datiSBuste) != 0)
            return 1;
        int giorni = 0;
        sbGiorniNoTaxConguaglio(ctx, totali, conguaglio, altriDati, datiSBuste, &giorni);
        sbDetrazioniEOneriConguaglio(ctx, giorni, 0, verso, altriDati, datiSBuste, destinazione);
    } else if (cessazione(busta)) {
        // A leaver whose adjustment was already made: the month's other payslips and the
        // payslip's own figures are gathered again.
        const int walk = fnBusteMeseCessazione(ctx, totali, conguaglio, datiSBuste, verso);
        if (walk != 0) return walk == 2 ? altriDatiMeseIlleggibili() : 1;
        if (sbTotaliSecondaScansioneCessazione(ctx, totali, conguaglio, altriDati, datiSBuste,
                                               verso, numerica.data()) != 0)
            return 1;
        int giorni = 0;
        sbGiorniNoTaxCessazione(ctx, totali, conguaglio, numerica.data(), &giorni);
        if (!fnDetrazioneSalvataScheda(ctx)) {
            pds::setIntero(conguaglio, ab::AB_NC_GIORNI_CONGUAGLIO, giorni);
            sbDetrazioniEOneriConguaglio(ctx, giorni, 3, verso, altriDati, datiSBuste,
                                         destinazione);
        } else {
            pds::setDec(conguaglio, ab::AB_NC_TOTALE_DETRAZIONI_ANNUE, Dec{});
        }
    }
    sbRitenuteAnnoConguaglio(ctx, totali, conguaglio, altriDati);
    // The deductions, the bonus and the tax of the year; a step of theirs that is not available
    // has stopped the payslip and said so.
    const int esito =
        fnCalcolaDetrazioniBonusImpostaConguaglio(ctx, verso, altriDati, datiSBuste, destinazione);
    if (esito == 1) return fnDatiAnnoConguaglioIlleggibili(dipendente, anno);
    sbColonneVuoteConguaglio(ctx, conguaglio);
    return esito;
}

int sbImponibileAnnuoConguaglio(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste) {
    char* busta = ctx->recordBusta;
    pds::setLettera(busta, bu::BU_CREDITO_SENZA_RATE, 'N');
    // The progressive figures of another calculation are never taken for this one's.
    ctx->imponibileAnnuo.progressivi.caricati = 0;
    const bool precedente = conguaglioAnnoPrecedente(ctx);
    if (precedente && cessazione(busta))
        return sbConguaglioDoppioCessazione(ctx, altriDati, datiSBuste);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const bool riletti = precedente || ctx->tipoConguaglio == 5;
    if (riletti && labor::files::fnLAVAccessoUnificatoAnagraficaDipendenteW32(
                       ctx->anagraficaDipendente, ctx->datiSupplementariDipendente, anno - 1,
                       dipendente, 1, 1) != 0)
        return fnDatiAnnoConguaglioIlleggibili(dipendente, anno - 1);
    pds::setLettera(busta, bu::BU_CATEGORIA_LAVORATORE,
                    pds::lettera(ctx->anagraficaDipendente, dip::DIP_CATEGORIA_LAVORATORE));
    // The No Tax Area and No Tax Family items stay only on a payslip of January or February, or
    // on one of the company's payslips with option '1' or '2', that does not end the employment.
    const int mese = pds::intero(busta, bu::BU_MESE);
    const char opzione = pds::lettera(busta, bu::BU_LETTERA_CONGUAGLIO_2);
    const bool restanoNoTax =
        (mese == 1 || mese == 2 ||
         (pds::lettera(ctx->recordDitta, dt::DT_CONGUAGLIO_AGGIUNTIVE) == 'S' &&
          (opzione == '1' || opzione == '2'))) &&
        !cessazione(busta);
    if (!restanoNoTax) {
        sbEliminaRighePersonalizzazione(ctx, "NOTAX");
        pds::setLettera(busta, bu::BU_MODO_NOTAX, 'N');
        sbEliminaRighePersonalizzazione(ctx, "FNOTAX");
        pds::setLettera(busta, bu::BU_MODO_FNOTAX, 'N');
    }
    if (sbCalcolaImponibileAnnuoConguaglio(ctx, ctx->datiNuovoConguaglio, altriDati, datiSBuste, 2,
                                           1) != 0)
        return 1;
    if (riletti && labor::files::fnLAVAccessoUnificatoAnagraficaDipendenteW32(
                       ctx->anagraficaDipendente, ctx->datiSupplementariDipendente, anno,
                       dipendente, 1, 1) != 0)
        return fnDatiAnnoConguaglioIlleggibili(dipendente, anno);
    // The taxable income and withholdings of the year stay on the payslip that carries the
    // adjustment: not on a payslip whose month's additional payslip carries it, nor on the
    // month's additional payslip that hands it over.
    const bool aggiuntivaSenzaConguaglio =
        pds::lettera(busta, bu::BU_GENERE) == 'A' && pds::lettera(busta, bu::BU_BASE_N) == 'N' &&
        (ctx->tipoConguaglio == 1 || ctx->tipoConguaglio == 4 || ctx->tipoConguaglio == 5);
    if (ctx->terzoSegnoConguaglio == 'S' || aggiuntivaSenzaConguaglio)
        azzera(datiSBuste, {&sb::SB_IMPONIBILE_FISCALE_ANNO, &sb::SB_RITENUTE_ANNO});
    return 0;
}

}  // namespace kal::payslip
