// Leave pay items as event kinds, the Covid and category-4 leave tests, and the day rate of the
// handicap leave items without the additional-pay accruals.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/calendar/classe_evento_causale.hpp"
#include "filing_engine/calendar/permessi_handicap.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/busta_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
namespace bu = pds::buste;
namespace cb = pds::cbuste;

// Feeds hand-built records to the leave classification and to two calculations that rewrite a pay
// item in place, and compares the results with worked amounts. Definitions are made as raw record
// bytes, so a test varies just the fields it names. The classifier turns such a record into two
// words of kinds and two of qualifiers, and the S123 to S126 tests take those four words, not the
// record. The amount tests build an item, pass it with its definition and payslip, then read rate
// and total back from it. The last group also needs archives, created in a temporary root before
// the call.
std::string definizione(const char* classe, const char* codice = "    ", char categoria = ' ',
                        const char* descrizione = "PERMESSO") {
    return kal::testing::CostruttoreRecord("causa")
        .testo("CA_CLASSE", classe)
        .testo("CA_CODICE_DM10", codice)
        .testo("CA_CATEGORIA", std::string(1, categoria))
        .testo("CA_DESCRIZIONE", descrizione)
        .dati();
}

// The class alone does not settle the kind: FAHAN2 with L056 sets 0x20 in the low word, but with
// L074 it leaves the low word 0 and sets 0x10 in the high one. For CONOR the category and
// description count too: category 4 gives 0x100, a Covid word with it gives 0x100000, and S124
// moves the kind to 0x8000 in the high word.
TEST(ClasseEventoCausale, TipiEQualificatoriPerClasse) {
    const struct {
        const char* classe;
        const char* codice;
        char categoria;
        const char* descrizione;
        // Expected low word, high word and first qualifier word. The second qualifier word is 0
        // for every row, so it has no column.
        uint32_t bassi, alti, qualificatori;
    } casi[] = {
        {"FIMIN2", "    ", ' ', "X", 0x8, 0, 0},
        {"ASOTT3", "    ", ' ', "X", 0x1000, 0, 0},
        {"FAHAN2", "L056", ' ', "X", 0x20, 0, 0},
        {"FAHAN2", "L074", ' ', "X", 0, 0x10, 0},
        {"HANDIC", "L056", ' ', "X", 0x40, 0, 0},
        {"HANDIC", "L075", ' ', "X", 0, 0x20, 0x8000},
        {"FAHAN1", "L999", ' ', "X", 0x80, 0, 0},
        {"ALCINX", "    ", ' ', "X", 0x200, 0, 0},  // five letters compared
        {"CP35C2", "    ", ' ', "X", 0x400, 0, 0},
        {"CON151", "    ", ' ', "X", 0x400000, 0, 0},
        {"DOSAH ", "    ", ' ', "X", 0x80000000u, 0, 0},
        {"ASSCIZ", "    ", ' ', "X", 0x100000, 0, 0},
        {"CDVVHH", "    ", ' ', "X", 0x20000000, 0, 0},
        {"FERIE ", "    ", ' ', "X", 0, 0, 0},
        {"CONOR ", "    ", ' ', "CONGEDO", 1, 0, 0},
        {"CONOR ", "    ", '4', "CONGEDO", 0x100, 0, 0},
        {"CONOR ", "    ", '4', "Congedo sars-cov2", 0x100000, 0, 0},
        {"CONOR ", "S124", '4', "Congedo SARS", 0, 0x8000, 0x200000},
        {"CONOR ", "S124", ' ', "CONGEDO", 0, 0x8000, 0},
        {"CONOR3", "L073", ' ', "CONGEDO", 0, 0x8, 0x800},
        {"CONORE", "L077", ' ', "CONGEDO", 0, 0x400, 0x200},
        {"CONOR5", "L999", ' ', "CONGEDO", 1, 0, 0x2000},
    };
    for (const auto& c : casi) {
        const std::string d = definizione(c.classe, c.codice, c.categoria, c.descrizione);
        // The outputs start at 9, a value no row expects, so a word the call leaves unwritten
        // fails the comparison.
        uint32_t tipi[2] = {9, 9}, qualificatori[2] = {9, 9};
        // The return value carries the low word alone: HANDIC with L075 has its kind in the high
        // word and returns 0.
        EXPECT_EQ(fnClasseEventoCausale(d.data(), tipi, qualificatori), c.bassi) << c.classe;
        EXPECT_EQ(tipi[0], c.bassi) << c.classe << " " << c.codice;
        EXPECT_EQ(tipi[1], c.alti) << c.classe << " " << c.codice;
        EXPECT_EQ(qualificatori[0], c.qualificatori) << c.classe << " " << c.codice;
        EXPECT_EQ(qualificatori[1], 0u);
        // Both outputs may be null when the caller wants just the low word.
        EXPECT_EQ(fnClasseEventoCausale(d.data(), nullptr, nullptr), c.bassi);
    }
}

