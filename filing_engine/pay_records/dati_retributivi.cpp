#include "filing_engine/pay_records/dati_retributivi.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "filing_engine/allowances/voci_anf_arretrati.hpp"
#include "filing_engine/allowances/voci_anf_dl79.hpp"
#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/aiuti_paghe.hpp"
#include "filing_engine/archives/avvisi_lavoratore.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/archives/settimane_tele_r.hpp"
#include "filing_engine/calendar/assenze_anno_precedente.hpp"
#include "filing_engine/calendar/copertura_spettacolo.hpp"
#include "filing_engine/calendar/costruzione_calendario_giornaliero.hpp"
#include "filing_engine/calendar/esclusione_settimane.hpp"
#include "filing_engine/calendar/eventi_cig_tele_cg.hpp"
#include "filing_engine/calendar/eventi_periodici_conor.hpp"
#include "filing_engine/calendar/giorni_part_time.hpp"
#include "filing_engine/calendar/giorni_settimane_busta.hpp"
#include "filing_engine/calendar/ore_mese.hpp"
#include "filing_engine/calendar/tabelle_eventi_mese.hpp"
#include "filing_engine/cig/adattatori_tabelle_cig.hpp"
#include "filing_engine/cig/periodo_da_aprile_2021.hpp"
#include "filing_engine/cig/recupero_aliquote_bis_2022.hpp"
#include "filing_engine/cig/recupero_aliquote_sett_ott_2022.hpp"
#include "filing_engine/cig/recupero_luglio_2022.hpp"
#include "filing_engine/cig/recupero_m026_2022.hpp"
#include "filing_engine/cig/unicig_completamento.hpp"
#include "filing_engine/cig/unicig_elementi.hpp"
#include "filing_engine/employees/codice_retribuzione.hpp"
#include "filing_engine/employees/contributo_lavoratore.hpp"
#include "filing_engine/employees/esoneri_tipi.hpp"
#include "filing_engine/employees/evento_pta.hpp"
#include "filing_engine/employees/fringe_benefit.hpp"
#include "filing_engine/employees/lavoratore_dma.hpp"
#include "filing_engine/employees/lavoratore_dma_riduzione.hpp"
#include "filing_engine/employees/lunghezza_lavoro_tele_r.hpp"
#include "filing_engine/employees/retribuzione_contrattuale.hpp"
#include "filing_engine/employees/retribuzione_teorica.hpp"
#include "filing_engine/employees/ricalcolo_novembre_2023.hpp"
#include "filing_engine/employees/riduzione_ivs_rinviata.hpp"
#include "filing_engine/employees/riduzione_ivs_tfr.hpp"
#include "filing_engine/employees/variazioni_periodi.hpp"
#include "filing_engine/exemptions/esoneri_mese.hpp"
#include "filing_engine/exemptions/esoneri_senza_busta.hpp"
#include "filing_engine/pay_records/importi_buste_cessazione.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/esoneri_voci_lavoratore.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "filing_engine/posting/stessa_denuncia_codici.hpp"
#include "filing_engine/posting/totale_voci_tele_rv.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/posting/voci_busta.hpp"
#include "filing_engine/posting/voci_congedi_causali.hpp"
#include "filing_engine/posting/voci_congedo_parentale.hpp"
#include "filing_engine/posting/voci_elam.hpp"
#include "filing_engine/posting/voci_indennita_2022.hpp"
#include "filing_engine/posting/voci_legge_104.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_arretrati.hpp"
#include "filing_engine/reliefs/recupero_r668.hpp"
#include "filing_engine/reliefs/riduzione_ivs_busta.hpp"
#include "filing_engine/tfr_funds/cassa_edile_tele_r2.hpp"
#include "filing_engine/tfr_funds/voci_contributo_fondo.hpp"
#include "filing_engine/tfr_funds/voci_fondo_solidarieta.hpp"
#include "filing_engine/tfr_funds/voci_fsta.hpp"
#include "filing_engine/tfr_funds/voci_mesi_fondo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/campi.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/busta_recente.hpp"
#include "platform/labor/congedo_paternita.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {
// The solidarity-fund record (fonsol).
constexpr int LUNGHEZZA_RECORD_FONDO = 2048;
}  // namespace

