// The COVID-suspension items of a position: the marked "QV" items of the suspended months posted
// again in the declaration and added to its reconciliation, and the handler of a suspension row.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/company_items/voci_sospensione_covid.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sospensione_covid.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace da = pds::tele_da;
namespace ril = pds::tele_ril;
namespace sc = pds::sospensione_covid;
namespace cdm = pds::codm10;
using core::Dec;
using kal::testing::dec;

// The helpers below and the code under test must meet on the same file, so these paths have to
// agree with the company code that SetUp writes into the company record.
constexpr const char* TELE_DA = "/usr/lav/0001/tele_da";
constexpr const char* TELE_RIL = "/usr/lav/0001/tele_ril";
constexpr const char* POSIZIONE = "1234567890";

// Declaration May 2021 of position 1234567890; code M050 of section 9.
class VociSospensioneCovid : public ::testing::Test {
  protected:
    testing::RadiceTemporanea radice{false};
    std::string par = prova::parametri(2021, 5);
    std::string azienda = std::string(2048, '\0');
    // The declaration record fixes the month, year and position against which the items and the
    // reconciliation are judged; a test that needs another period must change this record too.
    std::string denuncia = prova::recordTele("mtele", "DC", 2021, 5, POSIZIONE, "", 0);
    std::string atele = std::string(2048, ' ');

    // Builds the least data a posting needs: empty archives, one code record and a company and
    // position that agree with the declaration. The folders come first because the archives are
    // created inside them.
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        testing::creaArchivio("tele_da", TELE_DA);
        testing::creaArchivio("tele_ril", TELE_RIL);
        testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        // The record is sized from its descriptor and filled with blanks, so a text field not set
        // below reads as empty.
        std::string c(static_cast<std::size_t>(cdm::tracciato.lunghezza), ' ');
        pds::setTesto(c.data(), cdm::CDM_CODICE, "M050");
        pds::setTesto(c.data(), cdm::CDM_TIPO, "C");
        for (const pds::Campo* f : {&cdm::CDM_FLAG_LAVORATORI, &cdm::CDM_UNITA,
                                    &cdm::CDM_FLAG_IMPONIBILE, &cdm::CDM_FLAG_IMPORTO})
            pds::setTesto(c.data(), *f, "X");
        pds::setIntero(c.data(), cdm::CDM_SEZIONE, 9);
        // The code record is appended only once all its fields are set, since the archive gets the
        // buffer as it stands at this call.
        testing::aggiungiRecord("/usr/pag/base/codm10", c);
        pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, prova::AZIENDA);
        pds::setTesto(atele.data(), pds::atele::AT_POSIZIONE, POSIZIONE);
        // These indicators are global and outlive the fixture, so they are blanked before each
        // test to keep one test's marks out of the next.
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
    }

    // Appends one source item. The defaults give a marked item of the declaration's own position,
    // so a test passes the last arguments only to break one condition. The progressive number
    // tells apart items of the same month and position.
    static void voceQV(int mese, int progressivo, const char* importo, char marca = 'X',
                       const char* posizione = POSIZIONE) {
        std::string r = prova::recordTele("tele_da", "QV", 2021, mese, posizione, "", progressivo);
        pds::setTesto(r.data(), da::DA_CODICE_QV, "M050");
        pds::setDec(r.data(), da::DA_IMPORTO_QV, dec(importo));
        pds::setTesto(r.data(), da::DA_QV_246, std::string(1, marca));
        testing::aggiungiRecord(TELE_DA, r);
    }

    // The declaration's posted M050 amount (tele_da records other than "QV").
    static Dec postato() {
        // The source items live in the same archive as the posted ones, so the "QV" records are
        // skipped by their first two bytes before the code is read; otherwise the originals could
        // be counted as postings.
        Dec t;
        for (const std::string& r : prova::tutti(TELE_DA))
            if (r.compare(0, 2, "QV") != 0 && pds::testo(r.data(), da::DA_CODICE_AD) == "M050")
                t += pds::dec(r.data(), da::DA_IMPORTO_AD);
        return t;
    }
    // The reconciliation's M050 amount of May.
    static Dec riconciliato() {
        // One reconciliation record holds several code and amount pairs, so every repetition is
        // looked at and the amount is taken at the same index as its code. The month is compared
        // but the year is not, which suffices while the tests stay within 2021.
        Dec t;
        for (const std::string& r : prova::tutti(TELE_RIL))
            for (int i = 0; i < ril::RIL_CODICE.ripetizioni; ++i)
                if (pds::intero(r.data(), ril::RIL_MESE) == 5 &&
                    pds::testo(r.data(), ril::RIL_CODICE, i) == "M050")
                    t += pds::dec(r.data(), ril::RIL_IMPORTO, i);
        return t;
    }
};

