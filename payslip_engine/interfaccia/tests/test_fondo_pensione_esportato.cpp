// The pension-fund share of a stored payslip for an outside caller: each employee or company
// record that cannot be read has its answer and its text, the new-adjustment record's exempted
// amounts are cleared, and the share is worked out only for the employees with an exemption.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "payslip_engine/interfaccia/fondo_pensione_esportato.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dc = pds::dipc;
namespace dip = pds::dip;
using testing::dec;

// The payslip, the master, the supplementary record and the dipc record must all carry this
// number, and the text expected in the first test spells it out as "Dip. 21".
constexpr int DIPENDENTE = 21;
constexpr int QUALIFICA = 3;

using Esportazione = int32_t (*)(char*, char*, char*, char*, int32_t, char*);

// SetUp writes the rate and qualification tables but leaves dip, dipa, dipc and ditte empty. Each
// helper then adds one record, so a test decides which read is the first to fail before calcola
// passes the in-memory buffers to the exported routine.
class FondoPensioneEsportato : public ::testing::Test {
  public:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"dip", "dipa", "dipc"})
            testing::creaArchivio(a, "/usr/pag/0001/" + std::string(a));
        for (const char* a : {"ditte", "tabe", "tabqu"})
            testing::creaArchivio(a, "/usr/pag/base/" + std::string(a));
        pds::Record t(pds::tabe::tracciato);
        t.setTesto(pds::tabe::TE_TIPO, "1");
        t.setIntero(pds::tabe::TE_NUMERO, 1);
        // The rate is a percentage, not a fraction: 0.5 on the 2288 base gives 2288 * 0.5 / 100 =
        // 11.44.
        t.setDec(pds::tabe::TE_ALIQUOTA_FONDO_PENSIONE, dec("0.5"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", t.immagine()), 0);
        pds::Record q(pds::tabqu::tracciato);
        q.setTesto(pds::tabqu::TQ_TIPO, "2");
        // Same code as in the payslip and in the master, so a lookup by either finds this row.
        q.setIntero(pds::tabqu::TQ_CODICE, QUALIFICA);
        q.setTesto(pds::tabqu::TQ_70, "I1");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q.immagine()), 0);

        busta_.setTesto(bu::BU_TIPO, "B");
        busta_.setIntero(bu::BU_ANNO, 2024);
        busta_.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        busta_.setIntero(bu::BU_MESE, 12);
        busta_.setTesto(bu::BU_GENERE, "B");
        busta_.setIntero(bu::BU_QUALIFICA, QUALIFICA);
        busta_.setData(bu::BU_DATA, core::numeroGiorno(2024, 12, 31));
        busta_.setDec(bu::BU_IMPONIBILE_CONTRIBUTI, dec("2288"));
        // Differs from the computed 11.44, so a share left alone can be told from one worked out.
        busta_.setDec(bu::BU_CONTRIBUTO_FONDO, dec("7"));
        // The amounts start at 5 rather than zero, otherwise clearing them and leaving them
        // untouched would look the same.
        for (const pds::Campo* c : {&ab::AB_NC_FONDO_ESONERATO, &ab::AB_NC_CONTRIBUTI_ESONERATI,
                                    &ab::AB_NC_CONTRIBUTI_ESONERATI_2})
            pds::setDec(nc_.data(), *c, dec("5"));
    }
    // The module's values outlive the fixture, so the flag is put back to 0 for whichever test
    // runs next.
    void TearDown() override { valoriModulo().flagValuta = 0; }

    // The helpers return void because ASSERT_EQ needs it. The first test also calls this one,
    // datiC and ditta through a member pointer without arguments.
    void anagrafica() {
        pds::Record a(dip::tracciato);
        a.setTesto(dip::DIP_TIPO, "A");
        a.setIntero(dip::DIP_ANNO, 2024);
        a.setIntero(dip::DIP_NUMERO, DIPENDENTE);
        a.setIntero(dip::DIP_QUALIFICA, QUALIFICA);
        a.setData(dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2018, 1, 8));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", a.immagine()), 0);
    }
    // A blank stands for no exemption and 'S' for one.
    void supplementare(char esonero) {
        pds::Record a(da::tracciato);
        a.setTesto(da::DA_TIPO, "A");
        a.setIntero(da::DA_NUMERO, DIPENDENTE);
        a.setIntero(da::DA_ANNO, 2024);
        a.setTesto(da::DA_ESONERO_PRESENTE, std::string(1, esonero));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipa", a.immagine()), 0);
    }
    void datiC() {
        pds::Record c(dc::tracciato);
        c.setTesto(dc::DC_TIPO, "A");
        c.setIntero(dc::DC_NUMERO, DIPENDENTE);
        c.setIntero(dc::DC_ANNO, 2024);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipc", c.immagine()), 0);
    }
    void ditta() {
        pds::Record d(pds::ditte::tracciato);
        d.setTesto(pds::ditte::DT_TIPO, "A");
        d.setIntero(pds::ditte::DT_DITTA, 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", d.immagine()), 0);
    }
    int calcola(char* testo) {
        // The routine is looked up by its exported name, as an outside caller would do. The cast
        // bypasses type checking, so Esportazione must match the routine's real signature.
        const auto f =
            reinterpret_cast<Esportazione>(trovaEsportazione("fnCalcolaFondoPensioneEsoneratoW32"));
        // 99 is none of the answers the tests expect (0 and -1 to -4), so a missing export fails
        // the comparison instead of calling through a null pointer.
        if (f == nullptr) return 99;
        return f(busta_.dati(), altri_.data(), nc_.data(), sBuste_.data(), 1, testo);
    }
    std::string esonerato() const {
        return pds::dec(nc_.data(), ab::AB_NC_FONDO_ESONERATO).testo(2);
    }
    std::string fondo() const { return pds::dec(busta_.dati(), bu::BU_CONTRIBUTO_FONDO).testo(2); }

    // GoogleTest builds a new fixture for each test, so the records added by one test are not
    // found by the other.
    testing::RadiceTemporanea radice_;
    pds::Record busta_{bu::tracciato};
    std::vector<char> altri_ = std::vector<char>(2048, '\0');
    std::vector<char> nc_ = std::vector<char>(2048, '\0');
    std::vector<char> sBuste_ = std::vector<char>(4096, '\0');
};