namespace {

using campi::decimale;
using campi::salvaDecimale;

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace tr = pds::tele_r;
namespace ab = pds::abuste;
using core::Dec;

constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int LUNGHEZZA_TELE_R2 = 4096;
// March 2015, as year x 12 + month: the first declaration month of the hiring exemptions.
constexpr int PERIODO_ESONERI_ASSUNZIONE = 2015 * 12 + 3;
constexpr int PERIODO_DA_APRILE_2021 = 2021 * 12 + 4;
// Payroll releases of the family-allowance generations.
constexpr long RELEASE_ANF_DM10 = 14260;
constexpr long RELEASE_ANF_BUS_ANFP = 14270;
constexpr int LAYOUT_TELE_R = 5;

constexpr int ANNO_SPORT_SPETTACOLO = 2015;
// Pay items whose amount corrects the taxable pay.
constexpr int VOCE_RIDUZIONE = 10526;
constexpr int VOCE_AUMENTO = 10527;
// Indicator positions of the worker's sections.
constexpr int INDICATORE_RETRIBUZIONE = 3;
constexpr int INDICATORE_EVENTI_SETTIMANA = 21;
constexpr int ARROTONDAMENTO_CENTESIMI = 0;
constexpr int CODICE_TABELLA_CONTRATTI = '1';
// Paid days of a month for the companies that declare the previous month's weeks.
constexpr int GIORNI_MESE_CONVENZIONALI = 26;
// The employee's CIG steps of the pay record, from the year given.
constexpr int ANNO_PASSI_CIG = 2011;

Dec assoluto(Dec d) {
    return d.segno() < 0 ? -d : d;
}

// The company declares the previous month's weeks.
bool settimaneMesePrecedente(const char* recordAzienda) {
    return pds::inizia(recordAzienda, pds::ditte::DT_ORARIO_CALCOLATO, "S");
}

// Adds to a decimal field of a record image.
void aggiungi(char* record, const pds::Campo& campo, Dec importo) {
    pds::setDec(record, campo, pds::dec(record, campo) + importo);
}

void aggiungiImponibile(char* teleR, Dec importo) {
    aggiungi(teleR, tr::TR_IMPONIBILE, importo);
}
// A negative taxable pay is declared as zero.
void azzeraImponibileNegativo(char* teleR) {
    if (pds::dec(teleR, tr::TR_IMPONIBILE).segno() < 0)
        pds::setDec(teleR, tr::TR_IMPONIBILE, Dec{});
}

bool spettacolo530o1831(const char* dipendente) {
    return pds::inizia(dipendente, pds::dip::DIP_ORE_DICHIARATE, "S") ||
           pds::inizia(dipendente, pds::dip::DIP_1831, "S");
}

// The payslip's event parts of the base (1412 and 1419).
Dec partiEventoBusta(const char* busta) {
    return pds::dec(busta, bu::BU_ECCEDENZA_MASSIMALE_VOCI) +
           pds::dec(busta, bu::BU_ECCEDENZA_MASSIMALE);
}
// The same parts carried in the S archive.
Dec partiEventoSbuste(const char* sbuste) {
    return pds::dec(sbuste, pds::sbuste::SB_ECCEDENZA_2) +
           pds::dec(sbuste, pds::sbuste::SB_ECCEDENZA_3);
}

// The amount rounded to the cent by the labour services.
Dec arrotondato(Dec importo) {
    char campo[LUNGHEZZA_DECIMALE];
    importo.salva(campo, LUNGHEZZA_DECIMALE);
    labor::svc4::fnArrotondLire_EuroW32(campo, ARROTONDAMENTO_CENTESIMI, 1);
    return Dec::carica(campo, LUNGHEZZA_DECIMALE);
}

// The mark at 834: 'S' for the companies that declare the previous month's weeks, unless the
// worker's 'P' record holds week event codes; otherwise, while blank, 'N' when the payslip's
// events or its EDIFER item rule the weeks out, else 'S' for the first base payslip of the
// relationship.
void impostaSegno834(const char* parametri, const char* recordAzienda, const char* busta,
                     const char* recordLavoratore, const char* causali, char* teleR) {
    const int azienda = aziendaParametri(parametri);
    char& segno = *pds::posto(teleR, tr::TR_834);
    if (settimaneMesePrecedente(recordAzienda)) {
        segno = 'S';
        std::vector<char> p(LUNGHEZZA_LAVORO_TELE_R, 0);
        if (fnAccessoRecordTeleR(azienda, recordLavoratore, p.data(), 'P', ACCESSO_LEGGI) == 0 &&
            fnHaCodiciEventoSettimana(p.data()) != 0)
            segno = 'N';
        return;
    }
    if (segno != ' ' && segno != '\0') return;
    if (IndicatoriSezioniLavoratore[INDICATORE_EVENTI_SETTIMANA] == 'S' ||
        fnCercaVoceClasse(causali, "EDIFER") >= 0)
        segno = 'N';
    else if (fnEsisteBustaBasePrecedente(parametri, busta, azienda, recordLavoratore) == 0)
        segno = 'S';
}

// The month's pay of the payslip. From 2015 the sports and entertainment workers, except those
// of worker type '5' in the categories SP, SE and SF, declare the amount of the payslip's other
// data.
Dec retribuzioneMese(const char* parametri, const char* dipendente, const char* busta,
                     const char* altriDati, const char* recordLavoratore, const char* teleR) {
    const Dec imponibile = pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
    if (pds::inizia(dipendente, pds::dip::DIP_TIPO_DIPENDENTE, "D") &&
        pds::inizia(dipendente, pds::dip::DIP_REGIME_COOPERATIVA, "S"))
        return std::max(pds::dec(busta, bu::BU_IMPONIBILE_MASSIMALE), imponibile);
    if (annoParametri(parametri) >= ANNO_SPORT_SPETTACOLO &&
        fnIsTipoLavoratoreSportSpettacolo(recordLavoratore) != 0 &&
        fnIsQualifica5CategoriaSP_SE_SF(recordLavoratore, pds::posto(teleR, tr::TR_CATEGORIA)) == 0)
        return pds::dec(altriDati, pds::abuste::AB_IMPONIBILE_RIDOTTO);
    return imponibile;
}

// The days or the hours contributed that the pay record's figures give: none without a taxable
// pay; with one, the paid days for a full-time worker (qualification 'F') outside the contract
// types G0 and H0, the hours of the month in hundredths of an hour, whole, for any other worker.
struct Contribuiti {
    int giorni = 0;
    Dec ore;
    bool operator==(const Contribuiti&) const = default;
};
Contribuiti contribuitiDelRecord(const char* recordLavoratore, const char* teleR) {
    if (pds::dec(teleR, tr::TR_IMPONIBILE).segno() <= 0) return {};
    const bool tempoPieno = pds::inizia(recordLavoratore, pds::mtele::MTDQUAL2, "F") &&
                            !pds::inizia(recordLavoratore, pds::mtele::MTDTIPCON, "G0") &&
                            !pds::inizia(recordLavoratore, pds::mtele::MTDTIPCON, "H0");
    if (tempoPieno) return {pds::intero(teleR, tr::TR_GIORNI_RETRIBUITI), Dec{}};
    return {0, pds::dec(teleR, tr::TR_ORE_MESE).arrotondato(0)};
}
Contribuiti contribuitiScritti(const char* teleR) {
    return {pds::intero(teleR, tr::TRRGIOCON), pds::dec(teleR, tr::TRRORECON)};
}

// The pay items that change the taxable pay, in the order of the pay-item record.
void sbVociImponibile(char* teleR, const char* parametri, const char* recordAzienda,
                      const char* dipendente, const char* altriDati, const char* recordLavoratore,
                      const char* busta, const char* sbuste, const char* causali, char* teleR2) {
    // January and February: the absences of the previous year already declared in their month.
    const QuoteAssenzeAnnoPrecedente quote = fnQuoteAssenzeAnnoPrecedente(
        parametri, dipendente, busta, altriDati, causali, recordAzienda);
    // A pay variation of the worker, made positive, under `causale` for a month and year.
    const auto variazione = [&](std::string_view causale, Dec importo, int mese, int anno) {
        char nome[7];
        std::snprintf(nome, sizeof nome, "%-6.6s", std::string(causale).c_str());
        char valore[LUNGHEZZA_DECIMALE];
        assoluto(importo).salva(valore, LUNGHEZZA_DECIMALE);
        sbScriviVariazioneRetributiva(parametri, recordLavoratore, recordLavoratore, dipendente,
                                      busta, altriDati, mese, anno, nome, valore, nullptr);
    };
    // Items 10526 and 10527 are declared as shares of their own code when the payslip's base is
    // made only of its event parts; otherwise they correct the taxable pay.
    const Dec base = pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
    Dec parti = partiEventoBusta(busta);
    if (sbuste != nullptr) parti += partiEventoSbuste(sbuste);
    const bool soloParti = !base.zero() && base == parti;
    for (int i = 0; i < NUMERO_VOCI_BUSTA; ++i) {
        const int codice = pds::intero(causali, cb::CB_CODICE, i);
        if (codice <= 0) break;
        const Dec importo = pds::dec(causali, cb::CB_IMPORTO, i);
        if (codice == VOCE_RIDUZIONE || codice == VOCE_AUMENTO) {
            if (!soloParti)
                aggiungiImponibile(
                    teleR, codice == VOCE_RIDUZIONE ? -assoluto(importo) : assoluto(importo));
            continue;
        }
        char classe[6];
        if (fnClasseVoce(codice, classe) != 1) continue;
        const std::string_view c(classe, sizeof classe);
        if (c == "AUTOTR") {
            aggiungiImponibile(teleR, importo);
        } else if (c == "AUMIMP" || c == "DIMIMP") {
            // Declared as a variation of the month before the payslip's.
            int mese = 0, anno = 0;
            sbMeseAnnoPrecedente(pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_ANNO),
                                 &mese, &anno);
            variazione(c, importo, mese, anno);
        } else if ((c == "ASMMPG" || c == "ASMMPH") && quote.meseEvento > 0) {
            // What the previous year's month did not already declare lowers its taxable pay.
            const Dec resto = fnRestoAssenzaMesePrecedente(quote, importo);
            if (resto.segno() > 0) variazione("DIMIMP", resto, quote.meseEvento, quote.annoEvento);
        } else if ((c == "ASIFPG" || c == "ASIFPH") && quote.meseEvento > 0) {
            // The same for the injury of the previous year's month.
            const Dec resto = fnRestoInfortunioMesePrecedente(quote, importo);
            if (resto.segno() > 0) variazione("DIMIMP", resto, quote.meseEvento, quote.annoEvento);
        } else if (c.substr(0, 5) == "RECAS") {
            aggiungiImponibile(teleR, -arrotondato(importo));
            fnSlotCassaEdileTeleR2(recordAzienda, dipendente, busta, causali, i, c, teleR2);
        }
    }
}

