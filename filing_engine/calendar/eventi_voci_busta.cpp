/*
 * Turns the pay items of one payslip into day events in the worker's event rows. Items are taken
 * in table order, and each one's class decides whether and how it is written. For a company
 * keeping timetables, the attendance records of the item's dates are grouped into runs of days and
 * each run is written as a period. For the others, the item's own dates become one period, with
 * daily amounts and hours averaged over the calendar's working days. Parental and paternity leave
 * under the newer rules is first cut into parts, each with its own qualifier bit. These routes end
 * in fnCostruisciEventiSettimanali and share one day-class cache, `flagClassi` and `classi`.
 */
#include "filing_engine/calendar/eventi_voci_busta.hpp"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

#include <fmt/core.h>

#include "filing_engine/archives/aiuti_paghe.hpp"
#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/classe_evento_causale.hpp"
#include "filing_engine/calendar/eventi_settimanali.hpp"
#include "filing_engine/calendar/record_giorno.hpp"
#include "filing_engine/calendar/ricaduta_sette_giorni.hpp"
#include "filing_engine/posting/eventi_archivio.hpp"
#include "filing_engine/posting/stessa_denuncia_codici.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buscausa.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/congedo_paternita.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
using core::Dec;

constexpr const char* CAUSA = "/usr/pag/base/causa";
constexpr int CODICE_LAYOUT_CAUSA = 32;
constexpr int NUMERO_VOCI = 40;
constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;

// Kinds of the blood donation items.
constexpr uint32_t TIPO_DONAZIONE_SANGUE = 1u << 16;
// The unsigned literal matters here: bit 31 is the sign bit of a 32-bit int.
constexpr uint32_t TIPO_DONAZIONE_SANGUE_ORE = 1u << 31;

// "CONOR" in a list of classes stands for every leave item of that family: CONORE and CONOR1 to
// CONOR5, the sixth letter telling only whose tax code the row carries.
bool uno(std::string_view classe, std::initializer_list<std::string_view> elenco) {
    for (std::string_view e : elenco)
        if (classe == e || (e == "CONOR" && classe.substr(0, 5) == "CONOR")) return true;
    return false;
}

// Numbers the 64 qualifier bits across two words, low word first: bit 42 is bit 10 of the second
// word. `b` must lie between 0 and 63, so callers test for the -1 of a code without a bit before
// coming here.
void bit(uint32_t* qualificatori, int b) {
    qualificatori[b / 32] |= 1u << (b % 32);
}

// The leave items rated by the hour over the calendar's hours: "CDVVHH" and the "CONOR" items
// of the contribution codes that do not keep the calendar days as the base.
bool aOreDaCalendario(std::string_view classe, const char* causa) {
    if (classe == "CDVVHH") return true;
    if (classe.substr(0, 5) != "CONOR") return false;
    // The code field is compared on its four bytes because it is not a terminated string. The list
    // in scriviCorsa also holds L327, so the two are not interchangeable: a "CONOR" item with L327
    // is hourly here, while there its unit decides.
    static constexpr const char* codici[] = {"L072", "L073", "S119", "S121", "S122",
                                             "S123", "S124", "S125", "S126"};
    for (const char* c : codici)
        if (std::memcmp(pds::posto(causa, ca::CA_CODICE_DM10), c, 4) == 0) return false;
    return true;
}

constexpr int SLOT_PRESENZE = 5;
constexpr int SABATO = 6;

// The absences whose runs end on Saturdays and are dropped when the days were worked.
bool assenzaSettimanale(std::string_view classe) {
    return uno(classe, {"PERNOR", "ASSING", "ASALT1", "ASALT2", "ASSCI", "SCIOED"});
}

// The result is a view into the caller's record, valid only until that buffer is read again or
// freed. Trailing blanks and NULs are cut so that the class can be compared with plain literals; a
// blank field gives an empty view.
std::string_view classeVoce(const char* causa) {
    std::string_view c(pds::posto(causa, ca::CA_CLASSE), ca::CA_CLASSE.lunghezza);
    while (!c.empty() && (c.back() == ' ' || c.back() == '\0'))
        c.remove_suffix(1);
    return c;
}

