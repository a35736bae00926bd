/*
 * Computes the ASpI contribution due when an employment ends, together with the month history it
 * rests on. sbContributoASpIFineRapporto drives the calculation: it clears the results, takes the
 * month's non-accruing days, finds the termination date, reads the year's INPS values, has the
 * months counted, then values a row per calendar year and a deduction. The steps pass their
 * results through fields of the new-adjustment record, so their order matters: days before months,
 * months and annual contribution before rows. fnAggiornaMeseASpI keeps the month letters in the
 * employee's supplementary record, which sbMesiAnzianitaASpI later counts. sbTotaleContributoASpI
 * sums the rows once they are valued.
 */
#include "payslip_engine/contributi/contributo_aspi.hpp"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/presenze/orario_dipendente.hpp"
#include "payslip_engine/presenze/presenze_busta.hpp"
#include "payslip_engine/testata/busta_cessazione.hpp"
#include "payslip_engine/testata/qualifica_esclusa.hpp"
#include "platform/base/date.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dinps.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dinps;
namespace dp = pds::dip;
namespace dc = pds::dipc;
namespace dt = pds::ditte;
namespace pr = pds::pres;

// Four calendar years, because a window of 36 months that does not end in December touches four of
// them: one ending in June 2015 starts in July 2012.
constexpr int ANNI = 4;
// The months counted back from the last accrued one, that month included.
constexpr int MESI_FINESTRA = 36;
constexpr int MESI_TABELLA = ANNI * 12;
// Width in bytes of the packed decimals exchanged with callers and copied into the record.
constexpr int LD = 7;

using valori::tra;

// The days of month `mese` of `anno` that belong to the employment from `assunzione` to
// `cessazione` (day numbers, 0 for none).
int giorniRapportoMese(int32_t assunzione, int32_t cessazione, int anno, int mese) {
    // Dates are day numbers, so both ends are included by adding 1: hired on the 10th and
    // terminated on the 24th gives 15 days. A month that holds neither date is returned whole,
    // even when it lies outside the employment, so callers must rule that case out themselves.
    const int32_t primo = core::numeroGiorno(anno, mese, 1);
    const int32_t ultimo = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
    const bool assuntoNelMese = assunzione >= primo && assunzione <= ultimo;
    const bool cessatoNelMese = cessazione >= primo && cessazione <= ultimo;
    if (assuntoNelMese && cessatoNelMese) return static_cast<int>(cessazione - assunzione) + 1;
    if (assuntoNelMese) return static_cast<int>(ultimo - assunzione) + 1;
    // Hired before this month, so the days worked run from the 1st and equal the day of the month
    // of the termination.
    if (cessatoNelMese) return core::dataDaNumero(cessazione).giorno;
    return core::giorniNelMese(anno, mese);
}

// The termination date of an additional payslip that is not a stand-alone one: that of the
// employee's termination payslip ('C' at 109, kinds 'A' and 'B') of the year up to the payslip's
// month whose hiring date is this payslip's. 0 when none (or the archive cannot be read).
int32_t cessazioneBustaCollegata(const char* busta) {
    RicercaBustaCessazione ricerca;
    ricerca.bustaRiferimento = busta;
    ricerca.dataAssunzione = pds::data(busta, bu::BU_DATA_ASSUNZIONE);
    // The search covers the payslip's year up to its month; fnCercaBustaCessazione receives
    // `ricerca` and leaves the match in it.
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", 0,
        pds::intero(busta, bu::BU_MESE), ' ', 0, 0, fnCercaBustaCessazione, &ricerca);
    return ricerca.trovata != 0 ? pds::data(ricerca.busta, bu::BU_DATA_CESSAZIONE) : 0;
}

