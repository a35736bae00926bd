// The instalments earned of an additional pay: the month of leaving taken out of the progressives
// for a payslip after it, and the base payslip of the month on an additional payslip.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/mensilita_tfr/ratei_mensilita.hpp"
#include "payslip_engine/mensilita_tfr/valorizza_mensilita.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dd = pds::dipd;
namespace di = pds::dip;
namespace dt = pds::ditte;
using testing::dec;

// A monthly-paid employee with eleven months of every pay in his progressives; the company pays
// the 13th in December and the 15th in June.
class RateiMaturati : public ::testing::Test {
  protected:
    RateiMaturati() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        char* d = ctx->recordDitta;
        pds::setLettera(d, dt::DT_TREDICESIMA, 'S');
        pds::setIntero(d, dt::DT_FINE_MATURAZIONE_13, 12);
        pds::setLettera(d, dt::DT_QUINDICESIMA, 'S');
        pds::setIntero(d, dt::DT_FINE_MATURAZIONE_15, 6);
        pds::setLettera(d, dt::DT_MATURAZIONE_TREDICESIMA, '1');
        pds::setIntero(ctx->anagraficaDipendente, di::DIP_NUMERO, 12);
        pds::setLettera(ctx->anagraficaDipendente, di::DIP_TIPO_TREDICESIMA, 'M');
        pds::setLettera(ctx.busta(), bu::BU_TIPO, 'B');
        pds::setIntero(ctx.busta(), bu::BU_MESE, 12);
        ctx->meseRiferimento = 12;
        for (const char* a : {"buste", "abuste", "dipd"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        pds::Record r(dd::tracciato);
        r.setIntero(dd::DD_ANNO, 2024);
        r.setIntero(dd::DD_DIPENDENTE, 12);
        for (int k = 0; k < 4; ++k) {
            pds::setIntero(r.dati(), dd::DD_MESI_RATEI_TEMPO_PIENO, 11, k);
            pds::setDec(r.dati(), dd::DD_MATURATO_TEMPO_PIENO, dec("11"), k);
            pds::setDec(r.dati(), dd::DD_NON_MATURATO_TEMPO_PIENO, dec("0"), k);
        }
        pds::setLettera(r.dati(), dd::DD_TIPO_RATEI, 'M');
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipd", r.immagine()), 0);
    }
    // A base payslip of the employee's with its month quantities and absence.
    void bustaBase(int mese, char aggiornata, const char* quantita, const char* assenza) {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, 12);
        b.setIntero(bu::BU_MESE, mese);
        b.setTesto(bu::BU_GENERE, "B");
        pds::setLettera(b.dati(), bu::BU_AGGIORNA_SCHEDA, aggiornata);
        pds::setDec(b.dati(), bu::BU_TRATTENUTA_TREDICESIMA, dec(assenza));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        std::vector<char> altri(2048, '\0');
        for (int k = 0; k < 4; ++k)
            pds::setDec(altri.data(), ab::AB_IMPORTI_CONTATI, dec(quantita), k);
        pds::setLettera(altri.data(), ab::AB_TIPO_TREDICESIMA, 'M');
        ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiBustaW32(b.dati(), altri.data(), 3, 1), 0);
    }
    std::string rateiTempoPieno(const char* causale) {
        char rp[7] = {}, rf[7] = {};
        EXPECT_EQ(fnCalcolaRateiMaturati(ctx.get(), causale, rp, rf, -1, 0), 0);
        return core::Dec::carica(rf, 7).testo(2);
    }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

TEST_F(RateiMaturati, MeseDiCessazioneTolto) {
    // A December payslip after leaving in November: the November payslip's month of the 15th
    // goes only when the employee left before the 15th; the progressives stay as they were.
    for (const int giorno : {10, 20}) {
        SCOPED_TRACE(giorno);
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        bustaBase(11, 'S', "1", "0");
        pds::setData(ctx.busta(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 11, giorno));
        EXPECT_EQ(rateiTempoPieno("QUIND"), giorno < 15 ? "10.00" : "11.00");
        EXPECT_EQ(core::Dec::carica(ctx->mensilitaAggiuntive.maturatoTempoPieno[2], 7).testo(2),
                  "11.00");
    }
}

