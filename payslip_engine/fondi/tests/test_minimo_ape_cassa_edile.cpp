// The APE contribution of a construction worker's month with the fund's monthly minimum: the
// fund of the fixture (table 31) charges the company 3.20% of the fund base for the APE, at least
// 40.00 a month over all the worker's payslips of March 2024. A full month of 152 hours at 10.25
// (1,558.00) owes 49.86; a short payslip of 700.00 owes 22.40 and is charged the minimum.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/fondi/calcolo_cassa_edile.hpp"
#include "payslip_engine/fondi/minimo_ape_cassa_edile.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/tabella_cassa_edile.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/cassa_edile_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using core::Dec;
using testing::dec;
using testing::entrata;
using testing::importo;
using testing::voce;
namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace tce = pds::tabcae;

// Calculates the fund charges of a March 2024 payslip against temporary archives and checks the
// APE charge with its monthly minimum. The fixture stores the tables, qualification and events and
// prepares the payslip in the context; a test may then add an earlier payslip or days of absence
// before calcola runs sbCalcolaRitenuteCassaEdile. The charge is read from the payslip, while the
// ordinary and charged APE amounts are read from datiNuovoConguaglio. An earlier payslip stores
// the same two amounts, which is how a later one is charged only what the month still owes.
constexpr int TABELLA = 31;
// This table differs from the first in its code alone, so a different result for an earlier
// payslip under it comes from the change of table and not from other rates.
constexpr int ALTRA_TABELLA = 32;
constexpr int QUALIFICA = 4;
constexpr int DIPENDENTE = 7;

// A fund table whose only item is the company's APE contribution on the fund base.
std::string tabellaAPE(int codice) {
    std::string t(2048, '\0');
    pds::setLettera(t, tce::TCE_TIPO, tce::TIPO_PRINCIPALE);
    pds::setIntero(t, tce::TCE_CODICE, codice);
    pds::setTesto(t, tce::TCE_PROVINCIA, "BG00");
    pds::setDec(t, tce::TCE_TOTALI, dec("40.00"), 4);  // the month's APE minimum
    for (int e = 0; e < tce::VOCI_ASSOGGETTAMENTO; ++e)
        *entrata(t, e, 0) = 'S';
    // This loop has to run before the first item's own settings below, which replace its 'S' in
    // field 21 with 'C'.
    for (int v = 0; v < tce::VOCI_VERSAMENTO; ++v)
        *voce(t, v, 21) = 'S';
    // The label field is 25 characters wide and has no terminator: it is blanked first, then the
    // 14 characters of the text are copied over the start.
    std::memset(voce(t, 0, 0), ' ', 25);
    std::memcpy(voce(t, 0, 0), "Contributo APE", 14);
    // At this rate 1,558.00 gives 49.856, rounded to 49.86, and 700.00 gives 22.40, on either side
    // of the 40.00 minimum.
    dec("3.20").salva(voce(t, 0, 1), 7);
    *voce(t, 0, 21) = 'C';
    *voce(t, 0, 25) = '0';
    *voce(t, 0, 36) = '1';
    *voce(t, 0, 17) = '0';
    *voce(t, 0, 18) = '0';
    return t;
}

