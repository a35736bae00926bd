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
#include "filing_engine/employees/dati_retributivi.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/reliefs/recupero_r668.hpp"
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
            codice.replace(0, 4, c);
            codice[129] = 'D';
            codice[131] = 'X';
            codice[133] = 'X';
            codice[134] = 'X';
            core::salvaInt16(codice.data() + 191, static_cast<int16_t>(sezione));
            ASSERT_EQ(kal::testing::aggiungiRecord(
                          c[0] == '*' ? "/usr/lav/base/codtele" : "/usr/pag/base/codm10", codice),
                      0);
        }
        // A plan from January 2019 to December 2019 with 10 % of the taxable pay.
        supplementari[1732] = 'S';
        piano(1, 2019, 12, 2019);
        supplementari.replace(1741, 7, dec7("1000.00"));
        supplementari.replace(1748, 7, dec7("10"));
        b[0] = 'B';
        core::salvaInt16(b.data() + 1, 2019);
        core::salvaInt16(b.data() + 3, DIPENDENTE);
        core::salvaInt16(b.data() + 5, 3);
        b[7] = 'B';
    }
    void piano(int daMese, int daAnno, int aMese, int aAnno) {
        for (auto [o, v] : {std::pair{1733, daMese}, {1735, daAnno}, {1737, aMese}, {1739, aAnno}})
            core::salvaInt16(supplementari.data() + o, static_cast<int16_t>(v));
    }
    // The worker's declaration record and tele_r record of a month.
    std::string denuncia(int anno, int mese, const char* imponibile, const char* dovuto,
                         const char* recuperato, int progressivo = 1) {
        const std::string m =
            recordTele("mtele", "DC", anno, mese, POSIZIONE, LAVORATORE, progressivo);
        EXPECT_EQ(aggiungi("/usr/lav/0001/mtele", m), 0);
        std::vector<char> r(LUNGHEZZA_LAVORO_TELE_R, '\0');
        dec7(imponibile).copy(r.data() + 82, 7);
        dec7(dovuto).copy(r.data() + 811, 7);
        dec7(recuperato).copy(r.data() + 1651, 7);
        EXPECT_EQ(fnAccessoRecordTeleR(AZIENDA, m.data(), r.data(), 'C', ACCESSO_SCRIVI), 0);
        teleR.assign(r.begin(), r.end());
        return m;
    }
    int recupero(const std::string& mtele, int anno = 2019, int mese = 3) {
        const std::string par = parametri(anno, mese);
        return fnRecuperoR668(par.data(), azienda.data(), supplementari.data(), b.data(),
                              nuovo.data(), mtele.data(), teleR.data());
    }
    Dec campo(int o) const { return Dec::carica(teleR.data() + o, 7); }
    // The items posted, as "code month/year amount".
    static std::vector<std::string> postati() {
        std::vector<std::string> voci;
        isam::ArchivioAperto a("/usr/lav/0001/tele_rv", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            if (r[0] == 'N')
                voci.push_back(r.substr(161, 4) + " " +
                               std::to_string(core::caricaInt16(r.data() + 2)) + "/" +
                               std::to_string(core::caricaInt16(r.data() + 4)) + " " +
                               Dec::carica(r.data() + 176, 7).testo(2));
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
    EXPECT_EQ(campo(1651).testo(2), "1000.00");
    EXPECT_EQ(campo(811).testo(2), "460.00");
    EXPECT_EQ(core::caricaInt16(teleR.data() + 1692), 6);
    EXPECT_EQ(IndicatoriSezioniLavoratore[47], 'S');
    // With the maximum reached, the next month takes nothing back.
    core::salvaInt16(b.data() + 5, 4);
    const std::string aprile = denuncia(2019, 4, "1000.00", "500.00", "0");
    EXPECT_EQ(recupero(aprile, 2019, 4), 1);
    EXPECT_EQ(postati().size(), 1u);
}

// Due 30.00 against a share of 40.00: nothing is left due and the reconciliation records the
// 30.00 actually taken off.
TEST_F(RecuperoR668, IlDovutoNonScendeSottoZero) {
    supplementari.replace(1748, 7, dec7("5"));
    const std::string m = denuncia(2019, 3, "1000.00", "30.00", "0");
    EXPECT_EQ(recupero(m), 1);
    EXPECT_EQ(campo(811).testo(2), "0.00");
    EXPECT_EQ(campo(1651).testo(2), "40.00");
    const auto ril = tutti("/usr/lav/0001/tele_ril");
    ASSERT_EQ(ril.size(), 1u);
    EXPECT_EQ(ril[0].substr(13, 2), "10");
    EXPECT_EQ(Dec::carica(ril[0].data() + 173, 7).testo(2), "-30.00");
}

// Without the plan, or outside its months, nothing is done; from the percentage-free parts a
// negative difference gives no recovery.
TEST_F(RecuperoR668, FuoriPianoOSenzaDifferenza) {
    const std::string m = denuncia(2019, 3, "1000.00", "500.00", "0");
    supplementari[1732] = 'N';
    EXPECT_EQ(recupero(m), 0);
    supplementari[1732] = 'S';
    piano(4, 2019, 12, 2019);
    EXPECT_EQ(recupero(m), 0);
    piano(1, 2019, 12, 2019);
    // Without percentage: due 500.00 less the section items... the qualification's rate part of a
    // missing qualification is 0, so the difference is the due amount.
    supplementari.replace(1748, 7, dec7("0"));
    EXPECT_EQ(fnImportoR668Busta(parametri(2019, 3).data(), azienda.data(), supplementari.data(),
                                 b.data(), nuovo.data(), m.data(), teleR.data(), false)
                  .testo(2),
              "400.00");
    dec7("-5.00").copy(teleR.data() + 811, 7);
    EXPECT_TRUE(fnImportoR668Busta(parametri(2019, 3).data(), azienda.data(), supplementari.data(),
                                   b.data(), nuovo.data(), m.data(), teleR.data(), false)
                    .zero());
    EXPECT_TRUE(postati().empty());
}

// The catch-up of January 2018 is skipped when November 2017 already has an "R668" item on
// another declaration record of the worker.
TEST_F(RecuperoR668, ArretratoGennaio2018SaltatoSeNovembreHaGiaR668) {
    piano(1, 2017, 12, 2018);
    for (auto [o, v] : {std::pair{1755, 9}, {1757, 2017}, {1759, 10}, {1761, 2017}})
        core::salvaInt16(supplementari.data() + o, static_cast<int16_t>(v));
    core::salvaInt16(b.data() + 1, 2018);
    core::salvaInt16(b.data() + 5, 1);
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
    core::salvaInt16(b.data() + 1, 2017);
    core::salvaInt16(b.data() + 5, 11);
    EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    teleR = teleRProprio;
    EXPECT_EQ(recupero(proprio, 2017, 11), 1);
    EXPECT_EQ(postati(), (std::vector<std::string>{"R668 11/2017 80.00", "R668 11/2017 1.00"}));
    EXPECT_EQ(campo(1651).testo(2), "80.00");
}

}  // namespace
}  // namespace kal::filing
