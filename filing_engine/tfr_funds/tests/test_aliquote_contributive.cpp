// The solidarity-fund rates and amounts of a payslip, and its rate differences against the
// sector rates in force.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/tfr_funds/aliquote_contributive.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busdimd.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/fosoltip.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/decimali_salvati_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::dec;
using prova::dec7;
namespace lf = labor::files;

constexpr int AZIENDA = 1;
constexpr int DIPENDENTE = 7;
// Filed once by the fixture and carried by the payslips in both of their qualification fields.
constexpr int QUALIFICA = 12;

using testing::importoSalvato;

// Starts each test with a worker who is not excluded, a company assigned to fund 10, that fund at
// 0.50 and 0.20, and one qualification. The tests then add payslip data or table records and call
// the two calculations through seven-byte decimal buffers.
class AliquoteContributive : public ::testing::Test {
  protected:
    AliquoteContributive() {
        for (const char* c : {"/usr/pag/0001", "/usr/pag/base"})
            radice.cartellaDati(c);
        fnCambiaCartellaAzienda(AZIENDA, "pag");
        // The archives come before the helper calls below, which file records in them. Here dip
        // stays empty, and busdimd is filled only by the test that counts workers.
        for (const char* a : {"buste", "abuste", "dip", "dipa", "busdimd"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"fonsol", "fosoltip", "ditte", "inps", "tabqu", "idsett"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // The helpers return void, so their fatal assertions compile; a failed one leaves that
        // helper alone, and the constructor goes on with the next.
        supplementari(' ');
        ditta(10);
        fondoSemplice(10, ' ', "0.50", "0.20");
        qualifica("1.00", "0.30", "0.20", "0.50");
    }

    // Writes the worker's record for 2024, the year of the payslips. The fixture writes a blank
    // flag first, and a test may write 'S' over it.
    void supplementari(char escluso) {
        std::string d(2048, '\0');
        pds::setTesto(d.data(), pds::dipa::DA_SENZA_FONDO, std::string(1, escluso));
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipendentiW32(d.data(), 2024, DIPENDENTE,
                                                                 lf::MODO_SCRIVI, 0),
                  0);
    }

    static void ditta(int fondo) {
        std::string d(2048, ' ');
        pds::setTesto(d.data(), pds::ditte::DT_TIPO, "A");
        pds::setIntero(d.data(), pds::ditte::DT_DITTA, AZIENDA);
        pds::setIntero(d.data(), pds::ditte::DT_FONDO_SOLIDARIETA, fondo);
        // The record is filled with blanks, so the zero is written as a proper decimal.
        pds::setDec(d.data(), pds::ditte::DT_FORZA_AZIENDALE, dec("0"));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/ditte", d), 0);
    }

    static std::string fondo(int codice, char flag44, const char* a1, const char* a2,
                             char flag86 = ' ', const char* tipo = "12") {
        std::string f(2048, ' ');
        namespace fs = pds::fonsol;
        pds::setTesto(f.data(), fs::FS_TIPO, "F");
        pds::setIntero(f.data(), fs::FS_CODICE, codice);
        // With 'S' the fund covers only payslips of category 'I'; the table of the other kinds
        // below tries each pairing.
        pds::setTesto(f.data(), fs::FS_SOLO_INDETERMINATO, std::string(1, flag44));
        pds::setTesto(f.data(), fs::FS_FORZA_AZIENDALE, std::string(1, flag86));
        pds::setTesto(f.data(), fs::FS_TIPO_FONDO, tipo);
        pds::setDec(f.data(), fs::FS_ALIQUOTA, dec(a1));
        pds::setDec(f.data(), fs::FS_ALIQUOTA_DIP, dec(a2));
        // January 2020 lies before the payslips of March 2024, so the rates set above apply to
        // them; the second and third dates are zeroed because blanks fill the rest.
        pds::setIntero(f.data(), fs::FS_MESE, 1);
        pds::setIntero(f.data(), fs::FS_ANNO, 2020);
        for (const pds::Campo& c : {fs::FS_MESE_2, fs::FS_MESE_3, fs::FS_ANNO_2, fs::FS_ANNO_3})
            pds::setIntero(f.data(), c, 0);
        return f;
    }
    // Files a fund with the default kind "12" and a blank flag at 86, so its own rates are used as
    // they are.
    static void fondoSemplice(int codice, char flag44, const char* a1, const char* a2) {
        ASSERT_EQ(
            kal::testing::aggiungiRecord("/usr/pag/base/fonsol", fondo(codice, flag44, a1, a2)), 0);
    }

    static void qualifica(const char* a72, const char* a79, const char* a86, const char* a93) {
        std::string q(2048, ' ');
        namespace tq = pds::tabqu;
        pds::setTesto(q.data(), tq::TQ_TIPO, "2");
        pds::setIntero(q.data(), tq::TQ_CODICE, QUALIFICA);
        // The fixture passes 1.00, 0.30, 0.20 and 0.50 in this order: first reference, the two
        // base rates, second reference. The differences test pairs 1.00 with 0.30 and 0.50 with
        // 0.20.
        pds::setDec(q.data(), tq::TQ_RIFERIMENTO_PRIMO, dec(a72));
        pds::setDec(q.data(), tq::TQ_ALIQUOTA_1_BASE, dec(a79));
        pds::setDec(q.data(), tq::TQ_ALIQUOTA_2_BASE, dec(a86));
        pds::setDec(q.data(), tq::TQ_RIFERIMENTO_SECONDO, dec(a93));
        // The same sector and band as the element filed by the differences test; if they did not
        // match, the base rates would stay in use there.
        pds::setIntero(q.data(), tq::TQ_SETTORE, 93);
        pds::setIntero(q.data(), tq::TQ_FASCIA, 2);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu", q), 0);
    }

    // A payslip of March 2024 of the employee; kinds C, I, L carry their date at 121.
    static std::string busta(char genere, char rapporto = 'I') {
        std::string b(2048, ' ');
        namespace bu = pds::buste;
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, 2024);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(b.data(), bu::BU_MESE, 3);
        pds::setTesto(b.data(), bu::BU_GENERE, std::string(1, genere));
        pds::setIntero(b.data(), bu::BU_NUMERO, 0);
        pds::setData(b.data(), bu::BU_DATA, core::numeroGiorno(2024, 3, 31));
        pds::setData(b.data(), bu::BU_DATA_CIL, core::numeroGiorno(2024, 3, 31));
        pds::setIntero(b.data(), bu::BU_QUALIFICA_CIL, QUALIFICA);
        pds::setIntero(b.data(), bu::BU_QUALIFICA, QUALIFICA);
        pds::setIntero(b.data(), bu::BU_POSIZIONE_INPS, 1);
        pds::setIntero(b.data(), bu::BU_NUMERO_POSIZIONE, 1);
        pds::setTesto(b.data(), bu::BU_CATEGORIA, std::string(1, rapporto));
        // The two bases differ so that the amounts tell which was used: 0.50 % gives 10.00 on 2000
        // and 5.00 on 1000.
        pds::setDec(b.data(), bu::BU_IMPORTO_CESSAZIONE, dec("2000"));
        pds::setDec(b.data(), bu::BU_IMPONIBILE_CONTRIBUTI, dec("1000"));
        // The record is only returned; a test that needs it in the archive files it itself.
        return b;
    }

