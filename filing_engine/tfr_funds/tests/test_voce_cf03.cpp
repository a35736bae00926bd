// The worker's "CF03" item of January: the fund's part of last year's "L431" recovery.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/tfr_funds/voce_cf03.hpp"
#include "platform/core/decimale.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using prova::dec7;
namespace lf = labor::files;

constexpr int DIPENDENTE = 7;
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

// January 2024: last year the employee's counted base payslips bore 50 of fund contributions on
// 2,000 of INPS base (2.5 %), and his "OC" items of 2023 hold 600 of L431.
class VoceCF03 : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        for (const char* a : {"tele_da", "tele_r", "tele_ril", "tsub_ril", "mtele", "tele_rv"})
            prova::creaDaModello(a);
        kal::testing::creaArchivio("tele_p", "/usr/lav/0001/tele_p");
        for (const char* a : {"buste", "dip", "dipa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        std::string codice(512, ' ');
        codice.replace(0, 4, "CF03");
        codice[131] = codice[133] = codice[134] = 'X';
        core::salvaInt16(codice.data() + 191, 5);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice), 0);

        azienda.assign(2048, ' ');
        azienda[217] = 'S';
        dipendente.assign(2048, '\0');
        scriviDipendente(2023, 'S');
        scriviSupplementari(2023, 'S');
        scriviSupplementari(2024, ' ');
        struct {
            int mese;
            const char* contributo;
            char contata;
        } buste[] = {{3, "30", 'N'}, {4, "20", 'N'}, {5, "100", ' '}};
        for (const auto& b : buste) {
            std::string r = testing::CostruttoreRecord("buste")
                                .testo("BU_TIPO", "B")
                                .intero("BU_ANNO", 2023)
                                .intero("BU_DIPENDENTE", DIPENDENTE)
                                .intero("BU_MESE", b.mese)
                                .testo("BU_GENERE", "B")
                                .dati();
            r.replace(545, 7, dec7(b.contributo));
            r.replace(698, 7, dec7("1000"));
            r[1797] = b.contata;
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", r), 0);
        }
        voce(6, LAVORATORE, "L431", "400");
        voce(9, LAVORATORE, "L431", "200");
        voce(9, LAVORATORE, "L700", "999");
        voce(9, "ALTRO0000000000X", "L431", "5000");
        record = prova::recordTele("mtele", "DC", 2024, 1, POSIZIONE, LAVORATORE);
        teleP.assign(2048, '\0');
    }

    void scriviDipendente(int anno, char recupero) {
        std::vector<char> d(2048, '\0');
        d[546] = recupero;
        ASSERT_EQ(
            lf::fnLAVAccessoAnagraficaDipendentiW32(d.data(), anno, DIPENDENTE, lf::MODO_SCRIVI, 0),
            0);
    }
    void scriviSupplementari(int anno, char recupero) {
        std::vector<char> d(2048, '\0');
        d[304] = recupero;
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipendentiW32(d.data(), anno, DIPENDENTE,
                                                                 lf::MODO_SCRIVI, 0),
                  0);
    }
    void voce(int mese, const char* lavoratore, const char* codice, const char* importo) {
        std::string r =
            prova::recordTele("tele_rv", "OC", 2023, mese, POSIZIONE, lavoratore, ++progressivo);
        r.replace(183, 4, codice);
        r.replace(187, 7, dec7(importo));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_rv", r), 0);
    }

    int elabora() {
        core::salvaInt16(dipendente.data() + 2, DIPENDENTE);
        return fnVoceCF03(parametri.data(), azienda.data(), dipendente.data(), record.data(),
                          teleP.data(), nullptr);
    }

    // The share kept in the supplementary data of 2024.
    static std::string quotaSalvata() {
        std::vector<char> d(2048, '\0');
        EXPECT_EQ(lf::fnLAVAccessoDatiSupplementariDipendentiW32(d.data(), 2024, DIPENDENTE,
                                                                 lf::MODO_LEGGI, 0),
                  0);
        return Dec::carica(d.data() + 67, 7).testo(2);
    }

    static std::map<std::string, std::string> postati() {
        std::map<std::string, std::string> voci;
        isam::ArchivioAperto a("/usr/lav/0001/tele_da", 'r', 'm');
        if (!a) return voci;
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            voci[r.substr(31, 4)] = Dec::carica(r.data() + 35, 7).testo(2);
        return voci;
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string parametri = prova::parametri(2024, 1);
    std::string azienda, dipendente, record, teleP;
    int progressivo = 0;
};

// 600 x 2.5 % = 15.00, posted under CF03 and kept, with the tele_p record written.
TEST_F(VoceCF03, QuotaDelFondoSullL431DellAnnoPrima) {
    EXPECT_EQ(elabora(), 1);
    EXPECT_EQ(postati(), (std::map<std::string, std::string>{{"CF03", "15.00"}}));
    EXPECT_EQ(quotaSalvata(), "15.00");
    EXPECT_EQ(prova::tutti("/usr/lav/0001/tele_p").size(), 1u);
}

// The share is kept but not posted when the company or last year's employee record does not take
// the recovery; nothing at all without the supplementary flag of last year.
TEST_F(VoceCF03, SenzaRecupero) {
    const struct {
        const char* caso;
        char azienda, dipendente, supplementari;
        const char* salvata;
    } casi[] = {
        {"company without the recovery", ' ', 'S', 'S', "15.00"},
        {"employee without the recovery", 'S', ' ', 'S', "15.00"},
        {"supplementary data without the flag", 'S', 'S', ' ', "0.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        scriviSupplementari(2024, ' ');
        azienda[217] = c.azienda;
        scriviDipendente(2023, c.dipendente);
        scriviSupplementari(2023, c.supplementari);
        EXPECT_EQ(elabora(), 0);
        EXPECT_TRUE(postati().empty());
        EXPECT_EQ(quotaSalvata(), c.salvata);
    }
}

}  // namespace
}  // namespace kal::filing
