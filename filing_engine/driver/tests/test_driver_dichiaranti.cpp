// The monthly computation of the public-sector (ex-INPDAP) and entertainment (ex-ENPALS)
// declarants: a company that has them gets their company and worker records, a company without
// them runs silently as before.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/driver/calcolo_mensilizzazione.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/run/esito_calcolo.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/dmadip.hpp"
#include "platform/descriptors/lav/dmaditte.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/posent.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using Testi = std::vector<std::string>;
using kal::testing::dec;
namespace ab = pds::abuste;
namespace at = pds::atele;
namespace bu = pds::buste;
namespace dp = pds::dip;
namespace mt = pds::mtele;

// 2014 is the last year in which the entertainment section writes records; the final test uses
// 2015 to cross that limit.
constexpr int ANNO = 2014, MESE = 5;
// The company records sit in an archive of the shared base folder, the worker records in the
// company's own folder.
constexpr const char* ATELE = "/usr/lav/base/atele";
constexpr const char* MTELE = "/usr/lav/0001/mtele";
// Both texts are matched whole, so the trailing "| |" must stay as it is.
constexpr const char* TESTO_DMA = "Calcolo dipendenti ex INPDAP (DMA) ...| |";
constexpr const char* TESTO_ENPALS = "Calcolo lavoratori ex ENPALS ...| |";
constexpr const char* POSIZIONE_ENPALS = "1234567890";


