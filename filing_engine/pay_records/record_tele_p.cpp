#include "filing_engine/pay_records/record_tele_p.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/costruisci_settimane.hpp"
#include "filing_engine/calendar/malattia_straordinari.hpp"
#include "filing_engine/calendar/ore_mese.hpp"
#include "filing_engine/calendar/tabelle_eventi_mese.hpp"
#include "filing_engine/cig/periodo_da_aprile_2021.hpp"
#include "filing_engine/cig/segna_eventi_cig.hpp"
#include "filing_engine/cig/unicig_elementi.hpp"
#include "filing_engine/employees/elabora_eventi_cig.hpp"
#include "filing_engine/employees/prove_busta_qualifica.hpp"
#include "filing_engine/employees/recuperi_luglio_2013.hpp"
#include "filing_engine/employees/sgravio_l602.hpp"
#include "filing_engine/employees/totale_causali_bonus.hpp"
#include "filing_engine/employees/variazioni_mesi_precedenti.hpp"
#include "filing_engine/employees/voce_m038.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_una_tantum.hpp"
#include "filing_engine/posting/voce_l603.hpp"
#include "filing_engine/posting/voci_l810.hpp"
#include "filing_engine/posting/voci_m7xx_arretrati.hpp"
#include "filing_engine/posting/voci_m7xx_busta.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/gruppi_evento.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/calendario.hpp"
#include "filing_engine/calendar/codice_ore_evento.hpp"
#include "filing_engine/cig/importi_eventi_cig.hpp"
#include "filing_engine/declarants/sport_spettacolo_busta.hpp"
#include "filing_engine/employees/buste_rapporto.hpp"
#include "filing_engine/employees/importi_assoggettati_tele_p.hpp"
#include "filing_engine/employees/importi_spettacolo_tele_p.hpp"
#include "filing_engine/employees/lavoro_domestico.hpp"
#include "filing_engine/employees/scansioni_retribuzione_media.hpp"
#include "filing_engine/pay_records/voce_disint.hpp"
#include "filing_engine/pay_records/voci_cessazione_tele_p.hpp"
#include "filing_engine/posting/apprendisti_m20x.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "filing_engine/posting/sezioni_lavoratore.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/posting/voci_busta.hpp"
#include "filing_engine/tfr_funds/scansioni_fondo_tfr.hpp"
#include "filing_engine/tfr_funds/sezioni_fondo_fa95.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace tp = pds::tele_p;
namespace dp = pds::dip;
namespace sb = pds::sbuste;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LAYOUT_TELE_R = 5;
constexpr int LUNGHEZZA_RECORD_TELE_R = 4096;
// The key of the worker's records of the month, as tele_p and tele_r share it.
constexpr int CHIAVE_TELE_P = 36;
constexpr int LAYOUT_TELE_P = 6;

// Event groups of the tele_p record, g = 0, 1, 2: the first group lies apart from the other two.
using Gruppo = const pds::Campo* [NUMERO_GRUPPI_EVENTO];
constexpr Gruppo GR_IMPORTO = {&tp::TP_EVENTO_IMPORTO, &tp::TP_EVENTO_IMPORTO_1,
                               &tp::TP_EVENTO_IMPORTO_2};
constexpr Gruppo GR_INIZIO = {&tp::TP_EVENTO_INIZIO, &tp::TP_EVENTO_INIZIO_1,
                              &tp::TP_EVENTO_INIZIO_2};
constexpr Gruppo GR_FINE = {&tp::TP_EVENTO_FINE, &tp::TP_EVENTO_FINE_1, &tp::TP_EVENTO_FINE_2};
constexpr Gruppo GR_SETTIMANE = {&tp::TP_EVENTO_SETTIMANE, &tp::TP_EVENTO_SETTIMANE_1,
                                 &tp::TP_EVENTO_SETTIMANE_2};
constexpr Gruppo GR_CODICE_ORE = {&tp::TP_EVENTO_CODICE_ORE, &tp::TP_EVENTO_CODICE_ORE_1,
                                  &tp::TP_EVENTO_CODICE_ORE_2};