// The days of the termination month that do not accrue, as the employee's other payslips of the
// month (kinds 'A' and 'B') hold them in their new-adjustment data.
int giorniNonMaturatiAltreBuste(const char* busta) {
    // An archive that cannot be opened contributes no days; the calculation goes on with the
    // payslip's own.
    isam::ArchivioAperto archivio("abuste", 'r', 'm');
    if (!archivio) return 0;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    pds::setLettera(r.data(), ab::AB_TIPO, 'E');
    pds::setIntero(r.data(), ab::AB_ANNO, pds::intero(busta, bu::BU_ANNO));
    pds::setIntero(r.data(), ab::AB_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
    pds::setIntero(r.data(), ab::AB_MESE, pds::intero(busta, bu::BU_MESE));
    int giorni = 0;
    // The keyed read lands on the first record not below kind, year, employee and month; the
    // remaining records of the month follow it, so the loop stops as soon as one of those four
    // differs.
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        const char* e = r.data();
        if (pds::lettera(e, ab::AB_TIPO) != 'E' ||
            pds::intero(e, ab::AB_ANNO) != pds::intero(busta, bu::BU_ANNO) ||
            pds::intero(e, ab::AB_DIPENDENTE) != pds::intero(busta, bu::BU_DIPENDENTE) ||
            pds::intero(e, ab::AB_MESE) != pds::intero(busta, bu::BU_MESE))
            break;
        const char genere = pds::lettera(e, ab::AB_GENERE);
        // Kind and number identify the payslip being calculated. Its own days are left out because
        // sbMesiNonMaturazioneASpI already adds them from the new-adjustment data, and counting
        // them here would double them.
        const bool stessa = genere == pds::lettera(busta, bu::BU_GENERE) &&
                            pds::intero(e, ab::AB_NUMERO) == pds::intero(busta, bu::BU_NUMERO);
        if ((genere == 'A' || genere == 'B') && !stessa)
            giorni += pds::intero(e, ab::AB_ASPI_GIORNI_MESE_CESSAZIONE);
    }
    return giorni;
}

}  // namespace

// Reads the INPS record of the year, or of the nearest earlier year on file, and returns 1 with
// `record` filled or 0. With 2013 and 2014 as the sole records, a request for 2016 yields 2014.
// `record` must be at least as long as the archive's record.
int fnLeggiTabellaDinps(int anno, char* record) {
    isam::ArchivioAperto archivio(ARCHIVIO_DINPS, 'r', 'm');
    if (!archivio) {
        sbErroreAperturaArchivio(ARCHIVIO_DINPS, archivio.errore());
        return 0;
    }
    const std::span<char> r(record, static_cast<std::size_t>(archivio.lunghezzaRecord()));
    // The reads work in the caller's buffer, so the key is built again on an emptied record before
    // each keyed read rather than trusted to have survived the previous one.
    const auto chiave = [&] {
        pds::recordVuoto(di::tracciato, record);
        pds::setLettera(record, di::DI_TIPO, 'A');
        pds::setIntero(record, di::DI_ANNO, anno);
    };
    chiave();
    if (archivio.leggiEsatto(r) == 0) return 1;
    chiave();
    int rc = archivio.leggiDaChiave(r);
    // No key at or after the requested year: the backward walk starts from the end of the archive.
    if (rc != 0) rc = archivio.leggiUltimo(r);
    // Back from the first key not below the year to the nearest earlier year of kind 'A'.
    for (; rc == 0; rc = archivio.leggiPrecedente(r)) {
        if (pds::lettera(record, di::DI_TIPO) != 'A') return 0;
        if (pds::intero(record, di::DI_ANNO) <= anno) return 1;
    }
    return 0;
}

// Values one row: 0 to 3 are the calendar years, 0 being the payslip's own, and 4 (ANNI) is the
// deduction for months not accrued. The annual contribution and the months of the row must already
// be in the record. With an annual contribution of 600 and 7 months, the row is 600 / 12 x 7 =
// 350.
void sbRigaContributoASpI(const char* busta, char* nuovoConguaglio, int riga) {
    if (busta == nullptr || nuovoConguaglio == nullptr || riga < 0 || riga > ANNI) return;
    const int mesi = riga < ANNI ? pds::intero(nuovoConguaglio, ab::AB_ASPI_MESI, riga)
                                 : pds::intero(nuovoConguaglio, ab::AB_ASPI_MESI_NON_MATURATI);
    const Dec dodicesimo =
        Dec::dividi(pds::dec(nuovoConguaglio, ab::AB_ASPI_CONTRIBUTO_ANNUO), Dec::daIntero(12));
    Dec importo = dodicesimo * Dec::daIntero(mesi);
    const char tipo = pds::lettera(busta, bu::BU_TIPO_FINE_RAPPORTO);
    const std::string_view motivo = pds::testo(busta, bu::BU_MOTIVO_CESSAZIONE);
    // Two pairs of termination type and reason triple the amount, so the 350 of 7 months becomes
    // 1050. The deduction row passes through here too and is tripled alike, which keeps it in
    // proportion to the rows it reduces.
    if ((tipo == '8' && motivo == "1Q") || (tipo == 'A' && motivo == "1U"))
        importo = importo * Dec::daIntero(3);
    char valore[LD];
    importo.salva(valore, LD);
    // Rounding comes last, on the whole row and not on the twelfth, so a rounding difference is
    // not multiplied by the months. The currency flag selects the rounding mode.
    labor::svc4::fnArrotondLire_EuroW32(valore, 0, valoriModulo().flagValuta != 0 ? 1 : 0);
    if (riga < ANNI)
        std::copy_n(valore, LD, pds::posto(nuovoConguaglio, ab::AB_CONTRIBUTO_ASPI, riga));
    else
        std::copy_n(valore, LD, pds::posto(nuovoConguaglio, ab::AB_DETRAZIONE_ASPI));
}

