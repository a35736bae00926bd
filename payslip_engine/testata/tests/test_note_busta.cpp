// The payslip's own notes: the leave-of-absence period, and the reminders of the termination
// payslip about the residual tax-assistance (730) debts and credits, decided afresh on every
// calculation and never written over the company's notes.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/testata/note_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/assistenza_730.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/ditte_n.hpp"
#include "platform/descriptors/pag/residui_730.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace r7 = pds::residui_730;
namespace f = prova::rcb;

std::string nota(const CalcoloBustaContext* ctx, int n) {
    return std::string(ctx->righeNote[n], host::LUNGHEZZA_RIGA_NOTE);
}
std::string riempita(const std::string& testo) {
    return testo + std::string(host::LUNGHEZZA_RIGA_NOTE - testo.size(), ' ');
}

class NoteBusta : public ::testing::Test {
  protected:
    NoteBusta() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("dipd", "/usr/pag/0001/dipd");
        testing::creaArchivio("dipa", "/usr/pag/0001/dipa");
        for (auto& riga : ctx->righeNote) std::memset(riga, ' ', sizeof riga);
        char* busta = ctx.busta();
        pds::setIntero(busta, bu::BU_MESE, 5);
        pds::setLettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
        pds::setData(busta, bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 5, 31));
    }
    void datiDipendente(const pds::Campo& altro, const char* importoAltro,
                        const pds::Campo& supplementare, const char* importoSupplementare) {
        char o[2048] = {}, s[2048] = {};
        pds::setDec(o, altro, testing::dec(importoAltro));
        pds::setDec(s, supplementare, testing::dec(importoSupplementare));
        ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiDipendentiW32(o, 2024, 12, 3, 1), 0);
        ASSERT_EQ(labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(s, 2024, 12, 3, 1), 0);
    }
    void rigaVoce(int n, const char* voce, char segno, const char* importo) {
        prova::riga(ctx.get(), n, 'C', 100 + n, voce);
        pds::setLettera(riga(ctx.get(), n), f::RCB_SEGNO, segno);
        pds::setDec(riga(ctx.get(), n), f::RCB_IMPORTO, testing::dec(importo));
    }
    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

TEST_F(NoteBusta, NotaDellAspettativa) {
    char* busta = ctx.busta();
    pds::setData(busta, bu::BU_DATA_EVENTO, core::numeroGiorno(2024, 3, 4));
    pds::setData(busta, bu::BU_DATA_EVENTO_2, core::numeroGiorno(2024, 6, 30));
    std::memcpy(ctx->righeNote[0], riempita("Nota della ditta").data(), host::LUNGHEZZA_RIGA_NOTE);
    pds::setLettera(busta, bu::BU_LETTERA_EVENTO, 'S');
    sbNotaAspettativaBusta(ctx.get(), busta);
    EXPECT_EQ(nota(ctx.get(), 0), riempita("Nota della ditta"));
    EXPECT_EQ(nota(ctx.get(), 1),
              riempita("Aspettativa cariche sindacali dal 04/03/2024 al 30/06/2024"));
    // A kind outside the table, or a blank one, adds nothing; with every line taken nothing is
    // written either.
    for (char tipo : {'X', ' '}) {
        pds::setLettera(busta, bu::BU_LETTERA_EVENTO, tipo);
        sbNotaAspettativaBusta(ctx.get(), busta);
        EXPECT_EQ(nota(ctx.get(), 2), riempita("")) << tipo;
    }
    for (int n = 1; n < host::NUMERO_RIGHE_NOTE; ++n)
        std::memcpy(ctx->righeNote[n], riempita("Nota").data(), host::LUNGHEZZA_RIGA_NOTE);
    pds::setLettera(busta, bu::BU_LETTERA_EVENTO, 'A');
    sbNotaAspettativaBusta(ctx.get(), busta);
    for (int n = 1; n < host::NUMERO_RIGHE_NOTE; ++n)
        EXPECT_EQ(nota(ctx.get(), n), riempita("Nota"));
}