// GoogleTest builds a new fixture for each test, so archives and context start fresh there. Within
// the table of cases they are shared, and each case must set again whatever an earlier one
// changed.
class MinimoAPE : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"tabcae", "tabqu", "causa", "eventi"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"buste", "abuste", "pres", "feper"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", tabellaAPE(TABELLA)), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", tabellaAPE(ALTRA_TABELLA)), 0);
        std::string q(2048, '\0');
        pds::setLettera(q, pds::tabqu::TQ_TIPO, '2');
        pds::setIntero(q, pds::tabqu::TQ_CODICE, QUALIFICA);
        pds::setTesto(q, pds::tabqu::TQ_70, "O2");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q), 0);
        // Codes 1 and 2 are the ones giornoAssenza puts on the attendance sheet; the marks stored
        // here are what tell sickness from holidays.
        for (const auto& [codice, marca] : {std::pair{1, "MAL"}, std::pair{2, "FER"}}) {
            pds::Record e(pds::eventi::tracciato);
            e.setTesto(pds::eventi::EV_TIPO, "A");
            e.setIntero(pds::eventi::EV_CODICE, codice);
            e.setTesto(pds::eventi::EV_MARCA, marca);
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e.immagine()), 0);
        }

        std::memset(bustece_.data(), 0, bustece_.size());
        // The context points into this vector, which must therefore not be resized during a test.
        ctx_->datiBusteCE = bustece_.data();
        // This is the value under which the minimum is applied; the table of cases overwrites it,
        // and with 0 only the ordinary contribution is charged.
        ctx_->modoCalcolo = 1;
        pds::setDec(ctx_->anagraficaDipendente, pds::dip::DIP_ORE_TEMPO_PIENO, dec("173"));
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(b, bu::BU_MESE, 3);
        pds::setIntero(b, bu::BU_CODICE_CASSA_EDILE, TABELLA);
        pds::setIntero(b, bu::BU_QUALIFICA, QUALIFICA);
        pds::setLettera(b, bu::BU_MODO_CASSA_EDILE, '3');
        pds::setDec(b, bu::BU_ORE_LAVORATE, dec("152"));
        valoriModulo().flagValuta = 1;  // euro
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        // The company archives are released while their folder still exists, since radice_ is
        // destroyed only after TearDown.
        for (const char* a : {"buste", "abuste", "pres", "feper"})
            isam::rilasciaArchivio((std::string("/usr/pag/0001/") + a).c_str());
    }

    // An earlier payslip of March (number 0) under `tabella`, with its APE amounts.
    void bustaPrecedente(int tabella, const char* ordinario, const char* addebitato,
                         const char* ore) {
        // Copies the payslip in work, with its worker, month and dates, so those must be set
        // before this call. The copy becomes number 0, and the payslip in work needs another
        // number to remain distinct from it.
        std::vector<char> b(ctx_.busta(), ctx_.busta() + bu::tracciato.lunghezza);
        pds::setIntero(b.data(), bu::BU_NUMERO, 0);
        pds::setIntero(b.data(), bu::BU_CODICE_CASSA_EDILE, tabella);
        pds::setDec(b.data(), bu::BU_ORE_LAVORATE, dec(ore));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", std::string(b.data(), b.size())),
                  0);
        std::vector<char> nc(4096, '\0');
        pds::setDec(nc.data(), ab::AB_NC_APE_ORDINARIO, dec(ordinario));
        pds::setDec(nc.data(), ab::AB_NC_APE_ADDEBITATO, dec(addebitato));
        // The amounts are written under the key of the copy, not of the payslip in work; otherwise
        // the month's earlier APE would not be found with its own payslip.
        ASSERT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), nc.data(),
                                                                   labor::files::MODO_SCRIVI, 1),
                  0);
    }
    // A day of March in the attendance sheet with hours on an event.
    void giornoAssenza(int giorno, int evento, const char* ore) {
        pds::Record p(pds::pres::tracciato);
        p.setTesto(pds::pres::PR_TIPO, "A");
        p.setIntero(pds::pres::PR_ANNO, 2024);
        p.setIntero(pds::pres::PR_MESE, 3);
        p.setIntero(pds::pres::PR_GIORNO, giorno);
        p.setIntero(pds::pres::PR_DIPENDENTE, DIPENDENTE);
        p.setTesto(pds::pres::PR_FESTIVO, "N");
        p.setIntero(pds::pres::PR_EVENTO, evento, 0);
        p.setDec(pds::pres::PR_ORE_EVENTO, dec(ore), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", p.immagine()), 0);
    }
    int calcola(const char* base) {
        char* b = ctx_.busta();
        pds::setDec(b, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, dec(base));
        // The payslip is reused from case to case, so the charge is zeroed to keep the previous
        // result from passing for the new one.
        pds::setDec(b, bu::BU_RITENUTE_CE_AZIENDA, Dec{});
        char ore[7];
        dec("168").salva(ore, 7);
        // Month and year are passed as 3 and 2024, the same month as the payslip and the days
        // written by giornoAssenza; they have to change together.
        return sbCalcolaRitenuteCassaEdile(ctx_.get(), b, sbuste_.data(), bustece_.data(),
                                           ctx_->datiNuovoConguaglio, ore, altri_.data(),
                                           ctx_->recordDitta, ctx_->anagraficaDipendente,
                                           ctx_->modoCalcolo, 3, 2024, 1, 0, 0);
    }

    // Declared first so that it is destroyed last, after the context and the buffers.
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> bustece_ = std::vector<char>(4096, '\0');
    std::vector<char> sbuste_ = std::vector<char>(4096, '\0');
    std::vector<char> altri_ = std::vector<char>(4096, '\0');
};

