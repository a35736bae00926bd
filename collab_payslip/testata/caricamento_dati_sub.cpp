#include "collab_payslip/testata/caricamento_dati_sub.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/familiari_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/testata/anno_conguaglio_sub.hpp"
#include "collab_payslip/testata/assistenza_fiscale_sub.hpp"
#include "collab_payslip/testata/buste_non_aggiornate_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ageali.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace ns = pds::sub_numerica;
namespace sc = pds::sub_dati_conguaglio;


bool scrivibile(const CalcoloBustaSubContext* ctx) {
    return ctx->solaLettura == 0;
}

// The master's defaults of a payslip whose own fields are empty.
void predefinitiAnagrafica(CalcoloBustaSubContext* ctx, bool anche172) {
    char* b = ctx->busta;
    const char* a = ctx->anagrafica;
    if (pds::intero(b, sb::SB_CODICE_168) == 0) {
        const int codice = pds::intero(a, sd::SD_CODICE_235) != 0
                               ? pds::intero(a, sd::SD_CODICE_235)
                               : pds::intero(a, sd::SD_CODICE_1393);
        pds::setIntero(b, sb::SB_CODICE_168, codice);
        pds::setIntero(b, sb::SB_CODICE_1481, pds::intero(a, sd::SD_CODICE_260));
    }
    if (pds::intero(ctx->datiConguaglio, sc::SC_CODICE_584) == 0)
        pds::setIntero(ctx->datiConguaglio, sc::SC_CODICE_584, pds::intero(a, sd::SD_CODICE_553));
    if (anche172 && pds::intero(b, sb::SB_CODICE_172) == 0)
        pds::setIntero(b, sb::SB_CODICE_172, pds::intero(a, sd::SD_CODICE_263));
}

// The contract's defaults of the payslip's rates, amounts, flags and contribution code.
void predefinitiContratto(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    const DatiContratto& c = ctx->datiContratto;
    if (ctx->modo == 0) {
        if (pds::dec(b, sb::SB_ALIQUOTA_TOTALE).zero())
            pds::setDec(b, sb::SB_ALIQUOTA_TOTALE, ctx->aliquoteContributoContratto[1]);
        if (pds::dec(b, sb::SB_ALIQUOTA_COLLABORATORE).zero())
            pds::setDec(b, sb::SB_ALIQUOTA_COLLABORATORE, ctx->aliquoteContributoContratto[0]);
    }
    if (pds::dec(b, sb::SB_ALIQUOTA_INAIL_CONTRATTO).zero())
        pds::setDec(b, sb::SB_ALIQUOTA_INAIL_CONTRATTO, c.importo236);
    if (pds::dec(b, sb::SB_ALIQUOTA_INAIL_COLLABORATORE).zero())
        pds::setDec(b, sb::SB_ALIQUOTA_INAIL_COLLABORATORE, c.importo243);
    auto seVuoto = [&](const pds::Campo& campo, char valore) {
        char& v = *pds::posto(b, campo);
        if (v == ' ' || v == '\0') v = valore;
    };
    seVuoto(sb::SB_SENZA_QUOTA_COLLABORATORE, c.flag228);
    seVuoto(sb::SB_PREVIDENZE_PRECEDENTI, c.flag227);
    seVuoto(sb::SB_GESTIONE_SEPARATA, c.esenzioneSportivi);
    if (pds::intero(b, sb::SB_CODICE_CONTRIBUTO) == 0)
        pds::setIntero(b, sb::SB_CODICE_CONTRIBUTO, c.codiceContributo);
}

void vociFisse(CalcoloBustaSubContext* ctx) {
    const char* a = ctx->anagrafica;
    std::vector<char> causa(pds::causa::tracciato.lunghezza, '\0');
    for (int i = 0; i < 10; ++i) {
        VoceFissa& v = ctx->vociFisse[static_cast<std::size_t>(i)];
        v = VoceFissa{};
        const int codice = pds::intero(a, sd::SD_VOCE_FISSA_CODICE, i);
        if (codice == 0 || !fnLeggiCausaleCodiceSub(codice, causa.data())) continue;
        v.codice = codice;
        v.quantita = pds::dec(a, sd::SD_VOCE_FISSA_QUANTITA, i);
        v.percentuale = pds::dec(a, sd::SD_VOCE_FISSA_PERCENTUALE, i);
        v.importoUnitario = pds::dec(a, sd::SD_VOCE_FISSA_IMPORTO, i);
        v.dataValidita = pds::data(a, sd::SD_VOCE_FISSA_VALIDITA, i);
        v.tipoRiga = pds::lettera(a, sd::SD_VOCE_FISSA_TIPO, i);
    }
}

