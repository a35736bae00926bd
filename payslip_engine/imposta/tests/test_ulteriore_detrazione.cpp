// The further deduction for large families: its share on a monthly payslip and at the
// adjustment (1,200.00 a year for four children, ending with February 2022), its setting against
// the payslip's tax with the UDATT row for what the tax cannot absorb, the frozen row, the refund
// row RIMDTL and the total of the UDATT items a November adjustment takes from the December
// before.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/ulteriore_detrazione.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/decimali_salvati_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace df = pds::detrfam;
namespace dip = pds::dip;
namespace dz = pds::detraz;
namespace rcb = pds::riga_causale_busta;
using core::Dec;
using testing::dec;
using testing::importoSalvato;

constexpr int DIPENDENTE = 12;
constexpr int CODICE_UDATT = 930;
constexpr int CODICE_UDATT_NEGATIVA = 931;
constexpr int CODICE_RIMDTL = 932;

class UlterioreDetrazione : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({prova::definizione(CODICE_UDATT, "UDATT ", '+', 'M'),
                                  prova::definizione(CODICE_UDATT_NEGATIVA, "UDATT ", '-', 'M'),
                                  prova::definizione(CODICE_RIMDTL, "RIMDTL", '+', 'M'),
                                  prova::definizione(1, "PAGBAS", '+', 'M')});
        for (const char* a : {"buste", "cbuste", "detrfam"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        testing::creaArchivio("detraz", "/usr/base/detraz");
        ctx_->datiBusta.tipoBusta = 'B';
        pds::setLettera(ctx_.busta(), bu::BU_STATO_RAPPORTO, '1');
        char* m = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, m);
        pds::setIntero(m, dip::DIP_NUMERO, DIPENDENTE);
        pds::setLettera(m, dip::DIP_DETRAZIONI_IN_USO, 'S');
        pds::setLettera(m, dip::DIP_DETRAZIONI_FAMILIARI, 'S');
        pds::setDec(m, dip::DIP_QUOTA_ULTERIORE_DETRAZIONE, dec("100"));
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }

    // The income bands of a year: children's limit 95,000.00 raised by 15,000.00 for each child
    // after the first, the spouse's third limit 80,000.00, the further deduction 1,200.00.
    void tabellaDetrazioni(int anno) {
        pds::Record t(dz::tracciato);
        t.setTesto(dz::DZ_TIPO, "I");
        t.setIntero(dz::DZ_ANNO, anno);
        pds::setDec(t.dati(), dz::DZ_FIGLI_LIMITE, dec("95000"));
        pds::setDec(t.dati(), dz::DZ_FIGLI_AUMENTO_LIMITE, dec("15000"));
        pds::setDec(t.dati(), dz::DZ_CONIUGE_LIMITE, dec("80000"), 2);
        pds::setDec(t.dati(), dz::DZ_ULTERIORE_FAMIGLIE_NUMEROSE, dec("1200"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", t.immagine()), 0);
    }
    // Four children dependent all year.
    void quattroFigli(int anno) {
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_ANNO, anno);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_ANNO_FAMILIARI, anno);
        for (int k = 1; k <= 4; ++k) {
            std::string r(static_cast<std::size_t>(df::tracciato.lunghezza), '\0');
            pds::setLettera(r, df::DF_TIPO, 'A');
            pds::setIntero(r, df::DF_ANNO, anno);
            pds::setIntero(r, df::DF_DIPENDENTE, DIPENDENTE);
            pds::setIntero(r, df::DF_PROGRESSIVO, k);
            pds::setLettera(r, df::DF_PARENTELA, 'F');
            pds::setData(r, df::DF_DATA_NASCITA, core::numeroGiorno(1995 + k, 5, 10));
            pds::setLettera(r, df::DF_STATO, ' ');
            pds::setDec(r, df::DF_PERCENTUALE, dec("100"));
            for (int m = 0; m < 12; ++m)
                pds::setLettera(r, df::DF_MESI, 'S', m);
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/detrfam", r), 0);
        }
    }
    void imposta(const pds::Campo& c, const char* v, char* record) {
        pds::setDec(record, c, dec(v));
    }
    int righeUdatt(Dec* importo = nullptr) {
        int n = 0;
        for (int k = 0; k < 40 && codiceRiga(ctx_.get(), k) != 0; ++k)
            if (pds::testo(riga(ctx_.get(), k), rcb::RCB_PERSONALIZZAZIONE).rfind("UDATT", 0) ==
                0) {
                ++n;
                if (importo != nullptr) *importo = pds::dec(riga(ctx_.get(), k), rcb::RCB_IMPORTO);
            }
        return n;
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(UlterioreDetrazione, QuotaDellaBustaEDelConguaglio) {
    struct Caso {
        const char* nome;
        int anno, mese, tipo;
        const char* reddito;
        int risposta;
        const char* detrazione;
    };
    const Caso casi[] = {
        // A twelfth of 1,200.00 on a monthly payslip while the deduction lasts.
        {"mensile gennaio 2021", 2021, 1, 1, "30000", 1, "100.00"},
        {"mensile marzo 2022", 2022, 3, 1, "30000", 1, "0.00"},
        // The adjustment of 2022 grants the two months January and February.
        {"conguaglio 2022", 2022, 12, 3, "30000", 1, "200.00"},
        // Income equal to the limit for four children (95,000 + 3 x 15,000): coefficient 0, and
        // above the 80,000.00 threshold nothing is due.
        {"reddito al limite", 2021, 6, 1, "140000", 0, "0.00"},
        // Above the threshold but below the limit the coefficient stays positive.
        {"reddito sotto il limite", 2021, 6, 1, "100000", 1, "100.00"},
    };
    for (int anno : {2021, 2022}) {
        tabellaDetrazioni(anno);
        quattroFigli(anno);
    }
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, c.anno);
        pds::setIntero(b, bu::BU_ANNO_FISCALE, c.anno);
        pds::setIntero(b, bu::BU_MESE, c.mese);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_ANNO, c.anno);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_ANNO_FAMILIARI, c.anno);
        char reddito[7], risultato[7];
        dec(c.reddito).salva(reddito, 7);
        EXPECT_EQ(fnCalcolaDetrazioneDaTabella(ctx_.get(), ctx_->anagraficaDipendente, b, reddito,
                                               risultato, c.tipo),
                  c.risposta);
        EXPECT_EQ(importoSalvato(risultato), c.detrazione);
    }
    // Without deductions in use nothing is granted.
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_DETRAZIONI_IN_USO, 'N');
    char reddito[7], risultato[7];
    dec("30000").salva(reddito, 7);
    EXPECT_EQ(fnCalcolaDetrazioneDaTabella(ctx_.get(), ctx_->anagraficaDipendente, ctx_.busta(),
                                           reddito, risultato, 1),
              0);
    EXPECT_EQ(importoSalvato(risultato), "0.00");
}