TEST_F(NoteBusta, ResiduiDellAssistenzaFiscaleSullaBustaDiCessazione) {
    // IRPVER debt of 120 (other data), IMPVER credit of 40 (supplementary data).
    datiDipendente(r7::R7_IRPVER_DEBITO, "120", r7::R7_IMPVER_CREDITO, "40");
    rigaVoce(0, "IRPVER", '-', "-80");
    rigaVoce(1, "IMPVER", '+', "10");
    // A stale note of an earlier calculation is removed before the notes are decided again.
    std::memcpy(ctx->righeNote[2], NOTA_DEBITO_730, host::LUNGHEZZA_RIGA_NOTE);
    sbNoteRateAssistenzaFiscale(ctx.get(), ctx.busta());
    EXPECT_EQ(nota(ctx.get(), 0), NOTA_DEBITO_730);
    EXPECT_EQ(nota(ctx.get(), 1), NOTA_CREDITO_730);
    EXPECT_EQ(nota(ctx.get(), 2), riempita(""));

    // The rows cover the residuals exactly: no note, and the earlier ones are gone.
    rigaVoce(0, "IRPVER", '-', "-120");
    rigaVoce(1, "IMPVER", '+', "40");
    sbNoteRateAssistenzaFiscale(ctx.get(), ctx.busta());
    for (int n = 0; n < host::NUMERO_RIGHE_NOTE; ++n) EXPECT_EQ(nota(ctx.get(), n), riempita(""));

    // Not a termination payslip: the notes are only removed.
    rigaVoce(0, "IRPVER", '-', "-80");
    pds::setLettera(ctx.busta(), bu::BU_CONGUAGLIO_CESSAZIONE, 'N');
    sbNoteRateAssistenzaFiscale(ctx.get(), ctx.busta());
    EXPECT_EQ(nota(ctx.get(), 0), riempita(""));
}

TEST_F(NoteBusta, ResiduoDiUnaVoce) {
    char record[2048] = {};
    pds::setDec(record, r7::R7_ADDREG_DEBITO, testing::dec("35.20"));
    struct Caso {
        const char* perche;
        const char* voce;
        char segnoRiga;
        const char* importo;
        int residuo;
    };
    const Caso casi[] = {
        {"partly covered", "ADDREG", '-', "-20", 1},
        {"covered", "ADDREG", '-', "-35.20", 0},
        {"a row of the other sign only", "ADDREG", '+', "35.20", 0},
        {"no row of the item", "ADDCOM", '-', "-35.20", 0},
    };
    for (const Caso& c : casi) {
        rigaVoce(0, c.voce, c.segnoRiga, c.importo);
        EXPECT_EQ(fnResiduoRigaAssistenzaFiscale(ctx.get(), "ADDREG", '-', record,
                                                 r7::R7_ADDREG_DEBITO),
                  c.residuo)
            << c.perche;
    }
    EXPECT_EQ(fnResiduoRigaAssistenzaFiscale(ctx.get(), "ADDREG", '-', record,
                                             r7::R7_ADDCOM_DEBITO),
              0);  // nothing left of that item

    // On a compensated payslip what a credit set off against the debt is settled too.
    rigaVoce(0, "ADDREG", '-', "-20");
    pds::setDec(ctx->datiNuovoConguaglio, pds::assistenza_730::A7_NC_COMP_ADDREG,
                testing::dec("15.20"));
    EXPECT_EQ(
        fnResiduoRigaAssistenzaFiscale(ctx.get(), "ADDREG", '-', record, r7::R7_ADDREG_DEBITO), 1);
    pds::setLettera(ctx.busta(), bu::BU_ASSISTENZA_FISCALE_CONGUAGLIO, 'S');
    EXPECT_EQ(
        fnResiduoRigaAssistenzaFiscale(ctx.get(), "ADDREG", '-', record, r7::R7_ADDREG_DEBITO), 0);
}