// SetUp leaves a company with no declarant of either kind. Each test adds the kind it needs
// through aziendaDma or aziendaEnpals, which lets the last test check what happens when one of
// them is absent.
class DriverDichiaranti : public prova::FixtureCorsaMensile {
  protected:
    void SetUp() override {
        for (const char* c :
             {"/usr/lav/base", "/usr/base", "/usr/lav/0001", "/usr/pag/base", "/usr/pag/0001"})
            radice_.cartellaDati(c);
        prova::preparaAziendaDriver(prova::AZIENDA, "ALFA", "SRL");
        prova::creaDaModello("exenpdet");
        for (const char* a : {"dip", "dipa", "dipc", "buste", "abuste", "cbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"ditte", "tabae", "posent", "causa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        std::string ditta = kal::testing::CostruttoreRecord("ditte").dati();
        pds::setTesto(ditta.data(), pds::ditte::DT_TIPO, "A");
        pds::setIntero(ditta.data(), pds::ditte::DT_DITTA, prova::AZIENDA);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no run starts over
        // half-built archives; TearDown is still called.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/ditte", ditta), 0);
        kal::testing::creaArchivio("dmaditte", "/usr/lav/base/dmaditte");
        kal::testing::creaArchivio("dmadip", "/usr/lav/0001/dmadip");
        preparaCorsa();
    }

    RisultatoConMessaggi calcola(char lettera, int anno, int maschera = 0) {
        std::string p = prova::parametri(anno, MESE, lettera);
        // Both numeric filters are set to 0, the same value the worker of aziendaDma has in
        // DD_ENTE and DD_SEDE. They are written after the record is built, so they replace
        // whatever it held there.
        pds::setIntero(p.data(), pds::parametri::PAR_FILTRO_ENTE, 0);
        pds::setIntero(p.data(), pds::parametri::PAR_FILTRO_SEDE, 0);
        return calcolaMese(p, maschera);
    }

    // The company's public-sector record and one worker of it with his payroll employee in force.
    void aziendaDma() {
        // The record is assembled by hand in a blank buffer, and only its letter and company code
        // are filled in.
        std::string dmaditte(512, ' ');
        pds::setTesto(dmaditte.data(), pds::dmaditte::DT_TIPO, "A");
        pds::setIntero(dmaditte.data(), pds::dmaditte::DT_AZIENDA, prova::AZIENDA);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/base/dmaditte", dmaditte), 0);
        // The code "W" ties this worker to the payroll employee added below; both records must
        // carry the same one. It is also the initial that the test expects in "IC/W".
        std::string w = kal::testing::CostruttoreRecord("dmadip")
                            .testo("DD_TIPO", "A")
                            .intero("DD_GENERE", 0)
                            .testo("DD_LAVORATORE", "W")
                            .intero("DD_ENTE", 0)
                            .intero("DD_SEDE", 0)
                            .dati();
        // The worker's dates stay as the empty record has them: no date.
        pds::setTesto(w.data(), pds::dmadip::DD_COGNOME, "ROSSI");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/dmadip", w), 0);
        std::string d = kal::testing::CostruttoreRecord("dip")
                            .testo("DIP_TIPO", "A")
                            .intero("DIP_NUMERO", 7)
                            .intero("DIP_ANNO", ANNO)
                            .testo("DIP_CODICE_LAVORATORE", "W")
                            .dati();
        // Hired on 1 January 2010 and with 0 as leaving date, the employee is in force in May
        // 2014. A leaving date before that month would take him out of the run.
        pds::setData(d.data(), dp::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2010, 1, 1));
        pds::setData(d.data(), dp::DIP_DATA_CESSAZIONE, 0);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
    }

    // One entertainment position of the payroll area and one flagged employee of it with a
    // payslip of the month that carries pay in the position's slot.
    void aziendaEnpals() {
        // Code 1 is what the payslip's companion record refers to further down, so the two numbers
        // have to change together.
        std::string p(512, ' ');
        pds::setTesto(p.data(), pds::posent::PE_TIPO, "A");
        pds::setIntero(p.data(), pds::posent::PE_DITTA, prova::AZIENDA);
        pds::setIntero(p.data(), pds::posent::PE_CODICE, 1);
        pds::setTesto(p.data(), pds::posent::PE_POSIZIONE, POSIZIONE_ENPALS);
        pds::setTesto(p.data(), pds::posent::PE_CODICE_ENTE, "0001");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/posent", p), 0);
        std::string d(2048, ' ');
        pds::setTesto(d.data(), dp::DIP_TIPO, "A");
        // Number 4 links the employee to the payslip, which repeats it in BU_DIPENDENTE.
        pds::setIntero(d.data(), dp::DIP_NUMERO, 4);
        pds::setTesto(d.data(), dp::DIP_COGNOME, "COGNOME4");
        pds::setTesto(d.data(), dp::DIP_NOME, "NOME4");
        // The first letter of this code is what lavoratori() reports, hence the "EC/N" expected by
        // the test.
        pds::setTesto(d.data(), dp::DIP_CODICE_LAVORATORE, "NREPLA60D04A662S");
        pds::setIntero(d.data(), dp::DIP_ANNO, ANNO);
        // This is the flag that marks the employee as an entertainment worker.
        pds::setTesto(d.data(), dp::DIP_SPETTACOLO, "S");
        pds::setIntero(d.data(), dp::DIP_QUALIFICA_COLLABORATORE, 0);
        pds::setIntero(d.data(), dp::DIP_CODICE_QUALIFICA, 4);
        pds::setTesto(d.data(), dp::DIP_CODICE_SEDE, "RM");
        pds::setTesto(d.data(), dp::DIP_TIPO_RETRIBUZIONE,
                      "CO");  // the worker's own pay code of the rows
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
        // Zero bytes fill the payslip, unlike the blanks used for the position and the employee,
        // so the fields not set below hold binary zeros. BU_MALATTIA is then set to a blank
        // explicitly.
        std::string b(2048, '\0');
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, ANNO);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, 4);
        pds::setIntero(b.data(), bu::BU_MESE, MESE);
        pds::setTesto(b.data(), bu::BU_GENERE, "B");
        pds::setIntero(b.data(), bu::BU_NUMERO, 1);
        pds::setTesto(b.data(), bu::BU_MALATTIA, " ");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string altri(2048, '\0');
        pds::setTesto(altri.data(), ab::AB_TIPO, "D");
        // The payslip's key fields must already be set at this point, because they are copied from
        // it.
        chiaveBusta(altri, b);
        // Index 3 receives position code 1, and the contribution of 800 goes to the same index.
        // Moving only one of them would leave the pay in a slot that does not name the position.
        pds::setIntero(altri.data(), ab::AB_PROGRESSIVI_POSIZIONE, 1, 3);
        pds::setDec(altri.data(), ab::AB_CONTRIBUTI_ENTI_1, dec("800"), 3);
        pds::setDec(altri.data(), ab::AB_IMPONIBILI_ENTI, dec("800"));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/abuste", altri), 0);
        // The third record of the payslip carries no amounts, just its own letter and the shared
        // key.
        std::string c(2048, '\0');
        pds::setTesto(c.data(), pds::cbuste::CB_TIPO, "C");
        chiaveBusta(c, b);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);
    }

    // The payslip's key after its letter, in the same bytes of a companion record.
    static void chiaveBusta(std::string& compagno, const std::string& busta) {
        // The list leaves out BU_TIPO, so each companion keeps its own letter: "B" for the
        // payslip, "D" and "C" for the other two. Using the payslip's descriptors on another
        // record works only while the key occupies the same bytes in all three.
        for (const pds::Campo* campo :
             {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE, &bu::BU_GENERE, &bu::BU_NUMERO})
            pds::copia(compagno.data(), busta.data(), *campo);
    }

    // The atele company records as "category/position".
    static Testi recordAtele() {
        // The position is taken at its full width, so a blank one shows up as ten blanks after the
        // slash and not as an empty string.
        Testi esito;
        for (const std::string& r : prova::tutti(ATELE))
            esito.push_back(std::string(pds::testo(r.data(), at::AT_CATEGORIA)) + "/" +
                            std::string(pds::testo(r.data(), at::AT_POSIZIONE)));
        return esito;
    }
    // The worker records as "kind/worker code initial".
    static Testi lavoratori() {
        // Only the first character of the worker code is kept, which is enough here because each
        // test sets up a single worker.
        Testi esito;
        for (const std::string& r : prova::tutti(MTELE))
            esito.push_back(std::string(pds::testo(r.data(), mt::MT_TIPO)) + "/" +
                            *pds::posto(r.data(), mt::MT_LAVORATORE));
        return esito;
    }

};