    // Writes the payslip's own two rates. Tests of the other kinds write zeros, so that a rate
    // found in the result must have come from the fund.
    static void nuovoConguaglio(const std::string& b, const char* a1, const char* a2) {
        std::string e(2048, '\0');
        pds::setDec(e.data(), pds::abuste::AB_NC_ALIQUOTA, dec(a1));
        pds::setDec(e.data(), pds::abuste::AB_NC_ALIQUOTA_LAVORATORE, dec(a2));
        ASSERT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), e.data(), lf::MODO_SCRIVI, 0),
                  0);
    }

    // One text for each output, where "-" stands for a buffer that the calculation left alone;
    // that is not the same as a zero it wrote.
    struct Esito {
        std::string a1 = "-", a2 = "-", i1 = "-", i2 = "-";
    };
    Esito calcola(const std::string& b, const std::string& f) {
        char a1[7], a2[7], i1[7], i2[7];
        // The buffers are filled with -1 beforehand, a value that no case expects, so that an
        // output never written can be told from one set to zero.
        for (char* c : {a1, a2, i1, i2})
            dec7("-1").copy(c, 7);
        sbCalcolaAliquoteContributive(b.data(), par.data(), a1, a2, i1, i2, f.data());
        Esito e;
        auto leggi = [](const char* c) {
            return Dec::carica(c, 7) == Dec::daIntero(-1) ? std::string("-") : importoSalvato(c);
        };
        e.a1 = leggi(a1);
        e.a2 = leggi(a2);
        e.i1 = leggi(i1);
        e.i2 = leggi(i2);
        return e;
    }

    kal::testing::RadiceTemporanea radice;
    // Year and month match those of the payslips built by busta.
    std::string par = prova::parametri(2024, 3);
};

