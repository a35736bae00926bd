// The employee's INPS contribution of a March 2024 payslip: the conventional minimum and the INPS
// minimum wage, the L.335/95 ceiling below, at and above its limit, the additional 1 % above the
// first pension band monthly and on the year (with the year-end refund), the contribution worked
// by hand over a table of bases, the once-only warnings and the effective-pay minimum of a
// cooperative's member.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/contributi_inps.hpp"
#include "payslip_engine/contributi/retribuzione_effettiva_mese.hpp"
#include "payslip_engine/fondi/driver_contributi.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dinps.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/pag/tcosol.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tc = pds::tabco;
namespace tq = pds::tabqu;
namespace rcb = pds::riga_causale_busta;
using core::Dec;
using testing::dec;
using testing::importo;

constexpr int TABELLA_MINIMI = 7;
constexpr int QUALIFICA = 1;

// A clerk of company 0001 (employee 12) on the 2024 tables: ceiling 119,650.00, first band
// 55,008.00 a year and 4,584.00 a month, additional rate 1 %; IVS 33 % of which 9.19 % his.
class ContributiInps : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"tabco", "tabqu", "dinps", "tabe", "idsett"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"buste", "busconfs", "dip"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        pds::Record inps(pds::dinps::tracciato);
        inps.setTesto(pds::dinps::DI_TIPO, "A");
        inps.setIntero(pds::dinps::DI_ANNO, 2024);
        inps.setDec(pds::dinps::DI_MASSIMALE_L335, dec("119650"));
        inps.setDec(pds::dinps::DI_PRIMA_FASCIA_ANNUA, dec("55008"));
        inps.setDec(pds::dinps::DI_PRIMA_FASCIA_MENSILE, dec("4584"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/dinps", inps.immagine()), 0);
        pds::Record generale(pds::tabe::tracciato);
        generale.setTesto(pds::tabe::TE_TIPO, "1");
        generale.setIntero(pds::tabe::TE_NUMERO, 1);
        generale.setDec(pds::tabe::TE_1_ALIQUOTA_CONTRIBUTO_AGGIUNTIVO, dec("1"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", generale.immagine()), 0);

        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setLettera(a, dip::DIP_TIPO, 'A');
        pds::setIntero(a, dip::DIP_ANNO, 2024);
        pds::setIntero(a, dip::DIP_NUMERO, 12);
        pds::setLettera(a, dip::DIP_TIPO_DIPENDENTE, 'N');
        pds::setLettera(a, dip::DIP_REGIME_COOPERATIVA, 'N');
        pds::setLettera(a, dip::DIP_CLASSE_ORARIO, '3');
        std::memcpy(ctx_->tabelle.codiceRetribuzioneQualifica, "I1", 2);
        dec("33").salva(ctx_->tabelle.aliquotaQualifica, 7);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_QUALIFICA, QUALIFICA);
        pds::setDec(b, bu::BU_ALIQUOTA, dec("9.19"));
        pds::setDec(b, bu::BU_ALIQUOTA_2, dec("33"));
        pds::setDec(b, bu::BU_GG_ORE_MINIMALE, dec("26"));
    }

    // The contract's minimum record: monthly and daily INPS minimum, the days of the monthly
    // minimum, and the monthly conventional minimum with its days.
    void minimi(const char* mensile, const char* giornaliero, const char* convenzionale = "0",
                const char* giorni = "26") {
        pds::Record r(tc::tracciato);
        r.setTesto(tc::TC_TIPO, "4");
        r.setIntero(tc::TC_CONTRATTO_NUMERO, TABELLA_MINIMI);
        r.setTesto(tc::TC_LIVELLO, "M");
        r.setDec(tc::TC_MINIMO_MENSILE, dec(mensile));
        r.setDec(tc::TC_MINIMO_GIORNALIERO, dec(giornaliero));
        pds::setDec(r.dati(), tc::TC_SEZIONE_M_73, dec("26"), 0);
        r.setDec(tc::TC_MINIMO_IMPORTO_MESE, dec(convenzionale));
        r.setDec(tc::TC_MINIMO_QUANTITA_MESE, dec(giorni));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", r.immagine()), 0);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_TABELLA_MINIMI, TABELLA_MINIMI);
    }
    // The year's INPS base and additional contribution already posted to the numeric card.
    void scheda(const char* imponibile, const char* aggiuntivo = "0") {
        std::vector<char> s(2048, '\0');
        pds::setDec(s.data(), pds::numerica::NU_IMPONIBILE_INPS, dec(imponibile));
        pds::setDec(s.data(), pds::numerica::NU_CONTRIBUTO_AGGIUNTIVO, dec(aggiuntivo));
        ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(s.data(), 2024, 12,
                                                                  labor::files::MODO_SCRIVI, 1),
                  0);
    }
    void qualifica(int classe, const char* totale) {
        pds::Record q(tq::tracciato);
        q.setTesto(tq::TQ_TIPO, "2");
        q.setIntero(tq::TQ_CODICE, QUALIFICA);
        q.setTesto(tq::TQ_DESCRIZIONE, "  IMPIEGATO   ");
        q.setIntero(tq::TQ_CLASSE_INPS, classe);
        q.setDec(tq::TQ_RIFERIMENTO_PRIMO, dec(totale));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q.immagine()), 0);
    }
    void base(const char* previdenziale) {
        pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE, dec(previdenziale));
        pds::setDec(ctx_.busta(), bu::BU_TOTALE_LORDO, dec(previdenziale));
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// The conventional minimum: the whole month takes the monthly amount as it stands, a part of it
// the daily share; a fixed-amount clerk whose contract has no minimum record gets none; a payslip
// without minimum and a contract whose minimum the driver handles keep their base.
TEST_F(ContributiInps, MinimaleConvenzionale) {
    struct Caso {
        const char* perche;
        bool record;
        const char* giorni;
        bool fisso;
        char senzaMinimo;
        const char* atteso;
    } casi[] = {
        {"monthly days equal", true, "26", false, ' ', "1500.00"},
        {"20 of 26 days: 1,500 / 26 x 20 = 1,153.85, to the euro", true, "20", false, ' ',
         "1154.00"},
        {"fixed amount, no minimum record", false, "20", true, ' ', "0.00"},
        {"+224 'S': no minimum", true, "20", false, 'S', "2000.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        ctx_->contributiInps = ContributiINPSContesto{};
        if (c.record) minimi("0", "0", "1500", "26");
        else pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_TABELLA_MINIMI, TABELLA_MINIMI);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_FLAG_PART_TIME, c.fisso ? 'S' : ' ');
        char* b = ctx_.busta();
        pds::setDec(b, bu::BU_GG_ORE_MINIMALE, dec(c.giorni));
        pds::setLettera(b, bu::BU_SENZA_MINIMALE, c.senzaMinimo);
        pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE, dec("2000"));
        pds::setDec(ctx_->anagraficaDipendente, dip::DIP_ORE_MENSILI_PROPRIE, dec("173"));
        pds::setDec(ctx_->anagraficaDipendente, dip::DIP_ORE_TEMPO_PIENO, dec("173"));
        sbMinimaleConvenzionale(ctx_.get());
        EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_PREVIDENZIALE), c.atteso);
        if (c.senzaMinimo != 'S') {
            EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_1202), c.atteso);
        }
    }
}

