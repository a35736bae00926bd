// The pay elements of an agricultural worker's month: the row prepared from the "MC" record, the
// equal elements of a worker record merged into one row, the amount routing and the flags.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/elementi_dmag.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/alici1.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/exdmag.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/qdmag.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busta_dmag.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::dec;
using kal::testing::giorno;
using kal::testing::testo;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ba = pds::busta_dmag;
namespace ex = pds::exdmag;
namespace dp = pds::dip;
namespace da = pds::dipa;

// Logical path of the archive that receives the rows. The last test turns it into the real file
// name with percorsoReale and adds the two extensions itself.
constexpr const char* EXDMAG = "/usr/lav/0001/exdmag";
// Shows up in the report padded to four digits, as "Dip.0042".
constexpr int DIPENDENTE = 42;

Dec campo(const std::string& r, const pds::Campo& c) {
    return pds::dec(r.data(), c);
}
// Reads one byte at the field's position, so for a longer field it gives just the first character.
char carattere(const std::string& r, const pds::Campo& c) {
    return *pds::posto(r.data(), c);
}

// Adds one code to a qualification table. The path is a parameter because two tables of the same
// name exist, one under lav and one under pag, and the tests fill them separately. A failed ASSERT
// leaves only this helper, and the calling test goes on.
void qualifica(const char* tabella, int chiave, const char* codice) {
    std::string r(64, '\0');
    pds::setIntero(r.data(), pds::qdmag::QD_CHIAVE, chiave);
    pds::setTesto(r.data(), pds::qdmag::QD_CODICE, codice);
    ASSERT_EQ(kal::testing::aggiungiRecord(tabella, r), 0);
}

// The first function turns 1 from the first month of the quarter, the second once its last month
// is over. Against the first quarter of 2019, December 2018 gives 0 and 0, March 2019 gives 1 and
// 0, April 2019 gives 1 and 1. January 2020 against the last quarter of 2019 shows that the year
// is weighed before the month.
TEST(ElementiDmagPeriodo, TrimestriDelPeriodoDellaDenuncia) {
    struct Caso {
        int anno, mese, annoTrimestre, trimestre, da, dopo;
    } casi[] = {
        {2019, 3, 2019, 1, 1, 0}, {2019, 4, 2019, 1, 1, 1},  {2018, 12, 2019, 1, 0, 0},
        {2019, 9, 2019, 4, 0, 0}, {2019, 10, 2019, 4, 1, 0}, {2020, 1, 2019, 4, 1, 1},
        {2019, 1, 2019, 0, 1, 1},
    };
    // The last case passes quarter 0, which counts as already past: both answers are 1.
    for (const Caso& c : casi) {
        const std::string p = prova::parametri(c.anno, c.mese);
        EXPECT_EQ(fnPeriodoDaTrimestre(p.data(), c.annoTrimestre, c.trimestre), c.da)
            << c.mese << "/" << c.anno << " Q" << c.trimestre;
        EXPECT_EQ(fnPeriodoDopoTrimestre(p.data(), c.annoTrimestre, c.trimestre), c.dopo)
            << c.mese << "/" << c.anno << " Q" << c.trimestre;
    }
    // A negative quarter gives 0, which is no month; the third gives (3 - 1) * 3 + 1 = 7, July.
    EXPECT_EQ(fnPrimoMeseTrimestre(-1), 0);
    EXPECT_EQ(fnPrimoMeseTrimestre(3), 7);
}

// The fraction is cut, not rounded: 7.99999 gives 7 and not 8, and -7.5 gives -7 where rounding
// down would give -8.
TEST(ElementiDmagPeriodo, ParteInteraVersoZero) {
    for (auto [valore, atteso] : {std::pair{"7.99999", "7"}, {"-7.5", "-7"}, {"0.4", "0"}}) {
        char c[7];
        // The function works in place on the seven stored bytes of a decimal, so the same buffer
        // is loaded back for the comparison.
        dec(valore).salva(c, 7);
        sbParteInteraDecimale(c);
        EXPECT_EQ(Dec::carica(c, 7), dec(atteso)) << valore;
    }
}

