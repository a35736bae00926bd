// Items 10445 and 10446 of the allowance increase of July 2021 - February 2022: the days at the
// daily amount INPS communicated in the data F, within the monthly amount, and, for a
// qualification that pays the allowance itself, the fixed amount by the children (37.50 a child
// for one or two, 55.00 a child from three).
//
// The employee: Marco Esposito (SPSMRC80A01F839Z), warehouse clerk, married with two children:
// 2 x 37.50 = 75.00 a month, 2.88 a day as INPS communicated it (75.00 / 26 = 2.8846).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/assegni/incremento_assegni.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace df = pds::dipf;
namespace lf = labor::files;
namespace f = prova::rcb;
using testing::dec;
using testing::importo;

constexpr int DIPENDENTE = 14;

class IncrementoAssegni : public ::testing::Test {
  protected:
    IncrementoAssegni() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        std::snprintf(ctx->codiceDittaTesto, sizeof ctx->codiceDittaTesto, "%4d", 1);
        pds::setIntero(ctx->anagraficaDipendente, pds::dip::DIP_NUMERO, DIPENDENTE);
        ctx->datiSBuste = sbuste.data();
        prova::scriviDefinizioni({prova::definizione(10445, "      ", '+', 'M'),
                                  prova::definizione(10446, "      ", '+', 'M')});
        for (const char* a : {"buste", "cbuste", "dip", "dipa", "dipc", "dipf", "detrfam"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // The allowance by qualification in July 2021.
        std::vector<char> d(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
        EXPECT_EQ(
            lf::fnLAVAccessoAnagraficaDipendentiW32(d.data(), 2021, DIPENDENTE, lf::MODO_SCRIVI, 0),
            0);
        std::vector<char> a(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
        pds::setLettera(a.data(), pds::dipa::DA_ASSEGNO_NUCLEO_FAMILIARE, 'S');
        EXPECT_EQ(lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(a.data(), 2021, DIPENDENTE,
                                                                       lf::MODO_SCRIVI, 0),
                  0);
        // Data F of 2021 with the pairs of July-December and January-February; that of 2022 has
        // none of its own.
        std::vector<char> f21(lf::LUNGHEZZA_RECORD_DIPC, '\0');
        for (int k = 0; k < 6; ++k) {
            pds::setDec(f21.data(), df::DF_INCREMENTO_MENSILE, dec("75.00"), k);
            pds::setDec(f21.data(), df::DF_INCREMENTO_GIORNALIERO, dec("2.88"), k);
        }
        for (int k = 0; k < 2; ++k) {
            pds::setDec(f21.data(), df::DF_INCREMENTO_MENSILE_GENNAIO, dec("75.00"), k);
            pds::setDec(f21.data(), df::DF_INCREMENTO_GIORNALIERO_GENNAIO, dec("2.88"), k);
        }
        EXPECT_EQ(lf::fnLAVAccessoDatiSupplementariDipFDipendentiW32(f21.data(), 2021, DIPENDENTE,
                                                                     lf::MODO_SCRIVI, 0),
                  0);
        std::vector<char> f22(lf::LUNGHEZZA_RECORD_DIPC, '\0');
        EXPECT_EQ(lf::fnLAVAccessoDatiSupplementariDipFDipendentiW32(f22.data(), 2022, DIPENDENTE,
                                                                     lf::MODO_SCRIVI, 0),
                  0);
    }
    ~IncrementoAssegni() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    void busta(int anno, int mese, int giorni) {
        char* b = ctx.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(b, bu::BU_ANNO, anno);
        pds::setIntero(b, bu::BU_MESE, mese);
        pds::setLettera(b, bu::BU_DOCUMENTAZIONE_ANF, 'S');
        pds::setIntero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI, giorni);
    }
    // The row of item 10445 as "days x unit = amount", or "none".
    std::string voce10445() {
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
            if (codiceRiga(ctx.get(), n) == 10445) {
                const char* r = riga(ctx.get(), n);
                return pds::dec(r, f::RCB_ORE).testo(0) + " x " +
                       pds::dec(r, f::RCB_IMPORTO_UNITARIO).testo(5) + " = " +
                       importo(r, f::RCB_IMPORTO);
            }
        return "none";
    }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    std::string sbuste = std::string(4096, '\0');
};

TEST_F(IncrementoAssegni, GiorniPerImportoGiornalieroDeiDatiF) {
    struct Caso {
        int anno, mese, giorni;
        const char* voce;
        const char* massimaleSBuste;
    };
    const Caso casi[] = {
        // A whole month pays the monthly amount, though 26 x 2.88 = 74.88.
        {2021, 10, 26, "26 x 2.88000 = 75.00", "75.00"},
        // 13 days: 13 x 2.88 = 37.44.
        {2021, 10, 13, "13 x 2.88000 = 37.44", "75.00"},
        // February 2022 takes the January-February pair of the data F of 2021.
        {2022, 2, 13, "13 x 2.88000 = 37.44", "75.00"},
        // March 2022 is past the increase: no item, the statement record left as it was.
        {2022, 3, 26, "none", "1.00"},
        // No allowance days: the statement record has the month's pair, the payslip no item.
        {2021, 12, 0, "none", "75.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.anno) + "/" + std::to_string(c.mese) + " " +
                     std::to_string(c.giorni));
        pds::setDec(sbuste.data(), pds::sbuste::SB_MASSIMALE_SECONDO, dec("1.00"));
        busta(c.anno, c.mese, c.giorni);
        prova::riga(ctx.get(), 0, 'C', 10445);
        sbCalcolaCausaliIncrementoAssegni(ctx.get(), ctx->recordDitta, ctx->anagraficaDipendente,
                                          ctx.busta());
        EXPECT_EQ(voce10445(), c.voce);
        EXPECT_EQ(importo(sbuste.data(), pds::sbuste::SB_MASSIMALE_SECONDO), c.massimaleSBuste);
    }
}

TEST_F(IncrementoAssegni, UnaBustaSuccessivaNonPassaIlMese) {
    // The first base payslip of October 2021 paid 50.00 of item 10445.
    pds::Record prima(bu::tracciato);
    prima.setTesto(bu::BU_TIPO, "B");
    prima.setIntero(bu::BU_ANNO, 2021);
    prima.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
    prima.setIntero(bu::BU_MESE, 10);
    prima.setTesto(bu::BU_GENERE, "B");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", prima.immagine()), 0);
    pds::Record voci(pds::cbuste::tracciato);
    std::memcpy(voci.dati(), prima.dati(), 10);
    voci.setTesto(pds::cbuste::CB_TIPO, "C");
    pds::setIntero(voci.dati(), pds::cbuste::CB_CODICE, 10445, 0);
    pds::setDec(voci.dati(), pds::cbuste::CB_IMPORTO, dec("50.00"), 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", voci.immagine()), 0);
    struct Caso {
        int giorni;
        const char* voce;
    };
    const Caso casi[] = {
        // 13 x 2.88 = 37.44 would take the month to 87.44: 75.00 - 50.00 = 25.00.
        {13, "13 x 2.88000 = 25.00"},
        // 5 x 2.88 = 14.40 stays within: 64.40.
        {5, "5 x 2.88000 = 14.40"},
        // A whole month is the monthly amount, as for the allowance itself.
        {26, "26 x 2.88000 = 75.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.voce);
        busta(2021, 10, c.giorni);
        pds::setIntero(ctx.busta(), bu::BU_NUMERO, 1);
        sbCalcolaCausaliIncrementoAssegni(ctx.get(), ctx->recordDitta, ctx->anagraficaDipendente,
                                          ctx.busta());
        EXPECT_EQ(voce10445(), c.voce);
    }
}

TEST_F(IncrementoAssegni, QualificaSenzaImportiINPSPagaPerFigli) {
    // A qualification of tabqu kind "1" for a family situation "I" pays the fixed amounts.
    testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
    std::string q(static_cast<std::size_t>(pds::tabqu::tracciato.lunghezza), '\0');
    pds::setTesto(q, pds::tabqu::TQ_TIPO, "2");
    pds::setIntero(q, pds::tabqu::TQ_CODICE, 3);
    pds::setLettera(q, pds::tabqu::TQ_TIPO_QUALIFICA, '1');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q), 0);
    pds::setIntero(ctx->anagraficaDipendente, pds::dip::DIP_QUALIFICA, 3);
    pds::setIntero(ctx->anagraficaDipendente, pds::dip::DIP_SECONDO_CODICE_QUALIFICA, 1);

    struct Caso {
        int figliDatiF;    // offset 173 of the data F, 0 lets detrfam decide
        int figliDetrfam;  // children marked for the allowance in detrfam
        int giorni;
        const char* voce;
    };
    const Caso casi[] = {
        // Three children: 3 x 55.00 = 165.00 for the month.
        {3, 0, 26, "26 x 6.34615 = 165.00"},
        // Two children from detrfam: 75.00; 13 days at 75.00 / 26 = 2.88462: 37.50006.
        {0, 2, 13, "13 x 2.88462 = 37.50"},
        // One child: 37.50.
        {1, 0, 26, "26 x 1.44231 = 37.50"},
        // No children: no item.
        {0, 0, 26, "none"},
    };
    int progressivo = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.voce);
        testing::creaArchivio("detrfam", "/usr/pag/0001/detrfam");
        for (int i = 0; i < c.figliDetrfam; ++i) {
            pds::Record r(pds::detrfam::tracciato);
            r.setTesto(pds::detrfam::DF_TIPO, "A");
            r.setIntero(pds::detrfam::DF_ANNO, 2021);
            r.setIntero(pds::detrfam::DF_DIPENDENTE, DIPENDENTE);
            r.setIntero(pds::detrfam::DF_PROGRESSIVO, progressivo++);
            r.setTesto(pds::detrfam::DF_PARENTELA, "F");
            r.setTesto(pds::detrfam::DF_A_CARICO_ASSEGNI, "S");
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/detrfam", r.immagine()), 0);
        }
        std::vector<char> f21(lf::LUNGHEZZA_RECORD_DIPC, '\0');
        pds::setIntero(f21.data(), df::DF_FIGLI_INCREMENTO, c.figliDatiF);
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipFDipendentiW32(f21.data(), 2021, DIPENDENTE,
                                                                     lf::MODO_SCRIVI, 0),
                  0);
        busta(2021, 11, c.giorni);
        sbCalcolaCausaliIncrementoAssegni(ctx.get(), ctx->recordDitta, ctx->anagraficaDipendente,
                                          ctx.busta());
        EXPECT_EQ(voce10445(), c.voce);
    }
}

}  // namespace
}  // namespace kal::payslip
