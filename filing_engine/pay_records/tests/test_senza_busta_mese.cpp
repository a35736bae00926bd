// The declaration of an employee without a payslip of the month: what the month's payslips of
// other kinds give, the reference payslip, and the records written or not.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/chiave_busta_prova.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/pay_records/senza_busta_mese.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using kal::testing::CostruttoreRecord;

namespace bu = pds::buste;
namespace tp = pds::tele_p;

// The employee record and the mtele and tele_p records that tests plant beforehand carry this same
// code. With two different codes, a planted January record would belong to another worker and the
// cases that rely on it would prove nothing.
const char* const codiceRossi = "RSSMRA80A01H501U";
// Links each payslip to the one record that qualifica() writes in tabqu, so changing that record's
// type changes how the employee's payslips are classed.
constexpr int QUALIFICA = 1;

// A company with its position 1 ("1234567890"), one employee and his payslips; the payroll
// folder is current and March 2024 is the month.
class SenzaBustaMese : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folders come first, because the archives created below are placed in them by path.
        for (const char* c :
             {"/usr/lav/base", "/usr/base", "/usr/lav/0001", "/usr/pag/base", "/usr/pag/0001"})
            radice_.cartellaDati(c);
        prova::aggiungiAzienda(1, "ALFA", "SRL");
        prova::creaArchiviAzienda(1);
        // These archives start empty. Later, creating one again is how tests empty it between
        // cases.
        for (const char* a : {"dip", "dipa", "buste", "cbuste", "abuste", "sbuste", "acctfr",
                              "rectfrso", "evcig", "busconfs", "evcigbs"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* t : {"inps", "tabqu", "tabco", "causa"})
            kal::testing::creaArchivio(t, std::string("/usr/pag/base/") + t);
        // Payslips carry only the position number 1. This record pairs it with the code
        // "1234567890", which the planted records repeat and which the filter of
        // SoloBusteDiAltraPosizione is chosen to differ from.
        kal::testing::aggiungiRecord("/usr/pag/base/inps", CostruttoreRecord("inps")
                                                               .testo("IN_TIPO", "A")
                                                               .intero("IN_DITTA", 1)
                                                               .intero("IN_NUMERO", 1)
                                                               .testo("IN_CODICE", "1234567890")
                                                               .dati());
        // Contract "01" and level "A" are the values busta() writes on every payslip, so the two
        // must change together.
        kal::testing::aggiungiRecord("/usr/pag/base/tabco", CostruttoreRecord("tabco")
                                                                .testo("TC_TIPO", "1")
                                                                .testo("TC_CONTRATTO", "01")
                                                                .testo("TC_LIVELLO", "A")
                                                                .dati());
        // Class "PREAV" is what makes item 7 count as notice pay. The two notice-pay tests put
        // code 7 on a payslip or on its pay-item record to reach this entry.
        kal::testing::aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                                .testo("CA_TIPO", " ")
                                                                .intero("CA_CODICE", 7)
                                                                .testo("CA_CLASSE", "PREAV")
                                                                .dati());
        // A fatal failure in SetUp keeps the test body from running, so no test works on another
        // current folder by mistake.
        ASSERT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        // Every parameter not set below stays blank, the position filter included. With a blank
        // filter the payslips of position 1 are taken, as the tests that expect records show.
        std::fill(std::begin(par_.dati), std::end(par_.dati), ' ');
        namespace par = pds::parametri;
        pds::setTesto(par_.dati, par::PAR_SEZIONE, "D");
        pds::setIntero(par_.dati, par::PAR_ANNO, 2024);
        pds::setIntero(par_.dati, par::PAR_MESE, 3);
        pds::setIntero(par_.dati, par::PAR_AZIENDA, 1);
        pds::setIntero(par_.dati, par::PAR_DIPENDENTE, 1);
        // The company record is only kept in memory and handed to the run. The employee's is
        // handed over too, but is also stored in dip below.
        azienda_ = CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 1).dati();
        dipendente_ = CostruttoreRecord("dip")
                          .testo("DIP_TIPO", "A")
                          .intero("DIP_NUMERO", 1)
                          .intero("DIP_ANNO", 2024)
                          .testo("DIP_COGNOME", "ROSSI")
                          .testo("DIP_NOME", "MARIO")
                          .testo("DIP_CODICE_LAVORATORE", codiceRossi)
                          .dati();
        kal::testing::aggiungiRecord("/usr/pag/0001/dip", dipendente_);
        // A blank type is the ordinary case; the apprentice test replaces it with "A1".
        qualifica("  ");
        // Report rows go to the registry through this callback, which is how a test can search
        // them in registro_.righe().
        sbAvviaReport(&kal::testing::RegistroReport::callback, 0);
    }
    // The framework calls this before the fixture's members are destroyed, so the report is closed
    // while the registry behind its callback still exists.
    void TearDown() override { fnChiudiReport(); }

    // Creates the table again before adding the record. A second call, as in the apprentice test,
    // therefore replaces SetUp's record instead of leaving two with the same code.
    void qualifica(const char* tipo) {
        kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        kal::testing::aggiungiRecord("/usr/pag/base/tabqu", CostruttoreRecord("tabqu")
                                                                .testo("TQ_TIPO", "2")
                                                                .intero("TQ_CODICE", QUALIFICA)
                                                                .testo("TQ_70", tipo)
                                                                .dati());
    }

    // A payslip of 2024 of the employee; kinds 'C' and 'L' carry their position at 10, the
    // others at 162. Its companion records are written unless `senzaVoci`, which leaves out the
    // pay-item record.
    std::string busta(int mese, char genere, bool senzaVoci = false,
                      const char* tipoContribuzione = "  ") {
        // The payslip is returned without being stored, so a caller can still set amounts and
        // dates before aggiungiBusta(). Its companions, however, are already in their archives by
        // then with the key taken here: changing year, month, kind or number on the returned
        // record would separate it from them. The year comes from annoBuste_, which must be set
        // before the call.
        CostruttoreRecord b("buste");
        b.testo("BU_TIPO", "B")
            .intero("BU_ANNO", annoBuste_)
            .intero("BU_DIPENDENTE", 1)
            .intero("BU_MESE", mese)
            .testo("BU_GENERE", std::string(1, genere))
            .intero("BU_NUMERO", 0)
            .testo("BU_CONTRATTO", "01")
            .testo("BU_LIVELLO", "A")
            .testo("BU_PART_TIME", "F")
            .intero("BU_QUALIFICA", QUALIFICA)
            .data("BU_DATA", annoBuste_, mese, 1);
        if (genere == 'C' || genere == 'L')
            b.intero("BU_NUMERO_POSIZIONE", 1);
        else
            b.intero("BU_POSIZIONE_INPS", 1);
        std::string r = b.dati();
        // abuste appears twice because a payslip has two records there, 'D' and 'E', with
        // different contents.
        for (auto [archivio, lettera] : {std::pair{"cbuste", 'C'}, std::pair{"abuste", 'D'},
                                         std::pair{"abuste", 'E'}, std::pair{"sbuste", 'S'}}) {
            // Only the 'C' record is left out; the other three are still written, so the reading
            // of the pay items is the only one that fails.
            if (senzaVoci && lettera == 'C') continue;
            std::string c = CostruttoreRecord(archivio).dati();
            // The payslip's key behind the companion's own letter.
            prova::copiaChiaveBusta(c, bu::BU_ANNO, r);
            // The first byte tells companions apart. 'D' and 'E' share both the archive and the
            // payslip's key, so without it they would be the same record twice.
            c[0] = lettera;
            // Only the 'E' record gets the contribution type. The default of two blanks leaves it
            // unset, while the apprentice test passes "A0".
            if (lettera == 'E')
                pds::setTesto(c.data(), pds::abuste::AB_TIPO_CONTRIBUZIONE, tipoContribuzione);
            kal::testing::aggiungiRecord(std::string("/usr/pag/0001/") + archivio, c);
        }
        return r;
    }
    // Second half of the pair with busta(): to be called once the record has its final values,
    // since later changes to the string do not reach the archive.
    void aggiungiBusta(const std::string& b) {
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", b);
    }

    // Runs the declaration once on the fixture's parameters, company and employee, and returns its
    // outcome. The mtele archive is open only inside this call, so it is closed again when a test
    // reads it back. The check on the opening is an EXPECT because the ASSERT macros need a
    // function that returns void.
    int elabora() {
        isam::ArchivioAperto mtele(percorsoArchivioLav(1, "mtele"), 'u', 'm');
        EXPECT_TRUE(mtele);
        // All blanks: no supplementary option of the employee takes part in these tests.
        const std::string supplementari(2048, ' ');
        return fnElaboraDipendenteSenzaBustaMese(par_.dati, azienda_.data(), mtele.handle(),
                                                 dipendente_.data(), supplementari.data(),
                                                 &contatore_, 0);
    }
    // Gives each record as its type followed by its month, so a "DC" record of March reads "DC3".
    // The year is not in the string.
    std::vector<std::string> mtele() { return prova::tipiEMesi("/usr/lav/0001/mtele"); }
    std::vector<std::string> teleP() { return prova::tutti("/usr/lav/0001/tele_p"); }

    // Declared first, so it is built before the other members and destroyed after them.
    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    kal::testing::RegistroReport registro_;
    ParametriMensilizzazione par_;
    std::string azienda_, dipendente_;
    // Passed by address to the run, which moves it on by one when it writes the month: 1 becomes
    // 2. A loop over cases has to set it back to 1 each time.
    int contatore_ = 1;
    // Year of the payslips built by busta(), separate from the year in par_. A test of another
    // year must change both.
    int annoBuste_ = 2024;
};