constexpr int MASSIMO_GIORNI_EVENTO = 312;
constexpr int MASSIMO_SETTIMANE_EVENTO = 52;
constexpr int SABATO = 6;

// The part amounts of the payslip's S-archive event groups, k = 0, 1, 2.
constexpr Gruppo SB_IMPORTO_PARTE = {&sb::SB_ECCEDENZA_1, &sb::SB_ECCEDENZA_2, &sb::SB_ECCEDENZA_3};

// Indicator positions of the worker's sections filled here.
constexpr int INDICATORE_GRUPPI_EVENTO = 4;
constexpr int INDICATORE_POSPEN = 5;
// The section flag of the recalculated months of 2011.
constexpr int INDICATORE_RICALCOLO_2011 = 72;
constexpr int INDICATORE_PERIODO_SPECIALE = 9;

bool categoriaSpettacolo(const char* categoria) {
    return fnIsCategoriaSpettacoloSC_SR_SI_ST(categoria) != 0 ||
           fnIsCategoriaSpettacoloSY_SX_SZ(categoria) != 0;
}

void imposta(int posizione) {
    IndicatoriSezioniLavoratore[posizione] = 'S';
}

// The worker category of the payslip: the other data's when filled, else the employee's.
void categoriaBusta(const char* altriDati, const char* dipendente, char* categoria) {
    sbCodiceOPredefinito(pds::posto(dipendente, dp::DIP_CATEGORIA),
                         pds::posto(altriDati, pds::abuste::AB_CATEGORIA), categoria);
}

int annoDi(int32_t giorno) {
    return core::dataDaNumero(giorno).anno;
}

// Months as one comparable number.
int periodo(int anno, int mese) {
    return anno * 12 + mese;
}

}  // namespace

int fnGiorniPeriodoEvento(int32_t inizio, int32_t fine) {
    if (inizio <= 0 || fine < inizio) return 0;
    char dal[4], al[4];
    core::salvaInt32(dal, inizio);
    core::salvaInt32(al, fine);
    const int giorni = fine - inizio + 1 - fnNumeroDomenichePeriodo(dal, al);
    return std::clamp(giorni, 0, MASSIMO_GIORNI_EVENTO);
}

int fnContaGiorniSettimana(int32_t inizio, int32_t fine, int giornoSettimana) {
    if (inizio <= 0 || fine <= 0 || inizio >= fine) return 0;
    int conta = 0;
    for (int32_t g = inizio; g <= fine; ++g)
        if (core::giornoSettimana(g) == giornoSettimana) ++conta;
    return conta;
}

int fnAggiungiGruppoEvento(char* teleP, const char* categoria, int anno, Dec importo,
                           Dec importoParte, int32_t inizio, int32_t fine, int settimane,
                           int giorni, int codiceOre) {
    int g = 0;
    for (; g < NUMERO_GRUPPI_EVENTO; ++g) {
        const int annoGruppo = pds::intero(teleP, tp::TP_EVENTO_ANNO, g);
        if (annoGruppo == 0 || annoGruppo == anno) break;
    }
    if (g == NUMERO_GRUPPI_EVENTO) return 0;
    pds::setIntero(teleP, tp::TP_EVENTO_ANNO, anno, g);
    const Dec netto = std::max(importo - importoParte, Dec{});
    pds::setDec(teleP, *GR_IMPORTO[g], pds::dec(teleP, *GR_IMPORTO[g]) + netto);
    pds::setDec(teleP, tp::TP_EVENTO_IMPORTO_PARTE,
                pds::dec(teleP, tp::TP_EVENTO_IMPORTO_PARTE, g) + importoParte, g);
    if (inizio > 0) pds::setData(teleP, *GR_INIZIO[g], inizio);
    if (fine > 0) pds::setData(teleP, *GR_FINE[g], fine);
    if (!categoriaSpettacolo(categoria)) {
        pds::setIntero(teleP, *GR_SETTIMANE[g], std::min(settimane, MASSIMO_SETTIMANE_EVENTO));
        pds::setIntero(teleP, *GR_CODICE_ORE[g], codiceOre);
    } else {
        pds::setIntero(teleP, tp::TP_EVENTO_GIORNI, giorni, g);
        pds::setIntero(teleP, tp::TP_EVENTO_CODICE_ORE_SPETTACOLO, codiceOre, g);
    }
    return 1;
}