// The 2024 INPS minimum wage (56.87 a day, 1,478.62 a month of 26 days): a pay below it on 10
// days is raised to 56.87 x 10 = 568.70, 569 to the euro, marked 'M'; a pay above it stays ('F').
TEST_F(ContributiInps, MinimaleINPSGiornaliero2024) {
    minimi("1478.62", "56.87");
    struct Caso {
        const char* pagato;
        const char* giorni;
        const char* imponibile;
        char base;
    } casi[] = {{"400", "10", "569.00", 'M'}, {"2000", "26", "2000.00", 'F'}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.pagato);
        char* b = ctx_.busta();
        pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE, dec(c.pagato));
        pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, dec(c.pagato));
        pds::setDec(b, bu::BU_GG_ORE_MINIMALE, dec(c.giorni));
        sbApplicaMinimaleINPS(ctx_.get(), ctx_->altriDatiBusta);
        EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_CONTRIBUTI), c.imponibile);
        EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_PREVIDENZIALE), c.imponibile);
        EXPECT_EQ(pds::lettera(b, bu::BU_BASE_MINIMALE), c.base);
    }
}

// The ceiling on the year's INPS base: 110,000 + 9,000 stays below it, 110,650 + 9,000 reaches it
// exactly (nothing exceeds), 115,000 + 9,000 exceeds it by 4,350, which leaves the month's base
// and is charged only the employee's 0.30 % of the qualification that is not IVS (13.05).
TEST_F(ContributiInps, MassimaleL335) {
    pds::Record q(tq::tracciato);
    q.setTesto(tq::TQ_TIPO, "2");
    q.setIntero(tq::TQ_CODICE, QUALIFICA);
    q.setDec(tq::TQ_RIFERIMENTO_PRIMO, dec("33.30"));
    q.setDec(tq::TQ_ALIQUOTA_1_BASE, dec("33"));
    q.setDec(tq::TQ_ALIQUOTA_2_BASE, dec("9.19"));
    q.setDec(tq::TQ_ALIQUOTA_LAVORATORE, dec("9.49"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q.immagine()), 0);
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_MASSIMALE_L335, 'S');
    struct Caso {
        const char* anno;
        const char* eccedenza;
        const char* contributo;
    } casi[] = {{"110000", "0.00", "0.00"}, {"110650", "0.00", "0.00"},
                {"115000", "4350.00", "13.05"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.anno);
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        scheda(c.anno);
        pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_CONTRIBUTI, dec("9000"));
        char a[7], b[7];
        sbMassimaleL335Busta(ctx_.get(), ctx_->altriDatiBusta, a, b);
        EXPECT_EQ(Dec::carica(a, 7).testo(2), c.eccedenza);
        EXPECT_EQ(Dec::carica(b, 7).testo(2), c.contributo);
        EXPECT_EQ(importo(ctx_.busta(), bu::BU_ECCEDENZA_MASSIMALE), c.eccedenza);
        EXPECT_EQ(importo(ctx_.busta(), bu::BU_COPIA_ECCEDENZA_MASSIMALE), c.eccedenza);
    }
    // Without the option nothing leaves the base; the copy stays, and the warning tells so once.
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_MASSIMALE_L335, ' ');
    char a[7], b[7];
    sbMassimaleL335Busta(ctx_.get(), ctx_->altriDatiBusta, a, b);
    EXPECT_EQ(Dec::carica(a, 7).testo(2), "0.00");
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_ECCEDENZA_MASSIMALE), "0.00");
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_COPIA_ECCEDENZA_MASSIMALE), "4350.00");
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso,
                  "attualmente \xe8 di euro 119.650,00.\nVerificare");
    fnControlloMassimaleL335(ctx_.get());
    fnControlloMassimaleL335(ctx_.get());
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(prompt.mostrati().size(), 1u);
}

