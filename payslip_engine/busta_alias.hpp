#pragma once
// The payslip engine's routines under the names their callers use for them.

#include "payslip_engine/causali/causali_tainqcoe.hpp"
#include "payslip_engine/causali/indennita_vitto.hpp"
#include "payslip_engine/causali/personalizzazione_righe.hpp"
#include "payslip_engine/contributi/bonus_part_time.hpp"
#include "payslip_engine/contributi/inail_forfetario.hpp"
#include "payslip_engine/imposta/detrazioni_integrative.hpp"
#include "payslip_engine/imposta/rate_sospese.hpp"
#include "payslip_engine/imposta/rimborsi_forfetari.hpp"
// The close of the payslip.
#include "payslip_engine/imposta/assistenza_fiscale.hpp"
// The INPS contribution driver's own steps.
#include "payslip_engine/causali/retribuzione_contrattuale_busta.hpp"
#include "payslip_engine/cig/tfr_ore_cig.hpp"
#include "payslip_engine/mensilita_tfr/quote_tfr_mensili.hpp"
// The additional pays.
#include "payslip_engine/mensilita_tfr/ratei_mensilita.hpp"
// The family-allowance working records.
#include "payslip_engine/contesto/bus_anfp.hpp"
// The one-off indemnities of 2022.
#include "payslip_engine/causali/indennita_una_tantum_2022.hpp"
// The TFR of the payslip.
#include "payslip_engine/mensilita_tfr/tfr_busta.hpp"
// The holiday rows valued from the contract.
#include "payslip_engine/fondi/fondi_pensione.hpp"
#include "payslip_engine/fondi/fondi_pensione_anno.hpp"
#include "payslip_engine/fondi/previdenza_complementare.hpp"
// The provisions of a cooperative member paid out with the additional pays.
#include "payslip_engine/mensilita_tfr/accantonamenti_ferie_permessi.hpp"
// The monthly increases of the fixed rows.
#include "payslip_engine/causali/base_retributiva.hpp"
// The net pay: the currency conversion of the net, the kind of tax adjustment, the loans.
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/conversioni_busta.hpp"
#include "payslip_engine/fondi/tfr_fondo_anno.hpp"
#include "payslip_engine/imposta/prestiti_busta.hpp"
#include "payslip_engine/testata/tipo_conguaglio.hpp"
// The batch immission.
#include "payslip_engine/interfaccia/rielabora_busta.hpp"
#include "payslip_engine/mensilita_tfr/scatti_esclusi_tfr.hpp"
// The closing steps of the pay-item computation: the 13th-pay share, the family-allowance items.
#include "payslip_engine/assegni/anf_arretrati_busta.hpp"
#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/contributi/bonus_part_time_mensilita.hpp"
#include "payslip_engine/imposta/detrazioni_ratei.hpp"
#include "payslip_engine/mensilita_tfr/quota_tredicesima.hpp"
#include "payslip_engine/mensilita_tfr/quote_tfr_mensilita.hpp"
#include "payslip_engine/mensilita_tfr/recupero_ratei.hpp"
// The subsidised part-time bonus of the month.
#include "payslip_engine/contributi/bonus_part_time_riga.hpp"
// The holiday and leave ledger as the contribution residues read it.
#include "payslip_engine/ferie/libro_ferie_busta.hpp"

// Divide-and-multiply at full precision with one store.
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
// The construction workers' health fund.
#include "payslip_engine/fondi/fondo_sanitario_cassa_edile.hpp"
// The month's holiday rows from the calendar counts.
#include "payslip_engine/ferie/festivita_contratto.hpp"
// The attendance sheet deleted with its payslip.
#include "payslip_engine/interfaccia/cancella_foglio_presenze.hpp"
// The accruals covered by the insurer's indemnity of the injury statements.
#include "payslip_engine/mensilita_tfr/ratei_prospetto_infortunio.hpp"
// The empty payslip of the hiring month under the shifted month.
#include "payslip_engine/interfaccia/busta_mese_assunzione.hpp"
// The removal of the payslip's solidarity-fund detail.
#include "payslip_engine/contributi/fondo_solidarieta_voce.hpp"
// The family-allowance increase of July 2021 to February 2022 from the F data.
#include "payslip_engine/assegni/incremento_assegni_dati_f.hpp"
// The 2023 contribution difference (item 10624).
#include "payslip_engine/contributi/differenza_contributiva_2023.hpp"
// The solidarity fund's test of the company record.
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ditte.hpp"
// A payslip made from a statement loaded again.
#include "payslip_engine/interfaccia/ricalcolo_completo.hpp"