// The company's note lines come first: a company with four notes leaves no line for the leave
// note; one with two notes leaves the third line for it; a company without its note record
// gives blank lines over whatever the context held.
TEST_F(NoteBusta, NoteDellaDittaPrimaDellaNotaDiAspettativa) {
    namespace dn = pds::ditte_n;
    testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    pds::setIntero(ctx->recordDitta, pds::ditte::DT_DITTA, 1);
    char* busta = ctx.busta();
    pds::setLettera(busta, bu::BU_LETTERA_EVENTO, 'B');
    pds::setData(busta, bu::BU_DATA_EVENTO, core::numeroGiorno(2024, 3, 1));
    pds::setData(busta, bu::BU_DATA_EVENTO_2, core::numeroGiorno(2024, 4, 30));
    const std::string aspettativa = riempita("Aspettativa personale dal 01/03/2024 al 30/04/2024");
    auto noteDitta = [](int ditta, std::initializer_list<const char*> righe) {
        pds::Record r(dn::tracciato);
        r.setTesto(dn::DTN_TIPO, "N");
        r.setIntero(dn::DTN_DITTA, ditta);
        int n = 0;
        for (const char* riga : righe)
            r.setTesto(dn::DTN_RIGA_NOTA, riga, n++);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", r.immagine()), 0);
    };

    // Company 2 has no note record: the lines are blank, the leave note takes the first.
    pds::setIntero(ctx->recordDitta, pds::ditte::DT_DITTA, 2);
    std::memcpy(ctx->righeNote[0], riempita("Nota rimasta").data(), host::LUNGHEZZA_RIGA_NOTE);
    EXPECT_EQ(sbNoteDittaBusta(ctx.get()), 0);
    sbNotaAspettativaBusta(ctx.get(), busta);
    EXPECT_EQ(nota(ctx.get(), 0), aspettativa);
    for (int n = 1; n < host::NUMERO_RIGHE_NOTE; ++n)
        EXPECT_EQ(nota(ctx.get(), n), riempita(""));

    noteDitta(3, {"Ferie collettive dal 12 al 16 agosto", "Buoni pasto in busta"});
    pds::setIntero(ctx->recordDitta, pds::ditte::DT_DITTA, 3);
    EXPECT_EQ(sbNoteDittaBusta(ctx.get()), 0);
    sbNotaAspettativaBusta(ctx.get(), busta);
    EXPECT_EQ(nota(ctx.get(), 0), riempita("Ferie collettive dal 12 al 16 agosto"));
    EXPECT_EQ(nota(ctx.get(), 1), riempita("Buoni pasto in busta"));
    EXPECT_EQ(nota(ctx.get(), 2), aspettativa);
    EXPECT_EQ(nota(ctx.get(), 3), riempita(""));

    // Four notes: the leave note finds no free line, and the company's lines stay as they are.
    noteDitta(1, {"Nota 1", "Nota 2", "Nota 3", "Nota 4"});
    pds::setIntero(ctx->recordDitta, pds::ditte::DT_DITTA, 1);
    EXPECT_EQ(sbNoteDittaBusta(ctx.get()), 0);
    sbNotaAspettativaBusta(ctx.get(), busta);
    for (int n = 0; n < host::NUMERO_RIGHE_NOTE; ++n)
        EXPECT_EQ(nota(ctx.get(), n), riempita("Nota " + std::to_string(n + 1)));
}

// A payslip recalculated twice holds its leave note once, for the period its event has now; a
// note written on it stays.
TEST_F(NoteBusta, LaNotaDiAspettativaDecisaDiNuovoAlRicalcolo) {
    char* busta = ctx.busta();
    pds::setLettera(busta, bu::BU_LETTERA_EVENTO, 'B');
    pds::setData(busta, bu::BU_DATA_EVENTO, core::numeroGiorno(2024, 3, 1));
    pds::setData(busta, bu::BU_DATA_EVENTO_2, core::numeroGiorno(2024, 4, 30));
    std::memcpy(ctx->righeNote[0], riempita("Consegnato modulo detrazioni").data(),
                host::LUNGHEZZA_RIGA_NOTE);
    sbNotaAspettativaBusta(ctx.get(), busta);
    pds::setLettera(busta, bu::BU_LETTERA_EVENTO, 'S');
    pds::setData(busta, bu::BU_DATA_EVENTO_2, core::numeroGiorno(2024, 5, 31));
    sbNotaAspettativaBusta(ctx.get(), busta);
    EXPECT_EQ(nota(ctx.get(), 0), riempita("Consegnato modulo detrazioni"));
    EXPECT_EQ(nota(ctx.get(), 1),
              riempita("Aspettativa cariche sindacali dal 01/03/2024 al 31/05/2024"));
    for (int n = 2; n < host::NUMERO_RIGHE_NOTE; ++n)
        EXPECT_EQ(nota(ctx.get(), n), riempita(""));
}

}  // namespace
}  // namespace kal::payslip