// The items written from the attendance sheet by a company keeping timetables.
bool daPresenze(std::string_view classe) {
    return uno(classe,
               {"FIMIN1", "FIMIN2", "FIMIN3", "ASMIN1", "ASMIN2", "ASMIN3", "FAHAN2", "HANDIC",
                "FAHAN1", "ALCIN",  "CP35C2", "FIHAN1", "FIOTT1", "FIOTT2", "FIOTT3", "ASOTT1",
                "ASOTT2", "ASOTT3", "ASHAND", "DOSAN",  "PERNOR", "ASSING", "DOSAH",  "ASSCI",
                "CONOR",  "CDVVGG", "CDVVHH", "ASALT1", "ASALT2", "SCIOED", "CON151"});
}

// A run of attendance days of one item.
struct Corsa {
    int32_t primo = 0;
    int32_t ultimo = 0;
    int giorni = 0;
    Dec ore;
    Dec oreLavorate;
};

// Writes one run as a period: the item's rate by day (amount over quantity) or, for the items
// rated by the hour, by hour (amount over the quantity, or over the run's attendance hours for
// the contribution codes that keep them as the base and for category-4 items).
void scriviCorsa(RigaEvento* righe, const char* azienda, const char* parametri,
                 const char* dipendente, const char* busta, const char* causali, int indice,
                 const char* causa, const uint32_t* qualificatori, const Corsa& corsa,
                 int* flagClassi, char* classi) {
    const std::string_view classe = classeVoce(causa);
    const Dec quantita = pds::dec(causali, cb::CB_QUANTITA, indice);
    Dec importo = pds::dec(causali, cb::CB_IMPORTO, indice);
    // The rate is worked out on the size of the amount, so an item stored as a deduction gives the
    // same rate as one stored as a payment.
    if (importo.segno() < 0) importo = -importo;
    const char unita = pds::lettera(causa, ca::CA_UNITA);
    PeriodoEventoSettimanale p;
    p.dataInizio = corsa.primo;
    p.dataFine = corsa.ultimo;
    p.causali = causali;
    p.rigaCausale = indice;
    // Leave codes and category-4 items rated on the attendance hours.
    static constexpr const char* codici[] = {"L072", "L073", "L327", "S119", "S121",
                                             "S122", "S123", "S124", "S125", "S126"};
    bool elencato = false;
    for (const char* c : codici)
        elencato = elencato || std::memcmp(pds::posto(causa, ca::CA_CODICE_DM10), c, 4) == 0;
    const bool conor = classe.substr(0, 5) == "CONOR";
    const bool aOre = classe == "CDVVHH" || (conor && !elencato);
    const bool baseOrePresenze =
        (conor && elencato) || pds::lettera(causa, ca::CA_CATEGORIA) == '4';
    // The unit 'H' makes the item hourly whatever its class; `aOre` adds the classes that are
    // hourly whatever their unit. An item of 160.00 for 16 hours gives 10.00 an hour. If its
    // quantity is zero, or its base is the attendance, and the run holds 20 hours, it gives 8.00.
    if (unita == 'H' || aOre) {
        const Dec base = baseOrePresenze || quantita.zero() ? corsa.ore : quantita;
        p.importoOrario = Dec::dividi(importo, base);
        p.esposizione = 'H';
    } else {
        p.importo = quantita.zero() ? Dec() : Dec::dividi(importo, quantita);
        p.esposizione = 'G';
    }
    // The event carries the run's average hours per day, not each day's own: three days of 8, 8
    // and 5 hours are written as 7 hours each.
    p.ore = corsa.giorni > 0 ? Dec::dividi(corsa.ore, Dec::daIntero(corsa.giorni)) : Dec();
    uint32_t tipi[2] = {};
    // Only the event types are taken from the item's class here; the qualifiers are those the
    // caller has already chosen for this item or for this part of a leave.
    fnClasseEventoCausale(causa, tipi, nullptr);
    p.tipiBassi = tipi[0];
    p.tipiAlti = tipi[1];
    p.qualificatoriBassi = qualificatori[0];
    p.qualificatoriAlti = qualificatori[1];
    fnCostruisciEventiSettimanali(righe, azienda, parametri, dipendente, busta, p, flagClassi,
                                  classi);
}

}  // namespace