TEST_F(AliquoteContributive, BustaBaseConLeAliquoteDelConguaglio) {
    const std::string b = busta('B');
    nuovoConguaglio(b, "0.50", "0.20");
    // The fund passed in has rates of 9, so 0.50 and 0.20 can only come from the payslip's own
    // data. On the base of 1000 they give 5.00 and 2.00.
    const Esito e = calcola(b, fondo(10, ' ', "9", "9"));
    EXPECT_EQ(e.a1, "0.50");
    EXPECT_EQ(e.a2, "0.20");
    EXPECT_EQ(e.i1, "5.00");
    EXPECT_EQ(e.i2, "2.00");
}

// A base payslip needs both rates: with the second at zero, even the valid first rate and its
// amount stay unwritten.
TEST_F(AliquoteContributive, ConUnaSolaAliquotaNienteScritto) {
    const std::string b = busta('B');
    nuovoConguaglio(b, "0.50", "0");
    const Esito e = calcola(b, fondo(10, ' ', "9", "9"));
    EXPECT_EQ(e.a1, "-");
    EXPECT_EQ(e.i1, "-");
}

TEST_F(AliquoteContributive, LavoratoreEsclusoDalFondo) {
    // The data are otherwise those of the first test, so the flag alone is what leaves the outputs
    // unwritten.
    supplementari('S');
    const std::string b = busta('B');
    nuovoConguaglio(b, "0.50", "0.20");
    EXPECT_EQ(calcola(b, fondo(10, ' ', "9", "9")).a1, "-");
}

TEST_F(AliquoteContributive, AltriGeneriDalFondoEDalRapporto) {
    struct Caso {
        char rapporto, soloIndeterminato;
        const char *a1, *i1;
    };
    // Only category 'D' with a fund limited to 'I' gets nothing. The others take the fund's rates
    // on 2000: 0.50 % is 10.00 and 0.20 % is 4.00.
    const Caso casi[] = {{'I', ' ', "0.50", "10.00"},
                         {'D', ' ', "0.50", "10.00"},
                         {'I', 'S', "0.50", "10.00"},
                         {'D', 'S', "-", "-"}};
    for (const Caso& c : casi) {
        const std::string b = busta('C', c.rapporto);
        nuovoConguaglio(b, "0", "0");
        const Esito e = calcola(b, fondo(10, c.soloIndeterminato, "0.50", "0.20"));
        EXPECT_EQ(e.a1, c.a1) << c.rapporto << c.soloIndeterminato;
        EXPECT_EQ(e.i1, c.i1) << c.rapporto << c.soloIndeterminato;
        // The second amount is checked only where rates are expected.
        if (c.a1[0] != '-') {
            EXPECT_EQ(e.i2, "4.00");
        }
    }
}

