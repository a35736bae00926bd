// Classification of an agricultural worker's payslip items into the sums of the ordinary element,
// the waiting days and the event groups.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "filing_engine/declarants/classificazione_dmag.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"

namespace kal::filing {
namespace {

using core::Dec;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
using prova_anagrafica::FixturePaghe;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;
using testing::creaArchivio;

// Links the employee to the qualification table: dipendente() stores this code in the employee and
// qualifica() files the table record under it. If the two differed, the classifiers would find no
// qualification and sum nothing.
constexpr int QUALIFICA = 3;

// One pay item of the payslip with the definition it is read against.
struct Voce {
    // The tests fill this struct by position, so the order of the fields matters. This text is
    // written to CA_CLASSE of the definition, while the later field classe goes to CA_GRUPPO.
    const char* personalizzazione;
    char unita;
    Dec quantita;
    Dec importo = Dec();
    char esclusione = ' ';  // '0' keeps the item out of the counts
    char classe = ' ';      // class of the items without personalisation
};

// Takes hundredths, so that amounts stay exact decimals without a floating-point step: d(12050) is
// 120.50 and d(450) is 4.50.
Dec d(long long centesimi) {
    return Dec::dividi(Dec::daIntero(centesimi), Dec::daIntero(100));
}

// Employee variants: the pay cadence at 170, the hours base at 305, the unit bytes.
struct Dipendente {
    // '1' makes the worker hourly-paid in these tests; the default '2' is the daily-paid one. With
    // 8 hours a day on the payslip, 16 leave hours of the hourly-paid worker become 2 days.
    char cadenza = '2';
    Dec baseOraria = Dec();
    char orarioSettimanale = ' ';
    char unitaClassi = ' ';
    char unitaClasse3 = ' ';
    int giorniCarenza = 0;
};

// Prepares the tables and builds the records that the classifiers read. A test usually stores a
// qualification, builds an employee with dipendente() and a payslip with busta(), then passes the
// records to the classifier. The payslip, its items and their definitions are also filed in the
// archives, and they pile up during a test, which is why busta() numbers everything anew on each
// call.
class ClassificazioneDmag : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        for (const char* a : {"causa", "tabqu"})
            creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"buste", "cbuste"})
            creaArchivio(a, a);
    }

    // Decides whether the classifiers sum anything: a test that does not call this has no
    // qualification record and gets zero sums. The value '2' is the hourly qualification, a blank
    // is not.
    void qualifica(char byte71) {
        std::string q =
            CostruttoreRecord("tabqu").testo("TQ_TIPO", "2").intero("TQ_CODICE", QUALIFICA).dati();
        pds::setTesto(q.data(), pds::tabqu::TQ_71, std::string(1, byte71));
        aggiungiRecord("/usr/pag/base/tabqu", q);
    }

    // Builds the employee record in memory only; it is handed to the classifier by pointer and not
    // added to an archive. The caller must keep the returned string alive during the call.
    static std::string dipendente(const Dipendente& v) {
        std::string r = CostruttoreRecord("dip")
                            .testo("DIP_TIPO", "A")
                            .intero("DIP_NUMERO", 5)
                            .intero("DIP_QUALIFICA", QUALIFICA)
                            .dati();
        pds::setTesto(r.data(), dip::DIP_CLASSE_ORARIO, std::string(1, v.cadenza));
        pds::setDec(r.data(), dip::DIP_ORE_MENSILI_PROPRIE, v.baseOraria);
        pds::setTesto(r.data(), dip::DIP_FLAG_PART_TIME, std::string(1, v.orarioSettimanale));
        pds::setTesto(r.data(), dip::DIP_PERMESSI_IN_ORE, std::string(1, v.unitaClassi));
        pds::setTesto(r.data(), dip::DIP_UNITA_EX_FESTIVITA, std::string(1, v.unitaClasse3));
        // The waiting days of the test go into this field in spite of its name. With 1 here, a
        // sickness waiting quantity of 16 for an hourly-paid worker stays 16 instead of becoming 2
        // days.
        pds::setIntero(r.data(), dip::DIP_TABELLA_CASSA_EDILE, v.giorniCarenza);
        return r;
    }

    // A payslip of kind `genere` with 8 hours a day and the items, each with a definition of its
    // own code (item n is code 100 + n + 20 * payslip).
    std::string busta(char genere, const std::vector<Voce>& voci) {
        // The number serves both as the payslip's number and as the base of its item codes, so
        // payslips built in one test collide neither in the archives nor in their definitions.
        const int numero = progressivo_++;
        // The base class's function is named in full because this method hides it. Employee 5 and
        // month 3 match the number in dipendente() and the month in parametri_.
        std::string b = FixturePaghe::busta(2024, 5, 3, genere, numero).dati();
        // This is the divisor in the expected values of the tests: 16 hours give 2 days, 12 give
        // 1.5 and 4 give 0.5.
        pds::setDec(b.data(), bu::BU_ORE_GIORNALIERE, Dec::daIntero(8));
        aggiungiRecord("/usr/pag/0001/buste", b);
        std::string c(cb::tracciato.lunghezza, '\0');
        // From here on the key of the item record repeats the payslip's year, employee, month,
        // kind and number, so the items belong to this payslip and no other.
        pds::setTesto(c.data(), cb::CB_TIPO, "C");
        pds::setIntero(c.data(), cb::CB_ANNO, pds::intero(b.data(), bu::BU_ANNO));
        pds::setIntero(c.data(), cb::CB_DIPENDENTE, pds::intero(b.data(), bu::BU_DIPENDENTE));
        pds::setIntero(c.data(), cb::CB_MESE, pds::intero(b.data(), bu::BU_MESE));
        pds::setTesto(c.data(), cb::CB_GENERE, pds::testo(b.data(), bu::BU_GENERE));
        pds::setIntero(c.data(), cb::CB_NUMERO, pds::intero(b.data(), bu::BU_NUMERO));
        for (std::size_t n = 0; n < voci.size(); ++n) {
            // The second item of payslip 3 gets 100 + 1 + 60 = 161. Codes stay unique only up to
            // 20 items per payslip: a 21st item of payslip 0 would get 120, the code of the first
            // item of payslip 1.
            const int codice = 100 + static_cast<int>(n) + 20 * numero;
            const int i = static_cast<int>(n);
            pds::setIntero(c.data(), cb::CB_CODICE, codice, i);
            pds::setDec(c.data(), cb::CB_QUANTITA, voci[n].quantita, i);
            pds::setDec(c.data(), cb::CB_IMPORTO, voci[n].importo, i);
            const std::string def =
                CostruttoreRecord("causa")
                    .testo("CA_TIPO", " ")
                    .intero("CA_CODICE", codice)
                    .testo("CA_CLASSE", voci[n].personalizzazione)
                    .testo("CA_UNITA", std::string(1, voci[n].unita))
                    .testo("CA_ASSOGGETTAMENTO", std::string(1, voci[n].esclusione))
                    .testo("CA_GRUPPO", std::string(1, voci[n].classe))
                    .dati();
            aggiungiRecord("/usr/pag/base/causa", def);
        }
        // Added once, after the loop, because all the items of a payslip share this single record,
        // each at its own index.
        aggiungiRecord("/usr/pag/0001/cbuste", c);
        return b;
    }

    // Starts at 0 for each test, as googletest builds a new fixture object per test.
    // GruppiDegliEventi relies on this when it expects code 100 for its first item.
    int progressivo_ = 0;
    std::string parametri_ = prova_anagrafica::parametri(2024, 3);
};