// Each case gives a base, employment dates, a calculation mode and possibly an earlier payslip,
// then three expected figures. Together they cover both sides of the minimum, the sharing of it
// between payslips, and the reasons for which it is not owed.
TEST_F(MinimoAPE, AddebitoDelMeseTraLeBusteDelDipendente) {
    const struct Caso {
        const char* nome;
        int numero;
        const char* base;
        // Zero means no date. The boundary is the same at both ends of the month: 14 to 31 March
        // and 1 to 18 March are 18 calendar days and owe no minimum, while one day more, from the
        // 13th or to the 19th, makes 19 and owes it.
        int32_t assunzione, cessazione;
        int modoCalcolo;
        // The earlier payslip of the month: its table (0 none), APE amounts and hours.
        int tabellaPrecedente;
        // The hours matter together with the table: 72 hours under the same table leave the
        // minimum in force, 64 under the other one lift it. With only 20 hours there, it is the
        // 40.00 already charged that lifts it.
        const char *ordinarioPrecedente, *addebitatoPrecedente, *orePrecedente;
        // When the minimum is not applied, the payslip still carries the ordinary contribution but
        // both stored amounts are 0: 22.40, 0, 0. When it is, a short payslip gives 40.00 charged,
        // 22.40 ordinary and 40.00 stored as charged.
        const char *addebito, *ordinario, *addebitatoNc;
    } casi[] = {
        {"mese intero sopra il minimo", 0, "1558.00", 0, 0, 1, 0, "", "", "", "49.86", "49.86",
         "49.86"},
        {"busta corta: il minimo", 0, "700.00", 0, 0, 1, 0, "", "", "", "40.00", "22.40", "40.00"},
        {"assunto il 14: nessun minimo", 0, "700.00", core::numeroGiorno(2024, 3, 14), 0, 1, 0, "",
         "", "", "22.40", "0", "0"},
        {"assunto il 13: il minimo", 0, "700.00", core::numeroGiorno(2024, 3, 13), 0, 1, 0, "", "",
         "", "40.00", "22.40", "40.00"},
        {"cessato il 18: nessun minimo", 0, "700.00", 0, core::numeroGiorno(2024, 3, 18), 1, 0, "",
         "", "", "22.40", "0", "0"},
        {"cessato il 19: il minimo", 0, "700.00", 0, core::numeroGiorno(2024, 3, 19), 1, 0, "", "",
         "", "40.00", "22.40", "40.00"},
        {"calcolo senza modo: ordinario", 0, "700.00", 0, 0, 0, 0, "", "", "", "22.40", "0", "0"},
        // 858.00 x 3.20% = 27.46; with the earlier 22.40 the month owes 49.86, 40.00 charged.
        {"seconda busta: l'eccedenza", 1, "858.00", 0, 0, 1, TABELLA, "22.40", "40.00", "72",
         "9.86", "27.46", "9.86"},
        // 300.00 x 3.20% = 9.60; the month's 32.00 stays below the minimum already charged.
        {"seconda busta sotto il minimo", 1, "300.00", 0, 0, 1, TABELLA, "22.40", "40.00", "72",
         "0", "9.60", "0"},
        {"minimo gia' addebitato su altra tabella", 1, "858.00", 0, 0, 1, ALTRA_TABELLA, "22.40",
         "40.00", "20", "27.46", "0", "0"},
        // 64 hours worked under another table: the worker owes no minimum this month.
        {"60 ore su altra tabella", 1, "700.00", 0, 0, 1, ALTRA_TABELLA, "0", "0", "64", "22.40",
         "0", "0"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Both archives are made again for each case, because an earlier payslip left in one, or
        // its APE amounts left in the other, would count towards the next case's month.
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_NUMERO, c.numero);
        // The dates are set before bustaPrecedente, which copies them into the earlier payslip.
        pds::setData(b, bu::BU_DATA_ASSUNZIONE, c.assunzione);
        pds::setData(b, bu::BU_DATA_CESSAZIONE, c.cessazione);
        // Table 0 means no earlier payslip, so the empty amounts of those cases are not parsed as
        // decimals here.
        if (c.tabellaPrecedente != 0)
            bustaPrecedente(c.tabellaPrecedente, c.ordinarioPrecedente, c.addebitatoPrecedente,
                            c.orePrecedente);
        ctx_->modoCalcolo = c.modoCalcolo;
        ASSERT_EQ(calcola(c.base), 0);
        // The expected text passes through a decimal as well, so that "0" in the table compares as
        // "0.00".
        EXPECT_EQ(importo(b, bu::BU_RITENUTE_CE_AZIENDA), dec(c.addebito).testo(2));
        EXPECT_EQ(importo(ctx_->datiNuovoConguaglio, ab::AB_NC_APE_ORDINARIO),
                  dec(c.ordinario).testo(2));
        EXPECT_EQ(importo(ctx_->datiNuovoConguaglio, ab::AB_NC_APE_ADDEBITATO),
                  dec(c.addebitatoNc).testo(2));
        // Released at the end of the case because the next one creates the same two archives
        // again.
        isam::rilasciaArchivio("/usr/pag/0001/buste");
        isam::rilasciaArchivio("/usr/pag/0001/abuste");
    }
}