void sbMesiNonMaturazioneASpI(const char* busta, char* nuovoConguaglio) {
    if (busta == nullptr || nuovoConguaglio == nullptr) return;
    // Three sources are joined: the days of the counted months from the history, those of this
    // payslip, and those on the employee's other payslips of the month. The first two must be in
    // the record before this call.
    const int giorni = pds::intero(nuovoConguaglio, ab::AB_ASPI_GIORNI_NON_MATURATI) +
                       pds::intero(nuovoConguaglio, ab::AB_ASPI_GIORNI_MESE_CESSAZIONE) +
                       giorniNonMaturatiAltreBuste(busta);
    // Days become months of 30, and a remainder of 15 or more counts as one more: 44 days give 1
    // month, 45 give 2. Rounding is done once on the sum, so short absences in different months
    // add up.
    const int mesi = giorni / 30 + (giorni % 30 >= 15 ? 1 : 0);
    pds::setIntero(nuovoConguaglio, ab::AB_ASPI_MESI_NON_MATURATI, mesi);
}

void sbTotaleContributoASpI(const char* nuovoConguaglio, char* totale) {
    if (nuovoConguaglio == nullptr || totale == nullptr) return;
    Dec somma;
    for (int riga = 0; riga < ANNI; ++riga)
        somma = somma + pds::dec(nuovoConguaglio, ab::AB_CONTRIBUTO_ASPI, riga);
    // The deduction is stored with its own positive sign like the rows and is turned into a
    // subtraction here.
    somma = somma - pds::dec(nuovoConguaglio, ab::AB_DETRAZIONE_ASPI);
    somma.salva(totale, LD);
}