// The year's earlier payslips in the ceiling: the sheet brings 100,000.00 forward, 600.00 of it a
// relieved base already used on the sheet; January's 9,000.00 (1,000.00 of it relieved, in its S
// data) counts 8,000.00; a February payslip left out of the yearly totals and one already carried
// onto the sheet add nothing. 100,000 - 600 + 8,000 + March's 9,000 = 116,400.00 stays below
// 119,650.00; counted twice, the carried payslip would have taken 5,750.00 out of March's base.
TEST_F(ContributiInps, MassimaleL335BustePrecedenti) {
    pds::Record q(tq::tracciato);
    q.setTesto(tq::TQ_TIPO, "2");
    q.setIntero(tq::TQ_CODICE, QUALIFICA);
    q.setDec(tq::TQ_RIFERIMENTO_PRIMO, dec("33.30"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q.immagine()), 0);
    testing::creaArchivio("sbuste", "/usr/pag/0001/sbuste");
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_MASSIMALE_L335, 'S');
    pds::setDec(ctx_->datiSupplementariDipendente, pds::dipa::DA_IMPONIBILE_DECONTRIBUITO_NUMERICA,
                dec("600"));
    scheda("100000");
    char* b = ctx_.busta();
    pds::setLettera(b, bu::BU_TIPO, 'B');
    struct Precedente {
        int mese;
        int numero;
        char esclusa;
        char riportata;
        const char* sgravato;
    } precedenti[] = {{1, 0, ' ', ' ', "1000"}, {2, 0, 'S', ' ', "0"}, {2, 1, ' ', 'S', "0"}};
    for (const Precedente& p : precedenti) {
        std::string r(b, 2048);
        pds::setIntero(r.data(), bu::BU_MESE, p.mese);
        pds::setLettera(r.data(), bu::BU_GENERE, 'A');
        pds::setIntero(r.data(), bu::BU_NUMERO, p.numero);
        pds::setLettera(r.data(), bu::BU_ESCLUSA_PROGRESSIVI_INPS, p.esclusa);
        pds::setLettera(r.data(), bu::BU_AGGIORNA_SCHEDA, p.riportata);
        pds::setDec(r.data(), bu::BU_IMPONIBILE_CONTRIBUTI, dec("9000"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", r), 0);
        std::vector<char> s(static_cast<std::size_t>(pds::sbuste::tracciato.lunghezza), '\0');
        pds::setDec(s.data(), pds::sbuste::SB_IMPONIBILE_SGRAVATO, dec(p.sgravato));
        ASSERT_EQ(labor::files::fnLAVAccessoDatiArchivioSBusteW32(
                      r.data(), s.data(), labor::files::MODO_SCRIVI_ESTESO, 0),
                  0);
    }
    pds::setDec(b, bu::BU_IMPONIBILE_CONTRIBUTI, dec("9000"));
    char a[7], c[7];
    sbMassimaleL335Busta(ctx_.get(), ctx_->altriDatiBusta, a, c);
    EXPECT_EQ(Dec::carica(a, 7).testo(2), "0.00");
    EXPECT_EQ(importo(b, bu::BU_ECCEDENZA_MASSIMALE), "0.00");
    // 3,500.00 more on March's payslip: 116,400 + 3,500 = 119,900, 250.00 over the ceiling.
    pds::setDec(b, bu::BU_IMPONIBILE_CONTRIBUTI, dec("12500"));
    sbMassimaleL335Busta(ctx_.get(), ctx_->altriDatiBusta, a, c);
    EXPECT_EQ(importo(b, bu::BU_ECCEDENZA_MASSIMALE), "250.00");
}

// The additional 1 % of the month on the base above the 2024 monthly band of 4,584.00: 5,000.00
// gives 416.00 and 4.16; at the band and below it nothing.
TEST_F(ContributiInps, ContributoAggiuntivoMensile) {
    struct Caso {
        const char* imponibile;
        const char* eccedente;
        const char* contributo;
    } casi[] = {{"5000", "416.00", "4.16"}, {"4584", "0.00", "0.00"}, {"3000", "0.00", "0.00"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.imponibile);
        pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_CONTRIBUTI, dec(c.imponibile));
        sbContributoAggiuntivoMensile(ctx_.get());
        EXPECT_EQ(importo(ctx_.busta(), bu::BU_IMPORTO_DATI_INPS), c.eccedente);
        EXPECT_EQ(importo(ctx_.busta(), bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE), c.contributo);
    }
}

// December: the year's base against the annual band of 55,008.00. 52,000 + 4,000 = 56,000 owes
// 1 % of 992.00 = 9.92, less the 4.16 already charged: 5.76; the month's 4,000 x 9.19 % = 367.60
// with it is 373.36. A year that stays under the band
// (40,000 + 3,000) gives back the 20.00 charged during the year.
TEST_F(ContributiInps, ImponibileAnnualeIVS) {
    struct Caso {
        const char* anno;
        const char* trattenuto;
        const char* mese;
        const char* eccedente;
        const char* dovuto;
        const char* conguaglio;
        const char* ritenute;
    } casi[] = {{"52000", "4.16", "4000", "992.00", "9.92", "5.76", "373.36"},
                {"40000", "20", "3000", "0.00", "0.00", "-20.00", "255.70"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.anno);
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        scheda(c.anno, c.trattenuto);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_MESE, 12);
        pds::setDec(b, bu::BU_IMPONIBILE_CONTRIBUTI, dec(c.mese));
        // The month's contribution at 9.19 % with no additional contribution of its own.
        pds::setDec(b, bu::BU_RITENUTE_INPS, core::Dec::daTesto(c.mese).value() * dec("0.0919"));
        pds::setDec(b, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE, Dec{});
        pds::setDec(b, bu::BU_RITENUTE_INPS, pds::dec(b, bu::BU_RITENUTE_INPS).arrotondato(2));
        sbImponibileAnnualeIVS(ctx_.get(), ctx_->altriDatiBusta, 0);
        EXPECT_EQ(importo(b, bu::BU_ECCEDENZA_FASCIA_ANNUA), c.eccedente);
        EXPECT_EQ(importo(b, bu::BU_CONTRIBUTO_AGGIUNTIVO_ANNUO), c.dovuto);
        EXPECT_EQ(importo(b, bu::BU_CONGUAGLIO_DATI_INPS), c.conguaglio);
        EXPECT_EQ(importo(b, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE), c.conguaglio);
        EXPECT_EQ(importo(b, bu::BU_RITENUTE_INPS), c.ritenute);
    }
}