// The contract table entry of the payslip's contract and level; false when it is missing.
bool leggiContrattoBusta(const char* busta, std::vector<char>& contratto) {
    contratto.assign(LUNGHEZZA_LAVORO_TELE_R, ' ');
    pds::posto(contratto.data(), pds::tabco::TC_TIPO)[0] = CODICE_TABELLA_CONTRATTI;
    std::memcpy(pds::posto(contratto.data(), pds::tabco::TC_CONTRATTO),
                pds::posto(busta, bu::BU_CONTRATTO), pds::tabco::TC_CONTRATTO.lunghezza);
    pds::posto(contratto.data(), pds::tabco::TC_LIVELLO)[0] = pds::testo(busta, bu::BU_LIVELLO)[0];
    return labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_CONTRATTI,
                                               "/usr/pag/base/tabco", contratto.data(), 1) == 1;
}

// The employee's hours over the contract's hours, times 100.
long long centesimiOre(const char* dipendente, const std::vector<char>& contratto,
                       const pds::Campo& ore, bool arrotonda) {
    Dec quoziente = Dec::dividi(pds::dec(dipendente, pds::dip::DIP_ORE_MENSILI_PROPRIE),
                                pds::dec(contratto.data(), ore));
    if (arrotonda) quoziente = quoziente.arrotondato(2);
    return (quoziente * Dec::daIntero(100)).parteIntera();
}

void salvaIntero(char* r, const pds::Campo& campo, long long valore) {
    pds::setIntero(r, campo, static_cast<int>(valore));
}

// Paid days and weeks of the payslip added to a pay record (a part-time payslip's replace them:
// they are the month's, counted over all the worker's relationships); `flagOre` takes the hours
// from the day count.
void sbGiorniSettimaneRecordBusta(const char* parametri, const char* recordAzienda,
                                  const char* dipendente, const char* supplementari,
                                  const char* busta, const char* recordLavoratore, char* r,
                                  int flagOre) {
    const bool partTime = fnIsBustaPartTime(dipendente, busta) != 0;
    const bool spettacolo = fnIsTipoLavoratoreSportSpettacolo(recordLavoratore) != 0;
    const int parte = partTime && pds::inizia(dipendente, pds::dip::DIP_TIPO_PART_TIME, "I") &&
                              pds::inizia(dipendente, pds::dip::DIP_CLASSE_ORARIO, "3") &&
                              fnHaCodiciEventoSettimana(r) != 0
                          ? 1
                          : 0;
    // A count of the payslip added to a field, or replacing it for a part-time payslip.
    auto somma = [&](const pds::Campo& campo, const char* valore) {
        const int calcolato = isam::ldint(valore);
        salvaIntero(r, campo, partTime ? calcolato : pds::intero(r, campo) + calcolato);
    };
    // The weeks of sports and entertainment workers go to their own field (947), not to 91;
    // those without either flag take their paid days from the same count.
    auto settimaneSpettacolo = [&](bool conGiorni) {
        salvaIntero(r, tr::TR_SETTIMANE, 0);
        char giorni[LUNGHEZZA_DECIMALE] = {}, settimane[LUNGHEZZA_DECIMALE] = {};
        sbGiorniSettimaneBusta(parametri, recordAzienda, recordLavoratore, busta, dipendente,
                               supplementari, giorni, settimane, parte, 0, nullptr);
        if (conGiorni) somma(tr::TR_GIORNI_RETRIBUITI, giorni);
        somma(tr::TR_SETTIMANE_SPETTACOLO, settimane);
    };
    if (spettacolo && !spettacolo530o1831(dipendente)) {
        settimaneSpettacolo(true);
        return;
    }
    char giorni[LUNGHEZZA_DECIMALE] = {}, settimane[LUNGHEZZA_DECIMALE] = {};
    if (fnGiorniPercentualePartTime(parametri, recordAzienda, recordLavoratore, busta, dipendente,
                                    supplementari, giorni, settimane, parte, flagOre, nullptr) != 0)
        return;
    somma(tr::TR_GIORNI_RETRIBUITI, giorni);
    somma(tr::TR_SETTIMANE, settimane);
    if (spettacolo) settimaneSpettacolo(false);
}

constexpr int PERIODO_RETRIBUZIONE_TEORICA = 200807;
constexpr int PERIODO_IMPORTO_1630 = 201705;
constexpr int PERIODO_ORE_MESE = 201110;
constexpr int LUNGHEZZA_RECORD_TABELLA_GENERALE = 2048;

// The hours of the month of a pay record (1441): the new-adjustment hours added to them when
// `conConguaglio` holds and the payslip's adjustment data carry hours, else the hours of the
// payslip's days in month `mese` of `anno` from the timetable and the attendance sheet.
void sbOreMeseRecord(const char* parametri, const char* recordAzienda, const char* dipendente,
                     const char* busta, const char* nuovoConguaglio, char* r, int mese, int anno,
                     bool conConguaglio, int flagOre) {
    std::array<char, LUNGHEZZA_RECORD_TABELLA_GENERALE> opzioni;
    opzioni.fill(' ');
    const bool tabella =
        labor::svc4::LeggiArchivioLire_Euro(1, 0, pds::tabe::TIPO_OPZIONI_GENERALI,
                                            "/usr/pag/base/tabe", opzioni.data(), 0) == 1;
    const char* generale = tabella ? opzioni.data() : nullptr;
    const Dec ore = nuovoConguaglio != nullptr ? pds::dec(nuovoConguaglio, ab::AB_NC_ORE) : Dec{};
    if (conConguaglio && !ore.zero()) {
        sbAggiungiOreMese(dipendente, busta, pds::posto(r, tr::TR_ORE_MESE), ore, generale);
        return;
    }
    // Without the attendance sheet or the timetable the hours stand as they are.
    fnOreMeseDipendente(parametri, recordAzienda, dipendente, busta, mese, anno,
                        pds::posto(r, tr::TR_ORE_MESE), flagOre, generale);
}