// The regional and municipal surtaxes the adjustment counts as withheld, from the numeric sheet:
// its adjustment figure, or the other employers' when that is negative.
void addizionaliConguaglio(CalcoloBustaSubContext* ctx, const char* s) {
    const auto trattenuta = [s](const pds::Campo& conguaglio, const pds::Campo& altri) {
        const Dec v = pds::dec(s, conguaglio);
        return v.segno() >= 0 ? v : pds::dec(s, altri);
    };
    ctx->progressivoConguaglioB =
        trattenuta(ns::NS_REGIONALE_TRATTENUTA_CONGUAGLIO, ns::NS_REGIONALE_ALTRI_DATORI);
    ctx->progressivoConguaglioC =
        trattenuta(ns::NS_COMUNALE_TRATTENUTA_CONGUAGLIO, ns::NS_COMUNALE_ALTRI_DATORI);
}

// The adjustment's progressives of the numeric sheet and of the collaborator's other data of
// the master's year. The adjustment condition: the payslip asks for the adjustment (or is the
// adjustment payslip) and carries a previous adjustment, on the master of the payslip year.
// The previous employments' share (B, C, E, H and the other employments' income) belongs to the
// previous employments' summary, not read by this engine yet: it stays zero.
void progressiviConguaglio(CalcoloBustaSubContext* ctx, const char* s) {
    const char* b = ctx->busta;
    const bool condizione =
        pds::lettera(b, sb::SB_RICARICA_CONGUAGLIO) == 'X' &&
        (pds::lettera(b, sb::SB_CONGUAGLIO_RICHIESTO) == 'S' ||
         pds::lettera(b, sb::SB_CONGUAGLIO) == 'C') &&
        pds::intero(ctx->anagrafica, sd::SD_ANNO) == valoriModuloSub().annoBusta;
    ctx->progressivoConguaglioA =
        pds::dec(s, condizione ? ns::NS_RITENUTE_IRPEF_CONGUAGLIO : ns::NS_RITENUTE_IRPEF);
    if (condizione) addizionaliConguaglio(ctx, s);
    ctx->progressivoConguaglioD = pds::dec(s, ns::NS_RITENUTE_413);
    if (ctx->codiceElaborazione != 1) {
        ctx->progressivoConguaglioA =
            ctx->progressivoConguaglioA + pds::dec(s, ns::NS_RITENUTE_938);
        ctx->progressivoConguaglioF = pds::dec(s, ns::NS_RITENUTE_DICEMBRE_PRECEDENTE);
        ctx->giorniNumericaAggiuntivi = pds::intero(s, ns::NS_GIORNI_AGGIUNTIVI);
    }
    std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoAltriDatiDipendentiW32(
            altri.data(), pds::intero(ctx->anagrafica, sd::SD_ANNO),
            pds::intero(ctx->anagrafica, sd::SD_CODICE), 1, 1) == 0) {
        ctx->contributoSolidarietaNumerica =
            pds::dec(altri.data(), pds::dipd::DD_CONTRIBUTO_SOLIDARIETA);
        ctx->progressivoConguaglioI =
            pds::dec(altri.data(), pds::dipd::DD_ACCONTO_RIFERIMENTO_MINIMO);
    }
}

