/*
 * Checks the payslip lookups of the monthly run and the small tests on employee and payslip fields
 * that go with them. The lookups read archives, so their tests first store payslips, positions or
 * CIG events in a temporary company and then pass a parameter record for the run's month, at times
 * filtered on a position. Records are built by field name, or at raw offsets where the function
 * reads several layouts. The field checks at the end need no archive and work on records in
 * memory.
 */
#include <cstring>
#include <string>

#include "filing_engine/company/verifiche_lavoratore.hpp"
#include "filing_engine/monthly/ricerche_buste.hpp"
#include "filing_engine/tests/test_anagrafica_supporto.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/evcig.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
namespace bu = pds::buste;

// Two positions are stored so that a run can be filtered on one that the employee's payslips do
// not carry.
class RicercheBuste : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        crea("buste", "/usr/pag/0001/buste");
        crea("inps", "/usr/pag/base/inps");
        aggiungi("/usr/pag/base/inps", posizione(1, "1111111111"));
        aggiungi("/usr/pag/base/inps", posizione(2, "2222222222"));
    }
    void aggiungiBusta(testing::CostruttoreRecord b) { aggiungi("/usr/pag/0001/buste", b.dati()); }
};

// The search takes the latest usable payslip of the most recent earlier year. From the 2023 ones,
// month 8 drops out for its kind 'C' and month 7 for its missing position, which leaves month 6;
// November 2022 loses because its year is older. The return value is 1 with the record copied to
// the buffer, or 0 when nothing fits.
TEST_F(RicercheBuste, AnniPrecedentiUltimaBustaDellAnnoPiuRecente) {
    aggiungiBusta(busta(2022, 5, 11, 'B'));
    aggiungiBusta(busta(2023, 5, 2, 'B'));
    aggiungiBusta(busta(2023, 5, 6, 'A'));
    aggiungiBusta(busta(2023, 5, 7, 'B', 0, 0));  // no position
    aggiungiBusta(busta(2023, 5, 8, 'C'));        // not a base or additional payslip
    aggiungiBusta(busta(2024, 5, 4, 'B'));        // after the run's month
    char b[2048];
    const std::string p = parametri(2024, 3);
    EXPECT_EQ(fnCercaBustaAnniPrecedenti(p.data(), 5, 2024, b), 1);
    EXPECT_EQ(core::caricaInt16(b + bu::BU_ANNO.offset), 2023);
    EXPECT_EQ(core::caricaInt16(b + bu::BU_MESE.offset), 6);
    EXPECT_EQ(fnCercaBustaAnniPrecedenti(p.data(), 9, 2024, b), 0);
    // Filtered on position 2: no payslip of that position.
    const std::string filtrato = parametri(2024, 3, "2222222222");
    EXPECT_EQ(fnCercaBustaAnniPrecedenti(filtrato.data(), 5, 2024, b), 0);
}

// The payslip's own dates apply only when they are present and the company does not carry 'S' in
// DT_569. In the other two cases the period is the whole month, 1 to 31 March.
TEST_F(RicercheBuste, PeriodoDellaBusta) {
    struct Caso {
        const char* nome;
        char flagAzienda;
        bool dateBusta;
        int32_t inizio, fine;
    };
    const Caso casi[] = {
        {"date della busta", ' ', true, giorno(2024, 3, 4), giorno(2024, 3, 20)},
        {"azienda con date calcolate", 'S', true, giorno(2024, 3, 1), giorno(2024, 3, 31)},
        {"busta senza date", ' ', false, giorno(2024, 3, 1), giorno(2024, 3, 31)},
    };
    for (const Caso& c : casi) {
        auto b = busta(2024, 5, 3, 'B');
        if (c.dateBusta)
            b.data("BU_PERIODO_INIZIO", 2024, 3, 4).data("BU_PERIODO_FINE", 2024, 3, 20);
        const std::string r = b.dati();
        const std::string ditta = testing::CostruttoreRecord("ditte")
                                      .testo("DT_569", std::string(1, c.flagAzienda))
                                      .dati();
        const std::string p = parametri(2024, 3);
        char inizio[4], fine[4];
        int32_t gi = 0, gf = 0;
        sbDatePeriodoBusta(p.data(), ditta.data(), r.data(), inizio, fine, &gi, &gf);
        EXPECT_EQ(gi, c.inizio) << c.nome;
        EXPECT_EQ(gf, c.fine) << c.nome;
        EXPECT_EQ(core::caricaInt32(inizio), c.inizio) << c.nome;
        EXPECT_EQ(core::caricaInt32(fine), c.fine) << c.nome;
    }
}

