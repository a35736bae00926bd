// A month of whole absence: the payslip's absence period or its sickness statements take 15 days
// of the month or more. A period ending in the month on the 14th or the 15th, one starting in it
// with 14 or 15 days left (31, 30 and the 29 days of February 2024), one wholly inside it,
// overlapping statements counted once, the statements of another payslip and maternity
// statements only when asked for, and a payslip archive that cannot be opened.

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

TEST(AssenzaPeriodoMeseIntero, QuindiciGiorniDiAssenzaFannoIlMese) {
    const struct Caso {
        int mese;  // of 2024
        Data dal, al;
        int atteso;
        const char* perche;
    } casi[] = {
        {3, {2024, 2, 1}, {2024, 4, 30}, 1, "the whole of March and more"},
        {3, {2024, 2, 10}, {2024, 3, 14}, 0, "from February, ends on 14 March"},
        {3, {2024, 2, 10}, {2024, 3, 15}, 1, "from February, ends on 15 March: 15 days"},
        {3, {2024, 3, 18}, {2024, 4, 12}, 0, "starts on 18 March: 14 days of March left"},
        {3, {2024, 3, 17}, {2024, 4, 12}, 1, "starts on 17 March: 15 days of March left"},
        {4, {2024, 4, 16}, {2024, 5, 10}, 1, "starts on 16 April: 15 days of April left"},
        {2, {2024, 2, 16}, {2024, 3, 10}, 0, "starts on 16 February 2024: 14 days left"},
        {2, {2024, 2, 15}, {2024, 3, 10}, 1, "starts on 15 February 2024: 15 days left"},
        {3, {2024, 3, 5}, {2024, 3, 18}, 0, "14 days inside March"},
        {3, {2024, 3, 5}, {2024, 3, 19}, 1, "15 days inside March"},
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
    // 1-6 and 4-10 March overlap: 10 days.
    prospetto('M', 1, 1, 6);
    prospetto('M', 2, 4, 10);
    // Another payslip's statement for the rest of the month does not count.
    prospetto('M', 3, 11, 31, true);
    EXPECT_EQ(intero(0), 0);
    // Maternity from the 11th to the 15th counts only when asked for: 15 days.
    prospetto('N', 1, 11, 15);
    EXPECT_EQ(intero(0), 0);
    EXPECT_EQ(intero(1), 1);
    // Sickness from the 12th to the 14th: 13 days of sickness, not yet the month.
    prospetto('M', 4, 12, 14);
    EXPECT_EQ(intero(0), 0);
    // And the 15th: 14 days; the 16th: 15 days.
    prospetto('M', 5, 15, 15);
    EXPECT_EQ(intero(0), 0);
    prospetto('M', 6, 16, 16);
    std::string letto(static_cast<std::size_t>(bu::tracciato.lunghezza), '\0');
    EXPECT_EQ(fnProspettoMalattiaMeseIntero(ctx_.get(), letto.data(), 0), 1);
    EXPECT_EQ(pds::intero(letto.data(), bu::BU_NUMERO), 6) << "the last statement read";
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