// The contribution worked by hand: the base rounded to the euro, times 9.19 %, rounded to the
// cent; above the monthly band the additional 1 % joins it.
TEST_F(ContributiInps, RitenuteBaseVolteAliquota) {
    qualifica(99, "33");
    struct Caso {
        const char* pagato;
        const char* imponibile;
        const char* ritenute;
    } casi[] = {
        {"2000.00", "2000.00", "183.80"},  // 183.80
        {"1993.04", "1993.00", "183.16"},  // 1,993 x 9.19 % = 183.1567
        {"2130.56", "2131.00", "195.84"},  // 2,131 x 9.19 % = 195.8389
        {"1478.62", "1479.00", "135.92"},  // 1,479 x 9.19 % = 135.9201
        {"4584.00", "4584.00", "421.27"},  // 421.2696, at the band: no additional
        {"5000.49", "5000.00", "463.66"},  // 459.50 + 1 % of 416 = 4.16
        {"2150.00", "2150.00", "197.59"},  // 197.585: the half cent goes up
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.pagato);
        base(c.pagato);
        ASSERT_EQ(sbCalcolaContributiINPS(ctx_.get(), ctx_->altriDatiBusta), 0);
        EXPECT_EQ(importo(ctx_.busta(), bu::BU_IMPONIBILE_CONTRIBUTI), c.imponibile);
        EXPECT_EQ(importo(ctx_.busta(), bu::BU_RITENUTE_INPS), c.ritenute);
    }
}

// A qualification without a sector table warns once per context, however often the payslip is
// computed; an INPS class that needs no table never warns.
TEST_F(ContributiInps, AvvisiUnaVoltaPerContesto) {
    qualifica(1, "33");
    base("2000");
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso, "(codice: 1 - IMPIEGATO) non risulta associata");
    for (int volta = 0; volta < 3; ++volta)
        ASSERT_EQ(sbCalcolaContributiINPS(ctx_.get(), ctx_->altriDatiBusta), 0);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(prompt.mostrati().size(), 1u);
}

// A cooperative's member in March 2024 whose contract's conventional minimum is the 2024 INPS
// minimum daily wage, 56.87 x 26 days = 1,478.62 a month, and who pays on his effective pay when
// above it (master 1718 'S'). His effective pay is the month's fixed elements (the gross less the
// rows in it) and his rows wholly liable to INPS; an exempt travel allowance in the gross (80.00)
// and the union dues are not in it, nor is the base the minimum steps left in the payslip
// (9,999.00 here).
//   above: fixed 1,500.00 + overtime 120.00 = 1,620.00 >= 1,478.62: base 1,620.00, the
//          employee's 9.19 % = 148.878 = 148.88;
//   below: fixed 1,200.00 = 1,200.00 < 1,478.62: base 1,478.62 rounded to the euro 1,479.00,
//          1,479.00 x 9.19 % = 135.9201 = 135.92.
// Without the option the base is the minimum whatever he earned.
TEST_F(ContributiInps, MinimaleRetribuzioneEffettivaDelSocio) {
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    minimi("0", "0", "1478.62", "26");
    struct Caso {
        const char* elementi;
        const char* straordinario;
        char opzione;
        const char* effettiva;
        const char* imponibile;
        const char* ritenute;
    } casi[] = {{"1500", "120", 'S', "1620.00", "1620.00", "148.88"},
                {"1200", "0", 'S', "1200.00", "1479.00", "135.92"},
                {"1500", "120", ' ', "1620.00", "1479.00", "135.92"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.elementi) + " " + c.opzione);
        ctx_->contributiInps = ContributiINPSContesto{};
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, dip::DIP_TIPO_DIPENDENTE, 'S');
        pds::setLettera(a, dip::DIP_REGIME_COOPERATIVA, 'S');
        pds::setLettera(a, dip::DIP_ECCEDENZA_MASSIMALE, c.opzione);
        base("9999");
        pds::setDec(ctx_.busta(), bu::BU_TOTALE_LORDO,
                    dec(c.elementi) + dec(c.straordinario) + dec("80"));
        struct {
            int codice;
            char totali;
            char previdenziale;
            const char* importo;
        } righe[] = {{2, '0', '1', c.straordinario}, {8, '0', '0', "80"}, {5, '9', '0', "-15"}};
        int n = 0;
        for (const auto& r : righe) {
            prova::riga(ctx_.get(), n, 'C', r.codice);
            char* riga = ctx_->righeCausali[n++];
            pds::setLettera(riga, rcb::RCB_CATEGORIA, r.totali);
            pds::setLettera(riga, rcb::RCB_CODICE_PREVIDENZIALE, r.previdenziale);
            pds::setDec(riga, rcb::RCB_IMPORTO, dec(r.importo));
        }
        char effettiva[7] = {};
        EXPECT_EQ(fnRetribuzioneEffettivaMese(ctx_.get(), effettiva), 0);
        EXPECT_EQ(Dec::carica(effettiva, 7).testo(2), c.effettiva);
        ASSERT_EQ(sbMinimaleRetribuzioneEffettiva(ctx_.get()), 0);
        EXPECT_EQ(importo(ctx_.busta(), bu::BU_IMPONIBILE_CONTRIBUTI), c.imponibile);
        EXPECT_EQ(importo(ctx_.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE), c.imponibile);
        EXPECT_EQ(importo(ctx_.busta(), bu::BU_RITENUTE_INPS), c.ritenute);
    }
}