// With an earlier payslip in the same month and no dates of its own, the period starts the day
// after that payslip's BU_DATA: 10 March gives 11 March. The two 4-byte outputs may be null when
// only the day numbers are wanted.
TEST_F(RicercheBuste, PeriodoDopoLaBustaPrecedenteDelMese) {
    aggiungiBusta(busta(2024, 5, 3, 'B', 0).data("BU_DATA", 2024, 3, 10));
    const std::string seconda = busta(2024, 5, 3, 'B', 1).dati();
    char precedente[2048];
    EXPECT_EQ(fnUltimoNumeroBusta(seconda.data(), precedente), 0);
    const std::string ditta = testing::CostruttoreRecord("ditte").dati();
    const std::string p = parametri(2024, 3);
    int32_t gi = 0, gf = 0;
    sbDatePeriodoBusta(p.data(), ditta.data(), seconda.data(), nullptr, nullptr, &gi, &gf);
    EXPECT_EQ(gi, giorno(2024, 3, 11));
    EXPECT_EQ(gf, giorno(2024, 3, 31));
    const std::string prima = busta(2024, 5, 3, 'B', 0).dati();
    // Number 0 is in the archive, yet it is not its own predecessor: only a lower number counts,
    // and -1 says there is none.
    EXPECT_EQ(fnUltimoNumeroBusta(prima.data(), nullptr), -1);
}

// Without either company flag the window is 2 years, whatever the events say. With 'S' in DT_341
// or in DT_572 the longest event counts, but for no more than 6 years: the second event's 10 years
// become 6.
TEST_F(RicercheBuste, FinestraCigTraDueESeiAnni) {
    crea("evcig", "/usr/pag/0001/evcig");
    auto evento = [](int numero, int tipo, int annoInizio, int meseInizio) {
        return testing::CostruttoreRecord("evcig")
            .intero("EC_ANNO", 2024)
            .intero("EC_MESE", 3)
            .intero("EC_EVENTO", numero)
            .intero("EC_TIPO", tipo)
            .data("EC_PERIODO_INIZIO", annoInizio, meseInizio, 1)
            .intero("EC_ANNO_2", 2024)
            .intero("EC_MESE_2", 3)
            .dati();
    };
    aggiungi("/usr/pag/0001/evcig", evento(1, 1, 2021, 3));   // 4 years
    aggiungi("/usr/pag/0001/evcig", evento(2, 11, 2015, 1));  // 10 years, kind 11
    const std::string p = parametri(2024, 3);
    struct Caso {
        const char* flag341;
        const char* flag572;
        int atteso;
    };
    const Caso casi[] = {{" ", " ", 2}, {"S", " ", 6}, {" ", "S", 6}};
    for (const Caso& c : casi) {
        const std::string ditta = testing::CostruttoreRecord("ditte")
                                      .testo("DT_341", c.flag341)
                                      .testo("DT_572", c.flag572)
                                      .dati();
        EXPECT_EQ(fnAnniFinestraCig(p.data(), ditta.data()), c.atteso)
            << c.flag341 << "/" << c.flag572;
    }
}

// Between the two limits the event's own length is the answer, here 4 years. The event leaves
// EC_ANNO and EC_MESE unset and still counts, so EC_ANNO_2 and EC_MESE_2 are what tie it to the
// run's month: in February nothing matches and the window is back to 2.
TEST_F(RicercheBuste, FinestraCigDallEventoPiuLungo) {
    crea("evcig", "/usr/pag/0001/evcig");
    aggiungi("/usr/pag/0001/evcig", testing::CostruttoreRecord("evcig")
                                        .intero("EC_EVENTO", 1)
                                        .intero("EC_TIPO", 1)
                                        .data("EC_PERIODO_INIZIO", 2021, 3, 1)
                                        .intero("EC_ANNO_2", 2024)
                                        .intero("EC_MESE_2", 3)
                                        .dati());
    const std::string ditta = testing::CostruttoreRecord("ditte").testo("DT_341", "S").dati();
    EXPECT_EQ(fnAnniFinestraCig(parametri(2024, 3).data(), ditta.data()), 4);
    EXPECT_EQ(fnAnniFinestraCig(parametri(2024, 2).data(), ditta.data()), 2);
}