namespace kal::payslip {

// The flat tax refunds of 2007.
inline void sbCausaliRimborsoFondo(CalcoloBustaContext* ctx, const char* busta) {
    sbRimborsiForfetariArt44(ctx, busta);
}

// The instalments of the tax and surcharge amounts of the employee's C data.
inline void sbCausaliFondoImposte(CalcoloBustaContext* ctx, const char* busta) {
    sbRateCausaliFor(ctx, busta);
}

// The instalments of the suspended taxes and contributions.
inline void sbCausaliSospensioneRitenute(CalcoloBustaContext* ctx, const char* busta) {
    sbRateTributiSospesi(ctx, busta);
}

// The subsidised part-time bonus item.
inline void sbCausaleBonusP(CalcoloBustaContext* ctx, const char* supplementari,
                            const char* busta) {
    sbInserisciCausaleBonusPartTime(ctx, supplementari, busta);
}

// The supplementary deductions DEINTA and DEINTC.
inline void sbCausaliDetrazioniIntegrative(CalcoloBustaContext* ctx, const char* anagrafica,
                                           const char* datiSupplementari, const char* busta) {
    sbValorizzaCausaliDeint(ctx, anagrafica, datiSupplementari, busta);
}

// The flat INAIL item.
inline void sbCausaleInailG(CalcoloBustaContext* ctx, const char* busta, const char* anagrafica,
                            const char* ditta) {
    sbImpostaCausaleINAILG(ctx, busta, anagrafica, ditta);
}

// Items 10620 and 10621 of an employee classified through the classification table.
inline void sbCausaliCongedoParentale(CalcoloBustaContext* ctx, char* busta, const char*,
                                      const char*) {
    sbCalcolaCausaliTainqcoe(ctx, busta, nullptr, nullptr);
}

// The board-and-lodging allowance of a domestic worker's 13th and 14th month.
inline void sbCausaleIndennitaVitto(CalcoloBustaContext* ctx, char tipoRiga, int* conteggio) {
    sbAggiungiINDVIT(ctx, tipoRiga, conteggio);
}

// The contract contribution rows ("COCONT") of an employee classified through the
// classification table are removed; the others take the month's hours. The rows just added by
// the automatic sources are first given their definition's personalisation and unit, by which
// the rows are picked.
inline void sbRimuoviCausaliContributoContratto(CalcoloBustaContext* ctx, const char* testo,
                                                int* conteggio) {
    sbRiportaPersonalizzazioneRighe(ctx);
    sbAdeguaRigheCOCONT(ctx, testo, conteggio);
}

// The tax-assistance step of the close of the payslip: the month's 730 amounts settled against
// the net pay.
inline void sbPassoAssistenzaFiscale(CalcoloBustaContext* ctx) {
    sbTrattenuteAssistenzaFiscaleIncapienza(ctx);
}

// The INPS driver's steps: the contractual pay after the rounding of the base (its absence rows
// lower it), the TFR on the wage-supplement hours after the contribution, and the monthly
// severance quotas.
inline int sbAggiustaImponibileAssenze(CalcoloBustaContext* ctx) {
    return sbCalcolaRetribuzioneContrattuale(ctx);
}
inline void sbCalcolaNettoCIG(CalcoloBustaContext* ctx, char* altriDati) {
    sbQuotaTfrOreCig(ctx, altriDati);
}
inline int sbQuoteTFRMensili(CalcoloBustaContext* ctx) {
    return sbCalcolaQuIR(ctx);
}

// The accrual of the additional monthly pays of a base payslip (final recalculation).
inline int sbMaturazioneRateiMensilitaAggiuntive(CalcoloBustaContext* ctx, char* altriDati) {
    return sbMaturazioneMensilitaAggiuntive(ctx, altriDati);
}

// The increase part of the payslip's busanfp records of a mark: cleared, or the record deleted
// when it carries nothing else.
inline int sbAzzeraIncrementoBusAnfp(const char* percorso, const char* busta, char marca) {
    return fnAzzeraOCancellaBusAnfpBusta(percorso, busta, marca);
}

// The one-off indemnity of July 2022.
inline void sbCausaleIndennita(CalcoloBustaContext* ctx, const char* busta, const char* anagrafica,
                               const char* ditta) {
    sbIndennitaUnaTantumINDENN(ctx, busta, anagrafica, ditta);
}

// The INPS driver's pension-fund step after the net pay: the TFR of the payslip, with the fund
// the exemptions took off this payslip.
inline int sbFondoPensioneBusta(CalcoloBustaContext* ctx, char* altriDati,
                                const char* fondoEsonerato) {
    return sbCalcolaTFRBusta(ctx, altriDati, fondoEsonerato);
}

// The unit value of the holiday rows from the contract's holiday divisor.
inline int fnValorizzaFerieSolidali(CalcoloBustaContext* ctx, int riga) {
    return fnTariffaCausaleFerie(ctx, riga);
}

// The supplementary pension items of a payslip, and the first-employment raise of the
// deductible limit of the pension-fund contributions.
inline int fnTotaliCausaliPrevidenzaComplementare(CalcoloBustaContext* ctx, const char* busta,
                                                  char* totale, char* parziale, char* terzo,
                                                  int modo) {
    return fnTotaliContributiPrevidenzaComplementare(ctx, busta, totale, parziale, terzo, modo);
}
inline int fnLimiteDeducibilitaFondoPensione(CalcoloBustaContext* ctx, char* limite) {
    return sbDeduzionePrimaOccupazione(ctx, limite);
}

// The holiday and leave provisions of a cooperative member paid from the numeric sheet.
inline void sbCausaliAccantonamentoFeriePermessi(CalcoloBustaContext* ctx) {
    sbLiquidaAccantonamentiFeriePermessi(ctx);
}

// The monthly increases MAGMEN, MAGFPA and MAGTFR of a fixed row in the fixed elements.
inline void sbValorizzaMaggiorazioniMag(CalcoloBustaContext* ctx, int riga, const char* /*ditta*/,
                                        const char* anagrafica, const char* /*busta*/) {
    sbImpostaRigheMaggiorazioni(ctx, riga, anagrafica);
}

// The net pay: the lire-euro conversion of an amount, the kind of tax adjustment of the payslip
// in work, and the instalments a payslip's loans withheld (amount cleared first).
inline int fnConversioneLireEuro(const char* sorgente, char* destinazione, int lunghezza,
                                 const char* cambio, int lunghezzaCambio, char direzione,
                                 char arrotondamento, char* differenza) {
    return fnConvertiImportoLireEuro(sorgente, destinazione, lunghezza, cambio, lunghezzaCambio,
                                     direzione, arrotondamento, differenza);
}
inline void sbSettaFlagTipoConguaglio(CalcoloBustaContext* ctx) {
    fnDeterminaFlagTipoConguaglio(ctx, ctx->recordBusta);
}
inline void sbLeggiImportoTrattenutoPrestitiW32(int azienda, const char* busta, char* importo,
                                                int collaboratore, int* trovato) {
    core::Dec{}.salva(importo, 7);
    sbLeggiImportoTrattenutoPrestiti(azienda, busta, importo, collaboratore, trovato);
}

// The INPS driver's year-end pension-fund totals: the year's TFR net of the year's fund share,
// with the exempted fund of the payslip and of the year.
inline int sbTotaliFondoPensioneAnno(CalcoloBustaContext* ctx, char* altriDati, const char* totale1,
                                     const char* totale2) {
    return sbCalcolaNettoTFRFondoPensione(ctx, altriDati, totale1, totale2);
}

// The seniority increments the earlier payslips of 2018 took into the TFR base.
inline int fnScattiEsclusiTFR2018(CalcoloBustaContext* ctx, char* importo) {
    return fnStornoTFRScattiAnzianita(ctx, importo);
}

// The closing steps of the pay-item computation: the 13th-pay share item 10454, and a
// family-allowance item (arrears 10447 and 10448) set from its code.
inline int sbCausaleDifferenzaTredicesima(CalcoloBustaContext* ctx) {
    return sbValorizzaCausaleRateiTredicesima(ctx);
}
// The additional pays' steps at the close: the accrual deductions and the advances, the
// recovery of accruals paid in additional payslips, the TFR quotas of the 14th to 16th.
inline int sbRateiCausaliMensilitaAggiuntive(CalcoloBustaContext* ctx, char* altriDati) {
    return sbCausaliDetrazioneRatei(ctx, altriDati);
}
inline void sbTotaliCausaliMensilitaAggiuntive(CalcoloBustaContext* ctx, char* /*altriDati*/) {
    sbCausaliRateiAnticipati(ctx);
}
inline int sbCausaliMensilitaAggiuntiveBusta(CalcoloBustaContext* ctx, char* altriDati,
                                             int recupero, int detrazione) {
    return sbRecuperoRateiBusteAggiuntive(ctx, altriDati, recupero, detrazione);
}
inline void sbQuoteMensilitaAggiuntiveBusta(CalcoloBustaContext* ctx, const char* busta,
                                            const char* anagrafica, const char* supplementari) {
    sbQuoteTFRMensilitaAggiuntive(ctx, busta, anagrafica, supplementari);
}
// The family-allowance arrears walks and the C-data switch of the increase's arrears.
inline int sbSommaArretratiAnfBusta(const char* record, void* totali) {
    return fnSommaDifferenzeAnf(record, totali);
}
inline int sbSommaArretratiAnfDa2021(const char* record, void* totali) {
    return fnSommaDifferenzeIncremento(record, totali);
}
inline int fnAnfArretratiDa2021(int anno, int dipendente) {
    return fnIncrementoSecondaVoce(anno, dipendente);
}
inline int fnImpostaCausaleAnfDaCodice(CalcoloBustaContext* ctx, const char* busta, int codice,
                                       const char* quantita, const char* unitario,
                                       const char* importo) {
    return sbImpostaRigaCausaleCodice(ctx, busta, codice, quantita, unitario, importo);
}

// The batch immission of a stored payslip: the payslip processed again from the archive.
inline int fnImmissioneBustaBIM(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                                char* datiBusteCE) {
    return fnRielaboraBustaArchivio(ctx, altriDati, datiSBuste, datiBusteCE);
}

// The BONUSP row of the pay-item valuation.
inline void sbCalcolaCausaleBONUSP(CalcoloBustaContext* ctx, const char* anagrafica,
                                   const char* supplementari, const char* busta,
                                   const char* conguaglio, int n) {
    sbCalcolaBonusPartTime(ctx, anagrafica, supplementari, busta, conguaglio, n);
}

// The holiday and leave ledger for the contribution residues: the ledger year of a kind, its
// balance row, and one payslip's takings of one movement code and charge sub-code.
inline void fnAnnoMaturazioneFeper(isam::ArchivioAperto& libro, const char* ditta, int* meseInizio,
                                   int* meseFine, int* annoInizio, int* annoFine, char tipo,
                                   int anno, int mese, int dipendente) {
    fnPeriodoAnnoFeper(libro, ditta, meseInizio, meseFine, annoInizio, annoFine, tipo, anno, mese,
                       dipendente);
}
inline int fnLeggiSaldoFeper(isam::ArchivioAperto& libro, char tipo, int anno, int dipendente,
                             int mese, char* saldo) {
    return fnEsisteRigaResiduoFeper(libro, tipo, anno, dipendente, mese, saldo);
}
inline int fnQuantitaGodutaFeper(char* record, char tipo, int anno, int mese, int dipendente,
                                 int numero, char codice, char sottocodice, char* quantita,
                                 const char* anagrafica) {
    return fnTotaleMovimentiFeper(record, tipo, anno, mese, dipendente, numero, codice, sottocodice,
                                  quantita, anagrafica);
}

// Divide-and-multiply at full precision with one store: risultato = a / b x c, and a / b x n.
inline int fnDividiMoltiplicaDecimale(const char* a, const char* b, const char* c,
                                      char* risultato) {
    return fnRapportoPerDecimale(a, b, c, risultato);
}
inline int fnDividiMoltiplicaIntero(const char* a, const char* b, int n, char* risultato) {
    return fnRapportoPerIntero(a, b, n, risultato);
}

// The construction workers' health fund as the pay-item computation names it: the share of the
// selector (1 company, 2 worker) and its row.
inline void sbCalcolaContributoSaniceCassaEdile(CalcoloBustaContext* ctx, int, char* risultato,
                                                char*, char*, char*, char*, const char*,
                                                const char*, int, int, int, int, int selettore) {
    sbCalcolaFondoSanitarioCassaEdile(ctx, risultato, selettore);
}
inline void sbImpostaCausaleCassaEdile(CalcoloBustaContext* ctx, const char* importo,
                                       const char* personalizzazione) {
    sbImpostaRigaCausaleFondoSanitario(ctx, importo, personalizzazione);
}

// The month's holiday rows from the calendar day counts of the month.
inline void sbFestivitaMese(CalcoloBustaContext* ctx) {
    sbCausaliFestivitaDaContratto(ctx);
}
// The attendance sheet of a deleted payslip, on the user's confirmation.
inline void sbCancellaPresenzeBusta(CalcoloBustaContext* ctx) {
    fnCancellaFoglioPresenzeBusta(ctx);
}

// The accruals of the additional pays that the injury statements' indemnity already covers.
inline void sbRateiDetrazioneProspettoInfortunio(CalcoloBustaContext* ctx, const char* ditta,
                                                 const char* anagrafica, const char* busta,
                                                 char* altriDati) {
    sbRateiProspettiInfortunio(ctx, ditta, anagrafica, busta, altriDati);
}

// The calendar of a wage-supplement event's month: the employee's calendar record of the year
// with the month's view, and its working Saturday (declared with the calendar's routines).
int fnLeggiCalendarioAnnoMese(CalcoloBustaContext* ctx, char* record, int anno, int mese);
void sbCercaSabatoLavorativo(const CalcoloBustaContext* ctx, const char* record, int* trovato);
inline int fnLeggiCalendarioMese(CalcoloBustaContext* ctx, char* calendario, int anno, int mese) {
    return fnLeggiCalendarioAnnoMese(ctx, calendario, anno, mese);
}
inline void fnSabatoLavorativoMese(CalcoloBustaContext* ctx, const char* calendario,
                                   int* risultato) {
    sbCercaSabatoLavorativo(ctx, calendario, risultato);
}
// The empty payslip of the hiring month under the shifted month.
inline int fnAzzeraBustaMeseAssunzione(CalcoloBustaContext* ctx, char* altriDati) {
    return fnBustaVuotaMeseSfalsato(ctx, altriDati);
}
// A payslip made from a statement loaded again ("BIMVM", "BIMVI").
inline int fnCaricaVariazioneBIM(CalcoloBustaContext* ctx, char* altriDati, int tipoProspetto) {
    return fnRicaricaBustaProspetto(ctx, altriDati, tipoProspetto);
}
// The absence items of one kind ('F' holidays, 'P' leave, 'A' other absences) valued again on
// the payslip: the kind's carried-over and residue rows (declared with the residue rows).
int sbValorizzaResiduiFeriePermessi(CalcoloBustaContext* ctx, char tipo);
inline void sbValorizzaCausaliAssenzeTipo(CalcoloBustaContext* ctx, char tipo) {
    sbValorizzaResiduiFeriePermessi(ctx, tipo);
}

// The 730 rows valued with the month's amounts of the plan.
inline void sbValorizzaCausaliAssistenzaFiscale(CalcoloBustaContext* ctx) {
    sbRigheAssistenzaFiscaleNumerica(ctx);
}

}  // namespace kal::payslip