TEST_F(UlterioreDetrazione, CompensazioneConLImpostaERigaUdatt) {
    struct Caso {
        const char* nome;
        const char* imposta;
        const char* assorbita;  // 1923 before
        const char* riportata;  // 1930 before
        const char* impostaDopo;
        const char* assorbitaDopo;
        const char* riportataDopo;
        int righe;
        const char* riga;
    };
    const Caso casi[] = {
        {"imposta minore", "100", "150", "0", "0.00", "100.00", "50.00", 1, "50.00"},
        {"imposta maggiore", "200", "150", "0", "50.00", "150.00", "0.00", 0, ""},
        {"senza imposta", "0", "100", "20", "0.00", "0.00", "120.00", 1, "120.00"},
        {"niente da compensare", "80", "0", "0", "80.00", "0.00", "0.00", 0, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        char* b = ctx_.busta();
        char* nc = ctx_->datiNuovoConguaglio;
        // A UDATT row left by an earlier calculation is always replaced.
        prova::riga(ctx_.get(), 0, 'C', 1, "PAGBAS");
        prova::riga(ctx_.get(), 1, 'C', CODICE_UDATT, "UDATT ");
        pds::setDec(riga(ctx_.get(), 1), rcb::RCB_IMPORTO, dec("999"));
        pds::setLettera(b, bu::BU_RIGA_UDATT_BLOCCATA, ' ');
        imposta(bu::BU_IMPOSTA_DOVUTA, c.imposta, b);
        imposta(ab::AB_NC_DETRAZIONE_TABELLA, c.assorbita, nc);
        imposta(ab::AB_NC_DETRAZIONE_TABELLA_2, c.riportata, nc);
        sbConguagliaUDATT(ctx_.get(), b, nc);
        EXPECT_EQ(pds::dec(b, bu::BU_IMPOSTA_DOVUTA).testo(2), c.impostaDopo);
        EXPECT_EQ(pds::dec(nc, ab::AB_NC_DETRAZIONE_TABELLA).testo(2), c.assorbitaDopo);
        EXPECT_EQ(pds::dec(nc, ab::AB_NC_DETRAZIONE_TABELLA_2).testo(2), c.riportataDopo);
        Dec importo;
        ASSERT_EQ(righeUdatt(&importo), c.righe);
        if (c.righe == 1) {
            EXPECT_EQ(importo.testo(2), c.riga);
            EXPECT_EQ(pds::lettera(b, bu::BU_RIGA_UDATT_BLOCCATA), 'N');
        }
        EXPECT_EQ(codiceRiga(ctx_.get(), 0), 1);
    }

    // A row the user froze stays as it is.
    prova::riga(ctx_.get(), 1, 'C', CODICE_UDATT, "UDATT ");
    pds::setDec(riga(ctx_.get(), 1), rcb::RCB_IMPORTO, dec("120"));
    pds::setLettera(ctx_.busta(), bu::BU_RIGA_UDATT_BLOCCATA, 'S');
    imposta(bu::BU_IMPOSTA_DOVUTA, "0", ctx_.busta());
    imposta(ab::AB_NC_DETRAZIONE_TABELLA, "40", ctx_->datiNuovoConguaglio);
    sbConguagliaUDATT(ctx_.get(), ctx_.busta(), ctx_->datiNuovoConguaglio);
    Dec importo;
    ASSERT_EQ(righeUdatt(&importo), 1);
    EXPECT_EQ(importo.testo(2), "120.00");

    // The adjustment payslip settles the deduction itself: the carried amounts are cleared and,
    // without an adjustment deduction, the row goes.
    pds::setLettera(ctx_.busta(), bu::BU_RIGA_UDATT_BLOCCATA, 'N');
    pds::setLettera(ctx_.busta(), bu::BU_CONGUAGLIO_FISCALE, 'C');
    sbConguagliaUDATT(ctx_.get(), ctx_.busta(), ctx_->datiNuovoConguaglio);
    EXPECT_TRUE(pds::dec(ctx_->datiNuovoConguaglio, ab::AB_NC_DETRAZIONE_TABELLA).zero());
    EXPECT_TRUE(pds::dec(ctx_->datiNuovoConguaglio, ab::AB_NC_DETRAZIONE_TABELLA_2).zero());
    EXPECT_EQ(righeUdatt(), 0);
}

TEST_F(UlterioreDetrazione, RigaDiRimborsoRimdtl) {
    auto rimdtl = [&](char segno) {
        int n = 0;
        for (int k = 0; k < 40 && codiceRiga(ctx_.get(), k) != 0; ++k) {
            const char* r = riga(ctx_.get(), k);
            if (pds::testo(r, rcb::RCB_PERSONALIZZAZIONE) == "RIMDTL" &&
                pds::lettera(r, rcb::RCB_SEGNO) == segno)
                ++n;
        }
        return n;
    };
    prova::riga(ctx_.get(), 0, 'C', CODICE_RIMDTL, "RIMDTL");
    pds::setLettera(riga(ctx_.get(), 0), rcb::RCB_SEGNO, '+');
    prova::riga(ctx_.get(), 1, 'C', 933, "RIMDTL");
    pds::setLettera(riga(ctx_.get(), 1), rcb::RCB_SEGNO, '-');
    char importo[7];
    dec("0").salva(importo, 7);

    // A payslip that takes no refund keeps its rows.
    pds::setLettera(ctx_.busta(), bu::BU_FLAG_CALCOLO, 'N');
    sbImpostaRigaRIMDTL(ctx_.get(), ctx_.busta(), importo);
    EXPECT_EQ(rimdtl('+'), 1);

    // A zero refund removes the '+' row and adds none; the other sign stays.
    pds::setLettera(ctx_.busta(), bu::BU_FLAG_CALCOLO, 'S');
    sbImpostaRigaRIMDTL(ctx_.get(), ctx_.busta(), importo);
    EXPECT_EQ(rimdtl('+'), 0);
    EXPECT_EQ(rimdtl('-'), 1);

    dec("75.40").salva(importo, 7);
    sbImpostaRigaRIMDTL(ctx_.get(), ctx_.busta(), importo);
    sbImpostaRigaRIMDTL(ctx_.get(), ctx_.busta(), importo);
    ASSERT_EQ(rimdtl('+'), 1);
    for (int k = 0; k < 2; ++k) {
        const char* r = riga(ctx_.get(), k);
        if (pds::lettera(r, rcb::RCB_SEGNO) != '+') continue;
        EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO_UNITARIO).testo(2), "75.40");
        EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO).testo(2), "75.40");
        EXPECT_EQ(codiceRiga(ctx_.get(), k), CODICE_RIMDTL);
    }
}