// Tells whether the event in one slot of an attendance record belongs to the pay item, returning 1
// or 0. The link is made by class, not by item code: the event matches when one of its own pay
// items has the same class as `causa`. An empty slot or an event that cannot be read counts as no
// match.
int fnEventoPresenzaDellaVoce(const char* azienda, const char* busta, const char* presenza,
                              int slot, const char* causa, int eventi) {
    char evento[LUNGHEZZA_EVENTO] = {};
    const int codice = pds::intero(presenza, pds::pres::PR_EVENTO, slot);
    if (codice == 0 || fnLeggiEvento(codice, eventi, evento) != 1) return 0;
    // For these companies the record must also fall in the month the event is paid for. With a
    // payslip of January 2024, an event flagged 'S' needs a record of December 2023, and an event
    // without the flag one of January 2024.
    if (pds::lettera(azienda, pds::ditte::DT_ORARIO_CALCOLATO) == 'V') {
        int mese = pds::intero(busta, bu::BU_MESE);
        int anno = pds::intero(busta, bu::BU_ANNO);
        if (*pds::posto(evento, pds::eventi::EV_MESE_PRECEDENTE) == 'S' && --mese == 0) {
            mese = 12;
            --anno;
        }
        if (pds::intero(presenza, pds::pres::PR_MESE) != mese ||
            pds::intero(presenza, pds::pres::PR_ANNO) != anno)
            return 0;
    }
    const std::string_view classe = classeVoce(causa);
    std::vector<char> altra(static_cast<std::size_t>(ca::tracciato.lunghezza), ' ');
    // The event's six pay items: the first and the five further ones.
    for (int k = 0; k <= pds::eventi::EV_CAUSALI.ripetizioni; ++k) {
        const int voce = k == 0 ? pds::intero(evento, pds::eventi::EV_CAUSALE)
                                : pds::intero(evento, pds::eventi::EV_CAUSALI, k - 1);
        if (voce == 0) continue;
        if (labor::svc4::LeggiArchivioLire_Euro(voce, 0, CODICE_LAYOUT_CAUSA, CAUSA, altra.data(),
                                                1) != 1)
            continue;
        if (classeVoce(altra.data()) == classe) return 1;
    }
    return 0;
}

