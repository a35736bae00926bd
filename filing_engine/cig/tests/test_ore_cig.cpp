// The CIG hours of a worker: the value of the hours at the hourly pay of the payslip.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/calendar/calendario_cig_settimane.hpp"
#include "filing_engine/cig/ore_cig.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
namespace ab = pds::abuste;

// Writes a decimal straight into the record as seven bytes at a raw byte offset. The string must
// already reach offset + 7, and the text must be a valid decimal, since the parsed result is
// dereferenced without a check.
void poni(std::string& r, int offset, const char* valore) {
    Dec::daTesto(valore)->salva(r.data() + offset, 7);
}

// Same job through a field descriptor, which supplies the position. `ripetizione` counts from zero
// and picks one occurrence of a repeated field. The text must parse here too.
void poni(std::string& r, const pds::Campo& campo, const char* valore, int ripetizione = 0) {
    pds::setDec(r.data(), campo, *Dec::daTesto(valore), ripetizione);
}

// Theoretical pay 2,000.00 over 13 monthly pays (base 2,166.66667), 173 hours a month, 40 a week;
// 10 hours of April 2023 (30 days) valued, added to 1.00 already in the amount.
TEST(ImportoOrarioEvento, FormulaSecondoMeseOrarioEPartTime) {
    // One row per way of reaching the hourly value. Hours, pay code, part-time data and method
    // vary, while the pay of 2,000 and the 13 monthly pays stay fixed, so a differing result comes
    // from the choice of formula.
    struct Caso {
        const char* descrizione;
        // Day of April 2023, or 0 to leave the hire date out of the payslip.
        int giornoAssunzione;
        char codiceOrario;
        bool partTime;
        char tipoPartTime;
        const char *percentuale, *percentuale2;
        int valore172;
        // Includes the 1.00 already in the amount. For code 'G', 2,166.66667 / 173 = 12.52408,
        // times 10 hours = 125.24, plus 1.00 = 126.24. Without percentages the base is added once
        // and not multiplied by the hours: 2,166.67 + 1.00 = 2,167.67.
        const char* atteso;
        // Defaults shared by the rows that stop at `atteso`. With 173 and 40 the codes 'G' and 'M'
        // give the same 126.24, so the last two rows override these three to tell them apart:
        // 2,166.66667 / 165 x 7.5 = 98.48, plus 1.00 = 99.48 for 'G', against one cent more for
        // 'M'.
        const char *oreMese = "173", *oreSettimana = "40", *oreEvento = "10";
    };
    const Caso casi[] = {
        // Hired on the 10th: 21 days of 30, hourly pay over the hours of the month whatever the
        // working-time code.
        {"assunto il 10", 10, 'M', false, ' ', "0", "0", 0, "126.24"},
        {"codice G", 0, 'G', false, ' ', "0", "0", 0, "126.24"},
        {"valore a 172", 0, ' ', false, ' ', "50", "0", 3, "126.24"},
        {"part-time R", 0, ' ', true, 'R', "50", "0", 0, "126.24"},
        // Code 'M': over the weekly hours brought to the month.
        {"codice M", 0, 'M', false, ' ', "0", "0", 0, "126.24"},
        // Otherwise the part-time percentage, the one at 85 first; none: the whole base.
        {"percentuale 55", 0, ' ', true, ' ', "50", "0", 0, "131.00"},
        {"percentuale 85", 0, ' ', true, ' ', "80", "50", 0, "131.00"},
        {"senza percentuali", 0, ' ', false, ' ', "0", "0", 0, "2167.67"},
        // Where the two orders of the operations part: 165 hours a month, 38 a week, 7.5 hours.
        {"codice G, altri orari", 0, 'G', false, ' ', "0", "0", 0, "99.48", "165", "38", "7.5"},
        {"codice M, altri orari", 0, 'M', false, ' ', "0", "0", 0, "99.49", "165", "38", "7.5"},
    };
    testing::RadiceTemporanea radice{false};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        testing::CostruttoreRecord b("buste");
        b.data("BU_PERIODO_INIZIO", 2023, 4, 1).data("BU_PERIODO_FINE", 2023, 4, 30);
        if (c.giornoAssunzione) b.data("BU_DATA_ASSUNZIONE", 2023, 4, c.giornoAssunzione);
        if (c.partTime) b.testo("BU_PART_TIME", "P");
        std::string busta = b.dati();
        // Written into the finished copy of the payslip, after the builder is done. The row with 3
        // has a blank code and a percentage of 50, yet expects the result by hours, 126.24, so
        // this value takes precedence over the percentage.
        pds::setIntero(busta.data(), pds::buste::BU_METODO_ORARIO, c.valore172);
        std::string dipendente(2048, ' ');
        *pds::posto(dipendente.data(), pds::dip::DIP_TIPO_PART_TIME) = c.tipoPartTime;
        std::string nc(2048, '\0');
        *pds::posto(nc.data(), ab::AB_NC_CODICE_ORARIO) = c.codiceOrario;
        poni(nc, ab::AB_NC_RETRIBUZIONE_TEORICA, "2000");
        poni(nc, ab::AB_NC_MENSILITA, "13");
        poni(nc, ab::AB_NC_ORE, c.oreMese);
        poni(nc, ab::AB_NC_ORE_SETTIMANALI, c.oreSettimana);
        poni(nc, ab::AB_NC_PERCENTUALE_PART_TIME, c.percentuale);
        poni(nc, ab::AB_NC_SECONDA_PERCENTUALE, c.percentuale2);
        std::string ore(7, '\0'), importo(7, '\0');
        poni(ore, 0, c.oreEvento);
        // Starts from 1.00 and not from zero, so that a routine that overwrote the amount would
        // fail in each row.
        poni(importo, 0, "1.00");
        // The first two arguments are null in each row, so the expected amounts depend on nothing
        // but the employee, the payslip, its detail record, the hours and the starting amount.
        sbCalcolaImportoOrarioEvento(nullptr, nullptr, dipendente.data(), busta.data(), nc.data(),
                                     ore.data(), importo.data());
        EXPECT_EQ(Dec::carica(importo.data(), 7).testo(2), c.atteso);
    }
}