TEST_F(UlterioreDetrazione, TotaleAnnoConDicembrePrecedente) {
    // The UDATT items of the payslips of December 2020, October 2021 and November 2021.
    auto bustaPagata = [&](int anno, int mese, const char* udatt) {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, anno);
        b.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        b.setIntero(bu::BU_MESE, mese);
        b.setTesto(bu::BU_GENERE, "B");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        pds::Record c(cb::tracciato);
        c.setTesto(cb::CB_TIPO, "C");
        c.setIntero(cb::CB_ANNO, anno);
        c.setIntero(cb::CB_DIPENDENTE, DIPENDENTE);
        c.setIntero(cb::CB_MESE, mese);
        c.setTesto(cb::CB_GENERE, "B");
        pds::setIntero(c.dati(), cb::CB_CODICE, 1, 0);
        pds::setDec(c.dati(), cb::CB_IMPORTO, dec("2150"), 0);
        pds::setIntero(c.dati(), cb::CB_CODICE, CODICE_UDATT, 1);
        pds::setDec(c.dati(), cb::CB_IMPORTO, dec(udatt), 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    };
    bustaPagata(2020, 12, "30");
    bustaPagata(2021, 10, "25");
    bustaPagata(2021, 11, "40");
    char* b = ctx_.busta();
    pds::setIntero(b, bu::BU_ANNO, 2021);
    pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
    pds::setIntero(b, bu::BU_MESE, 11);
    struct Caso {
        int meseConguaglio;
        const char* totale;
    };
    // The November payslip itself is not counted; a company adjusting in November adds the
    // December of the year before.
    for (const Caso c : {Caso{12, "25.00"}, Caso{11, "55.00"}}) {
        SCOPED_TRACE(c.meseConguaglio);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO, c.meseConguaglio);
        char totale[7];
        Dec{}.salva(totale, 7);
        sbTotaleUlterioreDetrazioneAnno(ctx_.get(), totale);
        EXPECT_EQ(importoSalvato(totale), c.totale);
    }
}