// Walks the item's dates one by one and writes each run of days whose attendance holds the item.
// Returns 1 only when the attendance archive cannot be opened; finding no matching day is a normal
// 0.
int fnEventiVoceDaPresenze(RigaEvento* righe, const char* azienda, const char* parametri,
                           const char* dipendente, const char* busta, const char* causali,
                           int indice, const char* causa, const uint32_t* qualificatori,
                           int* flagClassi, char* classi) {
    int32_t primo = pds::data(causali, cb::CB_DATA_INIZIO, indice);
    int32_t ultimo = pds::data(causali, cb::CB_DATA_FINE, indice);
    // If either date is missing, both are replaced by a whole month: the payslip's, or the one
    // before for companies with calculated timetables. For those, a payslip of January 2024 is
    // walked from 1 to 31 December 2023.
    if (primo <= 0 || ultimo <= 0) {
        int mese = pds::intero(busta, bu::BU_MESE);
        int anno = pds::intero(busta, bu::BU_ANNO);
        if (pds::lettera(azienda, pds::ditte::DT_ORARIO_CALCOLATO) == 'V' && --mese == 0) {
            mese = 12;
            --anno;
        }
        primo = core::numeroGiorno(anno, mese, 1);
        ultimo = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
    }
    isam::ArchivioAperto presenze("pres", 'r', 'm');
    if (!presenze) {
        base::errdisp(
            99, fmt::format("Errore <{}> in apertura archivio: pres", presenze.errore()).c_str());
        return 1;
    }
    isam::ArchivioAperto eventi("/usr/pag/base/eventi", 'r', 'm');
    // Failing to open the events archive does not stop the walk: the constant takes the place of
    // the handle in the later event reads.
    const int archivioEventi = eventi ? eventi.handle() : NESSUN_ARCHIVIO_EVENTI;
    const std::string_view classe = classeVoce(causa);
    const bool settimanale = assenzaSettimanale(classe);
    char categoria[2];
    std::memcpy(categoria, pds::posto(dipendente, pds::dip::DIP_CATEGORIA), 2);
    const bool spettacolo =
        fnIsCategoriaSpettacoloSport(dipendente, categoria) == 1 && annoParametri(parametri) > 2014;
    const int codice = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> r(static_cast<std::size_t>(presenze.lunghezzaRecord()), 0);
    Corsa corsa;
    // Ends the open run and starts an empty one, whether or not the run was written. For a weekly
    // absence, any hours worked on its days drop the whole run: with an absence from Monday to
    // Saturday and 4 hours worked on Wednesday, nothing of that week is written, while the next
    // week is judged on its own.
    const auto chiudi = [&] {
        if (corsa.giorni > 0 && !(settimanale && !corsa.oreLavorate.zero()))
            scriviCorsa(righe, azienda, parametri, dipendente, busta, causali, indice, causa,
                        qualificatori, corsa, flagClassi, classi);
        corsa = Corsa{};
    };
    for (int32_t g = primo; g <= ultimo; ++g) {
        char data[4];
        core::salvaInt32(data, g);
        // A date without a record neither joins nor ends a run. If Friday and Monday hold the item
        // and the weekend has no records, they form one run from Friday to Monday with two counted
        // days.
        if (fnLeggiRecordPerData(presenze.handle(), r.data(), codice, data) != 1) continue;
        bool dellaVoce = false;
        // All the slots are read even after a match, because the item may fill more than one on
        // the same day: the hours add up while the day is counted once.
        for (int s = 0; s < SLOT_PRESENZE; ++s) {
            if (fnEventoPresenzaDellaVoce(azienda, busta, r.data(), s, causa, archivioEventi) != 1)
                continue;
            dellaVoce = true;
            corsa.ore += pds::dec(r.data(), pds::pres::PR_ORE_EVENTO, s);
        }
        // Unlike a date without a record, a recorded day that does not hold the item breaks the
        // run.
        if (!dellaVoce) {
            chiudi();
            continue;
        }
        if (corsa.giorni == 0) corsa.primo = g;
        corsa.ultimo = g;
        ++corsa.giorni;
        if (settimanale) corsa.oreLavorate += pds::dec(r.data(), pds::pres::PR_ORE);
        // Entertainment and sport workers, with parameters from 2015 on, get one run per day, so
        // each day keeps its own hours instead of an average. Weekly absences are cut at Saturday
        // so that worked hours are weighed week by week.
        if (spettacolo || (settimanale && core::giornoSettimana(g) == SABATO)) chiudi();
    }
    // A run still open on the last date has nothing after it to close it.
    chiudi();
    return 0;
}

namespace {

// The qualifier bits of the declaration's event codes of the leaves.
struct BitCodice {
    const char* codice;
    int bit;
};
// Numbers up to 31 fall in the low qualifier word, the others in the high one. BIT_PF1 repeats the
// PF1 row, and fnQualificatoreCodiceVoce writes the numbers 37 to 43 out again, so a change here
// has to be made there too.
constexpr BitCodice BIT_CODICI[] = {{"MA0", 29}, {"PD0", 30}, {"PE0", 31}, {"PB0", 32}, {"TB0", 33},
                                    {"PF1", 34}, {"PG0", 45}, {"RA1", 37}, {"XB3", 38}, {"QB5", 39},
                                    {"TA1", 40}, {"MD1", 41}, {"MA3", 42}, {"MB4", 43}};
constexpr int BIT_PF1 = 34;

bool pieno(std::string_view t) {
    // The length is given explicitly because the set contains a NUL, which would otherwise end the
    // literal after the blank.
    return t.find_first_not_of(std::string_view(" \0", 2)) != std::string_view::npos;
}

// The qualifier bit of a 3-letter event code; -1 for a code without one.
int bitCodiceEvento(std::string_view codice) {
    for (const BitCodice& b : BIT_CODICI)
        if (codice == b.codice) return b.bit;
    return -1;
}

}  // namespace

