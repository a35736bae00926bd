// The collaborators' worker records of the month: which payslips belong to the month, the
// contract data, base and rate taken from a payslip, the suspension code of the position and the
// further records of a collaborator.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/periodo_nell_intervallo.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/collaboratori_busta_mese.hpp"
#include "filing_engine/declarants/collaboratori_dati_mese.hpp"
#include "filing_engine/declarants/collaboratori_secondo_record.hpp"
#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

namespace sb = pds::sub_buste;
namespace sc = pds::contratt;
namespace sd = pds::sub_dip;
namespace in = pds::inps;
namespace mt = pds::mtele;
using core::Dec;

// The code goes into the key of each record that recordMese builds, so a record written in one
// step of a test can be found again by another built with the same progressive.
constexpr const char* LAVORATORE = "BNCLCU70C10F205X";

using testing::impostaDecimale;

using testing::importo;

// Writes an eight-digit date through a raw pointer at the field's place, so the record must
// already have its full length. "00000000" stands for no date in the tests below.
void data(std::string& r, const pds::Campo& campo, const char* testo) {
    isam::stdata(testo, pds::posto(r.data(), campo), 8);
}
// Reads the date back as its eight digits. The ninth byte stays zero and ends the C string from
// which the result is built.
std::string dataDi(const std::string& r, const pds::Campo& campo) {
    char t[9] = {};
    isam::lddata(pds::posto(r.data(), campo), t, 8);
    return t;
}
using testing::testo;

// A payslip filled with zero bytes, so an amount or number not set here counts as absent. The
// payment date is left unset as well, and the test that depends on it fills it in.
std::string busta(const char* imponibile = "1000", const char* aliquota = "33.72") {
    std::string b(2400, '\0');
    impostaDecimale(b, sb::SB_IMPONIBILE, imponibile);
    impostaDecimale(b, sb::SB_ALIQUOTA, aliquota);
    // Position 1 is also the number that posizione() gives to the inps record, which the
    // suspension code test relies on.
    pds::setIntero(b.data(), sb::SB_NUMERO_POSIZIONE, 1);
    pds::setIntero(b.data(), sb::SB_CODICE_CONTRIBUTO, 4);
    data(b, sb::SB_DATA_INIZIO, "20230710");
    data(b, sb::SB_DATA_FINE, "20230720");
    return b;
}

// A contract filled with blanks, so text fields and flags not set here read as blank. The defaults
// are a type that admits the half base and a second type accepted by fnCodiceD2D5.
std::string contratto(const char* tipo = "D3", const char* attivita = "01") {
    std::string c(512, ' ');
    pds::setTesto(c.data(), sc::CO_TIPO_RAPPORTO, tipo);
    pds::setTesto(c.data(), sc::CO_ATTIVITA, attivita);
    pds::setTesto(c.data(), sc::CO_CARATTERI_66, "ABC");
    pds::setTesto(c.data(), sc::CO_TIPO_SECONDO, "D5");
    // The blank fill is not an empty date, so the field needs an explicit zero to say that the
    // contract has none.
    pds::setData(c.data(), sc::CO_DATA_MEZZO_IMPONIBILE, 0);
    return c;
}

// A collaborator whose names are padded with blanks to the field width, because the report prints
// them with that padding and the expected line contains it. The flag is blank by default, which
// leaves the position's suspension code out.
std::string collaboratore(char sospensione = ' ') {
    std::string c(2048, ' ');
    pds::setIntero(c.data(), sd::SD_CODICE, 42);
    pds::setTesto(c.data(), sd::SD_COGNOME, "BIANCHI                  ");
    pds::setTesto(c.data(), sd::SD_NOME, "LUCA                     ");
    *pds::posto(c.data(), sd::SD_SOSPENSIONE_DA_POSIZIONE) = sospensione;
    pds::setTesto(c.data(), sd::SD_CODICE_DENUNCIA, "X123");
    return c;
}

// The key is fixed at July 2023 whatever month a test puts in its parameters. Cases for other
// months therefore show that the outcome follows the parameters and not the record.
std::string recordMese(int progressivo = 1) {
    std::string r =
        prova::recordTele("mtele", "CC", 2023, 7, "1234567890", LAVORATORE, progressivo);
    return r;
}