// The person's other positions in the company add their UDATT items when they ended or closed
// the employment on one of the months' payslips, and only when hired no later than the employee.
TEST_F(UlterioreDetrazione, TotaleAnnoConAltrePosizioni) {
    testing::creaArchivio("dip", "/usr/pag/0001/dip");
    const char* codice = "RSSMRA80A01H501U";
    auto posizione = [&](int numero, int32_t assunzione, char stato) {
        pds::Record d(dip::tracciato);
        d.setTesto(dip::DIP_TIPO, "A");
        d.setIntero(dip::DIP_NUMERO, numero);
        d.setIntero(dip::DIP_ANNO, 2021);
        d.setTesto(dip::DIP_CODICE_LAVORATORE, codice);
        pds::setData(d.dati(), dip::DIP_DATA_ASSUNZIONE, assunzione);
        pds::setLettera(d.dati(), dip::DIP_POSIZIONE, stato);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", d.immagine()), 0);
    };
    auto bustaPagata = [&](int dipendente, int mese, const char* udatt, char cessazione) {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2021);
        b.setIntero(bu::BU_DIPENDENTE, dipendente);
        b.setIntero(bu::BU_MESE, mese);
        b.setTesto(bu::BU_GENERE, "B");
        pds::setLettera(b.dati(), bu::BU_CONGUAGLIO_CESSAZIONE, cessazione);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        pds::Record c(cb::tracciato);
        c.setTesto(cb::CB_TIPO, "C");
        c.setIntero(cb::CB_ANNO, 2021);
        c.setIntero(cb::CB_DIPENDENTE, dipendente);
        c.setIntero(cb::CB_MESE, mese);
        c.setTesto(cb::CB_GENERE, "B");
        pds::setIntero(c.dati(), cb::CB_CODICE, CODICE_UDATT, 0);
        pds::setDec(c.dati(), cb::CB_IMPORTO, dec(udatt), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    };
    // Employee 12 hired in March 2021; 20 ended in February (status 3); 21 closed its employment
    // on its April payslip; 22 is still in force; 23 was hired after employee 12.
    posizione(DIPENDENTE, core::numeroGiorno(2021, 3, 1), '1');
    posizione(20, core::numeroGiorno(2021, 1, 4), '3');
    posizione(21, core::numeroGiorno(2021, 1, 4), '1');
    posizione(22, core::numeroGiorno(2021, 1, 4), '1');
    posizione(23, core::numeroGiorno(2021, 5, 3), '3');
    bustaPagata(DIPENDENTE, 4, "25", ' ');
    bustaPagata(20, 2, "40", ' ');
    bustaPagata(21, 4, "15", 'S');
    bustaPagata(22, 4, "60", ' ');
    bustaPagata(23, 5, "70", ' ');
    char* m = ctx_->anagraficaDipendente;
    pds::setTesto(m, dip::DIP_CODICE_LAVORATORE, codice);
    pds::setData(m, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2021, 3, 1));
    char* b = ctx_.busta();
    pds::setIntero(b, bu::BU_ANNO, 2021);
    pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
    pds::setIntero(b, bu::BU_MESE, 6);
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO, 12);
    char totale[7];
    Dec{}.salva(totale, 7);
    sbTotaleUlterioreDetrazioneAnno(ctx_.get(), totale);
    EXPECT_EQ(importoSalvato(totale),
              "80.00");  // 25 of his own, 40 of position 20, 15 of position 21
}

