// The previous year's holidays, ex-holidays and permits taken in March 2024 for the wage-cost
// survey: a clerk paid 10.00 an hour (80.00 a day) who took 8 hours of last year's permits and 2
// days of last year's holidays, whose December 2023 payslip paid 9.50 an hour (76.00 a day); and
// how the residue's bases are taken out of its contribution element.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contributi/rilievo_costi.hpp"
#include "payslip_engine/contributi/rilievo_elementi.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace fp = pds::feper;
namespace sb = pds::sbuste;
using testing::dec;
using testing::importo;

constexpr const char* LIBRO = "/usr/pag/0001/feper";
constexpr const char* BUSTE = "/usr/pag/0001/buste";

// A movement "taken from the previous year's residue" of the March 2024 base payslip.
void preso(int dipendente, char famiglia, const char* quantita, char unita) {
    std::string r(static_cast<std::size_t>(fp::tracciato.lunghezza), '\0');
    pds::recordVuoto(fp::tracciato, r.data());
    pds::setLettera(r.data(), fp::FP_FAMIGLIA, famiglia);
    pds::setIntero(r.data(), fp::FP_ANNO, 2024);
    pds::setIntero(r.data(), fp::FP_MESE, 3);
    pds::setIntero(r.data(), fp::FP_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), fp::FP_NUMERO, 0);
    pds::setLettera(r.data(), fp::FP_CODICE_MOVIMENTO, '8');
    pds::setLettera(r.data(), fp::FP_SOTTOCODICE, 'P');
    pds::setLettera(r.data(), fp::FP_ORIGINE, 'A');
    pds::setLettera(r.data(), fp::FP_SEGNO, '-');
    pds::setDec(r.data(), fp::FP_QUANTITA, dec(quantita));
    pds::setLettera(r.data(), fp::FP_UNITA, unita);
    ASSERT_EQ(testing::aggiungiRecord(LIBRO, r), 0);
}