// Payslips of another position than the run's give the month nothing to declare.
TEST_F(SenzaBustaMese, SoloBusteDiAltraPosizione) {
    // Ten characters, copied without a terminator over the blank filter field. They differ from
    // the code of position 1, which both payslips below carry.
    std::string filtro = "9999999999";
    std::copy(filtro.begin(), filtro.end(),
              pds::posto(par_.dati, pds::parametri::PAR_FILTRO_POSIZIONE));
    // This payslip and the base one each carry 1000, so the empty archives at the end are due to
    // the position and not to payslips without amounts.
    std::string cessazione = busta(3, 'C');
    pds::setDec(cessazione.data(), bu::BU_IMPORTO_CESSAZIONE, kal::testing::dec("1000"));
    aggiungiBusta(cessazione);
    std::string base = busta(3, 'B');
    pds::setDec(base.data(), bu::BU_IMPONIBILE_CONTRIBUTI, kal::testing::dec("1000"));
    aggiungiBusta(base);
    // The outcome is the same whether or not anything was written: it says that the employee was
    // dealt with. Only the archives and the counter show that nothing was declared.
    EXPECT_EQ(elabora(), SENZA_BUSTA_FATTO);
    EXPECT_TRUE(mtele().empty());
    EXPECT_TRUE(teleP().empty());
    EXPECT_EQ(contatore_, 1);
}