// A contract whose conventional minimum of 1,500.00 is of kind '2' pays on the minimum, whatever
// the month's pay (2,000.00): both INPS bases take 1,500.00 and the employee's 9.19 % on it is
// 1,500.00 x 9.19 % = 137.85; the driver stops after it.
TEST_F(ContributiInps, MinimaleDiTipo2) {
    qualifica(99, "33");
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    minimi("0", "0", "1500", "26");
    pds::Record contratto(tc::tracciato);
    contratto.setTesto(tc::TC_TIPO, "1");
    contratto.setTesto(tc::TC_CONTRATTO, "CM");
    contratto.setTesto(tc::TC_LIVELLO, "2");
    pds::setLettera(contratto.dati(), tc::TC_TIPO_MINIMALE, '2');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto.immagine()), 0);
    pds::setTesto(ctx_.busta(), bu::BU_CONTRATTO, "CM");
    pds::setLettera(ctx_.busta(), bu::BU_LIVELLO, '2');
    base("2000");
    ASSERT_EQ(sbCalcolaContributiINPS(ctx_.get(), ctx_->altriDatiBusta), 0);
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE), "1500.00");
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_IMPONIBILE_CONTRIBUTI), "1500.00");
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_RITENUTE_INPS), "137.85");
}

// A manager (pay code D1) in his third month of the year whose qualification names a solidarity
// record applying 1.00 % to the base: on 6,000.00 he pays 60.00 more than a clerk with the same
// base, kept apart in the payslip, and the payslip keeps his month count.
TEST_F(ContributiInps, ContributoDelDirigente) {
    pds::Record q(tq::tracciato);
    q.setTesto(tq::TQ_TIPO, "2");
    q.setIntero(tq::TQ_CODICE, QUALIFICA);
    q.setTesto(tq::TQ_DESCRIZIONE, "  DIRIGENTE   ");
    q.setIntero(tq::TQ_CLASSE_INPS, 99);
    q.setDec(tq::TQ_RIFERIMENTO_PRIMO, dec("33"));
    q.setIntero(tq::TQ_CHIAVE_TCOSOL, 4);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q.immagine()), 0);
    testing::creaArchivio("tcosol", "/usr/pag/base/tcosol");
    pds::Record s(pds::tcosol::tracciato);
    s.setTesto(pds::tcosol::TS_TIPO, "A");
    s.setIntero(pds::tcosol::TS_CODICE, 4);
    s.setIntero(pds::tcosol::TS_SU_IMPONIBILE, 1);
    s.setDec(pds::tcosol::TS_ALIQUOTA_2, dec("1"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tcosol", s.immagine()), 0);
    ctx_->malattiaFondi.mesiDirigente = 3;
    ctx_->malattiaFondi.progressiviDirigenteCaricati = 1;

    base("6000");
    ASSERT_EQ(sbCalcolaContributiINPS(ctx_.get(), ctx_->altriDatiBusta), 0);
    const Dec impiegato = pds::dec(ctx_.busta(), bu::BU_RITENUTE_INPS);
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_IMPONIBILE_ALIQUOTA), "0.00");

    std::memcpy(ctx_->tabelle.codiceRetribuzioneQualifica, "D1", 2);
    base("6000");
    testing::PromptScriptato prompt;
    ASSERT_EQ(sbCalcolaContributiINPS(ctx_.get(), ctx_->altriDatiBusta), 0);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_IMPONIBILE_ALIQUOTA), "60.00");
    EXPECT_EQ((pds::dec(ctx_.busta(), bu::BU_RITENUTE_INPS) - impiegato).testo(2), "60.00");
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_MESI_DIRIGENTE), 3);
}

// The manager's solidarity is worked out afresh on every calculation: a payslip that held 45.00
// from an earlier calculation keeps none of it when the qualification names no solidarity rate,
// nor when the employee is no longer a manager; the 45.00 never reaches his INPS withholding.
// With the 1.00 % rate 6,000.00 gives 60.00 again.
TEST_F(ContributiInps, SolidarietaDelDirigenteRifattaAOgniCalcolo) {
    for (const auto& [codice, tcosol] : {std::pair{QUALIFICA, 4}, std::pair{QUALIFICA + 1, 0}}) {
        pds::Record q(tq::tracciato);
        q.setTesto(tq::TQ_TIPO, "2");
        q.setIntero(tq::TQ_CODICE, codice);
        q.setTesto(tq::TQ_DESCRIZIONE, "  DIRIGENTE   ");
        q.setIntero(tq::TQ_CLASSE_INPS, 99);
        q.setDec(tq::TQ_RIFERIMENTO_PRIMO, dec("33"));
        q.setIntero(tq::TQ_CHIAVE_TCOSOL, tcosol);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q.immagine()), 0);
    }
    testing::creaArchivio("tcosol", "/usr/pag/base/tcosol");
    pds::Record s(pds::tcosol::tracciato);
    s.setTesto(pds::tcosol::TS_TIPO, "A");
    s.setIntero(pds::tcosol::TS_CODICE, 4);
    s.setIntero(pds::tcosol::TS_SU_IMPONIBILE, 1);
    s.setDec(pds::tcosol::TS_ALIQUOTA_2, dec("1"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tcosol", s.immagine()), 0);

    // The contribution of the same base with nothing held from before.
    base("6000");
    ASSERT_EQ(sbCalcolaContributiINPS(ctx_.get(), ctx_->altriDatiBusta), 0);
    const Dec senzaSolidarieta = pds::dec(ctx_.busta(), bu::BU_RITENUTE_INPS);

    const struct {
        const char* perche;
        const char* codiceRetribuzione;
        int qualifica;
        const char* solidarieta;
        const char* inpsInPiu;
    } casi[] = {
        {"manager, qualification without a solidarity rate", "D1", QUALIFICA + 1, "0.00", "0.00"},
        {"no longer a manager", "33", QUALIFICA, "0.00", "0.00"},
        {"manager at 1.00 %", "D1", QUALIFICA, "60.00", "60.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.perche);
        std::memcpy(ctx_->tabelle.codiceRetribuzioneQualifica, c.codiceRetribuzione, 2);
        pds::setIntero(ctx_.busta(), bu::BU_QUALIFICA, c.qualifica);
        pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_ALIQUOTA, dec("45"));
        base("6000");
        testing::PromptScriptato prompt;
        ASSERT_EQ(sbCalcolaContributiINPS(ctx_.get(), ctx_->altriDatiBusta), 0);
        EXPECT_EQ(importo(ctx_.busta(), bu::BU_IMPONIBILE_ALIQUOTA), c.solidarieta);
        EXPECT_EQ((pds::dec(ctx_.busta(), bu::BU_RITENUTE_INPS) - senzaSolidarieta).testo(2),
                  c.inpsInPiu);
    }
}

// Union dues: a 1 % row of a 2,000.00 base withholds 20.00, a row without rate or quantity its
// base; each goes into the next free slot of the table with the employee's union; with the six
// slots taken a seventh row stays unposted.
TEST_F(ContributiInps, TrattenuteSindacali) {
    namespace ab = pds::abuste;
    pds::setIntero(ctx_->datiSupplementariDipendente, pds::dipa::DA_SINDACATO, 3);
    const char* basi[] = {"2000", "15", "1", "2", "3", "4", "5"};
    for (int n = 0; n < 7; ++n) {
        prova::riga(ctx_.get(), n, 'P', 5, "TRSIN ");
        char* r = ctx_->righeCausali[n];
        pds::setLettera(r, rcb::RCB_SEGNO, '-');
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, dec(basi[n]));
        if (n == 0) pds::setDec(r, rcb::RCB_PERCENTUALE, dec("1"));
    }
    char* altri = ctx_->altriDatiBusta;
    pds::setDec(altri, ab::AB_QUOTE_SINDACALI, dec("99"), 2);
    sbCalcolaTrattenutaSindacale(ctx_.get(), altri);
    EXPECT_EQ(importo(ctx_->righeCausali[0], rcb::RCB_IMPORTO), "-20.00");
    const char* attesi[] = {"20.00", "15.00", "1.00", "2.00", "3.00", "4.00"};
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(pds::dec(altri, ab::AB_QUOTE_SINDACALI, slot).testo(2), attesi[slot]) << slot;
        EXPECT_EQ(pds::intero(altri, ab::AB_SINDACATI, slot), 3) << slot;
    }
    EXPECT_EQ(importo(ctx_->righeCausali[6], rcb::RCB_IMPORTO), "-5.00");
}