// A payment up to 12 January still belongs to December of the year before: 20250112 counts for
// 12/2024 and not for 1/2025, while 20250113 does the opposite. The extension is for December
// alone, so 20250105 does not count for 11/2024, and a June payslip paid on 1 July is out.
TEST(BustaCollaboratoreDelMese, LaDataDiPagamentoDecideIlMese) {
    struct Caso {
        int anno, mese;
        const char* pagamento;
        int atteso;
    };
    const Caso casi[] = {
        {2025, 1, "20250113", 1},  {2025, 1, "20250112", 0},  {2024, 12, "20250112", 1},
        {2024, 12, "20250113", 0}, {2024, 12, "20241203", 1}, {2024, 6, "20240630", 1},
        {2024, 6, "20240701", 0},  {2024, 11, "20250105", 0}, {2024, 6, "00000000", 0},
    };
    for (const Caso& c : casi) {
        const std::string p = prova::parametri(c.anno, c.mese, 'C');
        std::string b = busta();
        data(b, sb::SB_DATA_PAGAMENTO, c.pagamento);
        EXPECT_EQ(fnBustaCollaboratoreDelMese(p.data(), b.data()), c.atteso)
            << c.pagamento << " for " << c.mese << "/" << c.anno;
    }
}

// A payslip has amounts for the first or for the second contribution separately, chosen by the
// last argument. An amount of one must not make the other look present.
TEST(BustaCollaboratore, ImportiEPosizione) {
    std::string b(2400, '\0');
    EXPECT_EQ(fnHaPosizioneINPSCollaboratore(b.data()), 0);
    EXPECT_EQ(fnHaImportiCollaboratore(b.data(), 0), 0);
    struct Caso {
        const pds::Campo* campo;
        int ripetizione, secondo, atteso;
    };
    // For SB_IMPORTO_A the repetition follows the contribution: the value in repetition 1 is seen
    // with secondo at 1 and ignored with secondo at 0.
    const Caso casi[] = {{&sb::SB_IMPONIBILE, 0, 0, 1},         {&sb::SB_IMPONIBILE, 0, 1, 0},
                         {&sb::SB_IMPONIBILE_SECONDO, 0, 1, 1}, {&sb::SB_IMPORTO_A, 1, 1, 1},
                         {&sb::SB_IMPORTO_A, 1, 0, 0},          {&sb::SB_IMPORTO_B, 0, 0, 1}};
    for (const Caso& c : casi) {
        // Each case starts from an empty payslip, so the single amount set in it decides the
        // result alone.
        std::string x(2400, '\0');
        impostaDecimale(x, *c.campo, "1", c.ripetizione);
        EXPECT_EQ(fnHaImportiCollaboratore(x.data(), c.secondo), c.atteso)
            << c.campo->nome << " " << c.ripetizione;
    }
    pds::setIntero(b.data(), sb::SB_NUMERO_POSIZIONE, 3);
    EXPECT_EQ(fnHaPosizioneINPSCollaboratore(b.data()), 1);
}

// Both ends of the interval are included, and year and month have to be compared together: from
// 11/2020 to 2/2021 the starting month number is greater than the final one, so a test on months
// alone would find nothing.
TEST(PeriodoDenunciaNelIntervallo, MesiDaNovembreAFebbraio) {
    std::string r(pds::inps::tracciato.lunghezza, '\0');
    // Rewrites the same four fields of the captured record, so each call replaces the previous
    // interval.
    const auto intervallo = [&](int ai, int mi, int af, int mf) {
        pds::setIntero(r.data(), pds::inps::IN_ESENZIONE_ANNO_DAL, ai);
        pds::setIntero(r.data(), pds::inps::IN_ESENZIONE_MESE_DAL, mi);
        pds::setIntero(r.data(), pds::inps::IN_ESENZIONE_ANNO_AL, af);
        pds::setIntero(r.data(), pds::inps::IN_ESENZIONE_MESE_AL, mf);
    };
    intervallo(2020, 11, 2021, 2);
    struct Caso {
        int anno, mese, atteso;
    };
    for (const Caso& c : {Caso{2020, 11, 1}, Caso{2020, 12, 1}, Caso{2021, 1, 1}, Caso{2021, 2, 1},
                          Caso{2020, 10, 0}, Caso{2021, 3, 0}})
        EXPECT_EQ(fnPeriodoDenunciaNelIntervallo(prova::parametri(c.anno, c.mese).data(), r.data()),
                  c.atteso)
            << c.mese << "/" << c.anno;
    // A year strictly inside the interval counts in full: June 2020 lies between 1/2019 and
    // 12/2022.
    intervallo(2019, 1, 2022, 12);
    EXPECT_EQ(fnPeriodoDenunciaNelIntervallo(prova::parametri(2020, 6).data(), r.data()), 1);
    // A start month of zero makes the interval invalid, so December 2020 is refused although it
    // comes before the end in February 2021.
    intervallo(2020, 0, 2021, 2);
    EXPECT_EQ(fnPeriodoDenunciaNelIntervallo(prova::parametri(2020, 12).data(), r.data()), 0);
}

