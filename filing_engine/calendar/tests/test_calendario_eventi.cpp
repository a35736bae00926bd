/*
 * Checks the day rows of the history window, from clearing them to filling them for a payslip. The
 * rows are an array indexed by day from 1; the start of the window follows from the declaration
 * month and from a depth in the shared run state, which the tests set through a restoring guard.
 * Days are marked free or out of the relationship from the payslip's hiring and end dates, and the
 * kept month tables must come back to that state after being written on. The last tests cover
 * period options, whole weeks, identifiers, daily averages and the CIG event families on plain
 * values, without archives.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/calendar/eventi_periodo.hpp"
#include "filing_engine/calendar/righe_eventi.hpp"
#include "filing_engine/calendar/tabelle_eventi_mese.hpp"
#include "filing_engine/cig/eventi_cig_busta.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;

// Sets the run's history depth for one test and puts the previous one back.
class ProfonditaStorico {
  public:
    // The initialiser list saves the old depth before the body overwrites it. Guards must nest or
    // follow one another, since each puts back what it found: one ending out of turn would bring
    // back a depth already replaced.
    explicit ProfonditaStorico(int anni) : precedente_(statoCalcolo().anniFinestraCig) {
        statoCalcolo().anniFinestraCig = anni;
    }
    ~ProfonditaStorico() { statoCalcolo().anniFinestraCig = precedente_; }

  private:
    int precedente_;
};

std::vector<RigaEvento> areaPulita() {
    std::vector<RigaEvento> righe(RIGHE_FINESTRA);
    sbAzzeraRigheEventi(righe.data(), RIGHE_FINESTRA);
    return righe;
}

TEST(RigheEventi, AzzeraSoloLeRigheIndicate) {
    std::vector<RigaEvento> righe(4);
    // The fields checked below all get a value other than their cleared one, so a field that the
    // clearing skipped would show.
    for (auto& r : righe) {
        r.stato = GIORNO_EVENTO;
        r.pagaGiorno = core::Dec::daIntero(50);
        r.pagaEvento = core::Dec::daIntero(10);
        r.tipiBassi = r.tipiAlti = r.qualificatoriBassi = r.qualificatoriAlti = 0xFFFFFFFFu;
        r.oreGiorno = r.oreEvento = r.importoOrario = core::Dec::daIntero(8);
        r.tipoIdentificativo = 'C';
        std::memset(r.identificativo, 'X', LUNGHEZZA_IDENTIFICATIVO);
        r.flagIdentificativo = 'S';
        r.contatore = 3;
    }
    // Starts at the second row and clears two, so rows 0 and 3 are the neighbours that must keep
    // their values.
    sbAzzeraRigheEventi(righe.data() + 1, 2);
    for (int i : {1, 2}) {
        const RigaEvento& r = righe[i];
        EXPECT_EQ(r.stato, GIORNO_LIBERO);
        EXPECT_TRUE(r.pagaGiorno.zero() && r.pagaEvento.zero() && r.oreGiorno.zero() &&
                    r.oreEvento.zero() && r.importoOrario.zero());
        EXPECT_EQ(r.tipiBassi | r.tipiAlti | r.qualificatoriBassi | r.qualificatoriAlti, 0u);
        EXPECT_EQ(r.tipoIdentificativo, ' ');
        EXPECT_EQ(std::string(r.identificativo, LUNGHEZZA_IDENTIFICATIVO),
                  std::string(LUNGHEZZA_IDENTIFICATIVO, '\0'));
        EXPECT_EQ(r.flagIdentificativo, ' ');
        EXPECT_EQ(r.contatore, 0);
    }
    EXPECT_EQ(righe[0].stato, GIORNO_EVENTO);
    EXPECT_EQ(righe[3].contatore, 3);
}

// The rows are compared with their model many at a time: one byte left in any row, at either
// end of a run of rows of one model or in the middle of one, at any offset of the row (padding
// included), is found and made as the calendar has it, and every other row stays as it was.
TEST(RigheEventi, UnByteDiversoInQualsiasiRigaVieneRifatto) {
    static const RigaEvento vuota{};
    LimitiCalendarioMese limiti;
    limiti.ultimaPrimaAssunzione = 37;
    limiti.primaDopoFine = 2001;
    const auto atteso = [&](int k) {
        RigaEvento r;
        // Copied with memcpy because an assignment need not carry the padding, and the comparison
        // is over raw bytes; the static row has zero padding to copy from.
        std::memcpy(static_cast<void*>(&r), &vuota, sizeof(RigaEvento));
        // Row 0 is no day of the window and stays free even with a hiring limit. The days run from
        // row 1: 1 to 37 are before the hiring, 38 to 2000 in the relationship, 2001 on after its
        // end.
        if ((k >= 1 && k <= limiti.ultimaPrimaAssunzione) || k >= limiti.primaDopoFine)
            r.stato = GIORNO_NON_IN_FORZA;
        return r;
    };
    std::vector<RigaEvento> righe(RIGHE_FINESTRA);
    sbRigheCalendarioMese(righe.data(), limiti);
    const auto diverse = [&] {
        std::vector<int> k;
        for (int i = 0; i < RIGHE_FINESTRA; ++i) {
            const RigaEvento a = atteso(i);
            if (std::memcmp(&righe[static_cast<std::size_t>(i)], &a, sizeof(RigaEvento)) != 0)
                k.push_back(i);
        }
        return k;
    };
    ASSERT_TRUE(diverse().empty());
    // Besides rows at the edges of the three runs (37 and 38, 2000 and 2001), the list takes the
    // rows 15 and 16 past the start of each run: 16 and 17, 53 and 54, 2016 and 2017.
    const int casiRighe[] = {0,    1,    2,    15,   16,   17,   36,   37,
                             38,   39,   53,   54,   1000, 1999, 2000, 2001,
                             2002, 2016, 2017, 2215, 2216, 2217, 2231, GIORNI_FINESTRA};
    const std::size_t casiByte[] = {0, 1, 63, 64, 100, 118, sizeof(RigaEvento) - 1};
    for (int k : casiRighe) {
        for (std::size_t b : casiByte) {
            // XOR with a nonzero mask changes the byte whatever it held, so the row surely differs
            // before the next call; a fixed value could match the byte already there.
            reinterpret_cast<unsigned char*>(&righe[static_cast<std::size_t>(k)])[b] ^= 0x5A;
            // The area is not cleared in between: the function must mend it in place, and all rows
            // are checked afterwards, so a repair that spoils a neighbour fails too.
            sbRigheCalendarioMese(righe.data(), limiti);
            EXPECT_TRUE(diverse().empty()) << "row " << k << ", byte " << b;
        }
    }
    // Two rows of one run, and the whole of a run, left different at once.
    for (int k : {20, 31, 2100, 2101, 2102})
        std::memset(static_cast<void*>(&righe[static_cast<std::size_t>(k)]), 0xC3,
                    sizeof(RigaEvento));
    sbRigheCalendarioMese(righe.data(), limiti);
    EXPECT_TRUE(diverse().empty());
    // Wider limits: the rows once out of the relationship are days in it now, and back again.
    LimitiCalendarioMese tutto;
    sbRigheCalendarioMese(righe.data(), tutto);
    for (int i = 0; i < RIGHE_FINESTRA; ++i)
        ASSERT_EQ(std::memcmp(&righe[static_cast<std::size_t>(i)], &vuota, sizeof(RigaEvento)), 0)
            << "row " << i;
    sbRigheCalendarioMese(righe.data(), limiti);
    EXPECT_TRUE(diverse().empty());
}

TEST(RigheEventi, InizioDellaFinestraPerMeseEProfondita) {
    // The window opens on the first day of the month after the declaration month, as many years
    // back as the depth: March 2024 with depth 1 gives 1 April 2023. December 2026 with depth 2
    // goes on to January 2027 and back to 1 January 2025.
    const struct {
        int anno, mese, profondita;
        int32_t inizio;
    } casi[] = {
        {2026, 12, 2, giorno(2025, 1, 1)},  // the month after December is January
        {2024, 3, 1, giorno(2023, 4, 1)},  {2024, 6, 6, giorno(2018, 7, 1)},
        {2024, 2, 0, giorno(2023, 3, 1)},  // no depth set reads as one year
        {2024, 2, 9, giorno(2018, 3, 1)},  // at most six years
    };
    for (const auto& c : casi) {
        ProfonditaStorico p(c.profondita);
        const std::string par = parametri(c.anno, c.mese);
        EXPECT_EQ(fnInizioFinestraStorico(par.data()), c.inizio) << c.anno << "/" << c.mese;
        // Rows count from 1, so 0 is left to mean a date before the window. Code that indexes with
        // the result must tell that case apart, because row 0 exists and reading it gives no
        // error.
        EXPECT_EQ(fnIndiceGiornoFinestra(par.data(), c.inizio), 1);
        EXPECT_EQ(fnIndiceGiornoFinestra(par.data(), c.inizio - 1), 0);
    }
}

TEST(RigheEventi, LaFinestraCopreIlMeseDellaDenuncia) {
    {
        // Six years reach some forty days past the end of the declaration month.
        ProfonditaStorico p(6);
        const std::string par = parametri(2024, 6);
        // From 1 July 2018 to 30 June 2024 there are 6 x 365 days plus 29 February of 2020 and
        // 2024, 2,192 in all, so the bounds below hold for a window of 2,223 to 2,241 days.
        const int fine = fnIndiceGiornoFinestra(par.data(), giorno(2024, 6, 30));
        EXPECT_LE(fine, GIORNI_FINESTRA);
        EXPECT_GT(GIORNI_FINESTRA - fine, 30);
        EXPECT_LT(GIORNI_FINESTRA - fine, 50);
    }
    // Declared after the block, so the guard with depth 6 has already put the old value back. The
    // year up to June 2024 contains 29 February, hence index 366.
    ProfonditaStorico p(1);
    const std::string par = parametri(2024, 6);
    EXPECT_EQ(fnIndiceGiornoFinestra(par.data(), giorno(2024, 6, 30)), 366);
}

// Fixes one setting for the tests of the month calendar: a declaration of June 2024, employee 5
// hired on 1 January 2020 and a window of one year, 1 July 2023 to 30 June 2024, in rows 1 to 366.
// The payslip changes from test to test, and its hiring date is the one that marks the days, even
// when the employee's record has an earlier one.
class CalendarioMese : public FixturePaghe {
  protected:
    ProfonditaStorico profondita{1};
    const std::string par = parametri(2024, 6);  // window from 2023-07-01
    const std::string dip = testing::CostruttoreRecord("dip")
                                .intero("DIP_NUMERO", 5)
                                .intero("DIP_ANNO", 2024)
                                .data("DIP_DATA_ASSUNZIONE", 2020, 1, 1)
                                .dati();

    // The date must lie in the window: the day before it has index 0 and would read row 0, which
    // is free, without any error.
    char stato(const std::vector<RigaEvento>& righe, int anno, int mese, int g) const {
        return righe[static_cast<std::size_t>(
                         fnIndiceGiornoFinestra(par.data(), giorno(anno, mese, g)))]
            .stato;
    }
};

TEST_F(CalendarioMese, GiorniFuoriDalRapporto) {
    struct Giorno {
        int anno, mese, g;
        char atteso;
    };
    // The relationship is kept up to the Saturday of its last week, so the marks after an end
    // begin on a Sunday. A hiring date cuts at the exact day instead: with 15 September 2023, a
    // Friday, Thursday the 14th is already out.
    const struct {
        const char* nome;
        int32_t assunzione, cessazione;
        std::vector<Giorno> giorni;
    } casi[] = {
        // Ends on Wednesday 2024-05-15: Thursday to Saturday stay free, Sunday is out.
        {"cessazione di mercoledi'",
         giorno(2020, 1, 1),
         giorno(2024, 5, 15),
         {{2024, 5, 15, ' '},
          {2024, 5, 16, ' '},
          {2024, 5, 18, ' '},
          {2024, 5, 19, '#'},
          {2024, 6, 30, '#'},
          {2023, 7, 1, ' '}}},
        // Ends on a Saturday: that Saturday is the last day kept.
        {"cessazione di sabato",
         giorno(2020, 1, 1),
         giorno(2024, 5, 18),
         {{2024, 5, 18, ' '}, {2024, 5, 19, '#'}}},
        {"assunto il 15",
         giorno(2023, 9, 15),
         0,
         {{2023, 7, 1, '#'}, {2023, 9, 14, '#'}, {2023, 9, 15, ' '}, {2024, 6, 30, ' '}}},
        {"nessuna data", 0, 0, {{2023, 7, 1, ' '}, {2024, 6, 30, ' '}}},
    };
    for (const auto& c : casi) {
        auto b = busta(2024, 5, 6, 'B');
        // A zero leaves the date out of the payslip instead of converting day number 0, so the
        // last case runs on a payslip with neither date.
        if (c.assunzione != 0) {
            const auto d = core::dataDaNumero(c.assunzione);
            b.data("BU_DATA_ASSUNZIONE", d.anno, d.mese, d.giorno);
        }
        if (c.cessazione != 0) {
            const auto d = core::dataDaNumero(c.cessazione);
            b.data("BU_DATA_CESSAZIONE", d.anno, d.mese, d.giorno);
        }
        // Fresh rows for each case: the function keeps an event mark it finds, as the next test
        // shows, so the rows of one case are not handed to another.
        auto righe = areaPulita();
        EXPECT_EQ(sbPreparaCalendarioMese(righe.data(), par.data(), dip.data(), b.dati().data()),
                  0);
        for (const auto& g : c.giorni)
            EXPECT_EQ(stato(righe, g.anno, g.mese, g.g), g.atteso)
                << c.nome << " " << g.anno << "-" << g.mese << "-" << g.g;
        // Row 0 is checked apart. With the hiring on 15 September 2023 the days out are rows 1 to
        // 76, and the marking must start at 1, not at 0.
        EXPECT_EQ(righe[0].stato, ' ') << c.nome;
    }
}

TEST_F(CalendarioMese, UnGiornoGiaSegnatoNonCambia) {
    auto righe = areaPulita();
    // 31 May 2024 is a Friday, so the relationship is kept to Saturday 1 June and the days from
    // the 2nd on are out. 3 June would be marked but for the event already on it; 4 June, free
    // until then, is marked.
    const int k = fnIndiceGiornoFinestra(par.data(), giorno(2024, 6, 3));
    righe[static_cast<std::size_t>(k)].stato = GIORNO_EVENTO;
    const std::string b = busta(2024, 5, 6, 'B').data("BU_DATA_CESSAZIONE", 2024, 5, 31).dati();
    EXPECT_EQ(sbPreparaCalendarioMese(righe.data(), par.data(), dip.data(), b.data()), 0);
    EXPECT_EQ(righe[static_cast<std::size_t>(k)].stato, GIORNO_EVENTO);
    EXPECT_EQ(righe[static_cast<std::size_t>(k + 1)].stato, GIORNO_NON_IN_FORZA);
}

TEST_F(CalendarioMese, BustaAggiuntivaPrendeLaCessazioneDellUltimaBusta) {
    kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
    // The archive holds only this payslip, ended on Wednesday 15 May 2024. The additional one
    // built below has no end date of its own, so the mark on 19 May can only come from the
    // archive.
    kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta(2024, 5, 5, 'B')
                                                            .testo("BU_STATO_RAPPORTO", "5")
                                                            .data("BU_DATA_ASSUNZIONE", 2020, 1, 1)
                                                            .data("BU_DATA_CESSAZIONE", 2024, 5, 15)
                                                            .dati());
    const auto aggiuntiva = [](char base) {
        return busta(2024, 5, 6, 'A')
            .testo("BU_BASE_N", std::string(1, base))
            .data("BU_DATA_ASSUNZIONE", 2020, 1, 1)
            .dati();
    };
    auto righe = areaPulita();
    EXPECT_EQ(sbPreparaCalendarioMese(righe.data(), par.data(), dip.data(), aggiuntiva('N').data()),
              0);
    EXPECT_EQ(stato(righe, 2024, 5, 18), ' ');
    EXPECT_EQ(stato(righe, 2024, 5, 19), '#');
    // Without the 'N' mark the payslip's own (empty) end date holds.
    righe = areaPulita();
    EXPECT_EQ(sbPreparaCalendarioMese(righe.data(), par.data(), dip.data(), aggiuntiva(' ').data()),
              0);
    EXPECT_EQ(stato(righe, 2024, 5, 19), ' ');
}

TEST_F(CalendarioMese, SenzaArchivioBusteSegnaComunqueLAssunzione) {
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: buste");
    const std::string b = busta(2024, 5, 6, 'A')
                              .testo("BU_BASE_N", "N")
                              .data("BU_DATA_ASSUNZIONE", 2023, 9, 15)
                              .dati();
    auto righe = areaPulita();
    // The -1 reports the archive that could not be opened, yet the rows have been written: a
    // caller that stops on it must not take them as untouched. The hiring mark needs no archive,
    // and with no end date found June stays free.
    EXPECT_EQ(sbPreparaCalendarioMese(righe.data(), par.data(), dip.data(), b.data()), -1);
    EXPECT_EQ(stato(righe, 2023, 9, 14), '#');
    EXPECT_EQ(stato(righe, 2024, 6, 30), ' ');
}

// The three tables of the month are kept from payslip to payslip: each payslip finds them as
// the calendar of its own relationship, with nothing left by the one before.
TEST_F(CalendarioMese, LeTabelleDelMeseNonTengonoNullaDellaBustaPrecedente) {
    for (int t = 0; t < NUMERO_TABELLE_EVENTI; ++t) {
        const ScritturaRighe scrittura = fnTabellaEventiMese(t).scrittura();
        RigaEvento* righe = scrittura.righe();
        for (int k = 0; k < RIGHE_FINESTRA; k += 7) {
            righe[k].stato = GIORNO_EVENTO;
            righe[k].pagaEvento = core::Dec::daIntero(40);
            righe[k].tipiAlti = 0x10u;
            righe[k].tipoIdentificativo = 'C';
            std::memset(righe[k].identificativo, 'X', LUNGHEZZA_IDENTIFICATIVO);
            righe[k].contatore = 2;
        }
    }
    kal::testing::creaArchivio("evcig", "/usr/pag/0001/evcig");
    // The company's CIG period archive is not there: the days before the hiring stay as they are.
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "evcigbs");
    const std::string azienda = testing::CostruttoreRecord("ditte").dati();
    const std::string b = busta(2024, 5, 6, 'B')
                              .data("BU_DATA_ASSUNZIONE", 2023, 9, 15)
                              .data("BU_DATA_CESSAZIONE", 2024, 5, 15)
                              .dati();
    std::string causali(4096, ' '), altri(4096, ' ');
    std::vector<char> classi(4096, ' ');
    int flagClassi = 0;
    sbPreparaTabelleEventiMese(par.data(), azienda.data(), dip.data(), b.data(), altri.data(),
                               causali.data(), false, &flagClassi, classi.data());
    // The model is built on a clean area by the calendar function alone, so the tables are
    // compared with what this one relationship gives and not with states listed by hand.
    auto atteso = areaPulita();
    ASSERT_EQ(sbPreparaCalendarioMese(atteso.data(), par.data(), dip.data(), b.data()), 0);
    for (int t = 0; t < NUMERO_TABELLE_EVENTI; ++t) {
        const RigaEvento* righe = fnTabellaEventiMese(t).lette();
        int diverse = 0;
        for (int k = 0; k < RIGHE_FINESTRA; ++k) {
            const RigaEvento& r = righe[k];
            const RigaEvento& a = atteso[static_cast<std::size_t>(k)];
            if (r.stato != a.stato || !r.pagaEvento.zero() || !r.pagaGiorno.zero() ||
                (r.tipiBassi | r.tipiAlti | r.qualificatoriBassi | r.qualificatoriAlti) != 0 ||
                r.tipoIdentificativo != ' ' || r.flagIdentificativo != ' ' ||
                r.identificativo[0] != '\0' || r.contatore != 0)
                ++diverse;
        }
        EXPECT_EQ(diverse, 0) << "table " << t;
    }
    // These look at the model itself: if it had no day out of the relationship, equality with it
    // would say little. 15 May 2024 is a Wednesday, so Saturday the 18th is still in.
    EXPECT_EQ(stato(atteso, 2023, 9, 14), '#');
    EXPECT_EQ(stato(atteso, 2024, 5, 19), '#');
    EXPECT_EQ(stato(atteso, 2024, 5, 18), ' ');
}

// A payslip that left a single byte of a single row different from the next payslip's calendar
// (any table, any row, any field, the days in or out of the relationship) finds that row as the
// calendar has it: a table that mostly stays as it was is still made whole.
TEST_F(CalendarioMese, UnSoloResiduoDellaBustaPrecedenteNonResta) {
    kal::testing::creaArchivio("evcig", "/usr/pag/0001/evcig");
    // Without the CIG period archive the days before the hiring stay as the calendar marks them.
    testing::PromptScriptato prompt;
    const std::string azienda = testing::CostruttoreRecord("ditte").dati();
    const std::string b = busta(2024, 5, 6, 'B')
                              .data("BU_DATA_ASSUNZIONE", 2023, 9, 15)
                              .data("BU_DATA_CESSAZIONE", 2024, 5, 15)
                              .dati();
    std::string causali(4096, ' '), altri(4096, ' ');
    std::vector<char> classi(4096, ' ');
    int flagClassi = 0;
    const auto prepara = [&] {
        // Announced inside the lambda because each preparation reports the archive it cannot open,
        // and the lambda runs twice for each case.
        prompt.atteso(base::GenereMessaggio::Errore, "evcigbs");
        sbPreparaTabelleEventiMese(par.data(), azienda.data(), dip.data(), b.data(), altri.data(),
                                   causali.data(), false, &flagClassi, classi.data());
    };
    auto atteso = areaPulita();
    ASSERT_EQ(sbPreparaCalendarioMese(atteso.data(), par.data(), dip.data(), b.data()), 0);
    // The three rows are 1, 366 and 194: before the hiring, after the end and between the two, so
    // a residue is tried both on days to be marked and on days to be left free.
    const int prima = fnIndiceGiornoFinestra(par.data(), giorno(2023, 7, 1));
    const int fuori = fnIndiceGiornoFinestra(par.data(), giorno(2024, 6, 30));
    const int inForza = fnIndiceGiornoFinestra(par.data(), giorno(2024, 1, 10));
    // Each case spoils one field of one row in one table. The lambdas capture nothing, so they
    // convert to plain function pointers and can sit in the array.
    const struct {
        const char* nome;
        int tabella, riga;
        void (*residuo)(RigaEvento&);
    } casi[] = {
        {"ore dell'evento", 0, inForza,
         [](RigaEvento& r) { r.oreEvento = core::Dec::daIntero(8); }},
        {"ultimo byte dell'identificativo", 1, inForza + 1,
         [](RigaEvento& r) { r.identificativo[LUNGHEZZA_IDENTIFICATIVO - 1] = 'Z'; }},
        {"contatore nell'ultima riga", 2, RIGHE_FINESTRA - 1,
         [](RigaEvento& r) { r.contatore = 3; }},
        {"importo orario nella riga 0", 1, 0,
         [](RigaEvento& r) { r.importoOrario = core::Dec::daIntero(12); }},
        {"giorno fuori rapporto lasciato libero", 2, fuori,
         [](RigaEvento& r) { r.stato = GIORNO_LIBERO; }},
        {"giorno prima dell'assunzione segnato", 0, prima,
         [](RigaEvento& r) { r.stato = GIORNO_EVENTO; }},
        {"qualificatori", 1, inForza + 17, [](RigaEvento& r) { r.qualificatoriAlti = 0x4u; }},
    };
    for (const auto& c : casi) {
        // The first call brings the tables to this payslip's calendar, so the residue is the only
        // thing different when the second call runs. A preparation that skipped a table because it
        // was already made for the same payslip would leave it there.
        prepara();
        c.residuo(fnTabellaEventiMese(c.tabella).scrittura().righe()[c.riga]);
        prepara();
        for (int t = 0; t < NUMERO_TABELLE_EVENTI; ++t) {
            const RigaEvento& r = fnTabellaEventiMese(t)[c.riga];
            const RigaEvento& a = atteso[static_cast<std::size_t>(c.riga)];
            EXPECT_EQ(r.stato, a.stato) << c.nome << ", table " << t;
            EXPECT_TRUE(r.oreEvento.zero() && r.importoOrario.zero()) << c.nome << ", table " << t;
            EXPECT_EQ(r.contatore, 0) << c.nome << ", table " << t;
            EXPECT_EQ(r.qualificatoriAlti, 0u) << c.nome << ", table " << t;
            EXPECT_EQ(std::string(r.identificativo, LUNGHEZZA_IDENTIFICATIVO),
                      std::string(LUNGHEZZA_IDENTIFICATIVO, '\0'))
                << c.nome << ", table " << t;
        }
    }
    // Confirms that the three rows stand where the cases assume them; after a change of the
    // payslip's dates, the case about a day out of the relationship could otherwise pass on a day
    // that is in it.
    EXPECT_EQ(atteso[static_cast<std::size_t>(prima)].stato, GIORNO_NON_IN_FORZA);
    EXPECT_EQ(atteso[static_cast<std::size_t>(fuori)].stato, GIORNO_NON_IN_FORZA);
    EXPECT_EQ(atteso[static_cast<std::size_t>(inForza)].stato, GIORNO_LIBERO);
}

// Every byte of the rows handed out, padding included, is a freshly cleared row's carrying the
// calendar's state: the tables and the kept area are written by one payslip's use (whole rows
// full of other bytes, the states of another relationship), then made ready for the next
// payslip, whose relationship differs at both ends.
TEST_F(CalendarioMese, TabelleEAreaTornanoByteAByteComeAppenaAzzerate) {
    kal::testing::creaArchivio("evcig", "/usr/pag/0001/evcig");
    testing::PromptScriptato prompt;
    const std::string azienda = testing::CostruttoreRecord("ditte").dati();
    std::string causali(4096, ' '), altri(4096, ' ');
    std::vector<char> classi(4096, ' ');
    int flagClassi = 0;
    // The two relationships differ both ways: 15 September 2023 to 31 January 2024 is out for the
    // first and in for the second, while 19 May to 22 June 2024 is in for the first and out for
    // the second. Marks must therefore be both added and taken away.
    const std::string precedente = busta(2024, 6, 6, 'B')
                                       .data("BU_DATA_ASSUNZIONE", 2024, 2, 1)
                                       .data("BU_DATA_CESSAZIONE", 2024, 6, 20)
                                       .dati();
    const std::string successiva = busta(2024, 6, 7, 'B')
                                       .data("BU_DATA_ASSUNZIONE", 2023, 9, 15)
                                       .data("BU_DATA_CESSAZIONE", 2024, 5, 15)
                                       .dati();
    const auto statiAttesi = [&](const std::string& b) {
        std::vector<RigaEvento> righe(RIGHE_FINESTRA);
        sbAzzeraRigheEventi(righe.data(), RIGHE_FINESTRA);
        EXPECT_EQ(sbPreparaCalendarioMese(righe.data(), par.data(), dip.data(), b.data()), 0);
        std::string stati;
        for (const RigaEvento& r : righe)
            stati += r.stato;
        return stati;
    };
    const std::string stati = statiAttesi(successiva);
    ASSERT_NE(stati, statiAttesi(precedente));
    // Rows that differ from a cleared row with the expected state. A static row, so that its
    // padding is zero bytes.
    static const RigaEvento vuota{};
    const auto righeDiverse = [&](const RigaEvento* righe) {
        int n = 0;
        for (int k = 0; k < RIGHE_FINESTRA; ++k) {
            RigaEvento atteso;
            std::memcpy(static_cast<void*>(&atteso), &vuota, sizeof(RigaEvento));
            atteso.stato = stati[static_cast<std::size_t>(k)];
            if (std::memcmp(&righe[k], &atteso, sizeof(RigaEvento)) != 0) ++n;
        }
        return n;
    };
    // One payslip's use: in every third row a single byte left, at an offset that walks the
    // whole row (padding included), and every seventh row overwritten whole.
    const auto usa = [](RigaEvento* righe, unsigned char byte) {
        // The offset is the row number modulo the row size, so it moves on by 3 bytes from one
        // spoiled row to the next until it wraps. Rows that are multiples of 21 are taken by both
        // loops and end up overwritten whole.
        for (int k = 0; k < RIGHE_FINESTRA; k += 3)
            reinterpret_cast<unsigned char*>(
                &righe[k])[static_cast<std::size_t>(k) % sizeof(RigaEvento)] = byte;
        for (int k = 0; k < RIGHE_FINESTRA; k += 7)
            std::memset(static_cast<void*>(&righe[k]), byte, sizeof(RigaEvento));
    };
    const auto prepara = [&](const std::string& b) {
        prompt.atteso(base::GenereMessaggio::Errore, "evcigbs");
        sbPreparaTabelleEventiMese(par.data(), azienda.data(), dip.data(), b.data(), altri.data(),
                                   causali.data(), false, &flagClassi, classi.data());
    };
    prepara(precedente);
    // The object from scrittura() is a temporary that lives until the whole call to usa ends, so
    // it is there while the rows are written. Adding t gives each table a filling byte of its own.
    for (int t = 0; t < NUMERO_TABELLE_EVENTI; ++t)
        usa(fnTabellaEventiMese(t).scrittura().righe(), static_cast<unsigned char>(0xA5 + t));
    prepara(successiva);
    for (int t = 0; t < NUMERO_TABELLE_EVENTI; ++t)
        EXPECT_EQ(righeDiverse(fnTabellaEventiMese(t).lette()), 0) << "table " << t;
    // Prepared again for the same payslip, untouched in between: still the same bytes.
    prepara(successiva);
    for (int t = 0; t < NUMERO_TABELLE_EVENTI; ++t)
        EXPECT_EQ(righeDiverse(fnTabellaEventiMese(t).lette()), 0) << "table " << t << ", again";
    // Then for the other payslip, untouched in between: only the states of the ends move.
    prepara(precedente);
    prepara(successiva);
    for (int t = 0; t < NUMERO_TABELLE_EVENTI; ++t)
        EXPECT_EQ(righeDiverse(fnTabellaEventiMese(t).lette()), 0) << "table " << t << ", back";

    // A kept table made the calendar of a payslip: after a use that wrote whole rows, after one
    // that set only states, and after one that wrote nothing.
    TabellaEventi area;
    ASSERT_EQ(fnCalendarioTabella(area, par.data(), dip.data(), precedente.data()), 0);
    usa(area.scrittura().righe(), 0x5A);
    ASSERT_EQ(fnCalendarioTabella(area, par.data(), dip.data(), successiva.data()), 0);
    EXPECT_EQ(righeDiverse(area.lette()), 0) << "after whole rows";
    ASSERT_EQ(fnCalendarioTabella(area, par.data(), dip.data(), precedente.data()), 0);
    {
        // In a block of its own, so the writing object is gone before the calendar is asked for
        // again. Rows 100 to 199 are 8 October 2023 to 15 January 2024: out for the first payslip,
        // set to event here, and to be found free for the second.
        const ScritturaRighe scrittura = area.scrittura();
        for (int k = 100; k < 200; ++k)
            scrittura.righe()[k].stato = GIORNO_EVENTO;
    }
    ASSERT_EQ(fnCalendarioTabella(area, par.data(), dip.data(), successiva.data()), 0);
    EXPECT_EQ(righeDiverse(area.lette()), 0) << "after states";
    ASSERT_EQ(fnCalendarioTabella(area, par.data(), dip.data(), precedente.data()), 0);
    ASSERT_EQ(fnCalendarioTabella(area, par.data(), dip.data(), successiva.data()), 0);
    EXPECT_EQ(righeDiverse(area.lette()), 0) << "after nothing written";
}

TEST(EventiPeriodo, OpzioniNeiQualificatori) {
    // 0x100025 is bits 0, 2, 5 and 20. Bit 20 is the one cleared in the result, 0x25, while 0, 2
    // and 5 stay. The second call has bit 5 alone, which turns on none of the three options.
    const OpzioniPeriodo o = fnOpzioniPeriodo(0x100025u);
    EXPECT_TRUE(o.soloGiorniConClasse);
    EXPECT_TRUE(o.importoOrarioBusta);
    EXPECT_TRUE(o.senzaImportiCalendario);
    EXPECT_EQ(o.qualificatoriBassi, 0x25u);  // only the accruals option is taken away
    const OpzioniPeriodo n = fnOpzioniPeriodo(0x20u);
    EXPECT_FALSE(n.soloGiorniConClasse || n.importoOrarioBusta || n.senzaImportiCalendario);
    EXPECT_EQ(n.qualificatoriBassi, 0x20u);
}

TEST(EventiPeriodo, EstensioneASettimaneIntere) {
    // The start goes back to its Sunday and the end forward to its Saturday, each on its own: an
    // end on Sunday 19 May moves on to the 25th. A hiring date later than that first Sunday limits
    // the start, to Monday 13 instead of 12 May; 0 means no such limit.
    const struct {
        const char* nome;
        int32_t inizio, fine, assunzione, inizioAtteso, fineAtteso;
    } casi[] = {
        // Tuesday 2024-05-14 to Thursday 2024-05-16: Sunday 12 to Saturday 18.
        {"da martedi' a giovedi'", giorno(2024, 5, 14), giorno(2024, 5, 16), 0, giorno(2024, 5, 12),
         giorno(2024, 5, 18)},
        {"gia' settimana intera", giorno(2024, 5, 12), giorno(2024, 5, 18), 0, giorno(2024, 5, 12),
         giorno(2024, 5, 18)},
        {"assunto il lunedi'", giorno(2024, 5, 14), giorno(2024, 5, 14), giorno(2024, 5, 13),
         giorno(2024, 5, 13), giorno(2024, 5, 18)},
        {"assunto prima della domenica", giorno(2024, 5, 14), giorno(2024, 5, 19),
         giorno(2024, 1, 1), giorno(2024, 5, 12), giorno(2024, 5, 25)},
        {"a cavallo dell'anno", giorno(2025, 1, 1), giorno(2025, 1, 1), 0, giorno(2024, 12, 29),
         giorno(2025, 1, 4)},
    };
    for (const auto& c : casi) {
        int32_t s = c.inizio, e = c.fine;
        sbEstendiPeriodoSettimane(s, e, c.assunzione);
        EXPECT_EQ(s, c.inizioAtteso) << c.nome;
        EXPECT_EQ(e, c.fineAtteso) << c.nome;
    }
}

TEST(EventiPeriodo, QualificatoreDeiGiorniDiEvento) {
    const int32_t luglio = giorno(2023, 7, 31), agosto = giorno(2023, 8, 1);
    // Bits from 32 on live in the high word, so bit 34 is bit 2 there and bit 49 is bit 17. An
    // accepted type must be the only bit set in the two words together: bit 0 gives 1 alone, and 0
    // next to bit 8 or to high bit 2. Bit 9 also needs a start from 1 August 2023, and the last
    // flag refuses even bit 0.
    const struct {
        const char* nome;
        uint32_t bassi, alti;
        int32_t inizio;
        bool spettacolo;
        int atteso;
    } casi[] = {
        {"bit 0", 1u << 0, 0, luglio, false, 1},
        {"bit 8", 1u << 8, 0, luglio, false, 1},
        {"bit 28", 1u << 28, 0, luglio, false, 1},
        {"bit 31", 1u << 31, 0, luglio, false, 1},
        {"bit 9 a luglio 2023", 1u << 9, 0, luglio, false, 0},
        {"bit 9 da agosto 2023", 1u << 9, 0, agosto, false, 1},
        {"bit 34 (congedo parentale)", 0, 1u << 2, luglio, false, 1},
        {"bit 49", 0, 1u << 17, luglio, false, 1},
        {"bit 50", 0, 1u << 18, luglio, false, 0},
        {"bit 33", 0, 1u << 1, luglio, false, 0},
        {"bit 22", 1u << 22, 0, agosto, false, 0},
        {"bit 0 con altri", (1u << 0) | (1u << 8), 0, agosto, false, 0},
        {"bit 0 e un bit alto", 1u << 0, 1u << 2, agosto, false, 0},
        {"spettacolo", 1u << 0, 0, agosto, true, 0},
    };
    for (const auto& c : casi)
        EXPECT_EQ(fnQualificatoreGiornoEvento(c.bassi, c.alti, c.inizio, c.spettacolo), c.atteso)
            << c.nome;
}

TEST(EventiPeriodo, IdentificativoDalRecordCollegato) {
    std::string collegato(512, ' ');
    // Different values in the linked record show where each result comes from: the 15 characters
    // of EC_DESCRIZIONE come back padded with a blank to 16, EC_AUTORIZZAZIONE fills all 16, and
    // EC_258 gives the flag.
    pds::setTesto(collegato.data(), pds::evcig::EC_DESCRIZIONE, "AUT000000012345");
    pds::setTesto(collegato.data(), pds::evcig::EC_AUTORIZZAZIONE, "TESTO16CARATTERI");
    pds::setTesto(collegato.data(), pds::evcig::EC_258, "F");
    const uint32_t q44 = 1u << 12;
    // Types 17, 21 and 23 give an A identifier, 24, 27 and 33 a T one. Qualifier 44, bit 12 of the
    // high word, blocks 24 and 33 but neither 21 nor 27. Bit 17 together with bit 18 gives
    // nothing, although 17 alone is accepted.
    const struct {
        const char* nome;
        uint32_t bassi, alti, qualificatoriAlti;
        char autorizzato;
        int atteso;
        char tipo;
        const char* testo;
    } casi[] = {
        {"cig bit 17", 1u << 17, 0, 0, ' ', 1, 'A', "AUT000000012345 "},
        {"bit 21", 1u << 21, 0, q44, 'S', 1, 'A', "AUT000000012345 "},
        {"bit 23", 1u << 23, 0, 0, ' ', 1, 'A', "AUT000000012345 "},
        {"bit 24", 1u << 24, 0, 0, ' ', 1, 'T', "TESTO16CARATTERI"},
        {"bit 24 con qualificatore 44", 1u << 24, 0, q44, ' ', 0, ' ', ""},
        {"bit 27 con qualificatore 44", 1u << 27, 0, q44, 'S', 1, 'T', "TESTO16CARATTERI"},
        {"bit 33", 0, 1u << 1, 0, ' ', 1, 'T', "TESTO16CARATTERI"},
        {"bit 33 con qualificatore 44", 0, 1u << 1, q44, ' ', 0, ' ', ""},
        {"bit 17 con altri", (1u << 17) | (1u << 18), 0, 0, ' ', 0, ' ', ""},
        {"bit 22", 1u << 22, 0, 0, 'S', 0, ' ', ""},
    };
    for (const auto& c : casi) {
        *pds::posto(collegato.data(), pds::evcig::EC_PAGAMENTO_DIRETTO) = c.autorizzato;
        RigaEvento riga;
        // The row starts with a qualifier already set, so an authorisation written over it instead
        // of added to it would be seen.
        riga.qualificatoriBassi = QUALIFICATORE_GIORNO_EVENTO;
        EXPECT_EQ(sbIdentificativoDaCollegato(riga, collegato.data(), c.bassi, c.alti,
                                              c.qualificatoriAlti),
                  c.atteso)
            << c.nome;
        EXPECT_EQ(riga.tipoIdentificativo, c.tipo) << c.nome;
        // When no identifier is given, the flag and the qualifiers stay as they were: even with S
        // in the record, as for bit 22, the authorisation qualifier is not added.
        if (c.atteso == 0) {
            EXPECT_EQ(riga.flagIdentificativo, ' ') << c.nome;
            EXPECT_EQ(riga.qualificatoriBassi, QUALIFICATORE_GIORNO_EVENTO) << c.nome;
            continue;
        }
        EXPECT_EQ(std::string(riga.identificativo, LUNGHEZZA_IDENTIFICATIVO), c.testo) << c.nome;
        EXPECT_EQ(riga.flagIdentificativo, 'F') << c.nome;
        EXPECT_EQ(riga.qualificatoriBassi,
                  QUALIFICATORE_GIORNO_EVENTO |
                      (c.autorizzato == 'S' ? QUALIFICATORE_AUTORIZZAZIONE : 0u))
            << c.nome;
    }
}

TEST(EventiPeriodo, MediaGiornalieraDelPeriodo) {
    using core::Dec;
    const auto dec = [](const char* t) { return *Dec::daTesto(t); };
    // With one day all 8 hours are event hours: 12.5 x (8 - 8) + 0 = 0. With three days, 1 / 3 is
    // kept to five decimals. With 0 days nothing is divided: the result is 1 and both values stay
    // as they came.
    const struct {
        const char* nome;
        const char *tariffa, *oreEvento;
        int giorni;
        const char *ore, *importo;
        int esito;
        const char *tariffaAttesa, *oreAttese;
    } casi[] = {
        // 10.00 x (40 - 16) + 60.00 over 5 days; 16 hours over 5 days.
        {"cinque giorni", "10", "16", 5, "40", "60", 0, "60", "3.2"},
        {"un giorno", "12.5", "8", 1, "8", "0", 0, "0", "8"},
        {"resto arrotondato", "1", "0", 3, "1", "0", 0, "0.33333", "0"},
        {"nessun giorno contato", "10", "16", 0, "40", "60", 1, "10", "16"},
    };
    for (const auto& c : casi) {
        // Both are input and output: they go in as the rate for an hour and the total event hours,
        // and come out as averages for a day.
        Dec tariffa = dec(c.tariffa), oreEvento = dec(c.oreEvento);
        EXPECT_EQ(
            sbMediaGiornalieraDaConteggi(tariffa, oreEvento, c.giorni, dec(c.ore), dec(c.importo)),
            c.esito)
            << c.nome;
        EXPECT_EQ(tariffa, dec(c.tariffaAttesa)) << c.nome << " " << tariffa.testo();
        EXPECT_EQ(oreEvento, dec(c.oreAttese)) << c.nome << " " << oreEvento.testo();
    }
}

TEST(EventiCigBusta, FamiglieDeiTipiCig) {
    // The way of payment changes the code but not the family: type 9 gives CGO when advanced and
    // AOR when paid direct. Types 15 and 18 have no direct class listed, so nullptr skips those
    // checks. Nessuno does not mean an unknown type: 5 and 8 have it and still give CGD.
    const struct {
        int tipo;
        const char* classeBusta;
        const char* altraClasse;  // a class that does not carry the type
        const char* classeDiretta;
        const char* anticipato;
        const char* diretto;
        AnticipoCig anticipo;
    } casi[] = {
        {1, "CIGOS", "CIGSS", "CIGOR1", "CGO", "COR", AnticipoCig::Ordinario},
        {3, "CIGOR", "CIGFI", "CIGOS1", "CGO", "COR", AnticipoCig::Ordinario},
        {9, "CIGOS", "CIGFI", "CIGOR1", "CGO", "AOR", AnticipoCig::Ordinario},
        {10, "CIGFI", "CIGOR", "CIGOR1", "CGO", "AOR", AnticipoCig::Ordinario},
        {13, "CIGOR", "CIGFI", "CIGOR1", "CGO", "ASR", AnticipoCig::Ordinario},
        {14, "CIGFI", "CIGOS", "CIGOR1", "CGO", "ASR", AnticipoCig::Ordinario},
        {6, "CIGFI", "CIGOR", "CIGFIG", "CGO", "COR", AnticipoCig::Ordinario},
        {2, "CIGST", "CIGOR", "CIGST1", "CGS", "CSR", AnticipoCig::Straordinario},
        {4, "CIGSS", "CGSFI", "CIGSS1", "CGS", "CSR", AnticipoCig::Straordinario},
        {7, "CGSFI", "CIGSS", "CGSFIG", "CGS", "CSR", AnticipoCig::Straordinario},
        {5, "CIGDE", "CGDFI", "CIGDE1", "CGD", "CDR", AnticipoCig::Nessuno},
        {8, "CGDFI", "CIGDE", "CGDFIG", "CGD", "CDR", AnticipoCig::Nessuno},
        {15, "CIGOR", "CIGOS", nullptr, "CGO", "COR", AnticipoCig::Ordinario},
        {18, "CIGOR", "CIGFI", nullptr, "CGO", "COR", AnticipoCig::Ordinario},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(fnClasseCigVociBusta(c.tipo, c.classeBusta), 1) << c.tipo;
        // A trailing blank, as a blank-padded field would have, must not stop the match.
        EXPECT_EQ(fnClasseCigVociBusta(c.tipo, std::string(c.classeBusta) + " "), 1) << c.tipo;
        EXPECT_EQ(fnClasseCigVociBusta(c.tipo, c.altraClasse), 0) << c.tipo;
        if (c.classeDiretta != nullptr) {
            EXPECT_EQ(fnClasseCigPagamentoDiretto(c.tipo, c.classeDiretta), 1) << c.tipo;
            EXPECT_EQ(fnClasseCigVociBusta(c.tipo, c.classeDiretta), 0) << c.tipo;
        }
        EXPECT_EQ(fnClasseCigPagamentoDiretto(c.tipo, c.classeBusta), 0) << c.tipo;
        char codice[3];
        ASSERT_EQ(fnCodiceEventoCig(c.tipo, false, codice), 1);
        EXPECT_EQ(std::string(codice, 3), c.anticipato) << c.tipo;
        ASSERT_EQ(fnCodiceEventoCig(c.tipo, true, codice), 1);
        EXPECT_EQ(std::string(codice, 3), c.diretto) << c.tipo;
        EXPECT_EQ(fnAnticipoCigTipo(c.tipo), c.anticipo) << c.tipo;
    }
    // Types without a family return 0 and leave the code buffer as it was, so a caller must look
    // at the result before using the code.
    for (int tipo : {0, 11, 12, 19}) {
        char codice[3] = {'x', 'x', 'x'};
        EXPECT_EQ(fnCodiceEventoCig(tipo, false, codice), 0) << tipo;
        EXPECT_EQ(std::string(codice, 3), "xxx");
        EXPECT_EQ(fnClasseCigVociBusta(tipo, "CIGOR"), 0) << tipo;
        EXPECT_EQ(fnClasseCigPagamentoDiretto(tipo, "CIGOR1"), 0) << tipo;
        EXPECT_EQ(fnAnticipoCigTipo(tipo), AnticipoCig::Nessuno) << tipo;
    }
}

TEST(EventiCigBusta, PagamentoDiretto) {
    // Direct payment needs S in the record. With a reference it also needs X and a declaration
    // month from March 2017 on: February 2017 with X gives 0, March 2017 with X gives 1, and March
    // 2024 without X gives 0.
    const struct {
        const char* nome;
        int anno, mese;
        char pagamento;
        const char* riferimento;
        char nuovoSistema;
        int atteso;
    } casi[] = {
        {"diretto senza riferimento", 2016, 5, 'S', "", ' ', 1},
        {"con riferimento prima di marzo 2017", 2017, 2, 'S', "AUT12345", 'X', 0},
        {"nuovo sistema da marzo 2017", 2017, 3, 'S', "AUT12345", 'X', 1},
        {"con riferimento senza ticket", 2024, 3, 'S', "AUT12345", ' ', 0},
        {"anticipato", 2024, 3, 'N', "", 'X', 0},
    };
    for (const auto& c : casi) {
        std::string evento(1024, ' ');
        *pds::posto(evento.data(), pds::evcig::EC_PAGAMENTO_DIRETTO) = c.pagamento;
        std::memcpy(pds::posto(evento.data(), pds::evcig::EC_DESCRIZIONE), c.riferimento,
                    std::strlen(c.riferimento));
        *pds::posto(evento.data(), pds::evcig::EC_SISTEMA_MARZO_2017) = c.nuovoSistema;
        const std::string par = parametri(c.anno, c.mese);
        EXPECT_EQ(fnIsEventoCigDiretto(par.data(), evento.data()), c.atteso) << c.nome;
    }
}

}  // namespace
}  // namespace kal::filing