// Weeks run from Sunday to Saturday, and week 1 is the one that holds 1 January. Week 15 of 2023
// starts 14 x 7 = 98 days after 1 January, which is 9 April.
TEST(DateSettimana, LaPrimaSettimanaParteDallaDomenicaPrimaDelCapodanno) {
    struct Caso {
        int settimana, anno;
        // Year, month and day of the first day. The year is kept apart from `anno` because week 1
        // of 2024 begins on 31 December 2023.
        int inizio[3];
    };
    // 1 January 2023 is a Sunday, 1 January 2024 a Monday.
    const Caso casi[] = {
        {1, 2023, {2023, 1, 1}}, {15, 2023, {2023, 4, 9}}, {1, 2024, {2023, 12, 31}}};
    for (const Caso& c : casi) {
        char inizio[4], fine[4];
        // Both results come back as day numbers in four-byte integers, not as text. The end is the
        // last day included, hence start + 6 below.
        sbDateSettimana(c.settimana, c.anno, inizio, fine);
        const int32_t atteso = core::numeroGiorno(c.inizio[0], c.inizio[1], c.inizio[2]);
        EXPECT_EQ(core::caricaInt32(inizio), atteso) << c.settimana << "/" << c.anno;
        EXPECT_EQ(core::caricaInt32(fine), atteso + 6);
    }
}

// Employee 7 of position 1 has an authorised event of April 2023 with hours on the 10th and 11th
// only; week 15 of 2023 runs from Sunday 9 to Saturday 15 April.
class ClasseSettimanaCig : public ::testing::Test {
  protected:
    static constexpr int DIPENDENTE = 7;
    // Event codes shared by the `eventi` records written in the constructor and the attendance
    // days of the tests. Both sides must use the same constants, or a day would refer to an event
    // that is not in the archive.
    static constexpr int MALATTIA = 5, LAVORO = 6, CIG = 7, FESTA = 8;
    // Links the holiday event to the `causa` record of category 4. The same number goes into
    // EV_CAUSALE and CA_CODICE.
    static constexpr int CAUSALE_FESTA = 20;

