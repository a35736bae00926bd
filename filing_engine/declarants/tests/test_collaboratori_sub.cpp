// The collaborators of the collaborators' payroll: an entertainment worker paid for March 2024
// gets his worker, pay-data, pay and day records and his position's company record, the same
// bytes on a second computation; the bands, the paid days and the contribution bases before 2015
// follow their rules.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/collaboratori_sub.hpp"
#include "filing_engine/declarants/collaboratori_sub_calendario.hpp"
#include "filing_engine/declarants/collaboratori_sub_contributi.hpp"
#include "filing_engine/driver/calcolo_mensilizzazione.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/run/esito_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/stodip.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/descriptors/sub/contrmin.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/categoria_spettacolo.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using kal::testing::dec;
namespace at = pds::atele;
namespace cm = pds::sub_contrmin;
namespace co = pds::contratt;
namespace in = pds::inps;
namespace mt = pds::mtele;
namespace sa = pds::sub_abuste;
namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace tr = pds::tele_r;

// A small company is built in archives, the month is computed over it, and the records written are
// read back. The fixture supplies the company, its position, one contract and the contribution
// minimums; each test adds the collaborator and the payslips, because year, month and markings are
// what changes. These records find each other by number, so a payslip reaches its rate through the
// contract and then the minimums. Most results are read from the archives after the run, while
// some come from the report lines. A few tests call one rule directly on records held in memory.
constexpr const char* POSIZIONE = "7012345678";
constexpr const char* CODICE_FISCALE = "VRDLGU65M12F205R";

// The length comes from the layout, and the record starts in that layout's blank form, so a test
// sets only the fields it needs. The name must be that of an existing layout, because the result
// of the lookup is used at once.
std::string vuoto(const char* layout) {
    std::string r(static_cast<std::size_t>(pds::trovaTracciato(layout)->lunghezza), '\0');
    pds::recordVuoto(*pds::trovaTracciato(layout), r.data());
    return r;
}

// Dates are stored as day numbers, so the calendar date is converted here before it is written.
void dataCampo(char* r, const pds::Campo& campo, int anno, int mese, int giorno) {
    pds::setData(r, campo, core::numeroGiorno(anno, mese, giorno));
}