TEST_F(ClassificazioneDmag, SommeDellElementoOrdinario) {
    qualifica('2');
    Dipendente orario;
    orario.cadenza = '1';
    // The base of 5 only switches the conversion on and is not the divisor: 16 hours give 16 / 8 =
    // 2 days, not 16 / 5 = 3.2.
    Dipendente conBase;
    conBase.baseOraria = Dec::daIntero(5);
    Dipendente unitaOre;
    unitaOre.unitaClassi = 'H';
    unitaOre.unitaClasse3 = 'H';
    struct Caso {
        const char* nome;
        char genere;
        Dipendente dip;
        std::vector<Voce> voci;
        // The first sum collects amounts, the second leave quantities. In the mixed case 12 hours
        // / 8 + 3 days = 4.5, so the item with unit M adds nothing. Among the classes without
        // personalisation, 34 is 16 + 16 + 2: two stay in hours, one is converted and one is left
        // out.
        Dec somma1, somma2;
    } casi[] = {
        {"leave hours of an hourly-paid worker in days",
         'B',
         orario,
         {{"FEINFH", 'H', Dec::daIntero(16)}},
         Dec(),
         Dec::daIntero(2)},
        {"leave hours without hours base stay hours",
         'B',
         {},
         {{"FEINFH", 'H', Dec::daIntero(16)}},
         Dec(),
         Dec::daIntero(16)},
        {"hours base and hourly qualification give days",
         'B',
         conBase,
         {{"FEINH3", 'H', Dec::daIntero(16)}},
         Dec(),
         Dec::daIntero(2)},
        {"agricultural wage supplement on kind A",
         'A',
         {},
         {{"CIGOIA", 'H', Dec::daIntero(8), d(12050)}, {"CIGSIA", 'H', Dec(), d(50)}},
         d(12100),
         Dec()},
        {"agricultural wage supplement not on kind B",
         'B',
         {},
         {{"CIGOIA", 'H', Dec::daIntero(8), d(12050)}},
         Dec(),
         Dec()},
        {"notice amounts",
         'B',
         {},
         {{"PREAV", 'G', Dec(), d(30000)}, {"PREESO", 'G', Dec(), d(1000)}},
         d(31000),
         Dec()},
        {"leave in hours and in days by their unit",
         'B',
         {},
         {{"FERETH", 'H', Dec::daIntero(12)},
          {"GGLMAL", 'G', Dec::daIntero(3)},
          {"HHLINF", 'M', Dec::daIntero(9)}},
         Dec(),
         d(450)},
        {"excluded definition keeps only FEFIG",
         'B',
         {},
         {{"FERETG", 'G', Dec::daIntero(3), Dec(), '0'},
          {"FEINFH", 'H', Dec::daIntero(8), Dec(), '0'},
          {"PREAV", 'G', Dec(), d(500), '0'},
          {"FEFIG", 'H', Dec::daIntero(4), Dec(), '0'}},
         Dec(),
         d(50)},
        {"classes without personalisation",
         'B',
         {},
         {{"", 'H', Dec::daIntero(16), Dec(), ' ', '2'},
          {"", 'H', Dec::daIntero(16), Dec(), ' ', '1'},
          {"", 'H', Dec::daIntero(16), Dec(), ' ', '3'},
          {"", 'H', Dec::daIntero(16), Dec(), ' ', '4'}},
         Dec(),
         Dec::daIntero(34)},
        {"classes 1 and 3 by the employee's units",
         'B',
         unitaOre,
         {{"", 'H', Dec::daIntero(16), Dec(), ' ', '5'},
          {"", 'H', Dec::daIntero(16), Dec(), ' ', '3'}},
         Dec(),
         Dec::daIntero(4)},
    };
    for (const Caso& c : casi) {
        const std::string b = busta(c.genere, c.voci);
        const std::string dip = dipendente(c.dip);
        // Plain local arrays hold no valid number, so both get a packed zero of 7 bytes before the
        // call; carica() must read them back with the same length.
        char s1[7], s2[7];
        Dec().salva(s1, 7);
        Dec().salva(s2, 7);
        std::string mc(2048, '\0');
        int ordinario = 0, cig = 0;
        sbClassificaVociDmag(parametri_.data(), dip.data(), b.data(), s1, s2, &ordinario, &cig,
                             mc.data());
        EXPECT_EQ(Dec::carica(s1, 7), c.somma1) << c.nome << ": " << Dec::carica(s1, 7).testo(5);
        EXPECT_EQ(Dec::carica(s2, 7), c.somma2) << c.nome << ": " << Dec::carica(s2, 7).testo(5);
    }
}