int fnHaGruppiEventoSArchivio(const char* sbuste) {
    for (int k = 0; k < sb::SB_EVENTO_IMPORTO.ripetizioni; ++k)
        if (!pds::dec(sbuste, sb::SB_EVENTO_IMPORTO, k).zero()) return 1;
    return 0;
}

int sbGruppoEventoPreavviso(char* teleP, const char* parametri, const char* recordAzienda,
                            const char* dipendente, const char* busta, const char* altriDati,
                            const char* sbuste, int32_t inizio, int32_t fine, Dec importo) {
    if (altriDati == nullptr || sbuste == nullptr) return 0;
    char categoria[2];
    categoriaBusta(altriDati, dipendente, categoria);
    // The hours code of a part-time notice period, from the weeks of the period.
    auto codiceOre = [&](int settimane) {
        int c = 0;
        sbCodiceOrePeriodoEvento(parametri, recordAzienda, dipendente, busta, settimane, &c);
        return c;
    };
    if (fnHaGruppiEventoSArchivio(sbuste) == 0) {
        const Dec parte = std::min(pds::dec(busta, bu::BU_ECCEDENZA_MASSIMALE_VOCI) +
                                       pds::dec(busta, bu::BU_ECCEDENZA_MASSIMALE),
                                   importo);
        const int settimane = fnContaGiorniSettimana(inizio, fine, SABATO);
        fnAggiungiGruppoEvento(teleP, categoria, pds::intero(busta, bu::BU_ANNO), importo, parte,
                               inizio, fine, settimane, fnGiorniPeriodoEvento(inizio, fine),
                               codiceOre(settimane));
    } else {
        for (int k = 0; k < NUMERO_GRUPPI_EVENTO; ++k) {
            const Dec importoGruppo = pds::dec(sbuste, sb::SB_EVENTO_IMPORTO, k);
            if (importoGruppo.zero()) continue;
            const int32_t dal = pds::data(sbuste, sb::SB_EVENTO_INIZIO, k);
            const int32_t al = pds::data(sbuste, sb::SB_EVENTO_FINE, k);
            const int settimane = fnContaGiorniSettimana(dal, al, SABATO);
            fnAggiungiGruppoEvento(teleP, categoria, annoDi(dal), importoGruppo,
                                   pds::dec(sbuste, *SB_IMPORTO_PARTE[k]), dal, al, settimane,
                                   fnGiorniPeriodoEvento(dal, al), codiceOre(settimane));
        }
    }
    if (fnHaDatiGruppiEvento(teleP) != 0) imposta(INDICATORE_GRUPPI_EVENTO);
    return 0;
}

void sbEventoPreavviso(char* teleP, const char* parametri, const char* dipendente,
                       const char* busta, const char* recordAzienda, const char* causali,
                       const char* altriDati, const char* sbuste) {
    if (*pds::posto(busta, bu::BU_MOTIVO_CESSAZIONE) == '4') return;
    const int i = fnCercaVoceClasse(causali, "PREAV");
    if (i < 0) return;
    const Dec importo = pds::dec(causali, cb::CB_IMPORTO, i);
    if (importo.zero()) return;
    sbGruppoEventoPreavviso(teleP, parametri, recordAzienda, dipendente, busta, altriDati, sbuste,
                            pds::data(causali, cb::CB_DATA_INIZIO, i),
                            pds::data(causali, cb::CB_DATA_FINE, i), importo);
}