// The links must stay in step: collaborator 5 has contract 1 of 2024, the contract names minimums
// 3 and position 1, and the payslip names contract 1 of 2024 and position 1. Changing one of these
// numbers alone breaks the path from the payslip to its position or its rate.
class CollaboratoriSub : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/base", "/usr/base", "/usr/lav/0001", "/usr/sub/base",
                              "/usr/sub/0001", "/usr/pag/base"})
            radice.cartellaDati(c);
        prova::aggiungiAzienda(prova::AZIENDA, "TEATRO STABILE", "SRL");
        prova::creaArchiviAzienda(prova::AZIENDA);
        kal::testing::creaArchivio("atele", "/usr/lav/base/atele");
        kal::testing::creaArchivio("inps", "/usr/sub/base/inps");
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        kal::testing::creaArchivio("dip", "/usr/sub/0001/dip");
        kal::testing::creaArchivio("sub_buste", "/usr/sub/0001/buste");
        kal::testing::creaArchivio("sub_abuste", "/usr/sub/0001/abuste");
        kal::testing::creaArchivio("sub_rbuste", "/usr/sub/0001/rbuste");
        kal::testing::creaArchivio("cbuste", "/usr/sub/0001/cbuste");
        kal::testing::creaArchivio("contratt", "/usr/sub/0001/contratt");
        kal::testing::creaArchivio("sub_contrmin", "/usr/sub/base/contrmin");
        kal::testing::creaArchivio("causa", "/usr/sub/base/causa");
        // Started before any computation so that messages are collected from the first one on; it
        // is closed in the teardown, which runs even when a test has failed.
        sbAvviaReport(kal::testing::RegistroReport::callback, 0);

        std::string p = vuoto("inps");
        pds::setTesto(p.data(), in::IN_TIPO, "A");
        pds::setIntero(p.data(), in::IN_DITTA, prova::AZIENDA);
        // This is the number that the contract and the payslip both give for the position.
        pds::setIntero(p.data(), in::IN_NUMERO, 1);
        pds::setTesto(p.data(), in::IN_CODICE_COLLABORATORI, POSIZIONE);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/sub/base/inps", p), 0);

        // The contract with its contribution minimums: the entertainment workers' pension rate
        // and a daily ceiling.
        std::string c = vuoto("contratt");
        pds::setTesto(c.data(), co::CO_TIPO, "A");
        pds::setIntero(c.data(), co::CO_ANNO, 2024);
        pds::setIntero(c.data(), co::CO_COLLABORATORE, 5);
        pds::setIntero(c.data(), co::CO_NUMERO, 1);
        dataCampo(c.data(), co::CO_DATA_INIZIO, 2024, 1, 1);
        pds::setTesto(c.data(), co::CO_DA_DICHIARARE, "S");
        // Leads to the minimums record with code 3 written just below.
        pds::setIntero(c.data(), co::CO_CODICE_MINIMALI, 3);
        pds::setIntero(c.data(), co::CO_POSIZIONE_INPS, 1);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/sub/0001/contratt", c), 0);
        std::string m = vuoto("sub_contrmin");
        pds::setTesto(m.data(), cm::CM_TIPO, "A");
        pds::setIntero(m.data(), cm::CM_CODICE, 3);
        // Contribution items are repeated fields with a common index: code, rate, base and ceiling
        // flag at 0 belong together. Index 1 stays free, and the July 2022 test uses it for a
        // second item.
        pds::setTesto(m.data(), cm::CM_CODICE_CONTRIBUTO, "P300", 0);
        pds::setDec(m.data(), cm::CM_ALIQUOTA, dec("33.00"), 0);
        pds::setTesto(m.data(), cm::CM_BASE, "1", 0);
        pds::setTesto(m.data(), cm::CM_MASSIMALE, "N", 0);
        pds::setDec(m.data(), cm::CM_MINIMO, dec("1000.00"));
        pds::setDec(m.data(), cm::CM_MASSIMO, dec("200.00"));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/sub/base/contrmin", m), 0);
    }
    void TearDown() override { fnChiudiReport(); }

    // An actor ("C3") of the entertainment payroll, kind 1.
    void collaboratore(int anno, const char* genere = "1", const char* codiceQualifica = "  ",
                       const char* codice237 = "") {
        // The defaults describe a collaborator who fits his category. The record always carries
        // the entertainment mark, so a test that needs him without it has to rewrite the record.
        std::string d = vuoto("dip");
        char* r = d.data();
        pds::setTesto(r, sd::SD_TIPO, "A");
        pds::setIntero(r, sd::SD_CODICE, 5);
        pds::setTesto(r, sd::SD_COGNOME, "VERDI");
        pds::setTesto(r, sd::SD_NOME, "LUIGI");
        pds::setTesto(r, sd::SD_CODICE_FISCALE, CODICE_FISCALE);
        pds::setIntero(r, sd::SD_ANNO, anno);
        pds::setTesto(r, sd::SD_SPETTACOLO, "S");
        pds::setTesto(r, sd::SD_GENERE_SPETTACOLO, genere);
        pds::setTesto(r, sd::SD_CODICE_QUALIFICA, codiceQualifica);
        pds::setTesto(r, sd::SD_CATEGORIA_SPETTACOLO, "C3");
        pds::setTesto(r, sd::SD_CODICE_AGEVOLAZIONE, "");
        pds::setTesto(r, sd::SD_237, codice237);
        pds::setData(r, sd::SD_DATA_CESSAZIONE, 0);
        // A fatal check ends only this helper, not the test that called it, so after a failed
        // insertion the test goes on without the collaborator and further failures may follow from
        // that.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/sub/0001/dip", d), 0);
    }

    // The March 2024 payslip (or of the year and month given): 3,000.00 paid on the 27th for the
    // whole month, its first band.
    void busta(int anno = 2024, int mese = 3) {
        std::string b = vuoto("sub_buste");
        char* r = b.data();
        pds::setTesto(r, sb::SB_TIPO, "B");
        pds::setIntero(r, sb::SB_ANNO, anno);
        pds::setIntero(r, sb::SB_COLLABORATORE, 5);
        pds::setIntero(r, sb::SB_MESE, mese);
        pds::setTesto(r, sb::SB_GENERE, "B");
        pds::setIntero(r, sb::SB_NUMERO, 1);
        pds::setIntero(r, sb::SB_NUMERO_CONTRATTO, 1);
        // It stays 2024 even for payslips of 2014 or 2022, because it must match the fixture's
        // only contract.
        pds::setIntero(r, sb::SB_ANNO_CONTRATTO, 2024);
        pds::setIntero(r, sb::SB_NUMERO_POSIZIONE, 1);
        pds::setDec(r, sb::SB_IMPONIBILE_INPS, dec("3000.00"));
        // One month paid (the count that a declaration before 2015 requires).
        pds::setIntero(r, sb::SB_GIORNI, 1);
        // The payment falls in the payslip's own month, which makes that month the one in which
        // the payslip is declared.
        dataCampo(r, sb::SB_DATA_PAGAMENTO, anno, mese, 27);
        dataCampo(r, sb::SB_DATA_INIZIO, anno, mese, 1);
        // The end follows the real length of the month, so March runs from the 1st to the 31st and
        // counts as wholly paid.
        dataCampo(r, sb::SB_DATA_FINE, anno, mese, core::giorniNelMese(anno, mese));
        pds::setData(r, sb::SB_DATA_CESSAZIONE, 0);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/sub/0001/buste", b), 0);
        std::string a = vuoto("sub_abuste");
        chiaveCompagno(a, b, 'D');
        pds::setDec(a.data(), sa::SA_TOTALE, dec("3000.00"));
        // The band's own amounts, 276.00 + 714.00 = 990.00, and 33 % of its base, another 990.00,
        // together make the contribution of 1980.00 expected in the pay record.
        pds::setDec(a.data(), sa::SA_BASE_FASCIA, dec("3000.00"), 0);
        pds::setDec(a.data(), sa::SA_PRIMO_IMPORTO_FASCIA, dec("276.00"), 0);
        pds::setDec(a.data(), sa::SA_SECONDO_IMPORTO_FASCIA, dec("714.00"), 0);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/sub/0001/abuste", a), 0);
        // This companion has no fields set beyond its key; the rest stays zero.
        std::string c(2048, '\0');
        chiaveCompagno(c, b, 'C');
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/sub/0001/cbuste", c), 0);
    }

    // A companion of the payslip: its letter and the payslip's key.
    static void chiaveCompagno(std::string& compagno, const std::string& busta, char lettera) {
        // The payslip's own field positions are used to write into the companion, which works
        // because the companions share its key layout. Only the first letter differs: "B" for the
        // payslip, "D" and "C" for the two companions. A key field left out here would detach the
        // companion from its payslip.
        pds::setLettera(compagno.data(), sb::SB_TIPO, lettera);
        for (const pds::Campo* campo :
             {&sb::SB_ANNO, &sb::SB_COLLABORATORE, &sb::SB_MESE, &sb::SB_GENERE, &sb::SB_NUMERO})
            pds::copia(compagno.data(), busta.data(), *campo);
    }

    // The parameters are built anew for each call, so nothing that a computation writes into them
    // can reach the next one. This enters at the collaborators' step; the monthly run is called
    // directly by the one test that needs it.
    int calcola(int anno, int mese) {
        std::string p = prova::parametri(anno, mese, 'D');
        return fnCalcoloCollaboratoriArchivioSub(p.data(), nullptr, 0, 0);
    }

    // The archives are joined in a fixed order, so comparing two of these lists checks the number
    // of records, their order and each byte. Contribution items in the tele_da archive are not
    // part of the comparison.
    std::vector<std::string> tuttiRecord() {
        std::vector<std::string> r;
        for (const char* a : {"/usr/lav/0001/mtele", "/usr/lav/0001/tele_r", "/usr/lav/0001/tele_p",
                              "/usr/lav/0001/tele_cg", "/usr/lav/base/atele"})
            for (const std::string& x : prova::tutti(a))
                r.push_back(x);
        return r;
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::RegistroReport registro;
};