// An end of 0/0 leaves the flag open-ended. The end month itself still counts: for the June 2024
// payslip an end in June 2024 holds and one in May 2024 does not. January 2025 holds although its
// month number is below 6, because the year is compared first.
TEST(ElementiDmagPeriodo, FlagSupplementareInVigoreFinoAllaFine) {
    struct Caso {
        char flag;
        int annoFine, meseFine;
        bool atteso;
    } casi[] = {{'S', 0, 0, true},
                {'S', 2024, 6, true},
                {'S', 2024, 5, false},
                {'S', 2025, 1, true},
                {'N', 0, 0, false}};
    std::string busta(2400, '\0');
    pds::setIntero(busta.data(), bu::BU_ANNO, 2024);
    pds::setIntero(busta.data(), bu::BU_MESE, 6);
    for (const Caso& c : casi) {
        // A new record for each case, so no flag or end date is left from the one before.
        std::string s(2048, '\0');
        *pds::posto(s.data(), da::DA_RECUPERO_FONDO) = c.flag;
        pds::setIntero(s.data(), da::DA_MESE_FINE_LUGLIO_2013, c.meseFine);
        pds::setIntero(s.data(), da::DA_ANNO_FINE_LUGLIO_2013, c.annoFine);
        EXPECT_EQ(fnIsFlagSupplementareInVigore(busta.data(), s.data()), c.atteso)
            << c.flag << " " << c.meseFine << "/" << c.annoFine;
    }
}

