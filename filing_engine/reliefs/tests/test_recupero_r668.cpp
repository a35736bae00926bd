// The R668 recovery plan: the monthly share "*E06" limited by the plan's maximum and reducing the
// contributions due with its reconciliation line, the carry of the total of earlier records, the
// payslip amount from the parts due and the catch-up "R668" of the end of 2017.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/lunghezza_lavoro_tele_r.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/reliefs/recupero_r668.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace bu = pds::buste;
namespace da = pds::dipa;
namespace tr = pds::tele_r;

using core::Dec;
using namespace prova;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr int DIPENDENTE = 7;

class RecuperoR668 : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(AZIENDA, "pag"), 0);
        for (const char* a : {"tele_rv", "tele_r", "tele_s", "tele_ril", "tsub_ril", "mtele"})
            creaDaModello(a);
        for (const char* a : {"buste", "abuste", "cbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"codm10", "tabqu"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        kal::testing::creaArchivio("codm10", "/usr/lav/base/codtele");
        for (auto [c, sezione] : {std::pair{"*E06", 123}, {"R668", 123}, {"10  ", 123}}) {
            std::string codice(512, ' ');
            namespace cdm = pds::codm10;
            pds::setTesto(codice.data(), cdm::CDM_CODICE, c);
            pds::setTesto(codice.data(), cdm::CDM_TIPO, "D");
            for (const pds::Campo& flag :
                 {cdm::CDM_FLAG_LAVORATORI, cdm::CDM_FLAG_IMPONIBILE, cdm::CDM_FLAG_IMPORTO})
                pds::setTesto(codice.data(), flag, "X");
            pds::setIntero(codice.data(), cdm::CDM_SEZIONE, sezione);
            ASSERT_EQ(kal::testing::aggiungiRecord(
                          c[0] == '*' ? "/usr/lav/base/codtele" : "/usr/pag/base/codm10", codice),
                      0);
        }
        // A plan from January 2019 to December 2019 with 10 % of the taxable pay.
        pds::setTesto(supplementari.data(), da::DA_PIANO_R668, "S");
        piano(1, 2019, 12, 2019);
        pds::setDec(supplementari.data(), da::DA_R668_MASSIMO, kal::testing::dec("1000.00"));
        pds::setDec(supplementari.data(), da::DA_R668_PERCENTUALE, kal::testing::dec("10"));
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, 2019);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(b.data(), bu::BU_MESE, 3);
        pds::setTesto(b.data(), bu::BU_GENERE, "B");
    }
    void piano(int daMese, int daAnno, int aMese, int aAnno) {
        arretrato(da::DA_R668_DA_MESE, daMese, da::DA_R668_DA_ANNO, daAnno, da::DA_R668_A_MESE,
                  aMese, da::DA_R668_A_ANNO, aAnno);
    }
    // Four month and year fields of the plan in the supplementary master.
    void arretrato(const pds::Campo& c1, int v1, const pds::Campo& c2, int v2, const pds::Campo& c3,
                   int v3, const pds::Campo& c4, int v4) {
        for (auto [c, v] :
             {std::pair<const pds::Campo&, int>{c1, v1}, {c2, v2}, {c3, v3}, {c4, v4}})
            pds::setIntero(supplementari.data(), c, v);
    }
    // The worker's declaration record and tele_r record of a month.
    std::string denuncia(int anno, int mese, const char* imponibile, const char* dovuto,
                         const char* recuperato, int progressivo = 1) {
        const std::string m =
            recordTele("mtele", "DC", anno, mese, POSIZIONE, LAVORATORE, progressivo);
        EXPECT_EQ(aggiungi("/usr/lav/0001/mtele", m), 0);
        std::vector<char> r(LUNGHEZZA_LAVORO_TELE_R, '\0');
        pds::setDec(r.data(), tr::TR_IMPONIBILE, kal::testing::dec(imponibile));
        pds::setDec(r.data(), tr::TR_CONTRIBUTO, kal::testing::dec(dovuto));
        pds::setDec(r.data(), tr::TR_RECUPERATO_R668, kal::testing::dec(recuperato));
        EXPECT_EQ(fnAccessoRecordTeleR(AZIENDA, m.data(), r.data(), 'C', ACCESSO_SCRIVI), 0);
        teleR.assign(r.begin(), r.end());
        return m;
    }
    int recupero(const std::string& mtele, int anno = 2019, int mese = 3) {
        const std::string par = parametri(anno, mese);
        return fnRecuperoR668(par.data(), azienda.data(), supplementari.data(), b.data(),
                              nuovo.data(), mtele.data(), teleR.data());
    }
    Dec campo(const pds::Campo& c) const { return pds::dec(teleR.data(), c); }
    // The items posted, as "code month/year amount".
    static std::vector<std::string> postati() {
        std::vector<std::string> voci;
        isam::ArchivioAperto a("/usr/lav/0001/tele_rv", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            if (pds::inizia(r.data(), pds::tele_rv::RV_TIPO, "N"))
                voci.push_back(std::string(pds::testo(r.data(), pds::tele_rv::RV_CODICE_N)) + " " +
                               std::to_string(pds::intero(r.data(), pds::tele_rv::RV_MESE)) + "/" +
                               std::to_string(pds::intero(r.data(), pds::tele_rv::RV_ANNO)) + " " +
                               kal::testing::importo(r.data(), pds::tele_rv::RV_IMPORTO_N));
        return voci;
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string azienda = std::string(2048, ' ');
    std::string supplementari = std::string(2048, '\0');
    std::string b = std::string(2048, '\0');
    std::string nuovo = std::string(2048, '\0');
    std::vector<char> teleR;
};

// 960.00 taken back in February and a share of 80.00 (80 % of 10 % of 1,000.00): only 40.00 is
// left to the maximum of 1,000.00.
TEST_F(RecuperoR668, LaQuotaMensileSiFermaAlMassimo) {
    denuncia(2019, 2, "0", "0", "960.00");
    const std::string m = denuncia(2019, 3, "1000.00", "500.00", "0");
    IndicatoriSezioniLavoratore[47] = ' ';
    EXPECT_EQ(recupero(m), 1);
    EXPECT_EQ(postati(), (std::vector<std::string>{"*E06 3/2019 40.00"}));
    EXPECT_EQ(campo(tr::TR_RECUPERATO_R668).testo(2), "1000.00");
    EXPECT_EQ(campo(tr::TR_CONTRIBUTO).testo(2), "460.00");
    EXPECT_EQ(pds::intero(teleR.data(), tr::TR_TIPO_ESONERO), 6);
    EXPECT_EQ(IndicatoriSezioniLavoratore[47], 'S');
    // With the maximum reached, the next month takes nothing back.
    pds::setIntero(b.data(), bu::BU_MESE, 4);
    const std::string aprile = denuncia(2019, 4, "1000.00", "500.00", "0");
    EXPECT_EQ(recupero(aprile, 2019, 4), 1);
    EXPECT_EQ(postati().size(), 1u);
}

// Due 30.00 against a share of 40.00: nothing is left due and the reconciliation records the
// 30.00 actually taken off.
TEST_F(RecuperoR668, IlDovutoNonScendeSottoZero) {
    pds::setDec(supplementari.data(), da::DA_R668_PERCENTUALE, kal::testing::dec("5"));
    const std::string m = denuncia(2019, 3, "1000.00", "30.00", "0");
    EXPECT_EQ(recupero(m), 1);
    EXPECT_EQ(campo(tr::TR_CONTRIBUTO).testo(2), "0.00");
    EXPECT_EQ(campo(tr::TR_RECUPERATO_R668).testo(2), "40.00");
    const auto ril = tutti("/usr/lav/0001/tele_ril");
    ASSERT_EQ(ril.size(), 1u);
    EXPECT_EQ(pds::testo(ril[0].data(), pds::tele_ril::RIL_CODICE_DEBITO).substr(0, 2), "10");
    EXPECT_EQ(kal::testing::importo(ril[0].data(), pds::tele_ril::RIL_IMPORTO_DEBITO), "-30.00");
}

// Without the plan, or outside its months, nothing is done; from the percentage-free parts a
// negative difference gives no recovery.
TEST_F(RecuperoR668, FuoriPianoOSenzaDifferenza) {
    const std::string m = denuncia(2019, 3, "1000.00", "500.00", "0");
    pds::setTesto(supplementari.data(), da::DA_PIANO_R668, "N");
    EXPECT_EQ(recupero(m), 0);
    pds::setTesto(supplementari.data(), da::DA_PIANO_R668, "S");
    piano(4, 2019, 12, 2019);
    EXPECT_EQ(recupero(m), 0);
    piano(1, 2019, 12, 2019);
    // Without percentage: due 500.00 less the section items... the qualification's rate part of a
    // missing qualification is 0, so the difference is the due amount.
    pds::setDec(supplementari.data(), da::DA_R668_PERCENTUALE, kal::testing::dec("0"));
    EXPECT_EQ(fnImportoR668Busta(parametri(2019, 3).data(), azienda.data(), supplementari.data(),
                                 b.data(), nuovo.data(), m.data(), teleR.data(), false)
                  .testo(2),
              "400.00");
    pds::setDec(teleR.data(), tr::TR_CONTRIBUTO, kal::testing::dec("-5.00"));
    EXPECT_TRUE(fnImportoR668Busta(parametri(2019, 3).data(), azienda.data(), supplementari.data(),
                                   b.data(), nuovo.data(), m.data(), teleR.data(), false)
                    .zero());
    EXPECT_TRUE(postati().empty());
}

// The catch-up of January 2018 is skipped when November 2017 already has an "R668" item on
// another declaration record of the worker.
TEST_F(RecuperoR668, ArretratoGennaio2018SaltatoSeNovembreHaGiaR668) {
    piano(1, 2017, 12, 2018);
    arretrato(da::DA_R668_ARRETRATO_DA_MESE, 9, da::DA_R668_ARRETRATO_DA_ANNO, 2017,
              da::DA_R668_ARRETRATO_A_MESE, 10, da::DA_R668_ARRETRATO_A_ANNO, 2017);
    pds::setIntero(b.data(), bu::BU_ANNO, 2018);
    pds::setIntero(b.data(), bu::BU_MESE, 1);
    EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    denuncia(2017, 9, "500.00", "0", "0");
    denuncia(2017, 10, "500.00", "0", "0");
    const std::string proprio = denuncia(2017, 11, "0", "0", "0", 1);
    const std::vector<char> teleRProprio = teleR;
    const std::string novembre = denuncia(2017, 11, "0", "0", "0", 2);
    {
        // An "R668" of November 2017 on the worker's record with progressive 2.
        const std::string par = parametri(2017, 11);
        auto v = std::make_unique<VoceDM10>();
        sbInizializzaVoceDM10(v.get(), par.data(), novembre.data());
        std::memcpy(v->Codice, "R668", 4);
        dec7("1.00").copy(v->Importo, 7);
        ASSERT_GE(fnPostaVoceDM10(v.get()), 0);
    }
    const std::string gennaio = denuncia(2018, 1, "0", "0", "0");
    recupero(gennaio, 2018, 1);
    EXPECT_EQ(postati(), (std::vector<std::string>{"R668 11/2017 1.00"}));

    // In November 2017 only the records before the worker's own count: the catch-up of September
    // and October (80 % of 10 % of 500.00 each) is posted on the record with progressive 1.
    pds::setIntero(b.data(), bu::BU_ANNO, 2017);
    pds::setIntero(b.data(), bu::BU_MESE, 11);
    EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    teleR = teleRProprio;
    EXPECT_EQ(recupero(proprio, 2017, 11), 1);
    EXPECT_EQ(postati(), (std::vector<std::string>{"R668 11/2017 80.00", "R668 11/2017 1.00"}));
    EXPECT_EQ(campo(tr::TR_RECUPERATO_R668).testo(2), "80.00");
}

}  // namespace
}  // namespace kal::filing