// The year-to-date figures of the numeric sheet of the master's year. The previous employments
// of the year are added by their own step, which refuses the payslip while it is missing.
void progressiviNumerica(CalcoloBustaSubContext* ctx, std::vector<char>& scheda) {
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            scheda.data(), pds::intero(ctx->anagrafica, sd::SD_ANNO),
            pds::intero(ctx->anagrafica, sd::SD_CODICE), 1, 1) != 0)
        return;
    const char* s = scheda.data();
    ctx->giorniNumerica = pds::intero(s, ns::NS_GIORNI);
    ctx->aliquotaFissa = pds::dec(s, ns::NS_ALIQUOTA_FISSA);
    ctx->imponibileFiscaleNumerica = pds::dec(s, ns::NS_IMPONIBILE_FISCALE);
    ctx->importoRiportato = pds::dec(s, ns::NS_IMPORTO_RIPORTATO);
    ctx->importoDaRecuperare = pds::dec(s, ns::NS_DA_RECUPERARE);
    ctx->residuoCreditoGiorni = pds::dec(s, ns::NS_RESIDUO_CREDITO);
    ctx->aliquotaMediaTassazioneSeparata = pds::dec(s, ns::NS_ALIQUOTA_MEDIA_TASSAZIONE_SEPARATA);
    ctx->imponibileINPSPrecedente = pds::dec(s, ns::NS_IMPONIBILE_INPS);
    ctx->imponibileINPSConPrecedenti = ctx->imponibileINPSPrecedente;
    ctx->imponibileINPSProgressivo = ctx->imponibileINPSConPrecedenti;
    ctx->ritenuteINPSPrecedenti = pds::dec(s, ns::NS_RITENUTE_INPS);
    progressiviConguaglio(ctx, s);
}

// An adjustment of the previous year made in January or February works on that year's figures:
// the income reference of its master, the year-to-date figures of its numeric sheet and the
// solidarity contribution and advance of its other data replace the payslip year's. Without the
// sheet of that year the payslip year's stay. The previous employments of that year are zero, as
// in the payslip year's. 1 when the other data of that year cannot be read.
int progressiviAnnoPrecedente(CalcoloBustaSubContext* ctx) {
    const int anno = valoriModuloSub().annoBusta - 1;
    const int collaboratore = pds::intero(ctx->busta, sb::SB_COLLABORATORE);
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(ctx->recordScambio, anno, collaboratore,
                                                          1, 1) == 0)
        ctx->importoRiferimentoAnagrafica = pds::dec(ctx->recordScambio, sd::SD_REDDITO_DETRAZIONI);
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(ctx->recordScambio, anno, collaboratore, 1,
                                                        1) != 0)
        return 0;
    std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoAltriDatiDipendentiW32(altri.data(), anno, collaboratore, 1, 1) !=
        0)
        return 1;
    const char* s = ctx->recordScambio;
    ctx->giorniNumerica = pds::intero(s, ns::NS_GIORNI);
    ctx->imponibileFiscaleNumerica = pds::dec(s, ns::NS_IMPONIBILE_FISCALE);
    ctx->contributoSolidarietaNumerica =
        pds::dec(altri.data(), pds::dipd::DD_CONTRIBUTO_SOLIDARIETA);
    ctx->progressivoConguaglioA = pds::dec(s, ns::NS_RITENUTE_IRPEF);
    if (ctx->codiceElaborazione != 1)
        ctx->progressivoConguaglioA =
            ctx->progressivoConguaglioA + pds::dec(s, ns::NS_RITENUTE_938);
    ctx->progressivoConguaglioB = ctx->progressivoConguaglioC = Dec{};
    ctx->imponibileFiscaleAltreAziende = ctx->progressivoConguaglioH = Dec{};
    if (ctx->codiceElaborazione != 1) ctx->progressivoConguaglioE = Dec{};
    ctx->progressivoConguaglioI = pds::dec(altri.data(), pds::dipd::DD_ACCONTO_RIFERIMENTO_MINIMO);
    ctx->progressivoConguaglioD = pds::dec(s, ns::NS_RITENUTE_413);
    ctx->progressivoConguaglioF = pds::dec(s, ns::NS_RITENUTE_DICEMBRE_PRECEDENTE);
    return 0;
}

// The collaborator's relief of the age table: its two amounts into the other data, where the
// wage-cost survey takes the share of the other costs and the cost a day from.
void agevolazioneAnagrafica(CalcoloBustaSubContext* ctx, char* altriDati) {
    if (altriDati == nullptr) return;
    const std::string_view codice = pds::testo(ctx->anagrafica, sd::SD_CODICE_AGEVOLAZIONE);
    if (codice.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos) return;
    namespace ag = pds::ageali;
    std::vector<char> t(static_cast<std::size_t>(ag::tracciato.lunghezza), '\0');
    pds::setLettera(t.data(), ag::AG_TIPO, 'A');
    std::memcpy(pds::posto(t.data(), ag::AG_CODICE), codice.data(), ag::AG_CODICE.lunghezza);
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, 'A', "/usr/sub/base/ageali", t.data(), 0) <= 0)
        return;
    pds::setDec(altriDati, pds::sub_abuste::SA_PERCENTUALE_COSTI,
                pds::dec(t.data(), ag::AG_ALIQUOTA_1));
    pds::setDec(altriDati, pds::sub_abuste::SA_COSTO_GIORNALIERO,
                pds::dec(t.data(), ag::AG_ALIQUOTA_163));
}

}  // namespace

