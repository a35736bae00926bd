// The workforce requirement of the sector tables: the six-month average of the company
// declarations, the employees whose payslips fall outside the sector's range, and the messages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/reliefs/requisito_occupazionale_settore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

namespace is = pds::idsett;

using core::Dec;
using namespace prova;

// Runs the workforce check from stored records to printed text. The fixture creates the archives,
// a company that keeps the requirement and the two descriptions of sector 95/3; each test then
// adds monthly workforce figures, a permitted range, employees and payslips through the helpers.
// The check reads these archives, while the company record is passed from memory, so a test can
// switch the requirement on or off between calls. Messages arrive through the report callback and
// are compared as one compacted string. The report is opened at the end of the set-up and closed
// after each test.
class RequisitoSettore : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c :
             {"/usr/lav/base", "/usr/base", "/usr/pag/base", "/usr/pag/0001", "/usr/lav/0001"})
            radice.cartellaDati(c);
        prova::aggiungiAzienda(1, "ALFA", "SRL");
        ASSERT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        for (const char* a : {"buste", "abuste", "dip"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"idsett", "tabqu", "inps", "ditte"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        kal::testing::creaArchivio("atele", "/usr/lav/base/atele");
        azienda.assign(2048, ' ');
        pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, 1);
        pds::setTesto(azienda.data(), pds::ditte::DT_REQUISITO_SETTORE, "S");
        std::string q(2048, ' ');
        pds::setTesto(q.data(), pds::tabqu::TQ_TIPO, "2");
        // The same number that busta() writes as the payslip's qualification; the two must stay
        // equal for the payslip to find this record.
        pds::setIntero(q.data(), pds::tabqu::TQ_CODICE, 1);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu", q), 0);
        // The two descriptions printed in the message: type 'A' with sub-code 0 gives the line
        // "0095 - SETTORE COMMERCIO", type 'B' with sub-code 3 the line "0003 - TERZIARIO".
        settore('A', 95, 0, "SETTORE COMMERCIO");
        settore('B', 95, 3, "TERZIARIO");
        sbAvviaReport(&kal::testing::RegistroReport::callback, 0);
    }
    // Closes the report while registro and the temporary root still exist, since members are
    // destroyed after TearDown.
    void TearDown() override { fnChiudiReport(); }

    static void settore(char tipo, int codice, int sottocodice, const char* descrizione) {
        std::string s(1024, ' ');
        pds::setTesto(s.data(), is::IS_TIPO, std::string(1, tipo));
        pds::setIntero(s.data(), is::IS_SETTORE, codice);
        pds::setIntero(s.data(), is::IS_FASCIA, sottocodice);
        pds::setIntero(s.data(), is::IS_ELEMENTO, 0);
        pds::setTesto(s.data(), is::IS_DESCRIZIONE, descrizione);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/idsett", s), 0);
    }
    // Stores the permitted range for sector 95/3, the pair that busta() puts on the payslips. It
    // starts on 1 January 2015, so it is already in force for the payslips of March 2021.
    static void intervallo(int minimo, int massimo) {
        std::string e = kal::testing::CostruttoreRecord("idsett")
                            .testo("IS_TIPO", "D")
                            .intero("IS_SETTORE", 95)
                            .intero("IS_FASCIA", 3)
                            .intero("IS_ELEMENTO", 1)
                            .data("IS_DECORRENZA", 2015, 1, 1)
                            .dati();
        pds::setIntero(e.data(), is::IS_REQUISITO_MINIMO, minimo);
        pds::setIntero(e.data(), is::IS_REQUISITO_MASSIMO, massimo);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/idsett", e), 0);
    }
    // One company declaration for one month, with company and position fixed; the average is built
    // from these records.
    static void forza(int anno, int mese, int numero) {
        std::string a(512, ' ');
        namespace at = pds::atele;
        pds::setTesto(a.data(), at::AT_TIPO, "A");
        pds::setIntero(a.data(), at::AT_ANNO, anno);
        pds::setIntero(a.data(), at::AT_MESE, mese);
        pds::setIntero(a.data(), at::AT_DITTA, 1);
        pds::setTesto(a.data(), at::AT_POSIZIONE, "1234567890");
        pds::setIntero(a.data(), at::ATDAFORAZI, numero);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/base/atele", a), 0);
    }
    static std::string dipendente(int numero, const char* cognome) {
        std::string d(2048, ' ');
        namespace dp = pds::dip;
        pds::setTesto(d.data(), dp::DIP_TIPO, "A");
        pds::setIntero(d.data(), dp::DIP_NUMERO, numero);
        pds::setIntero(d.data(), dp::DIP_ANNO, 2021);
        pds::setTesto(d.data(), dp::DIP_COGNOME, cognome);
        pds::setTesto(d.data(), dp::DIP_NOME, "MARIO");
        // Fifteen fixed letters and one taken from the number make a 16-character code that
        // differs per employee: 7 gives 'H' and 8 gives 'I'. Numbers above 25 would run past 'Z'.
        pds::setTesto(d.data(), dp::DIP_CODICE_LAVORATORE,
                      std::string(15, 'X') + static_cast<char>('A' + numero));
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
        return d;
    }
    // The base payslip of March 2021 with its sector table 95/3.
    static std::string busta(int numero) {
        std::string b(2048, '\0');
        namespace bu = pds::buste;
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, 2021);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, numero);
        pds::setIntero(b.data(), bu::BU_MESE, 3);
        pds::setTesto(b.data(), bu::BU_GENERE, "B");
        pds::setData(b.data(), bu::BU_DATA, core::numeroGiornoDaTesto("20210331"));
        pds::setIntero(b.data(), bu::BU_QUALIFICA, 1);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string e(2048, '\0');
        namespace ab = pds::abuste;
        pds::setTesto(e.data(), ab::AB_TIPO, "E");
        // The key fields are copied from the payslip just written, so the extension record with
        // the sector belongs to exactly that payslip. Changing a key field above needs no change
        // here.
        pds::setIntero(e.data(), ab::AB_ANNO, pds::intero(b.data(), bu::BU_ANNO));
        pds::setIntero(e.data(), ab::AB_DIPENDENTE, pds::intero(b.data(), bu::BU_DIPENDENTE));
        pds::setIntero(e.data(), ab::AB_MESE, pds::intero(b.data(), bu::BU_MESE));
        pds::setTesto(e.data(), ab::AB_GENERE, pds::testo(b.data(), bu::BU_GENERE));
        pds::setIntero(e.data(), ab::AB_NUMERO, pds::intero(b.data(), bu::BU_NUMERO));
        pds::setIntero(e.data(), ab::AB_SETTORE, 95);
        pds::setIntero(e.data(), ab::AB_FASCIA, 3);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/abuste", e), 0);
        return b;
    }
    // Joins the report lines into one string, each closed by "|". The first line is skipped, and
    // so are the first 11 characters of the others; a shorter line would make substr throw.
    // Trailing blanks go, but inner ones stay, so column spacing is still compared. An empty
    // report gives an empty string.
    std::string compatto() const {
        std::string esito;
        for (std::size_t i = 1; i < registro.righe().size(); ++i) {
            std::string riga = registro.righe()[i].substr(11);
            while (!riga.empty() && riga.back() == ' ')
                riga.pop_back();
            esito += riga + "|";
        }
        return esito;
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    kal::testing::RegistroReport registro;
    std::string azienda;
};

