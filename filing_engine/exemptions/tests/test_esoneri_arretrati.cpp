// The arrears items of the 2023 hiring exemptions: the share of the base by kind, the ceiling
// and the allowance already used by earlier items.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/exemptions/esoneri_arretrati.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::dec;
namespace da = pds::dipa;
namespace rvv = pds::tele_rv_voce;

// Posts arrears items with fnPostaEsoneroArretratoTeleRV and reads them back from tele_rv.
// lavoratoreDelMese stores a month's base and leaves the tele_r record in the fixture,
// supplementari supplies the hire date, kind, ceiling and code, and voci collects the items
// written. Items stay in the archive between postings, and a later posting is reduced by what
// earlier ones used, so the order of calls within a test is part of what it checks.
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

class ArretratiEsonero : public ::testing::Test {
  protected:
    ArretratiEsonero() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_rv", "tele_r", "tele_p", "mtele", "tele_ril", "tsub_ril"})
            prova::creaDaModello(a);
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        std::string c(pds::codm10::tracciato.lunghezza, ' ');
        pds::setTesto(c.data(), pds::codm10::CDM_CODICE, "ES42");
        pds::setIntero(c.data(), pds::codm10::CDM_SEZIONE, 5);
        kal::testing::aggiungiRecord("/usr/pag/base/codm10", c);
    }
    // The worker's records of a month with the base of tele_r.
    std::string lavoratoreDelMese(int anno, int mese, const char* imponibile) {
        // Overwrites the fixture's teleR on each call, so the posting for a month must be made
        // before the next month is prepared.
        std::string m = prova::recordTele("mtele", "DC", anno, mese, POSIZIONE, LAVORATORE);
        kal::testing::aggiungiRecord("/usr/lav/0001/mtele", m);
        std::string r(4096, '\0');
        // The key-only call must precede both the base and the write, since the buffer holds
        // nothing but null bytes until then.
        fnAccessoRecordTeleR(1, m.data(), r.data(), 'C', ACCESSO_SOLO_CHIAVE);
        pds::setDec(r.data(), pds::tele_r::TR_IMPONIBILE, dec(imponibile));
        fnAccessoRecordTeleR(1, m.data(), r.data(), 'C', ACCESSO_SCRIVI);
        teleR = r;
        return m;
    }
    // limite is the ceiling on the whole allowance, not on one month. The hire date is the one
    // expected back, as 2023-09-04, at the start of the item's text.
    static std::string supplementari(int tipo, const char* limite) {
        std::string s(da::tracciato.lunghezza, '\0');
        pds::setData(s.data(), da::DA_DATA_ASSUNZIONE, core::numeroGiorno(2023, 9, 4));
        pds::setIntero(s.data(), da::DA_TIPO_ESONERO, tipo);
        pds::setDec(s.data(), da::DA_IMPORTO_ANNUO, dec(limite));
        pds::setTesto(s.data(), da::DA_CODICE_ESONERO, "ES42");
        return s;
    }
    // Walks the whole archive and keeps the "KC" items, whichever month or worker they belong to.
    // The result is a copy, so records can be deleted while looping over it.
    static std::vector<std::string> voci() {
        std::vector<std::string> tutte;
        isam::ArchivioAperto a("/usr/lav/0001/tele_rv", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            if (pds::inizia(r.data(), rvv::RVV_TIPO, "KC")) tutte.push_back(r);
        return tutte;
    }
    std::string teleR;
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
};

// With a base of 1000, 60 % gives 600 and leaves 5000 - 600 = 4400; 20 % gives 200 and leaves
// 4800. With a ceiling of 450 the 600 is cut to 450 and nothing is left.
TEST_F(ArretratiEsonero, PercentualeDelTipoETetto) {
    struct Caso {
        int tipo;
        const char* limite;
        const char* importo;
        const char* restante;
    } casi[] = {
        {32, "5000", "600", "4400"},  // kind 42: 60 %
        {33, "5000", "200", "4800"},  // kind 43: 20 %
        {32, "450", "450", "0"},      // a lower ceiling
    };
    const std::string p = prova::parametri(2023, 10);
    // The month's records are stored once and serve all the cases; only the supplementary data
    // changes.
    const std::string m = lavoratoreDelMese(2023, 10, "1000");
    for (const Caso& c : casi) {
        SCOPED_TRACE("type " + std::to_string(c.tipo) + " ceiling " + c.limite);
        // Removes the item of the previous case. Left there, its amount would count as allowance
        // already used and lower the next result, and the check for exactly one item would fail.
        for (const std::string& v : voci()) {
            isam::ArchivioAperto a("/usr/lav/0001/tele_rv", 'u', 'a');
            a.cancella(v);
        }
        const std::string s = supplementari(c.tipo, c.limite);
        EXPECT_EQ(
            fnPostaEsoneroArretratoTeleRV(p.data(), m.data(), teleR.data(), s.data(), 10, 2023, 0),
            1);
        const auto v = voci();
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(pds::testo(v[0].data(), rvv::RVV_CODICE), "ES42");
        EXPECT_EQ(pds::testo(v[0].data(), rvv::RVV_TESTO).substr(0, 10), "2023-09-04");
        EXPECT_EQ(pds::dec(v[0], rvv::RVV_IMPORTO), dec(c.importo));
        EXPECT_EQ(pds::dec(v[0], rvv::RVV_61), dec(c.restante));
        EXPECT_EQ(pds::intero(v[0].data(), rvv::RVV_MESE_RIFERIMENTO), 10);
    }
}

// October's share is 60 % of 9000 = 5400, cut to the ceiling of 5000, so the item must report a
// remainder of zero.
TEST_F(ArretratiEsonero, IlResiduoDelleVociPrecedentiAbbassaIlTetto) {
    const std::string s = supplementari(32, "5000");
    const std::string ottobre = lavoratoreDelMese(2023, 10, "9000");
    const std::string p10 = prova::parametri(2023, 10);
    // October uses 5,000.00 of its 5,400.00: nothing remains.
    ASSERT_EQ(fnPostaEsoneroArretratoTeleRV(p10.data(), ottobre.data(), teleR.data(), s.data(), 10,
                                            2023, 0),
              1);
    EXPECT_EQ(pds::dec(voci()[0], rvv::RVV_61), Dec{});
    // November alone would be due 60 % of 1000 = 600, but the October item has taken the full
    // 5000. The call answers 0 and the archive still holds one item.
    const std::string novembre = lavoratoreDelMese(2023, 11, "1000");
    const std::string p11 = prova::parametri(2023, 11);
    EXPECT_EQ(fnPostaEsoneroArretratoTeleRV(p11.data(), novembre.data(), teleR.data(), s.data(), 11,
                                            2023, 0),
              0)
        << "the allowance is used up";
    EXPECT_EQ(voci().size(), 1u);

    // Without a base nothing is written.
    const std::string dicembre = lavoratoreDelMese(2023, 12, "0");
    const std::string p12 = prova::parametri(2023, 12);
    EXPECT_EQ(fnPostaEsoneroArretratoTeleRV(p12.data(), dicembre.data(), teleR.data(), s.data(), 12,
                                            2023, 1),
              0);
}

}  // namespace
}  // namespace kal::filing