// The contractual first element and the items left out of the monthly base of the 13th (mode 1)
// and 14th (mode 2) accrual: the holiday-pay base of the contract under the same selector.
#include "payslip_engine/ferie/base_ferie.hpp"

namespace kal::payslip {

inline int fnPagaPrimoElementoMaturazione(CalcoloBustaContext* ctx, const char* ditta,
                                          const char* anagrafica, const char* busta,
                                          char* risultato, int modo) {
    return fnBaseFerieTabellaQualifica(ctx, ditta, anagrafica, busta, risultato, modo);
}
inline int fnCausaleEsclusaMaturazione(CalcoloBustaContext* ctx, const char* ditta,
                                       const char* anagrafica, const char* busta, int codice,
                                       int modo) {
    return fnElementoEsclusoBaseFerie(ctx, ditta, anagrafica, busta, codice, modo);
}
inline int fnCausaleEsclusaMaturazioneLivello(CalcoloBustaContext* ctx, const char* ditta,
                                              const char* anagrafica, const char* busta, int codice,
                                              int modo) {
    return fnElementoEsclusoBaseFerieContratto(ctx, ditta, anagrafica, busta, codice, modo);
}

}  // namespace kal::payslip

// The hours row of the month that the fixed pay refreshes: the reduced-hours item.
#include "payslip_engine/calendario/ore_periodo_busta.hpp"