TEST_F(RequisitoSettore, MediaSuiMesiTrovati) {
    // For a payslip of March 2021 the six months run from September 2020 to February 2021. January
    // and December fall inside and give (10 + 14) / 2 = 12; August does not.
    forza(2021, 1, 10);
    forza(2020, 12, 14);
    forza(2020, 8, 99);  // seven months back
    const std::string b = busta(7);
    char media[7];
    // The -1 is a marker no average can produce, so it shows whether the function wrote a result.
    Dec::daIntero(-1).salva(media, 7);
    EXPECT_EQ(fnMediaForzaAziendaleSemestre(azienda.data(), b.data(), media), 1);
    EXPECT_EQ(Dec::carica(media, 7), Dec::daIntero(12)) << "two months found: divided by two";
    std::string altro = b;
    // Changes the copy in memory and not the archive: the six months are counted back from the
    // record passed in. For March 2019 none of them has a declaration, so the result is 0 and the
    // marker survives.
    pds::setIntero(altro.data(), pds::buste::BU_ANNO, 2019);
    Dec::daIntero(-1).salva(media, 7);
    EXPECT_EQ(fnMediaForzaAziendaleSemestre(azienda.data(), altro.data(), media), 0);
    EXPECT_EQ(Dec::carica(media, 7), Dec::daIntero(-1)) << "no month: unchanged";
}