// The earlier employments of the year with this same employer add what they refunded: those
// under the company's tax code, and those without an employer code marked as this employer's;
// another employer's, an unmarked one and one of kind '4' add nothing.
TEST_F(UlterioreDetrazione, TotaleAnnoConRapportiPrecedenti) {
    const char* partitaIva = "03124560156     ";
    testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    pds::Record d(pds::ditte::tracciato);
    d.setTesto(pds::ditte::DT_TIPO, "A");
    d.setIntero(pds::ditte::DT_DITTA, 1);
    d.setTesto(pds::ditte::DT_CODICE_FISCALE, partitaIva);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", d.immagine()), 0);
    testing::creaArchivio("dip", "/usr/pag/0001/dip");
    pds::Record n(pds::numerica::tracciato);
    n.setTesto(pds::numerica::NU_TIPO, "N");
    n.setIntero(pds::numerica::NU_NUMERO, DIPENDENTE);
    n.setIntero(pds::numerica::NU_ANNO, 2021);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", n.immagine()), 0);
    testing::creaArchivio("dipprec", "/usr/pag/0001/dipprec");
    struct Precedente {
        const char* datore;
        char tipo31;
        char genere;
        const char* rimborsata;
    };
    const Precedente precedenti[] = {
        {partitaIva, ' ', '1', "30"},          // this employer: counted
        {"01234567897     ", '2', '1', "50"},  // another employer
        {"                ", '2', '1', "20"},  // no employer code, this employer's: counted
        {"                ", '1', '1', "45"},  // no employer code, not marked
        {partitaIva, ' ', '4', "65"},          // kind 4
    };
    int progressivo = 0;
    for (const Precedente& p : precedenti) {
        pds::Record r(pds::dipprec::tracciato);
        r.setTesto(pds::dipprec::DPR_TIPO, "N");
        r.setIntero(pds::dipprec::DPR_ANNO, 2021);
        r.setIntero(pds::dipprec::DPR_DIPENDENTE, DIPENDENTE);
        r.setIntero(pds::dipprec::DPR_PROGRESSIVO, ++progressivo);
        r.setTesto(pds::dipprec::DPR_CODICE_FISCALE_DATORE, p.datore);
        pds::setLettera(r.dati(), pds::dipprec::DPR_31, p.tipo31);
        pds::setLettera(r.dati(), pds::dipprec::DPR_TIPO_RAPPORTO, p.genere);
        pds::setDec(r.dati(), pds::dipprec::DPR_ULTERIORE_DETRAZIONE, dec(p.rimborsata));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipprec", r.immagine()), 0);
    }
    std::snprintf(ctx_->codiceDittaTesto, sizeof ctx_->codiceDittaTesto, "%4d", 1);
    char* b = ctx_.busta();
    pds::setIntero(b, bu::BU_ANNO, 2021);
    pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
    pds::setIntero(b, bu::BU_MESE, 6);
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO, 12);
    char totale[7];
    Dec{}.salva(totale, 7);
    sbTotaleUlterioreDetrazioneAnno(ctx_.get(), totale);
    EXPECT_EQ(importoSalvato(totale), "50.00");
    // Without the company's register record nothing of the earlier employments is added.
    isam::rilasciaArchivio("/usr/pag/base/ditte");
    testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    Dec{}.salva(totale, 7);
    sbTotaleUlterioreDetrazioneAnno(ctx_.get(), totale);
    EXPECT_EQ(importoSalvato(totale), "0.00");
    for (const char* a : {"/usr/pag/base/ditte", "/usr/pag/0001/dip", "/usr/pag/0001/dipprec"})
        isam::rilasciaArchivio(a);
}