TEST_F(ClassificazioneDmag, OreDiFerieConBaseOraria) {
    // Without the hourly qualification the hours base gives days only with the weekly schedule.
    qualifica(' ');
    Dipendente conBase;
    conBase.baseOraria = Dec::daIntero(5);
    // Copied from conBase so that the two workers differ only in the schedule byte, which alone
    // moves the result from 16 hours to 16 / 8 = 2 days.
    Dipendente settimanale = conBase;
    settimanale.orarioSettimanale = 'S';
    for (const auto& [dip, atteso] :
         {std::pair{conBase, Dec::daIntero(16)}, std::pair{settimanale, Dec::daIntero(2)}}) {
        const std::string b = busta('B', {{"FEINTH", 'H', Dec::daIntero(16)}});
        const std::string r = dipendente(dip);
        char s1[7], s2[7];
        Dec().salva(s1, 7);
        Dec().salva(s2, 7);
        // The three optional outputs are passed as null here; the only item is a leave item, which
        // goes to the second sum.
        sbClassificaVociDmag(parametri_.data(), r.data(), b.data(), s1, s2, nullptr, nullptr,
                             nullptr);
        EXPECT_EQ(Dec::carica(s2, 7), atteso) << Dec::carica(s2, 7).testo(5);
    }
}

