// Recording posted items in the worker's reconciliation record: slots by code and element, the
// side of a pay variation, the totals, a full side, the M7XX split and the builders' form.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/aggiorna_ril_sal.hpp"
#include "filing_engine/posting/aggiorna_tele_ril.hpp"
#include "filing_engine/posting/esposizione_anf.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/riconciliazione_m7xx.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using base::GenereMessaggio;
using core::Dec;
using namespace prova;

namespace ril = pds::tele_ril;

// The first `n` codes of a reconciliation record's debit or credit table, joined.
std::string codici(const std::string& r, const pds::Campo& tabella, int n) {
    std::string esito;
    for (int i = 0; i < n; ++i)
        esito += pds::testo(r.data(), tabella, i);
    return esito;
}
using testing::testo;

class TeleRil : public ::testing::Test {
  protected:
    TeleRil() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        creaDaModello("tele_ril");
        creaDaModello("tsub_ril");
        prova::registraAziendaLavoro(AZIENDA);
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        // voce() carries a code record of its own, so codes outside this list, such as Z000, can
        // still be posted. fnAggiornaRilSal() is given only the code's text, and for QQQQ, which
        // is not listed here, it reports an error.
        for (const auto& [codice, tipo] :
             {std::pair{"M202", 'D'}, std::pair{"11  ", 'D'}, std::pair{"10  ", 'D'},
              std::pair{"L221", ' '}, std::pair{"M7XX", 'D'}}) {
            std::string r(512, ' ');
            pds::setTesto(r.data(), pds::codm10::CDM_CODICE, codice);
            pds::posto(r.data(), pds::codm10::CDM_TIPO)[0] = tipo;
            pds::posto(r.data(), pds::codm10::CDM_FLAG_QUADRATURA)[0] = 'F';
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
        sbAvviaReport(testing::RegistroReport::callback, 0);
    }
    // The report is closed in the destructor's body, while the recorder member still exists.
    ~TeleRil() override { fnChiudiReport(); }

    // The order counts: the structure is cleared, then set up by sbInizializzaVoceDM10(), and only
    // then filled, so the values below are the final ones. codice must be padded to four
    // characters, and importo must be valid decimal text, because the parsed result is
    // dereferenced at once.
    static VoceDM10 voce(const char* codice, char tipo, const char* importo) {
        VoceDM10 v;
        std::memset(&v, 0, sizeof v);
        std::memset(v.RecordCodice, ' ', sizeof v.RecordCodice);
        sbInizializzaVoceDM10(&v, nullptr, nullptr);
        v.Azienda = AZIENDA;
        v.Anno = 2024;
        v.Mese = 3;
        v.Dipendente = 7;
        v.NumeroPosizioneInps = 1;
        std::memcpy(v.Codice, codice, 4);
        *pds::posto(v.RecordCodice, pds::codm10::CDM_TIPO) = tipo;
        *pds::posto(v.RecordCodice, pds::codm10::CDM_FLAG_QUADRATURA) = 'F';
        Dec::daTesto(importo)->salva(v.Importo, 7);
        return v;
    }