// Each record in turn: the answer and the text, and nothing written.
TEST_F(FondoPensioneEsportato, RecordNonLettiNonScrivonoNulla) {
    // These values follow SetUp: folder 0001, employee 21, year 2024, month 12 and type 'B'. No
    // payslip number is set there, hence "Num. 0".
    const char* intestazione =
        "Azienda [0001] (Dip. 21 - Anno 2024 - Mese 12 - Tipo 'B' - Num. 0) :\n"
        "   Errore in lettura archivio ";
    struct Passo {
        // Adds the record whose absence was just checked, so the next step gets one read further.
        // Null marks the dipa step, whose helper takes an argument and does not fit this pointer
        // type.
        void (FondoPensioneEsportato::*prepara)();
        int esito;
        const char* archivio;
    } passi[] = {{&FondoPensioneEsportato::anagrafica, -1, "'dip'"},
                 {nullptr, -2, "'dipa'"},
                 {&FondoPensioneEsportato::datiC, -3, "'dipc'"},
                 {&FondoPensioneEsportato::ditta, -4, "'ditte'"}};
    for (const Passo& p : passi) {
        // Zeroed at each step, so text from the previous step cannot satisfy the comparison.
        char testo[DIMENSIONE_TESTO_ERRORE_FONDO] = {};
        EXPECT_EQ(calcola(testo), p.esito);
        EXPECT_EQ(std::string(testo), std::string(intestazione) + p.archivio);
        // The text buffer is optional: with null the answer stays the same.
        EXPECT_EQ(calcola(nullptr), p.esito);
        // Still the 5 from SetUp: a failed read returns before the exempted amounts are cleared.
        EXPECT_EQ(esonerato(), "5.00");
        EXPECT_EQ(fondo(), "7.00");
        if (p.prepara != nullptr)
            (this->*p.prepara)();
        else
            supplementare(' ');
    }
    // The last step added the company, so all four records are now found and the same call
    // succeeds.
    EXPECT_EQ(calcola(nullptr), 0);
}

// Without an exemption the share is left as the payslip holds it, the exempted amounts cleared;
// with one it is worked out: 0.50 % of 2,288.00.
TEST_F(FondoPensioneEsportato, SoloPerChiHaUnEsonero) {
    anagrafica();
    datiC();
    ditta();
    for (auto [esonero, atteso] : {std::pair{' ', "7.00"}, {'S', "11.44"}}) {
        // Both passes write the same type, number and year, so the archive is created again to
        // hold just the current pass's record.
        testing::creaArchivio("dipa", "/usr/pag/0001/dipa");
        supplementare(esonero);
        // Put back to 7 so that neither pass depends on what the other left in the payslip.
        busta_.setDec(bu::BU_CONTRIBUTO_FONDO, dec("7"));
        EXPECT_EQ(calcola(nullptr), 0);
        EXPECT_EQ(fondo(), atteso) << esonero;
        EXPECT_EQ(esonerato(), "0.00") << esonero;
    }
}

}  // namespace
}  // namespace kal::payslip