TEST_F(VociSospensioneCovid, VociMarcateDeiMesiSospesiFinoAlMesePrecedente) {
    voceQV(2, 1, "10");
    voceQV(3, 1, "20");
    voceQV(3, 2, "500", ' ');                // not marked
    voceQV(3, 3, "0");                       // no amount
    voceQV(3, 4, "700", 'X', "9999999999");  // another position
    voceQV(4, 1, "30");
    voceQV(5, 1, "1000");  // the declaration month itself
    // The range given runs to December 2021, yet the May item must stay out because it belongs to
    // the declaration month. Only the marked items of February, March and April count: 10 + 20 +
    // 30 = 60.
    sbVociSospensioneCovid(par.data(), azienda.data(), denuncia.data(), atele.data(), 5, 2021, 2,
                           2021, 12, 2021);
    EXPECT_EQ(postato(), *Dec::daTesto("60"));
    EXPECT_EQ(riconciliato(), *Dec::daTesto("60"));
}

TEST_F(VociSospensioneCovid, RigaDellaDenunciaSoltanto) {
    voceQV(3, 1, "20");
    // Row: active, from 3/2021 to 3/2021, declared in 4/2021 (index 0) and 5/2021 (index 1).
    std::string riga(static_cast<std::size_t>(sc::tracciato.lunghezza), '\0');
    pds::setTesto(riga.data(), sc::SC_ATTIVA, "S");
    pds::setIntero(riga.data(), sc::SC_ANNO_INIZIO, 2021);
    pds::setIntero(riga.data(), sc::SC_MESE_INIZIO, 3);
    pds::setIntero(riga.data(), sc::SC_ANNO_FINE, 2021);
    pds::setIntero(riga.data(), sc::SC_MESE_FINE, 3);
    // Index 0 names April and index 1 names May; only the second matches the May declaration of
    // the fixture, so the index passed to the handler decides whether anything is posted.
    pds::setIntero(riga.data(), sc::SC_MESE_DENUNCIA, 4, 0);
    pds::setIntero(riga.data(), sc::SC_ANNO_DENUNCIA, 2021, 0);
    pds::setIntero(riga.data(), sc::SC_MESE_DENUNCIA, 5, 1);
    pds::setIntero(riga.data(), sc::SC_ANNO_DENUNCIA, 2021, 1);
    // An arbitrary value placed in a work field of the parameters, read again at the end to prove
    // that the handler leaves it as it found it.
    pds::setIntero(par.data(), pds::parametri::PAR_LAVORO_3, 7);
    ContestoSospensioneCovid contesto{denuncia.data(), par.data(), azienda.data(), atele.data(), 2};
    // The handler returns 3 whether or not it posts, so the return value alone proves nothing and
    // the posted amount is checked as well. The calls that must post nothing come first, because
    // postings stay in the archive and would blur later checks.
    EXPECT_EQ(fnGestisciSospensioneCovid(riga.data(), 0, &contesto), 3);
    EXPECT_EQ(fnGestisciSospensioneCovid(riga.data(), -1, &contesto), 3);
    EXPECT_TRUE(postato().zero());
    // The index is now the right one, so the inactive flag is the only thing left that can stop
    // the posting.
    pds::setTesto(riga.data(), sc::SC_ATTIVA, "N");
    EXPECT_EQ(fnGestisciSospensioneCovid(riga.data(), 1, &contesto), 3);
    EXPECT_TRUE(postato().zero());
    pds::setTesto(riga.data(), sc::SC_ATTIVA, "S");
    // With an active row and the matching index, the single March item is posted once, giving 20
    // in both the declaration and the reconciliation.
    EXPECT_EQ(fnGestisciSospensioneCovid(riga.data(), 1, &contesto), 3);
    EXPECT_EQ(postato(), *Dec::daTesto("20"));
    EXPECT_EQ(riconciliato(), *Dec::daTesto("20"));
    EXPECT_EQ(pds::intero(par.data(), pds::parametri::PAR_LAVORO_3), 7);
}

}  // namespace
}  // namespace kal::filing