namespace kal::payslip {

inline void sbCausaleOrePeriodoBusta(CalcoloBustaContext* ctx, char* busta) {
    fnInserisciCausaleOREPER(ctx, busta);
}

// The ceilings of the family-allowance increase items 10445 and 10446 in a month: the monthly
// amounts of the F data (the second output takes the daily amount).
inline int fnMassimaleCausale10445(int anno, int mese, int dipendente, char* massimale,
                                   char* giornaliero) {
    return fnImportiIncrementoDatiF(anno, mese, dipendente, massimale, giornaliero);
}
inline int fnMassimaleCausale10446(int anno, int mese, int dipendente, char* massimale,
                                   char* giornaliero) {
    return fnImportiIncrementoDatiFSecondaVoce(anno, mese, dipendente, massimale, giornaliero);
}

// The 2023 contribution difference of the November payslip (item 10624).
inline int fnCausale10624Applicabile(CalcoloBustaContext* ctx, const char* anagrafica,
                                     const char* busta) {
    return fnDifferenzaContributivaDovuta(ctx, anagrafica, busta);
}
inline void sbImpostaCausale10624(CalcoloBustaContext* ctx, const char* anagrafica,
                                  const char* busta) {
    sbCalcolaDifferenzaContributiva(ctx, anagrafica, busta);
}

// The registration's check that every CIG and solidarity item has its event, and the clearing of
// the payslip's CIG ceilings when no cigsol record of it was carried to the company.
int fnControllaEventiCigBusta(CalcoloBustaContext* ctx, const char* busta, int azienda,
                              const char* rbuste);
int sbAzzeraMassimaliCig(CalcoloBustaContext* ctx, char* datiNuovoConguaglio);
inline int fnCausaleCigSenzaEvento(CalcoloBustaContext* ctx, const char* busta, int azienda,
                                   const char* rbuste) {
    return fnControllaEventiCigBusta(ctx, busta, azienda, rbuste);
}
inline void sbAzzeraImportiCigConguaglio(CalcoloBustaContext* ctx, char* datiNuovoConguaglio) {
    sbAzzeraMassimaliCig(ctx, datiNuovoConguaglio);
}

// The solidarity fund of the pay-item computation: 0 unless the payslip is the settlement payslip
// of codes 10018 and 10019, and then the settlement item 10452.
int fnIsMeseRegolarizzazioneFondo(const char* ditta, const char* busta, int azienda);
void sbCausaleFondoSolidarieta10452(CalcoloBustaContext* ctx, char* altriDati);
inline int fnTestFondoSolidarietaBusta(const char* ditta, const char* busta) {
    return fnIsMeseRegolarizzazioneFondo(ditta, busta, pds::intero(ditta, pds::ditte::DT_DITTA));
}
inline void sbCalcolaFondoSolidarietaBusta(CalcoloBustaContext* ctx, char* altriDati) {
    sbCausaleFondoSolidarieta10452(ctx, altriDati);
}

}  // namespace kal::payslip