TEST_F(UlterioreDetrazione, PromemoriaDeiRimborsi) {
    prova::riga(ctx_.get(), 0, 'C', 1, "PAGBAS");
    prova::riga(ctx_.get(), 1, 'C', CODICE_UDATT, "UDATT ");
    prova::riga(ctx_.get(), 2, 'C', 940, "IRPVER");
    prova::riga(ctx_.get(), 3, 'C', 941, "ADDREG");
    // Only refunds with an amount remind: the UDATT row pays 50.00, the IRPVER row nothing.
    pds::setDec(riga(ctx_.get(), 1), rcb::RCB_IMPORTO, dec("50"));
    pds::setDec(riga(ctx_.get(), 2), rcb::RCB_IMPORTO, dec("0"));
    pds::setDec(riga(ctx_.get(), 3), rcb::RCB_IMPORTO, dec("0"));
    {
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Avviso, "Rimborso ulteriore detrazione famiglie");
        sbAvvisoRimborsoDetrazioneFamiglieNumerose(ctx_.get());
        sbAvvisoRimborsoAssistenzaFiscale(ctx_.get());
        EXPECT_TRUE(prompt.esaurito());
    }
    pds::setDec(riga(ctx_.get(), 3), rcb::RCB_IMPORTO, dec("31.20"));
    {
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Avviso, "operazioni di assistenza fiscale");
        sbAvvisoRimborsoAssistenzaFiscale(ctx_.get());
        EXPECT_TRUE(prompt.esaurito());
    }
    // The payslip that asks for no reminders.
    pds::setLettera(ctx_.busta(), bu::BU_RIMBORSI_ASSISTENZA, 'S');
    testing::PromptScriptato prompt;
    sbAvvisoRimborsoDetrazioneFamiglieNumerose(ctx_.get());
    sbAvvisoRimborsoAssistenzaFiscale(ctx_.get());
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