// Gives each test its own temporary root with empty inps and mtele archives, a registered company
// and a report whose lines can be read back from registro.
class DatiCollaboratore : public ::testing::Test {
  protected:
    void SetUp() override {
        // The directories must exist before the archives are created inside them.
        for (const char* c : {"/usr/lav/0001", "/usr/sub/base"})
            radice.cartellaDati(c);
        kal::testing::creaArchivio("inps", "/usr/sub/base/inps");
        kal::testing::creaArchivio("mtele", "/usr/lav/0001/mtele");
        prova::registraAziendaLavoro(prova::AZIENDA);
        sbAvviaReport(testing::RegistroReport::callback, 0);
    }
    // Runs before the members are destroyed, so the report is closed while the line recorder and
    // the temporary root still exist.
    void TearDown() override { fnChiudiReport(); }

    // Adds a position valid from January of the first year to December of the last. It returns
    // void because ASSERT_EQ leaves the function with a bare return; a failure there ends this
    // helper but not the calling test.
    static void posizione(const char* sospensione, int daAnno, int aAnno) {
        std::string p(512, '\0');
        *pds::posto(p.data(), in::IN_TIPO) = 'A';
        pds::setIntero(p.data(), in::IN_DITTA, prova::AZIENDA);
        pds::setIntero(p.data(), in::IN_NUMERO, 1);
        pds::setTesto(p.data(), in::IN_CODICE_SOSPENSIONE_COLLABORATORI, sospensione);
        for (auto [campo, valore] : {std::pair{&in::IN_ESENZIONE_ANNO_DAL, daAnno},
                                     {&in::IN_ESENZIONE_MESE_DAL, 1},
                                     {&in::IN_ESENZIONE_ANNO_AL, aAnno},
                                     {&in::IN_ESENZIONE_MESE_AL, 12}})
            pds::setIntero(p.data(), *campo, valore);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/sub/base/inps", p), 0);
    }

    // Declared first and so destroyed last, after the recorder of the report lines.
    testing::RadiceTemporanea radice{true};
    testing::RegistroReport registro;
};

// Type "18" requires an activity code. The first call has "01" and must leave the report empty, so
// the lines found after the second call come from the blank activity alone.
TEST_F(DatiCollaboratore, TipoRapporto18SenzaAttivitaEScrittoNelReport) {
    const std::string p = prova::parametri(2023, 7, 'C');
    const std::string b = busta(), coll = collaboratore();
    std::string r = recordMese();
    sbDatiCollaboratoreMese(p.data(), coll.data(), b.data(), contratto("18", "01").data(), r.data(),
                            0);
    EXPECT_TRUE(registro.righe().empty());
    sbDatiCollaboratoreMese(p.data(), coll.data(), b.data(), contratto("18", "  ").data(), r.data(),
                            0);
    const std::vector<std::string>& righe = registro.righe();
    // Stops the test when there are fewer than four lines, since end() - 4 below would then point
    // before the beginning.
    ASSERT_GE(righe.size(), 4u);
    const std::vector<std::string> attese = {
        "Per il coll. 0042 BIANCHI                   LUCA                     ",
        "e' stato  indicato  il codice \"18\" in corrispondenza del campo \"Tipo",
        "rapporto\". Occorre  obbligatoriamente  compilare  il  campo  \"Codice",
        "attivita' (sezione Denunce collaboratori)."};
    // Only the last four lines are compared, and by substring, so a heading printed before them or
    // a margin around the text does not matter.
    const std::vector<std::string> ultime(righe.end() - 4, righe.end());
    for (std::size_t i = 0; i < attese.size(); ++i)
        EXPECT_NE(ultime[i].find(attese[i]), std::string::npos) << ultime[i];
    // The missing activity is reported without clearing the type from the record.
    EXPECT_EQ(testo(r, mt::MT_TIPO_RAPPORTO), "18");
}