// The corrected base: a 5,000.00 month less a second correction of 300.00 leaves 4,700.00, 116.00
// above the 4,584.00 band (1.16 at 1 %), and 431.93 at 9.19 % with it: 433.09. Taken down to the
// band exactly nothing is above it; below it the contribution is the 9.19 % alone. The payslip's
// own figures are those of the uncorrected base.
TEST_F(ContributiInps, ContributoAggiuntivoCorretto) {
    struct Caso {
        const char* correzione;
        const char* imponibile;
        const char* eccedente;
        const char* aggiuntivo;
        const char* contributo;
    } casi[] = {{"300", "4700.00", "116.00", "1.16", "433.09"},
                {"416", "4584.00", "0.00", "0.00", "421.27"},
                {"1000", "4000.00", "0.00", "0.00", "367.60"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.correzione);
        dec(c.correzione).salva(ctx_->contributiInps.secondaCorrezione, 7);
        pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_CONTRIBUTI, dec("5000"));
        sbContributoAggiuntivoMensile(ctx_.get());
        sbContributoAggiuntivoCorretto(ctx_.get());
        const ContributoAggiuntivoCorrettoContesto& k = ctx_->aggiuntivoCorretto;
        EXPECT_EQ(Dec::carica(k.imponibileMese, 7).testo(2), c.imponibile);
        EXPECT_EQ(Dec::carica(k.eccedenteMese, 7).testo(2), c.eccedente);
        EXPECT_EQ(Dec::carica(k.aggiuntivoMese, 7).testo(2), c.aggiuntivo);
        EXPECT_EQ(Dec::carica(k.contributoMese, 7).testo(2), c.contributo);
        EXPECT_EQ(importo(ctx_.busta(), bu::BU_IMPORTO_DATI_INPS), "416.00");
        EXPECT_EQ(importo(ctx_.busta(), bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE), "4.16");
    }
}

// December with a second correction: 52,000 + 4,000 less 300.00 is 55,700.00, 692.00 above the
// annual band of 55,008.00 (6.92 due, 2.76 more than the 4.16 charged); taken to the band exactly
// (less 992.00) or below it nothing is due and the whole 4.16 comes back. The payslip keeps the
// uncorrected balance 9.92 - 4.16 = 5.76.
TEST_F(ContributiInps, ContributoAggiuntivoAnnualeCorretto) {
    struct Caso {
        const char* correzione;
        const char* eccedente;
        const char* dovuto;
        const char* conguaglio;
    } casi[] = {{"300", "692.00", "6.92", "2.76"},
                {"992", "0.00", "0.00", "-4.16"},
                {"1100", "0.00", "0.00", "-4.16"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.correzione);
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        scheda("52000", "4.16");
        dec(c.correzione).salva(ctx_->contributiInps.secondaCorrezione, 7);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_MESE, 12);
        pds::setDec(b, bu::BU_IMPONIBILE_CONTRIBUTI, dec("4000"));
        pds::setDec(b, bu::BU_RITENUTE_INPS, dec("367.60"));
        pds::setDec(b, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE, Dec{});
        sbImponibileAnnualeIVS(ctx_.get(), ctx_->altriDatiBusta, 0);
        const ContributoAggiuntivoCorrettoContesto& k = ctx_->aggiuntivoCorretto;
        EXPECT_EQ(Dec::carica(k.eccedenteAnno, 7).testo(2), c.eccedente);
        EXPECT_EQ(Dec::carica(k.aggiuntivoAnno, 7).testo(2), c.dovuto);
        EXPECT_EQ(Dec::carica(k.conguaglioAnno, 7).testo(2), c.conguaglio);
        EXPECT_EQ(importo(b, bu::BU_CONGUAGLIO_DATI_INPS), "5.76");
    }
}