void sbImportoPOSPEN(char* teleP, const char* /*parametri*/, const char* /*dipendente*/,
                     const char* busta, int indice, const char* causali) {
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    Dec importo;
    if (genere == 'A' || genere == 'B') {
        const int i = fnCercaVoceClasse(causali, "POSPEN");
        if (i >= 0) importo = pds::dec(causali, cb::CB_IMPORTO, i);
    } else {
        importo = pds::dec(busta, bu::BU_VOCE_IMPORTO, indice);
    }
    const Dec totale = pds::dec(teleP, tp::TP_POSPEN) + importo;
    pds::setDec(teleP, tp::TP_POSPEN, totale);
    if (!totale.zero()) imposta(INDICATORE_POSPEN);
}

void sbImportiPeriodoSpeciale(char* teleP, const char* /*parametri*/, const char* dipendente,
                              const char* busta) {
    // 'N' at the employee's flag: no special period.
    if (*pds::posto(dipendente, dp::DIP_FLAG_1874) == 'N') return;
    const int32_t dal = pds::data(dipendente, dp::DIP_INIZIO_PERIODO_SPECIALE);
    const int32_t al = pds::data(dipendente, dp::DIP_FINE_PERIODO_SPECIALE);
    if (dal <= 0 || al <= 0) return;
    const int meseBusta = periodo(pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE));
    const core::DataCivile inizio = core::dataDaNumero(dal), fine = core::dataDaNumero(al);
    if (meseBusta < periodo(inizio.anno, inizio.mese) || meseBusta > periodo(fine.anno, fine.mese))
        return;
    const pds::Campo& unita = tp::TP_PERIODO_SPECIALE_UNITA;
    const pds::Campo& importo = tp::TP_PERIODO_SPECIALE_IMPORTO;
    if (*pds::posto(busta, bu::BU_GENERE) == 'B')
        pds::setIntero(
            teleP, unita,
            pds::intero(teleP, unita) +
                static_cast<int>(pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE).parteIntera()));
    pds::setDec(teleP, importo,
                pds::dec(teleP, importo) + pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI));
    if (pds::intero(teleP, unita) != 0 || !pds::dec(teleP, importo).zero())
        imposta(INDICATORE_PERIODO_SPECIALE);
}