// The worker's "RP" records of the month that refer to the previous month take the payslip's
// days and weeks and, from October 2011, the values of its new-adjustment data.
void sbCompletaRecordMesePrecedente(const char* parametri, const char* recordAzienda,
                                    const char* dipendente, const char* supplementari,
                                    const char* busta, const char* nuovoConguaglio,
                                    const char* recordLavoratore) {
    const int azienda = aziendaParametri(parametri);
    int mesePrecedente = 0, annoPrecedente = 0;
    sbMeseAnnoPrecedente(meseParametri(parametri), annoParametri(parametri), &mesePrecedente,
                         &annoPrecedente);
    std::vector<char> rp(LUNGHEZZA_LAVORO_TELE_R, 0);
    for (int n = 1; fnEsisteRecordTeleR(azienda, recordLavoratore, "RP", n, rp.data()) == 1; ++n) {
        char* p = rp.data();
        const int anno = pds::intero(p, tr::TR_ANNO_RIFERIMENTO);
        const int mese = pds::intero(p, tr::TR_MESE_RIFERIMENTO);
        if (anno != annoPrecedente || mese != mesePrecedente) continue;
        sbGiorniSettimaneRecordBusta(parametri, recordAzienda, dipendente, supplementari, busta,
                                     recordLavoratore, p, 1);
        if (anno * 100 + mese >= PERIODO_ORE_MESE)
            sbOreMeseRecord(parametri, recordAzienda, dipendente, busta, nuovoConguaglio, p, mese,
                            anno, true, 1);
        if (nuovoConguaglio != nullptr && anno * 100 + mese >= PERIODO_ORE_MESE) {
            const char* nc = nuovoConguaglio;
            const char codiceOrario = pds::testo(nc, ab::AB_NC_CODICE_ORARIO)[0];
            if (codiceOrario != ' ' && codiceOrario != '\0')
                pds::setTesto(p, tr::TR_CODICE_ORARIO, std::string_view(&codiceOrario, 1));
            const Dec oreSettimanali = pds::dec(nc, ab::AB_NC_ORE_SETTIMANALI);
            if (!oreSettimanali.zero())
                pds::setDec(p, tr::TR_ORE_SETTIMANALI, oreSettimanali * Dec::daIntero(100));
            for (const auto& [da, a] :
                 {std::pair{&ab::AB_NC_ORE_CONTRATTO, &tr::TRMP_ORACON},
                  std::pair{&ab::AB_NC_PERCENTUALE_PART_TIME, &tr::TRMP_PERCPT},
                  std::pair{&ab::AB_NC_SECONDA_PERCENTUALE, &tr::TR_1315},
                  std::pair{&ab::AB_NC_MENSILITA, &tr::TRMP_NUMMENS}}) {
                const Dec valore = pds::dec(nc, *da);
                if (!valore.zero()) pds::setDec(p, *a, valore);
            }
            const Dec teorica = pds::dec(nc, ab::AB_NC_RETRIBUZIONE_TEORICA);
            if (!teorica.zero()) aggiungi(p, tr::TR_RETRIBUZIONE_TEORICA, teorica);
        }
        fnAccessoRecordTeleRAnno(azienda, recordLavoratore, p, 'P', n, ACCESSO_SCRIVI);
    }
}

// Paid days and weeks of a base payslip whose days and weeks are declared through the payslip.
void sbGiorniSettimaneRecord(const char* parametri, const char* recordAzienda,
                             const char* dipendente, const char* supplementari, const char* busta,
                             const char* nuovoConguaglio, const char* recordLavoratore, char* r) {
    if (!pds::inizia(busta, bu::BU_GENERE, "B") ||
        fnEsclusioneCausaleSettimane(recordAzienda, pds::intero(busta, bu::BU_DIPENDENTE),
                                     pds::intero(busta, bu::BU_ANNO),
                                     pds::intero(busta, bu::BU_MESE)) != 0)
        return;
    const bool partTime = fnIsBustaPartTime(dipendente, busta) != 0;
    const bool spettacolo = fnIsTipoLavoratoreSportSpettacolo(recordLavoratore) != 0;
    if (settimaneMesePrecedente(recordAzienda)) {
        // A payslip that ends the employment declares no days: its month is the next one's
        // previous month.
        std::vector<char> contratto;
        const bool cessato = pds::data(busta, bu::BU_DATA_CESSAZIONE) != 0;
        if (cessato) {
            for (const pds::Campo* o :
                 {&tr::TR_GIORNI_RETRIBUITI, &tr::TR_SETTIMANE, &tr::TR_SETTIMANE_SPETTACOLO})
                salvaIntero(r, *o, 0);
        } else {
            salvaIntero(r, tr::TR_GIORNI_RETRIBUITI, GIORNI_MESE_CONVENZIONALI);
        }
        if (!cessato && spettacolo && (partTime || spettacolo530o1831(dipendente))) {
            salvaIntero(r, tr::TR_SETTIMANE, 0);
            if (leggiContrattoBusta(busta, contratto))
                salvaIntero(
                    r, tr::TR_SETTIMANE_SPETTACOLO,
                    centesimiOre(dipendente, contratto, pds::tabco::TC_ORE_GIORNALIERE, true));
        } else if (!cessato && !spettacolo && partTime && leggiContrattoBusta(busta, contratto)) {
            salvaIntero(r, tr::TR_SETTIMANE,
                        std::min<long long>(centesimiOre(dipendente, contratto,
                                                         pds::tabco::TC_ORE_SETTIMANALI, false),
                                            FIGURA_PART_TIME_MASSIMA));
        }
        sbCompletaRecordMesePrecedente(parametri, recordAzienda, dipendente, supplementari, busta,
                                       nuovoConguaglio, recordLavoratore);
        return;
    }
    sbGiorniSettimaneRecordBusta(parametri, recordAzienda, dipendente, supplementari, busta,
                                 recordLavoratore, r, 0);
}

// The theoretical pay of the month (from July 2008): the payslip's own, raised to the contract
// pay; companies that declare the month's own weeks take instead the amount of the payslip's
// new-adjustment data when these carry it. From May 2017 those companies also add the amount at
// 1539 of the new-adjustment data to 1630.
void sbRetribuzioneTeoricaConguaglio(const char* parametri, const char* recordAzienda,
                                     const char* dipendente, const char* busta,
                                     const char* nuovoConguaglio, const char* causali, char* r) {
    const bool settimaneMese = !settimaneMesePrecedente(recordAzienda);
    const int periodo = annoParametri(parametri) * 100 + meseParametri(parametri);
    if (periodo >= PERIODO_RETRIBUZIONE_TEORICA) {
        const Dec teorica = nuovoConguaglio != nullptr
                                ? pds::dec(nuovoConguaglio, ab::AB_NC_RETRIBUZIONE_TEORICA)
                                : Dec{};
        if (settimaneMese && !teorica.zero()) {
            aggiungi(r, tr::TR_RETRIBUZIONE_TEORICA, teorica);
        } else {
            std::vector<char> scala(LUNGHEZZA_SCALA_RETRIBUZIONE_TEORICA, 0);
            sbValorizzaRetribuzioneTeorica(parametri, recordAzienda, dipendente, busta, r, causali,
                                           scala.data());
            sbRetribuzioneContrattuale(dipendente, busta, nuovoConguaglio, r);
        }
    }
    if (nuovoConguaglio == nullptr || !settimaneMese) return;
    const Dec importo1539 = pds::dec(nuovoConguaglio, ab::AB_NC_IMPORTO_1539);
    if (periodo >= PERIODO_IMPORTO_1630 && !importo1539.zero())
        aggiungi(r, tr::TR_ASSENZE_FONDO_SOLIDARIETA, importo1539);
}