// The NASpI additional contribution of a fixed-term clerk goes into the new-adjustment data:
// 1.40 % of the INPS base 2,000.00 = 28.00, no renewal and no refund; a domestic worker's
// contribution and refund are cleared (his hourly contributions carry them: here the payslip has
// no R data to hold them, so they stay at zero); a
// batch reading leaves the stored figures as they are.
TEST_F(ContributiInps, ContributoAddizionaleNaspi) {
    namespace ab = pds::abuste;
    namespace da = pds::dipa;
    for (const char* a : {"dipa", "dipc", "diptpdet"})
        testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    testing::creaArchivio("dinps", "/usr/pag/base/dinps");
    pds::Record inps(pds::dinps::tracciato);
    inps.setTesto(pds::dinps::DI_TIPO, "A");
    inps.setIntero(pds::dinps::DI_ANNO, 2024);
    inps.setDec(pds::dinps::DI_ALIQUOTA, dec("1.40"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/dinps", inps.immagine()), 0);
    std::vector<char> s(2048, '\0'), dipc(4096, '\0');
    pds::recordVuoto(da::tracciato, s.data());
    pds::setLettera(s.data(), da::DA_ADDIZIONALE_NASPI, 'S');
    ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                  s.data(), 2024, 12, labor::files::MODO_SCRIVI, 1),
              0);
    ASSERT_EQ(labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
                  dipc.data(), 2024, 12, labor::files::MODO_SCRIVI, 1),
              0);
    std::memcpy(ctx_->codiceDittaTesto, "   1", 5);
    qualifica(99, "33");
    struct Caso {
        char domestico;
        int modo;
        const char* contributo;
        const char* rimborso;
    } casi[] = {{' ', 0, "28.00", "0.00"}, {'S', 0, "0.00", "0.00"}, {' ', 2, "5.00", "5.00"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(1, c.domestico) + std::to_string(c.modo));
        testing::PromptScriptato prompt;
        ctx_->modoCalcolo = c.modo;
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_TEMPO_DETERMINATO, 'S');
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_LAVORATORE_DOMESTICO, c.domestico);
        base("2000");
        pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_CONTRIBUTI, dec("2000"));
        char* nc = ctx_->datiNuovoConguaglio;
        pds::setDec(nc, ab::AB_NC_IMPORTO_1, dec("5"));
        pds::setDec(nc, ab::AB_NC_RIMBORSO, dec("5"));
        ASSERT_EQ(sbCalcolaContributiINPS(ctx_.get(), ctx_->altriDatiBusta), 0);
        EXPECT_EQ(importo(nc, ab::AB_NC_IMPORTO_1), c.contributo);
        EXPECT_EQ(importo(nc, ab::AB_NC_RIMBORSO), c.rimborso);
        EXPECT_EQ(importo(nc, ab::AB_NC_IMPORTO_2), "0.00");
    }
}

// A public employee: no INPS rates of his own, his pension fund's row (CPDEL, the body named
// INPDAP) second in his sector, its base already cut to the L.335/95 ceiling by the row step.
class ContributoAggiuntivoPubblico : public ContributiInps {
  protected:
    static constexpr int SETTORE_PUBBLICO = 3;
    static constexpr int SETTORE_SENZA_PENSIONE = 4;
    void SetUp() override {
        ContributiInps::SetUp();
        namespace tb = pds::tabae;
        testing::creaArchivio("tabae", "/usr/pag/base/tabae");
        auto settore = [](int codice, std::vector<const char*> righe) {
            std::string s(tb::tracciato.lunghezza, '\0');
            pds::setLettera(s.data(), tb::TB_TIPO, 'A');
            pds::setIntero(s.data(), tb::TB_SETTORE, codice);
            for (int k = 0; k < static_cast<int>(righe.size()); ++k) {
                pds::setTesto(s.data(), tb::TB_DESCRIZIONE_ENTE, righe[k], k);
                pds::setTesto(s.data(), tb::TB_CODICE_ENTE_MAPPATO, "0003", k);
            }
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabae", s), 0);
        };
        settore(SETTORE_PUBBLICO, {"FONDO CREDITO", "CPDEL INPDAP", "INADEL TFS"});
        settore(SETTORE_SENZA_PENSIONE, {"FONDO CREDITO", "INADEL TFS"});
        Dec{}.salva(ctx_->tabelle.aliquotaQualifica, 7);
        char* b = ctx_.busta();
        pds::setDec(b, bu::BU_ALIQUOTA, Dec{});
        pds::setDec(b, bu::BU_ALIQUOTA_2, Dec{});
        pds::setDec(b, bu::BU_IMPONIBILE_CONTRIBUTI, Dec{});
        pds::setIntero(b, bu::BU_SETTORE, SETTORE_PUBBLICO);
    }
    // The month's pension base on the fund's row; the credit fund's row carries the whole pay.
    void pensione(const char* imponibile, const char* credito) {
        pds::setDec(ctx_->altriDatiBusta, pds::abuste::AB_IMPONIBILI_ENTI, dec(credito), 0);
        pds::setDec(ctx_->altriDatiBusta, pds::abuste::AB_IMPONIBILI_ENTI, dec(imponibile), 1);
    }
};

