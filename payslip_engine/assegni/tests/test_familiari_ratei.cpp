// The employee's dependants of a year (detra up to 2014, detrfam from 2015) and their count in a
// payslip's month; the contract's seniority accruals of holidays, leave and other absences and
// their carrying between the context and the payslip; the accrual mode of holidays and leave.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/familiari_busta.hpp"
#include "payslip_engine/contesto/familiari_carico.hpp"
#include "payslip_engine/ferie/maturazioni_contratto.hpp"
#include "payslip_engine/ferie/ratei_supplementari.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/familiari_carico.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/detra.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc5.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace fa = pds::familiari_carico;
namespace df = pds::detrfam;
namespace dr = pds::detra;
namespace dip = pds::dip;
namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace tc = pds::tabco;

constexpr int DIPENDENTE = 12;
constexpr const char* DETRFAM = "/usr/pag/0001/detrfam";
constexpr const char* DETRA = "/usr/pag/0001/detra";

// A family member of detrfam: relationship, months ("SSSSSSSSSSSS", January first), status.
std::string familiare(int anno, int progressivo, char parentela, const std::string& mesi,
                      int32_t nascita = 0, char stato = ' ', const char* codiceFiscale = "") {
    std::string r(static_cast<std::size_t>(df::tracciato.lunghezza), '\0');
    pds::setLettera(r, df::DF_TIPO, 'A');
    pds::setIntero(r, df::DF_ANNO, anno);
    pds::setIntero(r, df::DF_DIPENDENTE, DIPENDENTE);
    pds::setIntero(r, df::DF_PROGRESSIVO, progressivo);
    pds::setLettera(r, df::DF_PARENTELA, parentela);
    pds::setTesto(r, df::DF_CODICE_FISCALE, codiceFiscale);
    pds::setData(r, df::DF_DATA_NASCITA, nascita);
    pds::setLettera(r, df::DF_STATO, stato);
    pds::setDec(r, df::DF_PERCENTUALE, testing::dec("100"));
    for (int m = 0; m < 12; ++m)
        pds::setLettera(r, df::DF_MESI, mesi.at(static_cast<std::size_t>(m)), m);
    return r;
}

class Familiari : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("detrfam", DETRFAM);
        testing::creaArchivio("detra", DETRA);
        pds::setIntero(anagrafica_.data(), dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(anagrafica_.data(), dip::DIP_ANNO, 2024);
        pds::setIntero(anagrafica_.data(), dip::DIP_ANNO_FAMILIARI, 2024);
        pds::setLettera(anagrafica_.data(), dip::DIP_DETRAZIONI_FAMILIARI, 'S');
        pds::setLettera(busta_.data(), bu::BU_GENERE, 'B');
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
    void aggiungi(const std::string& r) { ASSERT_EQ(testing::aggiungiRecord(DETRFAM, r), 0); }
    char* busta(int anno, int mese) {
        pds::setIntero(busta_.data(), bu::BU_ANNO, anno);
        pds::setIntero(busta_.data(), bu::BU_MESE, mese);
        return busta_.data();
    }
    // The months the member is a dependant in, as 'S' and blanks.
    std::string mesiFamiliare(int membro) const {
        std::string s;
        for (int m = 0; m < 12; ++m)
            s += pds::lettera(buffer_.data(), fa::FA_MESI_FAMILIARE, membro * 12 + m);
        return s;
    }
    testing::RadiceTemporanea radice_;
    std::vector<char> anagrafica_ = std::vector<char>(2048, '\0');
    std::vector<char> busta_ = std::vector<char>(2048, '\0');
    std::vector<char> buffer_ = std::vector<char>(4096, 'x');
};

TEST_F(Familiari, DalMarzo2022UnFiglioContaSoloDaiVentunoAnni) {
    const int32_t nascita = core::numeroGiorno(2002, 6, 10);
    aggiungi(familiare(2022, 1, 'F', "SSSSSSSSSSSS", nascita));
    aggiungi(familiare(2023, 1, 'F', "SSSSSSSSSSSS", nascita));
    struct Caso {
        int annoFamiliari, annoBusta, meseBusta;
        const char* mesi;
        int numero;
    };
    const Caso casi[] = {{2023, 2023, 12, "     SSSSSSS", 7},
                         {2023, 2023, 3, "            ", 0},
                         {2022, 2022, 2, "SSSSSSSSSSSS", 12}};
    for (const Caso& c : casi) {
        ASSERT_EQ(fnLeggiFamiliariACarico(anagrafica_.data(), busta(c.annoBusta, c.meseBusta),
                                          DIPENDENTE, c.annoFamiliari, buffer_.data(), 1),
                  0);
        EXPECT_EQ(mesiFamiliare(0), c.mesi) << c.annoBusta << "/" << c.meseBusta;
        EXPECT_EQ(pds::intero(buffer_.data(), fa::FA_NUMERO_MESI_FAMILIARE, 0), c.numero);
        EXPECT_EQ(pds::lettera(anagrafica_.data(), dip::DIP_PARENTELA_FAMILIARI, 0), 'F');
    }
}