namespace {

// The records the worker's tele_p record of the payslip is filled from, the record itself
// (over its archive) and what the steps read once for the later ones.
struct CompilazioneTeleP {
    char* parametri;
    const char* recordAzienda;
    const char* dipendente;
    const char* supplementari;
    const char* busta;
    int mteleHandle;
    char* recordLavoratore;
    const char* causali;
    const char* nuovoConguaglio;
    const char* sbuste;
    int mascheraModuli;
    int azienda;
    int archivio;  // the tele_p archive's handle
    char* r;
    char* altriDati;
    const char* qualifica;
    bool opzioneS = false;
    char genere = ' ';
    bool baseOComeBase = false;
};

// The items of a base payslip, or of one marked 'N': the termination items of the month's
// main payslip, the M/N payslips, notice, POSPEN, DISINT and INDISP, and the event groups'
// dates unless the payslip ending the relationship ends it in the payslip's month; 1 when the
// termination items cannot be written.
int fnVociBustaBaseTeleP(const CompilazioneTeleP& c) {
    char* parametri = c.parametri;
    const char* dipendente = c.dipendente;
    const char* busta = c.busta;
    const char* recordAzienda = c.recordAzienda;
    char* r = c.r;
    if (pds::intero(busta, bu::BU_NUMERO) == 0 &&
        fnVociCessazioneTeleP(r, parametri, dipendente, busta, recordAzienda) != 0)
        return 1;
    sbMappaBusteMN(parametri, recordAzienda, dipendente, c.supplementari, busta,
                   c.recordLavoratore);
    sbEventoPreavviso(r, parametri, dipendente, busta, recordAzienda, c.causali, c.altriDati,
                      c.sbuste);
    sbImportoPOSPEN(r, parametri, dipendente, busta, 0, c.causali);
    sbVoceDISINT(r, dipendente, recordAzienda, parametri, busta, 0, c.causali);
    sbEventoINDISP(r, parametri, dipendente, busta, 0, c.causali);
    std::vector<char> fine(LUNGHEZZA_RECORD, 0);
    bool cessazioneNelMese = false;
    if (fnCercaBustaFineRapporto(parametri, recordAzienda, dipendente, c.recordLavoratore,
                                 fine.data()) == 1) {
        const int32_t cessazione = pds::data(fine.data(), bu::BU_DATA_CESSAZIONE);
        const core::DataCivile d = core::dataDaNumero(cessazione);
        cessazioneNelMese =
            pds::intero(fine.data(), bu::BU_ANNO) == pds::intero(busta, bu::BU_ANNO) &&
            pds::intero(fine.data(), bu::BU_MESE) == pds::intero(busta, bu::BU_MESE) &&
            cessazione > 0 && d.anno == pds::intero(busta, bu::BU_ANNO) &&
            d.mese == pds::intero(busta, bu::BU_MESE);
    }
    if (!cessazioneNelMese) sbAzzeraDateGruppiEvento(r);
    return 0;
}

// The items declared once in their windows (L602, L603, M903, M904, M038, L810) and, from
// September 2019, the renewal items of the month's payslips (in October 2019 also the arrears
// from July 2018).
void sbVociFinestreTeleP(const CompilazioneTeleP& c) {
    char* parametri = c.parametri;
    const char* dipendente = c.dipendente;
    const char* supplementari = c.supplementari;
    char* recordLavoratore = c.recordLavoratore;
    const int annoRun = annoParametri(parametri), meseRun = meseParametri(parametri);
    if ((annoRun == 2018 && meseRun == 12) || (annoRun == 2019 && meseRun == 1))
        fnPostaSgravioL602(parametri, recordLavoratore, dipendente, supplementari);
    if ((annoRun == 2021 || annoRun == 2022) && (meseRun == 7 || meseRun == 8))
        fnPostaL603(parametri, recordLavoratore, dipendente, supplementari, nullptr);
    if (annoRun == 2021 && meseRun >= 11)
        fnPostaM903(parametri, recordLavoratore, dipendente, supplementari, nullptr);
    else if (annoRun == 2022 && meseRun <= 3)
        fnPostaCodicePrimoTrimestre2022(parametri, recordLavoratore, dipendente, supplementari,
                                        nullptr, "M904");
    else if (annoRun == 2023 && meseRun <= 3)
        fnPostaM038(parametri, recordLavoratore, 2022, dipendente, c.busta, c.nuovoConguaglio,
                    c.qualifica, "M038");
    if (annoRun == 2020 && meseRun >= 9 && meseRun <= 11) {
        // L810 works on a blank pay record keyed as the worker's 'R' record.
        std::vector<char> chiave(LUNGHEZZA_RECORD_TELE_R, '\0');
        if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(chiave.data(), LUNGHEZZA_RECORD_TELE_R,
                                                       LAYOUT_TELE_R) == 0) {
            std::memcpy(chiave.data(), c.r, CHIAVE_TELE_P);
            *pds::posto(chiave.data(), pds::tele_r::TR_TIPO) = 'R';
            fnVociL810(parametri, recordLavoratore, chiave.data(), dipendente, supplementari);
        }
    }
    if (periodo(annoRun, meseRun) >= periodo(2019, 9)) {
        if (annoRun == 2019 && meseRun == 10)
            fnVociM7XXArretrati(parametri, recordLavoratore, dipendente, supplementari);
        fnVociM7XXMese(parametri, recordLavoratore, dipendente, supplementari, c.busta, 0);
    }
}

