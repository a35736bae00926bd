// A month of whole absence: the payslip's absence period or its sickness statements leave fewer
// than 15 days of the month outside them. The boundary by month length (31, 30 and the 29 days of
// February 2024), a period that starts in the month before, overlapping statements counted once,
// the statements of another payslip and maternity statements only when asked for, and a payslip
// archive that cannot be opened.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "payslip_engine/eventi/assenza_mese_intero.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
using base::GenereMessaggio;
using testing::giorno;

struct Data {
    int anno, mese, giorno;
};

TEST(AssenzaPeriodoMeseIntero, QuindiciGiorniDiPresenzaTengonoIlMese) {
    const struct Caso {
        int mese;  // of 2024
        Data dal, al;
        int atteso;
        const char* perche;
    } casi[] = {
        {3, {2024, 3, 1}, {2024, 3, 31}, 1, "the whole of March"},
        {3, {2024, 3, 1}, {2024, 3, 16}, 0, "16 days away, 15 left in March"},
        {3, {2024, 3, 1}, {2024, 3, 17}, 1, "17 days away, 14 left in March"},
        {4, {2024, 4, 16}, {2024, 4, 30}, 0, "15 days away, 15 left in April"},
        {4, {2024, 4, 15}, {2024, 4, 30}, 1, "16 days away, 14 left in April"},
        {2, {2024, 2, 1}, {2024, 2, 14}, 0, "14 days away, 15 left in February 2024"},
        {2, {2024, 2, 1}, {2024, 2, 15}, 1, "15 days away, 14 left in February 2024"},
        {3, {2024, 2, 10}, {2024, 3, 17}, 1, "from February: 17 days of March away"},
        {3, {2024, 2, 1}, {2024, 2, 29}, 0, "a period wholly in February, none in March"},
        {3, {2024, 3, 1}, {0, 0, 0}, 0, "no end date: no period"},
    };
    for (const Caso& k : casi) {
        prova::Contesto ctx;
        pds::setIntero(ctx.busta(), bu::BU_MESE, k.mese);
        pds::setData(ctx.busta(), bu::BU_DATA_EVENTO, giorno(k.dal.anno, k.dal.mese, k.dal.giorno));
        if (k.al.anno != 0)
            pds::setData(ctx.busta(), bu::BU_DATA_EVENTO_2,
                         giorno(k.al.anno, k.al.mese, k.al.giorno));
        EXPECT_EQ(fnAssenzaPeriodoMeseIntero(ctx.get()), k.atteso) << k.perche;
    }
}

class ProspettoMalattiaMeseIntero : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        pds::setLettera(ctx_.busta(), bu::BU_TIPO, 'B');
        pds::setLettera(ctx_.busta(), bu::BU_MALATTIA, 'S');
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
    // A statement of March 2024 of kind 'M' or 'N' from day `dal` to day `al`, linked to the
    // payslip, or to the month's second payslip when `altraBusta`.
    void prospetto(char genere, int numero, int dal, int al, bool altraBusta = false) {
        std::string r(static_cast<std::size_t>(bu::tracciato.lunghezza), '\0');
        pds::setLettera(r.data(), bu::BU_TIPO, 'B');
        pds::setIntero(r.data(), bu::BU_ANNO, 2024);
        pds::setIntero(r.data(), bu::BU_DIPENDENTE, 12);
        pds::setIntero(r.data(), bu::BU_MESE, 3);
        pds::setLettera(r.data(), bu::BU_GENERE, genere);
        pds::setIntero(r.data(), bu::BU_NUMERO, numero);
        std::string chiave(ctx_.busta(),
                           static_cast<std::size_t>(bu::BU_CHIAVE_COLLEGATA.lunghezza));
        if (altraBusta) chiave[9] = 1;  // payslip number 1 of the month
        std::memcpy(pds::posto(r.data(), bu::BU_CHIAVE_COLLEGATA), chiave.data(), chiave.size());
        pds::setData(r.data(), bu::BU_PRIMO_GIORNO_PROSPETTO, giorno(2024, 3, dal));
        pds::setData(r.data(), bu::BU_ULTIMO_GIORNO_PROSPETTO, giorno(2024, 3, al));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", r), 0);
    }
    int intero(int conMaternita) {
        return fnProspettoMalattiaMeseIntero(ctx_.get(), nullptr, conMaternita);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(ProspettoMalattiaMeseIntero, GiorniCopertiDaiProspettiDellaBusta) {
    // 1-10 and 6-16 March overlap: 16 days away, 15 left in March.
    prospetto('M', 1, 1, 10);
    prospetto('M', 2, 6, 16);
    // Another payslip's statement for the rest of the month does not count.
    prospetto('M', 3, 17, 31, true);
    EXPECT_EQ(intero(0), 0);
    // Maternity from the 17th to the 20th counts only when asked for: 20 days away, 11 left.
    prospetto('N', 1, 17, 20);
    EXPECT_EQ(intero(0), 0);
    EXPECT_EQ(intero(1), 1);
    // One more day of sickness, the 17th: 17 days away, 14 left.
    prospetto('M', 4, 17, 17);
    std::string letto(static_cast<std::size_t>(bu::tracciato.lunghezza), '\0');
    EXPECT_EQ(fnProspettoMalattiaMeseIntero(ctx_.get(), letto.data(), 0), 1);
    EXPECT_EQ(pds::intero(letto.data(), bu::BU_NUMERO), 4) << "the last statement read";
    // A payslip without statements is not looked at.
    pds::setLettera(ctx_.busta(), bu::BU_MALATTIA, 'N');
    EXPECT_EQ(intero(1), 0);
}

TEST_F(ProspettoMalattiaMeseIntero, ArchivioBusteMancante) {
    std::filesystem::remove_all(radice_.cartellaDati("/usr/pag/0001"));
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: buste");
    EXPECT_EQ(intero(0), 0);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