TEST(ClasseEventoCausale, CodiciCovidECategoria4) {
    const struct {
        const char* testo;
        int lunghezza;
        int covid;
    } testi[] = {
        {"CONGEDO SARS", 12, 1},
        {"congedo cov2", 12, 1},
        {"Cov-2", 5, 0},
        {"CONGEDO SARS", 10, 0},  // the word past the given length
        {"", 0, 0},
    };
    // The search ignores case, wants the word unbroken ("Cov-2" does not count) and stays within
    // the given length: the first 10 characters of "CONGEDO SARS" end at "SA", so the answer is 0.
    for (const auto& t : testi)
        EXPECT_EQ(fnContieneCodiceCovid(t.testo, t.lunghezza), t.covid) << t.testo;
    EXPECT_EQ(fnContieneCodiceCovid(nullptr, 4), 0);

    // Class CONOR, category 4 and a Covid word in the description must hold together. The next two
    // lines each break one of them, first the category and then the class.
    EXPECT_EQ(fnIsConorCovid(definizione("CONOR2", "    ", '4', "SARS").data()), 1);
    EXPECT_EQ(fnIsConorCovid(definizione("CONOR2", "    ", ' ', "SARS").data()), 0);
    EXPECT_EQ(fnIsConorCovid(definizione("ASSING", "    ", '4', "SARS").data()), 0);

    using Test = int (*)(uint32_t, uint32_t, uint32_t, uint32_t);
    // This array and codici run in parallel, so both must keep the same order: the expected result
    // below is 1 where the two indexes are equal.
    const Test test[] = {fnIsConorS123Categoria4, fnIsConorS124Categoria4, fnIsConorS125Categoria4,
                         fnIsConorS126Categoria4};
    const char* codici[] = {"S123", "S124", "S125", "S126"};
    for (int k = 0; k < 4; ++k) {
        for (int j = 0; j < 4; ++j) {
            uint32_t tipi[2], q[2];
            fnClasseEventoCausale(definizione("CONOR ", codici[j], '4').data(), tipi, q);
            EXPECT_EQ(test[k](tipi[0], tipi[1], q[0], q[1]), k == j ? 1 : 0) << k << " " << j;
            fnClasseEventoCausale(definizione("CONOR ", codici[j], ' ').data(), tipi, q);
            // Without category 4 a test fails even for its own code. In the table above S124 sets
            // 0x8000 with and without the category, so the kinds cannot tell the two apart; the
            // qualifiers are needed.
            EXPECT_EQ(test[k](tipi[0], tipi[1], q[0], q[1]), 0);
        }
    }
}

// A pay-item record with one item: quantity, unit amount, percentage, total.
std::string voce(const char* quantita, const char* tariffa, const char* percentuale = "0",
                 char marca = 0) {
    // Zero bytes throughout, so the fields not set below, the end date and the total among them,
    // read as zero.
    std::string r(static_cast<std::size_t>(cb::tracciato.lunghezza), '\0');
    pds::setIntero(r.data(), cb::CB_CODICE, 5);
    // The parsed value is dereferenced without a check, so the arguments must be valid decimal
    // text.
    pds::setDec(r.data(), cb::CB_QUANTITA, *Dec::daTesto(quantita));
    pds::setDec(r.data(), cb::CB_PERCENTUALE, *Dec::daTesto(percentuale));
    pds::setDec(r.data(), cb::CB_TARIFFA, *Dec::daTesto(tariffa));
    *pds::posto(r.data(), cb::CB_MARCA) = marca;
    return r;
}

// A definition with supplement whose fourteen percentages are all `p`.
std::string conMaggiorazione(char unita, const char* p = "120") {
    kal::testing::CostruttoreRecord c("causa");
    c.testo("CA_CLASSE", "HANDIC").testo("CA_UNITA", std::string(1, unita));
    // This flag turns the supplement on. A record from definizione leaves the field unset, which
    // is what the "senza" case relies on.
    c.testo("CA_MAGGIORAZIONE", "S");
    for (int k = 0; k < 14; ++k)
        c.decimale("CA_PERCENTUALE", p, k);
    return c.dati();
}