TEST_F(Familiari, ConiugeFigliEAltriConLaParentelaNellAnagrafica) {
    aggiungi(familiare(2024, 1, 'C', "SSSSSSSSSSSS", 0, ' ', "RSSMRA80A41H501Y"));
    aggiungi(familiare(2024, 2, 'F', "SSSSSSSSSSSS", core::numeroGiorno(2000, 1, 5)));
    aggiungi(familiare(2024, 3, 'A', "  SSSSSSSSSS"));
    // Not a dependant, and a dependant only for the tax adjustment.
    aggiungi(familiare(2024, 4, 'A', "SSSSSSSSSSSS", 0, 'N'));
    aggiungi(familiare(2024, 5, 'C', "SSSSSSSSSSSS", 0, 'C'));
    ASSERT_EQ(fnLeggiFamiliariACarico(anagrafica_.data(), busta(2024, 4), DIPENDENTE, 2024,
                                      buffer_.data(), 1),
              0);
    const char* b = buffer_.data();
    EXPECT_EQ(pds::lettera(anagrafica_.data(), dip::DIP_CONIUGE_A_CARICO), 'S');
    EXPECT_EQ(pds::lettera(anagrafica_.data(), dip::DIP_FIGLIO_AL_POSTO_CONIUGE), 'N');
    EXPECT_EQ(pds::intero(b, fa::FA_NUMERO_MESI_CONIUGE), 12);
    EXPECT_EQ(pds::testo(b, fa::FA_CODICE_FISCALE_CONIUGE), "RSSMRA80A41H501Y");
    EXPECT_EQ(pds::lettera(anagrafica_.data(), dip::DIP_PARENTELA_FAMILIARI, 1), 'A');
    EXPECT_EQ(pds::lettera(anagrafica_.data(), dip::DIP_PARENTELA_FAMILIARI, 2), ' ');
    EXPECT_EQ(mesiFamiliare(1), "  SSSSSSSSSS");
    EXPECT_EQ(pds::intero(b, fa::FA_NUMERO_MESI_FAMILIARE, 1), 10);
    EXPECT_EQ(pds::dec(b, fa::FA_PERCENTUALE, 12 + 3), testing::dec("100"));
    EXPECT_EQ(pds::dec(b, fa::FA_PERCENTUALE, 12 + 0), testing::dec("0"));

    // In the tax adjustment the second spouse record counts too.
    ASSERT_EQ(fnLeggiFamiliariACarico(anagrafica_.data(), busta(2024, 4), DIPENDENTE, 2024,
                                      buffer_.data(), 3),
              0);
    EXPECT_EQ(pds::intero(buffer_.data(), fa::FA_NUMERO_MESI_CONIUGE), 24);

    int totale = -1, figli = -1, altri = -1;
    pds::setIntero(anagrafica_.data(), dip::DIP_ANNO_FAMILIARI, 2024);
    EXPECT_EQ(
        fnContaFamiliariACarico(busta(2024, 2), anagrafica_.data(), &totale, &figli, &altri, 1), 0);
    EXPECT_EQ(totale, 2);  // the spouse and the child; the other member starts in March
    EXPECT_EQ(figli, 1);
    EXPECT_EQ(altri, 0);
    EXPECT_EQ(
        fnContaFamiliariACarico(busta(2024, 4), anagrafica_.data(), &totale, &figli, &altri, 1), 0);
    EXPECT_EQ(totale, 3);
    EXPECT_EQ(pds::intero(busta_.data(), bu::BU_NUMERO_CONIUGE), 1);
    EXPECT_EQ(pds::intero(busta_.data(), bu::BU_NUMERO_FIGLI), 1);
    EXPECT_EQ(pds::intero(busta_.data(), bu::BU_NUMERO_ALTRI_FAMILIARI), 1);

    // Family deductions off: nobody counts, and the zeros are stored.
    pds::setLettera(anagrafica_.data(), dip::DIP_DETRAZIONI_FAMILIARI, 'N');
    EXPECT_EQ(
        fnContaFamiliariACarico(busta(2024, 4), anagrafica_.data(), &totale, nullptr, nullptr, 1),
        0);
    EXPECT_EQ(totale, 0);
    EXPECT_EQ(pds::intero(busta_.data(), bu::BU_NUMERO_CONIUGE), 0);
}