TEST_F(ClassificazioneDmag, FlagOrdinarioEImportoFislaf) {
    qualifica(' ');
    const std::string b = busta('B', {{"FISLAF", 'G', Dec(), d(4020)},
                                      {"OTDGOR", 'G', Dec::daIntero(1)},
                                      {"FISLAF", 'G', Dec(), d(1000)}});
    const std::string dip = dipendente({});
    char s1[7], s2[7];
    Dec().salva(s1, 7);
    Dec().salva(s2, 7);
    std::string mc(2048, '\0');
    // Starts at 1 rather than 0 to show that the classifier adds to the field instead of
    // overwriting it: 1.00 + 40.20 + 10.00 = 51.20. The second FISLAF item follows OTDGOR, so
    // setting the ordinary flag must not end the scan.
    pds::setDec(mc.data(), pds::mtele::DMAGD_FISLAF, Dec::daIntero(1));
    int ordinario = 0;
    sbClassificaVociDmag(parametri_.data(), dip.data(), b.data(), s1, s2, &ordinario, nullptr,
                         mc.data());
    EXPECT_EQ(ordinario, 1);
    EXPECT_EQ(pds::dec(mc.data(), pds::mtele::DMAGD_FISLAF), d(5120));
}

// There is no call to qualifica() here: the 3 days of leave are not summed, and OTDGOR does not
// set the flag that it sets in the previous test.
TEST_F(ClassificazioneDmag, SenzaQualificaNienteSommato) {
    const std::string b = busta('B', {{"FERETG", 'G', Dec::daIntero(3)}, {"OTDGOR", 'G', Dec()}});
    const std::string dip = dipendente({});
    char s1[7], s2[7];
    Dec().salva(s1, 7);
    Dec().salva(s2, 7);
    int ordinario = 0;
    sbClassificaVociDmag(parametri_.data(), dip.data(), b.data(), s1, s2, &ordinario, nullptr,
                         nullptr);
    EXPECT_TRUE(Dec::carica(s2, 7).zero());
    EXPECT_EQ(ordinario, 0);
}

// Result of the second classifier with its sums.
struct Esito {
    int risultato;
    Dec importo, giorni;
    GruppoEventiDmag gruppi[NUMERO_GRUPPI_EVENTI_DMAG];
};