TEST(TotaleVoceConMaggiorazione, BaseDellaTariffaSecondoLePercentuali) {
    // These pays differ from the item's own rate of 12, so the total shows which base was taken.
    // With quantity 2 and 30 given, the item's rate makes 30 + 24 = 54, the hourly pay 30 + 20 =
    // 50 and the daily pay 30 + 160 = 190.
    const std::string busta = kal::testing::CostruttoreRecord("buste")
                                  .decimale("BU_PAGA_ORARIA", "10")
                                  .decimale("BU_PAGA_GIORNALIERA", "80")
                                  .dati();
    const struct {
        const char* nome;
        std::string causa;
        char marca;
        // The expected rate is the chosen base plus the item's 10 percent: 12 becomes 13.20, 10
        // becomes 11.00, 80 becomes 88.00. The total uses the base before that increase. The
        // "mensile" and "marca" cases keep the rate at 12.
        const char *totale, *tariffa;
    } casi[] = {
        // Without supplement the total is the amount given.
        {"senza", definizione("HANDIC"), 0, "30.00", "12.00"},
        // Every percentage above 100: the item's own rate is the base.
        {"piene", conMaggiorazione('H'), 0, "54.00", "13.20"},
        {"quinta a 100",
         [] {
             std::string d = conMaggiorazione('H');
             // Index 4 is the fifth percentage. One value no longer above 100 is enough here to
             // move the base from the item's 12 to the hourly 10.
             pds::setDec(d.data(), pds::causa::CA_PERCENTUALE, Dec::daIntero(100), 4);
             return d;
         }(),
         0, "50.00", "11.00"},
        {"prima a 100",
         [] {
             std::string d = conMaggiorazione('H');
             // Index 0 is the first percentage. At 100 it changes nothing, so the results equal
             // those of "piene".
             pds::setDec(d.data(), pds::causa::CA_PERCENTUALE, Dec::daIntero(100), 0);
             return d;
         }(),
         0, "54.00", "13.20"},
        {"giorni ridotta", conMaggiorazione('G', "90"), 0, "190.00", "88.00"},
        {"mensile", conMaggiorazione('M', "90"), 0, "42.00", "12.00"},
        {"marca", conMaggiorazione('H', "90"), 1, "24.00", "12.00"},
    };
    for (const auto& c : casi) {
        // Each case needs a new item because the call rewrites its rate and total. With the mark
        // set, the 30 given is left out of the total: 2 x 12 = 24.
        std::string r = voce("2", "12", "10", c.marca);
        sbTotaleVoceConMaggiorazione(busta.data(), r.data(), 0, c.causa.data(),
                                     *Dec::daTesto("30"));
        EXPECT_EQ(kal::testing::importo(r.data(), cb::CB_IMPORTO), c.totale) << c.nome;
        EXPECT_EQ(kal::testing::importo(r.data(), cb::CB_TARIFFA), c.tariffa) << c.nome;
    }
}