// Chooses the letter of the payslip's month: 'D' fixed-term, 'I' open-ended, 'R' open-ended with a
// refund. `lettera` is both input and output: when the qualification cannot be read or the
// category is not a handled one, it keeps the value passed in, so the caller must initialise it.
void sbTipoMeseASpI(const char* anagrafica, const char* busta, const char* nuovoConguaglio,
                    char* lettera) {
    if (anagrafica == nullptr || busta == nullptr || nuovoConguaglio == nullptr ||
        lettera == nullptr)
        return;
    std::vector<char> qualifica(DIMENSIONE_RECORD, 0);
    pds::setData(qualifica.data(), pds::tabqu::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
    // The outcome of the read alone matters here; no field of the qualification record is used
    // afterwards.
    if (fnLeggiTabellaBusta(pds::intero(busta, bu::BU_QUALIFICA), 1, '2', "/usr/pag/base/tabqu",
                            qualifica.data(), 0) != 1)
        return;
    const std::string_view tipo = pds::testo(nuovoConguaglio, ab::AB_TIPO_CONTRIBUZIONE);
    char nuova = *lettera;
    // Despite its name, this holds the payslip's category letter, not a date.
    char cessazione = pds::lettera(busta, bu::BU_CATEGORIA);
    // A month entered without a kind follows the fixed-term rule for the workers the master marks
    // so, the open-ended rule for the others.
    if (cessazione == ' ' || cessazione == '\0')
        cessazione = (pds::lettera(anagrafica, dp::DIP_STAGIONALE) == 'S' ||
                      pds::lettera(anagrafica, dp::DIP_TEMPO_DETERMINATO) == 'S')
                         ? 'D'
                         : 'I';
    // The contribution type can overturn the category: G0 and G1 make a fixed-term month
    // open-ended. In the open-ended case the order of the tests counts, since worker type '5'
    // keeps 'I' before the list from A0 to D2 could turn it into 'D'.
    switch (cessazione) {
        case 'D':
        case 'S':
            nuova = tra(tipo, {"G0", "G1"}) ? 'I' : 'D';
            break;
        case 'I':
            nuova = 'I';
            if (pds::lettera(anagrafica, dp::DIP_CLASSE_LAVORATORE) == '6' ||
                tra(tipo, {"H0", "H1"}) || fnIsCodiceMotivoInElenco(tipo.data()) != 0)
                nuova = 'D';
            else if (pds::lettera(nuovoConguaglio, ab::AB_TIPO_LAVORATORE) == '5')
                nuova = 'I';
            else if (tra(tipo, {"A0", "B1", "B2", "C1", "C2", "D1", "D2"}))
                nuova = 'D';
            break;
        default:
            return;
    }
    // Applied after the switch because it refines an 'I' whichever category produced it; a 'D'
    // month stays 'D' even with a refund.
    if (nuova == 'I' && pds::intero(busta, bu::BU_ANNO) >= 2013 &&
        !pds::dec(nuovoConguaglio, ab::AB_NC_RIMBORSO).zero())
        nuova = 'R';
    *lettera = nuova;
}

namespace {

// The days of the pay period that the attendance sheet shows as not accruing: a day counts when
// one of its events is of a counted class and its absence hours cover the day's hours. Days
// without hours after a counted day (a holiday, a weekend, a rest day of a timetable that works
// holidays) are held and count only when a later day counts again; any other day that does not
// count ends the run. An employee paid by declared hours counts every day with hours as well.
int giorniNonMaturatiPresenze(const char* anagrafica, const char* busta) {
    // Without an attendance archive no day is counted.
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return 0;
    const bool segnato = pds::lettera(anagrafica, dp::DIP_ORE_DICHIARATE) == 'S' ||
                         pds::lettera(anagrafica, dp::DIP_1831) == 'S';
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> giorno(static_cast<std::size_t>(pres.lunghezzaRecord()), 0);
    int conteggio = 0;
    // Days held since the last counted one, added when the next counted day arrives and dropped
    // when the run ends.
    int sospesi = 0;
    bool dopoContato = false;
    // The test on d keeps an unset period start (0) from entering the loop.
    for (int32_t d = pds::data(busta, bu::BU_PERIODO_INIZIO);
         d > 0 && d <= pds::data(busta, bu::BU_PERIODO_FINE); ++d) {
        const core::DataCivile data = core::dataDaNumero(d);
        std::fill(giorno.begin(), giorno.end(), '\0');
        pds::setLettera(giorno, pr::PR_TIPO, 'A');
        pds::setIntero(giorno.data(), pr::PR_ANNO, data.anno);
        pds::setIntero(giorno.data(), pr::PR_MESE, data.mese);
        pds::setIntero(giorno.data(), pr::PR_GIORNO, data.giorno);
        pds::setIntero(giorno.data(), pr::PR_DIPENDENTE, dipendente);
        const bool letto = pres.leggiEsatto(giorno) == 0;
        const core::Dec oreGiorno = letto ? pds::dec(giorno.data(), pr::PR_ORE) : core::Dec{};
        bool classeContata = false;
        bool festivita = false;
        core::Dec assenza{}, presenza{};
        for (int slot = 0; letto && slot < pr::PR_EVENTO.ripetizioni; ++slot) {
            if (pds::intero(giorno.data(), pr::PR_EVENTO, slot) == 0) continue;
            if (pds::testo(giorno.data(), pr::PR_MARCA_EVENTO, slot) == "FES") festivita = true;
            if (fnClassificaEventoPresenza(anagrafica, giorno.data(), slot, &assenza, &presenza) !=
                0)
                classeContata = true;
        }
        // Absence equal to the day's hours is enough: 8 hours on an 8-hour day count, 6 do not. A
        // day without a record does not count and ends the run.
        const bool conta = (letto && classeContata && !(assenza < oreGiorno)) ||
                           (letto && segnato && oreGiorno > core::Dec{});
        if (conta) {
            // The held days enter with the day that closes the gap: an absence on Friday, an empty
            // Saturday and Sunday and an absence on Monday add 1, then 1 + 2, for 4 days. Had
            // Monday been worked, the total would stay at 1.
            conteggio += 1 + sospesi;
            sospesi = 0;
            dopoContato = true;
            continue;
        }
        // A day can be held only after a counted or held one, and only if the sheet has a record
        // for it with zero hours; leading weekends are therefore not picked up.
        if (dopoContato && letto && oreGiorno.zero()) {
            char dataGiorno[4];
            core::salvaInt32(dataGiorno, d);
            const int settimana = base::GetNomeGiorno(dataGiorno);
            const bool riposo = pds::lettera(giorno.data(), pr::PR_GIORNO_RIPOSO) == 'S' &&
                                fnVerificaOrarioDipendente(anagrafica, data.mese, data.anno) == 1;
            if (festivita || settimana == 6 || settimana == 7 || riposo) {
                ++sospesi;
                continue;
            }
        }
        dopoContato = false;
        sospesi = 0;
    }
    return conteggio;
}

}  // namespace

// Writes the payslip's non-accruing days into AB_ASPI_GIORNI_MESE_CESSAZIONE. Each early return
// leaves that field as it was, so the caller clears it first, as sbContributoASpIFineRapporto
// does.
void sbGiorniNonMaturatiMese(const char* ditta, const char* anagrafica, const char* busta,
                             char* nuovoConguaglio) {
    if (anagrafica == nullptr || busta == nullptr || nuovoConguaglio == nullptr) return;
    if (pds::lettera(busta, bu::BU_GENERE) != 'B') return;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    const int32_t assunzione = pds::data(anagrafica, dp::DIP_DATA_ASSUNZIONE);
    const int32_t primo = core::numeroGiorno(anno, mese, 1);
    const int32_t ultimo = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
    const bool nelMese = (assunzione >= primo && assunzione <= ultimo) ||
                         (cessazione >= primo && cessazione <= ultimo);
    if (!nelMese && cessazione > 0 && cessazione < primo) return;
    // A month with fewer than 15 days of employment is not counted as a month by
    // sbMesiAnzianitaASpI either, so it has no days to take away.
    if (giorniRapportoMese(assunzione, cessazione, anno, mese) < 15) return;
    int giorni = 0;
    if (tra(std::string_view(pds::posto(busta, bu::BU_LETTERA_EVENTO), 1), {"B", "C", "E", "S"})) {
        // The days the absence period shares with the pay period.
        const int32_t dal =
            std::max(pds::data(busta, bu::BU_PERIODO_INIZIO), pds::data(busta, bu::BU_DATA_EVENTO));
        const int32_t al =
            std::min(pds::data(busta, bu::BU_PERIODO_FINE), pds::data(busta, bu::BU_DATA_EVENTO_2));
        // A missing start date or periods that do not overlap leave nothing to record. An absence
        // from the 20th to the 5th of the next month against a pay period ending on the 31st
        // shares 12 days.
        if (dal <= 0 || al < dal) return;
        giorni = static_cast<int>(al - dal) + 1;
    } else if (ditta != nullptr &&
               pds::lettera(ditta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S') {
        // A company that keeps attendance: the days are read from the employee's sheet.
        giorni = giorniNonMaturatiPresenze(anagrafica, busta);
    } else {
        return;
    }
    // For these employees the figure is turned into its complement within the pay period: 22 days
    // found on the sheet in a 30-day period leave 30 - 22 = 8. This mirrors
    // giorniNonMaturatiPresenze, which counts their days with hours.
    if (pds::lettera(anagrafica, dp::DIP_ORE_DICHIARATE) == 'S' ||
        pds::lettera(anagrafica, dp::DIP_1831) == 'S')
        giorni = static_cast<int>(pds::data(busta, bu::BU_PERIODO_FINE) -
                                  pds::data(busta, bu::BU_PERIODO_INIZIO)) +
                 1 - giorni;
    pds::setIntero(nuovoConguaglio, ab::AB_ASPI_GIORNI_MESE_CESSAZIONE, giorni);
}

// Counts the months that accrue in the 36 up to the termination, by calendar year, and the
// non-accruing days that fall in them. It works on a copy of the stored letters, so the clearing
// below does not reach `supplementari`. `cessazione` must be a real date.
void sbMesiAnzianitaASpI(const char* anagrafica, const char* busta, char* nuovoConguaglio,
                         const char* supplementari, const char* dinps, int32_t cessazione) {
    // Three years before first, the payslip's year last.
    char lettere[MESI_TABELLA];
    // Both tables run oldest first, while the record holds the latest year in block 0, hence the
    // reversed index. March of the payslip's year is position 3 x 12 + 2 = 38.
    int nonMaturati[MESI_TABELLA];
    for (int a = 0; a < ANNI; ++a) {
        const int indietro = ANNI - 1 - a;
        const std::string_view blocco = pds::testo(supplementari, dc::DC_ASPI_MESI, indietro);
        for (int m = 0; m < 12; ++m) {
            // The text of a block may be shorter than twelve characters; missing letters and null
            // bytes are treated as blanks so that later comparisons see one kind of empty month.
            lettere[a * 12 + m] = m < static_cast<int>(blocco.size()) ? blocco[m] : ' ';
            if (lettere[a * 12 + m] == '\0') lettere[a * 12 + m] = ' ';
            nonMaturati[a * 12 + m] =
                pds::intero(supplementari, dc::DC_ASPI_GIORNI_NON_MATURATI, indietro * 12 + m);
        }
    }
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int32_t assunzione = pds::data(anagrafica, dp::DIP_DATA_ASSUNZIONE);
    const auto dataPosizione = [&](int p) {
        return core::numeroGiorno(anno - (ANNI - 1) + p / 12, p % 12 + 1, 1);
    };
    if (dinps != nullptr && pds::intero(dinps, di::DI_MESI_PRIMA_ASSUNZIONE_ASPI) == 2) {
        // The months before the hiring: cleared when they belong to an earlier employment that
        // ended (a blank between equal letters, or a blank after a 'D').
        int decisione = 0;  // 0 undecided, 1 clearing, 2 keeping
        bool vistoD = false, azzerato = false;
        // Walks from the latest month to the oldest, since the decision depends on what stands
        // nearest to the hiring.
        for (int p = MESI_TABELLA - 1; p >= 0; --p) {
            const core::DataCivile inizio = core::dataDaNumero(dataPosizione(p));
            const int32_t fine = core::numeroGiorno(inizio.anno, inizio.mese,
                                                    core::giorniNelMese(inizio.anno, inizio.mese));
            // Months that end on or after the hiring belong to the current employment and are
            // kept; they only record whether a fixed-term month was seen, which can make the first
            // blank before the hiring decisive.
            if (fine >= assunzione) {
                if (lettere[p] == 'D') vistoD = true;
                continue;
            }
            // The decision is taken once, by the first month that satisfies a test. The limits on
            // p keep both neighbours inside the table.
            if (decisione == 0) {
                if (lettere[p] == ' ' &&
                    ((p >= 1 && p <= 45 && lettere[p - 1] == lettere[p + 1]) || vistoD))
                    decisione = 1;
                else if (lettere[p] == 'D')
                    decisione = 2;
            }
            if (lettere[p] == 'D') vistoD = true;
            // An 'I' before the hiring is cleared even when the decision was to keep, and after
            // the first clearing all older months go too. Going back through D, D, I, D, the two
            // nearest months stay and the other two are blanked.
            if (lettere[p] == 'I' || azzerato || (lettere[p] == 'D' && decisione == 1)) {
                lettere[p] = ' ';
                azzerato = true;
            }
        }
    }
    const core::DataCivile fine = core::dataDaNumero(cessazione);
    // Month index of the termination in the same table: June of the payslip's year gives 3 x 12 +
    // 5 = 41. A date outside the four years ends the method with nothing written.
    int posizione = (fine.anno - (anno - (ANNI - 1))) * 12 + fine.mese - 1;
    if (posizione < 0 || posizione >= MESI_TABELLA) return;
    const int giorni = giorniRapportoMese(assunzione, cessazione, fine.anno, fine.mese);
    // With 15 days or more the last month counts, and its letter is worked out now because the
    // stored one may not reflect this payslip yet; with fewer, the window ends one month earlier.
    if (giorni >= 15)
        sbTipoMeseASpI(anagrafica, busta, nuovoConguaglio, &lettere[posizione]);
    else
        --posizione;
    // Position 41 gives a window from 6 to 41. A negative start simply means that the table begins
    // after the window does.
    const int inizioFinestra = posizione - MESI_FINESTRA + 1;
    for (int p = 0; p < MESI_TABELLA; ++p)
        if (p < inizioFinestra || p > posizione) lettere[p] = ' ';
    // Fixed-term months of an earlier employment, before a gap and an open-ended month, are not
    // counted: the employee's data mark them, or the payslip's own month shows them.
    int t = pds::lettera(supplementari, dc::DC_ASPI_TEMPO_DETERMINATO) == 'S'
                ? 1
                : fnAggiornaMeseASpI(anagrafica, busta, nuovoConguaglio, 0);
    // Going backwards, an 'R' month switches the clearing off, so fixed-term months older than a
    // refunded one remain counted while those after it are blanked.
    for (int p = posizione; p >= 0 && p >= inizioFinestra; --p) {
        if (lettere[p] == 'R') t = 0;
        if (lettere[p] == 'D' && t == 1) lettere[p] = ' ';
    }
    int giorniNonMaturati = 0;
    for (int a = 0; a < ANNI; ++a) {
        int mesi = 0;
        for (int m = 0; m < 12; ++m) {
            // Non-accruing days are added only for months still counted; those of blanked months
            // would otherwise be deducted from seniority that was never credited.
            const char l = lettere[a * 12 + m];
            if (l == 'D' || l == 'I' || l == 'R') {
                ++mesi;
                giorniNonMaturati += nonMaturati[a * 12 + m];
            }
        }
        // The index is turned round again so that row 0 is the payslip's year. Thirty-six accrued
        // months ending in June 2015 give 6, 12, 12 and 6 for 2015 back to 2012.
        pds::setIntero(nuovoConguaglio, ab::AB_ASPI_MESI, mesi, ANNI - 1 - a);
    }
    pds::setIntero(nuovoConguaglio, ab::AB_ASPI_GIORNI_NON_MATURATI, giorniNonMaturati);
    sbMesiNonMaturazioneASpI(busta, nuovoConguaglio);
}

// Puts the payslip's month into the employee's history and tells whether an open-ended month
// follows a gap that has fixed-term months before it (1) or not (0; also when the data cannot be
// read). With `scrivi` 0 the changes are discarded.
int fnAggiornaMeseASpI(const char* anagrafica, const char* busta, char* nuovoConguaglio,
                       int scrivi) {
    if (anagrafica == nullptr || busta == nullptr) return 0;
    const int annoAnagrafica = pds::intero(anagrafica, dp::DIP_ANNO);
    const int numero = pds::intero(anagrafica, dp::DIP_NUMERO);
    std::vector<char> supplementari(2 * DIMENSIONE_RECORD, 0);
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            supplementari.data(), annoAnagrafica, numero, 1, 0) != 0)
        return 0;
    std::vector<char> proprio;
    // Without the caller's new-adjustment data the payslip's own are read into a local buffer,
    // which lives until the method returns.
    if (nuovoConguaglio == nullptr) {
        proprio.assign(DIMENSIONE_RECORD, 0);
        nuovoConguaglio = proprio.data();
        labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, nuovoConguaglio, 1, 0);
    }
    // The month of the payslip's period; the payslip's own month when the period is not set.
    core::DataCivile inizio{pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE), 1};
    if (pds::data(busta, bu::BU_PERIODO_INIZIO) > 0)
        inizio = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_INIZIO));
    if (inizio.mese < 1 || inizio.mese > 12) return 0;
    // The period can belong to the year before the master's: a December 2015 period under a 2016
    // master goes to block 1, month index 11.
    const int blocco = inizio.anno == annoAnagrafica ? 0 : 1;
    const int m = inizio.mese - 1;
    char* lettere = pds::posto(supplementari.data(), dc::DC_ASPI_MESI, blocco);
    const auto letteraIn = [&](int p) {
        // Position p of the four years, three years before first.
        const char l =
            pds::posto(supplementari.data(), dc::DC_ASPI_MESI, ANNI - 1 - p / 12)[p % 12];
        return l == '\0' ? ' ' : l;
    };
    const char precedente = lettere[m] == '\0' ? ' ' : lettere[m];
    char lettera = precedente;
    sbTipoMeseASpI(anagrafica, busta, nuovoConguaglio, &lettera);
    const int giorni =
        giorniRapportoMese(pds::data(anagrafica, dp::DIP_DATA_ASSUNZIONE),
                           pds::data(busta, bu::BU_DATA_CESSAZIONE), inizio.anno, inizio.mese);
    int esito = 0;
    // A month of 14 days or fewer normally keeps its stored letter, in line with the 15-day rule
    // of sbMesiAnzianitaASpI. The exceptions are a refund, and a month still blank on a payslip
    // whose BU_NON_ATTIVO is 'N'.
    if (giorni > 14 || lettera == 'R' ||
        (precedente == ' ' && pds::lettera(busta, bu::BU_NON_ATTIVO) == 'N')) {
        lettere[m] = lettera;
        const int posizione = (ANNI - 1 - blocco) * 12 + m;
        if ((lettera == 'I' || lettera == 'R') && posizione > 0 &&
            letteraIn(posizione - 1) == ' ') {
            for (int p = posizione - 2; p >= 0; --p) {
                if (letteraIn(p) != 'D') continue;
                pds::setLettera(supplementari.data(), dc::DC_ASPI_TEMPO_DETERMINATO, 'S');
                esito = 1;
                break;
            }
        }
    }
    const int giorno = blocco * 12 + m;
    // The days are added to those stored, so that several payslips of one month accumulate;
    // storing the same payslip a second time would add its days again.
    pds::setIntero(supplementari.data(), dc::DC_ASPI_GIORNI_NON_MATURATI,
                   pds::intero(supplementari.data(), dc::DC_ASPI_GIORNI_NON_MATURATI, giorno) +
                       pds::intero(nuovoConguaglio, ab::AB_ASPI_GIORNI_MESE_CESSAZIONE),
                   giorno);
    if (scrivi != 0)
        labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(supplementari.data(),
                                                                     annoAnagrafica, numero, 3, 0);
    return esito;
}