// The CIG steps of the written pay record: the worker's daily calendar of the month from the
// month's three event tables (the payslip's own days, then the days with an event of the two CIG
// tables, from April 2021 also the 'U' days of the first CIG table), the UniEmens-CIG elements
// split from the weeks and completed from those days, the CIG event records of the calendar and the
// "DR00" pay code. The weeks of the tables were written by the payslip's tele_p step.
void sbPassiCigDatiRetributivi(const char* parametri, const char* recordAzienda,
                               const char* dipendente, const char* supplementari, const char* busta,
                               const char* altriDati, const char* nuovoConguaglio,
                               const char* causali, const char* recordLavoratore,
                               char tipoQualifica, char* r) {
    std::vector<GiornoLavorabile> blocco(VOCI_GIORNI_LAVORABILI);
    sbAzzeraGiorniLavorabili(blocco.data(), VOCI_GIORNI_LAVORABILI);
    fnCostruisciGiorniLavorabili(blocco.data(), parametri, recordAzienda, dipendente, busta,
                                 altriDati);
    auto carica = [&](int tabella, int modo) {
        fnCostruisciCalendarioGiornaliero(fnTabellaEventiMese(tabella).lette(), blocco.data(),
                                          parametri, recordLavoratore, r, recordAzienda, dipendente,
                                          supplementari, busta, modo);
    };
    carica(0, MODO_CALENDARIO_STANDARD);
    carica(1, MODO_SOLO_GIORNI_CON_EVENTI);
    carica(2, MODO_SOLO_GIORNI_CON_EVENTI);
    if (fnIsDaAprile2021(parametri) == 1) {
        carica(1, MODO_UNIEMENS_CIG);
        for (char tipo : {'C', 'P'})
            fnCostruisciElementiUnicig(parametri, recordAzienda, r, dipendente, supplementari,
                                       busta, causali, 'U', tipo);
        for (char tipo : {'C', 'P'})
            fnCompletaElementiUnicig(parametri, recordLavoratore, dipendente, supplementari, busta,
                                     altriDati, 'U', tipo);
        // The coverage of an entertainment worker's 'U' days.
        for (char tipo : {'C', 'P'})
            fnRivediCoperturaSpettacolo(fnTabellaEventiMese(1).lette(), parametri, recordAzienda,
                                        dipendente, busta, altriDati, causali, recordLavoratore, r,
                                        'U', tipo);
    }
    for (char tipo : {'C', 'P'})
        fnCostruisciRecordEventiCig(parametri, r, recordAzienda, dipendente, supplementari, busta,
                                    tipo);
    // The CONOR leaves of the resumption record into the 'A' days: the month's days by the pay
    // record, the previous month's by the worker's 'RP' record when he has one.
    fnEventiPeriodiciConor(parametri, recordAzienda, dipendente, busta, tipoQualifica, r, 'C');
    std::vector<char> precedente(LUNGHEZZA_LAVORO_TELE_R, 0);
    if (fnAccessoRecordTeleR(aziendaParametri(parametri), recordLavoratore, precedente.data(), 'P',
                             ACCESSO_LEGGI) == 0)
        fnEventiPeriodiciConor(parametri, recordAzienda, dipendente, busta, tipoQualifica,
                               precedente.data(), 'P');
    // The coverage of an entertainment worker's 'A' days, of the month and of the month before.
    for (char tipo : {'C', 'P'})
        fnRivediCoperturaSpettacolo(fnTabellaEventiMese(0).lette(), parametri, recordAzienda,
                                    dipendente, busta, altriDati, causali, recordLavoratore, r, 'A',
                                    tipo);
    if (fnImpostaCodiceDR00(parametri, recordLavoratore, r, busta, dipendente) == 1)
        fnAccessoRecordTeleR(aziendaParametri(parametri), recordLavoratore, r,
                             pds::posto(recordLavoratore, pds::mtele::MT_TIPO)[1], ACCESSO_SCRIVI);
    // The "PTA" days of the work block into the worker's daily calendar.
    sbImpostaEventoPTA_TeleCG(blocco.data(), parametri, recordAzienda, dipendente, supplementari,
                              busta, altriDati, r);
}

}  // namespace

int fnIsCategoriaSenzaOreContratto(const char* categoria) {
    static constexpr std::string_view categorie[] = {"BR", "CF", "CR", "CS", "CX",
                                                     "E2", "FX", "MF", "PM", "PT"};
    const std::string_view c(categoria, 2);
    return std::find(std::begin(categorie), std::end(categorie), c) != std::end(categorie) ? 1 : 0;
}

namespace {

// The records the worker's pay data of the month are built from, the worker's tele_r and
// tele_r2 records they fill, and what the steps read once for the later ones.
struct DatiRetributivi {
    char* parametri;
    const char* recordAzienda;
    const char* dipendente;
    const char* supplementari;
    const char* busta;
    const char* altriDati;
    const char* nuovoConguaglio;
    const char* sbuste;
    char* recordLavoratore;
    const char* imponibile;
    const char* valore1;
    const char* valore2;
    const char* valore3;
    const char* causali;
    char* r;
    char* r2;
    char* qualifica;
    int azienda = 0;
    char lettera = ' ';
    char genere = ' ';
    bool principale = false;
    int periodo = 0;
};

// A taxable pay that its reductions (the pay items that lower it, the event parts, the relieved
// taxable pay) take below zero is declared as zero; the report names the worker, the payslip and
// the amount, since reductions beyond the pay point at wrong payroll data.
void sbAzzeraImponibileNegativoSegnalando(const DatiRetributivi& d) {
    const Dec imponibile = pds::dec(d.r, tr::TR_IMPONIBILE);
    if (imponibile.segno() >= 0) return;
    sbAvvisoBustaDipendente(
        d.azienda, d.dipendente, d.busta,
        fmt::format("ha riduzioni dell'imponibile contributivo oltre la retribuzione: "
                    "l'imponibile risulta negativo ({}) ed e' dichiarato zero.",
                    imponibile.testo(2)));
    azzeraImponibileNegativo(d.r);
}

// The worker's records of the month, new ones over their blank layouts, and the payslip's
// qualification; 1 when one cannot be prepared or read.
int fnPreparaRecordRetributivi(DatiRetributivi& d) {
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(d.r, LUNGHEZZA_LAVORO_TELE_R, LAYOUT_TELE_R) !=
        0)
        return 1;
    if (fnPreparaDatiQualifica(d.busta, d.nuovoConguaglio, d.qualifica) == 0) return 1;
    const int lettura =
        fnAccessoRecordTeleR(d.azienda, d.recordLavoratore, d.r, d.lettera, ACCESSO_LEGGI);
    if (lettura != 0 && !(lettura < 0 && isam::get_iserrno() == isam::ENOREC)) return 1;
    return fnAccessoRecordTeleR2(d.azienda, d.recordLavoratore, d.r2, d.lettera, ACCESSO_LEGGI) != 0
               ? 1
               : 0;
}

// The month's termination payslips, once for its main payslip: their items reach the worker's
// records, which are written first and read again after them.
void sbBusteCessazioneRetributivi(const DatiRetributivi& d) {
    char* r = d.r;
    char* recordLavoratore = d.recordLavoratore;
    fnAccessoRecordTeleR(d.azienda, recordLavoratore, r, d.lettera, ACCESSO_SCRIVI);
    ImportiBusteCessazione cessazione;
    fnSommaImportiBusteCessazione(d.parametri, d.recordAzienda, d.dipendente, d.supplementari,
                                  d.busta, recordLavoratore, cessazione, true, 0);
    if (!cessazione.a4.zero() && fnRiduzioneIVSNonRinviata(d.parametri, d.recordAzienda) == 1 &&
        fnLavoratoreDmaConRiduzione(d.azienda,
                                    pds::posto(recordLavoratore, pds::mtele::MT_LAVORATORE)) == 0) {
        char imponibileCessazione[LUNGHEZZA_DECIMALE], base[LUNGHEZZA_DECIMALE];
        cessazione.a1.salva(imponibileCessazione, LUNGHEZZA_DECIMALE);
        cessazione.a4.salva(base, LUNGHEZZA_DECIMALE);
        // Posted under the key of the worker's pay record, where the declaration's pay data
        // find their items.
        fnPostaRiduzioneIVSBustaTFR(d.parametri, r, imponibileCessazione, base);
    }
    fnAccessoRecordTeleR(d.azienda, recordLavoratore, r, d.lettera, ACCESSO_LEGGI);
    // The one-off indemnity (ELAM) part of the termination payslips.
    if (!cessazione.a5.zero()) {
        char elam[LUNGHEZZA_DECIMALE];
        cessazione.a5.salva(elam, LUNGHEZZA_DECIMALE);
        fnPostaELAMImporto(d.parametri, r, d.dipendente, elam);
    }
    aggiungiImponibile(r, cessazione.a1);
    pds::setDec(r, tr::TR_IMPORTO_AGGIUNTO_BUSTA,
                pds::dec(r, tr::TR_IMPORTO_AGGIUNTO_BUSTA) + cessazione.a2);
    if (!cessazione.a6.zero()) pds::setDec(r, tr::TR_IMPORTO_ULTERIORE_BUSTA, cessazione.a6);
    if (!pds::inizia(recordLavoratore, pds::mtele::MT_OPZIONE_S, "S"))
        pds::setDec(r, tr::TR_1672, pds::dec(r, tr::TR_1672) + cessazione.a4);
}