// The month: 1 % of the pension base above the monthly band of 4,584.00 (2024), on the fund's
// row after the ceiling. The director of 11,000.00 whose year crosses 119,650.00 in March keeps
// 9,650.00 on the row: 1 % x (9,650.00 - 4,584.00) = 1 % x 5,066.00 = 50.66 (not 1 % of
// 11,000.00 - 4,584.00 = 64.16: the part above the ceiling owes nothing). A clerk of 2,800.00
// and a base at the band exactly owe nothing. A sector without the pension fund, or a master
// excluding the contribution, leaves the month without it.
TEST_F(ContributoAggiuntivoPubblico, MeseSullaBaseDelFondoPensione) {
    struct Caso {
        const char* imponibile;
        const char* credito;
        int settore;
        char escluso;
        const char* eccedente;
        const char* contributo;
    } casi[] = {
        {"9650", "11000", SETTORE_PUBBLICO, ' ', "5066.00", "50.66"},
        {"2800", "2800", SETTORE_PUBBLICO, ' ', "0.00", "0.00"},
        {"4584", "4584", SETTORE_PUBBLICO, ' ', "0.00", "0.00"},
        {"9650", "11000", SETTORE_SENZA_PENSIONE, ' ', "0.00", "0.00"},
        {"9650", "11000", SETTORE_PUBBLICO, 'N', "0.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.imponibile) + " " + std::to_string(c.settore) + c.escluso);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_SETTORE, c.settore);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CONTRIBUTO_AGGIUNTIVO_IVS, c.escluso);
        pensione(c.imponibile, c.credito);
        pds::setDec(b, bu::BU_IMPORTO_DATI_INPS, Dec{});
        pds::setDec(b, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE, Dec{});
        sbContributoAggiuntivoMensile(ctx_.get());
        EXPECT_EQ(importo(b, bu::BU_IMPORTO_DATI_INPS), c.eccedente);
        EXPECT_EQ(importo(b, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE), c.contributo);
    }
}

// An additional payslip of March after the month's ordinary one of 3,000.00: the band is set
// against the month's whole pension base, 3,000.00 + 2,500.00 = 5,500.00, 916.00 above it and
// within this payslip's 2,500.00: 1 % = 9.16 (on its own, 2,500.00 would owe nothing).
TEST_F(ContributoAggiuntivoPubblico, BandaDelMeseSulleBustePrecedenti) {
    testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
    char* b = ctx_.busta();
    pds::setLettera(b, bu::BU_TIPO, 'B');
    pds::setIntero(b, bu::BU_ANNO, 2024);
    pds::setIntero(b, bu::BU_MESE, 3);
    std::string ordinaria(b, 2048);
    pds::setLettera(ordinaria.data(), bu::BU_GENERE, 'A');
    pds::setIntero(ordinaria.data(), bu::BU_NUMERO, 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", ordinaria), 0);
    std::vector<char> altri(4096, '\0');
    pds::setDec(altri.data(), pds::abuste::AB_IMPONIBILI_ENTI, dec("3000"), 1);
    ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiBustaW32(ordinaria.data(), altri.data(),
                                                          labor::files::MODO_SCRIVI, 0),
              0);
    pds::setLettera(b, bu::BU_GENERE, 'B');
    pds::setIntero(b, bu::BU_NUMERO, 1);
    pensione("2500", "2500");
    sbContributoAggiuntivoMensile(ctx_.get());
    EXPECT_EQ(importo(b, bu::BU_IMPORTO_DATI_INPS), "916.00");
    EXPECT_EQ(importo(b, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE), "9.16");
}

// The year's balance on the annual band of 55,008.00 (2024), on the pension fund's base: the
// base brought forward on the numeric sheet with the 1 % already charged, and this payslip's
// row, whose month's 1 % the monthly step has put on it and in the withholding.
// - Eleven months of 6,000.00 (66,000.00, 11 x 1 % x 1,416.00 = 155.76 charged) and December's
//   6,000.00 (14.16 this month): 72,000.00 - 55,008.00 = 16,992.00, 169.92 due, 14.16 more: the
//   month's figure stands, nothing refunded.
// - Eleven months of 4,000.00 under the band (44,000.00, nothing charged) and 16,000.00 in
//   December (114.16 by the month): 60,000.00 - 55,008.00 = 4,992.00, 49.92 due: the balance
//   49.92 takes the month's place.
// - A year under the band, 40,000.00 + 5,000.00 with 4.16 charged: the 4.16 comes back and the
//   month's own 4.16 leaves the withholding.
TEST_F(ContributoAggiuntivoPubblico, ConguaglioSullaFasciaAnnua) {
    struct Caso {
        const char* anno;
        const char* trattenuto;
        const char* mese;
        const char* aggiuntivoMese;
        const char* eccedente;
        const char* dovuto;
        const char* conguaglio;
    } casi[] = {{"66000", "155.76", "6000", "14.16", "16992.00", "169.92", "14.16"},
                {"44000", "0", "16000", "114.16", "4992.00", "49.92", "49.92"},
                {"40000", "4.16", "5000", "4.16", "0.00", "0.00", "-4.16"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.anno);
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        scheda(c.anno, c.trattenuto);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_MESE, 12);
        pensione(c.mese, c.mese);
        pds::setDec(b, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE, dec(c.aggiuntivoMese));
        pds::setDec(b, bu::BU_RITENUTE_INPS, dec(c.aggiuntivoMese));
        sbImponibileAnnualeIVS(ctx_.get(), ctx_->altriDatiBusta, 0);
        EXPECT_EQ(importo(b, bu::BU_ECCEDENZA_FASCIA_ANNUA), c.eccedente);
        EXPECT_EQ(importo(b, bu::BU_CONTRIBUTO_AGGIUNTIVO_ANNUO), c.dovuto);
        EXPECT_EQ(importo(b, bu::BU_CONGUAGLIO_DATI_INPS), c.conguaglio);
        EXPECT_EQ(importo(b, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE), c.conguaglio);
        EXPECT_EQ(importo(b, bu::BU_RITENUTE_INPS), c.conguaglio);
    }
}

}  // namespace
}  // namespace kal::payslip