// A company with empty archives under a temporary root, an "MC" record, a June 2024 payslip with
// its other data, and a master. A test adjusts these buffers, calls scrivi for each pay element
// and reads the result back from the archive with righe.
class ElementiDmag : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c :
             {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base", "/usr/base"})
            radice.cartellaDati(c);
        // A fatal failure in SetUp keeps the test body from running, so no test works in the wrong
        // company folder.
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        kal::testing::creaArchivio("exdmag", EXDMAG);
        kal::testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        kal::testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        kal::testing::creaArchivio("qdmag", "/usr/lav/base/qdmag");
        kal::testing::creaArchivio("qdmag", "/usr/pag/base/qdmag");
        kal::testing::creaArchivio("alici1", "/usr/base/alici1");
        prova::registraAziendaLavoro(prova::AZIENDA);
        // Sends the report lines to the recorder, where the tests read them; TearDown closes the
        // report again.
        sbAvviaReport(kal::testing::RegistroReport::callback, 0);
        // Clears what is remembered about messages already given, so the zone test sees its own
        // message whichever tests ran before it.
        sbAzzeraMessaggiLavoratoreDmag();

        // These fields become the key of the prepared row: year, month, position, worker and first
        // progressive number.
        pds::setIntero(mc.data(), pds::mtele::MT_MESE, 6);
        pds::setIntero(mc.data(), pds::mtele::MT_ANNO, 2024);
        pds::setTesto(mc.data(), pds::mtele::MT_POSIZIONE, "1234567890");
        pds::setTesto(mc.data(), pds::mtele::MT_LAVORATORE, "RSSMRA80A01H501U");
        pds::setIntero(mc.data(), pds::mtele::MT_PROGRESSIVO, 1);

        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, 2024);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(b.data(), bu::BU_MESE, 6);
        pds::setTesto(b.data(), bu::BU_GENERE, "B");
        pds::setTesto(b.data(), bu::BU_FLAG_RETRIBUZIONE, "N");
        pds::setData(b.data(), bu::BU_DATA_ASSUNZIONE, giorno(2020, 3, 1));
        pds::setTesto(b.data(), ba::BA_ZONA_TARIFFARIA, "2 ");
        pds::setTesto(b.data(), bu::BU_COMUNE, "H501");
        // Turns days into hours: 5.5 days come out as 44 hours in the accumulation test.
        pds::setDec(b.data(), bu::BU_ORE_GIORNALIERE, dec("8"));
        // The other data share the payslip's key: year, employee, month, kind and number are
        // copied from it. Without this record no element is written, as
        // SenzaAltriDatiNessunElemento shows.
        pds::setTesto(altri.data(), ab::AB_TIPO, "D");
        pds::setIntero(altri.data(), ab::AB_ANNO, pds::intero(b.data(), bu::BU_ANNO));
        pds::setIntero(altri.data(), ab::AB_DIPENDENTE, pds::intero(b.data(), bu::BU_DIPENDENTE));
        pds::setIntero(altri.data(), ab::AB_MESE, pds::intero(b.data(), bu::BU_MESE));
        pds::setTesto(altri.data(), ab::AB_GENERE, pds::testo(b.data(), bu::BU_GENERE));
        pds::setIntero(altri.data(), ab::AB_NUMERO, pds::intero(b.data(), bu::BU_NUMERO));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/abuste", altri), 0);

        pds::setTesto(dip.data(), pds::dip::DIP_COGNOME, "ROSSI");
        pds::setTesto(dip.data(), pds::dip::DIP_NOME, "MARIO");
    }
    void TearDown() override { fnChiudiReport(); }

    // One element of the June 2024 payslip; the row's buffer starts from the "MC" record.
    void scrivi(char tipo, const char* paga, const char* giorni, int flagImporti = 0,
                char partTime = ' ', char lavoro = LAVORO_OTD,
                const std::string* periodo = nullptr) {
        std::string e(LUNGHEZZA_ELEMENTO_DMAG, '\0');
        // The declaration period can differ from the month in the "MC" record; the March 2019 case
        // relies on that.
        const std::string p = periodo != nullptr ? *periodo : prova::parametri(2024, 6);
        // The order matters: key and dates first, then the flags, then a preset relief code, and
        // last the write, which fills the remaining fields and adds or merges the row.
        sbPreparaElementoDmag(mc.data(), e.data(), lavoro, p.data(), dip.data(), b.data());
        sbInizializzaFlagElementoDmag(e.data());
        // Put in before the write because the write looks at it: a code already present is kept.
        if (!codiceAgio.empty()) pds::setTesto(e.data(), ex::DMAGR_CODAGIO, codiceAgio);
        sbScriviElementoRetributivoDmag(e.data(), ' ', partTime, tipo, dec(paga), dec(giorni),
                                        nullptr, Dec(), Dec(), p.data(), b.data(), dip.data(),
                                        sup.data(), azienda.data(), flagImporti, nullptr, nullptr);
    }

    // The rows come in key order, not in the order of writing, so a worker code that sorts earlier
    // moves to index 0.
    std::vector<std::string> righe() const { return prova::tutti(EXDMAG); }

    // Declared first, so it is built before the other members and destroyed after them.
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    kal::testing::RegistroReport report;
    std::string mc = std::string(512, ' ');
    // Filled with binary zeros, so the payslip number is 0 until a test changes it.
    std::string b = std::string(2400, '\0');
    std::string altri = std::string(2048, '\0');
    std::string dip = std::string(2048, ' ');
    std::string sup = std::string(2048, ' ');
    std::string azienda = std::string(2048, ' ');
    // Empty means that scrivi leaves the prepared code alone; two blanks are not empty and are
    // written.
    std::string codiceAgio;
};