// The items of the payslip that reach the worker's records: the IVS reductions, the reformed
// leave items, the solidarity fund's and the fund contributions' items, the coded items and
// the months flagged in the solidarity-fund record of the payslip's INPS position.
void sbVociBustaRetributivi(const DatiRetributivi& d) {
    char* parametri = d.parametri;
    const char* recordAzienda = d.recordAzienda;
    const char* dipendente = d.dipendente;
    const char* busta = d.busta;
    const char* causali = d.causali;
    char* r = d.r;
    // The IVS reductions of the payslip, unless the company declares April 2022's in May or
    // the worker's reduction goes to the public-sector declaration.
    const bool dmaConRiduzione =
        fnLavoratoreDmaConRiduzione(d.azienda,
                                    pds::posto(d.recordLavoratore, pds::mtele::MT_LAVORATORE)) == 1;
    if (fnRiduzioneIVSNonRinviata(parametri, recordAzienda) == 1 && !dmaConRiduzione)
        fnPostaRiduzioneIVSBusta(parametri, recordAzienda, dipendente, busta, causali, d.altriDati,
                                 r);
    // The items of the paternity and parental leave reformed in August 2022, under the key of
    // the worker's pay record like every leave item below.
    if (labor::svc5::NuovoCongedoPaternita_fnAttivaCalcoloW32(meseParametri(parametri),
                                                              annoParametri(parametri)) != 0) {
        sbVociCongedoParentale(parametri, recordAzienda, dipendente, busta, causali, r);
        sbVociCongedoPaternitaObbligatorio(parametri, dipendente, busta, r);
    }
    // The leave items of Law 104/92 that start from May 2023.
    const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    if (inizio != 0) {
        const core::DataCivile data = core::dataDaNumero(inizio);
        if (fnIsDaMaggio2023(data.mese, data.anno) == 1)
            sbVociLegge104(parametri, r, dipendente, busta, causali);
    }
    sbPostaVociFondoSolidarieta(parametri, recordAzienda, d.recordLavoratore, busta,
                                d.nuovoConguaglio, d.qualifica);
    // The fund-contribution recoveries (L029 to M051) of the payslip's busconfs records.
    fnPostaVociContributoFondo(parametri, recordAzienda, busta, r);
    fnFringeBenefitFRBI2023(parametri, d.supplementari, dipendente, r);
    // Coded items of October 2023's section-30 rows and of pay item 10625.
    if (fnIsOttobre2023(meseParametri(parametri), annoParametri(parametri)) == 1)
        sbVociTeleRVDaBusRes30(parametri, busta, r);
    if (!dmaConRiduzione) {
        VociTeleRVBusta voci10625{parametri, r};
        sbVociTeleRV10625(const_cast<char*>(busta), &voci10625);
    }
    // The months flagged in the solidarity-fund record of the payslip's INPS position.
    std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO, '\0');
    if (d.principale && fnFlagDatiSupplementariF(dipendente) == 1 &&
        fnFondoSolidarietaConFlag(recordAzienda, pds::intero(busta, bu::BU_POSIZIONE_INPS), busta,
                                  fondo.data()) == 1) {
        if (fnPeriodoRecordCorrente(fondo.data(), parametri) == 1)
            fnVociTeleRVDaFlagMese(parametri, recordAzienda, dipendente, nullptr, r, fondo.data());
        if (fnPeriodoRecordRaggiunto(fondo.data(), busta) == 1)
            fnVociTeleRVDaFlagMese(parametri, recordAzienda, dipendente, busta, r, fondo.data());
    }
}

// Taxable pay of the month. A given taxable pay is already the month's: the pay items and the
// payslip's days and weeks are not counted again.
void sbImponibileMeseRetributivi(const DatiRetributivi& d) {
    char* r = d.r;
    const char* busta = d.busta;
    if (d.imponibile != nullptr) {
        aggiungiImponibile(r, Dec::carica(d.imponibile, LUNGHEZZA_DECIMALE));
        return;
    }
    const bool bustaDelMese =
        pds::intero(busta, bu::BU_NUMERO) == 0 &&
        (d.genere == 'B' || (d.genere == 'A' && pds::inizia(busta, bu::BU_BASE_N, "N") &&
                             fnEsisteBustaBaseAzienda(busta, d.azienda) == 0));
    if (bustaDelMese) sbBusteCessazioneRetributivi(d);
    aggiungiImponibile(
        r, retribuzioneMese(d.parametri, d.dipendente, busta, d.altriDati, d.recordLavoratore, r));
    sbVociImponibile(r, d.parametri, d.recordAzienda, d.dipendente, d.altriDati, d.recordLavoratore,
                     busta, d.sbuste, d.causali, d.r2);
    sbGiorniSettimaneRecord(d.parametri, d.recordAzienda, d.dipendente, d.supplementari, busta,
                            d.nuovoConguaglio, d.recordLavoratore, r);
    sbVociBustaRetributivi(d);
}

// Reductions of the taxable pay (the event parts of an entertainment worker, the relieved
// taxable pay), then the worker's contribution and the theoretical pay of an adjustment.
void sbContributoLavoratoreRetributivi(const DatiRetributivi& d) {
    char* r = d.r;
    if (pds::inizia(d.dipendente, pds::dip::DIP_MASSIMALE_L335, "S")) {
        Dec riduzione = d.imponibile == nullptr ? partiEventoBusta(d.busta)
                        : d.valore2 != nullptr  ? Dec::carica(d.valore2, LUNGHEZZA_DECIMALE)
                                                : Dec{};
        if (d.sbuste != nullptr) riduzione += partiEventoSbuste(d.sbuste);
        aggiungiImponibile(r, -riduzione);
        sbAzzeraImponibileNegativoSegnalando(d);
    }
    if (d.sbuste != nullptr)
        aggiungiImponibile(r, -pds::dec(d.sbuste, pds::sbuste::SB_IMPONIBILE_SGRAVATO));
    sbAzzeraImponibileNegativoSegnalando(d);
    sbCalcolaContributoLavoratore(d.parametri, d.recordAzienda, d.dipendente, d.supplementari,
                                  d.busta, d.altriDati, d.causali, d.recordLavoratore, r, d.r2,
                                  d.valore1, d.valore3);
    sbRetribuzioneTeoricaConguaglio(d.parametri, d.recordAzienda, d.dipendente, d.busta,
                                    d.nuovoConguaglio, d.causali, r);
}