void sbAzzeraProgressiviAnnoSub(CalcoloBustaSubContext* ctx) {
    ctx->giorniNumerica = 0;
    ctx->aliquotaFissa = ctx->imponibileFiscaleNumerica = ctx->imponibileINPSPrecedente = Dec{};
    ctx->imponibileINPSConPrecedenti = ctx->imponibileINPSProgressivo = Dec{};
    ctx->ritenuteINPSPrecedenti = ctx->importoRiportato = ctx->importoDaRecuperare = Dec{};
    ctx->residuoCreditoGiorni = ctx->aliquotaMediaTassazioneSeparata = Dec{};
    ctx->progressivoConguaglioA = ctx->progressivoConguaglioB = ctx->progressivoConguaglioC = Dec{};
    ctx->progressivoConguaglioD = ctx->progressivoConguaglioE = ctx->progressivoConguaglioF = Dec{};
    ctx->progressivoConguaglioG = ctx->progressivoConguaglioH = ctx->progressivoConguaglioI = Dec{};
    ctx->contributoSolidarietaNumerica = ctx->imponibileFiscaleAltreAziende = Dec{};
    ctx->imponibileNumericaDicembrePrec = ctx->imponibileAltreAziendeCongPrec = Dec{};
    ctx->giorniNumericaAggiuntivi = 0;
    for (CalcoloBustaSubContext::PianoRate* p : {&ctx->rateAddCom, &ctx->rateAddReg, &ctx->rateAccCom})
        p->importo = p->residuo = Dec{};
}

int fnCaricaProgressiviAnnoSub(CalcoloBustaSubContext* ctx, int anno) {
    const int collaboratore = pds::intero(ctx->busta, sb::SB_COLLABORATORE);
    std::vector<char> scheda(LUNGHEZZA_RECORD, '\0');
    if (anno < valoriModuloSub().annoBusta) {
        if (labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno, collaboratore, 1,
                                                            1) != 0)
            return 1;
        sbAzzeraProgressiviAnnoSub(ctx);
        return progressiviAnnoPrecedente(ctx);
    }
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            scheda.data(), pds::intero(ctx->anagrafica, sd::SD_ANNO),
            pds::intero(ctx->anagrafica, sd::SD_CODICE), 1, 1) != 0)
        return 1;
    progressiviNumerica(ctx, scheda);
    return 0;
}

int fnRicaricaProgressiviConguaglioSub(CalcoloBustaSubContext* ctx) {
    const char* a = ctx->anagrafica;
    const char* b = ctx->busta;
    std::vector<char> scheda(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), pds::intero(a, sd::SD_ANNO),
                                                        pds::intero(a, sd::SD_CODICE), 1,
                                                        1) != 0)
        return 1;
    const char* s = scheda.data();
    // The previous employments' surtaxes are none here, as in the loading (their own step refuses
    // a collaborator who has any).
    ctx->progressivoConguaglioA = ctx->progressivoConguaglioB = ctx->progressivoConguaglioC = Dec{};
    if (pds::lettera(b, sb::SB_CONGUAGLIO_RICHIESTO) == 'S' ||
        pds::lettera(b, sb::SB_CONGUAGLIO) == 'C') {
        addizionaliConguaglio(ctx, s);
        ctx->progressivoConguaglioA = pds::dec(s, ns::NS_RITENUTE_IRPEF_CONGUAGLIO);
    } else {
        ctx->progressivoConguaglioA = pds::dec(s, ns::NS_RITENUTE_IRPEF);
    }
    if (ctx->codiceElaborazione != 1)
        ctx->progressivoConguaglioA =
            ctx->progressivoConguaglioA + pds::dec(s, ns::NS_RITENUTE_938);
    return 0;
}

