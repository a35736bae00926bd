// The monthly computation of the public-sector (ex-INPDAP) and entertainment (ex-ENPALS)
// declarants: a company that has them gets their company and worker records, a company without
// them runs silently as before.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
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
#include "platform/core/handle.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using Testi = std::vector<std::string>;

constexpr int ANNO = 2014, MESE = 5;
constexpr const char* ATELE = "/usr/lav/base/atele";
constexpr const char* MTELE = "/usr/lav/0001/mtele";
constexpr const char* TESTO_DMA = "Calcolo dipendenti ex INPDAP (DMA) ...| |";
constexpr const char* TESTO_ENPALS = "Calcolo lavoratori ex ENPALS ...| |";
constexpr const char* POSIZIONE_ENPALS = "1234567890";
constexpr int CATEGORIA_ATELE = 115;

struct Etichetta : EtichettaProgresso {
    Testi testi;
    void impostaTesto(std::string_view t) override { testi.emplace_back(t); }
    bool mostrato(const std::string& t) const {
        return std::find(testi.begin(), testi.end(), t) != testi.end();
    }
};

class DriverDichiaranti : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c :
             {"/usr/lav/base", "/usr/base", "/usr/lav/0001", "/usr/pag/base", "/usr/pag/0001"})
            radice_.cartellaDati(c);
        prova::aggiungiAzienda(prova::AZIENDA, "ALFA", "SRL");
        kal::testing::creaArchivio("atele", ATELE);
        kal::testing::creaArchivio("lavinps", "/usr/lav/base/lavinps");
        kal::testing::creaArchivio("ced", "/usr/lav/base/ced");
        kal::testing::aggiungiRecord("/usr/lav/base/ced", kal::testing::CostruttoreRecord("ced")
                                                              .testo("CED_TIPO", "ced ")
                                                              .intero("CED_TIPO_MITTENTE", 1)
                                                              .dati());
        prova::creaArchiviAzienda(prova::AZIENDA);
        prova::creaDaModello("tele_f1");
        prova::creaDaModello("exenpdet");
        for (const char* a : {"dip", "dipa", "dipc", "buste", "abuste", "cbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"ditte", "tabae", "posent", "causa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        std::string ditta = kal::testing::CostruttoreRecord("ditte").dati();
        ditta[0] = 'A';
        core::salvaInt16(ditta.data() + 1, prova::AZIENDA);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/ditte", ditta), 0);
        kal::testing::creaArchivio("dmaditte", "/usr/lav/base/dmaditte");
        kal::testing::creaArchivio("dmadip", "/usr/lav/0001/dmadip");
        selezione_ = radice_.home() + "/ditte.sel";
        std::ofstream(selezione_) << "1\n";
        finestra_ = core::registraHandle<EtichettaProgresso>(&etichetta_);
    }
    void TearDown() override { core::rilasciaHandle(finestra_); }

    RisultatoConMessaggi calcola(char lettera, int anno, int maschera = 0) {
        std::string p = prova::parametri(anno, MESE, lettera);
        core::salvaInt16(p.data() + 11, 0);  // no entity filter
        core::salvaInt16(p.data() + 13, 0);  // no seat filter
        int32_t contatore = 0;
        return fnCalcoloMensilizzazione(p.data(), 1, selezione_.c_str(), 0, "", finestra_,
                                        &contatore, &kal::testing::RegistroReport::callback,
                                        maschera);
    }

    // The company's public-sector record and one worker of it with his payroll employee in force.
    void aziendaDma() {
        std::string dmaditte(512, ' ');
        dmaditte[0] = 'A';
        core::salvaInt16(dmaditte.data() + 1, prova::AZIENDA);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/base/dmaditte", dmaditte), 0);
        std::string w = kal::testing::CostruttoreRecord("dmadip")
                            .testo("DD_TIPO", "A")
                            .intero("DD_GENERE", 0)
                            .testo("DD_LAVORATORE", "W")
                            .intero("DD_ENTE", 0)
                            .intero("DD_SEDE", 0)
                            .dati();
        w.replace(19, 5, "ROSSI");
        std::memset(w.data() + 274, 0, 4);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/dmadip", w), 0);
        std::string d = kal::testing::CostruttoreRecord("dip")
                            .testo("DIP_TIPO", "A")
                            .intero("DIP_NUMERO", 7)
                            .intero("DIP_ANNO", ANNO)
                            .testo("DIP_CODICE_LAVORATORE", "W")
                            .dati();
        core::salvaInt32(d.data() + 56, core::numeroGiorno(2010, 1, 1));
        core::salvaInt32(d.data() + 843, 0);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
    }

    // One entertainment position of the payroll area and one flagged employee of it with a
    // payslip of the month that carries pay in the position's slot.
    void aziendaEnpals() {
        std::string p(512, ' ');
        p[0] = 'A';
        core::salvaInt16(p.data() + 1, prova::AZIENDA);
        core::salvaInt16(p.data() + 3, 1);
        p.replace(65, 10, POSIZIONE_ENPALS);
        p.replace(75, 4, "0001");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/posent", p), 0);
        std::string d(2048, ' ');
        d[1] = 'A';
        core::salvaInt16(d.data() + 2, 4);
        d.replace(6, 25, "COGNOME4" + std::string(17, ' '));
        d.replace(31, 25, "NOME4" + std::string(20, ' '));
        d.replace(60, 16, "NREPLA60D04A662D");
        core::salvaInt16(d.data() + 1821, ANNO);
        d[1856] = 'S';
        core::salvaInt16(d.data() + 198, 0);
        core::salvaInt16(d.data() + 323, 4);
        d.replace(321, 2, "RM");
        d.replace(1395, 2, "CO");  // the worker's own pay code of the rows
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
        std::string b(2048, '\0');
        b[0] = 'B';
        core::salvaInt16(b.data() + 1, ANNO);
        core::salvaInt16(b.data() + 3, 4);
        core::salvaInt16(b.data() + 5, MESE);
        b[7] = 'B';
        core::salvaInt16(b.data() + 8, 1);
        b[119] = ' ';
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string altri(2048, '\0');
        altri[0] = 'D';
        std::memcpy(altri.data() + 1, b.data() + 1, 9);
        core::salvaInt16(altri.data() + 394 + 2 * 3, 1);
        altri.replace(136 + 7 * 3, 7, prova::dec7("800"));
        altri.replace(66, 7, prova::dec7("800"));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/abuste", altri), 0);
        std::string c(2048, '\0');
        c[0] = 'C';
        std::memcpy(c.data() + 1, b.data() + 1, 9);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);
    }

    // The atele company records as "category/position".
    static Testi recordAtele() {
        Testi esito;
        for (const std::string& r : prova::tutti(ATELE))
            esito.push_back(std::string(1, r[CATEGORIA_ATELE]) + "/" + r.substr(7, 10));
        return esito;
    }
    // The worker records as "kind/worker code initial".
    static Testi lavoratori() {
        Testi esito;
        for (const std::string& r : prova::tutti(MTELE))
            esito.push_back(r.substr(0, 2) + "/" + r.substr(16, 1));
        return esito;
    }

    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    kal::testing::RegistroReport registro_;
    Etichetta etichetta_;
    uint32_t finestra_ = 0;
    std::string selezione_;
};