// The hiring exemptions: the arrears of earlier months, then the month's own, for the month's
// main payslip from March 2015 (never with option S); then the South decontribution of
// earlier months still to recover, the July 2022 catch-up and the reversal of 2020.
void sbEsoneriAssunzioneRetributivi(const DatiRetributivi& d) {
    if (pds::inizia(d.recordLavoratore, pds::mtele::MT_OPZIONE_S, "S") || !d.principale ||
        d.periodo < PERIODO_ESONERI_ASSUNZIONE)
        return;
    fnArretratiEsoneroBusta(d.parametri, d.recordAzienda, d.dipendente, d.supplementari, d.busta,
                            d.nuovoConguaglio, d.recordLavoratore, d.r, d.r2);
    sbCalcolaEsoneroAssunzione(d.parametri, d.recordAzienda, d.dipendente, d.supplementari, d.busta,
                               d.altriDati, d.nuovoConguaglio, d.recordLavoratore, d.r, d.r2);
    sbAccodaEsoneroConArretrati(d.parametri, d.supplementari, d.busta, d.recordLavoratore, d.r);
    sbArretratiDecontribuzioneSud(d.parametri, d.recordAzienda, d.dipendente, d.supplementari,
                                  d.busta, d.qualifica, d.recordLavoratore, d.r,
                                  d.imponibile == nullptr);
}

// Further item postings of the payslip. Option S keeps only the items of the person's other
// employee records; a payslip that is not the month's main one starts with the items that
// need no main payslip.
void sbVociUlterioriRetributivi(const DatiRetributivi& d) {
    char* parametri = d.parametri;
    const char* recordAzienda = d.recordAzienda;
    const char* dipendente = d.dipendente;
    const char* supplementari = d.supplementari;
    const char* busta = d.busta;
    const char* nuovoConguaglio = d.nuovoConguaglio;
    const char* causali = d.causali;
    const char* sbuste = d.sbuste;
    char* recordLavoratore = d.recordLavoratore;
    char* r = d.r;
    const bool opzioneS = pds::inizia(recordLavoratore, pds::mtele::MT_OPZIONE_S, "S");
    const char* codiceLavoratore = pds::posto(recordLavoratore, pds::mtele::MT_LAVORATORE);
    if (!opzioneS && d.principale) {
        // The R668 recovery plan of the supplementary data.
        fnRecuperoR668(parametri, recordAzienda, supplementari, busta, nuovoConguaglio,
                       recordLavoratore, r);
        // The family allowance of the payslips of the older releases.
        const long release = fnReleaseBusta(busta);
        if (release < RELEASE_ANF_DM10)
            fnVociANFArretratiMese(parametri, recordAzienda, supplementari, busta, recordLavoratore,
                                   r, nuovoConguaglio, sbuste, causali);
        else if (release < RELEASE_ANF_BUS_ANFP)
            fnVociANFArretratiMeseDM10(parametri, recordAzienda, supplementari, busta,
                                       recordLavoratore, r, nuovoConguaglio, sbuste, causali);
    }
    if (!opzioneS && d.principale && d.periodo >= PERIODO_DA_APRILE_2021) {
        // In April 2021 the March leave items of code "S123" not yet declared are taken from
        // the March payslips.
        if (d.periodo == PERIODO_DA_APRILE_2021) {
            char dichiarato[LUNGHEZZA_DECIMALE];
            Dec{}.salva(dichiarato, LUNGHEZZA_DECIMALE);
            if (fnTotaleVociTeleRV(d.azienda, 2021, 3, nullptr, codiceLavoratore, -1, -1, "S123", 0,
                                   0, dichiarato) >= 0 &&
                Dec::carica(dichiarato, LUNGHEZZA_DECIMALE).zero()) {
                ContestoBustaCONOR contesto{parametri, dipendente, r};
                labor::files::fnLAVFunzioneStandardLetturaBusteW32(
                    2021, 3, pds::intero(busta, bu::BU_DIPENDENTE), "AB", 0, 3, ' ', 0, 0,
                    fnBustaCONOR, &contesto);
            }
        }
        fnVociCongediDaCausali(parametri, dipendente, nuovoConguaglio, busta, causali, r, sbuste,
                               -1);
    }
    if (!opzioneS && d.imponibile == nullptr) {
        // The family allowance of the recent releases, of the pay-item definitions and of the
        // pay items 10445 and 10446.
        if (labor::fnIsBustaReleaseRecente(busta) == 1)
            fnVociANFArretratiBusAnfp(parametri, recordAzienda, supplementari, busta,
                                      recordLavoratore, r, causali);
        if (d.periodo >= PERIODO_DA_APRILE_2021)
            fnVociANFDaCausali(parametri, supplementari, busta, causali, r);
        fnPostaVociANF_DL79(parametri, recordAzienda, supplementari, busta, causali, r);
    }
    // The employee's monthly FSTA items (the routine keeps to the month's main payslip).
    if (!opzioneS && d.imponibile == nullptr)
        fnPostaVociFSTA(parametri, recordAzienda, dipendente, busta, r);
    if (!opzioneS && d.imponibile == nullptr &&
        fnEsisteLavoratoreDmaDip(d.azienda, codiceLavoratore, nullptr, 0) == 0) {
        fnPostaVociINDENN(parametri, busta, causali, r);
        fnPostaVociINDEN2(parametri, causali, r, sbuste);
    }
    // The 2022 recoveries of the wage-supplement rates over the person's employee records.
    sbRecuperoContributoLuglio2022(parametri, recordAzienda, dipendente, busta, causali,
                                   nuovoConguaglio, r, "M026", 0);
    sbRecuperoContributoLuglio2022(parametri, recordAzienda, dipendente, busta, causali,
                                   nuovoConguaglio, r, "M032", 1);
    for (const auto& [voce, codice] : {std::pair{10500, "L027"}, std::pair{10501, "L028"},
                                       std::pair{10502, "M027"}, std::pair{10503, "M032"}})
        sbRecuperoAliquoteSettOtt2022(parametri, recordAzienda, dipendente, busta, causali,
                                      d.altriDati, nuovoConguaglio, r, voce, codice);
    sbRecuperoM026AgoOtt2022(parametri, recordAzienda, dipendente, busta, nuovoConguaglio, r,
                             "M026");
    for (const auto& [voce, codice] : {std::pair{10504, "L027"}, std::pair{10505, "L028"},
                                       std::pair{10506, "M027"}, std::pair{10507, "M032"}})
        sbRecuperoAliquoteBisSettOtt2022(parametri, recordAzienda, dipendente, busta, causali,
                                         d.altriDati, nuovoConguaglio, r, voce, codice);
    if (d.imponibile == nullptr) {
        // The one-off indemnity items, under the key of the worker's pay record.
        fnPostaVociELAM(parametri, dipendente, busta, causali, r, 10510, "ELAM");
        fnPostaVociELAMMensili(parametri, dipendente, busta, causali, r, 10511, "ELAM");
        // November 2023 declares the rise of the entertainment worker's rate on July to October.
        if (fnPassoNovembre2023(parametri, dipendente, busta) > 0)
            fnRicalcoloNovembre2023(parametri, dipendente, busta, r);
    }
}