// Sickness and holidays of the attendance sheet: 64 hours of absence free the month from the
// minimum, 56 do not; holidays count only while the worker has holidays left in the ledger (none
// here).
TEST_F(MinimoAPE, OreDiAssenzaDelFoglioPresenze) {
    // Seven sickness days of 8 hours make 56, one day short of the 64 that lift the minimum.
    for (int g : {4, 5, 6, 7, 8, 13, 14})
        giornoAssenza(g, 1, "8");
    // These 16 hours would bring the total to 72 and lift the minimum if they counted; the 56.00
    // expected below shows they are left out.
    giornoAssenza(11, 2, "8");
    giornoAssenza(12, 2, "8");
    Dec ore, seconde;
    ASSERT_EQ(fnOreAssenzaPresenzeAPE(ctx_.busta(), 3, 2024, &ore, &seconde,
                                      ctx_->anagraficaDipendente, ctx_->recordDitta),
              0);
    EXPECT_EQ(ore.testo(2), "56.00");
    // The function answers 0 while the minimum is still owed and 1 once it is not.
    EXPECT_EQ(fnMinimoAPENonApplicabile(ctx_.busta(), 3, 2024, ctx_->anagraficaDipendente, 1,
                                        ctx_->recordDitta),
              0);
    // The eighth sickness day takes the total from 56 to 64, and the answer changes with nothing
    // else altered.
    giornoAssenza(15, 1, "8");
    EXPECT_EQ(fnMinimoAPENonApplicabile(ctx_.busta(), 3, 2024, ctx_->anagraficaDipendente, 1,
                                        ctx_->recordDitta),
              1);
    // The full calculation must reach the same conclusion from the sheet: 700.00 x 3.20% = 22.40
    // is charged as it is, where the same payslip without absences is charged 40.00.
    ASSERT_EQ(calcola("700.00"), 0);
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_RITENUTE_CE_AZIENDA), "22.40");
}

}  // namespace
}  // namespace kal::payslip