// The taxable base and contribution part of one TFR-like indemnity row, under the name the
// transfer of a stored payslip's indemnities onto a TFR record uses (its last argument is not
// read).
#include "payslip_engine/mensilita_tfr/altre_indennita_tfr.hpp"

namespace kal::payslip {

inline void sbImponibileRitenutaIndennitaTFR(char* imponibile, char* base, const char* aliquota,
                                             const char* importo, char codicePrevidenziale, int) {
    sbImponibileRitenutaAltraIndennita(imponibile, base, aliquota, importo, codicePrevidenziale);
}

// The pay-item closing step names the removal of the payslip's solidarity-fund detail by this name.
inline void sbCancellaBusConfsBusta(int azienda, const char* percorso, const char* busta) {
    sbCancellaDettaglioCausale10452(azienda, percorso, busta);
}

}  // namespace kal::payslip

// The company set-up of a new payslip (the company's and the general deadlines of the month) by
// the name the employee preparation calls it; the company code is that of the context.
#include "payslip_engine/testata/scadenze_azienda.hpp"

namespace kal::payslip {

inline void sbImpostaDittaBusta(CalcoloBustaContext* ctx, int azienda) {
    (void)azienda;
    sbScadenzeAziendaMese(ctx);
}

}  // namespace kal::payslip