std::vector<char> busta(int anno, int mese, int dipendente, const char* oraria,
                        const char* giornaliera) {
    std::vector<char> b(2048, '\0');
    pds::recordVuoto(bu::tracciato, b.data());
    pds::setLettera(b.data(), bu::BU_TIPO, 'B');
    pds::setIntero(b.data(), bu::BU_ANNO, anno);
    pds::setIntero(b.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(b.data(), bu::BU_MESE, mese);
    pds::setLettera(b.data(), bu::BU_GENERE, 'B');
    pds::setDec(b.data(), bu::BU_PAGA_ORARIA, dec(oraria));
    pds::setDec(b.data(), bu::BU_PAGA_GIORNALIERA, dec(giornaliera));
    return b;
}

class ResiduiAnnoPrecedente : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("ditte", "/usr/pag/base/ditte");
        pds::Record d(pds::ditte::tracciato);
        d.setTesto(pds::ditte::DT_TIPO, "A");
        d.setIntero(pds::ditte::DT_DITTA, 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", d.immagine()), 0);
        testing::creaArchivio("feper", LIBRO);
        preso(12, 'P', "8", 'H');
        preso(12, 'F', "2", 'G');
        preso(13, 'P', "8", 'H');
        testing::creaArchivio("buste", BUSTE);
        const std::vector<char> dicembre = busta(2023, 12, 12, "9.50", "76.00");
        ASSERT_EQ(testing::aggiungiRecord(BUSTE, std::string(dicembre.begin(), dicembre.end())), 0);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The master of employee `numero`: holidays counted in days, ex-holidays in hours.
    std::vector<char> anagrafica(int numero) {
        std::vector<char> a(2048, '\0');
        pds::recordVuoto(di::tracciato, a.data());
        pds::setIntero(a.data(), di::DIP_NUMERO, numero);
        pds::setLettera(a.data(), di::DIP_PERMESSI_IN_ORE, 'G');
        pds::setLettera(a.data(), di::DIP_UNITA_EX_FESTIVITA, 'H');
        return a;
    }

    testing::RadiceTemporanea radice_;
    std::vector<char> marzo_ = busta(2024, 3, 12, "10.00", "80.00");
    std::vector<char> sbuste_ = std::vector<char>(4096, '\0');
};

// 8 permit hours: 8 x 10.00 = 80.00 now, 8 x 9.50 = 76.00 at December's pay, 4.00 more. 2 holiday
// days: 2 x 80.00 = 160.00 against 2 x 76.00 = 152.00, 8.00 more, valued in days. No ex-holidays
// taken: nothing, though December's hourly pay is noted.
TEST_F(ResiduiAnnoPrecedente, ValoreAttualeEDiDicembre) {
    struct Caso {
        char tipo;
        const pds::Campo& valore;
        const pds::Campo& paga;
        const pds::Campo& valoreDicembre;
        const pds::Campo& differenza;
        const pds::Campo& contributi;
        const char* attesi[4];
    };
    const Caso casi[] = {
        {'P',
         sb::SB_RESIDUO_PERMESSI_VALORE,
         sb::SB_RESIDUO_PERMESSI_PAGA_DICEMBRE,
         sb::SB_RESIDUO_PERMESSI_VALORE_DICEMBRE,
         sb::SB_RESIDUO_PERMESSI_DIFFERENZA,
         sb::SB_RESIDUO_PERMESSI_CONTRIBUTI,
         {"80.00", "9.50", "76.00", "4.00"}},
        {'F',
         sb::SB_RESIDUO_FERIE_VALORE,
         sb::SB_RESIDUO_FERIE_PAGA_DICEMBRE,
         sb::SB_RESIDUO_FERIE_VALORE_DICEMBRE,
         sb::SB_RESIDUO_FERIE_DIFFERENZA,
         sb::SB_RESIDUO_FERIE_CONTRIBUTI,
         {"160.00", "76.00", "152.00", "8.00"}},
        {'A',
         sb::SB_RESIDUO_EXFEST_VALORE,
         sb::SB_RESIDUO_EXFEST_PAGA_DICEMBRE,
         sb::SB_RESIDUO_EXFEST_VALORE_DICEMBRE,
         sb::SB_RESIDUO_EXFEST_DIFFERENZA,
         sb::SB_RESIDUO_EXFEST_CONTRIBUTI,
         {"0.00", "9.50", "0.00", "0.00"}},
    };
    const std::vector<char> a = anagrafica(12);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        // What an earlier computation of the payslip left goes.
        pds::setDec(sbuste_.data(), c.valore, dec("99"));
        pds::setDec(sbuste_.data(), c.contributi, dec("12.34"));
        EXPECT_EQ(
            fnCalcolaDiCuiRateiAnnoPrecedente(marzo_.data(), 1, a.data(), sbuste_.data(), c.tipo),
            0);
        EXPECT_EQ(importo(sbuste_.data(), c.valore), c.attesi[0]);
        EXPECT_EQ(importo(sbuste_.data(), c.paga), c.attesi[1]);
        EXPECT_EQ(importo(sbuste_.data(), c.valoreDicembre), c.attesi[2]);
        EXPECT_EQ(importo(sbuste_.data(), c.differenza), c.attesi[3]);
        EXPECT_EQ(importo(sbuste_.data(), c.contributi), "0.00");
    }
    EXPECT_EQ(pds::lettera(sbuste_.data(), sb::SB_RESIDUO_FERIE_UNITA), 'G');
    EXPECT_EQ(pds::lettera(sbuste_.data(), sb::SB_RESIDUO_EXFEST_UNITA), ' ');
}

// The lower-case kind compares the current value already stored with December's; an employee
// without a December payslip has no December value; a company that cannot be read stops before
// anything is valued.
TEST_F(ResiduiAnnoPrecedente, RiletturaSenzaDicembreESenzaAzienda) {
    const std::vector<char> a = anagrafica(12);
    pds::setDec(sbuste_.data(), sb::SB_RESIDUO_PERMESSI_VALORE, dec("50"));
    pds::setDec(sbuste_.data(), sb::SB_RESIDUO_PERMESSI_CONTRIBUTI, dec("12.34"));
    EXPECT_EQ(fnCalcolaDiCuiRateiAnnoPrecedente(marzo_.data(), 1, a.data(), sbuste_.data(), 'p'),
              0);
    EXPECT_EQ(importo(sbuste_.data(), sb::SB_RESIDUO_PERMESSI_VALORE), "50.00");
    EXPECT_EQ(importo(sbuste_.data(), sb::SB_RESIDUO_PERMESSI_VALORE_DICEMBRE), "76.00");
    EXPECT_EQ(importo(sbuste_.data(), sb::SB_RESIDUO_PERMESSI_DIFFERENZA), "-26.00");
    EXPECT_EQ(importo(sbuste_.data(), sb::SB_RESIDUO_PERMESSI_CONTRIBUTI), "12.34");

    const std::vector<char> nuovo = anagrafica(13);
    std::vector<char> marzo13 = busta(2024, 3, 13, "10.00", "80.00");
    EXPECT_EQ(
        fnCalcolaDiCuiRateiAnnoPrecedente(marzo13.data(), 1, nuovo.data(), sbuste_.data(), 'P'), 0);
    EXPECT_EQ(importo(sbuste_.data(), sb::SB_RESIDUO_PERMESSI_VALORE), "80.00");
    EXPECT_EQ(importo(sbuste_.data(), sb::SB_RESIDUO_PERMESSI_PAGA_DICEMBRE), "0.00");
    EXPECT_EQ(importo(sbuste_.data(), sb::SB_RESIDUO_PERMESSI_DIFFERENZA), "80.00");

    EXPECT_NE(fnCalcolaDiCuiRateiAnnoPrecedente(marzo_.data(), 2, a.data(), sbuste_.data(), 'P'),
              0);
    EXPECT_EQ(importo(sbuste_.data(), sb::SB_RESIDUO_PERMESSI_VALORE), "80.00");
}