class EventiDmag : public ClassificazioneDmag {
  protected:
    Esito classifica(char genere, const std::vector<Voce>& voci, const Dipendente& v = {},
                     char flag = 'N', char partTime = ' ') {
        const std::string b = busta(genere, voci);
        const std::string dip = dipendente(v);
        char w1[7], w2[7];
        Dec().salva(w1, 7);
        Dec().salva(w2, 7);
        Esito e;
        // A letter the classifier does not use, so that a blank found later proves that the
        // classifier reset the group itself.
        for (auto& g : e.gruppi)
            g.tipo = '?';
        const std::string azienda(2048, '\0');
        e.risultato = fnClassificaEventiDmag(parametri_.data(), b.data(), azienda.data(),
                                             dip.data(), flag, w1, w2, partTime, e.gruppi);
        // The two packed sums concern the waiting days only: their amount and their number of
        // days. The other events are reported through the groups.
        e.importo = Dec::carica(w1, 7);
        e.giorni = Dec::carica(w2, 7);
        return e;
    }
};

TEST_F(EventiDmag, GruppiDegliEventi) {
    qualifica(' ');
    // A wage-supplement item keeps the later sickness amount out of its group.
    Esito e = classifica('B', {{"CIGOR", 'H', Dec::daIntero(16), d(20000)},
                               {"INMLRP", 'G', Dec::daIntero(2), d(10000)}});
    EXPECT_EQ(e.gruppi[1].tipo, 'C');
    EXPECT_EQ(e.gruppi[1].causale, 100 + 20 * 0);
    EXPECT_EQ(e.gruppi[1].cella, 3);
    // The 200.00 of the CIGOR item is not kept in its own group either; the group carries only the
    // 16 hours and the 16 / 8 = 2 days.
    EXPECT_TRUE(e.gruppi[1].importo.zero());
    EXPECT_EQ(e.gruppi[1].ore, Dec::daIntero(16));
    EXPECT_EQ(e.gruppi[1].giorni, Dec::daIntero(2));
    EXPECT_EQ(e.gruppi[0].tipo, 'N');
    EXPECT_EQ(e.gruppi[0].cella, 2);
    EXPECT_TRUE(e.gruppi[0].importo.zero());
    EXPECT_EQ(e.gruppi[0].giorni, Dec::daIntero(2));
    for (int g : {2, 3, 4}) {
        EXPECT_EQ(e.gruppi[g].tipo, ' ') << g;
        EXPECT_EQ(e.gruppi[g].cella, -1) << g;
        EXPECT_EQ(e.gruppi[g].causale, 0) << g;
    }
    // Neither item is a waiting day, so the result stays 0 although two groups are filled.
    EXPECT_EQ(e.risultato, 0);

    // Without it the amounts stay with their groups; donor hours go to hours only.
    e = classifica('B', {{"INMLRP", 'G', Dec::daIntero(2), d(10000)},
                         {"DOSAH", 'H', Dec::daIntero(4), d(3000)},
                         {"CIGSIA", 'G', Dec::daIntero(1), d(4000)},
                         {"INIFIA", 'H', Dec::daIntero(12), d(500)}});
    EXPECT_EQ(e.gruppi[0].importo, d(10000));
    EXPECT_EQ(e.gruppi[3].tipo, 'S');
    EXPECT_EQ(e.gruppi[3].cella, 0);
    EXPECT_EQ(e.gruppi[3].ore, Dec::daIntero(4));
    // The donor's 4 hours are not turned into half a day, unlike the 12 hours of INIFIA below,
    // which give 12 / 8 = 1.5 days.
    EXPECT_TRUE(e.gruppi[3].giorni.zero());
    EXPECT_EQ(e.gruppi[3].importo, d(3000));
    EXPECT_EQ(e.gruppi[4].tipo, 'P');
    EXPECT_EQ(e.gruppi[4].giorni, Dec::daIntero(1));
    EXPECT_EQ(e.gruppi[2].tipo, 'I');
    EXPECT_EQ(e.gruppi[2].giorni, d(150));
    // CIGSIA fills slot 4 and leaves this one blank, which is why the sickness amount of 100.00
    // survives in slot 0.
    EXPECT_EQ(e.gruppi[1].tipo, ' ');

    // An hourly-paid worker's sickness quantities are hours whatever the definition says.
    Dipendente orario;
    orario.cadenza = '1';
    e = classifica('B', {{"INMLSP", 'G', Dec::daIntero(16), d(100)}}, orario);
    // The item is defined in days, yet its 16 is read as hours and then divided by 8.
    EXPECT_EQ(e.gruppi[0].ore, Dec::daIntero(16));
    EXPECT_EQ(e.gruppi[0].giorni, Dec::daIntero(2));
}