// Reason "1B" counts as a resignation only together with a termination date: the last case has
// none and gives 'N'. The hiring date is the payslip's, 1 March 2020, unless the master's hiring
// falls after the termination. In the third case 20 June follows 15 June, so the master's start of
// relationship, 1 February 2020, is taken.
TEST_F(ElementiDmag, PreparaChiaveEDateDelRapporto) {
    struct Caso {
        const char* motivo;
        int32_t cessazione, assunzioneAnagrafica, data205;
        char dimissioni;
        int32_t assunzione;
    } casi[] = {
        {"1B", giorno(2024, 6, 15), giorno(2019, 1, 1), 0, 'S', giorno(2020, 3, 1)},
        {"1A", giorno(2024, 6, 15), giorno(2019, 1, 1), 0, 'N', giorno(2020, 3, 1)},
        // Hired again after the termination: the master's own date is the relationship's.
        {"1A", giorno(2024, 6, 15), giorno(2024, 6, 20), giorno(2020, 2, 1), 'N',
         giorno(2020, 2, 1)},
        {"1B", 0, giorno(2024, 6, 20), giorno(2020, 2, 1), 'N', giorno(2020, 3, 1)},
    };
    for (const Caso& c : casi) {
        pds::setTesto(b.data(), bu::BU_MOTIVO_CESSAZIONE, c.motivo);
        pds::setData(b.data(), bu::BU_DATA_CESSAZIONE, c.cessazione);
        pds::setData(dip.data(), dp::DIP_DATA_ASSUNZIONE, c.assunzioneAnagrafica);
        pds::setData(dip.data(), dp::DIP_DATA_INIZIO_RAPPORTO, c.data205);
        std::string e(LUNGHEZZA_ELEMENTO_DMAG, '\0');
        const std::string p = prova::parametri(2024, 6);
        // Only the preparation runs here; the row stays in the buffer and nothing reaches the
        // archive.
        sbPreparaElementoDmag(mc.data(), e.data(), LAVORO_OTI, p.data(), dip.data(), b.data());
        EXPECT_EQ(pds::intero(e.data(), ex::EXD_ANNO), 2024);
        EXPECT_EQ(pds::intero(e.data(), ex::EXD_MESE), 6);
        EXPECT_EQ(testo(e, ex::EXD_POSIZIONE), "1234567890");
        EXPECT_EQ(testo(e, ex::EXD_LAVORATORE), "RSSMRA80A01H501U");
        EXPECT_EQ(pds::intero(e.data(), ex::EXD_PROGRESSIVO_2), 1);
        EXPECT_EQ(carattere(e, ex::DMAGR_TIPO_LAVORO), LAVORO_OTI);
        EXPECT_EQ(carattere(e, ex::DMAGR_DIMISS), c.dimissioni) << c.motivo;
        EXPECT_EQ(pds::data(e.data(), ex::DMAGR_DADALIC), c.cessazione);
        EXPECT_EQ(pds::data(e.data(), ex::DMAGR_DASS), c.assunzione) << c.motivo;
    }
}

TEST_F(ElementiDmag, ElementiUgualiSiSommanoZonaDiversaNuovaRiga) {
    scrivi('A', "100", "2");
    scrivi('A', "50.5", "3");
    auto r = righe();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(campo(r[0], ex::DMAGR_GIORNI), dec("5"));
    EXPECT_EQ(campo(r[0], ex::DMAGR_RETRIB), dec("150.5"));
    // Type 'A' sets this flag; the classification test finds 'N' for type 'M'.
    EXPECT_EQ(carattere(r[0], ex::DMAGR_ANTICIPAZ), 'S');
    EXPECT_EQ(pds::intero(r[0].data(), ex::DMAGR_CODDIP), DIPENDENTE);

    pds::setTesto(b.data(), ba::BA_ZONA_TARIFFARIA, "3 ");
    scrivi('A', "10", "1");
    r = righe();
    ASSERT_EQ(r.size(), 2u);
    // The new row takes the next progressive number after the 1 of the "MC" record, and its days
    // start afresh instead of adding to the 5.
    EXPECT_EQ(pds::intero(r[1].data(), ex::EXD_PROGRESSIVO_2), 2);
    EXPECT_EQ(testo(r[1], ex::DMAGR_ZONAT), "3 ");
    EXPECT_EQ(campo(r[1], ex::DMAGR_GIORNI), dec("1"));
    // Zones 2 and 3 are both foreseen, so nothing is reported.
    EXPECT_TRUE(report.righe().empty());
}

// An unforeseen zone does not stop the row: it is written with the code as given, and the report
// names the employee and the code.
TEST_F(ElementiDmag, ZonaNonPrevistaScrittaESegnalataUnaVolta) {
    pds::setTesto(b.data(), ba::BA_ZONA_TARIFFARIA, "6 ");
    scrivi('A', "100", "2");
    // A different type makes a second row with the same zone, which gives the message a second
    // chance to appear.
    scrivi('N', "40", "0");
    const auto r = righe();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(testo(r[0], ex::DMAGR_ZONAT), "6 ");
    // From here on this name hides the helper testo(), which is used for the last time just above.
    std::string testo;
    for (const std::string& riga : report.righe())
        testo += riga;
    EXPECT_NE(testo.find("Dip.0042 ROSSI MARIO"), std::string::npos) << testo;
    EXPECT_NE(testo.find("il codice 6 ."), std::string::npos) << testo;
    // First and last occurrence fall on the same place, so the text appears no more than once.
    EXPECT_EQ(testo.find("zona tariffaria"), testo.rfind("zona tariffaria")) << testo;
}