TEST_F(CollaboratoriSub, EntertainmentWorkerOfTheMonthTwiceTheSameBytes) {
    collaboratore(2024);
    busta();
    EXPECT_EQ(calcola(2024, 3), 0);

    const auto mtele = prova::tutti("/usr/lav/0001/mtele");
    // The checks on sizes are fatal because the next lines take the first element.
    ASSERT_EQ(mtele.size(), 1u);
    const char* m = mtele[0].data();
    EXPECT_EQ(pds::testo(m, mt::MT_TIPO), "DC");
    EXPECT_EQ(pds::testo(m, mt::MT_POSIZIONE), POSIZIONE);
    EXPECT_EQ(pds::testo(m, mt::MT_LAVORATORE), CODICE_FISCALE);
    EXPECT_EQ(pds::testo(m, mt::MT_TIPO_LAVORATORE), "S");
    EXPECT_EQ(pds::testo(m, mt::MT_PART_TIME), "F");
    EXPECT_EQ(pds::testo(m, mt::MT_TEMPO_DETERMINATO), "D");
    EXPECT_EQ(pds::testo(m, mt::MT_SPORTIVO_SPETTACOLO), "C");
    EXPECT_EQ(pds::testo(m, mt::MT_209), "S");

    const auto teleR = prova::tutti("/usr/lav/0001/tele_r");
    ASSERT_EQ(teleR.size(), 1u);
    const char* r = teleR[0].data();
    EXPECT_EQ(pds::testo(r, tr::TR_TIPO), "RC");
    // The category is derived from the collaborator's "C3"; the mapping has a test of its own
    // below.
    EXPECT_EQ(pds::testo(r, tr::TR_CATEGORIA), "SC");
    EXPECT_EQ(pds::dec(r, tr::TR_IMPONIBILE).testo(2), "3000.00");
    // Paid for the whole month without absences: 26 days.
    EXPECT_EQ(pds::intero(r, tr::TR_GIORNI_RETRIBUITI), 26);
    // The first band's amounts and 33 % of the band's base.
    EXPECT_EQ(pds::dec(r, tr::TR_CONTRIBUTO).testo(2), "1980.00");
    EXPECT_EQ(pds::dec(r, tr::TR_ALIQUOTA).testo(2), "33.00");
    // One pay record for the worker but one day record for each calendar day of March, so 31 of
    // them, although the paid days are 26.
    EXPECT_EQ(prova::tutti("/usr/lav/0001/tele_p").size(), 1u);
    EXPECT_EQ(prova::tutti("/usr/lav/0001/tele_cg").size(), 31u);

    const auto atele = prova::tutti("/usr/lav/base/atele");
    ASSERT_EQ(atele.size(), 1u);
    EXPECT_EQ(pds::testo(atele[0].data(), at::AT_CATEGORIA), "P");
    EXPECT_EQ(pds::testo(atele[0].data(), at::AT_POSIZIONE), POSIZIONE);

    // A second computation of the month after its records were deleted writes the same bytes.
    const std::vector<std::string> prima = tuttiRecord();
    // Only the archives that the computation writes are emptied. Master, payslip, contract and
    // minimums stay as they were, so any difference in the second result comes from the
    // computation itself.
    for (const char* a : {"mtele", "tele_r", "tele_p", "tele_cg"})
        kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
    kal::testing::creaArchivio("atele", "/usr/lav/base/atele");
    EXPECT_EQ(calcola(2024, 3), 0);
    EXPECT_EQ(tuttiRecord(), prima);
}