TEST(DatiCessazioneDip, OgniCampoConta) {
    const struct {
        const char* campo;
        bool data;
    } campi[] = {{"DIP_TIPO_CESSAZIONE_486", false}, {"DIP_DATA_CESSAZIONE_488", true},
                 {"DIP_CESSAZIONE_492", false},      {"DIP_CESSAZIONE_495", false},
                 {"DIP_DATA_CESSAZIONE_498", true},  {"DIP_CESSAZIONE_504", false}};
    EXPECT_EQ(fnHaDatiCessazioneDip(testing::CostruttoreRecord("dip").dati().data()), 0);
    for (const auto& c : campi) {
        // A fresh record for each field proves that the field is enough alone, with nothing left
        // over from the previous one.
        testing::CostruttoreRecord d("dip");
        if (c.data)
            d.data(c.campo, 2024, 3, 1);
        else
            d.testo(c.campo, "1");
        EXPECT_EQ(fnHaDatiCessazioneDip(d.dati().data()), 1) << c.campo;
    }
    // The integer field is checked apart, since the table above tells only dates from text.
    EXPECT_EQ(fnHaDatiCessazioneDip(
                  testing::CostruttoreRecord("dip").intero("DIP_CESSAZIONE_502", 3).dati().data()),
              1);
}

// The qualification code is the first one not blank, in the order nc, dipa, qualifica. The test
// fills them from the last to the first, so each new value has to override the one found before.
TEST(VerificheLavoratore, CodiciEPosizioneDellaBusta) {
    std::string nc(2048, ' '), dipa(2048, ' '), qualifica(2048, ' ');
    EXPECT_EQ(fnCodiceTipoQualifica(nullptr, nullptr, nullptr), ' ');
    qualifica[1310] = 'Q';
    EXPECT_EQ(fnCodiceTipoQualifica(nc.data(), dipa.data(), qualifica.data()), 'Q');
    dipa[793] = 'D';
    EXPECT_EQ(fnCodiceTipoQualifica(nc.data(), dipa.data(), qualifica.data()), 'D');
    nc[223] = 'N';
    EXPECT_EQ(fnCodiceTipoQualifica(nc.data(), dipa.data(), qualifica.data()), 'N');

    char destinazione[2];
    sbCodiceOPredefinito("AA", "BB", destinazione);
    // The destination is two bytes with no terminator, hence the explicit length.
    EXPECT_EQ(std::string(destinazione, 2), "BB");
    sbCodiceOPredefinito("AA", "  ", destinazione);
    EXPECT_EQ(std::string(destinazione, 2), "AA");

    // The payslip kind selects the position's offset; -1 marks a kind without one and must not be
    // used as an offset.
    const struct {
        char genere;
        int offset;
    } offsets[] = {{'A', 162}, {'B', 162}, {'C', 10}, {'I', 10}, {'L', 10},
                   {'M', 850}, {'N', 850}, {'E', -1}, {'D', -1}};
    for (const auto& o : offsets)
        EXPECT_EQ(fnOffsetPosizioneINPS(o.genere), o.offset) << o.genere;

    // Both conditions are needed: the 'S' flag on the employee and one of the categories SX or SC.
    const struct {
        const char* flag;
        const char* categoria;
        int atteso;
    } spettacolo[] = {
        {"S", "SX", 1}, {"S", "SC", 1}, {"S", "PA", 0}, {"S", "  ", 0}, {" ", "SX", 0}};
    for (const auto& s : spettacolo) {
        const std::string d =
            testing::CostruttoreRecord("dip").testo("DIP_SPETTACOLO", s.flag).dati();
        EXPECT_EQ(fnIsCategoriaSpettacoloSport(d.data(), s.categoria), s.atteso)
            << s.flag << s.categoria;
    }
}

// A payslip counts only with '1' in BU_218, kind A or B, and exactly the month asked for. The
// first one is of kind A but marked '2', so the answer stays 0 until the 'B' marked '1' is added.
TEST_F(RicercheBuste, BustaContrassegnataDelMese) {
    aggiungiBusta(busta(2024, 5, 3, 'A').testo("BU_218", "2"));
    const std::string dip = testing::CostruttoreRecord("dip").intero("DIP_NUMERO", 5).dati();
    EXPECT_EQ(fnEsisteBustaDipendenteAnno(2024, 3, dip.data(), AZIENDA), 0);
    aggiungiBusta(busta(2024, 5, 3, 'B').testo("BU_218", "1"));
    EXPECT_EQ(fnEsisteBustaDipendenteAnno(2024, 3, dip.data(), AZIENDA), 1);
    EXPECT_EQ(fnEsisteBustaDipendenteAnno(2024, 3, dip.data(), 1, AZIENDA), 1);
    EXPECT_EQ(fnEsisteBustaDipendenteAnno(2024, 4, dip.data(), AZIENDA), 0);
    // A flagged payslip of a kind other than A and B does not count.
    aggiungiBusta(busta(2024, 5, 4, 'C').testo("BU_218", "1"));
    EXPECT_EQ(fnEsisteBustaDipendenteAnno(2024, 4, dip.data(), AZIENDA), 0);
}

}  // namespace
}  // namespace kal::filing