// All four additional pays are set. Twelve months plus four would be 16, but the row holds 15.
TEST_F(ElementiDmag, MensilitaOtiDaAprile2019AlMassimo15) {
    for (const pds::Campo* c : {&dp::DIP_TREDICESIMA, &dp::DIP_QUATTORDICESIMA,
                                &dp::DIP_QUINDICESIMA, &dp::DIP_SEDICESIMA})
        pds::setTesto(dip.data(), *c, "S");
    pds::setTesto(sup.data(), da::DA_FLAG_2041, "S");
    scrivi('O', "0", "0", 0, ' ', LAVORO_OTI);
    EXPECT_EQ(campo(righe().at(0), ex::DMAGR_NMC), dec("15"));
    EXPECT_EQ(carattere(righe().at(0), ex::DMAGR_FLAG_SUPPL_2041), 'S');

    const std::string marzo = prova::parametri(2019, 3);
    // Another worker, so this element gets its own row. The "MC" record still says June 2024 and
    // only the parameters say March 2019: it is the declaration period that switches both fields
    // off.
    pds::setTesto(mc.data(), pds::mtele::MT_LAVORATORE, "BNCLGU80A01H501A");
    scrivi('O', "0", "0", 0, ' ', LAVORO_OTI, &marzo);
    const auto r = righe();
    ASSERT_EQ(r.size(), 2u);
    // This worker's code sorts before the other, so the March row is the first one.
    EXPECT_EQ(campo(r[0], ex::DMAGR_NMC), Dec());
    EXPECT_EQ(carattere(r[0], ex::DMAGR_FLAG_SUPPL_2041), ' ');
}

// The qualification key 7 of the payslip's items leads to code "014" in the pag table. For an
// ordinary element that code keeps the payslip's 1000 out of the pay, though the row itself is
// still written.
TEST_F(ElementiDmag, OrdinarioConQualificaEsclusaSenzaRetribuzione) {
    namespace cb = pds::cbuste;
    pds::setDec(b.data(), bu::BU_IMPONIBILE_CONTRIBUTI, dec("1000"));
    // The items record is found through the payslip's own key, so those fields are copied from it.
    std::string causali(2048, '\0');
    pds::setTesto(causali.data(), cb::CB_TIPO, "C");
    pds::setIntero(causali.data(), cb::CB_ANNO, pds::intero(b.data(), bu::BU_ANNO));
    pds::setIntero(causali.data(), cb::CB_DIPENDENTE, pds::intero(b.data(), bu::BU_DIPENDENTE));
    pds::setIntero(causali.data(), cb::CB_MESE, pds::intero(b.data(), bu::BU_MESE));
    pds::setTesto(causali.data(), cb::CB_GENERE, pds::testo(b.data(), bu::BU_GENERE));
    pds::setIntero(causali.data(), cb::CB_NUMERO, pds::intero(b.data(), bu::BU_NUMERO));
    pds::setIntero(causali.data(), cb::CB_CHIAVE_QUALIFICA, 7);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", causali), 0);
    qualifica("/usr/pag/base/qdmag", 7, "014");
    scrivi('O', "0", "0");
    EXPECT_EQ(campo(righe().at(0), ex::DMAGR_RETRIB), Dec());
    // With the builder's amounts flag the pay counts; the second call merges into the row.
    scrivi('O', "0", "0", 1);
    ASSERT_EQ(righe().size(), 1u);
    // 0 from the first call plus 1000 from the second.
    EXPECT_EQ(campo(righe()[0], ex::DMAGR_RETRIB), dec("1000"));
}