// The collaborator's code of the month record: the company's history of workers when it keeps a
// filled code for him, else his master's.
TEST_F(CollaboratoriSub, CodiceDelloStoricoLavoratoriOppureDellAnagrafica) {
    collaboratore(2024, "1", "  ", "ANAG00000005");
    busta();
    EXPECT_EQ(calcola(2024, 3), 0);
    // Anything other than exactly one month record gives an empty text, so a computation that
    // declared nothing or declared twice fails the comparison instead of reading a wrong element.
    auto codice = []() {
        const auto mtele = prova::tutti("/usr/lav/0001/mtele");
        return mtele.size() == 1 ? std::string(pds::testo(mtele[0].data(), mt::MT_492)) : "";
    };
    EXPECT_EQ(codice(), "ANAG00000005");

    // The history archive is created only now: the first computation ran without it, which shows
    // that its absence falls back to the master record's code. With a filled code for the same tax
    // code, the history then wins over the master, which still holds its own.
    kal::testing::creaArchivio("stodip", "/usr/com/0001/stodip");
    std::string s = vuoto("stodip");
    pds::setTesto(s.data(), pds::stodip::STD_TIPO, "A");
    pds::setTesto(s.data(), pds::stodip::STD_CODICE_FISCALE, CODICE_FISCALE);
    pds::setTesto(s.data(), pds::stodip::STD_CODICE_STORICO, "STOR00000005");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/com/0001/stodip", s), 0);
    // Emptied so that the second computation again leaves a single record to read.
    kal::testing::creaArchivio("mtele", "/usr/lav/0001/mtele");
    EXPECT_EQ(calcola(2024, 3), 0);
    EXPECT_EQ(codice(), "STOR00000005");
}

