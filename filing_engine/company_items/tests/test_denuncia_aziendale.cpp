// The company declaration of a month: the treasury-fund split, the full-time-equivalent
// workforce and what the builder stores in the position's atele record.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/company_items/denuncia_aziendale.hpp"
#include "filing_engine/tfr_funds/tests/test_fondi_aziendali_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using prova::dec7;

std::string testo(const char* campo) {
    return Dec::carica(campo, 7).testo(2);
}

TEST(QuoteTesoreria, QuotaEAggiuntivaControLaCompensazione) {
    struct Caso {
        const char *f, *a, *c;
        const char *pf10, *pf20, *pa10, *pa20, *resto;
    };
    const Caso casi[] = {
        {"100", "20", "30", "30.00", "70.00", "0.00", "20.00", "0.00"},
        {"20", "40", "30", "20.00", "0.00", "10.00", "30.00", "10.00"},
        {"50", "10", "0", "0.00", "50.00", "0.00", "10.00", "0.00"},
        {"0", "10", "30", "0.00", "0.00", "10.00", "0.00", "30.00"},
        {"30", "0", "30", "30.00", "0.00", "0.00", "0.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.f) + "/" + c.a + "/" + c.c);
        std::string compensazione = dec7(c.c);
        VociTesoreria voci;
        sbRipartisciQuoteTesoreria(dec7(c.f).data(), dec7(c.a).data(), compensazione.data(), &voci);
        EXPECT_EQ(testo(voci.pf10), c.pf10);
        EXPECT_EQ(testo(voci.pf20), c.pf20);
        EXPECT_EQ(testo(voci.pa10), c.pa10);
        EXPECT_EQ(testo(voci.pa20), c.pa20);
        EXPECT_EQ(testo(compensazione.data()), c.resto);
    }
}

TEST(ForzaAziendaleEquivalente, SommaDellePercentuali) {
    struct Caso {
        const char* somma;
        int addetti, atteso;
    };
    const Caso casi[] = {
        {"250", 3, 2},  // 2.4999
        {"100", 2, 1},  // 0.9999 becomes 1
        {"351", 4, 4},  // 3.5099
        {"0", 3, 3},    // nothing to count: the head count
        {"300", 3, 3},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(fnForzaAziendaleEquivalente(dec7(c.somma).data(), c.addetti), c.atteso)
            << c.somma;
}

constexpr int ANNO = 2024, MESE = 3;
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* ROSSI = "RSSMRA80A01H501U";
constexpr const char* BIANCHI = "BNCLGU75B02F205X";

class DenunciaAziendale : public ::testing::Test {
  protected:
    void SetUp() override {
        prova::registraAziendaLavoro(prova::AZIENDA);
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a :
             {"mtele", "tele_r", "tele_p", "tele_da", "tele_cig", "tele_rv", "tele_s", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        kal::testing::creaArchivio("atele", "/usr/lav/base/atele");
        for (const char* a : {"dip", "inpsmobd"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"codm10", "inps", "inpsmob", "tabe", "tabqu"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        prova_fondi::creaTabellaFondi();
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        ditta_.assign(2048, ' ');
        core::salvaInt16(ditta_.data() + 1, prova::AZIENDA);
        aggiungiAtele(POSIZIONE, 'P');
        aggiungiAtele("9999999999", 'X');
    }

    static void aggiungiAtele(const char* posizione, char categoria) {
        std::string a(512, ' ');
        a[0] = 'A';
        core::salvaInt16(a.data() + 1, ANNO);
        core::salvaInt16(a.data() + 3, MESE);
        core::salvaInt16(a.data() + 5, prova::AZIENDA);
        a.replace(7, 10, posizione);
        a[115] = categoria;
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/base/atele", a), 0);
    }
    static std::string atele(const char* posizione) {
        isam::ArchivioAperto a("/usr/lav/base/atele", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), ' ');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            if (r.compare(7, 10, posizione) == 0) return r;
        return {};
    }
    // A worker's declaration record with its percentage (0: none) and the flag at 505.
    static void aggiungiLavoratore(const char* lavoratore, int progressivo, const char* percentuale,
                                   char calcolato = 'S') {
        std::string m =
            prova::recordTele("mtele", "DC", ANNO, MESE, POSIZIONE, lavoratore, progressivo);
        m.replace(274, 7, dec7(percentuale));
        m.replace(485, 7, dec7("-1"));
        m[505] = calcolato;
        core::salvaInt16(m.data() + 200, 0);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", m), 0);
    }
    static void aggiungiTeleR(const char* lavoratore, const char* codice, const char* dare) {
        std::string r =
            prova::recordTele("tele_r", "RC", ANNO, MESE, POSIZIONE, lavoratore, 1, 1, 0);
        r.replace(807, 4, codice);
        r.replace(811, 7, dec7(dare));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_r", r), 0);
    }
    static char escluso(const char* lavoratore) {
        isam::ArchivioAperto a("/usr/lav/0001/mtele", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), ' ');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            if (r.compare(16, 16, lavoratore) == 0) return r[506];
        return '?';
    }

    int calcola() {
        std::string p = prova::parametri(ANNO, MESE);
        core::salvaInt16(p.data() + 109, 7);
        return fnCalcolaDenunciaAziendale(p.data(), ditta_.data(), 0, 0);
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string ditta_;
};

TEST_F(DenunciaAziendale, ConteggiETotaliNelRecordDellaPosizione) {
    aggiungiLavoratore(ROSSI, 1, "0");
    aggiungiLavoratore(ROSSI, 2, "0");
    aggiungiLavoratore(BIANCHI, 1, "50");
    aggiungiTeleR(ROSSI, "    ", "120");
    const std::string altroPrima = atele("9999999999");
    EXPECT_EQ(calcola(), 0);
    const std::string r = atele(POSIZIONE);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(core::caricaInt16(r.data() + 129), 2) << "each worker once";
    EXPECT_EQ(core::caricaInt16(r.data() + 144), 3) << "each record";
    EXPECT_EQ(core::caricaInt16(r.data() + 131), 1) << "150 % gives 1.4999";
    EXPECT_EQ(r[172], 'N');
    EXPECT_EQ(testo(r.data() + 146), "120.00");
    EXPECT_EQ(r.substr(146, 14), r.substr(173, 14));
    EXPECT_EQ(r[128], 'N') << "no worker record left to compute";
    EXPECT_EQ(atele("9999999999"), altroPrima) << "a record of another kind is left untouched";
}

TEST_F(DenunciaAziendale, NforEsclusoDaiConteggi) {
    aggiungiLavoratore(ROSSI, 1, "0", ' ');
    aggiungiLavoratore(BIANCHI, 1, "0");
    aggiungiTeleR(BIANCHI, "NFOR", "0");
    EXPECT_EQ(calcola(), 0);
    const std::string r = atele(POSIZIONE);
    EXPECT_EQ(escluso(BIANCHI), 'S');
    EXPECT_EQ(core::caricaInt16(r.data() + 129), 1);
    EXPECT_EQ(core::caricaInt16(r.data() + 131), 1);
    EXPECT_EQ(core::caricaInt16(r.data() + 144), 2);
    EXPECT_NE(r[128], 'N') << "a worker record has a blank flag at 505";
}

// The treasury-fund amounts of the workers' tele_p records become the company's fund items:
// F = 100 against C = 30 gives PF10 30 and PF20 70; A = 20 then finds C spent and goes to PA20.
TEST_F(DenunciaAziendale, VociFondoTesoreriaDellaPosizione) {
    for (const char* codice : {"PF10", "PF20", "PA10", "PA20", "PF30"}) {
        std::string r(512, ' ');
        r.replace(0, 4, codice);
        r[131] = 'X';
        r[133] = 'X';
        r[134] = 'X';
        core::salvaInt16(r.data() + 191, 5);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0) << codice;
    }
    aggiungiLavoratore(ROSSI, 1, "0");
    aggiungiLavoratore(BIANCHI, 1, "0");
    for (const auto& [lavoratore, quota, aggiuntiva, compensazione] :
         {std::tuple{ROSSI, "60", "20", "30"}, std::tuple{BIANCHI, "40", "0", "0"}}) {
        std::string p =
            prova::recordTele("tele_p", "PC", ANNO, MESE, POSIZIONE, lavoratore, 1, 1, 0);
        p.replace(465, 7, dec7(quota));
        p.replace(472, 7, dec7(aggiuntiva));
        p.replace(451, 7, dec7(compensazione));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_p", p), 0);
    }
    EXPECT_EQ(calcola(), 0);
    std::map<std::string, std::string> voci;
    isam::ArchivioAperto a("/usr/lav/0001/tele_da", 'r', 'm');
    std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
        voci[r.substr(31, 4)] = Dec::carica(r.data() + 35, 7).testo(2);
    EXPECT_EQ(voci, (std::map<std::string, std::string>{
                        {"PF10", "30.00"}, {"PF20", "70.00"}, {"PA20", "20.00"}}));
}

// The steps over the payroll data: the previous year's CF30 recovery in the first pass, the
// compensation C = 30 (taken before the treasury-fund postings) spread over the workers' PF10
// items, and the fund items of the position.
TEST_F(DenunciaAziendale, RecuperoCompensazioneEFondiDellaPosizione) {
    using namespace prova_fondi;
    for (const char* codice : {"CF30", "PF10", "PF20"})
        aggiungiCodice(codice, 5);
    aggiungiCodice("A100", 1);
    aggiungiCodice("F1  ", 2);
    aggiungiPosizione(1, POSIZIONE);
    kal::testing::creaArchivio("acctfr", "/usr/pag/0001/acctfr");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/acctfr",
                                           kal::testing::CostruttoreRecord("acctfr")
                                               .testo("AT_TIPO", "A")
                                               .intero("AT_ANNO", ANNO - 1)
                                               .intero("AT_MESE_SALDO", MESE)
                                               .testo("AT_SALDO_DEFINITIVO", "X")
                                               .dati()),
              0);
    aggiungiDipendente({1, ANNO - 1, 1, ROSSI});
    aggiungiScheda(1, ANNO - 1, "-50");
    aggiungiDipendente({1, ANNO, 1, ROSSI, "A100", "F1  "});
    aggiungiFondo(prova::AZIENDA, 1, "F1  ", core::numeroGiorno(ANNO, MESE, 1), "    ", 0);
    aggiungiLavoratore(ROSSI, 1, "0");
    aggiungiLavoratore(BIANCHI, 1, "0");
    for (const auto& [lavoratore, quota, compensazione] :
         {std::tuple{ROSSI, "60", "30"}, std::tuple{BIANCHI, "40", "0"}}) {
        std::string p =
            prova::recordTele("tele_p", "PC", ANNO, MESE, POSIZIONE, lavoratore, 1, 1, 0);
        p.replace(465, 7, dec7(quota));
        p.replace(451, 7, dec7(compensazione));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_p", p), 0);
    }
    for (int dipendente : {1, 2}) {
        std::string r = kal::testing::CostruttoreRecord("tele_ril")
                            .testo("RIL_TIPO", "A")
                            .intero("RIL_ANNO", ANNO)
                            .intero("RIL_MESE", MESE)
                            .intero("RIL_NUMERO_POSIZIONE", 1)
                            .intero("RIL_DIPENDENTE", dipendente)
                            .testo("RIL_CODICE", "PF10")
                            .decimale("RIL_IMPORTO", dipendente == 1 ? "60" : "40")
                            .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_ril", r), 0);
    }
    EXPECT_EQ(calcola(), 0);
    EXPECT_EQ(vociImporto(), (std::map<std::string, std::string>{
                                 {"CF30", "50.00"}, {"PF10", "30.00"}, {"PF20", "70.00"}}));
    EXPECT_EQ(vociFondi(), (std::map<std::string, std::pair<char, int>>{{"A100", {'-', 1}},
                                                                        {"F1  ", {'A', 1}}}));
    std::map<int, std::string> crediti;
    for (const std::string& r : prova::tutti("/usr/lav/0001/tele_ril"))
        for (int i = 0; i < 40; ++i)
            if (r.compare(493 + 4 * i, 4, "    ") != 0)
                crediti[core::caricaInt16(r.data() + 11)] +=
                    r.substr(493 + 4 * i, 4) + " " +
                    Dec::carica(r.data() + 653 + 7 * i, 7).testo(2) + ";";
    EXPECT_EQ(crediti, (std::map<int, std::string>{{1, "PF10 30.00;CF30 50.00;PF20 30.00;"},
                                                   {2, "PF10 0.00;PF20 40.00;"}}));
}

// Without the company declarations archive both passes fail to open it: the failure is shown
// each time and returned.
TEST(DenunciaAziendaleSenzaArchivi, PrimoErroreRestituito) {
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "/usr/lav/base/atele")
        .atteso(base::GenereMessaggio::Errore, "/usr/lav/base/atele");
    std::string p = prova::parametri(ANNO, MESE);
    std::string ditta(2048, ' ');
    EXPECT_NE(fnCalcolaDenunciaAziendale(p.data(), ditta.data(), 0, 0), 0);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::filing