// The deadlines of the month and the apprenticeship expiry at the entry of a new payslip, by the
// name the immission calls them.
#include "payslip_engine/testata/scadenze_apprendistato.hpp"

namespace kal::payslip {

inline int fnScadenzeMeseApprendistato(CalcoloBustaContext* ctx) {
    return fnControlliScadenzaApprendistato(ctx);
}

}  // namespace kal::payslip

// The check of the month's additional payslips under the name the export table's map gives it.
#include "payslip_engine/testata/conguaglio_fine_anno.hpp"

namespace kal::payslip {

inline int fnControllaCassaCompetenza(const char* chiave) {
    return fnControllaCassa_Competenza(chiave);
}

}  // namespace kal::payslip

#include "payslip_engine/causali/elementi_contratto.hpp"

namespace kal::payslip {

// The attendance valuation names the days and weeks of a home worker's pay period by this name.
inline int fnGiorniDaDurataPeriodo(CalcoloBustaContext* ctx, char* altriDati) {
    return fnGiorniSettimanaSeiGiorniDomicilio(ctx, altriDati);
}

}  // namespace kal::payslip

// The 2023 adjustment of the 13th and 14th month's pay, under the names the pay-item closing
// steps give it (selector 0 the 13th, 1 the 14th).
#include "payslip_engine/mensilita_tfr/adeguamento_mensilita_2023.hpp"

namespace kal::payslip {

inline int fnCausaleCodiceContratto(CalcoloBustaContext* ctx, const char* ditta,
                                    const char* anagrafica, const char* busta, int selettore) {
    return fnAdeguamentoMensilitaDovuto(ctx, ditta, anagrafica, busta, selettore);
}
inline void sbValorizzaCausaleBusRes30(CalcoloBustaContext* ctx, const char* ditta,
                                       const char* anagrafica, const char* busta, int selettore) {
    sbCalcolaAdeguamentoMensilita(ctx, ditta, anagrafica, busta, selettore);
}

}  // namespace kal::payslip

// The union-dues posting of one valued row, under the name the side effects of a valued row give
// it: a TRSIN or TRSFIS row goes into the first free slot of the other data's union-dues table.
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contributi/contributi_inps.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"

namespace kal::payslip {

inline void sbTotaliSindacaliCausale(CalcoloBustaContext* ctx, int n) {
    const char* r = ctx->righeCausali[n];
    if (ctx->altriDatiBusta == nullptr ||
        !(pds::inizia(r, pds::riga_causale_busta::RCB_PERSONALIZZAZIONE, "TRSIN") ||
          pds::inizia(r, pds::riga_causale_busta::RCB_PERSONALIZZAZIONE, "TRSFIS")))
        return;
    sbRegistraTrattenutaSindacale(ctx, ctx->altriDatiBusta, r);
}

}  // namespace kal::payslip