// Returns 0 when the newer rules do not apply and the item is to be written as an ordinary one, 1
// when `parti` holds the periods to write, and -1 when the data needed to choose the codes cannot
// be had. Both callers skip the item on -1. A part's bit may itself be -1, for a code missing from
// the table: that part is written without an added qualifier.
int fnPartiCongedoNuoveRegole(const char* parametri, const char* busta, int riga, int codice,
                              int32_t dal, int32_t al, std::vector<ParteCongedo>& parti) {
    parti.clear();
    if (labor::svc5::NuovoCongedoPaternita_fnAttivaCalcoloW32(meseParametri(parametri),
                                                              annoParametri(parametri)) == 0)
        return 0;
    using labor::svc5::ClasseCongedo;
    const ClasseCongedo classe = labor::svc5::fnClasseCongedoCausale(codice);
    if (classe == ClasseCongedo::Nessuna) return 0;
    if (classe == ClasseCongedo::Paternita) {
        parti.push_back({dal, al, BIT_PF1});
        return 1;
    }
    // The parental leave's codes come with the item's detail row and the payslip's
    // new-adjustment and S data.
    char percorso[300];
    if (fnPathArchivioBusCausa(aziendaParametri(parametri), percorso, sizeof percorso) <= 0)
        return -1;
    std::vector<char> dettaglio(static_cast<std::size_t>(pds::buscausa::tracciato.lunghezza), ' ');
    if (fnLeggiBusCausa(percorso, busta, riga, dettaglio.data()) != 1) return -1;
    namespace lf = labor::files;
    std::vector<char> dati(static_cast<std::size_t>(lf::LUNGHEZZA_RECORD_SBUSTE), '\0');
    // Only the outcome of these two reads counts here: if either fails, the item is given up.
    if (lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, dati.data(), lf::MODO_LEGGI, 0) != 0 ||
        lf::fnLAVAccessoDatiArchivioSBusteW32(busta, dati.data(), lf::MODO_LEGGI, 0) != 0)
        return -1;
    // The leave up to the 8th year keeps its codes in the second pair of slots.
    const int primo = classe == ClasseCongedo::Anni_8_12 ? 2 : 0;
    // The age that separates the two codes goes with the pair of slots: 8 years for the second
    // pair, 6 for the first.
    const int anniSoglia = classe == ClasseCongedo::Anni_8_12 ? 8 : 6;
    namespace bc = pds::buscausa;
    const std::string_view prima = pds::testo(dettaglio.data(), bc::BC_EVENTO_CONGEDO, primo);
    const std::string_view seconda = pds::testo(dettaglio.data(), bc::BC_EVENTO_CONGEDO, primo + 1);
    const bool conPrima = pieno(prima), conSeconda = pieno(seconda);
    if (!conPrima && !conSeconda) return -1;
    // With a single code there is nothing to split, so it covers the whole period on whichever
    // side of the birthday it falls.
    if (!conPrima || !conSeconda) {
        parti.push_back({dal, al, bitCodiceEvento(conPrima ? prima : seconda)});
        return 1;
    }
    // Both codes: the period is split at the child's birthday of the threshold year (a period
    // without its dates takes the first code).
    char nascita[4];
    // The Italian tax code holds only two digits of the birth year, so the year of the leave is
    // handed over with it.
    if (dal <= 0 || al <= 0 ||
        sbDataNascitaDaCodiceFiscale(core::dataDaNumero(dal).anno,
                                     pds::posto(dettaglio.data(), bc::BC_CODICE), nascita) != 0) {
        parti.push_back({dal, al, bitCodiceEvento(prima)});
        return 1;
    }
    const core::DataCivile n = core::dataDaNumero(core::caricaInt32(nascita));
    const int annoSoglia = n.anno + anniSoglia;
    // The day is held within the month for children born on 29 February: born on 29 February 2016
    // with a threshold of 6 years, the birthday is taken as 28 February 2022.
    const int32_t compleanno = core::numeroGiorno(
        annoSoglia, n.mese, std::min(n.giorno, core::giorniNelMese(annoSoglia, n.mese)));
    // The birthday itself still belongs to the first code. For a child born on 10 May 2017 with a
    // threshold of 6, a leave from 2 to 20 May 2023 becomes 2 to 10 May and 11 to 20 May. A leave
    // wholly on one side gives a single part.
    if (dal <= compleanno) parti.push_back({dal, std::min(al, compleanno), bitCodiceEvento(prima)});
    if (al > compleanno)
        parti.push_back({std::max(dal, compleanno + 1), al, bitCodiceEvento(seconda)});
    return 1;
}

