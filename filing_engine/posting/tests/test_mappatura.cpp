/*
 * Checks how one pay item and its definition become DM10 postings through fnPreparaVociCausale,
 * and how sbImportiRiferimentoTFR chooses its two reference rates. Small builders make the
 * fixed-layout records in memory, with no archive behind them. Each test walks a table of cases,
 * builds the records of the row, makes the call and compares the result with the row's expected
 * values. The postings come back in a PostazioniVoce owned by the test and handed again to the
 * next call, and the return value tells how many of its slots are filled.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;

// The field is raw storage without a terminator, so the 7 bytes are stated here and the caller
// must own all of them.
core::Dec letto(const char* campo) {
    return core::Dec::carica(campo, 7);
}
using kal::testing::dec;

// The definition of a pay item: its DM10 code (or the number at 55), its class and its rate.
std::string causa(const std::string& codice, const std::string& classe, int numero = 0,
                  const char* aliquota = "0") {
    // A rate of "0" leaves the amount to be posted as it stands. A numero of 0 stands for no
    // number; with a blank code and 45 the posting comes out under "45  ".
    return testing::CostruttoreRecord("causa")
        .testo("CA_CODICE_DM10", codice)
        .testo("CA_CLASSE", classe)
        .intero("CA_CODICE_DM10_NUMERICO", numero)
        .decimale("CA_ALIQUOTA", aliquota)
        .dati();
}

// A pay-item record with one item: code, amount and start date (day number).
std::string voci(int codice, const char* importo, int32_t inizio = 0) {
    auto r = testing::CostruttoreRecord("cbuste")
                 .intero("CB_CODICE", codice)
                 .decimale("CB_IMPORTO", importo);
    // Zero means an item without a start date: the date field is then left as the builder made it,
    // and the day number is converted only when there is one.
    if (inizio != 0) {
        const core::DataCivile d = core::dataDaNumero(inizio);
        r.data("CB_DATA_INIZIO", d.anno, d.mese, d.giorno);
    }
    return r.dati();
}

// Returns the builder and not the finished record, so that a test can add fields before dati().
// RiferimentiTFR adds the two rates this way.
testing::CostruttoreRecord bustaDi(char genere) {
    testing::CostruttoreRecord b("buste");
    b.testo("BU_TIPO", "B")
        .intero("BU_ANNO", 2024)
        .intero("BU_DIPENDENTE", 1)
        .intero("BU_MESE", 3)
        .testo("BU_GENERE", std::string(1, genere));
    return b;
}

// One row of the rule table, inputs first. When postazioni is 0 the three expected strings are not
// read, which is why those rows leave them empty; otherwise they describe the first posting that
// is really to be made.
struct Caso {
    const char* nome;
    std::string codice;
    std::string classe;
    int numero55;
    const char* aliquota;
    int codiceVoce;
    const char* importo;
    int32_t inizio;
    // Expected: postings made (after the L070 rule), first code, amount and base.
    int postazioni;
    // Compared with all four bytes of the posted code, so a shorter code must carry its trailing
    // blanks.
    const char* codiceAtteso;
    const char* importoAtteso;
    const char* imponibileAtteso;
};

// The month, payslip and qualification are the same for all the rows, so a different outcome can
// come only from the item or its definition.
TEST(MappaturaVoci, RegoleDellaVoce) {
    // The two days on either side of the change: an L054 item starting on 30 April is posted, one
    // starting on 1 May is not.
    const int32_t aprile = giorno(2023, 4, 30);
    const int32_t maggio = giorno(2023, 5, 1);
    // With a rate the item's amount becomes the base: 200 at 10 posts 20 on a base of 200, while
    // D000 ignores the rate and puts 200 in both. RECDEC without a code goes under A000 with
    // amount 0 and 100.60 rounded to a base of 101. An ordinary item loses its sign (-30 gives
    // 30), but ARRIN ends negative from either sign: 50 and -50 both give -50.
    const Caso casi[] = {
        {"voce negativa col valore assoluto", "T107", "      ", 0, "0", 50, "-30", 0, 1, "T107",
         "30", "0"},
        {"CIGOR mai postata", "T107", "CIGOR ", 0, "0", 50, "30", 0, 0, "", "", ""},
        {"CIGDE mai postata", "T107", "CIGDE ", 0, "0", 50, "30", 0, 0, "", "", ""},
        {"RECASS non postata", "T107", "RECASS", 0, "0", 50, "30", 0, 0, "", "", ""},
        {"L035 mai postata", "L035", "      ", 0, "0", 50, "30", 0, 0, "", "", ""},
        {"F111 mai postata", "F111", "      ", 0, "0", 50, "30", 0, 0, "", "", ""},
        {"importo zero", "T107", "      ", 0, "0", 50, "0", 0, 0, "", "", ""},
        {"ARRIN negativa e ricodificata", "L400", "ARRIN ", 0, "0", 50, "50", 0, 1, "MOBI", "-50",
         "0"},
        {"ARRIN negativa anche da importo negativo", "L434", "ARRIN ", 0, "0", 50, "-50", 0, 1,
         "ASPI", "-50", "0"},
        {"CORRIN L428 sotto GIOV", "L428", "CORRIN", 0, "0", 50, "20", 0, 1, "GIOV", "20", "0"},
        {"CORRIN altro codice invariato", "L999", "CORRIN", 0, "0", 50, "20", 0, 1, "L999", "20",
         "0"},
        {"INCGIO sotto DL76", "X123", "INCGIO", 0, "0", 50, "15", 0, 1, "DL76", "15", "0"},
        {"INDVOL sotto 9004", "    ", "INDVOL", 0, "0", 50, "12", 0, 1, "9004", "12", "0"},
        {"aliquota della voce", "T107", "      ", 0, "10", 50, "200", 0, 1, "T107", "20", "200"},
        {"D000 imponibile senza aliquota", "D000", "      ", 0, "10", 50, "200", 0, 1, "D000",
         "200", "200"},
        {"RECDEC senza codice", "    ", "RECDEC", 0, "0", 50, "100.60", 0, 1, "A000", "0", "101"},
        {"numero a 55 come codice", "    ", "      ", 45, "0", 50, "10", 0, 1, "45  ", "10", "0"},
        {"voci 10474-10497 escluse", "T107", "      ", 0, "0", 10480, "10", 0, 0, "", "", ""},
        {"52 con classe INTREM esclusa", "52  ", "INTREM", 0, "0", 50, "10", 0, 0, "", "", ""},
        {"53 con classe INFAMT esclusa", "53  ", "INFAMT", 0, "0", 50, "10", 0, 0, "", "", ""},
        {"L054 fino ad aprile 2023", "L054", "      ", 0, "0", 50, "10", aprile, 1, "L054", "10",
         "0"},
        {"L054 da maggio 2023 esclusa", "L054", "      ", 0, "0", 50, "10", maggio, 0, "", "", ""},
        {"L070 fino ad aprile 2023 con CS01", "L070", "      ", 0, "0", 50, "10", aprile, 2, "L070",
         "10", "0"},
        {"L070 da maggio 2023 solo CS01", "L070", "      ", 0, "0", 50, "10", maggio, 1, "CS01",
         "10", "0"},
    };
    const std::string p = parametri(2024, 3);
    const std::string mtele = testing::CostruttoreRecord("mtele").dati();
    const std::string busta = bustaDi('B').dati();
    // One zeroed buffer stands in for both the employee record and his further data: with no
    // deduction stored there, none is added to the amounts expected below.
    const std::string dip(2048, '\0');
    const std::string qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
    auto postazioni = std::make_unique<PostazioniVoce>();
    for (const Caso& c : casi) {
        const std::string def = causa(c.codice, c.classe, c.numero55, c.aliquota);
        const std::string v = voci(c.codiceVoce, c.importo, c.inizio);
        const int n =
            fnPreparaVociCausale(p.data(), mtele.data(), busta.data(), dip.data(), dip.data(),
                                 v.data(), 0, def.data(), qualifica.data(), postazioni.get());
        // When soloCS01 is set the count still includes slot 0, which is not to be posted, and
        // CS01 sits in slot 1. For L070 from May 2023 n is 2 and fatte 1; up to April both are 2.
        const int fatte = n - (postazioni->soloCS01 ? 1 : 0);
        // Stops the test on a wrong count, because the slots read below could still hold the
        // posting of an earlier row.
        ASSERT_EQ(fatte, c.postazioni) << c.nome;
        if (fatte == 0) continue;
        const VoceDM10& prima = postazioni->voce[postazioni->soloCS01 ? 1 : 0];
        EXPECT_EQ(std::string(prima.Codice, 4), c.codiceAtteso) << c.nome;
        EXPECT_EQ(letto(prima.Importo), dec(c.importoAtteso)) << c.nome;
        EXPECT_EQ(letto(prima.Imponibile), dec(c.imponibileAtteso)) << c.nome;
        // Compares addresses, not contents: the posting refers to the caller's qualification
        // buffer, which must therefore outlive it.
        EXPECT_EQ(prima.RecordQualifica, qualifica.data()) << c.nome;
        EXPECT_EQ(prima.AggiornaQuadratura, c.classe == "INDVOL" ? 0 : 1) << c.nome;
        // Tests n and not fatte, so that CS01 is checked in slot 1 for both L070 rows, including
        // the one where slot 0 is skipped.
        if (n == 2) {
            EXPECT_EQ(std::string(postazioni->voce[1].Codice, 4), "CS01") << c.nome;
        }
    }
}

// From August 2022 the leave items of the reformed paternity and parental leave are declared
// with the child's tax code among the information items: the mapping leaves them out. Earlier
// months, and the other "CONOR" items, are posted as before.
TEST(MappaturaVoci, CongediRiformatiDichiaratiAltrove) {
    // The rows share the class CONORE, so code and month alone decide. L062 is tried on both sides
    // of the limit, 0 postings in March 2024 and 1 in July 2022, and L072 shows that the class by
    // itself excludes nothing.
    struct CasoCongedo {
        int anno, mese;
        const char* codice;
        int postazioni;
    } casi[] = {{2024, 3, "L062", 0},
                {2024, 3, "L327", 0},
                {2022, 8, "L328", 0},
                {2022, 7, "L062", 1},
                {2024, 3, "L072", 1}};
    const std::string mtele = testing::CostruttoreRecord("mtele").dati();
    const std::string busta = bustaDi('B').dati();
    const std::string dip(2048, '\0');
    const std::string qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
    auto postazioni = std::make_unique<PostazioniVoce>();
    for (const CasoCongedo& c : casi) {
        // Rebuilt for each row because the month of the declaration is what decides here; the item
        // carries no start date.
        const std::string p = parametri(c.anno, c.mese);
        const std::string def = causa(c.codice, "CONORE");
        const std::string v = voci(50, "120");
        EXPECT_EQ(fnPreparaVociCausale(p.data(), mtele.data(), busta.data(), dip.data(), dip.data(),
                                       v.data(), 0, def.data(), qualifica.data(), postazioni.get()),
                  c.postazioni)
            << c.codice << " " << c.mese << "/" << c.anno;
    }
}

// The three sources hold different values, so the total shows which one was added to the item's
// 100: six times 1 gives 106, the single deduction 105, the R667 one 107. In the last row R666
// comes with class DEINTC and stays at 100, since code and class have to agree.
TEST(MappaturaVoci, DetrazioniAggiunteR666R667) {
    // R666 adds the six spread deductions of the further data when the employee spreads them,
    // else the single one; R667 adds its own.
    namespace da = pds::dipa;
    std::string ulteriori(2048, '\0');
    for (int k = 0; k < da::DA_DETRAZIONI_RIPARTITE.ripetizioni; ++k)
        pds::setDec(ulteriori.data(), da::DA_DETRAZIONI_RIPARTITE, dec("1"), k);
    pds::setDec(ulteriori.data(), da::DA_DETRAZIONE_R666, dec("5"));
    pds::setDec(ulteriori.data(), da::DA_DETRAZIONE_R667, dec("7"));
    std::string ripartisce(2048, '\0');
    // This flag is the only difference between the first two rows.
    pds::setIntero(ripartisce.data(), pds::dip::DIP_DETRAZIONI_RIPARTITE, 1);
    const std::string nonRipartisce(2048, '\0');
    struct CasoDetrazione {
        const char* codice;
        const char* classe;
        const std::string* dipendente;
        const char* atteso;
    } casi[] = {
        {"R666", "DEINTA", &ripartisce, "106"},
        {"R666", "DEINTA", &nonRipartisce, "105"},
        {"R667", "DEINTC", &nonRipartisce, "107"},
        {"R666", "DEINTC", &ripartisce, "100"},
    };
    const std::string p = parametri(2024, 3);
    const std::string mtele = testing::CostruttoreRecord("mtele").dati();
    const std::string busta = bustaDi('B').dati();
    const std::string qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
    auto postazioni = std::make_unique<PostazioniVoce>();
    for (const auto& c : casi) {
        const std::string def = causa(c.codice, c.classe);
        const std::string v = voci(50, "100");
        ASSERT_EQ(fnPreparaVociCausale(p.data(), mtele.data(), busta.data(), c.dipendente->data(),
                                       ulteriori.data(), v.data(), 0, def.data(), qualifica.data(),
                                       postazioni.get()),
                  1)
            << c.codice << " " << c.classe;
        EXPECT_EQ(letto(postazioni->voce[0].Importo), dec(c.atteso)) << c.codice << " " << c.classe;
    }
}

// An own rate of 10 wins over 9.19 and 8 for kind 'B'; an own rate of 0 counts as not set and
// falls back to them; kind 'C' ignores the 10 altogether.
TEST(MappaturaVoci, RiferimentiTFR) {
    // Kinds 'A' and 'B' take the payslip's own rates when set, the others the qualification's.
    std::string qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
    pds::setDec(qualifica.data(), pds::tabqu::TQ_RIFERIMENTO_PRIMO, dec("9.19"));
    // Different from the first reference, so that exchanged outputs would be noticed.
    pds::setDec(qualifica.data(), pds::tabqu::TQ_RIFERIMENTO_SECONDO, dec("8"));
    struct CasoRiferimento {
        char genere;
        const char* propria;
        const char* primo;
        const char* secondo;
    } casi[] = {
        {'B', "10", "10", "10"},
        {'B', "0", "9.19", "8"},
        {'C', "10", "9.19", "8"},
    };
    for (const auto& c : casi) {
        const std::string b = bustaDi(c.genere)
                                  .decimale("BU_ALIQUOTA", c.propria)
                                  .decimale("BU_ALIQUOTA_2", c.propria)
                                  .dati();
        char primo[7], secondo[7];
        sbImportiRiferimentoTFR(nullptr, nullptr, nullptr, b.data(), qualifica.data(), primo,
                                secondo);
        EXPECT_EQ(letto(primo), dec(c.primo)) << c.genere << c.propria;
        EXPECT_EQ(letto(secondo), dec(c.secondo)) << c.genere << c.propria;
        // Both outputs are optional: with null pointers there is nothing to compare, and the call
        // only has to return.
        sbImportiRiferimentoTFR(nullptr, nullptr, nullptr, b.data(), qualifica.data(), nullptr,
                                nullptr);
    }
}

}  // namespace
}  // namespace kal::filing