// The half base needs all the conditions together: a suitable type, the flag 'S', a month from
// July 2023 on and a contract date not yet passed. Each case drops one of them, or brings in the
// override or the second contribution.
TEST_F(DatiCollaboratore, ImponibileDelMese) {
    struct Caso {
        int anno, mese;
        const char* tipo;
        char mezzo;
        const char* dataMezzo;
        const char* forzato;
        int secondo;
        const char* atteso;
    };
    const Caso casi[] = {
        {2023, 7, "D3", 'S', "20231231", "0", 0, "600.00"},   // half of 649 within the date
        {2023, 6, "D3", 'S', "20231231", "0", 0, "1100.00"},  // before July 2023
        {2024, 1, "D3", 'S', "20231231", "0", 0, "1100.00"},  // the date has passed
        {2023, 7, "D3", 'N', "20231231", "0", 0, "1100.00"},
        {2023, 7, "D2", 'S', "20231231", "0", 0, "1100.00"},   // not a D type of the half base
        {2023, 7, "D1", 'S', "20231231", "800", 0, "900.00"},  // the override wins
        {2023, 7, "D3", 'S', "00000000", "0", 0, "1100.00"},   // no date: no half base
        {2023, 7, "D3", 'S', "20231231", "0", 1, "400.00"},    // second contribution: 803
    };
    for (const Caso& c : casi) {
        const std::string p = prova::parametri(c.anno, c.mese, 'C');
        std::string b = busta("1000");
        impostaDecimale(b, sb::SB_IMPONIBILE_FORZATO, c.forzato);
        impostaDecimale(b, sb::SB_IMPONIBILE_SECONDO, "300");
        std::string k = contratto(c.tipo);
        *pds::posto(k.data(), sc::CO_MEZZO_IMPONIBILE) = c.mezzo;
        data(k, sc::CO_DATA_MEZZO_IMPONIBILE, c.dataMezzo);
        std::string r = recordMese();
        // The payslip is added to what the record already holds: 100 + 1000 / 2 = 600.00 with the
        // half base, 100 + 1000 = 1100.00 without it. The override gives 100 + 800 = 900.00 and
        // the second contribution 100 + 300 = 400.00, neither of them halved.
        impostaDecimale(r, mt::MT_IMPONIBILE_COLLABORATORE, "100");
        sbDatiCollaboratoreMese(p.data(), collaboratore().data(), b.data(), k.data(), r.data(),
                                c.secondo);
        EXPECT_EQ(importo(r, mt::MT_IMPONIBILE_COLLABORATORE), c.atteso)
            << c.tipo << " " << c.mese << "/" << c.anno << " " << c.forzato;
    }
}

TEST_F(DatiCollaboratore, CampiDelContrattoEDellaBusta) {
    const std::string p = prova::parametri(2023, 7, 'C');
    std::string r = recordMese();
    std::string b = busta("1000", "33.72");
    sbDatiCollaboratoreMese(p.data(), collaboratore().data(), b.data(), contratto().data(),
                            r.data(), 0);
    EXPECT_EQ(testo(r, mt::MT_CODICE_COMUNE), "X123");
    EXPECT_EQ(testo(r, mt::MT_TIPO_RAPPORTO), "D3");
    EXPECT_EQ(testo(r, mt::MT_ATTIVITA), "01");
    // The rate is kept as digits without the decimal point, so 33.72 becomes "3372".
    EXPECT_EQ(testo(r, mt::MT_ALIQUOTA_COLLABORATORE), "3372");
    EXPECT_EQ(testo(r, mt::MT_CONTRATTO_COLLABORATORE), "ABC");
    EXPECT_EQ(dataDi(r, mt::MT_DATA_INIZIO_COLLABORAZIONE), "20230710");
    EXPECT_EQ(dataDi(r, mt::MT_DATA_FINE_COLLABORAZIONE), "20230720");
    // Position and contribution are compared as text with the payslip's own fields, so the check
    // does not depend on how the numbers are padded.
    EXPECT_EQ(testo(r, mt::MT_NUMERO_POSIZIONE), testo(b, sb::SB_NUMERO_POSIZIONE));
    EXPECT_EQ(testo(r, mt::MT_CODICE_CONTRIBUTO), testo(b, sb::SB_CODICE_CONTRIBUTO));

    // A second payslip widens the dates and keeps the rate when it carries none.
    std::string seconda = busta("50", "0");
    // The known period is 10 to 20 July. This payslip starts earlier and ends later, so both dates
    // must move.
    data(seconda, sb::SB_DATA_INIZIO, "20230701");
    data(seconda, sb::SB_DATA_FINE, "20230731");
    sbDatiCollaboratoreMese(p.data(), collaboratore().data(), seconda.data(), contratto().data(),
                            r.data(), 0);
    EXPECT_EQ(dataDi(r, mt::MT_DATA_INIZIO_COLLABORAZIONE), "20230701");
    EXPECT_EQ(dataDi(r, mt::MT_DATA_FINE_COLLABORAZIONE), "20230731");
    EXPECT_EQ(testo(r, mt::MT_ALIQUOTA_COLLABORATORE), "3372");
    // The bases of the two payslips add up, 1000 + 50, even though the second one carries no rate.
    EXPECT_EQ(importo(r, mt::MT_IMPONIBILE_COLLABORATORE), "1050.00");

    // A payslip without a start date leaves the known start date as it is.
    std::string senzaDate = busta("0", "0");
    data(senzaDate, sb::SB_DATA_INIZIO, "00000000");
    data(senzaDate, sb::SB_DATA_FINE, "00000000");
    sbDatiCollaboratoreMese(p.data(), collaboratore().data(), senzaDate.data(), contratto().data(),
                            r.data(), 0);
    // An empty date must be skipped and not compared: taken as the earliest date, it would replace
    // 1 July.
    EXPECT_EQ(dataDi(r, mt::MT_DATA_INIZIO_COLLABORAZIONE), "20230701");
    EXPECT_EQ(dataDi(r, mt::MT_DATA_FINE_COLLABORAZIONE), "20230731");
}