class PermessiHandicap : public ::testing::Test {
  protected:
    PermessiHandicap() {
        radice_.cartellaDati("/usr/pag/base");
        // Set before the archives with bare names are created, since those names are relative to
        // the current folder.
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"causa", "tabco"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"buste", "cbuste", "dip"})
            kal::testing::creaArchivio(a, a);
        causa_ = definizione("HANDIC", "L056");
        pds::setTesto(causa_.data(), pds::causa::CA_TIPO, " ");
        // The same code that voce gives the item.
        pds::setIntero(causa_.data(), pds::causa::CA_CODICE, 5);
        pds::setDec(causa_.data(), pds::causa::CA_PERCENTUALE_COMPONENTE, Dec::daIntero(100));
        // The archive gets the record as it stands here. A later change to causa_ touches just the
        // copy passed to the call.
        kal::testing::aggiungiRecord("/usr/pag/base/causa", causa_);
        // Contract and level match those of busta_ below. It is the one entry stored, so any other
        // level finds nothing.
        kal::testing::aggiungiRecord("/usr/pag/base/tabco", kal::testing::CostruttoreRecord("tabco")
                                                                .testo("TC_TIPO", "1")
                                                                .testo("TC_CONTRATTO", "CO")
                                                                .testo("TC_LIVELLO", "3")
                                                                .dati());
        // Two additional pays are flagged "S", so the accrual comes off the rate twice.
        dipendente_ = kal::testing::CostruttoreRecord("dip")
                          .testo("DIP_TIPO", "A")
                          .intero("DIP_NUMERO", 7)
                          .intero("DIP_ANNO", 2024)
                          .decimale("DIP_ORE_TEMPO_PIENO", "26")
                          .testo("DIP_TREDICESIMA", "S")
                          .testo("DIP_QUATTORDICESIMA", "S")
                          .dati();
        kal::testing::aggiungiRecord("dip", dipendente_);
        ditta_.assign(static_cast<std::size_t>(pds::ditte::tracciato.lunghezza), ' ');
        // The payslip of May 2024 for worker 7. It is passed to the call and not stored, so the
        // buste archive stays empty until a test adds to it.
        busta_ = kal::testing::busta(2024, 7, 5, 'A', 0);
        pds::setTesto(busta_.data(), bu::BU_CONTRATTO, "CO");
        pds::setTesto(busta_.data(), bu::BU_LIVELLO, "3");
        pds::setDec(busta_.data(), bu::BU_RETRIBUZIONE_MENSILE, Dec::daIntero(2600));
    }

    // Reduces the item (quantity 2 at 100, ending on `fine`) and gives "rate total".
    std::string riduci(int32_t fine = 0) {
        // The item is built anew on each call, so several reductions in one test all start from
        // 100 and do not pile up.
        std::string r = voce("2", "100");
        pds::setData(r.data(), cb::CB_DATA_FINE, fine);
        sbRiduciRateiPermessiHandicap(ditta_.data(), dipendente_.data(), busta_.data(), r.data(), 0,
                                      causa_.data());
        return kal::testing::importo(r.data(), cb::CB_TARIFFA) + " " +
               kal::testing::importo(r.data(), cb::CB_IMPORTO);
    }

    kal::testing::RadiceTemporanea radice_;
    std::string causa_, dipendente_, ditta_, busta_;
};

// 100 less 2 x 8.33 leaves 83.34, and the total is rewritten from the reduced rate: 2 x 83.34 =
// 166.68.
TEST_F(PermessiHandicap, TogliDallaTariffaIRateiDelleMensilitaAggiuntive) {
    // 2,600 / 26 x 26 / 26 / 12 = 8.33 for each of the two additional pays.
    EXPECT_EQ(riduci(), "83.34 166.68");
}

TEST_F(PermessiHandicap, BaseDalMesePrecedenteDopoLaFineDelPermesso) {
    std::string precedente = kal::testing::busta(2024, 7, 4, 'A', 0);
    pds::setDec(precedente.data(), bu::BU_PAGA_BASE, Dec::daIntero(1300));
    // The call receives just the May payslip, so April's must be in the archive to be found. Its
    // base pay then replaces the 2,600: 100 less 2 x 4.17 is 91.66.
    kal::testing::aggiungiRecord("buste", precedente);
    // 1,300 / 26 / 12 = 4.17 for each pay.
    EXPECT_EQ(riduci(core::numeroGiorno(2024, 4, 30)), "91.66 183.32");
    // A leave that ended two months before keeps the payslip's monthly pay.
    EXPECT_EQ(riduci(core::numeroGiorno(2024, 3, 31)), "83.34 166.68");
}

// Without a reduction the item stays as built: the rate is 100.00 and the total is the zero left
// by voce, not 200. The building code and the level are put back after use, so that each check has
// one cause.
TEST_F(PermessiHandicap, CasiSenzaRiduzione) {
    pds::setIntero(busta_.data(), bu::BU_CODICE_CASSA_EDILE, 3);  // a building worker
    EXPECT_EQ(riduci(), "100.00 0.00");
    pds::setIntero(busta_.data(), bu::BU_CODICE_CASSA_EDILE, 0);
    pds::setTesto(busta_.data(), bu::BU_LIVELLO, "9");  // no contract entry
    EXPECT_EQ(riduci(), "100.00 0.00");
    pds::setTesto(busta_.data(), bu::BU_LIVELLO, "3");
    pds::setTesto(dipendente_.data(), pds::dip::DIP_TREDICESIMA, "N");
    pds::setTesto(dipendente_.data(), pds::dip::DIP_QUATTORDICESIMA, "N");
    EXPECT_EQ(riduci(), "100.00 0.00");
    // Turns an additional pay on again, so that the class FERIE, and not the lack of such pays, is
    // what stops the reduction.
    pds::setTesto(dipendente_.data(), pds::dip::DIP_SEDICESIMA, "S");
    pds::setTesto(causa_.data(), pds::causa::CA_CLASSE, "FERIE");
    EXPECT_EQ(riduci(), "100.00 0.00");
}

}  // namespace
}  // namespace kal::filing