TEST_F(RateiMaturati, RateiDelCessatoSalvatiERipristinati) {
    // Left on 10 November: on the December payslip the November base payslip (one month of each
    // pay, two days of absence) leaves the 15th and 16th progressives while the instalments are
    // computed, and the restore gives them back; a payslip without leaving keeps them as they are.
    struct Caso {
        int cessazione;  // day of leaving in November, 0 none
        int mesi;
        const char* maturato;
        const char* nonMaturato;
    };
    for (const Caso& c : {Caso{10, 10, "10.00", "-2.00"}, Caso{0, 11, "11.00", "0.00"}}) {
        SCOPED_TRACE(c.cessazione);
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        bustaBase(11, 'S', "1", "2");
        ctx->mensilitaAggiuntive.progressiviCaricati = 0;
        sbCaricaProgressiviRatei(ctx.get());
        pds::setData(ctx.busta(), bu::BU_DATA_CESSAZIONE,
                     c.cessazione == 0 ? 0 : core::numeroGiorno(2024, 11, c.cessazione));
        const MensilitaAggiuntiveContesto& m = ctx->mensilitaAggiuntive;
        sbSalvaRateiPerCessazione(ctx.get());
        for (const int k : {2, 3}) {
            EXPECT_EQ(m.mesiTempoPieno[k], c.mesi);
            EXPECT_EQ(core::Dec::carica(m.maturatoTempoPieno[k], 7).testo(2), c.maturato);
            EXPECT_EQ(core::Dec::carica(m.nonMaturatoTempoPieno[k], 7).testo(2), c.nonMaturato);
        }
        sbRipristinaRateiPerCessazione(ctx.get());
        for (const int k : {2, 3}) {
            EXPECT_EQ(m.mesiTempoPieno[k], 11);
            EXPECT_EQ(core::Dec::carica(m.maturatoTempoPieno[k], 7).testo(2), "11.00");
            EXPECT_EQ(core::Dec::carica(m.nonMaturatoTempoPieno[k], 7).testo(2), "0.00");
        }
    }
}

TEST_F(RateiMaturati, BustaBaseDelMeseSullaBustaAggiuntiva) {
    struct Caso {
        char aggiornata;  // the base payslip already carried onto the numeric sheet
        const char* assenza;
        const char* ratei;
    };
    // December's own month counts once; 45 days of absence in the base payslip are two months.
    for (const Caso& c :
         {Caso{'S', "0", "11.00"}, Caso{'N', "0", "12.00"}, Caso{'N', "45", "10.00"}}) {
        SCOPED_TRACE(std::string(1, c.aggiornata) + " " + c.assenza);
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        bustaBase(12, c.aggiornata, "1", c.assenza);
        pds::setLettera(ctx.busta(), bu::BU_GENERE, 'A');
        pds::setLettera(ctx.busta(), bu::BU_SOTTOGENERE, 'T');
        dec("1").salva(ctx->mensilitaAggiuntive.quantitaMese[0], 7);
        EXPECT_EQ(rateiTempoPieno("TREDI"), c.ratei);
    }
}

TEST_F(RateiMaturati, BaseDelleRigheDellaBustaAggiuntiva) {
    struct Caso {
        const char* nome;
        const char* personalizzazione;
        char unita;
        const char* quantita;
        bool partTime;
        const char* retribuzione;  // the month's contractual pay
        const char* base;
    };
    // Twelve twelfths of the monthly pay; 6.5 of 26 working days; 43.25 of a part-timer's 86.5
    // monthly hours; a row of another pay counts nothing.
    for (const Caso& c :
         {Caso{"mesi", "TREDI ", 'M', "12", false, "1993.04", "1993.04"},
          Caso{"giorni", "TREDIG", 'G', "6.5", false, "1993.04", "498.26"},
          Caso{"ore part-time", "TREDIP", 'H', "43.25", true, "996.52", "498.26"},
          Caso{"altra mensilita'", "QUATT ", 'M', "12", false, "1993.04", "0.00"}}) {
        SCOPED_TRACE(c.nome);
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        prova::riga(ctx.get(), 0, 'C', 50, c.personalizzazione);
        pds::setLettera(riga(ctx.get(), 0), prova::rcb::RCB_UNITA, c.unita);
        pds::setDec(riga(ctx.get(), 0), prova::rcb::RCB_ORE, dec(c.quantita));
        char* a = ctx->anagraficaDipendente;
        pds::setDec(a, di::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, dec("173"));
        pds::setDec(a, di::DIP_ORE_MENSILI_PROPRIE, dec(c.partTime ? "86.5" : "0"));
        pds::setLettera(a, di::DIP_FLAG_PART_TIME, c.partTime ? 'S' : 'N');
        pds::setLettera(ctx.busta(), bu::BU_GENERE, 'A');
        pds::setLettera(ctx.busta(), bu::BU_SOTTOGENERE, 'T');
        dec(c.retribuzione).salva(ctx->contributiInps.retribuzioneContrattuale, 7);
        sbBaseRetributivaMensilitaAggiuntiva(ctx.get());
        EXPECT_EQ(core::Dec::carica(ctx->contributiInps.retribuzioneContrattuale, 7).testo(2),
                  c.base);
    }
}

}  // namespace
}  // namespace kal::payslip