TEST_F(Familiari, IlVentiseiesimoNonSiCaricaEIlQuattordicesimoContaDal2015) {
    for (int i = 1; i <= 26; ++i)
        aggiungi(familiare(2015, i, 'A', "SSSSSSSSSSSS"));
    pds::setIntero(anagrafica_.data(), dip::DIP_ANNO_FAMILIARI, 2015);
    ASSERT_EQ(fnLeggiFamiliariACarico(anagrafica_.data(), busta(2015, 5), DIPENDENTE, 2015,
                                      buffer_.data(), 1),
              0);
    EXPECT_EQ(mesiFamiliare(24), "SSSSSSSSSSSS");
    EXPECT_EQ(pds::lettera(buffer_.data(), fa::FA_PARENTELA_FAMILIARI, 24), 'A');
    EXPECT_EQ(pds::lettera(anagrafica_.data(), dip::DIP_PARENTELA_FAMILIARI, 12), 'A');
    // Nothing past the 25th member: the bytes after the month maps stay blank.
    EXPECT_EQ(pds::intero(buffer_.data(), fa::FA_NUMERO_MESI_FAMILIARE, 24), 12);

    int totale = 0;
    pds::setIntero(anagrafica_.data(), dip::DIP_ANNO, 2014);
    ASSERT_EQ(
        fnContaFamiliariACarico(busta(2015, 5), anagrafica_.data(), &totale, nullptr, nullptr, 0),
        0);
    EXPECT_EQ(totale, 13);
    pds::setIntero(anagrafica_.data(), dip::DIP_ANNO, 2015);
    ASSERT_EQ(
        fnContaFamiliariACarico(busta(2015, 5), anagrafica_.data(), &totale, nullptr, nullptr, 0),
        0);
    EXPECT_EQ(totale, 25);
}

TEST_F(Familiari, FinoAl2014SiLeggeDetraSenzaToccareLAnagrafica) {
    std::string r(static_cast<std::size_t>(dr::tracciato.lunghezza), '\0');
    pds::setLettera(r, dr::DR_TIPO, 'A');
    pds::setIntero(r, dr::DR_DIPENDENTE, DIPENDENTE);
    pds::setIntero(r, dr::DR_ANNO, 2014);
    for (int m = 0; m < 12; ++m) {
        pds::setLettera(r, dr::DR_MESI_CONIUGE, 'S', m);
        pds::setLettera(r, dr::DR_MESI_FAMILIARE, m < 6 ? 'S' : ' ', 12 + m);
    }
    pds::setIntero(r, dr::DR_NUMERO_MESI_CONIUGE, 12);
    pds::setIntero(r, dr::DR_NUMERO_MESI_FAMILIARE, 6, 1);
    pds::setDec(r, dr::DR_PERCENTUALE, testing::dec("50"), 12 + 2);
    pds::setTesto(r, dr::DR_CODICE_FISCALE, "BNCLCU05C10F205M", 1);
    ASSERT_EQ(testing::aggiungiRecord(DETRA, r), 0);
    pds::setLettera(anagrafica_.data(), dip::DIP_PARENTELA_FAMILIARI, 'F', 1);
    ASSERT_EQ(fnLeggiFamiliariACarico(anagrafica_.data(), busta(2014, 3), DIPENDENTE, 2014,
                                      buffer_.data(), 1),
              0);
    EXPECT_EQ(pds::intero(buffer_.data(), fa::FA_NUMERO_MESI_CONIUGE), 12);
    EXPECT_EQ(mesiFamiliare(1), "SSSSSS      ");
    EXPECT_EQ(pds::dec(buffer_.data(), fa::FA_PERCENTUALE, 12 + 2), testing::dec("50"));
    EXPECT_EQ(pds::testo(buffer_.data(), fa::FA_CODICE_FISCALE, 1), "BNCLCU05C10F205M");
    EXPECT_EQ(pds::lettera(anagrafica_.data(), dip::DIP_PARENTELA_FAMILIARI, 1), 'F');
    EXPECT_EQ(pds::lettera(anagrafica_.data(), dip::DIP_CONIUGE_A_CARICO), '\0');
    // A year without its record: silent, but not loaded.
    EXPECT_EQ(fnLeggiFamiliariACarico(anagrafica_.data(), busta(2013, 3), DIPENDENTE, 2013,
                                      buffer_.data(), 1),
              1);
}