// The code is copied only when the collaborator's flag is 'S' and the month falls in the
// position's interval. The same flag in 2024, after the interval has ended, leaves the field
// blank.
TEST_F(DatiCollaboratore, CodiceSospensioneDallaPosizione) {
    posizione("S1", 2023, 2023);
    struct Caso {
        char flag;
        int anno;
        const char* atteso;
    };
    for (const Caso& c : {Caso{'S', 2023, "S1"}, Caso{'S', 2024, "  "}, Caso{' ', 2023, "  "}}) {
        const std::string p = prova::parametri(c.anno, 7, 'C');
        std::string r = recordMese();
        // Blanks the field first, so that a code not copied can be told from one that was.
        pds::setTesto(r.data(), mt::MT_CODICE_SOSPENSIONE, "  ");
        sbDatiCollaboratoreMese(p.data(), collaboratore(c.flag).data(), busta().data(),
                                contratto().data(), r.data(), 0);
        EXPECT_EQ(testo(r, mt::MT_CODICE_SOSPENSIONE), c.atteso) << c.flag << " " << c.anno;
    }
}

// A further record is not needed when the previous progressive has the same rate and type. The
// function then returns 1 and sets the progressive back, from 2 to 1, so that the caller's record
// points at the existing one. A difference in either value leaves it at 2.
TEST_F(DatiCollaboratore, StessoTassoETipoSiUnisconoAlProgressivoPrecedente) {
    isam::ArchivioAperto mtele("/usr/lav/0001/mtele", 'u', 'm');
    ASSERT_TRUE(mtele);
    std::string primo = recordMese(1);
    pds::setTesto(primo.data(), mt::MT_ALIQUOTA_COLLABORATORE, "3372");
    pds::setTesto(primo.data(), mt::MT_TIPO_RAPPORTO, "D3");
    impostaDecimale(primo, mt::MT_IMPONIBILE_COLLABORATORE, "700");
    ASSERT_EQ(mtele.aggiungi(primo), 0);
    const std::string p = prova::parametri(2023, 7, 'C');
    struct Caso {
        const char* aliquota;
        const char* tipo;
        int atteso;
    };
    for (const Caso& c : {Caso{"33.72", "D3", 1}, Caso{"24.00", "D3", 0}, Caso{"33.72", "D1", 0}}) {
        // A new record for each case, because a match changes the progressive in the one passed.
        std::string r = recordMese(2);
        EXPECT_EQ(fnStessoRecordCollaboratore(r.data(), p.data(), mtele.handle(),
                                              busta("10", c.aliquota).data(),
                                              contratto(c.tipo).data(), 0),
                  c.atteso)
            << c.aliquota << " " << c.tipo;
        EXPECT_EQ(pds::intero(r.data(), mt::MT_PROGRESSIVO), c.atteso ? 1 : 2);
    }
    // Progressive 1 has no predecessor to join, so the result is 0 although the rate and type
    // equal those of the stored record.
    std::string r = recordMese(1);
    EXPECT_EQ(fnStessoRecordCollaboratore(r.data(), p.data(), mtele.handle(), busta().data(),
                                          contratto().data(), 0),
              0);
}