TEST_F(RequisitoSettore, SopraIlMassimoUnMessaggioPerSettore) {
    // 91 workers over six months: an average of 15.167, 16 rounded up, above 15.
    for (auto [mese, numero] : {std::pair{9, 15}, {10, 15}, {11, 15}, {12, 16}})
        forza(2020, mese, numero);
    // All six months are present, so the divisor is 6. Rounding to the nearest number would give
    // 15, which is within the range; rounding up is what causes the message.
    forza(2021, 1, 15);
    forza(2021, 2, 15);
    intervallo(1, 15);
    dipendente(7, "ROSSI");
    dipendente(8, "VERDI");
    // Both payslips carry sector 95/3, so the text on the sector appears once, followed by one
    // line for each employee.
    busta(7);
    busta(8);
    // The result is 0 although the range is exceeded; a breach shows in the report and not in the
    // return value.
    EXPECT_EQ(fnVerificaRequisitoOccupazionaleSettore(parametri(2021, 3).data(), azienda.data()),
              0);
    EXPECT_EQ(compatto(),
              "La forza aziendale media del semestre precedente pari a 16|"
              "(15.167 arrotondato all'unita' superiore)|"
              "dipendenti,  e' maggiore del requisito occupazionale previsto per il|"
              "settore 0095 - SETTORE COMMERCIO|"
              "        0003 - TERZIARIO|"
              "corrispondente a 15 dipendenti.|"
              "Per  i  dipendenti di seguito elencati, occorre utilizzare una nuova|"
              "qualifica legata alla tabella identificativo settore prevista per la|"
              "suddetta media occupazionale:|"
              "Dip. 0007 ROSSI                     MARIO|"
              "Dip. 0008 VERDI                     MARIO|");
}

TEST_F(RequisitoSettore, DentroIlLimiteOSenzaRequisito) {
    // With a single month on file the sum is divided by one, so the average is 20.
    forza(2021, 2, 20);
    intervallo(16, 30);
    dipendente(7, "ROSSI");
    busta(7);
    EXPECT_EQ(fnVerificaRequisitoOccupazionaleSettore(parametri(2021, 3).data(), azienda.data()),
              0);
    EXPECT_TRUE(registro.righe().empty()) << "20 lies inside 16-30";
    forza(2021, 1, 1);  // average 10.5: below the minimum, but the company keeps no requirement
    pds::setTesto(azienda.data(), pds::ditte::DT_REQUISITO_SETTORE, "N");
    EXPECT_EQ(fnVerificaRequisitoOccupazionaleSettore(parametri(2021, 3).data(), azienda.data()),
              0);
    EXPECT_TRUE(registro.righe().empty());
    // Archives and payslip are the same as in the call before; the option alone turns the silence
    // into a message.
    pds::setTesto(azienda.data(), pds::ditte::DT_REQUISITO_SETTORE, "S");
    EXPECT_EQ(fnVerificaRequisitoOccupazionaleSettore(parametri(2021, 3).data(), azienda.data()),
              0);
    const std::string testo = compatto();
    // The extra blanks after "minore" make it as wide as "maggiore", so both wordings fill the
    // same columns.
    EXPECT_NE(testo.find("e' minore   del requisito"), std::string::npos) << testo;
    // Below the range the message quotes the minimum, 16; above it, as in the test before, the
    // maximum.
    EXPECT_NE(testo.find("corrispondente a 16 dipendenti."), std::string::npos) << testo;
}

TEST_F(RequisitoSettore, TabellaSettore) {
    char s[LUNGHEZZA_RECORD_SETTORE], b[LUNGHEZZA_RECORD_SETTORE];
    EXPECT_EQ(fnLeggiTabellaSettore(95, 3, s, b), 0);
    // The description starts at byte 9 of the record, and the lengths 17 and 9 are those of the
    // two texts, which leaves the padding out of the comparison.
    EXPECT_EQ(std::string(s + 9, 17), "SETTORE COMMERCIO");
    EXPECT_EQ(std::string(b + 9, 9), "TERZIARIO");
    // Buffer b still holds "TERZIARIO" from the first call, so the blanks found next prove that it
    // is overwritten. A missing sub-code is no failure: the result stays 0.
    EXPECT_EQ(fnLeggiTabellaSettore(95, 4, s, b), 0);
    EXPECT_EQ(std::string(b + 9, 9), std::string(9, ' ')) << "no sub-code record: blank";
    // Sector 96 has no record of type 'A', and that does give -1, here with both buffers null.
    EXPECT_EQ(fnLeggiTabellaSettore(96, 3, nullptr, nullptr), -1);
}

}  // namespace
}  // namespace kal::filing