    // Builds folders, then archives, then records, since each step needs the one before. No
    // attendance is written here: each test adds its own days, so an empty `pres` is the starting
    // state.
    ClasseSettimanaCig() {
        for (const char* c : {"/usr/pag/0001", "/usr/pag/base"})
            radice.cartellaDati(c);
        for (const char* a : {"evcig", "evcigdip", "pres"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("eventi", "/usr/pag/base/eventi");
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        fnCambiaCartellaAzienda(1, "pag");
        std::string evento = testing::CostruttoreRecord("evcig")
                                 .intero("EC_ANNO", 2023)
                                 .intero("EC_MESE", 4)
                                 .intero("EC_POSIZIONE", 1)
                                 .intero("EC_EVENTO", 1)
                                 .intero("EC_TIPO", 15)
                                 .data("EC_PERIODO_INIZIO", 2023, 4, 3)
                                 .data("EC_PERIODO_FINE", 2023, 4, 28)
                                 .testo("EC_ORE_PER_GIORNO", "S")
                                 .dati();
        // The hours of the day are a repeated field counted from zero, so the 10th goes to
        // occurrence 9 and the 11th to 10. The event period runs from the 3rd to the 28th, so a
        // day such as the 12th is inside the period but has no hours.
        for (int giorno : {10, 11})
            poni(evento, pds::evcig::EC_ORE_GIORNO, "8", giorno - 1);
        // Kept for the tests that pass the event record directly. The copy must follow the loop
        // above, otherwise it would lack the hours of the 10th and 11th.
        eventoCig = evento;
        kal::testing::aggiungiRecord("/usr/pag/0001/evcig", evento);
        kal::testing::aggiungiRecord("/usr/pag/0001/evcigdip",
                                     testing::CostruttoreRecord("evcigdip")
                                         .intero("ED_ANNO", 2023)
                                         .intero("ED_MESE", 4)
                                         .intero("ED_POSIZIONE", 1)
                                         .intero("ED_EVENTO", 1)
                                         .intero("ED_DIPENDENTE", DIPENDENTE)
                                         .dati());
        struct Evento {
            int codice;
            const char *marca, *genere;
            int causale;
        };
        for (const Evento& e :
             {Evento{MALATTIA, "MAL", " ", 0}, Evento{LAVORO, "LAV", " ", 0},
              Evento{CIG, "CIG", "A", 0}, Evento{FESTA, "FES", "A", CAUSALE_FESTA}})
            kal::testing::aggiungiRecord("/usr/pag/base/eventi",
                                         testing::CostruttoreRecord("eventi")
                                             .testo("EV_TIPO", "A")
                                             .intero("EV_CODICE", e.codice)
                                             .testo("EV_MARCA", e.marca)
                                             .testo("EV_GENERE", e.genere)
                                             .intero("EV_CAUSALE", e.causale)
                                             .dati());
        std::string causa = testing::CostruttoreRecord("causa").dati();
        pds::setTesto(causa.data(), pds::causa::CA_TIPO, " ");
        pds::setIntero(causa.data(), pds::causa::CA_CODICE, CAUSALE_FESTA);
        pds::setTesto(causa.data(), pds::causa::CA_CATEGORIA, "4");
        kal::testing::aggiungiRecord("/usr/pag/base/causa", causa);
        // Employee, position, year and month match the event and its employee record above. A test
        // that needs an employee without events changes BU_DIPENDENTE in this copy.
        busta = testing::CostruttoreRecord("buste")
                    .intero("BU_ANNO", 2023)
                    .intero("BU_MESE", 4)
                    .intero("BU_DIPENDENTE", DIPENDENTE)
                    .intero("BU_POSIZIONE_INPS", 1)
                    .dati();
    }

    // An attendance day of April 2023; the slots' events, marks and hours in order.
    struct Slot {
        int evento;
        const char* marca;
        const char* ore;
    };
    // Appends one day to the attendance archive without replacing an earlier record of the same
    // day. `evento` fills PR_EVENTO for a day without slots; callers that pass slots leave it at
    // 0, because the slots write the same field.
    static void giorno(int g, const char* ore, int evento = 0, int dipendente = DIPENDENTE,
                       char festivo = 'N', std::initializer_list<Slot> slot = {}) {
        testing::CostruttoreRecord r("pres");
        r.testo("PR_TIPO", "A")
            .intero("PR_ANNO", 2023)
            .intero("PR_MESE", 4)
            .intero("PR_GIORNO", g)
            .intero("PR_DIPENDENTE", dipendente)
            .decimale("PR_ORE", ore)
            .intero("PR_EVENTO", evento)
            .testo("PR_FESTIVO", std::string(1, festivo));
        // Position of the slot in the three repeated fields. Event, mark and hours of a slot must
        // share the same index to be read together.
        int i = 0;
        for (const Slot& s : slot) {
            r.intero("PR_EVENTO", s.evento, i)
                .testo("PR_MARCA_EVENTO", s.marca, i)
                .decimale("PR_ORE_EVENTO", s.ore, i);
            ++i;
        }
        kal::testing::aggiungiRecord("/usr/pag/0001/pres", r.dati());
    }

    // Returns the class of a week for the employee in `busta`. The result starts as '?', a value
    // the expected classes never use, so getting '?' back means that the routine left the class as
    // it was.
    char classe(int settimana = 15) {
        char c = '?';
        const std::string settimanaRecord(128, ' ');
        char riferimento[4];
        // 12 April, the Wednesday of week 15, so the reference day falls inside the default week.
        core::salvaInt32(riferimento, core::numeroGiorno(2023, 4, 12));
        sbClasseSettimanaCig(1, &c, settimanaRecord.data(), busta.data(), settimana, 0,
                             riferimento);
        return c;
    }

    // Members are built before the constructor body runs, so the temporary root already exists
    // when the archives are created. Being declared first, it is also destroyed last.
    testing::RadiceTemporanea radice{false};
    testing::PromptScriptato prompt;
    std::string busta, eventoCig;
};

TEST_F(ClasseSettimanaCig, IlCalendarioSegnaIGiorniConOre) {
    // One character per day and no terminator, so the length 31 must be given when it is turned
    // into a string. The 10th and 11th are positions 9 and 10: 9 blanks, "XX", 20 blanks.
    char calendario[31];
    EXPECT_EQ(fnCalendarioEventiCigDipendente(1, 2023, 4, 1, DIPENDENTE, calendario), 1);
    EXPECT_EQ(std::string(calendario, 31), std::string(9, ' ') + "XX" + std::string(20, ' '));
    EXPECT_EQ(fnCalendarioEventiCigDipendente(1, 2023, 4, 1, DIPENDENTE + 1, calendario), 0);
    // A null calendar gives 0 even for the employee and month that give 1 above.
    EXPECT_EQ(fnCalendarioEventiCigDipendente(1, 2023, 4, 1, DIPENDENTE, nullptr), 0);
    EXPECT_EQ(fnCalendarioEventiCigDipendente(1, 2023, 5, 1, DIPENDENTE, calendario), 0);
}

// Expected classes: '1' when the days worked are all days with event hours, 'X' when none is, '2'
// for a mix. The 12th counts as outside although it lies in the event period, because what matters
// is the hours of the day. The 17th belongs to week 16, so week 15 stays untouched.
TEST_F(ClasseSettimanaCig, SoloCigSoloAltreOEntrambe) {
    struct Caso {
        const char* descrizione;
        std::vector<int> giorni;
        char attesa;
    };
    const Caso casi[] = {
        {"nessuna presenza", {}, '?'},
        {"solo giorni fuori evento", {12}, 'X'},
        {"solo giorni di CIG", {10, 11}, '1'},
        {"entrambi", {10, 12}, '2'},
        {"giorni di un'altra settimana", {17}, '?'},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        // Recreates the archive empty for each row. Without this the 12th of the second row would
        // still be there in the third, which would then give '2' and not '1'.
        kal::testing::creaArchivio("pres", "/usr/pag/0001/pres");
        for (int g : c.giorni)
            giorno(g, "8");
        EXPECT_EQ(classe(), c.attesa);
    }
}

TEST_F(ClasseSettimanaCig, LaMalattiaLasciaLaClasse) {
    giorno(10, "8");
    // The 10th alone would give '1'. A sickness day in the same week, even with zero hours, is
    // enough to leave the class unset.
    giorno(12, "0", MALATTIA);
    EXPECT_EQ(classe(), '?');
}

TEST_F(ClasseSettimanaCig, SenzaEventiDelDipendenteLaClasseResta) {
    // Eight hours of work on the 12th would give 'X' to employee 7. This employee has no record in
    // `evcigdip`, so the attendance is not classed at all.
    giorno(12, "8", LAVORO, DIPENDENTE + 1);
    pds::setIntero(busta.data(), pds::buste::BU_DIPENDENTE, DIPENDENTE + 1);
    EXPECT_EQ(classe(), '?');
}

// The 10th: 4 hours and a CIG slot of 2; the 11th a holiday with a holiday slot of a class-4 item
// (8 hours) and a CIG slot of 1; the 12th has no hours in the event.
class OreEventoCig : public ClasseSettimanaCig {
  protected:
    // The base constructor has already created the archives, so the three days can be appended
    // here. Tests derived from this class therefore start with attendance, unlike those of the
    // base.
    OreEventoCig() {
        giorno(10, "4", 0, DIPENDENTE, 'N', {{CIG, "   ", "2"}});
        giorno(11, "0", 0, DIPENDENTE, 'S', {{FESTA, "FES", "8"}, {CIG, "   ", "1"}});
        giorno(12, "8");
    }
    static std::string ore(const char* o) { return Dec::carica(o, 7).testo(2); }
};

// The routine adds the hours of one day to the total passed in and returns 1, or returns 0 and
// leaves the total alone. From 1.00, the 10th gives 1 + 4 + 2 = 7.00; the 11th gives 1 + 1 = 2.00,
// as the 8 holiday hours are left out.
TEST_F(OreEventoCig, OreDelGiorno) {
    struct Caso {
        const char* descrizione;
        int giorno, dipendente, tipo;
        int esito;
        const char* ore;
    };
    const Caso casi[] = {
        {"giorno lavorativo", 10, DIPENDENTE, 15, 1, "7.00"},
        {"festivo: lo slot di festa di classe 4 non conta", 11, DIPENDENTE, 15, 1, "2.00"},
        {"giorno senza ore nell'evento", 12, DIPENDENTE, 15, 0, "1.00"},
        {"prima dell'evento", 2, DIPENDENTE, 15, 0, "1.00"},
        {"tipo non orario", 10, DIPENDENTE, 14, 0, "1.00"},
        {"dipendente non nell'evento", 10, DIPENDENTE + 1, 15, 0, "1.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        // A fresh copy per row, because the type is changed in it and the fixture's event must
        // stay of type 15.
        std::string e = eventoCig;
        pds::setIntero(e.data(), pds::evcig::EC_TIPO, c.tipo);
        std::string o(7, '\0');
        poni(o, 0, "1");
        EXPECT_EQ(fnOreGiornoEventoCig(1, c.dipendente, e.data(),
                                       core::numeroGiorno(2023, 4, c.giorno), o.data()),
                  c.esito);
        EXPECT_EQ(ore(o.data()), c.ore);
    }
    // With a null event the result is 0, and the null total is not needed.
    EXPECT_EQ(
        fnOreGiornoEventoCig(1, DIPENDENTE, nullptr, core::numeroGiorno(2023, 4, 10), nullptr), 0);
}

// Sums the days that fall both in the payslip period and in the event. Over the whole month just
// the 10th counts, 4 + 2 = 6.00. The CIG hour of the 11th is dropped here, although the routine
// for a single day does count it.
TEST_F(OreEventoCig, OreNelPeriodoDellaBustaSenzaFestivi) {
    std::string par(512, ' ');
    pds::setIntero(par.data(), pds::parametri::PAR_AZIENDA, 1);
    struct Caso {
        int inizio, fine;
        const char* ore;
    };
    // The holiday 11th never counts; the 12th has no hours in the event.
    for (const Caso& c : {Caso{1, 30, "6.00"}, Caso{11, 30, "0.00"}, Caso{1, 9, "0.00"}}) {
        testing::CostruttoreRecord b("buste");
        b.intero("BU_DIPENDENTE", DIPENDENTE)
            .data("BU_PERIODO_INIZIO", 2023, 4, c.inizio)
            .data("BU_PERIODO_FINE", 2023, 4, c.fine);
        // Filled with junk bytes to prove that the total is set and not added to, even when the
        // answer is 0.00.
        std::string o(7, '\x7f');
        sbOreEventoCigPresenze(par.data(), b.dati().data(), eventoCig.data(), o.data());
        EXPECT_EQ(ore(o.data()), c.ore) << c.inizio << "-" << c.fine;
    }
}

// Payslips 'A' (1 to 15 April) and 'B' (16 to 30 April) of the event's month, each with 1,000.00
// of theoretical pay and 80 hours of the month; the later one's 12 monthly pays.
TEST_F(OreEventoCig, ImportoDalleBusteDelMese) {
    for (const char* a : {"buste", "abuste"})
        kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    std::string par(512, ' ');
    pds::setIntero(par.data(), pds::parametri::PAR_AZIENDA, 1);
    std::string ditta = testing::CostruttoreRecord("ditte").intero("DT_DITTA", 1).dati();
    std::string dip = testing::CostruttoreRecord("dip").intero("DIP_NUMERO", DIPENDENTE).dati();
    std::string importo(7, '\x7f');
    // No payslip is stored yet. The amount must still be written as 0.00 over the junk bytes.
    sbImportoEventoCigBuste(par.data(), ditta.data(), dip.data(), nullptr, eventoCig.data(),
                            importo.data());
    EXPECT_EQ(ore(importo.data()), "0.00");

    struct Busta {
        char genere;
        int inizio, fine;
        // Differs between the two payslips to show which one is used. With the 13 of the first,
        // the result would be 2,000 x 13 / 12 / 160 x 6 = 81.25 and not 75.00.
        const char* mensilita;
    };
    for (const Busta& x : {Busta{'A', 1, 15, "13"}, Busta{'B', 16, 30, "12"}}) {
        std::string b = testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", 2023)
                            .intero("BU_DIPENDENTE", DIPENDENTE)
                            .intero("BU_MESE", 4)
                            .testo("BU_GENERE", std::string(1, x.genere))
                            .data("BU_PERIODO_INIZIO", 2023, 4, x.inizio)
                            .data("BU_PERIODO_FINE", 2023, 4, x.fine)
                            .dati();
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", b);
        // Each payslip gets two detail records with the same key, of types 'D' and 'E'. Pay,
        // monthly pays and hours go into 'E' alone.
        for (const char tipo : {'D', 'E'}) {
            std::string d(2048, '\0');
            pds::setTesto(d.data(), ab::AB_TIPO, std::string(1, tipo));
            namespace bu = pds::buste;
            // Copies the key of the payslip into its detail record byte by byte, so that the two
            // can be matched. The length comes from the destination field, so each pair must have
            // the same size and storage format.
            for (const auto& [a, s] :
                 {std::pair{&ab::AB_ANNO, &bu::BU_ANNO},
                  std::pair{&ab::AB_DIPENDENTE, &bu::BU_DIPENDENTE},
                  std::pair{&ab::AB_MESE, &bu::BU_MESE}, std::pair{&ab::AB_GENERE, &bu::BU_GENERE},
                  std::pair{&ab::AB_NUMERO, &bu::BU_NUMERO}})
                std::memcpy(pds::posto(d.data(), *a), pds::posto(b.data(), *s), a->lunghezza);
            if (tipo == 'E') {
                pds::setTesto(d.data(), ab::AB_NC_CODICE_ORARIO, "G");
                poni(d, ab::AB_NC_RETRIBUZIONE_TEORICA, "1000");
                poni(d, ab::AB_NC_MENSILITA, x.mensilita);
                // 80 hours in each payslip make the 160 by which the summed pay of 2,000.00 is
                // divided.
                poni(d, ab::AB_NC_ORE, "80");
            }
            kal::testing::aggiungiRecord("/usr/pag/0001/abuste", d);
        }
    }
    // 2,000.00 x 12 / 12 over 160 hours, for the 6 hours of the 10th.
    sbImportoEventoCigBuste(par.data(), ditta.data(), dip.data(), nullptr, eventoCig.data(),
                            importo.data());
    // 2,000.00 / 160 = 12.50 an hour, times 6. Counting the CIG hour of the holiday as well would
    // give 87.50.
    EXPECT_EQ(ore(importo.data()), "75.00");
}

}  // namespace
}  // namespace kal::filing