// The type comes from the contract's second type. Rate and base come from the payslip's own fields
// for the second record: 10 and 250 are written as "1000" and 250.00. When those are zero the
// ordinary values apply, with rate "3372" and base 1000 + 200 = 1200.00, the override being added
// here.
TEST_F(DatiCollaboratore, SecondoRecordConTassoEImponibileDellaBusta) {
    isam::ArchivioAperto mtele("/usr/lav/0001/mtele", 'u', 'm');
    ASSERT_TRUE(mtele);
    struct Caso {
        int progressivo;
        const char* aliquota;
        const char* imponibile;
        const char* atteso;
        const char* cifre;
    };
    // The two cases use different progressives because both records go into the same open archive
    // and need distinct keys.
    for (const Caso& c :
         {Caso{2, "10", "250", "250.00", "1000"}, Caso{3, "0", "0", "1200.00", "3372"}}) {
        std::string primo = recordMese(1);
        pds::setTesto(primo.data(), mt::MT_ALIQUOTA_COLLABORATORE, "3372");
        std::string b = busta("1000");
        impostaDecimale(b, sb::SB_ALIQUOTA_SECONDO_RECORD, c.aliquota);
        impostaDecimale(b, sb::SB_IMPONIBILE_SECONDO_RECORD, c.imponibile);
        impostaDecimale(b, sb::SB_IMPONIBILE_FORZATO, "200");
        ASSERT_EQ(fnScriviSecondoRecordCollaboratore(mtele.handle(), primo.data(),
                                                     contratto().data(), b.data(), c.progressivo),
                  0);
        // Only the key matters in this record; the exact read replaces the rest with what was
        // stored.
        std::string letto = recordMese(c.progressivo);
        ASSERT_EQ(mtele.leggiEsatto(letto), 0);
        EXPECT_EQ(testo(letto, mt::MT_TIPO_RAPPORTO), "D5");
        EXPECT_EQ(testo(letto, mt::MT_ALIQUOTA_COLLABORATORE), c.cifre);
        EXPECT_EQ(importo(letto, mt::MT_IMPONIBILE_COLLABORATORE), c.atteso);
    }
}

TEST(ContrattoCollaboratore, TipiEDate) {
    for (const char* t : {"D1", "D3", "D4", "D6"})
        EXPECT_EQ(fnTipoRapportoD(contratto(t).data()), 1) << t;
    for (const char* t : {"D2", "D5", "18", "  "})
        EXPECT_EQ(fnTipoRapportoD(contratto(t).data()), 0) << t;
    std::string c = contratto();
    // The contract built by default has "D5" as its second type, so the first check needs no
    // change to it.
    EXPECT_EQ(fnCodiceD2D5(c.data()), 1);
    pds::setTesto(c.data(), sc::CO_TIPO_SECONDO, "D2");
    EXPECT_EQ(fnCodiceD2D5(c.data()), 1);
    pds::setTesto(c.data(), sc::CO_TIPO_SECONDO, "D3");
    EXPECT_EQ(fnCodiceD2D5(c.data()), 0);
    EXPECT_EQ(fnDaLuglio2023(prova::parametri(2023, 6).data()), 0);
    EXPECT_EQ(fnDaLuglio2023(prova::parametri(2023, 7).data()), 1);
    // January 2024 has a month number below 7, so the year has to be weighed before the month.
    EXPECT_EQ(fnDaLuglio2023(prova::parametri(2024, 1).data()), 1);
    // A date in the middle of a month keeps that whole month in: with 15 August 2023, August still
    // counts and September does not.
    data(c, sc::CO_DATA_MEZZO_IMPONIBILE, "20230815");
    EXPECT_EQ(fnPeriodoEntroDataContratto(prova::parametri(2023, 8).data(), c.data()), 1);
    EXPECT_EQ(fnPeriodoEntroDataContratto(prova::parametri(2023, 9).data(), c.data()), 0);
}

}  // namespace
}  // namespace kal::filing
