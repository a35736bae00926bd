// The company-level amounts of the payroll company master shared out over the qualifying
// workers of the position: equal shares, the remainder to the last worker, the entries of
// another period or position left alone.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/company_items/ripartizione_importi_azienda.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;

constexpr const char* POSIZIONE = "1234567890";

class RipartizioneImportiAzienda : public ::testing::Test {
  protected:
    RipartizioneImportiAzienda() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base", "/usr/pag/0001"})
            radice.cartellaDati(c);
        fnCambiaCartellaAzienda(AZIENDA, "pag");
        for (const char* a : {"tele_da", "tele_rv", "tele_ril", "tele_s", "mtele"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        for (const char* a : {"dip", "dipa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"codm10", "ditte", "inps"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        std::string codice(512, ' ');
        codice.replace(0, 4, "L999");
        codice.replace(131, 4, "X XX");
        core::salvaInt16(codice.data() + 191, 9);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice), 0);
        std::string inps(512, ' ');
        inps[0] = 'A';
        core::salvaInt16(inps.data() + 1, 1);
        core::salvaInt16(inps.data() + 3, 1);
        inps.replace(35, 10, POSIZIONE);
        inps[487] = 'N';
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", inps), 0);
        azienda.assign(2048, ' ');
        core::salvaInt16(azienda.data() + 1, 1);
        ditta.assign(2048, '\0');
        ditta[0] = 'B';
        core::salvaInt16(ditta.data() + 1, 1);
    }
    void voce(int k, const char* matricola, const char* codice, const char* importo, int mese,
              int anno) {
        std::string m = std::string(matricola) + std::string(13, ' ');
        ditta.replace(1332 + 13 * k, 13, m.substr(0, 13));
        ditta.replace(1397 + 4 * k, 4, codice);
        ditta.replace(1417 + 7 * k, 7, dec7(importo));
        core::salvaInt16(ditta.data() + 1452 + 2 * k, static_cast<int16_t>(mese));
        core::salvaInt16(ditta.data() + 1462 + 2 * k, static_cast<int16_t>(anno));
    }
    void salvaDitta() { ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/ditte", ditta), 0); }
    // A worker of the position with his master, supplementary data and declaration record.
    static void lavoratore(int numero, char posizioneLavoro = '1') {
        const std::string codiceFiscale = std::string(15, 'X') + static_cast<char>('A' + numero);
        std::string d(2048, ' ');
        d[1] = 'A';
        core::salvaInt16(d.data() + 2, static_cast<int16_t>(numero));
        core::salvaInt16(d.data() + 1821, 2024);
        d.replace(60, 16, codiceFiscale);
        d[194] = posizioneLavoro;
        core::salvaInt16(d.data() + 233, static_cast<int16_t>(numero * 10));
        core::salvaInt16(d.data() + 235, 0);
        core::salvaInt16(d.data() + 1399, 1);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dipa", d), 0);
        ASSERT_EQ(kal::testing::aggiungiRecord(
                      "/usr/lav/0001/mtele",
                      recordTele("mtele", "DC", 2024, 3, POSIZIONE, codiceFiscale)),
                  0);
    }
    std::string ripartisci() {
        std::string par = parametri(2024, 3);
        const std::string denuncia = recordTele("mtele", "DC", 2024, 3, POSIZIONE, "", 0);
        EXPECT_EQ(fnRipartisciImportiAziendaLavoratori(par.data(), denuncia.data(), azienda.data()),
                  0);
        EXPECT_EQ(par, parametri(2024, 3)) << "the worker integers are put back";
        return vociTeleDA(false);
    }

    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    std::string azienda, ditta;
};

TEST_F(RipartizioneImportiAzienda, QuoteUgualiEIlRestoAllUltimo) {
    voce(0, POSIZIONE, "L999", "100.00", 3, 2024);
    salvaDitta();
    lavoratore(1);
    lavoratore(2);
    lavoratore(3);
    lavoratore(4, '2');  // not of the position's workers
    const std::string voci = ripartisci();
    Dec totale;
    for (const std::string& r : tutti("/usr/lav/0001/tele_da"))
        totale += Dec::carica(r.data() + 92, 7);
    EXPECT_EQ(totale, *Dec::daTesto("100.00")) << voci;
    EXPECT_EQ(voci, "L999 100.00;") << "one company item of the position";
    // The reconciliation keeps each worker's share: the last one takes the remainder.
    std::string quote;
    for (const std::string& r : tutti("/usr/lav/0001/tele_ril"))
        for (int i = 0; i < 40; ++i)
            if (r.compare(493 + 4 * i, 4, "L999") == 0)
                quote += std::to_string(core::caricaInt16(r.data() + 11)) + " " +
                         Dec::carica(r.data() + 653 + 7 * i, 7).testo(2) + ";";
    EXPECT_EQ(quote, "1 33.33;2 33.33;3 33.34;");
    EXPECT_EQ(fnContaConcvtmp(1), 3);
}

TEST_F(RipartizioneImportiAzienda, VociDiAltroPeriodoOPosizione) {
    voce(0, POSIZIONE, "L999", "100.00", 2, 2024);
    voce(1, "9999999999", "L999", "100.00", 3, 2024);
    salvaDitta();
    lavoratore(1);
    EXPECT_EQ(ripartisci(), "");
    EXPECT_EQ(fnContaConcvtmp(1) + fnContaConcvtmp(2), 0);
}

TEST_F(RipartizioneImportiAzienda, SenzaRecordBDellAzienda) {
    lavoratore(1);
    EXPECT_EQ(ripartisci(), "");
}

TEST_F(RipartizioneImportiAzienda, ArchivioDiLavoro) {
    ASSERT_GE(fnCreaArchivioConcvtmp(), 0);
    EXPECT_EQ(fnScriviConcvtmp(2, 7, 1, 0, 3), 0);
    EXPECT_EQ(fnScriviConcvtmp(2, 8, 0, 0, 0), 0);  // without position: not counted
    EXPECT_EQ(fnScriviConcvtmp(3, 9, 0, 0, 1), 0);
    EXPECT_NE(fnScriviConcvtmp(2, 7, 1, 0, 3), 0) << "one record per key";
    EXPECT_EQ(fnContaConcvtmp(2), 1);
    EXPECT_EQ(fnContaConcvtmp(3), 1);
    EXPECT_EQ(fnContaConcvtmp(1), 0);
}

}  // namespace
}  // namespace kal::filing