TEST_F(EventiDmag, GiorniDiCarenza) {
    qualifica(' ');
    Dipendente orario;
    orario.cadenza = '1';
    Dipendente conGiorni = orario;
    conGiorni.giorniCarenza = 1;
    struct Caso {
        const char* nome;
        // Three adjacent chars, so a swapped pair in a case still compiles. The order also differs
        // from classifica(), which takes the items and the employee between the kind and the flag.
        char genere, flag, partTime;
        Dipendente dip;
        Voce voce;
        int risultato;
        // Result, amount and days follow separate rules. Kind A with part-time 3 still takes the
        // 30.00 but returns 0 and counts no days; kind B with blank flags returns 1 and counts the
        // day but takes no amount. For the daily-paid worker, 8 hours of CAREN become 1 day while
        // the 16 of ITIFDT stay 16.
        Dec importo, giorni;
    } casi[] = {
        {"waiting day of a payslip flagged N",
         'B',
         'N',
         ' ',
         {},
         {"CAREN", 'H', Dec::daIntero(8), d(3000)},
         1,
         d(3000),
         Dec::daIntero(1)},
        {"excluded definition",
         'B',
         'N',
         ' ',
         {},
         {"CAREN", 'H', Dec::daIntero(8), d(3000), '0'},
         0,
         Dec(),
         Dec()},
        {"amount only for flag N or part-time 2 and 3",
         'B',
         ' ',
         ' ',
         {},
         {"MCAREN", 'G', Dec::daIntero(1), d(3000)},
         1,
         Dec(),
         Dec::daIntero(1)},
        {"part-time 3 takes the amount; kind A no days",
         'A',
         ' ',
         '3',
         {},
         {"CARINF", 'G', Dec::daIntero(1), d(3000)},
         0,
         d(3000),
         Dec()},
        {"sickness waiting hours of an hourly-paid worker",
         'B',
         'N',
         ' ',
         orario,
         {"ITMLDT", 'H', Dec::daIntero(16), Dec()},
         1,
         Dec(),
         Dec::daIntero(2)},
        {"sickness waiting quantity kept with the employee's days",
         'B',
         'N',
         ' ',
         conGiorni,
         {"ITMTDT", 'H', Dec::daIntero(16), Dec()},
         1,
         Dec(),
         Dec::daIntero(16)},
        {"sickness waiting quantity of a daily-paid worker",
         'B',
         'N',
         ' ',
         {},
         {"ITIFDT", 'H', Dec::daIntero(16), Dec()},
         1,
         Dec(),
         Dec::daIntero(16)},
    };
    for (const Caso& c : casi) {
        const Esito e = classifica(c.genere, {c.voce}, c.dip, c.flag, c.partTime);
        EXPECT_EQ(e.risultato, c.risultato) << c.nome;
        EXPECT_EQ(e.importo, c.importo) << c.nome;
        EXPECT_EQ(e.giorni, c.giorni) << c.nome;
    }
}

// With a qualification, the CAREN item would return 1 and add 30.00, as in GiorniDiCarenza.
// Without one nothing is summed, but the groups are still reset: the letter is blank and no longer
// the preset question mark.
TEST_F(EventiDmag, SenzaQualificaSoloIlRisultato) {
    const Esito e = classifica('B', {{"CAREN", 'G', Dec::daIntero(1), d(3000)},
                                     {"INMLRP", 'G', Dec::daIntero(2), d(10000)}});
    EXPECT_EQ(e.risultato, 0);
    EXPECT_EQ(e.gruppi[0].tipo, ' ');
    EXPECT_TRUE(e.importo.zero());
}

}  // namespace
}  // namespace kal::filing