// The payslip brings 800 of pay and 3 days. The first half goes through the archive with part-time
// "7", the second calls the accumulation alone with part-time "2", where the payslip's figures do
// enter.
TEST_F(ElementiDmag, OrdinarioGiorniEOreDellaBustaBase) {
    pds::setDec(b.data(), bu::BU_IMPONIBILE_CONTRIBUTI, dec("800"));
    pds::setIntero(b.data(), bu::BU_GIORNI, 3);
    scrivi('O', "200", "0", 1, '7');
    auto r = righe().at(0);
    // Part-time "7": the pay as given, the days of the payslip not added.
    EXPECT_EQ(campo(r, ex::DMAGR_RETRIB), dec("200"));
    EXPECT_EQ(carattere(r, ex::DMAGR_ASSLAVGOR), 'S');

    pds::setTesto(mc.data(), pds::mtele::MT_LAVORATORE, "BNCLGU80A01H501A");
    std::string e(LUNGHEZZA_ELEMENTO_DMAG, '\0');
    const std::string p = prova::parametri(2024, 6);
    sbPreparaElementoDmag(mc.data(), e.data(), LAVORO_OTD, p.data(), dip.data(), b.data());
    const Dec giorniOre = dec("2.5");
    // Works on the buffer only, so these amounts never reach the archive.
    sbAccumulaImportiElementoDmag(e.data(), b.data(), ' ', '2', 'O', dec("300"), dec("4"),
                                  &giorniOre, dec("50"), dec("1"), dip.data(), azienda.data(), 0, 1,
                                  nullptr, p.data());
    // 800 - 300 + 50; days 4 + 1 + 3 of the payslip, the third quantity moved apart.
    EXPECT_EQ(campo(e, ex::DMAGR_RETRIB), dec("550"));
    // 4 + 1 + 3 = 8 days, less the 2.5 moved to the third quantity.
    EXPECT_EQ(campo(e, ex::DMAGR_GIORNI), dec("5.5"));
    EXPECT_EQ(campo(e, ex::DMAGR_TERZA_QUANTITA), dec("2.5"));
    // 5.5 days at the payslip's 8 hours are exactly 44, so the decimal part below stays zero.
    EXPECT_EQ(campo(e, ex::DMAGR_ORE_INTERE), dec("44"));
    EXPECT_EQ(campo(e, ex::DMAGR_ORE_DECIMALI), Dec());
}

// The code 322 value '2' gives "U2", the flag 'S' gives "2H", and 'N' gives no code. In the last
// case "B2" is already there: it stays although both sources are set, and the separate flag
// becomes 'S'.
TEST_F(ElementiDmag, CodiceContributoDegliIncentivi) {
    struct Caso {
        const char* gia;
        char in304, c322;
        const char* atteso;
        char incentivoGiovani;
    } casi[] = {
        {"  ", ' ', '2', "U2", 'N'},
        {"  ", 'S', ' ', "2H", 'N'},
        {"  ", 'N', ' ', "  ", 'N'},
        {"B2", 'S', '1', "B2", 'S'},
    };
    for (const Caso& c : casi) {
        *pds::posto(sup.data(), da::DA_RECUPERO_FONDO) = c.in304;
        *pds::posto(sup.data(), da::DA_CODICE_322) = c.c322;
        codiceAgio = c.gia;
        scrivi('Y', "10", "0");
        const auto r = righe();
        ASSERT_EQ(r.size(), 1u) << c.gia << c.in304 << c.c322;
        EXPECT_EQ(testo(r[0], ex::DMAGR_CODAGIO), c.atteso) << c.gia << c.in304 << c.c322;
        EXPECT_EQ(carattere(r[0], ex::DMAGR_INCASSGIO), c.incentivoGiovani);
        EXPECT_EQ(carattere(r[0], ex::DMAGR_PARTTIME), ' ');
        // Starts the next case with an empty archive; otherwise its element would join or follow
        // this row and the count of one would fail.
        kal::testing::creaArchivio("exdmag", EXDMAG);
    }
}