// Adds the bit of the item's class to those already set and returns 1, or returns 0 and leaves
// them alone. Only the start date counts: a "FIMIN" item running from 28 May to 5 June 2023 gets
// no bit, while one starting on 1 June gets bit 42. An item without a start date gets none, even
// where its attendance is then walked over a whole month.
int fnQualificatoreCodiceVoce(std::string_view classe, int32_t inizio, uint32_t* qualificatori) {
    if (inizio <= 0) return 0;
    const core::DataCivile d = core::dataDaNumero(inizio);
    if (fnIsDaMaggio2023(d.mese, d.anno) != 1) return 0;
    const bool daGiugno = inizio >= core::numeroGiorno(2023, 6, 1);
    int b = 0;
    if (classe == "FAHAN1" || classe == "FAHAN2")
        b = 37;  // RA1
    else if (classe == "FIHAN1")
        b = 38;  // XB3
    else if (classe == "HANDIC")
        b = 39;  // QB5
    else if (classe == "ASHAND")
        b = 40;  // TA1
    else if (classe == "CON151")
        b = 41;  // MD1
    else if (daGiugno && (classe.substr(0, 5) == "FIMIN" || classe.substr(0, 5) == "ASMIN"))
        b = 42;  // MA3
    else if (daGiugno && (classe.substr(0, 5) == "FIOTT" || classe.substr(0, 5) == "ASOTT"))
        b = 43;  // MB4
    if (b == 0) return 0;
    bit(qualificatori, b);
    return 1;
}

// These are the classes of daPresenze without blood donation and the weekly absences. Without
// timetables, donation has its own branch in sbEventiDaVociBusta, and the weekly absences write
// nothing.
int fnIsVoceFamigliaPermessi(std::string_view classe) {
    return uno(classe,
               {"FIMIN1", "FIMIN2", "FIMIN3", "ASMIN1", "ASMIN2", "ASMIN3", "FAHAN2", "HANDIC",
                "FAHAN1", "ALCIN",  "CP35C2", "FIHAN1", "FIOTT1", "FIOTT2", "FIOTT3", "ASOTT1",
                "ASOTT2", "ASOTT3", "CONOR",  "CDVVGG", "CDVVHH", "ASHAND", "CON151"})
               ? 1
               : 0;
}

