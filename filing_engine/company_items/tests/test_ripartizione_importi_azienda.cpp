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
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/ditte_b.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::dec;
using namespace prova;
namespace cdm = pds::codm10;
namespace db = pds::ditte_b;
namespace dp = pds::dip;
namespace in = pds::inps;
namespace tr = pds::tele_ril;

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
        std::string codice(static_cast<std::size_t>(cdm::tracciato.lunghezza), ' ');
        pds::setTesto(codice.data(), cdm::CDM_CODICE, "L999");
        for (const pds::Campo* f :
             {&cdm::CDM_FLAG_LAVORATORI, &cdm::CDM_FLAG_IMPONIBILE, &cdm::CDM_FLAG_IMPORTO})
            pds::setTesto(codice.data(), *f, "X");
        pds::setIntero(codice.data(), cdm::CDM_SEZIONE, 9);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice), 0);
        std::string inps(static_cast<std::size_t>(in::tracciato.lunghezza), ' ');
        pds::setTesto(inps.data(), in::IN_TIPO, "A");
        pds::setIntero(inps.data(), in::IN_DITTA, 1);
        pds::setIntero(inps.data(), in::IN_NUMERO, 1);
        pds::setTesto(inps.data(), in::IN_CODICE, POSIZIONE);
        pds::setTesto(inps.data(), in::IN_ACCENTRAMENTO, "N");
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", inps), 0);
        azienda.assign(static_cast<std::size_t>(pds::ditte::tracciato.lunghezza), ' ');
        pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, 1);
        ditta.assign(static_cast<std::size_t>(db::tracciato.lunghezza), '\0');
        pds::setTesto(ditta.data(), db::DTB_TIPO, "B");
        pds::setIntero(ditta.data(), db::DTB_DITTA, 1);
    }
    void voce(int k, const char* matricola, const char* codice, const char* importo, int mese,
              int anno) {
        pds::setTesto(ditta.data(), db::DTB_MATRICOLA, matricola, k);
        pds::setTesto(ditta.data(), db::DTB_CODICE, codice, k);
        pds::setDec(ditta.data(), db::DTB_IMPORTO, dec(importo), k);
        pds::setIntero(ditta.data(), db::DTB_MESE, mese, k);
        pds::setIntero(ditta.data(), db::DTB_ANNO, anno, k);
    }
    void salvaDitta() { ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/ditte", ditta), 0); }
    // A worker of the position with his master, supplementary data and declaration record.
    static void lavoratore(int numero, char posizioneLavoro = '1') {
        const std::string codiceFiscale = std::string(15, 'X') + static_cast<char>('A' + numero);
        std::string d(static_cast<std::size_t>(dp::tracciato.lunghezza), ' ');
        pds::setTesto(d.data(), dp::DIP_TIPO, "A");
        pds::setIntero(d.data(), dp::DIP_NUMERO, numero);
        pds::setIntero(d.data(), dp::DIP_ANNO, 2024);
        pds::setTesto(d.data(), dp::DIP_CODICE_LAVORATORE, codiceFiscale);
        pds::setTesto(d.data(), dp::DIP_CLASSE_LAVORATORE, std::string(1, posizioneLavoro));
        pds::setIntero(d.data(), dp::DIP_CENTRO_COSTO, numero * 10);
        pds::setIntero(d.data(), dp::DIP_SEDE_LAVORO, 0);
        pds::setIntero(d.data(), dp::DIP_POSIZIONE_INPS, 1);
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
        totale += pds::dec(r.data(), pds::tele_da::DA_IMPORTO_AD);
    EXPECT_EQ(totale, *Dec::daTesto("100.00")) << voci;
    EXPECT_EQ(voci, "L999 100.00;") << "one company item of the position";
    // The reconciliation keeps each worker's share: the last one takes the remainder.
    std::string quote;
    for (const std::string& r : tutti("/usr/lav/0001/tele_ril"))
        for (int i = 0; i < tr::RIL_CODICE.ripetizioni; ++i)
            if (pds::testo(r.data(), tr::RIL_CODICE, i) == "L999")
                quote += std::to_string(pds::intero(r.data(), tr::RIL_DIPENDENTE)) + " " +
                         kal::testing::importo(r.data(), tr::RIL_IMPORTO, i) + ";";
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