TEST_F(AliquoteContributive, FondoPerForzaDallaBustaBaseDelMese) {
    std::string t(512, ' ');
    namespace ft = pds::fosoltip;
    pds::setTesto(t.data(), ft::FT_TIPO, "A");
    pds::setTesto(t.data(), ft::FT_CODICE, "11");
    // Two bands: from 0 to 15 workers lead to fund 51 and from 15.01 upwards to fund 53. The band
    // between them is left blank.
    pds::setDec(t.data(), ft::FT_FASCIA0_DA, dec("0"));
    pds::setDec(t.data(), ft::FT_FASCIA0_A, dec("15"));
    pds::setIntero(t.data(), ft::FT_FASCIA0_FONDO, 51);
    pds::setDec(t.data(), ft::FT_FASCIA2_DA, dec("15.01"));
    pds::setIntero(t.data(), ft::FT_FASCIA2_FONDO, 53);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/fosoltip", t), 0);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/fonsol", fondo(51, ' ', "0.45", "0.15")),
              0);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/fonsol", fondo(53, ' ', "0.80", "0.30")),
              0);
    // The fund passed in has rates of 0.30 and 0.10, which no expectation below contains, so 0.45
    // and 0.80 show that the band's fund took its place.
    const std::string fis = fondo(50, ' ', "0.30", "0.10", 'S', "11");
    const std::string b = busta('C');
    nuovoConguaglio(b, "0", "0");
    // No base payslip in the month: no rates.
    EXPECT_EQ(calcola(b, fis).a1, "-");

    // The tested payslip stays the same; filing a base payslip of the same month is what makes the
    // band lookup possible. No workers are on file yet, so the count falls in the first band and
    // gives 0.45.
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta('B')), 0);
    EXPECT_EQ(calcola(b, fis).a1, "0.45");
    // Twenty full-time workers of the company's position 1 in each of the six months before.
    std::string posizione(512, ' ');
    pds::setTesto(posizione.data(), pds::inps::IN_TIPO, "A");
    pds::setIntero(posizione.data(), pds::inps::IN_DITTA, AZIENDA);
    // The position number ties three records together: the payslip, this one and the worker
    // records below.
    pds::setIntero(posizione.data(), pds::inps::IN_NUMERO, 1);
    pds::setIntero(posizione.data(), pds::inps::IN_GRUPPO_FONDO, 0);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione), 0);
    for (int mese : {9, 10, 11, 12, 1, 2})
        for (int d = 1; d <= 20; ++d) {
            std::string r(128, ' ');
            namespace bd = pds::busdimd;
            pds::setTesto(r.data(), bd::BD_TIPO, "A");
            pds::setIntero(r.data(), bd::BD_POSIZIONE, 1);
            // The six months run from September 2023 to February 2024, so those after March belong
            // to the year before. Twenty workers in each make 120 records and an average of 20,
            // above 15.
            pds::setIntero(r.data(), bd::BD_ANNO, mese > 3 ? 2023 : 2024);
            pds::setIntero(r.data(), bd::BD_MESE, mese);
            pds::setIntero(r.data(), bd::BD_DIPENDENTE, d);
            pds::setTesto(r.data(), bd::BD_GENERE, "F");
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/busdimd", r), 0);
        }
    const Esito e = calcola(b, fis);
    EXPECT_EQ(e.a1, "0.80");
    // Fund 53 has a second rate of 0.30 %, which on 2000 gives 6.00.
    EXPECT_EQ(e.i2, "6.00");
}

TEST_F(AliquoteContributive, DifferenzeDelleAliquote) {
    struct Caso {
        char genere;
        const char* elemento;  // IVS rates of the sector element in force; null none
        const char *d1, *d2;
    };
    // Qualification 1.00/0.30 and 0.50/0.20; the fund's first rate 0.50 is added to the first.
    const Caso casi[] = {{'C', nullptr, "1.20", "0.30"},
                         {'C', "0.70", "0.80", "0.00"},
                         {'M', nullptr, "0.00", "0.00"}};
    for (const Caso& c : casi) {
        if (c.elemento != nullptr) {
            const std::string e = kal::testing::CostruttoreRecord("idsett")
                                      .testo("IS_TIPO", "D")
                                      .intero("IS_SETTORE", 93)
                                      .intero("IS_FASCIA", 2)
                                      .intero("IS_ELEMENTO", 1)
                                      .data("IS_DECORRENZA", 2020, 1, 1)
                                      .decimale("IS_ALIQUOTA_IVS", c.elemento)
                                      .decimale("IS_ALIQUOTA_IVS_DIPENDENTE", c.elemento)
                                      .dati();
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/idsett", e), 0);
        }
        const std::string b = busta(c.genere);
        nuovoConguaglio(b, "0", "0");
        char d1[7], d2[7];
        // Both outputs start at 9, so the 0.00 expected for kind 'M' proves that zeros are
        // written, not that the buffers were left alone.
        dec7("9").copy(d1, 7);
        dec7("9").copy(d2, 7);
        // No fund record is passed here; the 0.50 comes from fund 10, which the fixture assigned
        // to the company.
        sbCalcolaDifferenzeAliquote(par.data(), b.data(), nullptr, d1, d2);
        EXPECT_EQ(importoSalvato(d1), c.d1) << c.genere << (c.elemento ? c.elemento : "");
        EXPECT_EQ(importoSalvato(d2), c.d2) << c.genere << (c.elemento ? c.elemento : "");
    }
}

}  // namespace
}  // namespace kal::filing
