// The franchise of an amateur sports collaborator paid before 1 July 2023: his compensation of
// the year was free of contributions and income tax up to 10,000.00 (art. 67 c. 1 lett. m and
// art. 69 c. 2 TUIR as they stood), counted over what the master declares received elsewhere,
// what his and his other codes' numeric sheets carry and his earlier payslips of the year paid and
// not carried yet. With the master's mark the franchise also lowers the contribution taxable.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contributi/imponibili_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace ns = pds::sub_numerica;
using core::Dec;
using testing::dec;

constexpr int COLLABORATORE = 2, ALTRO_CODICE = 5;
constexpr const char* CODICE_FISCALE = "RSSMRA80A01H501U";

class FranchigiaSportivi : public ::testing::Test {
  protected:
    void SetUp() override {
        prompt_.tolleraDiagnostiche();
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/sub/0001"));
        testing::creaArchivio("sub_buste", "/usr/sub/0001/buste");
        testing::creaArchivio("sub_abuste", "/usr/sub/0001/abuste");
        testing::creaArchivio("dip", "/usr/sub/0001/dip");
        // Mario Rossi, the coach of an amateur sports club (code 2), also its instructor (code 5):
        // January and February carried onto his sheet, 3,000.00 with 60.00 of contributions and
        // 20.00 of other withholdings; the instructor's sheet 2,500.00.
        master(COLLABORATORE);
        master(ALTRO_CODICE);
        numerica(COLLABORATORE, "3000", "60", "15", "5");
        numerica(ALTRO_CODICE, "2500", "0", "0", "0");
        // His earlier payslips of 2023: March paid and not carried, 1,200.00 with 100.00 of
        // contributions and 20.00 withheld for other bodies; February carried (on the sheet);
        // April without a payment date; an additional payslip of April; May's second payslip.
        precedente(3, 'B', 0, "1200", core::numeroGiorno(2023, 3, 31), ' ', "100", "20");
        precedente(2, 'B', 0, "999", core::numeroGiorno(2023, 2, 28), 'S', "0", "0");
        precedente(4, 'B', 0, "888", 0, ' ', "0", "0");
        precedente(4, 'A', 0, "777", core::numeroGiorno(2023, 4, 30), ' ', "0", "0");
        precedente(5, 'B', 1, "666", core::numeroGiorno(2023, 5, 31), ' ', "0", "0");
        ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(ctx_->anagrafica, 2023,
                                                                    COLLABORATORE, 1, 1),
                  0);
        ctx_->busta = busta_.data();
        char* b = ctx_->busta;
        pds::setTesto(b, sb::SB_TIPO, "B");
        pds::setIntero(b, sb::SB_ANNO, 2023);
        pds::setIntero(b, sb::SB_COLLABORATORE, COLLABORATORE);
        pds::setIntero(b, sb::SB_MESE, 5);
        pds::setTesto(b, sb::SB_GENERE, "B");
        pds::setData(b, sb::SB_DATA_PAGAMENTO, core::numeroGiorno(2023, 5, 31));
        pds::setDec(b, sb::SB_IMPORTO_517, dec("3000"));
        valoriModuloSub().flagValuta = 1;
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // A sports worker's master of 2023 with the franchise on contributions, amounts counted gross,
    // 1,000.00 received elsewhere.
    static void master(int codice) {
        pds::Record a(sd::tracciato);
        a.setTesto(sd::SD_TIPO, "A");
        a.setIntero(sd::SD_CODICE, codice);
        a.setIntero(sd::SD_ANNO, 2023);
        a.setTesto(sd::SD_COGNOME, "ROSSI");
        a.setTesto(sd::SD_NOME, "MARIO");
        a.setTesto(sd::SD_CODICE_FISCALE, CODICE_FISCALE);
        a.setTesto(sd::SD_SPORTIVO, "S");
        a.setTesto(sd::SD_FRANCHIGIA, "S");
        a.setTesto(sd::SD_FRANCHIGIA_LORDA, "S");
        a.setTesto(sd::SD_FRANCHIGIA_CONTRIBUTI, "S");
        a.setDec(sd::SD_ALTRI_COMPENSI, dec("1000"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dip", a.immagine()), 0);
    }
    static void numerica(int codice, const char* compenso, const char* inps, const char* r635,
                         const char* r209) {
        pds::Record n(ns::tracciato);
        n.setTesto(ns::NS_TIPO, "N");
        n.setIntero(ns::NS_CODICE, codice);
        n.setIntero(ns::NS_ANNO, 2023);
        n.setDec(ns::NS_COMPENSO, dec(compenso));
        n.setDec(ns::NS_RITENUTE_INPS, dec(inps));
        n.setDec(ns::NS_RITENUTE_COMPENSO_635, dec(r635));
        n.setDec(ns::NS_RITENUTE_COMPENSO_209, dec(r209));
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dip", n.immagine()), 0);
    }
    static void precedente(int mese, char genere, int numero, const char* lordo, int32_t pagata,
                           char aggiornata, const char* inps, const char* altriEnti) {
        pds::Record p(sb::tracciato);
        p.setTesto(sb::SB_TIPO, "B");
        p.setIntero(sb::SB_ANNO, 2023);
        p.setIntero(sb::SB_COLLABORATORE, COLLABORATORE);
        p.setIntero(sb::SB_MESE, mese);
        p.setTesto(sb::SB_GENERE, std::string(1, genere));
        p.setIntero(sb::SB_NUMERO, numero);
        p.setDec(sb::SB_TOTALE_LORDO, dec(lordo));
        p.setDec(sb::SB_RITENUTE_INPS, dec(inps));
        p.setData(sb::SB_DATA_PAGAMENTO, pagata);
        p.setTesto(sb::SB_AGGIORNATA, std::string(1, aggiornata));
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/buste", p.immagine()), 0);
        pds::Record d(pds::sub_abuste::tracciato);
        std::memcpy(d.dati(), p.dati(), sb::SB_NUMERO.offset + sb::SB_NUMERO.lunghezza);
        d.setTesto(pds::sub_abuste::SA_TIPO, "D");
        d.setDec(pds::sub_abuste::SA_RITENUTE_ALTRI_ENTI, dec(altriEnti));
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/abuste", d.immagine()), 0);
    }
    Dec campo(const pds::Campo& c) const { return pds::dec(ctx_->busta, c); }

    testing::RadiceTemporanea radice_{true};
    testing::PromptScriptato prompt_;
    std::unique_ptr<CalcoloBustaSubContext> ctx_ = std::make_unique<CalcoloBustaSubContext>();
    std::string busta_ = std::string(pds::sub_buste_lavoro::LUNGHEZZA_SLOT, '\0');
};

// May 2023, 3,000.00 of compensation. Counted gross, the franchise left is 10,000.00 - 1,000.00
// elsewhere - 3,000.00 and 2,500.00 on the sheets - 1,200.00 of March = 2,300.00: 700.00 bear
// contributions. Counted net, the sheets give 3,000.00 - (60.00 + 15.00 + 5.00) = 2,920.00 and
// 2,500.00, March 1,200.00 - (100.00 + 20.00) = 1,080.00: 2,500.00 left, 500.00 bear
// contributions. 9,000.00 received elsewhere pass the franchise (2,300.00 - 8,000.00 = -5,700.00):
// nothing is free. A compensation of 2,000.00 stays within it. Without the master's mark for
// contributions, without the franchise, or paid from 1 July 2023, the whole compensation bears
// them.
TEST_F(FranchigiaSportivi, ImponibileContributivoOltreLaFranchigia) {
    struct Caso {
        const char* nome;
        char lorda, franchigia, contributi;
        const char *altrove, *compenso;
        int32_t pagata;
        const char *anno, *imponibile;
    } casi[] = {
        {"lordi", 'S', 'S', 'S', "1000", "3000", 0, "2300", "700"},
        {"netti", 'N', 'S', 'S', "1000", "3000", 0, "2500", "500"},
        {"superata altrove", 'S', 'S', 'S', "9000", "3000", 0, "-5700", "3000"},
        {"entro la franchigia", 'S', 'S', 'S', "1000", "2000", 0, "2300", "0"},
        {"senza il segno dei contributi", 'S', 'S', 'N', "1000", "3000", 0, "2300", "3000"},
        {"senza franchigia", 'S', 'N', 'S', "1000", "3000", 0, "0", "3000"},
        {"pagata dal 1 luglio", 'S', 'S', 'S', "1000", "3000", core::numeroGiorno(2023, 7, 3),
         "2300", "3000"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        char* a = ctx_->anagrafica;
        pds::setLettera(a, sd::SD_FRANCHIGIA_LORDA, c.lorda);
        pds::setLettera(a, sd::SD_FRANCHIGIA, c.franchigia);
        pds::setLettera(a, sd::SD_FRANCHIGIA_CONTRIBUTI, c.contributi);
        pds::setDec(a, sd::SD_ALTRI_COMPENSI, dec(c.altrove));
        pds::setDec(ctx_->busta, sb::SB_IMPORTO_517, dec(c.compenso));
        pds::setData(ctx_->busta, sb::SB_DATA_PAGAMENTO,
                     c.pagata != 0 ? c.pagata : core::numeroGiorno(2023, 5, 31));
        Dec anno;
        ASSERT_EQ(fnFranchigiaSportiviAnnoSub(ctx_.get(), anno), 0);
        EXPECT_EQ(anno, dec(c.anno));
        sbInizializzaImponibiliBustaSub(ctx_.get());
        ASSERT_EQ(ctx_->motivoRifiuto[0], '\0');
        EXPECT_EQ(campo(sb::SB_IMPONIBILE_ARROTONDATO), dec(c.imponibile));
        EXPECT_EQ(campo(sb::SB_IMPONIBILE_NON_ARROTONDATO), dec(c.imponibile));
        // The gross and the fiscal taxable keep the whole compensation.
        EXPECT_EQ(campo(sb::SB_TOTALE_LORDO), dec(c.compenso));
        EXPECT_EQ(campo(sb::SB_IMPONIBILE_FISCALE), dec(c.compenso));
    }
}

// Earlier payslips that cannot be read would leave the franchise too large: the payslip stops.
// Counted net, March's other data are needed; counted gross they are not.
TEST_F(FranchigiaSportivi, BustePrecedentiIlleggibiliFermanoLaBusta) {
    for (const char* f : {"/abuste.dat", "/abuste.idx"})
        std::filesystem::remove(radice_.cartellaDati("/usr/sub/0001") + f);
    sbInizializzaImponibiliBustaSub(ctx_.get());
    EXPECT_EQ(ctx_->motivoRifiuto[0], '\0');
    EXPECT_EQ(campo(sb::SB_IMPONIBILE_ARROTONDATO), dec("700"));
    pds::setLettera(ctx_->anagrafica, sd::SD_FRANCHIGIA_LORDA, 'N');
    prompt_.atteso(base::GenereMessaggio::Errore, "franchigia");
    sbInizializzaImponibiliBustaSub(ctx_.get());
    EXPECT_NE(std::string(ctx_->motivoRifiuto).find("franchigia"), std::string::npos);
    ctx_->motivoRifiuto[0] = '\0';
    pds::setLettera(ctx_->anagrafica, sd::SD_FRANCHIGIA_LORDA, 'S');
    for (const char* f : {"/buste.dat", "/buste.idx"})
        std::filesystem::remove(radice_.cartellaDati("/usr/sub/0001") + f);
    prompt_.atteso(base::GenereMessaggio::Errore, "franchigia");
    sbInizializzaImponibiliBustaSub(ctx_.get());
    EXPECT_TRUE(prompt_.esaurito());
    EXPECT_NE(std::string(ctx_->motivoRifiuto).find("franchigia"), std::string::npos);
}

}  // namespace
}  // namespace kal::collab
