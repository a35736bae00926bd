// Single items of a payslip posted by code, the temporary reduction items, and the look-up of
// the record of its section archive into which an item merges.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/posta_voce_codice.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voce_dm10_archivio.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using base::GenereMessaggio;
using core::Dec;
using namespace prova;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

// Sets up the folders, archives and raw record buffers that a posting reads and writes. The member
// initialisers run before the constructor body, so par, mtele and busta already hold records when
// the body changes single fields. The destructor body runs before the members are destroyed, so
// the archive of posted codes is deleted while the temporary root still exists; radice is declared
// first and therefore goes last.
class PostaVoceCodice : public ::testing::Test {
  protected:
    PostaVoceCodice() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_rv", "tele_ril", "mtele"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        // Has the layout of tele_rv but lies in the home folder; the temporary reduction items are
        // read back from here, not from the company's tele_rv.
        kal::testing::creaArchivio("tele_rv", radice.home() + "/telrvtmp");
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        // Each code fills exactly four characters, which is why 998 carries a trailing blank. The
        // number is the section stored in CDM_SEZIONE: RT01 gets 5, and the look-up of that item
        // is expected to report 5 again.
        for (auto [codice, sezione] :
             {std::pair{"RT01", 5}, {"998 ", 5}, {"D107", 107}, {"RID1", 124}, {"S014", 14}}) {
            std::string r(512, ' ');
            namespace cd = pds::codm10;
            pds::setTesto(r.data(), cd::CDM_CODICE, codice);
            pds::setTesto(r.data(), cd::CDM_FLAG_LAVORATORI, "X");
            pds::setTesto(r.data(), cd::CDM_UNITA, " ");
            pds::setTesto(r.data(), cd::CDM_FLAG_IMPONIBILE, "X");
            pds::setTesto(r.data(), cd::CDM_FLAG_IMPORTO, "X");
            pds::setIntero(r.data(), cd::CDM_SEZIONE, sezione);
            EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        }
        pds::setIntero(par.data(), pds::parametri::PAR_DIPENDENTE, 7);
        pds::setIntero(par.data(), pds::parametri::PAR_LAVORO_3, 1);
        pds::setTesto(busta.data(), pds::buste::BU_GENERE, "C");
        fnCreaArchivioCodiciPostati();
    }
    ~PostaVoceCodice() override { sbCancellaArchivioCodiciPostati(); }

    // The code is set after the initialisation so that it stays in place. Exactly four bytes are
    // copied and no terminator, so the argument must have at least four characters.
    std::unique_ptr<VoceDM10> voce(const char* codice) {
        auto v = std::make_unique<VoceDM10>();
        sbInizializzaVoceDM10(v.get(), par.data(), mtele.data());
        std::memcpy(v->Codice, codice, 4);
        return v;
    }

    // An archive that cannot be opened gives the same empty list as one without records, so a test
    // has to check the size before it indexes the result.
    static std::vector<std::string> records(const std::string& percorso) {
        std::vector<std::string> tutti;
        isam::ArchivioAperto a(percorso, 'r', 'm');
        if (!a) return tutti;
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            tutti.push_back(r);
        return tutti;
    }

    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    std::string par = parametri(2024, 3);
    std::string mtele = recordTele("mtele", "DC", 2024, 3, POSIZIONE, LAVORATORE);
    std::string busta = std::string(2048, ' ');
};

// Two postings of the same code, 10.00 and 2.50, must end in one tele_da record of 12.50 and not
// in two.
TEST_F(PostaVoceCodice, LaVoceSiSommaELaSiRitrovaNellArchivio) {
    sbPostaVoceCodiceImporti(par.data(), mtele.data(), busta.data(), nullptr, "RT01", nullptr,
                             dec7("10.00").data(), nullptr);
    sbPostaVoceCodiceImporti(par.data(), mtele.data(), busta.data(), nullptr, "RT01", nullptr,
                             dec7("2.50").data(), nullptr);
    ASSERT_EQ(records("/usr/lav/0001/tele_da").size(), 1u);

    auto v = voce("RT01");
    // The item starts with just its code and the data of the run; a result of 1 means that its
    // record was found.
    ASSERT_EQ(fnLeggiVoceDM10Archivio(v.get()), 1);
    EXPECT_EQ(v->Sezione, 5);
    sbCopiaImportoRecordSezione(v.get());
    EXPECT_EQ(Dec::carica(v->Importo, 7).testo(2), "12.50");
}