// The deductions step of the tax adjustment and its deductible and tax-deductible charges, under
// the names the income-tax steps give them.
#include "payslip_engine/imposta/imposta_netta.hpp"
#include "payslip_engine/imposta/oneri_deducibili.hpp"

namespace kal::payslip {

inline int sbOneriDeducibiliBusta(CalcoloBustaContext* ctx, char* altriDati, int tipo,
                                  char* conguaglio, int opzione) {
    return fnCalcolaOneriDeducibiliDetraibili(ctx, altriDati, tipo, conguaglio, opzione);
}
inline int sbCalcolaDetrazioniOneriConguaglio(CalcoloBustaContext* ctx, int giorni, int tipo,
                                              char* record, char* altriDati, char* datiSBuste,
                                              int selettore) {
    return sbDetrazioniEOneriConguaglio(ctx, giorni, tipo, record, altriDati, datiSBuste,
                                        selettore);
}

}  // namespace kal::payslip

// The holiday rows of a domestic worker counted from the attendance sheet, under the names the
// pay-item computation gives them.
#include "payslip_engine/ferie/ferie_colf_presenze.hpp"

namespace kal::payslip {

inline int fnCausaleOrePresenze(CalcoloBustaContext* ctx, int n) {
    return fnRigaFerieColfDaPresenze(ctx, n);
}
inline int fnOreCausaleDaPresenze(CalcoloBustaContext* ctx, int n, char* ore) {
    return fnGiorniFerieColfPresenze(ctx, n, ore);
}

}  // namespace kal::payslip

// The test of the new building-fund contribution calculation, under the name the fund share of
// the wage-supplement reference pay gives it.
#include "payslip_engine/testata/contratto_azienda.hpp"

namespace kal::payslip {

inline int fnIsNuovoCalcoloContributiCassaEdileVersione(const char* busta, const char* datiBusteCE,
                                                        int azienda, int modo) {
    return fnIsNuovoCalcoloContributiCassaEdile(busta, datiBusteCE, azienda, modo);
}

}  // namespace kal::payslip

// The exemption of the supplementary master over the payslip's period, as the exemption steps of
// the pay and of the pension fund ask for it.
#include "payslip_engine/imposta/contributo_addizionale_naspi.hpp"

namespace kal::payslip {

inline int sbDatePrimoUltimoGiornoMese(const char* datiSupplementari, const char* busta) {
    return fnEsoneroCopreBusta(datiSupplementari, busta);
}

}  // namespace kal::payslip

// The routines of the host's No Tax and deductions windows under the names the windows' operations
// give them.
#include "payslip_engine/imposta/notax_area.hpp"
#include "payslip_engine/imposta/notax_stagionali.hpp"
#include "payslip_engine/interfaccia/ricalcolo_detrazioni_host.hpp"

namespace kal::payslip {

inline void sbCalcolaGiorniDeduzioneLavStag(CalcoloBustaContext* ctx, char* busta, char* conguaglio,
                                            int mostra, int richiesta) {
    sbCalcolaGiorniNoTaxAreaLavStag(ctx, busta, conguaglio, mostra, richiesta);
}
inline void sbRiportaGiorniDeduzioneLavStag(CalcoloBustaContext* ctx, char* busta, char* conguaglio,
                                            int giorni, int riservato, int giorniBase) {
    sbCalcolaDeduzioneNoTaxAreaConguaglio(ctx, busta, conguaglio, giorni, riservato, giorniBase);
}
inline int sbDatiDetrazioniFamiliari(CalcoloBustaContext* ctx, char* uscita, int ricalcola,
                                     int contaGiorni) {
    return fnDatiRicalcoloDetrazioni(ctx, uscita, ricalcola, contaGiorni);
}
inline int sbRicalcolaDetrazioniFamiliari(CalcoloBustaContext* ctx, char* altriDati,
                                          const char* dati, int stato) {
    return sbApplicaRicalcoloDetrazioni(ctx, altriDati, dati, stato);
}

}  // namespace kal::payslip

// The No Tax Family deduction under the names its callers give it: the payslip's income for the
// computation (the year's projected total income), and the year-end step of the adjustment.
#include "payslip_engine/imposta/notax_family.hpp"

namespace kal::payslip {

inline int sbRedditoNoTaxFamily(CalcoloBustaContext* ctx, const char* busta, char* reddito,
                                const char* numerica) {
    return fnRedditoComplessivoNoTax(ctx, busta, reddito, numerica);
}
inline int sbDeduzioneNoTaxFamilyConguaglio(CalcoloBustaContext* ctx, char* conguaglio,
                                            char* /*altriDati*/, int /*riservato*/) {
    return sbConguaglioNoTaxFamily(ctx, conguaglio);
}

}  // namespace kal::payslip