// The month's main payslip: the liable amounts, the average daily pay (up to 2014) or the
// entertainment amounts, the apprentices' contribution codes and the items of the windows.
void sbVociBustaPrincipaleTeleP(const CompilazioneTeleP& c) {
    char* parametri = c.parametri;
    const char* dipendente = c.dipendente;
    const char* supplementari = c.supplementari;
    const char* busta = c.busta;
    char* r = c.r;
    sbAggiornaImportiTeleP(c.archivio, r, parametri, dipendente, busta, c.nuovoConguaglio, c.sbuste,
                           c.causali, c.recordLavoratore, 1);
    // The 2013 recoveries of January to July.
    sbElaboraCausaliBusteMese(parametri, c.recordAzienda, dipendente, supplementari,
                              c.recordLavoratore);
    sbPostaTeleSM120(parametri, c.recordAzienda, dipendente, supplementari, c.recordLavoratore);
    if (annoParametri(parametri) <= 2014)
        sbCalcolaRetribuzioneMediaGiornaliera(r, parametri, meseParametri(parametri),
                                              annoParametri(parametri), dipendente, busta,
                                              c.altriDati);
    else
        sbImportiSpettacoloTeleP(parametri, dipendente, supplementari, busta, c.altriDati, r,
                                 meseParametri(parametri), annoParametri(parametri));
    fnCodiciApprendistiFebbraio2016(parametri, c.recordLavoratore, c.recordAzienda, dipendente,
                                    supplementari, busta);
    fnCodiciApprendistiLuglio2018(parametri, c.recordLavoratore, c.recordAzienda, dipendente,
                                  supplementari, busta);
    sbVociFinestreTeleP(c);
}

// The payslip's items without option S: those of a base payslip, the entertainment sections and
// special periods, the domestic-work periods, the main payslip's, the wage-supplement events,
// the renewal item, the liable items and "*E07", the FA95 items and the fund items; 1 when one
// of them cannot be worked out.
int fnVociBustaTeleP(const CompilazioneTeleP& c) {
    char* parametri = c.parametri;
    const char* recordAzienda = c.recordAzienda;
    const char* dipendente = c.dipendente;
    const char* supplementari = c.supplementari;
    const char* busta = c.busta;
    char* r = c.r;
    if (c.baseOComeBase && fnVociBustaBaseTeleP(c) != 0) return 1;
    sbSezioniSpettacoloDaBusta(c.recordLavoratore, r, parametri, recordAzienda, dipendente, busta,
                               c.altriDati, c.causali);
    sbImportiPeriodoSpeciale(r, parametri, dipendente, busta);
    // The domestic-work periods of a base payslip, or of one marked 'N'.
    if (c.baseOComeBase &&
        fnElaboraLavoroDomestico(fnTabellaEventiMese(0), parametri, recordAzienda, dipendente,
                                 supplementari, busta, c.altriDati, c.recordLavoratore, c.causali,
                                 annoParametri(parametri), meseParametri(parametri)) != 0)
        return 1;
    if (c.baseOComeBase && pds::intero(busta, bu::BU_NUMERO) == 0) sbVociBustaPrincipaleTeleP(c);
    // The month's wage-supplement events of the payslip: the authorised events in the second
    // table, the fund events in the third.
    if (c.baseOComeBase) {
        fnElaboraEventiCigBusta(fnTabellaEventiMese(1), parametri, busta, recordAzienda, dipendente,
                                annoParametri(parametri), meseParametri(parametri), 0,
                                supplementari, c.recordLavoratore, c.mascheraModuli);
        fnSegnaEventiCigBuste(fnTabellaEventiMese(2), parametri, busta, recordAzienda, dipendente,
                              annoParametri(parametri), meseParametri(parametri), 0,
                              c.recordLavoratore);
    }
    // The renewal item of a base payslip, or of one marked 'N', itself.
    if (c.baseOComeBase &&
        periodo(annoParametri(parametri), meseParametri(parametri)) >= periodo(2019, 9))
        fnVociM7XXMese(parametri, c.recordLavoratore, dipendente, supplementari, busta, 1);
    // Every payslip: its liable items and "*E07", and its fund items.
    sbAggiornaImportiTeleP(c.archivio, r, parametri, dipendente, busta, c.nuovoConguaglio, c.sbuste,
                           c.causali, c.recordLavoratore, 0);
    sbPostaCausaliFA95(r, parametri, dipendente, busta, c.altriDati, c.causali);
    return sbDatiFondoTFRTeleP(c.recordLavoratore, r, parametri, recordAzienda, dipendente,
                               supplementari, busta, c.causali, c.nuovoConguaglio) != 0
               ? 1
               : 0;
}