int fnCaricaDatiCalcoloSub(CalcoloBustaSubContext* ctx, int /*anno*/, char* altriDati) {
    std::memcpy(ctx->nominativo[0], pds::posto(ctx->anagrafica, sd::SD_COGNOME), 25);
    std::memcpy(ctx->nominativo[1], pds::posto(ctx->anagrafica, sd::SD_NOME), 25);
    if (scrivibile(ctx)) {
        predefinitiAnagrafica(ctx, false);
        // The month's dependants into the payslip's family counters (spouse, children, others),
        // which the regional surtax's reliefs read. A master with no member of the year counts
        // none; a family archive that cannot be read has shown its error and leaves the counters
        // as they were: the loading goes on, as for the other figures read here.
        fnContaFamiliariACaricoSub(ctx->busta, ctx->anagrafica, nullptr, nullptr, nullptr, 1);
        predefinitiContratto(ctx);
        predefinitiAnagrafica(ctx, true);
    }
    vociFisse(ctx);
    // The figures of the year, cleared before they are loaded.
    sbAzzeraProgressiviAnnoSub(ctx);
    ctx->rateAddComNumero = ctx->rateAddRegNumero = ctx->rateAccComNumero = 0;
    ctx->rateAssistenzaFiscale = ctx->mesePrimaRataAssistenzaFiscale = 0;
    ctx->residui730 = ctx->rate730 = ctx->incapienzaPrecedente730 = {};
    ctx->interessiIncapienzaPrecedente730 = {};
    ctx->crediti730 = {};
    ctx->totaleInteressiIncapienzaPrecedente730 = Dec{};
    ctx->rateAddCom = ctx->rateAddReg = ctx->rateAccCom = {};
    ctx->altriRapportiSegnalati = ctx->statoRiportoB = ctx->statoAvvisoBenefit = 1;
    std::vector<char> scheda(LUNGHEZZA_RECORD, '\0');
    progressiviNumerica(ctx, scheda);
    ctx->importoRiferimentoAnagrafica = pds::dec(ctx->anagrafica, sd::SD_REDDITO_DETRAZIONI);
    if (fnConguaglioAnnoPrecedente(ctx->busta, ctx->ditta) != 0 &&
        progressiviAnnoPrecedente(ctx) != 0)
        return 1;

    // The instalment plans of the surtaxes and of the tax assistance of the year.
    std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoAltriDatiDipendentiW32(
            altri.data(), valoriModuloSub().annoBusta,
            pds::intero(ctx->busta, sb::SB_COLLABORATORE), 1, 1) == 0) {
        namespace dd = pds::dipd;
        ctx->rateAddComNumero = pds::intero(altri.data(), dd::DD_COMUNALE_NUMERO_RATE);
        ctx->rateAddRegNumero = pds::intero(altri.data(), dd::DD_REGIONALE_NUMERO_RATE);
        ctx->rateAccComNumero = pds::intero(altri.data(), dd::DD_ACCONTO_NUMERO_RATE);
        ctx->rateAssistenzaFiscale = pds::intero(altri.data(), dd::DD_RATE_ASSISTENZA_FISCALE);
        const char* d = altri.data();
        ctx->rateAddCom = {pds::intero(d, dd::DD_COMUNALE_PRIMO_MESE),
                           pds::intero(d, dd::DD_COMUNALE_RATE_TRATTENUTE),
                           pds::dec(d, dd::DD_COMUNALE_RATA), pds::dec(d, dd::DD_COMUNALE_RESIDUO)};
        ctx->rateAddReg = {pds::intero(d, dd::DD_REGIONALE_PRIMO_MESE),
                           pds::intero(d, dd::DD_REGIONALE_RATE_TRATTENUTE),
                           pds::dec(d, dd::DD_REGIONALE_RATA),
                           pds::dec(d, dd::DD_REGIONALE_RESIDUO)};
        ctx->rateAccCom = {pds::intero(d, dd::DD_ACCONTO_PRIMO_MESE),
                           pds::intero(d, dd::DD_ACCONTO_RATE_TRATTENUTE),
                           pds::dec(d, dd::DD_ACCONTO_RATA), pds::dec(d, dd::DD_ACCONTO_RESIDUO)};
        sbCaricaDati730Sub(ctx, d, scheda.data());
    }
    agevolazioneAnagrafica(ctx, altriDati);
    // The earlier payslips of the year not yet on the numeric sheet bring the year's figures up
    // to date; what the previous one could not withhold of the 730 joins this month's instalments.
    if (fnProgressiviBusteNonAggiornateSub(ctx, pds::intero(ctx->busta, sb::SB_ANNO)) != 0)
        return 1;
    sbRiportaIncapienzaSuRate730Sub(ctx);
    return 0;
}

}  // namespace kal::collab