// A company without an employees' payroll: the monthly computation declares its collaborators'
// payroll and fills its company record's totals, the same bytes on the second run.
TEST_F(CollaboratoriSub, CompanyWithoutEmployeesPayrollThroughTheMonthlyRun) {
    collaboratore(2024);
    busta();
    kal::testing::creaArchivio("lavinps", "/usr/lav/base/lavinps");
    kal::testing::creaArchivio("ced", "/usr/lav/base/ced");
    kal::testing::aggiungiRecord("/usr/lav/base/ced", kal::testing::CostruttoreRecord("ced")
                                                          .testo("CED_TIPO", "ced ")
                                                          .intero("CED_TIPO_MITTENTE", 1)
                                                          .dati());
    // The run takes its companies from this file, here just number 1. The stream is a temporary
    // destroyed at the end of the next statement, so the text is written and the file closed
    // before the run opens it.
    const std::string selezione = radice.home() + "/ditte.sel";
    std::ofstream(selezione) << "1\n";
    // Parameters and counter are passed as writable, so each run receives fresh ones and the
    // second cannot inherit what the first left in them.
    const auto calcolaMese = [&] {
        std::string p = prova::parametri(2024, 3, 'D');
        int32_t contatore = 0;
        return fnCalcoloMensilizzazione(p.data(), 1, selezione.c_str(), 0, "", 0, &contatore,
                                        &kal::testing::RegistroReport::callback, 0);
    };
    EXPECT_EQ(esitoRisultato(calcolaMese()), 0);
    const auto atele = prova::tutti("/usr/lav/base/atele");
    ASSERT_EQ(atele.size(), 1u);
    EXPECT_EQ(pds::testo(atele[0].data(), at::AT_CATEGORIA), "P");
    // The totals match the data given: one collaborator with one pay-data entry.
    EXPECT_EQ(pds::intero(atele[0].data(), at::ATDANUMLAV), 1);
    EXPECT_EQ(pds::intero(atele[0].data(), at::ATDADATQUANUM), 1);
    EXPECT_EQ(prova::tutti("/usr/lav/0001/mtele").size(), 1u);
    const std::vector<std::string> prima = tuttiRecord();

    kal::testing::PromptScriptato prompt;
    // Unlike the test above, nothing is deleted between the two runs, so the second finds the
    // month already declared and asks about it. The escape is the accented letter as a single
    // byte, the form in which the message is compared.
    prompt.atteso(base::GenereMessaggio::Domanda, "gi\xe0 presente una denuncia Uniemens");
    EXPECT_EQ(esitoRisultato(calcolaMese()), 0);
    // Proves that the question was really asked; the equality that follows then shows that the old
    // records were replaced and not added to.
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(tuttiRecord(), prima);
}

// From 2015 only the entertainment workers are declared here; a payslip paid in another month
// declares nothing.
TEST_F(CollaboratoriSub, WhoAndWhenIsDeclared) {
    collaboratore(2024);
    busta();
    // The payslip was paid on 27 March, so April has nothing to declare. That is a normal outcome:
    // the result is still 0 and the archive stays empty.
    EXPECT_EQ(calcola(2024, 4), 0);
    EXPECT_TRUE(prova::tutti("/usr/lav/0001/mtele").empty());
}

// An actor of kind 2 with a qualification code does not fit his category: he is listed in the
// report under the list's heading.
TEST_F(CollaboratoriSub, IncompatibleQualificationIsListed) {
    collaboratore(2024, "2", "01");
    busta();
    // The incompatibility is reported but does not make the computation fail.
    EXPECT_EQ(calcola(2024, 3), 0);
    const std::vector<std::string>& righe = registro.righe();
    // The count also fixes the end of the list: three lines of heading text from index 1, then one
    // line for the only collaborator, with his number padded to four digits.
    ASSERT_EQ(righe.size(), 5u);
    EXPECT_EQ(righe[1],
              "   1    :  Per i seguenti collaboratori, e' incompatibile la valorizzazione dei");
    EXPECT_EQ(righe[2],
              "        :  campi \"Tipo lavoratore\", \"Qualifica1\",  \"Qualifica2\", "
              "\"Qualifica3\" e");
    EXPECT_EQ(righe[3], "        :  il \"Codice qualifica\", verificare i dati inseriti:");
    EXPECT_EQ(righe[4], "        :  - 0005 VERDI                     LUIGI                    ");
}