// The hours of the month from October 2011, and the last marks: the weeks of a record without
// taxable pay, the pay section's indicator, the entertainment workers of companies declaring
// the previous month's weeks, and the days or hours contributed that follow the record.
void sbSegniFinaliRetributivi(const DatiRetributivi& d, bool contribuitiDerivati) {
    char* parametri = d.parametri;
    char* r = d.r;
    if (annoParametri(parametri) * 100 + meseParametri(parametri) >= PERIODO_ORE_MESE)
        sbOreMeseRecord(parametri, d.recordAzienda, d.dipendente, d.busta, d.nuovoConguaglio, r,
                        meseParametri(parametri), annoParametri(parametri),
                        !settimaneMesePrecedente(d.recordAzienda), 0);
    if (pds::dec(r, tr::TR_IMPONIBILE).zero())
        for (int k = 0; k < tr::TR_SETTIMANA_TIPO.ripetizioni; ++k) {
            const char tipo = pds::testo(r, tr::TR_SETTIMANA_TIPO, k)[0];
            if (tipo == 'X' || tipo == '2') pds::setTesto(r, tr::TR_1399, "S");
        }
    IndicatoriSezioniLavoratore[INDICATORE_RETRIBUZIONE] = 'S';
    if (spettacolo530o1831(d.dipendente) && settimaneMesePrecedente(d.recordAzienda)) {
        pds::setDec(r, tr::TR_ORE_MESE, Dec{});
        pds::setIntero(r, tr::TR_GIORNI_RETRIBUITI, 0);
        pds::setIntero(r, tr::TR_GIORNI_PAGATI, 0);
        pds::setDec(r, tr::TR_IMPORTO_SPETTACOLO, Dec{});
        pds::setIntero(r, tr::TR_SETTIMANE, 0);
    }
    if (contribuitiDerivati) {
        const Contribuiti c = contribuitiDelRecord(d.recordLavoratore, r);
        pds::setIntero(r, tr::TRRGIOCON, c.giorni);
        pds::setDec(r, tr::TRRORECON, c.ore);
    }
}

// The pay data of the month into the worker's records, written back; 1 when they cannot be
// written. The CIG steps follow for the employees whose supplementary data ask for them (kind
// 'B' payslips without a given taxable pay, from 2011).
int fnCompilaRecordRetributivi(DatiRetributivi& d, bool contribuitiDerivati) {
    char* parametri = d.parametri;
    const char* busta = d.busta;
    char* r = d.r;
    pds::setTesto(r, tr::TR_1399, "N");
    pds::setTesto(r, tr::TR_ESONERO_DIMEZZATO, "N");
    impostaSegno834(parametri, d.recordAzienda, busta, d.recordLavoratore, d.causali, r);
    if (fnIsCategoriaSenzaOreContratto(pds::posto(r, tr::TR_CATEGORIA)) == 1)
        pds::setDec(d.recordLavoratore, pds::mtele::MT_ORE_CONTRATTO, Dec{});
    // The month's main payslip: kind B, or kind A number 0 without a kind B payslip.
    d.genere = pds::testo(busta, bu::BU_GENERE)[0];
    d.principale = d.genere == 'B' || (d.genere == 'A' && pds::intero(busta, bu::BU_NUMERO) == 0 &&
                                       fnEsisteBustaBaseAzienda(busta, d.azienda) == 0);
    sbImponibileMeseRetributivi(d);
    fnImpostaCodiceNR00(parametri, d.recordLavoratore, r, d.supplementari, busta, d.dipendente);
    sbContributoLavoratoreRetributivi(d);
    d.periodo = annoParametri(parametri) * 12 + meseParametri(parametri);
    sbEsoneriAssunzioneRetributivi(d);
    sbVociUlterioriRetributivi(d);
    sbSegniFinaliRetributivi(d, contribuitiDerivati);
    if (fnAccessoRecordTeleR(d.azienda, d.recordLavoratore, r, d.lettera, ACCESSO_SCRIVI) != 0 ||
        fnAccessoRecordTeleR2(d.azienda, d.recordLavoratore, d.r2, d.lettera, ACCESSO_SCRIVI) != 0)
        return 1;
    if (d.supplementari != nullptr && pds::inizia(d.supplementari, pds::dipa::DA_RICALCOLO, "S") &&
        d.genere == 'B' && d.imponibile == nullptr && annoParametri(parametri) >= ANNO_PASSI_CIG)
        sbPassiCigDatiRetributivi(parametri, d.recordAzienda, d.dipendente, d.supplementari, busta,
                                  d.altriDati, d.nuovoConguaglio, d.causali, d.recordLavoratore,
                                  pds::testo(d.qualifica, pds::tabqu::TQ_TIPO_CONTRIBUZIONE)[0], r);
    return 0;
}

// A hiring day after the termination day of the worker's 'P' record is cleared.
void sbCoerenzaRecordP(int azienda, char* recordLavoratore) {
    std::array<char, LUNGHEZZA_LAVORO_TELE_R> p{};
    if (fnAccessoRecordTeleR(azienda, recordLavoratore, p.data(), 'P', ACCESSO_LEGGI) != 0) return;
    const int assunzione = pds::intero(p.data(), tr::TR_GIORNO_ASSUNZIONE);
    const int cessazione = pds::intero(p.data(), tr::TR_GIORNO_CESSAZIONE);
    if (assunzione == 0 || cessazione == 0 || assunzione <= cessazione) return;
    for (const pds::Campo* giorno : {&tr::TR_GIORNO_ASSUNZIONE, &tr::TR_GIORNO_CESSAZIONE})
        pds::setIntero(p.data(), *giorno, 0);
    for (const pds::Campo* codice : {&tr::TR_CODICE_ASSUNZIONE, &tr::TR_CODICE_CESSAZIONE})
        pds::setTesto(p.data(), *codice, "");
    fnAccessoRecordTeleR(azienda, recordLavoratore, p.data(), 'P', ACCESSO_SCRIVI);
}

}  // namespace

int fnCostruisciDatiRetributiviLavoratore(
    char* parametri, const char* recordAzienda, const char* dipendente, const char* supplementari,
    const char* busta, const char* altriDati, const char* nuovoConguaglio, const char* sbuste,
    char* recordLavoratore, const char* imponibile, const char* valore1, const char* valore2,
    const char* valore3, const char* causali, int /*mascheraModuli*/) {
    // The step's record images live on the stack: one step per payslip, no allocation.
    std::array<char, LUNGHEZZA_LAVORO_TELE_R> record{};
    std::array<char, LUNGHEZZA_TELE_R2> record2{};
    std::array<char, LUNGHEZZA_RECORD_QUALIFICA> qualifica{};
    DatiRetributivi d{parametri,      recordAzienda,   dipendente, supplementari,    busta,
                      altriDati,      nuovoConguaglio, sbuste,     recordLavoratore, imponibile,
                      valore1,        valore2,         valore3,    causali,          record.data(),
                      record2.data(), qualifica.data()};
    d.azienda = aziendaParametri(parametri);
    d.lettera = pds::posto(recordLavoratore, pds::mtele::MT_TIPO)[1];
    int esito = fnPreparaRecordRetributivi(d);
    // Days or hours contributed that an earlier payslip of the month derived follow the record's
    // figures; any other value was entered by the operator and stays.
    const bool contribuitiDerivati =
        contribuitiScritti(d.r) == Contribuiti{} ||
        contribuitiScritti(d.r) == contribuitiDelRecord(recordLavoratore, d.r);
    if (esito == 0) esito = fnCompilaRecordRetributivi(d, contribuitiDerivati);
    sbCoerenzaRecordP(d.azienda, recordLavoratore);
    return esito;
}

}  // namespace kal::filing