// The weeks of the month's events, the day classes read once for the walks: the payslip's own
// events, from April 2021 the UniEmens-CIG base elements (one element per event), the
// authorised and the fund events; without an earlier base payslip of the relationship the
// credited weeks follow the contract and the overtime lowers the sickness credited.
void sbSettimaneEventiTeleP(const CompilazioneTeleP& c) {
    char* parametri = c.parametri;
    const char* recordAzienda = c.recordAzienda;
    const char* dipendente = c.dipendente;
    const char* supplementari = c.supplementari;
    const char* busta = c.busta;
    char* recordLavoratore = c.recordLavoratore;
    ClassiGiornoLette classiLette;
    auto costruisci = [&](int tabella, int modo) {
        fnCostruisciSettimane(fnTabellaEventiMese(tabella), parametri, c.mteleHandle,
                              recordLavoratore, busta, dipendente, supplementari, recordAzienda, 1,
                              GIORNI_FINESTRA, c.altriDati, c.causali, c.nuovoConguaglio, modo,
                              &classiLette);
    };
    costruisci(0, SETTIMANE_SALTA_NON_IN_FORZA);
    if (fnIsDaAprile2021(parametri) == 1) {
        costruisci(1, SETTIMANE_SALTA_NON_IN_FORZA | SETTIMANE_UNIEMENS_CIG);
        for (char tipo : {'C', 'P'})
            fnCostruisciElementiUnicig(parametri, recordAzienda, recordLavoratore, dipendente,
                                       supplementari, busta, c.causali, 'U', tipo);
    }
    costruisci(1, SETTIMANE_SALTA_NON_IN_FORZA | SETTIMANE_SOLO_EVENTI);
    costruisci(2, SETTIMANE_SALTA_NON_IN_FORZA | SETTIMANE_SOLO_EVENTI);
    if (fnEsisteBustaBasePrecedente(parametri, busta, c.azienda, recordLavoratore) != 0) return;
    sbRiproporzionaSettimaneAccreditate(parametri, nullptr, recordLavoratore, busta, dipendente,
                                        recordAzienda);
    sbRiduciMalattiaStraordinari(parametri, recordLavoratore, busta, c.causali, c.nuovoConguaglio,
                                 dipendente, recordAzienda);
    // From March 2017 the credited events of the weeks carry their amounts.
    if (fnIsPeriodoDaMarzo2017(parametri) == 1)
        sbValorizzaImportiEventiTeleR(parametri, recordAzienda, dipendente, recordLavoratore);
    if (fnIsDaAprile2021(parametri) == 1)
        fnImportiEventiUnicig(parametri, recordAzienda, dipendente, recordLavoratore);
}

// From December 2020 the earlier months' variation records of the reworking payslips (once for
// the month's main payslip), the payslip's bonus items and the months of 2011 the company's
// personalisation asks to recalculate.
void sbVociUltimeTeleP(const CompilazioneTeleP& c) {
    char* parametri = c.parametri;
    const char* dipendente = c.dipendente;
    if (c.opzioneS) return;
    if (c.baseOComeBase && pds::intero(c.busta, bu::BU_NUMERO) == 0 &&
        periodo(annoParametri(parametri), meseParametri(parametri)) >= periodo(2020, 12) &&
        !(*pds::posto(dipendente, dp::DIP_TIPO_DIPENDENTE) == 'D' &&
          *pds::posto(dipendente, dp::DIP_REGIME_COOPERATIVA) == 'S'))
        fnVariazioniMesiPrecedenti(parametri, c.recordAzienda, dipendente, c.supplementari,
                                   c.mteleHandle, c.recordLavoratore, c.busta, c.altriDati,
                                   c.causali);
    sbTotaleCausaliBonus(c.r, parametri, c.recordAzienda, c.supplementari, c.causali);
    if (fnElaboraBusteRapporto(parametri, c.recordAzienda, dipendente, c.supplementari, c.busta,
                               c.mteleHandle, c.recordLavoratore, c.r, c.mascheraModuli) > 0)
        sbImpostaIndicatoreSezione(INDICATORE_RICALCOLO_2011);
}

}  // namespace