// The notice pay of a termination payslip goes into the worker's event groups, and then his
// records of the month are built from the reference payslip (February's base payslip); a slot
// marked 'B', or a payslip whose notice pay is switched off ('4' at 1472), writes nothing.
TEST_F(SenzaBustaMese, PreavvisoDellaBustaDiCessazione) {
    // The second and third cases each change one byte of the first, so a failure points to the
    // byte responsible.
    struct Caso {
        const char* descrizione;
        char carattereVoce;
        char esclusione;
        bool scritto;
    } casi[] = {
        {"notice pay declared", ' ', ' ', true},
        {"slot kept out", 'B', ' ', false},
        {"notice pay switched off", ' ', '4', false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        // busta() writes the same keys in each case, and the first case leaves declaration records
        // behind. Without new archives the later cases would meet duplicates and find records
        // where none are expected.
        for (const char* a : {"buste", "cbuste", "abuste", "sbuste", "evcig", "evcigbs"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"mtele", "tele_p", "tele_r"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        contatore_ = 1;
        // February's base payslip ends the relationship: it is the reference payslip.
        std::string riferimento = busta(2, 'B');
        // The 29th exists because 2024 is a leap year; another year would need another day here.
        pds::setData(riferimento.data(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 2, 29));
        aggiungiBusta(riferimento);
        std::string cessazione = busta(3, 'C');
        // Code 7 leads to the "PREAV" entry of causa, and the 500 below is the amount expected
        // back in tele_p. The pay-item record of this payslip is left as built, so the amount can
        // only come from the payslip itself.
        pds::setIntero(cessazione.data(), bu::BU_VOCE_CODICE_CIL, 7);
        pds::setDec(cessazione.data(), bu::BU_VOCE_IMPORTO, kal::testing::dec("500"));
        *pds::posto(cessazione.data(), bu::BU_CARATTERE_VOCE_CIL) = c.carattereVoce;
        *pds::posto(cessazione.data(), bu::BU_PREAVVISO_ESCLUSO_CIL) = c.esclusione;
        aggiungiBusta(cessazione);
        EXPECT_EQ(elabora(), SENZA_BUSTA_FATTO);
        if (c.scritto) {
            // Comparing the whole list also proves that nothing was declared under February,
            // although the reference payslip is of that month.
            EXPECT_EQ(mtele(), (std::vector<std::string>{"DC3"}));
            ASSERT_EQ(teleP().size(), 1u);
            EXPECT_EQ(kal::testing::importo(teleP()[0].data(), tp::TP_EVENTO_IMPORTO), "500.00");
            EXPECT_EQ(contatore_, 2);
        } else {
            EXPECT_TRUE(mtele().empty());
            EXPECT_TRUE(teleP().empty());
            EXPECT_EQ(contatore_, 1);
        }
    }
}

// A base payslip of the month that carries notice pay becomes the reference payslip and its
// notice pay goes into the event groups, unless its byte 1757 is '4'.
TEST_F(SenzaBustaMese, PreavvisoDellaBustaBase) {
    // The two rounds differ in this byte only: payslip, pay item and amount are the same, so the
    // missing record in the second is due to '4'.
    for (const char motivo : {' ', '4'}) {
        SCOPED_TRACE(std::string("1757 '") + motivo + "'");
        for (const char* a : {"buste", "cbuste", "abuste", "sbuste", "evcig", "evcigbs"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"mtele", "tele_p", "tele_r"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        contatore_ = 1;
        std::string base = busta(3, 'B');
        // Only the first character of the field is replaced; the second keeps what the builder put
        // there.
        pds::posto(base.data(), bu::BU_MOTIVO_CESSAZIONE)[0] = motivo;
        aggiungiBusta(base);
        // Its pay-item record with the notice-pay item 7 of 400.
        std::string voci = prova::tutti("/usr/pag/0001/cbuste").at(0);
        pds::setIntero(voci.data(), pds::cbuste::CB_CODICE, 7);
        pds::setDec(voci.data(), pds::cbuste::CB_IMPORTO, kal::testing::dec("400"));
        kal::testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", voci);
        EXPECT_EQ(elabora(), SENZA_BUSTA_FATTO);
        if (motivo == ' ') {
            EXPECT_EQ(mtele(), (std::vector<std::string>{"DC3"}));
            ASSERT_EQ(teleP().size(), 1u);
            // The payslip itself carries no amount here, so 400.00 shows that the value was taken
            // from the pay-item record.
            EXPECT_EQ(kal::testing::importo(teleP()[0].data(), tp::TP_EVENTO_IMPORTO), "400.00");
        } else {
            EXPECT_TRUE(mtele().empty());
        }
    }
}

// The TFR of last year's numeric card goes into tele_p 516 in February, unless the worker's
// January record already holds it, and in January only after an 'L' payslip of the month.
TEST_F(SenzaBustaMese, TfrDellaSchedaNumerica) {
    // Months 2 and 1 each have one case that writes and one that does not, so both conditions are
    // seen from both sides.
    struct Caso {
        const char* descrizione;
        int mese;
        bool bustaL;
        bool gennaioConTfr;
        bool scritto;
    } casi[] = {
        {"February", 2, false, false, true},
        {"February, January holds it", 2, false, true, false},
        {"January after an L payslip", 1, true, false, true},
        {"January without an L payslip", 1, false, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        for (const char* a : {"dip", "buste", "cbuste", "abuste", "sbuste", "evcig", "evcigbs"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"mtele", "tele_p", "tele_r"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        // The loop has just emptied dip, including the employee record stored by SetUp, so it is
        // put back before the card is added.
        kal::testing::aggiungiRecord("/usr/pag/0001/dip", dipendente_);
        // Type "N" with the employee's own number and the year before the declaration: 2023 for a
        // run of 2024.
        std::string scheda = CostruttoreRecord("dip")
                                 .testo("DIP_TIPO", "N")
                                 .intero("DIP_NUMERO", 1)
                                 .intero("DIP_ANNO", 2023)
                                 .dati();
        pds::setDec(scheda.data(), pds::dip::DIP_TFR_NUMERICA, kal::testing::dec("300"));
        kal::testing::aggiungiRecord("/usr/pag/0001/dip", scheda);
        // Replaces the March of SetUp, so the same company and employee are declared for the month
        // of the case.
        pds::setIntero(par_.dati, pds::parametri::PAR_MESE, c.mese);
        contatore_ = 1;
        // January's base payslip ends the relationship: it is the reference payslip.
        std::string riferimento = busta(1, 'B');
        pds::setData(riferimento.data(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 1, 31));
        aggiungiBusta(riferimento);
        // Has the same year, month and number as the base payslip and differs in kind, so both can
        // stand in the archive.
        if (c.bustaL) aggiungiBusta(busta(1, 'L'));
        // Stands for a January already declared: an mtele record and, with the same position and
        // worker, a tele_p record holding the 300.
        if (c.gennaioConTfr) {
            prova::aggiungi("/usr/lav/0001/mtele",
                            prova::recordTele("mtele", "DC", 2024, 1, "1234567890", codiceRossi));
            std::string tp =
                prova::recordTele("tele_p", "PC", 2024, 1, "1234567890", codiceRossi, 1, 1);
            pds::setDec(tp.data(), pds::tele_p::TP_TFR_CARTA, kal::testing::dec("300"));
            prova::aggiungi("/usr/lav/0001/tele_p", tp);
        }
        EXPECT_EQ(elabora(), SENZA_BUSTA_FATTO);
        const std::string atteso = "DC" + std::to_string(c.mese);
        const auto recordMtele = mtele();
        // Counts one entry instead of comparing the list, because the planted January record stays
        // in the archive. In the second case mtele holds "DC1" and the count of "DC2" must be 0.
        EXPECT_EQ(std::count(recordMtele.begin(), recordMtele.end(), atteso), c.scritto ? 1 : 0);
        EXPECT_EQ(contatore_, c.scritto ? 2 : 1);
        if (c.scritto) {
            const auto record = teleP();
            // The record is chosen by month, so that a January record could not be taken for that
            // of the declared month.
            const auto delMese = std::find_if(record.begin(), record.end(), [&](const auto& r) {
                return pds::intero(r.data(), tp::TP_MESE) == c.mese;
            });
            // Must be fatal: the next line reads through the iterator, which is not allowed at
            // end().
            ASSERT_NE(delMese, record.end());
            EXPECT_EQ(kal::testing::importo(delMese->data(), tp::TP_TFR_CARTA), "300.00");
        }
    }
}

// An apprentice of the rules before 2013 is left out: his tele_p record of the month goes, no
// mtele record is written and the counter stays.
TEST_F(SenzaBustaMese, ApprendistaVecchieRegoleTralasciato) {
    // Works together with the "A0" given to the payslip below.
    qualifica("A1");
    prova::aggiungi("/usr/lav/0001/tele_p",
                    prova::recordTele("tele_p", "PC", 2024, 3, "1234567890", codiceRossi, 1, 1));
    // Confirms that the record is there before the run; otherwise the empty archive afterwards
    // would not prove a removal.
    ASSERT_EQ(teleP().size(), 1u);
    std::string base = busta(3, 'B', false, "A0");
    // With a contribution base of 1000 the month has something to declare, so it is the apprentice
    // rule that keeps it out.
    pds::setDec(base.data(), bu::BU_IMPONIBILE_CONTRIBUTI, kal::testing::dec("1000"));
    aggiungiBusta(base);
    EXPECT_EQ(elabora(), SENZA_BUSTA_TRALASCIATO);
    EXPECT_TRUE(mtele().empty());
    EXPECT_TRUE(teleP().empty());
    EXPECT_EQ(contatore_, 1);
}

// A payslip whose companion records cannot be read is reported, rather than the employee being
// declared as if the month had no payslip: a termination payslip of the month without its pay
// items leaves the employee out; a reference payslip without its other data stops the company.
TEST_F(SenzaBustaMese, BustaIlleggibileSegnalata) {
    // Each case makes a single reading fail, and the two outcomes differ in weight: the first
    // leaves out this employee, the second is an error.
    struct Caso {
        const char* descrizione;
        bool cessazioneSenzaVoci;
        int esito;
        const char* avviso;
    } casi[] = {
        {"termination payslip", true, SENZA_BUSTA_TRALASCIATO, "in lettura delle voci"},
        {"reference payslip", false, SENZA_BUSTA_ERRORE, "in lettura degli altri dati"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        // Rows of the previous case must not satisfy the search below.
        registro_.svuota();
        for (const char* a : {"buste", "cbuste", "abuste", "sbuste", "evcig", "evcigbs"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        std::string riferimento = busta(2, 'B');
        pds::setData(riferimento.data(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 2, 29));
        aggiungiBusta(riferimento);
        std::string cessazione = busta(3, 'C', c.cessazioneSenzaVoci);
        pds::setDec(cessazione.data(), bu::BU_IMPORTO_CESSAZIONE, kal::testing::dec("1000"));
        aggiungiBusta(cessazione);
        // Done after both payslips are built, because busta() writes to abuste. It removes the 'D'
        // and 'E' records of both, while the pay items of the termination payslip stay readable.
        if (!c.cessazioneSenzaVoci) kal::testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        EXPECT_EQ(elabora(), c.esito);
        const auto& righe = registro_.righe();
        // Both fragments have to be in the same row: the general message and the reading that
        // failed. Other rows are allowed.
        EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [&](const std::string& r) {
            return r.find("non e' stata elaborata") != std::string::npos &&
                   r.find(c.avviso) != std::string::npos;
        }));
        // Neither outcome may leave a record of the month behind.
        EXPECT_TRUE(mtele().empty());
    }
}

// February 2018: an employee whose January payslip ended the relationship for reason "1Q" gets,
// besides the contribution of the month before, his previous month's set declared with this
// month: the master record "DP" and the pay record "RP" of January.
TEST_F(SenzaBustaMese, Febbraio2018ConIlMesePrecedente) {
    for (const char* a : {"mtele", "tele_p", "tele_r", "tele_s", "tele_cg"})
        kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
    pds::setIntero(par_.dati, pds::parametri::PAR_ANNO, 2018);
    pds::setIntero(par_.dati, pds::parametri::PAR_MESE, 2);
    // Set before busta() is called, since the year goes into the payslip's key and into the
    // companions'.
    annoBuste_ = 2018;
    std::string gennaio = busta(1, 'B');
    pds::setData(gennaio.data(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2018, 1, 20));
    // Together with the January end date this is what brings in the previous month's set.
    pds::setTesto(gennaio.data(), bu::BU_MOTIVO_CESSAZIONE, "1Q");
    aggiungiBusta(gennaio);
    elabora();
    const std::vector<std::string> tipi = mtele();
    // The number is the declaration month: January's set is filed under February, hence "DP2" and
    // not "DP1". The list is printed on failure because other records are expected beside it.
    EXPECT_NE(std::find(tipi.begin(), tipi.end(), "DP2"), tipi.end())
        << ::testing::PrintToString(tipi);
    // The three conditions must hold on one and the same record: an "RP" whose reference period is
    // January 2018. Once found, it stays true for the rest of the scan.
    bool rp = false;
    for (const std::string& r : prova::tutti("/usr/lav/0001/tele_r"))
        rp = rp || (pds::testo(r.data(), pds::tele_r::TR_TIPO) == "RP" &&
                    pds::intero(r.data(), pds::tele_r::TR_MESE_RIFERIMENTO) == 1 &&
                    pds::intero(r.data(), pds::tele_r::TR_ANNO_RIFERIMENTO) == 2018);
    EXPECT_TRUE(rp);
}

}  // namespace
}  // namespace kal::filing
