// Contributions of a CIG event, the CDSR items of a payslip and the debit-code test.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/cig/cig_contributi.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/decimale.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using prova::dec7;

using base::GenereMessaggio;
using core::Dec;
namespace lf = labor::files;

constexpr int QUALIFICA = 5;

// Works on raw record offsets for employee 7's payslip of March 2016. The records sit in strings
// that each test may alter before posting: company flags and rate in azienda_, the position number
// in busta_. What was posted is then read back from tele_da with postati().
class ContributiCig : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        for (const char* a : {"tele_da", "tele_ril", "tsub_ril", "mtele"})
            prova::creaDaModello(a);
        for (const char* a : {"codm10", "tabe", "tabqu", "causa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"rbuste", "cbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // Each code a test expects to see posted has its own codm10 record, so new expected codes
        // must be added here or in the test.
        for (const char* c : {"C180", "C181", "C182", "C183", "C298", "D128", "D132", "A198",
                              "GF01", "GF02", "GF03", "GF04", "CDS1", "CDS2"})
            aggiungiCodice(c, ' ', ' ');
        aggiungiCodice("DBX1", 'D', 'X');
        aggiungiCodice("DBX2", 'D', ' ');

        std::string tabe(2048, ' ');
        tabe[0] = '6';
        core::salvaInt16(tabe.data() + 1, 1);
        for (int k = 0; k < 4; ++k)
            tabe.replace(182 + 4 * k, 4, "C18" + std::to_string(k));
        tabe.replace(298, 4, "C298");
        tabe.replace(128, 4, "D128");
        tabe.replace(132, 4, "D132");
        tabe.replace(198, 4, "A198");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabe", tabe), 0);

        std::string qualifica(2048, '\0');
        qualifica[0] = '2';
        core::salvaInt16(qualifica.data() + 1, QUALIFICA);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica), 0);

        azienda_.assign(2048, ' ');
        core::salvaInt16(azienda_.data() + 1, prova::AZIENDA);
        azienda_.replace(19, 8, "ALFA SRL");
        // The company's rate in percent for the additional contribution: 2 % of 80 gives the 1.60
        // expected under A198.
        azienda_.replace(126, 7, dec7("2"));
        busta_.assign(2048, '\0');
        busta_[0] = 'B';
        core::salvaInt16(busta_.data() + 1, 2016);
        core::salvaInt16(busta_.data() + 3, 7);
        core::salvaInt16(busta_.data() + 5, 3);
        busta_[7] = 'B';
        core::salvaInt16(busta_.data() + 1747, QUALIFICA);
        busta_.replace(524, 7, dec7("10"));
        parametri_ = prova::parametri(2016, 3);
        core::salvaInt16(parametri_.data() + 109, 7);
        mtele_ = prova::recordTele("mtele", "DC", 2016, 3, "1234567890", "RSSMRA80A01H501U");
        // This flag lives outside the fixture and outlasts a test. It is raised again here so that
        // a warning already given in one test does not silence the next.
        statoCalcolo().avvisoAliquotaCigDeroga = true;
    }

    // `tipo` goes to offset 129 and `debito` to 193, the two bytes in which DBX1, DBX2 and the
    // ordinary codes differ; the two-byte section at 191 is 5 for all of them.
    static void aggiungiCodice(const char* codice, char tipo, char debito) {
        std::string r(512, ' ');
        r.replace(0, 4, codice);
        r[129] = tipo;
        r[131] = r[133] = r[134] = 'X';
        r[193] = debito;
        core::salvaInt16(r.data() + 191, 5);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0) << codice;
    }

    // Maps each posted code to its amount. If two records carried the same code, only the amount
    // of the later one would remain.
    static std::map<std::string, std::string> postati() {
        std::map<std::string, std::string> voci;
        isam::ArchivioAperto a("/usr/lav/0001/tele_da", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            voci[r.substr(31, 4)] = Dec::carica(r.data() + 35, 7).testo(2);
        return voci;
    }
    static void svuota() {
        isam::ArchivioAperto a("/usr/lav/0001/tele_da", 'u', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        // The first record is read again after each deletion until none is left. A failed deletion
        // leaves the helper through ASSERT_EQ, so the loop cannot spin on the same record.
        while (a.leggiPrimo(r) == 0)
            ASSERT_EQ(a.cancella(r), 0);
    }

    // Posts one event with fixed amounts of 100 and 20, hence a base of 80. Index, authorisation
    // flag and deduction vary; the deduction sits in the new-adjustment record at 440, apart from
    // the event itself.
    void evento(int indice, char autorizzato, const char* deduzione) {
        std::string ev(2048, ' ');
        core::salvaInt16(ev.data() + 234, static_cast<int16_t>(indice));
        ev[264] = autorizzato;
        std::string nc(2048, '\0');
        nc.replace(440, 7, dec7(deduzione));
        const std::string ore = dec7("8"), a = dec7("100"), b = dec7("20");
        sbPostaContributiCigEvento(parametri_.data(), mtele_.data(), azienda_.data(), nullptr,
                                   busta_.data(), nc.data(), nullptr, ore.data(), a.data(),
                                   b.data(), ev.data());
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string azienda_, busta_, parametri_, mtele_;
};

using Voci = std::map<std::string, std::string>;

// The cases show which choice moves which code. Authorisation selects C18x and D132 rather than
// C298 and D128, and A198 appears only with it. The additional contribution is taken on the full
// 80, not on the 70 left after the deduction. The GF codes are expected with amount zero, and
// which one appears changes with the index.
TEST_F(ContributiCig, ContributiDellEvento) {
    struct Caso {
        const char* nome;
        int indice;
        char autorizzato;
        char deduzioni;  // company 2047
        const char* deduzione;
        Voci attese;
    } const casi[] = {
        {"indice 4: nulla", 4, 'S', 'S', "10", {}},
        // 100 - 20 = 80, less the 10.00 of the new adjustment posted apart; 2 % of 80.
        {"autorizzato con deduzioni",
         1,
         'S',
         'S',
         "10",
         {{"C181", "70.00"}, {"D132", "10.00"}, {"A198", "1.60"}, {"GF01", "0.00"}}},
        {"deduzioni non chieste dall'azienda",
         3,
         'S',
         ' ',
         "10",
         {{"C183", "80.00"}, {"A198", "1.60"}, {"GF04", "0.00"}}},
        {"non autorizzato",
         0,
         ' ',
         'S',
         "10",
         {{"C298", "70.00"}, {"D128", "10.00"}, {"GF02", "0.00"}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // tele_da keeps its records between cases; without emptying it the codes of the previous
        // case would show up in the map.
        svuota();
        azienda_[2047] = c.deduzioni;
        evento(c.indice, c.autorizzato, c.deduzione);
        EXPECT_EQ(postati(), c.attese);
    }
}

TEST_F(ContributiCig, AddizionaleDelMeseSospesoSullaPosizione) {
    // Employee 7 suspended from March 2016; position 1 has the Covid code "CV01".
    kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
    std::string d(2048, '\0');
    d[1] = 'A';
    core::salvaInt16(d.data() + 2, 7);
    core::salvaInt16(d.data() + 1821, 2016);
    d[470] = 'S';
    core::salvaInt32(d.data() + 1558, core::numeroGiorno(2016, 3, 1));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
    kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
    std::string posizione = testing::CostruttoreRecord("inps")
                                .testo("IN_TIPO", "A")
                                .intero("IN_DITTA", prova::AZIENDA)
                                .intero("IN_NUMERO", 1)
                                .testo("IN_CODICE", "1234567890")
                                .testo("IN_CODICE_COVID", "CV01")
                                .dati();
    // The period runs from January to December 2016, so it contains the payslip's month. The
    // offsets hold start year, start month, end year and end month.
    for (auto [offset, valore] : {std::pair{177, 2016}, {179, 1}, {181, 2016}, {183, 12}})
        core::salvaInt16(posizione.data() + offset, static_cast<int16_t>(valore));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione), 0);
    aggiungiCodice("CV01", ' ', ' ');
    // Links the payslip to position 1 created above; SetUp leaves this number at zero.
    core::salvaInt16(busta_.data() + 162, 1);
    evento(1, 'S', "0");
    // The same 1.60 is expected under both codes: CV01 is posted in addition to A198, not in its
    // place. at() throws when a code is absent, which also fails the test.
    EXPECT_EQ(postati().at("A198"), "1.60");
    EXPECT_EQ(postati().at("CV01"), "1.60");
}

// With a rate of 0 the events are still posted, but without A198. The two calls add up under one
// code, 80 + 80 = 160, and only the first may give the scripted warning.
TEST_F(ContributiCig, AliquotaMancanteAvvisataUnaVolta) {
    azienda_.replace(126, 7, dec7("0"));
    prompt.atteso(GenereMessaggio::Avviso,
                  "Per l'azienda [0001] [ALFA SRL], all'interno dei \"Parametri azienda\", sezione "
                  "Dati INPS - C.I.G./Contr.solid. non \xe8 stata indicata l'aliquota per il "
                  "calcolo del contributo addizionale per CIG in deroga.");
    evento(0, 'S', "0");
    evento(0, 'S', "0");
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(postati(), (Voci{{"C180", "160.00"}, {"GF02", "0.00"}}));
}

TEST_F(ContributiCig, CodiciCDSR) {
    std::string tabe(2048, ' ');
    tabe[0] = 'S';
    core::salvaInt16(tabe.data() + 1, 4);
    tabe.replace(17, 4, "CDS1");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabe", tabe), 0);
    for (auto [codice, classe] : {std::pair{501, "CDSR13"}, {502, "CDSR17"}, {503, "CDSR16"}}) {
        std::string causa(2048, ' ');
        causa[0] = ' ';
        core::salvaInt16(causa.data() + 1, static_cast<int16_t>(codice));
        causa.replace(133, 6, classe);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", causa), 0);
    }
    std::string voci(2048, '\0');
    voci[0] = 'C';
    // Copies the payslip's year, employee, month and kind, so the item record gets the same key.
    voci.replace(1, 9, busta_.substr(1, 9));
    const char* importi[] = {"-12.50", "5", "3"};
    for (int i = 0; i < 3; ++i) {
        core::salvaInt16(voci.data() + 10 + 2 * i, static_cast<int16_t>(501 + i));
        voci.replace(970 + 7 * i, 7, dec7(importi[i]));
    }
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", voci), 0);
    std::vector<char> datiR(2048, 0);
    // The R data carry the number 4 of the type 'S' table record created above; this is how the
    // payslip reaches its CDSR codes.
    core::salvaInt16(datiR.data() + 1757, 4);
    ASSERT_EQ(lf::fnLAVAccessoDatiArchivioRBusteWithPathNameW32(busta_.data(), datiR.data(),
                                                                lf::MODO_SCRIVI, 1, 0),
              0);
    // Without the company's flag nothing; with it the blank code at 97 gives way to the one at
    // 17, and the two CDSR items add up with their signs.
    sbPostaCodiciCDSR(parametri_.data(), mtele_.data(), azienda_.data(), busta_.data(), nullptr);
    EXPECT_EQ(postati(), Voci{});
    azienda_[572] = 'S';
    sbPostaCodiciCDSR(parametri_.data(), mtele_.data(), azienda_.data(), busta_.data(), nullptr);
    // -12.50 of CDSR13 plus 3 of CDSR16 makes -9.50. The 5 of CDSR17 is left out; with it the
    // total would be -4.50.
    EXPECT_EQ(postati(), (Voci{{"CDS1", "-9.50"}}));
}

// Both bytes are needed: DBX1 has type 'D' and the 'X' at 193, DBX2 lacks the 'X', and C180 has
// neither. NOPE is not in codm10 and gives 0, the same answer as a code that fails the test.
TEST_F(ContributiCig, CodiceDebitoConImporto) {
    EXPECT_EQ(fnIsCodiceDebitoConImporto("DBX1"), 1);
    EXPECT_EQ(fnIsCodiceDebitoConImporto("DBX2"), 0);
    EXPECT_EQ(fnIsCodiceDebitoConImporto("C180"), 0);
    EXPECT_EQ(fnIsCodiceDebitoConImporto("NOPE"), 0);
}

}  // namespace
}  // namespace kal::filing