TEST_F(Familiari, UnArchivioMancanteSiDiceENonCaricaNulla) {
    env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0002"));
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: detrfam")
        .atteso(base::GenereMessaggio::Errore, "in apertura archivio: detrfam");
    ASSERT_EQ(fnLeggiFamiliariACarico(anagrafica_.data(), busta(2024, 4), DIPENDENTE, 2024,
                                      buffer_.data(), 1),
              1);
    EXPECT_EQ(pds::intero(buffer_.data(), fa::FA_NUMERO_MESI_CONIUGE), 0);
    EXPECT_EQ(mesiFamiliare(0), "            ");
    int totale = 77;
    pds::setIntero(busta_.data(), bu::BU_NUMERO_FIGLI, 5);
    EXPECT_EQ(
        fnContaFamiliariACarico(busta(2024, 4), anagrafica_.data(), &totale, nullptr, nullptr, 1),
        1);
    EXPECT_EQ(totale, 77);
    EXPECT_EQ(pds::intero(busta_.data(), bu::BU_NUMERO_FIGLI), 5);
    EXPECT_TRUE(prompt.esaurito());
}

TEST(ModoMaturazioneFerie, IlDipendentePrimaDelContratto) {
    std::vector<char> a(2048, '\0');
    EXPECT_EQ(labor::svc5::fnGetMaturazioneFerieW32(a.data(), 'M'), 'M');
    EXPECT_EQ(labor::svc5::fnGetMaturazioneFerieW32(a.data(), ' '), 'A');
    pds::setLettera(a.data(), dip::DIP_MATURAZIONE_FERIE, 'A');
    EXPECT_EQ(labor::svc5::fnGetMaturazioneFerieW32(a.data(), 'M'), 'A');
    pds::setLettera(a.data(), dip::DIP_MATURAZIONE_FERIE, 'M');
    EXPECT_EQ(labor::svc5::fnGetMaturazioneFerieW32(a.data(), 'A'), 'M');
    EXPECT_EQ(labor::svc5::fnGetMaturazioneFerieW32(nullptr, 'M'), 'M');
}