int fnCompilaRecordTeleP(char* parametri, const char* recordAzienda, const char* dipendente,
                         const char* supplementari, const char* busta, int mteleHandle,
                         char* recordLavoratore, const char* causali, const char* nuovoConguaglio,
                         const char* sbuste, int mascheraModuli) {
    const int azienda = aziendaParametri(parametri);
    isam::ArchivioAperto archivio(percorsoArchivioLav(azienda, "tele_p"), 'u', 'a');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), "tele_p");
        return 1;
    }
    std::vector<char> record(LUNGHEZZA_RECORD, 0), altriDati(LUNGHEZZA_RECORD, 0);
    char* r = record.data();
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(r, LUNGHEZZA_RECORD, LAYOUT_TELE_P) != 0)
        return 1;
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, 0);
    if (fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) == 0) return 1;
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altriDati.data(),
                                                    labor::files::MODO_LEGGI, 0) != 0)
        return 0;
    fnAccessoRecordTeleP(azienda, recordLavoratore, r,
                         pds::posto(recordLavoratore, pds::mtele::MT_TIPO)[1], ACCESSO_SOLO_CHIAVE);
    // When there is no record yet the buffer keeps the key over the blank layout.
    isam::isamrk(archivio.handle(), r, 0);

    // The month's event tables: the payslip's own events in the first.
    std::vector<char> vociBusta(causali, causali + cb::tracciato.lunghezza);
    int flagClassi = 0;
    std::vector<char> classi(LUNGHEZZA_CLASSI_GIORNO, ' ');
    sbPreparaTabelleEventiMese(parametri, recordAzienda, dipendente, busta, altriDati.data(),
                               vociBusta.data(),
                               !(*pds::posto(dipendente, dp::DIP_TIPO_DIPENDENTE) == 'D' &&
                                 *pds::posto(dipendente, dp::DIP_REGIME_COOPERATIVA) == 'S'),
                               &flagClassi, classi.data());

    const CompilazioneTeleP c{
        parametri,
        recordAzienda,
        dipendente,
        supplementari,
        busta,
        mteleHandle,
        recordLavoratore,
        causali,
        nuovoConguaglio,
        sbuste,
        mascheraModuli,
        azienda,
        archivio.handle(),
        r,
        altriDati.data(),
        qualifica.data(),
        *pds::posto(recordLavoratore, pds::mtele::MT_OPZIONE_S) == 'S',
        *pds::posto(busta, bu::BU_GENERE),
        *pds::posto(busta, bu::BU_GENERE) == 'B' || *pds::posto(busta, bu::BU_BASE_N) == 'N'};

    if (!c.opzioneS && fnVociBustaTeleP(c) != 0) return 1;
    // With option S only the relief of 2023 on the bases of 2022.
    if (c.opzioneS && annoParametri(parametri) == 2023 && meseParametri(parametri) <= 3)
        fnPostaM038(parametri, recordLavoratore, 2022, dipendente, busta, nuovoConguaglio,
                    qualifica.data(), "M038");
    // The weeks of the month's events: for every base payslip, and for an additional one when
    // the month has no base payslip numbered 0 (with option S only for a qualification with
    // relief).
    if ((c.genere == 'B' || (c.genere == 'A' && fnEsisteBustaBaseAzienda(busta, azienda) == 0)) &&
        !(c.opzioneS && fnIsQualificaConAgevolazione(busta) == 0))
        sbSettimaneEventiTeleP(c);
    sbVociUltimeTeleP(c);
    return fnScriviRecord(archivio.handle(), r, "tele_p") == 0 ? 0 : 1;
}

}  // namespace kal::filing