// Returns 0 also when no contribution is due, and otherwise the error of the supplementary data
// read. The results are cleared before any test, so a payslip that no longer qualifies does not
// keep amounts from an earlier calculation.
int sbContributoASpIFineRapporto(const char* ditta, const char* anagrafica, const char* busta,
                                 char* nuovoConguaglio) {
    if (anagrafica == nullptr || busta == nullptr || nuovoConguaglio == nullptr) return 0;
    for (const pds::Campo* c : {&ab::AB_ASPI_IMPORTO_ANNUO, &ab::AB_ASPI_ALIQUOTA,
                                &ab::AB_ASPI_CONTRIBUTO_ANNUO, &ab::AB_DETRAZIONE_ASPI})
        pds::setDec(nuovoConguaglio, *c, Dec());
    for (int r = 0; r < ANNI; ++r) {
        pds::setDec(nuovoConguaglio, ab::AB_CONTRIBUTO_ASPI, Dec(), r);
        pds::setIntero(nuovoConguaglio, ab::AB_ASPI_MESI, 0, r);
        pds::setIntero(nuovoConguaglio, ab::AB_ASPI_ANNO_RIGA, 0, r);
    }
    for (const pds::Campo* c :
         {&ab::AB_ASPI_GIORNI_MESE_CESSAZIONE, &ab::AB_ASPI_MESI_NON_MATURATI})
        pds::setIntero(nuovoConguaglio, *c, 0);

    // Runs before the test on the contribution, because payslips that owe none still need their
    // days recorded: fnAggiornaMeseASpI adds them to the history and the employee's other payslips
    // of the month read them.
    sbGiorniNonMaturatiMese(ditta, anagrafica, busta, nuovoConguaglio);
    if (pds::lettera(busta, bu::BU_ASPI_FINE_RAPPORTO) != 'S') return 0;
    // The termination date: the payslip's own, or for an additional payslip that belongs to a
    // termination that of the termination payslip.
    int32_t cessazione = 0;
    if (pds::lettera(busta, bu::BU_GENERE) == 'B')
        cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    else if (pds::lettera(busta, bu::BU_GENERE) == 'A' && pds::lettera(busta, bu::BU_BASE_N) == 'N')
        cessazione = cessazioneBustaCollegata(busta);
    // No termination date, no contribution: the cleared fields stand.
    if (cessazione <= 0) return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    std::vector<char> dinps(DIMENSIONE_RECORD, 0);
    if (fnLeggiTabellaDinps(anno, dinps.data()) != 1) return 0;
    std::vector<char> supplementari(2 * DIMENSIONE_RECORD, 0);
    const int esito = labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
        supplementari.data(), pds::intero(anagrafica, dp::DIP_ANNO),
        pds::intero(anagrafica, dp::DIP_NUMERO), 1, 0);
    if (esito != 0) return esito;
    sbMesiAnzianitaASpI(anagrafica, busta, nuovoConguaglio, supplementari.data(), dinps.data(),
                        cessazione);

    const Dec importoAnnuo = pds::dec(dinps.data(), di::DI_IMPORTO_ANNUO_ASPI);
    const Dec aliquota = pds::testo(busta, bu::BU_MOTIVO_CESSAZIONE) == "1Q"
                             ? pds::dec(dinps.data(), di::DI_ALIQUOTA_ASPI_1Q)
                             : pds::dec(dinps.data(), di::DI_ALIQUOTA_ASPI);
    pds::setDec(nuovoConguaglio, ab::AB_ASPI_IMPORTO_ANNUO, importoAnnuo);
    pds::setDec(nuovoConguaglio, ab::AB_ASPI_ALIQUOTA, aliquota);
    // Must precede the rows, which take their twelfths from this field. An amount of 1000 at 30 %
    // gives 300 a year, or 25 for each month.
    pds::setDec(nuovoConguaglio, ab::AB_ASPI_CONTRIBUTO_ANNUO,
                Dec::dividi(importoAnnuo * aliquota, Dec::daIntero(100)));
    for (int riga = 0; riga < ANNI; ++riga) {
        // The year is written even for a row without months, whose contribution stays at the zero
        // set above.
        pds::setIntero(nuovoConguaglio, ab::AB_ASPI_ANNO_RIGA, anno - riga, riga);
        if (pds::intero(nuovoConguaglio, ab::AB_ASPI_MESI, riga) != 0)
            sbRigaContributoASpI(busta, nuovoConguaglio, riga);
    }
    // The same method values the deduction, using index ANNI, at the same monthly amount as the
    // rows.
    if (pds::intero(nuovoConguaglio, ab::AB_ASPI_MESI_NON_MATURATI) != 0)
        sbRigaContributoASpI(busta, nuovoConguaglio, ANNI);
    return 0;
}

}  // namespace kal::payslip