// The metalworking contract of the sample: holidays in hours (8 a day), monthly accrual, one
// extra day after 10 years of service and four more after 18.
class RateiSupplementari : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        std::string c(static_cast<std::size_t>(tc::tracciato.lunghezza), '\0');
        pds::setTesto(c, tc::TC_TIPO, "1");
        pds::setTesto(c, tc::TC_CONTRATTO, "01");
        pds::setTesto(c, tc::TC_LIVELLO, "5");
        pds::setDec(c, tc::TC_ORE_GIORNALIERE, testing::dec("8"));
        pds::setLettera(c, tc::TC_UNITA_FERIE, 'H');
        pds::setLettera(c, tc::TC_MATURAZIONE_FERIE, 'M');
        pds::setIntero(c, tc::TC_ANNI_SCATTO, 10, 0);
        pds::setDec(c, tc::TC_SCATTO_FERIE, testing::dec("8"), 0);
        pds::setIntero(c, tc::TC_ANNI_SCATTO, 18, 1);
        pds::setDec(c, tc::TC_SCATTO_FERIE, testing::dec("32"), 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c), 0);
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        std::string q(static_cast<std::size_t>(pds::tabqu::tracciato.lunghezza), '\0');
        pds::setTesto(q, pds::tabqu::TQ_TIPO, "2");
        pds::setIntero(q, pds::tabqu::TQ_CODICE, 1);
        pds::setTesto(q, pds::tabqu::TQ_70, "I1");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q), 0);

        char* a = ctx_->anagraficaDipendente;
        pds::setIntero(a, dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(a, dip::DIP_ANNO, 2024);
        pds::setTesto(a, dip::DIP_CONTRATTO, "01");
        pds::setTesto(a, dip::DIP_LIVELLO, "5");
        pds::setLettera(a, dip::DIP_PERMESSI_IN_ORE, 'G');
        pds::setIntero(a, dip::DIP_QUALIFICA, 1);
        assumi(2014, 5, 10);
        std::vector<char> numerica(2048, '\0');
        ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(numerica.data(), 2024, DIPENDENTE,
                                                                  labor::files::MODO_SCRIVI, 1),
                  0);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, 5);
        pds::setDec(ctx_.busta(), bu::BU_RATEO_ANNUO_FERIE, testing::dec("26"));
        pds::setDec(ctx_.busta(), bu::BU_RATEO_MENSILE_FERIE, testing::dec("2.16667"));
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
    void assumi(int anno, int mese, int giorno) {
        pds::setData(ctx_->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE,
                     core::numeroGiorno(anno, mese, giorno));
    }
    int aggiorna() {
        return fnAggiornaRateiSupplementari(ctx_->recordDitta, ctx_->anagraficaDipendente,
                                            ctx_.busta(), ctx_->altriDatiBusta);
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(RateiSupplementari, AlDecimoAnnoUnGiornoInPiuDopoLaConferma) {
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Domanda,
                  "- Ferie: rateo annuale        27.000, rateo "
                  "mensile supplementare         0.083",
                  0);
    EXPECT_EQ(aggiorna(), 1);
    EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_RATEO_ANNUO_FERIE), testing::dec("27"));
    EXPECT_EQ(pds::dec(ctx_->altriDatiBusta, ab::AB_RATEO_SUPPLEMENTARE_FERIE),
              testing::dec("0.08333"));
    EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_RATEO_MENSILE_FERIE), testing::dec("2.25"));
    EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_RATEI_SUPPLEMENTARI), 'S');
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(RateiSupplementari, IlRifiutoRimetteOgniValoreENonSiChiedePiu) {
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Domanda, "Si vogliono aggiornare i suddetti dati?", 1);
    const std::string busta(ctx_.busta(), 2048);
    const std::string altri(ctx_->altriDatiBusta, 2048);
    EXPECT_EQ(aggiorna(), 1);  // the contract was read
    EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_RATEI_SUPPLEMENTARI), 'N');
    pds::setLettera(ctx_.busta(), bu::BU_RATEI_SUPPLEMENTARI,
                    pds::lettera(busta.data(), bu::BU_RATEI_SUPPLEMENTARI));
    EXPECT_EQ(std::string(ctx_.busta(), 2048), busta);
    EXPECT_EQ(std::string(ctx_->altriDatiBusta, 2048), altri);
    // Answered once: a recomputation asks nothing and keeps the refusal.
    pds::setLettera(ctx_.busta(), bu::BU_RATEI_SUPPLEMENTARI, 'N');
    EXPECT_EQ(aggiorna(), 1);
    EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_RATEO_ANNUO_FERIE), testing::dec("26"));
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(RateiSupplementari, IlMeseDelloScattoEGliScattiGiaApplicati) {
    struct Caso {
        const char* nome;
        int anno, mese, giorno;  // hiring
        int meseBusta;
        int32_t ultimo;  // numeric card's last application
        char modo;       // the contract's accrual mode
        bool partTime;   // half-time on a fixed share of the hours
        const char* annuo;
        const char* supplementare;
        const char* maturato;  // yearly mode: accrued so far
    };
    const Caso casi[] = {
        {"assunto il 20 di un mese di 30 giorni: il mese dopo", 2014, 6, 20, 6, 0, 'M', false, "26",
         "0", "0"},
        {"assunto il 20 giugno, a luglio", 2014, 6, 20, 7, 0, 'M', false, "27", "0.08333", "0"},
        {"nove anni di servizio", 2015, 5, 10, 5, 0, 'M', false, "26", "0", "0"},
        {"diciotto anni: quattro giorni", 2006, 5, 10, 5, 0, 'M', false, "30", "0.33333", "0"},
        {"gia' applicato: solo il mensile", 2014, 5, 10, 5, core::numeroGiorno(2024, 5, 10), 'M',
         false, "26", "0.08333", "0"},
        {"a tempo parziale al 50 per cento", 2014, 5, 10, 5, 0, 'M', true, "26.5", "0.04167", "0"},
        {"maturazione annuale: nel mese della ditta, dicembre", 2014, 5, 10, 12, 0, 'A', false,
         "27", "0.08333", "0.58331"},
        {"maturazione annuale: non nel mese di assunzione", 2014, 5, 10, 5, 0, 'A', false, "26",
         "0", "0"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        assumi(c.anno, c.mese, c.giorno);
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, dip::DIP_FLAG_PART_TIME, c.partTime ? 'S' : 'N');
        pds::setDec(a, dip::DIP_ORE_MENSILI_PROPRIE, testing::dec(c.partTime ? "86.66667" : "0"));
        pds::setDec(a, dip::DIP_PERCENTUALE_PART_TIME, testing::dec(c.partTime ? "50" : "0"));
        std::string contratto(static_cast<std::size_t>(tc::tracciato.lunghezza), '\0');
        pds::setTesto(contratto, tc::TC_TIPO, "1");
        pds::setTesto(contratto, tc::TC_CONTRATTO, "01");
        pds::setTesto(contratto, tc::TC_LIVELLO, "5");
        pds::setDec(contratto, tc::TC_ORE_GIORNALIERE, testing::dec("8"));
        pds::setLettera(contratto, tc::TC_UNITA_FERIE, 'H');
        pds::setLettera(contratto, tc::TC_MATURAZIONE_FERIE, c.modo);
        pds::setIntero(contratto, tc::TC_ANNI_SCATTO, 10, 0);
        pds::setDec(contratto, tc::TC_SCATTO_FERIE, testing::dec("8"), 0);
        pds::setIntero(contratto, tc::TC_ANNI_SCATTO, 18, 1);
        pds::setDec(contratto, tc::TC_SCATTO_FERIE, testing::dec("32"), 1);
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto), 0);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, c.meseBusta);
        pds::setDec(ctx_.busta(), bu::BU_RATEO_ANNUO_FERIE, testing::dec("26"));
        pds::setDec(ctx_.busta(), bu::BU_MATURATO_FERIE, testing::dec("0"));
        pds::setDec(ctx_->altriDatiBusta, ab::AB_RATEO_SUPPLEMENTARE_FERIE, testing::dec("0"));
        pds::setLettera(ctx_.busta(), bu::BU_RATEI_SUPPLEMENTARI, 'S');
        std::vector<char> numerica(2048, '\0');
        pds::setData(numerica.data(), dip::DIP_N_DATA_RATEI_SUPPLEMENTARI, c.ultimo);
        ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(numerica.data(), 2024, DIPENDENTE,
                                                                  labor::files::MODO_SCRIVI, 1),
                  0);
        aggiorna();
        EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_RATEO_ANNUO_FERIE), testing::dec(c.annuo));
        EXPECT_EQ(pds::dec(ctx_->altriDatiBusta, ab::AB_RATEO_SUPPLEMENTARE_FERIE),
                  testing::dec(c.supplementare));
        EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_MATURATO_FERIE), testing::dec(c.maturato));
    }
}