TEST_F(DriverDichiaranti, ExInpdapCompanyAndWorkerRecords) {
    aziendaDma();
    EXPECT_EQ(esitoRisultato(calcola('I', ANNO)), 0);
    EXPECT_TRUE(etichetta_.mostrato(TESTO_DMA));
    EXPECT_EQ(lavoratori(), (Testi{"IC/W"}));
    EXPECT_EQ(recordAtele(), (Testi{"I/" + std::string(10, ' ')}));
}

TEST_F(DriverDichiaranti, ExEnpalsCompanyAndWorkerRecordsUpTo2014) {
    aziendaEnpals();
    EXPECT_EQ(esitoRisultato(calcola('E', ANNO, 0x10)), 0);
    EXPECT_TRUE(etichetta_.mostrato(TESTO_ENPALS));
    EXPECT_EQ(lavoratori(), (Testi{"EC/N"}));
    const Testi atele = recordAtele();
    ASSERT_EQ(atele.size(), 1u);
    EXPECT_EQ(atele[0].substr(0, 11), std::string("E/") + std::string(POSIZIONE_ENPALS, 9));
}

// Without the public-sector record, or after 2014, the two sections write nothing and show
// nothing.
TEST_F(DriverDichiaranti, WithoutSuchRecordsNothingRuns) {
    aziendaEnpals();
    struct Caso {
        char lettera;
        int anno;
        int maschera;
    } casi[] = {{'I', ANNO, 0}, {'E', 2015, 0x10}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(1, c.lettera) + std::to_string(c.anno));
        etichetta_.testi.clear();
        calcola(c.lettera, c.anno, c.maschera);
        EXPECT_FALSE(etichetta_.mostrato(TESTO_DMA));
        EXPECT_FALSE(etichetta_.mostrato(TESTO_ENPALS));
        for (const std::string& r : prova::tutti(ATELE))
            EXPECT_TRUE(r[CATEGORIA_ATELE] != 'I' && r[CATEGORIA_ATELE] != 'E');
        for (const std::string& r : prova::tutti(MTELE))
            EXPECT_TRUE(r[0] != 'I' && r[0] != 'E');
    }
    EXPECT_TRUE(prompt_.esaurito());
}

}  // namespace
}  // namespace kal::filing