// The INPS contributions of one form of the payroll cost survey, under the name the host's
// operation gives them.
#include "payslip_engine/contributi/rilievo_costi.hpp"

namespace kal::payslip {

inline void sbCalcolaSingoloModuloContributiINPS(CalcoloBustaContext* ctx, int fase, int indice,
                                                 char* anagrafica, char* busta, char* rbuste,
                                                 char* sbuste, char* altriDati,
                                                 char* nuovoConguaglio, char* modulo, int ditta,
                                                 const char* importo, int flag) {
    sbCalcolaSingoloFormContributiINPS_RilSalari(ctx, fase, indice, anagrafica, busta, rbuste,
                                                 sbuste, altriDati, nuovoConguaglio, modulo, ditta,
                                                 importo, flag);
}

}  // namespace kal::payslip

// The periodic events changed in an earlier month, under the name the operation without a host
// record gives the comparison.
#include "payslip_engine/eventi/eventi_periodici_precedenti.hpp"

namespace kal::payslip {

inline int fnResetPresenzePerEventoPeriodicoPrec(CalcoloBustaContext* ctx,
                                                 const char* riepilogoPrima, int chiedi) {
    return fnConfrontaEventiPeriodiciPrecedenti(ctx, riepilogoPrima, chiedi);
}

}  // namespace kal::payslip

// The employee's record of a CIG event, under the name the recovery of CIG payments gives it.
#include "payslip_engine/cig/evento_cig_dipendente.hpp"

namespace kal::payslip {

inline int fnLeggiEventoCigDipendente(int ditta, int dipendente, const char* evento,
                                      char* record) {
    return fnLeggiEventoCigDip(ditta, dipendente, evento, record);
}

}  // namespace kal::payslip

// The absence-period code and dates of the hand-over file, under the name the attendance side
// gives them.
#include "payslip_engine/interfaccia/variazione_busta.hpp"

namespace kal::payslip {

inline void sbCodiceAssenzaPeriodo(const char* busta, char* codice, char* inizio, char* fine) {
    sbCodiceSospensioneTesto(busta, codice, inizio, fine);
}

}  // namespace kal::payslip

// The employee hand-over file DIPE.TMP and the attendance refresh, under the names the statement
// settling and the variation file give them.
#include "payslip_engine/interfaccia/presenze_host.hpp"
#include "payslip_engine/interfaccia/variazione_busta.hpp"

namespace kal::payslip {

inline void sbAggiornaPresenzeHost(CalcoloBustaContext* ctx) {
    fnScriviDipeTmpChiamaHost(ctx);
}

inline int sbRicalcolaPresenzeHost(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                                   char* datiBusteCE) {
    return fnScriviDipeTmpComando(ctx, altriDati, datiSBuste, datiBusteCE);
}

}  // namespace kal::payslip

// The kind number of a CIG item, under the name the attendance-sheet CIG links give it.
#include "payslip_engine/contesto/ev_cig_busta.hpp"

namespace kal::payslip {

inline int fnTipoCigDaPersonalizzazione(const char* personalizzazione) {
    return fnTipoCausaleCIG(personalizzazione);
}

}  // namespace kal::payslip

// The reclaim items of the fund events settled in the month, under the name the preparation of
// the payslip's further items gives them.
#include "payslip_engine/cig/recupero_eventi_cig.hpp"

namespace kal::payslip {

inline void sbCausaliAssegnoCig(CalcoloBustaContext* ctx, const char* anagrafica, const char* busta,
                                char* altriDati) {
    sbCausaliRecuperoEventiCig(ctx, anagrafica, busta, altriDati);
}

}  // namespace kal::payslip

// The building fund's injury day counts, the conventional pay check of the fund data's set-up and
// the waiting-day reversal of a removed row, under the names their callers give them.
#include "payslip_engine/eventi/conteggi_infortunio.hpp"
#include "payslip_engine/fondi/malattia_cassa_edile.hpp"
#include "payslip_engine/fondi/retribuzioni_convenzionali_cassa_edile.hpp"

namespace kal::payslip {

inline void fnGiorniCalendarioInfortunio(CalcoloBustaContext* ctx, const char* prospetto,
                                         int* giorni1, int* giorni2, char* ore1, char* ore2) {
    sbGiorniOreFasceInfortunio(ctx, prospetto, giorni1, giorni2, ore1, ore2);
}

inline void fnControllaContrattoRetribuzioniConvenzionali(CalcoloBustaContext* ctx) {
    sbControllaRetribuzioniConvenzionaliCassaEdile(ctx);
}

inline void sbDifferenzaAccantonamentoMalattia(CalcoloBustaContext* ctx, int n) {
    sbDifferenzaMalattiaMCARENCassaEdile(ctx, n);
}

}  // namespace kal::payslip