TEST_F(RateiSupplementari, LeMaturazioniDelContestoPassanoInBustaEDiRitorno) {
    MaturazioniContratto& m = maturazioniContratto(ctx_.get());
    testing::dec("26").salva(m.rateoAnnuoFerie, 7);
    testing::dec("104").salva(m.rateoAnnuoPermessi, 7);
    testing::dec("2.16667").salva(m.rateoMensileFerie, 7);
    testing::dec("99").salva(m.maturatoFerie, 7);
    pds::setLettera(ctx_.busta(), bu::BU_RATEI_SUPPLEMENTARI, 'S');
    EXPECT_EQ(fnCaricaMaturazioniContratto(ctx_.get(), ctx_->altriDatiBusta), 0);
    EXPECT_EQ(pds::dec(ctx_->altriDatiBusta, ab::AB_RATEO_ANNUO_PERMESSI), testing::dec("104"));
    // Monthly mode: the yearly-mode amounts are not carried.
    EXPECT_TRUE(pds::dec(ctx_.busta(), bu::BU_MATURATO_FERIE).zero());
    EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_RATEO_ANNUO_FERIE), testing::dec("27"));
    // A step set: the context takes the new figures back.
    EXPECT_EQ(core::Dec::carica(m.rateoAnnuoFerie, 7), testing::dec("27"));
    EXPECT_EQ(core::Dec::carica(m.rateoMensileFerie, 7), testing::dec("2.25"));
    // Another context starts from zero.
    prova::Contesto altro;
    EXPECT_TRUE(core::Dec::carica(maturazioniContratto(altro.get()).rateoAnnuoFerie, 7).zero());

    // An employee whose contract is not in the table: nothing changes.
    pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_CONTRATTO, "99");
    const std::string busta(ctx_.busta(), 2048);
    EXPECT_EQ(fnCaricaMaturazioniContratto(ctx_.get(), ctx_->altriDatiBusta), 1);
    EXPECT_EQ(std::string(ctx_.busta(), 2048), busta);
}

}  // namespace
}  // namespace kal::payslip