// Reads the payslip's pay-item table into the caller's `causali` and writes the events of its
// items. Returns 1 only if an attendance walk failed, and even then goes on with the remaining
// items. A table or item archive that cannot be opened gives 0 with nothing written.
int sbEventiDaVociBusta(RigheEventi righe, const char* azienda, const char* parametri,
                        const char* dipendente, const char* busta, char* causali, int* flagClassi,
                        char* classi) {
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali, labor::files::MODO_LEGGI, 0) != 0)
        return 0;
    {
        // Tried once before the loop, so that an archive that cannot be opened ends the work
        // quietly instead of raising a message for item after item.
        isam::ArchivioAperto prova(CAUSA, 'r', 'm');
        if (!prova) return 0;
    }
    const bool conOrari = pds::lettera(azienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S';
    int esito = 0;

    const Dec oreGiornaliere = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    const Dec pagaOraria = pds::dec(busta, bu::BU_PAGA_ORARIA);
    const Dec pagaGiornaliera = pds::dec(busta, bu::BU_PAGA_GIORNALIERA);
    const bool orario = pds::lettera(dipendente, pds::dip::DIP_CLASSE_ORARIO) == '1';
    std::vector<char> causa(static_cast<std::size_t>(ca::tracciato.lunghezza), ' ');
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(causali, cb::CB_CODICE, i);
        // The first row without a code ends the table; rows after such a gap are not looked at.
        if (codice <= 0) break;
        const int letto = labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_LAYOUT_CAUSA, CAUSA,
                                                              causa.data(), 1);
        if (letto == 0) {
            base::errdisp(99, fmt::format("Attenzione !! Cod. Causale <{}> non presente in "
                                          "archivio ",
                                          codice)
                                  .c_str());
            continue;
        }
        if (letto < 0) {
            base::errdisp(99, fmt::format("Errore {} in lettura archivio: /usr/pag/base/causa",
                                          isam::get_iserrno())
                                  .c_str());
            continue;
        }
        const std::string_view classe = classeVoce(causa.data());
        const int32_t dal = pds::data(causali, cb::CB_DATA_INIZIO, i);
        const int32_t al = pds::data(causali, cb::CB_DATA_FINE, i);
        const Dec quantita = pds::dec(causali, cb::CB_QUANTITA, i);
        const Dec importoVoce = pds::dec(causali, cb::CB_IMPORTO, i);
        if (conOrari) {
            if (quantita.zero() || !daPresenze(classe)) continue;
            uint32_t qualificatori[2] = {};
            std::vector<ParteCongedo> parti;
            const int congedo =
                fnPartiCongedoNuoveRegole(parametri, busta, i, codice, dal, al, parti);
            if (congedo < 0) continue;
            if (congedo == 0) {
                fnQualificatoreCodiceVoce(classe, dal, qualificatori);
                if (fnEventiVoceDaPresenze(righe.scrittura().righe(), azienda, parametri,
                                           dipendente, busta, causali, i, causa.data(),
                                           qualificatori, flagClassi, classi) != 0)
                    esito = 1;
                continue;
            }
            // Each part of a leave of the new rules is walked over the attendance on its own
            // dates, with its code's qualifier.
            std::vector<char> voci(causali, causali + cb::tracciato.lunghezza);
            for (const ParteCongedo& parte : parti) {
                uint32_t conCodice[2] = {};
                if (parte.bitQualificatore >= 0) bit(conCodice, parte.bitQualificatore);
                if (parte.dal > 0 && parte.al > 0) {
                    pds::setData(voci.data(), cb::CB_DATA_INIZIO, parte.dal, i);
                    pds::setData(voci.data(), cb::CB_DATA_FINE, parte.al, i);
                }
                if (fnEventiVoceDaPresenze(righe.scrittura().righe(), azienda, parametri,
                                           dipendente, busta, voci.data(), i, causa.data(),
                                           conCodice, flagClassi, classi) != 0)
                    esito = 1;
            }
            continue;
        }
        // There is no fallback on the month here: without attendance to walk, an item lacking
        // either date is passed over.
        if (quantita.zero() || dal <= 0 || al <= 0) continue;
        const char unita = pds::lettera(causa, ca::CA_UNITA);
        // Days are turned into hours with the payslip's daily hours, so 3 days at 8 hours give 24.
        // Any other unit is taken as hours already.
        const Dec oreVoce = unita == 'G' ? quantita * oreGiornaliere : quantita;

        PeriodoEventoSettimanale p;
        p.dataInizio = pds::data(causali, cb::CB_DATA_INIZIO, i);
        p.dataFine = pds::data(causali, cb::CB_DATA_FINE, i);
        p.causali = causali;
        p.rigaCausale = i;
        if (classe == "DOSAN" || classe == "DOSAH") {
            // Blood donation: the day's lost pay less what the item pays.
            p.tipiBassi = classe == "DOSAN" ? TIPO_DONAZIONE_SANGUE : TIPO_DONAZIONE_SANGUE_ORE;
            // The item's amount keeps its sign here, unlike in the leave branch. An hourly worker
            // paid 10.00 for 8 hours a day, with an item of 50.00, gets 30.00.
            p.importo = (orario ? pagaOraria * oreGiornaliere : pagaGiornaliera) - importoVoce;
            p.ore = oreVoce;
        } else if (classe == "MCAREN" || classe == "CARRIM") {
            // Waiting days of a relapse that counts as a week of sickness.
            if (fnPeriodoCarenzaRicaduta(azienda, dipendente, parametri, busta, causali, i,
                                         causa.data(), &p) == 0)
                continue;
        } else if (fnIsVoceFamigliaPermessi(classe) == 1) {
            uint32_t tipi[2] = {}, qualificatori[2] = {};
            fnClasseEventoCausale(causa.data(), tipi, qualificatori);
            if (tipi[0] == 0 && tipi[1] == 0) continue;
            char d1[4], d2[4], ore[LD] = {};
            core::salvaInt32(d1, dal);
            core::salvaInt32(d2, al);
            int giorni = 0;
            sbContaGiorniCalendario(azienda, parametri, dipendente, busta, &giorni, nullptr, d1, d2,
                                    ore, flagClassi, classi);
            // A period without a working day has no day to write.
            if (giorni <= 0) continue;
            // From here on, amounts and hours are averages over the counted days; the test above
            // also keeps these divisions from having a zero divisor.
            const Dec d = Dec::daIntero(giorni);
            const Dec oreCalendario = Dec::carica(ore, LD);
            const Dec importoPositivo = importoVoce.segno() < 0 ? -importoVoce : importoVoce;
            if (aOreDaCalendario(classe, causa.data())) {
                // The lost pay is that of the calendar hours the item does not cover: with 40
                // calendar hours over 5 days, 16 hours of leave and 10.00 an hour, (40 - 16) x 10
                // / 5 gives 48.00 a day.
                p.importo = Dec::dividi((oreCalendario - oreVoce) * pagaOraria, d);
                p.esposizione = 'H';
            } else {
                const Dec pagaPeriodo =
                    unita == 'H' ? pagaOraria * oreCalendario : pagaGiornaliera * d;
                // The sign was dropped beforehand because subtracting a negative item would raise
                // the lost pay. Five days at 80.00 less an item of 150.00 leave 250.00, that is
                // 50.00 a day.
                p.importo = Dec::dividi(pagaPeriodo - importoPositivo, d);
                // For an hourly worker no loss is written when the item's days equal the counted
                // days, such as 5 against 5, nor for category-4 items.
                if (orario && ((unita == 'G' && quantita == d) ||
                               pds::lettera(causa, ca::CA_CATEGORIA) == '4'))
                    p.importo = Dec();
                p.esposizione = unita == 'G' || unita == 'H' ? unita : ' ';
            }
            if (classe == "CON151" || classe == "CDVVGG") p.importo = Dec();
            p.ore = Dec::dividi(oreVoce, d);
            p.tipiBassi = tipi[0];
            p.tipiAlti = tipi[1];
            // The paternity and parental leave of the rules in force from August 2022 take the
            // qualifier of their declaration code, the parental leave split at the child's
            // birthday when it has two codes.
            std::vector<ParteCongedo> parti;
            const int congedo =
                fnPartiCongedoNuoveRegole(parametri, busta, i, codice, dal, al, parti);
            if (congedo < 0) continue;
            if (congedo > 0) {
                for (const ParteCongedo& parte : parti) {
                    // Each part starts from the finished period, so the parts share the daily
                    // amount and hours averaged over the whole leave; only the dates and
                    // qualifiers differ. Here the code's bit is added to the qualifiers of the
                    // item's class, whereas the attendance route starts from none.
                    PeriodoEventoSettimanale q = p;
                    q.dataInizio = parte.dal;
                    q.dataFine = parte.al;
                    uint32_t conCodice[2] = {qualificatori[0], qualificatori[1]};
                    if (parte.bitQualificatore >= 0) bit(conCodice, parte.bitQualificatore);
                    q.qualificatoriBassi = conCodice[0];
                    q.qualificatoriAlti = conCodice[1];
                    fnCostruisciEventiSettimanali(righe.scrittura().righe(), azienda, parametri,
                                                  dipendente, busta, q, flagClassi, classi);
                }
                // The parts already cover the leave; going on to the common call below would write
                // the whole period a second time.
                continue;
            }
            fnQualificatoreCodiceVoce(classe, dal, qualificatori);
            p.qualificatoriBassi = qualificatori[0];
            p.qualificatoriAlti = qualificatori[1];
        } else {
            continue;
        }
        fnCostruisciEventiSettimanali(righe.scrittura().righe(), azienda, parametri, dipendente,
                                      busta, p, flagClassi, classi);
    }
    return esito;
}

}  // namespace kal::filing