TEST_F(DriverDichiaranti, ExInpdapCompanyAndWorkerRecords) {
    aziendaDma();
    EXPECT_EQ(esitoRisultato(calcola('I', ANNO)), 0);
    EXPECT_TRUE(etichetta_.mostrato(TESTO_DMA));
    // Comparing the whole list also proves that no second worker record was written.
    EXPECT_EQ(lavoratori(), (Testi{"IC/W"}));
    // The public-sector company record has category "I" and a blank position, unlike the
    // entertainment one, which carries its position number.
    EXPECT_EQ(recordAtele(), (Testi{"I/" + std::string(10, ' ')}));
}

TEST_F(DriverDichiaranti, ExEnpalsCompanyAndWorkerRecordsUpTo2014) {
    aziendaEnpals();
    EXPECT_EQ(esitoRisultato(calcola('E', ANNO, 0x10)), 0);
    EXPECT_TRUE(etichetta_.mostrato(TESTO_ENPALS));
    EXPECT_EQ(lavoratori(), (Testi{"EC/N"}));
    const Testi atele = recordAtele();
    // ASSERT stops the test here, since reading atele[0] from an empty list would be undefined.
    ASSERT_EQ(atele.size(), 1u);
    // Eleven characters are compared: the letter, the slash and nine digits, giving "E/123456789".
    // The tenth digit of the position is left out of the check.
    EXPECT_EQ(atele[0].substr(0, 11), std::string("E/") + std::string(POSIZIONE_ENPALS, 9));
}

// Without the public-sector record, or after 2014, the two sections write nothing and show
// nothing.
TEST_F(DriverDichiaranti, WithoutSuchRecordsNothingRuns) {
    // Only the entertainment side is set up. The 'I' case therefore lacks its company record,
    // while the 'E' case has its position and is held back by the year 2015.
    aziendaEnpals();
    struct Caso {
        char lettera;
        int anno;
        int maschera;
    } casi[] = {{'I', ANNO, 0}, {'E', 2015, 0x10}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(1, c.lettera) + std::to_string(c.anno));
        // The label collects texts across both passes, so it is emptied to make each check speak
        // for its own run.
        etichetta_.testi.clear();
        calcola(c.lettera, c.anno, c.maschera);
        EXPECT_FALSE(etichetta_.mostrato(TESTO_DMA));
        EXPECT_FALSE(etichetta_.mostrato(TESTO_ENPALS));
        // Records of other categories are allowed, and an empty archive passes too; what must not
        // appear is a category starting with "I" or "E".
        for (const std::string& r : prova::tutti(ATELE))
            EXPECT_TRUE(!pds::inizia(r.data(), at::AT_CATEGORIA, "I") &&
                        !pds::inizia(r.data(), at::AT_CATEGORIA, "E"));
        // The test is on the first letter of the kind, so it catches "IC" and "EC" as well as any
        // other kind of the two declarants that begins the same way.
        for (const std::string& r : prova::tutti(MTELE))
            EXPECT_TRUE(!pds::inizia(r.data(), mt::MT_TIPO, "I") &&
                        !pds::inizia(r.data(), mt::MT_TIPO, "E"));
    }
    EXPECT_TRUE(prompt_.esaurito());
}

}  // namespace
}  // namespace kal::filing