// Before 2015 every collaborator of the year is declared, when his contract is one to report;
// from 2015 one not marked as an entertainment worker is not.
TEST_F(CollaboratoriSub, Before2015EveryCollaboratorWithAContractToReport) {
    collaboratore(2014);
    // The helper always writes the entertainment mark, so the record is read back, the archive
    // emptied and the record inserted again without the mark. The copy has to be taken before the
    // archive is created anew, and without emptying it the marked record would remain as well.
    std::string d = prova::tutti("/usr/sub/0001/dip")[0];
    kal::testing::creaArchivio("dip", "/usr/sub/0001/dip");
    pds::setTesto(d.data(), sd::SD_SPETTACOLO, "");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/sub/0001/dip", d), 0);
    busta(2014);
    EXPECT_EQ(calcola(2014, 3), 0);
    const auto mtele = prova::tutti("/usr/lav/0001/mtele");
    ASSERT_EQ(mtele.size(), 1u);
    EXPECT_EQ(pds::testo(mtele[0].data(), mt::MT_TIPO_LAVORATORE), "S");
    // The entertainment marking is blank here, whereas the 2024 actor carries "C"; the worker type
    // "S" is the same in both.
    EXPECT_EQ(pds::testo(mtele[0].data(), mt::MT_SPORTIVO_SPETTACOLO), " ");

    // The contract not to be reported: nothing.
    kal::testing::creaArchivio("mtele", "/usr/lav/0001/mtele");
    std::string c = prova::tutti("/usr/sub/0001/contratt")[0];
    kal::testing::creaArchivio("contratt", "/usr/sub/0001/contratt");
    pds::setTesto(c.data(), co::CO_DA_DICHIARARE, "N");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/sub/0001/contratt", c), 0);
    // The month archive was emptied just before, so finding it empty now means that this
    // computation wrote nothing, not that an earlier record was overlooked.
    EXPECT_EQ(calcola(2014, 3), 0);
    EXPECT_TRUE(prova::tutti("/usr/lav/0001/mtele").empty());

    // The same master record in 2024, not an entertainment worker: nothing.
    pds::setIntero(d.data(), sd::SD_ANNO, 2024);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/sub/0001/dip", d), 0);
    busta(2024);
    EXPECT_EQ(calcola(2024, 3), 0);
    EXPECT_TRUE(prova::tutti("/usr/lav/0001/mtele").empty());
}

// The July 2022 declaration carries "M219" at the minimums' rate on the pay of the base payslips
// of January to April 2022: 1.06 % of the March payslip's 3,000.00.
TEST_F(CollaboratoriSub, July2022ItemM219OnTheFirstFourMonths) {
    collaboratore(2022);
    // The fixture's minimums are extended, not replaced: the pension item stays at index 0 and the
    // new one takes index 1. The archive is emptied before the record goes back, so that code 3
    // exists once.
    std::string m = prova::tutti("/usr/sub/base/contrmin")[0];
    kal::testing::creaArchivio("sub_contrmin", "/usr/sub/base/contrmin");
    pds::setTesto(m.data(), cm::CM_CODICE_CONTRIBUTO, "M219", 1);
    pds::setDec(m.data(), cm::CM_ALIQUOTA, dec("1.060"), 1);
    pds::setTesto(m.data(), cm::CM_BASE, "1", 1);
    pds::setTesto(m.data(), cm::CM_MASSIMALE, "N", 1);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/sub/base/contrmin", m), 0);
    // The item's code and that of the contributions due in the contribution-code table.
    kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
    // Codes are four characters wide, hence the blanks after "10".
    for (const char* voce : {"M219", "10  "}) {
        std::string codice(512, ' ');
        pds::setTesto(codice.data(), pds::codm10::CDM_CODICE, voce);
        for (const pds::Campo* c :
             {&pds::codm10::CDM_FLAG_LAVORATORI, &pds::codm10::CDM_FLAG_IMPONIBILE,
              &pds::codm10::CDM_FLAG_IMPORTO})
            pds::setTesto(codice.data(), *c, "X");
        pds::setIntero(codice.data(), pds::codm10::CDM_SEZIONE, 5);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice), 0);
    }
    // March supplies the pay on which the item is computed, and July gives the collaborator a
    // payslip in the month being declared. 3,000.00 at 1.06 % is 31.80; counting July's pay as
    // well would double it to 63.60.
    busta(2022, 3);
    busta(2022, 7);
    EXPECT_EQ(calcola(2022, 7), 0);
    // Items are gathered by code, and a later record with the same code would replace the earlier
    // amount.
    std::map<std::string, std::string> voci;
    for (const std::string& r : prova::tutti("/usr/lav/0001/tele_da"))
        voci[std::string(pds::testo(r.data(), pds::tele_da::DA_CODICE_RT))] =
            kal::testing::importo(r.data(), pds::tele_da::DA_IMPORTO_RT);
    // Indexing adds an empty text when the item is missing, so the comparison fails cleanly. The
    // check on the other code uses count, which adds nothing.
    EXPECT_EQ(voci["M219"], "31.80");
    EXPECT_EQ(voci.count("M220"), 0u);
}