// The survey's first stage values the 8 permit hours taken (element 21) and the part of them that
// came from last year's residue.
TEST_F(ResiduiAnnoPrecedente, IlRilievoValutaIlResiduoDeiPermessiGoduti) {
    prova::Contesto ctx;
    std::vector<char> a = anagrafica(12);
    std::memcpy(ctx.busta(), marzo_.data(), marzo_.size());
    pds::setDec(ctx.busta(), bu::BU_ORE_PERMESSI_CAUSALI, dec("8"));
    std::vector<char> rbuste(2048, '\0'), busteCE(4096, '\0');
    RecordRilievo r;
    r.ctx = ctx.get();
    r.anagrafica = a.data();
    r.ditta = 1;
    r.busta = ctx.busta();
    r.altriDati = ctx->altriDatiBusta;
    r.nuovoConguaglio = ctx->datiNuovoConguaglio;
    r.rbuste = rbuste.data();
    r.sbuste = sbuste_.data();
    r.busteCE = busteCE.data();
    r.recordDitta = ctx->recordDitta;
    const VociRilievo voci = fnVociRilievoSalari(r);
    core::Dec totale, base;
    bool ok = false;
    const std::vector<ElementoRilSalari> elenco =
        sbRilSalariCalcolaElementi(r, voci, core::Dec{}, &totale, &base, &ok);
    ASSERT_TRUE(ok);
    bool permessi = false;
    for (const ElementoRilSalari& e : elenco)
        if (e.codice == 21) permessi = e.a2.testo(2) == "80.00";
    EXPECT_TRUE(permessi);
    EXPECT_EQ(importo(sbuste_.data(), sb::SB_RESIDUO_PERMESSI_VALORE), "80.00");
    EXPECT_EQ(importo(sbuste_.data(), sb::SB_RESIDUO_PERMESSI_DIFFERENZA), "4.00");
    EXPECT_EQ(importo(sbuste_.data(), sb::SB_RESIDUO_FERIE_VALORE), "160.00");
}

// An element of 500.00 with 300.00 at the ordinary rate and 200.00 bearing the additional rate.
TEST(BasiResiduoAnnoPrecedente, IlResiduoPrendePrimaLaBaseAggiuntiva) {
    struct Caso {
        const char* residuo;
        const char* aggiuntivo;
        const char* ordinarioAtteso;
        const char* aggiuntivoAtteso;
    };
    const Caso casi[] = {
        {"80", "200", "0.00", "80.00"},      // within the additional-rate part
        {"250", "200", "50.00", "200.00"},   // the whole additional-rate part and 50 more
        {"600", "200", "300.00", "200.00"},  // larger than the element: both parts whole
        {"80", "0", "80.00", "0.00"},        // no additional-rate part: all ordinary
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.residuo);
        core::Dec o, a;
        const core::Dec aggiuntivo = dec(c.aggiuntivo);
        sbBasiResiduoAnnoPrecedente(dec("500"), dec(c.residuo), dec("500") - aggiuntivo, aggiuntivo,
                                    &o, &a);
        EXPECT_EQ(o.testo(2), c.ordinarioAtteso);
        EXPECT_EQ(a.testo(2), c.aggiuntivoAtteso);
    }
}

}  // namespace
}  // namespace kal::payslip