// The codes come from three places: the contract type from the lav qualification table by key 12,
// the ISTAT code from the municipality table by "H501", the rest from the master. Category "7 " is
// written as "07" and grade "03X" gives area '2'.
TEST_F(ElementiDmag, ClassificazioneDaTabelleEAnagrafica) {
    pds::setIntero(b.data(), ba::BA_CHIAVE_QUALIFICA, 12);
    qualifica("/usr/lav/base/qdmag", 12, "OTD");
    std::string comune(128, ' ');
    pds::setTesto(comune.data(), pds::alici1::ALICODCOM, "H501");
    pds::setTesto(comune.data(), pds::alici1::ALICODISTAT, "058091");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/base/alici1", comune), 0);
    pds::setTesto(dip.data(), dp::DIP_CATEGORIA_AGRICOLA, "7 ");
    pds::setTesto(dip.data(), dp::DIP_GRADO, "03X");
    pds::setTesto(dip.data(), dp::DIP_LIVELLO_171, "B1");
    pds::setIntero(dip.data(), dp::DIP_CODICE_684, 102);
    scrivi('M', "10", "1", 0, ' ', LAVORO_OTI);
    auto r = righe().at(0);
    EXPECT_EQ(testo(r, ex::DMAGR_TIPCONTRC), "OTD");
    EXPECT_EQ(testo(r, ex::DMAGR_CATE), "07");
    EXPECT_EQ(carattere(r, ex::DMAGR_AREA), '2');
    EXPECT_EQ(testo(r, ex::DMAGR_LIV), "B1");
    EXPECT_EQ(testo(r, ex::DMAGR_ISTAT), "058091");
    EXPECT_EQ(testo(r, ex::DMAGR_CODCOM), "H501");
    EXPECT_EQ(carattere(r, ex::DMAGR_FLAG_OTI_684), 'S');
    EXPECT_EQ(carattere(r, ex::DMAGR_ANTICIPAZ), 'N');

    // The payslip's grade decides over the master's.
    pds::setTesto(b.data(), bu::BU_GRADO, "01 ");
    pds::setTesto(b.data(), bu::BU_LIVELLO_AGRICOLO, "A2");
    scrivi('M', "10", "1", 0, ' ', LAVORO_OTI);
    // The new area and level keep this element from merging, so it is the second row; at() throws
    // if it is missing.
    r = righe().at(1);
    EXPECT_EQ(carattere(r, ex::DMAGR_AREA), '3');
    EXPECT_EQ(testo(r, ex::DMAGR_LIV), "A2");
}

// A severance element "F" takes the supplementary further amount only for a payslip of a joint
// company: the other data's joint-company code decides, not the bytes that follow it.
TEST_F(ElementiDmag, UlterioreDelTfrSoloPerAziendaCongiunta) {
    namespace lf = labor::files;
    pds::setDec(sup.data(), da::DA_IMPORTO_606, dec("30"));
    // 0 is a payslip of the company alone, 5 one of a joint company.
    for (const int congiunta : {0, 5}) {
        pds::setIntero(altri.data(), ab::AB_AZIENDA_CONGIUNTA, congiunta);
        // Data of their own after the code: they do not make a joint company.
        const pds::Campo& codice = ab::AB_AZIENDA_CONGIUNTA;
        *(pds::posto(altri.data(), codice) + codice.lunghezza) = 'X';
        // scrivi does not pass the other data, so the changed code has to be stored before the
        // element is written.
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(b.data(), altri.data(), lf::MODO_SCRIVI, 1), 0);
        kal::testing::creaArchivio("exdmag", EXDMAG);
        scrivi('F', "10", "0");
        const auto r = righe();
        ASSERT_EQ(r.size(), 1u) << congiunta;
        EXPECT_EQ(campo(r[0], ex::DMAGR_ULTERIORE), congiunta != 0 ? dec("30") : Dec())
            << congiunta;
    }
}

// The payslip number belongs to the key: the stored other data have number 0, so looking for 5
// finds nothing.
TEST_F(ElementiDmag, SenzaAltriDatiNessunElemento) {
    pds::setIntero(b.data(), bu::BU_NUMERO, 5);  // another payslip number: no other-data record
    scrivi('A', "100", "2");
    EXPECT_TRUE(righe().empty());
}

TEST_F(ElementiDmag, ArchivioNonApribileElementoPerso) {
    // The archive must be let go before its files are removed, so that the next access has to open
    // it anew.
    isam::rilasciaArchivio(EXDMAG);
    for (const char* estensione : {".dat", ".idx"})
        std::filesystem::remove(env::percorsoReale(EXDMAG) + estensione);
    // The call returns nothing, so this expected error is what shows that the element was dropped.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0001/exdmag");
    scrivi('A', "100", "2");
}

}  // namespace
}  // namespace kal::filing