TEST_F(CollaboratoriSub, BandsAbsorbTheDeductionInOrder) {
    std::string d = vuoto("dip");
    pds::setTesto(d.data(), sd::SD_CODICE_AGEVOLAZIONE, "1A ");
    std::string a = vuoto("sub_abuste");
    const char* basi[] = {"1000", "2000", "3000"};
    const char* primi[] = {"100", "200", "300"};
    const char* secondi[] = {"50", "60", "70"};
    // Each band starts as the sum of its two amounts, so with no deduction the results are 150,
    // 260 and 370. The bases do not enter these sums.
    for (int k = 0; k < 3; ++k) {
        pds::setDec(a.data(), sa::SA_BASE_FASCIA, dec(basi[k]), k);
        pds::setDec(a.data(), sa::SA_PRIMO_IMPORTO_FASCIA, dec(primi[k]), k);
        pds::setDec(a.data(), sa::SA_SECONDO_IMPORTO_FASCIA, dec(secondi[k]), k);
    }
    const struct {
        const char* deduzione;
        const char* attese[3];
    } casi[] = {
        {"0", {"150.00", "260.00", "370.00"}},
        {"100", {"50.00", "260.00", "370.00"}},
        // Beyond the first band's two amounts the rest reduces the second band.
        {"200", {"0.00", "210.00", "370.00"}},
        {"500", {"0.00", "0.00", "280.00"}},
        {"2000", {"0.00", "0.00", "0.00"}},
    };
    // A deduction is used up band by band. With 200, the first band takes 150 and the remaining 50
    // lowers the second from 260 to 210. With 500, the first two take 410 and the last 90 bring
    // the third to 280. With 2000, more than the 780 available, the bands stop at zero and do not
    // turn negative.
    for (const auto& c : casi) {
        ImportiFasceCollaboratore f;
        sbCalcolaImportiFasce(&f, d.data(), nullptr, a.data(), dec(c.deduzione));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(f.fascia[k].testo(2), c.attese[k]) << c.deduzione << " band " << k + 1;
    }
}

TEST_F(CollaboratoriSub, CategoryOfTheEntertainmentDeclaration) {
    // In the matching codes the result is "S" and the code's letter, as "C3" gives "SC" and "T "
    // gives "ST". The second character matters too: "Z " gives "SZ" but "Z9" gives "SI", and "C1"
    // gives two blanks although "C3" is known.
    const struct {
        const char* codice;
        const char* categoria;
    } casi[] = {{"C3", "SC"}, {"Y3", "SY"}, {"R3", "SR"}, {"X3", "SX"},
                {"T ", "ST"}, {"Z ", "SZ"}, {"Z9", "SI"}, {"C1", "  "}};
    for (const auto& c : casi) {
        std::string d = vuoto("dip");
        pds::setTesto(d.data(), sd::SD_CATEGORIA_SPETTACOLO, c.codice);
        // Two characters without a terminator, so the text must be built with an explicit length.
        char categoria[2];
        labor::sbCategoriaEnpalsDaQualifica(d.data(), categoria);
        EXPECT_EQ(std::string(categoria, 2), c.categoria) << c.codice;
    }
}