    // Reads in key order, so the tests can index the workers' records by rising number. A return
    // code other than 0 ends the loop, so an empty archive gives an empty vector.
    static std::vector<std::string> records(const char* archivio = "tele_ril") {
        std::vector<std::string> tutti;
        isam::ArchivioAperto a(std::string("/usr/lav/0001/") + archivio, 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            tutti.push_back(r);
        return tutti;
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    testing::RegistroReport report;
};

TEST_F(TeleRil, StessoCodiceEdElementoSommanoUnNuovoElementoPrendeUnPosto) {
    VoceDM10 v = voce("M202", 'D', "10.00");
    Dec::daTesto("1.00")->salva(v.ImportoAggiuntivo, 7);
    // The first two postings share a slot, 10 + 10 = 20.00 with 1 + 1 = 2.00 beside it; the third
    // differs only in NumeroRecord and opens slot 1 with 10.00.
    EXPECT_EQ(fnAggiornaTeleRil(&v), 1);
    EXPECT_EQ(fnAggiornaTeleRil(&v), 1);
    v.NumeroRecord = 2;
    EXPECT_EQ(fnAggiornaTeleRil(&v), 1);
    const auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(codici(r[0], ril::RIL_CODICE_DEBITO, 2), "M202M202");
    EXPECT_EQ(pds::dec(r[0].data(), ril::RIL_IMPORTO_DEBITO), *Dec::daTesto("20.00"));
    EXPECT_EQ(pds::dec(r[0].data(), ril::RIL_IMPORTO_DEBITO, 1), *Dec::daTesto("10.00"));
    EXPECT_EQ(pds::dec(r[0].data(), ril::RIL_IMPORTO_SECONDARIO), *Dec::daTesto("2.00"));
    EXPECT_EQ(pds::intero(r[0].data(), ril::RIL_ELEMENTO_DEBITO, 1), 2);
    EXPECT_EQ(pds::posto(r[0].data(), ril::RIL_CLASSE_DEBITO)[0], 'F');
    // The code total of M202 (debit) takes every additional amount.
    EXPECT_EQ(pds::dec(r[0].data(), ril::RIL_TOTALE_CODICE), *Dec::daTesto("3.00"));
}

TEST_F(TeleRil, LatoDellaVariazioneDecisoDallaCausale) {
    struct Caso {
        const char* causale;
        bool credito;
    };
    // All three items carry a code of type 'D'. FERIE still goes to credit, AUMMAS goes to debit,
    // and ALTRA, which decides nothing, falls back on the code's own side.
    for (const Caso& c : {Caso{"FERIE", true}, Caso{"AUMMAS", false}, Caso{"ALTRA", false}}) {
        VoceDM10 v = voce("11  ", 'D', "5.00");
        std::memcpy(v.Testo, c.causale, std::strlen(c.causale));
        // A different worker for each cause gives each its own record; 8, 9 and 10 also fix the
        // order in which records() returns them.
        v.Dipendente = c.credito ? 8 : 9;
        if (std::strcmp(c.causale, "ALTRA") == 0) v.Dipendente = 10;
        fnAggiornaTeleRil(&v);
    }
    const auto r = records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(testo(r[0], ril::RIL_CODICE, 0).substr(0, 2), "11");         // employee 8, FERIE
    EXPECT_EQ(testo(r[1], ril::RIL_CODICE_DEBITO, 0).substr(0, 2), "11");  // employee 9, AUMMAS
    EXPECT_EQ(testo(r[2], ril::RIL_CODICE_DEBITO, 0).substr(0, 2),
              "11");  // employee 10, the code's side
}

TEST_F(TeleRil, CodiceDieciConIlProgressivoDeiDatiRetributivi) {
    // The progressive becomes the third byte of the code as a raw value, not as a digit, so 1 and
    // 2 take separate slots and the second 1 returns to slot 0: 1 + 1 = 2.00.
    for (int progressivo : {1, 2, 1}) {
        VoceDM10 v = voce("10  ", 'D', "1.00");
        v.Progressivo = progressivo;
        fnAggiornaTeleRil(&v);
    }
    const auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(testo(r[0], ril::RIL_CODICE_DEBITO, 0), std::string("10\x01 ", 4));
    EXPECT_EQ(testo(r[0], ril::RIL_CODICE_DEBITO, 1), std::string("10\x02 ", 4));
    EXPECT_EQ(pds::dec(r[0].data(), ril::RIL_IMPORTO_DEBITO), *Dec::daTesto("2.00"));
    EXPECT_EQ(fnIsCodice10ConProgressivo(pds::posto(r[0].data(), ril::RIL_CODICE_DEBITO)), 1);
    EXPECT_EQ(fnIsCodice11ConProgressivo(pds::posto(r[0].data(), ril::RIL_CODICE_DEBITO)), 0);
}

TEST_F(TeleRil, SenzaLavoratoreNonApreNulla) {
    VoceDM10 v = voce("M202", 'D', "1.00");
    v.Dipendente = 0;
    v.NumeroPosizioneInps = 0;
    v.Azienda = 99;  // no such company folder: an open would fail
    // 0 tells that nothing was recorded for want of a worker, as against the -1 that an archive
    // which cannot be opened gives.
    EXPECT_EQ(fnAggiornaTeleRil(&v), 0);
}

TEST_F(TeleRil, IlCollaboratoreVaInTsubRil) {
    VoceDM10 v = voce("L221", ' ', "4.00");
    // This flag sends the item to tsub_ril in place of tele_ril, so both archives are checked.
    v.Collaboratore = 1;
    EXPECT_EQ(fnAggiornaTeleRil(&v), 1);
    EXPECT_TRUE(records().empty());
    ASSERT_EQ(records("tsub_ril").size(), 1u);
}

TEST_F(TeleRil, ArchivioMancanteEUnFallimento) {
    VoceDM10 v = voce("M202", 'D', "1.00");
    v.Azienda = 2;
    // The folder exists and the archive in it does not, so the failure is that of opening
    // tele_ril.
    radice.cartellaDati("/usr/lav/0002");
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: tele_ril");
    EXPECT_EQ(fnAggiornaTeleRil(&v), -1);
}

TEST_F(TeleRil, IlQuarantunesimoCodiceNonEntraEVieneSegnalato) {
    for (int i = 0; i < 41; ++i) {
        char codice[5];
        std::snprintf(codice, sizeof codice, "Z%03d", i);
        VoceDM10 v = voce(codice, 'D', "1.00");
        // Z000 to Z039 fill the forty debit slots. Z040 finds none, yet the call still returns 1,
        // so a caller learns of it from the report and not from the return value.
        EXPECT_EQ(fnAggiornaTeleRil(&v), 1);
    }
    const auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(testo(r[0], ril::RIL_CODICE_DEBITO, 39), "Z039");
    bool avvisato = false;
    for (const auto& riga : report.righe())
        avvisato |= riga.find("Z040") != std::string::npos;
    EXPECT_TRUE(avvisato);
}

// A count of 20 is reconciled as two groups of nine and one of two.
TEST_F(TeleRil, LaVoceM7XXSiDivideInGruppiDiNove) {
    VoceDM10 v = voce("M720", 'D', "100.00");
    // Each unit is worth 100 / 20 = 5.00. The two groups of nine both become M709 and add up in
    // one slot, 2 x 45 = 90.00; the last two units become M702 with 10.00.
    v.Conteggio = 20;
    EXPECT_EQ(sbM7XX_SuddividiRiconciliazione(&v), 1);
    const auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(codici(r[0], ril::RIL_CODICE_DEBITO, 2), "M709M702");
    EXPECT_EQ(pds::dec(r[0].data(), ril::RIL_IMPORTO_DEBITO), *Dec::daTesto("90.00"));
    EXPECT_EQ(pds::dec(r[0].data(), ril::RIL_IMPORTO_DEBITO, 1), *Dec::daTesto("10.00"));
    v.Conteggio = 0;
    EXPECT_EQ(sbM7XX_SuddividiRiconciliazione(&v), 0);
}

TEST_F(TeleRil, LaFormaDeiCostruttori) {
    std::string par = parametri(2024, 3);
    pds::setIntero(par.data(), pds::parametri::PAR_DIPENDENTE, 7);
    std::string mtele = recordTele("mtele", "DC", 2024, 3, "1234567890", "RSSMRA80A01H501U");
    char importo[7], zero[7] = {};
    Dec::daTesto("3.00")->salva(importo, 7);
    EXPECT_EQ(fnAggiornaRilSal(par.data(), "M202", zero, mtele.data()), 0);
    EXPECT_EQ(fnAggiornaRilSal(par.data(), "M202", importo, mtele.data()), 1);
    // After the bar comes the cause of the variation, so this item lands in the credit table, as
    // FERIE does when it is set in Testo.
    EXPECT_EQ(fnAggiornaRilSal(par.data(), "11  |FERIE", importo, mtele.data()), 1);
    // While PostingSospeso is set the call returns 1 but records nothing: M202 ends at 3.00, not
    // 6.00. It is a global, so it has to be put back to 0 before later postings and tests.
    PostingSospeso = 1;
    EXPECT_EQ(fnAggiornaRilSal(par.data(), "M202", importo, mtele.data()), 1);
    PostingSospeso = 0;
    prompt.atteso(GenereMessaggio::Errore, "Cod. DM/10 <QQQQ> non presente");
    EXPECT_EQ(fnAggiornaRilSal(par.data(), "QQQQ", importo, mtele.data()), 0);
    const auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(testo(r[0], ril::RIL_CODICE_DEBITO, 0), "M202");
    EXPECT_EQ(pds::dec(r[0].data(), ril::RIL_IMPORTO_DEBITO), *Dec::daTesto("3.00"));
    EXPECT_EQ(testo(r[0], ril::RIL_CODICE, 0).substr(0, 2), "11");
}

// From July 2020 the answer depends on the code; a null code asks about the period alone.
TEST(EsposizioneAnf, DaLuglio2020SoloICodiciDegliAssegni) {
    struct Caso {
        int anno, mese;
        const char* codice;
        int atteso;
    };
    // June and July 2020 stand on the two sides of the limit. January 2021 checks that year and
    // month are compared together, since month 1 alone would fall before 7.
    const Caso casi[] = {{2020, 6, "L036", 0},  {2020, 7, "L036", 1}, {2020, 7, "X999", 0},
                         {2020, 7, nullptr, 1}, {2021, 1, "35  ", 1}, {2019, 12, nullptr, 0}};
    for (const Caso& c : casi)
        EXPECT_EQ(fnNuovaEsposizioneANF_DaLuglio2020(c.anno, c.mese, c.codice), c.atteso)
            << c.anno << "/" << c.mese;
}

}  // namespace
}  // namespace kal::filing