TEST_F(PostaVoceCodice, ImportoDellaSezioneNelSuoCampo) {
    sbPostaVoceCodiceImporti(par.data(), mtele.data(), busta.data(), nullptr, "D107", nullptr,
                             dec7("7.00").data(), nullptr);
    auto v = voce("D107");
    ASSERT_EQ(fnLeggiVoceDM10Archivio(v.get()), 1);
    sbCopiaImportoRecordSezione(v.get());
    EXPECT_EQ(Dec::carica(v->Importo, 7).testo(2), "7.00");
    // A section that keeps no such amount leaves the item as it is.
    v->Sezione = 14;
    // A value other than the 7.00 just read, so that the check below can tell an untouched amount
    // from one copied again.
    dec7("1.00").copy(v->Importo, 7);
    sbCopiaImportoRecordSezione(v.get());
    EXPECT_EQ(Dec::carica(v->Importo, 7).testo(2), "1.00");
}

TEST_F(PostaVoceCodice, LaVoce998HaIlCodiceTecnico) {
    // No code is passed: the function supplies it, and the check on the stored record includes the
    // trailing blank.
    sbPostaVoce998(par.data(), mtele.data(), busta.data(), nullptr, nullptr, dec7("3.00").data());
    const auto r = records("/usr/lav/0001/tele_da");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(pds::testo(r[0].data(), pds::tele_da::DA_CODICE_RT), "998 ");
}

// Both items have a codm10 row. RT01 belongs to section 5, whose archive tele_da is still empty,
// and S014 to section 14. Neither case counts as an error: the result is 0 and no message is
// shown.
TEST_F(PostaVoceCodice, VoceAssenteOSezioneSenzaArchivio) {
    auto v = voce("RT01");
    EXPECT_EQ(fnLeggiVoceDM10Archivio(v.get()), 0);
    auto s = voce("S014");
    EXPECT_EQ(fnLeggiVoceDM10Archivio(s.get()), 0);
    EXPECT_TRUE(prompt.mostrati().empty());
}

TEST_F(PostaVoceCodice, ArchivioCheNonSiApre) {
    // The archive is released before its files are removed, so that the look-up has to open it
    // again and fails.
    isam::rilasciaArchivio("/usr/lav/0001/tele_da");
    for (const auto& f : std::filesystem::directory_iterator(radice.cartellaDati("/usr/lav/0001")))
        if (f.path().stem() == "tele_da") std::filesystem::remove(f.path());
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio");
    auto v = voce("RT01");
    // The -1 sets a failed opening apart from the 0 of a record that is not there. The error must
    // also have been shown, which esaurito confirms.
    EXPECT_EQ(fnLeggiVoceDM10Archivio(v.get()), -1);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(PostaVoceCodice, RiduzioneTemporaneaAlNettoDelGiaApplicato) {
    std::string dati(pds::dipa::tracciato.lunghezza, ' ');
    // This code of the dipa record ends up in RV_CODICE_VOCE, while the code passed as the last
    // argument goes to RV_CODICE_O.
    pds::setTesto(dati.data(), pds::dipa::DA_CODICE_ESONERO, "RDX1");
    pds::setDec(par.data(), pds::parametri::PAR_ACCUMULO_RIDUZIONE, kal::testing::dec("5.00"));
    // 1,000.00 at 2.5% = 25.00, less 5.00 already applied.
    EXPECT_EQ(fnPostaVoceRiduzioneTemporanea(par.data(), mtele.data(), dati.data(), nullptr,
                                             dec7("1000").data(), dec7("2.5").data(), "RID1"),
              1);
    const auto r = records(radice.home() + "/telrvtmp");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(pds::dec(r[0].data(), pds::tele_rv::RV_IMPORTO_O).testo(2), "20.00");
    EXPECT_EQ(pds::testo(r[0].data(), pds::tele_rv::RV_CODICE_VOCE), "RDX1");
    EXPECT_EQ(pds::testo(r[0].data(), pds::tele_rv::RV_CODICE_O), "RID1");

    // Nothing left once the reduction is already applied.
    pds::setDec(par.data(), pds::parametri::PAR_ACCUMULO_RIDUZIONE, kal::testing::dec("25.00"));
    // 25.00 due less 25.00 applied leaves 0.00: the result is 0, and the temporary archive still
    // holds just the record of the first call.
    EXPECT_EQ(fnPostaVoceRiduzioneTemporanea(par.data(), mtele.data(), dati.data(), nullptr,
                                             dec7("1000").data(), dec7("2.5").data(), "RID1"),
              0);
    EXPECT_EQ(records(radice.home() + "/telrvtmp").size(), 1u);
}

}  // namespace
}  // namespace kal::filing