// The month's "DC" records of several positions and workers: the record of the worker under the
// position number found by the key is the one the walk from the record's own position finds.
TEST(RecordMteleCollaboratore, ComeIlGiroDalRecordDelMese) {
    // This test stands outside the fixture, so it sets up its own root and creates the one archive
    // it needs. Its purpose is to hold the keyed search to the same answers as a plain sequential
    // walk.
    kal::testing::RadiceTemporanea radice{true};
    radice.cartellaDati("/usr/lav/0001");
    prova::creaDaModello("mtele");
    namespace mt = pds::mtele;
    const char* lavoratori[] = {"BNCLRD70A01H501A", "RSSMRA80A01H501U", "VRDGPP85M41F205X"};
    for (const char* posizione : {"1000000001", "2000000002", "3000000003"})
        for (const char* lavoratore : lavoratori)
            for (int progressivo : {0, 1, 2}) {
                // Gaps: not every worker under every position, not every progressive.
                if (posizione[0] == '2' && lavoratore[0] == 'R') continue;
                if (progressivo == 0 && posizione[0] != '3') continue;
                // For this worker under the third position the progressives are 0 and 2, so a
                // search that starts from 1 must accept the next one present and not insist on an
                // exact match.
                if (progressivo == 1 && posizione[0] == '3' && lavoratore[0] == 'V') continue;
                std::string r =
                    prova::recordTele("mtele", "DC", 2024, 3, posizione, lavoratore, progressivo);
                // The surname repeats position and worker, so a record taken from the wrong place
                // shows up in the byte comparison.
                pds::setTesto(r.data(), mt::MT_COGNOME, std::string(posizione) + lavoratore);
                ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", r), 0);
            }
    // An April record for the second worker under the second position, a pair left out of March. A
    // search that ran past the end of the month would find it and wrongly report a match.
    ASSERT_EQ(kal::testing::aggiungiRecord(
                  "/usr/lav/0001/mtele",
                  prova::recordTele("mtele", "DC", 2024, 4, "2000000002", lavoratori[1], 1)),
              0);
    const int fd = isam::isamoo("/usr/lav/0001/mtele", 'u', 'a');
    ASSERT_GE(fd, 0);
    // The walk over the rest of the month from the record's own key.
    const auto giro = [&](std::string& record, const char* cercata) {
        std::string r = record;
        // The walk starts from progressive 1 whatever the record holds, so a record with
        // progressive 0 under the starting position and worker is passed over.
        pds::setIntero(r.data(), mt::MT_PROGRESSIVO, 1);
        // Each read overwrites the working copy, which is why the worker is compared with the
        // untouched record. The walk only moves forward: a sought position that comes before the
        // record's own is not reached and counts as not found.
        for (int rc = isam::isamrg(fd, r.data(), 0); rc == 0; rc = isam::isamrn(fd, r.data(), 0)) {
            if (pds::testo(r.data(), mt::MT_TIPO) != "DC" ||
                pds::intero(r.data(), mt::MT_MESE) != 3)
                return 0;
            if (pds::testo(r.data(), mt::MT_LAVORATORE) !=
                    pds::testo(record.data(), mt::MT_LAVORATORE) ||
                pds::testo(r.data(), mt::MT_POSIZIONE) != cercata)
                continue;
            // The caller's record changes only on a match; after a failed walk it is exactly what
            // was passed in.
            record = r;
            return 1;
        }
        return 0;
    };
    int trovati = 0;
    // The combinations include an own position after all the stored ones, from which nothing lies
    // ahead, and a sought position that no record has.
    for (const char* propria : {"1000000001", "2000000002", "3000000003", "4000000004"})
        for (const char* cercata : {"1000000001", "2000000002", "3000000003", "0000000000"})
            for (const char* lavoratore : {lavoratori[0], lavoratori[1], lavoratori[2]}) {
                SCOPED_TRACE(std::string(propria) + " " + cercata + " " + lavoratore);
                std::string posizione(2048, ' ');
                pds::setTesto(posizione.data(), pds::inps::IN_CODICE_COLLABORATORI, cercata);
                std::string atteso =
                    prova::recordTele("mtele", "DC", 2024, 3, propria, lavoratore, 7);
                // Both searches start from equal copies with progressive 7, which is not stored.
                // The comparison afterwards therefore checks the record found on success and, on
                // failure, that the record was left unchanged.
                std::string trovato = atteso;
                const int esito = giro(atteso, cercata);
                EXPECT_EQ(
                    fnCercaRecordMteleCollaboratore(nullptr, fd, trovato.data(), posizione.data()),
                    esito);
                EXPECT_EQ(trovato, atteso);
                // Successes are counted because two searches that never found anything would also
                // agree; the minimum at the end rules that out.
                trovati += esito;
            }
    isam::isamcl(fd);
    EXPECT_GT(trovati, 10);
}

}  // namespace
}  // namespace kal::filing
