// The 13th-pay share item 10454: the amount of the supplementary data shared over the 13th-pay
// rows by their instalments, the part-time divisor taken from the year's last base payslip with
// part-time hours, and the payslips that get no item.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/mensilita_tfr/quota_tredicesima.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace da = pds::dipa;
namespace di = pds::dip;
namespace f = prova::rcb;
using testing::dec;
using testing::importo;

constexpr int DIPENDENTE = 12;

// A clerk of company 1 with 600.00 to share over the 13th pay of 2024 (173 hours, 26 days), who
// worked January and February part-time (80 and 86.50 hours) and then full-time.
class QuotaTredicesima : public ::testing::Test {
  protected:
    QuotaTredicesima() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("dipa", "/usr/pag/0001/dipa");
        prova::scriviDefinizioni({prova::definizione(50, "TREDI ", '+', 'M'),
                                  prova::definizione(51, "TREDIP", '+', 'H'),
                                  prova::definizione(10454, "      ", '+', 'M')});
        char* a = ctx->anagraficaDipendente;
        pds::setIntero(a, di::DIP_ANNO, 2024);
        pds::setIntero(a, di::DIP_NUMERO, DIPENDENTE);
        pds::setDec(a, di::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, dec("173"));
        for (const auto& [mese, ore] : {std::pair{1, "80"}, {2, "86.50"}, {3, "0"}})
            bustaBase(mese, ore);
        importoDaRipartire("600");
        importoDaRipartire("600", 2020);
        mese(12);
    }
    ~QuotaTredicesima() override { valoriModulo().flagValuta = 0; }

    void bustaBase(int mese, const char* ore) {
        std::vector<char> b(ctx.busta(), ctx.busta() + bu::tracciato.lunghezza);
        pds::setLettera(b.data(), bu::BU_TIPO, 'B');
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        pds::setDec(b.data(), bu::BU_ORE, dec(ore));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", std::string(b.data(), b.size())),
                  0);
    }
    void importoDaRipartire(const char* importo, int anno = 2024) {
        pds::Record r(da::tracciato);
        r.setTesto(da::DA_TIPO, "A");
        r.setIntero(da::DA_NUMERO, DIPENDENTE);
        r.setIntero(da::DA_ANNO, anno);
        pds::setDec(r.dati(), da::DA_QUOTA_TREDICESIMA, dec(importo));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipa", r.immagine()), 0);
    }
    void mese(int m) {
        pds::setIntero(ctx.busta(), bu::BU_MESE, m);
        pds::setDec(ctx.busta(), bu::BU_ORE, dec("0"));
    }
    void rigaTredicesima(int n, int codice, const char* personalizzazione, char unita,
                         const char* ratei) {
        prova::riga(ctx.get(), n, 'C', codice, personalizzazione);
        pds::setLettera(riga(ctx.get(), n), f::RCB_UNITA, unita);
        pds::setDec(riga(ctx.get(), n), f::RCB_ORE, dec(ratei));
    }
    // The amount of item 10454, or "none".
    std::string voce10454() {
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
            if (codiceRiga(ctx.get(), n) == 10454)
                return importo(riga(ctx.get(), n), f::RCB_IMPORTO);
        return "none";
    }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

TEST_F(QuotaTredicesima, QuotaSulleRigheDellaTredicesima) {
    struct Caso {
        const char* caso;
        int anno;
        char genere, opzione;
        bool partTime;  // two months part-time before ten full-time
        const char* voce;
    };
    for (const Caso& c : {
             // Twelve twelfths of a full-time year take the whole amount.
             Caso{"a full year", 2024, 'B', ' ', false, "600.00"},
             // Ten twelfths full-time (500.00) and the part-time instalments of 166.50 hours
             // over twelve (13.875) divided by February's 86.50 hours (96.24).
             Caso{"part-time months", 2024, 'B', ' ', true, "596.24"},
             Caso{"the 13th's additional payslip", 2024, 'A', 'T', false, "600.00"},
             Caso{"the 14th's additional payslip", 2024, 'A', 'Q', false, "none"},
             Caso{"before 2021", 2020, 'B', ' ', false, "none"},
         }) {
        SCOPED_TRACE(c.caso);
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
            fnEliminaRigaCausale(ctx.get(), n);
        pds::setIntero(ctx.busta(), bu::BU_ANNO, c.anno);
        pds::setLettera(ctx.busta(), bu::BU_GENERE, c.genere);
        pds::setLettera(ctx.busta(), bu::BU_SOTTOGENERE, c.opzione);
        rigaTredicesima(0, 50, "TREDI ", 'M', c.partTime ? "10" : "12");
        if (c.partTime) rigaTredicesima(1, 51, "TREDIP", 'H', "13.875");
        sbValorizzaCausaleRateiTredicesima(ctx.get());
        EXPECT_EQ(voce10454(), c.voce);
    }
}

TEST_F(QuotaTredicesima, NienteDaRipartireORigheOltreLaPrimaLibera) {
    // A TREDI row after the first free row is not looked at.
    rigaTredicesima(1, 50, "TREDI ", 'M', "12");
    sbValorizzaCausaleRateiTredicesima(ctx.get());
    EXPECT_EQ(voce10454(), "none");
    // Nothing to share: no item.
    isam::rilasciaArchivio("/usr/pag/0001/dipa");
    testing::creaArchivio("dipa", "/usr/pag/0001/dipa");
    importoDaRipartire("0");
    rigaTredicesima(0, 50, "TREDI ", 'M', "12");
    sbValorizzaCausaleRateiTredicesima(ctx.get());
    EXPECT_EQ(voce10454(), "none");
}

}  // namespace
}  // namespace kal::payslip
